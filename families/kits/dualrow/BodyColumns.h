// The package list columns a family's 3D body is made from, so that a body the drawing refuses
// names the columns of what is wrong with it, not every column it was made from.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"

namespace tessaly {

// The columns of a box body: its width's, its length's and its heights'.
struct TBodyColumns {
    std::vector<std::string> Width, Length, Heights;
};

// The columns a fault of a body Width x Length from Standoff up to Top comes from: its heights'
// where it would not stand upright (a body with neither height nor standoff lies flat, as a row
// without a height has it), else those of each side that is not above 0; all of them where
// neither is wrong.
inline std::vector<std::string> BodyFaultColumns(const TBodyColumns& Columns, long double Width,
                                                 long double Length, long double Standoff, long double Top) {
    std::vector<std::string> Named;
    if (!(Standoff == 0 && Top == 0) && !(Top > Standoff)) return Columns.Heights;
    if (!(Width > 0)) Named.insert(Named.end(), Columns.Width.begin(), Columns.Width.end());
    if (!(Length > 0)) Named.insert(Named.end(), Columns.Length.begin(), Columns.Length.end());
    if (!Named.empty()) return Named;
    Named = Columns.Width;
    Named.insert(Named.end(), Columns.Length.begin(), Columns.Length.end());
    Named.insert(Named.end(), Columns.Heights.begin(), Columns.Heights.end());
    return Named;
}

// Runs Draw, which draws that body: a fault it raises names BodyFaultColumns.
inline void DrawBodyNaming(const TBodyColumns& Columns, long double Width, long double Length,
                           long double Standoff, long double Top, const std::function<void()>& Draw) {
    DrawBodiesOf(BodyFaultColumns(Columns, Width, Length, Standoff, Top), Draw);
}

// The columns of a body sized as the assembly outline: the outline's own ("A", "B") where the row
// gave it, else the body's largest width and length.
inline TBodyColumns OutlineBodyColumns(bool AssemblyGiven, std::string WidthMax, std::string LengthMax,
                                       std::vector<std::string> Heights) {
    if (AssemblyGiven) return {{"A"}, {"B"}, std::move(Heights)};
    return {{std::move(WidthMax)}, {std::move(LengthMax)}, std::move(Heights)};
}

}  // namespace tessaly
