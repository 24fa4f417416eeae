// The footprint generator of the land grid array family (LGA): the BGA generator, its ball map,
// outlines and checks, with a land of the package's land size plus twice the periphery (no land
// options, no grid), rounded or rectangular pads, the LGA's texts, STEP parameters and page list, and
// its pin-1 dot on the corner of the silkscreen outline (or of the assembly outline). Its pages have
// the BGA's texts (TFootprintGenerator_BGA::PageTexts) after the prefix "LGA".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "families/bga/FootprintGenerator_BGA.h"
#include "families/lga/Definitions_LGA.h"

namespace tessaly {

class TFootprintGenerator_LGA : public TFootprintGenerator_BGA {
public:
    // Loads both records from the options store under ADefsPrefix ("LGA"), or starts them from their
    // start values in batch mode, and builds the ball map. CreateFrames gives the six page entries
    // their captions and instructions, and their pages when the wizard installed the family's page
    // factory.
    TFootprintGenerator_LGA(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    TLGAPackageDefinition* PackageDef() const override {
        return static_cast<TLGAPackageDefinition*>(FPackageDef.get());
    }
    const TFamilyColumns& FamilyColumns() const override {
        return FamilyColumnsOf<TLGAPackageDefinition, TLGAFootprintDefinition>();
    }
    TLGAFootprintDefinition* FootprintDef() const override {
        return static_cast<TLGAFootprintDefinition*>(FFootprintDef.get());
    }

    // The BGA chain without the land options; see the step order in the source.
    void CalculateEverything() override;
    void CalculateFootprintDescription() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Pads in the generator's pad shape, X by X. Raises EFootprintOutputError, drawing nothing, when
    // the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

protected:
    std::string GetModelParameters() override;
    std::vector<std::string> LandDiameterColumns() const override { return {"Bnom", "Periphery"}; }
    bool LandFromPercentage() const override { return false; }

    // X := Bnom + 2 x Periphery, on no grid. Nothing while the land is given.
    void Calc_XrefFromPeriphery();
};

}  // namespace tessaly
