// Comma-separated lists of columns ("Pitch, Bmin, Bmax") read in place: a drawn footprint's
// warnings gather their columns from such lists for every row that has one, and a list made of
// each would cost more than the warning.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tessaly {

// Calls Each with the name of every column of Columns in turn (as SplitColumns gives them) until
// Each returns true; whether it did.
template <class TEach>
bool AnyColumn(std::string_view Columns, TEach&& Each) {
    for (size_t At = 0; At < Columns.size();) {
        const size_t End = std::min(Columns.find(", ", At), Columns.size());
        if (End > At && Each(Columns.substr(At, End - At))) return true;
        At = End + 2;
    }
    return false;
}

// Columns names Column: Column stands in it between separators or the list's ends (one search,
// not a step for each name).
inline bool NamesColumn(std::string_view Columns, std::string_view Column) {
    if (Column.empty()) return false;
    for (size_t At = Columns.find(Column); At != std::string_view::npos; At = Columns.find(Column, At + 1)) {
        const size_t End = At + Column.size();
        if ((At == 0 || (At >= 2 && Columns.substr(At - 2, 2) == ", ")) &&
            (End == Columns.size() || Columns.substr(End, 2) == ", "))
            return true;
    }
    return false;
}

// Column appended to a comma-separated list.
inline void AppendColumn(std::string& Columns, std::string_view Column) {
    if (!Columns.empty()) Columns += ", ";
    Columns += Column;
}

}  // namespace tessaly
