#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/MessageManager.h"
#include "families/chip2pinsm/FootprintGenerator_Chip2PinSM.h"
#include "support/GeneratorExpectations.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class Chip2PinSMChainTest : public ::testing::Test {
protected:
    Chip2PinSMChainTest() { Generator.SetMessageManager(&Messages); }

    TChip2PinSMPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TChip2PinSMFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    void SetBody(long double Lmin, long double Lmax, long double Wmin, long double Wmax, long double Tmin,
                 long double Tmax, long double Amax) {
        Pkg().Lmin = Lmin;
        Pkg().Lmax = Lmax;
        Pkg().Wmin = Wmin;
        Pkg().Wmax = Wmax;
        Pkg().Tmin = Tmin;
        Pkg().Tmax = Tmax;
        Pkg().Amax = Amax;
    }

    TMessageManager Messages;
    TFootprintGenerator_Chip2PinSM Generator{"Chip2PinSM", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step computed out of order, on the wrong grid or with the wrong rounding: the store
// defaults (a 0402 capacitor) number for number. Y = (1.54 - 0.28) / 2 = 0.63 lies half-way on the
// 0.02 grid and goes up.
TEST_F(Chip2PinSMChainTest, StoreDefaultsGiveTheSmallCapacitor) {
    EXPECT_EQ(Generator.Footprint(), "Chip2PinSM127P600-8N");
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().CL, 0.2L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.12L), cTight);
    EXPECT_NEAR(Pkg().CW, 0.2L, cTight);
    EXPECT_NEAR(Pkg().Smin, 0.3L, cTight);
    EXPECT_NEAR(Pkg().Smax, 0.65L, cTight);
    EXPECT_EQ(Pkg().JTmin, 0.2L);  // the small chips' table
    EXPECT_EQ(Pkg().JHmin, 0);
    EXPECT_EQ(Pkg().JSmin, 0);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_NEAR(Fp().CYExcess, 0.15L, cTight);
    EXPECT_NEAR(Fp().Zmax, 1.54L, cTight);
    EXPECT_NEAR(Fp().Gmin, 0.28L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.64L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.64L, cTight);
    EXPECT_NEAR(Fp().Cref, 0.92L, cTight);
    EXPECT_EQ(Fp().R1ref, 0);
    EXPECT_EQ(Fp().R2ref, 0);
    EXPECT_NEAR(Fp().V1ref, 1.9L, cTight);
    EXPECT_NEAR(Fp().V2ref, 1.0L, cTight);
    EXPECT_NEAR(Fp().Aref, 1.1L, cTight);
    EXPECT_NEAR(Fp().Bref, 0.6L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 1.1L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 0.6L, cTight);
    EXPECT_EQ(Fp().DensityLevel, "N");
    EXPECT_TRUE(Generator.SilkscreenEnabled());
    EXPECT_EQ(Generator.Footprint(), "CAPC1005X06N");
    EXPECT_EQ(Generator.Desc(), "Chip Capacitor, 2-Leads, Body 1.00x0.50mm, IPC Medium Density");
    EXPECT_TRUE(Messages.GetLastMessage().empty());
}

// Catches a chain that changes its results when run again on its own output.
TEST_F(Chip2PinSMChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TChip2PinSMFootprintDefinition First = Fp();
    Generator.CalculateEverything();
    for (auto Field : {&TChip2PinSMFootprintDefinition::Zmax, &TChip2PinSMFootprintDefinition::Gmin,
                       &TChip2PinSMFootprintDefinition::Xmax, &TChip2PinSMFootprintDefinition::Yref,
                       &TChip2PinSMFootprintDefinition::Cref})
        EXPECT_EQ(Fp().*Field, First.*Field);
    EXPECT_EQ(Fp().V1ref, First.V1ref);
    EXPECT_EQ(Fp().Footprint, First.Footprint);
}

// ---- Chips by size code ----

