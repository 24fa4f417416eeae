/*
 * Provides the building blocks shared by the no-lead family pages: labelled edits and min/max
 * ranges, stacked text blocks, and a state read that runs the chain before the page's own
 * refusals. Built on them are the fillet page with no-lead pictures, the periphery page whose
 * density combo loads the default fillet goals, the heel spacing page, and the footprint page
 * whose "use calculated" switch governs its land edits. Values move through bindings: each edit is
 * tied to a record field and read into it, with AfterRead callbacks and NotRead marks deciding
 * what a read does.
 */
#include "families/kits/nolead/pages/NoLeadPages.h"

#include <QLabel>
#include <stdexcept>

#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Width of the "Minimum"/"Maximum" labels; the edit starts this far to the right of its label, at
// 86 for X = 16.
constexpr int cRangeEditLabelWidth = 70;

}  // namespace

// The label is optional: with a null Label only the edit is hidden or shown.
void TLabelledEdit::SetVisible(bool Visible) const {
    if (Label != nullptr) Label->setVisible(Visible);
    Edit->setVisible(Visible);
}

void TLabelledRange::SetVisible(bool Visible) const {
    Title->setVisible(Visible);
    Min.SetVisible(Visible);
    Max.SetVisible(Visible);
}

// Pages that never called LetRefusedValuesPass read as the base does.
bool TNoLeadPage::GetState_Controls() {
    if (!FRefusedValuesPass) return TFamilyPage::GetState_Controls();
    // The order matters. ControlsRead stores page-only values such as the pad shape before
    // Calculate runs the chain on them, and RefuseOwnValues comes last. GuardedRead's result is
    // the page's state.
    return GuardedRead([this] {
        ReadControls();
        ControlsRead();
        Calculate();
        RefuseOwnValues();
    });
}

// ---- Builders ----

TLabelledEdit TNoLeadPage::AddLabelledEdit(const char* Name, const QString& Label, int X, int Y, bool Enabled,
                                           int LabelWidth) {
    TLabelledEdit Result;
    // The label is set 3 pixels lower so that its text lines up with the edit beside it.
    Result.Label = AddLabel(Label, X, Y + 3, LabelWidth);
    Result.Edit = AddEdit(Name, "", "0mm", X + LabelWidth, Y, Enabled, 0);
    // The edit takes its label as its caption, which messages built with FieldCaption use to name
    // the field.
    SetCaption(Result.Edit, Label);
    return Result;
}

TLabelledRange TNoLeadPage::AddLabelledRange(const char* MinName, const char* MaxName, const QString& Title,
                                             int X, int Y) {
    TLabelledRange Result;
    // The title sits on its own line, with Minimum at X and Maximum 200 to the right, both 18
    // below. The captions join the title and the bound, as in "Body Span Range (E) Minimum".
    Result.Title = AddLabel(Title, X, Y);
    Result.Min = AddLabelledEdit(MinName, "Minimum", X, Y + 18, true, cRangeEditLabelWidth);
    Result.Max = AddLabelledEdit(MaxName, "Maximum", X + 200, Y + 18, true, cRangeEditLabelWidth);
    SetCaption(Result.Min.Edit, Title + " Minimum");
    SetCaption(Result.Max.Edit, Title + " Maximum");
    return Result;
}

// Stacks wrapped labels of a fixed height 8 pixels apart and returns the Y below the last one. For
// example, two texts 40 high from Y = 8 leave Y = 104, where the caller continues.
int TNoLeadPage::AddTexts(const std::vector<QString>& Texts, int X, int Y, int Width, int Height) {
    for (const QString& Text : Texts) {
        AddLabel(Text, X, Y, Width, true)->resize(Width, Height);
        Y += Height + 8;
    }
    return Y;
}

// ---- Solder fillets ----

TNoLeadFilletsPage::TNoLeadFilletsPage(TFamilyGeneratorBase& AGenerator)
    : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {
    // The common page shows a gull-wing foot; these terminals end under the body edge.
    const std::pair<const char*, const char*> Pictures[] = {{"SOIC_FILLETTOE_PNG", "NOLEAD_FILLETTOE_PNG"},
                                                            {"SOIC_FILLETHEEL_PNG", "NOLEAD_FILLETHEEL_PNG"},
                                                            {"SOIC_FILLETSIDE_PNG", "NOLEAD_FILLETSIDE_PNG"}};
    // Scans the labels named "Image" and swaps each known gull-wing resource for its no-lead one;
    // a picture outside a group box, or with another resource, stays.
    for (QLabel* Picture : findChildren<QLabel*>("Image")) {
        auto* Group = dynamic_cast<TXPGroupBox*>(Picture->parentWidget());
        for (const auto& [From, To] : Pictures)
            if (Group != nullptr && Picture->property("resourceName").toString() == From)
                SetPicture(Group, To, true);
    }
}

