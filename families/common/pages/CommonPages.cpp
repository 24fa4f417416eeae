/*
 * Shared wizard pages that each family creates with its own record fields: heel spacing, solder
 * fillets, component tolerances, IPC tolerances, footprint dimensions, silkscreen, mechanical
 * layers and name and description. Each constructor places controls at fixed coordinates, then
 * binds each control to a TValueRef, a getter and setter pair with a list of record fields, or
 * directly to a record field. BindSwitch links a "use calculated" box to a record switch and to
 * the edits it governs. NotRead and NotWritten take a binding out of the automatic read or write,
 * and the page code then moves that value itself. ControlsWritten overrides run after a page's
 * values are written, to fix headings, warnings and enabled states that depend on them.
 */
#include "families/common/pages/CommonPages.h"

#include <cstring>

#include "core/base/NumberText.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// One caption shared by the heel spacing page and the three groups of the mechanical page.
constexpr const char* cUseCalculatedValues = "Use calculated values";

// The component tolerances heading with the sentence that announces the rows.
QString AnnouncingRows() {
    // The row-announcing sentence is added directly to the shared component tolerances text.
    return QString(cComponentTolerancesText) + " Three component tolerances are taken into consideration: ";
}

// Linear search by Qt object name. It returns the first match, or nullptr when no edit has that
// name.
TXPEdit* FindEdit(const std::vector<TXPEdit*>& Edits, const char* Name) {
    for (TXPEdit* Edit : Edits)
        if (Edit->objectName() == Name) return Edit;
    return nullptr;
}

}  // namespace

// ---- Heel spacing ----

THeelSpacingPage::THeelSpacingPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> Smin,
                                   TValueRef<long double> Smax, std::vector<TPagePicture> Pictures,
                                   THeelSpacingTexts Texts, TRefresh Refresh)
    : TFamilyPage(AGenerator, true) {
    // The two texts come from the family, so each family explains its own minimum and maximum
    // rule.
    AddLabel(Texts.Minimum, 16, 8, 420, true);
    AddLabel(Texts.Maximum, 16, 64, 420, true);
    checkbox_HeelSpacing = AddCheckBox("checkbox_HeelSpacing", cUseCalculatedValues, true, 16, 128, nullptr);
    ecSmin = AddEdit("ecSmin", "S Minimum", "0mm", 16, 156, false, 100);
    ecSmax = AddEdit("ecSmax", "S Maximum", "0mm", 16, 184, false, 100);
    AddPictures(Pictures);

    // The spacing values arrive as TValueRefs, so a family can point them at any field or computed
    // getter.
    BindLength(ecSmin, std::move(Smin));
    BindLength(ecSmax, std::move(Smax));
    // Both S edits are governed by the footprint record's CalculateHeelSpacings switch; Refresh is
    // passed through to the switch binding.
    BindSwitch(checkbox_HeelSpacing, AGenerator.FootprintDef()->CalculateHeelSpacings, {ecSmin, ecSmax},
               Refresh);
}

// ---- Solder fillets ----

TFilletsPage::TFilletsPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> SideGoal,
                           std::array<const char*, 3> Pictures)
    : TFilletsPage(AGenerator,
                   {AGenerator.PackageDef()->JTmin, AGenerator.PackageDef()->JHmin, std::move(SideGoal),
                    AGenerator.FootprintDef()->CalculateFootprintValuesFromFillets,
                    AGenerator.PackageDef()->DensityLevel},
                   Pictures) {}

