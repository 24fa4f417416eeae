// The ten wizard pages of the LeadlessCC family. Where pin 1 lies decides what the pages show: with
// pin 1 at the centre of the top side ("C1") its longer terminal L1 and its longer pad Y2, and the
// pictures of that layout. The wizard draws no thermal pad.
#pragma once

#include "families/kits/quad/pages/QuadFamilyPages.h"
#include "families/lcc/FootprintGenerator_LeadlessCC.h"

namespace tessaly {

class TFrame_LeadlessCCPackage final : public TPin1LocationPage {
public:
    explicit TFrame_LeadlessCCPackage(TFootprintGenerator_LeadlessCC& AGenerator);

    TXPEdit *ecEmin, *ecEmax, *ecDmin, *ecDmax, *ecA1max, *ecAmax;
};

class TFrame_LeadlessCCPackage2 final : public TLeadCountPage {
public:
    explicit TFrame_LeadlessCCPackage2(TFootprintGenerator_LeadlessCC& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecL1min, *ecL1max, *ecD2min, *ecD2max, *ecE2min, *ecE2max;
    TXPEdit *ecPitch, *edNDref, *edNEref;
    TXPLabel *Label_L1, *Lbl_Pin1LengthRange_Min, *Lbl_Pin1LengthRange_Max;

private:
    void ControlsWritten() override;
    TFootprintGenerator_LeadlessCC& FGen;
};

class TFrame_LeadlessCCHeelSpacing final : public TSpacingPage {
public:
    explicit TFrame_LeadlessCCHeelSpacing(TFootprintGenerator_LeadlessCC& AGenerator);
};

class TFrame_LeadlessCCFillets final : public TLeadFilletsPage {
public:
    explicit TFrame_LeadlessCCFillets(TFootprintGenerator_LeadlessCC& AGenerator)
        : TLeadFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cCastellatedFilletPictures) {}
};

class TFrame_LeadlessCCPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_LeadlessCCPackageCalc(TFootprintGenerator_LeadlessCC& AGenerator);
};

class TFrame_LeadlessCCTolerances final : public TTolerancesPage {
public:
    explicit TFrame_LeadlessCCTolerances(TFootprintGenerator_LeadlessCC& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

// Y2, the pin 1 pad's length, only with pin 1 at the centre of the top side; Y is then Y1.
class TFrame_LeadlessCCFootprintCalc final : public TLandPatternPage {
public:
    explicit TFrame_LeadlessCCFootprintCalc(TFootprintGenerator_LeadlessCC& AGenerator);

private:
    void ControlsWritten() override;
    // The first land's caption follows pin 1's place, also for messages before the page is shown.
    void CaptionLandValues();
    TFootprintGenerator_LeadlessCC& FGen;
};

// The shared pages under the family's control names.
class TFrame_LeadlessCCSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_LeadlessCCSilkscreen(TFootprintGenerator_LeadlessCC& AGenerator);
};

class TFrame_LeadlessCCMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_LeadlessCCMechanicalCalc(TFootprintGenerator_LeadlessCC& AGenerator);
};

class TFrame_LeadlessCCCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_LeadlessCCCompDetails(TFootprintGenerator_LeadlessCC& AGenerator);
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterLCCPages();

}  // namespace tessaly
