// Where a grid array's 3D model puts its balls (or lands) against the pads drawn: read from the
// plan of the model the footprint's body holds, as the host's preview reads it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/src/ModelExport.h"
#include "host/src/PcbObjects.h"
#include "support/DrawingProbe.h"

namespace tessaly::test {

// The pads of Drawing with no ball of its model centred under them, by name, and the number of
// balls: every solid of the model but the body, the largest. Drawing holds one body with a model.
struct TBallsUnderPads {
    std::vector<std::string> PadsWithoutABall;
    size_t Balls = 0;
};

inline TBallsUnderPads BallsUnderPads(const TDrawing& Drawing) {
    TBallsUnderPads Found;
    if (Drawing.Bodies.size() != 1) {
        ADD_FAILURE() << Drawing.Bodies.size() << " bodies";
        return Found;
    }
    const auto Body = hostimpl::OurObject<hostimpl::TComponentBody>(Drawing.Bodies[0]);
    struct TCentre {
        long double X, Y, Area;
    };
    std::vector<TCentre> Solids;
    for (const auto& Outline : hostimpl::ModelPlanOutlines(*Body)) {
        const long double X0 = MM(Outline[0].X), Y0 = MM(Outline[0].Y);
        const long double X1 = MM(Outline[2].X), Y1 = MM(Outline[2].Y);
        Solids.push_back({(X0 + X1) / 2, (Y0 + Y1) / 2, std::fabs((X1 - X0) * (Y1 - Y0))});
    }
    if (Solids.empty()) {
        ADD_FAILURE() << "the body holds no model";
        return Found;
    }
    std::sort(Solids.begin(), Solids.end(), [](const auto& A, const auto& B) { return A.Area > B.Area; });
    Solids.erase(Solids.begin());
    Found.Balls = Solids.size();
    for (const TPadSeen& Pad : Drawing.PadList)
        if (std::none_of(Solids.begin(), Solids.end(), [&](const TCentre& Ball) {
                return std::fabs(Ball.X - Pad.X) < 0.01L && std::fabs(Ball.Y - Pad.Y) < 0.01L;
            }))
            Found.PadsWithoutABall.push_back(Pad.Name);
    return Found;
}

}  // namespace tessaly::test
