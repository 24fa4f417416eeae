#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/MessageManager.h"
#include "families/capae/FootprintGenerator_CAPAE.h"
#include "support/GeneratorExpectations.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class CAPAEChainTest : public ::testing::Test {
protected:
    CAPAEChainTest() { Generator.SetMessageManager(&Messages); }

    TCAPAEPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TCAPAEFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // The worked example: a 6.3 mm can on a 6.6 mm plate, 5.7 mm high.
    void SetWorkedExample() {
        Pkg().Lmin = 7.0L;
        Pkg().Lmax = 7.6L;
        Pkg().Tmin = 1.7L;
        Pkg().Tmax = 2.1L;
        Pkg().TWmin = 0.55L;
        Pkg().TWmax = 0.85L;
        Pkg().L1min = Pkg().Wmin = 6.45L;
        Pkg().L1max = Pkg().Wmax = 6.75L;
        Pkg().Amax = 5.7L;
        Pkg().DensityLevel = 1;
    }

    TMessageManager Messages;
    TFootprintGenerator_CAPAE Generator{"CAPAE", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The worked example at each density level ----

struct TLevelCase {
    int32_t Level;
    long double JTmin, JHmin, JSmin, CYExcess;
    long double Zmax, Gmin, Xmax, Yref, Cref, V1ref, V2ref;
    const char* Name;
    const char* Density;
};

void PrintTo(const TLevelCase& Case, std::ostream* Out) { *Out << Case.Name; }

class CAPAELevelTest : public CAPAEChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches any step out of order, on the wrong grid or with the wrong rounding, a goal or courtyard
// excess of the wrong level, and the name taking the plate's length instead of the lead span.
TEST_P(CAPAELevelTest, WorkedExample) {
    const TLevelCase& Case = GetParam();
    SetWorkedExample();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().CL, 0.6L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.68L), cTight);
    EXPECT_NEAR(Pkg().CW, 0.3L, cTight);
    EXPECT_NEAR(Pkg().Smin, 2.8L, cTight);
    EXPECT_NEAR(Pkg().Smax, 3.91231L, 1e-5L);
    EXPECT_EQ(Pkg().JTmin, Case.JTmin);
    EXPECT_EQ(Pkg().JHmin, Case.JHmin);
    EXPECT_EQ(Pkg().JSmin, Case.JSmin);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    for (const long double Plate :
         {Fp().R1ref, Fp().R2ref, Fp().Aref, Fp().Bref, Fp().ComponentBodyWidth, Fp().ComponentBodyLength})
        EXPECT_NEAR(Plate, 6.75L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("Aluminum Electrolytic Capacitor, Body 6.60x6.60x5.70mm, ") + Case.Density);
    EXPECT_TRUE(Generator.SilkscreenEnabled());
    EXPECT_TRUE(Messages.GetLastMessage().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, CAPAELevelTest, ::testing::Values(
    //         lvl  JT     JH      JS     CY     Z      G      X      Y      C      V1     V2
    TLevelCase{0, 0.70L,  0.0L,  0.50L, 1.0L,  9.0L,  3.1L,  1.9L,  2.95L, 6.05L, 11.0L, 8.8L, "CAPAE7366X57M", "IPC Low Density"},
    TLevelCase{1, 0.50L, -0.10L, 0.40L, 0.5L,  8.6L,  3.3L,  1.7L,  2.65L, 5.95L, 9.6L,  7.8L, "CAPAE7366X57N", "IPC Medium Density"},
    TLevelCase{2, 0.30L, -0.20L, 0.30L, 0.25L, 8.2L,  3.5L,  1.5L,  2.35L, 5.85L, 8.7L,  7.3L, "CAPAE7366X57L", "IPC High Density"}),
    [](const ::testing::TestParamInfo<TLevelCase>& Info) { return "Level" + std::to_string(Info.param.Level); });
// clang-format on

