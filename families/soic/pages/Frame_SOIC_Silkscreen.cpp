#include "families/soic/pages/Frame_SOIC_Silkscreen.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_Silkscreen::TFrame_Silkscreen(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    AddLabel(
        "The recommended silkscreen dimensions have been calculated based on the above selection of package "
        "and dimensions.",
        16, 8, 720, true);
    AddLabel(
        "On this page you can further refine the silkscreen aspect by defining the used line width and by "
        "modifying the calculated silkscreen dimensions.",
        16, 48, 720, true);
    // Created in tab order.
    ecSilkscreenWidth = AddEdit("ecSilkscreenWidth", "Silkscreen Line Width", "0mm", 16, 100, true, 150);
    checkbox_SilkscreenDimension =
        AddCheckBox("checkbox_SilkscreenDimension", "Use calculated silkscreen dimensions", true, 16, 134,
                    [this] { checkbox_SilkscreenDimensionClick(); });
    ecFootprint_R1 = AddEdit("ecFootprint_R1", "R1", "0mm", 16, 162, false, 150);
    ecFootprint_R2 = AddEdit("ecFootprint_R2", "R2 ", "0mm", 16, 190, false, 150);
    AddPicture("SOIC_SILKSCREEN_PNG", 450, 24, 300, 300);
}

void TFrame_Silkscreen::checkbox_SilkscreenDimensionClick() {
    const bool Checked = checkbox_SilkscreenDimension->GetChecked();
    ecFootprint_R1->setEnabled(!Checked);
    ecFootprint_R2->setEnabled(!Checked);
    Fp().CalculateSilkscreen = Checked;
    FGen.CalculateEverything();
    SetState_Controls();
}

bool TFrame_Silkscreen::GetState_Controls() {
    return Guarded([this] {
        Fp().R1ref = ReadLength(*ecFootprint_R1);
        Fp().R2ref = ReadLength(*ecFootprint_R2);
        FGen.SetSilkscreenWidth(ReadLength(*ecSilkscreenWidth));
        Fp().CalculateSilkscreen = checkbox_SilkscreenDimension->GetChecked();
        Recalculate();
    });
}

bool TFrame_Silkscreen::SetState_Controls() {
    return Guarded([this] {
        ecFootprint_R1->SetText(LengthText(Fp().R1ref));
        ecFootprint_R2->SetText(LengthText(Fp().R2ref));
        ecSilkscreenWidth->SetText(LengthText(FGen.SilkscreenWidth()));
        checkbox_SilkscreenDimension->SetChecked(Fp().CalculateSilkscreen);
        DrawModel();
    });
}

}  // namespace tessaly
