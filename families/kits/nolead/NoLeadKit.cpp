/*
 * Implements the no-lead helpers the families share; each function works on its arguments alone,
 * and no state is shared between them. The pull-back spans reduce a pair of bounds to one
 * statistical value, the pad functions turn counts and pitches into centres, and
 * CheckCalculatedPadSize builds the refusal text for a calculated land that cannot be drawn. The
 * rest assemble column lists, fault columns, the quad package name and the quad page list.
 */
#include "families/kits/nolead/NoLeadKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ColumnList.h"
#include "core/Coordinates.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

bool ApplyPeripheryGoal(long double& Periphery, int32_t DensityLevel) {
    // The level is tested before the cast, so the index never leaves the three goals.
    if (!IsValidDensityLevel(DensityLevel)) return false;
    Periphery = cPeripheryGoals[static_cast<size_t>(DensityLevel)];
    return true;
}

// With a body tolerance of 0.2 (3.9 .. 4.1) and a pull-back tolerance of 0.1 (0.05 .. 0.15):
// SpanMax 4.0, SpanMin 3.6, Tolerance sqrt(0.04 + 0.02) ≈ 0.245, result 3.6 + (0.4 - 0.245) / 2 ≈
// 3.678.
long double PullbackOuterSpan(const TLengthRange& Body, const TLengthRange& Pullback) {
    const long double SpanMax = Body.Max - 2 * Pullback.Min;
    const long double SpanMin = Body.Min - 2 * Pullback.Max;
    const long double BodyRange = Body.Tolerance();
    const long double PullbackRange = Pullback.Tolerance();
    const long double Tolerance = std::sqrt(BodyRange * BodyRange + 2 * PullbackRange * PullbackRange);
    // Algebraically the mean span less half the root-sum-square, so swapping the bounds of a pair
    // leaves it unchanged.
    return SpanMin + ((SpanMax - SpanMin) - Tolerance) / 2;
}

long double PullbackInnerSpan(const TLengthRange& Body, const TLengthRange& Lead,
                              const TLengthRange& Pullback) {
    const long double SpanMax = Body.Max - 2 * Lead.Min - 2 * Pullback.Min;
    const long double SpanMin = Body.Min - 2 * Lead.Max - 2 * Pullback.Max;
    const long double BodyRange = Body.Tolerance();
    const long double LeadRange = Lead.Tolerance();
    const long double PullbackRange = Pullback.Tolerance();
    const long double Tolerance =
        std::sqrt(BodyRange * BodyRange + 2 * LeadRange * LeadRange + 2 * PullbackRange * PullbackRange);
    // Counted down from SpanMax, so the result is the mean span plus half the root-sum-square.
    return SpanMax - ((SpanMax - SpanMin) - Tolerance) / 2;
}

std::vector<TNoLeadPad> QuadRingPads(long double CX, long double CY, long double ColumnDistance,
                                     long double RowDistance, int32_t CountE, int32_t CountD,
                                     long double PitchE, long double PitchD) {
    std::vector<TNoLeadPad> Pads;
    // Negative counts are clamped before the reserve, whose size_t arithmetic would otherwise
    // become huge.
    const int32_t NE = CountE > 0 ? CountE : 0;
    const int32_t ND = CountD > 0 ? CountD : 0;
    Pads.reserve(2 * static_cast<size_t>(NE) + 2 * static_cast<size_t>(ND));
    // Each side starts half its row length before the centre line, one pitch before its first pad.
    const long double StartE = PitchE * (NE + 1) / 2;
    const long double StartD = PitchD * (ND + 1) / 2;
    // With ND 3 and PitchD 0.5, StartD is 1.0 and the left pads sit at CY + 0.5, CY and CY - 0.5,
    // going down.
    for (int32_t K = 1; K <= ND; ++K)
        Pads.push_back({CX - ColumnDistance / 2, CY + StartD - K * PitchD, 90, eQuadSide_Left, K});
    for (int32_t K = 1; K <= NE; ++K)
        Pads.push_back({CX - StartE + K * PitchE, CY - RowDistance / 2, 0, eQuadSide_Bottom, K});
    for (int32_t K = 1; K <= ND; ++K)
        Pads.push_back({CX + ColumnDistance / 2, CY - StartD + K * PitchD, 90, eQuadSide_Right, K});
    for (int32_t K = 1; K <= NE; ++K)
        Pads.push_back({CX + StartE - K * PitchE, CY + RowDistance / 2, 0, eQuadSide_Top, K});
    return Pads;
}

TNoLeadPad TwoRowPad(int32_t Position, int32_t Count, long double Pitch, long double RowDistance) {
    // Integer division: for Count 7 the first row holds positions 1 .. 3 and the second 4 .. 7,
    // indexed 1 .. 4.
    const int32_t FirstRow = Count / 2;
    if (Position <= FirstRow) return {0, -(Position - 1) * Pitch, 90, eQuadSide_Left, Position};
    // The last position lands at y = 0, level with position 1, and earlier ones lie lower, so the
    // second row runs upward.
    return {RowDistance, -(Count - Position) * Pitch, 90, eQuadSide_Right, Position - FirstRow};
}

