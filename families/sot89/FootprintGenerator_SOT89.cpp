#include "families/sot89/FootprintGenerator_SOT89.h"

#include <QImage>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FamilyChecks.h"
#include "core/FamilyConventions.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/dualrow/BodyColumns.h"
#include "families/kits/quad/LandColumnLists.h"
#include "families/kits/quad/QuadPairReadings.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order. The family
// has no heel spacing page.
constexpr std::array<TPageText, 9> cPageTexts = {{
    cPage_PackageOverallDimensions,
    cPage_PackagePinDimensions,
    cPage_SolderFillets,
    cPage_ComponentTolerances,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// With five leads the tab land keeps this far (mm) from a lead pad one pitch away.
constexpr long double cTabToLeadClearance = 0.3L;

// Spans of the tab land closer than this are one: rounding, not a land that runs back.
constexpr long double cSameSpan = 1e-9L;

bool IsSOT89LeadCount(int32_t Count) { return Count == 3 || Count == 5; }
constexpr std::string_view cSOT89LeadCounts = "only 3 or 5 is accepted";

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOT89::TFootprintGenerator_SOT89(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    SetUpPages(cPageTexts, "SOT89", "SOT89127P600-8N", "SOT89", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_SOT89::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_SOT89::GetGeneratorName() { return "SOT89"; }

std::string TFootprintGenerator_SOT89::GetGeneratorDescription() { return "Small Outline Transistor"; }

std::string TFootprintGenerator_SOT89::GetIncludedPackages() { return "SOT89"; }

std::unique_ptr<QImage> TFootprintGenerator_SOT89::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOT89_PACKAGE_BITMAP");
}

// ---- Checks ----

// The drawing knows the three-lead and the five-lead layout only.
bool TFootprintGenerator_SOT89::CheckPackageValues() {
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    if (!IsSOT89LeadCount(Pkg.PinCount)) Checks.Refuse(Pkg.PinCount, "PinCount", cSOT89LeadCounts);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

std::vector<TPairReading> TFootprintGenerator_SOT89::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Hmin", "Hmax", eCompared,
         "`Hmin` is read on its own beside the tolerance of H, for the outer land span Z; the name and the "
         "description take the mean"},
        {"H1min", "H1max", eCompared,
         "`H1min` is read on its own beside the tolerance of H1, for the tab land's length"},
        {"Lmin", "Lmax", eCompared,
         "`Lmin` is read on its own beside the tolerance of L, for the lead pad length Y1 and, with five "
         "leads, the span Z2; the body's offset takes the mean"},
        {"Bmin", "Bmax", eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the lead pad width X1"},
        {"B1min", "B1max", eCompared,
         "`B1min` is read on its own beside the tolerance of B1, for the pin 2 pad width X2"},
        {"D1min", "D1max", eCompared,
         "`D1min` is read on its own beside the tolerance of D1, for the tab land width X3"},
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the span Z2 of five leads; `Emax` by "
         "itself sizes the body and its outlines; the description takes the mean"},
        cQuadBodyLengthPair,
    };
}

TLandColumns TFootprintGenerator_SOT89::LandColumns() const {
    const TSOT89FootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    Columns.Spacing =
        "Pitch, Hmin, Hmax, H1min, H1max, Lmin, Lmax, Bmin, Bmax, B1min, B1max, D1min, D1max, "
        "Z, Z2, Y1, Y2, Y3, Alpha, X1, X2, X3";
    if (PackageDef()->PinCount == 5) AddColumns(Columns.Spacing, "Emin, Emax");
    // The body, from BO beyond the lead pads' outer end, where it reaches past the courtyard
    // centred on the span of both lead columns: its offset is the row's BO, or follows the lead
    // length, or the span of five leads.
    const long double Near = Fp.BodyOffset, Far = Fp.BodyOffset + std::max(Fp.Aref, Fp.ComponentBodyWidth);
    constexpr long double cSame = 1e-9L;
    if (Near < (Fp.Z2max - Fp.V1ref) / 2 - cSame || Far > (Fp.Z2max + Fp.V1ref) / 2 + cSame ||
        std::max(Fp.Bref, Fp.ComponentBodyLength) > Fp.V2ref + cSame) {
        AddColumns(Columns.Courtyard, AssemblyOutlineColumns(Fp, "Emax, Dmax"));
        AddColumns(Columns.Courtyard, Fp.BodyOffsetGiven            ? "BO"
                                      : PackageDef()->PinCount == 5 ? "Z2"
                                                                    : "Lmin, Lmax, Y1");
    }
    return Columns;
}

namespace {

// Of a land value the chain calculates from a pair: the land value's column where it is the row's
// (or the user's), else the pair's columns the row gave.
std::vector<std::string> LandSource(const TRowValues& Row, bool LandGiven, const char* Land,
                                    std::initializer_list<const char*> Pair) {
    if (LandGiven) return {Land};
    std::vector<std::string> Columns;
    for (const char* Column : Pair)
        if (Row.Given(Column)) Columns.emplace_back(Column);
    return Columns;
}

void Append(std::vector<std::string>& To, const std::vector<std::string>& Columns) {
    To.insert(To.end(), Columns.begin(), Columns.end());
}

}  // namespace

bool TFootprintGenerator_SOT89::CheckLandValues() {
    const TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TRowValues& Row = PackageDef()->RowValues;
    TValueChecks Checks(*this);
    if (!IsSOT89LeadCount(Fp.Nref)) Checks.Refuse(Fp.Nref, "PinCount", cSOT89LeadCounts);
    // The pitch the pads are drawn with is the row's, on its grid.
    Checks.DrawableSize(Fp.Pref, "Pitch");
    Checks.DrawableSize(Fp.X1max, "X1");
    Checks.DrawableSize(Fp.X2max, "X2");
    Checks.DrawableSize(Fp.X3max, "X3");
    Checks.DrawableSize(Fp.Y1ref, "Y1");
    // What the tab land leaves of the span, or a tab land that crosses itself, is refused naming
    // the columns of its sizes; where the row's own values were refused already it only repeats
    // their fault.
    bool TabLandDrawable = true;
    const auto RefuseTabLand = [&](std::vector<std::string> Columns, const std::string& Why) {
        TabLandDrawable = false;
        if (ImplausibleInput()) return;
        AddError(TFieldText("Invalid range in ").Fields(std::move(Columns)).Words(": " + Why), 0);
    };
    // Spans the row gave out of order: both named, each as the row wrote it.
    const auto RowText = [&](std::string_view Column, long double Value) {
        const std::optional<TRowValues::TSource> Source = Fp.RowValues.Source(Column);
        return Source ? ShownValue(Source->Text) : LengthNumberText(Value);
    };
    const auto RefuseSpans = [&](const char* Inner, const char* Outer, const std::string& Why) {
        TabLandDrawable = false;
        AddError(TFieldText("Invalid range in ").Fields({Inner, Outer}).Words(": " + Why), 0);
    };
    const bool Widths = IsHostLength(Fp.X2max) && IsHostLength(Fp.X3max);
    // The pin-2 pad's width and the tab land's, listed only for a land refused.
    const auto WidthColumns = [&] {
        std::vector<std::string> Columns =
            LandSource(Row, Fp.X2maxGiven || !Fp.CalculateFootprint, "X2", {"B1min", "B1max"});
        Append(Columns, LandSource(Row, Fp.X3maxGiven || !Fp.CalculateFootprint, "X3", {"D1min", "D1max"}));
        return Columns;
    };
    // The pin-2 pad's length is what a given Y2 leaves of it, or what the tab land leaves of the span.
    if (Fp.Y2refGiven) {
        Checks.DrawableSize(Fp.Y_X2, "Y2");
    } else if (Fp.CalculateFootprint && IsHostLength(Fp.Y_X2) && !IsDrawableSize(Fp.Y_X2)) {
        std::vector<std::string> Columns;
        for (const char* Column : {"Hmin", "Hmax", "H1min", "H1max"})
            if (Row.Given(Column)) Columns.emplace_back(Column);
        RefuseTabLand(Columns, "the pin 2 pad, the outer land span " + FormatFixed(Fp.Zmax, 2) +
                                   " less the tab land's length " + FormatFixed(Fp.Y_X3, 2) + ", would be " +
                                   FormatFixed(Fp.Y_X2, 2) + " long");
    } else {
        Checks.DrawableSize(Fp.Y_X2, "Y_X2");
    }
    // The tab land runs out from the pin-2 pad to its full width and on to its far end; one that
    // runs back crosses itself. A tab narrower than the pin-2 pad turns its chamfers back; given
    // spans (Z, Y2 and Y3 come together) must follow each other; calculated ones follow from the
    // widths and the tab length.
    if (TabLandDrawable && Widths && IsHostLength(Fp.Y2ref) && IsHostLength(Fp.Y3ref) &&
        IsHostLength(Fp.Zmax)) {
        const bool SquareStep = Fp.Y2refGiven && Fp.AlphaGiven && Fp.Alpha == 90;
        if (!SquareStep && Fp.X3max < Fp.X2max - cSameSpan) {
            std::vector<std::string> Columns = WidthColumns();
            RefuseTabLand(Columns, "the tab land, " + FormatFixed(Fp.X3max, 2) +
                                       " wide, is narrower than the pin 2 pad, " + FormatFixed(Fp.X2max, 2) +
                                       " wide");
        } else if (Fp.Y2refGiven) {
            // Given spans reach out one beyond the other: Y2 to the tab land's full width, Y3 to where
            // it narrows again, Z to its far end.
            const bool Y2Sized = Checks.NotNegative("Y2", Fp.Y2ref);
            const bool Y3Sized = Checks.NotNegative("Y3", Fp.Y3ref);
            const bool ZSized = Checks.NotNegative("Z", Fp.Zmax);
            if (!(Y2Sized && Y3Sized && ZSized))
                TabLandDrawable = false;
            else if (Fp.Y2ref > Fp.Y3ref + cSameSpan)
                RefuseSpans("Y2", "Y3",
                            "the span Y2 " + RowText("Y2", Fp.Y2ref) +
                                " to where the tab land reaches its full width is beyond the span Y3 " +
                                RowText("Y3", Fp.Y3ref) + " to where it narrows again");
            else if (Fp.Y3ref > Fp.Zmax + cSameSpan)
                RefuseSpans("Y3", "Z",
                            "the span Y3 " + RowText("Y3", Fp.Y3ref) +
                                " to where the tab land narrows again is beyond the outer land span Z " +
                                RowText("Z", Fp.Zmax));
        } else if (Fp.Y2ref > Fp.Y3ref + cSameSpan) {
            std::vector<std::string> Columns = WidthColumns();
            for (const char* Column : {"H1min", "H1max"})
                if (Row.Given(Column)) Columns.emplace_back(Column);
            RefuseTabLand(Columns, "the tab land's steps from the pin 2 pad's width " +
                                       FormatFixed(Fp.X2max, 2) + " to its own " + FormatFixed(Fp.X3max, 2) +
                                       " take more than its length " + FormatFixed(Fp.Y_X3, 2));
        }
    }
    Checks.HostLengths({{"Z", Fp.Zmax},
                        {"Z2", Fp.Z2max},
                        {"Y2", Fp.Y2ref},
                        {"Y3", Fp.Y3ref},
                        {"Y_X3", Fp.Y_X3},
                        {"C1ref", Fp.C1ref},
                        {"C2ref", Fp.C2ref},
                        {"BO", Fp.BodyOffset},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"ComponentBodyWidth", Fp.ComponentBodyWidth},
                        {"ComponentBodyLength", Fp.ComponentBodyLength}});
    return Checks.Passed() && TabLandDrawable;
}