struct TPresetCase {
    const char* Code;
    int32_t SubType, Level;
    long double Lmin, Lmax, Wmin, Wmax, Tmin, Tmax, Amax;
    const char* Polarity;
    long double Zmax, Gmin, Yref, Xmax, Cref, R1ref, R2ref, V1ref, V2ref;
    const char* Name;
};

void PrintTo(const TPresetCase& Case, std::ostream* Out) { *Out << Case.Code; }

class Chip2PinSMPresetTest : public Chip2PinSMChainTest, public ::testing::WithParamInterface<TPresetCase> {};

// Catches a size range or kind that takes the wrong table, grid, tolerance, courtyard excess or
// silkscreen rule: the resistors and capacitors from 0201 to 2512 of the example list.
TEST_P(Chip2PinSMPresetTest, SizeCodeGivesItsPattern) {
    const TPresetCase& Case = GetParam();
    SetBody(Case.Lmin, Case.Lmax, Case.Wmin, Case.Wmax, Case.Tmin, Case.Tmax, Case.Amax);
    Pkg().DensityLevel = Case.Level;
    Fp().CompSubType = Case.SubType;
    Fp().Polarity = Case.Polarity;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SizeCodes, Chip2PinSMPresetTest, ::testing::Values(
    //          code     kind lvl  Lmin   Lmax   Wmin   Wmax   Tmin   Tmax   Amax  pol  Z      G      Y      X      C      R1    R2     V1    V2
    TPresetCase{"R0201",  2, 1, 0.57L, 0.63L, 0.27L, 0.33L, 0.10L, 0.20L, 0.26L, "", 1.05L, 0.15L, 0.45L, 0.35L, 0.6L,  0,    0,     1.4L, 0.7L, "RESC0603X03N"},
    TPresetCase{"R0402",  2, 1, 0.95L, 1.05L, 0.45L, 0.55L, 0.15L, 0.35L, 0.40L, "", 1.45L, 0.25L, 0.6L,  0.55L, 0.85L, 0,    0,     1.8L, 0.9L, "RESC1005X04N"},
    TPresetCase{"R0603M", 2, 0, 1.50L, 1.70L, 0.70L, 0.90L, 0.25L, 0.45L, 0.55L, "", 2.8L,  0.6L,  1.1L,  1.0L,  1.7L,  0,    0,     3.8L, 2.0L, "RESC1608X06M"},
    TPresetCase{"R0603N", 2, 1, 1.50L, 1.70L, 0.70L, 0.90L, 0.25L, 0.45L, 0.55L, "", 2.4L,  0.6L,  0.9L,  0.9L,  1.5L,  0,    0,     2.9L, 1.4L, "RESC1608X06N"},
    TPresetCase{"R0603L", 2, 2, 1.50L, 1.70L, 0.70L, 0.90L, 0.25L, 0.45L, 0.55L, "", 2.0L,  0.6L,  0.7L,  0.8L,  1.3L,  0,    0,     2.2L, 1.1L, "RESC1608X06L"},
    TPresetCase{"R0805",  2, 1, 1.90L, 2.10L, 1.15L, 1.35L, 0.25L, 0.55L, 0.60L, "", 2.8L,  0.8L,  1.0L,  1.35L, 1.8L,  0.2L, 1.15L, 3.3L, 1.9L, "RESC2012X06N"},
    TPresetCase{"R1206",  2, 1, 3.00L, 3.20L, 1.45L, 1.75L, 0.25L, 0.65L, 0.65L, "", 3.9L,  1.7L,  1.1L,  1.75L, 2.8L,  0.9L, 1.55L, 4.4L, 2.3L, "RESC3116X06N"},
    TPresetCase{"R1210",  2, 1, 3.00L, 3.20L, 2.40L, 2.70L, 0.30L, 0.70L, 0.65L, "", 3.9L,  1.6L,  1.15L, 2.7L,  2.75L, 0.8L, 2.5L,  4.4L, 3.2L, "RESC3126X06N"},
    TPresetCase{"R2010",  2, 1, 4.90L, 5.10L, 2.35L, 2.65L, 0.40L, 0.80L, 0.70L, "", 5.8L,  3.3L,  1.25L, 2.65L, 4.55L, 2.5L, 2.45L, 6.3L, 3.2L, "RESC5025X07N"},
    TPresetCase{"R2512",  2, 1, 6.20L, 6.40L, 3.05L, 3.35L, 0.45L, 0.85L, 0.70L, "", 7.1L,  4.5L,  1.3L,  3.35L, 5.8L,  3.7L, 3.15L, 7.6L, 3.9L, "RESC6332X07N"},
    TPresetCase{"C0201",  0, 1, 0.57L, 0.63L, 0.27L, 0.33L, 0.10L, 0.20L, 0.33L, "", 1.12L, 0.12L, 0.5L,  0.42L, 0.62L, 0,    0,     1.5L, 0.8L, "CAPC0603X03N"},
    TPresetCase{"C0402",  0, 1, 0.95L, 1.05L, 0.45L, 0.55L, 0.10L, 0.40L, 0.55L, "", 1.52L, 0.14L, 0.7L,  0.62L, 0.84L, 0,    0,     1.9L, 1.0L, "CAPC1005X06N"},
    TPresetCase{"C0603",  0, 1, 1.50L, 1.70L, 0.70L, 0.90L, 0.20L, 0.50L, 0.90L, "", 2.45L, 0.5L,  1.0L,  0.95L, 1.5L,  0,    0,     3.0L, 1.5L, "CAPC1608X09N"},
    TPresetCase{"C0805",  0, 1, 1.80L, 2.20L, 1.05L, 1.45L, 0.25L, 0.75L, 1.35L, "", 2.9L,  0.3L,  1.3L,  1.45L, 1.6L,  0,    0,     3.4L, 2.0L, "CAPC2012X14N"},
    TPresetCase{"C1206",  0, 1, 3.00L, 3.40L, 1.40L, 1.80L, 0.25L, 0.75L, 1.80L, "", 4.1L,  1.5L,  1.3L,  1.8L,  2.8L,  0.7L, 1.6L,  4.6L, 2.3L, "CAPC3216X18N"},
    TPresetCase{"C1210",  0, 1, 3.00L, 3.40L, 2.30L, 2.70L, 0.25L, 0.75L, 2.70L, "", 4.1L,  1.5L,  1.3L,  2.7L,  2.8L,  0.7L, 2.5L,  4.6L, 3.2L, "CAPC3225X27N"},
    TPresetCase{"C1812",  0, 1, 4.20L, 4.80L, 3.00L, 3.40L, 0.25L, 0.75L, 2.80L, "", 5.5L,  2.7L,  1.4L,  3.4L,  4.1L,  1.9L, 3.2L,  6.0L, 3.9L, "CAPC4532X28N"},
    TPresetCase{"C0805P", 0, 1, 1.90L, 2.10L, 1.15L, 1.35L, 0.30L, 0.60L, 1.20L, "1", 2.85L, 0.7L, 1.1L,  1.4L,  1.8L,  0,    0,     3.4L, 1.9L, "CAPCP2012X12N"},
    TPresetCase{"I0603",  1, 1, 1.45L, 1.75L, 0.65L, 0.95L, 0.15L, 0.45L, 0.95L, "", 2.5L,  0.72L, 0.89L, 0.98L, 1.61L, 0.2L, 0.78L, 3.0L, 1.5L, "INDC1608X10N"},
    TPresetCase{"D0603",  3, 1, 1.50L, 1.70L, 0.70L, 0.90L, 0.20L, 0.40L, 0.70L, "1", 2.45L, 0.7L, 0.9L,  0.95L, 1.6L,  0,    0,     3.0L, 1.5L, "DIOC1608X07N"}),
    [](const ::testing::TestParamInfo<TPresetCase>& Info) { return std::string(Info.param.Code); });
