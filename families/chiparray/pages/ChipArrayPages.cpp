/*
 * Builds the ChipArray family's own wizard pages and its variants of the shared ones. Each
 * constructor lays out controls at fixed positions, then binds every edit, box and list to a field
 * of the generator's package or footprint record, so the page framework moves values between the
 * controls and the records. Preview pictures are chosen by closures that read the current hull
 * type whenever a picture is asked for. Pages whose look depends on that shape or on computed
 * values update it in ControlsWritten, after their values have been written.
 * RegisterChipArrayPages hands the page list to the wizard as a single static factory.
 */
#include "families/chiparray/pages/ChipArrayPages.h"

#include <array>

#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// The shape as the pictures name it.
std::string ShapeStem(const TFootprintGenerator_ChipArray& Gen) {
    // The hull type's numeric value is the index, so the entries follow that enumeration's order:
    // value 0 gives FLAT, 3 gives CONVEXS.
    constexpr std::array<const char*, 4> Stems = {"FLAT", "CONCAVE", "CONVEXE", "CONVEXS"};
    return Stems[static_cast<size_t>(Gen.PackageDef()->HullType())];
}

// Gen is captured by reference and the stem is looked up on each call, so the picture follows
// later hull changes; the generator must outlive the returned picture.
TPagePicture ShapePicture(TFootprintGenerator_ChipArray& Gen,
                          std::function<std::string(const std::string&)> Name) {
    return {[&Gen, Name = std::move(Name)] { return Name(ShapeStem(Gen)); }};
}

bool IsConvexS(const TFootprintGenerator_ChipArray& Gen) { return Gen.PackageDef()->HullType() == htConvexS; }

// A value of the page alone: the fillet page's box, which switches no calculation.
TValueRef<bool> PageFlag(bool Initial) {
    // The getter and setter share this one heap bool through the shared_ptr, and so does every
    // copy of the reference. The empty field list ties the value to no record field.
    auto Flag = std::make_shared<bool>(Initial);
    return {[Flag] { return *Flag; }, [Flag](const bool& Value) { *Flag = Value; }, {}};
}

}  // namespace

// ---- Package ----

TFrame_ChipArrayPackage::TFrame_ChipArrayPackage(TFootprintGenerator_ChipArray& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    // Package fields are bound by reference below, so the bindings read and write the live record.
    TChipArrayPackageDefinition& Pkg = *AGenerator.PackageDef();
    // AddRange returns the minimum and maximum edits of one captioned row as a pair, unpacked here
    // by std::tie.
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Span Range (D)", 16, 8);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Span Range (E)", 16, 56);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 110, true, 200);
    cbHullSideType = AddComboBox("cbHullSideType", "Hull side type", 16, 142, 200);
    {
        // With the load scope active, adding the shape names fires no change handler; the handler
        // is attached only after the block ends.
        TFormLoadScope Loading;
        for (std::string_view Name : ChipArrayHullTypeNames)
            cbHullSideType->Items().Add(QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())));
    }
    // Selecting a shape in the list is the only path that stores it, since the binding below has
    // an empty setter.
    cbHullSideType->OnChange = [this](QObject*) { cbHullSideTypeChange(); };
    AddPictures(
        {ShapePicture(AGenerator, [](const std::string& S) { return "CHIPARRAY_PACKAGE_" + S + "_TOP_PNG"; }),
         ShapePicture(AGenerator, [](const std::string& S) {
             // The concave shape looks flat from the side.
             return "CHIPARRAY_PACKAGE_" + (S == "CONCAVE" ? std::string("FLAT") : S) + "_SIDE_PNG";
         })});

    // The shape is stored by its change only.
    BindItemIndex(cbHullSideType,
                  {[&Pkg] { return static_cast<int32_t>(Pkg.HullType()); }, [](const int32_t&) {}, {}})
        .NotRead();
    // Plain length bindings: each edit reads from and writes to the named package field.
    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    // Runs the whole calculation once, after every binding on this page exists.
    AGenerator.CalculateEverything();
}

void TFrame_ChipArrayPackage::cbHullSideTypeChange() {
    const int Index = cbHullSideType->GetItemIndex();
    // An index of -1 means nothing is selected. Picking the hull the package already has returns
    // early, so the values the user typed stay unchanged.
    if (Index < 0 || Index == FGen.PackageDef()->HullType()) return;
    // The index is cast straight to the hull enumeration, which relies on the list items being
    // added in enumeration order (done in the constructor). The controls are then refreshed so the
    // page shows the package's new values.
    FGen.PackageDef()->SetHullType(static_cast<TChipArrayHullType>(Index));
    SetState_Controls();
}