// Catches a start value or step that differs from the store defaults' can (level 0), number for
// number; Y = (6.2 - 0.65) / 2 = 2.775 lies half-way on the 0.05 grid and goes up.
TEST_F(CAPAEChainTest, StoreDefaultsGiveTheSmallCan) {
    EXPECT_EQ(Generator.Footprint(), "CAPAE127P600-8N");
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.48L), cTight);
    EXPECT_NEAR(Fp().Zmax, 6.2L, cTight);
    EXPECT_NEAR(Fp().Gmin, 0.65L, cTight);
    EXPECT_NEAR(Fp().Xmax, 1.85L, cTight);
    EXPECT_NEAR(Fp().Yref, 2.8L, cTight);
    EXPECT_NEAR(Fp().Cref, 3.45L, cTight);
    EXPECT_NEAR(Fp().R1ref, 4.5L, cTight);
    EXPECT_NEAR(Fp().R2ref, 4.5L, cTight);
    EXPECT_EQ(Fp().CYExcess, 1.0L);
    EXPECT_NEAR(Fp().V1ref, 8.2L, cTight);
    EXPECT_NEAR(Fp().V2ref, 6.5L, cTight);
    EXPECT_EQ(Generator.Footprint(), "CAPAE4643X63M");
    EXPECT_EQ(Generator.Desc(), "Aluminum Electrolytic Capacitor, Body 4.30x4.30x6.30mm, IPC Low Density");
}

// Catches a chain that changes its results when run again on its own output.
TEST_F(CAPAEChainTest, RunningTheChainTwiceChangesNothing) {
    SetWorkedExample();
    Generator.CalculateEverything();
    const TCAPAEFootprintDefinition First = Fp();
    Generator.CalculateEverything();
    for (auto Field : {&TCAPAEFootprintDefinition::Zmax, &TCAPAEFootprintDefinition::Gmin,
                       &TCAPAEFootprintDefinition::Xmax, &TCAPAEFootprintDefinition::Yref,
                       &TCAPAEFootprintDefinition::Cref})
        EXPECT_EQ(Fp().*Field, First.*Field);
    EXPECT_EQ(Fp().V1ref, First.V1ref);
    EXPECT_EQ(Fp().Footprint, First.Footprint);
}

// ---- Tables, grids and switches ----

// Catches the tall table taken by "above" instead of "from" 10 mm.
TEST_F(CAPAEChainTest, TallTableFromTenMillimetres) {
    SetWorkedExample();
    struct TCase {
        long double Amax;
        long double Toe, Heel, Side;
    };
    for (const TCase& Case : {TCase{9.99L, 0.5L, -0.1L, 0.4L}, TCase{10.0L, 0.7L, -0.05L, 0.5L},
                              TCase{16.5L, 0.7L, -0.05L, 0.5L}}) {
        Pkg().Amax = Case.Amax;
        Generator.CalculateEverything();
        EXPECT_EQ(Pkg().JTmin, Case.Toe) << static_cast<double>(Case.Amax);
        EXPECT_EQ(Pkg().JHmin, Case.Heel) << static_cast<double>(Case.Amax);
        EXPECT_EQ(Pkg().JSmin, Case.Side) << static_cast<double>(Case.Amax);
    }
}

// Catches the land grid chosen by another length than the mean lead span, or at the wrong limit.
TEST_F(CAPAEChainTest, ShortLeadSpansRoundToTheFinerGrid) {
    // Lead spans 1.4 to 1.7 (mean 1.55) and 1.4 to 1.8 (mean 1.6).
    for (const auto& [Lmax, Grid] : {std::pair{1.7L, 0.02L}, std::pair{1.8L, 0.05L}}) {
        Pkg().Lmin = 1.4L;
        Pkg().Lmax = Lmax;
        Pkg().Tmin = 0.3L;
        Pkg().Tmax = 0.4L;
        Generator.CalculateEverything();
        const long double F = Pkg().F, P = Pkg().P;
        const long double Z = Pkg().Lmin + 2 * Pkg().JTmin + ToleranceRMS(Pkg().CL, F, P);
        const long double G = Pkg().Smax - 2 * Pkg().JHmin - ToleranceRMS(Pkg().CS, F, P);
        const long double X = Pkg().TWmin + 2 * Pkg().JSmin + ToleranceRMS(Pkg().CW, F, P);
        const std::string What =
            "mean L " + std::to_string(static_cast<double>(Mean(Pkg().Lmin, Pkg().Lmax)));
        EXPECT_NEAR(Fp().Zmax, RoundToGrid(Z, Grid), cTight) << What;
        EXPECT_NEAR(Fp().Gmin, RoundToGrid(G, Grid), cTight) << What;
        EXPECT_NEAR(Fp().Xmax, RoundToGrid(X, Grid), cTight) << What;
        EXPECT_NEAR(Fp().Yref, RoundToGrid((Fp().Zmax - Fp().Gmin) / 2, Grid), cTight) << What;
        EXPECT_NEAR(Fp().Cref, Fp().Yref + Fp().Gmin, cTight) << What;
    }
}

