#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/son/FootprintGenerator_SON.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

class SONChainTest : public ::testing::Test {
protected:
    SONChainTest() { Generator.SetMessageManager(&Messages); }

    TSONPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSONFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // The pin count, pitch and height as the pages and the batch copy them into the pattern.
    void SetPins(int32_t Count, long double Pitch) {
        Pkg().PinCount = Count;
        Pkg().Pitch = Fp().Pref = Pitch;
        Fp().SetMaxHeight(Pkg().Amax);
    }

    // The first worked example: a 3 mm square SON-8 at 0.65 with a 1.6 x 2.4 mm thermal pad.
    void SetSON8() {
        Pkg().Emin = Pkg().Dmin = 2.9L;
        Pkg().Emax = Pkg().Dmax = 3.1L;
        Pkg().Lmin = 0.3L;
        Pkg().Lmax = 0.5L;
        Pkg().Bmin = 0.25L;
        Pkg().Bmax = 0.35L;
        Pkg().Amax = 0.8L;
        Pkg().A1min = 0;
        Pkg().E2min = 1.5L;
        Pkg().E2max = 1.7L;
        Pkg().D2min = 2.3L;
        Pkg().D2max = 2.5L;
        Pkg().ThermalPadExists = true;
        SetPins(8, 0.65L);
    }

    // The second: a 6 by 5 mm power SON-8 at 1.27 with a thermal pad large enough for paste windows.
    void SetPowerSON8() {
        Pkg().Emin = 5.9L;
        Pkg().Emax = 6.1L;
        Pkg().Dmin = 4.9L;
        Pkg().Dmax = 5.1L;
        Pkg().Lmin = 0.5L;
        Pkg().Lmax = 0.75L;
        Pkg().Bmin = 0.35L;
        Pkg().Bmax = 0.5L;
        Pkg().Amax = 1.0L;
        Pkg().E2min = 3.3L;
        Pkg().E2max = 3.5L;
        Pkg().D2min = 3.9L;
        Pkg().D2max = 4.1L;
        Pkg().ThermalPadExists = true;
        SetPins(8, 1.27L);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SON Generator{"SON", {}, nullptr, false, eStoreMode_Batch};
};

struct TLevelCase {
    int32_t Level;
    long double JTmin, CYExcess, Zmax, Yref, Cref, V1ref, V2ref;
    const char* Name;
};

class SONLevelTest : public SONChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a wrong grid or rounding in any step (Z on 0.01, G truncated to 0.01, X up to 0.05, the
// heel spacing to 0.01), the thermal land not held 0.2 inside the rows, the silkscreen without its
// line widths and a courtyard not following the density level: the first worked example at each
// density level.
TEST_P(SONLevelTest, WorkedExample) {
    const TLevelCase& Case = GetParam();
    SetSON8();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().F, 0.05L);
    EXPECT_EQ(Pkg().JTmin, Case.JTmin);
    EXPECT_EQ(Pkg().JHmin, 0);
    EXPECT_EQ(Pkg().JSmin, -0.04L);
    EXPECT_NEAR(Pkg().CE, 0.2L, cTight);
    EXPECT_NEAR(Pkg().CS, 0.346L, cTight);
    EXPECT_NEAR(Pkg().CB, 0.1L, cTight);
    EXPECT_NEAR(Pkg().Smin, 1.9L, cTight);
    EXPECT_NEAR(Pkg().Smax, 2.25L, cTight);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.89L, cTight);
    EXPECT_NEAR(Fp().E2tref, 1.49L, cTight);  // 1.6, held to G - 0.4
    EXPECT_NEAR(Fp().D2tref, 2.4L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.3L, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().Aref, 3.1L, cTight);
    EXPECT_NEAR(Fp().Bref, 3.1L, cTight);
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(Fp().R1ref, 3.4L, cTight);
    EXPECT_NEAR(Fp().R2ref, 3.4L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 3.1L, cTight);
    EXPECT_FALSE(Generator.CalculateFills());  // 1.49 is not above 2.1
    EXPECT_EQ(Fp().FillCountE, 0);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Fp().DensityLevel, std::string(1, Case.Name[std::string(Case.Name).size() - 1]));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, SONLevelTest, ::testing::Values(
    //         level toe    excess  Z      Y      C      V1     V2
    TLevelCase{0,   0.4L,  0.5L,   3.91L, 1.0L,  2.89L, 4.91L, 4.1L, "SON65P300X80_HS-9M"},
    TLevelCase{1,   0.3L,  0.25L,  3.71L, 0.9L,  2.79L, 4.21L, 3.6L, "SON65P300X80_HS-9N"},
    TLevelCase{2,   0.2L,  0.1L,   3.51L, 0.8L,  2.69L, 3.71L, 3.3L, "SON65P300X80_HS-9L"}));
// clang-format on

