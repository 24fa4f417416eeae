#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "families/chiparray/FootprintGenerator_ChipArray.h"
#include "support/GeneratorExpectations.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values: the flat preset with the stored default
// goals, and a land pitch of 1.27 until a row or page gives the package's.
class ChipArrayChainTest : public ::testing::Test {
protected:
    ChipArrayChainTest() { Generator.SetMessageManager(&Messages); }

    TChipArrayPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TChipArrayFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // A shape's preset at a density letter, its pitch the lands' as a row gives it.
    void Preset(TChipArrayHullType Shape, char Letter) {
        Pkg().SetHullType(Shape);
        Pkg().SetDensityLevel(Letter);
        Fp().Pref = Pkg().Pitch;
    }

    TMessageManager Messages;
    TFootprintGenerator_ChipArray Generator{"Chip Array", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The presets at each density level ----

struct TPresetCase {
    TChipArrayHullType Shape;
    char Letter;
    long double Y, X, X1, Cref, R1ref, R2ref, V1ref, V2ref;
    const char* Name;
};

void PrintTo(const TPresetCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ChipArrayPresetTest : public ChipArrayChainTest, public ::testing::WithParamInterface<TPresetCase> {};

// Catches a land value on the wrong grid or from the wrong tolerance, goals or courtyard excess of
// another letter, silkscreen ends across the rows without the largest excess, the wide-ended
// shape's end lands or outline, and name figures that lose a hundredth to binary noise.
TEST_P(ChipArrayPresetTest, PresetGivesItsPattern) {
    const TPresetCase& Case = GetParam();
    Preset(Case.Shape, Case.Letter);
    const long double X1Before = Fp().X1;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    const TChipArrayPackageDefinition& P = Pkg();
    EXPECT_EQ(P.F, 0.1L);
    EXPECT_EQ(P.P, 0.1L);
    // Z is not rounded.
    const long double Z = std::sqrt(0.02L + (P.Emax - P.Emin) * (P.Emax - P.Emin)) + 2 * P.JTMin + P.Emin;
    EXPECT_NEAR(Fp().Zmax, Z, cTight);
    EXPECT_NEAR(Fp().Smax, P.Emax - 2 * P.Lmin, cTight);
    EXPECT_NEAR(Fp().Y, Case.Y, cTight);
    EXPECT_NEAR(Fp().X, Case.X, cTight);
    EXPECT_NEAR(Fp().X1, Case.Shape == htConvexS ? Case.X1 : X1Before, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().Aref, Case.R1ref == 0 ? 1.8L : Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(Generator.ComponentBodyWidth(), Fp().Aref, cTight);
    EXPECT_NEAR(Generator.ComponentBodyLength(), Fp().Bref, cTight);
    EXPECT_EQ(Fp().CYExcess, 0.25L);  // the base level's, stored only
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_TRUE(Messages.GetLastMessage().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Presets, ChipArrayPresetTest, ::testing::Values(
    //          shape      letter Y      X      X1     C     R1     R2     V1     V2
    TPresetCase{htFlat,    'M', 1.15L, 0.5L,  0,     1.8L, 1.8L,  3.35L, 3.92L, 4.35L, "CAF-80P320X160-8M"},
    TPresetCase{htFlat,    'N', 1.0L,  0.45L, 0,     1.7L, 1.8L,  0,     3.22L, 3.85L, "CAF-80P320X160-8N"},
    TPresetCase{htFlat,    'L', 0.9L,  0.4L,  0,     1.6L, 1.8L,  0,     2.72L, 3.55L, "CAF-80P320X160-8L"},
    TPresetCase{htConcave, 'M', 1.05L, 0.5L,  0,     1.9L, 1.8L,  3.4L,  3.92L, 4.4L,  "CAC-80P320X160-8M"},
    TPresetCase{htConcave, 'N', 0.95L, 0.45L, 0,     1.8L, 1.8L,  0,     3.22L, 3.9L,  "CAC-80P320X160-8N"},
    TPresetCase{htConcave, 'L', 0.8L,  0.4L,  0,     1.7L, 1.8L,  0,     2.72L, 3.6L,  "CAC-80P320X160-8L"},
    TPresetCase{htConvexE, 'M', 1.05L, 0.45L, 0,     1.7L, 1.65L, 3.35L, 3.78L, 4.35L, "CAC-80P320X150-8M"},
    TPresetCase{htConvexE, 'N', 0.9L,  0.4L,  0,     1.7L, 1.65L, 0,     3.08L, 3.85L, "CAC-80P320X150-8N"},
    TPresetCase{htConvexE, 'L', 0.8L,  0.35L, 0,     1.6L, 1.65L, 0,     2.58L, 3.55L, "CAC-80P320X150-8L"},
    TPresetCase{htConvexS, 'M', 1.15L, 0.5L,  0.7L,  1.8L, 0,     0,     3.92L, 4.35L, "CAC-80P320X160-8M"},
    TPresetCase{htConvexS, 'N', 1.0L,  0.45L, 0.65L, 1.7L, 0,     0,     3.22L, 3.85L, "CAC-80P320X160-8N"},
    TPresetCase{htConvexS, 'L', 0.9L,  0.4L,  0.6L,  1.6L, 0,     0,     2.72L, 3.55L, "CAC-80P320X160-8L"}),
    [](const ::testing::TestParamInfo<TPresetCase>& Info) {
        return std::string(ChipArrayHullTypeNames[static_cast<size_t>(Info.param.Shape)]) + Info.param.Letter;
    });
// clang-format on

// Catches the tolerances of the heel spacing mistaken: the root-sum-square of S takes the lead
// length's range twice, √(2 × 0.2² + 0.4²) = √0.24 for the flat preset; G, kept inside the step,
// shows through Y = (Zmax - G) / 2.
TEST_F(ChipArrayChainTest, TolerancesOfTheFlatPreset) {
    Preset(htFlat, 'N');
    Fp().Gmin = 0.6L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Etol, 0.4L, cTight);
    EXPECT_NEAR(Fp().Ltol, 0.2L, cTight);
    EXPECT_NEAR(Fp().Btol, 0.3L, cTight);
    EXPECT_NEAR(Fp().Stol, 0.8L, cTight);
    EXPECT_NEAR(Fp().Stolcrms, std::sqrt(0.24L), cTight);
    EXPECT_NEAR(Fp().Smax, 1.2L, cTight);
    EXPECT_NEAR(Fp().Zmax, std::sqrt(0.18L) + 2.3L, cTight);
    EXPECT_EQ(Fp().Gmin, 0.6L);  // stored only
    const long double G = 1.2L - (0.8L - std::sqrt(0.24L)) / 2 + 0.14L - std::sqrt(0.26L);
    EXPECT_NEAR(G, 0.67505L, 1e-5L);
    EXPECT_NEAR(Fp().Y, 1.0L, cTight);
    EXPECT_EQ(Generator.Desc(),
              "Chip Array, Flat, 8-Leads, Pitch 0.80mm,  Body 3.20x1.60mm,  IPC Medium Density");
}

// Catches the footprint switch not holding every land, outline and courtyard value, and the body
// not following the package all the same.
TEST_F(ChipArrayChainTest, WithoutFootprintCalculationTheLandsStay) {
    Preset(htFlat, 'N');
    Generator.CalculateEverything();
    const TChipArrayFootprintDefinition Before = Fp();
    Fp().CalculateFootprint = false;
    Pkg().Emax = 2.2L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Etol, 0.8L, cTight);
    EXPECT_NEAR(Fp().Stol, 1.2L, cTight);
    EXPECT_NEAR(Fp().Smax, 1.6L, cTight);
    for (auto Field : {&TChipArrayFootprintDefinition::Zmax, &TChipArrayFootprintDefinition::X,
                       &TChipArrayFootprintDefinition::Y, &TChipArrayFootprintDefinition::Cref})
        EXPECT_EQ(Fp().*Field, Before.*Field);
    EXPECT_EQ(Fp().V1ref, Before.V1ref);
    EXPECT_EQ(Fp().R1ref, Before.R1ref);
    EXPECT_EQ(Fp().Aref, Before.Aref);
    EXPECT_NEAR(Generator.ComponentBodyWidth(), 2.2L, cTight);
    // The heel spacing has its own switch.
    Fp().CalculateHeelSpacings = false;
    Fp().Smax = 0.9L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Smax, 0.9L);
}

// Catches the name switch not holding the name and description, a letter outside the three giving
// goals, and a pitch figure not taken from the lands' pitch.
TEST_F(ChipArrayChainTest, NamesAndDescriptions) {
    Preset(htConvexE, 'N');
    Fp().Pref = 0.5L;
    Pkg().PinCount = 4;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAC-50P320X150-4N");
    EXPECT_EQ(Generator.Desc(),
              "Chip Array, ConvexE, 4-Leads, Pitch 0.50mm,  Body 3.20x1.50mm,  IPC Medium Density");
    // A lower-case letter ends the name as it is, and names no level of its own.
    Pkg().SetDensityLevel('l');
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAC-50P320X150-4l");
    EXPECT_EQ(Pkg().JTMin, 0.45L);
    EXPECT_EQ(Generator.Desc(),
              "Chip Array, ConvexE, 4-Leads, Pitch 0.50mm,  Body 3.20x1.50mm,  IPC Low Density");
    // Sizes half-way between hundredths go to the even one; 3.2075 is past the half.
    Pkg().Dmin = 3.0L;
    Pkg().Dmax = 3.41L;
    Pkg().Emin = 1.4L;
    Pkg().Emax = 1.415L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAC-50P320X141-4l");
    Pkg().Dmax = 3.415L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAC-50P321X141-4l");

    Fp().CalculateFootprintNameAndDescription = false;
    Pkg().PinCount = 6;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAC-50P321X141-4l");
}

// Catches a changed identity text, page count or caption, and the mechanical page after the
// silkscreen page.
TEST_F(ChipArrayChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "Chip Array");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Chip Array");
    EXPECT_EQ(Generator.GetIncludedPackages(), "Chip Array");
    EXPECT_EQ(Generator.PadShape(), host::eRectangular);
    EXPECT_EQ(Generator.Footprint(), "CAF-80P160X100-8N");
    EXPECT_NEAR(Generator.ComponentBodyWidth(), 1.8L, cTight);
    EXPECT_NEAR(Generator.ComponentBodyLength(), 3.35L, cTight);
    EXPECT_FALSE(Generator.GetState_FilletValues(1));
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "");  // no pages, no texts

