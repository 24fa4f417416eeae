// The ten wizard pages of the SOTFL family. The package pages are the family's own; the others
// are the pages the gull-wing transistor families share, with SOTFL's fields and its pictures by
// lead count (3, 5, or 6 for every other variant).
#pragma once

#include "families/common/pages/CommonPages.h"
#include "families/kits/dualrow/pages/LeadVariantPage.h"
#include "families/sotfl/FootprintGenerator_SOTFL.h"

namespace tessaly {

// The picture "SOTFL_" + the lead count's digit + Stem: "3", "5", or "6" for any other variant.
TPagePicture SOTFLPicture(TFootprintGenerator_SOTFL& AGenerator, const char* Stem);

class TFrame_SOTFLPackage final : public TLeadVariantPackagePage {
public:
    explicit TFrame_SOTFLPackage(TFootprintGenerator_SOTFL& AGenerator);

    TXPEdit *ecE1min, *ecE1max, *ecDmin, *ecDmax, *ecAmax;
};

class TFrame_SOTFLPackage2 final : public TFamilyPage {
public:
    explicit TFrame_SOTFLPackage2(TFootprintGenerator_SOTFL& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitch, *ecEmin, *ecEmax;
    TXPLabel* Label_Nm;

private:
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override { UpdateLeadCountLabel(); }
    void UpdateLeadCountLabel();
    TFootprintGenerator_SOTFL& FGen;
};

class TFrame_SOTFLHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_SOTFLHeelSpacing(TFootprintGenerator_SOTFL& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {FixedPicture("SOTFL_SIDE1_PNG")}) {}
};

class TFrame_SOTFLFillets final : public TFilletsPage {
public:
    explicit TFrame_SOTFLFillets(TFootprintGenerator_SOTFL& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_SOTFLPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SOTFLPackageCalc(TFootprintGenerator_SOTFL& AGenerator);
};

class TFrame_SOTFLTolerances final : public TTolerancesPage {
public:
    explicit TFrame_SOTFLTolerances(TFootprintGenerator_SOTFL& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_SOTFLFootprintCalc final : public TFootprintCalcPage {
public:
    explicit TFrame_SOTFLFootprintCalc(TFootprintGenerator_SOTFL& AGenerator);
};

class TFrame_SOTFLSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SOTFLSilkscreen(TFootprintGenerator_SOTFL& AGenerator)
        : TSilkscreenPage(AGenerator, {SOTFLPicture(AGenerator, "SILKSCREEN_PNG")}) {}
};

class TFrame_SOTFLMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SOTFLMechanicalCalc(TFootprintGenerator_SOTFL& AGenerator)
        : TMechanicalCalcPage(AGenerator, {SOTFLPicture(AGenerator, "LEADDIM_PNG"),
                                           SOTFLPicture(AGenerator, "LEADBOTTOM_PNG")}) {}
};

class TFrame_SOTFLCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SOTFLCompDetails(TFootprintGenerator_SOTFL& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSOTFLPages();

}  // namespace tessaly
