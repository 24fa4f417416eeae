// Whether two footprints are drawn alike: the same pads, tracks and arcs in the same places, and
// 3D bodies of the same heights. For rows that must make one footprint whichever way round they
// give a pair the chain reads only as its mean.
#pragma once

#include <gtest/gtest.h>

#include "core/Coordinates.h"
#include "support/DrawingProbe.h"

namespace tessaly::test {

inline void ExpectSameDrawing(const TDrawing& Got, const TDrawing& Expected) {
    ASSERT_EQ(Got.PadList.size(), Expected.PadList.size());
    for (size_t I = 0; I < Got.PadList.size(); ++I) {
        const TPadSeen& A = Got.PadList[I];
        const TPadSeen& B = Expected.PadList[I];
        EXPECT_EQ(A.Name, B.Name);
        EXPECT_NEAR(A.X, B.X, cCoordTolerance) << "pad " << A.Name;
        EXPECT_NEAR(A.Y, B.Y, cCoordTolerance) << "pad " << A.Name;
        EXPECT_NEAR(A.XSize, B.XSize, cCoordTolerance) << "pad " << A.Name;
        EXPECT_NEAR(A.YSize, B.YSize, cCoordTolerance) << "pad " << A.Name;
    }
    ASSERT_EQ(Got.Tracks.size(), Expected.Tracks.size());
    for (size_t I = 0; I < Got.Tracks.size(); ++I) {
        const TTrackSeen& A = Got.Tracks[I];
        const TTrackSeen& B = Expected.Tracks[I];
        EXPECT_TRUE(A.Layer == B.Layer) << "track " << I;
        EXPECT_NEAR(A.X1, B.X1, cCoordTolerance) << "track " << I;
        EXPECT_NEAR(A.Y1, B.Y1, cCoordTolerance) << "track " << I;
        EXPECT_NEAR(A.X2, B.X2, cCoordTolerance) << "track " << I;
        EXPECT_NEAR(A.Y2, B.Y2, cCoordTolerance) << "track " << I;
    }
    ASSERT_EQ(Got.Arcs.size(), Expected.Arcs.size());
    for (size_t I = 0; I < Got.Arcs.size(); ++I) {
        EXPECT_NEAR(Got.Arcs[I].X, Expected.Arcs[I].X, cCoordTolerance) << "arc " << I;
        EXPECT_NEAR(Got.Arcs[I].Y, Expected.Arcs[I].Y, cCoordTolerance) << "arc " << I;
        EXPECT_NEAR(Got.Arcs[I].Radius, Expected.Arcs[I].Radius, cCoordTolerance) << "arc " << I;
    }
    ASSERT_EQ(Got.Bodies.size(), Expected.Bodies.size());
    for (size_t I = 0; I < Got.Bodies.size(); ++I) {
        EXPECT_EQ(Got.Bodies[I]->GetStandoffHeight(), Expected.Bodies[I]->GetStandoffHeight());
        EXPECT_EQ(Got.Bodies[I]->GetOverallHeight(), Expected.Bodies[I]->GetOverallHeight());
    }
}

}  // namespace tessaly::test
