// The checks and steps that the four-sided families (QFP, LeadlessCC, PLCCsq, BQFP, CQFP) and the
// flat packs with two facing rows (CFP, SOICJ) repeat, as functions: the family's step passes its
// own fields, spans, goal and rounding and keeps its own order of steps. The families with a lead
// count per side name their records' fields as QFP does (NEref and NDref; Emin, Dmin, CE, CD, CSE,
// CSD, CB, Lmin, Lmax, Bmin, Bmax; ZEmax, ZDmax, GEmin, GDmin, Xmax, Yref, CEref, CDref and the
// Given flags ZmaxGiven ... CrefGiven); the others count all their leads in Nref.
//
// Each step leaves its result alone while the record's switch for it is off or the value was
// given, exactly as the steps it replaces. A step that reads both bounds of a pair of the package
// record reads them through the family's PairOf(Min, Max, Compared), and only where it uses them:
// Compared where the order of the bounds changes what is drawn (TFamilyGeneratorBase::Range),
// else as a tolerance that only a root-sum-square takes (Unordered). Lengths are millimetres as
// long double.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"
#include "core/Ipc7351.h"
#include "families/kits/quad/LandColumnLists.h"
#include "families/kits/quad/QuadDrawing.h"
#include "families/kits/quad/QuadPairReadings.h"

