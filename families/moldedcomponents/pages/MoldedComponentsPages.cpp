/*
 * Builds the MoldedComponents wizard pages and installs their factory. The package page lays out
 * its edits, its kind combo and its polarity buttons, binds each control to a field of the two
 * records, and then runs the generator's whole calculation. A change of kind retitles the polarity
 * group, rearranges the buttons and redraws the model. The other pages give the shared page
 * classes this family's fields, pictures and explanations, and some rename inherited edits to this
 * family's names.
 */
#include "families/moldedcomponents/pages/MoldedComponentsPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_MoldedComponentsPackage::TFrame_MoldedComponentsPackage(
    TFootprintGenerator_MoldedComponents& AGenerator)
    : TPolarityPackagePage(AGenerator, true), FGen(AGenerator) {
    TMoldedComponentsPackageDefinition& Pkg = *AGenerator.PackageDef();
    TMoldedComponentsFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // AddRange returns the min and max edits as a pair; 16 is the left edge, then the top, and the
    // range rows stand 48 apart (8, 56, 104, 152).
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Body Length Range (L)", 16, 8);
    std::tie(ecWmin, ecWmax) = AddRange("ecWmin", "ecWmax", "Body Width Range (W)", 16, 56);
    std::tie(ecTmin, ecTmax) = AddRange("ecTmin", "ecTmax", "Lead Length Range (T)", 16, 104);
    std::tie(ecTWmin, ecTWmax) = AddRange("ecTWmin", "ecTWmax", "Lead Width Range (TW)", 16, 152);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 206, true, 200);
    ComboBox_PackageType = AddComboBox("ComboBox_PackageType", "Package Type", 16, 238, 200);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        for (const char* Kind : {"Molded Capacitor", "Molded Inductor", "Molded Diode"})
            ComboBox_PackageType->Items().Add(Kind);
        ComboBox_PackageType->SetItemIndex(0);
    }
    // OnChange is attached only after the items and the first index are set, so building the page
    // never runs ComboBox_PackageTypeChange.
    ComboBox_PackageType->OnChange = [this](QObject*) { ComboBox_PackageTypeChange(); };
    Label_PositivePinLocation = AddLabel("Polarity Pin Location", 16, 274);
    // Home tops of the three buttons, 22 apart. They are kept here because ArrangePolarityButtons
    // moves the buttons, so their current tops cannot be read back as homes.
    FPin0Top = 296;
    FPin1Top = 318;
    FPin2Top = 340;
    RadioButton_NoPositivePin = AddPolarityButton("RadioButton_NoPositivePin", "None", true, 32, FPin0Top);
    RadioButton_Pin1Positive = AddPolarityButton("RadioButton_Pin1Positive", "Pin 1", false, 32, FPin1Top);
    RadioButton_Pin2Positive = AddPolarityButton("RadioButton_Pin2Positive", "Pin 2", false, 32, FPin2Top);
    AddPictures({FixedPicture("MOLDED_PACKAGETOP_PNG"), FixedPicture("MOLDED_PACKAGESIDE_PNG")});

    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecWmin, Pkg.Wmin);
    BindLength(ecWmax, Pkg.Wmax);
    BindLength(ecTmin, Pkg.Tmin);
    BindLength(ecTmax, Pkg.Tmax);
    BindLength(ecTWmin, Pkg.TWmin);
    BindLength(ecTWmax, Pkg.TWmax);
    // After Amax, the last length edit, is read, the generator adopts the package values.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindPolarity(
        {{RadioButton_NoPositivePin, ""}, {RadioButton_Pin1Positive, "1"}, {RadioButton_Pin2Positive, "2"}},
        Fp.Polarity);
    // The binding shows CompSubType in the combo but is marked NotRead; the kind reaches the
    // record through ComboBox_PackageTypeChange instead.
    BindItemIndex(ComboBox_PackageType, Fp.CompSubType).NotRead();
    // Called last, once every control is bound to its field.
    AGenerator.CalculateEverything();
}

void TFrame_MoldedComponentsPackage::ComboBox_PackageTypeChange() {
    const int Index = ComboBox_PackageType->GetItemIndex();
    // The index is used as the subtype value itself, so the combo's items must stay in the order
    // of the subtype values.
    Label_PositivePinLocation->SetCaption(Index == eMoldedDiode ? "Cathode Location"
                                                                : "Polarity Pin Location");
    // Index -1 (no selection) leaves the kind as it was.
    if (Index >= 0) FGen.FootprintDef()->CompSubType = Index;
    ArrangePolarityButtons();
    DrawModel();
}

