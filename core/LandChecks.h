// The checks of a drawn footprint's lands that no value check can make, because they hold only
// for the lands where the drawing put them: a land reaching past the footprint's own courtyard,
// and two lands of different pins overlapping or touching on a copper layer.
// Values that pass every check of their own can still make such a footprint together (a pitch in
// mils read as millimetres spreads the pads far beyond the body's courtyard).
//
// Lengths in millimetres.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/FieldText.h"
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

// The rectangle the courtyard's outline encloses; where Round, the circle it holds.
struct TCourtyardBox {
    long double Left, Bottom, Right, Top;
    bool Round = false;
};

enum TLandFaultKind {
    eLandFault_PastCourtyard,  // the land reaches beyond the courtyard
    eLandFault_Overlap,        // two lands of different pins overlap on a copper layer
    eLandFault_Touch,          // two lands of different pins touch there, no copper between them
};

struct TLandFault {
    TLandFaultKind Kind;
    std::string Land;       // the pin name of the land
    std::string OtherLand;  // the other land of an overlap or a touch
    std::string Layer;      // where they meet: "the top layer", "the bottom layer", "every layer"
    long double Depth = 0;  // how far an overlap reaches into the lands (mm)
    // An overlap no deeper than a tenth of the narrower land's width: the rounded ends of two
    // lands of neighbouring sides grazing at a corner, as the long lands of the most protrusion
    // level do.
    bool Grazing = false;
};

// What the lands of a footprint show. An overlap that is more than a graze refuses the footprint;
// lands past the courtyard, grazing lands and lands that touch are written with a warning: a land a
// little past a courtyard drawn round the body is still a land that can be soldered.
struct TLandFaults {
    std::optional<TLandFault> Refusal;       // the first overlap that is more than a graze
    std::vector<TLandFault> PastCourtyard;   // every land past the courtyard, in the lands' order
    std::vector<TLandFault> Grazing;         // every grazing pair, in the order they were found
    std::vector<TLandFault> Touching;        // every pair that touches, in the order they were found
    std::optional<TCourtyardBox> Courtyard;  // what the courtyard's outline encloses, if any
    bool Clean() const { return !Refusal && PastCourtyard.empty() && Grazing.empty() && Touching.empty(); }
};

// The faults of the lands, with the courtyard when there is one. The grazing and touching pairs are
// complete only without a refusal: the search ends at the refusal. Linear in the lands for any
// sensible footprint: overlaps are looked for among the lands of neighbouring grid cells only.
TLandFaults FindLandFaults(std::span<const TDrawnLand> Lands, const std::optional<TCourtyardBox>& Courtyard);

// The same for what was drawn into Component, with the courtyard as the closed outline the lines and
// arcs drawn on CourtyardLayer make (ClosedOutline.h): not the origin cross drawn there too; a
// circle where its arcs are all of one circle. None without a layer or a closed outline.
TLandFaults FindDrawnLandFaults(const host::HostRef<host::IPCB_LibComponent>& Component,
                                std::optional<TV7_Layer> CourtyardLayer);

// The columns of a package list that size and place a family's lands, each list comma-separated,
// for a message on a fault of its kind: spacing (overlaps), courtyard, silkscreen (silkscreen over
// copper).
struct TLandColumns {
    std::string Spacing;
    std::string Courtyard;
    std::string Silkscreen;
};

// The columns among a family's package and footprint columns (Package, Footprint) by their
// names: pitches, lead and ball sizes, spans and land values for the spacing; counts, pitches,
// body sizes and the courtyard's own columns for the courtyard; body sizes and the silkscreen
// outline's own columns for the silkscreen.
TLandColumns FindLandColumns(std::span<const std::string> Package, std::span<const std::string> Footprint);