// clang-format on

// ---- The worked examples ----

// Catches the heel spacing's inductor variant missing or rounded wrongly.
TEST_F(Chip2PinSMChainTest, HeelSpacingOfCapacitorAndInductor) {
    SetBody(1.5L, 1.7L, 0.7L, 0.9L, 0.2L, 0.4L, 0.9L);
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.12L), cTight);
    EXPECT_NEAR(Pkg().Smin, 0.7L, cTight);
    EXPECT_NEAR(Pkg().Smax, 1.05L, cTight);
    Fp().CompSubType = eChipInductor;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().Smin, 0.83L, cTight);
    EXPECT_NEAR(Pkg().Smax, 1.17L, cTight);
}

// Catches a grid chosen by the wrong kind or size, "small" taken as "up to" instead of "below",
// and the resistor's tolerances not applied.
TEST_F(Chip2PinSMChainTest, GridsAndTolerancesFollowTheKindAndSize) {
    struct TCase {
        int32_t SubType;
        long double Lmax;  // Lmin 1.0
        long double SpanGrid, LandGrid, Tolerance;
    };
    // Mean L 1.05 is small, 1.59 too, 1.5999 not (the test is "less than").
    for (const TCase& Case : {TCase{0, 1.1L, 0.02L, 0.02L, 0.1L}, TCase{2, 1.1L, 0.05L, 0.05L, 0.05L},
                              TCase{1, 1.1L, 0.05L, 0.01L, 0.1L}, TCase{3, 1.1L, 0.05L, 0.05L, 0.1L},
                              TCase{0, 2.18L, 0.02L, 0.02L, 0.1L}, TCase{0, 2.1998L, 0.05L, 0.05L, 0.1L},
                              TCase{7, 1.1L, 0.05L, 0.05L, 0.1L}}) {
        SetBody(1.0L, Case.Lmax, 0.4L, 0.6L, 0.1L, 0.3L, 0.6L);
        Fp().CompSubType = Case.SubType;
        Generator.CalculateEverything();
        const std::string What = "kind " + std::to_string(Case.SubType) + ", Lmax " +
                                 std::to_string(static_cast<double>(Case.Lmax));
        EXPECT_EQ(Pkg().F, Case.Tolerance) << What;
        EXPECT_EQ(Pkg().P, Case.Tolerance) << What;
        // The unrounded values, from the tolerances and goals the chain ended with.
        const long double F = Pkg().F, P = Pkg().P;
        const long double Z = Pkg().Lmin + 2 * Pkg().JTmin + ToleranceRMS(Pkg().CL, F, P);
        const long double G = Pkg().Smax - 2 * Pkg().JHmin - ToleranceRMS(Pkg().CS, F, P);
        const long double X = Pkg().Wmin + 2 * Pkg().JSmin + ToleranceRMS(Pkg().CW, F, P);
        EXPECT_NEAR(Fp().Zmax, RoundToGrid(Z, Case.SpanGrid), cTight) << What;
        EXPECT_NEAR(Fp().Gmin, RoundToGrid(G, Case.LandGrid), cTight) << What;
        EXPECT_NEAR(Fp().Xmax, RoundToGrid(X, Case.LandGrid), cTight) << What;
        EXPECT_NEAR(Fp().Yref, RoundToGrid((Fp().Zmax - Fp().Gmin) / 2, Case.LandGrid), cTight) << What;
    }
}

