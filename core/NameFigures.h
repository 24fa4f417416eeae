// Figures of footprint names taken from the decimal value of a length, not from its binary one: a
// mean of two sizes from a package list lands a hair beside the decimal value it stands for, and
// that hair must not change a figure of the name.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/base/NumberText.h"

namespace tessaly {

// A length in whole hundredths of a millimetre, halves to even. The value is first snapped to
// millionths of a hundredth, so that the mean of 3.05 and 3.35 gives 320 and a mean of 5.375 gives
// 538 from any ranges.
inline int64_t DecimalHundredths(long double Millimetres) {
    return Round(std::nearbyint(Millimetres * 100 * 1e6L) / 1e6L);
}

}  // namespace tessaly
