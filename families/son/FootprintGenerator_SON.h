// The footprint generator of the SON family: small outline no-lead packages, two opposite rows of
// flat terminals and optionally an exposed thermal pad. Its own are the chain with the heel spacing,
// the no-lead fillet goals, the spans Z and G start from (the smallest body and the largest heel
// spacing), its eleven pages and its model parameters; the rest is the two-row no-lead generator's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/kits/nolead/DualNoLeadGenerator.h"
#include "families/son/Definitions_SON.h"

namespace tessaly {

class TFootprintGenerator_SON : public TDualNoLeadGenerator {
public:
    // Loads both records from the options store under ADefsPrefix ("SON"), or starts them from their
    // start values in batch mode. CreateFrames gives the eleven page entries their captions and
    // instructions; the pages themselves come with the wizard.
    TFootprintGenerator_SON(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    TSONPackageDefinition* PackageDef() const override {
        return static_cast<TSONPackageDefinition*>(FPackageDef.get());
    }
    const TFamilyColumns& FamilyColumns() const override {
        return FamilyColumnsOf<TSONPackageDefinition, TSONFootprintDefinition>();
    }

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    // The pad width, length and centre distance alone (the footprint page's switch runs them).
    void CalculateFootprint();
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The no-lead goals of the level when the fillet switch is on; the prefix "SON" and the density
    // letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The pairs the chain compares or reads either way round, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

protected:
    std::string GetModelParameters() override;
    TLandGoals LandGoals() const override;
    TPadColumns PadColumns() const override;
    long double OuterSpanMin() override;
    long double InnerSpanMax() override;
    // S from the smallest body less the longest terminals, its largest value on the 0.01 grid.
    void Calc_HeelSpacings();
    bool CheckPackageValues() override;
};

}  // namespace tessaly