void TFrame_MoldedComponentsPackage::ChangeScale(int M, int D) {
    TPolarityPackagePage::ChangeScale(M, D);
    // As the buttons' own tops scaled, wherever they stand now.
    for (int* Top : {&FPin0Top, &FPin1Top, &FPin2Top}) *Top = MulDiv(*Top, M, D);
}

void TFrame_MoldedComponentsPackage::ArrangePolarityButtons() {
    const bool Diode = FGen.FootprintDef()->CompSubType == eMoldedDiode;
    RadioButton_NoPositivePin->setVisible(!Diode);
    // For a diode, pin 1 takes the first slot and pin 2 the second, filling the place of the
    // hidden None; for other kinds each button returns to its own slot. The x position stays.
    RadioButton_Pin1Positive->move(RadioButton_Pin1Positive->x(), Diode ? FPin0Top : FPin1Top);
    RadioButton_Pin2Positive->move(RadioButton_Pin2Positive->x(), Diode ? FPin1Top : FPin2Top);
    // A diode needs a cathode, so pin 1 is checked when no pin is set; a pin already set stays.
    if (Diode && FGen.FootprintDef()->Polarity.empty()) RadioButton_Pin1Positive->SetChecked(true);
    GetState_Controls();
}

TFrame_MoldedComponentsHeelSpacing::TFrame_MoldedComponentsHeelSpacing(
    TFootprintGenerator_MoldedComponents& AGenerator)
    : THeelSpacingPage(
          AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
          {FixedPicture("MOLDED_HEELSPACE_PNG")},
          {"The minimum toe spacing is calculated by subtracting twice the Maximum Lead Length Range "
           "from the Minimum Body Length Range.",
           "The maximum toe spacing is calculated by adding the tolerance on the inner distance "
           "between the toes of the opposing rows of leads to the minimum toe spacing."}) {}

// Each entry gives an edit name, its explanation and the record field that the edit changes.
TFrame_MoldedComponentsPackageCalc::TFrame_MoldedComponentsPackageCalc(
    TFootprintGenerator_MoldedComponents& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCL", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CL},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCTW", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CTW}}) {}

// X edits Xmax, Y edits Yref and C edits Cref.
TFrame_MoldedComponentsFootprintCalc::TFrame_MoldedComponentsFootprintCalc(
    TFootprintGenerator_MoldedComponents& AGenerator)
    : TTwoTerminalFootprintCalcPage(
          AGenerator,
          {{"ecX", "X", AGenerator.FootprintDef()->Xmax}, {"ecY", "Y", AGenerator.FootprintDef()->Yref}},
          {"ecC", "C", AGenerator.FootprintDef()->Cref}) {}

TFrame_MoldedComponentsSilkscreen::TFrame_MoldedComponentsSilkscreen(
    TFootprintGenerator_MoldedComponents& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("MOLDED_SILKSCREEN_PNG")}) {
    // The shared page's edits get this family's names.
    ecFootprint_R1->setObjectName("ecR1");
    ecFootprint_R2->setObjectName("ecR2");
}

TFrame_MoldedComponentsCompDetails::TFrame_MoldedComponentsCompDetails(
    TFootprintGenerator_MoldedComponents& AGenerator)
    : TCompDetailsPage(AGenerator) {
    edCompName->setObjectName("ecCompName");
    edCompDesc->setObjectName("ecCompDesc");
}

void RegisterMoldedComponentsPages() {
    // A function-local static, so every call hands over the same factory object.
    static TPageFactory<TFootprintGenerator_MoldedComponents, TFrame_MoldedComponentsPackage,
                        TFrame_MoldedComponentsHeelSpacing, TFrame_MoldedComponentsFillets,
                        TFrame_MoldedComponentsPackageCalc, TFrame_MoldedComponentsTolerances,
                        TFrame_MoldedComponentsFootprintCalc, TFrame_MoldedComponentsSilkscreen,
                        TFrame_MoldedComponentsMechanicalCalc, TFrame_MoldedComponentsCompDetails>
        Pages;
    // Keyed "MoldedComponents" here, while the batch descriptor uses "Molded".
    SetFamilyPageFactory("MoldedComponents", &Pages);
}

}  // namespace tessaly
