// The footprint generator of the small-outline packages of any pitch (SOP, SSOP, TSOP, TSSOP, with or
// without an exposed pad). It is the SOIC generator with its own texts, fillet goals that depend on
// the pitch, and a name prefix that depends on pitch and height; it shares the SOIC records, chain
// and drawing, and keeps its own stored values under its options prefix ("SOP").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "families/soic/FootprintGenerator_SOIC.h"

namespace tessaly {

// A package at or below this height (mm) is thin: its prefix gets a "T". Compared in extended
// precision, so a height stored as a double and read back lies just above it.
inline constexpr long double cThinPackageHeight = 1.6001L;

class TFootprintGenerator_SOP : public TFootprintGenerator_SOIC {
public:
    TFootprintGenerator_SOP(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    std::string GetIncludedPackagesAddendum() override;
    // Fine-pitch goals at a pitch of 0.625 mm or less, when the fillet switch is on. Sets the name
    // prefix ("SOP", "SSOP", "TSOP", "TSSOP") whatever the switch.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;

private:
};

}  // namespace tessaly