// Main constructor; the other constructor fills Values from the package JTmin and JHmin and the
// footprint's CalculateFootprintValuesFromFillets switch.
TFilletsPage::TFilletsPage(TFamilyGeneratorBase& AGenerator, TFilletValues Values,
                           std::array<const char*, 3> Pictures)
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
    // The goal edits start disabled; the switch binding at 481 governs all three.
    ecJTmin = AddEdit("ecJTmin", "Toe Fillet (JT Min)", "0.25mm", 16, 116, false, 120);
    ecJHmin = AddEdit("ecJHmin", "Heel Fillet (JH Min)", "0.25mm", 260, 116, false, 120);
    ecJSmin = AddEdit("ecJSmin", "Side Fillet (JS Min)", "0.25mm", 504, 116, false, 120);
    // Pictures are placed in toe, heel, side order at the same x positions as the three edits
    // above them.
    AddPicture(Pictures[0], 16, 146, 230, 170);
    AddPicture(Pictures[1], 260, 146, 230, 170);
    AddPicture(Pictures[2], 504, 146, 230, 170);
    checkbox_Fillets = AddCheckBox("checkbox_Fillets", "Use default values", true, 16, 330, nullptr);
    cbDensityLevel = AddComboBox("cbDensityLevel", "Board density Level", 16, 356, 150);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        FillDensityLevelCombo(*cbDensityLevel);
    }
    // Attached after the filling block, so filling the list never runs the handler.
    cbDensityLevel->OnChange = [this](QObject*) { cbDensityLevelChange(); };

    BindLength(ecJTmin, std::move(Values.Toe));
    BindLength(ecJHmin, std::move(Values.Heel));
    BindLength(ecJSmin, std::move(Values.Side));
    // The box is not read by its binding. Its value reaches UseDefaults only through code outside
    // this binding.
    BindSwitch(checkbox_Fillets, std::move(Values.UseDefaults), {ecJTmin, ecJHmin, ecJSmin}).NotRead();
    // The list index is written to the page but never read back by the binding.
    // UpdateFromDensityLevel stores the level when the selection changes.
    BindItemIndex(cbDensityLevel, std::move(Values.Level)).NotRead();
}

void TFilletsPage::UpdateFromDensityLevel() {
    const int Index = cbDensityLevel->GetItemIndex();
    // -1 means no selection, and then neither the record nor the fillet values change.
    if (Index == -1) return;
    FGen.PackageDef()->DensityLevel = Index;
    // Asks the generator to load the fillet goals for this level, after the level itself has been
    // stored.
    FGen.GetState_FilletValues(Index);
}

// Order matters: store the level, write the goal edits from the record it loaded, then read the
// controls back and redraw only when GetState_Controls returns true.
void TFilletsPage::cbDensityLevelChange() {
    UpdateFromDensityLevel();
    for (TXPEdit* Edit : {ecJTmin, ecJHmin, ecJSmin}) BindingOf(Edit)->Write();
    if (GetState_Controls()) DrawModel();
}

// The density list can be used only while default values are in use.
void TFilletsPage::ControlsWritten() { cbDensityLevel->setEnabled(checkbox_Fillets->GetChecked()); }

// ---- Component tolerances ----

TPackageCalcPage::TPackageCalcPage(TFamilyGeneratorBase& AGenerator, const QString& Heading)
    : TFamilyPage(AGenerator, true) {
    // Common part of every tolerances variant: the heading, then the box at y 70 that the rows
    // under it depend on.
    AddLabel(Heading, 16, 8, 720, true);
    checkbox_CompTolerance =
        AddCheckBox("checkbox_CompTolerance", "Use calculated component tolerances", true, 16, 70, nullptr);
}

// Rows under the standard heading. With Hundredths set, each row shows its value rounded to 0.01.
TPackageCalcPage::TPackageCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Rows,
                                   bool Hundredths)
    : TPackageCalcPage(AGenerator, AnnouncingRows()) {
    AddRows(std::move(Rows), Hundredths);
    BindEdits(AGenerator);
}

// Rows under a heading the family supplies, never rounded, with a Refresh passed to the switch.
TPackageCalcPage::TPackageCalcPage(TFamilyGeneratorBase& AGenerator, const char* Heading,
                                   std::vector<TPageValue> Rows, TRefresh Refresh)
    : TPackageCalcPage(AGenerator, QString(Heading)) {
    AddRows(std::move(Rows), false);
    BindEdits(AGenerator, Refresh);
}

