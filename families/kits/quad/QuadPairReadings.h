// The pairs of bounds that the quad, flat-pack, J-lead, castellated and tab families read alike
// (TFamilyGeneratorBase::PairReadings), each listed once here, and the test of a thermal pad that
// gives its pairs a meaning of their own.
#pragma once

#include <cmath>

#include "core/FamilyGenerator.h"

namespace tessaly {

// A thermal pad of 0.01 mm or less either way, of either sign, has no land: the families with a
// package thermal pad (QFP, CQFP, LeadlessCC) draw none, while the name still counts the pad.
template <class TPackage>
inline constexpr TChainTest<TPackage> cThermalPadOfNoSize{
    {"`E2max` or `D2max` of 0.01 or less, of either sign",
     "no thermal pad land; the name still counts the pad, and the footprint is made with a warning"},
    [](const TPackage& P) { return std::fabs(P.E2max) <= 0.01L || std::fabs(P.D2max) <= 0.01L; }};

// The lead width B as the land width's source.
inline constexpr TPairReading cQuadLeadWidthPair{
    "Bmin", "Bmax", TPairReadingKind::eCompared,
    "`Bmin` is read on its own beside the tolerance of B, for the land width X"};

// The lead length L as the heel spacing's source: of two facing rows, and of four sides.
inline constexpr TPairReading cQuadRowLeadLengthPair{
    "Lmin", "Lmax", TPairReadingKind::eCompared,
    "`Lmax` is read on its own beside the tolerance of L, for the heel spacing S"};
inline constexpr TPairReading cQuadLeadLengthPair{
    "Lmin", "Lmax", TPairReadingKind::eCompared,
    "`Lmax` is read on its own beside the tolerance of L, for the heel spacings SE and SD"};

// The body length D of the flat-pack, J-lead and tab families, whose outlines take its maximum.
inline constexpr TPairReading cQuadBodyLengthPair{
    "Dmin", "Dmax", TPairReadingKind::eCompared,
    "read as its mean, for the description; `Dmax` by itself sizes the body, its outlines and the courtyard"};

// A body width E1 whose maximum the body and its assembly outline take.
inline constexpr TPairReading cQuadBodyWidthPair{"E1min", "E1max", TPairReadingKind::eCompared,
                                                 "`E1max` by itself sizes the body and its assembly outline"};

// The package has no thermal pad, or one of no size (cThermalPadOfNoSize): its bounds size no land.
template <class TPackage>
bool QuadThermalPadWithoutLand(const TPackageDefinition& Package) {
    const auto& Pkg = static_cast<const TPackage&>(Package);
    return !Pkg.ThermalPadExists || cThermalPadOfNoSize<TPackage>(Pkg);
}

// The package's thermal pad, whose maxima alone size its land.
template <class TPackage>
inline constexpr TPairReading cQuadThermalPadWidthPair{
    "E2min", "E2max", TPairReadingKind::eCompared,
    "`E2max` by itself sizes the thermal pad land; not compared where the package has no thermal pad, or one "
    "of no size",
    &QuadThermalPadWithoutLand<TPackage>};
template <class TPackage>
inline constexpr TPairReading cQuadThermalPadLengthPair{
    "D2min", "D2max", TPairReadingKind::eCompared,
    "`D2max` by itself sizes the thermal pad land; not compared where the package has no thermal pad, or one "
    "of no size",
    &QuadThermalPadWithoutLand<TPackage>};

}  // namespace tessaly
