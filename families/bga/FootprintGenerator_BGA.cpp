#include "families/bga/FootprintGenerator_BGA.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/Coordinates.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order.
constexpr std::array<TPageText, 6> cPageTexts = {{
    {"Package Dimensions", "Enter the required package values"},
    {"Package Layout Options",
     "These options allow the basic ball layout for the package to be manipulated by adding or removing "
     "balls, and changing between Staggered or Plain grid types."},
    {"Pads Diameter", "Select the required options to specify the pads diameter"},
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// The land limits of the two material conditions by the nominal ball diameter: the first band whose
// lower bound the diameter exceeds.
struct TLandLimitBand {
    long double Above, Xmax, Xmin;
};
constexpr std::array<TLandLimitBand, 9> cLandLimitBands = {{
    {0.74L, 0.60L, 0.50L},
    {0.59L, 0.50L, 0.40L},
    {0.49L, 0.45L, 0.35L},
    {0.44L, 0.40L, 0.30L},
    {0.39L, 0.35L, 0.25L},
    {0.29L, 0.25L, 0.20L},
    {0.24L, 0.20L, 0.17L},
    {0.19L, 0.15L, 0.12L},
    {0.14L, 0.10L, 0.08L},
}};
// Below the last band the limits follow the diameter.
constexpr long double cSmallBallXmaxRatio = 0.9L;
constexpr long double cSmallBallXminRatio = 0.8L;

// The land-to-ball ratio by the nominal ball diameter; this table has no bound at 0.49 or 0.14.
struct TLandRatioBand {
    long double Above, Ratio;
};
constexpr std::array<TLandRatioBand, 7> cLandRatioBands = {{
    {0.74L, 0.8L},
    {0.59L, 0.833L},
    {0.44L, 0.9L},
    {0.39L, 0.875L},
    {0.29L, 0.833L},
    {0.24L, 0.8L},
    {0.19L, 0.75L},
}};
constexpr long double cSmallBallRatio = 0.667L;

long double LandRatio(long double Bnom) {
    for (const TLandRatioBand& Band : cLandRatioBands)
        if (Bnom > Band.Above) return Band.Ratio;
    return cSmallBallRatio;
}

// The land-to-ball ratio of a reduction by Percent.
long double ReductionRatio(int32_t Percent) { return 1 - Percent / 100.0L; }

// The ball diameter times Ratio, to 0.01, halves away from zero: the land of the reduction option.
long double ReducedLand(long double Ratio, long double Bnom) {
    const long double Hundredths = Ratio * Bnom * 100;
    return static_cast<long double>(Trunc(Hundredths + (Hundredths < 0 ? -0.5L : 0.5L))) / 100;
}

// The largest percentage that leaves a land the drawing can make of the ball; -1 where none does.
int32_t MostReduction(long double Bnom) {
    int32_t Percent = 100;
    while (Percent >= 0 && !IsDrawableSize(ReducedLand(ReductionRatio(Percent), Bnom))) --Percent;
    return Percent;
}

// The silkscreen outline is left out when it comes closer than this to the pads.
constexpr long double cSilkscreenPadGap = 0.25L;
// The chamfer's inner edge keeps this much from ball A1.
constexpr long double cChamferClearance = 0.3L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_BGA::TFootprintGenerator_BGA(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator_BGA(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                              std::make_unique<TBGAPackageDefinition>(),
                              std::make_unique<TBGAFootprintDefinition>(), AStoreMode) {
    SetUpGenerator("BGA", CreateFrames);
}

TFootprintGenerator_BGA::TFootprintGenerator_BGA(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames,
                                                 std::unique_ptr<TBGAPackageDefinition> APackageDef,
                                                 std::unique_ptr<TBGAFootprintDefinition> AFootprintDef,
                                                 TStoreMode AStoreMode)
    : TFamilyGeneratorBase(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::move(APackageDef), std::move(AFootprintDef), AStoreMode) {}

void TFootprintGenerator_BGA::SetUpGenerator(const std::string& Family, bool CreateFrames) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cPageTexts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(cPageTexts, Family);
    // A new generator can be drawn at once: its map is the full grid of its records. The pages
    // come after it: the package page's calculation draws on it.
    FillPadArray();
    if (CreateFrames) CreatePages(Family);
    // A placeholder until the next calculation names the footprint.
    SetFootprint(Family + "100P9X9-81A");
}

std::span<const TPageText> TFootprintGenerator_BGA::PageTexts() { return cPageTexts; }

void TFootprintGenerator_BGA::FillPadArray() {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    TBGAFootprintDefinition& Fp = *FootprintDef();
    Fp.PadArray = TBallMap::FromLayout({.Rows = Pkg.Rows,
                                        .Columns = Pkg.Columns,
                                        .MatrixType = Fp.MatrixType,
                                        .GridType = Fp.GridType,
                                        .CavityD = Pkg.CavityD,
                                        .CavityE = Pkg.CavityE,
                                        .CenterD = Pkg.CenterD,
                                        .CenterE = Pkg.CenterE,
                                        .EdgeMidD = Pkg.EdgeMidD,
                                        .EdgeMidE = Pkg.EdgeMidE,
                                        .EdgeCorD = Pkg.EdgeCorD,
                                        .EdgeCorE = Pkg.EdgeCorE,
                                        .DepopulatedPins = Fp.DepopulatedPins});
}

// ---- Texts and pages ----

std::string TFootprintGenerator_BGA::GetGeneratorName() { return "BGA"; }

std::string TFootprintGenerator_BGA::GetGeneratorDescription() { return "Ball Grid Array"; }

std::string TFootprintGenerator_BGA::GetIncludedPackages() { return "BGA, CGA"; }

std::unique_ptr<QImage> TFootprintGenerator_BGA::GetState_PackageBitmap() {
    return LoadPackageBitmap("BGA_PACKAGE_BITMAP");
}

std::vector<TPairReading> TFootprintGenerator_BGA::PairReadings() const {
    constexpr TPairReadingKind Either = TPairReadingKind::eEitherWay;
    return {
        {"Dmin", "Dmax", Either,
         "read as its mean, for the body's length: the outlines, the courtyard, the 3D body, the name and "
         "the "
         "description"},
        {"Emin", "Emax", Either,
         "read as its mean, for the body's width: the outlines, the courtyard, the 3D body, the name and the "
         "description"}};
}

TLandColumns TFootprintGenerator_BGA::LandColumns() const {
    const TRowValues& Given = PackageDef()->RowValues;
    // The list's columns as the row wrote them, each once, and More after them.
    const auto AsTheRowWrote = [&](const std::string& List, std::vector<std::string> More) {
        std::vector<std::string> Names;
        const auto Add = [&](std::string_view Name) {
            if (const auto Source = Given.Source(Name)) Name = Source->Column;
            if (std::find(Names.begin(), Names.end(), Name) == Names.end()) Names.emplace_back(Name);
        };
        for (size_t At = 0; At < List.size();) {
            const size_t End = std::min(List.find(", ", At), List.size());
            if (End > At) Add(std::string_view(List).substr(At, End - At));
            At = End + 2;
        }
        for (const std::string& Name : More) Add(Name);
        return JoinedNames(Names, TFieldsJoin::eComma);
    };
    // A land grid's lands are wider than their leads by the periphery.
    const TLandColumns Found = FamilyColumns().Land;
    return {AsTheRowWrote(Found.Spacing, {"Periphery"}),
            AsTheRowWrote(Found.Courtyard, {"Periphery", "D1ave", "E1ave", "C1", "C2"}),
            AsTheRowWrote(Found.Silkscreen, {"D1ave", "E1ave", "C1", "C2"})};
}

// ---- Checks ----

bool TFootprintGenerator_BGA::CheckPackageValues() {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    // The grid is walked row by row and column by column: bounded, so that no count loops long.
    const bool RowsValid = Checks.PinCount(Pkg.Rows, 1, cMaxBallGridLines, "Rows");
    const bool ColumnsValid = Checks.PinCount(Pkg.Columns, 1, cMaxBallGridLines, "Columns");
    // The name counts the balls: no more than the grid has positions.
    if (RowsValid && ColumnsValid) Checks.PinCount(Pkg.PinCount, 1, Pkg.Rows * Pkg.Columns);
    // A value the grid cannot be drawn with, named as the row gave it, and why.
    bool Drawable = true;
    const auto Refuse = [&](std::string_view Field, long double Value, const std::string& Why) {
        const auto Source = Pkg.RowValues.Source(Field);
        const std::string_view Column = Source ? Source->Column : Field;
        NoteRefused(Field);
        AddError(InvalidQuantity(Source ? ShownValue(Source->Text) : LengthNumberText(Value), Column)
                     .Words(": " + Why),
                 0);
        Drawable = false;
    };
    Checks.Positive(Pkg.PitchD, "PitchD");
    Checks.Positive(Pkg.PitchE, "PitchE");
    // The land is sized from the ball: a ball below the host's unit draws a land of none.
    if (!FootprintDef()->XrefGiven && !IsDrawableSize(Pkg.Bnom))
        Refuse("Bnom", Pkg.Bnom, "the lands are sized from Bnom, which must be above 0");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed() && Drawable;
}

namespace {

constexpr std::string_view cGridBeyondTheHost = "the host cannot place a grid so large";

}  // namespace

bool TFootprintGenerator_BGA::CheckLandValues() {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    const TBGAFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    bool LandDrawable = true;
    // A land reduced to nothing is the percentage's fault, told with the percentages that leave one.
    const int32_t MostPercent = LandFromPercentage() ? MostReduction(Pkg.Bnom) : -1;
    const bool PercentRefused =
        MostPercent >= 0 && !Checks.PinCount(Pkg.ReductionValue, 0, MostPercent, "ReductionValue");
    if (Fp.XrefGiven) {
        Checks.DrawableSize(Fp.Xref, "X");
    } else if (!PercentRefused && !IsDrawableSize(Fp.Xref)) {
        // No column of the row holds the land: name those it comes from.
        AddError(
            TFieldText("The land diameter comes out " + LengthNumberText(Fp.Xref) + ", too small to draw")
                .Columns(LandDiameterColumns()),
            0);
        LandDrawable = false;
    }
    const bool RowPitchValid = Checks.DrawableSize(Fp.PDref, "Pref");
    const bool ColumnPitchValid = Checks.DrawableSize(Fp.PEref, "PEref");
    Checks.HostLengths({{"C1", Fp.C1},
                        {"C2", Fp.C2},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"ComponentBodyWidth", Fp.ComponentBodyWidth},
                        {"ComponentBodyLength", Fp.ComponentBodyLength}});
    const bool RowsValid = Pkg.Rows >= 1 && Pkg.Rows <= cMaxBallGridLines;
    const bool ColumnsValid = Pkg.Columns >= 1 && Pkg.Columns <= cMaxBallGridLines;
    // The far pads must have host coordinates too.
    if (RowsValid && RowPitchValid && !IsHostLength(std::fabs(Fp.C2) / 2 + (Pkg.Rows - 1) * Fp.PDref))
        Checks.Refuse(Fp.PDref, "Pref", cGridBeyondTheHost);
    if (ColumnsValid && ColumnPitchValid &&
        !IsHostLength(std::fabs(Fp.C1) / 2 + (Pkg.Columns - 1) * Fp.PEref))
        Checks.Refuse(Fp.PEref, "PEref", cGridBeyondTheHost);
    // A map of another grid would draw balls that are not there, or miss some: its builder was not
    // run after the grid changed.
    if (RowsValid && ColumnsValid && (Fp.PadArray.Rows() != Pkg.Rows || Fp.PadArray.Columns() != Pkg.Columns))
        Checks.Refuse(IntToStr(Fp.PadArray.Rows()) + "x" + IntToStr(Fp.PadArray.Columns()), "PadArray",
                      "a ball map of the grid's rows and columns is accepted");
    // A layout that removes every ball leaves a footprint without pads.
    else if (RowsValid && ColumnsValid && Fp.PadArray.BallCount() == 0) {
        AddError(TFieldText("The layout leaves no pad on the grid: a footprint needs at least one")
                     .Columns(BallRemovers()),
                 0);
        LandDrawable = false;
    }
    return Checks.Passed() && LandDrawable;
}

bool TFootprintGenerator_BGA::LandFromPercentage() const {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    return !FootprintDef()->XrefGiven && !Pkg.MMCEnabled && !Pkg.LMCEnabled && Pkg.ReductionEnabled;
}

std::vector<std::string> TFootprintGenerator_BGA::BallRemovers() const {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    const TBGAFootprintDefinition& Fp = *FootprintDef();
    std::vector<std::string> Fields;
    if (Fp.MatrixType != eFull) {
        if (Pkg.CavityD > 0 && Pkg.CavityE > 0) Fields.insert(Fields.end(), {"CavityD", "CavityE"});
        if (!Fp.DepopulatedPins.empty()) Fields.emplace_back("DepopulateBalls");
    }
    if (Fp.GridType == eStaggered) Fields.emplace_back("GridType");
    return Fields;
}

// ---- Calculation ----

void TFootprintGenerator_BGA::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_Cref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_XOptionsValues();
    Calc_Xref();
    Calc_XrefFromOptions();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    // The silkscreen cannot be switched off in this family.
    SetSilkscreenEnabled(true);
    FinishChain();
}

