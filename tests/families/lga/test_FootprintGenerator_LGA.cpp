#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/lga/FootprintGenerator_LGA.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

class LGAChainTest : public ::testing::Test {
protected:
    LGAChainTest() { Generator.SetMessageManager(&Messages); }

    TLGAPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TLGAFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    TMessageManager Messages;
    TFootprintGenerator_LGA Generator{"LGA", {}, nullptr, false, eStoreMode_Batch};
};

// Catches a land rounded to a grid or reduced like a ball's, a BGA name or description, and the
// outlines computed apart from the BGA's.
TEST_F(LGAChainTest, DefaultsGiveTheWorkedExample) {
    EXPECT_EQ(Generator.Footprint(), "LGA100P9X9-81A");
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Fp().Xref, 0.6L, cTight);
    EXPECT_EQ(Generator.Footprint(), "LGA81C100P9X9_1100X1100X350");
    EXPECT_EQ(Generator.Desc(), "LGA, 81-Leads, Body 11.00x11.00mmx3.50mm, Pitch 1.00mm");
    EXPECT_NEAR(Fp().C1, 8.0L, cTight);
    EXPECT_NEAR(Fp().R1ref, 11.0L, cTight);
    EXPECT_NEAR(Fp().V2ref, 11.5L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 11.0L, cTight);
    EXPECT_TRUE(Fp().SilkscreenEnabled);
}

struct TLandCase {
    const char* Label;
    long double Bnom, Periphery;
    bool Given;
    long double Xref;
};

class LGALandTest : public LGAChainTest, public ::testing::WithParamInterface<TLandCase> {};

// Catches the periphery counted once, the land put on a grid, a given land replaced, and the BGA's
// land options reaching this family.
TEST_P(LGALandTest, LandIsTheLeadWidenedByThePeriphery) {
    const TLandCase& Case = GetParam();
    Pkg().Bnom = Case.Bnom;
    Pkg().Periphery = Case.Periphery;
    Pkg().MMCEnabled = true;  // the BGA's options have no part here
    Fp().XrefGiven = Case.Given;
    Fp().Xref = 0.42L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Xref, Case.Xref);
    EXPECT_EQ(Pkg().XmaxTemp, 0);
    EXPECT_EQ(Pkg().ReductionValue, 17);
}

INSTANTIATE_TEST_SUITE_P(
    Lands, LGALandTest,
    ::testing::Values(TLandCase{"NoPeriphery", 0.6L, 0, false, 0.6L},
                      TLandCase{"Periphery", 0.6L, 0.05L, false, 0.6L + 2 * 0.05L},
                      TLandCase{"OffTheGrid", 0.635L, 0.013L, false, 0.635L + 2 * 0.013L},
                      TLandCase{"Given", 0.6L, 0.05L, true, 0.42L}),
    [](const ::testing::TestParamInfo<TLandCase>& Info) { return std::string(Info.param.Label); });

// Catches a lead and periphery that leave no land drawn anyway, or refused by a land column the
// row does not give.
TEST_F(LGAChainTest, NoLandIsRefused) {
    Pkg().Periphery = -0.3L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: The land diameter comes out 0, too small to draw (columns Bnom, Periphery)");
}

class LGAModelTest : public TFootprintGenerator_LGA {
public:
    LGAModelTest() : TFootprintGenerator_LGA("LGA", {}, nullptr, false, eStoreMode_Batch) {}
    using TFootprintGenerator_LGA::GetModelParameters;
};

// Catches the BGA's parameter names or order, the body taken from the component body instead of
// the package's largest, and the lead width not following the pad shape.
TEST(LGAModelParametersTest, ParametersInTheModelersOrder) {
    LGAModelTest Generator;
    Generator.PackageDef()->Emax = 11.2L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "BodyWidth=11.2|bodyLength=11|Height=3.5|StandoffHeight=0.3|LeadRadius=0.6|RowCount=9|"
              "ColumnCount=9|PitchE=1|PitchD=1|LeadWidth=-1|TrimmedPins= ");
    Generator.SetPadShape(host::eRectangular);
    const std::string Parameters = Generator.GetModelParameters();
    EXPECT_NE(Parameters.find("|LeadWidth=0.6|"), std::string::npos) << Parameters;
}

// Catches the BGA's texts or captions left on the LGA.
TEST(LGAPagesTest, TextsAndPageList) {
    TFootprintGenerator_LGA Generator("LGA", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "LGA");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Land Grid Array");
    EXPECT_EQ(Generator.GetIncludedPackages(), "LGA");
    EXPECT_EQ(Generator.Prefix(), "LGA");
    ASSERT_EQ(Generator.GetFrameCount(), 6);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "LGA Package Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(1).Caption, "LGA Package Layout Options");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "LGA Pads Diameter");
    EXPECT_EQ(Generator.GetFrameInformation(2).Instructions,
              "Select the required options to specify the pads diameter");
    EXPECT_EQ(Generator.GetFrameInformation(4).Caption,
              "LGA Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Generator.GetFrameInformation(5).Caption, "LGA Footprint Description");
}

}  // namespace
}  // namespace tessaly
