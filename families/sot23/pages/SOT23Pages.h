// The eleven wizard pages of the SOT23 family. The package pages and the round-off page are the
// family's own; the others are the pages the gull-wing transistor families share, with SOT23's
// fields and pictures (the 3-lead pictures, or the 5/6-lead ones for every other variant). The
// pages before the round-off page keep the pitch as typed: they run the chain without it.
#pragma once

#include "families/common/pages/CommonPages.h"
#include "families/kits/dualrow/pages/LeadVariantPage.h"
#include "families/sot23/FootprintGenerator_SOT23.h"

namespace tessaly {

// The picture of a SOT23 page: Stem after "SOT23_3" for the 3-lead variant, "SOT23_56" otherwise.
TPagePicture SOT23Picture(TFootprintGenerator_SOT23& AGenerator, const char* Stem);

class TFrame_SOT23Package final : public TLeadVariantPackagePage {
public:
    explicit TFrame_SOT23Package(TFootprintGenerator_SOT23& AGenerator);
    void Calculate() override { FGen.CalculateEverythingExceptRoundOff(); }

    TXPEdit *ecE1min, *ecE1max, *ecDmin, *ecDmax, *ecAmax, *ecA1Min;

private:
    TFootprintGenerator_SOT23& FGen;
};

class TFrame_SOT23Package2 final : public TFamilyPage {
public:
    explicit TFrame_SOT23Package2(TFootprintGenerator_SOT23& AGenerator);
    void Calculate() override { FGen.CalculateEverythingExceptRoundOff(); }

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitch, *ecPitch1, *ecEmin, *ecEmax;
    TXPLabel* Label_Nm;

private:
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override { UpdateLeadCountLabel(); }
    void UpdateLeadCountLabel();
    TFootprintGenerator_SOT23& FGen;
};

class TFrame_SOT23HeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_SOT23HeelSpacing(TFootprintGenerator_SOT23& AGenerator);
    void Calculate() override { FGen.CalculateEverythingExceptRoundOff(); }

private:
    TFootprintGenerator_SOT23& FGen;
};

// The pitch grid: 0.05 mm while "Use Default Value" is ticked (the box is the switch inverted).
class TFrame_SOT23RoundOff final : public TFamilyPage {
public:
    explicit TFrame_SOT23RoundOff(TFootprintGenerator_SOT23& AGenerator);

    TXPEdit* ecSmin;
    TXPCheckBox* checkbox_RoundOff;

private:
    void ControlsWritten() override;
    TFootprintGenerator_SOT23& FGen;
};

class TFrame_SOT23Fillets final : public TFilletsPage {
public:
    explicit TFrame_SOT23Fillets(TFootprintGenerator_SOT23& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_SOT23PackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SOT23PackageCalc(TFootprintGenerator_SOT23& AGenerator);
};

class TFrame_SOT23Tolerances final : public TTolerancesPage {
public:
    explicit TFrame_SOT23Tolerances(TFootprintGenerator_SOT23& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_SOT23FootprintCalc final : public TFootprintCalcPage {
public:
    explicit TFrame_SOT23FootprintCalc(TFootprintGenerator_SOT23& AGenerator);
};

class TFrame_SOT23Silkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SOT23Silkscreen(TFootprintGenerator_SOT23& AGenerator)
        : TSilkscreenPage(AGenerator, {SOT23Picture(AGenerator, "SILKSCREEN_BITMAP")}) {}
};

class TFrame_SOT23MechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SOT23MechanicalCalc(TFootprintGenerator_SOT23& AGenerator)
        : TMechanicalCalcPage(AGenerator, {SOT23Picture(AGenerator, "MECHANICALCALC_BITMAP")}) {}
};

class TFrame_SOT23CompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SOT23CompDetails(TFootprintGenerator_SOT23& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSOT23Pages();

}  // namespace tessaly
