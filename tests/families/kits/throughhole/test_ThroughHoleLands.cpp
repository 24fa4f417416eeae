#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

struct TDrillCase {
    const char* Rule;
    long double Bmin, Bmax, cmin, cmax;
    long double Drill;
};

// Catches a drill rule swapped for another, a diagonal rounded up where it is truncated (or the
// other way round), the 0.6 floor applied where it does not belong, and the 0.1 added to the wrong
// thickness: the worked examples of the families, one row each.
class DrillRuleTest : public ::testing::TestWithParam<TDrillCase> {};

TEST_P(DrillRuleTest, WorkedExample) {
    const TDrillCase& C = GetParam();
    const std::string Rule = C.Rule;
    long double Drill = 0;
    if (Rule == "round")
        Drill = RoundLeadDrill(C.Bmax);
    else if (Rule == "flat")
        Drill = FlatLeadDrill(C.Bmax, C.cmin, C.cmax);
    else
        Drill = RectangularLeadDrill(C.Bmin, C.Bmax, C.cmin, C.cmax);
    EXPECT_NEAR(Drill, C.Drill, cTight);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, DrillRuleTest, ::testing::Values(
    TDrillCase{"round", 0, 0.15L, 0, 0, 0.6L},        // CAN: a thin lead drills 0.6 (pads 1.2)
    TDrillCase{"round", 0, 0.45L, 0, 0, 0.8L},        // CAN: 0.75 up to 0.8 (pads 1.4)
    TDrillCase{"round", 0, 0.56L, 0, 0, 0.9L},        // PDIP lead
    TDrillCase{"round", 0, 0.1L, 0, 0, 0.6L},         // FM mounting hole Pmax 0.1
    TDrillCase{"round", 0, 3.2L, 0, 0, 3.5L},         // FM mounting hole Pmax 3.2
    TDrillCase{"round", 0, 0.7L, 0, 0, 1.0L},         // exactly on the grid stays
    TDrillCase{"flat", 0, 0.5L, 0.25L, 0.25L, 0.6L},  // DIP peg: sqrt(0.5^2 + 0.35^2) = 0.61 down to 0.6
    TDrillCase{"flat", 0, 0.5L, 0, 0.005L, 0.8L},     // DIP peg, round lead: 0.8 up
    TDrillCase{"flat", 0, 0.8L, 0, 0, 1.1L},          // FM round lead
    TDrillCase{"flat", 0, 0.9L, 0.5L, 0.5L, 1.0L},    // FM flat lead: sqrt(1.17) = 1.08 down to 1.0
    TDrillCase{"flat", 0, 0.9L, 0.45L, 0.5L, 1.0L},   // FM: sqrt(1.06) = 1.03, no 0.1 added
    TDrillCase{"rect", 0, 0.5L, 0, 0, 0.8L},          // PCY round lead
    TDrillCase{"rect", 0.4L, 0.5L, 0.3L, 0.4L, 0.8L}  // PCY: 0.570 + 0.071 + 0.1 = 0.741 up to 0.8
));
// clang-format on

struct TPadCase {
    long double Bmin, Bmax, cmin, cmax, Drill;
    long double Pad;
};

class PadSizeTest : public ::testing::TestWithParam<TPadCase> {};

