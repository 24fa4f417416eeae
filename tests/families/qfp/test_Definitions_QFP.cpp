/*
 * Checks how the QFP generator's package and footprint records travel through a fake options store
 * that is installed as the host client. The fixture puts a fresh FakeClient in place before each
 * test and takes it out afterwards. Written turns the store's write log into the value names
 * written to one section. The tests cover the names and order of saved values, the start values
 * read from an empty store, a single stored value that must not leak into another, and the
 * footprint fields that are never stored. The shared record-store contract runs at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/qfp/FootprintGenerator_QFP.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class QFPStoreTest : public ::testing::Test {
protected:
    // The generator reads and writes its values through the host client, so the fake must be
    // installed before any generator is built in a test. TearDown clears it to nullptr so that no
    // later test still finds this fixture's client.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    // All host traffic in a test goes to this one store, so writes made by a generator show up in
    // its WriteLog and values put in its Values are read back by the generator.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // Each log entry has the form "Section/Name", and rfind at position 0 tests for a prefix.
        // For example, with the section "QFP Footprint Data", the entry "QFP Footprint Data/CE"
        // gives "CE", while "QFP Package Data/CE" is skipped. Because the slash is part of the
        // prefix, a section whose name only begins with the given one does not match.
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // gtest builds a new fixture for each test, so every test starts with its own empty store.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored.
TEST_F(QFPStoreTest, ValueNamesAndWriteOrder) {
    {
        // The block ends before the log is read. Whatever the generator writes up to and including
        // its destruction, with saving switched on, is therefore in the log.
        TFootprintGenerator_QFP Generator("QFP", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    // EXPECT_EQ on vectors compares the elements one by one, so both a renamed value and a swapped
    // pair fail.
    EXPECT_EQ(Written("QFP Package Data"), (std::vector<std::string>{"SEmin",
                                                                     "SEmax",
                                                                     "SDmin",
                                                                     "SDmax",
                                                                     "Bmin",
                                                                     "Bmax",
                                                                     "Lmin",
                                                                     "Lmax",
                                                                     "Emin",
                                                                     "Emax",
                                                                     "Dmin",
                                                                     "Dmax",
                                                                     "E1min",
                                                                     "E1max",
                                                                     "D1min",
                                                                     "D1max",
                                                                     "E2min",
                                                                     "E2max",
                                                                     "D2min",
                                                                     "D2max",
                                                                     "Amax",
                                                                     "A1min",
                                                                     "PinCountE",
                                                                     "PinCountD",
                                                                     "Pitch",
                                                                     "F",
                                                                     "P",
                                                                     "JTmin",
                                                                     "JHmin",
                                                                     "JSmin",
                                                                     "CD",
                                                                     "CE",
                                                                     "CSD",
                                                                     "CSE",
                                                                     "CB",
                                                                     "DensityLevel",
                                                                     "ThermalPadExists"}));
    // "CE" and "CD" are written in both sections, in the opposite order in each. Filtering by
    // section keeps the two lists apart. Pin1, the given flags and the density letter do not
    // appear here.
    EXPECT_EQ(Written("QFP Footprint Data"), (std::vector<std::string>{"PinCountE",
                                                                       "PinCountD",
                                                                       "ZE",
                                                                       "ZD",
                                                                       "GE",
                                                                       "GD",
                                                                       "X",
                                                                       "Y",
                                                                       "CE",
                                                                       "CD",
                                                                       "Pref",
                                                                       "CYExcess",
                                                                       "V1",
                                                                       "V2",
                                                                       "R1",
                                                                       "R2",
                                                                       "D2t",
                                                                       "E2t",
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

// Catches a start value that differs from the documented first-start package: 100 leads (20 per E
// side, 30 per D side), pitch 0.65 on a 14 x 20 body, lead spans 16.95 to 17.45 and 22.95 to 23.45.
TEST_F(QFPStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    // With nothing in the store, every field keeps its start value.
    TFootprintGenerator_QFP Generator("QFP", {}, nullptr, false);
    // References into the generator's own records stay valid only while Generator is alive.
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.NEref, 20);
    // 20 leads on E and 30 on D, counted on two sides each: 2 x (20 + 30) = 100 leads.
    EXPECT_EQ(P.NDref, 30);
    EXPECT_EQ(P.Pitch, 0.65);
    EXPECT_EQ(P.Emin, 16.95);
    EXPECT_EQ(P.Dmax, 23.45);
    EXPECT_EQ(P.E1max, 14.0);
    EXPECT_EQ(P.D1min, 20.0);
    EXPECT_EQ(P.JHmin, 0.34);
    EXPECT_EQ(P.CSD, 0.7);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_FALSE(P.ThermalPadExists);
    EXPECT_EQ(F.NEref, 20);
    EXPECT_EQ(F.ZDmax, 24.9);
    EXPECT_EQ(F.CDref, 22.95);
    EXPECT_EQ(F.V2ref, 25.4);
    // MaxHeight returns a long double, so it is compared within a tolerance rather than for exact
    // equality.
    EXPECT_NEAR(F.MaxHeight(), 3.55L, 1e-12L);
    EXPECT_EQ(F.Pin1, "S2");
    EXPECT_EQ(F.DensityLevel, "");
}

// Catches a value read under another value's name: a store with "CE" but not "CD".
TEST_F(QFPStoreTest, OneStoredSpanLeavesTheOtherAtItsDefault) {
    // Values are keyed by (section, name). Only CE is set, so the generator finds no CD and keeps
    // its default.
    Store().Values[{"QFP Footprint Data", "CE"}] = 16.5L;
    TFootprintGenerator_QFP Generator("QFP", {}, nullptr, false);
    // 16.5 is exact in binary (33/2), so the long double stored here compares equal to the double
    // literal.
    EXPECT_EQ(Generator.FootprintDef()->CEref, 16.5);
    EXPECT_EQ(Generator.FootprintDef()->CDref, 22.95);
}

// Catches a value that travels through the store although it must not: pin 1, the given and
// trimmed flags and the density letter.
TEST_F(QFPStoreTest, Pin1FlagsAndLetterDoNotTravel) {
    // No generator is involved: the record is exported and imported on its own under the prefix
    // "QFP", through the fixture's store.
    TQFPFootprintDefinition Footprint;
    Footprint.Pin1 = "C1";
    Footprint.ZmaxGiven = Footprint.CrefGiven = Footprint.OverlongPadsTrimmed = true;
    Footprint.DensityLevel = "L";
    Footprint.Export_ToOptionsManager("QFP");
    TQFPFootprintDefinition Back;
    // Back starts from the record's defaults, and import changes only the fields that were stored.
    // Pin1 reading "S2" and the flags reading false therefore show that these fields were not
    // written.
    Back.Import_FromOptionsManager("QFP");
    EXPECT_EQ(Back.Pin1, "S2");
    EXPECT_FALSE(Back.ZmaxGiven || Back.CrefGiven || Back.OverlongPadsTrimmed);
    EXPECT_EQ(Back.DensityLevel, "");
}

}  // namespace

namespace test {

// Instantiates the shared store contract checks for this generator under the "QFP" prefix.
TESSALY_RECORD_STORE_CONTRACT(QFP, TFootprintGenerator_QFP, "QFP");

}  // namespace test
}  // namespace tessaly
