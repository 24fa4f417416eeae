// The SOP wizard pages: SOIC's, with a package page of SOP's own that has the pitch edit.
#pragma once

#include "families/soic/pages/SOICPages.h"

namespace tessaly {

class TFrame_SOPPackage final : public TSOICPackagePage {
public:
    explicit TFrame_SOPPackage(TFootprintGenerator_SOIC& AGenerator) : TSOICPackagePage(AGenerator, true) {}
};

// Installs the SOP page factory: its package page, then the SOIC pages.
void RegisterSOPPages();

}  // namespace tessaly
