// The eleven wizard pages of the QFP family: the package's spans and pin 1, its leads and body, its
// thermal pad, then the pages the families share with QFP's four heel spacings and five
// tolerances, and a footprint page that shows the thermal land (X2, Y2) only for a package with a
// thermal pad.
#pragma once

#include "families/kits/quad/pages/QuadFamilyPages.h"
#include "families/qfp/FootprintGenerator_QFP.h"

namespace tessaly {

class TFrame_QFPPackage final : public TPin1LocationPage {
public:
    explicit TFrame_QFPPackage(TFootprintGenerator_QFP& AGenerator);

    TXPEdit *ecAmax, *ecA1Min, *ecEmin, *ecEmax, *ecDmin, *ecDmax;
};

// Leads, pitch and body; the label counts the leads of all four sides.
class TFrame_QFPPackage2 final : public TLeadCountPage {
public:
    explicit TFrame_QFPPackage2(TFootprintGenerator_QFP& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitch, *ecE1min, *ecE1max, *ecD1min, *ecD1max;
    TXPEdit *edNEref, *edNDref;
};

// The thermal pad: its sizes are typed only while "Add Thermal Pad" is ticked.
class TFrame_QFPPackage3 final : public TFamilyPage {
public:
    explicit TFrame_QFPPackage3(TFootprintGenerator_QFP& AGenerator);

    TXPEdit *ecE2min, *ecE2max, *ecD2min, *ecD2max;
    TXPCheckBox* checkbox_ThermalPad;
};

class TFrame_QFPHeelSpacing final : public TSpacingPage {
public:
    explicit TFrame_QFPHeelSpacing(TFootprintGenerator_QFP& AGenerator);
};

class TFrame_QFPFillets final : public TFilletsPage {
public:
    explicit TFrame_QFPFillets(TFootprintGenerator_QFP& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_QFPPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_QFPPackageCalc(TFootprintGenerator_QFP& AGenerator);
};

class TFrame_QFPTolerances final : public TTolerancesPage {
public:
    explicit TFrame_QFPTolerances(TFootprintGenerator_QFP& AGenerator) : TTolerancesPage(AGenerator) {}
};

// X and Y become X1 and Y1 beside the thermal land's X2 (along D) and Y2 (along E).
class TFrame_QFPFootprintCalc final : public TLandPatternPage {
public:
    explicit TFrame_QFPFootprintCalc(TFootprintGenerator_QFP& AGenerator);

private:
    void ControlsWritten() override;
    // The lands' captions follow the thermal pad, also for messages before the page is shown.
    void CaptionLandValues();
    TFootprintGenerator_QFP& FGen;
};

class TFrame_QFPSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_QFPSilkscreen(TFootprintGenerator_QFP& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("QFP_SILKSCREEN_PNG")}) {}
};

class TFrame_QFPMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_QFPMechanicalCalc(TFootprintGenerator_QFP& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("QFP_MECHANICALCALC_PNG")}) {}
};

class TFrame_QFPCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_QFPCompDetails(TFootprintGenerator_QFP& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterQFPPages();

}  // namespace tessaly