void TPackageCalcPage::AddRows(std::vector<TPageValue> Rows, bool Hundredths) {
    // Rows start at y 100 and are 28 apart, so the third row sits at y 156.
    int Y = 100;
    for (TPageValue& Row : Rows) {
        TXPEdit* Edit = AddEdit(Row.Name, Row.Label, "0mm", 16, Y, false, 520);
        Edits.push_back(Edit);
        Y += 28;
        if (Hundredths) {
            // Shown to whole hundredths of a millimetre, ties to even; read back as shown.
            const auto Get = Row.Value.Get;
            // Only the getter rounds; the setter is the row's own. For example, 0.126 divided by
            // 0.01 is 12.6, rounds to 13 and shows as 0.13, and reading the page stores that 0.13.
            BindLength(Edit, {[Get] { return static_cast<long double>(Round(Get() / 0.01L)) * 0.01L; },
                              Row.Value.Set, Row.Value.Fields});
        } else {
            BindLength(Edit, Row.Value);
        }
    }
}

// Side rows each put a text line above a row of edits spaced 200 apart. Plain rows follow with
// their label above an uncaptioned edit. Each row takes 62 units of height.
TPackageCalcPage::TPackageCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TSideTolerances> SideRows,
                                   std::vector<TPageValue> Rows)
    : TPackageCalcPage(AGenerator, AnnouncingRows()) {
    int Y = 100;
    for (TSideTolerances& Row : SideRows) {
        AddLabel(Row.Text, 16, Y, 520, true);
        int X = 16;
        for (TPageValue& Side : Row.Sides) {
            Edits.push_back(AddEdit(Side.Name, Side.Label, "0mm", X, Y + 22, false, 70));
            BindLength(Edits.back(), Side.Value);
            X += 200;
        }
        Y += 62;
    }
    for (TPageValue& Row : Rows) {
        AddLabel(Row.Label, 16, Y, 520, true);
        // The empty caption with width 0 leaves the label added above as the only visible text.
        Edits.push_back(AddEdit(Row.Name, "", "0mm", 16, Y + 22, false, 0));
        BindLength(Edits.back(), Row.Value);
        Y += 62;
    }
    BindEdits(AGenerator);
}

// Governs exactly the edits collected so far. Every constructor calls it after its rows are added,
// and the heading-only constructor does not call it.
void TPackageCalcPage::BindEdits(TFamilyGeneratorBase& AGenerator, TRefresh Refresh) {
    BindSwitch(checkbox_CompTolerance, AGenerator.FootprintDef()->CalculateCompTolerances,
               {Edits.begin(), Edits.end()}, Refresh);
}

// Lets families reach a row's edit by the name they gave it. The result is nullptr when no row has
// that name.
TXPEdit* TPackageCalcPage::Edit(const char* Name) const { return FindEdit(Edits, Name); }

// ---- IPC tolerances ----

TTolerancesPage::TTolerancesPage(TFamilyGeneratorBase& AGenerator)
    : TTolerancesPage(AGenerator, AGenerator.FootprintDef()->CYExcess) {}