// Catches the fillet table chosen by length alone, by "up to" instead of "below", or by the
// rounding noise of a mean: 0.7 to 0.9 has a mean a hair below 0.8 in binary, and a 1.6 x 0.8 chip
// is not small (the family's own worked example).
TEST_F(Chip2PinSMChainTest, SmallChipTableByEitherSize) {
    struct TCase {
        long double Lmax, Wmax;  // Lmin 1.5, Wmin 0.7
        long double Toe;
    };
    for (const TCase& Case : {TCase{1.7L, 0.88L, 0.2L}, TCase{1.7L, 0.9L, 0.35L}, TCase{1.68L, 1.0L, 0.2L},
                              TCase{1.69998L, 0.9L, 0.2L}}) {
        SetBody(1.5L, Case.Lmax, 0.7L, Case.Wmax, 0.2L, 0.4L, 0.9L);
        Generator.CalculateEverything();
        EXPECT_EQ(Pkg().JTmin, Case.Toe)
            << static_cast<double>(Case.Lmax) << " x " << static_cast<double>(Case.Wmax);
    }
}

// Catches the small-chip courtyard excess taken by "up to" or for one small size only.
TEST_F(Chip2PinSMChainTest, CourtyardExcessOfSmallChips) {
    struct TCase {
        long double Wmax;  // L 1.3 to 1.5 (mean 1.4), Wmin 0.6
        int32_t Level;
        long double Excess;
    };
    for (const TCase& Case : {TCase{0.7L, 1, 0.15L}, TCase{0.7L, 0, 0.2L}, TCase{0.7L, 2, 0.1L},
                              TCase{0.7004L, 1, 0.25L}, TCase{0.7004L, 0, 0.5L}}) {
        SetBody(1.3L, 1.5L, 0.6L, Case.Wmax, 0.2L, 0.4L, 0.9L);
        Pkg().DensityLevel = Case.Level;
        Generator.CalculateEverything();
        EXPECT_EQ(Fp().CYExcess, Case.Excess) << static_cast<double>(Case.Wmax) << " level " << Case.Level;
    }
}

