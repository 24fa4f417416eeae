/*
 * Implements the input checks that a family's calculation chain runs before drawing. Free
 * functions test whether a length fits the host's coordinates and word the refusal texts.
 * TValueChecks turns each failed test into a message on the generator. Refusals go through the
 * four-argument Refuse, which clears FPassed, tells a family generator what was refused, and names
 * the row's own column and text where SourceOf finds one. Plausibility checks report through
 * ReportImplausible, which leaves FPassed alone, so whether the chain fails is left to the caller
 * or to NoteImplausibleInput.
 */
#include "core/FamilyChecks.h"

#include <algorithm>
#include <cmath>

#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Ipc7351.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

// Two lengths closer than this are one: a value typed on a page and the same value stored from a
// list or a default may differ in their last binary digits ("6.72" read as a double or not).
constexpr long double cSameLength = 1e-9L;

}  // namespace

// Callers append ": <reason>" to this text, so it never ends in punctuation of its own.
TFieldText InvalidQuantity(std::string_view Value, std::string_view Field) {
    TFieldText Text;
    Text.Words("Invalid quantity ").Words(Value).Words(" in ").Field(Field);
    return Text;
}

std::string AcceptedWholeNumbers(int32_t Min, int32_t Max) {
    // The cases are tried in order: (4, 4) gives "only 4", (2, INT32_MAX) gives "of at least 2",
    // and (1, 200) gives "from 1 to 200". A range of INT32_MIN..INT32_MAX therefore reads "of at
    // least" its minimum.
    const std::string Accepted = Min == Max         ? "only " + IntToStr(Min)
                                 : Max == INT32_MAX ? "a whole number of at least " + IntToStr(Min)
                                 : Min == INT32_MIN
                                     ? "a whole number of at most " + IntToStr(Max)
                                     : "a whole number from " + IntToStr(Min) + " to " + IntToStr(Max);
    return Accepted + " is accepted";
}

std::string_view UndrawableSizeReason(long double Value) {
    // The negated test also catches NaN, so NaN gets the above-zero reason. A positive placeable
    // value that still fails IsDrawableSize must round below one unit, which is why it gets
    // cSizeOfAUnit.
    if (!(Value > 0)) return cLengthAboveZero;
    return IsHostLength(Value) ? cSizeOfAUnit : cUnplaceableLength;
}

TFieldText NegativeLengthText(std::string_view Value, std::string_view Field) {
    return InvalidQuantity(Value, Field).Words(": ").Words(cNegativeLength);
}

TFieldText UnplaceableLengthText(std::string_view Value, std::string_view Field) {
    return InvalidQuantity(Value, Field).Words(": ").Words(cUnplaceableLength);
}

bool IsHostLength(long double Value) {
    // Nearly every length is within it: the conversion is left to the rest, and to NaN.
    if (std::fabs(Value) <= cSureHostLength) return true;
    // NaN fails the fabs test above and isfinite here, so it is never a host length. Infinities
    // stop before the conversion.
    return std::isfinite(Value) && TryMillimetresToCoord(static_cast<double>(Value)).has_value();
}

bool IsDrawableSize(long double Value) {
    int32_t Coord = 0;
    // Coord >= 1 refuses a positive value that rounds to no unit, such as 1e-9 mm, which would
    // draw a land of no size.
    return Value > 0 && IsHostLength(Value) && MillimetresToCoordIfAny(Value, Coord) && Coord >= 1;
}

void TValueChecks::Refuse(const std::string& ValueText, std::string_view Field, std::string_view Reason) {
    // The field name doubles as the column, so a plain refusal still finds the row's source under
    // it.
    Refuse(Field, ValueText, Field, Reason);
}

void TValueChecks::Refuse(long double Value, std::string_view Field, std::string_view Reason) {
    Refuse(LengthNumberText(Value), Field, Reason);
}

void TValueChecks::RefuseStored(std::string_view Column, long double Value, std::string_view Name,
                                std::string_view Reason) {
    Refuse(Column, LengthNumberText(Value), Name, Reason);
}