// Catches a band limit taken as "at most" instead of "below", a band skipped, and a round lead
// given a cross-section.
TEST_P(PadSizeTest, AllowanceByCrossSection) {
    const TPadCase& C = GetParam();
    EXPECT_NEAR(ThroughHolePadSize(C.Bmin, C.Bmax, C.cmin, C.cmax, C.Drill), C.Pad, cTight);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bands, PadSizeTest, ::testing::Values(
    TPadCase{0.5L, 0.5L, 0.25L, 0.25L, 0.6L, 1.2L},  // SIP example: g 0.125
    TPadCase{0.8L, 0.8L, 0, 0, 1.1L, 1.7L},          // FM round lead: g 0
    TPadCase{1.0L, 1.0L, 0.65L, 0.65L, 1.0L, 1.7L},  // g 0.65 is not below 0.65
    TPadCase{1.0L, 1.0L, 0.9L, 0.9L, 1.0L, 1.7L},    // g 0.9
    TPadCase{1.0L, 1.0L, 1.1L, 1.1L, 1.0L, 1.8L},    // g 1.1
    TPadCase{1.0L, 1.0L, 1.3L, 1.3L, 1.0L, 1.9L},    // g 1.3
    TPadCase{1.0L, 1.0L, 1.5L, 1.5L, 1.0L, 2.0L},    // g 1.5
    TPadCase{1.0L, 1.0L, 1.7L, 1.7L, 1.0L, 2.1L},    // g 1.7
    TPadCase{1.0L, 1.0L, 2.0L, 2.0L, 1.0L, 2.2L},    // g 2.0
    TPadCase{1.0L, 1.0L, 2.02L, 2.02L, 1.0L, 2.3L}   // g 2.02 and above
));
// clang-format on

// Catches a trim that ignores the 0.3 gap, rounds on the wrong grid, or trims a pad that fits:
// the FM and SIP examples.
TEST(PadTrimTest, PadsKeepTheirGapAlongTheRow) {
    EXPECT_NEAR(PadTrimmedToPitch(1.7L, 1.27L), 0.95L, cTight);  // FM: 0.97 to 0.95
    EXPECT_NEAR(PadTrimmedToPitch(1.4L, 1.27L), 0.95L, cTight);  // SIP
    EXPECT_EQ(PadTrimmedToPitch(1.2L, 2.54L), 1.2L);
    EXPECT_EQ(PadTrimmedToPitch(2.2L, 2.54L), 2.2L);
}

// A record with the lead-row fields of the FM and ZIP packages.
struct TRowsPackage {
    long double Bmin = 0, Bmax = 0, cmin = 0, cmax = 0, Hmax = 0;
    long double H2min = 0, H2max = 0, N2min = 0, N2max = 0, Y2min = 0, Y2max = 0, Nmin = 0, Nmax = 0;
    long double H3min = 0, H3max = 0, H4min = 0, H4max = 0, N4min = 0, N4max = 0, Y4min = 0, Y4max = 0;
};

// One without the N2 and Y2 pairs, as the SIP package.
struct TSingleRowPackage {
    long double Bmin = 0, Bmax = 0, cmin = 0, cmax = 0, Hmax = 0;
    long double H2min = 0, H2max = 0, Nmin = 0, Nmax = 0;
};

// Catches a row placed from the wrong face, by the lead width where the thickness is given, or
// with the tolerances added instead of taken by root-sum-square; and a given H2 recalculated.
TEST(LeadRowTest, FirstRowFromTheFrontFace) {
    TRowsPackage P;
    P.Hmax = 4.5L;
    Calc_H2(P, TPairAsIs{});
    EXPECT_NEAR(P.H2min, 2.25L, cTight);  // the middle of the body, on 0.05
    EXPECT_NEAR(P.H2max, 2.25L, cTight);

    TRowsPackage Near;
    Near.Bmin = 0.4L, Near.Bmax = 0.6L, Near.cmin = 0.2L, Near.cmax = 0.3L;
    Near.N2min = 1.0L, Near.N2max = 1.2L;
    Calc_H2(Near, TPairAsIs{});
    // Centre 1.1 + 0.125; half tolerances 0.1 and 0.025.
    const long double Root = std::sqrt(0.1L * 0.1L + 0.025L * 0.025L);
    EXPECT_NEAR(Near.H2min, 1.225L - Root, cTight);
    EXPECT_NEAR(Near.H2max, 1.225L + Root, cTight);

    TRowsPackage Far = Near;
    Far.N2min = Far.N2max = Far.H2min = Far.H2max = 0;
    Far.Y2min = 1.4L, Far.Y2max = 1.6L;
    Calc_H2(Far, TPairAsIs{});
    EXPECT_NEAR(Far.H2min, 1.375L - Root, cTight);

    // A round lead (no c) is placed by its diameter.
    TSingleRowPackage Round;
    Round.Bmin = 0.4L, Round.Bmax = 0.6L, Round.Nmin = 1.0L, Round.Nmax = 1.0L, Round.Hmax = 9;
    Calc_H2(Round, TPairAsIs{});
    EXPECT_NEAR(Round.H2min, 1.25L - 0.05L, cTight);
    EXPECT_NEAR(Round.H2max, 1.25L + 0.05L, cTight);

    TRowsPackage Given;
    Given.H2min = 1.0L, Given.H2max = 1.2L, Given.Hmax = 4.5L;
    Calc_H2(Given, TPairAsIs{});
    EXPECT_EQ(Given.H2min, 1.0L);
}

