#include "families/kits/throughhole/ThroughHoleChecks.h"

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/base/NumberText.h"

namespace tessaly {

bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                   std::initializer_list<std::pair<const char*, long double>> Fields) {
    if (Fits) return true;
    std::string Values;
    for (const auto& [Field, Value] : Fields)
        Values += (Values.empty() ? "" : ", ") + std::string(Field) + " " + FloatToStr(Value);
    Generator.AddError("Invalid geometry: " + std::string(Reason) + " (" + Values + ")", 0);
    return false;
}

}  // namespace tessaly
