#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GridRounding.h"
#include "core/MessageManager.h"
#include "families/bga/FootprintGenerator_BGA.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values: the 9 x 9 package of the worked examples,
// with the reduction option on.
class BGAChainTest : public ::testing::Test {
protected:
    BGAChainTest() { Generator.SetMessageManager(&Messages); }

    TBGAPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TBGAFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_BGA Generator{"BGA", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step computed out of order, on the wrong grid or from the wrong field: the defaults
// must give the worked example number for number.
TEST_F(BGAChainTest, DefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Fp().C1, 8.0L, cTight);
    EXPECT_NEAR(Fp().C2, 8.0L, cTight);
    EXPECT_NEAR(Fp().Aref, 11.0L, cTight);
    EXPECT_NEAR(Fp().Bref, 11.0L, cTight);
    EXPECT_NEAR(Fp().R1ref, 11.0L, cTight);
    EXPECT_NEAR(Fp().R2ref, 11.0L, cTight);
    EXPECT_EQ(Pkg().XmaxTemp, 0.50L);
    EXPECT_EQ(Pkg().XminTemp, 0.40L);
    EXPECT_NEAR(Pkg().Reduction, 0.83L, cTight);
    EXPECT_EQ(Pkg().ReductionValue, 17);
    EXPECT_FALSE(Pkg().BnomJustChanged);
    EXPECT_NEAR(Pkg().XvarTemp, 0.5L, cTight);
    EXPECT_NEAR(Fp().Xref, 0.5L, cTight);
    EXPECT_EQ(Fp().CYExcess, 0.25L);
    EXPECT_NEAR(Fp().V1ref, 11.5L, cTight);
    EXPECT_NEAR(Fp().V2ref, 11.5L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 11.0L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 11.0L, cTight);
    EXPECT_TRUE(Fp().SilkscreenEnabled);
    EXPECT_EQ(Generator.Footprint(), "BGA81C100P9X9_1100X1100X350");
    EXPECT_EQ(Generator.Desc(), "BGA, 81-Leads, Body 11.00x11.00mmx3.50mm, Pitch 1.00mm");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches a chain that changes its results when run again on its own output (the percentage, once
// taken from the band, stays the user's).
TEST_F(BGAChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TBGAFootprintDefinition First = Fp();
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Xref, First.Xref);
    EXPECT_EQ(Fp().V1ref, First.V1ref);
    EXPECT_EQ(Pkg().ReductionValue, 17);
    EXPECT_EQ(Generator.Footprint(), First.Footprint);
}

// ---- The land ----

enum TLandOption { eNoOption, eMMC, eLMC, eReductionOption };

struct TLandCase {
    const char* Label;
    long double Bnom;
    TLandOption Option;
    long double XmaxTemp, XminTemp;
    int32_t ReductionValue;  // the band's percentage, taken on a newly entered diameter
    long double Xref;
};

class BGALandTest : public BGAChainTest, public ::testing::WithParamInterface<TLandCase> {};

// Catches a band boundary on the wrong side, the two band tables mixed up, a percentage rounded
// halves up, and an option other than the chosen one deciding the land.
TEST_P(BGALandTest, BallDiameterAndOptionGiveTheLand) {
    const TLandCase& Case = GetParam();
    Pkg().Bnom = Case.Bnom;
    Pkg().ReductionEnabled = Case.Option == eReductionOption;
    Pkg().MMCEnabled = Case.Option == eMMC;
    Pkg().LMCEnabled = Case.Option == eLMC;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().XmaxTemp, Case.XmaxTemp, cTight);
    EXPECT_NEAR(Pkg().XminTemp, Case.XminTemp, cTight);
    EXPECT_EQ(Pkg().ReductionValue, Case.ReductionValue);
    EXPECT_NEAR(Fp().Xref, Case.Xref, cTight);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bands, BGALandTest, ::testing::Values(
    TLandCase{"Defaults",           0.6L,   eReductionOption, 0.50L,  0.40L,  17, 0.5L},
    TLandCase{"MaximumMaterial",    0.45L,  eMMC,             0.40L,  0.30L,  10, 0.40L},
    TLandCase{"LeastMaterial",      0.45L,  eLMC,             0.40L,  0.30L,  10, 0.30L},
    // 12.5 rounds to 12: 0.88 x 0.40 = 0.352 to 0.01.
    TLandCase{"HalfPercentToEven",  0.40L,  eReductionOption, 0.35L,  0.25L,  12, 0.35L},
    // The upper bound belongs to the band below it.
    TLandCase{"BoundInBandBelow",   0.74L,  eNoOption,        0.50L,  0.40L,  17, 0.6L},
    TLandCase{"AboveTheTopBound",   0.741L, eNoOption,        0.60L,  0.50L,  20, 0.6L},
    // The limits table has a bound at 0.49, the ratio table none: 0.48 x 0.9.
    TLandCase{"RatioWithoutBound",  0.48L,  eNoOption,        0.40L,  0.30L,  10, 0.45L},
    TLandCase{"SmallBall",          0.12L,  eNoOption,        0.108L, 0.096L, 33, 0.1L},
    TLandCase{"BandLandOnItsGrid",  0.33L,  eNoOption,        0.25L,  0.20L,  17, 0.25L}
), [](const ::testing::TestParamInfo<TLandCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches the percentage taken from the band again after the user changed it, and the land from
// the percentage rounded on the wrong grid.
TEST_F(BGAChainTest, PercentageStaysTheUsersOnceTaken) {
    Generator.CalculateEverything();
    Pkg().ReductionValue = 30;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().Reduction, 0.7L, cTight);
    EXPECT_NEAR(Fp().Xref, 0.42L, cTight);
}

// Catches a given land overwritten by any land step, the percentage consumed with it.
TEST_F(BGAChainTest, GivenLandIsLeftAlone) {
    Fp().XrefGiven = true;
    Fp().Xref = 0.37L;
    Pkg().MMCEnabled = true;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Xref, 0.37L);
    EXPECT_EQ(Pkg().XmaxTemp, 0);
    EXPECT_EQ(Pkg().Reduction, 0.83L);
    EXPECT_TRUE(Pkg().BnomJustChanged);
}

// ---- Courtyard ----

struct TExcessCase {
    bool LevelGiven;
    int32_t Level;
    long double Width, Length;  // the assembly outline, given
    long double CYExcess;
};

class BGAExcessTest : public BGAChainTest, public ::testing::WithParamInterface<TExcessCase> {};

// Catches the excess taken from the level when none was given (or the other way round), and the
// body-size bounds on the wrong side.
TEST_P(BGAExcessTest, ExcessFollowsTheLevelOrTheBodySize) {
    const TExcessCase& Case = GetParam();
    Pkg().DensityLevelGiven = Case.LevelGiven;
    Pkg().DensityLevel = Case.Level;
    Fp().AssemblyGiven = true;
    Fp().Aref = Case.Width;
    Fp().Bref = Case.Length;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    // The courtyard follows the package's body, not the assembly outline.
    EXPECT_NEAR(Fp().V1ref, RoundUpToGrid(11.0L + 2 * Case.CYExcess, 0.05L), cTight);
}

INSTANTIATE_TEST_SUITE_P(
    Excess, BGAExcessTest,
    ::testing::Values(TExcessCase{true, 0, 11, 11, 0.5L}, TExcessCase{true, 1, 11, 11, 0.25L},
                      TExcessCase{true, 2, 11, 11, 0.1L}, TExcessCase{false, 1, 3, 3, 0.1L},
                      TExcessCase{false, 1, 3, 3.01L, 0.25L}, TExcessCase{false, 1, 5, 5, 0.25L},
                      TExcessCase{false, 1, 5, 5.001L, 0.5L}));

// Catches the courtyard grid rounding down, and the body taken from the package while the assembly
// outline was given.
TEST_F(BGAChainTest, CourtyardAndBody) {
    Fp().CYExcessGiven = true;
    Fp().CYExcess = 0.1L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().V1ref, 11.2L, cTight);
    Fp().AssemblyGiven = true;
    Fp().Aref = 10.5L;
    Fp().Bref = 10.25L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().ComponentBodyWidth, 10.5L);
    EXPECT_EQ(Fp().ComponentBodyLength, 10.25L);
}

