// What a generator drew into a library component, read back through the host's interfaces in
// millimetres, for tests that check pads, outlines and bodies where the drawing put them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "host/api/Pcb.h"

namespace tessaly {
class TFootprintGenerator;
}

namespace tessaly::test {

struct TPadSeen {
    std::string Name;
    long double X, Y, XSize, YSize, Rotation;
    TV7_Layer Layer;
    host::TShape Shape;
    long double HoleSize = 0;
};

struct TArcSeen {
    long double X, Y, Radius, Width;
    TV7_Layer Layer;
};

struct TTrackSeen {
    long double X1, Y1, X2, Y2, Width;
    TV7_Layer Layer;
};

// Corners as the fill holds them.
struct TFillSeen {
    long double X1, Y1, X2, Y2;
    TV7_Layer Layer;
};

struct TDrawing {
    std::vector<TPadSeen> PadList;         // in creation order; names may repeat
    std::map<std::string, TPadSeen> Pads;  // by name, the last pad of each name
    std::vector<std::string> PadOrder;     // the names in creation order
    std::vector<TArcSeen> Arcs;
    std::vector<TTrackSeen> Tracks;
    std::vector<TFillSeen> Fills;
    std::vector<host::HostRef<host::IPCB_ComponentBody>> Bodies;
    size_t Primitives = 0;

    std::vector<TTrackSeen> TracksOn(TV6_Layer Layer) const;
    std::vector<TArcSeen> ArcsOn(TV6_Layer Layer) const;
    std::vector<TFillSeen> FillsOn(TV6_Layer Layer) const;
};

// What pads the footprint is made of.
enum TPadKind {
    eSurfacePads,      // a pad with a hole fails the test
    eThroughHolePads,  // pads keep their holes
};

// Every primitive of the component.
TDrawing Inspect(const host::HostRef<host::IPCB_LibComponent>& Component, TPadKind Pads = eSurfacePads);

// The generator's land pattern drawn into a free component of the host's PCB server, which the
// test's host client must have started, and read back.
TDrawing DrawInFreeComponent(TFootprintGenerator& Generator, TPadKind Pads = eSurfacePads);

// A host coordinate in millimetres, as the drawing code converts it.
long double MM(int32_t Coord);

// Host coordinates hold 5 decimals of a millimetre.
inline constexpr long double cCoordTolerance = 1e-4L;

template <class TSeen>
void ExpectAt(const TSeen& Seen, long double ExpectedX, long double ExpectedY) {
    EXPECT_NEAR(Seen.X, ExpectedX, cCoordTolerance);
    EXPECT_NEAR(Seen.Y, ExpectedY, cCoordTolerance);
}

void ExpectTrack(const TTrackSeen& Track, long double X1, long double Y1, long double X2, long double Y2);

}  // namespace tessaly::test
