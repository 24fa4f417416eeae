#include "families/soic/pages/Frame_SOIC_PackageCalc.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_PackageCalc::TFrame_PackageCalc(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    AddLabel(
        "Component manufacturers usually specify the minimum and maximum value for each package dimension. "
        "Component tolerance ranges are derived by subtracting the minimum value from the maximum. These "
        "ranges may be adjusted based upon experience from suppliers.",
        16, 8, 720, true);
    checkbox_CompTolerance = AddCheckBox("checkbox_CompTolerance", "Use calculated component tolerances",
                                         true, 16, 70, [this] { checkbox_CompToleranceClick(); });
    ecCH = AddEdit("ecCH", "Tolerance on the overall width of the component, including leads", "0mm", 16, 100,
                   false, 520);
    ecCS = AddEdit("ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
                   "0mm", 16, 128, false, 520);
    ecCB = AddEdit("ecCB", "Tolerance on the width of the component leads", "0mm", 16, 156, false, 520);
}

void TFrame_PackageCalc::checkbox_CompToleranceClick() {
    const bool Checked = checkbox_CompTolerance->GetChecked();
    for (TXPEdit* Edit : {ecCH, ecCS, ecCB}) Edit->setEnabled(!Checked);
    Fp().CalculateCompTolerances = Checked;
    FGen.CalculateEverything();
    if (Checked) SetState_Controls();
}

bool TFrame_PackageCalc::GetState_Controls() {
    return Guarded([this] {
        Fp().CalculateCompTolerances = checkbox_CompTolerance->GetChecked();
        Pkg().CH = ReadLength(*ecCH);
        Pkg().CS = ReadLength(*ecCS);
        Pkg().CB = ReadLength(*ecCB);
        Recalculate();
    });
}

bool TFrame_PackageCalc::SetState_Controls() {
    return Guarded([this] {
        ecCH->SetText(LengthText(Pkg().CH));
        ecCS->SetText(LengthText(Pkg().CS));
        ecCB->SetText(LengthText(Pkg().CB));
        checkbox_CompTolerance->SetChecked(Fp().CalculateCompTolerances);
        DrawModel();
    });
}

}  // namespace tessaly
