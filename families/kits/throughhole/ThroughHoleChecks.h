// The land checks the through-hole families share: every stored length of the footprint record a
// length the host can place, and a drill that makes a hole. And the refusal of values whose outline
// cannot be drawn at all: a tab wider than its body, a lead arc shorter than its lead column, a
// flange whose outline circles have no common tangent. The trigonometry of such an outline would
// give no number; the family reports the fields that do not fit together and draws nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/FieldText.h"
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

// A drill smaller than the largest positive pad of Pads (or no pad of any size): it leaves copper
// round its hole.
bool DrillFitsPads(long double Drill, const std::vector<TColumnLength>& Pads);

// Where the row gave any of Pads, refuses them as too small for a drill the chain took from the
// row's DrillSources (code 0): "Invalid quantity 0.5 in field X: the drill must be smaller than
// the pad, and the drill 0.8 comes from Bmax 0.53". True when it refused.
bool RefuseGivenPadsRoundDrill(TFootprintGenerator& Generator, long double Drill,
                               const std::vector<TColumnLength>& Pads,
                               const std::vector<std::string_view>& DrillSources);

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

// Reports "Invalid geometry: <Reason> (<column> <value>, ...)" (code 0) as an error of the
// generator unless Fits; answers Fits.
bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                   std::initializer_list<TGeometryValue> Values);

// Refuses, into Checks, each stored length of the footprint record that the host cannot place, in
// the order of its field table, then a DrillSize that is not a drawable size (named by the row's
// columns it came from, DrillSources, as RefuseFrom names them), or not smaller than the lead pads
// ("X", "Y"): its hole would cut the pad away. Where the chain took the drill from the lead and
// the row gave the pads, the pads are what the row gave wrong: the refusal names them and the
// drill's columns, and is reported here rather than into Checks (false). The family checks its
// pads and outlines after it.
template <class TFootprint>
bool CheckLengthsAndDrill(TValueChecks& Checks, const TFootprint& Fp, TFootprintGenerator& Generator,
                          const std::vector<std::string_view>& DrillSources) {
    CheckStoredLengths(Fp, [&](const TStoredField<TFootprint>& Field, long double Value) {
        Checks.RefuseStored(Field.Column(), Value, Field.Name(), cUnplaceableLength);
    });
    if (!DrawableSizeFrom(Checks, Generator, Fp.DrillSize, DrillSources, "DrillSize")) return true;
    // A drill and pads derived from values already refused only repeat that refusal.
    if (RepeatsRefusal(Generator) && !Fp.DrillSizeGiven) return true;
    std::vector<TColumnLength> Pads;
    for (const std::string_view Column : {"X", "Y"})
        if (const auto* Field = TFootprint::StoredFields().FindColumn(Column))
            Pads.push_back({Column, StoredLength(*Field, Fp)});
    if (!Fp.DrillSizeGiven && !DrillFitsPads(Fp.DrillSize, Pads))
        return !RefuseGivenPadsRoundDrill(Generator, Fp.DrillSize, Pads, DrillSources);
    Checks.DrillInPads(Fp.DrillSize, Pads);
    return true;
}

}  // namespace tessaly
