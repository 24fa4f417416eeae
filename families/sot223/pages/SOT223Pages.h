// The ten wizard pages of the SOT223 family. The package pages are the family's own; the others
// are the pages the gull-wing transistor families share, with SOT223's fields and pictures.
#pragma once

#include "families/common/pages/CommonPages.h"
#include "families/sot223/FootprintGenerator_SOT223.h"

namespace tessaly {

// Body, height and standoff. The first page: its constructor runs the chain once.
class TFrame_SOT223Package final : public TFamilyPage {
public:
    explicit TFrame_SOT223Package(TFootprintGenerator_SOT223& AGenerator);

    TXPEdit *ecE1min, *ecE1max, *ecDmin, *ecDmax, *ecAmax, *ecA1Min;
};

// Leads, tab, pitches, lead span and lead count.
class TFrame_SOT223Package2 final : public TFamilyPage {
public:
    explicit TFrame_SOT223Package2(TFootprintGenerator_SOT223& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecb2min, *ecb2max, *ecLmin, *ecLmax, *ecPitch, *ecPitch1, *ecEmin, *ecEmax;
    TXPEdit* edNref;
    TXPLabel* Label_Nm;

private:
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override { UpdateLeadCountLabel(); }
    void UpdateLeadCountLabel();
    TFootprintGenerator_SOT223& FGen;
};

class TFrame_SOT223HeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_SOT223HeelSpacing(TFootprintGenerator_SOT223& AGenerator);
};

class TFrame_SOT223Fillets final : public TFilletsPage {
public:
    explicit TFrame_SOT223Fillets(TFootprintGenerator_SOT223& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_SOT223PackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SOT223PackageCalc(TFootprintGenerator_SOT223& AGenerator);
};

class TFrame_SOT223Tolerances final : public TTolerancesPage {
public:
    explicit TFrame_SOT223Tolerances(TFootprintGenerator_SOT223& AGenerator) : TTolerancesPage(AGenerator) {}
};

class TFrame_SOT223FootprintCalc final : public TFootprintCalcPage {
public:
    explicit TFrame_SOT223FootprintCalc(TFootprintGenerator_SOT223& AGenerator);
};

class TFrame_SOT223Silkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SOT223Silkscreen(TFootprintGenerator_SOT223& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SOT223_SILKSCREEN_PNG")}) {}
};

class TFrame_SOT223MechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SOT223MechanicalCalc(TFootprintGenerator_SOT223& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("SOT223_PACKAGETOP_PNG")}) {}
};

class TFrame_SOT223CompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SOT223CompDetails(TFootprintGenerator_SOT223& AGenerator)
        : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSOT223Pages();

}  // namespace tessaly
