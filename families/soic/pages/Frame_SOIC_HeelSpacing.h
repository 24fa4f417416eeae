// Heel spacing S, calculated or typed.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_HeelSpacing final : public TSOICPage {
public:
    explicit TFrame_HeelSpacing(TFootprintGenerator_SOIC& AGenerator);

    TXPCheckBox* checkbox_HeelSpacing = nullptr;
    TXPEdit* ecSmin = nullptr;
    TXPEdit* ecSmax = nullptr;
};

}  // namespace tessaly
