/*
 * Tests how the MELF generator's package and footprint records use the options store, with a fake
 * host client installed for each test and removed afterwards. One test lets a generator be built
 * and destroyed, then reads the store's write log to check each section's value names and their
 * order. Another checks a fresh generator's start values and reads a stored height back through a
 * new footprint record. The store contract shared by every family is then instantiated for the
 * MELF records under the prefix "MELF".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class MELFStoreTest : public ::testing::Test {
protected:
    // The generator's store reads and writes reach the fake only while it is the host client;
    // TearDown resets it to nullptr so no later test sees this one.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        // Log entries are "Section/Name": rfind at position 0 is a prefix test, and substr drops
        // the section and slash, so "MELF Package Data/Lmin" gives "Lmin".
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses what the wizard
// stored before.
TEST_F(MELFStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_MELFComponents Generator("MELF", {}, nullptr, false); }
    EXPECT_EQ(Written("MELF Package Data"),
              (std::vector<std::string>{"Lmin", "Lmax", "Wmin", "Wmax", "Smin", "Smax", "Tmin", "Tmax",
                                        "Amax", "A1min", "F", "P", "JTmin", "JHmin", "JSmin", "CL", "CS",
                                        "CW", "DensityLevel"}));
    const std::vector<std::string> Footprint = Written("MELF Footprint Data");
    // The footprint section starts with 15 fixed names, followed by one name per
    // cFootprintSwitches entry in the table's order.
    EXPECT_EQ(std::vector<std::string>(Footprint.begin(), Footprint.begin() + 15),
              (std::vector<std::string>{"Z", "G", "X", "Y", "C", "CYExcess", "V1", "V2", "R1", "R2", "A", "B",
                                        "MaxHeight", "PolarityPin", "CompSubType"}));
    // The size check makes sure nothing else is written to the section.
    ASSERT_EQ(Footprint.size(), 15u + cFootprintSwitches.size());
    for (size_t I = 0; I < cFootprintSwitches.size(); ++I)
        EXPECT_EQ(Footprint[15 + I], cFootprintSwitches[I].Name);
}

// Catches a start value that differs from the documented default diode (cathode pin 1), and a
// stored height not rounded up.
TEST_F(MELFStoreTest, DefaultsAndWhatTheStoreGivesBack) {
    {
        TFootprintGenerator_MELFComponents Generator("MELF", {}, nullptr, false);
        const auto& P = *Generator.PackageDef();
        const auto& F = *Generator.FootprintDef();
        EXPECT_EQ(P.Lmin, 3.3);
        EXPECT_EQ(P.Wmax, 1.7);
        EXPECT_EQ(P.Tmin, 0.41);
        EXPECT_EQ(P.Tmax, 0.55);
        EXPECT_EQ(P.CS, 0.446);
        EXPECT_EQ(P.DensityLevel, 1);
        EXPECT_EQ(F.CompSubType, eMELFDiode);
        EXPECT_EQ(F.Polarity, "1");
        EXPECT_EQ(F.Zmax, 4.6);
        EXPECT_EQ(F.Gmin, 2.0);
        EXPECT_EQ(F.Xmax, 1.9);
        EXPECT_EQ(F.Yref, 1.3);
        EXPECT_EQ(F.Cref, 3.3);
        EXPECT_EQ(F.DensityLevel, "");
        // Each switch is reached through its member pointer, and every one starts on.
        for (const TFootprintSwitch& Switch : cFootprintSwitches)
            EXPECT_TRUE(F.*Switch.Member) << Switch.Name;
    }
    // 1.701 comes back as 1.71, rounded up to the next hundredth rather than to the nearest.
    Store().Values[{"MELF Footprint Data", "MaxHeight"}] = 1.701L;
    TMELFComponentsFootprintDefinition Back;
    // Back is a record separate from any generator, so the value can only come from the store.
    Back.Import_FromOptionsManager("MELF");
    EXPECT_NEAR(Back.MaxHeight(), 1.71L, 1e-12L);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(MELFComponents, TFootprintGenerator_MELFComponents, "MELF");

}  // namespace test
}  // namespace tessaly
