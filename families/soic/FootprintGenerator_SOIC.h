// The footprint generator of the SOIC family: small-outline packages with gull-wing leads on two
// sides, 1.27 mm pitch, optionally with an exposed thermal pad. It computes the IPC-7351 land
// pattern from the package record, names and describes it, and draws it into a library component.
// The SOP/TSOP generator derives from it.
//
// Drawing frame: x across the two pad rows, y along them, pad 1 at (0, 0) and the first row going
// down. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a pin count outside 1..cMaxSOICPinCount, a pitch that is
// not positive, a density level outside 0..2, a length without a host coordinate, a pad size that
// comes out zero or negative) is refused: the generator reports "Invalid quantity <value> in field
// <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "families/kits/dualrow/DualRowGenerator.h"
#include "families/soic/Definitions_SOIC.h"

namespace tessaly {

// No small-outline package has more leads; a larger count would only make the drawing loop long.
inline constexpr int32_t cMaxSOICPinCount = 1000;

class TFootprintGenerator_SOIC : public TDualRowGenerator<TSOICPackageDefinition, TSOICFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOIC"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions, and their pages when the wizard installed the family's ("SOIC").
    TFootprintGenerator_SOIC(const std::string& ADefsPrefix,
                             const host::HostRef<host::IExternalForm>& AModelPainter,
                             TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                             TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // The pins without a pad, from a comma list (commas and blanks separate, double quotes group);
    // the generator takes the package record's list when it is created.
    void SetAbsentPinsText(const std::string& ACommaText);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The leads, absent ones too, and the thermal pad.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The gull-wing goals of the level, when the fillet switch is on. False, changing nothing, for a
    // level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the absent pins, lead count, pitch and
    // height. The chain does not copy them; the batch controller calls this once the row is read, the package
    // pages once their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;

    // A thermal pad of no size, that the name still counts.
    std::vector<TChainTestText> ChainTests() const override;
    std::vector<TPairReading> PairReadings() const override;
    TLandColumns LandColumns() const override;

    // The ten pages' texts, captions without the family's prefix; SOP's pages have them too.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TDualRowInputs LandInputs() const override;

    // The family's own steps; each tests its own switch and Given flag first. The shared ones are
    // TDualRowGenerator's.
    void Calc_CompTolerances();
    void Calc_HeelSpacings();
    void Calc_ValuesFromFillets();
    void Calc_ThermalPad();
    void Calc_SilkscreenValues();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a pad size or pad count that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