// Catches Z and G gated by the footprint switch, which holds only X, Y and C.
TEST_F(CAPAEChainTest, WithoutFootprintCalculationOnlyTheSpansFollowThePackage) {
    SetWorkedExample();
    Pkg().DensityLevel = 1;
    Fp().CalculateFootprint = false;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 8.6L, cTight);
    EXPECT_NEAR(Fp().Gmin, 3.3L, cTight);
    EXPECT_EQ(Fp().Xmax, 0.6L);
    EXPECT_EQ(Fp().Yref, 0.8L);
    EXPECT_EQ(Fp().Cref, 1.2L);
}

// Catches a courtyard excess of the base table, and one given by the row recalculated.
TEST_F(CAPAEChainTest, CourtyardExcessByLevel) {
    for (const auto& [Level, Excess] : {std::pair{0, 1.0L}, std::pair{1, 0.5L}, std::pair{2, 0.25L}})
        EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(Level), Excess);
    EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(7), 0.15L);
    Fp().CYExcessGiven = true;
    Fp().CYExcess = 0.3L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().CYExcess, 0.3L);
    EXPECT_NEAR(Fp().V1ref, RoundUpToGrid(Fp().Zmax + 0.6L, 0.1L), cTight);
}

// ---- Names and texts ----

// Catches a height figure rounded half away from zero instead of to even, and a width taken from
// the can instead of the plate.
TEST_F(CAPAEChainTest, NameFigures) {
    SetWorkedExample();
    Pkg().Dmin = 1.0L;
    Pkg().Dmax = 2.0L;
    for (const auto& [Amax, Name] :
         {std::pair{5.5L, "CAPAE7366X55N"}, std::pair{0.5L, "CAPAE7366X05N"},
          std::pair{12.25L, "CAPAE7366X122N"}, std::pair{12.35L, "CAPAE7366X124N"}}) {
        Pkg().Amax = Amax;
        Pkg().DensityLevel = 1;
        Generator.CalculateEverything();
        EXPECT_EQ(Generator.Footprint(), Name);
    }
}

// Catches the name or letter changed while the switches hold them.
TEST_F(CAPAEChainTest, SwitchesHoldTheNameAndTheLetter) {
    Fp().CalculateFootprintNameAndDescription = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAPAE127P600-8N");
    EXPECT_EQ(Generator.Desc(), "");

    // The fillet switch off from the start: no table ever gave the goals, so no letter.
    TFootprintGenerator_CAPAE Fresh("CAPAE", {}, nullptr, false, eStoreMode_Batch);
    Fresh.FootprintDef()->CalculateFootprintValuesFromFillets = false;
    Fresh.CalculateEverything();
    EXPECT_EQ(Fresh.Footprint(), "CAPAE4643X63");
    EXPECT_EQ(Fresh.PackageDef()->JTmin, 0.43L);

    // Switched off later: the last letter stays, the description follows the level.
    Fp().CalculateFootprintNameAndDescription = true;
    Generator.CalculateEverything();
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CAPAE4643X63M");
    EXPECT_EQ(Generator.Desc(), "Aluminum Electrolytic Capacitor, Body 4.30x4.30x6.30mm, IPC High Density");
}

