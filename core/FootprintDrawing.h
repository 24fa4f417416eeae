// Drawing runs that the gull-wing families share once their pads are placed: outlines centred on
// the footprint's reference point, the courtyard with its centre cross, the plain assembly outline
// and the component body. The silkscreen and the pin-1 marks stay with each family: they follow
// the pads. Lengths are millimetres as long double.
#pragma once

#include <vector>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Geometry.h"
#include "core/Layers.h"
#include "host/api/Pcb.h"

namespace tessaly {

// The sides of a rectangle; Top is the larger y.
struct TOutline {
    long double Left, Top, Right, Bottom;
};

// The rectangle Width across (x) and Length along (y), centred on (CX, CY).
TOutline CentredOutline(long double CX, long double CY, long double Width, long double Length);

// Four tracks in the order top, bottom, left, right.
void CreateOutlineTracksInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                                    const TOutline& Outline, long double Width);

// Tracks Length long from each corner along the left and right sides toward their middles, in the
// order left top, left bottom, right top, right bottom; none when Length is not above 0.
void CreateSideCornerStubsInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                                      TV6_Layer Layer, const TOutline& Outline, long double Length,
                                      long double Width);

// When the footprint record enables it: the courtyard V1ref x V2ref centred on (CX, CY) on its
// layer, and the 1.0 cross at the centre.
void DrawCentredCourtyard(const host::HostRef<host::IPCB_LibComponent>& Component,
                          const TFootprintDefinition& Footprint, long double CX, long double CY);

// When the footprint record enables it: the assembly outline Width x Length centred on (CX, CY),
// without a pin-1 mark.
void DrawCentredAssemblyOutline(const host::HostRef<host::IPCB_LibComponent>& Component,
                                const TFootprintDefinition& Footprint, long double CX, long double CY,
                                long double Width, long double Length);

// The generator's STEP model at (CX, CY), when its footprint record wants one and the modeler made
// it; true when the model body stands. A family draws its own body when the answer is false.
// Never while the generator is CheckingLands (TFamilyGeneratorBase).
bool DrawStepModelBody(TFootprintGenerator& Generator,
                       const host::HostRef<host::IPCB_LibComponent>& Component, long double CX,
                       long double CY);

// When the generator's footprint record enables it: the STEP model at (CX, CY) when wanted and
// made, else a body extruded over Outline from StandoffHeight to Height.
void DrawComponentBodyOverOutline(TFootprintGenerator& Generator,
                                  const host::HostRef<host::IPCB_LibComponent>& Component, long double CX,
                                  long double CY, const std::vector<TPoint2f>& Outline,
                                  long double StandoffHeight, long double Height);

// When the generator's footprint record enables it: the STEP model at (CX, CY) when wanted and
// made, else a box ComponentBodyWidth x ComponentBodyLength from StandoffHeight to Height.
void DrawCentredComponentBody(TFootprintGenerator& Generator,
                              const host::HostRef<host::IPCB_LibComponent>& Component, long double CX,
                              long double CY, long double StandoffHeight, long double Height);

}  // namespace tessaly