// ---- Calculation ----

void TFootprintGenerator_SOT89::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    Calc_CompTolerances();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_Zmax();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    Calc_BodyOffset();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

// The toe, heel and outer leads' side goals through the shared step, the centre lead's and the
// tab's after it. The letter comes with the goals only.
bool TFootprintGenerator_SOT89::GetState_FilletValues(int32_t DensityLevel) {
    TSOT89PackageDefinition& Pkg = *PackageDef();
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    TFilletGoalTable Leads;
    for (size_t Level = 0; Level < Leads.size(); ++Level)
        Leads[Level] = {SOT89FilletGoals[Level].Toe, SOT89FilletGoals[Level].Heel,
                        SOT89FilletGoals[Level].Side1};
    if (!TakeFilletGoals(*this, Leads, DensityLevel, Fp.DensityLevel, eDensityLetter_WithGoals)) return false;
    if (Fp.CalculateFootprintValuesFromFillets) {
        const TSOT89FilletGoalRow& Row = SOT89FilletGoals[static_cast<size_t>(DensityLevel)];
        Pkg.JS1min = Row.Side1;
        Pkg.JS2min = Row.Side2;
        Pkg.JS3min = Row.Side3;
    }
    return true;
}

void TFootprintGenerator_SOT89::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    Calc_AssemblyValues();
    Calc_ComponentBodyValues();
    Calc_BodyOffset();
}

