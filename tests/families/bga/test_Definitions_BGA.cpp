#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/bga/FootprintGenerator_BGA.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class BGAStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored ("Pitch" holds the row pitch, "Pref" the pads' row pitch, the footprint's
// "PinCount" the described ball count).
TEST_F(BGAStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false); }
    EXPECT_EQ(Written("BGA Package Data"),
              (std::vector<std::string>{
                  "Dmin",     "Dmax",     "D1ave",    "Emin",     "Emax",        "E1ave",   "A1min",
                  "Amax",     "Bnom",     "Pitch",    "PitchE",   "Rows",        "Columns", "Nmax",
                  "PinCount", "F",        "P",        "CavityD",  "CavityE",     "CenterD", "CenterE",
                  "EdgeMidD", "EdgeMidE", "EdgeCorD", "EdgeCorE", "DensityLevel"}));
    EXPECT_EQ(Written("BGA Footprint Data"), (std::vector<std::string>{"PinCount",
                                                                       "Matrix",
                                                                       "X",
                                                                       "C1",
                                                                       "C2",
                                                                       "Pref",
                                                                       "PEref",
                                                                       "CYExcess",
                                                                       "V1",
                                                                       "V2",
                                                                       "R1",
                                                                       "R2",
                                                                       "A",
                                                                       "B",
                                                                       "MaxHeight",
                                                                       "CalculateAssembly",
                                                                       "CalculateComponentBody",
                                                                       "CalculateCompTolerances",
                                                                       "CalculateHeelSpacings",
                                                                       "CalculateFootprintValuesFromFillets",
                                                                       "CalculateDefaultTolerances",
                                                                       "CalculateSilkscreen",
                                                                       "CalculateCourtyard",
                                                                       "CalculateCourtyardExcess",
                                                                       "CalculateFootprintNameAndDescription",
                                                                       "CalculateFootprint",
                                                                       "AssemblyEnabled",
                                                                       "CourtyardEnabled",
                                                                       "ComponentBodyEnabled"}));
}

// Catches a start value that differs from the 9 x 9 package of the records, and a land option or
// layout kind that does not start afresh.
TEST_F(BGAStoreTest, EmptyStoreGivesTheNineByNinePackage) {
    TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
    const TBGAPackageDefinition& P = *Generator.PackageDef();
    const TBGAFootprintDefinition& F = *Generator.FootprintDef();
    EXPECT_EQ(P.Dmin, 11.0L);
    EXPECT_EQ(P.E1ave, 8.0L);
    EXPECT_EQ(P.Bnom, 0.6);  // read back as a double
    EXPECT_EQ(P.Amax, 3.5L);
    EXPECT_EQ(P.A1min, 0.3);
    EXPECT_EQ(P.Rows, 9);
    EXPECT_EQ(P.Columns, 9);
    EXPECT_EQ(P.Nmax, 81);
    EXPECT_EQ(P.PinCount, 81);
    EXPECT_EQ(P.PitchD, 1.0L);
    EXPECT_EQ(P.PitchE, 1.0L);
    EXPECT_EQ(P.F, 0.1);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_TRUE(P.BnomJustChanged);
    EXPECT_TRUE(P.ReductionEnabled);
    EXPECT_FALSE(P.MMCEnabled || P.LMCEnabled);
    EXPECT_EQ(P.Reduction, 0.83L);
    EXPECT_EQ(P.ReductionValue, 17);
    EXPECT_TRUE(P.DensityLevelGiven);
    EXPECT_EQ(F.Nref, 81);
    EXPECT_EQ(F.Matrix, "F");
    EXPECT_EQ(F.Xref, 0.5L);
    EXPECT_EQ(F.CYExcess, 0.25L);
    EXPECT_EQ(F.V1ref, 13.0L);
    EXPECT_EQ(F.R2ref, 11.0L);
    EXPECT_EQ(F.Bref, 11.0L);
    EXPECT_NEAR(F.MaxHeight(), 3.5L, 1e-12L);
    EXPECT_EQ(F.MatrixType, eFull);
    EXPECT_EQ(F.GridType, ePlain);
    EXPECT_EQ(F.PadArray.BallCount(), 81);
    EXPECT_EQ(Generator.Footprint(), "BGA100P9X9-81A");
}

