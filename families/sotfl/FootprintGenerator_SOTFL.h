// The footprint generator of the SOTFL family: small-outline transistors with flat leads in two
// columns (3, 5 or 6 leads; 4 and 8 from a package list). It computes the IPC-7351 land pattern from
// the package record with the flat-lead fillet goals (no heel fillet) and the family's own
// courtyard excess, names and describes it, and draws it into a library component.
//
// Drawing frame: x across the two pad columns, y along them; pad 1 (or the "Top left" position of
// the 3-lead variant) at (0, 0), the left column running down. Lengths are millimetres as
// long double.
//
// Input that the chain cannot work with (a variant other than 0..4, a lead count that is not the
// variant's, a pitch that rounds to zero or below, a density level outside 0..2, a length without a
// host coordinate, a pad size that comes out zero or negative) is refused: the generator reports
// "Invalid quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Ipc7351.h"
#include "families/kits/dualrow/DualRowGenerator.h"
#include "families/sotfl/Definitions_SOTFL.h"

namespace tessaly {

class TFootprintGenerator_SOTFL
    : public TDualRowGenerator<TSOTFLPackageDefinition, TSOTFLFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOTFL"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's. The name starts as a placeholder that
    // the first calculation replaces.
    TFootprintGenerator_SOTFL(const std::string& ADefsPrefix,
                              const host::HostRef<host::IExternalForm>& AModelPainter,
                              TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                              TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain. Refused input leaves the records as they were and marks the generator
    // so that it draws nothing. Ends with the silkscreen switched on: this family always draws it.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // Its leads.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The flat-lead goals of the level when the fillet switch is on; then the name prefix and the
    // density letter. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    // 0.2, 0.15 and 0.1 mm for the levels 0, 1 and 2; 0.05 for any other.
    long double GetCourtyardExcessForDensityLevel(int32_t DensityLevel) override;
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
    void Calc_RoundPitch();
    void Calc_CompTolerances();
    void Calc_ValuesFromFillets();
    void Calc_SilkscreenValues();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a variant, pitch or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