void TFootprintGenerator_BGA::Calc_Cref() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.C1 = RoundToGrid(Pkg.E1ave, 0.001L);
    Fp.C2 = RoundToGrid(Pkg.D1ave, 0.001L);
}

void TFootprintGenerator_BGA::Calc_AssemblyValues() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundToGrid(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 0.01L);
    Fp.Bref = RoundToGrid(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 0.01L);
}

void TFootprintGenerator_BGA::Calc_SilkscreenValues() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 0.05L);
    Fp.R2ref = RoundToGrid(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 0.05L);
}

void TFootprintGenerator_BGA::Calc_XOptionsValues() {
    TBGAPackageDefinition& Pkg = *PackageDef();
    if (FootprintDef()->XrefGiven) return;
    Pkg.XmaxTemp = Pkg.Bnom * cSmallBallXmaxRatio;
    Pkg.XminTemp = Pkg.Bnom * cSmallBallXminRatio;
    for (const TLandLimitBand& Band : cLandLimitBands) {
        if (Pkg.Bnom > Band.Above) {
            Pkg.XmaxTemp = Band.Xmax;
            Pkg.XminTemp = Band.Xmin;
            break;
        }
    }
    Pkg.Reduction = LandRatio(Pkg.Bnom);
}

void TFootprintGenerator_BGA::Calc_Xref() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    if (Fp.XrefGiven) return;
    const long double Bnom = PackageDef()->Bnom;
    Fp.Xref = RoundToGrid(Bnom * LandRatio(Bnom), 0.05L);
}

