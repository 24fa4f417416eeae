// The batch conventions that the controllers of the no-lead families share, on TBatchRow: a column
// that names a choice, the thermal pad's package ranges, the periphery goal of the pull-back
// families, the fillet goals that land values may stand in for, and a pin count that the family can
// place. The thermal pad's via, mask and paste columns are read as the quad families read them
// (batch/controllers/FamilyColumns.h: ThermalPadColumns, ReadThermalPadColumns).
//
// A controller keeps its own columns, their order and the groups its Part gives; these readings add
// their messages to the row as TBatchRow does (missing values code 1, bad values code 0, the fillet
// warnings code 3).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/controllers/BatchRow.h"
#include "batch/controllers/FamilyColumns.h"
#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// A choice column (Column, required) into its string field of Record. A value that is not one of
// Allowed (exact text, a missing column giving an empty value) is refused with "Illegal value
// "<value>" in field "<Column>"" (code 0): false, and the row must stop.
template <class TRecord>
bool ReadChoiceColumn(TBatchRow& Row, TRecord& Record, std::string_view Column,
                      std::initializer_list<std::string_view> Allowed);

// A pin count the family can place: Count in Min..Max, and a multiple of Multiple. Otherwise the
// error "Field "<Column>" is <Count>. It must be <Rule>" (code 0): false, and the row must stop.
bool CheckPinCountColumn(TBatchRow& Row, std::string_view Column, int32_t Count, int32_t Min, int32_t Max,
                         int32_t Multiple, const std::string& Rule);

// The thermal pad from the package's ranges: ThermalPadExists := false, then, unless the row gives
// both "E2t" and "D2t" (the land itself), when it has any of Ranges, ThermalPadExists := true and
// every column of Ranges is read (required) in their order.
template <class TRecord>
void ReadThermalPadRanges(TBatchRow& Row, TRecord& Package, std::initializer_list<std::string_view> Ranges);

// The pull-back families' goal: when the row has "Periphery", it is read into Record's field of that
// column and the chain keeps it (CalculateFootprintValuesFromFillets := false).
template <class TRecord>
void ReadPeripheryGoal(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint);

// One solder fillet goal and the land values that, all in the row, make it unnecessary (none: the
// goal is always needed).
struct TNoLeadFilletGoal {
    std::string_view Column;
    std::vector<std::string_view> LandColumns;
};

// The row's own fillet goals, when it has any of Goals: each goal must be in the row or made
// unnecessary by its land values, else the warning "One or more Solder Fillet value fields don't
// exist.  Using calculated Solder Fillet values." (code 3) and the table goals. Then every goal in the
// row is read (required when needed); when all read well the chain keeps them
// (CalculateFootprintValuesFromFillets := false), otherwise the warning "Has one or more invalid
// Solder Fillet values.  Using calculated Solder Fillet values." (code 3). None of these reads counts
// for the row, which is read on in every case.
template <class TRecord>
TFilletGoalsRead ReadNoLeadFilletGoals(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint,
                                       std::initializer_list<TNoLeadFilletGoal> Goals);

// ---- Template definitions ----

void RefuseIllegalChoice(TBatchRow& Row, const std::string& Value, std::string_view Column);

template <class TRecord>
bool ReadChoiceColumn(TBatchRow& Row, TRecord& Record, std::string_view Column,
                      std::initializer_list<std::string_view> Allowed) {
    const TStoredField<TRecord>* Field = FindBatchColumn(TRecord::StoredFields(), Column);
    if (Field == nullptr || Field->Type() != eStoredType_String)
        throw std::logic_error("No text field reads the column \"" + std::string(Column) + "\"");
    Field->Set(Record, std::string());
    Row.Read(Record, Column);
    const std::string Value = std::get<std::string>(Field->Get(Record));
    for (std::string_view Choice : Allowed)
        if (Value == Choice) return true;
    RefuseIllegalChoice(Row, Value, Column);
    return false;
}

template <class TRecord>
void ReadThermalPadRanges(TBatchRow& Row, TRecord& Package, std::initializer_list<std::string_view> Ranges) {
    Package.ThermalPadExists = false;
    if (Row.AllExist({"E2t", "D2t"})) return;
    bool Any = false;
    for (std::string_view Column : Ranges) Any = Any || Row.Exists(Column);
    if (!Any) return;
    Package.ThermalPadExists = true;
    for (std::string_view Column : Ranges) Row.Read(Package, Column);
}

template <class TRecord>
void ReadPeripheryGoal(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint) {
    if (!Row.Exists("Periphery")) return;
    Row.Read(Package, "Periphery");
    Footprint.CalculateFootprintValuesFromFillets = false;
}

template <class TRecord>
TFilletGoalsRead ReadNoLeadFilletGoals(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint,
                                       std::initializer_list<TNoLeadFilletGoal> Goals) {
    const auto Needed = [&Row](const TNoLeadFilletGoal& Goal) {
        if (Goal.LandColumns.empty()) return true;
        for (std::string_view Land : Goal.LandColumns)
            if (!Row.Exists(Land)) return true;
        return false;
    };
    bool Given = false;
    for (const TNoLeadFilletGoal& Goal : Goals) Given = Given || Row.Exists(Goal.Column);
    if (!Given) return eFilletGoals_NotGiven;
    for (const TNoLeadFilletGoal& Goal : Goals) {
        if (!Row.Exists(Goal.Column) && Needed(Goal)) {
            WarnMissingFilletGoals(Row);
            return eFilletGoals_Incomplete;
        }
    }
    bool Valid = true;
    for (const TNoLeadFilletGoal& Goal : Goals)
        Valid = Row.TryRead(Package, Goal.Column, Needed(Goal)) && Valid;
    if (!Valid) {
        WarnInvalidFilletGoals(Row);
        return eFilletGoals_Invalid;
    }
    Footprint.CalculateFootprintValuesFromFillets = false;
    return eFilletGoals_Used;
}

}  // namespace tessaly