// No Given flag keeps a tolerance. A pair is compared where a land takes a bound of it on its own
// beside the tolerance: Hmin for Z, Lmin for Y1 and for the span Z2 of five leads, Bmin, B1min and
// D1min for X1, X2 and X3. A land the row gives reads none of them.
void TFootprintGenerator_SOT89::Calc_CompTolerances() {
    TSOT89PackageDefinition& Pkg = *PackageDef();
    const TSOT89FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCompTolerances) return;
    const auto Tolerance = [this](const long double& Min, const long double& Max, bool Compared) {
        return (Compared ? Range(Min, Max) : TLengthRange{Min, Max}).Tolerance();
    };
    const bool Pads = Fp.CalculateFootprint;
    Pkg.CH = Tolerance(Pkg.Hmin, Pkg.Hmax, !Fp.ZmaxGiven);
    Pkg.CL = Tolerance(Pkg.Lmin, Pkg.Lmax, (Pads && !Fp.Y1refGiven) || (Pkg.PinCount == 5 && !Fp.Z2maxGiven));
    Pkg.CB = Tolerance(Pkg.Bmin, Pkg.Bmax, Pads && !Fp.X1maxGiven);
    Pkg.CB1 = Tolerance(Pkg.B1min, Pkg.B1max, Pads && !Fp.X2maxGiven);
    Pkg.CD1 = Tolerance(Pkg.D1min, Pkg.D1max, Pads && !Fp.X3maxGiven);
}