void TFootprintGenerator_BGA::Calc_XrefFromOptions() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    TBGAPackageDefinition& Pkg = *PackageDef();
    if (Fp.XrefGiven) return;
    // A newly entered diameter takes the percentage of its band (halves to even: 0.875 gives 12);
    // afterwards the percentage is the user's.
    if (Pkg.BnomJustChanged) {
        Pkg.ReductionValue = static_cast<int32_t>(Round((1 - Pkg.Reduction) * 100));
        Pkg.BnomJustChanged = false;
    }
    if (Pkg.MMCEnabled) {
        Fp.Xref = Pkg.XmaxTemp;
    } else if (Pkg.LMCEnabled) {
        Fp.Xref = Pkg.XminTemp;
    } else if (Pkg.ReductionEnabled) {
        Pkg.Reduction = ReductionRatio(Pkg.ReductionValue);
        Pkg.XvarTemp = ReducedLand(Pkg.Reduction, Pkg.Bnom);
        Fp.Xref = Pkg.XvarTemp;
    }
    // No option (a batch row): the band's land stands.
}

void TFootprintGenerator_BGA::Calc_CourtyardExcess() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCourtyardExcess || Fp.CYExcessGiven) return;
    if (Pkg.DensityLevelGiven) {
        Fp.CYExcess = GetCourtyardExcessForDensityLevel(Pkg.DensityLevel);
        return;
    }
    // Without a level the excess grows with the body.
    const long double Size = Fp.Aref + Fp.Bref;
    Fp.CYExcess = Size < 6.001L ? 0.1L : Size < 10.001L ? 0.25L : 0.5L;
}