// The courtyard excess is a parameter so a family can bind it to a package field; the one-argument
// constructor uses the footprint record's CYExcess.
TTolerancesPage::TTolerancesPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> CourtyardExcess)
    : TFamilyPage(AGenerator, true) {
    AddLabel(
        "IPC\u00AE specifies certain tolerances for a number of standardized surface-mount package types. "
        "These tolerances are assumed by this wizard in order to calculate a corresponding PCB footprint.",
        16, 8, 720, true);
    AddLabel(
        "You can modify here the tolerances related to fabrication and placement. Such modification may "
        "result in the creation of non IPC\u00AE compliant PCB footprints.",
        16, 48, 720, true);
    checkbox_Tolerances = AddCheckBox("checkbox_Tolerances", "Use Default Values", true, 16, 96, nullptr);
    AddSection("Fabrication Tolerance Assumption", 16, 124, 720);
    // Width 0 hides the edit's own label; SetCaption names it, and the text beside it explains it.
    ecF = AddEdit("ecF", "", "0.1mm", 16, 146, false, 0);
    SetCaption(ecF, "Fabrication Tolerance Assumption");
    AddLabel(
        "This allowance may be adjusted according to the accuracy of the PCB fabricator to reproduce the PCB "
        "footprint dimensions on the printed board.",
        140, 146, 600, true);
    AddSection("Placement Tolerance Assumption ", 16, 196, 720);
    ecP = AddEdit("ecP", "", "0.1mm", 16, 218, false, 0);
    SetCaption(ecP, "Placement Tolerance Assumption");
    AddLabel(
        "This allowance may be adjusted according to the accuracy of the assembler to center the component "
        "on the PCB footprint.",
        140, 218, 600, true);
    AddSection("Courtyard Excess", 16, 268, 720);
    ecCYExcess = AddEdit("ecCYExcess", "", "0.25mm", 16, 290, false, 0);
    SetCaption(ecCYExcess, "Courtyard Excess");
    // The long courtyard text gets an explicit height of 80 so it has room to wrap.
    AddLabel(
        "The Courtyard of a PCB footprint defines the area required for electrical and mechanical clearance "
        "of both the component and its footprint. The dimensions of the courtyard boundary are calculated by "
        "the addition of a courtyard excess to the maximum dimensions of the combined component and "
        "footprint. The value of the courtyard excess differs according to the density level of the printed "
        "circuit board.",
        140, 290, 600, true)
        ->resize(600, 80);

    TPackageDefinition& Pkg = *AGenerator.PackageDef();
    TFootprintDefinition& Fp = *AGenerator.FootprintDef();
    BindLength(ecF, Pkg.F);
    BindLength(ecP, Pkg.P);
    BindLength(ecCYExcess, std::move(CourtyardExcess));
    // The box stands for both switches; it shows the first.
    BindSwitch(checkbox_Tolerances, Fp.CalculateDefaultTolerances, {ecF, ecP, ecCYExcess}).AfterRead([&Fp] {
        // After the box is read, the courtyard excess switch copies the default tolerances switch,
        // so one box drives both switches.
        Fp.CalculateCourtyardExcess = Fp.CalculateDefaultTolerances;
    });
}

// ---- Footprint dimensions ----

TFootprintCalcPage::TFootprintCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Pads,
                                       std::vector<TPageValue> Spacing, std::function<int32_t()> LeadCount,
                                       std::function<long double()> Pitch, std::function<bool()> PadsTrimmed,
                                       std::vector<TPagePicture> Pictures)
    : TFamilyPage(AGenerator, true),
      FLeadCount(std::move(LeadCount)),
      FPitch(std::move(Pitch)),
      FPadsTrimmed(std::move(PadsTrimmed)) {
    // Placeholder; ControlsWritten writes the real lead count and pitch.
    Label_Heading =
        AddLabel("The footprint has <number of pads> pads and a pitch of 1.27mm", 16, 8, 420, true);
    checkbox_Footprint =
        AddCheckBox("checkbox_Footprint", "Use calculated footprint values", true, 16, 62, nullptr);
    // Each section adds 24 for its heading, 28 per row and 6 after the section. With two pad rows
    // and one spacing row, the headings sit at 90 and 176, the rows at 114, 142 and 200, and the
    // warning ends up at y 242.
    int Y = 90;
    for (auto* Section : {&Pads, &Spacing}) {
        // Section headings are chosen by comparing the address of the vector being walked.
        AddSection(Section == &Pads ? "Pad Dimensions" : "Pad Spacing", 16, Y, 400);
        Y += 24;
        for (TPageValue& Row : *Section) {
            Edits.push_back(AddEdit(Row.Name, Row.Label, "0mm", 16, Y, false, 44));
            BindLength(Edits.back(), Row.Value);
            Y += 28;
        }
        Y += 6;
    }
    // Placed under the last row and hidden until ControlsWritten finds trimmed pads.
    Label_Warning = AddLabel("Warning", 16, Y + 8, 420);
    Label_Warning->SetFontColor(clRed);
    Label_Warning->setVisible(false);
    AddPictures(Pictures);

    // Shown after the heading (ControlsWritten); the warning reads the box as it was.
    BindSwitch(checkbox_Footprint, AGenerator.FootprintDef()->CalculateFootprint,
               {Edits.begin(), Edits.end()})
        .NotRead()
        .NotWritten();
}

TXPEdit* TFootprintCalcPage::Edit(const char* Name) const { return FindEdit(Edits, Name); }

