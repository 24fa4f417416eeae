// Fabrication and placement tolerances and the courtyard excess.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_Tolerances final : public TSOICPage {
public:
    explicit TFrame_Tolerances(TFootprintGenerator_SOIC& AGenerator);

    TXPCheckBox* checkbox_Tolerances = nullptr;
    TXPEdit* ecF = nullptr;
    TXPEdit* ecP = nullptr;
    TXPEdit* ecCYExcess = nullptr;
};

}  // namespace tessaly
