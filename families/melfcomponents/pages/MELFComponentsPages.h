// The nine wizard pages of the MELFComponents family. The package page is the family's own: the
// cylinder (its diameter is the height), the kind of part and a diode's cathode pin; the others are
// the shared pages with the family's fields and pictures (the edits named ecX, ecR1, ecCompName ...
// as this family names them). No page calculates when it is made: the first calculation comes
// with the first reading of the package page or a handler.
#pragma once

#include "families/kits/twoterminal/pages/TwoTerminalPages.h"
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"

class QFrame;

namespace tessaly {

class TFrame_MELFComponentsPackage final : public TPolarityPackagePage {
public:
    explicit TFrame_MELFComponentsPackage(TFootprintGenerator_MELFComponents& AGenerator);

    // The kind: the cathode group is shown for a diode only; then the page is read (no warning
    // box) and redrawn.
    void ComboBox_PackageTypeChange();

    TXPEdit *ecLmin, *ecLmax, *ecWmin, *ecWmax, *ecTmin, *ecTmax;
    TXPComboBox* ComboBox_PackageType;
    TXPLabel* Label_CathodeLocation;
    QFrame* Bevel_CathodeLocation;
    TXPRadioButton *RadioButton_Pin1Cathode, *RadioButton_Pin2Cathode;

private:
    TFootprintGenerator_MELFComponents& FGen;
};

class TFrame_MELFComponentsHeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_MELFComponentsHeelSpacing(TFootprintGenerator_MELFComponents& AGenerator);
};

class TFrame_MELFComponentsFillets final : public TFilletsPage {
public:
    explicit TFrame_MELFComponentsFillets(TFootprintGenerator_MELFComponents& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin, cTerminationFilletPictures) {}
};

class TFrame_MELFComponentsPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_MELFComponentsPackageCalc(TFootprintGenerator_MELFComponents& AGenerator);
};

class TFrame_MELFComponentsTolerances final : public TTolerancesPage {
public:
    explicit TFrame_MELFComponentsTolerances(TFootprintGenerator_MELFComponents& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

class TFrame_MELFComponentsFootprintCalc final : public TTwoTerminalFootprintCalcPage {
public:
    explicit TFrame_MELFComponentsFootprintCalc(TFootprintGenerator_MELFComponents& AGenerator);
};

class TFrame_MELFComponentsSilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_MELFComponentsSilkscreen(TFootprintGenerator_MELFComponents& AGenerator);
};

class TFrame_MELFComponentsMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_MELFComponentsMechanicalCalc(TFootprintGenerator_MELFComponents& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("TWOTERMINAL_MECHANICAL_PNG")}) {}
};

class TFrame_MELFComponentsCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_MELFComponentsCompDetails(TFootprintGenerator_MELFComponents& AGenerator);
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterMELFComponentsPages();

}  // namespace tessaly
