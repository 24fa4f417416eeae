// One package row read into a generator's records, for every family's controller: which columns
// the row has, reads into record fields through the records' field tables (the table that names a
// field's stored value also names its column and knows its type), the row's result, and the
// readings that several families make alike: package columns that land values stand in for, the
// row's own solder fillet goals with their warnings, the land values that override the
// calculation, and the switches a row turns back on.
//
// A controller keeps only what its family makes its own: its required columns, the tables it passes
// here, variants, pin orders, round-off.
//
//     TBatchRow Row(APackage, AMessageManager);
//     ReadReplaceableColumns(Row, Pkg, {{{"Bmin", "Bmax"}, {"X"}}, ...}, eNotReadWhenReplaced);
//     Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel"});
//     ...
//     return Row.Passed();
//
// Every message names its column; missing required values are code 1, bad values code 0 (the
// getters of TPackage), the fillet warnings code 3.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/FamilyChecks.h"
#include "core/MessageManager.h"
#include "core/Package.h"

namespace tessaly {

// Message codes a controller reports with.
inline constexpr int32_t cMessageID_InvalidField = 0;
inline constexpr int32_t cMessageID_FootprintNameConflict = 2;
inline constexpr int32_t cMessageID_CalculatedFilletValues = 3;
// cMessageID_CalculationProblem (core/MessageManager.h) is also a footprint that could not be
// calculated or written: its cause is nearly always a value the family cannot build (a length
// beyond host coordinates, impossible geometry).

// The field of ATable whose batch column is AColumn (exact text), or null.
template <class TRecord>
const TStoredField<TRecord>* FindBatchColumn(const TStoredFieldTable<TRecord>& ATable,
                                             std::string_view AColumn) {
    return ATable.FindColumn(AColumn);
}

// The unit a column of a package list is written in, by the type of the field it is read into:
// "mm", "whole number", "M, N or L" (a density level), "True or False", "text".
std::string_view ColumnUnitOfType(TStoredType Type, bool DensityLevel = false);

// Columns that together stand in for a column a row lacks: {"Amin", "Dmax"} for a standoff, which
// the body's height less its length gives. An empty name ends them.
struct TStandIn {
    std::array<std::string_view, 4> Columns{};
};

class TBatchRow {
public:
    // AMessageManager may be null: the row is read all the same, without messages.
    TBatchRow(const TPackage& APackage, TMessageManager* AMessageManager)
        : FPackage(APackage), FMessages(AMessageManager) {}

    const TPackage& Package() const { return FPackage; }
    TMessageManager* Messages() const { return FMessages; }

    // ---- Which columns the row has (present and not empty) ----
    bool Exists(std::string_view Column) const { return FPackage.ValueExists(Column); }
    bool AnyExists(std::initializer_list<std::string_view> Columns) const;
    bool AllExist(std::initializer_list<std::string_view> Columns) const;

    // ---- Reads that count: a missing required value or a bad one fails the row ----

    // The column into its field of Record, with the getter of the field's type: a density level
    // as its letter ("M", "N", "L"), a Boolean as "True". A column that is not Required and not in
    // the row is not read. A failed read leaves the field alone. A column the table does not name
    // is a programming error (std::logic_error).
    template <class TRecord>
    bool Read(TRecord& Record, std::string_view Column, bool Required = true) {
        return Count(TryRead(Record, Column, Required));
    }
    // Each column, required; all are read even after one fails, so the report names every bad value.
    template <class TRecord>
    bool Read(TRecord& Record, std::initializer_list<std::string_view> Columns) {
        bool Result = true;
        for (std::string_view Column : Columns) Result = Read(Record, Column) && Result;
        return Result;
    }
    // The column into its field of another table than the record's own (columns the store keeps not).
    template <class TRecord>
    bool ReadFrom(const TStoredFieldTable<TRecord>& Table, TRecord& Record, std::string_view Column,
                  bool Required = true) {
        return Count(ReadField(Table, &Record, Column, Required));
    }
    // The column into each of Fields, lengths of Record's table named by their columns: one value
    // the row gives for several ("Pitch" for the pitches of both directions). Each field's checks
    // apply; the value checks name the row's column, which must outlive the record (a literal).
    template <class TRecord>
    bool ReadInto(TRecord& Record, std::string_view Column, std::initializer_list<std::string_view> Fields);
    // Columns a row gives all together or not at all (a thermal pad's four sizes, the two bounds of
    // a pair). None in the row: none is read. Some: those given are read, and the missing ones are
    // refused in one message that says why they are needed (NeededBecauseGiven).
    template <class TRecord>
    bool ReadTogether(TRecord& Record, std::initializer_list<std::string_view> Columns) {
        const TColumnsGiven Split = SplitGiven(Columns);
        bool Result = true;
        // Given keeps the columns' order.
        for (std::string_view Column :
             Split.Given().empty() ? std::span<const std::string_view>(Columns) : Split.Given())
            Result = TryRead(Record, Column, false) && Result;
        if (!Split.Given().empty() && !Split.Missing().empty())
            NeededBecauseGiven(Split.Given().front(), Split.Missing());
        return Count(Result && (Split.Given().empty() || Split.Missing().empty()));
    }
    // Columns the row gives and those it lacks, each in their order, each looked up once and kept
    // in place: groups are split for every row.
    class TColumnsGiven {
    public:
        std::span<const std::string_view> Given() const { return {Views(), FGivenCount}; }
        std::span<const std::string_view> Missing() const { return {Views() + cMost, FMissingCount}; }