// Catches the thermal land measured the wrong way round in the description, or the thermal pad
// counted as a lead.
TEST_F(SONChainTest, WorkedExampleDescription) {
    SetSON8();
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(),
              "SON, 8-Leads, Body 3.00x3.00mm, Pitch 0.65mm, Thermal Pad 2.40x1.49mm, IPC Medium Density");
    Pkg().ThermalPadExists = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SON65P300X80-8N");
    EXPECT_EQ(Generator.Desc(), "SON, 8-Leads, Body 3.00x3.00mm, Pitch 0.65mm, IPC Medium Density");
    EXPECT_EQ(Fp().E2tref, 0);
}

// Catches paste windows computed with the wrong gap, count or rounding: the second worked example.
TEST_F(SONChainTest, PowerPackageGetsPasteWindows) {
    SetPowerSON8();
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Fp().Zmax, 6.71L, cTight);
    EXPECT_NEAR(Fp().Gmin, 4.39L, cTight);
    EXPECT_NEAR(Fp().E2tref, 3.4L, cTight);
    EXPECT_NEAR(Fp().D2tref, 4.0L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.45L, cTight);
    EXPECT_NEAR(Fp().Yref, 1.15L, cTight);
    EXPECT_NEAR(Fp().Cref, 5.54L, cTight);
    EXPECT_EQ(Fp().FillCountE, 3);
    EXPECT_EQ(Fp().FillCountD, 3);
    EXPECT_NEAR(Fp().X2_Paste, 0.93L, cTight);
    EXPECT_NEAR(Fp().Y2_Paste, 1.13L, cTight);
    EXPECT_NEAR(Fp().Fill_Gap, 0.2L, cTight);
    EXPECT_EQ(Generator.Footprint(), "SON127P600X100_HS-9N");
}

struct TFillCase {
    long double E2t, D2t;
    bool Qualifies;
    int32_t CountE, CountD;
};

class SONFillTest : public SONChainTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches a comparison that is not strict, or the two sides not tried both ways round.
TEST_P(SONFillTest, LandSizeDecides) {
    const TFillCase& Case = GetParam();
    Fp().E2tref = Case.E2t;
    Fp().D2tref = Case.D2t;
    EXPECT_EQ(Generator.CalculateFills(), Case.Qualifies);
    EXPECT_EQ(Fp().FillCountE, Case.CountE);
    EXPECT_EQ(Fp().FillCountD, Case.CountD);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, SONFillTest, ::testing::Values(
    TFillCase{2.6L,  2.1L,  false, 0, 0},
    TFillCase{2.61L, 2.11L, true,  2, 2},
    TFillCase{2.11L, 2.61L, true,  2, 2},
    TFillCase{2.61L, 2.1L,  false, 0, 0},
    TFillCase{5.0L,  2.2L,  true,  4, 2}));
// clang-format on

// Catches windows of an earlier, larger thermal land kept (and drawn beyond the pad) after the land
// shrank below the size that takes windows; and the switch being ignored.
TEST_F(SONChainTest, WindowsOfALargerLandAreCleared) {
    SetPowerSON8();
    Generator.CalculateEverything();
    ASSERT_EQ(Fp().FillCountE, 3);
    Pkg().E2min = 1.0L;
    Pkg().E2max = 1.2L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().E2tref, 1.1L, cTight);
    EXPECT_EQ(Fp().FillCountE, 0);
    EXPECT_EQ(Fp().FillCountD, 0);
    EXPECT_EQ(Fp().X2_Paste, 0);
    EXPECT_EQ(Fp().Y2_Paste, 0);
    EXPECT_EQ(Fp().Fill_Gap, 0);

    // With the switch off the user's windows stand, qualifying or not.
    Fp().CalculateFill = false;
    Fp().FillCountE = Fp().FillCountD = 2;
    Fp().X2_Paste = Fp().Y2_Paste = 0.4L;
    EXPECT_FALSE(Generator.CalculateFills());
    EXPECT_EQ(Fp().FillCountE, 2);
    EXPECT_EQ(Fp().X2_Paste, 0.4L);
}

// Catches a thermal land made from limits that are not there, and a negative inner span or land.
TEST_F(SONChainTest, NoThermalLandWithoutRoomOrLimits) {
    SetSON8();
    Pkg().D2min = 0.01L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().E2tref, 0);
    EXPECT_EQ(Fp().D2tref, 0);
    EXPECT_EQ(Generator.Footprint(), "SON65P300X80_HS-9N");  // the name still follows the switch

    // Terminals reaching past the middle: no inner span, and the land clipped to nothing.
    SetSON8();
    Pkg().Lmin = 1.3L;
    Pkg().Lmax = 1.6L;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Fp().Gmin, 0);
    EXPECT_EQ(Fp().E2tref, 0);
    EXPECT_NEAR(Fp().D2tref, 2.4L, cTight);
}