// Catches a changed identity text, page count or caption.
TEST_F(CAPAEChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "CAPAE");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Electrolytic Aluminum Capacitor");
    EXPECT_EQ(Generator.GetIncludedPackages(), "CAPAE");
    EXPECT_EQ(Generator.PadShape(), host::eRectangular);
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "");  // no pages, no texts

    TFootprintGenerator_CAPAE Wizard("CAPAE", {}, nullptr, true, eStoreMode_Batch);
    const std::string& More = test::cReviewSentence;
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"CAPAE Component Package Dimensions", "Enter the required package values."},
        {"CAPAE Component Package Heel Spacing", "Enter the heel spacing values."},
        {"CAPAE Component Solder Fillets", "Enter the required fillet values."},
        {"CAPAE Component Component Tolerances", "Enter the required package values."},
        {"CAPAE Component IPC Tolerances", "Enter the required tolerance values."},
        {"CAPAE Component Footprint Dimensions",
         "The footprint dimensions can now be inferred from the package dimensions." + More},
        {"CAPAE Component Silkscreen Dimensions",
         "The silkscreen dimensions can now be inferred from the package dimensions." + More},
        {"CAPAE Component Courtyard, Assembly and Component Body Information",
         "The mechanical dimensions can now be inferred from the package dimensions." + More},
        {"CAPAE Component Footprint Description",
         "The footprint values can now be inferred from the package dimensions." + More},
    };
    test::ExpectPageTexts(Wizard, Expected);
}

// ---- Refused input ----

// Catches values that index the tables out of range, overflow host coordinates or give lands that
// cannot be drawn being calculated all the same.
TEST_F(CAPAEChainTest, RefusedInputLeavesThePatternAlone) {
    const std::vector<test::TSpoiltRecord<TFootprintGenerator_CAPAE>> Cases = {
        {[](TFootprintGenerator_CAPAE& G) { G.PackageDef()->DensityLevel = 3; },
         "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        {[](TFootprintGenerator_CAPAE& G) { G.PackageDef()->Dmax = 1e7L; },
         "Error: Invalid quantity 10000000 in field Dmax: the host cannot place a length so large"},
        {[](TFootprintGenerator_CAPAE& G) {
             G.PackageDef()->L1min = std::numeric_limits<long double>::infinity();
         },
         "Error: Invalid quantity INF in field L1min: the host cannot place a length so large"},
        {[](TFootprintGenerator_CAPAE& G) {
             G.FootprintDef()->XmaxGiven = true;
             G.FootprintDef()->Xmax = -1;
         },
         "Error: Invalid quantity -1 in field X: a length above 0 is accepted"},
        {[](TFootprintGenerator_CAPAE& G) {
             G.FootprintDef()->ZmaxGiven = G.FootprintDef()->GminGiven = true;
             G.FootprintDef()->Zmax = 2.0L;
             G.FootprintDef()->Gmin = 2.0L;
         },
         "Error: its land length comes out 0, which cannot be drawn (columns Z, G)"},
    };
    test::ExpectEachRefused("CAPAE", Cases);
    // A level out of range changes no goal, letter or name.
    EXPECT_FALSE(Generator.GetState_FilletValues(-1));
    EXPECT_EQ(Pkg().JTmin, 0.43L);
    EXPECT_EQ(Fp().DensityLevel, "");
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_CAPAE {
public:
    using TFootprintGenerator_CAPAE::GetModelParameters;
    using TFootprintGenerator_CAPAE::TFootprintGenerator_CAPAE;
};

// Catches a parameter renamed, reordered or printed with binary noise: the worked example, whose
// chamfer comes from the body's extent along the axis.
TEST(CAPAEModelTest, ModelParametersOfTheWorkedExample) {
    TModelParametersProbe Generator("CAPAE", {}, nullptr, false, eStoreMode_Batch);
    TCAPAEPackageDefinition& Pkg = *Generator.PackageDef();
    Pkg.Lmin = 7.0L;
    Pkg.Lmax = 7.6L;
    Pkg.Tmin = 1.7L;
    Pkg.Tmax = 2.1L;
    Pkg.TWmin = 0.55L;
    Pkg.TWmax = 0.85L;
    Pkg.L1min = Pkg.Wmin = 6.45L;
    Pkg.L1max = Pkg.Wmax = 6.75L;
    Pkg.Amax = 5.7L;
    Pkg.Dmin = 6.2L;
    Pkg.Dmax = 6.4L;
    Pkg.DensityLevel = 1;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "LeadSpan=7.3|Height=5.7|StandoffHeight=0|BodyWidth=6.75|bodyLength=6.75|Diameter=6.3|"
              "ChamferCorner=1.2625|FilletRadius=0|LeadWidth=0.7|LeadLength=1.9|LeadThickness=0");
}

}  // namespace
}  // namespace tessaly
