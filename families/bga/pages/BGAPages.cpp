/*
 * Builds the BGA family's wizard pages. The package page reads the body, ball and grid values into
 * the package record. The layout page steps the cavity, thermal-array and border counts that shape
 * the ball map. The land page chooses how the pad diameter is found, and the silkscreen page
 * zeroes its outline distances where pads crowd the outline. Each page binds its edits to fields
 * of the generator's records; after reading its controls, a page copies package values into the
 * pattern, rebuilds the ball map with FillPadArray, and recalculates or redraws. RegisterBGAPages
 * installs one factory for all six pages under "BGA".
 */
#include "families/bga/pages/BGAPages.h"

#include <QFrame>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"
#include "ui/XPUpDown.h"

namespace tessaly {

// Turns a ball count along a side into up-down steps. An even number of lines gives half the
// count; an odd number gives half of one less, plus one. So 10 rows give 5 steps, 9 rows give 4 +
// 1 = 5, and a count of 4 on 9 lines gives 1 + 1 = 2; a count of zero or less gives no step.
int32_t BallCountToSteps(int32_t Lines, int32_t Count) {
    if (Count <= 0) return 0;
    return Lines % 2 == 0 ? Count / 2 : (Count - 1) / 2 + 1;
}

// ---- Package ----

TGridArrayPackagePage::TGridArrayPackagePage(TFootprintGenerator_BGA& AGenerator,
                                             const TGridArrayPackageTexts& Texts,
                                             std::vector<TPagePicture> Pictures)
    : TFamilyPage(AGenerator, true), FGen(AGenerator), FTexts(Texts) {
    // Runs before any control is made, so the records already hold the chain's results when the
    // bindings below first write them to the edits.
    AGenerator.CalculateEverything();
    TBGAPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 30, "");
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Width Range (E)", 16, 74, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 120, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 146, true, 200);
    AddSection(Texts.GroupCaption, 16, 178, 420);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 200, true, 200);
    ecBnom = AddEdit("ecBnom", Texts.SizeLabel, "", 16, 226, true, 200);
    edRows = AddEdit("edRows", "Number of Rows (D side)", "", 16, 252, true, 200);
    edColumns = AddEdit("edColumns", "Number of Columns (E side)", "", 16, 278, true, 200);
    // Narrowed to 60 so the hint labels placed at x 282 sit beside the two count edits.
    for (TXPEdit* Edit : {edRows, edColumns}) Edit->resize(60, Edit->height());
    AddLabel("(rows - A, B, C, ...)", 282, 255);
    AddLabel("(columns - 1, 2, 3, ...)", 282, 281);
    ecD1ave = AddEdit("ecD1ave", "Nominal Row Grid Length (D1)", "", 16, 304, true, 200);
    ecE1ave = AddEdit("ecE1ave", "Nominal Column Grid Width (E1)", "", 16, 330, true, 200);
    edNp = AddEdit("edNp", Texts.CountLabel, "", 16, 356, true, 200);
    // The ball count edit drops the default enter handler; on leaving, it is checked against the
    // grid's maximum by edNpExit.
    edNp->OnEnter = nullptr;
    edNp->OnExit = [this](QObject*) { edNpExit(); };
    // Every change of the ball diameter text recalculates at once, guarded so that a failure in
    // the chain is caught here.
    ecBnom->OnChange = [this](QObject*) { Guarded([this] { ecBnomChange(); }); };
    Label_Nm = AddLabel("Nm:", 16, 386, 420);
    AddPictures(Pictures);

    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    BindLength(ecE1ave, Pkg.E1ave);
    BindLength(ecD1ave, Pkg.D1ave);
    BindInteger(edNp, Pkg.PinCount);
    // An empty row or column count is 0, which the chain refuses with the counts it takes.
    BindInteger(edColumns, Pkg.Columns).EmptyIsZero().Gives({"PadArray"});
    BindInteger(edRows, Pkg.Rows).EmptyIsZero();
    BindLength(ecBnom, Pkg.Bnom);
    // One pitch for both directions; a column pitch of its own comes only from a package list.
    BindLength(ecPitch, Pkg.PitchD)
        .AfterRead([&Pkg] { Pkg.PitchE = Pkg.PitchD; })
        .Gives({"PitchE", "Pref", "PEref"});
    // The grid as first shown is the baseline that FollowGrid compares the record against after
    // each read.
    NoteShownGrid();
}

