/*
 * Builds the wizard pages of the small outline no-lead families on the shared no-lead page base,
 * binding each edit to a field of the generator's package or footprint record. The package page
 * runs the chain as it is built. The terminal page calls AdoptPackageValues once the last lead
 * value and the pitch are read, and derives from the four thermal pad bounds whether a pad exists.
 * The paste page either lets the generator size the thermal pad's windows, showing a message when
 * they do not fit, or takes five typed values, refusing empty fill counts when the family asks it
 * to.
 */
#include "families/kits/nolead/pages/DualNoLeadPages.h"

#include <stdexcept>
#include <utility>

#include "core/base/NumberText.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Shown in Label_Err when the generator cannot fit windows into an existing thermal pad; it does
// not make the page invalid.
constexpr const char* cFillSizeMessage =
    "One of E2 and D2 should be greater than 2.1, and the other greater than 2.6.";

}  // namespace

// ---- Package dimensions ----

TDualNoLeadPackagePage::TDualNoLeadPackagePage(TDualNoLeadGenerator& AGenerator,
                                               std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true) {
    // Makes GetState_Controls take the no-lead path: read the controls, run the page checks and
    // the chain, then the page's own refusals, all in one guarded read.
    LetRefusedValuesPass();
    // Runs before any edit exists, so the records already hold calculated values by the time the
    // edits are bound to them.
    AGenerator.CalculateEverything();
    TDualNoLeadPackageDefinition& Pkg = *AGenerator.PackageDef();
    // A range takes a title row and a Minimum/Maximum row, 44 pixels together, so the next range
    // starts 44 lower.
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Span Range (E)", 16, 8);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Span Range (D)", 16, 52);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 104, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "0mm", 16, 132, true, 200);
    ecCount = AddEdit("ecCount", "Pin Count", "0", 16, 160, true, 200);
    AddPictures(Pictures);

    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    BindInteger(ecCount, Pkg.PinCount);
}

// ---- Terminals and thermal pad ----

TDualNoLeadPackage2Page::TDualNoLeadPackage2Page(TDualNoLeadGenerator& AGenerator, TLeadValuePair Pair,
                                                 std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true) {
    TDualNoLeadPackageDefinition& Pkg = *AGenerator.PackageDef();
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 8);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 52);
    // With the pair after L the rows fall at pair 96, pitch 144, E2 174, D2 218; otherwise at
    // pitch 100, E2 130, D2 174, pair 218.
    int Y = 96;
    const auto AddPair = [&] {
        std::tie(ecPairMin, ecPairMax) = AddRange(Pair.MinName, Pair.MaxName, Pair.Title, 16, Y);
        Y += 44;
    };
    if (Pair.AfterLeadLength) AddPair();
    ecPitchE = AddEdit("ecPitchE", "Pitch (e)", "0mm", 16, Y + 4, true, 200);
    Y += 34;
    std::tie(ecE2min, ecE2max) = AddRange("ecE2min", "ecE2max", "Thermal Pad Range (E2)", 16, Y);
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Thermal Pad Range (D2)", 16, Y + 44);
    Y += 88;
    if (!Pair.AfterLeadLength) AddPair();
    AddPictures(Pictures);

    // Copies the pin counts, pitches and height into the pattern; it hangs on the pitch and on the
    // lead value read last, so the pattern takes them as soon as they are read.
    const auto Adopt = [&AGenerator] { AGenerator.AdoptPackageValues(); };
    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    // Bindings follow the page's order, so Adopt goes on whichever lead value comes last: Pair.Max
    // when the pair follows L, otherwise Lmax.
    if (Pair.AfterLeadLength) {
        BindLength(ecLmax, Pkg.Lmax);
        BindLength(ecPairMin, Pair.Min);
        BindLength(ecPairMax, Pair.Max).AfterRead(Adopt);
    } else {
        BindLength(ecLmax, Pkg.Lmax).AfterRead(Adopt);
    }
    BindLength(ecPitchE, Pkg.Pitch).AfterRead(Adopt).Gives({"P"});
    BindLength(ecE2min, Pkg.E2min);
    BindLength(ecE2max, Pkg.E2max);
    BindLength(ecD2min, Pkg.D2min);
    // Any positive bound means a pad exists; with all four at 0 the package has none, and
    // CalculateFills then shows no message.
    BindLength(ecD2max, Pkg.D2max).AfterRead([&Pkg] {
        Pkg.ThermalPadExists = Pkg.E2min > 0 || Pkg.E2max > 0 || Pkg.D2min > 0 || Pkg.D2max > 0;
    });
    if (!Pair.AfterLeadLength) {
        BindLength(ecPairMin, Pair.Min);
        BindLength(ecPairMax, Pair.Max);
    }
}

// ---- Component tolerances ----

TDualNoLeadPackageCalcPage::TDualNoLeadPackageCalcPage(TDualNoLeadGenerator& AGenerator,
                                                       std::vector<TPagePicture> Pictures)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CE},
           {"ecCSE", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}}) {
    // Under the three rows: their labels take the page's width.
    AddPictures(Pictures, 16, 196, 420, 210);
}

// ---- Footprint dimensions ----

