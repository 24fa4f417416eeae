#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/sot143_343/FootprintGenerator_SOT143_343.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SOT143ChainTest : public ::testing::Test {
protected:
    SOT143ChainTest() { Generator.SetMessageManager(&Messages); }

    TSOT143_343PackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOT143_343FootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SOT143_343 Generator{"SOT143_343", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step of the chain computed out of order, on the wrong grid or with the wrong
// rounding: the store defaults must give the worked example number for number.
TEST_F(SOT143ChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().Pitch, 1.9L, cTight);
    EXPECT_NEAR(Pkg().Pitch1, 1.7L, cTight);
    EXPECT_NEAR(Fp().Pref, 1.9L, cTight);
    EXPECT_NEAR(Fp().P1ref, 1.7L, cTight);
    EXPECT_NEAR(Pkg().CE, 0.54L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.54L * 0.54L + 2 * 0.3L * 0.3L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.09L, cTight);
    EXPECT_NEAR(Pkg().CB2, 0.13L, cTight);
    EXPECT_NEAR(Pkg().Smin, 1.0L, cTight);
    EXPECT_EQ(Pkg().JTmin, 0.35L);
    EXPECT_EQ(Pkg().JHmin, 0.35L);
    EXPECT_EQ(Pkg().JS1min, 0.03L);
    EXPECT_EQ(Pkg().JS2min, 0.03L);

    EXPECT_NEAR(Fp().Zmax, 3.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);  // 0.3 raised to the assembly width
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    EXPECT_NEAR(Fp().Xmax, 0.6L, cTight);
    EXPECT_NEAR(Fp().X2max, 1.0L, cTight);
    EXPECT_NEAR(Fp().Yref, 1.0L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.4L, cTight);
    EXPECT_NEAR(Fp().R1ref, 1.4L, cTight);
    EXPECT_NEAR(Fp().R2ref, 3.0L, cTight);
    EXPECT_NEAR(Fp().Aref, 1.4L, cTight);
    EXPECT_NEAR(Fp().Bref, 3.04L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, 3.85L, cTight);
    EXPECT_NEAR(Fp().V2ref, 3.6L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 1.4L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 3.04L, cTight);
    EXPECT_TRUE(Generator.SilkscreenEnabled());
    EXPECT_EQ(Generator.Prefix(), "SOT");

    EXPECT_EQ(Generator.Footprint(), "SOT190P237X120-4N");
    EXPECT_EQ(Generator.Desc(), "SOT143, 4-Leads, Body 2.92x2.37mm, Pitch 1.90mm, IPC Medium Density");
    // Reported once, although the G step runs twice.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: Pads are trimmed to prevent from extending under body"});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 14);
}

// Catches a chain that changes its results when run again on its own output.
TEST_F(SOT143ChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TSOT143_343FootprintDefinition First = Fp();
    const std::string FirstName = Generator.Footprint();
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, First.Zmax);
    EXPECT_EQ(Fp().Cref, First.Cref);
    EXPECT_EQ(Fp().V2ref, First.V2ref);
    EXPECT_EQ(Fp().P1ref, First.P1ref);
    EXPECT_EQ(Generator.Footprint(), FirstName);
}

// ---- Density levels ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess, Zmax, Xmax, X2max, Yref, Cref, V1ref, V2ref;
    const char* Name;
    const char* DensityName;
};

class SOT143LevelTest : public SOT143ChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a level taking another level's fillet goals, courtyard excess or letter, and a large
// lead side goal not following the thin one.
TEST_P(SOT143LevelTest, LevelGivesItsGoalsExcessAndLetter) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JS1min, Case.Side);
    EXPECT_EQ(Pkg().JS2min, Case.Side);
    EXPECT_NEAR(Fp().CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().X2max, Case.X2max, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("SOT143, 4-Leads, Body 2.92x2.37mm, Pitch 1.90mm, ") + Case.DensityName);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SOT143LevelTest,
    ::testing::Values(TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L, 3.75L, 0.65L, 1.05L, 1.2L, 2.6L, 4.75L, 4.1L,
                                 "SOT190P237X120-4M", "IPC Low Density"},
                      TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 3.35L, 0.6L, 1.0L, 1.0L, 2.4L, 3.85L, 3.6L,
                                 "SOT190P237X120-4N", "IPC Medium Density"},
                      TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L, 2.95L, 0.55L, 0.95L, 0.8L, 2.2L, 3.15L, 3.3L,
                                 "SOT190P237X120-4L", "IPC High Density"}));

