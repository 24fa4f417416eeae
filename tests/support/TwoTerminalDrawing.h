// Reading back what a two-terminal drawing made: the extent of a group of tracks and of a 3D body's
// outline, in millimetres.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/DrawingProbe.h"

namespace tessaly::test {

struct TExtent {
    long double Left, Bottom, Right, Top;
};

inline TExtent ExtentOf(const std::vector<TTrackSeen>& Tracks) {
    TExtent E{1e9L, 1e9L, -1e9L, -1e9L};
    for (const TTrackSeen& T : Tracks) {
        E.Left = std::min({E.Left, T.X1, T.X2});
        E.Right = std::max({E.Right, T.X1, T.X2});
        E.Bottom = std::min({E.Bottom, T.Y1, T.Y2});
        E.Top = std::max({E.Top, T.Y1, T.Y2});
    }
    return E;
}

inline TExtent ExtentOf(const host::HostRef<host::IPCB_ComponentBody>& Body) {
    TExtent E{1e9L, 1e9L, -1e9L, -1e9L};
    const auto Contour = Body->GetOutlineContour();
    for (int32_t I = 0; I < Contour->GetState_Count(); ++I) {
        E.Left = std::min(E.Left, MM(Contour->GetState_PointX(I)));
        E.Right = std::max(E.Right, MM(Contour->GetState_PointX(I)));
        E.Bottom = std::min(E.Bottom, MM(Contour->GetState_PointY(I)));
        E.Top = std::max(E.Top, MM(Contour->GetState_PointY(I)));
    }
    return E;
}

inline void ExpectExtent(const TExtent& E, long double Left, long double Bottom, long double Right,
                         long double Top) {
    EXPECT_NEAR(E.Left, Left, cCoordTolerance);
    EXPECT_NEAR(E.Bottom, Bottom, cCoordTolerance);
    EXPECT_NEAR(E.Right, Right, cCoordTolerance);
    EXPECT_NEAR(E.Top, Top, cCoordTolerance);
}

}  // namespace tessaly::test
