// The readings of a package row that the quad and flat-pack families and the J-lead, castellated and
// tab families share beyond BatchRow.h: the land values of a pattern with a span across each pair of
// sides, the thermal pad's via, mask, paste and fill columns, the "Pin1" code, and the heights of a
// row that may give the package height "A2max" in place of the overall height.
//
// Every read counts for the row unless said otherwise; messages name their columns.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "batch/controllers/BatchRow.h"

namespace tessaly {

// The land groups of a four-sided pattern, in their order: ZE, ZD, GE, GD, Y; CE, CD; X; then
// AfterX; CYExcess; F, P; V1, V2; R1, R2; A, B; then AtEnd. The footprint record names its Given
// flags ZmaxGiven, GminGiven, YrefGiven, CrefGiven and XmaxGiven (one flag for both spans of a land).
template <class TFootprint>
std::vector<TLandOverride<TFootprint>> QuadLandOverrides(std::vector<TLandOverride<TFootprint>> AfterX = {},
                                                         std::vector<TLandOverride<TFootprint>> AtEnd = {}) {
    using B = TFootprintDefinition;
    std::vector<TLandOverride<TFootprint>> Groups = {
        {{"ZE", "ZD", "GE", "GD", "Y"},
         {&TFootprint::ZmaxGiven, &TFootprint::GminGiven, &TFootprint::YrefGiven}},
        {{"CE", "CD"}, {&TFootprint::CrefGiven}},
        {{"X"}, {&TFootprint::XmaxGiven}},
    };
    Groups.insert(Groups.end(), AfterX.begin(), AfterX.end());
    Groups.insert(Groups.end(), {
                                    {{"CYExcess"}, {&B::CYExcessGiven}},
                                    {{"F", "P"}, {}, true},
                                    {{"V1", "V2"}, {&B::CourtyardGiven}},
                                    {{"R1", "R2"}, {&B::SilkscreenGiven}},
                                    {{"A", "B"}, {&B::AssemblyGiven}},
                                });
    Groups.insert(Groups.end(), AtEnd.begin(), AtEnd.end());
    return Groups;
}

// The thermal land "E2t", "D2t" as a land group: given, it is drawn as the row gives it. The caller
// also sets the package's ThermalPadExists when the row has either.
template <class TFootprint>
TLandOverride<TFootprint> ThermalLandOverride() {
    return {{"E2t", "D2t"}, {&TFootprintDefinition::ThermalPadGiven}};
}

// The columns of the thermal pad's vias, masks and paste windows, in the base footprint record:
// "ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder", "X2Y2_Solder", "XY_Paste",
// "X2Y2_Paste", "X_Paste", "Y_Paste", "X2_Paste", "Y2_Paste", "FillCountE", "FillCountD",
// "Fill_Gap". The options store keeps none of them; start values are not used.
const TStoredFieldTable<TFootprintDefinition>& ThermalPadColumns();

// The thermal pad's settings of the footprint record, each read when the row has it: "ViaCountE",
// "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder", "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"; the
// pairs "X_Paste" and "Y_Paste", "X2_Paste" and "Y2_Paste", "FillCountE" and "FillCountD" whole
// when the row has either half; "Fill_Gap", else Fill_Gap := FillGapDefault.
void ReadThermalPadColumns(TBatchRow& Row, TFootprintDefinition& Footprint, long double FillGapDefault);

// How a family compares a row's "Pin1" with its codes.
enum TPin1Match {
    ePin1Match_AnyCase,  // ASCII case-insensitive, stored in the code's own spelling
    ePin1Match_Exact,
};

// Pin1 := empty, then the row's "Pin1" (required, so a missing column fails the row with its
// not-found message). True when the text is one of Codes; Pin1 then holds the code. False leaves the
// row's text in Pin1: the family reports it in its own words and stops reading the row.
bool ReadPin1Code(TBatchRow& Row, std::string& Pin1, std::initializer_list<std::string_view> Codes,
                  TPin1Match Match);

// The standoff and overall heights of a row that may give the package height instead: "A1min" when
// the row has it, else A1Default; "Amax" when the row has it, else A1min + "A2max"; with neither,
// the row is refused naming both.
template <class TRecord>
void ReadHeightsOrPackageHeight(TBatchRow& Row, TRecord& Package, long double A1Default) {
    if (Row.Exists("A1min"))
        Row.Read(Package, "A1min");
    else
        Package.A1min = A1Default;
    if (Row.Exists("Amax")) {
        Row.Read(Package, "Amax");
        return;
    }
    if (!Row.Exists("A2max")) {
        Row.NeitherGiven("Amax", {"A2max"});
        return;
    }
    long double PackageHeight = 0;
    if (Row.TryDouble("A2max", PackageHeight, true))
        Package.Amax = Package.A1min + PackageHeight;
    else
        Row.Fail();
}

}  // namespace tessaly