    private:
        static constexpr size_t cMost = 16;
        void Add(std::string_view Column, bool Given) {
            std::construct_at(std::launder(reinterpret_cast<std::string_view*>(FViews)) +
                                  (Given ? FGivenCount++ : cMost + FMissingCount++),
                              Column);
        }
        const std::string_view* Views() const {
            return std::launder(reinterpret_cast<const std::string_view*>(FViews));
        }
        // The given ones, then from cMost the missing ones. Not cleared first: only what a split
        // puts here is read.
        alignas(std::string_view) std::byte FViews[2 * cMost * sizeof(std::string_view)];
        size_t FGivenCount = 0, FMissingCount = 0;
        friend class TBatchRow;
    };
    TColumnsGiven SplitGiven(std::span<const std::string_view> Columns) const;
    // True when the row gives every column of AStandIn.
    bool Given(const TStandIn& AStandIn) const;
    bool AnyGiven(std::span<const TStandIn> StandIns) const;
    // Refuses the row for a column it lacks, and each group of columns that could stand in for it
    // too, each named by the columns of it the row lacks (code 1): "Field "L1min", "StandoffHeight"
    // or fields "Amin" and "Dmax" must be given". A group that lacks every column another lacks,
    // and more, is not named.
    void NeitherGiven(std::string_view Column, std::span<const TStandIn> StandIns);
    // The same for one group: "Field "Pitch" or fields "PitchD" and "PitchE" must be given".
    void NeitherGiven(std::string_view Column, std::initializer_list<std::string_view> InItsPlace);
    // Refuses the row for a text that is none of Allowed (code 0): "Illegal value "L" in field "Pin1":
    // S2 or C1 is accepted".
    void RefuseIllegalChoice(std::string_view Value, std::string_view Column,
                             std::initializer_list<std::string_view> Allowed);
    // Refuses the row for columns it lacks that another it gives needs (code 1): "E2max is given,
    // so E2min, D2min and D2max are needed".
    void NeededBecauseGiven(std::string_view Given, std::span<const std::string_view> Missing) {
        NeededBecauseGiven(Given, {}, Missing);
    }
    // The same for columns that two the row gives need together: "Q1min and H3min are given, so
    // Q2min and Q2max are needed".
    void NeededBecauseGiven(std::string_view Given, std::string_view AlsoGiven,
                            std::span<const std::string_view> Missing);
    // Values that no field holds.
    bool Text(std::string_view Column, std::string& Value) { return Count(TryText(Column, Value)); }
    bool Integer(std::string_view Column, int32_t& Value);

    // ---- The same reads, the row's result left alone (their messages still go to the report) ----
    template <class TRecord>
    bool TryRead(TRecord& Record, std::string_view Column, bool Required) {
        return ReadField(TRecord::StoredFields(), &Record, Column, Required);
    }
    bool TryText(std::string_view Column, std::string& Value);
    // A length: refused, as a field's, when the host cannot place it or when it is negative and the
    // column is none of ColumnMayBeNegative.
    bool TryDouble(std::string_view Column, long double& Value, bool Required);

