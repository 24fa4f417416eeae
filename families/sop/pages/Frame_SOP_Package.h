// The SOP package page: the SOIC package page with a pitch edit.
#pragma once

#include "families/soic/pages/Frame_SOIC_Package.h"

namespace tessaly {

class TFrame_SOPPackage final : public TSOICPackagePage {
public:
    explicit TFrame_SOPPackage(TFootprintGenerator_SOIC& AGenerator) : TSOICPackagePage(AGenerator, true) {}
};

// Installs the SOP package page's factory (the other SOP pages are SOIC's; see RegisterSOICPages).
void RegisterSOPPages();

}  // namespace tessaly
