// The package list columns a family's 3D body is made from, so that a body the drawing refuses
// names the columns of what is wrong with it, not every column it was made from.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Definitions_BaseTypes.h"
#include "core/base/NumberText.h"

namespace tessaly {

// The columns of a box body: its width's, its length's and its heights'.
struct TBodyColumns {
    TFewColumns Width, Length, Heights;
};

// A body from Standoff up to Top stands upright, or lies flat with neither height nor standoff,
// as a row without a height has it: judged as the body is written.
inline bool BodyStandsRight(long double Standoff, long double Top) {
    return ExtrudedBodyHeightsDrawable(Standoff, Top);
}

// The columns a fault of a body Width x Length from Standoff up to Top comes from: its heights'
// where it does not stand right, else those of each side that is not above 0; all of them where
// neither is wrong.
inline std::vector<std::string> BodyFaultColumns(const TBodyColumns& Columns, long double Width,
                                                 long double Length, long double Standoff, long double Top) {
    if (!BodyStandsRight(Standoff, Top)) return Columns.Heights.Strings();
    std::vector<std::string> Named;
    if (!(Width > 0)) Named.insert(Named.end(), Columns.Width.begin(), Columns.Width.end());
    if (!(Length > 0)) Named.insert(Named.end(), Columns.Length.begin(), Columns.Length.end());
    if (!Named.empty()) return Named;
    Named = Columns.Width.Strings();
    Named.insert(Named.end(), Columns.Length.begin(), Columns.Length.end());
    Named.insert(Named.end(), Columns.Heights.begin(), Columns.Heights.end());
    return Named;
}

// Runs Draw, which draws that body where the footprint record enables it: a fault it raises names
// BodyFaultColumns. A side below 0 would draw the body mirrored, as wrong as one of no size: it is
// refused before Draw runs.
inline void DrawBodyNaming(const TFootprintDefinition& Footprint, const TBodyColumns& Columns,
                           long double Width, long double Length, long double Standoff, long double Top,
                           const std::function<void()>& Draw) {
    DrawBodiesOf(
        [&] { return BodyFaultColumns(Columns, Width, Length, Standoff, Top); },
        [&] {
            if (Footprint.ComponentBodyEnabled && BodyStandsRight(Standoff, Top) && (Width < 0 || Length < 0))
                throw EBodyFault("its 3D body has a size below 0, " + FormatFixed(Width, 2) + " by " +
                                 FormatFixed(Length, 2));
            Draw();
        });
}

// The columns of a body sized as the assembly outline: the outline's own ("A", "B") where the row
// gave it, else the body's largest width and length.
inline TBodyColumns OutlineBodyColumns(bool AssemblyGiven, std::string_view WidthMax,
                                       std::string_view LengthMax, TFewColumns Heights) {
    if (AssemblyGiven) return {{"A"}, {"B"}, Heights};
    return {{WidthMax}, {LengthMax}, Heights};
}

}  // namespace tessaly