    // ---- Messages and the row's result ----
    void Error(const std::string& Text, int32_t Code = cMessageID_InvalidField);
    void Warning(const std::string& Text, int32_t Code);
    // Error, and the row fails.
    void Refuse(const std::string& Text, int32_t Code = cMessageID_InvalidField);
    void Fail() { FPassed = false; }
    // True while every counted read succeeded and nothing was refused.
    bool Passed() const { return FPassed; }

private:
    bool Count(bool Read) {
        FPassed = FPassed && Read;
        return Read;
    }

    // Into Record's field; with no Record, the value is only checked.
    template <class TRecord>
    bool ReadField(const TStoredFieldTable<TRecord>& Table, TRecord* Record, std::string_view Column,
                   bool Required) {
        // The column is looked up once; a watcher hears of it first as read (Describe).
        const bool Watched = FPackage.ColumnWatcher() != nullptr;
        std::optional<std::string_view> Found;
        if (!Watched) {
            Found = FPackage.FindValue(Column);
            // With no watcher to tell, an absent optional column needs no field.
            if (!Required && !Present(Found)) return true;
        }
        const TStoredField<TRecord>* Field = FindBatchColumn(Table, Column);
        if (Field != nullptr) Describe(Column, *Field);
        if (Watched) Found = FPackage.FindValue(Column);
        if (!Required && !Present(Found)) return true;
        if (Field == nullptr)
            throw std::logic_error("No field reads the column \"" + std::string(Column) + "\"");
        switch (Field->Type()) {
            case eStoredType_Double:
                return ReadMember<long double>(*Field, Record, Column, Found);
            case eStoredType_Integer:
                return ReadMember<int32_t>(*Field, Record, Column, Found);
            case eStoredType_Boolean:
                return ReadMember<bool>(*Field, Record, Column, Found);
            case eStoredType_String:
                return ReadMember<std::string>(*Field, Record, Column, Found);
        }
        return false;
    }
    // As a view, the name's length is compared first: most names differ there.
    template <class TRecord>
    static bool IsDensityLevel(const TStoredField<TRecord>& Field) {
        return std::string_view(Field.Name()) == std::string_view("DensityLevel");
    }
    // Present and not empty, as Exists.
    static bool Present(const std::optional<std::string_view>& Found) { return Found && !Found->empty(); }
    // Straight into the field's member; through the field's getter and setter when it has none.
    template <class TValue, class TRecord>
    bool ReadMember(const TStoredField<TRecord>& Field, TRecord* Record, std::string_view Column,
                    std::optional<std::string_view> Found) {
        const bool DensityLevel = std::is_same_v<TValue, int32_t> && IsDensityLevel(Field);
        if (Record != nullptr && Field.template Member<TValue>() == nullptr) {
            TStoredValue Value = Field.Get(*Record);
            if (!ReadValue(Column, Found, DensityLevel, std::get<TValue>(Value)) ||
                !InFieldRange(Field, Column, *Found, std::get<TValue>(Value)))
                return false;
            Field.Set(*Record, Value);
            NoteGiven(*Record, Field, Column, *Found);
            return true;
        }
        // A package getter that succeeds sets the whole value, so it needs no start.
        TValue Value{};
        if (!ReadValue(Column, Found, DensityLevel, Value) || !InFieldRange(Field, Column, *Found, Value))
            return false;
        if (Record == nullptr) return true;
        Field.SetMember(*Record, std::move(Value));
        NoteGiven(*Record, Field, Column, *Found);
        return true;
    }
    // A count outside its field's range is refused, never replaced by the start value as the
    // store does: a row that asks for a 0-row grid must not get the default grid. So is a length
    // the host cannot place, and a negative one of a field that RefusesNegative.
    template <class TValue, class TRecord>
    bool InFieldRange(const TStoredField<TRecord>& Field, std::string_view Column, std::string_view Text,
                      const TValue& Value) {
        if constexpr (std::is_same_v<TValue, int32_t>)
            return InFieldRange(Column, Value, Field.MinValue(), Field.MaxValue());
        else if constexpr (std::is_same_v<TValue, long double>)
            // Nearly every length passes here, without asking what its column allows.
            return (Value >= 0 && Value <= cSureHostLength) ||
                   LengthInRange(Column, Text, Value, Value < 0 && Field.RefusesNegative());
        else
            return true;
    }
    bool InFieldRange(std::string_view Column, int32_t Value, int32_t Min, int32_t Max);
    bool LengthInRange(std::string_view Column, std::string_view Text, long double Value, bool NotNegative);
    // The record's number the row gave, for the value checks; texts and flags are not checked.
    template <class TRecord>
    static void NoteGiven(TRecord& Record, const TStoredField<TRecord>& Field, std::string_view,
                          std::string_view Text) {
        if constexpr (requires { Record.RowValues; })
            if (Field.Type() == eStoredType_Double || Field.Type() == eStoredType_Integer)
                Record.RowValues.Note(Field.Column(), Field.Column(), Text);
    }
    // The value found for the column by its type, required; a density level as its letter.
    using TFound = std::optional<std::string_view>;
    bool ReadValue(std::string_view Column, TFound Found, bool DensityLevel, long double& Value);
    bool ReadValue(std::string_view Column, TFound Found, bool DensityLevel, int32_t& Value);
    bool ReadValue(std::string_view Column, TFound Found, bool DensityLevel, bool& Value);
    bool ReadValue(std::string_view Column, TFound Found, bool DensityLevel, std::string& Value);
    // Tells the row's column watcher, if any, what the column is read as.
    void Describe(std::string_view Column, std::string_view Unit, std::string_view Meaning = {},
                  bool IntoPackage = false) const;
    template <class TRecord>
    void Describe(std::string_view Column, const TStoredField<TRecord>& Field) const {
        if (FPackage.ColumnWatcher() == nullptr) return;
        Describe(Column,
                 !Field.Unit().empty() ? std::string_view(Field.Unit())
                                       : ColumnUnitOfType(Field.Type(), IsDensityLevel(Field)),
                 Field.Meaning(), std::is_base_of_v<TPackageDefinition, TRecord>);
    }

