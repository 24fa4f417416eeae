// The footprint generator of the SOT143/SOT343 family: four gull-wing leads, two per column, one
// or two of them large and closer to their neighbour (the secondary pitch). It computes the
// IPC-7351 land pattern from the package record, names and describes it, and draws it into a
// library component.
//
// Drawing frame: x across the two lead columns, y along them, positive upward; a thin pad at
// position A would sit at (0, 0). The package centre becomes the component's reference point.
// Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a pitch that is not positive, a density level or variant
// out of range, a length without a host coordinate, a pad size or pitch that comes out zero or
// negative) is refused: the generator reports "Invalid quantity <value> in field <name>" (code 0)
// and draws no footprint.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "families/kits/dualrow/DualRowGenerator.h"
#include "families/sot143_343/Definitions_SOT143_343.h"

namespace tessaly {

// The options prefix of the family, for the wizard and the batch alike.
inline constexpr const char* cSOT143_343DefsPrefix = "SOT143_343";

// One lead position as drawn: pad centre, pad width (along the column) and pad name.
struct TSOT143_343PadSlot {
    TPoint2f Centre;
    long double Width = 0;
    std::string Name;
};

class TFootprintGenerator_SOT143_343
    : public TDualRowGenerator<TSOT143_343PackageDefinition, TSOT143_343FootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOT143_343"), or starts them
    // from their start values in batch mode. CreateFrames gives the ten page entries their captions
    // and instructions; the pages themselves are the wizard's.
    TFootprintGenerator_SOT143_343(const std::string& ADefsPrefix,
                                   const host::HostRef<host::IExternalForm>& AModelPainter,
                                   TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                   TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // Its leads.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The gull-wing goals of the level into JTmin, JHmin and both side goals, when the fillet
    // switch is on; the density letter in any case. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead count, pitches and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::string GetModelParameters() override;

    // The four positions A, B, C, D as the drawing places them around its reference point
    // (Cref / 2, -Pref / 2). Position A is drawn large also when no position is marked large.
    std::array<TSOT143_343PadSlot, cSOT143_343PinCount> PadSlots() const;

    std::vector<TPairReading> PairReadings() const override;
    TLandColumns LandColumns() const override;

protected:
    TDualRowInputs LandInputs() const override;

    // The family's own steps; each tests its own switch and Given flag first. The shared ones are
    // TDualRowGenerator's.
    void Calc_RoundPitch();
    void Calc_SecondaryPitch();
    void Calc_CompTolerances();
    void Calc_X2max();
    void Calc_SilkscreenValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a pad size or pitch that cannot be drawn; true when there is none.
    bool CheckLandValues() override;

private:
    // Warns a row that gave PitchOffset in place of Pitch1, or no LargePinLocation, what the
    // footprint took instead (code 14, as pads trimmed).
    void WarnRowValuesTakenElsewhere();
};

}  // namespace tessaly
