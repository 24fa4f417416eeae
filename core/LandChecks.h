// The checks of a drawn footprint's lands that no value check can make, because they hold only
// for the lands where the drawing put them: a land reaching past the footprint's own courtyard,
// and two lands of different pins overlapping on a copper layer.
// Values that pass every check of their own can still make such a footprint together (a pitch in
// mils read as millimetres spreads the pads far beyond the body's courtyard).
//
// Lengths in millimetres.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "host/api/Pcb.h"

namespace tessaly {

// One land as drawn: its pin name, centre, size before the rotation (degrees, anticlockwise),
// shape and hole (0: none).
struct TDrawnLand {
    std::string Name;
    long double X = 0, Y = 0;
    long double XSize = 0, YSize = 0;
    long double Rotation = 0;
    host::TShape Shape = host::eRectangular;
    long double HoleSize = 0;
    TV7_Layer Layer{};
};

// The rectangle the courtyard's lines enclose.
struct TCourtyardBox {
    long double Left, Bottom, Right, Top;
};

enum TLandFaultKind {
    eLandFault_PastCourtyard,  // the land reaches beyond the courtyard
    eLandFault_Overlap,        // two lands of different pins overlap on a copper layer
};

struct TLandFault {
    TLandFaultKind Kind;
    std::string Land;       // the pin name of the land
    std::string OtherLand;  // the other land of an overlap
    std::string Layer;      // where they overlap: "the top layer", "the bottom layer", "every layer"
    long double Depth = 0;  // how far an overlap reaches into the lands (mm)
    // An overlap no deeper than a tenth of the narrower land's width: the rounded ends of two
    // lands of neighbouring sides grazing at a corner, as the long lands of the most protrusion
    // level do. Such a footprint is written with a warning; any other fault refuses it.
    bool Grazing = false;
};

// The first fault of the lands that refuses the footprint: the courtyard (when there is one),
// then overlaps; without one, the first grazing overlap. Linear in the lands for any sensible
// footprint: overlaps are looked for among the lands of neighbouring grid cells only.
std::optional<TLandFault> FindLandFault(std::span<const TDrawnLand> Lands,
                                        const std::optional<TCourtyardBox>& Courtyard);

// The same for what was drawn into Component, with the courtyard as the lines and arcs drawn on
// CourtyardLayer (none without a layer or when there are none).
std::optional<TLandFault> FindDrawnLandFault(const host::HostRef<host::IPCB_LibComponent>& Component,
                                             std::optional<TV7_Layer> CourtyardLayer);

// The columns of a package list that size and place a family's lands, each list comma-separated,
// for the refusal of a fault of its kind: spacing (overlaps), courtyard.
struct TLandColumns {
    std::string Spacing;
    std::string Courtyard;
};

// The columns among a family's package and footprint columns (Package, Footprint) by their
// names: pitches, lead and ball sizes, spans and land values for the spacing; counts, pitches,
// body sizes and the courtyard's own columns for the courtyard.
TLandColumns FindLandColumns(std::span<const std::string> Package, std::span<const std::string> Footprint);

// "its lands "1" and "2" overlap on the top layer (columns Pitch, Bmin, Bmax)": what the fault is
// and, when Columns names any, the columns to look at.
std::string LandFaultText(const TLandFault& Fault, const TLandColumns& Columns);

}  // namespace tessaly
