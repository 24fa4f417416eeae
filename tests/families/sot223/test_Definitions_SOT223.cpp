#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sot223/FootprintGenerator_SOT223.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SOT223StoreTest : public ::testing::Test {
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

// Catches a misspelt value name or a changed write order, either of which loses the values that an
// earlier version stored; also a tab side goal or thermal pad flag that is stored although it must not.
TEST_F(SOT223StoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_SOT223 Generator("SOT223", {}, nullptr, false); }
    EXPECT_EQ(
        Written("SOT223 Package Data"),
        (std::vector<std::string>{
            "Smin", "Smax",  "Bmin",  "Bmax",  "B2min", "B2max", "Lmin",     "Lmax",  "Emin",        "Emax",
            "Dmin", "Dmax",  "E1min", "E1max", "Amax",  "A1min", "PinCount", "Pitch", "Pitch1",      "F",
            "P",    "JTmin", "JHmin", "JSmin", "CE",    "CS",    "CB",       "CB2",   "DensityLevel"}));
    EXPECT_EQ(Written("SOT223 Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "Z",
                                        "G",
                                        "X",
                                        "X2",
                                        "Y",
                                        "C",
                                        "Pref",
                                        "P1ref",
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
    EXPECT_EQ(Store().WriteLog.size(), 29u + 31u);
}

// Catches a start value that differs from the documented default package and pattern.
TEST_F(SOT223StoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    TFootprintGenerator_SOT223 Generator("SOT223", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.PinCount, 4);
    EXPECT_EQ(P.Pitch, 2.3);
    EXPECT_EQ(P.Pitch1, 4.6);
    EXPECT_EQ(P.Emin, 6.7);
    EXPECT_EQ(P.Emax, 7.3);
    EXPECT_EQ(P.Dmin, 6.3);
    EXPECT_EQ(P.E1max, 3.7);
    EXPECT_EQ(P.Amax, 1.8);
    EXPECT_EQ(P.A1min, 0.02);
    EXPECT_EQ(P.Smax, 4.92);
    EXPECT_EQ(P.JTmin, 0.44);
    EXPECT_EQ(P.CB2, 0.28);
    EXPECT_EQ(P.JS2min, 0);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_FALSE(P.ThermalPadExists);
    EXPECT_EQ(F.PinCount, 4);
    EXPECT_EQ(F.X2max, 3.3);
    EXPECT_EQ(F.Cref, 5.8);
    EXPECT_EQ(F.P1ref, 4.6);
    EXPECT_EQ(F.V1ref, 8.7);
    EXPECT_EQ(F.R1ref, 2.8);
    EXPECT_NEAR(F.MaxHeight(), 1.8L, 1e-12L);
    EXPECT_EQ(F.Pin1, "S2");
    EXPECT_TRUE(F.CalculateFootprint);
    EXPECT_TRUE(F.CalculateHeelSpacings);
    EXPECT_TRUE(F.ComponentBodyEnabled);
}

// Catches a value that travels through the store although it must not: given flags, the trimmed
// flag, the density letter, the tab's side goal (every stored field's round trip is the
// contract's, below).
TEST_F(SOT223StoreTest, FlagsTheDensityLetterAndTheTabGoalDoNotTravel) {
    TSOT223PackageDefinition Package;
    TSOT223FootprintDefinition Footprint;
    Package.JS2min = 0.07L;
    Footprint.X2maxGiven = Footprint.GminGiven = Footprint.OverlongPadsTrimmed = true;
    Footprint.DensityLevel = "L";
    Package.Export_ToOptionsManager("SOT223");
    Footprint.Export_ToOptionsManager("SOT223");

    TSOT223PackageDefinition PackageBack;
    TSOT223FootprintDefinition FootprintBack;
    PackageBack.JS2min = 0.5L;
    PackageBack.Import_FromOptionsManager("SOT223");
    FootprintBack.Import_FromOptionsManager("SOT223");
    EXPECT_EQ(PackageBack.JS2min, 0);
    EXPECT_FALSE(FootprintBack.X2maxGiven);
    EXPECT_FALSE(FootprintBack.GminGiven);
    EXPECT_FALSE(FootprintBack.OverlongPadsTrimmed);
    EXPECT_EQ(FootprintBack.DensityLevel, "");
}

// Catches a wizard generator that does not store its records under its prefix when destroyed (a
// batch generator's leaving the store alone is the contract's, below).
TEST_F(SOT223StoreTest, WizardGeneratorsShareTheStoreUnderTheirPrefix) {
    {
        TFootprintGenerator_SOT223 First("SOT223", {}, nullptr, false);
        First.PackageDef()->PinCount = 5;
        First.SetCourtyardEnabled(false);
    }
    TFootprintGenerator_SOT223 Next("SOT223", {}, nullptr, false);
    EXPECT_EQ(Next.PackageDef()->PinCount, 5);
    EXPECT_FALSE(Next.CourtyardEnabled());
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(SOT223, TFootprintGenerator_SOT223, "SOT223");

}  // namespace test
}  // namespace tessaly