    const TPackage& FPackage;
    TMessageManager* FMessages;
    bool FPassed = true;
};

// ---- Readings several families make alike ----

// What the family does with a column whose land values are all in the row.
enum TWhenReplaced {
    eNotReadWhenReplaced,   // not read at all
    eOptionalWhenReplaced,  // read when the row has it anyway, not required
};

// Up to N items kept in place. The column groups below are built for every row a controller
// reads; a vector per group would cost an allocation each time.
template <class T, size_t N>
class TInlineList {
public:
    TInlineList() = default;
    TInlineList(std::initializer_list<T> AItems) {
        if (AItems.size() > N) throw std::logic_error("More items than an inline list holds");
        for (const T& Item : AItems) FItems[FCount++] = Item;
    }
    const T* begin() const { return FItems.data(); }
    const T* end() const { return FItems.data() + FCount; }
    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }

private:
    std::array<T, N> FItems{};
    size_t FCount = 0;
};

// Package columns that land values can stand in for: needed unless every column of ReplacedBy is
// in the row.
struct TReplaceableColumns {
    TInlineList<std::string_view, 6> Columns;
    TInlineList<std::string_view, 6> ReplacedBy;
};

// Each group in order, each column counted; a column that its land values replace is not read at
// all (eNotReadWhenReplaced), whatever the row holds there.
template <class TRecord>
void ReadReplaceableColumns(TBatchRow& Row, TRecord& Record,
                            std::initializer_list<TReplaceableColumns> Groups, TWhenReplaced When) {
    for (const TReplaceableColumns& Group : Groups) {
        bool Replaced = true;
        for (std::string_view Land : Group.ReplacedBy) Replaced = Replaced && Row.Exists(Land);
        for (std::string_view Column : Group.Columns) {
            if (!Replaced || When != eNotReadWhenReplaced) Row.Read(Record, Column, !Replaced);
        }
    }
}

// One solder fillet goal and the land values that make it unnecessary: "JTmin" and {"Z"}, with a
// span across each pair of sides both of them ("JTmin", {"ZE", "ZD"}), or every span and length
// the goal enters.
struct TFilletGoalColumn {
    std::string_view Column;
    TInlineList<std::string_view, 4> LandColumns;
};

