/*
 * Builds the QFN and PQFN wizard pages. Each constructor places its controls at fixed pixel
 * positions, then binds every edit to a field of the generator's package or footprint definition,
 * so the page's values reach the chain through those bindings. Hooks on chosen edits call
 * AdoptPackageValues once a block of lead values has been read, and the thermal pad hook derives
 * ThermalPadExists. Pin 1's radio buttons go through the footprint's Pin1 code ("C1" or "S2"). The
 * lead-count label and the footprint heading are rebuilt from the pin counts each time they are
 * shown.
 */
#include "families/kits/nolead/pages/QuadNoLeadPages.h"

#include <cmath>

#include "core/base/NumberText.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

// ---- Package overall dimensions ----

TQuadNoLeadPackagePage::TQuadNoLeadPackagePage(TQuadNoLeadGenerator& AGenerator, TPagePicture Top,
                                               TPagePicture Side)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator) {
    LetRefusedValuesPass();
    // The chain runs once here, before any edit below is bound to the package fields.
    AGenerator.CalculateEverything();
    TQuadNoLeadPackageDefinition& Pkg = *AGenerator.PackageDef();
    // Single edits sit 28 px apart; a range takes 44 px (title, then its min and max row), so E at
    // 70 is followed by D at 114, and the chamfer at 164 leaves a gap after D.
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 8, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "0mm", 16, 36, true, 200);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Span Range (E)", 16, 70);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Span Range (D)", 16, 114);
    ecCH = AddEdit("ecCH", "Chamfered corner(CH)", "0mm", 16, 164, true, 200);
    AddSection("Pin 1 Location", 16, 202, 400);
    // Both buttons share one handler, which reads whichever button is checked, so a click on
    // either stores the new place.
    const auto Click = [this] { RadioButton_CenterOfEClick(); };
    RadioButton_SideOfD = AddRadioButton("RadioButton_SideOfD", "Side of D", true, 16, 226, Click);
    RadioButton_CenterOfE = AddRadioButton("RadioButton_CenterOfE", "Center of E", false, 150, 226, Click);
    AddPictures({std::move(Top), std::move(Side)});

    // Each length edit is tied to the package field of the same letter. None of these has a hook,
    // so this page's reads call no AdoptPackageValues of their own.
    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    BindLength(ecCH, Pkg.CH);
}

// Centre of E stores "C1" and side of D stores "S2". With neither button checked, Pin1 keeps its
// earlier code.
void TQuadNoLeadPackagePage::StorePin1() {
    if (RadioButton_CenterOfE->GetChecked())
        FGen.FootprintDef()->Pin1 = "C1";
    else if (RadioButton_SideOfD->GetChecked())
        FGen.FootprintDef()->Pin1 = "S2";
}

// Pin 1's place changes no value of the chain: the preview only.
void TQuadNoLeadPackagePage::RadioButton_CenterOfEClick() {
    // Storing comes first so the redrawn preview already shows the new place.
    StorePin1();
    DrawModel();
}

// This is the inverse of StorePin1; any other Pin1 code leaves both buttons as they were.
void TQuadNoLeadPackagePage::ControlsWritten() {
    const std::string& Pin1 = FGen.FootprintDef()->Pin1;
    if (Pin1 == "C1") RadioButton_CenterOfE->SetChecked(true);
    if (Pin1 == "S2") RadioButton_SideOfD->SetChecked(true);
}

// ---- Package pin dimensions ----