// On the 0.1 grid. With five leads the second column's span goes across the body, with the toe
// goal at both ends; with three it is Z itself.
void TFootprintGenerator_SOT89::Calc_Zmax() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    if (!Fp.ZmaxGiven) Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Hmin, Pkg.JTmin, Pkg.CH, Pkg.F, Pkg.P), 0.1L);
    if (Fp.Z2maxGiven) return;
    if (Pkg.PinCount == 5) {
        const long double ERange = Range(Pkg.Emin, Pkg.Emax).Tolerance();
        Fp.Z2max =
            RoundToGrid(Pkg.Emin + 2 * Pkg.Lmin + 2 * Pkg.JTmin +
                            std::sqrt(2 * Pkg.CL * Pkg.CL + ERange * ERange + Pkg.F * Pkg.F + Pkg.P * Pkg.P),
                        0.1L);
    } else {
        Fp.Z2max = Fp.Zmax;
    }
}

// On the 0.1 grid. With five leads a tab land too wide for the far column's pads is narrowed to
// keep 0.3 from them, on the 0.01 grid; a given one stays.
void TFootprintGenerator_SOT89::Calc_Xmax() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint) return;
    if (!Fp.X1maxGiven)
        Fp.X1max = RoundToGrid(SideLandWidth(Pkg.Bmin, Pkg.JS1min, Pkg.CB, Pkg.F, Pkg.P), 0.1L);
    if (!Fp.X2maxGiven)
        Fp.X2max = RoundToGrid(SideLandWidth(Pkg.B1min, Pkg.JS2min, Pkg.CB1, Pkg.F, Pkg.P), 0.1L);
    if (Fp.X3maxGiven) return;
    Fp.X3max = RoundToGrid(SideLandWidth(Pkg.D1min, Pkg.JS3min, Pkg.CD1, Pkg.F, Pkg.P), 0.1L);
    if (Fp.Nref == 5 && Fp.Pref - Fp.X1max / 2 - Fp.X3max / 2 < cTabToLeadClearance)
        Fp.X3max = RoundToGrid(2 * Fp.Pref - Fp.X1max - 2 * cTabToLeadClearance, 0.01L);
}

