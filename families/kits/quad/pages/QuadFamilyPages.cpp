/*
 * These pages build their controls in their constructors and bind each edit to a value of the
 * generator's package or footprint record, so the shared page machinery moves numbers in both
 * directions. Reading a page stores what the bindings leave out, such as the pin-1 code or the pad
 * shape. Writing a page sets the radio buttons, the lead-count label, the heading and the trim
 * warning back from the records. Pin-1 pages keep a reference to the record's Pin1 string, so it
 * must outlive the page.
 */
#include "families/kits/quad/pages/QuadFamilyPages.h"

#include <algorithm>
#include <optional>

#include "core/base/NumberText.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Returns the first edit whose objectName equals Name, or null when none does; the Edit lookups of
// the spacing, fillets and land pages all use it.
TXPEdit* FindEdit(const std::vector<TXPEdit*>& Edits, const char* Name) {
    for (TXPEdit* Edit : Edits)
        if (Edit->objectName() == Name) return Edit;
    return nullptr;
}

}  // namespace

// ---- Pin 1 ----

TPin1LocationPage::TPin1LocationPage(TFamilyGeneratorBase& AGenerator, std::string& Pin1,
                                     const TPin1Choice& Choice)
    : TFamilyPage(AGenerator, true), FPin1(Pin1), FChoice(Choice) {}

// Both buttons call the same handler, so a click on either one stores the code of whichever button
// is checked at that moment.
void TPin1LocationPage::AddPin1Location(int X, int Y) {
    AddSection("Pin 1 Location", X, Y, 200);
    RadioButton_SideOfD = AddRadioButton("RadioButton_SideOfD", FChoice.SideCaption, true, X, Y + 24,
                                         [this] { RadioButton_CenterOfEClick(); });
    RadioButton_CenterOfE = AddRadioButton("RadioButton_CenterOfE", FChoice.CentreCaption, false, X, Y + 46,
                                           [this] { RadioButton_CenterOfEClick(); });
    for (TXPRadioButton* Button : {RadioButton_SideOfD, RadioButton_CenterOfE}) Button->resize(190, 17);
}

// Center of E is tested first; when neither button is checked, FPin1 keeps its old code.
void TPin1LocationPage::StorePin1() {
    if (RadioButton_CenterOfE->GetChecked())
        FPin1 = FChoice.CentreCode;
    else if (RadioButton_SideOfD->GetChecked())
        FPin1 = FChoice.SideCode;
}

void TPin1LocationPage::RadioButton_CenterOfEClick() {
    StorePin1();
    DrawModel();
}

void TPin1LocationPage::ControlsRead() { StorePin1(); }

// A Pin1 that matches neither code leaves both buttons as they were.
void TPin1LocationPage::ControlsWritten() {
    if (FPin1 == FChoice.CentreCode)
        RadioButton_CenterOfE->SetChecked(true);
    else if (FPin1 == FChoice.SideCode)
        RadioButton_SideOfD->SetChecked(true);
}

// ---- Lead counts ----

QString LeadCountText(int32_t Leads, bool Pin1Valid, const char* Hint) {
    // The hint is added only when pin 1 is invalid: 44 leads with cPin1HintSideE gives "This
    // package has 44 leads.  Check location of Pin 1 on side E."
    return QString::fromStdString("This package has " + IntToStr(Leads) + " leads" + (Pin1Valid ? "" : Hint));
}

void SetEditInteger(TXPEdit& Edit, int32_t Count) { Edit.SetText(QString::number(Count)); }

void FitEditCount(TXPEdit& Edit, int32_t Multiple, int32_t& Count) {
    const std::optional<int32_t> Typed = WholeNumberOf(Edit.Text());
    if (!Typed) return;
    // With Multiple 4, a typed 10 becomes 10 - 10 % 4 = 8, a typed 4 stays 4, and a typed 3, 0 or
    // -5 becomes 4.
    Count = *Typed < Multiple ? Multiple : *Typed - *Typed % Multiple;
    SetEditInteger(Edit, Count);
}

// The getter reads only First, and the setter writes both, so the two directions stay equal after
// any edit. Both references are captured, so First and Second must outlive the returned value.
TValueRef<long double> BothDirections(long double& First, long double& Second) {
    return {[&First] { return First; },
            [&First, &Second](const long double& Value) {
                First = Value;
                Second = Value;
            },
            {&First, &Second}};
}

