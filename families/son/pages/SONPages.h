// The eleven wizard pages of the SON family: the small outline no-lead pages with SON's pictures,
// the lead height on the pin page, the heel spacing and the three no-lead fillet goals. The fillet,
// tolerance and paste pages recalculate before they draw; the footprint page's box recomputes the
// pads alone.
#pragma once

#include "families/kits/nolead/pages/DualNoLeadPages.h"
#include "families/son/FootprintGenerator_SON.h"

namespace tessaly {

class TFrame_SONPackage final : public TDualNoLeadPackagePage {
public:
    explicit TFrame_SONPackage(TFootprintGenerator_SON& AGenerator)
        : TDualNoLeadPackagePage(AGenerator,
                                 {FixedPicture("SON_PACKAGE_TOP"), FixedPicture("SON_PACKAGE_SIDE")}) {}
};

class TFrame_SONPackage2 final : public TDualNoLeadPackage2Page {
public:
    explicit TFrame_SONPackage2(TFootprintGenerator_SON& AGenerator)
        : TDualNoLeadPackage2Page(AGenerator,
                                  {"Lead Height (c)", "ecA3min", "ecA3max", AGenerator.PackageDef()->Cmin,
                                   AGenerator.PackageDef()->Cmax, false},
                                  {FixedPicture("SON_PINDIM_TOP"), FixedPicture("SON_PINDIM_SIDE")}) {}
};

class TFrame_SONHeelSpacing final : public TNoLeadHeelSpacingPage {
public:
    explicit TFrame_SONHeelSpacing(TFootprintGenerator_SON& AGenerator);
};

class TFrame_SONFillets final : public TRecalculatingPage<TNoLeadFilletsPage> {
public:
    explicit TFrame_SONFillets(TFootprintGenerator_SON& AGenerator) : TRecalculatingPage(AGenerator) {}
};

class TFrame_SONPackageCalc final : public TRecalculatingPage<TDualNoLeadPackageCalcPage> {
public:
    explicit TFrame_SONPackageCalc(TFootprintGenerator_SON& AGenerator)
        : TRecalculatingPage(AGenerator, std::vector<TPagePicture>{}) {}
};

class TFrame_SONTolerances final : public TRecalculatingPage<TTolerancesPage> {
public:
    explicit TFrame_SONTolerances(TFootprintGenerator_SON& AGenerator) : TRecalculatingPage(AGenerator) {}
};

class TFrame_SONFootprintCalc final : public TDualNoLeadFootprintCalcPage {
public:
    explicit TFrame_SONFootprintCalc(TFootprintGenerator_SON& AGenerator);
};

class TFrame_SONFootprintCalc3 final : public TDualNoLeadPastePage {
public:
    explicit TFrame_SONFootprintCalc3(TFootprintGenerator_SON& AGenerator)
        : TDualNoLeadPastePage(AGenerator, true, {FixedPicture("SON_PASTE")}) {}
};

class TFrame_SONSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SONSilkscreen(TFootprintGenerator_SON& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SON_SILKSCREEN_PNG")}) {}
};

class TFrame_SONMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SONMechanicalCalc(TFootprintGenerator_SON& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("SON_MECHANICAL_PNG")}) {}
};

class TFrame_SONCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SONCompDetails(TFootprintGenerator_SON& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSONPages();

}  // namespace tessaly