// Every land value of the goal is in the row.
inline bool FilletGoalReplaced(const TBatchRow& Row, const TFilletGoalColumn& Goal) {
    for (std::string_view Land : Goal.LandColumns)
        if (!Row.Exists(Land)) return false;
    return true;
}

enum TFilletGoalsRead {
    eFilletGoals_NotGiven,    // no goal column in the row: the family's table goals
    eFilletGoals_Incomplete,  // a goal missing without its land value: warned, table goals
    eFilletGoals_Invalid,     // a goal that did not read: warned, table goals
    eFilletGoals_Used,        // the row's goals replace the table's
};

// The row's own fillet goals, when it has any of Goals or OtherGoals. Each goal must be in the row
// or made unnecessary by its land values; otherwise the warning "One or more Solder Fillet value
// fields don't exist.  Using calculated Solder Fillet values." (code 3), and no goal is read.
// Then each goal is read (required unless its land values are in the row; When says whether a
// replaced goal is read at all), ReadOtherGoals reads the
// family's further goals, and when every goal read well the chain keeps them
// (CalculateFootprintValuesFromFillets := false); otherwise the warning "Has one or more invalid
// Solder Fillet values.  Using calculated Solder Fillet values." (code 3). None of these reads counts
// for the row, which is read on in every case.
template <class TRecord>
TFilletGoalsRead ReadFilletGoals(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint,
                                 std::span<const TFilletGoalColumn> Goals, TWhenReplaced When,
                                 std::initializer_list<std::string_view> OtherGoals = {},
                                 const std::function<void()>& ReadOtherGoals = {});
template <class TRecord>
TFilletGoalsRead ReadFilletGoals(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint,
                                 std::initializer_list<TFilletGoalColumn> Goals, TWhenReplaced When,
                                 std::initializer_list<std::string_view> OtherGoals = {},
                                 const std::function<void()>& ReadOtherGoals = {}) {
    return ReadFilletGoals(Row, Package, Footprint, std::span(Goals.begin(), Goals.size()), When, OtherGoals,
                           ReadOtherGoals);
}

// Land, outline and tolerance values that override the calculation: read, each column counted,
// when the row has any of Columns. Land values set their Given flags first, so that the chain
// keeps them; tolerance values (F, P) are package values and switch the default tolerances off.
template <class TFootprint>
struct TLandOverride {
    TInlineList<std::string_view, 8> Columns;
    TInlineList<bool TFootprint::*, 5> Given;  // land values: the flags set
    bool Tolerances = false;                   // the columns are the package's tolerances
};

