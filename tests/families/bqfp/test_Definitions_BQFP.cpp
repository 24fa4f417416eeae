#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/bqfp/FootprintGenerator_BQFP.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class BQFPStoreTest : public ::testing::Test {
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
// earlier version stored.
TEST_F(BQFPStoreTest, ValueNamesAndWriteOrder) {
    {
        TFootprintGenerator_BQFP Generator("BQFP", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    EXPECT_EQ(Written("BQFP Package Data"),
              (std::vector<std::string>{"Smin",     "Smax",  "Bmin",  "Bmax",  "Lmin",        "Lmax",
                                        "Dmin",     "Dmax",  "D1min", "D1max", "Amax",        "A1min",
                                        "PinCount", "Pitch", "F",     "P",     "JTmin",       "JHmin",
                                        "JSmin",    "CD",    "CS",    "CB",    "DensityLevel"}));
    EXPECT_EQ(Written("BQFP Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "Z",
                                        "G",
                                        "X",
                                        "Y",
                                        "C",
                                        "Pref",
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

// Catches a start value that differs from the documented first-start package, the density level
// of most land protrusion among them, and a height read back without its rounding.
TEST_F(BQFPStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    TFootprintGenerator_BQFP Generator("BQFP", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.Nref, 44);
    EXPECT_EQ(P.Pitch, 0.635);
    EXPECT_EQ(P.Dmin, 13.35);
    EXPECT_EQ(P.D1max, 10.23);
    EXPECT_EQ(P.JTmin, 0.62);
    EXPECT_EQ(P.CS, 0.42);
    EXPECT_EQ(P.DensityLevel, 0);
    EXPECT_TRUE(P.OutlineList.empty());
    EXPECT_EQ(F.Nref, 44);
    EXPECT_EQ(F.Cref, 12.85);
    EXPECT_EQ(F.CYExcess, 0.5);
    EXPECT_NEAR(F.MaxHeight(), 2.54L, 1e-12L);
    EXPECT_EQ(F.Pin1, "S");
}

// Catches a value that travels through the store although it must not: pin 1, the given and
// trimmed flags, the density letter; a stored switch that does not come back.
TEST_F(BQFPStoreTest, SwitchesTravelButPin1AndFlagsDoNot) {
    TBQFPFootprintDefinition Footprint;
    Footprint.Pin1 = "C";
    Footprint.GminGiven = Footprint.OverlongPadsTrimmed = true;
    Footprint.DensityLevel = "N";
    Footprint.CalculateHeelSpacings = false;
    Footprint.Export_ToOptionsManager("BQFP");
    TBQFPFootprintDefinition Back;
    Back.Import_FromOptionsManager("BQFP");
    EXPECT_EQ(Back.Pin1, "S");
    EXPECT_FALSE(Back.GminGiven || Back.OverlongPadsTrimmed);
    EXPECT_EQ(Back.DensityLevel, "");
    EXPECT_FALSE(Back.CalculateHeelSpacings);
}

}  // namespace

namespace test {

TESSALY_RECORD_STORE_CONTRACT(BQFP, TFootprintGenerator_BQFP, "BQFP");

}  // namespace test
}  // namespace tessaly
