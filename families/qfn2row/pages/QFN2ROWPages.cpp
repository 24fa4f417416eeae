/*
 * Builds the nine QFN-2ROW wizard pages and binds each edit and check box to a field of the
 * generator's package or footprint record. While the rows are derived, the first package page
 * keeps the typed total at a count the rows divide, keeps the pin-count label current, and refuses
 * any total the batch check also refuses, naming the field by its caption. The pin page holds the
 * pitches and the thermal pad range. The footprint page keeps the thermal land square and hides it
 * when the package has no pad. RegisterQFN2ROWPages gives the wizard one static factory for all
 * the pages.
 */
#include "families/qfn2row/pages/QFN2ROWPages.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

// ---- Package overall dimensions and pin counts ----

TFrame_QFN2ROWPackage::TFrame_QFN2ROWPackage(TFootprintGenerator_QFN2ROW& AGenerator)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator) {
    LetRefusedValuesPass();
    // The chain runs once before any binding, so every record field already holds a computed value
    // when the edits first show it.
    AGenerator.CalculateEverything();
    TQFN2ROWPackageDefinition& Pkg = *AGenerator.PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // Each Add call takes a left and a top position. The single edits step down the page by about
    // 28 and are 220 wide.
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Span Range (D)", 16, 8);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 56, true, 220);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "0mm", 16, 84, true, 220);
    Checkbox_CalculateNrefs =
        AddCheckBox("Checkbox_CalculateNrefs", "Calculate number of pins in rows", true, 16, 118, nullptr);
    // The total starts enabled and the four row edits start disabled, which matches the rows being
    // derived.
    ecNref = AddEdit("ecNref", "Total number of pins (N)", "0", 16, 142, true, 220);
    ecNEref = AddEdit("ecNEref", "Number of pins (PinCountEOut)", "0", 16, 172, false, 220);
    ecNDref = AddEdit("ecNDref", "Number of pins (PinCountDOut)", "0", 16, 200, false, 220);
    ecNE2ref = AddEdit("ecNE2ref", "Number of pins (PinCountEIn)", "0", 16, 228, false, 220);
    ecND2ref = AddEdit("ecND2ref", "Number of pins (PinCountDIn)", "0", 16, 256, false, 220);
    Label_Nm = AddLabel("This package has 0 pins", 16, 292, 420);
    AddPictures({FixedPicture("QFN2ROW_TOP_PNG"), FixedPicture("QFN2ROW_SIDE_PNG")});

    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    // Reading the height calls the generator's AdoptPackageValues, so the footprint record is
    // updated from the package before anything else reads it.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    BindInteger(ecNref, Pkg.Nref);
    BindInteger(ecNEref, Pkg.NEref);
    BindInteger(ecNDref, Pkg.NDref);
    BindInteger(ecNE2ref, Pkg.NE2ref);
    BindInteger(ecND2ref, Pkg.ND2ref);
    // Unlike a "use calculated values" box, ticked it lets the total be typed and derives the rows.
    BindSwitch(Checkbox_CalculateNrefs, Fp.CalculateNrefs, {ecNEref, ecNDref, ecNE2ref, ecND2ref})
        .NotRead()
        .AfterRead([this] {
            // Switching the box on brings the total straight into range, so the rows derived by
            // Calculate never start from a count they cannot divide.
            ecNref->setEnabled(Checkbox_CalculateNrefs->GetChecked());
            NormalizePinCount();
        });
}

bool TFrame_QFN2ROWPackage::ValidatePage() {
    // The result is taken before the write-back, so writing the records again cannot change
    // whether the page passes.
    const bool Result = GetState_Controls();
    if (!Result) ShowInvalidPageWarning();
    SetState_Controls();
    return Result;
}

void TFrame_QFN2ROWPackage::Calculate() {
    TNoLeadPage::Calculate();
    // When the rows are typed, their edits keep what the user entered and are not overwritten with
    // derived values.
    if (!FGen.FootprintDef()->CalculateNrefs) return;
    for (TXPEdit* Edit : {ecNEref, ecNDref, ecNE2ref, ecND2ref}) BindingOf(Edit)->Write();
}

int32_t TFrame_QFN2ROWPackage::GetEnteredPinCount() const { return EditInteger(*ecNref); }

