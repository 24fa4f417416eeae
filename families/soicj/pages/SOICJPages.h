// The nine wizard pages of the SOICJ family: one package page (a body typed once is both its
// minimum and its maximum), then the pages the families share, with the J-lead fillet pictures.
#pragma once

#include "families/kits/quad/pages/QuadFamilyPages.h"
#include "families/soicj/FootprintGenerator_SOICJ.h"

namespace tessaly {

class TFrame_SOICJPackage final : public TFamilyPage {
public:
    explicit TFrame_SOICJPackage(TFootprintGenerator_SOICJ& AGenerator);

    TXPEdit *ecEmin, *ecEmax, *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecE1max, *ecDmax, *ecAmax, *ecA1Min;
    TXPEdit *edN, *ecPitch;
};

class TFrame_SOICJHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_SOICJHeelSpacing(TFootprintGenerator_SOICJ& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {FixedPicture("SOICJ_HEELSPACING_PNG")}) {}
};

class TFrame_SOICJFillets final : public TLeadFilletsPage {
public:
    explicit TFrame_SOICJFillets(TFootprintGenerator_SOICJ& AGenerator)
        : TLeadFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cJLeadFilletPictures) {}
};

class TFrame_SOICJPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SOICJPackageCalc(TFootprintGenerator_SOICJ& AGenerator);
};

class TFrame_SOICJTolerances final : public TTolerancesPage {
public:
    explicit TFrame_SOICJTolerances(TFootprintGenerator_SOICJ& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_SOICJFootprintCalc final : public TPadSpacingLandPage<TFootprintGenerator_SOICJ> {
public:
    explicit TFrame_SOICJFootprintCalc(TFootprintGenerator_SOICJ& AGenerator)
        : TPadSpacingLandPage(AGenerator, "pads", 2, "SOICJ_FOOTPRINTCALC_PNG") {}
};

class TFrame_SOICJSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SOICJSilkscreen(TFootprintGenerator_SOICJ& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SOICJ_SILKSCREEN_PNG")}) {}
};

class TFrame_SOICJMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SOICJMechanicalCalc(TFootprintGenerator_SOICJ& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("SOICJ_MECHANICALCALC_PNG")}) {}
};

class TFrame_SOICJCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SOICJCompDetails(TFootprintGenerator_SOICJ& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSOICJPages();

}  // namespace tessaly