// Where the tab land widens and narrows follows the widths whatever the footprint switch says; the
// lengths only while it is on. A given Y2 sets the pin-2 pad's length, by the step's angle; else
// the tab part is the tab length with the toe goal at its far end.
void TFootprintGenerator_SOT89::Calc_Yref() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    const long double Step = (Fp.X3max - Fp.X2max) / 2;
    if (!Fp.Y2refGiven) Fp.Y2ref = Fp.Y_X2 + Step;
    if (!Fp.Y3refGiven) Fp.Y3ref = Fp.Zmax - Step;
    if (!Fp.CalculateFootprint) return;
    // Twice the heel goal and no toe goal.
    if (!Fp.Y1refGiven)
        Fp.Y1ref = RoundToGrid(Pkg.Lmin + 2 * Pkg.JHmin + ToleranceRMS(Pkg.CL, Pkg.F, Pkg.P), 0.1L);
    if (Fp.Y2refGiven) {
        const int32_t Angle = Fp.AlphaGiven ? Fp.Alpha : 45;
        Fp.Y_X2 = Angle == 90 ? Fp.Y2ref : Fp.Y2ref - Step;
        Fp.Y_X3 = Fp.Zmax - Fp.Y_X2;
    } else {
        const long double TabRange = Range(Pkg.H1min, Pkg.H1max).Tolerance();
        Fp.Y_X3 = RoundToGrid(Pkg.H1min + Pkg.JTmin + ToleranceRMS(TabRange, Pkg.F, Pkg.P), 0.1L);
        Fp.Y_X2 = Fp.Zmax - Fp.Y_X3;
        Fp.Y2ref = Fp.Y_X2 + Step;
    }
}

void TFootprintGenerator_SOT89::Calc_Cref() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint) return;
    Fp.C1ref = (Fp.Y_X2 - Fp.Y1ref) / 2;
    Fp.C2ref = Fp.Y_X2 + (Fp.Y_X3 - Fp.Y1ref) / 2;
}

void TFootprintGenerator_SOT89::Calc_SilkscreenValues() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Pkg.Emax, 0.1L);
    Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
}

void TFootprintGenerator_SOT89::Calc_AssemblyValues() {
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_AssemblyValues(*FootprintDef(), Pkg.Emax, Pkg.Dmax, 0.01L);
}

// Across the span of both lead columns.
void TFootprintGenerator_SOT89::Calc_CourtyardValues() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    tessaly::Calc_CourtyardValues(Fp, Fp.Z2max, PackageDef()->Dmax, eCourtyardLength_Up);
}