TDualNoLeadFootprintCalcPage::TDualNoLeadFootprintCalcPage(TDualNoLeadGenerator& AGenerator,
                                                           std::vector<TPagePicture> Pictures)
    : TNoLeadFootprintCalcPage(AGenerator,
                               {{"ecFootprint_X", "X", AGenerator.FootprintDef()->Xmax},
                                {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
                               {{"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}}, false,
                               std::move(Pictures)),
      FGen(AGenerator) {}

// Two decimals for the pitch: for example, 8 pins at 0.5 read "The footprint has 8 pads and a
// pitch of 0.50mm."
QString TDualNoLeadFootprintCalcPage::Heading() const {
    const TDualNoLeadPackageDefinition& Pkg = *FGen.PackageDef();
    return QString::fromStdString("The footprint has " + IntToStr(Pkg.PinCount) + " pads and a pitch of " +
                                  FormatFixed(Pkg.Pitch, 2) +
                                  "mm. You can modify here the calculated dimensions of the footprint.");
}

// ---- Paste windows of the thermal pad ----

TDualNoLeadPastePage::TDualNoLeadPastePage(TDualNoLeadGenerator& AGenerator, bool RefuseEmptyFills,
                                           std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator), FRefuseEmptyFills(RefuseEmptyFills) {
    TSONFootprintDefinition& Fp = *AGenerator.FootprintDef();
    checkbox_UseCalculatedValues = AddCheckBox("checkbox_UseCalculatedValues", cUseCalculatedValuesCaption,
                                               true, 16, 8, [this] { checkbox_UseCalculatedValuesClick(); });
    // The five typed values start disabled; the click handler enables them only while the
    // calculated switch is cleared.
    eX2Paste = AddEdit("eX2Paste", "X2", "0mm", 16, 40, false, 120);
    eY2Paste = AddEdit("eY2Paste", "Y2", "0mm", 16, 68, false, 120);
    eFillCountE = AddEdit("eFillCountE", "Fill Count (E)", "0", 16, 96, false, 120);
    eFillCountD = AddEdit("eFillCountD", "Fill Count (D)", "0", 16, 124, false, 120);
    eFillGap = AddEdit("eFillGap", "Fill Gap", "0mm", 16, 152, false, 120);
    // A wrapped red message across the page, hidden until CalculateFills has something to report.
    Label_Err = AddLabel("", 16, 190, 420, true);
    Label_Err->SetFontColor(clRed);
    Label_Err->setVisible(false);
    AddPictures(Pictures);

    // The switch first: the windows follow the land only while it is on.
    BindCheck(checkbox_UseCalculatedValues, Fp.CalculateFill);
    BindLength(eX2Paste, Fp.X2_Paste);
    BindLength(eY2Paste, Fp.Y2_Paste);
    BindInteger(eFillCountE, Fp.FillCountE);
    BindInteger(eFillCountD, Fp.FillCountD);
    BindLength(eFillGap, Fp.Fill_Gap);
}

void TDualNoLeadPastePage::CalculateFills() {
    // Without a thermal pad there is no land for the windows to be too small for.
    const bool Told = !FGen.CalculateFills() && FGen.PackageDef()->ThermalPadExists;
    // The caption is emptied whenever nothing is reported, so an old message cannot reappear when
    // the label is shown again.
    Label_Err->SetCaption(Told ? cFillSizeMessage : "");
    Label_Err->setVisible(Told);
}

// Throws with the edit's caption, the count and the reason when a typed count in either direction
// is 0 or less. With RefuseEmptyFills off, or with calculated windows, any count passes.
void TDualNoLeadPastePage::ControlsRead() {
    const TSONFootprintDefinition& Fp = *FGen.FootprintDef();
    // Typed windows need a count each way; the values stay stored all the same.
    if (FRefuseEmptyFills && !Fp.CalculateFill)
        for (const auto& [Edit, Count] :
             {std::pair{eFillCountE, Fp.FillCountE}, {eFillCountD, Fp.FillCountD}})
            if (Count <= 0)
                throw std::invalid_argument(FieldCaption(Edit).toStdString() + ": " + IntToStr(Count) +
                                            " windows: typed windows need at least one each way");
}

// Only calculated windows are recomputed; typed ones stay as read, and the message is left as it
// stands.
void TDualNoLeadPastePage::Calculate() {
    if (FGen.FootprintDef()->CalculateFill) CalculateFills();
}

// Recomputes first so that the windows and the message are current before the base writes the
// controls and returns its state.
bool TDualNoLeadPastePage::SetState_Controls() {
    if (FGen.FootprintDef()->CalculateFill) CalculateFills();
    return TFamilyPage::SetState_Controls();
}

// Calculate runs no chain here, so the whole chain runs before the preview, keeping the drawing in
// step with the windows.
void TDualNoLeadPastePage::DrawModel() {
    FGen.CalculateEverything();
    TFamilyPage::DrawModel();
}

void TDualNoLeadPastePage::checkbox_UseCalculatedValuesClick() {
    const bool Checked = checkbox_UseCalculatedValues->GetChecked();
    // Stored at once rather than on the next read, so the recalculation below already sees the new
    // switch.
    FGen.FootprintDef()->CalculateFill = Checked;
    for (TXPEdit* Edit : {eX2Paste, eY2Paste, eFillCountE, eFillCountD, eFillGap}) Edit->setEnabled(!Checked);
    // Cleared before SetState_Controls, which shows it again only if calculated windows still do
    // not fit.
    Label_Err->setVisible(false);
    Label_Err->SetCaption("");
    SetState_Controls();
}

}  // namespace tessaly
