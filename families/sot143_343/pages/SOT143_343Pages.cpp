/*
 * Builds the ten wizard pages of the SOT143/343 family and installs their factory. The two package
 * pages bind their edits to the generator's package record and keep the large-lead and
 * secondary-pitch choices in step. The radio handlers set LargePinCount and
 * CalculateSecondaryPitch as soon as a button is clicked. ControlsRead turns the pin order list
 * and the large-lead controls into PinNumbers and LargePins, and ControlsWritten puts the records
 * back into the controls. The shared pages only receive the record fields and pictures they show.
 * Every page and picture holds the generator by reference, so the generator must outlive them.
 */
#include "families/sot143_343/pages/SOT143_343Pages.h"

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Captions of positions A, B, C, D in that order. They match the items of
// ComboBox_SinglePinIsLarge, so a combo index is a position index into PinNumbers and LargePins.
const std::vector<QString> cPositions = {"Top left", "Bottom left", "Bottom right", "Top right"};

}  // namespace

TPagePicture SOT143_343Picture(TFootprintGenerator_SOT143_343& AGenerator, const char* Stem) {
    // Stem is copied into the closure, so the caller's pointer need not outlive the picture;
    // AGenerator is held by reference.
    return {[&AGenerator, Stem = std::string(Stem)] {
                // The name is chosen each time the picture is asked for, so it follows
                // LargePinCount. Exactly one large lead gives "SOT143_343_1" + Stem; any other
                // count, including zero, gives "SOT143_343_2" + Stem.
                return (AGenerator.PackageDef()->LargePinCount == 1 ? "SOT143_343_1" : "SOT143_343_2") + Stem;
            },
            false};
}

// ---- Package ----

TFrame_SOT143_343Package::TFrame_SOT143_343Package(TFootprintGenerator_SOT143_343& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    // The chain runs before any control is built or bound below.
    AGenerator.CalculateEverything();
    TSOT143_343PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Width Range (E1)", 16, 32, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 80, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 134, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 162, true, 200);
    ComboBox_PackageType = AddComboBox("ComboBox_PackageType", "Package Type", 16, 196, 120);
    {
        TFormLoadScope Loading;
        // The items and the start index are set before OnChange is attached, so filling the box
        // does not run the handler.
        ComboBox_PackageType->SetItems({"SOT143", "SOT343"});
        ComboBox_PackageType->SetItemIndex(0);
    }
    ComboBox_PackageType->OnChange = [this](QObject*) {
        // The item index is stored directly as the sub type, so index 0 must stand for SOT143 and
        // 1 for SOT343.
        FGen.PackageDef()->CompSubType = ComboBox_PackageType->GetItemIndex();
        ValidatePage();
    };
    PinOrder = std::make_unique<TPinOrderList>(this, "Pin Order", 16, 226, 4,
                                               "Move selected 'Pad Designator' up in list",
                                               "Move selected 'Pad Designator' down in list");
    PinOrder->OnChanged = [this] { ValidatePage(); };
    AddSection("Large Pin Options", 450, 250, 300);
    // Both large-lead radio buttons call the same handler, which looks only at this button's
    // state.
    RadioButton_SinglePinIsLarge = AddRadioButton("RadioButton_SinglePinIsLarge", "Single large pin", true,
                                                  450, 274, [this] { RadioButton_SinglePinIsLargeClick(); });
    // The box is created with width 0 and then resized to 140 so that it sits beside the radio
    // caption.
    ComboBox_SinglePinIsLarge = AddComboBox("ComboBox_SinglePinIsLarge", "", 590, 272, 0);
    ComboBox_SinglePinIsLarge->resize(140, ComboBox_SinglePinIsLarge->height());
    {
        TFormLoadScope Loading;
        ComboBox_SinglePinIsLarge->SetItems({"Top left", "Bottom left", "Bottom right", "Top right"});
        ComboBox_SinglePinIsLarge->SetItemIndex(0);
    }
    ComboBox_SinglePinIsLarge->OnChange = [this](QObject*) { ValidatePage(); };
    RadioButton_AandDIsLarge =
        AddRadioButton("RadioButton_AandDIsLarge", "Top left and top right pins are large", false, 450, 302,
                       [this] { RadioButton_SinglePinIsLargeClick(); });
    RadioButton_AandDIsLarge->resize(300, RadioButton_AandDIsLarge->height());
    AddPictures({SOT143_343Picture(AGenerator, "PACKAGE_BITMAP")}, 450, 24, 300, 216);

    // Once the height is read, the generator copies the package values it draws with into the
    // footprint.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    // The record is written from the box by the OnChange handler above, not by reading this
    // binding.
    BindItemIndex(ComboBox_PackageType, Pkg.CompSubType).NotRead();
}

void TFrame_SOT143_343Package::RadioButton_SinglePinIsLargeClick() {
    const bool Single = RadioButton_SinglePinIsLarge->GetChecked();
    // Only the count changes here; which positions are large is decided in ControlsRead.
    FGen.PackageDef()->LargePinCount = Single ? 1 : 2;
    ComboBox_SinglePinIsLarge->setEnabled(Single);
    ValidatePage();
    // The pictures are refreshed because their names depend on LargePinCount.
    UpdatePictures();
}

