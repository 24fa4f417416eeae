// The ten wizard pages of the PLCCsq family. The package is square: where a page offers one edit
// for a pair of values (S, the overall and inner tolerances, C, R, V), the edit shows the D side
// and sets both. The lead counts are at least 1 a side. The row-spacing way of a package list has
// controls that stay hidden: the wizard places the pads the IPC way.
#pragma once

#include "families/kits/quad/pages/QuadFamilyPages.h"
#include "families/plcc/FootprintGenerator_PLCCsq.h"

namespace tessaly {

class TFrame_PLCCsqPackage final : public TPin1LocationPage {
public:
    explicit TFrame_PLCCsqPackage(TFootprintGenerator_PLCCsq& AGenerator);

    TXPEdit *ecAmax, *ecA1Min, *ecD1min, *ecD1max, *ecE1min, *ecE1max;
};

class TFrame_PLCCsqPackage2 final : public TLeadCountPage {
public:
    explicit TFrame_PLCCsqPackage2(TFootprintGenerator_PLCCsq& AGenerator);
    void RadioButton_UseIPCFormulasClick();

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitch, *ecDmin, *ecDmax, *ecEmin, *ecEmax;
    TXPEdit *edNref, *eeNref, *ecD2min, *ecD2max;
    TXPRadioButton *RadioButton_UseIPCFormulas, *RadioButton_UseNonIPCFormulas;

private:
    // Raises a lead count below 1 to 1 before the page is read.
    void NormalizeCounts() override;
    void ControlsWritten() override;
    TFootprintGenerator_PLCCsq& FGen;
};

class TFrame_PLCCsqHeelSpacing final : public TSpacingPage {
public:
    explicit TFrame_PLCCsqHeelSpacing(TFootprintGenerator_PLCCsq& AGenerator);
};

class TFrame_PLCCsqFillets final : public TLeadFilletsPage {
public:
    explicit TFrame_PLCCsqFillets(TFootprintGenerator_PLCCsq& AGenerator)
        : TLeadFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cJLeadFilletPictures) {}
};

class TFrame_PLCCsqPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_PLCCsqPackageCalc(TFootprintGenerator_PLCCsq& AGenerator);
};

class TFrame_PLCCsqTolerances final : public TTolerancesPage {
public:
    explicit TFrame_PLCCsqTolerances(TFootprintGenerator_PLCCsq& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_PLCCsqFootprintCalc final : public TLandPatternPage {
public:
    explicit TFrame_PLCCsqFootprintCalc(TFootprintGenerator_PLCCsq& AGenerator);
};

// One silkscreen size, R, for both sides.
class TFrame_PLCCsqSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_PLCCsqSilkscreen(TFootprintGenerator_PLCCsq& AGenerator);
};

// One courtyard size, V, for both sides.
class TFrame_PLCCsqMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_PLCCsqMechanicalCalc(TFootprintGenerator_PLCCsq& AGenerator);
};

class TFrame_PLCCsqCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_PLCCsqCompDetails(TFootprintGenerator_PLCCsq& AGenerator)
        : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterPLCCPages();

}  // namespace tessaly
