#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/GridRounding.h"
#include "core/MessageManager.h"
#include "families/sodfl/FootprintGenerator_SODFL.h"
#include "support/GeneratorExpectations.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SODFLChainTest : public ::testing::Test {
protected:
    SODFLChainTest() { Generator.SetMessageManager(&Messages); }

    TSODFLPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSODFLFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    TMessageManager Messages;
    TFootprintGenerator_SODFL Generator{"SODFL", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The store defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double JTmin, JSmin, CYExcess;
    long double Zmax, Xmax, Yref, Cref, V1ref, V2ref;
    const char* Name;
    const char* Density;
};

void PrintTo(const TLevelCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SODFLLevelTest : public SODFLChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches any step out of order, on the wrong grid or with the wrong rounding, a goal or courtyard
// excess of the wrong level, an unrounded courtyard length, and the name's figures.
TEST_P(SODFLLevelTest, StoreDefaults) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    EXPECT_EQ(Generator.Footprint(), "SODFL127P600-8N");
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Fp().Aref, 4.6L, cTight);
    EXPECT_NEAR(Fp().Bref, 3.95L, cTight);
    EXPECT_NEAR(Pkg().CE, 0.5L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(1.375L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.25L, cTight);
    EXPECT_NEAR(Pkg().Smin, 2.1L, cTight);
    EXPECT_NEAR(Pkg().Smax, 2.1L + std::sqrt(1.375L), cTight);
    EXPECT_EQ(Pkg().JTmin, Case.JTmin);
    EXPECT_EQ(Pkg().JHmin, 0);
    EXPECT_EQ(Pkg().JSmin, Case.JSmin);
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, 2.1L, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().R1ref, 4.6L, cTight);
    EXPECT_NEAR(Fp().R2ref, 4.0L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 4.6L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 3.95L, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(), std::string("SODFL, 2-Leads, Body 3.63x5.35mm, ") + Case.Density);
    EXPECT_TRUE(Messages.GetLastMessage().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, SODFLLevelTest, ::testing::Values(
    //         lvl  JT     JS      CY     Z     X      Y      C      V1    V2
    TLevelCase{0, 0.30L,  0.05L, 0.2L,  6.2L, 2.35L, 2.05L, 4.15L, 6.6L, 4.4L, "SODFL535X110-2M", "IPC Low Density"},
    TLevelCase{1, 0.20L,  0.0L,  0.15L, 6.0L, 2.25L, 1.95L, 4.05L, 6.3L, 4.3L, "SODFL535X110-2N", "IPC Medium Density"},
    TLevelCase{2, 0.10L, -0.05L, 0.1L,  5.8L, 2.15L, 1.85L, 3.95L, 6.0L, 4.2L, "SODFL535X110-2L", "IPC High Density"}),
    [](const ::testing::TestParamInfo<TLevelCase>& Info) { return "Level" + std::to_string(Info.param.Level); });
// clang-format on

// Catches a chain that changes its results when run again on its own output.
TEST_F(SODFLChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TSODFLFootprintDefinition First = Fp();
    Generator.CalculateEverything();
    for (auto Field : {&TSODFLFootprintDefinition::Zmax, &TSODFLFootprintDefinition::Gmin,
                       &TSODFLFootprintDefinition::Xmax, &TSODFLFootprintDefinition::Yref,
                       &TSODFLFootprintDefinition::Cref})
        EXPECT_EQ(Fp().*Field, First.*Field);
    EXPECT_EQ(Fp().V1ref, First.V1ref);
    EXPECT_EQ(Fp().Footprint, First.Footprint);
}

// ---- Steps of the family's own ----

// Catches the outline kept for a body too narrow beside the lands, a body exactly 0.8 wider left
// without one by binary noise, and the length cleared or recalculated without an outline.
TEST_F(SODFLChainTest, SilkscreenOutlineByTheBodyBesideTheLands) {
    Generator.CalculateEverything();  // X 2.25
    struct TCase {
        long double Dmax;
        long double R1ref, R2ref;
    };
    for (const TCase& Case : {TCase{3.05L, 4.6L, 3.1L}, TCase{3.0L, 0, 3.1L}, TCase{3.6L, 4.6L, 3.6L}}) {
        Pkg().Dmax = Case.Dmax;
        Generator.CalculateEverything();
        ASSERT_NEAR(Fp().Xmax, 2.25L, cTight);
        EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight) << static_cast<double>(Case.Dmax);
        EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight) << static_cast<double>(Case.Dmax);
    }
}

// Catches Z and G gated by the footprint switch, which holds only X, Y and C.
TEST_F(SODFLChainTest, WithoutFootprintCalculationOnlyTheSpansFollowThePackage) {
    Fp().CalculateFootprint = false;
    Pkg().Emin = 5.3L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 6.05L, cTight);  // 5.3 + 0.4 + sqrt(0.09 + 0.02), on 0.05
    EXPECT_NEAR(Fp().Gmin, RoundToGrid(5.3L - 3.0L + std::sqrt(0.09L + 1.125L) - std::sqrt(1.235L), 0.05L),
                cTight);
    EXPECT_EQ(Fp().Xmax, 1.0L);
    EXPECT_EQ(Fp().Yref, 2.4L);
    EXPECT_EQ(Fp().Cref, 5.8L);
}

// Catches a heel spacing recalculated although the gap is given.
TEST_F(SODFLChainTest, AGivenGapHoldsTheHeelSpacing) {
    Fp().GminGiven = true;
    Fp().Gmin = 2.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().Smin, 1.1L);
    EXPECT_EQ(Pkg().Smax, 1.47L);
    EXPECT_EQ(Fp().Gmin, 2.0L);
    EXPECT_NEAR(Fp().Yref, 2.0L, cTight);  // (6.0 - 2.0) / 2
}