TQuadNoLeadPackage2Page::TQuadNoLeadPackage2Page(TQuadNoLeadGenerator& AGenerator, TLeadValuePair Pair,
                                                 TPagePicture Bottom)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator) {
    TQuadNoLeadPackageDefinition& Pkg = *AGenerator.PackageDef();
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 8);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 52);
    // Y tracks the next free row. With the pair after the lead length it sits at 96, the pitches
    // at 144/170 and the thermal pad at 198/242. Otherwise the pitches sit at 100/126, the thermal
    // pad at 154/198 and the pair at 242. Either way Y is 286 before the pin counts, so they and
    // the label never move.
    int Y = 96;
    const auto AddPair = [&] {
        std::tie(ecPairMin, ecPairMax) = AddRange(Pair.MinName, Pair.MaxName, Pair.Title, 16, Y);
        Y += 44;
    };
    if (Pair.AfterLeadLength) AddPair();
    ecPitchE = AddEdit("ecPitchE", "Pitch (e)", "0mm", 16, Y + 4, true, 200);
    ecPitchD = AddEdit("ecPitchD", "Pitch (e1)", "0mm", 16, Y + 30, true, 200);
    Y += 58;
    std::tie(ecE2min, ecE2max) = AddRange("ecE2min", "ecE2max", "Thermal Pad Range (E2)", 16, Y);
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Thermal Pad Range (D2)", 16, Y + 44);
    Y += 88;
    if (!Pair.AfterLeadLength) AddPair();
    edNEref = AddEdit("edNEref", "Number of pins (E)", "0", 16, Y + 4, true, 200);
    edNDref = AddEdit("edNDref", "Number of pins (D)", "0", 16, Y + 30, true, 200);
    Label_Nm = AddLabel("This package has 0 leads", 16, Y + 60, 420);
    AddPictures({std::move(Bottom)});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    // The flag is captured by value because Pair, a constructor parameter, is gone by the time the
    // hook runs. The lead block gets exactly one adoption: here when the pair comes after the
    // thermal pad, or at the pair's maximum when it follows the lead length.
    BindLength(ecLmax, Pkg.Lmax).AfterRead([&AGenerator, After = !Pair.AfterLeadLength] {
        if (After) AGenerator.AdoptPackageValues();
    });
    // Bindings follow the same order as the controls on screen, so the pair is bound where it is
    // shown.
    if (Pair.AfterLeadLength) {
        BindLength(ecPairMin, Pair.Min);
        BindLength(ecPairMax, Pair.Max).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    }
    BindLength(ecPitchE, Pkg.PitchE).Gives({"PEref"});
    BindLength(ecPitchD, Pkg.PitchD)
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"PDref"});
    BindLength(ecE2min, Pkg.E2min);
    BindLength(ecE2max, Pkg.E2max);
    BindLength(ecD2min, Pkg.D2min);
    // This is refreshed only when D2max is read. Any positive bound among the four marks a thermal
    // pad; all four at 0 mean none.
    BindLength(ecD2max, Pkg.D2max).AfterRead([&Pkg] {
        Pkg.ThermalPadExists = Pkg.E2min > 0 || Pkg.E2max > 0 || Pkg.D2min > 0 || Pkg.D2max > 0;
    });
    if (!Pair.AfterLeadLength) {
        BindLength(ecPairMin, Pair.Min);
        BindLength(ecPairMax, Pair.Max);
    }
    // Adopting after NDref hands the chain both pin counts together.
    BindInteger(edNEref, Pkg.NEref);
    BindInteger(edNDref, Pkg.NDref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
}

bool TQuadNoLeadPackage2Page::ValidatePage() {
    // The label is rebuilt from the current edit text before the common checks, so it matches what
    // is typed even when the checks refuse the page.
    UpdateLeadCountLabel();
    return TFamilyPage::ValidatePage();
}

void TQuadNoLeadPackage2Page::UpdateLeadCountLabel() {
    // The counts are widened to 64 bits before doubling, so large entries cannot overflow. For
    // example, NE 8 and ND 6 give "This package has 28 leads".
    const int64_t Leads = 2 * int64_t{EditInteger(*edNDref)} + 2 * int64_t{EditInteger(*edNEref)};
    Label_Nm->SetCaption(
        QString::fromStdString("This package has " + IntToStr(Leads) + " leads" +
                               (FGen.ValidatePin1Location() ? "" : ".  Check location of Pin 1 on side E.")));
}

// ---- Power and ground bars ----

TQuadNoLeadPowerPadPage::TQuadNoLeadPowerPadPage(TQuadNoLeadGenerator& AGenerator,
                                                 std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true) {
    TQuadNoLeadPackageDefinition& Pkg = *AGenerator.PackageDef();
    checkbox_PowerBars =
        AddCheckBox("checkbox_PowerBars", "Add Power and Ground Bars", false, 16, 8, nullptr);
    AddSection("Width", 16, 40, 400);
    ecL2 = AddEdit("ecL2", "L2", "0mm", 16, 64, false, 40);
    AddSection("Power Bar Lengths", 16, 100, 180);
    AddSection("Ground Bar Lengths", 230, 100, 180);
    ecB2 = AddEdit("ecB2", "B2", "0mm", 16, 124, false, 40);
    ecB3 = AddEdit("ecB3", "B3", "0mm", 16, 152, false, 40);
    ecB4 = AddEdit("ecB4", "B4", "0mm", 230, 124, false, 40);
    ecB5 = AddEdit("ecB5", "B5", "0mm", 230, 152, false, 40);
    AddSection("Power Bar Spacings", 16, 190, 180);
    AddSection("Ground Bar Spacings", 230, 190, 180);
    ecG3Min = AddEdit("ecG3Min", "G3", "0mm", 16, 214, false, 40);
    ecG4Min = AddEdit("ecG4Min", "G4", "0mm", 16, 242, false, 40);
    ecG5Min = AddEdit("ecG5Min", "G5", "0mm", 230, 214, false, 40);
    ecG6Min = AddEdit("ecG6Min", "G6", "0mm", 230, 242, false, 40);
    AddPictures(Pictures);

    // The box is stored in PowerBarsExist and governs the nine bar edits listed with it.
    BindFeature(checkbox_PowerBars, Pkg.PowerBarsExist,
                {ecL2, ecB2, ecB4, ecB3, ecB5, ecG3Min, ecG5Min, ecG4Min, ecG6Min});
    BindLength(ecL2, Pkg.L2);
    BindLength(ecB2, Pkg.B2);
    BindLength(ecB4, Pkg.B4);
    BindLength(ecB3, Pkg.B3);
    BindLength(ecB5, Pkg.B5);
    BindLength(ecG3Min, Pkg.G3min);
    BindLength(ecG5Min, Pkg.G5min);
    BindLength(ecG4Min, Pkg.G4min);
    BindLength(ecG6Min, Pkg.G6min);
}

