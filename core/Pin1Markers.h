// The sizes of the three pin-1 marks of a footprint: the dot beside pad 1 on the silkscreen and the
// circles inside the corner of the silkscreen and assembly outlines. The family drawing decides where
// the corner is and draws each mark as a full circle; these routines fix sizes and inset and say
// whether the body is large enough for a mark at all. All values are millimetres.
#pragma once

namespace tessaly {

// Radius 0.125, line width 0.25, gap 0.3; Small: 0.05, 0.1, 0.2. The dot's centre goes
// Gap + Radius + LineWidth / 2 beyond the edge of pad 1.
void GetPin1DotDimensions(long double& Radius, long double& LineWidth, long double& Gap, bool Small);

// A circle inside the corner (Left, Top) of an outline drawn OutlineWidth wide around a body of
// SizeA by SizeB: line width 0.1, radius 0.5 when both sizes exceed 2.2 mm, else 0.4; centre inset
// by OutlineWidth / 2 + 0.3 + Radius + Width / 2 to the right and down. True only when both sizes
// exceed 1.8 mm (the outputs are computed either way).
bool GetAssemblyPin1Marker(long double& X, long double& Y, long double& Radius, long double Left,
                           long double Top, long double SizeA, long double SizeB, long double OutlineWidth,
                           long double& Width);

// The silkscreen counterpart: radius 0.3 and width 0.6 when SizeA exceeds 2.2 mm, else 0.2 and 0.4;
// the same inset. True only when SizeA exceeds 1.8 mm; SizeB takes no part.
bool GetSilkscreenPin1Marker(long double& X, long double& Y, long double& Radius, long double Left,
                             long double Top, long double SizeA, long double SizeB, long double OutlineWidth,
                             long double& Width);

}  // namespace tessaly