TLeadCountPage::TLeadCountPage(TFamilyGeneratorBase& AGenerator, std::function<int32_t()> Count,
                               std::function<bool()> Pin1Valid, const char* Hint)
    : TFamilyPage(AGenerator, true),
      FCount(std::move(Count)),
      FPin1Valid(std::move(Pin1Valid)),
      FHint(Hint) {}

void TLeadCountPage::AddLeadCountLabel(int X, int Y) {
    Label_Nm = AddLabel("This package has 0 leads", X, Y, 420);
}

void TLeadCountPage::UpdateLeadCountLabel() {
    // When no Pin1Valid function was given, the pin is counted as valid and no hint is shown.
    Label_Nm->SetCaption(LeadCountText(FCount(), !FPin1Valid || FPin1Valid(), FHint));
}

// ---- Spacing ----

const TSpacingTexts cHeelSpacingTexts = {
    "The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range from the "
    "Minimum Body Width Range.",
    "The maximum heel spacing is calculated by adding the tolerance on the inner distance between the heels "
    "of the opposing rows of leads to the minimum heel spacing."};
const TSpacingTexts cToeSpacingTexts = {
    "The minimum toe spacing is calculated by subtracting twice the Maximum Lead Length Range from the "
    "Minimum Body Width Range.",
    "The maximum toe spacing is calculated by adding the tolerance on the inner distance between the toes of "
    "the opposing rows of leads to the minimum toe spacing."};

TSpacingPage::TSpacingPage(TFamilyGeneratorBase& AGenerator, const TSpacingTexts& Texts,
                           std::vector<TPageValue> Rows, std::vector<TPagePicture> Pictures)
    : TFamilyPage(AGenerator, true) {
    // Both explanations sit at fixed places above the checkbox, so the rows begin at a fixed y of
    // 156.
    AddLabel(Texts.Minimum, 16, 8, 420, true);
    AddLabel(Texts.Maximum, 16, 64, 420, true);
    checkbox_HeelSpacing =
        AddCheckBox("checkbox_HeelSpacing", "Use calculated values", true, 16, 128, nullptr);
    // Rows are placed 28 apart in the order given; three rows land at y 156, 184 and 212.
    int Y = 156;
    for (TPageValue& Row : Rows) {
        Edits.push_back(AddEdit(Row.Name, Row.Label, "0mm", 16, Y, false, 100));
        // Edits.back() is the edit just made, so each row's value is bound to its own edit.
        BindLength(Edits.back(), std::move(Row.Value));
        Y += 28;
    }
    AddPictures(Pictures);
    // This ties the checkbox to the record's CalculateHeelSpacings together with every row's edit.
    BindSwitch(checkbox_HeelSpacing, AGenerator.FootprintDef()->CalculateHeelSpacings,
               {Edits.begin(), Edits.end()});
}

TXPEdit* TSpacingPage::Edit(const char* Name) const { return FindEdit(Edits, Name); }

// ---- Tolerances ----

std::vector<TPageValue> LeadTolerances(const char* SpanName, TValueRef<long double> Span,
                                       TValueRef<long double> Heels, TValueRef<long double> Width) {
    // Rows are returned in a fixed order: the overall width's tolerance, then the heels', then the
    // lead width's.
    std::vector<TPageValue> Rows;
    Rows.push_back(
        {SpanName, "Tolerance on the overall width of the component, including leads", std::move(Span)});
    Rows.push_back({"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
                    std::move(Heels)});
    Rows.push_back({"ecCB", "Tolerance on the width of the component leads", std::move(Width)});
    return Rows;
}

// ---- Fillets ----

TLeadFilletsPage::TLeadFilletsPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> SideGoal,
                                   const TFilletPictures& Pictures)
    : TFilletsPage(AGenerator, std::move(SideGoal)) {
    // Boxes and pictures are paired by position; the loop stops at the shorter of the two lists.
    const std::vector<TXPGroupBox*> Boxes = PictureBoxes(this);
    for (size_t I = 0; I < Boxes.size() && I < Pictures.size(); ++I) SetPicture(Boxes[I], Pictures[I], true);
}

