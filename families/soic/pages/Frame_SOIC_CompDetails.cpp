#include "families/soic/pages/Frame_SOIC_CompDetails.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_CompDetails::TFrame_CompDetails(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, false) {
    checkbox_Parameters = AddCheckBox("checkbox_Parameters", "Use suggested values", true, 16, 16,
                                      [this] { checkbox_ParametersClick(); });
    edCompName = AddEdit("edCompName", "Name", "", 16, 48, false, 90);
    edCompDesc = AddEdit("edCompDesc", "Description", "", 16, 78, false, 90);
    edCompName->resize(500, edCompName->height());
    edCompDesc->resize(800, edCompDesc->height());
    // The page validates only when the wizard leaves it.
    for (TXPEdit* Edit : {edCompName, edCompDesc}) {
        Edit->OnEnter = nullptr;
        Edit->OnExit = nullptr;
        Edit->OnKeyUp = nullptr;
    }
}

void TFrame_CompDetails::checkbox_ParametersClick() {
    const bool Checked = checkbox_Parameters->GetChecked();
    edCompName->setEnabled(!Checked);
    edCompDesc->setEnabled(!Checked);
    Fp().CalculateFootprintNameAndDescription = Checked;
    FGen.CalculateEverything();
    SetState_Controls();
}

bool TFrame_CompDetails::GetState_Controls() {
    return Guarded([this] {
        Fp().Footprint = edCompName->Text().toStdString();
        Fp().Description = edCompDesc->Text().toStdString();
        Recalculate();
    });
}

bool TFrame_CompDetails::SetState_Controls() {
    return Guarded([this] {
        edCompName->SetText(QString::fromStdString(FGen.Footprint()));
        edCompDesc->SetText(QString::fromStdString(FGen.Desc()));
        checkbox_Parameters->SetChecked(Fp().CalculateFootprintNameAndDescription);
    });
}

}  // namespace tessaly