// Pitch here is formatted with 2 decimals, and the heading speaks of leads.
void TFootprintCalcPage::ControlsWritten() {
    Label_Heading->SetCaption(QString::fromStdString(
        "The footprint has " + IntToStr(FLeadCount()) + " leads and a pitch (P) of " +
        FormatFixed(FPitch(), 2) + "mm. You can modify here the calculated dimensions of the footprint."));
    // Written explicitly after the heading, since the binding is marked NotWritten. The warning
    // then reads the box in its freshly written state.
    BindingOf(checkbox_Footprint)->Write();
    // The warning shows only when calculated values are in use and the family reports that pads
    // were trimmed.
    const bool Warn = checkbox_Footprint->GetChecked() && FPadsTrimmed();
    Label_Warning->setVisible(Warn);
    Label_Warning->SetCaption(Warn ? "Pads are trimmed to prevent from extending under body" : "");
}

// ---- Silkscreen ----

TSilkscreenPage::TSilkscreenPage(TFamilyGeneratorBase& AGenerator, std::vector<TPagePicture> Pictures,
                                 std::optional<TValueRef<long double>> LineWidth)
    : TFamilyPage(AGenerator, true) {
    AddLabel(
        "The recommended silkscreen dimensions have been calculated based on the above selection of package "
        "and dimensions.",
        16, 8, 420, true);
    AddLabel(
        "On this page you can further refine the silkscreen aspect by defining the used line width and by "
        "modifying the calculated silkscreen dimensions.",
        16, 58, 420, true);
    ecSilkscreenWidth = AddEdit("ecSilkscreenWidth", "Silkscreen Line Width", "0mm", 16, 116, true, 150);
    checkbox_SilkscreenDimension = AddCheckBox(
        "checkbox_SilkscreenDimension", "Use calculated silkscreen dimensions", true, 16, 150, nullptr);
    ecFootprint_R1 = AddEdit("ecFootprint_R1", "R1", "0mm", 16, 178, false, 150);
    ecFootprint_R2 = AddEdit("ecFootprint_R2", "R2 ", "0mm", 16, 206, false, 150);
    AddPictures(Pictures);

    TFootprintDefinition& Fp = *AGenerator.FootprintDef();
    BindLength(ecFootprint_R1, Fp.R1ref);
    BindLength(ecFootprint_R2, Fp.R2ref);
    // A line width supplied by the family replaces the footprint record's SilkscreenWidth.
    BindLength(ecSilkscreenWidth,
               LineWidth ? std::move(*LineWidth) : TValueRef<long double>(Fp.SilkscreenWidth));
    // The box governs only R1 and R2; the line width edit stays editable either way.
    BindSwitch(checkbox_SilkscreenDimension, Fp.CalculateSilkscreen, {ecFootprint_R1, ecFootprint_R2});
}

// Must be called before the label is used. Pages that never call it have no FDrawn, and DrawModel
// then skips the caption.
void TSilkscreenPage::TellWhatIsDrawn(std::function<std::string()> Drawn) {
    FDrawn = std::move(Drawn);
    Label_SilkscreenDrawn = AddLabel("", 16, 240, 420, true);
    Label_SilkscreenDrawn->setObjectName("Label_SilkscreenDrawn");
}

void TSilkscreenPage::DrawModel() {
    // The caption is refreshed from the family's text before the base page draws.
    if (FDrawn) Label_SilkscreenDrawn->SetCaption(QString::fromStdString(FDrawn()));
    TFamilyPage::DrawModel();
}

// ---- Courtyard, assembly and component body ----

