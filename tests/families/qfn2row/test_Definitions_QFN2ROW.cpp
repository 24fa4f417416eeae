/*
 * Tests how the QFN-2ROW generator keeps its values in the host's options store, through a fake
 * client whose store logs each write as "Section/Name". A generator that has been built and
 * destroyed leaves its writes in that log. The fixture reads the log back one section at a time.
 * One test fixes the names and order of the package and footprint values. The other checks a fresh
 * generator's start values, and checks that values changed on one generator come back in the next
 * one built with the same name. The shared record-store contract then runs for the same class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class QFN2ROWStoreTest : public ::testing::Test {
protected:
    // The generators read and write the store through the host client, so this test's fake client
    // must be installed before any generator is built. TearDown clears it so that no later test
    // reaches this client.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // Keeps the log entries that start with "Section/", in write order and with any repeats. It
    // strips the prefix, so "QFN-2ROW Package Data/Dmin" gives "Dmin". rfind from position 0 works
    // as a prefix test, and entries of other sections are skipped.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // gtest builds a new fixture for each test, so each test gets its own fake client and a write
    // log holding only its own writes.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, and "CalculateNrefs" out of its place
// between the calculation switches and the three enables.
TEST_F(QFN2ROWStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_QFN2ROW Generator("QFN-2ROW", {}, nullptr, false); }
    // The log is read only after the generator in the block above has gone out of scope. The
    // package section is expected to hold 29 names, ending with the density level and the thermal
    // pad flag.
    EXPECT_EQ(Written("QFN-2ROW Package Data"), (std::vector<std::string>{"Dmin",
                                                                          "Dmax",
                                                                          "RowSpacing",
                                                                          "S1min",
                                                                          "S1max",
                                                                          "D2min",
                                                                          "D2max",
                                                                          "Bmin",
                                                                          "Bmax",
                                                                          "Lmin",
                                                                          "Lmax",
                                                                          "Amax",
                                                                          "A1min",
                                                                          "PinCount",
                                                                          "PinCountEout",
                                                                          "PinCountDout",
                                                                          "PinCountEin",
                                                                          "PinCountDin",
                                                                          "Pitch",
                                                                          "F",
                                                                          "P",
                                                                          "JTmin",
                                                                          "JHmin",
                                                                          "JSmin",
                                                                          "CD",
                                                                          "CS",
                                                                          "CB",
                                                                          "DensityLevel",
                                                                          "ThermalPadExists"}));
    // Only D2t is written for the thermal land, with no E2t. The next test expects E2t to follow
    // D2t when the values are read back.
    EXPECT_EQ(Written("QFN-2ROW Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "PinCountEout",
                                        "PinCountDout",
                                        "PinCountEin",
                                        "PinCountDin",
                                        "Z",
                                        "G1",
                                        "G2",
                                        "X",
                                        "Y1",
                                        "Y2",
                                        "C1",
                                        "C2",
                                        "Pref",
                                        "P1ref",
                                        "D2t",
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
                                        "CalculateNrefs",
                                        "AssemblyEnabled",
                                        "CourtyardEnabled",
                                        "ComponentBodyEnabled"}));
}

// Catches a start value that differs from the documented 128-pin package, a stored switch that a
// default undoes, and the square thermal land losing its second side on the way back.
TEST_F(QFN2ROWStoreTest, StoreDefaultsAndStoredValues) {
    {
        TFootprintGenerator_QFN2ROW First("QFN-2ROW", {}, nullptr, false);
        const auto& P = *First.PackageDef();
        EXPECT_EQ(P.Nref, 128);
        // The four per-side counts sum to 64, half of the 128 in Nref.
        EXPECT_EQ(P.NEref + P.NDref + P.NE2ref + P.ND2ref, 64);
        EXPECT_EQ(P.RowSpacing, 1.0);
        EXPECT_TRUE(P.ThermalPadExists);
        EXPECT_TRUE(First.FootprintDef()->CalculateNrefs);
        EXPECT_NEAR(First.FootprintDef()->MaxHeight(), 1.2L, 1e-12L);
        // The thermal land starts square, with both sides equal.
        EXPECT_EQ(First.FootprintDef()->E2tref, First.FootprintDef()->D2tref);
        // These changes are expected to reach the store by the time First goes out of scope at the
        // end of the block, because Next must read them.
        First.FootprintDef()->CalculateFootprint = false;
        First.FootprintDef()->D2tref = 3.3L;
        First.FootprintDef()->SetMaxHeight(1.234L);
    }
    TFootprintGenerator_QFN2ROW Next("QFN-2ROW", {}, nullptr, false);
    EXPECT_FALSE(Next.FootprintDef()->CalculateFootprint);
    // Only D2tref was set, yet E2tref comes back as 3.3: the one stored side serves both.
    EXPECT_EQ(Next.FootprintDef()->E2tref, 3.3);
    // 1.234 is expected back as 1.24, rounded up to the next hundredth rather than to the nearest
    // (1.23).
    EXPECT_NEAR(Next.FootprintDef()->MaxHeight(), 1.24L, 1e-12L);
}

}  // namespace

namespace test {
// Runs the shared record-store contract tests for this generator class under the same "QFN-2ROW"
// name that the fixture's tests use.
TESSALY_RECORD_STORE_CONTRACT(QFN2ROW, TFootprintGenerator_QFN2ROW, "QFN-2ROW");
}  // namespace test

}  // namespace tessaly
