/*
 * Builds the Chip2PinSM wizard pages and registers them under the family name. The package page
 * lays out the L, W and T ranges, the height, the package-type combo and the polarity buttons. It
 * binds each control to a field of the generator's records, then runs CalculateEverything. The
 * heel-spacing, tolerance and footprint pages pass the record fields they show to shared page
 * bases. RegisterChip2PinSMPages keeps one static factory, whose address stays valid for the rest
 * of the program.
 */
#include "families/chip2pinsm/pages/Chip2PinSMPages.h"

#include <QFrame>

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_Chip2PinSMPackage::TFrame_Chip2PinSMPackage(TFootprintGenerator_Chip2PinSM& AGenerator)
    : TPolarityPackagePage(AGenerator, true), FGen(AGenerator) {
    TChip2PinSMPackageDefinition& Pkg = *AGenerator.PackageDef();
    TChip2PinSMFootprintDefinition& Fp = *AGenerator.FootprintDef();
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Body Length Range (L)", 16, 8);
    std::tie(ecWmin, ecWmax) = AddRange("ecWmin", "ecWmax", "Body Width Range (W)", 16, 56);
    std::tie(ecTmin, ecTmax) = AddRange("ecTmin", "ecTmax", "Bandwidth Range (T)", 16, 104);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 158, true, 200);
    ComboBox_PackageType = AddComboBox("ComboBox_PackageType", "Package Type", 16, 196, 200);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        for (const char* Kind : {"Chip Capacitor", "Chip Inductor", "Chip Resistor", "Chip Diode"})
            ComboBox_PackageType->Items().Add(Kind);
        // The combo's index is stored as CompSubType, so the items follow the enum order and index
        // 0 is the capacitor.
        ComboBox_PackageType->SetItemIndex(0);
    }
    // The handler is attached only after the initial selection is made.
    ComboBox_PackageType->OnChange = [this](QObject*) { ComboBox_PackageTypeChange(); };
    Label_PinLocation = AddLabel("Polarity Pin Location", 16, 238);
    Bevel_PositivePinLocation = new QFrame(this);
    Bevel_PositivePinLocation->setFrameShape(QFrame::HLine);
    Bevel_PositivePinLocation->setFrameShadow(QFrame::Sunken);
    Bevel_PositivePinLocation->setGeometry(16, 256, 380, 2);
    RadioButton_NoPositivePin = AddPolarityButton("RadioButton_NoPositivePin", "None", true, 32, 264);
    RadioButton_Pin1Positive = AddPolarityButton("RadioButton_Pin1Positive", "Pin 1", false, 32, 286);
    RadioButton_Pin2Positive = AddPolarityButton("RadioButton_Pin2Positive", "Pin 2", false, 32, 308);
    AddPictures({FixedPicture("CHIP2PINSM_PACKAGETOP_PNG"), FixedPicture("CHIP2PINSM_PACKAGESIDE_PNG")});

    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecWmin, Pkg.Wmin);
    BindLength(ecWmax, Pkg.Wmax);
    BindLength(ecTmin, Pkg.Tmin);
    BindLength(ecTmax, Pkg.Tmax);
    // Once the height has been read back from its edit, the generator adopts the package values.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    // None stores an empty Polarity, Pin 1 stores "1" and Pin 2 stores "2", the values that
    // DrawPolarityDot and the name prefix test.
    BindPolarity(
        {{RadioButton_NoPositivePin, ""}, {RadioButton_Pin1Positive, "1"}, {RadioButton_Pin2Positive, "2"}},
        Fp.Polarity);
    // Stored by its change; the page does not read it.
    BindItemIndex(ComboBox_PackageType, Fp.CompSubType).NotRead();
    // Runs the whole calculation once every binding exists.
    AGenerator.CalculateEverything();
}

void TFrame_Chip2PinSMPackage::ComboBox_PackageTypeChange() {
    // A resistor hides the pin controls, and a diode relabels them as the cathode pin.
    const int Index = ComboBox_PackageType->GetItemIndex();
    for (QWidget* Control : std::initializer_list<QWidget*>{
             Label_PinLocation, Bevel_PositivePinLocation, RadioButton_NoPositivePin,
             RadioButton_Pin1Positive, RadioButton_Pin2Positive})
        Control->setVisible(Index != eChipResistor);
    Label_PinLocation->SetCaption(Index == eChipDiode ? "Cathode Pin Location" : "Polarity Pin Location");
    // An index of -1 (no selection) leaves CompSubType unchanged. Polarity is not cleared, so a
    // resistor keeps its pin value, but DrawPolarityDot skips it.
    if (Index >= 0) FGen.FootprintDef()->CompSubType = Index;
    // The controls are then refreshed and the preview redrawn with the new sub-type.
    GetState_Controls();
    DrawModel();
}

// The texts give the rule Calc_HeelSpacings applies to every sub-type except inductors, whose two
// bounds are narrowed.
TFrame_Chip2PinSMHeelSpacing::TFrame_Chip2PinSMHeelSpacing(TFootprintGenerator_Chip2PinSM& AGenerator)
    : THeelSpacingPage(
          AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
          {FixedPicture("CHIP2PINSM_HEELSPACE_PNG")},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Bandwidth Range "
           "from the Minimum Body Length Range.",
           "The maximum heel spacing is calculated by adding the tolerance on the inner distance "
           "between the heels of the opposing rows of leads to the minimum heel spacing."}) {}

// Shows CL, CS and CW as Calc_CompTolerances fills them.
TFrame_Chip2PinSMPackageCalc::TFrame_Chip2PinSMPackageCalc(TFootprintGenerator_Chip2PinSM& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCL", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CL},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCW", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CW}}) {}

// Land width X and length Y form the editable pair, with the centre distance C on its own.
TFrame_Chip2PinSMFootprintCalc::TFrame_Chip2PinSMFootprintCalc(TFootprintGenerator_Chip2PinSM& AGenerator)
    : TTwoTerminalFootprintCalcPage(AGenerator,
                                    {{"ecFootprint_X", "X", AGenerator.FootprintDef()->Xmax},
                                     {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
                                    {"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}) {}

void RegisterChip2PinSMPages() {
    // Nine page types, one for each of the generator's nine page texts.
    static TPageFactory<TFootprintGenerator_Chip2PinSM, TFrame_Chip2PinSMPackage,
                        TFrame_Chip2PinSMHeelSpacing, TFrame_Chip2PinSMFillets, TFrame_Chip2PinSMPackageCalc,
                        TFrame_Chip2PinSMTolerances, TFrame_Chip2PinSMFootprintCalc,
                        TFrame_Chip2PinSMSilkscreen, TFrame_Chip2PinSMMechanicalCalc,
                        TFrame_Chip2PinSMCompDetails>
        Pages;
    SetFamilyPageFactory("Chip2PinSM", &Pages);
}

}  // namespace tessaly
