#include "core/FamilyChecks.h"

#include <cmath>
#include <stdexcept>

#include "core/Coordinates.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Ipc7351.h"

namespace tessaly {

std::string InvalidQuantity(const std::string& Value, const std::string& Field) {
    return "Invalid quantity " + Value + " in field " + Field;
}

bool IsHostLength(long double Value) {
    if (!std::isfinite(Value)) return false;
    try {
        MMToCoord(static_cast<double>(Value));
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

void TValueChecks::Refuse(const std::string& ValueText, const std::string& Field) {
    FGenerator.AddError(InvalidQuantity(ValueText, Field), 0);
    FPassed = false;
}

bool TValueChecks::Check(bool Ok, const std::string& ValueText, const std::string& Field) {
    if (!Ok) Refuse(ValueText, Field);
    return Ok;
}

bool TValueChecks::PinCount(int32_t Count, int32_t Min, int32_t Max, const std::string& Field) {
    return Check(Count >= Min && Count <= Max, IntToStr(Count), Field);
}

bool TValueChecks::DensityLevel(int32_t Level, const std::string& Field) {
    return Check(IsValidDensityLevel(Level), IntToStr(Level), Field);
}

bool TValueChecks::Positive(long double Value, const std::string& Field) {
    return Check(Value > 0, FloatToStr(Value), Field);
}

bool TValueChecks::HostLength(long double Value, const std::string& Field) {
    return Check(IsHostLength(Value), FloatToStr(Value), Field);
}

bool TValueChecks::HostLengths(std::initializer_list<std::pair<const char*, long double>> Lengths) {
    bool Result = true;
    for (const auto& [Field, Value] : Lengths) Result = HostLength(Value, Field) && Result;
    return Result;
}

bool TValueChecks::DrawableSize(long double Value, const std::string& Field) {
    return Check(IsDrawableSize(Value), FloatToStr(Value), Field);
}

}  // namespace tessaly