namespace tessaly {

// How a family brings a land span to its grid: RoundToGrid, TruncToGrid, FloorToGrid ...
using TGridRounding = long double (*)(long double Value, long double Grid);

// ---- Checks ----

// The package checks: the record's own, the lead counts (each side's in 1..cMaxQuadPadsPerSide, or
// all of them a positive multiple of 4), a positive pitch and the density level. True when nothing
// was refused.
template <class TPackage>
bool CheckQuadPackage(TFootprintGenerator& Generator, const TPackage& Pkg) {
    TValueChecks Checks(Generator);
    Checks.PackageRecord(Pkg);
    if constexpr (requires { Pkg.NEref; }) {
        Checks.PinCount(Pkg.NEref, 1, cMaxQuadPadsPerSide, "PinCountE");
        Checks.PinCount(Pkg.NDref, 1, cMaxQuadPadsPerSide, "PinCountD");
    } else {
        // The pads are placed Nref div 4 a side: another count would leave sides empty or lay pads
        // over one another.
        Checks.WholeNumber(IsQuadLeadCount(Pkg.Nref), Pkg.Nref, "PinCount", QuadLeadCountsAccepted);
    }
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

// A pad size Land ("X", "Y") that cannot be drawn. One the row gave, or the user (Given), is
// refused as its own value. One the chain calculated is refused naming the columns it was
// calculated from that the row gave (Sources), Why followed by the size: "Invalid range in fields
// Bmin, Bmax and JSmin: the pads' width would be -0.05"; where the row gave none of them, as its
// own value. Where the row's own values were refused already, a calculated one adds no word. True
// when it can be drawn.
bool CheckPadSize(TFamilyGeneratorBase& Generator, TValueChecks& Checks, long double Size, const char* Land,
                  bool Given, std::initializer_list<const char*> Sources, const char* Why);

// Why the pads have no length where the inner land span was raised to the body.
inline constexpr const char* cPadsUnderBody =
    "the inner land span, raised to the body, leaves the pads a length of ";

// The pad width X: from the lead width and the side goal.
template <class TFootprint>
bool CheckPadWidth(TFamilyGeneratorBase& Generator, TValueChecks& Checks, const TFootprint& Fp) {
    return CheckPadSize(Generator, Checks, Fp.Xmax, "X", Fp.XmaxGiven || !Fp.CalculateFootprint,
                        {"Bmin", "Bmax", "JSmin"}, "the pads' width would be ");
}

// The pads' checks that every one of these families makes first: the footprint record's lead
// counts as CheckQuadPackage takes them, the pitch, X, and Y calculated from LengthSources (Why it
// has none, as CheckPadSize). True when nothing was refused.
template <class TFootprint>
bool CheckQuadPads(TFamilyGeneratorBase& Generator, TValueChecks& Checks, const TFootprint& Fp,
                   long double Pitch, std::initializer_list<const char*> LengthSources,
                   const char* Why = "the pads' length would be ") {
    if constexpr (requires { Fp.NEref; }) {
        Checks.PinCount(Fp.NEref, 1, cMaxQuadPadsPerSide, "PinCountE");
        Checks.PinCount(Fp.NDref, 1, cMaxQuadPadsPerSide, "PinCountD");
    } else {
        Checks.WholeNumber(IsQuadLeadCount(Fp.Nref), Fp.Nref, "PinCount", QuadLeadCountsAccepted);
    }
    Checks.DrawableSize(Pitch, "Pitch");
    const bool Width = CheckPadWidth(Generator, Checks, Fp);
    return CheckPadSize(Generator, Checks, Fp.Yref, "Y", Fp.YrefGiven || !Fp.CalculateFootprint,
                        LengthSources, Why) &&
           Width;
}

// The same for two facing rows of pads (CFP, SOICJ): the pin count in 1..MaxPinCount, and the
// pads' pitch Pref in place of the package's.
template <class TPackage>
bool CheckTwoRowPackage(TFootprintGenerator& Generator, const TPackage& Pkg, int32_t MaxPinCount) {
    TValueChecks Checks(Generator);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.Nref, 1, MaxPinCount);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

template <class TFootprint>
bool CheckTwoRowPads(TFamilyGeneratorBase& Generator, TValueChecks& Checks, const TFootprint& Fp,
                     int32_t MaxPinCount, std::initializer_list<const char*> LengthSources,
                     const char* Why = "the pads' length would be ") {
    Checks.PinCount(Fp.Nref, 1, MaxPinCount);
    Checks.DrawableSize(Fp.Pref, "Pref");
    const bool Width = CheckPadWidth(Generator, Checks, Fp);
    return CheckPadSize(Generator, Checks, Fp.Yref, "Y", Fp.YrefGiven || !Fp.CalculateFootprint,
                        LengthSources, Why) &&
           Width;
}

// The outlines' lengths that the host must be able to place, after the family's own: the
// silkscreen R1, R2, the courtyard V1, V2, the assembly outline A, B, the thermal land E2t, D2t of a
// family that draws one (ThermalLand), and the body's width and length.
void CheckOutlineLengths(TValueChecks& Checks, const TFootprintDefinition& Fp, bool ThermalLand);

// Whether pin 1 can be drawn as Pin1 codes it: at the side (SideCode) always, at the centre of the
// top row (CentreCode) only over an odd count there, a centre lead.
bool Pin1LocationDrawable(const std::string& Pin1, const char* SideCode, const char* CentreCode,
                          int32_t TopRowCount);

// ---- Spans across E and D ----

// The tolerances of the lead spans (CE, CD), of the heel spacings (CSE, CSD, from the span's and
// the lead length's ranges) and of the lead width (CB), each while the land it feeds is not given.
// A span is compared: Z takes Emin on its own beside CE, the heel spacing Emin beside CSE; so is
// the lead length where the heel spacing takes Lmax on its own, and the lead width where X takes
// Bmin. Where the heel spacing is the user's, the lead length enters G only through CSE and CSD.
template <class TPackage, class TFootprint, class TPairOf>
void Calc_QuadCompTolerances(TPackage& Pkg, const TFootprint& Fp, TPairOf&& PairOf) {
    if (!Fp.CalculateCompTolerances) return;
    if (!Fp.ZmaxGiven) {
        Pkg.CE = PairOf(Pkg.Emin, Pkg.Emax, true).Tolerance();
        Pkg.CD = PairOf(Pkg.Dmin, Pkg.Dmax, true).Tolerance();
    }
    if (!Fp.GminGiven) {
        const bool Spacings = Fp.CalculateHeelSpacings;
        const long double LRange = PairOf(Pkg.Lmin, Pkg.Lmax, Spacings).Tolerance();
        Pkg.CSD = HeelSpacingTolerance(PairOf(Pkg.Dmin, Pkg.Dmax, Spacings).Tolerance(), LRange);
        Pkg.CSE = HeelSpacingTolerance(PairOf(Pkg.Emin, Pkg.Emax, Spacings).Tolerance(), LRange);
    }
    if (!Fp.XmaxGiven) Pkg.CB = PairOf(Pkg.Bmin, Pkg.Bmax, Fp.CalculateFootprint).Tolerance();
}

// The spacings of the leads' inner ends across E (SEmin, SEmax) and D: the smallest span less two
// largest lead lengths, and the largest the smallest plus its tolerance, not Emax - 2 Lmin. Not
// while the heel-spacing step is off or G was given.
template <class TPackage, class TFootprint>
void Calc_QuadHeelSpacings(TPackage& Pkg, const TFootprint& Fp, long double& SEmin, long double& SEmax,
                           long double& SDmin, long double& SDmax) {
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    SEmin = Pkg.Emin - 2 * Pkg.Lmax;
    SEmax = SEmin + Pkg.CSE;
    SDmin = Pkg.Dmin - 2 * Pkg.Lmax;
    SDmax = SDmin + Pkg.CSD;
}

// Z across E and D: the toe land spans from the smallest lead spans with Goal (the goal of the
// fillet at the leads' outer end) and F and P, brought to the 0.05 grid by Rounding. Not while Z
// was given.
template <class TPackage, class TFootprint>
void Calc_QuadZmax(TFootprint& Fp, const TPackage& Pkg, long double Goal, TGridRounding Rounding) {
    if (Fp.ZmaxGiven) return;
    Fp.ZEmax = Rounding(ToeLandSpan(Pkg.Emin, Goal, Pkg.CE, Pkg.F, Pkg.P), 0.05L);
    Fp.ZDmax = Rounding(ToeLandSpan(Pkg.Dmin, Goal, Pkg.CD, Pkg.F, Pkg.P), 0.05L);
}

// G across E and D: the heel land spans from the largest inner spacings SEmax, SDmax with Goal (the
// goal of the fillet at the leads' inner end) and F and P, brought to Grid by Rounding. Not while G
// was given.
template <class TPackage, class TFootprint>
void Calc_QuadGmin(TFootprint& Fp, const TPackage& Pkg, long double SEmax, long double SDmax,
                   long double Goal, TGridRounding Rounding, long double Grid) {
    if (Fp.GminGiven) return;
    Fp.GEmin = Rounding(HeelLandSpan(SEmax, Goal, Pkg.CSE, Pkg.F, Pkg.P), Grid);
    Fp.GDmin = Rounding(HeelLandSpan(SDmax, Goal, Pkg.CSD, Pkg.F, Pkg.P), Grid);
}

// C across E and D: Y + G of each direction. Not while the footprint step is off or C was given.
template <class TFootprint>
void Calc_QuadCref(TFootprint& Fp) {
    Calc_Cref(Fp.CEref, Fp.CrefGiven, Fp, Fp.Yref, Fp.GEmin);
    Calc_Cref(Fp.CDref, Fp.CrefGiven, Fp, Fp.Yref, Fp.GDmin);
}

// ---- Formed leads (CQFP, CFP) ----

// The tolerances of the formed lead span Df (CDf), of the heel spacing (CS, from Df's and the lead
// length's ranges) and of the lead width (CB), each while the land it feeds is not given. The lead
// length's bounds are the record's own fields. Compared as in Calc_QuadCompTolerances: Z takes
// Dfmin on its own, the heel spacing Dfmin and the lead length's maximum, X Bmin.
template <class TPackage, class TFootprint, class TPairOf>
void Calc_FormedLeadCompTolerances(TPackage& Pkg, const TFootprint& Fp, const long double& LeadLengthMin,
                                   const long double& LeadLengthMax, TPairOf&& PairOf) {
    if (!Fp.CalculateCompTolerances) return;
    if (!Fp.ZmaxGiven) Pkg.CDf = PairOf(Pkg.Dfmin, Pkg.Dfmax, true).Tolerance();
    if (!Fp.GminGiven) {
        const bool Spacings = Fp.CalculateHeelSpacings;
        Pkg.CS = HeelSpacingTolerance(PairOf(Pkg.Dfmin, Pkg.Dfmax, Spacings).Tolerance(),
                                      PairOf(LeadLengthMin, LeadLengthMax, Spacings).Tolerance());
    }
    if (!Fp.XmaxGiven) Pkg.CB = PairOf(Pkg.Bmin, Pkg.Bmax, Fp.CalculateFootprint).Tolerance();
}

// ---- Lands, outlines and texts in the base records ----

// Pads that would reach under the body: an inner land span below Body is raised to it, not rounded
// again, with the warning "Pads are trimmed to prevent from extending under body" (code 14). True
// when it was raised.
bool RaiseSpanToBody(TFootprintGenerator& Generator, long double& Span, long double Body);

// The thermal land E2t x D2t: the package's thermal pad E2max x D2max on the 0.01 grid, kept 0.3 mm
// clear of the pad rows whose inner land spans are InnerSpanE and InnerSpanD; none (0) without a
// thermal pad, for a pad of no size (cThermalPadOfNoSize), or where nothing is left. Only the
// maxima are read. Not while the footprint step is off or the land was given. A pad that the name
// counts and that has no land is warned after drawing.
void Calc_ThermalLand(TFootprintDefinition& Fp, bool NoLand, long double E2max, long double D2max,
                      long double InnerSpanE, long double InnerSpanD);

template <class TPackage>
void Calc_ThermalLand(TFootprintDefinition& Fp, const TPackage& Pkg, long double InnerSpanE,
                      long double InnerSpanD) {
    Calc_ThermalLand(Fp, !Pkg.ThermalPadExists || cThermalPadOfNoSize<TPackage>(Pkg), Pkg.E2max, Pkg.D2max,
                     InnerSpanE, InnerSpanD);
}

// The silkscreen R1 x R2 inside the pads: 0.8 less than the inner land spans across E and D, on the
// 0.05 grid. Not while the silkscreen step is off or the outline was given.
void Calc_SilkscreenInsidePads(TFootprintDefinition& Fp, long double InnerSpanE, long double InnerSpanD);

// The courtyard V1 x V2 around the pads: the outer land spans across E and D plus twice the
// courtyard excess. Not while the courtyard step is off or the courtyard was given.
void Calc_QuadCourtyard(TFootprintDefinition& Fp, long double OuterSpanE, long double OuterSpanD);

// ---- 3D body ----

// The package list columns that feed the 3D body: its standoff and height, its width and length.
struct TBodyColumns {
    TFewColumns Heights, Width, Length;
};

// Columns, with the body's own size where it is not calculated, else the row's assembly outline
// "A" x "B" for its width and length where the body is taken from that (AssemblyGiven).
TBodyColumns BodyColumnsOf(const TFootprintDefinition& Fp, TBodyColumns Columns);

// Draw draws the footprint with its 3D body Width x Length, when the record enables the body. A
// side that is not above 0 is refused first (EBodyFault, naming that side's columns): the outline
// would be drawn flat or turned over. A body that would stand upside down or has no height names
// the heights' columns.
void DrawWithBody(const TFootprintDefinition& Fp, const TBodyColumns& Columns, long double Width,
                  long double Length, const std::function<void()>& Draw);

// "<Prefix><Pitch>P<SpanE>X<SpanD>X<Height><Suffix>-<Pins><Letter>" with the lengths in whole
// hundredths of a millimetre (Hundredths): the IPC name of a four-sided package.
std::string QuadPackageName(const std::string& Prefix, long double Pitch, long double SpanE,
                            long double SpanD, long double Height, const std::string& Suffix, int64_t Pins,
                            const std::string& Letter);

// ", Thermal Pad <E2t>x<D2t>mm" with two decimals, whatever the sizes, for a package with a
// thermal pad; empty for one without: the description's part for its thermal land.
std::string ThermalLandDescription(bool ThermalPadExists, long double E2t, long double D2t);

}  // namespace tessaly