bool CheckCalculatedPadSize(TValueChecks& Checks, TFamilyGeneratorBase& Generator, long double Value,
                            std::string_view Field, std::string_view Pads, std::string_view Size,
                            std::span<const std::string_view> FedBy) {
    if (IsDrawableSize(Value)) return true;
    const TRowValues& PackageGiven = Generator.PackageDef()->RowValues;
    const TRowValues& FootprintGiven = Generator.FootprintDef()->RowValues;
    std::vector<std::string> Given;
    // Only a value filled from a row, where the footprint record did not give Field itself, is
    // traced back to the row's columns.
    if (PackageGiven.FromRow() && !FootprintGiven.Source(Field))
        for (std::string_view Column : FedBy)
            if (PackageGiven.Source(Column) || FootprintGiven.Source(Column)) Given.emplace_back(Column);
    if (Given.empty()) return Checks.DrawableSize(Value, Field);
    // The field is marked before the early return, so it is noted even when the message is
    // suppressed.
    Generator.NoteRefused(Field);
    // A row whose input was already reported as implausible or refused gets no second message.
    if (Generator.ImplausibleInput() || Generator.CalculationRefused()) return false;
    // Chooses the singular or plural wording for "value", "it gives" and "they give".
    const bool One = Given.size() == 1;
    TFieldText Text;
    Text.Words(One ? "Invalid value in " : "Invalid values in ")
        .Fields(std::move(Given))
        .Words(": " + std::string(Pads) + (One ? " it gives have " : " they give have ") + std::string(Size) +
               " of " + LengthNumberText(Value));
    Generator.AddError(Text, 0);
    return false;
}

void AddColumns(std::string& List, std::span<const std::string_view> More) {
    // Columns already named are skipped, so repeated calls add no duplicates.
    for (std::string_view Column : More)
        if (!NamesColumn(List, Column)) AppendColumn(List, Column);
}

TLandColumns WithPullbackCourtyard(TLandColumns Columns) {
    static constexpr std::string_view cPullback[] = {"L1min", "L1max"};
    AddColumns(Columns.Courtyard, cPullback);
    return Columns;
}

std::vector<std::string> ThermalLandColumnsOfNoSize(const TFootprintDefinition& Footprint,
                                                    long double Least) {
    std::vector<std::string> Columns;
    // Written as a negated comparison, so a NaN size is listed too.
    if (!(Footprint.E2tref > Least)) Columns.emplace_back("E2t");
    if (!(Footprint.D2tref > Least)) Columns.emplace_back("D2t");
    return Columns;
}

std::vector<std::string> NoLeadBodyFaultColumns(const TFootprintDefinition& Footprint,
                                                std::string_view WidthColumn, std::string_view LengthColumn) {
    const long double Width = Footprint.ComponentBodyWidth, Length = Footprint.ComponentBodyLength;
    // Twice the area, as the body's own check takes it.
    if (std::fabs(2 * Width * Length) > 1e-6L) return {"Amax", "A1min"};
    // The directions of no size; both where each has some and the area none.
    const bool NoWidth = !(std::fabs(Width) > 1e-6L), NoLength = !(std::fabs(Length) > 1e-6L);
    const bool Both = !NoWidth && !NoLength;
    std::vector<std::string> Columns;
    const auto Add = [&Columns](std::string_view Column) {
        if (std::find(Columns.begin(), Columns.end(), Column) == Columns.end()) Columns.emplace_back(Column);
    };
    // "Both" covers two small sizes whose area still falls under the limit, e.g. 0.0001 × 0.001;
    // then both columns are listed.
    if (NoWidth || Both) Add(Footprint.AssemblyGiven ? "A" : WidthColumn);
    if (NoLength || Both) Add(Footprint.AssemblyGiven ? "B" : LengthColumn);
    return Columns;
}

std::string QuadNoLeadName(const std::string& Prefix, int64_t PitchPart, int64_t SpanEPart, int64_t SpanDPart,
                           int64_t HeightPart, const std::string& Suffix, int64_t Pins,
                           const std::string& Letter) {
    // E.g. "QFN", 50, 400, 400, 100, "", 24, "N" gives "QFN50P400X400X100-24N".
    return Prefix + IntToStr(PitchPart) + "P" + IntToStr(SpanEPart) + "X" + IntToStr(SpanDPart) + "X" +
           IntToStr(HeightPart) + Suffix + "-" + IntToStr(Pins) + Letter;
}

std::vector<TPageText> QuadNoLeadPageTexts(bool WithPowerPadAndSilkscreenPages) {
    constexpr const char* cPackageValues = "Enter the required package values.";
    std::vector<TPageText> Texts = {
        {"Package Overall Dimensions", cPackageValues},
        {"Package Pin Dimensions", cPackageValues},
        cPage_HeelSpacing,
        cPage_SolderFillets,
        {"Component Tolerances", cPackageValues},
        cPage_IPCTolerances,
        cPage_FootprintDimensions,
        cPage_MechanicalInformation,
        cPage_FootprintDescription,
    };
    if (WithPowerPadAndSilkscreenPages) {
        // This insert must come first: index 8 below counts it and lands just after the footprint
        // page, before the mechanical page, giving twelve pages.
        Texts.insert(Texts.begin() + 2, TPageText{"Package Power Pad Dimensions", cPackageValues});
        // After the footprint page: the power pad lands, then the silkscreen.
        Texts.insert(Texts.begin() + 8,
                     {TPageText{"Power Pad Footprint Dimensions",
                                "The power pad footprint dimensions can now be inferred from the package "
                                "dimensions. \n\rYou can review and modify them here."},
                      cPage_SilkscreenDimensions});
    }
    return Texts;
}

}  // namespace tessaly
