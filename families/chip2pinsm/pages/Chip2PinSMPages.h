// The nine wizard pages of the Chip2PinSM family. The package page is the family's own: the body,
// the kind of chip and, but for a resistor, its polarity (a diode's cathode) pin; the others are the
// shared pages with the chip's fields and pictures.
#pragma once

#include "families/chip2pinsm/FootprintGenerator_Chip2PinSM.h"
#include "families/kits/twoterminal/pages/TwoTerminalPages.h"

class QFrame;

namespace tessaly {

class TFrame_Chip2PinSMPackage final : public TPolarityPackagePage {
public:
    explicit TFrame_Chip2PinSMPackage(TFootprintGenerator_Chip2PinSM& AGenerator);

    // The kind: the polarity group is shown for all but a resistor (it keeps its choice while
    // hidden), titled for a diode's cathode; then the page is read (no warning box) and redrawn.
    void ComboBox_PackageTypeChange();

    TXPEdit *ecLmin, *ecLmax, *ecWmin, *ecWmax, *ecTmin, *ecTmax, *ecAmax;
    TXPComboBox* ComboBox_PackageType;
    TXPLabel* Label_PinLocation;
    QFrame* Bevel_PositivePinLocation;
    TXPRadioButton *RadioButton_NoPositivePin, *RadioButton_Pin1Positive, *RadioButton_Pin2Positive;

private:
    TFootprintGenerator_Chip2PinSM& FGen;
};

class TFrame_Chip2PinSMHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_Chip2PinSMHeelSpacing(TFootprintGenerator_Chip2PinSM& AGenerator);
};

class TFrame_Chip2PinSMFillets final : public TFilletsPage {
public:
    explicit TFrame_Chip2PinSMFillets(TFootprintGenerator_Chip2PinSM& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cTerminationFilletPictures) {}
};

class TFrame_Chip2PinSMPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_Chip2PinSMPackageCalc(TFootprintGenerator_Chip2PinSM& AGenerator);
};

class TFrame_Chip2PinSMTolerances final : public TTolerancesPage {
public:
    explicit TFrame_Chip2PinSMTolerances(TFootprintGenerator_Chip2PinSM& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

class TFrame_Chip2PinSMFootprintCalc final : public TTwoTerminalFootprintCalcPage {
public:
    explicit TFrame_Chip2PinSMFootprintCalc(TFootprintGenerator_Chip2PinSM& AGenerator);
};

class TFrame_Chip2PinSMSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_Chip2PinSMSilkscreen(TFootprintGenerator_Chip2PinSM& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("CHIP2PINSM_SILKSCREEN_PNG")}) {}
};

class TFrame_Chip2PinSMMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_Chip2PinSMMechanicalCalc(TFootprintGenerator_Chip2PinSM& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("TWOTERMINAL_MECHANICAL_PNG")}) {}
};

class TFrame_Chip2PinSMCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_Chip2PinSMCompDetails(TFootprintGenerator_Chip2PinSM& AGenerator)
        : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterChip2PinSMPages();

}  // namespace tessaly