void TFootprintGenerator_SOT89::Calc_ComponentBodyValues() {
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_ComponentBodyValues(*FootprintDef(), Pkg.Emax, Pkg.Dmax, 0.01L);
}

// The body's near edge halfway between the lead pad's inner end and a mean lead length in from
// its outer end; with five leads the body is centred between the two columns.
void TFootprintGenerator_SOT89::Calc_BodyOffset() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    if (Fp.BodyOffsetGiven) return;
    if (Pkg.PinCount == 5)
        Fp.BodyOffset = (Fp.Z2max - Fp.Aref) / 2;
    else
        Fp.BodyOffset = Fp.Y1ref - (Fp.Y1ref - Unordered(Pkg.Lmin, Pkg.Lmax).Mean()) / 2;
}

// ---- Name, description, model ----

// Always "SOT89", whatever the prefix; the letter of the last goals taken from the table.
void TFootprintGenerator_SOT89::CalculateFootprintName() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    Fp.Footprint = std::string("SOT89") + (Pkg.ReversePins ? "R" : "") + "-" +
                   IntToStr(Hundredths(Pkg.Pitch)) + "P" +
                   IntToStr(Hundredths(Unordered(Pkg.Hmin, Pkg.Hmax).Mean())) + "X" +
                   IntToStr(Hundredths(Pkg.Amax)) + "-" + IntToStr(NamedPads()->Count()) + Fp.DensityLevel;
}

void TFootprintGenerator_SOT89::CalculateFootprintDescription() {
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = Prefix() + ", " + IntToStr(NamedPads()->Leads) + "-Leads, Body " +
                     FormatFixed(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 2) + "x" +
                     FormatFixed(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 2) + "mm, Pitch " +
                     FormatFixed(Pkg.Pitch, 2) + "mm, Lead Span " +
                     FormatFixed(Unordered(Pkg.Hmin, Pkg.Hmax).Mean(), 1) + "mm" +
                     (Pkg.ReversePins ? " - Reverse Pinning" : "") + ", " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

std::optional<TNamedPads> TFootprintGenerator_SOT89::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->Nref, .Columns = "PinCount"};
}

// No lead count: the modeler is sent the same names for three and five leads. "LeadThickness" is
// the lead length's tolerance and "TabOverhang" the centre lead's width, as the modeler reads them.
std::string TFootprintGenerator_SOT89::GetModelParameters() {
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    return TModelParameters()
        .Length(cStepParameter_Width, Pkg.Hmax)
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_BodyWidth, Pkg.Emax)
        .Length(cStepParameter_BodyLength, Pkg.Dmax)
        .Length(cStepParameter_TabWidth, Pkg.D1max)
        .Length(cStepParameter_TabLength, Pkg.H1max)
        .Length(cStepParameter_TabOverhang, Pkg.B1max)
        .Length(cStepParameter_LeadThickness, Pkg.CL)
        .Length(cStepParameter_LeadLength, Pkg.Lmax)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Str();
}

// ---- Drawing ----