// ---- The periphery ----

TPeripheryFilletsPage::TPeripheryFilletsPage(TFamilyGeneratorBase& AGenerator,
                                             TValueRef<long double> Periphery,
                                             const TPeripheryPageTexts& Texts,
                                             std::function<void()> LevelRead)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator) {
    AddTexts(Texts.Explanation, 16, 8, 720);
    ecPeriphery = AddEdit("ecPeriphery", "Periphery", "0mm", 16, 116, false, 120);
    AddPicture(Texts.Front.Resource().c_str(), 16, 146, 350, 170, Texts.Front.Png)->setObjectName("Image1");
    AddPicture(Texts.Side.Resource().c_str(), 384, 146, 350, 170, Texts.Side.Png)->setObjectName("Image2");
    checkbox_Fillets = AddCheckBox("checkbox_Fillets", Texts.BoxCaption, true, 16, 330, nullptr);
    cbDensityLevel = AddComboBox("cbDensityLevel", Texts.LevelLabel, 16, 356, 150);
    {
        // Filling the combo selects an item; the scope keeps that selection from counting as a
        // user change.
        TFormLoadScope Loading;  // the design selection fires nothing
        FillDensityLevelCombo(*cbDensityLevel);
    }
    cbDensityLevel->OnChange = [this](QObject*) { cbDensityLevelChange(); };

    TFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // With LevelRead the level is bound, and so read, before the periphery, and its callback runs
    // first. Without it the level is only written, never read, and the periphery is bound first.
    if (LevelRead) {
        BindItemIndex(cbDensityLevel, AGenerator.PackageDef()->DensityLevel).AfterRead(std::move(LevelRead));
        BindLength(ecPeriphery, std::move(Periphery));
    } else {
        BindLength(ecPeriphery, std::move(Periphery));
        BindItemIndex(cbDensityLevel, AGenerator.PackageDef()->DensityLevel).NotRead();
    }
    // The switch is not read back here; ControlsWritten keeps the periphery editable only while
    // the defaults are off.
    BindSwitch(checkbox_Fillets, Fp.CalculateFootprintValuesFromFillets, {ecPeriphery}).NotRead();
}

void TPeripheryFilletsPage::cbDensityLevelChange() {
    const int Index = cbDensityLevel->GetItemIndex();
    // -1 means no selection: nothing is stored, but the periphery is still rewritten and the page
    // read.
    if (Index != -1) {
        FGen.PackageDef()->DensityLevel = Index;
        // Loads the level's default fillet goals into the records, which the rewritten periphery
        // edit then shows.
        FGen.GetState_FilletValues(Index);
    }
    BindingOf(ecPeriphery)->Write();
    // Redraws only when the page reads without a refusal.
    if (GetState_Controls()) DrawModel();
}

void TPeripheryFilletsPage::ControlsWritten() {
    // The level chooses the goal only while the defaults are used; otherwise the typed goal stands.
    cbDensityLevel->setEnabled(checkbox_Fillets->GetChecked());
    ecPeriphery->setEnabled(!checkbox_Fillets->GetChecked());
}

// The family's goal sentence ends the first paragraph; both pictures are fixed resources.
TPeripheryPageTexts PullbackPeripheryTexts(const char* GoalSentence) {
    const QString First =
        QString(
            "Solder fillet refers to the shape of the solder joint between the component lead and "
            "the PCB pad. Adequate fillet is required to ensure both the strength and reliability "
            "of the solder joints. ") +
        GoalSentence;
    return {
        {First,
         "Minimum values for solder fillets at the periphery of the component lead have been determined by "
         "IPC\u00AE, based on industry empirical knowledge and reliability testing. These values are "
         "displayed below; however they may be adjusted to suit specific conditions."},
        "Use default values",
        "Board density Level",
        FixedPicture("PERIPHERY_FILLET_FRONT_PNG"),
        FixedPicture("PERIPHERY_FILLET_SIDE_PNG")};
}

// ---- Heel spacing ----

