/*
 * Reads a row's values without a message, so a family can decide a package's kind before its
 * ordinary reads report any fault. A failed read gives 0, and a missing column gives an empty
 * name. AnyPositive and FirstPositive go through PeekNumber; FirstGiven only asks whether the
 * column exists.
 */
#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

long double PeekNumber(const TBatchRow& Row, std::string_view Column) {
    long double Value = 0;
    if (!Row.Package().GetState_ValueAsDouble(nullptr, Column, Value, false)) return 0;
    return Value;
}

int32_t PeekInteger(const TBatchRow& Row, std::string_view Column) {
    int32_t Value = 0;
    if (!Row.Package().GetState_ValueAsInteger(nullptr, Column, Value, false)) return 0;
    return Value;
}

bool AnyPositive(const TBatchRow& Row, std::initializer_list<std::string_view> Columns) {
    return !FirstPositive(Row, Columns).empty();
}

std::string_view FirstPositive(const TBatchRow& Row, std::initializer_list<std::string_view> Columns) {
    for (std::string_view Column : Columns)
        if (PeekNumber(Row, Column) > 0) return Column;
    return {};
}

std::string_view FirstGiven(const TBatchRow& Row, std::initializer_list<std::string_view> Columns) {
    for (std::string_view Column : Columns)
        if (Row.Exists(Column)) return Column;
    return {};
}

}  // namespace tessaly
