// The batch conventions that the controllers of the no-lead families share, on TBatchRow: a column
// that names a choice, the thermal pad's package ranges, the periphery goal of the pull-back
// families, the fillet goals that land values may stand in for, and a pin count that the family can
// place. The thermal pad's via, mask and paste columns are read as the quad families read them
// (batch/controllers/FamilyColumns.h: ThermalPadColumns, ReadThermalPadColumns).
//
// The quad (QFN, PQFN) and dual (SON, PSON) no-lead families also read their rows here, each pair
// the same way but for its goals and lead heights: FillQuadNoLeadRecords, FillDualNoLeadRecords.
//
// A controller keeps its own columns, their order and the groups its family gives; these readings add
// their messages to the row as TBatchRow does (missing values code 1, bad values code 0, the fillet
// warnings code 3).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch/controllers/BatchRow.h"
#include "batch/controllers/FamilyColumns.h"
#include "core/Definitions_BaseTypes.h"
#include "families/kits/nolead/DualNoLeadDefinitions.h"
#include "families/kits/nolead/QuadNoLeadDefinitions.h"

namespace tessaly {

// A choice column (Column, required) into its string field of Record. A value that is not one of
// Allowed (exact text, a missing column giving an empty value) is refused with "Illegal value
// "<value>" in field "<Column>": <Allowed> is accepted" (code 0): false, and the row must stop.
template <class TRecord>
bool ReadChoiceColumn(TBatchRow& Row, TRecord& Record, std::string_view Column,
                      std::initializer_list<std::string_view> Allowed);

// A pin count the family can place: Count in Min..Max, and a multiple of Multiple. Otherwise the
// error "Field "<Column>" is <Count>. It must be <Rule>" (code 0): false, and the row must stop.
bool CheckPinCountColumn(TBatchRow& Row, std::string_view Column, int32_t Count, int32_t Min, int32_t Max,
                         int32_t Multiple, const std::string& Rule);
// The same error for a count the family cannot place, its column kept apart for a wizard page to
// caption; empty for one it can place.
TFieldText PinCountFault(std::string_view Column, int32_t Count, int32_t Min, int32_t Max, int32_t Multiple,
                         const std::string& Rule);

// The thermal pad from the package's ranges: ThermalPadExists := false, then, unless the row gives
// both "E2t" and "D2t" (the land itself), when it has any of Ranges, ThermalPadExists := true and
// the columns of Ranges are read together in their order: one given needs the others.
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
// exist.  Using calculated Solder Fillet values." (code 3) and the table goals, none read. Then every
// goal in the row is read (required when needed); when all read well the chain keeps them
// (CalculateFootprintValuesFromFillets := false), otherwise the warning "Has one or more invalid
// Solder Fillet values.  Using calculated Solder Fillet values." (code 3). None of these reads counts
// for the row, which is read on in every case.
template <class TRecord>
TFilletGoalsRead ReadNoLeadFilletGoals(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint,
                                       std::initializer_list<TNoLeadFilletGoal> Goals);

// The land values a quad no-lead row may give, in the order they are read: Spans (Z, G and Y),
// Centres (C), X, the courtyard excess, F and P, courtyard, silkscreen, assembly, ThermalLand. The
// footprint record names its Given flags ZmaxGiven, GminGiven, YrefGiven, CrefGiven and XmaxGiven.
template <class TFootprint>
std::vector<TLandOverride<TFootprint>> QuadNoLeadLandOverrides(TInlineList<std::string_view, 8> Spans,
                                                               TInlineList<std::string_view, 8> Centres,
                                                               TInlineList<std::string_view, 8> ThermalLand);

// The quad no-lead columns of a row into the records of a generator fresh from its creation; run
// after the base controller's fill. A package column that land values replace is not read.
// ReadLeadHeights reads the family's columns after the heights, ReadGoals its fillet goals after the
// switches are on. True while every counted read succeeded; false at once for an illegal "Pin1".
template <class TGenerator>
bool FillQuadNoLeadRecords(TBatchRow& Row, TGenerator& Generator,
                           const std::function<void()>& ReadLeadHeights,
                           const std::function<void()>& ReadGoals);

// The land values a two-row no-lead row may give, in the order they are read: Z, G and Y; C; X; the
// courtyard excess; F and P; courtyard; silkscreen; assembly; thermal land.
std::vector<TLandOverride<TSONFootprintDefinition>> DualNoLeadLandOverrides();

// The thermal pad's via, mask and paste columns of a two-row no-lead row: each via and mask column
// the row has; "X_Paste" and "Y_Paste" together when the row has either; the paste windows of the thermal
// pad only from complete groups ("X2_Paste" with "Y2_Paste", or "FillCountE", "FillCountD" and
// "Fill_Gap"), which then stand instead of the calculated ones. AnyFillCount takes fill counts
// below zero too (PSON's: the thermal pad then gets no windows); otherwise they are refused.
void ReadDualNoLeadPasteColumns(TBatchRow& Row, TFootprintDefinition& Footprint, bool AnyFillCount = false);

// The two-row no-lead columns of a row into the records of a generator fresh from its creation;
// run after the base controller's fill. A package column that land values replace is not read.
// ReadGoals reads the family's goal columns once the switches are on. False when the row stopped
// at a pin order that does not fit (nothing after it is read); the row's result is Row.Passed().
// AnyFillCount as for ReadDualNoLeadPasteColumns.
template <class TGenerator>
bool FillDualNoLeadRecords(TBatchRow& Row, TGenerator& Generator, const std::function<void()>& ReadGoals,
                           bool AnyFillCount = false);

// ---- Template definitions ----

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
    Row.RefuseIllegalChoice(Value, Column, Allowed);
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
    Row.ReadTogether(Package, Ranges);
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

template <class TFootprint>
std::vector<TLandOverride<TFootprint>> QuadNoLeadLandOverrides(TInlineList<std::string_view, 8> Spans,
                                                               TInlineList<std::string_view, 8> Centres,
                                                               TInlineList<std::string_view, 8> ThermalLand) {
    using R = TFootprint;
    using B = TFootprintDefinition;
    return {
        {Spans, {&R::ZmaxGiven, &R::GminGiven, &R::YrefGiven}},
        {Centres, {&R::CrefGiven}},
        {{"X"}, {&R::XmaxGiven}},
        {{"CYExcess"}, {&B::CYExcessGiven}},
        {{"F", "P"}, {}, true},
        {{"V1", "V2"}, {&B::CourtyardGiven}},
        {{"R1", "R2"}, {&B::SilkscreenGiven}},
        {{"A", "B"}, {&B::AssemblyGiven}},
        {ThermalLand, {&B::ThermalPadGiven}},
    };
}

template <class TGenerator>
bool FillQuadNoLeadRecords(TBatchRow& Row, TGenerator& Generator,
                           const std::function<void()>& ReadLeadHeights,
                           const std::function<void()>& ReadGoals) {
    auto& Pkg = *Generator.PackageDef();
    TQFNFootprintDefinition& Fp = *Generator.FootprintDef();
    ReadReplaceableColumns(Row, Pkg, {{{"Bmin", "Bmax"}, {"X"}}, {{"Lmin", "Lmax"}, {"GD", "GE"}}},
                           eNotReadWhenReplaced);
    for (std::string_view Column : {"L1min", "CH", "L1max"}) Row.Read(Pkg, Column, false);
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Emin", "Emax"}, {"B", "ZE", "GE"}}, {{"Dmin", "Dmax"}, {"A", "ZD", "GD"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min"});
    if (ReadLeadHeights) ReadLeadHeights();
    Row.Read(Pkg, {"PinCountE", "PinCountD", "PitchE", "PitchD", "DensityLevel"});

    Pkg.E2min = Pkg.E2max = Pkg.D2min = Pkg.D2max = 0;
    ReadThermalPadRanges(Row, Pkg, {"E2min", "E2max", "D2min", "D2max"});

    // Any bar column makes all nine needed.
    Pkg.PowerBarsExist = false;
    if (Row.AnyExists({"L2", "B2", "B3", "B4", "B5", "G3", "G4", "G5", "G6"})) {
        Pkg.PowerBarsExist = true;
        Row.ReadTogether(Pkg, {"L2", "B2", "B3", "B4", "B5", "G3", "G4", "G5", "G6"});
    }

    if (!ReadChoiceColumn(Row, Fp, "Pin1", {"S2", "C1"})) return false;

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    if (ReadGoals) ReadGoals();
    static const auto cLandOverrides = QuadNoLeadLandOverrides<TQFNFootprintDefinition>(
        {"ZE", "ZD", "GE", "GD", "Y"}, {"CE", "CD"}, {"E2t", "D2t"});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // A given thermal land is drawn whatever the package columns said.
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    ReadThermalPadColumns(Row, Fp, 0.2L);
    return Row.Passed();
}