// ---- Heel spacing ----

TQuadNoLeadHeelSpacingPage::TQuadNoLeadHeelSpacingPage(TQuadNoLeadGenerator& AGenerator,
                                                       std::vector<TPagePicture> Pictures)
    : TNoLeadHeelSpacingPage(
          AGenerator,
          {{"ecSEmin", "SE Minimum", AGenerator.PackageDef()->SEmin},
           {"ecSEmax", "SE Maximum", AGenerator.PackageDef()->SEmax},
           {"ecSDmin", "SD Minimum", AGenerator.PackageDef()->SDmin},
           {"ecSDmax", "SD Maximum", AGenerator.PackageDef()->SDmax}},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range from "
           "the Minimum Body Width Range.",
           "The maximum heel spacing is calculated by adding the tolerance on the inner distance between the "
           "heels of the opposing rows of leads to the minimum heel spacing."},
          std::move(Pictures)) {}

// ---- Component tolerances ----

TQuadNoLeadPackageCalcPage::TQuadNoLeadPackageCalcPage(TQuadNoLeadGenerator& AGenerator,
                                                       std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true) {
    TQuadNoLeadPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddTexts({"Component manufacturers usually specify the minimum and maximum value for each package "
              "dimension. Component tolerance ranges are derived by subtracting the minimum value from the "
              "maximum. These ranges may be adjusted based upon experience from suppliers. Three component "
              "tolerances are taken into consideration: "},
             16, 8, 720);
    checkbox_CompTolerance =
        AddCheckBox("checkbox_CompTolerance", "Use calculated component tolerances", true, 16, 70, nullptr);
    AddLabel("Tolerance on the overall width of the component, including leads", 16, 100, 420, true);
    ecCE = AddEdit("ecCE", "Side E", "0mm", 16, 136, false, 70);
    ecCD = AddEdit("ecCD", "Side D", "0mm", 216, 136, false, 70);
    AddLabel("Tolerance on the inner distance between the heels of the opposing rows of leads", 16, 176, 420,
             true);
    ecCSE = AddEdit("ecCSE", "Side E", "0mm", 16, 212, false, 70);
    ecCSD = AddEdit("ecCSD", "Side D", "0mm", 216, 212, false, 70);
    AddLabel("Tolerance on the width of the component leads", 16, 252, 420, true);
    // This edit has an empty label of width 0 because the label over it already names the value;
    // SetCaption gives the edit that name on its own.
    ecCB = AddEdit("ecCB", "", "0mm", 16, 274, false, 0);
    SetCaption(ecCB, "Tolerance on the width of the component leads");
    AddPictures(Pictures, 450, 150, 300, 255);  // under the explanation, which spans the page

    BindLength(ecCE, Pkg.CE);
    BindLength(ecCD, Pkg.CD);
    BindLength(ecCSE, Pkg.CSE);
    BindLength(ecCSD, Pkg.CSD);
    BindLength(ecCB, Pkg.CB);
    // The switch is bound after the five lengths it governs, and stores its state in
    // CalculateCompTolerances.
    BindSwitch(checkbox_CompTolerance, AGenerator.FootprintDef()->CalculateCompTolerances,
               {ecCE, ecCD, ecCSE, ecCSD, ecCB});
}

// ---- Footprint dimensions ----

TQuadNoLeadFootprintCalcPage::TQuadNoLeadFootprintCalcPage(TQuadNoLeadGenerator& AGenerator,
                                                           std::vector<TPagePicture> Pictures)
    : TNoLeadFootprintCalcPage(AGenerator,
                               {{"ecFootprint_X1", "X1", AGenerator.FootprintDef()->Xmax},
                                {"ecFootprint_Y1", "Y1", AGenerator.FootprintDef()->Yref},
                                {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->E2tref},
                                {"ecFootprint_Y2", "Y2", AGenerator.FootprintDef()->D2tref}},
                               {{"ecFootprint_C1", "C1", AGenerator.FootprintDef()->CEref},
                                {"ecFootprint_C2", "C2", AGenerator.FootprintDef()->CDref}},
                               true, std::move(Pictures)),
      FGen(AGenerator) {}

