// The nine wizard pages of the CAPAE family (aluminium electrolytic capacitors). The package page is
// the family's own: the lead span, the base plate, the leads, the can's diameter and the height;
// the others are the shared pages with the family's fields and pictures.
#pragma once

#include "families/capae/FootprintGenerator_CAPAE.h"
#include "families/kits/twoterminal/pages/TwoTerminalPages.h"

namespace tessaly {

class TFrame_CAPAEPackage final : public TFamilyPage {
public:
    explicit TFrame_CAPAEPackage(TFootprintGenerator_CAPAE& AGenerator);

    TXPEdit *ecLmin, *ecLmax, *ecL1min, *ecL1max, *ecWmin, *ecWmax, *ecTmin, *ecTmax, *ecTWmin, *ecTWmax,
        *ecDmin, *ecDmax, *ecAmax;
};

class TFrame_CAPAEHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_CAPAEHeelSpacing(TFootprintGenerator_CAPAE& AGenerator);
};

class TFrame_CAPAEFillets final : public TFilletsPage {
public:
    explicit TFrame_CAPAEFillets(TFootprintGenerator_CAPAE& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cFlatLeadFilletPictures) {}
};

class TFrame_CAPAEPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_CAPAEPackageCalc(TFootprintGenerator_CAPAE& AGenerator);
};

class TFrame_CAPAETolerances final : public TTolerancesPage {
public:
    explicit TFrame_CAPAETolerances(TFootprintGenerator_CAPAE& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_CAPAEFootprintCalc final : public TTwoTerminalFootprintCalcPage {
public:
    explicit TFrame_CAPAEFootprintCalc(TFootprintGenerator_CAPAE& AGenerator);
};

class TFrame_CAPAESilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_CAPAESilkscreen(TFootprintGenerator_CAPAE& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("CAPAE_SILK_PNG")}) {}
};

class TFrame_CAPAEMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_CAPAEMechanicalCalc(TFootprintGenerator_CAPAE& AGenerator)
        : TMechanicalCalcPage(
              AGenerator, {FixedPicture("CAPAE_COURT_TOP_PNG"), FixedPicture("CAPAE_COURT_BOTTOM_PNG")}) {}
};

class TFrame_CAPAECompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_CAPAECompDetails(TFootprintGenerator_CAPAE& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterCAPAEPages();

}  // namespace tessaly
