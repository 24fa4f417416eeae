// The land rules that the through-hole families share: the drill of a lead from its size, the pad
// from the drill and the lead's cross-section, the trim of a pad to the pitch of its row, and the
// lead rows' centre lines from a face of the body. Each family calls them in its own order and
// keeps the rules that are its alone (the peg-lead pad table of DIP, the drill bands of CAN-FM).
//
// Lengths are millimetres as long double. Nothing here keeps state or reports anything.
#pragma once

#include <cstdint>

#include "core/Definitions_BaseTypes.h"
#include "core/GridRounding.h"

namespace tessaly {

// No through-hole package has more leads; a larger count would only make the drawing loops long.
inline constexpr int32_t cMaxThroughHolePinCount = 1000;

// The copper gap that neighbouring pads keep, and the silkscreen keeps to a pad (mm).
inline constexpr long double cThroughHolePadClearance = 0.3L;

// Pads whose gap is above this keep the clearance: 0.3, short by a hair so that a gap of exactly
// 0.3 in floating point passes.
inline constexpr long double cPadClearanceThreshold = 0.2999L;

// The warning of pads that stay too close (code 13).
inline constexpr const char* cPadClearanceFailed = "0.3 minimum pad clearance check failed, check pad sizes";

// The drill of a round lead of diameter Bmax, and of a mounting hole of diameter Pmax: 0.6 for a
// lead thinner than 0.2, else Bmax + 0.3 rounded up to 0.1.
long double RoundLeadDrill(long double Bmax);

// The drill of a lead Bmax wide and cmin..cmax thick. A round lead (cmax below 0.01): Bmax + 0.3
// rounded up to 0.1. A flat lead: its diagonal truncated to 0.1, not rounded up; when cmin equals
// cmax the thickness counts 0.1 more.
long double FlatLeadDrill(long double Bmax, long double cmin, long double cmax);

// The drill of a rectangular lead Bmin..Bmax by Cmin..Cmax. A round lead (Cmax below 0.01): Bmax +
// 0.3 rounded up to 0.1. Otherwise the nominal diagonal plus the root-sum-square of the half
// tolerances plus 0.1, up to the next 0.1.
long double RectangularLeadDrill(long double Bmin, long double Bmax, long double Cmin, long double Cmax);

// The round pad for a lead in a hole Drill across: Drill plus an allowance that grows with the
// lead's cross-section g = mean(Bmin, Bmax) x mean(cmin, cmax) (mm^2; 0 for a round lead, cmax 0):
// 0.6 below 0.65, 0.7 below 0.96, 0.8 below 1.14, 0.9 below 1.34, 1.0 below 1.55, 1.1 below 1.78,
// 1.2 below 2.02, else 1.3.
long double ThroughHolePadSize(long double Bmin, long double Bmax, long double cmin, long double cmax,
                               long double Drill);

// A pad's length along a row of pitch Pitch, kept 0.3 from its neighbours: Pitch - 0.3 rounded to
// 0.05 when Pad + 0.3 exceeds the pitch, else Pad.
long double PadTrimmedToPitch(long double Pad, long double Pitch);

// The courtyard excess of the through-hole families that fix it: 0.25 whatever the density level,
// when the footprint's switch is on and the row gave none.
void Calc_FixedCourtyardExcess(TFootprintDefinition& Footprint);

// The courtyard of a package whose pads lie in one or two rows beside its body's front face: Front
// reaches from the first pad row towards the front face (x grows that way), Back from it the other
// way, Length along the rows. When the footprint's switch is on: unless the row gave the
// courtyard, V1ref := Back + Front and V2ref := Length, each with the excess on both sides, and
// VOffsetX (the x of its front side) := Front + excess, none of them rounded; a given courtyard
// keeps its size and is centred on the extent (VOffsetX := (V1ref + Front - Back) / 2).
void Calc_SideCourtyard(TFootprintDefinition& Footprint, long double& VOffsetX, long double Front,
                        long double Back, long double Length);

// The 3D body over the assembly outline (A across the row, B along it), when the footprint's switch
// is on.
template <class TFootprint>
void Calc_BodyFromAssembly(TFootprint& Fp) {
    if (!Fp.CalculateComponentBody) return;
    Fp.ComponentBodyWidth = Fp.Aref;
    Fp.ComponentBodyLength = Fp.Bref;
}

// The 3D lead sizes from the package's ranges, each the mean on 0.01 and each only when both ends of
// its range are positive: PinWidth1 from B1 (above the board), PinWidth from B (in the hole),
// PinThickness from c. Answers whether the thickness was set.
template <class TPackage, class TFootprint>
bool Calc_LeadSizes(const TPackage& Pkg, TFootprint& Fp) {
    if (Pkg.B1min > 0 && Pkg.B1max > 0) Fp.PinWidth1 = RoundToGrid((Pkg.B1min + Pkg.B1max) / 2, 0.01L);
    if (Pkg.Bmin > 0 && Pkg.Bmax > 0) Fp.PinWidth = RoundToGrid((Pkg.Bmin + Pkg.Bmax) / 2, 0.01L);
    if (!(Pkg.cmin > 0 && Pkg.cmax > 0)) return false;
    Fp.PinThickness = RoundToGrid((Pkg.cmin + Pkg.cmax) / 2, 0.01L);
    return true;
}

// The thickness range that places a lead's centre line from one of its faces: the lead thickness c
// when given, else its width B (a round lead's diameter).
struct TLeadThickness {
    long double Min, Max;
};
TLeadThickness LeadThicknessRange(long double Bmin, long double Bmax, long double cmin, long double cmax);

// The centre line of the lead row nearest the body's front face (H2min..H2max), unless both ends
// are already positive: the near face of the leads (N2, else N) plus half a lead, or their far face
// (Y2) less half a lead, by root-sum-square; without those, the middle of the body (Hmax / 2 on
// 0.05). A record without the N2 and Y2 pairs places the row from N only.
template <class TPackage>
void Calc_H2(TPackage& Pkg) {
    if (Pkg.H2min > 0 && Pkg.H2max > 0) return;
    const TLeadThickness T = LeadThicknessRange(Pkg.Bmin, Pkg.Bmax, Pkg.cmin, Pkg.cmax);
    if constexpr (requires { Pkg.N2min + Pkg.Y2min; }) {
        if (Pkg.N2min > 0 && Pkg.N2max > 0) {
            AddRangesRSS(Pkg.H2min, Pkg.H2max, Pkg.N2min, Pkg.N2max, T.Min / 2, T.Max / 2);
            return;
        }
        if (Pkg.Y2min > 0 && Pkg.Y2max > 0) {
            SubtractRangesRSS(Pkg.H2min, Pkg.H2max, Pkg.Y2min, Pkg.Y2max, T.Min / 2, T.Max / 2);
            return;
        }
    }
    if (Pkg.Nmin > 0 && Pkg.Nmax > 0) {
        AddRangesRSS(Pkg.H2min, Pkg.H2max, Pkg.Nmin, Pkg.Nmax, T.Min / 2, T.Max / 2);
        return;
    }
    Pkg.H2min = Pkg.H2max = RoundToGrid(Pkg.Hmax / 2, 0.05L);
}

// The centre line of the second lead row (H4min..H4max), unless both ends are already positive:
// the first row's plus the distance between the rows (H3), or the near (N4) or far (Y4) face of its
// leads as for the first row; without those it stays as it is.
template <class TPackage>
void Calc_H4(TPackage& Pkg) {
    if (Pkg.H4min > 0 && Pkg.H4max > 0) return;
    const TLeadThickness T = LeadThicknessRange(Pkg.Bmin, Pkg.Bmax, Pkg.cmin, Pkg.cmax);
    if (Pkg.H3min > 0 && Pkg.H3max > 0) {
        Calc_H2(Pkg);
        AddRangesRSS(Pkg.H4min, Pkg.H4max, Pkg.H2min, Pkg.H2max, Pkg.H3min, Pkg.H3max);
    } else if (Pkg.N4min > 0 && Pkg.N4max > 0) {
        AddRangesRSS(Pkg.H4min, Pkg.H4max, Pkg.N4min, Pkg.N4max, T.Min / 2, T.Max / 2);
    } else if (Pkg.Y4min > 0 && Pkg.Y4max > 0) {
        SubtractRangesRSS(Pkg.H4min, Pkg.H4max, Pkg.Y4min, Pkg.Y4max, T.Min / 2, T.Max / 2);
    }
}

}  // namespace tessaly