QString TQuadNoLeadFootprintCalcPage::Heading() const {
    const TQuadNoLeadPackageDefinition& Pkg = *FGen.PackageDef();
    const TQFNFootprintDefinition& Fp = *FGen.FootprintDef();
    // The count comes from the footprint's NDref/NEref, not the package's, so it shows the counts
    // the footprint was calculated with.
    const std::string Leads = IntToStr(2 * int64_t{Fp.NDref} + 2 * int64_t{Fp.NEref});
    // Pitches closer than 0.001 count as one. PitchE 0.5 and PitchD 0.5 give the single-pitch
    // wording, while 0.5 and 0.65 differ by 0.15 and name both pitches, E first.
    const std::string Pitches = std::fabs(static_cast<double>(Pkg.PitchE - Pkg.PitchD)) < 0.001
                                    ? " leads and a pitch (P) of " + FormatFixed(Pkg.PitchE, 2) + "mm"
                                    : " leads and pitches (P) of " + FormatFixed(Pkg.PitchE, 2) + "mm and " +
                                          FormatFixed(Pkg.PitchD, 2) + "mm";
    return QString::fromStdString("The footprint has " + Leads + Pitches +
                                  ". You can modify here the calculated dimensions of the footprint.");
}

QString TQuadNoLeadFootprintCalcPage::Warning() const {
    const TQFNFootprintDefinition& Fp = *FGen.FootprintDef();
    // Both conditions must hold: with calculated values switched off, a stored trim flag gives the
    // empty text, and the label stays hidden.
    return Fp.CalculateFootprint && Fp.PeripheralPadTrimmed
               ? "Warning: Peripheral pad is trimmed to maintain pads clearance"
               : "";
}

// ---- Power pad footprint dimensions ----

TQuadNoLeadPowerPadFootprintPage::TQuadNoLeadPowerPadFootprintPage(TQuadNoLeadGenerator& AGenerator,
                                                                   std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true) {
    TQFNFootprintDefinition& Fp = *AGenerator.FootprintDef();
    checkbox_PowerBarFootprint =
        AddCheckBox("checkbox_PowerBarFootprint", cUseCalculatedValuesCaption, true, 16, 8, nullptr);
    AddSection("Pad Dimensions", 16, 40, 400);
    // The captions number the power lands Y3 and X3 to X6, while the fields they bind to are Y2
    // and X2 to X5, so caption and field differ by one.
    ecY2 = AddEdit("ecY2", "Y3", "0mm", 16, 64, false, 40);
    ecX2 = AddEdit("ecX2", "X3", "0mm", 16, 92, false, 40);
    ecX3 = AddEdit("ecX3", "X4", "0mm", 16, 120, false, 40);
    ecX4 = AddEdit("ecX4", "X5", "0mm", 230, 92, false, 40);
    ecX5 = AddEdit("ecX5", "X6", "0mm", 230, 120, false, 40);
    AddSection("Pad Spacing", 16, 158, 400);
    ecG3Min = AddEdit("ecG3Min", "G3", "0mm", 16, 182, false, 40);
    ecG4Min = AddEdit("ecG4Min", "G4", "0mm", 16, 210, false, 40);
    ecG5Min = AddEdit("ecG5Min", "G5", "0mm", 230, 182, false, 40);
    ecG6Min = AddEdit("ecG6Min", "G6", "0mm", 230, 210, false, 40);
    AddPictures(Pictures);

    BindLength(ecY2, Fp.Y2);
    BindLength(ecX2, Fp.X2);
    BindLength(ecX4, Fp.X4);
    BindLength(ecX3, Fp.X3);
    BindLength(ecX5, Fp.X5);
    BindLength(ecG3Min, Fp.G3min);
    BindLength(ecG5Min, Fp.G5min);
    BindLength(ecG4Min, Fp.G4min);
    BindLength(ecG6Min, Fp.G6min);
    // The switch is bound last, after the nine lengths, and stores its state in
    // CalculatePowerPadFootprintDimensions.
    BindSwitch(checkbox_PowerBarFootprint, Fp.CalculatePowerPadFootprintDimensions,
               {ecY2, ecX2, ecX4, ecX3, ecX5, ecG3Min, ecG5Min, ecG4Min, ecG6Min})
        .NotRead();
}

}  // namespace tessaly
