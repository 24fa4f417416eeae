// The footprint generator of the QFN family: quad flat no-lead packages with pins on four sides, an
// optional thermal pad and optional power and ground bars. The chain, name and drawing are the quad
// no-lead generator's; QFN brings its records, the no-lead fillet goals at the toe, heel and side,
// the pull-back mark of its name and its model parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/kits/nolead/QuadNoLeadGenerator.h"
#include "families/qfn/Definitions_QFN.h"

namespace tessaly {

class TFootprintGenerator_QFN : public TQuadNoLeadGenerator {
public:
    // Loads both records from the options store under ADefsPrefix ("QFN"), or starts them from their
    // start values in batch mode. CreateFrames gives the twelve page entries their captions and
    // instructions; the pages themselves come with the wizard.
    TFootprintGenerator_QFN(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    TQFNPackageDefinition* PackageDef() const override {
        return static_cast<TQFNPackageDefinition*>(FPackageDef.get());
    }
    const TFamilyColumns& FamilyColumns() const override {
        return FamilyColumnsOf<TQFNPackageDefinition, TQFNFootprintDefinition>();
    }

    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The no-lead goals of the level when the fillet switch is on; the prefix "QFN" and the density
    // letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Any pull-back marks the name.
    std::vector<TChainTestText> ChainTests() const override;
    // The pairs the chain compares or reads either way round, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

protected:
    std::string GetModelParameters() override;
    TLandGoals LandGoals() const override;
    TPadColumns PadColumns() const override;
    // "P" before the prefix for a package with pull-back leads (any L1).
    std::string NamePrefix() const override;
    bool CheckPackageValues() override;
};

}  // namespace tessaly
