// Footprint name and description, suggested or typed. No preview.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_CompDetails final : public TSOICPage {
public:
    explicit TFrame_CompDetails(TFootprintGenerator_SOIC& AGenerator);
    void DrawModel() override {}

    TXPCheckBox* checkbox_Parameters = nullptr;
    TXPEdit* edCompName = nullptr;
    TXPEdit* edCompDesc = nullptr;
};

}  // namespace tessaly
