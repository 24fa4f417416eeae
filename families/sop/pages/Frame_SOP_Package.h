// The SOP package page: the SOIC package page with a pitch edit.
#pragma once

#include "families/soic/pages/Frame_SOIC_Package.h"

namespace tessaly {

class TFrame_SOPPackage final : public TSOICPackagePage {
public:
    explicit TFrame_SOPPackage(TFootprintGenerator_SOIC& AGenerator) : TSOICPackagePage(AGenerator, true) {}
};

// Installs the SOP page factory: its package page, then the SOIC pages.
void RegisterSOPPages();

}  // namespace tessaly
