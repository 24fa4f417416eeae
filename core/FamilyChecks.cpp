#include "core/FamilyChecks.h"

#include <algorithm>
#include <cmath>

#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Ipc7351.h"

namespace tessaly {

namespace {

// "Emin" and "Emax" are one pair of prefix "E"; the suffixes are written in lower case.
std::optional<std::string_view> PairPrefix(std::string_view Name, std::string_view Suffix) {
    if (Name.size() <= Suffix.size() || !Name.ends_with(Suffix)) return std::nullopt;
    return Name.substr(0, Name.size() - Suffix.size());
}

// Two lengths closer than this are one: a value typed on a page and the same value stored from a
// list or a default may differ in their last binary digits ("6.72" read as a double or not).
constexpr long double cSameLength = 1e-9L;

}  // namespace

std::string InvalidQuantity(std::string_view Value, std::string_view Field) {
    std::string Text = "Invalid quantity ";
    Text += Value;
    Text += " in field ";
    Text += Field;
    return Text;
}

std::string NegativeLengthText(std::string_view Value, std::string_view Field) {
    return InvalidQuantity(Value, Field) + ": a length cannot be negative";
}

std::string UnplaceableLengthText(std::string_view Value, std::string_view Field) {
    return InvalidQuantity(Value, Field) + ": the host cannot place a length so large";
}

bool IsHostLength(long double Value) {
    // Nearly every length is within it: the conversion is left to the rest, and to NaN.
    if (std::fabs(Value) <= cSureHostLength) return true;
    return std::isfinite(Value) && TryMillimetresToCoord(static_cast<double>(Value)).has_value();
}

bool IsDrawableSize(long double Value) {
    int32_t Coord = 0;
    return Value > 0 && IsHostLength(Value) && MillimetresToCoordIfAny(Value, Coord) && Coord >= 1;
}

void TValueChecks::Refuse(const std::string& ValueText, std::string_view Field) {
    Refuse(Field, ValueText, Field);
}

void TValueChecks::Refuse(long double Value, std::string_view Field) {
    Refuse(LengthNumberText(Value), Field);
}

void TValueChecks::RefuseStored(std::string_view Column, long double Value, std::string_view Name) {
    Refuse(Column, LengthNumberText(Value), Name);
}

void TValueChecks::Refuse(std::string_view Column, const std::string& ValueText, std::string_view Name) {
    FPassed = false;
    if (TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator()) {
        Family->NoteRefused(Name);
        Family->NoteRefused(Column);
    }
    if (SourceOf(Column)) {
        FGenerator.AddError(RowQuantity(Column, ValueText), 0);
        return;
    }
    const TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator();
    const TPackageDefinition* Package = FGenerator.PackageDef();
    // A value derived from the row's own values repeats their refusal under another name.
    if (Package != nullptr && Package->RowValues.FromRow() && Family != nullptr &&
        (Family->ImplausibleInput() || Family->CalculationRefused()))
        return;
    FGenerator.AddError(InvalidQuantity(ValueText, Name), 0);
}

std::optional<TRowValues::TSource> TValueChecks::SourceOf(std::string_view Field) const {
    if (Field.empty()) return std::nullopt;
    if (const TPackageDefinition* Package = FGenerator.PackageDef())
        if (auto Source = Package->RowValues.Source(Field)) return Source;
    if (const TFootprintDefinition* Footprint = FGenerator.FootprintDef())
        return Footprint->RowValues.Source(Field);
    return std::nullopt;
}

std::string TValueChecks::RowQuantity(std::string_view Field, const std::string& ValueText) const {
    const std::optional<TRowValues::TSource> Source = SourceOf(Field);
    return Source ? InvalidQuantity(Source->Text, Source->Column) : InvalidQuantity(ValueText, Field);
}

std::string TValueChecks::ValueText(std::string_view Field, long double Value) const {
    const std::optional<TRowValues::TSource> Source = SourceOf(Field);
    return Source ? std::string(Source->Text) : LengthNumberText(Value);
}

void TValueChecks::ReportImplausible(const std::string& Text) { FGenerator.AddError(Text, 0); }

void TValueChecks::ReportInvalidRange(std::string_view First, std::string_view Second,
                                      const std::string& Why) {
    ReportImplausible("Invalid range in fields " + std::string(First) + " and " + std::string(Second) + ": " +
                      Why);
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

std::vector<TLengthPair> FindLengthPairs(std::span<const std::string_view> Columns) {
    std::vector<TLengthPair> Pairs;
    for (size_t Min = 0; Min < Columns.size(); ++Min) {
        const std::optional<std::string_view> Prefix = PairPrefix(Columns[Min], "min");
        if (!Prefix) continue;
        std::optional<size_t> Max;
        // "max" is as long as "min": only a column of the same length can be the pair.
        for (size_t Candidate = 0; Candidate < Columns.size(); ++Candidate)
            if (Columns[Candidate].size() == Columns[Min].size() &&
                PairPrefix(Columns[Candidate], "max") == Prefix)
                Max = Candidate;
        if (Max) Pairs.push_back({Min, *Max});
    }
    return Pairs;
}

bool TValueChecks::IsPlausibleSize(long double Min, long double Max) {
    if (!IsHostLength(Min) || !IsHostLength(Max)) return true;
    return Min >= 0 && Max >= 0 && !(Min > Max + cSameLength);
}

bool PairTestHolds(TPairTest Test, long double Min, long double Max) {
    const auto Small = [](long double Value) { return std::fabs(Value) <= 0.01L; };
    switch (Test) {
        case TPairTest::eMaximumZero:
            return Max == 0;
        case TPairTest::eMaximumZeroOrLess:
            return Max <= 0;
        case TPairTest::eMaximumBelowHundredth:
            return Max < 0.01L;
        case TPairTest::eMaximumHundredthOrLess:
            return Small(Max);
        case TPairTest::eEitherZeroOrLess:
            return Min <= 0 || Max <= 0;
        case TPairTest::eEitherBelowHundredth:
            return Min < 0.01L || Max < 0.01L;
        case TPairTest::eEitherHundredthOrLess:
            return Small(Min) || Small(Max);
        case TPairTest::eBothZeroOrLess:
            return Min <= 0 && Max <= 0;
        case TPairTest::eNeverCompared:
            return true;
    }
    return false;
}

bool PairTestTakesNegative(TPairTest Test, bool Maximum) {
    switch (Test) {
        case TPairTest::eMaximumZeroOrLess:
        case TPairTest::eMaximumBelowHundredth:
        case TPairTest::eMaximumHundredthOrLess:
            return Maximum;
        case TPairTest::eEitherZeroOrLess:
        case TPairTest::eEitherBelowHundredth:
        case TPairTest::eEitherHundredthOrLess:
        case TPairTest::eBothZeroOrLess:
            return true;
        case TPairTest::eMaximumZero:
        case TPairTest::eNeverCompared:
            return false;
    }
    return false;
}

std::string PairMinColumn(std::string_view MaxColumn) {
    return std::string(MaxColumn.substr(0, MaxColumn.size() - std::min<size_t>(MaxColumn.size(), 3))) + "min";
}

const TPairRule* TValueChecks::NotGivenRule(std::string_view MaxColumn, long double Min,
                                            long double Max) const {
    const TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator();
    return Family != nullptr && Family->PairNotGiven(MaxColumn, Min, Max) ? Family->PairRule(MaxColumn)
                                                                          : nullptr;
}

bool TValueChecks::HeightNotGiven(std::string_view HeightColumn, long double Height) const {
    const TPairRule* Rule = NotGivenRule(HeightColumn, Height, Height);
    return Rule != nullptr && Rule->Test != TPairTest::eNeverCompared;
}

bool TValueChecks::NotNegative(std::string_view Column, long double Value) {
    if (!(Value < 0) || !IsHostLength(Value)) return true;
    ReportImplausible(NegativeLengthText(ValueText(Column, Value), Column));
    return false;
}

std::string_view TValueChecks::FamilyStandoffColumn() const {
    const TFamilyGeneratorBase* Family = FGenerator.AsFamilyGenerator();
    return Family != nullptr ? Family->StandoffColumn() : std::string_view("A1min");
}

bool TValueChecks::PlausibleSize(std::string_view MinColumn, long double Min, std::string_view MaxColumn,
                                 long double Max) {
    // A value the host cannot place is refused already, by its own check.
    if (IsPlausibleSize(Min, Max)) return true;
    bool Negative = false;
    for (const auto& [Column, Value] : {std::pair{MinColumn, Min}, std::pair{MaxColumn, Max}})
        Negative = !NotNegative(Column, Value) || Negative;
    if (!Negative)
        ReportInvalidRange(MinColumn, MaxColumn,
                           "the minimum " + ValueText(MinColumn, Min) + " is above the maximum " +
                               ValueText(MaxColumn, Max));
    return false;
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
    NoteImplausibleInput(true);
    return false;
}

bool IsPitchColumn(std::string_view Column) {
    return Column == "Pitch" || Column == "PitchD" || Column == "PitchE";
}

bool IsLeadSizeColumn(std::string_view Column) { return Column == "Bmin" || Column == "Bnom"; }

bool IsStandoffColumn(std::string_view Column) { return Column == "A1min" || Column == "L1min"; }

bool IsOverallHeightColumn(std::string_view Column) { return Column == "Amax"; }

bool TValueChecks::IsStandoffBelowHeight(long double Standoff, long double Height) {
    if (!IsHostLength(Standoff) || !IsHostLength(Height)) return true;
    return !(Standoff > Height + cSameLength);
}

bool TValueChecks::StandoffBelowHeight(std::string_view StandoffColumn, long double Standoff,
                                       std::string_view HeightColumn, long double Height) {
    if (IsStandoffBelowHeight(Standoff, Height)) return true;
    ReportInvalidRange(StandoffColumn, HeightColumn,
                       "the standoff " + ValueText(StandoffColumn, Standoff) +
                           " is above the overall height " + ValueText(HeightColumn, Height));
    return false;
}

namespace {

// The smallest positive lead size the host can place; null when there is none.
const TColumnLength* SmallestLead(std::span<const TColumnLength> LeadSizes) {
    const TColumnLength* Smallest = nullptr;
    for (const TColumnLength& Size : LeadSizes)
        if (Size.Value > 0 && IsHostLength(Size.Value) &&
            (Smallest == nullptr || Size.Value < Smallest->Value))
            Smallest = &Size;
    return Smallest;
}

// A pitch of zero, or one the host cannot place, is left to its own checks.
bool PitchClearsLead(const TColumnLength& Pitch, const TColumnLength& Smallest) {
    return Pitch.Value <= 0 || !IsHostLength(Pitch.Value) || Pitch.Value > Smallest.Value + cSameLength;
}

}  // namespace

bool TValueChecks::PitchesClearLeads(std::span<const TColumnLength> Pitches,
                                     std::span<const TColumnLength> LeadSizes) {
    const TColumnLength* Smallest = SmallestLead(LeadSizes);
    return Smallest == nullptr ||
           std::all_of(Pitches.begin(), Pitches.end(),
                       [&](const TColumnLength& Pitch) { return PitchClearsLead(Pitch, *Smallest); });
}

bool TValueChecks::PitchesAboveLeads(std::span<const TColumnLength> Pitches,
                                     std::span<const TColumnLength> LeadSizes) {
    const TColumnLength* Smallest = SmallestLead(LeadSizes);
    if (Smallest == nullptr) return true;
    bool Result = true;
    for (const TColumnLength& Pitch : Pitches) {
        if (PitchClearsLead(Pitch, *Smallest)) continue;
        ReportImplausible(RowQuantity(Pitch.Column, LengthNumberText(Pitch.Value)) +
                          ": the pitch must be larger than the lead size " + std::string(Smallest->Column) +
                          " " + ValueText(Smallest->Column, Smallest->Value));
        Result = false;
    }
    return Result;
}

// The value's text is made only for a refusal: a check that passes, as nearly all do, costs a
// comparison, not a number's text.
template <class TText>
bool TValueChecks::Check(bool Ok, TText&& ValueText, std::string_view Field) {
    if (!Ok) Refuse(ValueText(), Field);
    return Ok;
}

bool TValueChecks::PinCount(int32_t Count, int32_t Min, int32_t Max, std::string_view Field) {
    return Check(
        Count >= Min && Count <= Max, [&] { return IntToStr(Count); }, Field);
}

bool TValueChecks::DensityLevel(int32_t Level, std::string_view Field) {
    return Check(
        IsValidDensityLevel(Level), [&] { return IntToStr(Level); }, Field);
}

bool TValueChecks::Positive(long double Value, std::string_view Field) {
    return Check(
        Value > 0, [&] { return LengthNumberText(Value); }, Field);
}

bool TValueChecks::HostLength(long double Value, std::string_view Field) {
    return Check(
        IsHostLength(Value), [&] { return LengthNumberText(Value); }, Field);
}

bool TValueChecks::HostLengths(std::initializer_list<std::pair<const char*, long double>> Lengths) {
    bool Result = true;
    for (const auto& [Field, Value] : Lengths) Result = HostLength(Value, Field) && Result;
    return Result;
}

bool TValueChecks::DrillInPads(long double Drill, std::span<const TColumnLength> Pads) {
    // An oblong pad may be narrower than its hole (a trimmed pad); only a hole that takes the pad
    // whole leaves no copper.
    const TColumnLength* Largest = nullptr;
    for (const TColumnLength& Pad : Pads)
        if (Pad.Value > 0 && (Largest == nullptr || Pad.Value > Largest->Value)) Largest = &Pad;
    if (Largest == nullptr || Drill < Largest->Value - cSameLength) return true;
    FGenerator.AddError(RowQuantity("DrillSize", LengthNumberText(Drill)) +
                            ": the drill must be smaller than the pad " + std::string(Largest->Column) + " " +
                            ValueText(Largest->Column, Largest->Value),
                        0);
    FPassed = false;
    return false;
}

bool TValueChecks::DrawableSize(long double Value, std::string_view Field) {
    return Check(
        IsDrawableSize(Value), [&] { return LengthNumberText(Value); }, Field);
}

}  // namespace tessaly
