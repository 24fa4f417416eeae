// The ten wizard pages of the PSON family: SON's pages without the heel spacing, with the pull-back
// in place of the lead height, the one periphery goal on the fillet page and the family's pictures.
// Only the paste page recalculates before it draws; every box runs the whole chain.
#pragma once

#include "families/kits/nolead/pages/DualNoLeadPages.h"
#include "families/pson/FootprintGenerator_PSON.h"

namespace tessaly {

class TFrame_PSONPackage final : public TDualNoLeadPackagePage {
public:
    explicit TFrame_PSONPackage(TFootprintGenerator_PSON& AGenerator)
        : TDualNoLeadPackagePage(AGenerator, {FixedPicture("PSON_TOP_PNG"), FixedPicture("PSON_SIDE_PNG")}) {}
};

class TFrame_PSONPackage2 final : public TDualNoLeadPackage2Page {
public:
    explicit TFrame_PSONPackage2(TFootprintGenerator_PSON& AGenerator)
        : TDualNoLeadPackage2Page(AGenerator,
                                  {"Lead Pull-Back (L1)", "ecL1min", "ecL1max",
                                   AGenerator.PackageDef()->L1min, AGenerator.PackageDef()->L1max, true},
                                  {FixedPicture("PSON_BOTTOM_PNG")}) {}
};

class TFrame_PSONFillets final : public TPeripheryFilletsPage {
public:
    explicit TFrame_PSONFillets(TFootprintGenerator_PSON& AGenerator)
        : TPeripheryFilletsPage(
              AGenerator, AGenerator.PackageDef()->Periphery,
              PullbackPeripheryTexts("A solder joint is described by one fillets: periphery.")) {}
};

class TFrame_PSONPackageCalc final : public TDualNoLeadPackageCalcPage {
public:
    explicit TFrame_PSONPackageCalc(TFootprintGenerator_PSON& AGenerator)
        : TDualNoLeadPackageCalcPage(AGenerator, {FixedPicture("PSON_TOP_PNG")}) {}
};

class TFrame_PSONTolerances final : public TTolerancesPage {
public:
    explicit TFrame_PSONTolerances(TFootprintGenerator_PSON& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_PSONFootprintCalc final : public TDualNoLeadFootprintCalcPage {
public:
    explicit TFrame_PSONFootprintCalc(TFootprintGenerator_PSON& AGenerator)
        : TDualNoLeadFootprintCalcPage(AGenerator, {FixedPicture("PSON_FOOTPRINTCALC_PNG")}) {}
};

// Fill counts of 0 or less are accepted here.
class TFrame_PSONFootprintCalc3 final : public TDualNoLeadPastePage {
public:
    explicit TFrame_PSONFootprintCalc3(TFootprintGenerator_PSON& AGenerator)
        : TDualNoLeadPastePage(AGenerator, false, {FixedPicture("SON_PASTE")}) {}
};

class TFrame_PSONSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_PSONSilkscreen(TFootprintGenerator_PSON& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SON_SILKSCREEN_PNG")}) {}
};

class TFrame_PSONMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_PSONMechanicalCalc(TFootprintGenerator_PSON& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("SON_MECHANICAL_PNG")}) {}
};

class TFrame_PSONCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_PSONCompDetails(TFootprintGenerator_PSON& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterPSONPages();

}  // namespace tessaly
