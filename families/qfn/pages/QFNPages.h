// The twelve wizard pages of the QFN family: the quad no-lead pages with QFN's pictures, its lead
// height on the pin page and the three no-lead fillet goals.
#pragma once

#include "families/kits/nolead/pages/QuadNoLeadPages.h"
#include "families/qfn/FootprintGenerator_QFN.h"

namespace tessaly {

// The package page, with QFN's top and side pictures passed as fixed resources rather than chosen
// from the values.
class TFrame_QFNPackage final : public TQuadNoLeadPackagePage {
public:
    explicit TFrame_QFNPackage(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadPackagePage(AGenerator, FixedPicture("QFN_TOP_PNG"), FixedPicture("QFN_SIDE_PNG")) {}
};

class TFrame_QFNPackage2 final : public TQuadNoLeadPackage2Page {
public:
    // Adds the lead height row to the pin page. It takes its caption, the names "ecA3min" and
    // "ecA3max" as they stand, the current Cmin and Cmax of the generator's package record, and a
    // false flag.
    explicit TFrame_QFNPackage2(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadPackage2Page(AGenerator,
                                  {"Lead Height (c)", "ecA3min", "ecA3max", AGenerator.PackageDef()->Cmin,
                                   AGenerator.PackageDef()->Cmax, false},
                                  FixedPicture("QFN_BOTTOM_PNG")) {}
};

// The power and ground bar page, given one fixed picture.
class TFrame_QFNPackage3 final : public TQuadNoLeadPowerPadPage {
public:
    explicit TFrame_QFNPackage3(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadPowerPadPage(AGenerator, {FixedPicture("QFN_POWERBARS_PNG")}) {}
};

// The heel spacing page, given one fixed picture.
class TFrame_QFNHeelSpacing final : public TQuadNoLeadHeelSpacingPage {
public:
    explicit TFrame_QFNHeelSpacing(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadHeelSpacingPage(AGenerator, {FixedPicture("QFN_HEELSPACING_PNG")}) {}
};

// The fillet page takes only the generator and passes no QFN picture.
class TFrame_QFNFillets final : public TNoLeadFilletsPage {
public:
    explicit TFrame_QFNFillets(TFootprintGenerator_QFN& AGenerator) : TNoLeadFilletsPage(AGenerator) {}
};

// The package calculation page reuses the same top picture as the package page.
class TFrame_QFNPackageCalc final : public TQuadNoLeadPackageCalcPage {
public:
    explicit TFrame_QFNPackageCalc(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadPackageCalcPage(AGenerator, {FixedPicture("QFN_TOP_PNG")}) {}
};

// The tolerances page takes only the generator.
class TFrame_QFNTolerances final : public TTolerancesPage {
public:
    explicit TFrame_QFNTolerances(TFootprintGenerator_QFN& AGenerator) : TTolerancesPage(AGenerator) {}
};

// The first footprint calculation page, with the land picture.
class TFrame_QFNFootprintCalc final : public TQuadNoLeadFootprintCalcPage {
public:
    explicit TFrame_QFNFootprintCalc(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadFootprintCalcPage(AGenerator, {FixedPicture("QFN_FOOTPRINTCALC_PNG")}) {}
};

// The second footprint calculation page, for the thermal and power pad lands.
class TFrame_QFNFootprintCalc2 final : public TQuadNoLeadPowerPadFootprintPage {
public:
    explicit TFrame_QFNFootprintCalc2(TFootprintGenerator_QFN& AGenerator)
        : TQuadNoLeadPowerPadFootprintPage(AGenerator, {FixedPicture("QFN_POWERPADFOOTPRINT_PNG")}) {}
};

// The silkscreen page, with QFN's own picture.
class TFrame_QFNSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_QFNSilkscreen(TFootprintGenerator_QFN& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("QFN_SILKSCREEN_PNG")}) {}
};

// The mechanical calculation page, with QFN's own picture.
class TFrame_QFNMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_QFNMechanicalCalc(TFootprintGenerator_QFN& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("QFN_MECHANICAL_PNG")}) {}
};

// The component details page takes only the generator.
class TFrame_QFNCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_QFNCompDetails(TFootprintGenerator_QFN& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterQFNPages();

}  // namespace tessaly
