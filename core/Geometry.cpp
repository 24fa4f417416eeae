/*
 * Implements the plane geometry the header declares: building, comparing and growing rectangles,
 * crossing two segments, cutting a horizontal or vertical stroke where it runs into one or two
 * rectangles, and laying out arc points. The two-rectangle clips run the single-rectangle clip on
 * each rectangle and combine the answers with MergeClips. AppendArcPoints snaps each point with
 * RoundToGrid from the grid rounding code. Nothing here keeps state between calls.
 */
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/GridRounding.h"

namespace tessaly {

namespace {

// Kept as a long double literal so that degree conversion keeps the extended precision used by
// every length.
constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double DegreesToRadians(long double Degrees) { return Degrees * (kPi / 180); }

}  // namespace

TPoint2f Point2f(long double X, long double Y) { return TPoint2f{X, Y}; }

void SetRect2f(TRect2f& R, long double ALeft, long double ATop, long double ARight, long double ABottom) {
    R.Left = ALeft;
    R.Top = ATop;
    R.Right = ARight;
    R.Bottom = ABottom;
}

bool SameRect2f(const TRect2f& A, const TRect2f& B) {
    return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

bool IsEmptyRect2f(const TRect2f& R) { return R.Left == 0 && R.Top == 0 && R.Right == 0 && R.Bottom == 0; }

void ExtendRect2f(TRect2f& R, long double X, long double Y, long double Width, long double Height,
                  long double Margin) {
    const long double Left = X - Width / 2 - Margin;
    const long double Top = Y + Height / 2 + Margin;
    const long double Right = X + Width / 2 + Margin;
    const long double Bottom = Y - Height / 2 - Margin;
    // A rectangle with all four edges at exactly 0 is replaced, not merged. Merging with it would
    // pull the box out to the origin. Example: X 1, Y 2, Width 2, Height 1, Margin 0.5 gives Left
    // -0.5, Top 3, Right 2.5, Bottom 1.
    if (IsEmptyRect2f(R)) {
        SetRect2f(R, Left, Top, Right, Bottom);
        return;
    }
    R.Left = std::min(R.Left, Left);
    R.Top = std::max(R.Top, Top);
    R.Right = std::max(R.Right, Right);
    R.Bottom = std::min(R.Bottom, Bottom);
}

bool GetSegmentIntersection(long double& X, long double& Y, long double X1, long double Y1, long double X2,
                            long double Y2, long double X3, long double Y3, long double X4, long double Y4) {
    X = 0;
    Y = 0;
    // D is the cross product of the two direction vectors, 0 when they are parallel. The 0.001
    // limit is absolute, not relative to the lengths: two segments 0.01 long give |D| of at most
    // 0.0001, so they are always rejected.
    const long double D = (X2 - X1) * (Y4 - Y3) - (Y2 - Y1) * (X4 - X3);
    if (std::fabs(D) <= 0.001L) return false;
    // T is the fraction along the first segment and U the fraction along the second. Example:
    // (0,0)-(2,0) against (1,-1)-(1,1) gives D 4, T 0.5 and U 0.5, so the crossing is at (1,0).
    const long double T = ((Y1 - Y3) * (X4 - X3) - (X1 - X3) * (Y4 - Y3)) / D;
    if (T < 0 || T > 1) return false;
    const long double U = ((Y1 - Y3) * (X2 - X1) - (X1 - X3) * (Y2 - Y1)) / D;
    if (U < 0 || U > 1) return false;
    X = X1 + T * (X2 - X1);
    Y = Y1 + T * (Y2 - Y1);
    return true;
}

bool ClipHorzLineByRect(const TRect2f& R, long double Y, long double X1, long double X2, long double Width,
                        long double& EndLeft, long double& StartRight, long double Clearance) {
    if (IsEmptyRect2f(R)) return false;
    EndLeft = 0;
    StartRight = 0;
    // Only a Clearance of exactly 0 falls back to half the width; a negative clearance is used as
    // given.
    const long double C = Clearance == 0 ? Width / 2 : Clearance;
    const long double XMin = std::min(X1, X2);
    const long double XMax = std::max(X1, X2);
    // Example: R {Left 1, Top 1, Right 2, Bottom -1}, Y 0, X 0..5, Width 0.2 and Clearance 0 give
    // C 0.1. The line is not rejected, EndLeft is 0.9 and StartRight is 2.1.
    if (R.Bottom > Y + Width / 2 || R.Top < Y - Width / 2 || R.Right < XMin - C || R.Left > XMax + C) {
        return false;
    }
    if (R.Left > XMin - C) EndLeft = R.Left - C;
    if (R.Right < XMax + C) StartRight = R.Right + C;
    return true;
}

bool ClipVertLineByRect(const TRect2f& R, long double X, long double Y1, long double Y2, long double Width,
                        long double& StartTop, long double& EndBottom, long double Clearance) {
    if (IsEmptyRect2f(R)) return false;
    StartTop = 0;
    EndBottom = 0;
    const long double C = Clearance == 0 ? Width / 2 : Clearance;
    const long double YMin = std::min(Y1, Y2);
    const long double YMax = std::max(Y1, Y2);
    if (R.Left > X + Width / 2 || R.Right < X - Width / 2 || R.Top < YMin - C || R.Bottom > YMax + C) {
        return false;
    }
    // Mirrors the horizontal case along y, but writes the lower cut into the second output and the
    // upper cut into the first.
    if (R.Bottom > YMin - C) EndBottom = R.Bottom - C;
    if (R.Top < YMax + C) StartTop = R.Top + C;
    return true;
}

namespace {

// Merges the two single-rectangle answers: the first piece ends before the earlier cut, the
// second starts after the later one.
bool MergeClips(bool HitA, long double A1, long double A2, bool HitB, long double B1, long double B2,
                long double& First, long double& Second) {
    First = 0;
    Second = 0;
    // A cut that one rectangle leaves at 0 still takes part in the min and max here.
    if (HitA && HitB) {
        First = std::min(A1, B1);
        Second = std::max(A2, B2);
    } else if (HitA) {
        First = A1;
        Second = A2;
    } else if (HitB) {
        First = B1;
        Second = B2;
    }
    return HitA || HitB;
}

}  // namespace

bool ClipHorzLineByRects(const TRect2f& R1, const TRect2f& R2, long double Y, long double X1, long double X2,
                         long double Width, long double& First, long double& Second, long double Clearance) {
    long double A1 = 0, A2 = 0, B1 = 0, B2 = 0;
    const bool HitA = ClipHorzLineByRect(R1, Y, X1, X2, Width, A1, A2, Clearance);
    const bool HitB = ClipHorzLineByRect(R2, Y, X1, X2, Width, B1, B2, Clearance);
    return MergeClips(HitA, A1, A2, HitB, B1, B2, First, Second);
}

bool ClipVertLineByRects(const TRect2f& R1, const TRect2f& R2, long double X, long double Y1, long double Y2,
                         long double Width, long double& First, long double& Second, long double Clearance) {
    long double A1 = 0, A2 = 0, B1 = 0, B2 = 0;
    const bool HitA = ClipVertLineByRect(R1, X, Y1, Y2, Width, A1, A2, Clearance);
    const bool HitB = ClipVertLineByRect(R2, X, Y1, Y2, Width, B1, B2, Clearance);
    return MergeClips(HitA, A1, A2, HitB, B1, B2, First, Second);
}

void AppendArcPoints(std::vector<TPoint2f>& Points, int& Count, long double CenterX, long double CenterY,
                     long double Radius, long double StartAngle, long double EndAngle, int Segments) {
    // A negative Count is refused before it is cast to size_t, where it would wrap to a huge
    // index.
    if (Segments < 1 || Count < 0) return;
    const std::size_t Needed = static_cast<std::size_t>(Count) + static_cast<std::size_t>(Segments) + 1;
    // Points is only ever grown; entries past the new points are left as they were.
    if (Points.size() < Needed) Points.resize(Needed);
    // Example: StartAngle 90 and EndAngle -90 give sin 1 > sin -1, so S is 1. The first point is
    // (CenterX, CenterY + R), and the middle one, at 0 degrees, is (CenterX + R, CenterY).
    const long double S =
        std::sin(DegreesToRadians(StartAngle)) > std::sin(DegreesToRadians(EndAngle)) ? 1.0L : -1.0L;
    for (int i = 0; i <= Segments; ++i) {
        // The angle is interpolated in degrees and converted point by point, so the last point
        // lands exactly on EndAngle.
        const long double A = DegreesToRadians(StartAngle + (EndAngle - StartAngle) * i / Segments);
        Points[static_cast<std::size_t>(Count)] = TPoint2f{
            RoundToGrid(CenterX + S * Radius * std::cos(A), 0.001L),
            RoundToGrid(CenterY + Radius * std::sin(A), 0.001L),
        };
        ++Count;
    }
}

}  // namespace tessaly