// ---- Names, texts and model ----

struct TNameCase {
    const char* Label;
    std::function<void(TBGAPackageDefinition&, TBGAFootprintDefinition&)> Change;
    const char* Name;
    const char* Description;
};

class BGANameTest : public BGAChainTest, public ::testing::WithParamInterface<TNameCase> {};

// Catches a figure of the name from the wrong field or rounded halves up, the stagger letter
// missing, and the second pitch in the name or missing from the description.
TEST_P(BGANameTest, NameAndDescription) {
    GetParam().Change(Pkg(), Fp());
    Generator.FillPadArray();
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Generator.Footprint(), GetParam().Name);
    EXPECT_EQ(Generator.Desc(), GetParam().Description);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, BGANameTest, ::testing::Values(
    TNameCase{"Staggered", [](auto&, auto& F) { F.GridType = eStaggered; },
              "BGAS81C100P9X9_1100X1100X350", "BGA, 81-Leads, Body 11.00x11.00mmx3.50mm, Pitch 1.00mm"},
    TNameCase{"SecondPitch", [](auto& P, auto&) { P.PitchE = 0.8L; },
              "BGA81C100P9X9_1100X1100X350", "BGA, 81-Leads, Body 11.00x11.00mmx3.50mm, Pitch 1.00/0.80mm"},
    // Columns before rows; width before length; balls and described balls apart.
    TNameCase{"Rectangular", [](auto& P, auto& F) {
                  P.Rows = 16; P.Columns = 9; P.PinCount = 96; F.Nref = 95; P.PitchD = P.PitchE = 0.8L;
                  P.Dmin = 13.9L; P.Dmax = 14.1L; P.Emin = 8.9L; P.Emax = 9.1L; P.Amax = 1.2L; },
              "BGA96C80P9X16_900X1400X120", "BGA, 95-Leads, Body 9.00x14.00mmx1.20mm, Pitch 0.80mm"},
    TNameCase{"HalvesToEven", [](auto& P, auto&) { P.Emin = P.Emax = 11.125L; P.Amax = 0.125L; P.A1min = 0.1L; },
              "BGA81C100P9X9_1112X1100X12", "BGA, 81-Leads, Body 11.13x11.00mmx0.13mm, Pitch 1.00mm"}
), [](const ::testing::TestParamInfo<TNameCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a name or description switch that does not hold the texts.
TEST_F(BGAChainTest, NameSwitchKeepsTheTexts) {
    Fp().CalculateFootprintNameAndDescription = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "BGA100P9X9-81A");
    EXPECT_EQ(Generator.Desc(), "");
}