// Catches the courtyard excess of the base table, and one given by the row recalculated.
TEST_F(SODFLChainTest, CourtyardExcessByLevel) {
    for (const auto& [Level, Excess] : {std::pair{0, 0.2L}, std::pair{1, 0.15L}, std::pair{2, 0.1L}})
        EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(Level), Excess);
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(3), 0.05L);
    Fp().CYExcessGiven = true;
    Fp().CYExcess = 0.4L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().CYExcess, 0.4L);
    EXPECT_NEAR(Fp().V1ref, 6.8L, cTight);
}

// ---- Names and texts ----

// Catches the letter left out with the fillet switch off (it follows every calculation here), the
// stored goals replaced then, and the figures rounded away from even or by binary noise.
TEST_F(SODFLChainTest, NamesAndLetters) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SODFL535X110-2L");
    EXPECT_EQ(Pkg().JTmin, 0.38L);
    EXPECT_EQ(Generator.Prefix(), "SODFL");

    Fp().CalculateFootprintValuesFromFillets = true;
    for (const auto& [Emax, Amax, Name] :
         {std::tuple{5.65L, 1.1L, "SODFL538X110-2L"}, std::tuple{5.75L, 0.985L, "SODFL542X98-2L"},
          std::tuple{5.6L, 0.975L, "SODFL535X98-2L"}}) {
        Pkg().Emax = Emax;
        Pkg().Amax = Amax;
        Generator.CalculateEverything();
        EXPECT_EQ(Generator.Footprint(), Name);
    }

    Fp().CalculateFootprintNameAndDescription = false;
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SODFL535X98-2L");
}

// Catches a changed identity text, page count or caption.
TEST_F(SODFLChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "SODFL");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Small Outline Diode, Flat Lead");
    EXPECT_EQ(Generator.GetIncludedPackages(), "SODFL");
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "");  // no pages, no texts

    TFootprintGenerator_SODFL Wizard("SODFL", {}, nullptr, true, eStoreMode_Batch);
    const std::string& More = test::cReviewSentence;
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"SODFL Package Dimensions", "Enter the required package values."},
        {"SODFL Package Heel Spacing", "Enter the heel spacing values."},
        {"SODFL Solder Fillets", "Enter the required fillet values."},
        {"SODFL Component Tolerances", "Enter the required package values."},
        {"SODFL IPC Tolerances", "Enter the required tolerance values."},
        {"SODFL Footprint Dimensions",
         "The footprint dimensions can now be inferred from the package dimensions." + More},
        {"SODFL Silkscreen Dimensions",
         "The silkscreen dimensions can now be inferred from the package dimensions." + More},
        {"SODFL Courtyard, Assembly and Component Body Information",
         "The mechanical dimensions can now be inferred from the package dimensions." + More},
        {"SODFL Footprint Description",
         "The footprint values can now be inferred from the package dimensions." + More},
    };
    test::ExpectPageTexts(Wizard, Expected);
}

// ---- Refused input ----

// Catches values that index the tables out of range, overflow host coordinates or give lands that
// cannot be drawn being calculated all the same.
TEST_F(SODFLChainTest, RefusedInputLeavesThePatternAlone) {
    const std::vector<test::TSpoiltRecord<TFootprintGenerator_SODFL>> Cases = {
        {[](TFootprintGenerator_SODFL& G) { G.PackageDef()->DensityLevel = -1; },
         "Error: Invalid quantity -1 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        {[](TFootprintGenerator_SODFL& G) { G.PackageDef()->E1max = -6000; },
         "Error: Invalid quantity -6000 in field E1max: the host cannot place a length so large"},
        {[](TFootprintGenerator_SODFL& G) {
             G.PackageDef()->Bmin = std::numeric_limits<long double>::quiet_NaN();
         },
         "Error: Invalid quantity NAN in field Bmin: the host cannot place a length so large"},
        {[](TFootprintGenerator_SODFL& G) {
             G.FootprintDef()->ZmaxGiven = G.FootprintDef()->GminGiven = true;
             G.FootprintDef()->Zmax = 2.0L;
             G.FootprintDef()->Gmin = 3.0L;
         },
         "Error: its land length comes out -0.5, which cannot be drawn (columns Z, G)"},
        {[](TFootprintGenerator_SODFL& G) {
             G.FootprintDef()->CrefGiven = true;
             G.FootprintDef()->Cref = 1e7L;
         },
         "Error: Invalid quantity 10000000 in field C: the host cannot place a length so large"},
    };
    test::ExpectEachRefused("SODFL", Cases);
    // A level out of range sets no goal, letter or prefix.
    EXPECT_FALSE(Generator.GetState_FilletValues(3));
    EXPECT_EQ(Pkg().JTmin, 0.38L);
    EXPECT_EQ(Fp().DensityLevel, "");
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_SODFL {
public:
    using TFootprintGenerator_SODFL::GetModelParameters;
    using TFootprintGenerator_SODFL::TFootprintGenerator_SODFL;
};

// Catches a parameter renamed, reordered or printed with binary noise.
TEST(SODFLModelTest, ModelParametersOfTheStoreDefaults) {
    TModelParametersProbe Generator("SODFL", {}, nullptr, false, eStoreMode_Batch);
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=1.1|StandoffHeight=0|BodyWidth=4.6|bodyLength=3.95|LeadSpan=5.35|LeadWidth=2.075|"
              "LeadLength=1.125|LeadThickness=0.2");
}

}  // namespace
}  // namespace tessaly
