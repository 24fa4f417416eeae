// Thermal pad: whether the package has one, and its ranges.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_SOICPackage2 final : public TSOICPage {
public:
    explicit TFrame_SOICPackage2(TFootprintGenerator_SOIC& AGenerator);

    TXPCheckBox* checkbox_ThermalPad = nullptr;
    TXPEdit* ecE2min = nullptr;
    TXPEdit* ecE2max = nullptr;
    TXPEdit* ecD2min = nullptr;
    TXPEdit* ecD2max = nullptr;
};

}  // namespace tessaly
