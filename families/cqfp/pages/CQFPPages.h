// The ten wizard pages of the CQFP family: the body and pin 1, the leads with their formed span and
// length (from the tables while "Use calculated values" is ticked) and the lead count (always a
// multiple of 4, at least 4), then the pages the families share. The thermal pad has no page.
#pragma once

#include "families/cqfp/FootprintGenerator_CQFP.h"
#include "families/kits/quad/pages/QuadFamilyPages.h"

namespace tessaly {

class TFrame_CQFPPackage final : public TPin1LocationPage {
public:
    explicit TFrame_CQFPPackage(TFootprintGenerator_CQFP& AGenerator);

    TXPEdit *ecAmax, *ecA1Min, *ecD1min, *ecD1max;
};

class TFrame_CQFPPackage2 final : public TLeadCountPage {
public:
    explicit TFrame_CQFPPackage2(TFootprintGenerator_CQFP& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecDmin, *ecDmax, *ecPitch, *edNref;
    TXPCheckBox* checkbox_CalculateDfandLf;

private:
    // Makes the lead count a multiple of 4 (at least 4) before the page is read.
    void NormalizeCounts() override;

    TFootprintGenerator_CQFP& FGen;
};

class TFrame_CQFPHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_CQFPHeelSpacing(TFootprintGenerator_CQFP& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {FixedPicture("CQFP_HEELSPACING_PNG")}) {}
};

class TFrame_CQFPFillets final : public TFilletsPage {
public:
    explicit TFrame_CQFPFillets(TFootprintGenerator_CQFP& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_CQFPPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_CQFPPackageCalc(TFootprintGenerator_CQFP& AGenerator);
};

class TFrame_CQFPTolerances final : public TTolerancesPage {
public:
    explicit TFrame_CQFPTolerances(TFootprintGenerator_CQFP& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_CQFPFootprintCalc final : public TPadSpacingLandPage<TFootprintGenerator_CQFP> {
public:
    explicit TFrame_CQFPFootprintCalc(TFootprintGenerator_CQFP& AGenerator)
        : TPadSpacingLandPage(AGenerator, "leads", 2, "CQFP_FOOTPRINTCALC_PNG") {}
};

class TFrame_CQFPSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_CQFPSilkscreen(TFootprintGenerator_CQFP& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("CQFP_SILKSCREEN_PNG")}) {}
};

class TFrame_CQFPMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_CQFPMechanicalCalc(TFootprintGenerator_CQFP& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("CQFP_MECHANICALCALC_PNG")}) {}
};

class TFrame_CQFPCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_CQFPCompDetails(TFootprintGenerator_CQFP& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterCQFPPages();

}  // namespace tessaly
