// Solder fillet goals and the board density level.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_Fillets final : public TSOICPage {
public:
    explicit TFrame_Fillets(TFootprintGenerator_SOIC& AGenerator);
    // Loads the chosen level's goals into the edits, then stores the page and shows it again.
    void cbDensityLevelChange();

    TXPEdit* ecJTmin = nullptr;
    TXPEdit* ecJHmin = nullptr;
    TXPEdit* ecJSmin = nullptr;
    TXPCheckBox* checkbox_Fillets = nullptr;
    TXPComboBox* cbDensityLevel = nullptr;

private:
    // Enables the density combo only while the default-values box is ticked.
    void ControlsWritten() override;
    void UpdateFromDensityLevel();
};

}  // namespace tessaly
