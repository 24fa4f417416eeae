#include "core/FamilyConventions.h"

#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"

namespace tessaly {

bool TakeFilletGoals(TFootprintGenerator& Generator, const TFilletGoalTable& Table, int32_t DensityLevel,
                     std::string& Letter, TDensityLetterRule Rule) {
    // A level outside the three rows would read past the table and the letters.
    if (!TValueChecks(Generator).DensityLevel(DensityLevel)) return false;
    const bool FromTable = Generator.FootprintDef()->CalculateFootprintValuesFromFillets;
    if (FromTable) ApplyFilletGoals(*Generator.PackageDef(), Table, DensityLevel);
    if (FromTable || Rule == eDensityLetter_Always) Letter = DensityLevelLetter(DensityLevel);
    return true;
}

}  // namespace tessaly