int32_t TGridArrayPackagePage::GetMaxBallCount() const {
    // Read as the page reads them: a maximum of a grid other than the one the page takes is none.
    const std::optional<int32_t> Rows = WholeNumberOf(edRows->Text());
    const std::optional<int32_t> Columns = WholeNumberOf(edColumns->Text());
    // Either count that is not a whole number gives a maximum of 0.
    if (!Rows || !Columns) return 0;
    // Multiplied in 64 bits and clamped to the int32 range: 20 by 30 gives 600, while 50000 by
    // 50000 gives INT32_MAX instead of wrapping.
    const int64_t Count = int64_t{*Rows} * *Columns;
    return static_cast<int32_t>(std::clamp<int64_t>(Count, INT32_MIN, INT32_MAX));
}

void TGridArrayPackagePage::ShowMaxBallCount() {
    Label_Nm->SetCaption(QString::fromStdString("This package has maximum number of " +
                                                std::string(FTexts.Noun) + " of " +
                                                IntToStr(GetMaxBallCount())));
}

// FShown holds the counts and pitch last written or read, and the two grid lengths as text. The
// text tells whether the user typed a length since then.
void TGridArrayPackagePage::NoteShownGrid() {
    const TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    FShown = {Pkg.Rows, Pkg.Columns, Pkg.PitchD, LengthText(Pkg.D1ave), LengthText(Pkg.E1ave)};
}

void TGridArrayPackagePage::FollowGrid() {
    TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    const bool PitchChanged = Pkg.PitchD != FShown.Pitch;
    // Only a grid the chain can draw gives a span.
    const bool PitchValid = IsDrawableSize(Pkg.PitchD);
    const auto Follow = [&](int32_t Lines, int32_t ShownLines, TXPEdit* Edit, const QString& ShownText,
                            long double& Length) {
        // Neither this side's line count nor the pitch moved, so its length is left alone.
        if (Lines == ShownLines && !PitchChanged) return;
        // A length read otherwise than last shown was typed since: it stays with the grid it was typed for.
        if (Lines < 1 || Lines > cMaxBallGridLines || !PitchValid || LengthText(Length) != ShownText) return;
        // The span from the first line to the last: 10 rows at a 0.8 pitch give D1 = 9 x 0.8 =
        // 7.2. The binding then writes it to the edit.
        Length = (Lines - 1) * Pkg.PitchD;
        BindingOf(Edit)->Write();
    };
    Follow(Pkg.Rows, FShown.Rows, ecD1ave, FShown.D1, Pkg.D1ave);
    Follow(Pkg.Columns, FShown.Columns, ecE1ave, FShown.E1, Pkg.E1ave);
}

// Once the record is in the controls, the shown grid becomes the new baseline.
void TGridArrayPackagePage::ControlsWritten() {
    ShowMaxBallCount();
    NoteShownGrid();
}

void TGridArrayPackagePage::ControlsRead() {
    TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    // FollowGrid must run before NoteShownGrid, because it compares the freshly read record with
    // the previous baseline.
    FollowGrid();
    NoteShownGrid();
    const int32_t Max = GetMaxBallCount();
    // A full grid stays full as the grid changes; a count set below it stays as set.
    if (Pkg.PinCount == Pkg.Nmax && Max != Pkg.Nmax) {
        Pkg.PinCount = Max;
        BindingOf(edNp)->Write();
    }
    // Nmax is updated only after the full-grid test, which needs the old maximum. Going from 9 x 9
    // with PinCount 81 = Nmax to 10 x 10 sets both to 100.
    Pkg.Nmax = Max;
    ShowMaxBallCount();
    FGen.AdoptPackageValues();
    // The land options take the percentage of the diameter's band again.
    Pkg.BnomJustChanged = true;
    // The ball map is rebuilt last, from the values just adopted into the pattern.
    FGen.FillPadArray();
}

// Draws the model whether or not the controls read, so the preview follows even a page that shows
// the invalid-page warning.
bool TGridArrayPackagePage::ValidatePage() {
    const bool Result = GetState_Controls();
    ShowMaxBallCount();
    if (!Result) ShowInvalidPageWarning();
    DrawModel();
    return Result;
}

