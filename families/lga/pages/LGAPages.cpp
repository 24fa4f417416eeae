/*
 * Builds the LGA's package page and land page, and installs a factory that makes the family's six
 * pages in order. The land page binds its check box and periphery edit to the records but moves
 * their values itself. ControlsRead copies the periphery (or 0) and the pad shape into the
 * generator. ControlsWritten sets the radio buttons, clears the periphery when defaults are
 * ticked, shows it and recalculates. The click handlers return at once while FWriting is set, so
 * writing the controls does not set off a second calculation.
 */
#include "families/lga/pages/LGAPages.h"

#include <utility>

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_LGAPackage::TFrame_LGAPackage(TFootprintGenerator_LGA& AGenerator)
    : TGridArrayPackagePage(AGenerator,
                            {"Lead Information", "Nominal Lead Size", "Actual number of lead", "leads"},
                            {FixedPicture("LGA_PACKAGETOP_PNG"), FixedPicture("LGA_PACKAGESIDE_PNG")}) {}

TFrame_LGAPadDimensions::TFrame_LGAPadDimensions(TFootprintGenerator_LGA& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    AddLabel(
        "Solder fillet refers to the shape of the solder joint between the component lead and the PCB pad. "
        "Adequate fillet is required to ensure both the strength and reliability of the solder joints. A "
        "solder joint is described by one fillets: periphery.",
        16, 8, 720, true);
    AddLabel(
        "Minimum values for solder fillets at the periphery of the component lead have been determined by "
        "IPC\u00AE, based on industry empirical knowledge and reliability testing. These values are "
        "displayed "
        "below; however they may be adjusted to suit specific conditions.",
        16, 58, 720, true);
    checkbox_Fillets = AddCheckBox("checkbox_Fillets", "Use default values", true, 16, 116,
                                   [this] { checkbox_FilletsClick(); });
    ecPeriphery = AddEdit("ecPeriphery", "Periphery", "0.25mm", 16, 142, false, 100);
    AddPicture("LGA_PERIPHERY_PNG", 16, 176, 330, 220);
    AddSection("Pad Shape", 400, 116, 300);
    const auto Clicked = [this] { rbRoundedPadClick(); };
    rbRoundedPad = AddRadioButton("rbRoundedPad", "Rounded", true, 400, 142, Clicked);
    rbRectangularPad = AddRadioButton("rbRectangularPad", "Rectangular", false, 400, 168, Clicked);

    // NotRead: ControlsRead sets CalculatePeriphery itself from the box.
    BindCheck(checkbox_Fillets, AGenerator.FootprintDef()->CalculatePeriphery).NotRead();
    // Neither read nor written by the binding's own pass: ControlsRead reads the edit, and
    // ControlsWritten writes it only after clearing the periphery, so a ticked box shows 0.
    BindLength(ecPeriphery, AGenerator.PackageDef()->Periphery).NotRead().NotWritten();
}

host::TShape TFrame_LGAPadDimensions::ChosenPadShape() const {
    return rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular;
}

void TFrame_LGAPadDimensions::ControlsRead() {
    TLGAPackageDefinition& Pkg = *FGen.PackageDef();
    // Ticked, the periphery is 0 whatever the edit holds; unticked, the edit's text is read as a
    // length.
    Pkg.Periphery = checkbox_Fillets->GetChecked() ? 0 : ReadLength(*ecPeriphery);
    FGen.FootprintDef()->CalculatePeriphery = checkbox_Fillets->GetChecked();
    FGen.SetPadShape(ChosenPadShape());
}

bool TFrame_LGAPadDimensions::SetState_Controls() {
    // std::exchange keeps the earlier flag, so a nested call restores it rather than clearing it
    // on return.
    const bool Writing = std::exchange(FWriting, true);
    const bool Result = TFamilyPage::SetState_Controls();
    FWriting = Writing;
    return Result;
}

void TFrame_LGAPadDimensions::ControlsWritten() {
    const bool Rounded = FGen.PadShape() == host::eRounded;
    rbRoundedPad->SetChecked(Rounded);
    rbRectangularPad->SetChecked(!Rounded);
    // The default is no periphery: "0mm" while the box is ticked.
    const bool Defaults = checkbox_Fillets->GetChecked();
    if (Defaults) FGen.PackageDef()->Periphery = 0;
    ecPeriphery->setEnabled(!Defaults);
    BindingOf(ecPeriphery)->Write();
    // Recalculates on every write, so the land matches the periphery just shown.
    FGen.CalculateEverything();
}

void TFrame_LGAPadDimensions::rbRoundedPadClick() {
    // Both radio buttons share this handler; the SetChecked calls in ControlsWritten reach it
    // while FWriting is set and are ignored.
    if (FWriting) return;
    FGen.SetPadShape(ChosenPadShape());
    DrawModel();
}

void TFrame_LGAPadDimensions::checkbox_FilletsClick() {
    if (FWriting) return;
    const bool Defaults = checkbox_Fillets->GetChecked();
    ecPeriphery->setEnabled(!Defaults);
    FGen.FootprintDef()->CalculatePeriphery = Defaults;
    // A periphery that is no length leaves the last one standing; reading the page then fails.
    if (!Guarded([&] { FGen.PackageDef()->Periphery = Defaults ? 0 : ReadLength(*ecPeriphery); })) return;
    // Recalculates only after the periphery was read; SetState_Controls then rewrites the page
    // with FWriting set, so the clicks its writes cause return at once.
    FGen.CalculateEverything();
    SetState_Controls();
}

void RegisterLGAPages() {
    static TPageFactory<TFootprintGenerator_LGA, TFrame_LGAPackage, TFrame_BGADrawingOptions,
                        TFrame_LGAPadDimensions, TFrame_BGASilkscreen, TFrame_BGAMechanicalCalc,
                        TFrame_BGACompDetails>
        Pages;
    // The factory is a function-local static, so every call hands over the same object.
    SetFamilyPageFactory("LGA", &Pages);
}

}  // namespace tessaly
