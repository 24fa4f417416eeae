// What the no-lead families (QFN, PQFN, QFN-2ROW, SON, PSON, DFN) share in their calculation and
// drawing: the solder fillet goals of no-lead terminals, the one "periphery" goal of the pull-back
// families and their pull-back spans, the placement of pads on four sides (a ring) or in two
// facing rows, the name of a quad package and the texts of the quad families' pages.
//
// The thermal pad with its vias and paste windows is the generator's GenerateThermalPad
// (core/ThermalPad.h); the batch conventions of the no-lead controllers are in NoLeadRow.h.
// Lengths are millimetres as long double.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/base/NumberText.h"

namespace tessaly {

// No side (or row) of a no-lead package holds more pins; a larger count is refused, so that no
// drawing loop runs long.
inline constexpr int32_t cMaxNoLeadSidePinCount = 500;

// ---- Solder fillet goals ----

// No-lead terminals (QFN, SON): the toe goal by density level, no heel fillet, a small negative side.
inline constexpr TFilletGoalTable NoLeadFilletGoals = {{
    {0.40L, 0.0L, -0.04L},
    {0.30L, 0.0L, -0.04L},
    {0.20L, 0.0L, -0.04L},
}};

// The pull-back families (PQFN, PSON, DFN) have one goal, the periphery, by density level: added
// once per side to the outer land span and the land width, taken once per side off the inner span.
inline constexpr std::array<long double, 3> cPeripheryGoals = {0.05L, 0.0L, -0.05L};

// Periphery := the goal of the level. False, changing nothing, for a level outside 0..2.
bool ApplyPeripheryGoal(long double& Periphery, int32_t DensityLevel);

// ---- Grids ----

// CeilToGridOnGrid, FloorToGridOnGrid and RoundToGridHalfEven: core/GridRounding.h.

// ---- Pull-back spans ----
//
// A pull-back lead ends L1 short of the body edge. Its spans are taken statistically: the smallest
// span plus half of what the root-sum-square tolerance leaves of the full range. That comes to the
// mean span less (outer) or plus (inner) half the root-sum-square: the same whichever bound of each
// pair is the larger.

// The outer terminal span along one axis: from Body - 2 L1 (smallest Body with the largest L1, and
// the other way round), with the tolerance sqrt(Body range² + 2 L1 range²).
long double PullbackOuterSpan(const TLengthRange& Body, const TLengthRange& Pullback);

// The inner terminal span (the heel spacing) along one axis: from Body - 2 L - 2 L1, with the
// tolerance sqrt(Body range² + 2 L range² + 2 L1 range²), taken from its largest value.
long double PullbackInnerSpan(const TLengthRange& Body, const TLengthRange& Lead,
                              const TLengthRange& Pullback);

// ---- Pads ----

// The four sides of a quad package, counter-clockwise from the left.
enum TQuadSide : int32_t { eQuadSide_Left, eQuadSide_Bottom, eQuadSide_Right, eQuadSide_Top };

// One pad of a ring or a row: its centre, its rotation (90 on the left and right sides, where the
// pads lie along x), its side and its place on the side (1 ..).
struct TNoLeadPad {
    long double X, Y, Rotation;
    TQuadSide Side;
    int32_t Index;
};

// The pads of a ring on four sides around (CX, CY), counter-clockwise: down the left side from its
// top, along the bottom from the left, up the right side, along the top from the right. Each side
// is centred on the ring's centre lines. ColumnDistance is the distance between the centres of the
// left and right pads, RowDistance between the bottom and top pads; CountD pads stand on each of
// the left and right sides at PitchD, CountE on the bottom and top at PitchE. A count of 0 or less
// places no pads on its sides.
std::vector<TNoLeadPad> QuadRingPads(long double CX, long double CY, long double ColumnDistance,
                                     long double RowDistance, int32_t CountE, int32_t CountD,
                                     long double PitchE, long double PitchD);

// Pad position Position (1 .. Count) of two facing rows: down the first row from (0, 0), then up the
// second row at x = RowDistance from the bottom, each row at Pitch; an odd count puts the extra pad
// in the second row. Rotation 90 (the pads lie along x).
TNoLeadPad TwoRowPad(int32_t Position, int32_t Count, long double Pitch, long double RowDistance);

// ---- Pairs of bounds ----
//
// The pairs that several no-lead families' chains read alike (TFamilyGeneratorBase::PairReadings).

// The lead width, where the pad width starts from the narrowest lead (all but DFN).
inline constexpr TPairReading cNoLeadLeadWidthPair{
    "Bmin", "Bmax", TPairReadingKind::eCompared,
    "`Bmin` is read on its own beside the tolerance of B, for the pad width X"};
// The body length along the rows of the two-row packages (SON, PSON, DFN).
inline constexpr TPairReading cNoLeadBodyLengthPair{
    "Dmin", "Dmax", TPairReadingKind::eCompared,
    "`Dmax` by itself sizes the body, its outlines and the courtyard; the description reads the pair's "
    "mean"};
// The pull-back of PQFN and PSON.
inline constexpr TPairReading cNoLeadPullbackPair{
    "L1min", "L1max", TPairReadingKind::eEitherWay,
    "read as its mean and within the root-sum-square of its tolerance, for the pull-back spans that the "
    "land spans Z and G start from"};
// The thermal pad of the quad packages (QFN, PQFN).
inline constexpr TPairReading cQuadThermalWidthPair{"E2min", "E2max", TPairReadingKind::eEitherWay,
                                                    "read as its mean, for the thermal land E2t"};
inline constexpr TPairReading cQuadThermalLengthPair{"D2min", "D2max", TPairReadingKind::eEitherWay,
                                                     "read as its mean, for the thermal land D2t"};
// The thermal pad of the two-row packages with one (SON, PSON).
inline constexpr TPairReading cDualThermalWidthPair{
    "E2min", "E2max", TPairReadingKind::eEitherWay,
    "read as its mean, for the thermal land, unless a limit of the thermal pad lies within 0.01 of 0"};
inline constexpr TPairReading cDualThermalLengthPair{
    "D2min", "D2max", TPairReadingKind::eEitherWay,
    "read as its mean, for the thermal land, unless a limit of the thermal pad lies within 0.01 of 0"};

// ---- Checks ----

// A pad size the chain calculated, Value of the land Field, that the drawing cannot use. Where a row
// filled the records and did not give Field, the refusal names the columns of FedBy the row gave,
// with what they give: "Invalid values in fields Bmin, Bmax and Periphery: the pads they give have a
// width of 0" (Pads "the pads", Size "a width"); nothing is told where the row's own values were
// refused already, as that repeats their fault. Otherwise, and where no given column fed it, Field
// is refused as TValueChecks::DrawableSize refuses it. True when the size can be drawn.
bool CheckCalculatedPadSize(TValueChecks& Checks, TFamilyGeneratorBase& Generator, long double Value,
                            std::string_view Field, std::string_view Pads, std::string_view Size,
                            std::span<const std::string_view> FedBy);

// ---- Columns of the drawn checks ----

// List, a comma-separated list of columns (TLandColumns), with each of More it does not name yet
// added at its end.
void AddColumns(std::string& List, std::span<const std::string_view> More);

// Columns with the pull-back's, "L1min" and "L1max", added to those of the courtyard: the
// pull-back families' outer land span, which the courtyard is drawn around, starts from the
// pull-back span.
TLandColumns WithPullbackCourtyard(TLandColumns Columns);

// What Make gives for the generator class Class, made once for each class: a family's land
// columns depend on its class alone, and the drawing checks ask for them on every row.
template <class TMake>
TLandColumns LandColumnsOfClass(const std::type_info& Class, TMake Make) {
    static std::vector<std::pair<const std::type_info*, TLandColumns>> Made;
    for (const auto& [Of, Columns] : Made)
        if (*Of == Class) return Columns;
    Made.emplace_back(&Class, Make());
    return Made.back().second;
}

// The columns of a given thermal land, "E2t" and "D2t", whose size is not above Least (the size
// a thermal land must exceed to be drawn): those that left the footprint without it.
std::vector<std::string> ThermalLandColumnsOfNoSize(const TFootprintDefinition& Footprint, long double Least);

// ---- Bodies ----

// The package list columns a fault of the body of a no-lead package names: where its outline has no
// area, those that sized it in the directions it has no size (the assembly outline's "A" and "B"
// when the record was given one, else WidthColumn along x and LengthColumn along y); otherwise
// those of its height and standoff, "Amax" and "A1min".
std::vector<std::string> NoLeadBodyFaultColumns(const TFootprintDefinition& Footprint,
                                                std::string_view WidthColumn, std::string_view LengthColumn);

// ---- Names, pages and dumps ----

// "<Prefix><Pitch>P<SpanE>X<SpanD>X<Height><Suffix>-<Pins><Letter>", the figures in hundredths of a
// millimetre as the family computed them: the IPC name of a quad no-lead package.
std::string QuadNoLeadName(const std::string& Prefix, int64_t PitchPart, int64_t SpanEPart, int64_t SpanDPart,
                           int64_t HeightPart, const std::string& Suffix, int64_t Pins,
                           const std::string& Letter);

// The pages of the quad no-lead families, captions without the family's prefix: twelve with the
// power pad pages and the silkscreen page (QFN, PQFN), nine without (QFN-2ROW).
std::vector<TPageText> QuadNoLeadPageTexts(bool WithPowerPadAndSilkscreenPages);

// A record's stored values, one line "<name> = <value>" each (lengths with six decimals), in the order
// of its field table, each line ended by CR LF; for diagnostics (the records' AsString).
template <class TRecord>
std::string StoredValuesAsString(const TRecord& Record) {
    std::string Text;
    for (const auto& Field : TRecord::StoredFields().Fields()) {
        const TStoredValue Value = Field.Get(Record);
        std::string Line = Field.Name();
        if (Line.size() < 13) Line.append(13 - Line.size(), ' ');
        Line += "= ";
        switch (StoredTypeOf(Value)) {
            case eStoredType_Double:
                Line += FormatFixed(std::get<long double>(Value), 6);
                break;
            case eStoredType_Integer:
                Line += IntToStr(std::get<int32_t>(Value));
                break;
            case eStoredType_Boolean:
                Line += std::get<bool>(Value) ? "True" : "False";
                break;
            case eStoredType_String:
                Line += std::get<std::string>(Value);
                break;
        }
        Text += Line + "\r\n";
    }
    return Text;
}

}  // namespace tessaly