// Catches the silkscreen thresholds moved or rounded the wrong way.
TEST_F(Chip2PinSMChainTest, SilkscreenLinesByTheGap) {
    Generator.CalculateEverything();
    Fp().CalculateFootprint = false;
    Fp().Xmax = 1.0L;
    struct TCase {
        long double Gmin, R1ref;
    };
    for (const TCase& Case : {TCase{0.70L, 0}, TCase{0.75L, 0.2L}, TCase{0.85L, 0.1L}, TCase{1.2L, 0.4L}}) {
        Fp().GminGiven = true;
        Fp().Gmin = Case.Gmin;
        Generator.CalculateEverything();
        EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight) << static_cast<double>(Case.Gmin);
        EXPECT_NEAR(Fp().R2ref, Case.R1ref > 0 ? 0.8L : 0, cTight) << static_cast<double>(Case.Gmin);
    }
}

// Catches the courtyard's width taken from lands narrower than the body.
TEST_F(Chip2PinSMChainTest, CourtyardIsAsWideAsTheWiderOfLandsAndBody) {
    Fp().XmaxGiven = true;
    Fp().Xmax = 0.3L;  // under the 0.6 body
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().V2ref, 0.9L, cTight);  // 0.6 + 2 * 0.15
    Fp().Xmax = 0.8L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().V2ref, 1.1L, cTight);
}

// Catches a given Z that the chain recalculates, or that does not reach Y and C.
TEST_F(Chip2PinSMChainTest, GivenOuterSpanStillShapesTheLands) {
    Fp().ZmaxGiven = true;
    Fp().Zmax = 2.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 2.0L);
    EXPECT_NEAR(Fp().Yref, 0.86L, cTight);  // (2.0 - 0.28) / 2
    EXPECT_NEAR(Fp().Cref, 1.14L, cTight);
    EXPECT_NEAR(Fp().V1ref, 2.3L, cTight);
}

// Catches Z and G gated by the footprint switch, which only holds X, Y and C.
TEST_F(Chip2PinSMChainTest, WithoutFootprintCalculationOnlyTheSpansFollowThePackage) {
    Fp().CalculateFootprint = false;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 1.54L, cTight);
    EXPECT_NEAR(Fp().Gmin, 0.28L, cTight);
    EXPECT_EQ(Fp().Xmax, 0.6L);
    EXPECT_EQ(Fp().Yref, 0.8L);
    EXPECT_EQ(Fp().Cref, 1.2L);
}

// ---- Names and texts ----

struct TNameCase {
    int32_t SubType;
    const char* Polarity;
    const char* Name;
    const char* Type;
};

