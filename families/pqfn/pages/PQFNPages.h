// The twelve wizard pages of the PQFN family: QFN's pages under PQFN's captions, with the pull-back
// in place of the lead height on the pin page, the one periphery goal on the fillet page and the
// family's pictures on the package, pin and tolerance pages.
#pragma once

#include "families/kits/nolead/pages/QuadNoLeadPages.h"
#include "families/pqfn/FootprintGenerator_PQFN.h"

namespace tessaly {

// Package page: the quad no-lead package fields under the family's top and side pictures.
class TFrame_PQFNPackage final : public TQuadNoLeadPackagePage {
public:
    explicit TFrame_PQFNPackage(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadPackagePage(AGenerator, FixedPicture("PQFN_TOP_PNG"), FixedPicture("PQFN_SIDE_PNG")) {}
};

// Pin page: the L1 pull-back pair takes the place of the lead height, and its two fields are bound
// directly to L1min and L1max of the generator's package record.
class TFrame_PQFNPackage2 final : public TQuadNoLeadPackage2Page {
public:
    explicit TFrame_PQFNPackage2(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadPackage2Page(AGenerator,
                                  {"Lead Pull-Back (L1)", "ecL1min", "ecL1max",
                                   AGenerator.PackageDef()->L1min, AGenerator.PackageDef()->L1max, true},
                                  FixedPicture("PQFN_BOTTOM_PNG")) {}
};

// Power pad page, showing the QFN power-bar picture.
class TFrame_PQFNPackage3 final : public TQuadNoLeadPowerPadPage {
public:
    explicit TFrame_PQFNPackage3(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadPowerPadPage(AGenerator, {FixedPicture("QFN_POWERBARS_PNG")}) {}
};

// Heel spacing page, sharing the QFN picture.
class TFrame_PQFNHeelSpacing final : public TQuadNoLeadHeelSpacingPage {
public:
    explicit TFrame_PQFNHeelSpacing(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadHeelSpacingPage(AGenerator, {FixedPicture("QFN_HEELSPACING_PNG")}) {}
};

// Fillet page: one periphery goal, bound to the package record's Periphery, in place of QFN's toe,
// heel and side goals.
class TFrame_PQFNFillets final : public TPeripheryFilletsPage {
public:
    explicit TFrame_PQFNFillets(TFootprintGenerator_PQFN& AGenerator)
        : TPeripheryFilletsPage(
              AGenerator, AGenerator.PackageDef()->Periphery,
              PullbackPeripheryTexts("A solder joint is described by one fillet: periphery.")) {}
};

// Package calculation page, reusing the package page's top picture.
class TFrame_PQFNPackageCalc final : public TQuadNoLeadPackageCalcPage {
public:
    explicit TFrame_PQFNPackageCalc(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadPackageCalcPage(AGenerator, {FixedPicture("PQFN_TOP_PNG")}) {}
};

// Tolerance page; no family picture is passed.
class TFrame_PQFNTolerances final : public TTolerancesPage {
public:
    explicit TFrame_PQFNTolerances(TFootprintGenerator_PQFN& AGenerator) : TTolerancesPage(AGenerator) {}
};

// This page and the power pad footprint page below show the QFN pictures.
class TFrame_PQFNFootprintCalc final : public TQuadNoLeadFootprintCalcPage {
public:
    explicit TFrame_PQFNFootprintCalc(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadFootprintCalcPage(AGenerator, {FixedPicture("QFN_FOOTPRINTCALC_PNG")}) {}
};

class TFrame_PQFNFootprintCalc2 final : public TQuadNoLeadPowerPadFootprintPage {
public:
    explicit TFrame_PQFNFootprintCalc2(TFootprintGenerator_PQFN& AGenerator)
        : TQuadNoLeadPowerPadFootprintPage(AGenerator, {FixedPicture("QFN_POWERPADFOOTPRINT_PNG")}) {}
};

// The silkscreen, mechanical and component-detail pages are the shared ones; the first two take
// the QFN pictures.
class TFrame_PQFNSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_PQFNSilkscreen(TFootprintGenerator_PQFN& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("QFN_SILKSCREEN_PNG")}) {}
};

class TFrame_PQFNMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_PQFNMechanicalCalc(TFootprintGenerator_PQFN& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("QFN_MECHANICAL_PNG")}) {}
};

class TFrame_PQFNCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_PQFNCompDetails(TFootprintGenerator_PQFN& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterPQFNPages();

}  // namespace tessaly