// Catches the second pitch read with a default of its own: a store without it gives the first.
TEST_F(BGAStoreTest, SecondPitchesFollowTheFirstWhenNotStored) {
    Store().Values[{"BGA Package Data", "Pitch"}] = 1.0L;
    Store().Values[{"BGA Package Data", "PitchE"}] = 0.8L;
    Store().Values[{"BGA Footprint Data", "Pref"}] = 0.65L;
    {
        TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
        EXPECT_EQ(Generator.PackageDef()->PitchD, 1.0L);
        EXPECT_EQ(Generator.PackageDef()->PitchE, 0.8);  // doubles in the store
        EXPECT_EQ(Generator.FootprintDef()->PDref, 0.65);
        EXPECT_EQ(Generator.FootprintDef()->PEref, 0.65);
        Generator.SetSaveValues(false);
    }
    Store().Values.erase({"BGA Package Data", "PitchE"});
    Store().Values[{"BGA Package Data", "Pitch"}] = 1.27L;
    TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PitchE, 1.27);
}

// Catches the layout kinds, removed balls or land options travelling through the store, and a
// stored height that is not brought to its grid.
TEST_F(BGAStoreTest, LayoutKindsDoNotTravelAndTheHeightIsRounded) {
    {
        TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
        Generator.FootprintDef()->MatrixType = eSelective;
        Generator.FootprintDef()->GridType = eStaggered;
        Generator.FootprintDef()->DepopulatedPins = {"1:1"};
        Generator.PackageDef()->MMCEnabled = true;
        Generator.PackageDef()->ReductionValue = 30;
    }
    Store().Values[{"BGA Footprint Data", "MaxHeight"}] = 1.234L;
    TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
    EXPECT_EQ(Generator.FootprintDef()->MatrixType, eFull);
    EXPECT_EQ(Generator.FootprintDef()->GridType, ePlain);
    EXPECT_TRUE(Generator.FootprintDef()->DepopulatedPins.empty());
    EXPECT_FALSE(Generator.PackageDef()->MMCEnabled);
    EXPECT_EQ(Generator.PackageDef()->ReductionValue, 17);
    EXPECT_NEAR(Generator.FootprintDef()->MaxHeight(), 1.24L, 1e-12L);
}

// Catches the drawing defaults set after the stored values are read: a courtyard the user switched
// off would come back on with every new generator.
TEST_F(BGAStoreTest, StoredSwitchesOutliveTheDrawingDefaults) {
    {
        TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
        Generator.SetCourtyardEnabled(false);
        Generator.SetCourtyardWidth(0.2L);
    }
    TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
    EXPECT_FALSE(Generator.CourtyardEnabled());
    EXPECT_TRUE(Generator.AssemblyEnabled());
    EXPECT_EQ(Generator.CourtyardWidth(), 0.05L);  // not stored: the default
    EXPECT_EQ(Generator.CourtyardLayer(), eV6_Mechanical15);
}

// Catches a stored grid the family cannot walk coming back as it is.
TEST_F(BGAStoreTest, StoredGridOutsideItsBoundsGivesTheStartValues) {
    Store().Values[{"BGA Package Data", "Rows"}] = int32_t{0};
    Store().Values[{"BGA Package Data", "Columns"}] = int32_t{cMaxBallGridLines + 1};
    TFootprintGenerator_BGA Generator("BGA", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->Rows, 9);
    EXPECT_EQ(Generator.PackageDef()->Columns, 9);
}

struct TStepsCase {
    int32_t Lines, Steps, Balls;
};

class StepsToBallCountTest : public ::testing::TestWithParam<TStepsCase> {};

// Catches a count of the other parity than its lines (a block that cannot be centred) and negative
// steps taken as they are.
TEST_P(StepsToBallCountTest, StepsGiveACountOfTheLinesParity) {
    EXPECT_EQ(StepsToBallCount(GetParam().Lines, GetParam().Steps), GetParam().Balls);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepsToBallCountTest,
                         ::testing::Values(TStepsCase{9, 2, 3}, TStepsCase{10, 2, 4}, TStepsCase{9, 0, 0},
                                           TStepsCase{9, -3, 0}, TStepsCase{10, 1, 2}));

// Catches a setter counting on the wrong side, and the corner runs shaped like the others.
TEST(BGAPackageDefinitionTest, LayoutSettersCountOnTheirSide) {
    TBGAPackageDefinition Package;
    Package.Rows = 9;
    Package.Columns = 8;
    Package.SetCavityD(3);
    Package.SetCavityE(3);
    Package.SetCenterD(1);
    Package.SetEdgeMidE(2);
    Package.SetEdgeCorD(3);
    EXPECT_EQ(Package.CavityD, 5);
    EXPECT_EQ(Package.CavityE, 6);
    EXPECT_EQ(Package.CenterD, 1);
    EXPECT_EQ(Package.EdgeMidE, 4);
    EXPECT_EQ(Package.EdgeCorD, 3);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(BGA, TFootprintGenerator_BGA, "BGA");

}  // namespace test
}  // namespace tessaly