// Catches a parameter misnamed, out of the modeler's order, or from the wrong field, and a map's
// absent positions counted in another order.
class BGAModelTest : public TFootprintGenerator_BGA {
public:
    BGAModelTest() : TFootprintGenerator_BGA("BGA", {}, nullptr, false, eStoreMode_Batch) {}
    using TFootprintGenerator_BGA::GetModelParameters;
};

TEST(BGAModelParametersTest, ParametersInTheModelersOrder) {
    BGAModelTest Generator;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=3.5|StandoffHeight=0.3|BodyWidth=11|bodyLength=11|Pitch=1|ColumnGridWidth=8|"
              "RowGridWidth=8|RowCount=9|ColumnCount=9|BallDiameter=0.6|TrimmedPins= ");
    Generator.PackageDef()->Rows = 3;
    Generator.PackageDef()->Columns = 4;
    Generator.FootprintDef()->MatrixType = ePerimeter;
    Generator.FootprintDef()->DepopulatedPins = {"2:2", "1:4", "3:1"};
    Generator.FillPadArray();
    const std::string Parameters = Generator.GetModelParameters();
    EXPECT_EQ(Parameters.substr(Parameters.find("RowCount")),
              "RowCount=3|ColumnCount=4|BallDiameter=0.6|TrimmedPins=3,5,8");
}