// ---- A SOT343 ----

// Catches the variant name not following CompSubType, and a real SOT343 (1.3 mm pitch, large
// lead offset 0.15) computed on the wrong grids: the name and lands of a 2.0 x 1.25 mm package.
TEST_F(SOT143ChainTest, SOT343PackageGivesItsOwnNameAndLands) {
    auto& P = Pkg();
    P.CompSubType = eSOT143_343SubType_SOT343;
    P.Dmin = 1.8L;
    P.Dmax = 2.2L;
    P.E1min = 1.15L;
    P.E1max = 1.35L;
    P.Emin = 1.8L;
    P.Emax = 2.4L;
    P.Lmin = 0.26L;
    P.Lmax = 0.46L;
    P.Bmin = 0.15L;
    P.Bmax = 0.3L;
    P.B2min = 0.35L;
    P.B2max = 0.5L;
    P.Amax = 1.1L;
    P.A1min = 0.0L;
    P.Pitch = 1.3L;
    P.E2 = 0.15L;
    Fp().CalculateSecondaryPitch = true;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    // 1.3 - 0.15 = 1.15, a multiple of 0.05 already.
    EXPECT_NEAR(Fp().P1ref, 1.15L, cTight);
    // Z: 1.8 + 0.7 + sqrt(0.36 + 0.02) = 3.1164 -> 3.1.
    EXPECT_NEAR(Fp().Zmax, 3.1L, cTight);
    // G: 1.8 - 0.92 + CS 0.6633 - 0.7 - 0.6782 = 0.165 -> 0.15, raised to 1.35.
    EXPECT_NEAR(Fp().Gmin, 1.35L, cTight);
    // X: 0.15 + 0.06 + sqrt(0.0225 + 0.02) = 0.4162 -> 0.4; X2 the same on 0.35.
    EXPECT_NEAR(Fp().Xmax, 0.4L, cTight);
    EXPECT_NEAR(Fp().X2max, 0.6L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.9L, cTight);  // (3.1 - 1.35) / 2 = 0.875 -> 0.9
    EXPECT_NEAR(Fp().Cref, 2.25L, cTight);
    EXPECT_EQ(Generator.Footprint(), "SOT130P210X110-4N");
    EXPECT_EQ(Generator.Desc(), "SOT343, 4-Leads, Body 2.00x2.10mm, Pitch 1.30mm, IPC Medium Density");
}

// ---- Secondary pitch ----

struct TSecondaryPitchCase {
    long double E2;
    bool FromFillets;
    long double Pitch1;
};

class SOT143SecondaryPitchTest : public SOT143ChainTest,
                                 public ::testing::WithParamInterface<TSecondaryPitchCase> {};

// Catches a derived secondary pitch rounded when the fillet goals are given (or not rounded when
// they are calculated), and the stored Pitch1 used instead of the offset.
TEST_P(SOT143SecondaryPitchTest, DerivedFromThePitchOffset) {
    const TSecondaryPitchCase& Case = GetParam();
    Fp().CalculateSecondaryPitch = true;
    Fp().CalculateFootprintValuesFromFillets = Case.FromFillets;
    Pkg().E2 = Case.E2;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().Pitch1, Case.Pitch1, cTight);
    EXPECT_NEAR(Fp().P1ref, Case.Pitch1, cTight);
    EXPECT_NEAR(Fp().Pref, 1.9L, cTight);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SOT143SecondaryPitchTest,
                         ::testing::Values(TSecondaryPitchCase{0.2L, true, 1.7L},
                                           TSecondaryPitchCase{0.23L, false, 1.67L},
                                           TSecondaryPitchCase{0.23L, true, 1.65L}));

// ---- Given values and switches ----