TGoalsFilletsPage::TGoalsFilletsPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Goals,
                                     std::vector<TPagePicture> Pictures)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    AddLabel(
        "Solder fillet refers to the shape of the solder joint between the component lead and the PCB pad. "
        "Adequate fillet is required to ensure both the strength and reliability of the solder joints. A "
        "solder joint may be described by three fillets: toe, heel, and side.",
        16, 8, 720, true);
    AddLabel(
        "Minimum values for solder fillets at the toe, heel and side of the component lead have been "
        "determined by IPC\u00AE, based on industry empirical knowledge and reliability testing. These "
        "values are displayed below; however they may be adjusted to suit specific conditions.",
        16, 58, 720, true);
    // Three to a row.
    for (size_t I = 0; I < Goals.size(); ++I)
        Edits.push_back(AddEdit(Goals[I].Name, Goals[I].Label, "0mm", 16 + 244 * static_cast<int>(I % 3),
                                110 + 28 * static_cast<int>(I / 3), false, 130));
    // At most three pictures are placed, at x 16, 260 and 504, under two rows of goals. A fifth
    // goal (I = 4), for example, sits at x 260, y 138.
    for (size_t I = 0; I < Pictures.size() && I < 3; ++I)
        AddVariantPicture(Pictures[I].Resource, 16 + 244 * static_cast<int>(I), 172, 230, 150,
                          Pictures[I].Png);
    checkbox_Fillets = AddCheckBox("checkbox_Fillets", "Use default values", true, 16, 334, nullptr);
    // The combo's handler is attached only after the list is filled, so loading the levels stores
    // nothing.
    cbDensityLevel = AddComboBox("cbDensityLevel", "Board density Level", 16, 360, 150);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        FillDensityLevelCombo(*cbDensityLevel);
    }
    cbDensityLevel->OnChange = [this](QObject*) { cbDensityLevelChange(); };

    // The checkbox and the combo are not read with the page. The density level is stored only by
    // cbDensityLevelChange.
    for (size_t I = 0; I < Goals.size(); ++I) BindLength(Edits[I], std::move(Goals[I].Value));
    BindSwitch(checkbox_Fillets, AGenerator.FootprintDef()->CalculateFootprintValuesFromFillets,
               {Edits.begin(), Edits.end()})
        .NotRead();
    BindItemIndex(cbDensityLevel, AGenerator.PackageDef()->DensityLevel).NotRead();
}

// An index of -1 (nothing selected) stores and loads nothing. The goal edits are still rewritten
// from the records, and the preview is redrawn only when the page's controls are live.
void TGoalsFilletsPage::cbDensityLevelChange() {
    const int Index = cbDensityLevel->GetItemIndex();
    if (Index != -1) {
        FGen.PackageDef()->DensityLevel = Index;
        FGen.GetState_FilletValues(Index);
    }
    for (TXPEdit* Goal : Edits) BindingOf(Goal)->Write();
    if (GetState_Controls()) DrawModel();
}

TXPEdit* TGoalsFilletsPage::Edit(const char* Name) const { return FindEdit(Edits, Name); }

// The density level can be changed only while the default values are in use.
void TGoalsFilletsPage::ControlsWritten() { cbDensityLevel->setEnabled(checkbox_Fillets->GetChecked()); }

// ---- Footprint dimensions ----

TLandPatternPage::TLandPatternPage(TFamilyGeneratorBase& AGenerator, std::vector<TLandValue> Values,
                                   TLandHeading Heading, bool PadShape, std::function<bool()> PadsTrimmed,
                                   std::vector<TPagePicture> Pictures)
    : TFamilyPage(AGenerator, true),
      FGen(AGenerator),
      FHeading(std::move(Heading)),
      FPadsTrimmed(std::move(PadsTrimmed)) {
    Label_Heading =
        AddLabel("The footprint has <number of pads> pads and a pitch of 1.27mm", 16, 8, 420, true);
    checkbox_Footprint =
        AddCheckBox("checkbox_Footprint", "Use calculated footprint values", true, 16, 62, nullptr);
    Edits.resize(Values.size());
    Labels.resize(Values.size());
    int Y = 90;
    // The first pass places the dimension rows and the second the spacing rows. Beside rows get
    // their own column at x 216 and their own y, starting at the section top. Two left rows and
    // one beside row start at 114; the next section then starts at max(170, 142) + 6 = 176.
    for (bool Spacing : {false, true}) {
        AddSection(Spacing ? "Pad Spacing" : "Pad Dimensions", 16, Y, 400);
        Y += 24;
        int BesideY = Y;
        for (size_t I = 0; I < Values.size(); ++I) {
            if (Values[I].Spacing != Spacing) continue;
            const int X = Values[I].Beside ? 216 : 16;
            int& RowY = Values[I].Beside ? BesideY : Y;
            Labels[I] = AddLabel(Values[I].Label, X, RowY + 3, 40);
            // The edit sits 44 to the right of its 40-wide label. SetCaption gives it the name its
            // messages use.
            Edits[I] = AddEdit(Values[I].Name, "", "0mm", X + 44, RowY, false, 0);
            SetCaption(Edits[I], Values[I].Label);
            RowY += 28;
        }
        Y = std::max(Y, BesideY) + 6;
    }
    // Without a pad shape both buttons stay null; ControlsRead and ControlsWritten test for that.
    if (PadShape) {
        AddSection("Pad Shape", 16, Y, 400);
        rbRoundedPad =
            AddRadioButton("rbRoundedPad", "Rounded", true, 16, Y + 24, [this] { rbRoundedPadClick(); });
        rbRectangularPad = AddRadioButton("rbRectangularPad", "Rectangular", false, 150, Y + 24,
                                          [this] { rbRoundedPadClick(); });
        Y += 50;
    }
    // The warning sits below the last section and stays hidden until ControlsWritten decides to
    // show it.
    Label_Warning = AddLabel("Warning", 16, Y + 4, 420);
    Label_Warning->SetFontColor(clRed);
    Label_Warning->setVisible(false);
    AddPictures(Pictures);

    for (size_t I = 0; I < Values.size(); ++I) BindLength(Edits[I], std::move(Values[I].Value));
    // Shown after the heading (ControlsWritten); the warning reads the box as it was.
    BindSwitch(checkbox_Footprint, AGenerator.FootprintDef()->CalculateFootprint,
               {Edits.begin(), Edits.end()})
        .NotRead()
        .NotWritten();
}

