#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GridRounding.h"
#include "core/MessageManager.h"
#include "families/sotfl/FootprintGenerator_SOTFL.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SOTFLChainTest : public ::testing::Test {
protected:
    SOTFLChainTest() { Generator.SetMessageManager(&Messages); }

    TSOTFLPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOTFLFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SOTFL Generator{"SOTFL", {}, nullptr, false, eStoreMode_Batch};
};

// Catches a step out of order, on the wrong grid, with the wrong tolerance or the wrong goals:
// the store defaults must give the worked example number for number.
TEST_F(SOTFLChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().CE, 0.1L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.0132L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.02L, cTight);
    EXPECT_NEAR(Pkg().Smin, 0.63L, cTight);
    EXPECT_NEAR(Pkg().Smax, 0.63L + std::sqrt(0.0132L), cTight);
    EXPECT_EQ(Pkg().JTmin, 0.2L);
    EXPECT_EQ(Pkg().JHmin, 0.0L);
    EXPECT_EQ(Pkg().JSmin, 0.0L);
    EXPECT_NEAR(Fp().Gmin, 0.55L, cTight);
    EXPECT_NEAR(Fp().R1ref, 0.3L, cTight);
    EXPECT_NEAR(Fp().R2ref, 1.7L, cTight);
    EXPECT_NEAR(Fp().Aref, 0.93L, cTight);
    EXPECT_NEAR(Fp().Bref, 1.65L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 0.93L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 1.65L, cTight);
    EXPECT_EQ(Generator.Prefix(), "SOTFL");
    EXPECT_EQ(Generator.Desc(), "SOTFL, 3-Leads, Body 1.60x1.60mm, Pitch 0.50mm, IPC Medium Density");
    EXPECT_TRUE(Generator.SilkscreenEnabled());
    EXPECT_TRUE(MessageTexts().empty());  // no pad trimming in this family
}

// Catches the wrong fillet row or courtyard excess for a level (the generator's own excess is
// 0.5 / 0.25 / 0.1), and a wrong letter or tie rule in the name.
TEST_F(SOTFLChainTest, EachDensityLevelGivesItsWorkedExample) {
    const struct {
        int32_t Level;
        long double Z, X, Y, C, Excess, V1, V2;
        const char* Name;
    } Cases[] = {
        {0, 2.30L, 0.45L, 0.90L, 1.45L, 0.2L, 2.70L, 2.10L, "SOTFL50P160X73-3M"},
        {1, 2.10L, 0.35L, 0.80L, 1.35L, 0.15L, 2.40L, 2.00L, "SOTFL50P160X73-3N"},
        {2, 1.90L, 0.25L, 0.70L, 1.25L, 0.1L, 2.10L, 1.90L, "SOTFL50P160X73-3L"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TFootprintGenerator_SOTFL G("SOTFL", {}, nullptr, false, eStoreMode_Batch);
        G.PackageDef()->DensityLevel = Case.Level;
        G.CalculateEverything();
        const auto& F = *G.FootprintDef();
        EXPECT_NEAR(F.Zmax, Case.Z, cTight);
        EXPECT_NEAR(F.Gmin, 0.55L, cTight);
        EXPECT_NEAR(F.Xmax, Case.X, cTight);
        EXPECT_NEAR(F.Yref, Case.Y, cTight);
        EXPECT_NEAR(F.Cref, Case.C, cTight);
        EXPECT_NEAR(F.CYExcess, Case.Excess, cTight);
        EXPECT_NEAR(F.V1ref, Case.V1, cTight);
        EXPECT_NEAR(F.V2ref, Case.V2, cTight);
        EXPECT_EQ(G.Footprint(), Case.Name);
        EXPECT_EQ(F.DensityLevel, std::string(1, Case.Name[std::string(Case.Name).size() - 1]));
    }
}

// Catches the two-column silkscreen rule applied with the wrong bounds or grid, and an R2
// overwritten when the rectangle is left out.
TEST_F(SOTFLChainTest, TwoColumnSilkscreenFollowsTheInnerSpan) {
    const struct {
        long double G, R1, R2;
    } Cases[] = {
        {0.55L, 0.0L, 9.9L},  // too close: no rectangle, R2 kept
        {0.60L, 0.0L, 9.9L}, {0.70L, 0.1L, 1.7L}, {0.80L, 0.2L, 1.7L}, {1.55L, 0.8L, 1.7L},  // 0.75 goes up
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(static_cast<double>(Case.G));
        TFootprintGenerator_SOTFL G("SOTFL", {}, nullptr, false, eStoreMode_Batch);
        G.PackageDef()->Nref = 6;
        G.FootprintDef()->CompSubType = eSOTFL_6Leads;
        G.FootprintDef()->GminGiven = true;
        G.FootprintDef()->Gmin = Case.G;
        G.FootprintDef()->R2ref = 9.9L;
        G.CalculateEverything();
        ASSERT_FALSE(G.CalculationRefused());
        EXPECT_NEAR(G.FootprintDef()->R1ref, Case.R1, cTight);
        EXPECT_NEAR(G.FootprintDef()->R2ref, Case.R2, cTight);
        EXPECT_EQ(G.Footprint(), "SOTFL50P160X73-6N");
    }
}

// Catches a pitch kept as typed (the name and the pad rows would use 0.954).
TEST_F(SOTFLChainTest, PitchIsKeptOnTheHundredthGrid) {
    Pkg().Pitch = 0.954L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().Pitch, 0.95L, cTight);
    EXPECT_EQ(Generator.Footprint(), "SOTFL95P160X73-3N");
}

