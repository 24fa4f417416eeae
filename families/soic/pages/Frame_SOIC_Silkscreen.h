// Silkscreen outline and line width.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_Silkscreen final : public TSOICPage {
public:
    explicit TFrame_Silkscreen(TFootprintGenerator_SOIC& AGenerator);

    // All four start null and are set by the constructor. R1 and R2 are switched by
    // checkbox_SilkscreenDimension, and the width edit lies outside that switch.
    TXPEdit* ecSilkscreenWidth = nullptr;
    TXPCheckBox* checkbox_SilkscreenDimension = nullptr;
    TXPEdit* ecFootprint_R1 = nullptr;
    TXPEdit* ecFootprint_R2 = nullptr;
};

}  // namespace tessaly
