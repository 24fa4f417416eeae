/*
 * Checks how the DFN generator uses the host's options store: which value names it writes and in
 * what order, which start values it takes from an empty store, and which switch it only reads.
 * Each test makes generators against a fresh fake host client that SetUp installs and TearDown
 * removes, so stored values and the write log never carry over between tests. Written reads that
 * log one section at a time. The shared record-store contract is then run for the same generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/dfn/FootprintGenerator_DFN.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class DFNStoreTest : public ::testing::Test {
protected:
    // Generators made during the test reach the store through this client, so Store() shows their
    // reads and writes.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Clearing the client leaves no host behind that a later test could reach by mistake.
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // Keeps the log order and strips the section prefix, so "DFN Package Data/Dmin" gives "Dmin".
    // Entries from other sections, or names that only begin with the section text and lack the
    // slash, are skipped.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // An rfind from position 0 can only match at the start, so this is a prefix test.
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // Each fixture instance gets its own client, so every test starts with an empty store and an
    // empty write log.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name, a changed write order, F and P stored, the large lead's land under
// the thermal pad's names, and a switch written that the section does not hold.
TEST_F(DFNStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_DFN Generator("DFN", {}, nullptr, false); }
    // The braces above end the generator's life before the log is read, so every write it makes is
    // counted. Order matters here, because the vectors are compared element by element.
    EXPECT_EQ(Written("DFN Package Data"),
              (std::vector<std::string>{"Dmin",  "Dmax",  "Emin",         "Emax",     "b1min",    "b1max",
                                        "L1min", "L1max", "b2min",        "b2max",    "L2min",    "L2max",
                                        "Amax",  "Amin",  "A1max",        "A1min",    "PinCount", "e1",
                                        "e2",    "e",     "DensityLevel", "Periphery"}));
    // CalculateCourtyardExcess is left out of this list, since the section holds it but the
    // generator does not write it.
    EXPECT_EQ(Written("DFN Footprint Data"), (std::vector<std::string>{"A",
                                                                       "B",
                                                                       "C",
                                                                       "C1",
                                                                       "C2",
                                                                       "R1",
                                                                       "R2",
                                                                       "V1",
                                                                       "V2",
                                                                       "X1",
                                                                       "Y1",
                                                                       "X2",
                                                                       "Y2",
                                                                       "CompSubType",
                                                                       "CalculateAssembly",
                                                                       "CalculateComponentBody",
                                                                       "CalculateCompTolerances",
                                                                       "CalculateSilkscreen",
                                                                       "CalculateCourtyard",
                                                                       "CalculateFootprintNameAndDescription",
                                                                       "CalculateFootprint",
                                                                       "AssemblyEnabled",
                                                                       "CourtyardEnabled",
                                                                       "ComponentBodyEnabled"}));
}

// Catches a start value that differs from the documented defaults: a 3-lead package 0.55 to 0.65 by
// 0.95 to 1.05 mm, 0.45 high, at e1 0.65, e2 0.325 and e 0.35, nominal density.
TEST_F(DFNStoreTest, EmptyStoreGivesTheDefaultPackage) {
    // With nothing stored, every field below comes from the generator's own start values.
    TFootprintGenerator_DFN Generator("DFN", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.PinCount, 3);
    EXPECT_EQ(F.CompSubType, 1);
    EXPECT_DOUBLE_EQ(P.Dmin, 0.55);
    EXPECT_DOUBLE_EQ(P.Emax, 1.05);
    EXPECT_DOUBLE_EQ(P.Amax, 0.45);
    EXPECT_DOUBLE_EQ(P.Amin, 0.4);  // below Amax: no page shows it
    EXPECT_DOUBLE_EQ(P.e2, 0.325);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_EQ(P.F, 0);
    EXPECT_DOUBLE_EQ(F.E2tref, 0.25);
    EXPECT_DOUBLE_EQ(F.D2tref, 0.5);
    EXPECT_EQ(F.PadShape, host::eRectangular);
    // The name is read without any calculation, so it comes from the store's start value rather
    // than from the package above.
    EXPECT_EQ(Generator.Footprint(), "DFN3127P600-8N");
}

// Catches the courtyard-excess switch written (the section only holds it), or not read back when
// something else stored it.
TEST_F(DFNStoreTest, CourtyardExcessSwitchIsReadOnly) {
    {
        TFootprintGenerator_DFN Generator("DFN", {}, nullptr, false);
        // The change is made inside braces, so the generator is destroyed before the store is
        // checked.
        Generator.FootprintDef()->CalculateCourtyardExcess = false;
    }
    // Even a changed value leaves no entry, so the switch is never written.
    EXPECT_EQ(Store().Values.count({"DFN Footprint Data", "CalculateCourtyardExcess"}), 0u);
    {
        TFootprintGenerator_DFN Generator("DFN", {}, nullptr, false);
        EXPECT_TRUE(Generator.FootprintDef()->CalculateCourtyardExcess);
    }
    // The store holds the switch as an int32_t, where 0 reads back as false.
    Store().Values[{"DFN Footprint Data", "CalculateCourtyardExcess"}] = int32_t{0};
    TFootprintGenerator_DFN Generator("DFN", {}, nullptr, false);
    EXPECT_FALSE(Generator.FootprintDef()->CalculateCourtyardExcess);
}

}  // namespace

namespace test {
// Adds the shared record-store contract tests for TFootprintGenerator_DFN under the name "DFN".
TESSALY_RECORD_STORE_CONTRACT(DFN, TFootprintGenerator_DFN, "DFN");
}  // namespace test

}  // namespace tessaly
