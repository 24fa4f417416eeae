#include "batch/controllers/FamilyColumns.h"

#include <utility>

#include "core/base/NumberText.h"

namespace tessaly {

// Footprint fields the options store does not keep, so they have a column table of their own.
const TStoredFieldTable<TFootprintDefinition>& ThermalPadColumns() {
    using B = TFootprintDefinition;
    static const TStoredFieldTable<B> Table{
        // A via count of 0 or less lets the pad's size decide; a fill count of 0 draws no paste
        // windows, and fewer than none is no count.
        {"ViaCountE", &B::ViaCountE, 0},      {"ViaCountD", &B::ViaCountD, 0},
        {"ViaPitchE", &B::ViaPitchE, 0.0L},   {"ViaPitchD", &B::ViaPitchD, 0.0L},
        {"XY_Solder", &B::XY_Solder, 0.0L},   {"X2Y2_Solder", &B::X2Y2_Solder, 0.0L},
        {"XY_Paste", &B::XY_Paste, 0.0L},     {"X2Y2_Paste", &B::X2Y2_Paste, 0.0L},
        {"X_Paste", &B::X_Paste, 0.0L},       {"Y_Paste", &B::Y_Paste, 0.0L},
        {"X2_Paste", &B::X2_Paste, 0.0L},     {"Y2_Paste", &B::Y2_Paste, 0.0L},
        {"FillCountE", &B::FillCountE, 0, 0}, {"FillCountD", &B::FillCountD, 0, 0},
        {"Fill_Gap", &B::Fill_Gap, 0.0L},
    };
    return Table;
}

void ReadThermalPadColumns(TBatchRow& Row, TFootprintDefinition& Footprint, long double FillGapDefault) {
    for (std::string_view Column : {"ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder",
                                    "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"})
        Row.ReadFrom(ThermalPadColumns(), Footprint, Column, false);
    for (const auto& [First, Second] : {std::pair<std::string_view, std::string_view>{"X_Paste", "Y_Paste"},
                                        {"X2_Paste", "Y2_Paste"},
                                        {"FillCountE", "FillCountD"}}) {
        if (!Row.AnyExists({First, Second})) continue;
        Row.ReadFrom(ThermalPadColumns(), Footprint, First);
        Row.ReadFrom(ThermalPadColumns(), Footprint, Second);
    }
    if (Row.Exists("Fill_Gap"))
        Row.ReadFrom(ThermalPadColumns(), Footprint, "Fill_Gap");
    else
        Footprint.Fill_Gap = FillGapDefault;
}

bool ReadPin1Code(TBatchRow& Row, std::string& Pin1, std::initializer_list<std::string_view> Codes,
                  TPin1Match Match) {
    Pin1.clear();
    Row.Text("Pin1", Pin1);
    for (std::string_view Code : Codes) {
        if (Match == ePin1Match_AnyCase ? SameText(Pin1, Code) : Pin1 == Code) {
            Pin1 = std::string(Code);
            return true;
        }
    }
    return false;
}

}  // namespace tessaly
