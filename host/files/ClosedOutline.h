// The strokes of a layer that close an outline, as the plug-in's checks and the host's listing both
// read a footprint's courtyard: its outline of lines and arcs, not the origin cross drawn on the same
// layer, whose arms end where nothing else does. Lengths in host coordinates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaly {

// Ends this close meet: 0.00001 mm, the five decimals of a millimetre coordinates hold, in host units
// (2.54e-6 mm each) rounded up, as an arc's ends, found from its angles, stand off a line's.
constexpr double cOutlineEndsMeet = 4;

// A line or arc by its ends; Closed for a whole circle, which closes itself.
struct TOutlineStroke {
    double X1, Y1, X2, Y2;
    bool Closed = false;
};

// The arc about (X, Y) of radius R from Start to End degrees anticlockwise: a whole circle where they
// meet.
TOutlineStroke ArcStroke(double X, double Y, double R, double Start, double End);

// Finds the strokes that close an outline: each is a whole circle or has both its ends met
// (cOutlineEndsMeet) by ends of other such strokes. A stroke left hanging is left out, and with it
// any that only it met. Linear in the strokes, but for ends that many meet at one point. The memory
// is kept for the next footprint.
class TClosedOutline {
public:
    // One flag a stroke: whether it closes the outline.
    const std::vector<char>& Find(const std::vector<TOutlineStroke>& Strokes);

private:
    struct TEnd {
        double X, Y;
        uint32_t Index;  // 2 × the stroke's place, + 1 for its second end
    };
    std::vector<TEnd> FEnds;
    std::vector<uint32_t> FMet;               // each end: how many ends of kept strokes meet it
    std::vector<uint32_t> FFirst, FPartners;  // each end's meeting ends: FPartners[FFirst[E]..FFirst[E + 1])
    std::vector<std::pair<uint32_t, uint32_t>> FPairs;
    std::vector<uint32_t> FHanging;
    std::vector<char> FKept;
};

}  // namespace tessaly
