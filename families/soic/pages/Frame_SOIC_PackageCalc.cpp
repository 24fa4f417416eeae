/*
 * Builds the component tolerance page: an explanation, a use-calculated box, and three edits for
 * CH, CS and CB bound to the package record.
 */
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
    checkbox_CompTolerance =
        AddCheckBox("checkbox_CompTolerance", "Use calculated component tolerances", true, 16, 70, nullptr);
    ecCH = AddEdit("ecCH", "Tolerance on the overall width of the component, including leads", "0mm", 16, 100,
                   false, 520);
    ecCS = AddEdit("ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
                   "0mm", 16, 128, false, 520);
    ecCB = AddEdit("ecCB", "Tolerance on the width of the component leads", "0mm", 16, 156, false, 520);

    // The switch is bound before the three lengths. With eRefreshWhenTicked only ticking refreshes
    // the page, so after unticking the last values shown stay in the edits.
    BindSwitch(checkbox_CompTolerance, Fp().CalculateCompTolerances, {ecCH, ecCS, ecCB}, eRefreshWhenTicked);
    BindLength(ecCH, Pkg().CH);
    BindLength(ecCS, Pkg().CS);
    BindLength(ecCB, Pkg().CB);
}

}  // namespace tessaly
