// The nine wizard pages of the SODFL family (small-outline flat-lead diodes). The package page is the
// family's own: the height first (the footprint's height follows it at once), then the body, the
// leads and the lead span; the others are the shared pages with the family's fields and pictures.
// The footprint page's heading does not tell the pad spacing.
#pragma once

#include "families/kits/twoterminal/pages/TwoTerminalPages.h"
#include "families/sodfl/FootprintGenerator_SODFL.h"

namespace tessaly {

class TFrame_SODFLPackage final : public TFamilyPage {
public:
    explicit TFrame_SODFLPackage(TFootprintGenerator_SODFL& AGenerator);

    TXPEdit *ecAmax, *ecE1min, *ecE1max, *ecDmin, *ecDmax, *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecEmin,
        *ecEmax;
};

class TFrame_SODFLHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_SODFLHeelSpacing(TFootprintGenerator_SODFL& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {FixedPicture("SODFL_HEEL_SPACE_PNG")}) {}
};

class TFrame_SODFLFillets final : public TFilletsPage {
public:
    explicit TFrame_SODFLFillets(TFootprintGenerator_SODFL& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cFlatLeadFilletPictures) {}
};

class TFrame_SODFLPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SODFLPackageCalc(TFootprintGenerator_SODFL& AGenerator);
};

class TFrame_SODFLTolerances final : public TTolerancesPage {
public:
    explicit TFrame_SODFLTolerances(TFootprintGenerator_SODFL& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_SODFLFootprintCalc final : public TTwoTerminalFootprintCalcPage {
public:
    explicit TFrame_SODFLFootprintCalc(TFootprintGenerator_SODFL& AGenerator);
};

class TFrame_SODFLSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SODFLSilkscreen(TFootprintGenerator_SODFL& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SODFL_SILKSCREEN_PNG")}) {}
};

class TFrame_SODFLMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SODFLMechanicalCalc(TFootprintGenerator_SODFL& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("SODFL_BOTTOM_PNG")}) {}
};

class TFrame_SODFLCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SODFLCompDetails(TFootprintGenerator_SODFL& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSODFLPages();

}  // namespace tessaly