void TValueChecks::Refuse(std::string_view Column, const std::string& ValueText, std::string_view Name,
                          std::string_view Reason) {
    // FPassed is cleared first, so Passed() is false even when the message below is held back as a
    // repeat.
    FPassed = false;
    if (TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator()) {
        // For a stored field the name and the column differ (RefuseStored), so both are noted.
        Family->NoteRefused(Name);
        Family->NoteRefused(Column);
    }
    // A value the row gave is always reported, under the row's column and text as written, even
    // after other refusals.
    if (SourceOf(Column)) {
        FGenerator.AddError(RowQuantity(Column, ValueText).Words(": ").Words(Reason), 0);
        return;
    }
    const TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator();
    const TPackageDefinition* Package = FGenerator.PackageDef();
    // A value derived from the row's own values repeats their refusal under another name.
    if (Package != nullptr && Package->RowValues.FromRow() && Family != nullptr &&
        (Family->ImplausibleInput() || Family->CalculationRefused()))
        return;
    FGenerator.AddError(InvalidQuantity(ValueText, Name).Words(": ").Words(Reason), 0);
}

std::optional<TRowValues::TSource> TValueChecks::SourceOf(std::string_view Field) const {
    // An empty column means the field has no row source at all.
    if (Field.empty()) return std::nullopt;
    // The package record's row is searched first; the footprint record's row is consulted only
    // when the package row has no source.
    if (const TPackageDefinition* Package = FGenerator.PackageDef())
        if (auto Source = Package->RowValues.Source(Field)) return Source;
    if (const TFootprintDefinition* Footprint = FGenerator.FootprintDef())
        return Footprint->RowValues.Source(Field);
    return std::nullopt;
}

TFieldText TValueChecks::RowQuantity(std::string_view Field, const std::string& ValueText) const {
    const std::optional<TRowValues::TSource> Source = SourceOf(Field);
    return Source ? InvalidQuantity(ShownValue(Source->Text), Source->Column)
                  : InvalidQuantity(ValueText, Field);
}

std::string TValueChecks::ValueText(std::string_view Field, long double Value) const {
    const std::optional<TRowValues::TSource> Source = SourceOf(Field);
    return Source ? ShownValue(Source->Text) : LengthNumberText(Value);
}

void TValueChecks::ReportImplausible(const TFieldText& Text) { FGenerator.AddError(Text, 0); }

std::string_view TValueChecks::RowColumn(std::string_view Field) const {
    const std::optional<TRowValues::TSource> Source = SourceOf(Field);
    return Source ? Source->Column : Field;
}

void TValueChecks::ReportInvalidRange(std::string_view First, std::string_view Second,
                                      const std::string& Why) {
    TFieldText Text;
    Text.Words("Invalid range in ")
        .Fields({std::string(RowColumn(First)), std::string(RowColumn(Second))})
        .Words(": " + Why);
    ReportImplausible(Text);
}

bool TValueChecks::LeftUnplaceable(const long double* Field) const {
    const TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator();
    return Family != nullptr && Family->LeftUnplaceable(Field);
}

void TValueChecks::NoteImplausibleInput(bool Implausible) {
    if (TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator())
        Family->SetImplausibleInput(Implausible);
    else if (Implausible)
        FPassed = false;
}

bool TValueChecks::NotNegative(std::string_view Column, long double Value) {
    // NaN and values beyond the host pass here, because HostLength refuses the latter. Only a
    // placeable negative is reported, and through ReportImplausible, so FPassed is unchanged.
    if (!(Value < 0) || !IsHostLength(Value)) return true;
    ReportImplausible(NegativeLengthText(ValueText(Column, Value), Column));
    return false;
}

bool TValueChecks::Range(std::string_view MinColumn, long double Min, bool MinGiven,
                         std::string_view MaxColumn, long double Max, bool MaxGiven, bool SignsChecked) {
    // A value the host cannot place is refused already, by its own check.
    if (!IsHostLength(Min) || !IsHostLength(Max)) return true;
    bool Negative = false;
    if (SignsChecked)
        Negative = (MinGiven && Min < 0) || (MaxGiven && Max < 0);
    else {
        // NotNegative is called before the "|| Negative", so both bounds are checked and reported
        // even when the first one fails.
        if (MinGiven) Negative = !NotNegative(MinColumn, Min) || Negative;
        if (MaxGiven) Negative = !NotNegative(MaxColumn, Max) || Negative;
    }
    bool Inverted = false;
    // Min 1.2 with Max 1.0 reports "the minimum 1.2 is above the maximum 1.0". Two equal values
    // stored with differing last digits pass thanks to cSameLength. No implausibility is noted
    // here; the caller acts on the result.
    if (!Negative && MinGiven && MaxGiven && Min > Max + cSameLength) {
        ReportInvalidRange(MinColumn, MaxColumn,
                           "the minimum " + ValueText(MinColumn, Min) + " is above the maximum " +
                               ValueText(MaxColumn, Max));
        Inverted = true;
    }
    return !Negative && !Inverted;
}