void TFootprintGenerator_BGA::Calc_CourtyardValues() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = RoundUpToGrid(Unordered(Pkg.Emin, Pkg.Emax).Mean() + 2 * Fp.CYExcess, 0.05L);
    Fp.V2ref = RoundUpToGrid(Unordered(Pkg.Dmin, Pkg.Dmax).Mean() + 2 * Fp.CYExcess, 0.05L);
}

void TFootprintGenerator_BGA::Calc_ComponentBodyValues() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundToGrid(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 0.01L);
        Fp.ComponentBodyLength = RoundToGrid(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 0.01L);
    }
}

void TFootprintGenerator_BGA::CalculateFootprintName() {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    const long double Width = Unordered(Pkg.Emin, Pkg.Emax).Mean();
    const long double Length = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    // Asked for outside the chain too (the STEP model's file): figures without a name stay as they were.
    if (!IsHostLength(Pkg.PitchD) || !IsHostLength(Width) || !IsHostLength(Length) || !IsHostLength(Pkg.Amax))
        return;
    Fp.Footprint = Prefix() + (Fp.GridType == eStaggered ? "S" : "") + IntToStr(NamedPads()->Count()) + "C" +
                   IntToStr(Hundredths(Pkg.PitchD)) + "P" + IntToStr(Pkg.Columns) + "X" + IntToStr(Pkg.Rows) +
                   "_" + IntToStr(Hundredths(Width)) + "X" + IntToStr(Hundredths(Length)) + "X" +
                   IntToStr(Hundredths(Pkg.Amax));
}

