// Which pairs of bounds each family's wizard pages do not compare, found from the pages themselves:
// they are made as the wizard makes them, so a QApplication must exist.
#pragma once

#include <vector>

#include "tools/PackageListReference.h"

namespace tessaly {

// Sets each family's NotComparedOnPages: the pairs it lists as compared one of whose bounds no page
// of its shows. A family without pages keeps none.
void AddPairsThePagesDoNotCompare(std::vector<TFamilyReference>& AFamilies);

}  // namespace tessaly