bool TValueChecks::SizeWithin(std::string_view InnerColumn, long double Inner, std::string_view OuterColumn,
                              long double Outer, std::string_view InnerName, std::string_view OuterName) {
    if (!IsHostLength(Inner) || !IsHostLength(Outer) || !(Inner > Outer + cSameLength)) return true;
    if (const TPackageDefinition* Package = FGenerator.PackageDef())
        if (!Package->RowValues.Given(InnerColumn) || !Package->RowValues.Given(OuterColumn)) return true;
    ReportInvalidRange(InnerColumn, OuterColumn,
                       "the " + std::string(InnerName) + " " + ValueText(InnerColumn, Inner) +
                           " is not within the " + std::string(OuterName) + " " +
                           ValueText(OuterColumn, Outer));
    // Unlike Range, this marks the whole input implausible itself.
    NoteImplausibleInput(true);
    return false;
}

bool IsPitchColumn(std::string_view Column) {
    return Column == "Pitch" || Column == "PitchD" || Column == "PitchE";
}

bool IsLeadSizeColumn(std::string_view Column) { return Column == "Bmin" || Column == "Bnom"; }

namespace {

// The smallest positive lead size the host can place; null when there is none.
const TColumnLength* SmallestLead(std::span<const TColumnLength> LeadSizes) {
    const TColumnLength* Smallest = nullptr;
    // The strict < keeps the first of equal sizes, so that column is the one named.
    for (const TColumnLength& Size : LeadSizes)
        if (Size.Value > 0 && IsHostLength(Size.Value) &&
            (Smallest == nullptr || Size.Value < Smallest->Value))
            Smallest = &Size;
    return Smallest;
}

// A pitch of zero, or one the host cannot place, is left to its own checks.
bool PitchClearsLead(const TColumnLength& Pitch, const TColumnLength& Smallest) {
    // The pitch must exceed the lead by more than cSameLength. A pitch of 0.5 over a Bmin of 0.5
    // fails, while 0.5 over 0.3 passes.
    return Pitch.Value <= 0 || !IsHostLength(Pitch.Value) || Pitch.Value > Smallest.Value + cSameLength;
}

}  // namespace

bool TValueChecks::PitchesClearLeads(std::span<const TColumnLength> Pitches,
                                     std::span<const TColumnLength> LeadSizes) {
    const TColumnLength* Smallest = SmallestLead(LeadSizes);
    // A record without a positive, placeable lead size has nothing to compare against.
    return Smallest == nullptr ||
           std::all_of(Pitches.begin(), Pitches.end(),
                       [&](const TColumnLength& Pitch) { return PitchClearsLead(Pitch, *Smallest); });
}

bool TValueChecks::PitchesAboveLeads(std::span<const TColumnLength> Pitches,
                                     std::span<const TColumnLength> LeadSizes) {
    const TColumnLength* Smallest = SmallestLead(LeadSizes);
    if (Smallest == nullptr) return true;
    bool Result = true;
    std::vector<std::string_view> Told;  // the row's columns: one "Pitch" may give two pitches
    for (const TColumnLength& Pitch : Pitches) {
        if (PitchClearsLead(Pitch, *Smallest)) continue;
        Result = false;
        // A grid whose PitchD and PitchE both came from "Pitch" is reported once, yet each failing
        // pitch still makes the result false.
        if (std::find(Told.begin(), Told.end(), RowColumn(Pitch.Column)) != Told.end()) continue;
        Told.push_back(RowColumn(Pitch.Column));
        // Either may be the one mistyped (a pitch in inches, a lead size in mils): the two are
        // named together, neither called invalid.
        ReportInvalidRange(Pitch.Column, Smallest->Column,
                           "the pitch " + ValueText(Pitch.Column, Pitch.Value) +
                               " is not larger than the lead size " +
                               ValueText(Smallest->Column, Smallest->Value));
    }
    return Result;
}

// The value's text is made only for a refusal: a check that passes, as nearly all do, costs a
// comparison, not a number's text.
template <class TText, class TReason>
bool TValueChecks::Check(bool Ok, TText&& ValueText, std::string_view Field, TReason&& Reason) {
    // The lambdas run only on a refusal. The string overload of Refuse takes the text.
    if (!Ok) Refuse(ValueText(), Field, Reason());
    return Ok;
}

bool TValueChecks::NotesAccepted() const {
    const TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator();
    return Family != nullptr && Family->NotesAcceptedCounts();
}