template <class TGenerator>
bool FillDualNoLeadRecords(TBatchRow& Row, TGenerator& Generator, const std::function<void()>& ReadGoals,
                           bool AnyFillCount) {
    auto& Pkg = *Generator.PackageDef();
    TSONFootprintDefinition& Fp = *Generator.FootprintDef();
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Dmin", "Dmax"}, {"B", "V2"}},
                            {{"Emin", "Emax"}, {"A", "Z", "G"}},
                            {{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}}},
                           eNotReadWhenReplaced);
    for (std::string_view Column : {"L1min", "L1max"}) Row.Read(Pkg, Column, false);
    ReadThermalPadRanges(Row, Pkg, {"D2min", "D2max", "E2min", "E2max"});
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel", "AbsentPins"});
    if (!ReadPinOrder(Row, Fp, Pkg.PinCount)) return false;

    Generator.AdoptPackageValues();
    // Only a list names absent pins (the pages have no field for them); the chain copies the pin
    // count again itself.
    Fp.AbsentPins() = SplitCommaList(Pkg.AbsentPins);
    Fp.PinCount = Pkg.PinCount;
    SwitchOnCalculation(Fp);
    Fp.CalculateFill = true;

    if (ReadGoals) ReadGoals();
    static const auto cLandOverrides = DualNoLeadLandOverrides();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // A given thermal land is drawn whatever the package columns said.
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    ReadDualNoLeadPasteColumns(Row, Fp, AnyFillCount);
    return true;
}

}  // namespace tessaly
