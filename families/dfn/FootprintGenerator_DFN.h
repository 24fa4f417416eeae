// The footprint generator of the DFN family: dual flat no-lead packages of 2, 3 or 4 leads. One land
// step computes the lands of both lead sizes from the leads' smallest sizes, their tolerances and the
// periphery goal; the outlines follow the body. The drawing places pads "1" to "4" by the package
// type, a silkscreen outline without the edges that come too close to the pads, a pin-1 dot, the
// courtyard with its centre cross, the assembly outline and the 3D body.
//
// Drawing frame: (0, 0) is the lower-left corner of the assembly outline; the reference point is the
// body's centre. Lengths are millimetres as long double.
//
// Input the chain cannot work with (a lead count other than 2, 3 or 4, a column pitch e1 that is not
// positive, a lead pitch e of 3 and 4 leads that is not, a density level outside 0..2, a length
// without a host coordinate, a land the package draws that comes out zero or negative) is refused:
// the generator reports "Invalid quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/dfn/Definitions_DFN.h"

namespace tessaly {

class TFootprintGenerator_DFN : public TFamilyGenerator<TDFNPackageDefinition, TDFNFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("DFN"), or starts them from their
    // start values in batch mode. CreateFrames gives the eight page entries their captions and
    // instructions; the pages themselves come with the wizard.
    TFootprintGenerator_DFN(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // Its pins.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The periphery goal of the level when the fillet switch is on; the prefix "DFN" and the density
    // letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the height. The chain does not copy
    // them; the batch controller calls this once the row is read, the package pages once their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // The columns that size and place the lands the package type draws, for an overlap; with the
    // largest body, which the courtyard is drawn around, for a land past it; the largest body, which
    // the silkscreen outline is, for the silkscreen.
    TLandColumns LandColumns() const override;
    // The body's height and standoff; the least height and greatest standoff feed nothing.
    std::vector<std::string> BodyColumns() const override;
    // The pairs the chain compares or reads either way round, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // What of the silkscreen outline the drawing keeps, as the silkscreen page tells it: the edges
    // that keep more than 0.3 mm from the pads they face, and the pin-1 dot whatever they are.
    std::string SilkscreenDrawn() const;

    // The eight pages' texts, captions with the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch first.
    void Calc_AssemblyValues();
    void Calc_LandValues();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a land the package draws, or a spacing, that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