void TFootprintGenerator_BGA::CalculateFootprintDescription() { SetGridArrayDescription("BGA"); }

std::optional<TNamedPads> TFootprintGenerator_BGA::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->PinCount, .Columns = "PinCount, Rows, Columns"};
}

void TFootprintGenerator_BGA::SetGridArrayDescription(const std::string& Family) {
    TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBGAPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // Both pitches only where they differ.
    const std::string PitchText = Pkg.PitchE != Pkg.PitchD
                                      ? FormatFixed(Pkg.PitchD, 2) + "/" + FormatFixed(Pkg.PitchE, 2) + "mm"
                                      : FormatFixed(Pkg.PitchD, 2) + "mm";
    Fp.Description = Family + ", " + IntToStr(Fp.Nref) + "-Leads, Body " +
                     FormatFixed(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 2) + "x" +
                     FormatFixed(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 2) + "mmx" + FormatFixed(Pkg.Amax, 2) +
                     "mm, Pitch " + PitchText;
}

// ---- Model and drawing ----

std::string TFootprintGenerator_BGA::TrimmedPinsParameter() const {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    const TBallMap& Map = FootprintDef()->PadArray;
    std::string Text;
    if (Pkg.Rows < 1 || Pkg.Rows > cMaxBallGridLines || Pkg.Columns < 1 || Pkg.Columns > cMaxBallGridLines)
        return Text;
    for (int32_t Row = 0; Row < Pkg.Rows; ++Row)
        for (int32_t Column = 0; Column < Pkg.Columns; ++Column) {
            if (Map.Present(Row, Column)) continue;
            if (!Text.empty()) Text += ',';
            Text += IntToStr(int64_t{Row} * Pkg.Columns + Column);
        }
    return Text;
}

std::string TFootprintGenerator_BGA::GetModelParameters() {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    const TBGAFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_Pitch, Pkg.PitchD)
        // The balls sit on the pads, whatever D1 and E1 say.
        .Length(cStepParameter_ColumnGridWidth, PadColumnSpan())
        .Length(cStepParameter_RowGridWidth, PadRowSpan())
        .Integer(cStepParameter_RowCount, Pkg.Rows)
        .Integer(cStepParameter_ColumnCount, Pkg.Columns)
        .Length(cStepParameter_BallDiameter, Pkg.Bnom)
        .Text(cStepParameter_TrimmedPins, TrimmedPinsParameter())
        .Str();
}

void TFootprintGenerator_BGA::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();
    DrawGridArray(PcbComp, host::eRounded, eDotBesideCorner);
}

