/*
 * Builds the PrecisionWireWound wizard pages and registers their factory. The package page lays
 * out its own edits, polarity radios and pictures, then binds each edit to a package-record field
 * and the radios to the footprint's polarity string. The other pages hand the shared page bases
 * this family's record fields, texts and pictures, and some rename inherited edits to this
 * family's object names. RegisterPrecisionWireWoundPages installs one static factory listing the
 * nine page types.
 */
#include "families/precisionwirewound/pages/PrecisionWireWoundPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_PrecisionWireWoundPackage::TFrame_PrecisionWireWoundPackage(
    TFootprintGenerator_PrecisionWireWound& AGenerator)
    : TPolarityPackagePage(AGenerator, true) {
    TPrecisionWireWoundPackageDefinition& Pkg = *AGenerator.PackageDef();
    TPrecisionWireWoundFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // The four range rows share x 16 and step down by 48 (8, 56, 104, 152); the height edit and
    // polarity section sit below them.
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Body Length Range (L)", 16, 8);
    std::tie(ecWmin, ecWmax) = AddRange("ecWmin", "ecWmax", "Body Width Range (W)", 16, 56);
    std::tie(ecTmin, ecTmax) = AddRange("ecTmin", "ecTmax", "Lead Length Range (T)", 16, 104);
    std::tie(ecTWmin, ecTWmax) = AddRange("ecTWmin", "ecTWmax", "Lead Width Range (TW)", 16, 152);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 206, true, 200);
    AddSection("Polarity Pin Location", 16, 244, 380);
    // Only the "None" button starts checked, matching an empty polarity string.
    RadioButton_NoPositivePin = AddPolarityButton("RadioButton_NoPositivePin", "None", true, 32, 270);
    RadioButton_Pin1Positive = AddPolarityButton("RadioButton_Pin1Positive", "Pin 1", false, 32, 292);
    RadioButton_Pin2Positive = AddPolarityButton("RadioButton_Pin2Positive", "Pin 2", false, 32, 314);
    AddPictures({FixedPicture("PWW_PACKAGETOP_PNG"), FixedPicture("PWW_PACKAGESIDE_PNG")});

    // Each length edit writes straight into its package-record field, so the records always hold
    // what the page shows.
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecWmin, Pkg.Wmin);
    BindLength(ecWmax, Pkg.Wmax);
    BindLength(ecTmin, Pkg.Tmin);
    BindLength(ecTmax, Pkg.Tmax);
    BindLength(ecTWmin, Pkg.TWmin);
    BindLength(ecTWmax, Pkg.TWmax);
    // Only the height binding has an after-read hook; it captures the generator by reference, so
    // the generator must outlive this page.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    // The three strings are the same values the batch controller accepts for "PolarityPin": "",
    // "1" and "2".
    BindPolarity(
        {{RadioButton_NoPositivePin, ""}, {RadioButton_Pin1Positive, "1"}, {RadioButton_Pin2Positive, "2"}},
        Fp.Polarity);
    // Runs after every binding is in place, so the chain sees the record values the page was built
    // from.
    AGenerator.CalculateEverything();
}

// The page edits the package record's Smin and Smax; the two texts are shown as the explanation of
// how those values arise.
TFrame_PrecisionWireWoundHeelSpacing::TFrame_PrecisionWireWoundHeelSpacing(
    TFootprintGenerator_PrecisionWireWound& AGenerator)
    : THeelSpacingPage(
          AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
          {FixedPicture("PWW_HEELSPACE_PNG")},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range "
           "from the Minimum Body Length Range.",
           "The maximum heel spacing is calculated by adding the tolerance on the inner distance "
           "between the heels of the opposing rows of leads to the minimum heel spacing."}) {}

// The level stays open to change whatever the box shows.
void TFrame_PrecisionWireWoundFillets::ControlsWritten() { cbDensityLevel->setEnabled(true); }

// Each entry gives an edit name, its caption and the package-record tolerance it is bound to: CL,
// CS and CTW.
TFrame_PrecisionWireWoundPackageCalc::TFrame_PrecisionWireWoundPackageCalc(
    TFootprintGenerator_PrecisionWireWound& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCL", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CL},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCTW", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CTW}}) {}

// X is bound to Xmax and Y to Yref as the pad pair; C, to Cref, is passed on its own.
TFrame_PrecisionWireWoundFootprintCalc::TFrame_PrecisionWireWoundFootprintCalc(
    TFootprintGenerator_PrecisionWireWound& AGenerator)
    : TTwoTerminalFootprintCalcPage(
          AGenerator,
          {{"ecX", "X", AGenerator.FootprintDef()->Xmax}, {"ecY", "Y", AGenerator.FootprintDef()->Yref}},
          {"ecC", "C", AGenerator.FootprintDef()->Cref}) {}

TFrame_PrecisionWireWoundSilkscreen::TFrame_PrecisionWireWoundSilkscreen(
    TFootprintGenerator_PrecisionWireWound& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("PWW_SILKSCREEN_PNG")}) {
    // The shared silkscreen page's edits are renamed to this family's names ecR1 and ecR2.
    ecFootprint_R1->setObjectName("ecR1");
    ecFootprint_R2->setObjectName("ecR2");
}

TFrame_PrecisionWireWoundCompDetails::TFrame_PrecisionWireWoundCompDetails(
    TFootprintGenerator_PrecisionWireWound& AGenerator)
    : TCompDetailsPage(AGenerator) {
    // The shared details page's edits are renamed to ecCompName and ecCompDesc.
    edCompName->setObjectName("ecCompName");
    edCompDesc->setObjectName("ecCompDesc");
}

// The factory is a function-local static, so the pointer handed to SetFamilyPageFactory stays
// valid after the call and a second call installs the same object.
void RegisterPrecisionWireWoundPages() {
    static TPageFactory<TFootprintGenerator_PrecisionWireWound, TFrame_PrecisionWireWoundPackage,
                        TFrame_PrecisionWireWoundHeelSpacing, TFrame_PrecisionWireWoundFillets,
                        TFrame_PrecisionWireWoundPackageCalc, TFrame_PrecisionWireWoundTolerances,
                        TFrame_PrecisionWireWoundFootprintCalc, TFrame_PrecisionWireWoundSilkscreen,
                        TFrame_PrecisionWireWoundMechanicalCalc, TFrame_PrecisionWireWoundCompDetails>
        Pages;
    SetFamilyPageFactory("PrecisionWireWound", &Pages);
}

}  // namespace tessaly
