/*
 * Builds the silkscreen page: two explanatory labels, the line width edit, a use-calculated box
 * with the R1 and R2 edits, and a picture to the right.
 */
#include "families/soic/pages/Frame_SOIC_Silkscreen.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_Silkscreen::TFrame_Silkscreen(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    // Beside the picture, not under it.
    AddLabel(
        "The recommended silkscreen dimensions have been calculated based on the above selection of package "
        "and dimensions.",
        16, 8, 420, true);
    AddLabel(
        "On this page you can further refine the silkscreen aspect by defining the used line width and by "
        "modifying the calculated silkscreen dimensions.",
        16, 60, 420, true);
    // Created in tab order.
    ecSilkscreenWidth = AddEdit("ecSilkscreenWidth", "Silkscreen Line Width", "0mm", 16, 124, true, 150);
    checkbox_SilkscreenDimension = AddCheckBox(
        "checkbox_SilkscreenDimension", "Use calculated silkscreen dimensions", true, 16, 158, nullptr);
    ecFootprint_R1 = AddEdit("ecFootprint_R1", "R1", "0mm", 16, 186, false, 150);
    ecFootprint_R2 = AddEdit("ecFootprint_R2", "R2 ", "0mm", 16, 214, false, 150);
    AddPicture("SOIC_SILKSCREEN_PNG", 450, 24, 300, 300);

    // R1 and R2 are footprint record fields, while the line width is a generator property reached
    // through its getter and setter.
    BindLength(ecFootprint_R1, Fp().R1ref);
    BindLength(ecFootprint_R2, Fp().R2ref);
    BindLength(ecSilkscreenWidth, Property(FGen, &TFootprintGenerator::SilkscreenWidth,
                                           &TFootprintGenerator::SetSilkscreenWidth));
    // This switch is bound after the edits it switches and has no eRefreshWhenTicked, unlike the
    // heel spacing and component tolerance switches.
    BindSwitch(checkbox_SilkscreenDimension, Fp().CalculateSilkscreen, {ecFootprint_R1, ecFootprint_R2});
}

}  // namespace tessaly
