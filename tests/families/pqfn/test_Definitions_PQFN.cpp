/*
 * Checks what the PQFN generator keeps in the host's option store. Each test installs a fake host
 * client, so a generator's store reads and writes go to a fake store whose write log can be
 * inspected. One test checks the value names and their order under each section. The other checks
 * the start values a generator takes when the store holds nothing. The shared record-store
 * contract is then instantiated for the family.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/pqfn/FootprintGenerator_PQFN.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// Each test gets its own fake client, so write logs and stored values never carry over from one
// test to the next.
class PQFNStoreTest : public ::testing::Test {
protected:
    // The client is installed globally before any generator is built, because the generators read
    // and write the store through it.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Clearing the global client keeps the next test from reaching this fixture's client after the
    // fixture is gone.
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // Returns the value names written under one section, in the order they were written, so the
    // tests can check both the set of names and their order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // The rfind at position 0 is a starts-with test on the section name plus "/". The substr
        // then strips that prefix, so "PQFN Package Data/SEmin" becomes "SEmin".
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches QFN's lead heights or fillet goals stored for PQFN, the periphery out of its place, and the
// footprint section under another prefix than the family's.
TEST_F(PQFNStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_PQFN Generator("PQFN", {}, nullptr, false); }
    // The generator above lives only inside its braces, so whatever it writes while being built or
    // destroyed is in the log before it is read. The comparison is exact: an extra name, a missing
    // name or a change in order each fails it.
    EXPECT_EQ(Written("PQFN Package Data"), (std::vector<std::string>{"SEmin",
                                                                      "SEmax",
                                                                      "SDmin",
                                                                      "SDmax",
                                                                      "Bmin",
                                                                      "Bmax",
                                                                      "Lmin",
                                                                      "Lmax",
                                                                      "L1min",
                                                                      "L1max",
                                                                      "L2",
                                                                      "B2",
                                                                      "B3",
                                                                      "B4",
                                                                      "B5",
                                                                      "G3",
                                                                      "G4",
                                                                      "G5",
                                                                      "G6",
                                                                      "Emin",
                                                                      "Emax",
                                                                      "Dmin",
                                                                      "Dmax",
                                                                      "E2min",
                                                                      "E2max",
                                                                      "D2min",
                                                                      "D2max",
                                                                      "Amax",
                                                                      "A1min",
                                                                      "PinCountE",
                                                                      "PinCountD",
                                                                      "PitchE",
                                                                      "PitchD",
                                                                      "F",
                                                                      "P",
                                                                      "Periphery",
                                                                      "CD",
                                                                      "CE",
                                                                      "CSD",
                                                                      "CSE",
                                                                      "CB",
                                                                      "CH",
                                                                      "DensityLevel",
                                                                      "PowerBarsExist"}));
    // QFN's footprint section, value for value.
    EXPECT_EQ(Written("PQFN Footprint Data").size(), 46u);
    // Beyond the count, this checks that the footprint section's writes begin with the E-side pin
    // count.
    EXPECT_EQ(Written("PQFN Footprint Data").front(), "PinCountE");
}

// Catches a start value that differs from the documented defaults (four pins on the E sides, where
// QFN has three).
TEST_F(PQFNStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    // The fixture's fake store holds nothing at this point, so every value checked below is the
    // generator's own start value.
    TFootprintGenerator_PQFN Generator("PQFN", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.NEref, 4);
    EXPECT_EQ(P.NDref, 4);
    EXPECT_EQ(P.Lmin, 0.45);
    EXPECT_EQ(P.L1max, 0.15);
    EXPECT_EQ(P.Emax, 4.1);
    EXPECT_EQ(P.E2min, 2.1);
    EXPECT_EQ(P.E2max, 2.3);
    EXPECT_EQ(P.Amax, 1.0);
    EXPECT_EQ(P.Periphery, 0.0);
    // The pattern's pin count must match the package's default, not be left at a value of its own.
    EXPECT_EQ(F.NEref, 4);
    EXPECT_EQ(F.Pin1, "S2");
    EXPECT_EQ(Generator.Footprint(), "PQFN127P600-8N");
}

}  // namespace

namespace test {
// Expands the shared store-contract tests for this generator type under the "PQFN" prefix. It sits
// in namespace test, outside the anonymous namespace.
TESSALY_RECORD_STORE_CONTRACT(PQFN, TFootprintGenerator_PQFN, "PQFN");
}  // namespace test

}  // namespace tessaly
