/*
 * These tests check how the DPAK generator's records reach the options store. They check the exact
 * value names and write order in each section, the start values an empty store gives, and the
 * silkscreen switch's round trip through export and import. The fixture installs a fake host
 * client before each test and clears it afterwards. The tests then read the fake store back
 * through its write log, which the Written helper filters by section. The last line applies the
 * shared record-store contract to this family under the "DPAK" prefix.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/dpak/FootprintGenerator_DPAK.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class DPAKStoreTest : public ::testing::Test {
protected:
    // The client is installed in SetUp, which runs before the test body, so a generator built in
    // the body already finds the fake store.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Clearing the client keeps this test's fake, and its write log, from being seen by any later
    // test.
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // Log entries have the form "Section/Name". rfind at position 0 is a prefix test, and
        // substr drops the section and the slash. For example, "DPAK Footprint Data/Z" has a
        // 19-character section, so substr(20) gives "Z".
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored; the switches of this family come in an order of their own.
TEST_F(DPAKStoreTest, ValueNamesAndWriteOrder) {
    {
        // The block ends the generator's life before the log is read, so writes made while saving
        // is on, up to its destruction, are all in the log.
        TFootprintGenerator_DPAK Generator("DPAK", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    // Each section is compared as a whole list, so an extra, missing, renamed or moved name fails
    // the test.
    EXPECT_EQ(Written("DPAK Package Data"),
              (std::vector<std::string>{
                  "Hmin",  "Hmax",  "S1min", "S1max",    "S2min",       "S2max",       "Bmin",
                  "Bmax",  "Dmin",  "Dmax",  "Emin",     "Emax",        "Lmin",        "Lmax",
                  "L2min", "L2max", "B2min", "B2max",    "L3min",       "L3max",       "L4min",
                  "L4max", "Amax",  "A1min", "PinCount", "TrimmedPins", "TabNumber",   "Pitch",
                  "F",     "P",     "JTmin", "JH1min",   "JH2min",      "JS1min",      "JS2min",
                  "CH",    "CS1",   "CS2",   "CB",       "CB2",         "DensityLevel"}));
    EXPECT_EQ(Written("DPAK Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "Z",
                                        "G1",
                                        "G2",
                                        "Y1",
                                        "Y2",
                                        "X1",
                                        "X2",
                                        "C1",
                                        "C2",
                                        "Pref",
                                        "A",
                                        "B",
                                        "TrimmedPins",
                                        "TabNumber",
                                        "AssemblyXValue",
                                        "SilkXValue",
                                        "R1",
                                        "R2",
                                        "V1",
                                        "V2",
                                        "CYExcess",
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
                                        "CalculateFootprint",
                                        "CalculateFootprintNameAndDescription",
                                        "AssemblyEnabled",
                                        "CourtyardEnabled",
                                        "ComponentBodyEnabled",
                                        "SilkscreenEnabled"}));
}

// Catches a start value that differs from the documented first-start package: three leads without
// the tab, lead 2 trimmed, the tab pad numbered 4.
TEST_F(DPAKStoreTest, EmptyStoreGivesTheDefaultPackage) {
    // Nothing writes to the fake store before this, so every value read here comes from the start
    // values.
    TFootprintGenerator_DPAK Generator("DPAK", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.Nref, 3);
    EXPECT_EQ(P.TrimmedPins, "2");
    EXPECT_EQ(P.TabNumber, 4);
    EXPECT_EQ(P.Pitch, 2.28);
    EXPECT_EQ(P.S2min, -2.45);
    EXPECT_EQ(P.L3max, 0);
    EXPECT_EQ(F.G2min, -3.2);
    EXPECT_EQ(F.TabNumber, 4);
    EXPECT_TRUE(F.SilkscreenEnabled);
    // The absent pins are derived from the trimmed-pins text, so the "2" above must come back as a
    // one-element list.
    EXPECT_EQ(Generator.FootprintDef()->AbsentPins(), std::vector<std::string>{"2"});
}

// Catches the silkscreen switch, which this family stores, lost on the way through the store.
TEST_F(DPAKStoreTest, SilkscreenSwitchTravels) {
    TDPAKFootprintDefinition Footprint;
    Footprint.SilkscreenEnabled = false;
    // An empty trimmed list is round-tripped too, so an empty text must come back empty rather
    // than be replaced on import.
    Footprint.TrimmedPins = "";
    // Export and import use the same prefix and the same fake store, so Back reads only what
    // Footprint wrote.
    Footprint.Export_ToOptionsManager("DPAK");
    TDPAKFootprintDefinition Back;
    Back.Import_FromOptionsManager("DPAK");
    EXPECT_FALSE(Back.SilkscreenEnabled);
    EXPECT_EQ(Back.TrimmedPins, "");
}

}  // namespace

namespace test {

// This places the shared contract's tests for this generator in the test namespace.
TESSALY_RECORD_STORE_CONTRACT(DPAK, TFootprintGenerator_DPAK, "DPAK");

}  // namespace test
}  // namespace tessaly
