// The nine wizard pages of the MoldedComponents family. The package page is the family's own: the
// body and terminations, the kind of part and its polarity pin, which for a diode is its cathode
// and must be one of the two pins; the others are the shared pages with the family's fields and
// pictures (the edits named ecX, ecR1, ecCompName ... as this family names them).
#pragma once

#include "families/kits/twoterminal/pages/TwoTerminalPages.h"
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"

namespace tessaly {

class TFrame_MoldedComponentsPackage final : public TPolarityPackagePage {
public:
    explicit TFrame_MoldedComponentsPackage(TFootprintGenerator_MoldedComponents& AGenerator);

    // The kind: the group's title, then the buttons arranged for it.
    void ComboBox_PackageTypeChange();

    TXPEdit *ecLmin, *ecLmax, *ecWmin, *ecWmax, *ecTmin, *ecTmax, *ecTWmin, *ecTWmax, *ecAmax;
    TXPComboBox* ComboBox_PackageType;
    TXPLabel* Label_PositivePinLocation;
    TXPRadioButton *RadioButton_NoPositivePin, *RadioButton_Pin1Positive, *RadioButton_Pin2Positive;

    // The buttons' home positions scale with the page, so that a diode's arrangement and back
    // lands on the rows the page shows at any font.
    void ChangeScale(int M, int D) override;

protected:
    void ControlsWritten() override { ArrangePolarityButtons(); }

private:
    // A diode has no "None": its two pins move up into the first two places and, with no polarity
    // pin set, pin 1 becomes the cathode. The other kinds show the three at their own places. Ends
    // by reading the page (no warning box).
    void ArrangePolarityButtons();

    TFootprintGenerator_MoldedComponents& FGen;
    int FPin0Top, FPin1Top, FPin2Top;  // the buttons' own places
};

class TFrame_MoldedComponentsHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_MoldedComponentsHeelSpacing(TFootprintGenerator_MoldedComponents& AGenerator);
};

class TFrame_MoldedComponentsFillets final : public TFilletsPage {
public:
    explicit TFrame_MoldedComponentsFillets(TFootprintGenerator_MoldedComponents& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cTerminationFilletPictures) {}
};

class TFrame_MoldedComponentsPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_MoldedComponentsPackageCalc(TFootprintGenerator_MoldedComponents& AGenerator);
};

class TFrame_MoldedComponentsTolerances final : public TTolerancesPage {
public:
    explicit TFrame_MoldedComponentsTolerances(TFootprintGenerator_MoldedComponents& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

class TFrame_MoldedComponentsFootprintCalc final : public TTwoTerminalFootprintCalcPage {
public:
    explicit TFrame_MoldedComponentsFootprintCalc(TFootprintGenerator_MoldedComponents& AGenerator);
};

class TFrame_MoldedComponentsSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_MoldedComponentsSilkscreen(TFootprintGenerator_MoldedComponents& AGenerator);
};

class TFrame_MoldedComponentsMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_MoldedComponentsMechanicalCalc(TFootprintGenerator_MoldedComponents& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("TWOTERMINAL_MECHANICAL_PNG")}) {}
};

class TFrame_MoldedComponentsCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_MoldedComponentsCompDetails(TFootprintGenerator_MoldedComponents& AGenerator);
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterMoldedComponentsPages();

}  // namespace tessaly