// Catches a prefix or type text of the wrong kind, "P" given to other kinds than capacitors, and
// an unknown kind not keeping the prefix.
TEST_F(Chip2PinSMChainTest, NamesAndDescriptionsByKind) {
    SetBody(1.5L, 1.7L, 0.7L, 0.9L, 0.3L, 0.5L, 0.9L);
    for (const TNameCase& Case :
         {TNameCase{0, "", "CAPC1608X09N", "Chip Capacitor"},
          TNameCase{0, "2", "CAPCP1608X09N", "Chip Capacitor"},
          TNameCase{1, "1", "INDC1608X09N", "Chip Inductor"},
          TNameCase{2, "1", "RESC1608X09N", "Chip Resistor"}, TNameCase{3, "2", "DIOC1608X09N", "Chip Diode"},
          TNameCase{7, "", "DIOC1608X09N", ""}}) {
        Fp().CompSubType = Case.SubType;
        Fp().Polarity = Case.Polarity;
        Generator.CalculateEverything();
        EXPECT_EQ(Generator.Footprint(), Case.Name);
        EXPECT_EQ(Generator.Desc(),
                  std::string(Case.Type) + ", 2-Leads, Body 1.60x0.80mm, IPC Medium Density");
    }
    // A fresh generator's unknown kind keeps the options prefix.
    TFootprintGenerator_Chip2PinSM Fresh("Chip2PinSM", {}, nullptr, false, eStoreMode_Batch);
    Fresh.FootprintDef()->CompSubType = 4;
    Fresh.CalculateEverything();
    EXPECT_EQ(Fresh.Footprint(), "Chip2PinSM1005X06N");
}

// Catches the name or letter changed while the switches hold them.
TEST_F(Chip2PinSMChainTest, SwitchesHoldTheNameAndTheLetter) {
    Fp().CalculateFootprintNameAndDescription = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "Chip2PinSM127P600-8N");
    EXPECT_EQ(Generator.Prefix(), "Chip2PinSM");
    EXPECT_EQ(Generator.Desc(), "");

    TFootprintGenerator_Chip2PinSM Fresh("Chip2PinSM", {}, nullptr, false, eStoreMode_Batch);
    Fresh.FootprintDef()->CalculateFootprintValuesFromFillets = false;
    Fresh.CalculateEverything();
    EXPECT_EQ(Fresh.Footprint(), "CAPC1005X06");
    EXPECT_EQ(Fresh.PackageDef()->JTmin, 0.43L);  // the stored goals stand

    // The letter of the last calculation from the tables stays when the level changes.
    Generator.FootprintDef()->CalculateFootprintNameAndDescription = true;
    Generator.CalculateEverything();
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAPC1005X06N");
    EXPECT_EQ(Generator.Desc(), "Chip Capacitor, 2-Leads, Body 1.00x0.50mm, IPC High Density");
}

// Catches a changed identity text, page count or caption.
TEST_F(Chip2PinSMChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "CHIP");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Chip Components, 2-Pins");
    EXPECT_EQ(Generator.GetIncludedPackages(), "Capacitor, Inductor, Resistor");
    EXPECT_EQ(Generator.PadShape(), host::eRectangular);
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "");  // no pages, no texts

    TFootprintGenerator_Chip2PinSM Wizard("Chip2PinSM", {}, nullptr, true, eStoreMode_Batch);
    const std::string& More = test::cReviewSentence;
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"Chip Component Package Dimensions", "Enter the required package values."},
        {"Chip Component Package Heel Spacing", "Enter the heel spacing values."},
        {"Chip Component Solder Fillets", "Enter the required fillet values."},
        {"Chip Component Component Tolerances", "Enter the required package values."},
        {"Chip Component IPC Tolerances", "Enter the required tolerance values."},
        {"Chip Component Footprint Dimensions",
         "The footprint dimensions can now be inferred from the package dimensions." + More},
        {"Chip Component Silkscreen Dimensions",
         "The silkscreen dimensions can now be inferred from the package dimensions." + More},
        {"Chip Component Courtyard, Assembly and Component Body Information",
         "The mechanical dimensions can now be inferred from the package dimensions." + More},
        {"Chip Component Footprint Description",
         "The footprint values can now be inferred from the package dimensions." + More},
    };
    test::ExpectPageTexts(Wizard, Expected);
}