// ---- Terminations ----

TFrame_ChipArrayPackage2::TFrame_ChipArrayPackage2(TFootprintGenerator_ChipArray& AGenerator)
    : TFamilyPage(AGenerator, true, 429), FGen(AGenerator) {
    // Pitch lives in the footprint record, while the other terminations are package fields.
    TChipArrayPackageDefinition& Pkg = *AGenerator.PackageDef();
    TChipArrayFootprintDefinition& Fp = *AGenerator.FootprintDef();
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 8);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 56);
    ecPitchE = AddEdit("ecPitchE", "Pitch (e)", "0mm", 16, 110, true, 200);
    ecPinCount = AddEdit("ecPinCount", "Number of pins", "8", 16, 138, true, 200);
    Label_B1 = AddLabel("Lead Width Range (B1)", 16, 172);
    // The B1 row starts with its heading and two captions; its two edits are appended at 96. All
    // of them are hidden here, and ControlsWritten shows them again for ConvexS.
    FB1Row = {Label_B1, AddLabel("Minimum", 16, 193, 70), AddLabel("Maximum", 216, 193, 70)};
    // The edits carry no caption of their own (width 0). SetCaption gives each one the full row
    // name.
    ecB1min = AddEdit("ecB1min", "", "0mm", 86, 190, true, 0);
    ecB1max = AddEdit("ecB1max", "", "0mm", 286, 190, true, 0);
    SetCaption(ecB1min, "Lead Width Range (B1) Minimum");
    SetCaption(ecB1max, "Lead Width Range (B1) Maximum");
    FB1Row.insert(FB1Row.end(), {ecB1min, ecB1max});
    for (QWidget* Control : FB1Row) Control->setVisible(false);
    AddPictures(
        {ShapePicture(AGenerator, [](const std::string& S) { return "CHIPARRAY_PINDIM_" + S + "_PNG"; })});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    // The generator's AdoptPackageValues runs only after ecLmax has been read back into Pkg.Lmax.
    BindLength(ecLmax, Pkg.Lmax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    // The land pitch; the package's own pitch is the package list's. The checks call it by the
    // package's column.
    BindLength(ecPitchE, Fp.Pref).Gives({"Pitch"});
    // The pin count is bound as an integer, not as a length in millimetres.
    BindInteger(ecPinCount, Pkg.PinCount);
    BindLength(ecB1min, Pkg.B1min);
    BindLength(ecB1max, Pkg.B1max);
}

void TFrame_ChipArrayPackage2::ControlsWritten() {
    // Runs each time the page is written, so the B1 row appears or disappears as the hull type
    // changes.
    for (QWidget* Control : FB1Row) Control->setVisible(IsConvexS(FGen));
}

// ---- Heel spacing ----

TFrame_ChipArrayHeelSpacing::TFrame_ChipArrayHeelSpacing(TFootprintGenerator_ChipArray& AGenerator)
    : TFamilyPage(AGenerator, true) {
    AddLabel(
        "The maximum heel spacing is calculated by subtracting twice the Minimum Lead Length Range from the "
        "Maximum Body Span Range (E).",
        16, 8, 420, true);
    // No click handler is attached; the switch binding at 132 manages the box.
    checkbox_HeelSpacing =
        AddCheckBox("checkbox_HeelSpacing", "Use calculated values", true, 16, 72, nullptr);
    // Created disabled; the switch binding decides when it becomes editable.
    ecSEmax = AddEdit("ecSEmax", "Smax", "0mm", 16, 100, false, 100);
    AddPictures({FixedPicture("CHIPARRAY_FLAT_HEEL_PNG")});

    TChipArrayFootprintDefinition& Fp = *AGenerator.FootprintDef();
    BindLength(ecSEmax, Fp.Smax);
    // Ties the box to the CalculateHeelSpacings switch and to the one edit it governs.
    BindSwitch(checkbox_HeelSpacing, Fp.CalculateHeelSpacings, {ecSEmax});
}

// ---- Solder fillets ----