namespace {

// The package centre, on which the outlines are centred, and ball A1's place at the top left of the
// grid; A1 lands at (0, 0) when C1 and C2 span the pitch grid.
struct TBallGrid {
    long double OX, OY, X0, Y0;
};

TBallGrid BallGridOf(const TFootprintGenerator_BGA& Generator) {
    const TBGAFootprintDefinition& Fp = *Generator.FootprintDef();
    const long double OX = Fp.C1 / 2;
    const long double OY = -Fp.C2 / 2;
    return {OX, OY, OX - Generator.PadColumnSpan() / 2, OY + Generator.PadRowSpan() / 2};
}

// One pad per ball, row by row; a row without balls still takes its letters.
void DrawBallPads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TBGAPackageDefinition& Pkg,
                  const TBGAFootprintDefinition& Fp, const TBallGrid& Grid, host::TShape PadShape) {
    for (int32_t Row = 0; Row < Pkg.Rows; ++Row) {
        const std::string Letters = BallRowLetters(Row + 1);
        for (int32_t Column = 0; Column < Pkg.Columns; ++Column) {
            if (!Fp.PadArray.Present(Row, Column)) continue;
            HostRef<host::IPCB_Pad> Pad;
            CreatePadInComponent(PcbComp, PadShape, eV6_TopLayer, Grid.X0 + Column * Fp.PEref,
                                 Grid.Y0 - Row * Fp.PDref, Fp.Xref, Fp.Xref, 0,
                                 Letters + IntToStr(Column + 1), 0, Pad);
        }
    }
}

// The outline S with a filled chamfer at ball A1's corner, shortened to keep its clearance from the
// ball. Ball A1's distance from the corner along the diagonal is (dx + dy) / sqrt(2).
void DrawChamferedOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TBGAFootprintDefinition& Fp,
                          const TBallGrid& Grid, const TOutline& S) {
    const long double W = Fp.SilkscreenWidth;
    long double C = Fp.Aref + Fp.Bref < 10 ? 0.5L : 1.0L;
    const long double DX = Grid.X0 - S.Left;
    const long double DY = S.Top - Grid.Y0;
    const long double Clearance = (DX + DY) / std::sqrt(2.0L) - C / std::sqrt(2.0L) - W / 2 - Fp.Xref / 2;
    if (Clearance < cChamferClearance) C -= (cChamferClearance - Clearance) * std::sqrt(2.0L);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left + C, S.Top, S.Left, S.Top - C, W);
    CreateRectangleInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Bottom, W);
    HostRef<host::IPCB_Region> Region;
    CreateRegionInComponent(PcbComp,
                            {Point2f(S.Left + C, S.Top), Point2f(S.Left, S.Top - C), Point2f(S.Left, S.Top)},
                            eV6_TopOverlay, Region);
}

// The pin-1 dot, outline or not: small beside a small package. Beside the outline's corner by the
// dot's size, or diagonally off the assembly corner A by the assembly width even when that outline
// is off; on the corner itself, unless BesideCorner, as a dot of no size.
void DrawPin1Dot(const HostRef<host::IPCB_LibComponent>& PcbComp, const TBGAFootprintDefinition& Fp,
                 const TOutline& S, const TOutline& A, bool OutlineDrawn, bool BesideCorner) {
    long double Radius, Width, Spacing;
    GetPin1DotDimensions(Radius, Width, Spacing, Fp.R1ref < 3.0L || Fp.R2ref < 3.0L);
    const long double R = BesideCorner ? Radius : 0;
    const long double T = BesideCorner ? Width : 0;
    const long double G = BesideCorner ? Spacing : 0;
    long double DotX, DotY;
    if (OutlineDrawn) {
        const long double W = Fp.SilkscreenWidth;
        DotX = S.Left - W / 2 - G - T / 2 - R;
        DotY = S.Top + W / 2 - T / 2 - R;
    } else {
        const long double K = Fp.AssemblyWidth / 2 + T / 2 + R;
        const long double D = RoundToGrid(std::sqrt(K * K / 2), 0.005L);
        DotX = A.Left - D;
        DotY = A.Top + D;
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, Radius, 0, 360, Width);
}

}  // namespace

long double TFootprintGenerator_BGA::PadColumnSpan() const {
    return (PackageDef()->Columns - 1) * FootprintDef()->PEref;
}

