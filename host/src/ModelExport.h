// The 3D model of a footprint written from its component bodies: prisms over their outlines,
// cylinders, and the STEP models that bodies carry, placed as the host holds them.
#pragma once

#include <string>
#include <vector>

#include "host/src/HostState.h"
#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

// Host coordinates (1/10000 mil) in millimetres.
double CoordToMillimetres(int64_t Coord);

// Writes the footprint's bodies as one STEP AP214 model to FileName (".step", any letter case),
// whole or not at all. A Parasolid text file (".x_t") is refused, as no open writer of that format
// exists, and so is any other extension. Every failure answers false with its reason, naming the
// file, in the Messages panel.
bool ExportFootprintModel(TLibComponent& Footprint, const std::string& FileName, TMessagesPanel& Messages);

// The plan-view outlines of a body's STEP model, one rectangle (four points) per solid, in host
// coordinates where the body places them; empty when the body carries no readable STEP model or
// is turned out of the board's plane.
std::vector<std::vector<TPoint>> ModelPlanOutlines(TComponentBody& Body);

}  // namespace tessaly::hostimpl
