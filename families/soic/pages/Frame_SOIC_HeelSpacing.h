// Heel spacing S, calculated or typed.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_HeelSpacing final : public TSOICPage {
public:
    explicit TFrame_HeelSpacing(TFootprintGenerator_SOIC& AGenerator);
    bool GetState_Controls() override;
    bool SetState_Controls() override;
    void checkbox_HeelSpacingClick();

    TXPCheckBox* checkbox_HeelSpacing = nullptr;
    TXPEdit* ecSmin = nullptr;
    TXPEdit* ecSmax = nullptr;
};

}  // namespace tessaly