    TFootprintGenerator_ChipArray Wizard("Chip Array", {}, nullptr, true, eStoreMode_Batch);
    const std::string& More = test::cReviewSentence;
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"ChipArray Package Dimensions", "Enter the required package values."},
        {"ChipArray Package Pin Dimension", "Enter the required pin dimensions."},
        {"ChipArray Package Heel Spacing", "Enter the heel spacing values."},
        {"ChipArray Solder Fillets", "Enter the required fillet values."},
        {"ChipArray IPC Tolerances", "Enter the required tolerance values."},
        {"ChipArray Footprint Dimensions",
         "The footprint dimensions can now be inferred from the package dimensions." + More},
        {"ChipArray Courtyard, Assembly and Component Body Information",
         "The mechanical dimensions can now be inferred from the package dimensions." + More},
        {"ChipArray Silkscreen Dimensions",
         "The silkscreen dimensions can now be inferred from the package dimensions." + More},
        {"ChipArray Footprint Description",
         "The footprint values can now be inferred from the package dimensions." + More},
    };
    test::ExpectPageTexts(Wizard, Expected);
}

// ---- Refused input ----

// Catches pin counts that two rows cannot hold (no lands at all, wide end lands stacked on each
// other), a pitch that piles the lands up, and lengths the host
// cannot place, being calculated all the same.
TEST_F(ChipArrayChainTest, RefusedInputLeavesThePatternAlone) {
    struct TCase {
        TChipArrayHullType Shape;
        int32_t PinCount;
        long double Pitch, Emax;
        const char* Message;
    };
    const long double NaN = std::numeric_limits<long double>::quiet_NaN();
    // clang-format off
    const std::vector<TCase> Cases = {
        {htConvexS, 3,    0.8L, 1.8L, "Error: Invalid quantity 3 in field PinCount: a whole number from 4 to 1000 is accepted"},
        {htFlat,    0,    0.8L, 1.8L, "Error: Invalid quantity 0 in field PinCount: a whole number from 2 to 1000 is accepted"},
        {htFlat,    -2,   0.8L, 1.8L, "Error: Invalid quantity -2 in field PinCount: a whole number from 2 to 1000 is accepted"},
        {htFlat,    1002, 0.8L, 1.8L, "Error: Invalid quantity 1002 in field PinCount: a whole number from 2 to 1000 is accepted"},
        {htConvexS, 2,    0.8L, 1.8L, "Error: Invalid quantity 2 in field PinCount: a whole number from 4 to 1000 is accepted"},
        {htFlat,    8,    0,    1.8L, "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        {htFlat,    1000, 20,   1.8L, "Error: Invalid quantity 20 in field Pitch: the host cannot place a row of lands so long"},
        {htFlat,    8,    0.8L, NaN,  "Error: Invalid quantity NAN in field Emax: the host cannot place a length so large"},
    };
    // clang-format on
    for (const TCase& Case : Cases) {
        TMessageManager CaseMessages;
        TFootprintGenerator_ChipArray Spoilt("Chip Array", {}, nullptr, false, eStoreMode_Batch);
        Spoilt.SetMessageManager(&CaseMessages);
        Spoilt.PackageDef()->SetHullType(Case.Shape);
        Spoilt.PackageDef()->PinCount = Case.PinCount;
        Spoilt.PackageDef()->Emax = Case.Emax;
        Spoilt.FootprintDef()->Pref = Case.Pitch;
        Spoilt.CalculateEverything();
        EXPECT_TRUE(Spoilt.CalculationRefused()) << Case.Message;
        EXPECT_EQ(CaseMessages.GetLastMessage(), Case.Message);
        EXPECT_EQ(CaseMessages.GetMessageItem(CaseMessages.MessageItemCount() - 1)->MessageID(), 0);
    }
    // The smallest arrays there are: two lands, and four with wide ends.
    for (const auto& [Shape, Pins] : {std::pair{htFlat, 2}, std::pair{htConvexS, 4}}) {
        Preset(Shape, 'N');
        Pkg().PinCount = Pins;
        Generator.CalculateEverything();
        EXPECT_FALSE(Generator.CalculationRefused()) << Pins;
    }
}

// Catches a land value the chain calculated refused under a column of its own, which no row gives:
// it is told by the columns it comes from; one the pages give with the calculation off, by its own.
TEST_F(ChipArrayChainTest, LandsThatCannotBeDrawnNameWhatTheyComeFrom) {
    Preset(htFlat, 'N');
    Pkg().JSMin = -1;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: its land width comes out -1.4, which cannot be drawn (columns Bmin, Bmax)");
    Fp().CalculateFootprint = false;
    Fp().X = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity 0 in field X: a length above 0 is accepted");
}

// Catches the terminations' length taken turned round where the chain calculates the heel spacing,
// which takes its bounds only as their sum while the convex outline takes Lmax alone: it is refused
// wherever the spacing comes from, as the pages give it and as a list does.
TEST_F(ChipArrayChainTest, TheTerminationsLengthTurnedRoundIsRefusedWhereverTheHeelSpacingComesFrom) {
    for (const bool Calculated : {true, false}) {
        SCOPED_TRACE(Calculated ? "S calculated" : "S given");
        Preset(htConvexE, 'N');
        Fp().CalculateHeelSpacings = Calculated;
        Pkg().Lmin = 0.5L;
        Pkg().Lmax = 0.3L;
        Generator.CalculateEverything();
        EXPECT_TRUE(Generator.CalculationRefused());
        EXPECT_EQ(Messages.GetLastMessage(),
                  "Error: Invalid range in fields Lmin and Lmax: the minimum 0.5 is above the maximum 0.3");
    }
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_ChipArray {
public:
    using TFootprintGenerator_ChipArray::GetModelParameters;
    using TFootprintGenerator_ChipArray::TFootprintGenerator_ChipArray;
};

// Catches a parameter renamed, reordered or printed with binary noise: the flat preset begins with
// its height 1 and ends with its 8 pins.
TEST(ChipArrayModelTest, ModelParametersOfThePresets) {
    TModelParametersProbe Generator("Chip Array", {}, nullptr, false, eStoreMode_Batch);
    Generator.FootprintDef()->Pref = 0.8L;
    Generator.CalculateEverything();
    EXPECT_EQ(
        Generator.GetModelParameters(),
        "Height=1|BodyWidth=1.8|bodyLength=3.35|HullSideType=0|LeadWidth=0.4|LeadWidth1=0|LeadLength=0.4|"
        "LeadThickness=0.05|Pitch=0.8|PinCount=8");
    Generator.PackageDef()->SetHullType(htConvexS);
    Generator.CalculateEverything();
    EXPECT_EQ(
        Generator.GetModelParameters(),
        "Height=1|BodyWidth=1.8|bodyLength=3.35|HullSideType=3|LeadWidth=0.4|LeadWidth1=0.61|LeadLength=0.4|"
        "LeadThickness=0.05|Pitch=0.8|PinCount=8");
}

}  // namespace
}  // namespace tessaly
