// The ten wizard pages of the CFP family: the body with its absent pins, the leads with their
// formed span and length (from the body width while "Use calculated values" is ticked) and the pin
// count (always even, at least 2), then the pages the families share.
#pragma once

#include "families/cfp/FootprintGenerator_CFP.h"
#include "families/kits/quad/pages/QuadFamilyPages.h"

namespace tessaly {

// A typed body width or length is both its minimum and its maximum.
class TFrame_CFPPackage final : public TFamilyPage {
public:
    explicit TFrame_CFPPackage(TFootprintGenerator_CFP& AGenerator);

    TXPEdit *ecAmax, *ecA1Min, *ecE1max, *ecDmax, *ecAbsentPins;
};

class TFrame_CFPPackage2 final : public TLeadCountPage {
public:
    explicit TFrame_CFPPackage2(TFootprintGenerator_CFP& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLfmin, *ecLfmax, *ecDfmin, *ecDfmax, *ecPitch, *edNref;
    TXPCheckBox* checkbox_CalculateDfandLf;

private:
    // Makes the pin count even (at least 2) before the page is read.
    void NormalizeCounts() override;

    TFootprintGenerator_CFP& FGen;
};

class TFrame_CFPHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_CFPHeelSpacing(TFootprintGenerator_CFP& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {FixedPicture("CFP_HEELSPACING_PNG")}) {}
};

class TFrame_CFPFillets final : public TFilletsPage {
public:
    explicit TFrame_CFPFillets(TFootprintGenerator_CFP& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_CFPPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_CFPPackageCalc(TFootprintGenerator_CFP& AGenerator);
};

class TFrame_CFPTolerances final : public TTolerancesPage {
public:
    explicit TFrame_CFPTolerances(TFootprintGenerator_CFP& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_CFPFootprintCalc final : public TPadSpacingLandPage<TFootprintGenerator_CFP> {
public:
    explicit TFrame_CFPFootprintCalc(TFootprintGenerator_CFP& AGenerator)
        : TPadSpacingLandPage(AGenerator, "pads", 2, "CFP_FOOTPRINTCALC_PNG") {}
};

// The shared page under CFP's names, ecR1 and ecR2.
class TFrame_CFPSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_CFPSilkscreen(TFootprintGenerator_CFP& AGenerator);
};

class TFrame_CFPMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_CFPMechanicalCalc(TFootprintGenerator_CFP& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("CFP_MECHANICALCALC_PNG")}) {}
};

class TFrame_CFPCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_CFPCompDetails(TFootprintGenerator_CFP& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterCFPPages();

}  // namespace tessaly