namespace {

// Where the parts of the pattern lie (x across the leads, y along them).
struct TSOT89Frame {
    long double Yc;  // the pin-2 pad's and the tab's axis
    long double Xl;  // the left lead pads' centre
    long double Ls;  // their outer end
    long double Xb;  // the body's centre
    long double Xc;  // the middle of Z2
};

// Upper left, upper right, pin 2, lower left, lower right; reversed pins swap the names of the upper
// and lower rows. The far column's outer ends are Z2 apart.
void DrawLeadPads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT89PackageDefinition& Pkg,
                  const TSOT89FootprintDefinition& Fp, const TSOT89Frame& F) {
    static constexpr const char* cPadNames[] = {"1", "3", "5", "4"};
    const bool FiveLeads = Fp.Nref == 5;
    const int R = Pkg.ReversePins ? 1 : 0;
    const long double P = Fp.Pref;
    const auto Pad = [&](const char* Name, long double X, long double Y, long double XSize,
                         long double YSize) {
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, X, Y, XSize, YSize, 90, Name, 0, NewPad);
    };
    const long double Xr = F.Xl + Fp.Z2max - Fp.Y1ref;
    Pad(cPadNames[R], F.Xl, F.Yc + P, Fp.X1max, Fp.Y1ref);
    if (FiveLeads) Pad(cPadNames[R + 2], Xr, F.Yc + P, Fp.X1max, Fp.Y1ref);
    Pad("2", F.Xl + Fp.C1ref, F.Yc, Fp.X2max, Fp.Y_X2);
    Pad(cPadNames[1 - R], F.Xl, F.Yc - P, Fp.X1max, Fp.Y1ref);
    if (FiveLeads) Pad(cPadNames[1 - R + 2], Xr, F.Yc - P, Fp.X1max, Fp.Y1ref);
}

// The tab land as a copper region, X2 wide where it joins pin 2's pad and at its far end and X3
// wide between. A list's Y2 and Y3 may make the step square (90 degrees) or end the land at its full
// width.
void DrawTabLand(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT89FootprintDefinition& Fp,
                 const TSOT89Frame& F) {
    const long double Yc = F.Yc, Ls = F.Ls;
    std::vector<TPoint2f> Land;
    const bool LengthsGiven = Fp.Y2refGiven && Fp.Y3refGiven;
    const long double JoinX = LengthsGiven ? F.Xl + Fp.C2ref - Fp.Y_X3 / 2 : Ls + Fp.Y_X2;
    const bool SquareStep = LengthsGiven && Fp.AlphaGiven && Fp.Alpha == 90;
    const bool FullWidthEnd = LengthsGiven && Fp.Zmax == Fp.Y3ref;
    if (!SquareStep) Land.push_back(Point2f(JoinX, Yc + Fp.X2max / 2));
    Land.push_back(Point2f(Ls + Fp.Y2ref, Yc + Fp.X3max / 2));
    Land.push_back(Point2f(Ls + Fp.Y3ref, Yc + Fp.X3max / 2));
    if (!FullWidthEnd) {
        Land.push_back(Point2f(Ls + Fp.Zmax, Yc + Fp.X2max / 2));
        Land.push_back(Point2f(Ls + Fp.Zmax, Yc - Fp.X2max / 2));
    }
    Land.push_back(Point2f(Ls + Fp.Y3ref, Yc - Fp.X3max / 2));
    Land.push_back(Point2f(Ls + Fp.Y2ref, Yc - Fp.X3max / 2));
    if (!SquareStep) Land.push_back(Point2f(JoinX, Yc - Fp.X2max / 2));
    HostRef<host::IPCB_Region> Region;
    CreateRegionInComponent(PcbComp, Land, eV6_TopLayer, Region);
    SetPrimitiveMaskExpansions(Region, host::eMaskExpansionMode_Rule, host::eMaskExpansionMode_Rule, 0, 0);
}

// The body's long sides; with three leads the tab side too, clear of the tab land. The lead side has
// no line. Then the dot beyond pin 1's pad, moved out to keep 0.3 from the outline.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT89PackageDefinition& Pkg,
                    const TSOT89FootprintDefinition& Fp, const TSOT89Frame& F) {
    const bool FiveLeads = Fp.Nref == 5;
    const long double W = Fp.SilkscreenWidth, Yc = F.Yc;
    const TOutline S = CentredOutline(F.Xb, Yc, Fp.R1ref, Fp.R2ref);
    const long double TabClear = Fp.X3max / 2 + 0.3L + W / 2;
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
    if (!FiveLeads)
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, Yc + TabClear, W);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
    if (!FiveLeads)
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Bottom, S.Right, Yc - TabClear, W);
    const long double DotOffset = Fp.X1max / 2 + Fp.Pref + 0.3L + 0.125L + 0.125L;
    const long double DotY = Pkg.ReversePins ? Yc - DotOffset : Yc + DotOffset;
    long double DotX = F.Xl;
    const long double Gap = (S.Left - W / 2) - (DotX + 0.125L + 0.125L);
    if (Gap < 0.3L) DotX -= 0.3L - Gap;
    CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, 0.125L, 0, 360, 0.25L);
}

