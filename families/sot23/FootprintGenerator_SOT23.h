// The footprint generator of the SOT23 family: small-outline transistors with gull-wing leads in
// two columns, 3, 4, 5, 6 or 8 leads. It rounds the pitch, computes the IPC-7351 land pattern from
// the package record, names and describes it, and draws it into a library component.
//
// Drawing frame: x across the two pad columns, y along them, the first pad position at (0, 0) and
// the first column going down. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a lead count or variant the family has no layout for, a
// round-off grid or pitch that is not positive, a density level outside 0..2, a length without a
// host coordinate, a pad size that comes out zero or negative) is refused: the generator reports
// "Invalid quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "families/kits/dualrow/DualRowGenerator.h"
#include "families/sot23/Definitions_SOT23.h"

namespace tessaly {

class TFootprintGenerator_SOT23
    : public TDualRowGenerator<TSOT23PackageDefinition, TSOT23FootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOT23"), or starts them from
    // their start values in batch mode. CreateFrames gives the eleven page entries their captions
    // and instructions; the pages themselves are the wizard's.
    TFootprintGenerator_SOT23(const std::string& ADefsPrefix,
                              const host::HostRef<host::IExternalForm>& AModelPainter,
                              TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                              TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Rounds the pitch to its grid, then the rest of the chain.
    void CalculateEverything() override;
    // The chain without the pitch round-off: the pages before the round-off page keep the pitch as
    // typed. Refused input leaves the records as they were and marks the generator so that it draws
    // nothing.
    void CalculateEverythingExceptRoundOff();
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // Its leads.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The gull-wing goals of the level when the fillet switch is on; the prefix and the density
    // letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead count, pitch and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    std::vector<TPairReading> PairReadings() const override;
    TLandColumns LandColumns() const override;

protected:
    std::string GetModelParameters() override;

    TDualRowInputs LandInputs() const override;

    // The family's own steps; each tests its own switch and Given flag first. The shared ones are
    // TDualRowGenerator's.
    void Calc_RoundOff();
    void Calc_CompTolerances();
    void Calc_ValuesFromFillets();
    void Calc_SilkscreenValues();

    // Reports every package value that the chain cannot work with; true when there is none.
    // WithRoundOff also checks the round-off grid and the pitch it gives.
    bool CheckPackageValues(bool WithRoundOff);
    // Reports a land value that cannot be drawn; true when there is none.
    bool CheckLandValues() override;

private:
    // The grid the pitch is rounded to.
    long double RoundOffGrid() const;
};

}  // namespace tessaly
