#include "families/soic/pages/Frame_SOIC_CompDetails.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_CompDetails::TFrame_CompDetails(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, false) {
    checkbox_Parameters = AddCheckBox("checkbox_Parameters", "Use suggested values", true, 16, 16, nullptr);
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
    // The texts are stored as typed; with the box ticked the chain replaces them.
    BindText(edCompName, Fp().Footprint);
    BindText(edCompDesc, Fp().Description);
    BindSwitch(checkbox_Parameters, Fp().CalculateFootprintNameAndDescription, {edCompName, edCompDesc})
        .NotRead();
}

}  // namespace tessaly