// Catches goals reset from the density level while the user's stand, and values given by a package
// row recomputed.
TEST_F(SONChainTest, SwitchesAndGivenValuesKeepTheirValues) {
    SetSON8();
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().JTmin = 0.5L;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_NEAR(Fp().Zmax, 4.11L, cTight);
    EXPECT_EQ(Generator.Footprint(), "SON65P300X80_HS-9L");

    Fp().GminGiven = true;
    Fp().Gmin = 2.0L;
    Pkg().CS = 9;
    Pkg().Smax = 9;
    Fp().XmaxGiven = true;
    Fp().Xmax = 0.33L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().CS, 9);
    EXPECT_EQ(Pkg().Smax, 9);
    EXPECT_EQ(Fp().Gmin, 2.0L);
    EXPECT_EQ(Fp().Xmax, 0.33L);
    EXPECT_NEAR(Fp().E2tref, 1.6L, cTight);  // room enough now
}

struct TRefusedCase {
    const char* What;
    void (*Set)(TSONPackageDefinition&, TSONFootprintDefinition&);
    const char* Message;
};

class SONRefusedTest : public SONChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches input that would loop long, divide by a zero pitch, index the density tables out of range,
// leave the host's coordinates or draw a pad of negative length, made into a footprint.
TEST_P(SONRefusedTest, NamesTheField) {
    SetSON8();
    GetParam().Set(Pkg(), Fp());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{GetParam().Message});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SONRefusedTest, ::testing::Values(
    TRefusedCase{"no pins", [](auto& P, auto&) { P.PinCount = 0; },
                 "Error: Invalid quantity 0 in field PinCount: a whole number from 2 to 1000 is accepted"},
    TRefusedCase{"too many pins", [](auto& P, auto&) { P.PinCount = 1002; },
                 "Error: Invalid quantity 1002 in field PinCount: a whole number from 2 to 1000 is accepted"},
    TRefusedCase{"no pitch", [](auto& P, auto&) { P.Pitch = 0; },
                 "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
    TRefusedCase{"density level", [](auto& P, auto&) { P.DensityLevel = 3; },
                 "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
    TRefusedCase{"body beyond the host", [](auto& P, auto&) { P.Emax = 1e9L; },
                 "Error: Invalid quantity 1000000000 in field Emax: the host cannot place a length so large"},
    TRefusedCase{"given span inside the inner one", [](auto&, auto& F) { F.ZmaxGiven = true; F.Zmax = 1.0L; },
                 "Error: Invalid quantity -0.45 in field Y: a length above 0 is accepted"},
    TRefusedCase{"pad pitch", [](auto&, auto& F) { F.Pref = -0.65L; },
                 "Error: Invalid quantity -0.65 in field P: a length above 0 is accepted"}));
// clang-format on

class TModelParametersProbe : public TFootprintGenerator_SON {
public:
    using TFootprintGenerator_SON::GetModelParameters;
    using TFootprintGenerator_SON::TFootprintGenerator_SON;
};

// Catches the terminal means sent where SON sends the largest sizes, or the lead height left out.
TEST(SONGeneratorTest, ModelParametersCarryTheLargestTerminal) {
    TModelParametersProbe Generator("SON", {}, nullptr, false, eStoreMode_Batch);
    auto& Pkg = *Generator.PackageDef();
    Pkg.Emin = Pkg.Dmin = 2.9L;
    Pkg.Emax = Pkg.Dmax = 3.1L;
    Pkg.Lmin = 0.3L;
    Pkg.Lmax = 0.5L;
    Pkg.Bmin = 0.25L;
    Pkg.Bmax = 0.35L;
    Pkg.Cmax = 0.2L;
    Pkg.Amax = 0.8L;
    Pkg.A1min = 0;
    Pkg.PinCount = 8;
    Pkg.Pitch = Generator.FootprintDef()->Pref = 0.65L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=0.8|StandoffHeight=0|BodyWidth=3.1|bodyLength=3.1|ThermalWidth=0|ThermalLength=0|"
              "LeadWidth=0.35|LeadLength=0.5|PinHeight=0.2|Pitch=0.65|PinCount=8");
}

// Catches a missing page, a caption without the family's prefix or without its trailing blank, and
// the generator's texts.
TEST(SONGeneratorTest, PagesAndTexts) {
    TFootprintGenerator_SON Generator("SON", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 11);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "SON Package Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "SON Package Heel Spacing");
    EXPECT_EQ(Generator.GetFrameInformation(7).Caption, "SON Footprint Paste Fill Dimensions ");
    EXPECT_EQ(Generator.GetFrameInformation(7).Instructions,
              "The footprint paste fill dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption,
              "SON Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Generator.GetFrameInformation(10).Caption, "SON Footprint Description");
    EXPECT_EQ(Generator.GetFrameInformation(11).Caption, "");
    EXPECT_EQ(Generator.GetGeneratorName(), "SON");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Small Outline Non-lead");
    EXPECT_EQ(Generator.GetIncludedPackages(), "SON, SON Exposed Pad");

    TFootprintGenerator_SON WithoutPages("SON", {}, nullptr, false, eStoreMode_Batch);
    ASSERT_EQ(WithoutPages.GetFrameCount(), 11);
    EXPECT_EQ(WithoutPages.GetFrameInformation(0).Caption, "");
}

}  // namespace
}  // namespace tessaly
