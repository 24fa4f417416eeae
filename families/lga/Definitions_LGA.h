// The two records of the land grid array family (LGA): the BGA records field for field, with the same
// meaning, defaults and stored values (under the prefix "LGA"), plus the periphery of the land. Here a
// "ball" is a land of the package: Bnom is the nominal land size, and the pad is that size widened by
// the periphery on every side. The BGA's land options are never read for this family.
#pragma once

#include "families/bga/Definitions_BGA.h"

namespace tessaly {

class TLGAPackageDefinition : public TBGAPackageDefinition {
public:
    // Land extension beyond the package's land on every side (mm): the pad is Bnom + 2 x Periphery.
    // Not stored: every generator starts from 0.
    long double Periphery = 0;
};

class TLGAFootprintDefinition : public TBGAFootprintDefinition {
public:
    // The land page's "Use default values": the periphery is held at 0. Not stored.
    bool CalculatePeriphery = true;
};

}  // namespace tessaly
