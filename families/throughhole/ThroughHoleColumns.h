// How the through-hole families' controllers read a package row: a table of columns, each with
// whether this row needs it, read in order into the record's fields of the same column; the values
// that decide a package's kind, read before anything else and without messages; and the absent
// pins. The land values that replace calculations are TLandOverride groups (BatchRow.h).
//
// Their records are batch only: the field table of each record (StoredFields) names the columns
// the batch reads, and nothing of it is ever stored (the records keep the base's empty options-store
// export and import).
//
//     ReadColumns(Row, Pkg, {{"Emin", false},
//                            {"Emax", !Row.AllExist({"B", "R2"})},
//                            {"B1min", Row.Exists("B1max")}, {"B1max", Row.Exists("B1min")}});
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "batch/controllers/BatchRow.h"
#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// A column of the row and whether this row needs it.
struct TColumnRule {
    std::string_view Column;
    bool Required;
};

// Each column in order into its field of Record, each read counted: a required column missing from
// the row fails it ("Field ... not found", code 1), a value that is no number fails it whether
// required or not (code 0), and a missing column that is not required leaves its field alone. All
// are read even after one fails, so the report names every bad column of the row.
template <class TRecord>
bool ReadColumns(TBatchRow& Row, TRecord& Record, std::initializer_list<TColumnRule> Rules) {
    bool Result = true;
    for (const TColumnRule& Rule : Rules) Result = Row.Read(Record, Rule.Column, Rule.Required) && Result;
    return Result;
}

// The row's number in Column without a message: 0 when the column is missing or is no number. The
// values that decide a package's kind are read so before anything else; a bad one is reported by
// its ordinary read.
long double PeekNumber(const TBatchRow& Row, std::string_view Column);
// The same for an integer.
int32_t PeekInteger(const TBatchRow& Row, std::string_view Column);
// True when any of Columns holds a number greater than 0.
bool AnyPositive(const TBatchRow& Row, std::initializer_list<std::string_view> Columns);

// The footprint's absent pins from a comma list ("AbsentPins").
void SetAbsentPins(TFootprintDefinition& Footprint, const std::string& CommaText);

}  // namespace tessaly
