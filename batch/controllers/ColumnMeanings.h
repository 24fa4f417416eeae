// What the columns of package lists mean, for the column reference (docs/package-lists.md): the
// columns every family reads alike (the naming columns, the fillet goals, the land values that
// override the calculation, the pin order, the thermal-pad columns), written once here. A family's
// own columns take their meaning from its field tables (TStoredField::Means); the few it reads
// otherwise, or means otherwise, it names in its controller's ColumnMeanings.
#pragma once

#include <optional>
#include <string_view>

namespace tessaly {

struct TColumnMeaning {
    std::string_view Column;
    std::string_view Meaning;
    std::string_view Unit = {};  // empty: as the column is read ("mm" for a length ...)
};

// "Pin1" as the families whose codes are "S" and "C" read it (BQFP, CQFP, PLCC), in their
// controllers' ColumnMeanings; the other families' is the common one.
inline constexpr TColumnMeaning cPin1SideOrCentreMeaning = {
    "Pin1", "Where pin 1 is: S the top of the left side, C the middle of the top side (either letter case)",
    "text"};

// The meaning every family gives Column, or none. Columns compare exactly.
std::optional<TColumnMeaning> CommonColumnMeaning(std::string_view Column);

// The meaning most families give the dimension of an IPC symbol ("D": "Body length (D)"), for the
// pair of columns <X>min, <X>max a family gives no meaning of its own; or none.
std::optional<TColumnMeaning> CommonSymbolMeaning(std::string_view Symbol);

}  // namespace tessaly
