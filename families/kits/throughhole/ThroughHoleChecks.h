// The land checks the through-hole families share: every stored length of the footprint record a
// length the host can place, and a drill that makes a hole. And the refusal of values whose outline
// cannot be drawn at all: a tab wider than its body, a lead arc shorter than its lead column, a
// flange whose outline circles have no common tangent. The trigonometry of such an outline would
// give no number; the family reports the fields that do not fit together and draws nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FamilyChecks.h"

namespace tessaly {

class TFootprintGenerator;

// Refuses, into Checks, each stored length of the footprint record that the host cannot place, in
// the order of its field table, then a DrillSize that is not a drawable size, or not smaller than
// the lead pads ("X", "Y"): its hole would cut the pad away. The family checks its pads and
// outlines after it.
template <class TFootprint>
void CheckLengthsAndDrill(TValueChecks& Checks, const TFootprint& Fp) {
    CheckStoredLengths(Fp, [&](const TStoredField<TFootprint>& Field, long double Value) {
        Checks.RefuseStored(Field.Column(), Value, Field.Name());
    });
    if (!Checks.DrawableSize(Fp.DrillSize, "DrillSize")) return;
    std::vector<TColumnLength> Pads;
    for (const std::string_view Column : {"X", "Y"})
        if (const auto* Field = TFootprint::StoredFields().FindColumn(Column))
            Pads.push_back({Column, StoredLength(*Field, Fp)});
    Checks.DrillInPads(Fp.DrillSize, Pads);
}

// Reports "Invalid geometry: <Reason> (<field> <value>, ...)" (code 0) as an error of the generator
// unless Fits; answers Fits.
bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                   std::initializer_list<std::pair<const char*, long double>> Fields);

}  // namespace tessaly
