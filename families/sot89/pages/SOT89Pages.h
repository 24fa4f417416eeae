// The nine wizard pages of the SOT89 family: the body and the pin order, the leads and the tab,
// then the shared pages with the family's five fillet goals and its eight land values. The wizard
// draws the three-lead layout.
#pragma once

#include "families/kits/quad/pages/QuadFamilyPages.h"
#include "families/sot89/FootprintGenerator_SOT89.h"

namespace tessaly {

// "Reverse Pin Order" exchanges leads 1 and 3 at once.
class TFrame_SOT89Package final : public TFamilyPage {
public:
    explicit TFrame_SOT89Package(TFootprintGenerator_SOT89& AGenerator);

    TXPEdit *ecEmin, *ecEmax, *ecDmin, *ecDmax, *ecAmax;
    TXPCheckBox* checkbox_ReversePins;
};

class TFrame_SOT89Package2 final : public TFamilyPage {
public:
    explicit TFrame_SOT89Package2(TFootprintGenerator_SOT89& AGenerator);

    TXPEdit *ecHmin, *ecHmax, *ecBmin, *ecBmax, *ecB1min, *ecB1max, *ecD1min, *ecD1max, *ecLmin, *ecLmax;
    TXPEdit *ecH1min, *ecH1max, *ecPitch;
    TXPLabel* Label_Nm;

private:
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override { UpdateLeadCountLabel(); }
    void UpdateLeadCountLabel();
    TFootprintGenerator_SOT89& FGen;
};

class TFrame_SOT89Fillets final : public TGoalsFilletsPage {
public:
    explicit TFrame_SOT89Fillets(TFootprintGenerator_SOT89& AGenerator);
};

class TFrame_SOT89PackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SOT89PackageCalc(TFootprintGenerator_SOT89& AGenerator);
};

class TFrame_SOT89Tolerances final : public TTolerancesPage {
public:
    explicit TFrame_SOT89Tolerances(TFootprintGenerator_SOT89& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_SOT89FootprintCalc final : public TLandPatternPage {
public:
    explicit TFrame_SOT89FootprintCalc(TFootprintGenerator_SOT89& AGenerator);
};

// The shared pages under the family's control names.
class TFrame_SOT89Silkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SOT89Silkscreen(TFootprintGenerator_SOT89& AGenerator);
};

class TFrame_SOT89MechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SOT89MechanicalCalc(TFootprintGenerator_SOT89& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("SOT89_MECHANICALCALC_PNG")}) {}
};

class TFrame_SOT89CompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SOT89CompDetails(TFootprintGenerator_SOT89& AGenerator);
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSOT89Pages();

}  // namespace tessaly