// Catches texts of another family and a page list of another length or caption.
TEST(BGAPagesTest, TextsAndPageList) {
    TFootprintGenerator_BGA Generator("BGA", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "BGA");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Ball Grid Array");
    EXPECT_EQ(Generator.GetIncludedPackages(), "BGA, CGA");
    ASSERT_EQ(Generator.GetFrameCount(), 6);
    const std::vector<std::string> Captions = {"BGA Package Dimensions",
                                               "BGA Package Layout Options",
                                               "BGA Pads Diameter",
                                               "BGA Silkscreen Dimensions",
                                               "BGA Courtyard, Assembly and Component Body Information",
                                               "BGA Footprint Description"};
    for (int32_t I = 0; I < 6; ++I) {
        EXPECT_EQ(Generator.GetFrameInformation(I).Caption, Captions[I]);
        EXPECT_EQ(Generator.GetFrameInformation(I).Frame, nullptr);
    }
    EXPECT_EQ(Generator.GetFrameInformation(0).Instructions, "Enter the required package values");
    EXPECT_EQ(
        Generator.GetFrameInformation(1).Instructions,
        "These options allow the basic ball layout for the package to be manipulated by adding or removing "
        "balls, and changing between Staggered or Plain grid types.");
    EXPECT_EQ(Generator.GetFrameInformation(2).Instructions,
              "Select the required options to specify the pads diameter");
    EXPECT_EQ(Generator.GetFrameInformation(5).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Generator.GetFrameInformation(6).Caption, "");

    // Without pages: six entries, no captions.
    TFootprintGenerator_BGA Batch("BGA", {}, nullptr, false, eStoreMode_Batch);
    ASSERT_EQ(Batch.GetFrameCount(), 6);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// ---- Refused input ----

struct TRefusedCase {
    const char* Label;
    std::function<void(TBGAPackageDefinition&, TBGAFootprintDefinition&)> Change;
    const char* Message;
};

class BGARefusedTest : public BGAChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches a grid that would loop long or place nothing, a name counting more balls than the grid has,
// a pitch that stacks the pads, and a value without a host coordinate reaching the drawing: each is
// refused by name and the records stay as they were.
TEST_P(BGARefusedTest, ValueIsRefusedByName) {
    GetParam().Change(Pkg(), Fp());
    Generator.FillPadArray();
    const TBGAFootprintDefinition Before = Fp();
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Message), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Fp().Xref, Before.Xref);
    EXPECT_EQ(Fp().V1ref, Before.V1ref);
    EXPECT_EQ(Generator.Footprint(), Before.Footprint);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Refused, BGARefusedTest, ::testing::Values(
    TRefusedCase{"NoRows", [](auto& P, auto&) { P.Rows = 0; }, "Invalid quantity 0 in field Rows: a whole number from 1 to 200 is accepted"},
    TRefusedCase{"TooManyColumns", [](auto& P, auto&) { P.Columns = 100000; },
                 "Invalid quantity 100000 in field Columns: a whole number from 1 to 200 is accepted"},
    TRefusedCase{"MoreBallsThanPositions", [](auto& P, auto&) { P.PinCount = 82; },
                 "Invalid quantity 82 in field PinCount: a whole number from 1 to 81 is accepted"},
    TRefusedCase{"NoBalls", [](auto& P, auto&) { P.PinCount = 0; }, "Invalid quantity 0 in field PinCount: a whole number from 1 to 81 is accepted"},
    TRefusedCase{"ZeroPitch", [](auto& P, auto&) { P.PitchD = 0; }, "Invalid quantity 0 in field PitchD: a length above 0 is accepted"},
    TRefusedCase{"NegativePitch", [](auto& P, auto&) { P.PitchE = -1; }, "Invalid quantity -1 in field PitchE: a length above 0 is accepted"},
    TRefusedCase{"NoBall", [](auto& P, auto&) { P.Bnom = 0; }, "Invalid quantity 0 in field Bnom: the lands are sized from Bnom, which must be above 0"},
    TRefusedCase{"DensityLevel", [](auto& P, auto&) { P.DensityLevel = 3; },
                 "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
    TRefusedCase{"NoHostCoordinate", [](auto& P, auto&) { P.Dmax = 1e9L; },
                 "Invalid quantity 1000000000 in field Dmax: the host cannot place a length so large"},
    TRefusedCase{"NotANumber", [](auto& P, auto&) { P.E1ave = std::numeric_limits<long double>::quiet_NaN(); },
                 "Invalid quantity NAN in field E1ave: the host cannot place a length so large"}
), [](const ::testing::TestParamInfo<TRefusedCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a land that comes out of nothing drawn, and pads placed beyond the host's coordinates.
TEST_F(BGAChainTest, LandValuesThatCannotBeDrawnAreRefused) {
    Fp().XrefGiven = true;
    Fp().Xref = 0;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity 0 in field X: a length above 0 is accepted");

    Fp().Xref = 0.5L;
    Pkg().PitchD = 50;
    Pkg().Rows = 200;
    Pkg().PinCount = 81;
    Fp().PDref = 50;
    Generator.FillPadArray();
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity 50 in field Pref: the host cannot place a grid so large");
}

// Catches a map left from another grid being drawn: the grid changed, the map was not rebuilt.
TEST_F(BGAChainTest, MapOfAnotherGridIsRefusedUntilRebuilt) {
    Pkg().Rows = 10;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity 9x9 in field PadArray: a ball map of the grid's rows and columns is "
              "accepted");
    Generator.FillPadArray();
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Generator.Footprint(), "BGA81C100P9X10_1100X1100X350");
}

}  // namespace
}  // namespace tessaly
