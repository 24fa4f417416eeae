/*
 * Builds the page that shows the calculated pad sizes, the pad spacing and the thermal pad sizes,
 * with a switch for using the calculated values and a choice of pad shape. The edits are bound to
 * footprint record fields. The switch's binding is neither read nor written with the others;
 * ControlsWritten writes it itself after it has updated the warning and the heading. The pad shape
 * goes to the generator on a click and whenever the controls are read, and comes back from the
 * generator when they are written.
 */
#include "families/soic/pages/Frame_SOIC_FootprintCalc.h"

#include "core/base/NumberText.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_FootprintCalc::TFrame_FootprintCalc(TFootprintGenerator_SOIC& AGenerator)
    : TSOICPage(AGenerator, true) {
    Label_Heading = AddLabel("The footprint has <number of pads> pads and a pitch of 1.27mm", 16, 8, 720);
    checkbox_Footprint =
        AddCheckBox("checkbox_Footprint", "Use calculated footprint values", true, 16, 34, nullptr);
    AddSection("Pad Dimensions", 16, 62, 400);
    ecFootprint_X1 = AddEdit("ecFootprint_X1", "", "0mm", 60, 84, false, 0);
    Label_X = AddLabel("X1", 16, 87, 40);
    ecFootprint_Y1 = AddEdit("ecFootprint_Y1", "", "0mm", 60, 112, false, 0);
    Label_Y = AddLabel("Y1", 16, 115, 40);
    AddSection("Pad Spacing", 16, 144, 400);
    ecFootprint_C = AddEdit("ecFootprint_C", "C ", "0mm", 16, 166, false, 44);
    ecFootprint_X2 = AddEdit("ecFootprint_X2", "", "0mm", 260, 84, false, 0);
    Label_X2 = AddLabel("X2", 216, 87, 40);
    ecFootprint_Y2 = AddEdit("ecFootprint_Y2", "", "0mm", 260, 112, false, 0);
    Label_Y2 = AddLabel("Y2", 216, 115, 40);
    AddSection("Pad Shape", 16, 198, 400);
    rbRoundedPad = AddRadioButton("rbRoundedPad", "Rounded", true, 16, 222, [this] { rbRoundedPadClick(); });
    rbRectangularPad =
        AddRadioButton("rbRectangularPad", "Rectangular", false, 150, 222, [this] { rbRoundedPadClick(); });
    Label_Warning = AddLabel("Warning", 16, 256, 400);
    Label_Warning->SetFontColor(clRed);
    Label_Warning->setVisible(false);
    Image = AddPicture("SOIC_2FOOTPRINTCALC_BITMAP", 450, 24, 300, 300, false);

    // X1 and Y1 are the lead pad sizes; X2 and Y2 show the thermal pad's D2tref and E2tref.
    BindLength(ecFootprint_X1, Fp().Xmax);
    BindLength(ecFootprint_Y1, Fp().Yref);
    BindLength(ecFootprint_C, Fp().Cref);
    BindLength(ecFootprint_X2, Fp().D2tref);
    BindLength(ecFootprint_Y2, Fp().E2tref);
    // Shown after the heading (ControlsWritten); the warning reads the box as it was.
    BindSwitch(checkbox_Footprint, Fp().CalculateFootprint,
               {ecFootprint_X1, ecFootprint_Y1, ecFootprint_C, ecFootprint_X2, ecFootprint_Y2})
        .NotRead()
        .NotWritten();
}

void TFrame_FootprintCalc::UpdateImage() {
    SetPicture(Image, Pkg().ThermalPadExists ? "SOIC_1FOOTPRINTCALC_BITMAP" : "SOIC_2FOOTPRINTCALC_BITMAP",
               false);
}

void TFrame_FootprintCalc::rbRoundedPadClick() {
    // The shape takes effect at once and the preview is redrawn, without the page being stored.
    FGen.SetPadShape(rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular);
    DrawModel();
}

void TFrame_FootprintCalc::ControlsRead() {
    // Reading the page passes the shape as well, so a shape that is shown but was never clicked
    // still reaches the generator.
    FGen.SetPadShape(rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular);
}

void TFrame_FootprintCalc::ControlsWritten() {
    // The warning appears only when the calculated values are used and the chain trimmed overlong
    // pads; in every other case it is hidden and emptied.
    if (checkbox_Footprint->GetChecked() && Fp().OverlongPadsTrimmed) {
        Label_Warning->setVisible(true);
        Label_Warning->SetCaption("Pads are trimmed to prevent from extending under body");
    } else {
        Label_Warning->setVisible(false);
        Label_Warning->SetCaption("");
    }
    if (FGen.PadShape() == host::eRectangular)
        rbRectangularPad->SetChecked(true);
    else
        rbRoundedPad->SetChecked(true);
    // With 8 pads and a pitch of 1.27, for example, the heading reads "The footprint has 8 pads
    // and a pitch (P) of 1.27mm. …", the pitch shown with two decimals.
    Label_Heading->SetCaption(
        QString::fromStdString("The footprint has " + IntToStr(Pkg().Nref) + " pads and a pitch (P) of " +
                               FormatFixed(Pkg().Pitch, 2) +
                               "mm. You can modify here the calculated dimensions of the "
                               "footprint."));
    BindingOf(checkbox_Footprint)->Write();
    // Without a thermal pad, the X2 and Y2 edits and labels are hidden and the lead pad labels
    // drop their index, reading X and Y.
    const bool ThermalPad = Pkg().ThermalPadExists;
    for (QWidget* W : std::initializer_list<QWidget*>{ecFootprint_X2, ecFootprint_Y2, Label_X2, Label_Y2})
        W->setVisible(ThermalPad);
    // The picture with the thermal pad is chosen only when the package has one.
    UpdateImage();
    Label_X->SetCaption(ThermalPad ? "X1" : "X");
    Label_Y->SetCaption(ThermalPad ? "Y1" : "Y");
}

}  // namespace tessaly
