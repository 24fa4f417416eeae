/*
 * Checks how the Chip2PinSM records meet the host options store: which value names a generator
 * writes and in what order, what an empty store gives back, and which fields do or do not survive
 * a store round trip. Before each test the fixture installs its own fake client as the host
 * client, and afterwards it removes it, so the records' reads and writes land in that client's
 * fake options store. Written filters that store's write log down to one section. The macro at the
 * end adds the shared store contract for this family.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/chip2pinsm/FootprintGenerator_Chip2PinSM.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class Chip2PinSMStoreTest : public ::testing::Test {
protected:
    // This runs before each test body, so every generator a test constructs already finds the fake
    // client.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Clearing the host client keeps the next test from reaching this fixture's fake, which is
    // destroyed with it.
    void TearDown() override { SetHostClient(nullptr); }

    // Tests seed the store through Values and read its writes back through WriteLog.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // Matching the section name plus "/" only at position 0 is a starts-with test that also
        // rejects longer section names. For example, "Chip2PinSM Package Data/Lmin" yields "Lmin".
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // gtest builds a new fixture for each test, so each test starts with a fresh store and an
    // empty write log.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses what the wizard
// stored before.
TEST_F(Chip2PinSMStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_Chip2PinSM Generator("Chip2PinSM", {}, nullptr, false); }
    // The generator in the block above is built and destroyed before this line, so the log holds
    // everything it wrote.
    EXPECT_EQ(Written("Chip2PinSM Package Data"),
              (std::vector<std::string>{"Lmin", "Lmax", "Wmin", "Wmax", "Smin", "Smax", "Tmin", "Tmax",
                                        "Amax", "A1min", "F", "P", "JTmin", "JHmin", "JSmin", "CL", "CS",
                                        "CW", "DensityLevel"}));
    EXPECT_EQ(Written("Chip2PinSM Footprint Data"),
              (std::vector<std::string>{"Z",
                                        "G",
                                        "X",
                                        "Y",
                                        "C",
                                        "CYExcess",
                                        "V1",
                                        "V2",
                                        "R1",
                                        "R2",
                                        "A",
                                        "B",
                                        "MaxHeight",
                                        "PolarityPin",
                                        "CompSubType",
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
    // The log size equals the two lists together, so nothing was written twice or to any other
    // section.
    EXPECT_EQ(Store().WriteLog.size(), 19u + 29u);
}

// Catches a start value that differs from the documented default chip.
TEST_F(Chip2PinSMStoreTest, EmptyStoreGivesTheDefaultChip) {
    // The store is empty here, so every value read is the record's start value.
    TFootprintGenerator_Chip2PinSM Generator("Chip2PinSM", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.Lmin, 0.9);
    EXPECT_EQ(P.Lmax, 1.1);
    EXPECT_EQ(P.Wmin, 0.4);
    EXPECT_EQ(P.Wmax, 0.6);
    EXPECT_EQ(P.Tmin, 0.1);
    EXPECT_EQ(P.Tmax, 0.3);
    EXPECT_EQ(P.Amax, 0.6);
    // This is the only negative default, the heel goal.
    EXPECT_EQ(P.JHmin, -0.06);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_EQ(P.Nref, 2);
    EXPECT_EQ(F.CompSubType, eChipCapacitor);
    EXPECT_EQ(F.Polarity, "");
    EXPECT_EQ(F.Zmax, 2.0);
    EXPECT_EQ(F.V2ref, 1.1);
    EXPECT_NEAR(F.MaxHeight(), 0.6L, 1e-12L);
    // The footprint's density letter starts empty, although the package's level is 1.
    EXPECT_EQ(F.DensityLevel, "");
    // Each entry holds a member pointer to a switch, and its name is printed if that switch starts
    // off.
    for (const TFootprintSwitch& Switch : cFootprintSwitches) EXPECT_TRUE(F.*Switch.Member) << Switch.Name;
}

// Catches a stored height not rounded up on reading, a pin count taken from the store, and values
// that travel although they must not (Given flags, the density letter).
TEST_F(Chip2PinSMStoreTest, WhatTheStoreGivesBack) {
    Store().Values[{"Chip2PinSM Footprint Data", "MaxHeight"}] = 0.553L;
    TChip2PinSMPackageDefinition Package;
    Package.Nref = 5;
    Package.Import_FromOptionsManager("Chip2PinSM");
    // Nref keeps the 5 set before the import, so the import does not touch it.
    EXPECT_EQ(Package.Nref, 5);  // not stored: the record keeps its own
    TChip2PinSMFootprintDefinition Footprint;
    Footprint.ZmaxGiven = Footprint.CrefGiven = true;
    Footprint.DensityLevel = "L";
    // The footprint is exported under another name so that the value seeded above for "Chip2PinSM"
    // stays as it is.
    Footprint.Export_ToOptionsManager("Other");
    TChip2PinSMFootprintDefinition Back;
    Back.Import_FromOptionsManager("Other");
    // Both Given flags were true on export and come back false.
    EXPECT_FALSE(Back.ZmaxGiven || Back.CrefGiven);
    EXPECT_EQ(Back.DensityLevel, "");
    TChip2PinSMFootprintDefinition Rounded;
    Rounded.Import_FromOptionsManager("Chip2PinSM");
    EXPECT_NEAR(Rounded.MaxHeight(), 0.56L, 1e-12L);
    // A fresh package has Nref 2, so the 5 above came only from the assignment.
    EXPECT_EQ(TChip2PinSMPackageDefinition().Nref, 2);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(Chip2PinSM, TFootprintGenerator_Chip2PinSM, "Chip2PinSM");

}  // namespace test
}  // namespace tessaly