void TGridArrayPackagePage::edNpExit() {
    const int64_t Count = EditInteger(*edNp);
    const int32_t Max = GetMaxBallCount();
    // Only a count above the grid's maximum is cut to that maximum, after a notice; a lower count
    // is kept as typed.
    if (Max < Count) {
        const std::string Noun = FTexts.Noun;
        Guarded([&] {
            InformationDialog("Actual number of " + Noun + " present \"" + IntToStr(Count) +
                                  "\" is greater than \r\nthe maximum number of " + Noun + " \"" +
                                  IntToStr(Max) + "\", adjusting to match",
                              cPageWarningCaption);
        });
        edNp->SetText(QString::number(Max));
    }
    const bool Valid = ValidatePage();
    // A count that reads shows as the page writes counts: "0x10" as the 16 the preview counts.
    if (ReadsAsTyped(edNp)) ShowAsRead(edNp);
    // Focus returns to the failing control only after the count's text has been shown as read.
    if (!Valid) FocusLastControl();
}

void TGridArrayPackagePage::ecBnomChange() {
    // The new text is read when the page is; the chain meanwhile takes the band's percentage.
    FGen.PackageDef()->BnomJustChanged = true;
    FGen.CalculateEverything();
}

TFrame_BGAPackage::TFrame_BGAPackage(TFootprintGenerator_BGA& AGenerator)
    : TGridArrayPackagePage(
          AGenerator,
          {"Ball Information", "Nominal Ball Diameter (B)", "Actual number of balls present", "balls"},
          {FixedPicture("BGA_PACKAGETOP_PNG"), FixedPicture("BGA_PACKAGESIDE_PNG")}) {}

// ---- Layout ----

TFrame_BGADrawingOptions::TFrame_BGADrawingOptions(TFootprintGenerator_BGA& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    // The preview on this page leaves the body out; see DrawModel below.
    Label_Preview->SetCaption("Preview (No Component Body)");
    AddLabel("Matrix Type", 16, 8);
    cbGridType = AddComboBox("cbGridType", "", 16, 28, 0);
    cbMatrixType = AddComboBox("cbMatrixType", "", 200, 28, 0);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        cbGridType->Items().Add("Plain Grid");
        cbGridType->Items().Add("Staggered Grid");
        cbGridType->SetItemIndex(0);
        // The combo's item order is the matrix kinds' order: ApplyMatrixOptions casts the selected
        // index straight to TMatrixType.
        for (const char* Kind : {"Full Matrix", "Perimeter", "Thermally Enhanced", "Selectively Depopulated"})
            cbMatrixType->Items().Add(Kind);
        cbMatrixType->SetItemIndex(0);
    }
    cbGridType->OnChange = [this](QObject*) { Guarded([this] { cbGridTypeChange(); }); };
    cbMatrixType->OnChange = [this](QObject*) { Guarded([this] { cbMatrixTypeChange(); }); };

    struct TGroupLayout {
        const char* Bevel;
        const char* TitleName;
        const char* Title;
        int Top;
        std::vector<std::pair<TCount, const char*>> Counts;
    };
    const TGroupLayout Groups[] = {
        {"Bevel_CavitySize",
         "Label_CavitySizeTitle",
         "Cavity Size",
         62,
         {{eCavityD, "Number of rows removed"}, {eCavityE, "Number of columns removed"}}},
        {"Bevel_Center",
         "Label_CenterTitle",
         "Size of Thermal Array",
         152,
         {{eCenterD, "Number of rows added"}, {eCenterE, "Number of columns added"}}},
        {"Bevel_CavityBorder",
         "Label_CavityBorderTitle",
         "Add Balls to Cavity Border",
         242,
         {{eEdgeMidD, "Balls added to middle of row sides"},
          {eEdgeMidE, "Balls added to middle of column sides"},
          {eEdgeCorD, "Balls added to corners of row sides"},
          {eEdgeCorE, "Balls added to corners of column sides"}}},
    };
    // cNames, Fields and the Counts of ShowCounts are all indexed by TCount, so the three lists
    // must keep one order.
    static constexpr const char* cNames[] = {"CavityD",  "CavityE",  "CenterD",  "CenterE",
                                             "EdgeMidD", "EdgeMidE", "EdgeCorD", "EdgeCorE"};
    TBGAPackageDefinition& Pkg = *AGenerator.PackageDef();
    int32_t* const Fields[] = {&Pkg.CavityD,  &Pkg.CavityE,  &Pkg.CenterD,  &Pkg.CenterE,
                               &Pkg.EdgeMidD, &Pkg.EdgeMidE, &Pkg.EdgeCorD, &Pkg.EdgeCorE};
    for (size_t G = 0; G < std::size(Groups); ++G) {
        const TGroupLayout& Group = Groups[G];
        TXPLabel* Title = AddLabel(Group.Title, 16, Group.Top);
        Title->setObjectName(Group.TitleName);
        auto* Bevel = new QFrame(this);
        Bevel->setObjectName(Group.Bevel);
        Bevel->setFrameShape(QFrame::Box);
        Bevel->setFrameShadow(QFrame::Sunken);
        const int Rows = static_cast<int>(Group.Counts.size());
        // The frame grows by 26 per count plus 12: 64 high for a group of two counts, 116 for
        // four.
        Bevel->setGeometry(16, Group.Top + 18, 380, 12 + Rows * 26);
        // Each group's widgets are collected so that ApplyMatrixOptions can enable or disable the
        // whole group at once.
        FGroups[G] = {Title, Bevel};
        int Y = Group.Top + 24;
        for (const auto& [Which, Caption] : Group.Counts) {
            TCounter& C = FCounters[Which];
            TXPLabel* Label = AddLabel(Caption, 28, Y + 3, 270);
            C.Edit = AddEdit((std::string("ed") + cNames[Which]).c_str(), "", "0", 302, Y, false, 0);
            // A layout that leaves no ball is told by these.
            SetCaption(C.Edit, Caption);
            C.Edit->resize(50, C.Edit->height());
            // Read-only with no handlers: a count changes only through its up-down arrows.
            C.Edit->SetReadOnly(true);
            C.Edit->OnEnter = nullptr;
            C.Edit->OnExit = nullptr;
            C.Edit->OnKeyUp = nullptr;
            C.UpDown = new TXPUpDown(this);
            C.UpDown->setObjectName(QString("ud") + cNames[Which]);
            C.UpDown->SetKind(udkVertical);
            C.UpDown->setGeometry(354, Y, 16, C.Edit->height());
            // The counter's index is kept on the arrow control as its Tag.
            C.UpDown->setProperty("Tag", static_cast<int>(Which));
            C.UpDown->OnUpClick = [this, Which = Which](QObject*) { Step(Which, 1); };
            C.UpDown->OnDownClick = [this, Which = Which](QObject*) { Step(Which, -1); };
            FGroups[G].insert(FGroups[G].end(), {Label, C.Edit, C.UpDown});
            // Straight into the fields: the edits show counts, not steps.
            BindInteger(C.Edit, *Fields[Which]).NotWritten();
            Y += 26;
        }
    }
    // A new page starts from no counts and a full plain grid, whatever the records held.
    SyncArrayCounts();
    ApplyMatrixOptions(false);
}