void TFrame_SOT143_343Package::ControlsRead() {
    TSOT143_343PackageDefinition& Pkg = *FGen.PackageDef();
    const std::vector<int32_t> Numbers = PinOrder->GetState_PinOrder();
    // Only as many positions as the list returns are copied and cleared; any position beyond that
    // keeps its old number and large flag.
    for (size_t I = 0; I < Numbers.size() && I < Pkg.PinNumbers.size(); ++I) {
        Pkg.PinNumbers[I] = Numbers[I];
        Pkg.LargePins[I] = false;
    }
    if (RadioButton_SinglePinIsLarge->GetChecked()) {
        const int Index = ComboBox_SinglePinIsLarge->GetItemIndex();
        // An index outside 0..3, such as -1 with nothing selected, marks no lead large.
        if (Index >= 0 && Index < cSOT143_343PinCount) Pkg.LargePins[static_cast<size_t>(Index)] = true;
    } else if (RadioButton_AandDIsLarge->GetChecked()) {
        // Positions 0 and 3 are A and D, the top left and top right leads.
        Pkg.LargePins[0] = Pkg.LargePins[3] = true;
    }
    DrawModel();
}

void TFrame_SOT143_343Package::ControlsWritten() {
    const TSOT143_343PackageDefinition& Pkg = *FGen.PackageDef();
    PinOrder->SetState_PinOrder(cPositions, Pkg.PinNumbers);
    // With one large lead, the first marked position is selected. If no position is marked, the
    // combo keeps its current index.
    if (Pkg.LargePinCount == 1) {
        RadioButton_SinglePinIsLarge->SetChecked(true);
        for (int I = 0; I < cSOT143_343PinCount; ++I)
            if (Pkg.LargePins[static_cast<size_t>(I)]) {
                ComboBox_SinglePinIsLarge->SetItemIndex(I);
                break;
            }
    } else if (Pkg.LargePins[0] && Pkg.LargePins[3]) {
        RadioButton_AandDIsLarge->SetChecked(true);
    }
    // The combo's enabled state is taken from the button that is checked now, whichever branch ran
    // above.
    ComboBox_SinglePinIsLarge->setEnabled(RadioButton_SinglePinIsLarge->GetChecked());
    PinOrder->FocusPinOne();
}

// ---- Pins ----

TFrame_SOT143_343Package2::TFrame_SOT143_343Package2(TFootprintGenerator_SOT143_343& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    TSOT143_343PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Thin Lead Width Range (b)", 16, 32);
    std::tie(ecb2min, ecb2max) = AddRange("ecb2min", "ecb2max", "Thick Lead Width Range (b2)", 16, 80, "");
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 128);
    // The edit has no caption of its own. Its label is the separate Label_Pitch, which
    // ControlsWritten can hide together with the edit.
    ecPitch = AddEdit("ecPitch", "", "", 216, 182, true, 0);
    Label_Pitch = AddLabel("Pitch (e)", 16, 185, 190);
    SetCaption(ecPitch, "Pitch (e)");
    // Both secondary-pitch radio buttons call one handler, which reads only the offset button.
    RadioButton_UseSecondaryPitch =
        AddRadioButton("RadioButton_UseSecondaryPitch", "Secondary Pitch (e1)", true, 16, 212,
                       [this] { RadioButton_UseSecondaryPitchClick(); });
    RadioButton_UseSecondaryPitch->resize(190, RadioButton_UseSecondaryPitch->height());
    ecPitch1 = AddEdit("ecPitch1", "", "", 216, 210, true, 0);
    SetCaption(ecPitch1, "Secondary Pitch (e1)");
    RadioButton_CalculateSecondaryPitch =
        AddRadioButton("RadioButton_CalculateSecondaryPitch", "Pitch Offset (e2)", false, 16, 240,
                       [this] { RadioButton_UseSecondaryPitchClick(); });
    RadioButton_CalculateSecondaryPitch->resize(190, RadioButton_CalculateSecondaryPitch->height());
    ecPitchOffset = AddEdit("ecPitchOffset", "", "", 216, 238, false, 0);
    SetCaption(ecPitchOffset, "Pitch Offset (e2)");
    Label_e1Calculation = AddLabel("Calculate e1 by subtracting e2 from e.", 16, 266, 420);
    // The explanation shows only while e1 is derived from the offset.
    Label_e1Calculation->setVisible(false);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 290, "");
    // The text is replaced by UpdateLeadCountLabel on every read and write of the page.
    Label_Nm = AddLabel("Nm", 16, 346, 420);
    AddPictures({SOT143_343Picture(AGenerator, "PACKAGE2_BITMAP")});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecb2min, Pkg.B2min);
    BindLength(ecb2max, Pkg.B2max);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecPitch, Pkg.Pitch).Gives({"Pref"});
    BindLength(ecPitch1, Pkg.Pitch1)
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"P1ref"});
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecPitchOffset, Pkg.E2);
}