// Catches a given G that is recomputed or trimmed, and heel spacing recomputed although G was given.
TEST_F(SOT143ChainTest, GivenInnerSpanIsNeitherRecomputedNorTrimmed) {
    Pkg().Smin = 0.5L;
    Pkg().Smax = 0.6L;
    Fp().GminGiven = true;
    Fp().Gmin = 0.9L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Gmin, 0.9L);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    EXPECT_EQ(Pkg().Smin, 0.5L);
    EXPECT_EQ(Pkg().Smax, 0.6L);
    // Y: (3.35 - 0.9) / 2 = 1.225 -> 1.25.
    EXPECT_NEAR(Fp().Yref, 1.25L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.15L, cTight);
    EXPECT_TRUE(MessageTexts().empty());
}

// Catches Z and G tied to the footprint switch, or X, X2, Y and C computed without it.
TEST_F(SOT143ChainTest, FootprintSwitchOffStillComputesZAndG) {
    Fp().CalculateFootprint = false;
    Fp().Zmax = Fp().Gmin = Fp().Xmax = Fp().X2max = Fp().Yref = Fp().Cref = 0.5L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 3.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);
    EXPECT_EQ(Fp().Xmax, 0.5L);
    EXPECT_EQ(Fp().X2max, 0.5L);
    EXPECT_EQ(Fp().Yref, 0.5L);
    EXPECT_EQ(Fp().Cref, 0.5L);
}

// Catches the courtyard length rounded to the nearest 0.1 instead of up, and its width rounded.
TEST_F(SOT143ChainTest, CourtyardLengthRoundsUpWidthDoesNot) {
    Pkg().Dmax = 3.01L;  // 3.51 -> 3.6
    Pkg().Emin = 2.13L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().V2ref, 3.6L, cTight);
    EXPECT_NEAR(Fp().V1ref, Fp().Zmax + 0.5L, cTight);
    Pkg().Dmax = 3.0L;  // 3.5 exactly stays
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().V2ref, 3.5L, cTight);
}

// Catches a name or description recomputed while the user's texts are to stand.
TEST_F(SOT143ChainTest, NameSwitchOffKeepsTheUsersTexts) {
    Fp().CalculateFootprintNameAndDescription = false;
    Generator.SetFootprint("MY-SOT");
    Generator.SetDesc("mine");
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "MY-SOT");
    EXPECT_EQ(Generator.Desc(), "mine");
}

// ---- Refused input ----

struct TRefusedCase {
    const char* What;
    void (*Spoil)(TSOT143_343PackageDefinition&, TSOT143_343FootprintDefinition&);
    const char* Message;
};

class SOT143RefusedTest : public SOT143ChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches input that would give pads of no size, overlapping or crossed columns, or index the
// name tables out of range, calculated and drawn all the same.
TEST_P(SOT143RefusedTest, RefusedWithTheFieldNamed) {
    const TRefusedCase& Case = GetParam();
    Case.Spoil(Pkg(), Fp());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused()) << Case.What;
    const auto Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + Case.Message), Texts.end())
        << Case.What << ::testing::PrintToString(Texts);
}

INSTANTIATE_TEST_SUITE_P(
    Input, SOT143RefusedTest,
    ::testing::Values(
        TRefusedCase{"zero pitch", [](auto& P, auto&) { P.Pitch = 0; },
                     "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TRefusedCase{"pitch that rounds to zero", [](auto& P, auto&) { P.Pitch = 0.02L; },
                     "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TRefusedCase{"offset as large as the pitch",
                     [](auto& P, auto& F) {
                         P.E2 = 1.92L;
                         F.CalculateSecondaryPitch = true;
                     },
                     "Invalid quantity 0 in field PitchOffset: a length above 0 is accepted"},
        TRefusedCase{"negative lead width",
                     [](auto& P, auto&) {
                         P.Bmin = -1.0L;
                         P.Bmax = -0.9L;
                     },
                     "The pad width X comes out -0.75, too small to draw (columns Bmin, Bmax, "
                     "JS1min, F, P)"},
        TRefusedCase{
            "density level out of range", [](auto& P, auto&) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TRefusedCase{"unknown variant", [](auto& P, auto&) { P.CompSubType = 2; },
                     "Invalid quantity 2 in field CompSubType: a SOT143 (0) or a SOT343 (1) is accepted"},
        TRefusedCase{"length beyond host coordinates", [](auto& P, auto&) { P.Dmax = 1e6L; },
                     "Invalid quantity 1000000 in field Dmax: the host cannot place a length so large"}));

}  // namespace
}  // namespace tessaly
