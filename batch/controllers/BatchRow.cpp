/*
 * Reads one package row's fields, by column name, into typed values and reports every problem as
 * an error or warning on the row's message manager. Each read first tells the package's column
 * watcher, when it has one, which column was read and in what unit. Checks that stop the row go
 * through Refuse, which adds the error and then calls Fail. The free functions at the end build on
 * these to read pin orders and fillet warnings shared by the footprint families.
 */
#include "batch/controllers/BatchRow.h"

#include <algorithm>
#include <cstdint>

#include "core/FamilyChecks.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

constexpr const char* cMissingFilletGoalsWarning =
    "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
constexpr const char* cInvalidFilletGoalsWarning =
    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";

}  // namespace

// The unit shown to the user for a column of this stored type; density levels are whole numbers in
// the store but letters in a list.
std::string_view ColumnUnitOfType(TStoredType Type, bool DensityLevel) {
    switch (Type) {
        case eStoredType_Double:
            return "mm";
        case eStoredType_Integer:
            return DensityLevel ? "M, N or L" : "whole number";
        case eStoredType_Boolean:
            return "True or False";
        case eStoredType_String:
            return "text";
    }
    // Reached only by a value outside the enum's cases.
    return "text";
}

void TBatchRow::Describe(std::string_view Column, std::string_view Unit, std::string_view Meaning,
                         bool IntoPackage) const {
    // Without a watcher the description is dropped and nothing else changes.
    if (TPackageColumnWatcher* Watcher = FPackage.ColumnWatcher())
        Watcher->ColumnRead(Column, Unit, Meaning, IntoPackage);
}

// An empty list gives false here and true in AllExist.
bool TBatchRow::AnyExists(std::initializer_list<std::string_view> Columns) const {
    for (std::string_view Column : Columns)
        if (Exists(Column)) return true;
    return false;
}

bool TBatchRow::AllExist(std::initializer_list<std::string_view> Columns) const {
    for (std::string_view Column : Columns)
        if (!Exists(Column)) return false;
    return true;
}

TBatchRow::TColumnsGiven TBatchRow::SplitGiven(std::span<const std::string_view> Columns) const {
    // Thrown before any column is added, so a split never holds more than cMost columns.
    if (Columns.size() > TColumnsGiven::cMost) throw std::logic_error("More columns than a split holds");
    TColumnsGiven Split;
    for (std::string_view Column : Columns) Split.Add(Column, Exists(Column));
    return Split;
}

void TBatchRow::NeededBecauseGiven(std::string_view Given, std::string_view AlsoGiven,
                                   std::span<const std::string_view> Missing) {
    if (TPackageColumnWatcher* Watcher = FPackage.ColumnWatcher()) Watcher->ColumnsNeeded(Given, Missing);
    std::vector<std::string> Names(Missing.begin(), Missing.end());
    // For example Given "Width" and AlsoGiven "Height" make "Width and Height are given, so ...
    // needed", with "is" or "are" chosen by the count of missing names.
    const std::string Givens = AlsoGiven.empty()
                                   ? std::string(Given) + " is"
                                   : std::string(Given) + " and " + std::string(AlsoGiven) + " are";
    Refuse(Givens + " given, so " + JoinedNames(Names) + (Names.size() == 1 ? " is" : " are") + " needed", 1);
}

bool TBatchRow::Given(const TStandIn& AStandIn) const {
    for (std::string_view Column : AStandIn.Columns)
        if (!Column.empty() && !Exists(Column)) return false;
    return true;
}

bool TBatchRow::AnyGiven(std::span<const TStandIn> StandIns) const {
    return std::any_of(StandIns.begin(), StandIns.end(),
                       [&](const TStandIn& StandIn) { return Given(StandIn); });
}