void TFrame_QFN2ROWPackage::NormalizePinCount() {
    // Text that is no whole number is left as typed, for the page to refuse.
    const std::optional<int32_t> Typed = WholeNumberOf(ecNref->Text());
    // Nothing changes when the rows are typed or when the text is not a whole number.
    if (!FGen.FootprintDef()->CalculateNrefs || !Typed) return;
    int32_t Count = *Typed;
    // A total past what the rows can hold stays as typed, for ControlsRead to refuse: it would
    // overflow the sums of the rows.
    if (Count > cMaxQFN2ROWDerivedPinCount) return;
    // A total below the minimum becomes the minimum. Any other count is cut down to a multiple of
    // 8; for example, 100 becomes 96 (100 / 8 = 12, times 8).
    if (Count < cMinQFN2ROWDerivedPinCount)
        Count = cMinQFN2ROWDerivedPinCount;
    else if (Count % 8 != 0)
        Count = Count / 8 * 8;
    // The text and both records get the same count, so the label, the fault check and the chain
    // all see one value.
    ecNref->SetText(QString::number(Count));
    FGen.PackageDef()->Nref = Count;
    FGen.FootprintDef()->Nref = Count;
}

void TFrame_QFN2ROWPackage::UpdatePinCountLabel() {
    // The label shows the text as it stands. An untouched total above the maximum shows as typed,
    // and text that is no whole number shows as 0.
    Label_Nm->SetCaption(
        QString::fromStdString("This package has " + IntToStr(GetEnteredPinCount()) + " pins"));
}

void TFrame_QFN2ROWPackage::EnableCounts() {
    // Only one side is ever editable: the total when the rows are derived, the four row counts
    // otherwise.
    const bool Derived = Checkbox_CalculateNrefs->GetChecked();
    ecNref->setEnabled(Derived);
    for (TXPEdit* Edit : {ecNEref, ecNDref, ecNE2ref, ecND2ref}) Edit->setEnabled(!Derived);
}

void TFrame_QFN2ROWPackage::ControlsRead() {
    // After normalising, every derivable total already divides into rows. The fault check
    // therefore only catches a total above cMaxQFN2ROWDerivedPinCount, which NormalizePinCount
    // leaves unchanged.
    NormalizePinCount();
    UpdatePinCountLabel();
    // Refused as a list row with that total is, with the field's caption.
    if (const TFieldText Fault = QFN2ROWTotalPinCountFault(FGen.PackageDef()->Nref);
        FGen.FootprintDef()->CalculateNrefs && !Fault.Text().empty())
        throw std::invalid_argument(InPageWords(Fault));
}

void TFrame_QFN2ROWPackage::ControlsWritten() {
    // After a write, the enabled states follow the stored switch and no longer the last click.
    EnableCounts();
    UpdatePinCountLabel();
}

// ---- Package pin dimensions ----

TFrame_QFN2ROWPackage2::TFrame_QFN2ROWPackage2(TFootprintGenerator_QFN2ROW& AGenerator)
    : TNoLeadPage(AGenerator, true) {
    TQFN2ROWPackageDefinition& Pkg = *AGenerator.PackageDef();
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 8);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 52);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "0mm", 16, 100, true, 200);
    ecPitch1 = AddEdit("ecPitch1", "Row Pitch (e1)", "0mm", 16, 128, true, 200);
    checkbox_ThermalPad = AddCheckBox("checkbox_ThermalPad", "Add Thermal Pad", true, 16, 164, nullptr);
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Thermal Pad Range (D2)", 16, 188);
    AddPictures({FixedPicture("QFN2ROW_BOTTOM_PNG")});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecPitch, Pkg.Pitch).Gives({"Pref"});
    // The only place the wizard sets the land pitches.
    BindLength(ecPitch1, Pkg.RowSpacing).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecD2min, Pkg.D2min);
    BindLength(ecD2max, Pkg.D2max);
    // The thermal pad box is tied to ThermalPadExists together with the two D2 range edits.
    BindFeature(checkbox_ThermalPad, Pkg.ThermalPadExists, {ecD2min, ecD2max}).NotRead();
}

// ---- Heel spacing ----