// ---- Refused input ----

// Catches values that index the tables out of range, overflow host coordinates or give lands that
// cannot be drawn being calculated all the same.
TEST_F(Chip2PinSMChainTest, RefusedInputLeavesThePatternAlone) {
    const std::vector<test::TSpoiltRecord<TFootprintGenerator_Chip2PinSM>> Cases = {
        {[](TFootprintGenerator_Chip2PinSM& G) { G.PackageDef()->DensityLevel = 3; },
         "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        {[](TFootprintGenerator_Chip2PinSM& G) { G.PackageDef()->Lmax = 1e6L; },
         "Error: Invalid quantity 1000000 in field Lmax: the host cannot place a length so large"},
        {[](TFootprintGenerator_Chip2PinSM& G) {
             G.PackageDef()->Tmin = std::numeric_limits<long double>::quiet_NaN();
         },
         "Error: Invalid quantity NAN in field Tmin: the host cannot place a length so large"},
        {[](TFootprintGenerator_Chip2PinSM& G) {
             G.FootprintDef()->XmaxGiven = true;
             G.FootprintDef()->Xmax = 0;
         },
         "Error: Invalid quantity 0 in field X: a length above 0 is accepted"},
        {[](TFootprintGenerator_Chip2PinSM& G) {
             G.FootprintDef()->ZmaxGiven = G.FootprintDef()->GminGiven = true;
             G.FootprintDef()->Zmax = 0.5L;
             G.FootprintDef()->Gmin = 0.6L;
         },
         "Error: its land length comes out -0.06, which cannot be drawn (columns Z, G)"},
    };
    test::ExpectEachRefused("Chip2PinSM", Cases);
    // A level out of range changes no goal, letter or name.
    Pkg().DensityLevel = -1;
    EXPECT_FALSE(Generator.GetState_FilletValues(-1));
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "Chip2PinSM127P600-8N");
    EXPECT_EQ(Pkg().JTmin, 0.43L);
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_Chip2PinSM {
public:
    using TFootprintGenerator_Chip2PinSM::GetModelParameters;
    using TFootprintGenerator_Chip2PinSM::TFootprintGenerator_Chip2PinSM;
};

// Catches a parameter renamed, reordered, swapped (the modeler's BodyWidth is the body's extent
// across the axis) or printed with binary noise: the worked example.
TEST(Chip2PinSMModelTest, ModelParametersOfTheWorkedExample) {
    TModelParametersProbe Generator("Chip2PinSM", {}, nullptr, false, eStoreMode_Batch);
    TChip2PinSMPackageDefinition& Pkg = *Generator.PackageDef();
    Pkg.Lmin = 1.5L;
    Pkg.Lmax = 1.7L;
    Pkg.Wmin = 0.7L;
    Pkg.Wmax = 0.9L;
    Pkg.Tmin = 0.3L;
    Pkg.Tmax = 0.5L;
    Pkg.Amax = 0.9L;
    Generator.FootprintDef()->AssemblyGiven = true;
    Generator.FootprintDef()->Aref = 1.6L;
    Generator.FootprintDef()->Bref = 0.8L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=0.9|StandoffHeight=0|BodyWidth=0.8|bodyLength=1.6|TerminationLength=0.3|SubType=0");
    Generator.FootprintDef()->CompSubType = eChipDiode;
    Generator.PackageDef()->A1min = 0.05L;
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=0.9|StandoffHeight=0.05|BodyWidth=0.8|bodyLength=1.6|TerminationLength=0.3|SubType=3");
}

}  // namespace
}  // namespace tessaly