// Catches the second row placed without the first, and a second row invented from nothing.
TEST(LeadRowTest, SecondRowFromTheFirstOrItsOwnFaces) {
    TRowsPackage P;
    P.Hmax = 4.5L;
    P.H3min = 2.54L, P.H3max = 2.54L;
    Calc_H4(P, TPairAsIs{});
    EXPECT_NEAR(P.H2min, 2.25L, cTight);  // the first row first
    EXPECT_NEAR(P.H4min, 4.79L, cTight);
    EXPECT_NEAR(P.H4max, 4.79L, cTight);

    TRowsPackage None;
    None.Hmax = 4.5L;
    Calc_H4(None, TPairAsIs{});
    EXPECT_EQ(None.H4min, 0);
    EXPECT_EQ(None.H4max, 0);
}

// The pairs a step reads both bounds of, by their minimums.
struct TPairLog {
    std::vector<const long double*> Read;
    TLengthRange operator()(const long double& Min, const long double& Max) {
        Read.push_back(&Min);
        return {Min, Max};
    }
};

// Catches a pair read where the chain only tests it (a row placed by N2 beside an H2 that is none),
// the lead's thickness read from the wrong pair, a second row kept as the row gives it not read as
// its mean, and the columns that placed a row misnamed (the land checks name them).
TEST(LeadRowTest, PairsReadTogetherAreThoseTheRowIsPlacedBy) {
    TRowsPackage Given;
    Given.H2min = 1.0L, Given.H2max = 1.2L, Given.N2min = 1.0L, Given.N2max = 1.2L;
    TPairLog GivenLog;
    EXPECT_EQ(Calc_H2(Given, GivenLog), (TSourceColumns{"H2min", "H2max"}));
    EXPECT_EQ(GivenLog.Read, (std::vector<const long double*>{&Given.H2min}));

    TRowsPackage ByN2;
    ByN2.H2min = 1.0L, ByN2.N2min = 1.0L, ByN2.N2max = 1.2L, ByN2.Bmin = 0.4L, ByN2.Bmax = 0.6L;
    ByN2.cmin = 0.2L, ByN2.cmax = 0.3L;
    TPairLog ByN2Log;
    EXPECT_EQ(Calc_H2(ByN2, ByN2Log), (TSourceColumns{"N2min", "N2max", "cmin", "cmax"}));
    EXPECT_EQ(ByN2Log.Read, (std::vector<const long double*>{&ByN2.N2min, &ByN2.cmin}));

    // A round lead (no c) is placed by its diameter B.
    TRowsPackage Round = ByN2;
    Round.cmin = Round.cmax = Round.H2max = 0;
    TPairLog RoundLog;
    EXPECT_EQ(Calc_H2(Round, RoundLog), (TSourceColumns{"N2min", "N2max", "Bmin", "Bmax"}));
    EXPECT_EQ(RoundLog.Read, (std::vector<const long double*>{&Round.N2min, &Round.Bmin}));

    TRowsPackage Kept;
    Kept.H4min = 5, Kept.H4max = 0;
    TPairLog KeptLog;
    EXPECT_EQ(Calc_H4(Kept, KeptLog),
              (TSourceColumns{"H4min", "H4max", "H3min", "H3max", "N4min", "N4max", "Y4min", "Y4max"}));
    EXPECT_EQ(KeptLog.Read, (std::vector<const long double*>{&Kept.H4min}));
    EXPECT_EQ(Kept.H4min, 5);  // kept as given
}

}  // namespace
}  // namespace tessaly
