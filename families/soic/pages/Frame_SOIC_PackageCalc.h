// Component tolerances, calculated from the ranges or typed.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_PackageCalc final : public TSOICPage {
public:
    explicit TFrame_PackageCalc(TFootprintGenerator_SOIC& AGenerator);

    TXPCheckBox* checkbox_CompTolerance = nullptr;
    TXPEdit* ecCH = nullptr;
    TXPEdit* ecCS = nullptr;
    TXPEdit* ecCB = nullptr;
};

}  // namespace tessaly