TFrame_ChipArrayFillets::TFrame_ChipArrayFillets(TFootprintGenerator_ChipArray& AGenerator)
    : TFilletsPage(AGenerator,
                   {AGenerator.PackageDef()->JTMin,
                    AGenerator.PackageDef()->JHMin,
                    AGenerator.PackageDef()->JSMin,
                    PageFlag(true),
                    {[&AGenerator] { return AGenerator.PackageDef()->DensityLevelID(); },
                     [](const int32_t&) {},
                     {&AGenerator.PackageDef()->DensityLevel}}},
                   cTerminationFilletPictures),
      FGen(AGenerator) {
    // Ticking the box brings the goals of the chosen letter back before the chain runs.
    BindingOf(checkbox_Fillets)->AfterRead([this] {
        // Only a tick reloads the goals. cbDensityLevelChange stores the level, rewrites the three
        // goal edits from the record and redraws, so this runs after the box has been read.
        if (checkbox_Fillets->GetChecked()) cbDensityLevelChange();
    });
}

// Replaces the base version: it stores a letter through SetDensityLevel instead of an index, and
// it does not call GetState_FilletValues.
void TFrame_ChipArrayFillets::UpdateFromDensityLevel() {
    const int Index = cbDensityLevel->GetItemIndex();
    // Guards both ends, -1 for no selection and anything past the letter table. For example, index
    // 1 passes DensityLevelLetters[1].
    if (Index < 0 || Index >= static_cast<int>(DensityLevelLetters.size())) return;
    FGen.PackageDef()->SetDensityLevel(DensityLevelLetters[static_cast<size_t>(Index)]);
}

// ---- Footprint dimensions ----

TFrame_ChipArrayFootprintCalc::TFrame_ChipArrayFootprintCalc(TFootprintGenerator_ChipArray& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    TChipArrayFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // Placeholder text; ControlsWritten replaces it with the real pad count and pitch.
    Label_Heading =
        AddLabel("The footprint has <number of pads> pads and a pitch of 1.27mm", 16, 8, 420, true);
    checkbox_Footprint = AddCheckBox("checkbox_Footprint", "Use calculated footprint values", true, 16, 62,
                                     [this] { checkbox_FootprintClick(); });
    AddSection("Pad Dimensions", 16, 90, 400);
    ecFootprint_X1 = AddEdit("ecFootprint_X1", "X", "0mm", 16, 114, false, 44);
    ecFootprint_Y1 = AddEdit("ecFootprint_Y1", "Y", "0mm", 16, 142, false, 44);
    Label_X2 = AddLabel("X1", 16, 173, 44);
    // This edit is named X2 but is bound to Fp.X1 and captioned X1. It and its label are shown
    // only for ConvexS.
    ecFootprint_X2 = AddEdit("ecFootprint_X2", "", "0mm", 60, 170, false, 0);
    SetCaption(ecFootprint_X2, "X1");
    AddSection("Pad Spacing", 16, 204, 400);
    ecFootprint_C1 = AddEdit("ecFootprint_C1", "C", "0mm", 16, 228, false, 44);
    AddSection("Pad Shape", 16, 262, 400);
    // Both radio buttons run the same handler, which reads only rbRoundedPad to decide the shape.
    rbRoundedPad = AddRadioButton("rbRoundedPad", "Rounded", true, 32, 286, [this] { rbRoundedPadClick(); });
    rbRectangularPad =
        AddRadioButton("rbRectangularPad", "Rectangular", false, 32, 308, [this] { rbRoundedPadClick(); });
    // The footprint picture has a separate ConvexS version and one shared version for every other
    // shape.
    AddPictures({{[&AGenerator] {
        return std::string(IsConvexS(AGenerator) ? "CHIPARRAY_FOOTPRINT_CONVEXS_PNG"
                                                 : "CHIPARRAY_FOOTPRINT_PNG");
    }}});

    BindLength(ecFootprint_X1, Fp.X);
    BindLength(ecFootprint_Y1, Fp.Y);
    BindLength(ecFootprint_X2, Fp.X1);
    BindLength(ecFootprint_C1, Fp.Cref);
    // Rounded unless the shape is rectangular.
    BindCheck(rbRoundedPad, {[&AGenerator] { return AGenerator.PadShape() != host::eRectangular; },
                             [&AGenerator](const bool& Rounded) {
                                 // The generator's pad shape is stored through this setter; the
                                 // rectangular button's binding below has an empty setter and is
                                 // never read.
                                 AGenerator.SetPadShape(Rounded ? host::eRounded : host::eRectangular);
                             },
                             {&Fp.PadShape}});
    BindCheck(rbRectangularPad, {[&AGenerator] { return AGenerator.PadShape() == host::eRectangular; },
                                 [](const bool&) {},
                                 {&Fp.PadShape}})
        .NotRead();
    // Written after the heading (ControlsWritten); its handler stores it.
    BindCheck(checkbox_Footprint, Fp.CalculateFootprint).NotRead().NotWritten();
}

