// The nine wizard pages of the PrecisionWireWound family. The package page is the family's own: the
// body, the leads and the polarity pin; the others are the shared pages with the family's fields and
// pictures (the edits named ecX, ecR1, ecCompName ... as this family names them). The density level
// can be chosen also while the fillet goals are typed: it then changes the courtyard excess and the
// description, not the goals.
#pragma once

#include "families/kits/twoterminal/pages/TwoTerminalPages.h"
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"

namespace tessaly {

class TFrame_PrecisionWireWoundPackage final : public TPolarityPackagePage {
public:
    explicit TFrame_PrecisionWireWoundPackage(TFootprintGenerator_PrecisionWireWound& AGenerator);

    TXPEdit *ecLmin, *ecLmax, *ecWmin, *ecWmax, *ecTmin, *ecTmax, *ecTWmin, *ecTWmax, *ecAmax;
    TXPRadioButton *RadioButton_NoPositivePin, *RadioButton_Pin1Positive, *RadioButton_Pin2Positive;
};

class TFrame_PrecisionWireWoundHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_PrecisionWireWoundHeelSpacing(TFootprintGenerator_PrecisionWireWound& AGenerator);
};

class TFrame_PrecisionWireWoundFillets final : public TFilletsPage {
public:
    explicit TFrame_PrecisionWireWoundFillets(TFootprintGenerator_PrecisionWireWound& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cTerminationFilletPictures) {}

protected:
    void ControlsWritten() override;
};

class TFrame_PrecisionWireWoundPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_PrecisionWireWoundPackageCalc(TFootprintGenerator_PrecisionWireWound& AGenerator);
};

class TFrame_PrecisionWireWoundTolerances final : public TTolerancesPage {
public:
    explicit TFrame_PrecisionWireWoundTolerances(TFootprintGenerator_PrecisionWireWound& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

class TFrame_PrecisionWireWoundFootprintCalc final : public TTwoTerminalFootprintCalcPage {
public:
    explicit TFrame_PrecisionWireWoundFootprintCalc(TFootprintGenerator_PrecisionWireWound& AGenerator);
};

class TFrame_PrecisionWireWoundSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_PrecisionWireWoundSilkscreen(TFootprintGenerator_PrecisionWireWound& AGenerator);
};

class TFrame_PrecisionWireWoundMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_PrecisionWireWoundMechanicalCalc(TFootprintGenerator_PrecisionWireWound& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("TWOTERMINAL_MECHANICAL_PNG")}) {}
};

class TFrame_PrecisionWireWoundCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_PrecisionWireWoundCompDetails(TFootprintGenerator_PrecisionWireWound& AGenerator);
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterPrecisionWireWoundPages();

}  // namespace tessaly
