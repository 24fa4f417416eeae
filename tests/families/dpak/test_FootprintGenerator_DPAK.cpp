#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/dpak/FootprintGenerator_DPAK.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class DPAKChainTest : public ::testing::Test {
protected:
    DPAKChainTest() { Generator.SetMessageManager(&Messages); }

    TDPAKPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TDPAKFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_DPAK Generator{"DPAK", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The worked example and the density levels ----

struct TLandCase {
    const char* Label;
    int32_t Level;
    bool FromTable;  // the fillet switch
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, G1min, G2min, X1max, X2max, Y1max, Y2max, C1ref, C2ref;
    long double AssemblyX, R2ref, V1ref, V2ref;
    const char* Name;
};

class DPAKLandTest : public DPAKChainTest, public ::testing::WithParamInterface<TLandCase> {};

// Catches a step out of order or on the wrong grid (the tab pad's length is on 0.1), a group
// taking the other group's goals or tolerances, the body edge, bracket or courtyard measured from
// the wrong pad edge, and a level taking another level's goals or letter.
TEST_P(DPAKLandTest, DefaultPackageGivesTheLandPattern) {
    const TLandCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Fp().CalculateFootprintValuesFromFillets = Case.FromTable;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    EXPECT_NEAR(Pkg().CH, 0.3L, cTight);
    EXPECT_NEAR(Pkg().CS1, 0.77L, cTight);
    EXPECT_NEAR(Pkg().CS2, 0.77L, cTight);
    EXPECT_NEAR(Pkg().S1min, 7.55L, cTight);
    EXPECT_NEAR(Pkg().S1max, 8.32L, cTight);
    EXPECT_NEAR(Pkg().S2min, -2.45L, cTight);
    EXPECT_NEAR(Pkg().S2max, -1.68L, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JH1min, Case.Heel);
    EXPECT_EQ(Pkg().JH2min, Case.Heel);
    EXPECT_EQ(Pkg().JS1min, Case.Side);
    EXPECT_EQ(Pkg().JS2min, Case.Side);

    const TDPAKFootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(F.G1min, Case.G1min, cTight);
    EXPECT_NEAR(F.G2min, Case.G2min, cTight);
    EXPECT_NEAR(F.X1max, Case.X1max, cTight);
    EXPECT_NEAR(F.X2max, Case.X2max, cTight);
    EXPECT_NEAR(F.Y1max, Case.Y1max, cTight);
    EXPECT_NEAR(F.Y2max, Case.Y2max, cTight);
    EXPECT_NEAR(F.C1ref, Case.C1ref, cTight);
    EXPECT_NEAR(F.C2ref, Case.C2ref, cTight);
    EXPECT_NEAR(F.Aref, 6.7L, cTight);
    EXPECT_NEAR(F.Bref, 6.2L, cTight);
    EXPECT_NEAR(F.AssemblyXValue, Case.AssemblyX, cTight);
    EXPECT_NEAR(F.SilkXValue, Case.AssemblyX, cTight);
    EXPECT_TRUE(F.SilkscreenEnabled);
    EXPECT_NEAR(F.R1ref, 6.7L, cTight);
    EXPECT_NEAR(F.R2ref, Case.R2ref, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(F.V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(F.ComponentBodyWidth, 6.7L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 6.2L, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DPAKLandTest, ::testing::Values(
    // The worked example holds with the stored goals (toe 0.36, heel 0.37), the fillet switch off.
    TLandCase{"StoredGoals", 1, false, 0.36L, 0.37L, 0.03L, 0.25L,
              10.6L, 6.8L,  -3.2L,  0.95L, 6.8L,  1.9L, 6.9L, 4.35L, 1.85L, -2.5L,  0.5L,  7.3L,  11.1L,
              "DPAK228P970X238-3N"},
    TLandCase{"LevelA", 0, true, 0.55L, 0.45L, 0.05L, 0.5L,
              11.0L, 6.65L, -3.35L, 1.0L,  6.85L, 2.2L, 7.2L, 4.45L, 1.95L, -2.4L,  0.35L, 7.85L, 12.0L,
              "DPAK228P970X238-3M"},
    // With the table's goals the chain as written gives G1 6.85 where the stored pattern has 6.8.
    TLandCase{"LevelB", 1, true, 0.35L, 0.35L, 0.03L, 0.25L,
              10.6L, 6.85L, -3.15L, 0.95L, 6.8L,  1.9L, 6.9L, 4.4L,  1.9L,  -2.45L, 0.5L,  7.3L,  11.1L,
              "DPAK228P970X238-3N"},
    TLandCase{"LevelC", 2, true, 0.15L, 0.25L, 0.01L, 0.1L,
              10.2L, 7.05L, -2.95L, 0.9L,  6.75L, 1.6L, 6.6L, 4.35L, 1.85L, -2.5L,  0.65L, 6.95L, 10.4L,
              "DPAK228P970X238-3L"}),
    [](const ::testing::TestParamInfo<TLandCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a description of the wrong outline type or pad count.
TEST_F(DPAKChainTest, DefaultDescription) {
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(), "D-PAK, 3-Pads, Body 6.20x6.72mm (max), IPC Medium Density");
}

struct TOutlineCase {
    long double MeanLength;
    const char* Type;
};

class DPAKOutlineTest : public DPAKChainTest, public ::testing::WithParamInterface<TOutlineCase> {};

// Catches a band bound taken exclusive at its start or inclusive at its end.
TEST_P(DPAKOutlineTest, DescriptionNamesTheOutlineByItsLength) {
    Pkg().Hmin = Pkg().Hmax = GetParam().MeanLength;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc().substr(0, Generator.Desc().find(',')), GetParam().Type);
}

INSTANTIATE_TEST_SUITE_P(Bands, DPAKOutlineTest,
                         ::testing::Values(TOutlineCase{8.99L, "TO"}, TOutlineCase{9.0L, "D-PAK"},
                                           TOutlineCase{11.0L, "TO"}, TOutlineCase{13.5L, "D2-PAK"},
                                           TOutlineCase{16.0L, "TO"}, TOutlineCase{18.0L, "D3-PAK"},
                                           TOutlineCase{20.0L, "TO"}));

// ---- Steps of their own ----

// Catches the tab length not made from the overhang and the second length, or made while the
// tolerance step is off.
TEST_F(DPAKChainTest, TabLengthFromOverhangAndSecondLength) {
    Pkg().L2min = Pkg().L2max = 0;
    Pkg().L3min = 1.0L;
    Pkg().L3max = 1.2L;
    Pkg().L4min = 4.5L;
    Pkg().L4max = 4.9L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().L2min, 5.8L - std::sqrt(0.05L), cTight);
    EXPECT_NEAR(Pkg().L2max, 5.8L + std::sqrt(0.05L), cTight);

    TFootprintGenerator_DPAK Off("DPAK", {}, nullptr, false, eStoreMode_Batch);
    Off.PackageDef()->L2min = Off.PackageDef()->L2max = 0;
    Off.PackageDef()->L3max = 1.2L;
    Off.PackageDef()->L4min = 4.5L;
    Off.PackageDef()->L4max = 4.9L;
    Off.FootprintDef()->CalculateCompTolerances = false;
    Off.CalculateEverything();
    EXPECT_EQ(Off.PackageDef()->L2max, 0);
}

// Catches trimmed leads not counted, or entries counted that trim no lead (one past the leads,
// text, a lead named twice); and a pitch off the grid named as it is.
TEST_F(DPAKChainTest, NameCountsPadsAndTakesThePitchOnItsGrid) {
    Pkg().TrimmedPins = "2,3";
    Generator.SetTrimmedPinsText(Pkg().TrimmedPins);
    Pkg().Pitch = 2.2849L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "DPAK228P970X238-2N");
    EXPECT_EQ(Generator.Desc(), "D-PAK, 2-Pads, Body 6.20x6.72mm (max), IPC Medium Density");
    for (const auto& [List, Name] :
         {std::pair{"7", "DPAK228P970X238-4N"}, std::pair{"abc,0", "DPAK228P970X238-4N"},
          std::pair{"2,2", "DPAK228P970X238-3N"}}) {
        Generator.SetTrimmedPinsText(List);
        Generator.CalculateEverything();
        EXPECT_EQ(Generator.Footprint(), Name) << List;
    }
}

// Catches a tab pad that comes too near the lead pads keeping its bracket, and a body edge too near
// a pad not pushed off it.
TEST_F(DPAKChainTest, SilkscreenBracketKeepsItsClearances) {
    Fp().ZmaxGiven = Fp().YmaxGiven = Fp().GminGiven = true;
    Fp().Zmax = 10.6L;
    Fp().Y1max = 1.9L;
    Fp().Y2max = 8.0L;  // the tab pad's inner edge 0.7 from the lead pads'
    Generator.CalculateEverything();
    EXPECT_FALSE(Fp().SilkscreenEnabled);

    Fp().Y2max = 6.9L;
    Fp().AXrefGiven = true;
    Fp().AXref = 1.7L;  // the body edge 0.1 beyond the lead pads' inner edge
    Generator.CalculateEverything();
    EXPECT_TRUE(Fp().SilkscreenEnabled);
    const long double LeadInner = Fp().Y1max / 2 - Fp().C1ref;
    EXPECT_NEAR(Fp().SilkXValue, LeadInner + 0.4L, cTight);
}

// Catches the courtyard's width from the tab pad when the body is wider, and its length short of a
// body that reaches past the tab pad (a body given close to the tab pad's inner edge).
TEST_F(DPAKChainTest, CourtyardCoversAWiderOrLongerBody) {
    Pkg().Emax = 7.5L;
    Pkg().Dmax = 9.5L;
    Fp().AXrefGiven = true;
    Fp().AXref = 0.5L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().V1ref, 8.0L, cTight);
    EXPECT_NEAR(Fp().AssemblyXValue, 1.9L - 3.45L - 0.5L, cTight);
    // Up to 7.7 from the middle, half of Z and the excess on the lead side.
    EXPECT_NEAR(Fp().V2ref, 7.7L + 5.3L + 0.25L, cTight);
}

// Catches given Z and pad lengths not deciding the inner spans and centres, and a single given C
// leaving the centres of the default package in place.
TEST_F(DPAKChainTest, GivenSpansAndCentreDistanceSetThePads) {
    Fp().ZmaxGiven = Fp().YmaxGiven = Fp().GminGiven = true;
    Fp().Zmax = 10.4L;
    Fp().Y1max = 2.0L;
    Fp().Y2max = 6.4L;
    Fp().Gmin = 99;  // a package list's G only has to parse
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().G1min, 6.4L, cTight);
    EXPECT_NEAR(Fp().G2min, -2.4L, cTight);
    EXPECT_NEAR(Fp().C1ref, 4.2L, cTight);
    EXPECT_NEAR(Fp().C2ref, 2.0L, cTight);

    TFootprintGenerator_DPAK Centre("DPAK", {}, nullptr, false, eStoreMode_Batch);
    Centre.FootprintDef()->CrefGiven = true;
    Centre.FootprintDef()->Cref = 6.5L;
    Centre.CalculateEverything();
    const TDPAKFootprintDefinition& C = *Centre.FootprintDef();
    EXPECT_NEAR(C.C1ref, C.Zmax / 2 - C.Y1max / 2, cTight);  // the lead pads end where Z does
    EXPECT_NEAR(C.C1ref + C.C2ref, 6.5L, cTight);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TDPAKPackageDefinition&)> Change;
    const char* Error;
};

