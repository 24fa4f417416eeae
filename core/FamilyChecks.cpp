#include "core/FamilyChecks.h"

#include <cmath>

#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Ipc7351.h"

namespace tessaly {

std::string InvalidQuantity(const std::string& Value, const std::string& Field) {
    return "Invalid quantity " + Value + " in field " + Field;
}

bool IsHostLength(long double Value) {
    return std::isfinite(Value) && TryMillimetresToCoord(static_cast<double>(Value)).has_value();
}

void TValueChecks::Refuse(const std::string& ValueText, const std::string& Field) {
    FGenerator.AddError(InvalidQuantity(ValueText, Field), 0);
    FPassed = false;
}

void TValueChecks::ReportImplausible(const std::string& Text) { FGenerator.AddError(Text, 0); }

void TValueChecks::NoteImplausibleInput(bool Implausible) {
    if (auto* Family = dynamic_cast<TFamilyGeneratorBase*>(&FGenerator))
        Family->SetImplausibleInput(Implausible);
    else if (Implausible)
        FPassed = false;
}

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

bool TValueChecks::PlausibleSizes(std::span<const TRecordLength> Lengths) {
    bool Result = true;
    for (const TRecordLength& Min : Lengths) {
        const std::optional<std::string_view> Prefix = PairPrefix(Min.Column, "min");
        if (!Prefix) continue;
        const TRecordLength* Max = nullptr;
        // "max" is as long as "min": only a column of the same length can be the pair.
        for (const TRecordLength& Candidate : Lengths)
            if (Candidate.Column.size() == Min.Column.size() && PairPrefix(Candidate.Column, "max") == Prefix)
                Max = &Candidate;
        // A value the host cannot place is refused already, by its own check.
        if (Max == nullptr || !IsHostLength(Min.Value) || !IsHostLength(Max->Value)) continue;
        bool Negative = false;
        for (const TRecordLength* Size : {&Min, Max}) {
            if (Size->Value >= 0) continue;
            ReportImplausible(InvalidQuantity(FloatToStr(Size->Value), std::string(Size->Column)) +
                              ": a size cannot be negative");
            Negative = true;
        }
        if (Negative) {
            Result = false;
        } else if (Min.Value > Max->Value + cSameLength && Max->Value != 0) {
            ReportImplausible("Invalid range in fields " + std::string(Min.Column) + " and " +
                              std::string(Max->Column) + ": the minimum " + FloatToStr(Min.Value) +
                              " is above the maximum " + FloatToStr(Max->Value));
            Result = false;
        }
    }
    return Result;
}

bool TValueChecks::PinsOnTheirRows(int32_t Count) {
    const auto* Family = dynamic_cast<const TFamilyGeneratorBase*>(&FGenerator);
    if (Family == nullptr || !Family->PinsOnTwoEqualRows() || Count % 2 == 0) return true;
    ReportImplausible(InvalidQuantity(IntToStr(Count), "PinCount") +
                      ": an odd pin count cannot be placed on two equal rows of pads");
    return false;
}

// The value's text is made only for a refusal: a check that passes, as nearly all do, costs a
// comparison, not a number's text.
template <class TText>
bool TValueChecks::Check(bool Ok, TText&& ValueText, const std::string& Field) {
    if (!Ok) Refuse(ValueText(), Field);
    return Ok;
}

bool TValueChecks::PinCount(int32_t Count, int32_t Min, int32_t Max, const std::string& Field) {
    return Check(
        Count >= Min && Count <= Max, [&] { return IntToStr(Count); }, Field);
}

bool TValueChecks::DensityLevel(int32_t Level, const std::string& Field) {
    return Check(
        IsValidDensityLevel(Level), [&] { return IntToStr(Level); }, Field);
}

bool TValueChecks::Positive(long double Value, const std::string& Field) {
    return Check(
        Value > 0, [&] { return FloatToStr(Value); }, Field);
}

bool TValueChecks::HostLength(long double Value, const std::string& Field) {
    return Check(
        IsHostLength(Value), [&] { return FloatToStr(Value); }, Field);
}

bool TValueChecks::HostLengths(std::initializer_list<std::pair<const char*, long double>> Lengths) {
    bool Result = true;
    for (const auto& [Field, Value] : Lengths) Result = HostLength(Value, Field) && Result;
    return Result;
}

bool TValueChecks::DrawableSize(long double Value, const std::string& Field) {
    return Check(
        IsDrawableSize(Value), [&] { return FloatToStr(Value); }, Field);
}

}  // namespace tessaly