void TLandPatternPage::rbRoundedPadClick() {
    // Any state other than Rounded checked stores the rectangular shape.
    FGen.SetPadShape(rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular);
    DrawModel();
}

TXPEdit* TLandPatternPage::Edit(const char* Name) const { return FindEdit(Edits, Name); }

// Labels is parallel to Edits, so the label of the matching edit is returned.
TXPLabel* TLandPatternPage::EditLabel(const char* Name) const {
    for (size_t I = 0; I < Edits.size(); ++I)
        if (Edits[I]->objectName() == Name) return Labels[I];
    return nullptr;
}

void TLandPatternPage::RecaptionEdit(const char* Name, const QString& Caption) {
    // Name must belong to one of the page's edits, because the label found is dereferenced without
    // a check.
    EditLabel(Name)->SetCaption(Caption);
    Recaption(Edit(Name), Caption);
}

void TLandPatternPage::ControlsRead() {
    if (rbRoundedPad != nullptr)
        FGen.SetPadShape(rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular);
}

void TLandPatternPage::ControlsWritten() {
    // The heading is rebuilt on each write from the current count, noun and pitch, so it follows
    // any change to the package record.
    Label_Heading->SetCaption(
        QString::fromStdString("The footprint has " + IntToStr(FHeading.Count()) + " " + FHeading.Noun +
                               " and a pitch (P) of " + FormatFixed(FHeading.Pitch(), FHeading.Decimals) +
                               "mm. You can modify here the calculated dimensions of the footprint."));
    // Writing the checkbox here, before the warning test, makes the warning follow the record's
    // CalculateFootprint rather than the box's earlier state.
    BindingOf(checkbox_Footprint)->Write();
    // A page without a trim test never warns; otherwise the warning needs calculated values and
    // pads that were reported as trimmed.
    const bool Warn = FPadsTrimmed && checkbox_Footprint->GetChecked() && FPadsTrimmed();
    Label_Warning->setVisible(Warn);
    Label_Warning->SetCaption(Warn ? "Pads are trimmed to prevent from extending under body" : "");
    if (rbRoundedPad != nullptr) {
        // Any shape other than rectangular checks the Rounded button.
        if (FGen.PadShape() == host::eRectangular)
            rbRectangularPad->SetChecked(true);
        else
            rbRoundedPad->SetChecked(true);
    }
}

// ---- Helpers ----

TXPLabel* LabelWithCaption(const QWidget* Page, const QString& Caption) {
    // Only the page's direct child labels are searched, and the first one whose caption matches
    // exactly is returned.
    for (TXPLabel* Label : ChildrenOf<TXPLabel>(Page))
        if (Label->GetCaption() == Caption) return Label;
    return nullptr;
}

// Only direct children are returned, in the order they were made; TLeadFilletsPage relies on this
// order to match boxes to pictures.
std::vector<TXPGroupBox*> PictureBoxes(const QWidget* Page) { return ChildrenOf<TXPGroupBox>(Page); }

}  // namespace tessaly