class DPAKBadInputTest : public DPAKChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches a negative lead count or a table index out of range calculated as if it were fine, the
// count named as a package list gives it, with the tab; and a tab length of 0 drawn where its two
// parts cannot replace it.
TEST_P(DPAKBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DPAKBadInputTest,
    ::testing::Values(TBadInputCase{"NegativeLeads", [](TDPAKPackageDefinition& P) { P.Nref = -3; },
                                    "Invalid quantity -2 in field PinCount"},
                      TBadInputCase{"TooManyLeads", [](TDPAKPackageDefinition& P) { P.Nref = 100000; },
                                    "Invalid quantity 100001 in field PinCount"},
                      TBadInputCase{"ZeroPitch", [](TDPAKPackageDefinition& P) { P.Pitch = 0; },
                                    "Invalid quantity 0 in field Pitch"},
                      TBadInputCase{"DensityLevel", [](TDPAKPackageDefinition& P) { P.DensityLevel = 3; },
                                    "Invalid quantity 3 in field DensityLevel"},
                      TBadInputCase{"TabLengthOfZeroWithoutItsParts",
                                    [](TDPAKPackageDefinition& P) {
                                        P.L2max = 0;
                                        P.L3max = 1.27L;
                                    },
                                    "Invalid range in fields L2min and L2max: the minimum 5.5 is above the "
                                    "maximum 0"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Texts and pages ----

// Catches a wrong family text, placeholder or page text.
TEST(DPAKTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_DPAK Generator("DPAK", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "DPAK");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Transistor Outline");
    EXPECT_EQ(Generator.GetIncludedPackages(), "DPAK");
    EXPECT_EQ(Generator.Footprint(), "TO228P970-3N");
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "DPAK Package Overall Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "DPAK Package Heel Spacing");
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions,
              "Enter the required component tolerance values.");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "DPAK Footprint Description");
    TFootprintGenerator_DPAK Batch("DPAK", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field (the height with the
// standoff, the overhang's mean with its maximum 0).
TEST(DPAKTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_DPAK {
        using TFootprintGenerator_DPAK::GetModelParameters;
        using TFootprintGenerator_DPAK::TFootprintGenerator_DPAK;
    };
    TProbe Probe("DPAK", {}, nullptr, false, eStoreMode_Batch);
    Probe.PackageDef()->A1min = 0.05L;
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "LeadSpan=9.7|Height=2.43|StandoffHeight=0.05|BodyWidth=6.7|bodyLength=6.2|LeadWidth=0.75|"
              "LeadLength=0.75|LeadThickness=0.2|Pitch=2.28|PinCount=3|TrimmedPins=2|TabOverhang=0.585|"
              "TabWidth=6.47|TabLength=5.75|TabHeight=0.35|ChamferCorner=0.46");
}

}  // namespace
}  // namespace tessaly