// Catches switches that do not hold back their steps: typed pad values must survive while Z and G
// still follow the package; typed goals must survive while the level still sets letter and excess.
TEST_F(SOTFLChainTest, SwitchedOffStepsKeepTypedValues) {
    Fp().CalculateFootprint = false;
    Fp().Xmax = 0.4L;
    Fp().Yref = 0.6L;
    Fp().Cref = 1.5L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Xmax, 0.4L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.6L, cTight);
    EXPECT_NEAR(Fp().Cref, 1.5L, cTight);
    EXPECT_NEAR(Fp().Zmax, 2.10L, cTight);
    EXPECT_NEAR(Fp().Gmin, 0.55L, cTight);

    TFootprintGenerator_SOTFL Goals("SOTFL", {}, nullptr, false, eStoreMode_Batch);
    Goals.FootprintDef()->CalculateFootprintValuesFromFillets = false;
    Goals.PackageDef()->JTmin = 0.5L;
    Goals.PackageDef()->DensityLevel = eDensityLevelC;
    Goals.CalculateEverything();
    EXPECT_EQ(Goals.PackageDef()->JTmin, 0.5L);
    EXPECT_NEAR(Goals.FootprintDef()->Zmax, RoundToGrid(1.55L + 1.0L + std::sqrt(0.03L), 0.05L), cTight);
    EXPECT_NEAR(Goals.FootprintDef()->CYExcess, 0.1L, cTight);
    EXPECT_EQ(Goals.Footprint(), "SOTFL50P160X73-3L");
}

// Catches the generator's default courtyard excess used instead of the family's.
TEST_F(SOTFLChainTest, CourtyardExcessByLevel) {
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(0), 0.2L);
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(1), 0.15L);
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(2), 0.1L);
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(3), 0.05L);
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(-1), 0.05L);
}

