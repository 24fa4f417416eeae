// The six wizard pages of the LGA family: its own package page (leads for balls) and land page
// (the periphery around each lead and the pad shape), and the BGA's layout, silkscreen, mechanical
// and description pages, which work on the LGA's records as they do on the BGA's.
#pragma once

#include "families/bga/pages/BGAPages.h"
#include "families/lga/FootprintGenerator_LGA.h"

namespace tessaly {

class TFrame_LGAPackage final : public TGridArrayPackagePage {
public:
    explicit TFrame_LGAPackage(TFootprintGenerator_LGA& AGenerator);
};

// The land is the lead size plus twice the periphery; "Use default values" holds the periphery at
// 0. The pad shape shows in the preview at once, without a calculation.
class TFrame_LGAPadDimensions final : public TFamilyPage {
public:
    explicit TFrame_LGAPadDimensions(TFootprintGenerator_LGA& AGenerator);
    // The handlers wait while the page writes its controls.
    bool SetState_Controls() override;
    void rbRoundedPadClick();
    void checkbox_FilletsClick();

    TXPCheckBox* checkbox_Fillets;
    TXPEdit* ecPeriphery;
    TXPRadioButton *rbRoundedPad, *rbRectangularPad;

protected:
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    host::TShape ChosenPadShape() const;
    TFootprintGenerator_LGA& FGen;
    bool FWriting = false;
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterLGAPages();

}  // namespace tessaly
