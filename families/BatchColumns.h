// Reading package-list columns into definition records through the records' field tables: the
// table that names a field's store value also names its batch column and knows its type, so a
// family's controller names columns and never repeats which field or type each one has.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Definitions_BaseTypes.h"
#include "core/MessageManager.h"
#include "core/Package.h"

namespace tessaly {

// The field of ATable whose batch column is AColumn (exact text), or null.
template <class TRecord>
const TStoredField<TRecord>* FindBatchColumn(const TStoredFieldTable<TRecord>& ATable,
                                             std::string_view AColumn) {
    for (const auto& Field : ATable.Fields())
        if (!Field.Column().empty() && Field.Column() == AColumn) return &Field;
    return nullptr;
}

// Reads the required column AColumn of APackage into its field of ARecord with the getter of the
// field's type: a density level as its letter ("M", "N", "L"), a Boolean as "True". False, with
// the getter's message (missing: code 1, bad: code 0) and the field unchanged, when the value is
// missing or bad. A column the table does not name is a programming error.
template <class TRecord>
bool ReadBatchColumn(const TPackage& APackage, TMessageManager* AMessageManager,
                     const TStoredFieldTable<TRecord>& ATable, TRecord& ARecord, std::string_view AColumn) {
    const TStoredField<TRecord>* Field = FindBatchColumn(ATable, AColumn);
    if (Field == nullptr)
        throw std::logic_error("No field reads the column \"" + std::string(AColumn) + "\"");
    TStoredValue Value = Field->Get(ARecord);
    bool Read = false;
    switch (Field->Type()) {
        case eStoredType_Double:
            Read =
                APackage.GetState_ValueAsDouble(AMessageManager, AColumn, std::get<long double>(Value), true);
            break;
        case eStoredType_Integer:
            // Lists write the density level as its letter, the store as its number.
            Read = Field->Name() == "DensityLevel"
                       ? APackage.GetState_ValueAsDensityLevel(AMessageManager, AColumn,
                                                               std::get<int32_t>(Value), true)
                       : APackage.GetState_ValueAsInteger(AMessageManager, AColumn, std::get<int32_t>(Value),
                                                          true);
            break;
        case eStoredType_Boolean:
            Read = APackage.GetState_ValueAsBoolean(AMessageManager, AColumn, std::get<bool>(Value), true);
            break;
        case eStoredType_String:
            Read =
                APackage.GetState_ValueAsString(AMessageManager, AColumn, std::get<std::string>(Value), true);
            break;
    }
    if (Read) Field->Set(ARecord, Value);
    return Read;
}

// ReadBatchColumn for a column the row must give unless Required is false: then a column the row
// leaves out (or empty) is not read, the field keeps its value, and the answer is true.
template <class TRecord>
bool ReadBatchColumnIf(const TPackage& APackage, TMessageManager* AMessageManager, TRecord& ARecord,
                       std::string_view AColumn, bool Required = true) {
    if (!Required && !APackage.ValueExists(AColumn)) return true;
    return ReadBatchColumn(APackage, AMessageManager, TRecord::StoredFields(), ARecord, AColumn);
}

// Every column of the list, each required; all are read even after one fails, so the row's report
// names every bad value.
template <class TRecord>
bool ReadBatchColumns(const TPackage& APackage, TMessageManager* AMessageManager, TRecord& ARecord,
                      std::initializer_list<std::string_view> AColumns) {
    bool Result = true;
    for (std::string_view Column : AColumns)
        Result = ReadBatchColumnIf(APackage, AMessageManager, ARecord, Column) && Result;
    return Result;
}

}  // namespace tessaly
