// The land checks the through-hole families share: every stored length of the footprint record a
// length the host can place, a drill that makes a hole and leaves copper on both sides of it, and
// lead holes that stay apart. And the refusal of values whose outline
// cannot be drawn at all: a tab wider than its body, a lead arc shorter than its lead column, a
// flange whose outline circles have no common tangent. The trigonometry of such an outline would
// give no number; the family reports the fields that do not fit together and draws nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/FieldText.h"
#include "core/Geometry.h"
#include "core/LandChecks.h"

namespace tessaly {

class TFootprintGenerator;

// Columns with More appended, each once: the columns a 3D body names.
template <class TMore>
std::vector<std::string> WithColumns(std::vector<std::string> Columns, const TMore& More) {
    for (const auto& Column : More)
        if (std::find(Columns.begin(), Columns.end(), Column) == Columns.end()) Columns.emplace_back(Column);
    return Columns;
}

// Appends to List, a comma-separated list of columns ("Pitch, Bmin"), each of More it does not name.
void AddColumns(std::string& List, const std::vector<std::string>& More);
// Columns as such a list.
std::string ColumnList(const std::vector<std::string>& Columns);

// The columns a drawn fault names, from those of the lands and of the body (or flange) beside
// them: the lands' for their spacing, both with the courtyard's own for the courtyard, both for
// the silkscreen round the body.
TLandColumns LandAndBodyColumns(const std::vector<std::string>& Lands, const std::vector<std::string>& Body);

// The row that filled the generator's records gave Column.
bool IsGivenByRow(const TFootprintGenerator& Generator, std::string_view Column);

// A pad the chain narrowed to a value of the row's (the pitch): the pad's field, and the column
// with its value.
struct TPadTrim {
    std::string_view Pad;
    std::string_view Column;
    long double Value;
};

// Refuses a drill, taken from the row's DrillSources, that is not narrower than the narrowest
// positive pad of Pads: a hole as wide as a pad's narrow side cuts the land in two (code 0). A pad
// the chain trimmed to the pitch is told as CheckGeometry does, naming the pitch and the drill:
// "Invalid geometry: the pads, trimmed to 0.7 along the row by the pitch, are no wider than their
// drill 1 (Pitch 1.0, Bmax 0.90, cmin 0.45, cmax 0.60)"; else each pad the row gave that the drill
// does not fit is refused: "Invalid quantity 0.5 in field X: the drill must be smaller than the
// pad, and the drill 0.8 comes from Bmax 0.53"; else, into Checks, a given drill or, with no
// column to name, the drill, with the narrowest pad. False: it refused.
bool DrillInPadsOrRefuse(TValueChecks& Checks, TFootprintGenerator& Generator, long double Drill,
                         bool DrillGiven, const std::vector<TColumnLength>& Pads,
                         const std::vector<std::string_view>& DrillSources,
                         const std::optional<TPadTrim>& Trim);

// The chain refused the row's values already: what it derived from them is refused with them.
bool RepeatsRefusal(const TFootprintGenerator& Generator);

// Refuses, into Checks, Value, which the chain took from the row's columns Sources, for Reason (what
// Value lacks): each of Sources the row gave is named with its own text ("Invalid quantity 0 in field
// Dmax: it makes X 0, where a length above 0 is accepted"); where it gave none of them, Name with
// Value.
void RefuseFrom(TValueChecks& Checks, const TFootprintGenerator& Generator, long double Value,
                const std::vector<std::string_view>& Sources, std::string_view Name, std::string_view Reason);
// The same unless Value is a drawable size; answers whether it is.
bool DrawableSizeFrom(TValueChecks& Checks, const TFootprintGenerator& Generator, long double Value,
                      const std::vector<std::string_view>& Sources, std::string_view Name);

// Why a value the chain took from a column of the row cannot be used, told after its refusal:
// Why(column, its text) gives "the can diameter Dmax must be above 0".
using TRefusalReason = std::function<std::string(std::string_view Column, std::string_view Text)>;

// Refuses Value, which the chain took from the row's columns Sources, saying why: each of Sources the
// row gave is named with its own text, "Invalid quantity 0 in field Dmax: <Why>" (code 0); where it
// gave none of them, Name with Value. Once the row's values were refused, a value derived from them
// is refused without a word: it only repeats their fault. Always false.
bool RefuseWithReason(TFootprintGenerator& Generator, long double Value,
                      const std::vector<std::string_view>& Sources, std::string_view Name,
                      const TRefusalReason& Why);
// The same unless Value is a drawable size; answers whether it is.
bool DrawableSizeWithReason(TFootprintGenerator& Generator, long double Value,
                            const std::vector<std::string_view>& Sources, std::string_view Name,
                            const TRefusalReason& Why);

// Refuses a package value of the row's own column Column, which the chain reads as it is, saying
// why, whatever else was refused: "Invalid quantity -45 in field Alpha: <Why>" (code 0). Always
// false.
bool RefuseRowValue(TFootprintGenerator& Generator, std::string_view Column, long double Value,
                    std::string_view Why);

// A value an outline is drawn from, by the row's columns it came from: named by those the row gave,
// each with its text, else by Name with Value.
struct TGeometryValue {
    std::string_view Name;
    long double Value;
    std::vector<std::string_view> Sources = {};
};

// Reports "Invalid geometry: <Reason> (<column> <value>, ...)" (code 0), each column once, as an
// error of the generator unless Fits; answers Fits.
bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                   std::span<const TGeometryValue> Values);
inline bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                          std::initializer_list<TGeometryValue> Values) {
    return CheckGeometry(Generator, Fits, Reason,
                         std::span<const TGeometryValue>(Values.begin(), Values.size()));
}

