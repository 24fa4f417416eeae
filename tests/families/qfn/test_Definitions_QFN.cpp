/*
 * Tests that the QFN generator's package and footprint records travel through the host options
 * store under fixed value names, in a fixed order, and that only stored fields travel. The fixture
 * installs a fake host client whose options store logs each write as "Section/Name". A generator
 * built without pages reads its start values from that store. Values changed on one generator show
 * up in the next one only after the first has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/qfn/FootprintGenerator_QFN.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Each test gets its own fake client, so the write log and stored values start empty and nothing
// leaks from one test to the next.
class QFNStoreTest : public ::testing::Test {
protected:
    // Generators reach the store through the global host client, so it must be set before any test
    // body constructs one.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Unsets the global client, so no later code reaches this fixture's client after the fixture
    // is destroyed.
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // Entries are "Section/Name": rfind at position 0 is a starts-with test, and substr drops
        // the section and its slash, so "QFN Package Data/SEmin" gives "SEmin". A name written
        // twice appears twice, so a duplicate write fails the comparison.
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // Held by shared_ptr because the host reference set in SetUp refers to the same client.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored ("cmin" and "cmax" in lower case, "G3" for the package's G3min).
TEST_F(QFNStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_QFN Generator("QFN", {}, nullptr, false); }
    // The write log is read after the braces, where the generator has already been destroyed, so
    // this covers every write made during its lifetime.
    EXPECT_EQ(
        Written("QFN Package Data"),
        (std::vector<std::string>{
            "SEmin",     "SEmax",  "SDmin",  "SDmax", "Bmin",  "Bmax",  "Lmin",         "Lmax",
            "L1min",     "L1max",  "L2",     "B2",    "B3",    "B4",    "B5",           "G3",
            "G4",        "G5",     "G6",     "Emin",  "Emax",  "Dmin",  "Dmax",         "E2min",
            "E2max",     "D2min",  "D2max",  "Amax",  "A1min", "cmin",  "cmax",         "PinCountE",
            "PinCountD", "PitchE", "PitchD", "F",     "P",     "JTmin", "JHmin",        "JSmin",
            "CD",        "CE",     "CSD",    "CSE",   "CB",    "CH",    "DensityLevel", "PowerBarsExist"}));
    // This list has no ZmaxGiven, PeripheralPadTrimmed or CalculatePowerPadFootprintDimensions;
    // FlagsStayAndPullBackTravels checks that those come back at their start values.
    EXPECT_EQ(Written("QFN Footprint Data"), (std::vector<std::string>{"PinCountE",
                                                                       "PinCountD",
                                                                       "ZE",
                                                                       "ZD",
                                                                       "GE",
                                                                       "GD",
                                                                       "G3",
                                                                       "G4",
                                                                       "G5",
                                                                       "G6",
                                                                       "X",
                                                                       "Y",
                                                                       "Y2",
                                                                       "X2",
                                                                       "X3",
                                                                       "X4",
                                                                       "X5",
                                                                       "CE",
                                                                       "CD",
                                                                       "PEref",
                                                                       "PDref",
                                                                       "CYExcess",
                                                                       "V1",
                                                                       "V2",
                                                                       "R1",
                                                                       "R2",
                                                                       "D2t",
                                                                       "E2t",
                                                                       "A",
                                                                       "B",
                                                                       "Pin1",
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

// Catches a start value that differs from the documented default package, and the thermal pad
// flag taken from the store (it is not stored: the package has its pad until a row says otherwise).
TEST_F(QFNStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    // The store is empty here, so every field takes its start value.
    TFootprintGenerator_QFN Generator("QFN", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.NEref, 3);
    EXPECT_EQ(P.NDref, 4);
    EXPECT_EQ(P.Emin, 3.85);
    EXPECT_EQ(P.Dmax, 4.15);
    EXPECT_EQ(P.PitchE, 0.5);
    EXPECT_EQ(P.JHmin, -0.21);
    EXPECT_EQ(P.Cmin, 0.2);
    EXPECT_FALSE(P.PowerBarsExist);
    // Not in either written list; the true value comes from the start value alone.
    EXPECT_TRUE(P.ThermalPadExists);
    EXPECT_EQ(F.Pin1, "S2");
    EXPECT_EQ(F.ZEmax, 4.8);
    EXPECT_EQ(F.CEref, 3.75);
    // Derived from other fields rather than stored, so it is compared within a tolerance.
    EXPECT_NEAR(F.MaxHeight(), 3.55L, 1e-12L);
    EXPECT_TRUE(F.CalculatePowerPadFootprintDimensions);
    // This is the name held before any calculation. Running the chain on these values gives
    // "PQFN50P400X400X80_HS-15N" instead (see the next test): 2 x (3 + 4) = 14 leads plus the
    // thermal pad.
    EXPECT_EQ(Generator.Footprint(), "QFN127P600-8N");
}

// Catches a flag that travels through the store although it must not (every stored field's round
// trip is the contract's, below), and a pull-back range lost on the way, which drops the "P" mark.
TEST_F(QFNStoreTest, FlagsStayAndPullBackTravels) {
    {
        // First writes its values when it is destroyed at the closing brace, so Next, built
        // afterwards, reads them back.
        TFootprintGenerator_QFN First("QFN", {}, nullptr, false);
        First.PackageDef()->L1max = 0.1L;
        First.PackageDef()->ThermalPadExists = false;
        First.FootprintDef()->ZmaxGiven = First.FootprintDef()->PeripheralPadTrimmed = true;
        First.FootprintDef()->CalculatePowerPadFootprintDimensions = false;
        // The footprint section has no "DensityLevel" entry, so this string should not survive.
        First.FootprintDef()->DensityLevel = "L";
    }
    TFootprintGenerator_QFN Next("QFN", {}, nullptr, false);
    // L1max is stored, so the pull-back range comes back; the "P" prefix in the name depends on
    // it.
    EXPECT_EQ(Next.PackageDef()->L1max, 0.1);
    // Set to false on First but not stored, so it returns to its start value of true.
    EXPECT_TRUE(Next.PackageDef()->ThermalPadExists);
    EXPECT_FALSE(Next.FootprintDef()->ZmaxGiven);
    EXPECT_FALSE(Next.FootprintDef()->PeripheralPadTrimmed);
    EXPECT_TRUE(Next.FootprintDef()->CalculatePowerPadFootprintDimensions);
    // Empty rather than "L": the level written to the store is the package's number, not this
    // string.
    EXPECT_EQ(Next.FootprintDef()->DensityLevel, "");
    Next.CalculateEverything();
    // The "P" comes from L1max = 0.1. "_HS" and 15 pins come from the thermal pad on 14 leads. "N"
    // comes from the package's stored level, which this test did not change.
    EXPECT_EQ(Next.Footprint(), "PQFN50P400X400X80_HS-15N");
}

}  // namespace

namespace test {
// Adds the shared contract's tests for this generator under the name "QFN", on top of the
// QFN-specific checks above.
TESSALY_RECORD_STORE_CONTRACT(QFN, TFootprintGenerator_QFN, "QFN");
}  // namespace test

}  // namespace tessaly
