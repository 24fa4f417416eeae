// The ten wizard pages of the SOT143/343 family. The package pages are the family's own (the
// variant, the four-lead pin order, which leads are large, the secondary pitch); the others are
// the pages the gull-wing transistor families share, with SOT143/343's fields and pictures.
#pragma once

#include <memory>

#include "families/common/pages/CommonPages.h"
#include "families/kits/dualrow/pages/PinOrderList.h"
#include "families/sot143_343/FootprintGenerator_SOT143_343.h"

namespace tessaly {

// The picture Stem after "SOT143_343_1" with one large lead, "SOT143_343_2" with two.
TPagePicture SOT143_343Picture(TFootprintGenerator_SOT143_343& AGenerator, const char* Stem);

class TFrame_SOT143_343Package final : public TFamilyPage {
public:
    explicit TFrame_SOT143_343Package(TFootprintGenerator_SOT143_343& AGenerator);
    void RadioButton_SinglePinIsLargeClick();

    TXPEdit *ecAmax, *ecA1Min, *ecE1min, *ecE1max, *ecDmin, *ecDmax;
    TXPComboBox* ComboBox_PackageType;
    std::unique_ptr<TPinOrderList> PinOrder;
    TXPRadioButton* RadioButton_SinglePinIsLarge;
    TXPRadioButton* RadioButton_AandDIsLarge;
    TXPComboBox* ComboBox_SinglePinIsLarge;

private:
    void ControlsRead() override;
    void ControlsWritten() override;
    TFootprintGenerator_SOT143_343& FGen;
};

class TFrame_SOT143_343Package2 final : public TFamilyPage {
public:
    explicit TFrame_SOT143_343Package2(TFootprintGenerator_SOT143_343& AGenerator);
    // Reads the page once so that the chain derives e1, shows it, then reads the page again.
    bool ValidatePage() override;
    void RadioButton_UseSecondaryPitchClick();

    TXPEdit *ecBmin, *ecBmax, *ecb2min, *ecb2max, *ecLmin, *ecLmax, *ecPitch, *ecPitch1, *ecEmin, *ecEmax;
    TXPEdit* ecPitchOffset;
    TXPLabel* Label_Pitch;
    TXPRadioButton* RadioButton_UseSecondaryPitch;
    TXPRadioButton* RadioButton_CalculateSecondaryPitch;
    TXPLabel* Label_e1Calculation;
    TXPLabel* Label_Nm;

private:
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override;
    void UpdateLeadCountLabel();
    TFootprintGenerator_SOT143_343& FGen;
};

class TFrame_SOT143_343HeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_SOT143_343HeelSpacing(TFootprintGenerator_SOT143_343& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                           {SOT143_343Picture(AGenerator, "PACKAGE2_BITMAP")}) {}
};

// The side goal edit stands for both side goals.
class TFrame_SOT143_343Fillets final : public TFilletsPage {
public:
    explicit TFrame_SOT143_343Fillets(TFootprintGenerator_SOT143_343& AGenerator);
};

class TFrame_SOT143_343PackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_SOT143_343PackageCalc(TFootprintGenerator_SOT143_343& AGenerator);
};

class TFrame_SOT143_343Tolerances final : public TTolerancesPage {
public:
    explicit TFrame_SOT143_343Tolerances(TFootprintGenerator_SOT143_343& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

class TFrame_SOT143_343FootprintCalc final : public TFootprintCalcPage {
public:
    explicit TFrame_SOT143_343FootprintCalc(TFootprintGenerator_SOT143_343& AGenerator);
};

class TFrame_SOT143_343Silkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_SOT143_343Silkscreen(TFootprintGenerator_SOT143_343& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SOT143_343_SILKSCREEN_PNG")}) {}
};

class TFrame_SOT143_343MechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_SOT143_343MechanicalCalc(TFootprintGenerator_SOT143_343& AGenerator)
        : TMechanicalCalcPage(AGenerator, {SOT143_343Picture(AGenerator, "PACKAGE_BITMAP")}) {}
};

class TFrame_SOT143_343CompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_SOT143_343CompDetails(TFootprintGenerator_SOT143_343& AGenerator)
        : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterSOT143_343Pages();

}  // namespace tessaly
