// The base of the SOIC (and SOP) pages: the generator typed, and its two records.
#pragma once

#include "families/common/pages/PageKit.h"
#include "families/soic/FootprintGenerator_SOIC.h"

namespace tessaly {

class TSOICPage : public TFamilyPage {
public:
    TSOICPage(TFootprintGenerator_SOIC& AGenerator, bool APreview, int AHeight = 426)
        : TFamilyPage(AGenerator, APreview, AHeight), FGen(AGenerator) {}

protected:
    TSOICPackageDefinition& Pkg() const { return *FGen.PackageDef(); }
    TSOICFootprintDefinition& Fp() const { return *FGen.FootprintDef(); }

    TFootprintGenerator_SOIC& FGen;
};

// Installs the page factories of the SOIC and SOP generators (the wizard calls it once at start;
// calling it again changes nothing).
void RegisterSOICPages();

}  // namespace tessaly
