// The thermal pad under a package's exposed pad: one rectangular pad on the top layer in the
// middle of the footprint, a grid of thermal vias through it and, in the definition mode, a grid
// of solder paste windows on the top paste layer with the pad's mask expansions.
//
// Lengths are millimetres; the drawing is centred on the generator's reference point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/api/Pcb.h"

namespace tessaly {

class TFootprintGenerator;

// Thermal vias: diameter, hole and the pitch of the standard mode (mm).
inline constexpr long double cThermalViaSize = 0.5L;
inline constexpr long double cThermalViaHoleSize = 0.2L;
inline constexpr long double cThermalViaPitch = 1.1L;
// A via or paste-window grid larger than this is refused: no thermal pad needs it, and a tiny
// pitch would otherwise draw without end.
inline constexpr int64_t cMaxThermalGridItems = 100000;

// Draws the thermal pad into Component when the package record's ThermalPadExists is set.
// PadNumber's decimal text names the pad. Without SwapED the record's E2tref lies across X and
// D2tref along Y; SwapED exchanges them and with them the via counts, via pitches and window
// counts. UseDefinitionSettings selects the definition mode: via counts and pitches, paste windows
// and mask expansions from the footprint record; otherwise the vias follow from the pad size.
// A zero paste window side goes to the generator's messages; a grid beyond cMaxThermalGridItems
// raises std::out_of_range naming its fields. Failing host calls raise host::HostError.
// The body of TFootprintGenerator::GenerateThermalPad.
void GenerateThermalPad(TFootprintGenerator& Generator,
                        const host::HostRef<host::IPCB_LibComponent>& Component, int32_t PadNumber,
                        bool SwapED, bool UseDefinitionSettings);

// The size a thermal land must exceed both ways to be drawn: 0 in the standard mode, 0.001 in the
// definition mode.
long double DrawnThermalLandSize(bool UseDefinitionSettings);

// The package has a thermal pad and GenerateThermalPad draws no land for it in the mode of
// UseDefinitionSettings: what WarnThermalPadOfNoSize warns of, asked before its message is made.
bool ThermalLandOfNoSize(TFootprintGenerator& Generator, bool UseDefinitionSettings);

// Warns that the thermal pad the row gave has no land: the chain sized it to nothing (Cause says
// how), while the footprint's name still counts it. Columns names the values that gave and sized it.
// Nothing is warned when the package has no thermal pad or GenerateThermalPad draws its land in
// the mode of UseDefinitionSettings.
void WarnThermalPadOfNoSize(TFootprintGenerator& Generator, std::vector<std::string> Columns,
                            const std::string& Cause, bool UseDefinitionSettings);

}  // namespace tessaly