void TBatchRow::NeitherGiven(std::string_view Column, std::span<const TStandIn> StandIns) {
    if (TPackageColumnWatcher* Watcher = FPackage.ColumnWatcher()) Watcher->ColumnsNeeded({}, {&Column, 1});
    // What each group lacks; a group that lacks more than another, all of that among it, asks more of
    // the user for nothing.
    std::vector<std::vector<std::string>> Lacking;
    for (const TStandIn& StandIn : StandIns) {
        std::vector<std::string>& Names = Lacking.emplace_back();
        for (std::string_view Name : StandIn.Columns)
            if (!Name.empty() && !Exists(Name)) Names.emplace_back(Name);
    }
    const auto Includes = [](const std::vector<std::string>& Larger,
                             const std::vector<std::string>& Smaller) {
        return std::all_of(Smaller.begin(), Smaller.end(), [&](const std::string& Name) {
            return std::find(Larger.begin(), Larger.end(), Name) != Larger.end();
        });
    };
    // A group is dropped when it lacks nothing, or when another nonempty group's lacking names are
    // all among its own and that group is smaller or comes first. For lacking {A}, {A, B} and {A}
    // only the first group is named: the second holds all of the first and is larger, and the
    // third equals the first but comes later.
    std::vector<const std::vector<std::string>*> Named;
    for (size_t I = 0; I < Lacking.size(); ++I) {
        bool Needless = Lacking[I].empty();
        for (size_t J = 0; J < Lacking.size() && !Needless; ++J)
            Needless = J != I && !Lacking[J].empty() && Includes(Lacking[I], Lacking[J]) &&
                       (Lacking[I].size() > Lacking[J].size() || J < I);
        if (!Needless) Named.push_back(&Lacking[I]);
    }
    TFieldText Text;
    Text.Field(Column, TFieldsLead::eCapitalField, true);
    for (size_t I = 0; I < Named.size(); ++I) {
        // The separator comes before every group, the column's own name included: with groups {A}
        // and {B, C} this gives "Column, A or B and C must be given".
        Text.Words(I + 1 == Named.size() ? " or " : ", ");
        if (Named[I]->size() == 1)
            Text.Field(Named[I]->front(), TFieldsLead::eNone, true);
        else
            Text.Fields(*Named[I], TFieldsLead::eField, TFieldsJoin::eAnd, true);
    }
    Refuse(Text.Words(" must be given").Text(), 1);
}

void TBatchRow::NeitherGiven(std::string_view Column, std::initializer_list<std::string_view> InItsPlace) {
    TStandIn StandIn;
    if (InItsPlace.size() > StandIn.Columns.size())
        throw std::logic_error("More columns than a stand-in holds");
    std::copy(InItsPlace.begin(), InItsPlace.end(), StandIn.Columns.begin());
    NeitherGiven(Column, std::span(&StandIn, 1));
}

void TBatchRow::RefuseIllegalChoice(std::string_view Value, std::string_view Column,
                                    std::initializer_list<std::string_view> Allowed) {
    std::string Choices;
    for (size_t I = 0; I < Allowed.size(); ++I) {
        // For Allowed "M", "N", "L" this builds "M, N or L"; a single choice stands alone.
        if (I > 0) Choices += I + 1 == Allowed.size() ? " or " : ", ";
        Choices += Allowed.begin()[I];
    }
    Refuse("Illegal value " + QuotedValue(Value) + " in field " + Quoted(Column) + ": " + Choices +
           " is accepted");
}

bool TBatchRow::Integer(std::string_view Column, int32_t& Value) {
    Describe(Column, ColumnUnitOfType(eStoredType_Integer));
    return Count(FPackage.GetState_ValueAsInteger(FMessages, Column, Value, true));
}

bool TBatchRow::TryText(std::string_view Column, std::string& Value) {
    Describe(Column, ColumnUnitOfType(eStoredType_String));
    return FPackage.GetState_ValueAsString(FMessages, Column, Value, true);
}

bool TBatchRow::TryDouble(std::string_view Column, long double& Value, bool Required) {
    Describe(Column, ColumnUnitOfType(eStoredType_Double));
    const std::optional<std::string_view> Found = FPackage.FindValue(Column);
    // Read starts as Value, so an optional field that is absent or blank leaves Value as it was.
    long double Read = Value;
    if (!TPackage::ValueAsDouble(FMessages, Column, Found, Read, Required)) return false;
    if (!Found || Found->empty()) return true;  // optional and not given: Value as it was
    // Value changes only once the text has parsed and the length passed its range checks.
    if (!LengthInRange(Column, *Found, Read, !ColumnMayBeNegative(Column))) return false;
    Value = Read;
    return true;
}

