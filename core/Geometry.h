// Plane geometry of outlines, regions and silkscreen cuts. Lengths in millimetres as long
// double, angles in degrees, y growing upward. Nothing here keeps state or reports an error.
#pragma once

#include <vector>

namespace tessaly {

struct TPoint2f {
    long double x = 0;
    long double y = 0;
};

// y grows upward, so a non-empty rectangle has Top >= Bottom. All four fields exactly 0 means
// empty; the routines below test for that by exact equality.
struct TRect2f {
    long double Left = 0;
    long double Top = 0;
    long double Right = 0;
    long double Bottom = 0;
};

TPoint2f Point2f(long double X, long double Y);

void SetRect2f(TRect2f& R, long double ALeft, long double ATop, long double ARight, long double ABottom);
bool SameRect2f(const TRect2f& A, const TRect2f& B);
bool IsEmptyRect2f(const TRect2f& R);

// Grows R to cover the box of Width x Height centred on (X, Y), widened by Margin on every side;
// an empty R becomes that box.
void ExtendRect2f(TRect2f& R, long double X, long double Y, long double Width, long double Height,
                  long double Margin);

// Crossing point of the segments (X1, Y1)-(X2, Y2) and (X3, Y3)-(X4, Y4). False, with X and Y 0,
// when they are parallel or nearly so (|determinant| <= 0.001) or cross outside either segment;
// touching at an end point counts as crossing.
bool GetSegmentIntersection(long double& X, long double& Y, long double X1, long double Y1, long double X2,
                            long double Y2, long double X3, long double Y3, long double X4, long double Y4);

// Does the horizontal line at Y from X1 to X2 (either order), drawn Width wide, run into R kept
// clear by Clearance (Width / 2 when Clearance is exactly 0)? On a hit, EndLeft is where the left
// piece ends (R.Left - clearance) and StartRight where the right piece starts (R.Right +
// clearance); an end that the rectangle does not cut stays 0. The vertical test uses half the
// line width, not the clearance. An empty R is no hit and leaves both outputs untouched.
bool ClipHorzLineByRect(const TRect2f& R, long double Y, long double X1, long double X2, long double Width,
                        long double& EndLeft, long double& StartRight, long double Clearance);

// The same for a vertical line at X from Y1 to Y2. Mind the order of the outputs: first where the
// upper piece starts (R.Top + clearance), then where the lower piece ends (R.Bottom - clearance).
bool ClipVertLineByRect(const TRect2f& R, long double X, long double Y1, long double Y2, long double Width,
                        long double& StartTop, long double& EndBottom, long double Clearance);

// Both outputs start at 0. When both rectangles are hit, First is the smaller of the two first
// outputs and Second the larger of the two second outputs; when one is hit, its own outputs.
bool ClipHorzLineByRects(const TRect2f& R1, const TRect2f& R2, long double Y, long double X1, long double X2,
                         long double Width, long double& First, long double& Second, long double Clearance);
bool ClipVertLineByRects(const TRect2f& R1, const TRect2f& R2, long double X, long double Y1, long double Y2,
                         long double Width, long double& First, long double& Second, long double Clearance);

// Writes Segments + 1 points of an arc at Points[Count] onward and adds Segments + 1 to Count,
// growing Points when it is too short. The angle runs evenly from StartAngle to EndAngle; y is
// CenterY + Radius * sin(a); x is CenterX + Radius * cos(a) when sin(StartAngle) > sin(EndAngle),
// else CenterX - Radius * cos(a): 90 -> -90 runs down the right half of the circle, -90 -> 90 up
// the left half. Each coordinate is rounded to the 0.001 grid. Segments below 1 or a negative
// Count add nothing.
void AppendArcPoints(std::vector<TPoint2f>& Points, int& Count, long double CenterX, long double CenterY,
                     long double Radius, long double StartAngle, long double EndAngle, int Segments);

}  // namespace tessaly
