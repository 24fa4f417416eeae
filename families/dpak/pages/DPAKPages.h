// The ten wizard pages of the DPAK family. The package page counts the tab among the pins and lists
// the leads in a table where a click marks a lead trimmed (no pad) or not, beside the tab's
// designator; a new pin count rebuilds the table (a lead it no longer has is no longer trimmed) and
// moves the tab to the last number. The other
// pages are the shared ones with DPAK's two groups of lands: the leads' and the tab's.
#pragma once

#include "families/dpak/FootprintGenerator_DPAK.h"
#include "families/kits/quad/pages/QuadFamilyPages.h"

namespace tessaly {

class TXPTreeList;

class TFrame_DPAKPackage final : public TFamilyPage {
public:
    explicit TFrame_DPAKPackage(TFootprintGenerator_DPAK& AGenerator);

    // One row per lead with its trimmed mark from the package's list, which then names only the
    // leads the table shows; the tab designator list "1" .. pins + 1 with the last one selected,
    // storing nothing.
    void SetState_PinTable();
    // The trimmed leads, in row order, into both records (and the name's pad count).
    void GetState_TrimmedPins();
    void GetState_TabDesignator();
    void SetState_TabDesignator();
    void TreeList_PinOptionsClick();

    TXPEdit *ecHmin, *ecHmax, *ecEmax, *ecDmax, *ecAmax, *ecA1Min, *ecNref;
    TXPTreeList* TreeList_PinOptions;
    TXPComboBox* cbTabDesignator;

    static constexpr int Column_PadDesignator = 0;
    static constexpr int Column_IsTrimmed = 1;

private:
    void ControlsRead() override;
    void ControlsWritten() override;
    void StoreTrimmedPins();
    TFootprintGenerator_DPAK& FGen;
};

class TFrame_DPAKPackage2 final : public TFamilyPage {
public:
    explicit TFrame_DPAKPackage2(TFootprintGenerator_DPAK& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecB3min, *ecB3max, *ecD1min, *ecD1max, *ecL3min, *ecL4Min,
        *ecL4Max, *ecE;
};

class TFrame_DPAKHeelSpacing final : public TSpacingPage {
public:
    explicit TFrame_DPAKHeelSpacing(TFootprintGenerator_DPAK& AGenerator);
};

class TFrame_DPAKFillets final : public TGoalsFilletsPage {
public:
    explicit TFrame_DPAKFillets(TFootprintGenerator_DPAK& AGenerator);
};

class TFrame_DPAKPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_DPAKPackageCalc(TFootprintGenerator_DPAK& AGenerator);
};

class TFrame_DPAKTolerances final : public TTolerancesPage {
public:
    explicit TFrame_DPAKTolerances(TFootprintGenerator_DPAK& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_DPAKFootprintCalc final : public TLandPatternPage {
public:
    explicit TFrame_DPAKFootprintCalc(TFootprintGenerator_DPAK& AGenerator);
};

class TFrame_DPAKSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_DPAKSilkscreen(TFootprintGenerator_DPAK& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("DPAK_SILKSCREEN_PNG")}) {}
};

class TFrame_DPAKMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_DPAKMechanicalCalc(TFootprintGenerator_DPAK& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("DPAK_MECHANICALCALC_PNG")}) {}
};

class TFrame_DPAKCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_DPAKCompDetails(TFootprintGenerator_DPAK& AGenerator);
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterDPAKPages();

}  // namespace tessaly
