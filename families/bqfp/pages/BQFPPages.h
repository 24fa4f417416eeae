// The ten wizard pages of the BQFP family: the lead span and pin 1, the leads, pitch, body and lead
// count (always a multiple of 4, at least 4), then the pages the families share. Its silkscreen
// page edits only the line width and tells R1.
#pragma once

#include "families/bqfp/FootprintGenerator_BQFP.h"
#include "families/kits/quad/pages/QuadFamilyPages.h"

namespace tessaly {

class TFrame_BQFPPackage final : public TPin1LocationPage {
public:
    explicit TFrame_BQFPPackage(TFootprintGenerator_BQFP& AGenerator);

    TXPEdit *ecDmin, *ecDmax, *ecAmax, *ecA1Min;
};

// Leads, pitch, body and the lead count of all four sides.
class TFrame_BQFPPackage2 final : public TLeadCountPage {
public:
    explicit TFrame_BQFPPackage2(TFootprintGenerator_BQFP& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitch, *ecD1min, *ecD1max, *edNref;

private:
    // Makes the lead count a multiple of 4 (at least 4) before the page is read.
    void NormalizeCounts() override;

    TFootprintGenerator_BQFP& FGen;
};

class TFrame_BQFPHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_BQFPHeelSpacing(TFootprintGenerator_BQFP& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {FixedPicture("BQFP_HEELSPACING_PNG")}) {}
};

class TFrame_BQFPFillets final : public TFilletsPage {
public:
    explicit TFrame_BQFPFillets(TFootprintGenerator_BQFP& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_BQFPPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_BQFPPackageCalc(TFootprintGenerator_BQFP& AGenerator);
};

class TFrame_BQFPTolerances final : public TTolerancesPage {
public:
    explicit TFrame_BQFPTolerances(TFootprintGenerator_BQFP& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_BQFPFootprintCalc final : public TPadSpacingLandPage<TFootprintGenerator_BQFP> {
public:
    explicit TFrame_BQFPFootprintCalc(TFootprintGenerator_BQFP& AGenerator)
        : TPadSpacingLandPage(AGenerator, "leads", 3, "BQFP_FOOTPRINTCALC_PNG") {}
};

// The line width only: the outline follows the bumpers, and its size R1 is told in a label.
class TFrame_BQFPSilkscreen final : public TFamilyPage {
public:
    explicit TFrame_BQFPSilkscreen(TFootprintGenerator_BQFP& AGenerator);

    TXPEdit* ecSilkscreenWidth;
    TXPLabel* Label_R1R1;

private:
    void ControlsWritten() override;
    TFootprintGenerator_BQFP& FGen;
};

class TFrame_BQFPMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_BQFPMechanicalCalc(TFootprintGenerator_BQFP& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("BQFP_MECHANICALCALC_PNG")}) {}
};

class TFrame_BQFPCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_BQFPCompDetails(TFootprintGenerator_BQFP& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterBQFPPages();

}  // namespace tessaly
