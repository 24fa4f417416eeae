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

// A row with "Lmin" or "Lmax" gives both (each counted): true, the IPC way. A row with neither has
// no lead length (Lmin := Lmax := 0), must give RowSpacingColumns instead (each counted) and gets
// the warning cNonIPCFormulaWarning (code 0): false.
template <class TRecord>
bool ReadLeadLengthOrRowSpacing(TBatchRow& Row, TRecord& Package,
                                std::initializer_list<std::string_view> RowSpacingColumns) {
    if (Row.AnyExists({"Lmin", "Lmax"})) {
        Row.Read(Package, {"Lmin", "Lmax"});
        return true;
    }
    Package.Lmin = Package.Lmax = 0;
    Row.Read(Package, RowSpacingColumns);
    Row.Warning(cNonIPCFormulaWarning, cMessageID_InvalidField);
    return false;
}

}  // namespace tessaly
