/*
 * Tests how the CFP generator keeps its package and footprint values in the options store: the
 * value names and their write order in each section, the start values an empty store gives, and
 * the round trip of the formed-lead switch and the absent-pin list. The fixture installs a fake
 * host client before each test and removes it after, so every generator built in a test reads and
 * writes that client's options store. A shared record-store contract is also instantiated for CFP
 * at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/cfp/FootprintGenerator_CFP.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class CFPStoreTest : public ::testing::Test {
protected:
    // Generators reach the options store through the host client, so it must be installed before
    // any generator is constructed; TearDown sets it back to nullptr so no later test sees this
    // client.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        // Log entries have the form "Section/Name": the rfind at position 0 is a starts-with test,
        // and the substring drops the prefix, so "CFP Package Data/Dmin" becomes "Dmin". The slash
        // keeps a section whose name begins another's from matching it.
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // Each test gets a fresh client, so its store and write log start empty.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored.
TEST_F(CFPStoreTest, ValueNamesAndWriteOrder) {
    {
        // The braces end the generator's life before the log is read, so whatever it writes when
        // saving is in the log by the check below.
        TFootprintGenerator_CFP Generator("CFP", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    // Comparing whole vectors fails on a value added, dropped, renamed or moved; the package
    // section expects 27 names.
    EXPECT_EQ(Written("CFP Package Data"),
              (std::vector<std::string>{"Dmin",         "Dmax",       "Smin",
                                        "Smax",         "Dfmin",      "Dfmax",
                                        "E1min",        "E1max",      "Lmin",
                                        "Lmax",         "Pitch",      "Amax",
                                        "A1min",        "Bmin",       "Bmax",
                                        "PinCount",     "F",          "P",
                                        "JTmin",        "JHmin",      "JSmin",
                                        "CDf",          "CS",         "CB",
                                        "DensityLevel", "AbsentPins", "CalculateDfandLf"}));
    // PinCount is written here as well as in the package section; the section prefix in Written
    // keeps the two apart.
    EXPECT_EQ(Written("CFP Footprint Data"), (std::vector<std::string>{"PinCount",
                                                                       "Z",
                                                                       "G",
                                                                       "X",
                                                                       "Y",
                                                                       "C",
                                                                       "Tref",
                                                                       "Pref",
                                                                       "R1",
                                                                       "R2",
                                                                       "V1",
                                                                       "V2",
                                                                       "A",
                                                                       "B",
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
                                                                       "CalculateFootprintNameAndDescription",
                                                                       "CalculateFootprint",
                                                                       "AssemblyEnabled",
                                                                       "CourtyardEnabled",
                                                                       "ComponentBodyEnabled"}));
}

// Catches a start value that differs from the documented first-start package: 10 pins of pitch
// 1.27 mm on a 7.36 x 5.08 mm body.
TEST_F(CFPStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    // The store is empty because the client is new, so every value below is the generator's own
    // default.
    TFootprintGenerator_CFP Generator("CFP", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.Nref, 10);
    EXPECT_EQ(P.Pitch, 1.27);
    EXPECT_EQ(P.Dmax, 7.36);
    EXPECT_EQ(P.E1max, 5.08);
    EXPECT_EQ(P.Smax, 7.26);
    EXPECT_EQ(P.JSmin, 0.04);
    EXPECT_EQ(P.AbsentPins, "");
    EXPECT_TRUE(P.CalculateDfandLf);
    EXPECT_EQ(F.Gmin, 0.5);
    EXPECT_EQ(F.Tref, 5.08);
    EXPECT_EQ(F.V2ref, 7.9);
    // MaxHeight is compared within a tolerance, unlike the stored fields above, which are compared
    // exactly.
    EXPECT_NEAR(F.MaxHeight(), 2.5L, 1e-12L);
}

// Catches the formed-lead switch or the absent pins not kept by the store, the absent pins parsed on
// the way, and the stored list not reaching the generator's.
TEST_F(CFPStoreTest, SwitchAndAbsentPinsTravelAsTheyAre) {
    TCFPPackageDefinition Package;
    Package.CalculateDfandLf = false;
    // The trailing comma and spaces are kept on purpose to show the list is stored as text, not
    // normalised.
    Package.AbsentPins = "3, 8,";
    // Written through the installed client before the generator exists, so the generator reads
    // these values when it is constructed.
    Package.Export_ToOptionsManager("CFP");
    TFootprintGenerator_CFP Generator("CFP", {}, nullptr, false);
    EXPECT_FALSE(Generator.PackageDef()->CalculateDfandLf);
    EXPECT_EQ(Generator.PackageDef()->AbsentPins, "3, 8,");
    // Pin 8 follows the trailing-comma entry and pin 4 is not listed, so the parsed list must hold
    // 8 and not 4.
    EXPECT_TRUE(Generator.IsAbsentPin(8));
    EXPECT_FALSE(Generator.IsAbsentPin(4));
}

}  // namespace

namespace test {

// Runs the shared record-store contract against the "CFP" store.
TESSALY_RECORD_STORE_CONTRACT(CFP, TFootprintGenerator_CFP, "CFP");

}  // namespace test
}  // namespace tessaly