// A lead's hole: the pin its pad is named by, and its centre.
struct TLeadHole {
    int32_t Pin;
    TPoint2f Centre;
};

// The hole of each lead of Generator that is not absent, in the order of their positions: the lead
// at position I (1-based) lies at LeadPosition(I) and is named GetPinNumber(I).
template <class TGenerator>
std::vector<TLeadHole> LeadHolesByPosition(const TGenerator& Generator) {
    std::vector<TLeadHole> Holes;
    for (int32_t I = 1; I <= Generator.PackageDef()->PinCount; ++I) {
        const int32_t Pin = Generator.GetPinNumber(I);
        if (!Generator.IsAbsentPin(Pin)) Holes.push_back({Pin, Generator.LeadPosition(I)});
    }
    return Holes;
}

// A mounting hole: the number of its pad, its centre, and the values that placed it against the
// leads' first row (x = 0).
struct TMountingHole {
    TLeadHole Hole;
    std::vector<TGeometryValue> Places;
};

// The mounting holes of a footprint beside its leads, all Drill across (from the row's
// DrillSources), placed apart from each other by Apart.
struct TMountingHoles {
    std::vector<TMountingHole> Holes;
    long double Drill = 0;
    std::vector<std::string_view> DrillSources = {};
    std::vector<TGeometryValue> Apart = {};
};

// Refuses the first two holes of Holes, each Drill across, that touch or overlap: they cannot be
// drilled apart. Reported as CheckGeometry does, "Invalid geometry: the holes of pins 1 and 2
// meet: drilled 1 across, their centres lie 1 apart (Pitch 1.0, Bmax 0.90)", naming Places, the
// values that placed the leads, Across too where the two lie in different rows (at different
// x), and the drill by the row's DrillSources. Then, alike, a lead's hole that meets one of
// Mounting, "the holes of pin 2 and mounting hole 4 meet: drilled 1 and 4.2 across, their centres
// lie 2.6 apart", naming what placed the lead (Across too where it lies off the first row), what
// placed the mounting hole, and both drills; and mounting holes that meet each other. Nothing is
// told where the row's values were refused before, or of a drill that is no drawable size: the
// leads' leaves every hole unchecked, the mounting holes' leaves them out. Linear in the holes.
// The drawing checks again what its chain has just checked: holes equal to the last ones found
// apart are apart without a second search. True when they stay apart.
bool CheckLeadHolesApart(TFootprintGenerator& Generator, long double Drill, std::span<const TLeadHole> Holes,
                         const std::vector<std::string_view>& DrillSources,
                         std::initializer_list<TGeometryValue> Places,
                         std::initializer_list<TGeometryValue> Across = {},
                         const TMountingHoles& Mounting = {});

// Refuses, into Checks, each stored length of the footprint record that the host cannot place, in
// the order of its field table, then a DrillSize that is not a drawable size (named by the row's
// columns it came from, DrillSources, as RefuseFrom names them), or not narrower than the lead
// pads ("X", "Y"): its hole would cut the land in two (DrillInPadsOrRefuse, with the pad Trim
// narrowed, if any). The family checks its pads and outlines after it. False when the drill was
// refused; true where the row's values were refused before and the drill only follows them.
template <class TFootprint>
bool CheckLengthsAndDrill(TValueChecks& Checks, const TFootprint& Fp, TFootprintGenerator& Generator,
                          const std::vector<std::string_view>& DrillSources,
                          const std::optional<TPadTrim>& Trim = std::nullopt) {
    CheckStoredLengths(Fp, [&](const TStoredField<TFootprint>& Field, long double Value) {
        Checks.RefuseStored(Field.Column(), Value, Field.Name(), cUnplaceableLength);
    });
    if (!DrawableSizeFrom(Checks, Generator, Fp.DrillSize, DrillSources, "DrillSize")) return false;
    // A drill and pads derived from values already refused only repeat that refusal.
    if (RepeatsRefusal(Generator) && !Fp.DrillSizeGiven) return true;
    std::vector<TColumnLength> Pads;
    for (const std::string_view Column : {"X", "Y"})
        if (const auto* Field = TFootprint::StoredFields().FindColumn(Column))
            Pads.push_back({Column, StoredLength(*Field, Fp)});
    return DrillInPadsOrRefuse(Checks, Generator, Fp.DrillSize, Fp.DrillSizeGiven, Pads, DrillSources, Trim);
}

}  // namespace tessaly
