#include "families/soic/pages/Frame_SOIC_Package2.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_SOICPackage2::TFrame_SOICPackage2(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    checkbox_ThermalPad = AddCheckBox("checkbox_ThermalPad", "Add Thermal Pad", false, 16, 16,
                                      [this] { checkbox_ThermalPadClick(); });
    AddLabel("Thermal Pad Range (E2)", 16, 50);
    ecE2min = AddEdit("ecE2min", "Minimum", "", 16, 68, false, 70);
    ecE2max = AddEdit("ecE2max", "Maximum", "", 216, 68, false, 70);
    AddLabel("Thermal Pad Range (D2)", 16, 100);
    ecD2min = AddEdit("ecD2min", "Minimum", "", 16, 118, false, 70);
    ecD2max = AddEdit("ecD2max", "Maximum", "", 216, 118, false, 70);
    AddPicture("SOIC_THERMALPAD_PNG", 450, 24, 300, 300);
}

void TFrame_SOICPackage2::checkbox_ThermalPadClick() {
    const bool Checked = checkbox_ThermalPad->GetChecked();
    Pkg().ThermalPadExists = Checked;
    for (TXPEdit* Edit : {ecE2min, ecE2max, ecD2min, ecD2max}) Edit->setEnabled(Checked);
    FGen.CalculateEverything();
    DrawModel();
}

bool TFrame_SOICPackage2::GetState_Controls() {
    return Guarded([this] {
        Pkg().E2min = ReadLength(*ecE2min);
        Pkg().E2max = ReadLength(*ecE2max);
        Pkg().D2min = ReadLength(*ecD2min);
        Pkg().D2max = ReadLength(*ecD2max);
        Recalculate();
    });
}

bool TFrame_SOICPackage2::SetState_Controls() {
    return Guarded([this] {
        ecE2min->SetText(LengthText(Pkg().E2min));
        ecE2max->SetText(LengthText(Pkg().E2max));
        ecD2min->SetText(LengthText(Pkg().D2min));
        ecD2max->SetText(LengthText(Pkg().D2max));
        checkbox_ThermalPad->SetChecked(Pkg().ThermalPadExists);
        DrawModel();
    });
}

}  // namespace tessaly
