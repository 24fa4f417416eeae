/*
 * Shared batch-row helpers: refusing an illegal choice or a pin count out of range with an
 * invalid-field message, and reading the thermal-pad columns through one static table. Each table
 * entry gives a column, the footprint field it fills and that field's start value.
 */
#include "families/nolead/NoLeadRow.h"

#include <utility>

#include "core/base/NumberText.h"

namespace tessaly {

void RefuseIllegalChoice(TBatchRow& Row, const std::string& Value, std::string_view Column) {
    Row.Refuse("Illegal value \"" + Value + "\" in field \"" + std::string(Column) + "\"",
               cMessageID_InvalidField);
}

// Passes when Count lies within Min..Max and, if Multiple is above 1, divides by it. Example: Min
// 4, Max 100, Multiple 4: 12 passes and 14 is refused. A Multiple of 0 or 1 skips the divisibility
// test, which also keeps % from dividing by zero.
bool CheckPinCountColumn(TBatchRow& Row, std::string_view Column, int32_t Count, int32_t Min, int32_t Max,
                         int32_t Multiple, const std::string& Rule) {
    if (Count >= Min && Count <= Max && (Multiple <= 1 || Count % Multiple == 0)) return true;
    Row.Refuse("Field \"" + std::string(Column) + "\" is " + IntToStr(Count) + ". It must be " + Rule,
               cMessageID_InvalidField);
    return false;
}

const TStoredFieldTable<TFootprintDefinition>& ThermalPadColumns() {
    using B = TFootprintDefinition;
    // Built once, on first use.
    static const TStoredFieldTable<B> Table{
        {"ViaCountE", &B::ViaCountE, 0},    {"ViaCountD", &B::ViaCountD, 0},
        {"ViaPitchE", &B::ViaPitchE, 0.0L}, {"ViaPitchD", &B::ViaPitchD, 0.0L},
        {"XY_Solder", &B::XY_Solder, 0.0L}, {"X2Y2_Solder", &B::X2Y2_Solder, 0.0L},
        {"XY_Paste", &B::XY_Paste, 0.0L},   {"X2Y2_Paste", &B::X2Y2_Paste, 0.0L},
        {"X_Paste", &B::X_Paste, 0.0L},     {"Y_Paste", &B::Y_Paste, 0.0L},
        {"X2_Paste", &B::X2_Paste, 0.0L},   {"Y2_Paste", &B::Y2_Paste, 0.0L},
        {"FillCountE", &B::FillCountE, 0},  {"FillCountD", &B::FillCountD, 0},
        {"Fill_Gap", &B::Fill_Gap, 0.0L},
    };
    return Table;
}

void ReadThermalPadColumns(TBatchRow& Row, TFootprintDefinition& Footprint) {
    // These eight are read one by one, each on its own.
    for (std::string_view Column : {"ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder",
                                    "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"})
        Row.ReadFrom(ThermalPadColumns(), Footprint, Column, false);
    // A pair is read only when at least one of its two columns exists, and then both are read, so
    // a row that gives only one still has the other read.
    for (const auto& [First, Second] : {std::pair<std::string_view, std::string_view>{"X_Paste", "Y_Paste"},
                                        {"X2_Paste", "Y2_Paste"},
                                        {"FillCountE", "FillCountD"}}) {
        if (!Row.AnyExists({First, Second})) continue;
        Row.ReadFrom(ThermalPadColumns(), Footprint, First);
        Row.ReadFrom(ThermalPadColumns(), Footprint, Second);
    }
    // With no Fill_Gap column the gap is 0.2, not the table's start value of 0.
    if (Row.Exists("Fill_Gap"))
        Row.ReadFrom(ThermalPadColumns(), Footprint, "Fill_Gap");
    else
        Footprint.Fill_Gap = 0.2L;
}

}  // namespace tessaly
