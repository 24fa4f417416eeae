/*
 * Implements the no-lead batch readings that need no template: a pin-count check that turns a
 * count the family cannot place into a field error, the two-row family's land overrides, and its
 * thermal-pad paste columns. CheckPinCountColumn builds its message through PinCountFault and
 * refuses the row with it. ReadDualNoLeadPasteColumns reads each via and mask column the row has
 * and the paste window as a pair. It reads the other paste groups only when they are complete, and
 * then switches off fill calculation.
 */
#include "families/kits/nolead/NoLeadRow.h"

#include <string_view>
#include <vector>

#include "core/base/NumberText.h"

namespace tessaly {

TFieldText PinCountFault(std::string_view Column, int32_t Count, int32_t Min, int32_t Max, int32_t Multiple,
                         const std::string& Rule) {
    // A Multiple of 0 or 1 sets no divisibility rule. With Min 4, Max 64 and Multiple 2, a Count
    // of 14 passes, while 15 fails on 15 % 2.
    if (Count >= Min && Count <= Max && (Multiple <= 1 || Count % Multiple == 0)) return {};
    return TFieldText()
        .Field(Column, TFieldsLead::eCapitalField, true)
        .Words(" is " + IntToStr(Count) + ". It must be " + Rule);
}

bool CheckPinCountColumn(TBatchRow& Row, std::string_view Column, int32_t Count, int32_t Min, int32_t Max,
                         int32_t Multiple, const std::string& Rule) {
    const TFieldText Fault = PinCountFault(Column, Count, Min, Max, Multiple, Rule);
    // An empty text is the sign that the count can be placed.
    if (Fault.Text().empty()) return true;
    Row.Refuse(Fault.Text(), cMessageID_InvalidField);
    return false;
}

std::vector<TLandOverride<TSONFootprintDefinition>> DualNoLeadLandOverrides() {
    // The pair E2t and D2t sets ThermalPadGiven when given.
    return DualRowLandOverrides<TSONFootprintDefinition>(
        {}, {{{"E2t", "D2t"}, {&TFootprintDefinition::ThermalPadGiven}}});
}

namespace {

// The fill counts without a lower bound, with the gap that goes with them.
const TStoredFieldTable<TFootprintDefinition>& AnyFillCountColumns() {
    using B = TFootprintDefinition;
    // Stands in for ThermalPadColumns for the fill group when AnyFillCount is set, so fill counts
    // below zero are not refused.
    static const TStoredFieldTable<B> Table{{"FillCountE", &B::FillCountE, 0},
                                            {"FillCountD", &B::FillCountD, 0},
                                            {"Fill_Gap", &B::Fill_Gap, 0.0L}};
    return Table;
}

}  // namespace

void ReadDualNoLeadPasteColumns(TBatchRow& Row, TFootprintDefinition& Footprint, bool AnyFillCount) {
    // The false makes each column optional, so an absent one is skipped without a message.
    for (std::string_view Column : {"ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder",
                                    "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"})
        Row.ReadFrom(ThermalPadColumns(), Footprint, Column, false);
    // The pads' paste window needs both its sides.
    static constexpr std::string_view cPadWindow[] = {"X_Paste", "Y_Paste"};
    const TBatchRow::TColumnsGiven Window = Row.SplitGiven(cPadWindow);
    for (std::string_view Column : Window.Given()) Row.ReadFrom(ThermalPadColumns(), Footprint, Column);
    // With one side given, the missing side is reported as needed because of the given one.
    if (!Window.Given().empty() && !Window.Missing().empty())
        Row.NeededBecauseGiven(Window.Given().front(), Window.Missing());
    // Part of a group says nothing and is not read.
    for (const auto Group :
         {std::initializer_list<std::string_view>{"X2_Paste", "Y2_Paste"},
          std::initializer_list<std::string_view>{"FillCountE", "FillCountD", "Fill_Gap"}}) {
        if (!Row.AllExist(Group)) continue;
        // The groups are told apart by their first column.
        const bool Fills = *Group.begin() == "FillCountE";
        for (std::string_view Column : Group)
            Row.ReadFrom(Fills && AnyFillCount ? AnyFillCountColumns() : ThermalPadColumns(), Footprint,
                         Column);
        // Runs once the group has been read, whatever each read returned, so the given windows
        // replace the calculated ones.
        Footprint.CalculateFill = false;
    }
}

}  // namespace tessaly