// Position counts steps and is held between 0 and the counter's maximum; a negative maximum counts
// as 0.
void TFrame_BGADrawingOptions::Step(TCount Which, int32_t Delta) {
    TCounter& C = FCounters[Which];
    C.Position = std::clamp(C.Position + Delta, 0, std::max(C.Max, 0));
    // Every arrow click goes through the same sync-and-apply path as the layout's mouse-up.
    udCavityDMouseUp();
}

void TFrame_BGADrawingOptions::udCavityDMouseUp() {
    Guarded([this] {
        SyncArrayCounts();
        ApplyMatrixOptions();
    });
}

void TFrame_BGADrawingOptions::SyncArrayCounts() {
    TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    // Sets a counter's maximum, pulls its position back inside it, and answers the position, which
    // the setter then takes.
    auto Limit = [this](TCount Which, int32_t Max) {
        TCounter& C = FCounters[Which];
        C.Max = std::max(Max, 0);
        C.Position = std::clamp(C.Position, 0, C.Max);
        return C.Position;
    };
    // A 9-row grid allows BallCountToSteps(9, 9) = 5 steps of cavity.
    Pkg.SetCavityD(Limit(eCavityD, BallCountToSteps(Pkg.Rows, Pkg.Rows)));
    Pkg.SetCavityE(Limit(eCavityE, BallCountToSteps(Pkg.Columns, Pkg.Columns)));
    // The thermal array fits the cavity just set.
    Pkg.SetCenterD(Limit(eCenterD, BallCountToSteps(Pkg.Rows, Pkg.CavityD)));
    Pkg.SetCenterE(Limit(eCenterE, BallCountToSteps(Pkg.Columns, Pkg.CavityE)));
    // The border counts are passed on as their positions, with no limit set here.
    Pkg.SetEdgeMidD(FCounters[eEdgeMidD].Position);
    Pkg.SetEdgeMidE(FCounters[eEdgeMidE].Position);
    Pkg.SetEdgeCorD(FCounters[eEdgeCorD].Position);
    Pkg.SetEdgeCorE(FCounters[eEdgeCorE].Position);
    ShowCounts();
}

