// The footprint generator of the SOT223 family: a column of thin gull-wing leads and, opposite
// them, one wide tab lead. It computes the IPC-7351 land pattern from the package record (the lead
// pads and the tab pad share one pad length, only their widths differ), names and describes it,
// and draws it into a library component.
//
// Drawing frame: x across the part, y along the lead column; lead pad 1 at (0, 0), the column
// running down, the tab pad at x = Cref beside the middle of the column. Lengths are millimetres
// as long double.
//
// Input that the chain cannot work with (a pin count outside 1..cMaxSOT223PinCount, a pitch that
// is not positive, a density level outside 0..2, a length without a host coordinate, a pad size
// that comes out zero or negative) is refused: the generator reports "Invalid quantity <value> in
// field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/kits/dualrow/DualRowGenerator.h"
#include "families/sot223/Definitions_SOT223.h"

namespace tessaly {

// Far beyond any real part; a larger count would only make the drawing loop long.
inline constexpr int32_t cMaxSOT223PinCount = 1000;

class TFootprintGenerator_SOT223
    : public TDualRowGenerator<TSOT223PackageDefinition, TSOT223FootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOT223"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_SOT223(const std::string& ADefsPrefix,
                               const host::HostRef<host::IExternalForm>& AModelPainter,
                               TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                               TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain. Refused input leaves the records as they were and marks the generator
    // so that it draws nothing. Ends with the silkscreen switched on: this family always draws it.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // Its leads, the tab among them.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The gull-wing goals of the level when the fillet switch is on (the tab's side goal JS2min is
    // left alone); then the name prefix and the density letter. False, changing nothing, for a
    // level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead count, pitches and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // The tab's side goal of 0, which is the leads'.
    std::vector<TChainTestText> ChainTests() const override;
    std::vector<TPairReading> PairReadings() const override;
    TLandColumns LandColumns() const override;
    // Two leads side by side overlap by the pitch and their width alone.
    TLandColumns LandColumnsOf(const TLandFault& Fault) const override;

protected:
    std::string GetModelParameters() override;

    TDualRowInputs LandInputs() const override;

    // The family's own steps; each tests its own switch and Given flag first. The shared ones are
    // TDualRowGenerator's.
    void Calc_CompTolerances();
    void Calc_X2max();
    void Calc_SilkscreenValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a pin count, pitch or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