TMechanicalCalcPage::TMechanicalCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPagePicture> Pictures)
    : TFamilyPage(AGenerator, true) {
    AddLabel(
        "Choose here whether to add Courtyard and Assembly information to the component drawing. For each of "
        "these, you can use either the IPC\u00AE calculated dimensions values, or enter the values manually. "
        "You can also choose the mechanical layer on which the drawing will be added, and the used line "
        "thickness. Finally you can decide whether or not to add a component body, which contains the "
        "volumetric information corresponding to the package dimensions.",
        16, 4, 720, true)
        ->resize(720, 64);
    // Each group: its feature box, its calculation box, its values, its width and layer; the labels
    // follow the feature box.
    struct TGroup {
        // Labels created for a group, collected so BindFeature can show and hide them with that
        // group's controls.
        std::vector<QWidget*> Labels;
    } Courtyard, Assembly, Body;
    // Places a caption 3 units lower than its control and returns the x where the control starts.
    // For example, "V1" at 32 with width 50 returns 82, so ecV1 sits at x 82.
    auto Labelled = [this](TGroup& Group, const char* Caption, int X, int Y, int LabelWidth) {
        Group.Labels.push_back(AddLabel(Caption, X, Y + 3, LabelWidth));
        return X + LabelWidth;
    };
    // A value of a group, captioned with its group where its label alone is not enough.
    auto Value = [this](const char* Name, const QString& Caption, int X, int Y, bool Enabled) {
        // Width 0 leaves the label to Labelled; SetCaption gives the edit its name.
        TXPEdit* Edit = AddEdit(Name, "", "0mm", X, Y, Enabled, 0);
        SetCaption(Edit, Caption);
        return Edit;
    };
    CheckBox_CourtyardEnabled =
        AddCheckBox("CheckBox_CourtyardEnabled", "Add Courtyard Information", true, 16, 74, nullptr);
    CheckBox_Courtyard = AddCheckBox("CheckBox_Courtyard", cUseCalculatedValues, true, 32, 96, nullptr, 200);
    ecV1 = Value("ecV1", "V1", Labelled(Courtyard, "V1", 32, 118, 50), 118, false);
    ecV2 = Value("ecV2", "V2", Labelled(Courtyard, "V2", 200, 118, 52), 118, false);
    cbCourtyardLayer = AddComboBox("cbCourtyardLayer", "", Labelled(Courtyard, "Layer", 370, 96, 70), 96, 0);
    ecCourtyardWidth = Value("ecCourtyardWidth", "Courtyard Line Width",
                             Labelled(Courtyard, "Line Width", 370, 118, 70), 118, true);
    CheckBox_AssemblyEnabled =
        AddCheckBox("CheckBox_AssemblyEnabled", "Add Assembly Information", true, 16, 160, nullptr);
    CheckBox_Assembly = AddCheckBox("CheckBox_Assembly", cUseCalculatedValues, true, 32, 182, nullptr, 200);
    ecA = Value("ecA", "A", Labelled(Assembly, "A", 32, 204, 50), 204, false);
    ecB = Value("ecB", "B", Labelled(Assembly, "B", 200, 204, 52), 204, false);
    cbAssemblyLayer = AddComboBox("cbAssemblyLayer", "", Labelled(Assembly, "Layer", 370, 182, 70), 182, 0);
    ecAssemblyWidth = Value("ecAssemblyWidth", "Assembly Line Width",
                            Labelled(Assembly, "Line Width", 370, 204, 70), 204, true);
    CheckBox_ComponentBodyEnabled = AddCheckBox("CheckBox_ComponentBodyEnabled",
                                                "Add Component Body Information", true, 16, 246, nullptr);
    CheckBox_ComponentBody =
        AddCheckBox("CheckBox_ComponentBody", cUseCalculatedValues, true, 32, 268, nullptr, 200);
    ecWidth = Value("ecWidth", "Component Body Width", Labelled(Body, "Width", 32, 290, 50), 290, false);
    ecLength = Value("ecLength", "Component Body Length", Labelled(Body, "Length", 200, 290, 52), 290, false);
    cbComponentBodyLayer =
        AddComboBox("cbComponentBodyLayer", "", Labelled(Body, "Layer", 370, 268, 70), 268, 0);
    AddPictures(Pictures, 620, 74, 136, 330);

    // Filled before the change handlers are bound, so filling fires nothing.
    FillLayerCombo(*cbCourtyardLayer, IsAllowedDrawingLayer, AGenerator.CourtyardLayer());
    // Each list is filled with the allowed layers and the generator's current layer, before any
    // change handler exists.
    FillLayerCombo(*cbAssemblyLayer, IsAllowedDrawingLayer, AGenerator.AssemblyLayer());
    FillLayerCombo(*cbComponentBodyLayer, IsAllowedComponentBodyLayer, AGenerator.ComponentBodyLayer());
    // All three layer lists share one handler, which reads the controls and redraws.
    for (TXPComboBox* Combo : {cbCourtyardLayer, cbAssemblyLayer, cbComponentBodyLayer})
        Combo->OnChange = [this](QObject*) { cbCourtyardLayerChange(); };

    TFootprintDefinition& Fp = *AGenerator.FootprintDef();
    BindLength(ecV1, Fp.V1ref);
    BindLength(ecV2, Fp.V2ref);
    BindLength(ecA, Fp.Aref);
    BindLength(ecB, Fp.Bref);
    // Layer lists are bound through BindLayer, not by item index.
    BindLayer(cbAssemblyLayer, Fp.AssemblyLayer);
    BindLength(ecAssemblyWidth, Fp.AssemblyWidth);
    BindLayer(cbCourtyardLayer, Fp.CourtyardLayer);
    BindLength(ecCourtyardWidth, Fp.CourtyardWidth);
    BindLayer(cbComponentBodyLayer, Fp.ComponentBodyLayer);
    BindLength(ecWidth, Fp.ComponentBodyWidth);
    BindLength(ecLength, Fp.ComponentBodyLength);
    // The calculation boxes are not read by their own bindings; each one also goes to BindFeature
    // below.
    BindSwitch(CheckBox_Assembly, Fp.CalculateAssembly, {ecA, ecB}).NotRead();
    BindSwitch(CheckBox_Courtyard, Fp.CalculateCourtyard, {ecV1, ecV2}).NotRead();
    BindSwitch(CheckBox_ComponentBody, Fp.CalculateComponentBody, {ecWidth, ecLength}).NotRead();
    // Takes the control list by value, adds the group's labels and returns the combined list.
    auto With = [](std::vector<QWidget*> Controls, const TGroup& Group) {
        Controls.insert(Controls.end(), Group.Labels.begin(), Group.Labels.end());
        return Controls;
    };
    // The feature box shows or hides its group. The calculation box and value edits are passed as
    // well, so the feature binding can handle them together.
    BindFeature(CheckBox_AssemblyEnabled, Fp.AssemblyEnabled,
                With({CheckBox_Assembly, cbAssemblyLayer, ecAssemblyWidth}, Assembly), CheckBox_Assembly,
                {ecA, ecB});
    BindFeature(CheckBox_CourtyardEnabled, Fp.CourtyardEnabled,
                With({CheckBox_Courtyard, cbCourtyardLayer, ecCourtyardWidth}, Courtyard), CheckBox_Courtyard,
                {ecV1, ecV2});
    // The body group has no line width edit, so only its box and layer list go with its labels.
    BindFeature(CheckBox_ComponentBodyEnabled, Fp.ComponentBodyEnabled,
                With({CheckBox_ComponentBody, cbComponentBodyLayer}, Body), CheckBox_ComponentBody,
                {ecWidth, ecLength});
}

