// The footprint generator of the PQFN family: the quad no-lead generator of QFN with pull-back
// leads. Its own are the pull-back spans of Z and the heel spacing, the one periphery goal in place
// of the toe, heel and side goals, a silkscreen on the body without margin, a courtyard around
// whichever reaches farther (lands or body), its prefix and its model parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/kits/nolead/QuadNoLeadGenerator.h"
#include "families/pqfn/Definitions_PQFN.h"

namespace tessaly {

class TFootprintGenerator_PQFN : public TQuadNoLeadGenerator {
public:
    // Loads both records from the options store under ADefsPrefix ("PQFN"), or starts them from their
    // start values in batch mode. CreateFrames gives the twelve page entries their captions and
    // instructions; the pages themselves come with the wizard.
    TFootprintGenerator_PQFN(const std::string& ADefsPrefix,
                             const host::HostRef<host::IExternalForm>& AModelPainter,
                             TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                             TStoreMode AStoreMode = eStoreMode_OptionsStore);

    TPQFNPackageDefinition* PackageDef() const override {
        return static_cast<TPQFNPackageDefinition*>(FPackageDef.get());
    }
    const TFamilyColumns& FamilyColumns() const override {
        return FamilyColumnsOf<TPQFNPackageDefinition, TPQFNFootprintDefinition>();
    }
    TPQFNFootprintDefinition* FootprintDef() const override {
        return static_cast<TPQFNFootprintDefinition*>(FFootprintDef.get());
    }

    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The periphery goal of the level when the fillet switch is on; the prefix "PQFN" and the density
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
    long double OuterSpanE() override;
    long double OuterSpanD() override;
    void Calc_HeelSpacings() override;
    void Calc_SilkscreenValues() override;
    void Calc_CourtyardValues() override;
    bool CheckPackageValues() override;
};

}  // namespace tessaly