void TValueChecks::NoteAccepted(std::string_view Field, std::string Accepted) {
    // Only called once NotesAccepted() has found a family generator, so the pointer is not null
    // here.
    FGenerator.AsFamilyGenerator()->NoteAcceptedCount(Field, std::move(Accepted));
}

bool TValueChecks::PinCount(int32_t Count, int32_t Min, int32_t Max, std::string_view Field) {
    // Accepted() builds its text only when the count is noted or refused.
    return WholeNumber(Count >= Min && Count <= Max, Count, Field,
                       [&] { return AcceptedWholeNumbers(Min, Max); });
}

bool TValueChecks::DensityLevel(int32_t Level, std::string_view Field) {
    return Check(
        IsValidDensityLevel(Level), [&] { return IntToStr(Level); }, Field,
        [] { return "a level of 0 (M), 1 (N) or 2 (L) is accepted"; });
}

bool TValueChecks::Positive(long double Value, std::string_view Field) {
    // NaN is not above zero, so it is refused.
    return Check(
        Value > 0, [&] { return LengthNumberText(Value); }, Field, [] { return cLengthAboveZero; });
}

bool TValueChecks::HostLength(long double Value, std::string_view Field) {
    return Check(
        IsHostLength(Value), [&] { return LengthNumberText(Value); }, Field,
        [] { return cUnplaceableLength; });
}

bool TValueChecks::HostLengths(std::initializer_list<std::pair<const char*, long double>> Lengths) {
    bool Result = true;
    // The check runs before "&& Result", so every length is checked and reported even after an
    // earlier failure.
    for (const auto& [Field, Value] : Lengths) Result = HostLength(Value, Field) && Result;
    return Result;
}

bool TValueChecks::LandSizesOrNone(std::initializer_list<std::pair<const char*, long double>> Sizes) {
    bool Result = true;
    for (const auto& [Field, Size] : Sizes)
        Result = (Size > 0 ? DrawableSize(Size, Field) : HostLength(Size, Field)) && Result;
    return Result;
}

const TColumnLength* NarrowestSide(std::span<const TColumnLength> Sides) {
    const TColumnLength* Narrowest = nullptr;
    for (const TColumnLength& Side : Sides)
        if (Side.Value > 0 && (Narrowest == nullptr || Side.Value < Narrowest->Value)) Narrowest = &Side;
    return Narrowest;
}

// A hole as wide as the land's narrow side cuts the land in two, however long its other side.
bool DrillLeavesCopper(long double Drill, long double Side) { return Drill < Side - cSameLength; }

bool TValueChecks::DrillInPads(long double Drill, std::span<const TColumnLength> Pads) {
    const TColumnLength* Narrowest = NarrowestSide(Pads);
    // Without a positive side there is no land to cut, so the drill passes.
    if (Narrowest == nullptr || DrillLeavesCopper(Drill, Narrowest->Value)) return true;
    // This goes straight to AddError rather than through Refuse, so no family refusal is noted,
    // and FPassed is cleared by hand below.
    FGenerator.AddError(RowQuantity("DrillSize", LengthNumberText(Drill))
                            .Words(": the drill must be smaller than the pad ")
                            .Field(Narrowest->Column, TFieldsLead::eNone)
                            .Words(" " + ValueText(Narrowest->Column, Narrowest->Value)),
                        0);
    FPassed = false;
    return false;
}

bool TValueChecks::PinListLeavesAPin() {
    if (!FGenerator.PinListLeavesNoPin()) return true;
    const TPinList List = *FGenerator.PinList();
    std::string Given;
    // The absent pins are joined with commas, so {"1", "3"} becomes "1,3", the list as it was
    // given.
    for (const std::string& Entry : FGenerator.FootprintDef()->AbsentPins())
        Given += (Given.empty() ? "" : ",") + Entry;
    const std::string Pin(List.Pin);
    // With Pin "pin" and Pins 8 the reason reads "it leaves out every pin of the 8-pin package:
    // …".
    Refuse(ShownValue(Given), List.Column,
           "it leaves out every " + Pin + " of the " + IntToStr(List.Pins) + "-" + Pin +
               " package: a list that leaves at least one is accepted");
    return false;
}

bool TValueChecks::DrawableSize(long double Value, std::string_view Field) {
    // The reason is worked out from the same value, and only when the size is refused.
    return Check(
        IsDrawableSize(Value), [&] { return LengthNumberText(Value); }, Field,
        [&] { return UndrawableSizeReason(Value); });
}

}  // namespace tessaly