// Redraws only when GetState_Controls returns true.
void TMechanicalCalcPage::cbCourtyardLayerChange() {
    if (GetState_Controls()) DrawModel();
}

// ---- Name and description ----

TCompDetailsPage::TCompDetailsPage(TFamilyGeneratorBase& AGenerator) : TFamilyPage(AGenerator, false) {
    // Unlike the other pages, this one passes false as the second base argument.
    checkbox_Parameters = AddCheckBox("checkbox_Parameters", "Use suggested values", true, 16, 16, nullptr);
    edCompName = AddEdit("edCompName", "Name", "", 16, 48, false, 90);
    edCompDesc = AddEdit("edCompDesc", "Description", "", 16, 78, false, 90);
    edCompName->resize(500, edCompName->height());
    edCompDesc->resize(800, edCompDesc->height());
    for (TXPEdit* Edit : {edCompName, edCompDesc}) {
        // The name and description edits have their enter, exit and key-up handlers cleared.
        Edit->OnEnter = nullptr;
        Edit->OnExit = nullptr;
        Edit->OnKeyUp = nullptr;
    }
    TFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // The texts are stored as typed; with the box ticked the chain replaces them.
    BindText(edCompName, Fp.Footprint);
    BindText(edCompDesc, Fp.Description);
    // Not read back through the binding; the two text edits are governed by the suggested values
    // switch.
    BindSwitch(checkbox_Parameters, Fp.CalculateFootprintNameAndDescription, {edCompName, edCompDesc})
        .NotRead();
}

}  // namespace tessaly