// Runs after the page's values are written. It builds the heading from the pin count and the land
// pitch Pref, which is formatted with 6 decimal places.
void TFrame_ChipArrayFootprintCalc::ControlsWritten() {
    const TChipArrayPackageDefinition& Pkg = *FGen.PackageDef();
    Label_Heading->SetCaption(
        QString::fromStdString("The footprint has " + IntToStr(Pkg.PinCount) + " pads and a pitch of " +
                               FormatFixed(FGen.FootprintDef()->Pref, 6) +
                               "mm. You can modify here the calculated dimensions of the "
                               "footprint."));
    // The box binding is neither read nor written automatically, so the box is set from the record
    // here.
    checkbox_Footprint->SetChecked(FGen.FootprintDef()->CalculateFootprint);
    // Reuses the click handler to set which edits are enabled and which controls are visible. It
    // also stores the switch and recalculates, so every write of this page runs the calculation.
    checkbox_FootprintClick();
}

void TFrame_ChipArrayFootprintCalc::checkbox_FootprintClick() {
    // Checked means calculated values, so the four land edits stay disabled while the box is
    // ticked.
    const bool Calculated = checkbox_Footprint->GetChecked();
    for (TXPEdit* Edit : {ecFootprint_X1, ecFootprint_Y1, ecFootprint_X2, ecFootprint_C1})
        Edit->setEnabled(!Calculated);
    Label_X2->setVisible(IsConvexS(FGen));
    ecFootprint_X2->setVisible(IsConvexS(FGen));
    // Stores the switch before the calculation, so CalculateEverything sees the new setting.
    FGen.FootprintDef()->CalculateFootprint = Calculated;
    FGen.CalculateEverything();
}

void TFrame_ChipArrayFootprintCalc::rbRoundedPadClick() {
    // Only the preview is redrawn; this handler does not call CalculateEverything.
    FGen.SetPadShape(rbRoundedPad->GetChecked() ? host::eRounded : host::eRectangular);
    DrawModel();
}

// ---- Courtyard, assembly and body; silkscreen ----

TFrame_ChipArrayMechanicalCalc::TFrame_ChipArrayMechanicalCalc(TFootprintGenerator_ChipArray& AGenerator)
    : TMechanicalCalcPage(AGenerator, {FixedPicture("CHIPARRAY_MECHANICAL_PNG")}) {
    // Fp is captured by reference in the hooks below, so it must outlive the page's bindings.
    TChipArrayFootprintDefinition& Fp = *AGenerator.FootprintDef();
    // After ecV1 is read back into Fp.V1ref, the value is snapped to a 0.01 grid with RoundToGrid;
    // ecV2 is handled the same way on the next line.
    BindingOf(ecV1)->AfterRead([&Fp] { Fp.V1ref = RoundToGrid(Fp.V1ref, 0.01L); });
    BindingOf(ecV2)->AfterRead([&Fp] { Fp.V2ref = RoundToGrid(Fp.V2ref, 0.01L); });
}

// The footprint record's LineWidth is passed in, so the base page binds its width edit to that
// field instead of SilkscreenWidth.
TFrame_ChipArraySilkscreen::TFrame_ChipArraySilkscreen(TFootprintGenerator_ChipArray& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("CHIPARRAY_SILKSCREEN_PNG")},
                      TValueRef<long double>(AGenerator.FootprintDef()->LineWidth)) {
    // Anything that finds this edit by object name must look for ecLineWidth rather than the base
    // page's name.
    ecSilkscreenWidth->setObjectName("ecLineWidth");
    // Adds the caption that DrawModel fills from SilkscreenDrawn on each redraw.
    TellWhatIsDrawn([&AGenerator] { return AGenerator.SilkscreenDrawn(); });
}

void RegisterChipArrayPages() {
    // The function-local static is built on the first call only. Later calls pass the same factory
    // address again.
    static TPageFactory<TFootprintGenerator_ChipArray, TFrame_ChipArrayPackage, TFrame_ChipArrayPackage2,
                        TFrame_ChipArrayHeelSpacing, TFrame_ChipArrayFillets, TFrame_ChipArrayTolerances,
                        TFrame_ChipArrayFootprintCalc, TFrame_ChipArrayMechanicalCalc,
                        TFrame_ChipArraySilkscreen, TFrame_ChipArrayCompDetails>
        Pages;
    // Registers the factory under the family key "ChipArray".
    SetFamilyPageFactory("ChipArray", &Pages);
}

}  // namespace tessaly
