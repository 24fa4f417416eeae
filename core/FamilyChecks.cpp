#include "core/FamilyChecks.h"

#include <cmath>
#include <stdexcept>

#include "core/Coordinates.h"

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

}  // namespace tessaly