void TFrame_SOT143_343Package2::UpdateLeadCountLabel() {
    const TSOT143_343PackageDefinition& Pkg = *FGen.PackageDef();
    // The lead count and the pitch come from the package record; the pitch is shown to two places.
    Label_Nm->SetCaption(QString::fromStdString("This package has " + IntToStr(Pkg.Nref) +
                                                " leads and a pitch of " + FormatFixed(Pkg.Pitch, 2)));
}

void TFrame_SOT143_343Package2::RadioButton_UseSecondaryPitchClick() {
    const bool Derived = RadioButton_CalculateSecondaryPitch->GetChecked();
    // Only the edit of the chosen source can be typed into: the offset when e1 is derived, e1
    // otherwise.
    ecPitchOffset->setEnabled(Derived);
    ecPitch1->setEnabled(!Derived);
    Label_e1Calculation->setVisible(Derived);
    // The switch is set at once, so the validation below already derives or takes e1 accordingly.
    FGen.FootprintDef()->CalculateSecondaryPitch = Derived;
    ValidatePage();
}

bool TFrame_SOT143_343Package2::ValidatePage() {
    // The e1 the calculation derived shows; one typed that does not read stays for the box to name.
    if (GetState_Controls()) ecPitch1->SetText(LengthText(FGen.PackageDef()->Pitch1));
    // The second read takes the e1 now shown, so the result and the warning reflect the box as the
    // user sees it.
    const bool Result = GetState_Controls();
    if (!Result) ShowInvalidPageWarning();
    DrawModel();
    return Result;
}

void TFrame_SOT143_343Package2::ControlsWritten() {
    const bool Derived = FGen.FootprintDef()->CalculateSecondaryPitch;
    if (Derived)
        RadioButton_CalculateSecondaryPitch->SetChecked(true);
    else
        RadioButton_UseSecondaryPitch->SetChecked(true);
    // The label is set from the record, not from the radio buttons just checked.
    Label_e1Calculation->setVisible(Derived);
    UpdateLeadCountLabel();
    // With two large leads only e1 places the pads.
    const bool Single = FGen.PackageDef()->LargePinCount == 1;
    for (QWidget* W :
         std::initializer_list<QWidget*>{ecPitchOffset, Label_Pitch, ecPitch, RadioButton_UseSecondaryPitch,
                                         RadioButton_CalculateSecondaryPitch})
        W->setVisible(Single);
}

// ---- The shared pages ----

TFrame_SOT143_343Fillets::TFrame_SOT143_343Fillets(TFootprintGenerator_SOT143_343& AGenerator)
    : TFilletsPage(AGenerator, {[&AGenerator] { return AGenerator.PackageDef()->JS1min; },
                                [&AGenerator](const long double& Goal) {
                                    // One edit stands for both side goals: the page shows JS1min,
                                    // and a new goal is written to JS1min and JS2min alike.
                                    AGenerator.PackageDef()->JS1min = Goal;
                                    AGenerator.PackageDef()->JS2min = Goal;
                                },
                                {&AGenerator.PackageDef()->JS1min, &AGenerator.PackageDef()->JS2min}}) {}

// Tolerance edits for CE, CS, CB and CB2, each bound to its package field, with its hint.
TFrame_SOT143_343PackageCalc::TFrame_SOT143_343PackageCalc(TFootprintGenerator_SOT143_343& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CE},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the small leads", AGenerator.PackageDef()->CB},
           {"ecCB2", "Tolerance on the width of the large leads", AGenerator.PackageDef()->CB2}}) {}

// Pad size edits X, X2 and Y and the pad spacing C. The lead count, pitch and trimmed-pads flag
// are passed as functions, so they are read at the moment the page needs them.
TFrame_SOT143_343FootprintCalc::TFrame_SOT143_343FootprintCalc(TFootprintGenerator_SOT143_343& AGenerator)
    : TFootprintCalcPage(
          AGenerator,
          {{"ecFootprint_X", "X ", AGenerator.FootprintDef()->Xmax},
           {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->X2max},
           {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
          {{"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}},
          [&AGenerator] { return AGenerator.PackageDef()->Nref; },
          [&AGenerator] { return AGenerator.PackageDef()->Pitch; },
          [&AGenerator] { return AGenerator.FootprintDef()->OverlongPadsTrimmed; },
          {FixedPicture("SOT143_343_FOOTPRINTCALC_PNG")}) {}

void RegisterSOT143_343Pages() {
    // The factory is built once, on the first call, and lists the ten page types in wizard order.
    static TPageFactory<TFootprintGenerator_SOT143_343, TFrame_SOT143_343Package, TFrame_SOT143_343Package2,
                        TFrame_SOT143_343HeelSpacing, TFrame_SOT143_343Fillets, TFrame_SOT143_343PackageCalc,
                        TFrame_SOT143_343Tolerances, TFrame_SOT143_343FootprintCalc,
                        TFrame_SOT143_343Silkscreen, TFrame_SOT143_343MechanicalCalc,
                        TFrame_SOT143_343CompDetails>
        Pages;
    // Each call registers the same factory object again under "SOT143_343".
    SetFamilyPageFactory("SOT143_343", &Pages);
}

}  // namespace tessaly