void TFrame_BGADrawingOptions::ShowCounts() {
    const TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    const int32_t Counts[] = {Pkg.CavityD,  Pkg.CavityE,  Pkg.CenterD,  Pkg.CenterE,
                              Pkg.EdgeMidD, Pkg.EdgeMidE, Pkg.EdgeCorD, Pkg.EdgeCorE};
    // Counts follows the TCount order of FCounters; an arrow is enabled only while its step can
    // still move.
    for (size_t I = 0; I < FCounters.size(); ++I) {
        TCounter& C = FCounters[I];
        C.Edit->SetText(QString::number(Counts[I]));
        C.UpDown->SetUpEnabled(C.Position < C.Max);
        C.UpDown->SetDownEnabled(C.Position > 0);
    }
}

void TFrame_BGADrawingOptions::ApplyMatrixOptions(bool Redraw) {
    TBGAFootprintDefinition& Fp = *FGen.FootprintDef();
    // max with 0 turns an empty selection (index -1) into the first item, the full matrix and the
    // plain grid.
    Fp.MatrixType = static_cast<TMatrixType>(std::max(cbMatrixType->GetItemIndex(), 0));
    Fp.GridType = static_cast<TGridType>(std::max(cbGridType->GetItemIndex(), 0));
    // Perimeter: the cavity; thermally enhanced: and the thermal array; selective: and the border.
    for (size_t G = 0; G < FGroups.size(); ++G)
        for (QWidget* W : FGroups[G]) W->setEnabled(Fp.MatrixType > G);
    // The ball map is rebuilt from the new kinds and counts; the constructor and ControlsWritten
    // skip the redraw.
    FGen.FillPadArray();
    if (Redraw) DrawModel();
}

void TFrame_BGADrawingOptions::ControlsWritten() {
    SyncArrayCounts();
    ApplyMatrixOptions(false);
}

void TFrame_BGADrawingOptions::DrawModel() {
    // The layout shows better without the body over the pads.
    const bool Body = FGen.ComponentBodyEnabled();
    // The body switch is saved and restored around the draw, so the generator keeps the user's
    // choice.
    FGen.SetComponentBodyEnabled(false);
    TFamilyPage::DrawModel();
    FGen.SetComponentBodyEnabled(Body);
}

// ---- Land ----

TFrame_BGAPadDimensions::TFrame_BGAPadDimensions(TFootprintGenerator_BGA& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    AddSection("Pad Diameter", 16, 8, 720);
    AddLabel("The pad diameter can be determined by a number of different methods. ", 16, 30, 720);
    AddLabel(
        "The Maximum Material Condition gives the largest pad size (IPC\u00AE recommended) for a given ball "
        "diameter. The Least Material Condition gives the smallest pad size (IPC\u00AE recommended) for a "
        "given ball diameter. The pad size can also be defined by a percentage reduction of the ball "
        "diameter.",
        16, 52, 720, true);
    AddLabel("Choose here how you would like the pad size to be defined.", 16, 106, 720);
    // All three buttons share one handler, which reads whichever button is checked.
    const auto Clicked = [this] { rbMMCClick(); };
    rbMMC = AddRadioButton("rbMMC", "Use Maximum Material Condition (MMC)", false, 16, 136, Clicked);
    rbLMC = AddRadioButton("rbLMC", "Use Least Material Condition (LMC)", false, 16, 162, Clicked);
    rbReduction = AddRadioButton("rbReduction", "Reduce from nominal ball diameter (B) in percents by ", true,
                                 16, 188, Clicked);
    for (TXPRadioButton* Button : {rbMMC, rbLMC}) Button->resize(320, Button->height());
    rbReduction->resize(380, rbReduction->height());
    // The reduction starts at 20 percent.
    edReduction = AddEdit("edReduction", "", "20", 400, 186, true, 0);
    SetCaption(edReduction, "Reduce from nominal ball diameter (B) in percents");
    edReduction->resize(50, edReduction->height());
    edReduction->OnChange = [this](QObject*) { edReductionChange(); };
    AddLabel("%", 454, 189);
    AddLabel("The pad diameter will be", 16, 230, 170);
    Label_X = AddLabel("Pad Diameter value", 190, 230, 200);
    Label_X->setObjectName("Label_X");
    CaptionValue("X", Label_X, "The pad diameter");

    TBGAPackageDefinition& Pkg = *AGenerator.PackageDef();
    // An empty percentage reduces nothing.
    BindInteger(edReduction, Pkg.ReductionValue).EmptyIsZero().Gives({"ReductionValue"});
}