TNoLeadHeelSpacingPage::TNoLeadHeelSpacingPage(TFamilyGeneratorBase& AGenerator,
                                               std::vector<TPageValue> Spans,
                                               const std::vector<QString>& Texts,
                                               std::vector<TPagePicture> Pictures, const char* Section)
    : TNoLeadPage(AGenerator, true) {
    // The controls continue below the explanation texts, wherever their heights left Y.
    int Y = AddTexts(Texts, 16, 8, 420);
    checkbox_HeelSpacing =
        AddCheckBox("checkbox_HeelSpacing", cUseCalculatedValuesCaption, true, 16, Y + 4, nullptr);
    Y += 32;
    if (Section != nullptr) {
        AddSection(Section, 16, Y, 400);
        Y += 24;
    }
    for (TPageValue& Span : Spans) {
        Edits.push_back(AddEdit(Span.Name, Span.Label, "0mm", 16, Y, false, 110));
        BindLength(Edits.back(), std::move(Span.Value));
        Y += 28;
    }
    AddPictures(Pictures);
    // The switch governs every span edit created above.
    BindSwitch(checkbox_HeelSpacing, AGenerator.FootprintDef()->CalculateHeelSpacings,
               {Edits.begin(), Edits.end()});
}

// Looks a span edit up by its object name; returns null when none matches.
TXPEdit* TNoLeadHeelSpacingPage::Edit(const char* Name) const {
    for (TXPEdit* E : Edits)
        if (E->objectName() == Name) return E;
    return nullptr;
}

// ---- Footprint dimensions ----

TNoLeadFootprintCalcPage::TNoLeadFootprintCalcPage(TFamilyGeneratorBase& AGenerator,
                                                   std::vector<TPageValue> Pads,
                                                   std::vector<TPageValue> Spacing, bool PadShape,
                                                   std::vector<TPagePicture> Pictures)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator) {
    Label_Heading = AddLabel("The footprint has <number of pads> pads", 16, 8, 420, true);
    checkbox_Footprint =
        AddCheckBox("checkbox_Footprint", "Use calculated footprint values", true, 16, 62, nullptr);
    int Y = 90;
    // The land edits of both sections, handed to the switch so that it governs them all.
    std::vector<QWidget*> Governed;
    for (auto* Section : {&Pads, &Spacing}) {
        // An empty section gets no heading and takes no space.
        if (Section->empty()) continue;
        AddSection(Section == &Pads ? "Pad Dimensions" : "Pad Spacing", 16, Y, 400);
        Y += 24;
        for (TPageValue& Row : *Section) {
            Lands.push_back(AddLabelledEdit(Row.Name, Row.Label, 16, Y, false, 44));
            BindLength(Lands.back().Edit, std::move(Row.Value));
            Governed.push_back(Lands.back().Edit);
            Y += 28;
        }
        Y += 6;
    }
    if (PadShape) {
        AddSection("Pad Shape", 16, Y, 400);
        // A click stores the shape at once and redraws, without a full page read.
        const auto Click = [this] {
            StorePadShape();
            DrawModel();
        };
        rbRoundedPad = AddRadioButton("rbRoundedPad", "Rounded", true, 16, Y + 24, Click);
        rbRectangularPad = AddRadioButton("rbRectangularPad", "Rectangular", false, 150, Y + 24, Click);
        Y += 50;
    }
    Label_Warning = AddLabel("Warning", 16, Y + 4, 420);
    Label_Warning->SetFontColor(clRed);
    Label_Warning->setVisible(false);
    AddPictures(Pictures);

    BindSwitch(checkbox_Footprint, AGenerator.FootprintDef()->CalculateFootprint, Governed).NotRead();
}

// Throws out_of_range for an unknown name, since callers receive a reference.
const TLabelledEdit& TNoLeadFootprintCalcPage::Land(const char* Name) const {
    for (const TLabelledEdit& L : Lands)
        if (L.Edit->objectName() == Name) return L;
    throw std::out_of_range(std::string("no land edit ") + Name);
}

void TNoLeadFootprintCalcPage::StorePadShape() {
    FGen.SetPadShape(rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular);
}

void TNoLeadFootprintCalcPage::ControlsRead() {
    // rbRoundedPad is null when the page was built without PadShape.
    if (rbRoundedPad != nullptr) StorePadShape();
}

void TNoLeadFootprintCalcPage::ControlsWritten() {
    Label_Heading->SetCaption(Heading());
    const QString Text = Warning();
    // The warning label appears only when Warning() returns text.
    Label_Warning->setVisible(!Text.isEmpty());
    Label_Warning->SetCaption(Text);
    if (rbRoundedPad != nullptr) {
        // The radios follow the generator: rectangular checks its own button, and any other shape
        // shows as rounded.
        if (FGen.PadShape() == host::eRectangular)
            rbRectangularPad->SetChecked(true);
        else
            rbRoundedPad->SetChecked(true);
    }
}

}  // namespace tessaly
