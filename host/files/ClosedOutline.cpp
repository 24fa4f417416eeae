#include "host/files/ClosedOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaly {

TOutlineStroke ArcStroke(double X, double Y, double R, double Start, double End) {
    double Sweep = std::fmod(End - Start, 360.0);
    if (!(Sweep > 0)) Sweep += 360;
    constexpr double cRadians = std::numbers::pi / 180;
    return {X + R * std::cos(Start * cRadians), Y + R * std::sin(Start * cRadians),
            X + R * std::cos(End * cRadians), Y + R * std::sin(End * cRadians), Sweep >= 360};
}

const std::vector<char>& TClosedOutline::Find(const std::vector<TOutlineStroke>& Strokes) {
    const auto Ends = static_cast<uint32_t>(2 * Strokes.size());
    FEnds.clear();
    for (uint32_t S = 0; S < Strokes.size(); ++S) {
        FEnds.push_back({Strokes[S].X1, Strokes[S].Y1, 2 * S});
        FEnds.push_back({Strokes[S].X2, Strokes[S].Y2, 2 * S + 1});
    }
    // The ends that meet, each pair once, found along the ends in the order of their X.
    std::sort(FEnds.begin(), FEnds.end(), [](const TEnd& A, const TEnd& B) { return A.X < B.X; });
    FPairs.clear();
    for (size_t I = 0; I < FEnds.size(); ++I)
        for (size_t J = I + 1; J < FEnds.size() && FEnds[J].X - FEnds[I].X <= cOutlineEndsMeet; ++J)
            if (FEnds[J].Index / 2 != FEnds[I].Index / 2 &&
                std::fabs(FEnds[J].Y - FEnds[I].Y) <= cOutlineEndsMeet)
                FPairs.emplace_back(FEnds[I].Index, FEnds[J].Index);
    FMet.assign(Ends, 0);
    for (const auto& [A, B] : FPairs) {
        ++FMet[A];
        ++FMet[B];
    }
    // Each end's partners in one block, from FFirst[E] to FFirst[E + 1]: FFirst is counted up to each
    // end's last place, then down to its first as the block is filled.
    FFirst.assign(Ends + 1, 0);
    uint32_t Total = 0;
    for (uint32_t E = 0; E < Ends; ++E) FFirst[E] = Total += FMet[E];
    FFirst[Ends] = Total;
    FPartners.resize(Total);
    for (const auto& [A, B] : FPairs) {
        FPartners[--FFirst[A]] = B;
        FPartners[--FFirst[B]] = A;
    }
    // The hanging strokes go one after another, each freeing the ends it alone met.
    FKept.assign(Strokes.size(), 1);
    FHanging.clear();
    const auto Hangs = [&](uint32_t S) {
        return !Strokes[S].Closed && (FMet[2 * S] == 0 || FMet[2 * S + 1] == 0);
    };
    for (uint32_t S = 0; S < Strokes.size(); ++S)
        if (Hangs(S)) FHanging.push_back(S);
    while (!FHanging.empty()) {
        const uint32_t S = FHanging.back();
        FHanging.pop_back();
        if (!FKept[S]) continue;
        FKept[S] = 0;
        for (const uint32_t E : {2 * S, 2 * S + 1})
            for (uint32_t P = FFirst[E]; P < FFirst[E + 1]; ++P) {
                const uint32_t Other = FPartners[P];
                if (FKept[Other / 2] && --FMet[Other] == 0 && Hangs(Other / 2)) FHanging.push_back(Other / 2);
            }
    }
    return FKept;
}

}  // namespace tessaly
