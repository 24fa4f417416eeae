// Land dimensions and pad shape; the thermal land when the package has a thermal pad.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_FootprintCalc final : public TSOICPage {
public:
    explicit TFrame_FootprintCalc(TFootprintGenerator_SOIC& AGenerator);
    void rbRoundedPadClick();

    TXPLabel* Label_Heading = nullptr;
    TXPLabel* Label_Warning = nullptr;
    TXPCheckBox* checkbox_Footprint = nullptr;
    TXPLabel* Label_X = nullptr;
    TXPLabel* Label_Y = nullptr;
    TXPLabel* Label_X2 = nullptr;
    TXPLabel* Label_Y2 = nullptr;
    TXPEdit* ecFootprint_X1 = nullptr;
    TXPEdit* ecFootprint_Y1 = nullptr;
    TXPEdit* ecFootprint_C = nullptr;
    TXPEdit* ecFootprint_X2 = nullptr;
    TXPEdit* ecFootprint_Y2 = nullptr;
    TXPRadioButton* rbRoundedPad = nullptr;
    TXPRadioButton* rbRectangularPad = nullptr;
    TXPGroupBox* Image = nullptr;

private:
    void ControlsRead() override;
    void ControlsWritten() override;
    void UpdateImage();
};

}  // namespace tessaly
