#include "core/FamilyChecks.h"

#include <cmath>

#include "core/Coordinates.h"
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