// Catches input that would index out of range, stack every pad on one spot, draw pads under a
// name counting other leads, or overflow host coordinates, being calculated all the same.
TEST_F(SOTFLChainTest, UnworkableInputIsRefusedAndLeavesTheRecords) {
    const struct {
        std::function<void(TFootprintGenerator_SOTFL&)> Change;
        const char* Message;
    } Cases[] = {
        {[](auto& G) { G.FootprintDef()->CompSubType = 7; },
         "Error: Invalid quantity 7 in field CompSubType: a variant of 3, 4, 5, 6 or 8 leads is accepted"},
        {[](auto& G) { G.PackageDef()->Nref = 4; },
         "Error: Invalid quantity 4 in field PinCount: only 3, the leads of its variant, is accepted"},
        {[](auto& G) {
             G.PackageDef()->Pitch = 0.004L;
             G.PackageDef()->Bmin = 0.002L;
         },
         "Error: Invalid quantity 0.004 in field Pitch: a pitch of at least 0.005 is accepted"},
        {[](auto& G) { G.PackageDef()->Pitch = -0.5L; },
         "Error: Invalid quantity -0.5 in field Pitch: a pitch of at least 0.005 is accepted"},
        {[](auto& G) { G.PackageDef()->DensityLevel = 5; },
         "Error: Invalid quantity 5 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        {[](auto& G) { G.PackageDef()->Emax = 1e9L; },
         "Error: Invalid quantity 1000000000 in field Emax: the host cannot place a length so large"},
        {[](auto& G) { G.PackageDef()->Emin = std::numeric_limits<long double>::quiet_NaN(); },
         "Error: Invalid quantity NAN in field Emin: the host cannot place a length so large"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Message);
        TMessageManager M;
        TFootprintGenerator_SOTFL G("SOTFL", {}, nullptr, false, eStoreMode_Batch);
        G.SetMessageManager(&M);
        Case.Change(G);
        G.CalculateEverything();
        EXPECT_TRUE(G.CalculationRefused());
        ASSERT_EQ(M.MessageItemCount(), 1);
        EXPECT_EQ(M.GetMessageItem(0)->MessageStr(), Case.Message);
        EXPECT_EQ(M.GetMessageItem(0)->MessageID(), 0);
        EXPECT_EQ(G.Footprint(), "SOTFL127P600-8N");
        EXPECT_EQ(G.FootprintDef()->Zmax, 8.2L);
    }
}

// Catches a given pad length that leaves no pad (Z not beyond G) being drawn.
TEST_F(SOTFLChainTest, GivenLandValuesWithoutAPadAreRefused) {
    Fp().ZmaxGiven = Fp().GminGiven = Fp().YrefGiven = true;
    Fp().Zmax = 1.0L;
    Fp().Gmin = 1.0L;
    Fp().Yref = 0;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Invalid quantity 0 in field Y: a length above 0 is accepted"});
}

// Catches wrong texts in the family list, and page entries made up when no pages were asked for.
TEST(SOTFLGeneratorTest, TextsAndPageEntries) {
    TFootprintGenerator_SOTFL Bare("SOTFL", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Bare.GetGeneratorName(), "SOTFL");
    EXPECT_EQ(Bare.GetGeneratorDescription(), "Small Outline Transistor, Flat Lead");
    EXPECT_EQ(Bare.GetIncludedPackages(), "3-Leads, 5-Leads, 6-Leads");
    EXPECT_EQ(Bare.GetFrameCount(), 10);
    EXPECT_EQ(Bare.GetFrameInformation(0).Frame, nullptr);
    EXPECT_EQ(Bare.GetFrameInformation(0).Caption, "");

    TFootprintGenerator_SOTFL Paged("SOTFL", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Paged.GetFrameInformation(1).Caption, "SOTFL Package Pin Dimensions");
    EXPECT_EQ(Paged.GetFrameInformation(4).Instructions, "Enter the required package values.");
    EXPECT_EQ(Paged.GetFrameInformation(8).Caption,
              "SOTFL Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Paged.GetFrameInformation(6).Instructions,
              "The footprint dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Paged.GetFrameInformation(9).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Paged.GetFrameInformation(-1).Caption, "");
    EXPECT_EQ(Paged.GetFrameInformation(10).Caption, "");
    EXPECT_EQ(Paged.Footprint(), "SOTFL127P600-8N");
}

}  // namespace
}  // namespace tessaly
