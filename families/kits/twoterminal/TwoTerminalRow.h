// How the two-terminal families' controllers end their fill, once their own columns are read (the
// body, the kind of part, its polarity or cathode): the package values the pattern takes (the
// height), every calculation switched on again, the row's own solder fillet goals, and the land and
// outline values that override the calculation. The same columns and groups in every such family.
#pragma once

#include <type_traits>

#include "batch/controllers/BatchRow.h"

namespace tessaly {

// The generator's package values into the pattern (AdoptPackageValues). The goals "JTmin", "JHmin",
// "JSmin" each stand unless the land value that makes it unnecessary ("Z", "G", "X") is in the row,
// when it is not read; a row with only some of them gets the warning and keeps the calculated goals,
// and the rest of the row is read all the same. Then the groups Z, G, Y (all three once one is
// there); C; X; CYExcess; F, P; V1, V2; R1, R2; A, B, each counted.
template <class TGenerator>
void ReadTwoTerminalOverrides(TBatchRow& Row, TGenerator& Generator) {
    auto& Package = *Generator.PackageDef();
    auto& Footprint = *Generator.FootprintDef();
    using TFootprint = std::remove_reference_t<decltype(Footprint)>;
    Generator.AdoptPackageValues();
    SwitchOnCalculation(Footprint);
    ReadFilletGoals(Row, Package, Footprint, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    static const auto cLandOverrides = DualRowLandOverrides<TFootprint>();
    ReadLandOverrides(Row, Package, Footprint, cLandOverrides);
}

}  // namespace tessaly
