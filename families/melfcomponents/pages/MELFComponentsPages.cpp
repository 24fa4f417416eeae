/*
 * Builds the MELF wizard pages and installs their factory. The package page places its range
 * edits, kind combo and cathode group at fixed pixel positions, then binds each control to a field
 * of the generator's records. A change of kind writes the kind into the footprint record, shows or
 * hides the cathode group, rereads the page and redraws the model. The other pages are shared
 * ones, given this family's fields, pictures and texts. The silkscreen and details pages also
 * rename their edits.
 */
#include "families/melfcomponents/pages/MELFComponentsPages.h"

#include <QFrame>

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_MELFComponentsPackage::TFrame_MELFComponentsPackage(TFootprintGenerator_MELFComponents& AGenerator)
    : TPolarityPackagePage(AGenerator, true), FGen(AGenerator) {
    TMELFComponentsPackageDefinition& Pkg = *AGenerator.PackageDef();
    TMELFComponentsFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // The three range rows sit at x 16, 48 pixels apart (y 8, 56, 104); AddRange returns the min
    // and max edit as a pair.
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Body Length Range (L)", 16, 8);
    std::tie(ecWmin, ecWmax) = AddRange("ecWmin", "ecWmax", "Body Width Range (W)", 16, 56);
    std::tie(ecTmin, ecTmax) = AddRange("ecTmin", "ecTmax", "Bandwidth Range (T)", 16, 104);
    ComboBox_PackageType = AddComboBox("ComboBox_PackageType", "Package Type", 16, 160, 200);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        // The item order must follow the subtype values: the change handler stores the item index
        // as CompSubType and compares it with eMELFResistor.
        for (const char* Kind : {"MELF Diode", "MELF Resistor"}) ComboBox_PackageType->Items().Add(Kind);
        ComboBox_PackageType->SetItemIndex(0);
    }
    ComboBox_PackageType->OnChange = [this](QObject*) { ComboBox_PackageTypeChange(); };
    Label_CathodeLocation = AddLabel("Cathode Location", 16, 202);
    // A sunken horizontal line, 380 pixels wide, just under the cathode caption.
    Bevel_CathodeLocation = new QFrame(this);
    Bevel_CathodeLocation->setFrameShape(QFrame::HLine);
    Bevel_CathodeLocation->setFrameShadow(QFrame::Sunken);
    Bevel_CathodeLocation->setGeometry(16, 220, 380, 2);
    RadioButton_Pin1Cathode = AddPolarityButton("RadioButton_Pin1Cathode", "Pin 1", false, 32, 228);
    RadioButton_Pin2Cathode = AddPolarityButton("RadioButton_Pin2Cathode", "Pin 2", false, 32, 250);
    for (TXPRadioButton* Button : {RadioButton_Pin1Cathode, RadioButton_Pin2Cathode})
        Button->setFocusPolicy(Qt::ClickFocus);  // no tab stops
    AddPictures({FixedPicture("MELF_PACKAGETOP_PNG"), FixedPicture("MELF_PACKAGESIDE_PNG")});

    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecWmin, Pkg.Wmin);
    BindLength(ecWmax, Pkg.Wmax);
    BindLength(ecTmin, Pkg.Tmin);
    // The diameter is the height.
    BindLength(ecTmax, Pkg.Tmax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindPolarity({{RadioButton_Pin1Cathode, "1"}, {RadioButton_Pin2Cathode, "2"}}, Fp.Polarity);
    // Not read with the page: the kind reaches the record only through ComboBox_PackageTypeChange.
    BindItemIndex(ComboBox_PackageType, Fp.CompSubType).NotRead();
}

void TFrame_MELFComponentsPackage::ComboBox_PackageTypeChange() {
    const int Index = ComboBox_PackageType->GetItemIndex();
    // Only the resistor item hides the group; no selection (-1) leaves it shown.
    for (QWidget* Control : std::initializer_list<QWidget*>{Label_CathodeLocation, Bevel_CathodeLocation,
                                                            RadioButton_Pin1Cathode, RadioButton_Pin2Cathode})
        Control->setVisible(Index != eMELFResistor);
    // With nothing selected the record keeps its kind.
    if (Index >= 0) FGen.FootprintDef()->CompSubType = Index;
    // The record is updated before the page is read and redrawn, so the model is drawn for the new
    // kind.
    GetState_Controls();
    DrawModel();
}

// The heel spacing page edits Smin and Smax; its two texts explain how the calculation step
// derives them.
TFrame_MELFComponentsHeelSpacing::TFrame_MELFComponentsHeelSpacing(
    TFootprintGenerator_MELFComponents& AGenerator)
    : THeelSpacingPage(
          AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
          {FixedPicture("MELF_HEELSPACE_PNG")},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Bandwidth Range "
           "from the Minimum Body Length Range.",
           "The maximum heel spacing is calculated by adding the tolerance on the inner distance "
           "between the heels of the opposing rows of leads to the minimum heel spacing."}) {}

// One edit for each component tolerance, CL, CS and CW, with its explanation.
TFrame_MELFComponentsPackageCalc::TFrame_MELFComponentsPackageCalc(
    TFootprintGenerator_MELFComponents& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCL", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CL},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCW", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CW}}) {}

// X and Y as the land-size edits, with C passed on its own.
TFrame_MELFComponentsFootprintCalc::TFrame_MELFComponentsFootprintCalc(
    TFootprintGenerator_MELFComponents& AGenerator)
    : TTwoTerminalFootprintCalcPage(
          AGenerator,
          {{"ecX", "X", AGenerator.FootprintDef()->Xmax}, {"ecY", "Y", AGenerator.FootprintDef()->Yref}},
          {"ecC", "C", AGenerator.FootprintDef()->Cref}) {}

TFrame_MELFComponentsSilkscreen::TFrame_MELFComponentsSilkscreen(
    TFootprintGenerator_MELFComponents& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("MELF_SILKSCREEN_PNG")}) {
    // Renamed so that the silkscreen edits carry this family's names ecR1 and ecR2.
    ecFootprint_R1->setObjectName("ecR1");
    ecFootprint_R2->setObjectName("ecR2");
}

TFrame_MELFComponentsCompDetails::TFrame_MELFComponentsCompDetails(
    TFootprintGenerator_MELFComponents& AGenerator)
    : TCompDetailsPage(AGenerator) {
    edCompName->setObjectName("ecCompName");
    edCompDesc->setObjectName("ecCompDesc");
}

void RegisterMELFComponentsPages() {
    // A function-local static: it is built on the first call, and every later call installs the
    // same factory again.
    static TPageFactory<TFootprintGenerator_MELFComponents, TFrame_MELFComponentsPackage,
                        TFrame_MELFComponentsHeelSpacing, TFrame_MELFComponentsFillets,
                        TFrame_MELFComponentsPackageCalc, TFrame_MELFComponentsTolerances,
                        TFrame_MELFComponentsFootprintCalc, TFrame_MELFComponentsSilkscreen,
                        TFrame_MELFComponentsMechanicalCalc, TFrame_MELFComponentsCompDetails>
        Pages;
    // Installed under the family name "MoldedComponents" is wrong here; the key is
    // "MELFComponents", the name the generator's pages are set up with.
    SetFamilyPageFactory("MELFComponents", &Pages);
}

}  // namespace tessaly