// The groups every dual-row family reads, in their order: Z, G, Y; C; X; then AfterX (a second
// pad width); CYExcess; F, P; V1, V2; R1, R2; A, B; then AtEnd. The footprint record names its
// Given flags ZmaxGiven, GminGiven, YrefGiven, CrefGiven and XmaxGiven.
template <class TFootprint>
std::vector<TLandOverride<TFootprint>> DualRowLandOverrides(
    std::vector<TLandOverride<TFootprint>> AfterX = {}, std::vector<TLandOverride<TFootprint>> AtEnd = {}) {
    using B = TFootprintDefinition;
    std::vector<TLandOverride<TFootprint>> Groups;
    Groups.reserve(8 + AfterX.size() + AtEnd.size());
    Groups.insert(
        Groups.end(),
        {
            {{"Z", "G", "Y"}, {&TFootprint::ZmaxGiven, &TFootprint::GminGiven, &TFootprint::YrefGiven}},
            {{"C"}, {&TFootprint::CrefGiven}},
            {{"X"}, {&TFootprint::XmaxGiven}},
        });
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

// Callers keep their tables in statics: a table built per row is a heap block of over a kilobyte,
// and each such block has the heap sort all its small freed blocks again. Land values are read
// through Columns: the record's stored fields, or a table of batch columns the store keeps not.
// True when the row had a column of any group.
template <class TPackage, class TFootprint>
bool ReadLandOverrides(TBatchRow& Row, TPackage& Package, TFootprint& Footprint,
                       const std::vector<TLandOverride<TFootprint>>& Groups,
                       const TStoredFieldTable<TFootprint>& Columns = TFootprint::StoredFields()) {
    bool Any = false;
    for (const TLandOverride<TFootprint>& Group : Groups) {
        bool Present = false;
        for (std::string_view Column : Group.Columns) Present = Present || Row.Exists(Column);
        if (!Present) continue;
        Any = true;
        for (bool TFootprint::*Given : Group.Given) Footprint.*Given = true;
        if (Group.Tolerances) Footprint.CalculateDefaultTolerances = false;
        // A group is given whole: a column left out is named with the one that needs it.
        const TBatchRow::TColumnsGiven Split = Row.SplitGiven(Group.Columns);
        if (!Split.Missing().empty()) Row.NeededBecauseGiven(Split.Given().front(), Split.Missing());
        for (std::string_view Column : Split.Given()) {
            if (Group.Tolerances)
                Row.Read(Package, Column);
            else
                Row.ReadFrom(Columns, Footprint, Column);
        }
    }
    return Any;
}

// Every switch of cFootprintSwitches on: the row is calculated afresh whatever the record held.
void SwitchOnCalculation(TFootprintDefinition& Footprint);

// A non-empty "PinOrder" of the row as the footprint's pin order for APinCount pins. False, with
// the reason as an error (code 0), when the list does not fit: the row then stops at once.
bool ReadPinOrder(TBatchRow& Row, TFootprintDefinition& Footprint, int32_t APinCount);

// The refusal of a blank "PinOrder" where a family needs one, with what it takes: "Field "PinOrder"
// is blank. It must be 3 pin numbers, such as 1,2,3".
std::string BlankPinOrderText(int32_t APinCount);

// ---- Template definitions ----

template <class TRecord>
bool TBatchRow::ReadInto(TRecord& Record, std::string_view Column,
                         std::initializer_list<std::string_view> Fields) {
    long double Value = 0;
    const std::optional<std::string_view> Found = FPackage.FindValue(Column);
    Describe(Column, ColumnUnitOfType(eStoredType_Double));
    if (!TPackage::ValueAsDouble(FMessages, Column, Found, Value, true)) return Count(false);
    bool Result = true;
    for (std::string_view Name : Fields) {
        const TStoredField<TRecord>* Field = FindBatchColumn(TRecord::StoredFields(), Name);
        if (Field == nullptr || Field->template Member<long double>() == nullptr)
            throw std::logic_error("No length field reads the column \"" + std::string(Name) + "\"");
        // One refusal of the row's value: the checks of the fields are alike.
        if (!Result || !InFieldRange(*Field, Column, *Found, Value)) {
            Result = false;
            continue;
        }
        Field->SetMember(Record, Value);
        if constexpr (requires { Record.RowValues; }) Record.RowValues.Note(Field->Column(), Column, *Found);
    }
    return Count(Result);
}

void WarnMissingFilletGoals(TBatchRow& Row);
void WarnInvalidFilletGoals(TBatchRow& Row);

template <class TRecord>
TFilletGoalsRead ReadFilletGoals(TBatchRow& Row, TRecord& Package, TFootprintDefinition& Footprint,
                                 std::span<const TFilletGoalColumn> Goals, TWhenReplaced When,
                                 std::initializer_list<std::string_view> OtherGoals,
                                 const std::function<void()>& ReadOtherGoals) {
    bool Given = Row.AnyExists(OtherGoals);
    for (const TFilletGoalColumn& Goal : Goals) Given = Given || Row.Exists(Goal.Column);
    if (!Given) return eFilletGoals_NotGiven;
    for (const TFilletGoalColumn& Goal : Goals) {
        if (!Row.Exists(Goal.Column) && !FilletGoalReplaced(Row, Goal)) {
            // None of the goals is read then, good or bad.
            WarnMissingFilletGoals(Row);
            return eFilletGoals_Incomplete;
        }
    }
    bool Valid = true;
    for (const TFilletGoalColumn& Goal : Goals) {
        const bool Replaced = FilletGoalReplaced(Row, Goal);
        if (!Replaced || When != eNotReadWhenReplaced)
            Valid = Row.TryRead(Package, Goal.Column, !Replaced) && Valid;
    }
    if (ReadOtherGoals) ReadOtherGoals();
    if (!Valid) {
        WarnInvalidFilletGoals(Row);
        return eFilletGoals_Invalid;
    }
    Footprint.CalculateFootprintValuesFromFillets = false;
    return eFilletGoals_Used;
}

}  // namespace tessaly
