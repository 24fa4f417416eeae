// The footprint generator of the PSON family: the two-row no-lead generator of SON with pull-back
// terminals. Its own are the chain without the heel spacing, the pull-back spans that Z and G start
// from, the one periphery goal in place of the toe, heel and side goals, its ten pages, its prefix
// and its model parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/kits/nolead/DualNoLeadGenerator.h"
#include "families/pson/Definitions_PSON.h"

namespace tessaly {

class TFootprintGenerator_PSON : public TDualNoLeadGenerator {
public:
    // Loads both records from the options store under ADefsPrefix ("PSON"), or starts them from their
    // start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves come with the wizard.
    TFootprintGenerator_PSON(const std::string& ADefsPrefix,
                             const host::HostRef<host::IExternalForm>& AModelPainter,
                             TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                             TStoreMode AStoreMode = eStoreMode_OptionsStore);

    TPSONPackageDefinition* PackageDef() const override {
        return static_cast<TPSONPackageDefinition*>(FPackageDef.get());
    }
    const TFamilyColumns& FamilyColumns() const override {
        return FamilyColumnsOf<TPSONPackageDefinition, TPSONFootprintDefinition>();
    }
    TPSONFootprintDefinition* FootprintDef() const override {
        return static_cast<TPSONFootprintDefinition*>(FFootprintDef.get());
    }

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The periphery goal of the level when the fillet switch is on; the prefix "PSON" and the density
    // letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    // The kit's, the courtyard with the pull-back, which moves the outer land span it is drawn around.
    TLandColumns LandColumns() const override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The pairs the chain compares or reads either way round, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

protected:
    std::string GetModelParameters() override;
    TLandGoals LandGoals() const override;
    TPadColumns PadColumns() const override;
    long double OuterSpanMin() override;
    long double InnerSpanMax() override;
    bool CheckPackageValues() override;
};

}  // namespace tessaly