// "its lands "1" and "2" overlap on the top layer (columns Pitch, Bmin, Bmax)", "its lands "1" and
// "2" touch on the top layer": what the fault is and, when Columns names any, the columns to look at.
TFieldText LandFaultText(const TLandFault& Fault, const TLandColumns& Columns);

// The texts of the warned faults, each kind in one text that names every land or pair (the first
// few, and how many more): "its lands "1", "4", "5" and "8" reach past its courtyard", "its lands
// "8" and "9" overlap by 0.026 mm on the top layer, as do "16" and "17", ...", "its lands "1" and
// "2" touch on the top layer". None for no fault.
std::vector<TFieldText> LandWarningTexts(const TLandFaults& Faults, const TLandColumns& Columns);

// What the rest of a drawn footprint shows that its values alone could not: silkscreen over its
// copper, and a 3D body or an assembly outline past its courtyard. Each is warned: the footprint
// can be placed, but it is not drawn as its name and row say.
struct TOutlineFaults {
    std::vector<std::string> LandsUnderSilkscreen;  // lands a silkscreen line crosses, in the pins' order
    long double BodyPast = 0;                       // how far a 3D body reaches past the courtyard
    long double AssemblyPast = 0;                   // and the assembly outline
    bool Clean() const { return LandsUnderSilkscreen.empty() && BodyPast == 0 && AssemblyPast == 0; }
};

// The outline faults of what was drawn into Component: the top overlay's lines and arcs over the
// copper of named lands of the top layer or every layer, the extents of the bodies and of
// the lines and arcs on AssemblyLayer (none without one) beyond Courtyard (nothing without one; a
// round one's box, as a body is known by its box alone).
TOutlineFaults FindDrawnOutlineFaults(const host::HostRef<host::IPCB_LibComponent>& Component,
                                      const std::optional<TCourtyardBox>& Courtyard,
                                      std::optional<TV7_Layer> AssemblyLayer);

// Both of the above from one reading of what was drawn into Component: the lands' faults with the
// courtyard drawn on CourtyardLayer, and, unless the lands refuse the footprint, the outlines' faults
// beyond that courtyard, the assembly outline being what AssemblyLayer holds.
//
// Beside them, what the name and the silkscreen outline of the footprint are held to: how many
// pads it has, how many of its lands on copper carry a pin's name, and whether the top overlay
// holds an outline.
enum TDrawnSilkscreen {
    eSilkscreenOutline_None,       // no line, and no arc but whole circles (the pin-1 marks)
    eSilkscreenOutline_Collapsed,  // some of its lines or arcs have no length
    eSilkscreenOutline_Drawn,
};
struct TDrawnFaults {
    TLandFaults Lands;
    TOutlineFaults Outlines;
    size_t Pads = 0;
    size_t NamedLands = 0;
    TDrawnSilkscreen SilkscreenOutline = eSilkscreenOutline_None;
};
TDrawnFaults FindDrawnFaults(const host::HostRef<host::IPCB_LibComponent>& Component,
                             std::optional<TV7_Layer> CourtyardLayer, std::optional<TV7_Layer> AssemblyLayer);

// "its silkscreen crosses the copper of its lands "9", "10" ... (columns ...)", "its 3D body reaches
// 0.120 mm past its courtyard (columns ...)": a text each fault, the silkscreen's columns named with
// silkscreen over copper, the courtyard's with those past it.
std::vector<TFieldText> OutlineWarningTexts(const TOutlineFaults& Faults, const TLandColumns& Columns);

// The lists of a TLandColumns that the warnings of Faults name (LandWarningTexts and
// OutlineWarningTexts): a list none of them names need not be found.
struct TLandListsNamed {
    bool Spacing = false;
    bool Courtyard = false;
    bool Silkscreen = false;
};
TLandListsNamed LandListsNamed(const TDrawnFaults& Faults);

// The names of a comma-separated list of columns ("Pitch, Bmin, Bmax").
std::vector<std::string> SplitColumns(std::string_view Columns);

}  // namespace tessaly
