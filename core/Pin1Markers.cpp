/*
 * Works out the size, centre and go-ahead for the pin-1 marks of a footprint. The pad dot has one
 * fixed set of sizes, small or not. The assembly and silkscreen corner circles step up in radius
 * (and, on the silkscreen, in line width) once the body passes the larger threshold. Both corner
 * marks are centred by the same inset helper.
 */
#include "core/Pin1Markers.h"

namespace tessaly {

namespace {

// 1.8 and 2.2 mm with a small margin, so that a body of exactly 1.8 mm gets no mark and one of
// exactly 2.2 mm the small one.
constexpr long double cMarkThreshold = 1.80001L;
constexpr long double cLargeMarkThreshold = 2.20001L;

void PlaceMarker(long double& X, long double& Y, long double Left, long double Top, long double OutlineWidth,
                 long double Radius, long double Width) {
    // The ring's inner edge clears the outline's inner edge by 0.3. For example, with OutlineWidth
    // 0.2, Radius 0.4 and Width 0.1 the inset is 0.1 + 0.3 + 0.4 + 0.05 = 0.85.
    const long double Inset = OutlineWidth / 2 + 0.3L + Radius + Width / 2;
    X = Left + Inset;
    Y = Top - Inset;
}

}  // namespace

void GetPin1DotDimensions(long double& Radius, long double& LineWidth, long double& Gap, bool Small) {
    if (Small) {
        Radius = 0.05L;
        LineWidth = 0.1L;
        Gap = 0.2L;
    } else {
        Radius = 0.125L;
        LineWidth = 0.25L;
        Gap = 0.3L;
    }
}

bool GetAssemblyPin1Marker(long double& X, long double& Y, long double& Radius, long double Left,
                           long double Top, long double SizeA, long double SizeB, long double OutlineWidth,
                           long double& Width) {
    Width = 0.1L;
    // Both sides must pass, so a 3 by 2 mm body still gets radius 0.4.
    Radius = SizeA > cLargeMarkThreshold && SizeB > cLargeMarkThreshold ? 0.5L : 0.4L;
    PlaceMarker(X, Y, Left, Top, OutlineWidth, Radius, Width);
    // The outputs are already set, so a false answer leaves usable but unwanted values.
    return SizeA > cMarkThreshold && SizeB > cMarkThreshold;
}

bool GetSilkscreenPin1Marker(long double& X, long double& Y, long double& Radius, long double Left,
                             long double Top, long double SizeA, long double /*SizeB*/,
                             long double OutlineWidth, long double& Width) {
    const bool Large = SizeA > cLargeMarkThreshold;
    Radius = Large ? 0.3L : 0.2L;
    // Here the line width grows with the radius; the assembly mark keeps 0.1.
    Width = Large ? 0.6L : 0.4L;
    PlaceMarker(X, Y, Left, Top, OutlineWidth, Radius, Width);
    return SizeA > cMarkThreshold;
}

}  // namespace tessaly
