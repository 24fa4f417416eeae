/*
 * Builds the heel spacing page: two explanatory labels, a use-calculated box, and the S minimum
 * and maximum edits bound to the package record's Smin and Smax.
 */
#include "families/soic/pages/Frame_SOIC_HeelSpacing.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_HeelSpacing::TFrame_HeelSpacing(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    AddLabel(
        "The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range from the "
        "Minimum Body Width Range.",
        16, 8, 720, true);
    AddLabel(
        "The maximum heel spacing is calculated by adding the tolerance on the inner distance between the "
        "heels of the opposing rows of leads to the minimum heel spacing.",
        16, 56, 720, true);
    checkbox_HeelSpacing =
        AddCheckBox("checkbox_HeelSpacing", "Use calculated values", true, 16, 112, nullptr);
    ecSmin = AddEdit("ecSmin", "S Minimum", "0mm", 16, 140, false, 100);
    ecSmax = AddEdit("ecSmax", "S Maximum", "0mm", 16, 168, false, 100);

    // The switch is bound before the two lengths, and with eRefreshWhenTicked only ticking
    // refreshes the page, so unticking leaves the values shown in the edits for typing.
    BindSwitch(checkbox_HeelSpacing, Fp().CalculateHeelSpacings, {ecSmin, ecSmax}, eRefreshWhenTicked);
    BindLength(ecSmin, Pkg().Smin);
    BindLength(ecSmax, Pkg().Smax);
}

}  // namespace tessaly