TFrame_QFN2ROWHeelSpacing::TFrame_QFN2ROWHeelSpacing(TFootprintGenerator_QFN2ROW& AGenerator)
    : TNoLeadHeelSpacingPage(
          AGenerator,
          {{"ecS1min", "S1 Minimum", AGenerator.PackageDef()->S1min},
           {"ecS1max", "S1 Maximum", AGenerator.PackageDef()->S1max}},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range from "
           "the Minimum Body Width Range.",
           "The maximum heel spacing is calculated by adding the tolerance on the inner distance between the "
           "heels of the opposing rows of leads to the minimum heel spacing.",
           "These values are calculated only for the outer rows of leads in this package."},
          {FixedPicture("QFN2ROW_HEELSPACING_PNG")}) {}

// ---- Component tolerances ----

TFrame_QFN2ROWPackageCalc::TFrame_QFN2ROWPackageCalc(TFootprintGenerator_QFN2ROW& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCD", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CD},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}}) {}

// ---- Footprint dimensions ----

TFrame_QFN2ROWFootprintCalc::TFrame_QFN2ROWFootprintCalc(TFootprintGenerator_QFN2ROW& AGenerator)
    : TNoLeadFootprintCalcPage(AGenerator,
                               {{"ecX", "X1", AGenerator.FootprintDef()->Xmax},
                                {"ecY1", "Y1", AGenerator.FootprintDef()->Y1ref},
                                {"ecY2", "Y2", AGenerator.FootprintDef()->Y2ref},
                                {"ecX2", "X2", AGenerator.FootprintDef()->D2tref}},
                               {{"ecC1", "C1", AGenerator.FootprintDef()->C1ref},
                                {"ecC2", "C2", AGenerator.FootprintDef()->C2ref}},
                               true,
                               {{[&AGenerator] {
                                     // The lambda reads ThermalPadExists each time the picture is
                                     // needed, so the picture follows the box on the pin page and
                                     // not its state when this page was built.
                                     return std::string(AGenerator.PackageDef()->ThermalPadExists
                                                            ? "QFN2ROW_1FOOTPRINTCALC_BITMAP"
                                                            : "QFN2ROW_2FOOTPRINTCALC_BITMAP");
                                 },
                                 false}}),
      FGen(AGenerator) {
    // The thermal land is square.
    TQFN2ROWFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // X2 is the only thermal land edit. After it is read, the E2 size copies the D2 size, so
    // typing 1.2 sets both D2tref and E2tref to 1.2.
    BindingOf(Edit("ecX2"))->AfterRead([&Fp] { Fp.E2tref = Fp.D2tref; });
}

QString TFrame_QFN2ROWFootprintCalc::Heading() const {
    // With 64 pins and a pitch of 0.5, the heading reads "The footprint has 64 leads and a pitch
    // (P) of 0.50mm".
    return QString::fromStdString("The footprint has " + IntToStr(FGen.PackageDef()->Nref) +
                                  " leads and a pitch (P) of " + FormatFixed(FGen.PackageDef()->Pitch, 2) +
                                  "mm");
}

void TFrame_QFN2ROWFootprintCalc::ControlsWritten() {
    // The base class writes first. The thermal land and the caption are then set from
    // ThermalPadExists: "X1" beside a thermal land, plain "X" without one.
    TNoLeadFootprintCalcPage::ControlsWritten();
    const bool Thermal = FGen.PackageDef()->ThermalPadExists;
    Land("ecX2").SetVisible(Thermal);
    Land("ecX").Label->SetCaption(Thermal ? "X1" : "X");
}

void RegisterQFN2ROWPages() {
    // Because the factory is a static local, it is built on the first call, and any later call
    // passes the same pointer again.
    static TPageFactory<TFootprintGenerator_QFN2ROW, TFrame_QFN2ROWPackage, TFrame_QFN2ROWPackage2,
                        TFrame_QFN2ROWHeelSpacing, TFrame_QFN2ROWFillets, TFrame_QFN2ROWPackageCalc,
                        TFrame_QFN2ROWTolerances, TFrame_QFN2ROWFootprintCalc, TFrame_QFN2ROWMechanicalCalc,
                        TFrame_QFN2ROWCompDetails>
        Pages;
    SetFamilyPageFactory("QFN2ROW", &Pages);
}

}  // namespace tessaly