bool TBatchRow::LengthInRange(std::string_view Column, std::string_view Text, long double Value,
                              bool NotNegative) {
    // A length the host cannot hold is reported before the sign, so an out-of-range negative value
    // gives only that first error.
    if (!IsHostLength(Value)) {
        Error(UnplaceableLengthText(Text, Column).Text());
        return false;
    }
    if (NotNegative && Value < 0) {
        Error(NegativeLengthText(Text, Column).Text());
        return false;
    }
    return true;
}

bool TBatchRow::InFieldRange(std::string_view Column, int32_t Value, int32_t Min, int32_t Max) {
    // Both bounds are inclusive: Min 1 and Max 4 accept 1 through 4.
    if (Value >= Min && Value <= Max) return true;
    Error(InvalidQuantity(IntToStr(Value), Column).Text() + ": " + AcceptedWholeNumbers(Min, Max));
    return false;
}

// The density flag matters only for the integer overload; the others ignore it.
bool TBatchRow::ReadValue(std::string_view Column, TFound Found, bool, long double& Value) {
    return TPackage::ValueAsDouble(FMessages, Column, Found, Value, true);
}

bool TBatchRow::ReadValue(std::string_view Column, TFound Found, bool DensityLevel, int32_t& Value) {
    // Lists write the density level as its letter, the store as its number.
    return DensityLevel ? TPackage::ValueAsDensityLevel(FMessages, Column, Found, Value, true)
                        : TPackage::ValueAsInteger(FMessages, Column, Found, Value, true);
}

bool TBatchRow::ReadValue(std::string_view Column, TFound Found, bool, bool& Value) {
    return TPackage::ValueAsBoolean(FMessages, Column, Found, Value, true);
}

bool TBatchRow::ReadValue(std::string_view Column, TFound Found, bool, std::string& Value) {
    return TPackage::ValueAsString(FMessages, Column, Found, Value, true);
}

void TBatchRow::Error(const std::string& Text, int32_t Code) {
    // Without a message manager the error is lost, but Refuse still fails the row.
    if (FMessages) FMessages->AddError(Text, Code);
}

void TBatchRow::Warning(const std::string& Text, int32_t Code) {
    if (FMessages) FMessages->AddWarning(Text, Code);
}

void TBatchRow::Refuse(const std::string& Text, int32_t Code) {
    Error(Text, Code);
    Fail();
}

void WarnMissingFilletGoals(TBatchRow& Row) {
    Row.Warning(cMissingFilletGoalsWarning, cMessageID_CalculatedFilletValues);
}

void WarnInvalidFilletGoals(TBatchRow& Row) {
    Row.Warning(cInvalidFilletGoalsWarning, cMessageID_CalculatedFilletValues);
}

void SwitchOnCalculation(TFootprintDefinition& Footprint) {
    // Sets through member pointers every switch listed in cFootprintSwitches, so a new switch
    // needs only an entry in that list.
    for (const TFootprintSwitch& Switch : cFootprintSwitches) Footprint.*Switch.Member = true;
}

bool ReadPinOrder(TBatchRow& Row, TFootprintDefinition& Footprint, int32_t APinCount) {
    // A missing or blank PinOrder field is no error and leaves the footprint as it was; only a pin
    // order that SetPinOrder rejects fails.
    if (!Row.Exists("PinOrder")) return true;
    std::string PinOrder;
    if (!Row.TryText("PinOrder", PinOrder) || PinOrder.empty()) return true;
    std::string Message;
    if (Footprint.SetPinOrder(PinOrder, APinCount, Message)) return true;
    Row.Error(Message, cMessageID_InvalidField);
    return false;
}

std::string BlankPinOrderText(int32_t APinCount) {
    std::string Example;
    // For APinCount 3 the example is "1,2,3"; a count of zero or less leaves it empty.
    for (int32_t Pin = 1; Pin <= APinCount; ++Pin) Example += (Pin > 1 ? "," : "") + IntToStr(Pin);
    return "Field \"PinOrder\" is blank. It must be " + IntToStr(APinCount) + " pin numbers, such as " +
           Example;
}

}  // namespace tessaly