long double TFootprintGenerator_BGA::PadRowSpan() const {
    return (PackageDef()->Rows - 1) * FootprintDef()->PDref;
}

std::vector<TFootprintGenerator_BGA::TOffGridSpan> TFootprintGenerator_BGA::OffGridSpans() const {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    const TBGAFootprintDefinition& Fp = *FootprintDef();
    std::vector<TOffGridSpan> Found;
    // C1 and C2 given stand in for D1 and E1, which are then not read.
    if (Fp.CrefGiven) return Found;
    // Within C1's and C2's rounding a span is the grid's.
    const auto Off = [](long double Given, long double Span) {
        return std::fabs(RoundToGrid(Given, 0.001L) - RoundToGrid(Span, 0.001L)) > 1e-9L;
    };
    if (Off(Pkg.D1ave, PadRowSpan())) Found.push_back({"D1ave", Pkg.D1ave, PadRowSpan(), Fp.PDref, Pkg.Rows});
    if (Off(Pkg.E1ave, PadColumnSpan()))
        Found.push_back({"E1ave", Pkg.E1ave, PadColumnSpan(), Fp.PEref, Pkg.Columns});
    return Found;
}

void TFootprintGenerator_BGA::WarnOffGridSpans() {
    for (const TOffGridSpan& Span : OffGridSpans()) {
        const auto Source = PackageDef()->RowValues.Source(Span.Field);
        const std::string Given = Source ? ShownValue(Source->Text) : LengthNumberText(Span.Given);
        // The count follows the lines' word, which a message would otherwise read as naming a column.
        const char* Lines = std::string_view(Span.Field) == "D1ave" ? "rows" : "columns";
        AddWarning(
            TFieldText()
                .Field(Span.Field, TFieldsLead::eCapitalField, true)
                .Words(": " + Given + " is not " + LengthNumberText(Span.Span) + ", the span of the grid's " +
                       Lines + " (" + IntToStr(Span.Lines) + " at a pitch of " +
                       LengthNumberText(Span.Pitch) + "); the pads and the 3D model follow the pitch"),
            cMessageID_CalculationProblem);
    }
}

long double TFootprintGenerator_BGA::SilkscreenPadGap() const {
    const TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBallGrid Grid = BallGridOf(*this);
    const TOutline S = CentredOutline(Grid.OX, Grid.OY, Fp.R1ref, Fp.R2ref);
    const long double W = Fp.SilkscreenWidth;
    // The outline's inner edge against the first pad column and row.
    return std::min(Grid.X0 - Fp.Xref / 2 - S.Left - W / 2, S.Top - W / 2 - Grid.Y0 - Fp.Xref / 2);
}

void TFootprintGenerator_BGA::DrawGridArray(const HostRef<host::IPCB_LibComponent>& PcbComp,
                                            host::TShape PadShape, TPin1DotPlace DotPlace) {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    const TBGAFootprintDefinition& Fp = *FootprintDef();
    const TBallGrid Grid = BallGridOf(*this);
    const long double OX = Grid.OX, OY = Grid.OY;
    SetOriginX(OX);
    SetOriginY(OY);

    WarnOffGridSpans();
    DrawBallPads(PcbComp, Pkg, Fp, Grid, PadShape);
    const TOutline A = CentredOutline(OX, OY, Fp.Aref, Fp.Bref);
    if (Fp.SilkscreenEnabled) {
        const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        const bool OutlineDrawn = SilkscreenPadGap() >= cSilkscreenPadGap;
        if (OutlineDrawn) DrawChamferedOutline(PcbComp, Fp, Grid, S);
        DrawPin1Dot(PcbComp, Fp, S, A, OutlineDrawn, DotPlace == eDotBesideCorner);
    }
    if (Fp.AssemblyEnabled)
        CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom,
                                   Fp.AssemblyWidth);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax);
}

void TFootprintGenerator_BGA::AdoptPackageValues() {
    const TBGAPackageDefinition& Pkg = *PackageDef();
    TBGAFootprintDefinition& Fp = *FootprintDef();
    Fp.PDref = Pkg.PitchD;
    Fp.PEref = Pkg.PitchE;
    Fp.SetMaxHeight(Pkg.Amax);
    Fp.Nref = Pkg.PinCount;
}

}  // namespace tessaly