void TFrame_BGAPadDimensions::ReadLandOption() {
    TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    Pkg.MMCEnabled = rbMMC->GetChecked();
    Pkg.LMCEnabled = rbLMC->GetChecked();
    Pkg.ReductionEnabled = rbReduction->GetChecked();
}

void TFrame_BGAPadDimensions::ControlsRead() {
    ReadLandOption();
    // The land as shown; the chain computes it again from the option. None shown: the chain says why.
    if (!Label_X->GetCaption().isEmpty())
        FGen.FootprintDef()->Xref = StrToLength(Label_X->GetCaption().toStdString(), false);
}

void TFrame_BGAPadDimensions::ShowLand() {
    const long double Land = FGen.FootprintDef()->Xref;
    // An empty label marks a refused calculation or a land too small to draw; ControlsRead then
    // leaves Xref untouched.
    Label_X->SetCaption(FGen.CalculationRefused() || !IsDrawableSize(Land) ? QString() : LengthText(Land));
}

bool TFrame_BGAPadDimensions::SetState_Controls() {
    // std::exchange keeps the earlier flag, so a nested write does not clear an outer one. While
    // the flag is set, the button and edit handlers ignore the changes that writing causes.
    const bool Writing = std::exchange(FWriting, true);
    const bool Result = TFamilyPage::SetState_Controls();
    FWriting = Writing;
    return Result;
}

void TFrame_BGAPadDimensions::ControlsWritten() {
    const TBGAPackageDefinition& Pkg = *FGen.PackageDef();
    rbMMC->SetChecked(Pkg.MMCEnabled);
    rbLMC->SetChecked(Pkg.LMCEnabled);
    rbReduction->SetChecked(Pkg.ReductionEnabled);
    ShowLand();
}

void TFrame_BGAPadDimensions::rbMMCClick() {
    // Ignored while the page is being written, since SetChecked on the buttons lands here too.
    if (FWriting) return;
    Guarded([this] {
        ReadLandOption();
        FGen.CalculateEverything();
        // Writes the recalculated land and options back to the page; FWriting keeps this from
        // re-entering the handler.
        SetState_Controls();
    });
}

void TFrame_BGAPadDimensions::edReductionChange() {
    if (FWriting) return;
    // Text that is no percentage leaves the last one standing, and reading the page then fails;
    // the land of that last one is not shown as if it were the text's.
    if (!Guarded([this] { BindingOf(edReduction)->Read(); })) {
        Label_X->SetCaption("");
        return;
    }
    Guarded([this] {
        // Only the land label and the preview are refreshed, not the whole page.
        FGen.CalculateEverything();
        // The edit being typed into is left as it is.
        ShowLand();
        DrawModel();
    });
}

// ---- Silkscreen ----

TFrame_BGASilkscreen::TFrame_BGASilkscreen(TFootprintGenerator_BGA& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("BGA_SILKSCREEN_PNG")}), FGen(AGenerator) {}

void TFrame_BGASilkscreen::ControlsWritten() {
    // 0.2 here, where the drawing leaves the outline out below 0.25.
    if (FGen.SilkscreenPadGap() >= 0.2L) return;
    // Shows zero in both silkscreen distance edits when the outline would sit closer than 0.2 to
    // the pads.
    ecFootprint_R1->SetText(LengthText(0));
    ecFootprint_R2->SetText(LengthText(0));
}

void RegisterBGAPages() {
    // A function-local static, so one factory lives for the whole program and the pointer handed
    // to SetFamilyPageFactory stays valid.
    static TPageFactory<TFootprintGenerator_BGA, TFrame_BGAPackage, TFrame_BGADrawingOptions,
                        TFrame_BGAPadDimensions, TFrame_BGASilkscreen, TFrame_BGAMechanicalCalc,
                        TFrame_BGACompDetails>
        Pages;
    SetFamilyPageFactory("BGA", &Pages);
}

}  // namespace tessaly