// The outline with its pin-1 circle in the corner of pin 1's row.
void DrawAssemblyOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT89PackageDefinition& Pkg,
                         const TSOT89FootprintDefinition& Fp, const TSOT89Frame& F) {
    const long double W = Fp.AssemblyWidth;
    const TOutline A = CentredOutline(F.Xb, F.Yc, Fp.Aref, Fp.Bref);
    CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom, W);
    const long double Inset = W + 0.3L + 0.5L + 0.05L;
    CreateArcInComponent(PcbComp, Fp.AssemblyLayer, A.Left + Inset,
                         Pkg.ReversePins ? A.Bottom + Inset : A.Top - Inset, 0.5L, 0, 360, 0.1L);
}

}  // namespace

void TFootprintGenerator_SOT89::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOT89PackageDefinition& Pkg = *PackageDef();
    const TSOT89FootprintDefinition& Fp = *FootprintDef();
    const long double OX = Fp.C2ref / 2;
    const long double OY = -Fp.Pref;
    SetOriginX(OX);
    SetOriginY(OY);
    const TSOT89Frame F{OY, OX - Fp.Zmax / 2 + Fp.Y1ref / 2, OX - Fp.Zmax / 2,
                        OX + Fp.BodyOffset - Fp.Zmax / 2 + Fp.Aref / 2, OX + (Fp.Z2max - Fp.Zmax) / 2};

    DrawLeadPads(PcbComp, Pkg, Fp, F);
    DrawTabLand(PcbComp, Fp, F);
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Pkg, Fp, F);
    // Over both lead columns; the cross at the body's centre.
    if (Fp.CourtyardEnabled) {
        const TOutline V = CentredOutline(F.Xc, F.Yc, Fp.V1ref, Fp.V2ref);
        CreateRectangleInComponent(PcbComp, Fp.CourtyardLayer, V.Left, V.Top, V.Right, V.Bottom,
                                   Fp.CourtyardWidth);
        CreateCrossInComponent(PcbComp, Fp.CourtyardLayer, F.Xb, F.Yc, 1.0L, 0.1L);
    }
    if (Fp.AssemblyEnabled) DrawAssemblyOutline(PcbComp, Pkg, Fp, F);

    // The model at the reference point as it stands now; the extruded body over the body's outline.
    const long double BW = Fp.ComponentBodyWidth;
    const long double BL = Fp.ComponentBodyLength;
    // No list gives the standoff: the height is Amax's alone.
    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "Emax", "Dmax", {"Amax"});
    DrawBodyNaming(Fp, Body, BW, BL, Pkg.A1min, Pkg.Amax, [&] {
        DrawComponentBodyOverOutline(
            *this, PcbComp, OX, OY,
            {Point2f(F.Xb - BW / 2, F.Yc + BL / 2), Point2f(F.Xb - BW / 2, F.Yc - BL / 2),
             Point2f(F.Xb + BW / 2, F.Yc - BL / 2), Point2f(F.Xb + BW / 2, F.Yc + BL / 2)},
            Pkg.A1min, Pkg.Amax);
    });

    // Five leads: the reference point in the middle between the two lead columns.
    if (Fp.Nref == 5) SetOriginX(F.Xc);
}

void TFootprintGenerator_SOT89::AdoptPackageValues() {
    const TSOT89PackageDefinition& Pkg = *PackageDef();
    TSOT89FootprintDefinition& Fp = *FootprintDef();
    Fp.Nref = Pkg.PinCount;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
