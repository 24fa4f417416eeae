// The reading of a package row that the J-lead families (SOICJ, PLCCsq) share beyond
// FamilyColumns.h: the choice between the IPC way of placing the pads, which needs the lead length,
// and the row-spacing way, for package lists that give none.
#pragma once

#include <initializer_list>
#include <string_view>

#include "batch/controllers/BatchRow.h"

namespace tessaly {

inline constexpr char cNonIPCFormulaWarning[] =
    "Fields \"Lmin\" and \"Lmax\" not given. Calculating footprint dimensions using non-IPC formula.";

// A row with "Lmin" or "Lmax" gives both (the one it lacks refused as needed because the other is
// given): true, the IPC way. A row with neither has no lead length (Lmin := Lmax := 0), must give
// RowSpacingColumns instead, all of them (each counted; with some of them, those it lacks refused
// as needed because those are given) and gets the warning cNonIPCFormulaWarning (code 0): false.
template <class TRecord>
bool ReadLeadLengthOrRowSpacing(TBatchRow& Row, TRecord& Package,
                                std::initializer_list<std::string_view> RowSpacingColumns) {
    if (Row.AnyExists({"Lmin", "Lmax"})) {
        Row.ReadTogether(Package, {"Lmin", "Lmax"});
        return true;
    }
    Package.Lmin = Package.Lmax = 0;
    if (Row.AnyExists(RowSpacingColumns))
        Row.ReadTogether(Package, RowSpacingColumns);
    else
        Row.Read(Package, RowSpacingColumns);
    Row.Warning(cNonIPCFormulaWarning, cMessageID_InvalidField);
    return false;
}

}  // namespace tessaly
