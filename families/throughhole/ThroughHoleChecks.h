// The refusal of values whose outline cannot be drawn at all: a tab wider than its body, a lead arc
// shorter than its lead column, a flange whose outline circles have no common tangent. The
// trigonometry of such an outline would give no number; the family reports the fields that do not
// fit together and draws nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tessaly {

class TFootprintGenerator;

// Reports "Invalid geometry: <Reason> (<field> <value>, ...)" (code 0) as an error of the generator
// unless Fits; answers Fits.
bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                   std::initializer_list<std::pair<const char*, long double>> Fields);

}  // namespace tessaly
