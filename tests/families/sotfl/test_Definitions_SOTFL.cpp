/*
 * Checks how the SOTFL generator's package and footprint records are kept in a fake options store.
 * The fixture installs a fake host client before each test and removes it afterwards, and Written
 * reads back the value names logged for one section. Each generator lives in its own scope, so its
 * records have reached the store once that scope closes and before the log or the stored values
 * are inspected. A later generator on the same store reads those values back, and the shared store
 * contract runs against the same generator type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sotfl/FootprintGenerator_SOTFL.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SOTFLStoreTest : public ::testing::Test {
protected:
    // The generator reaches its store through the host client, so the client must be installed
    // before any generator is built; TearDown clears it so the fake does not carry into the next
    // test.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    // Every generator in one test shares this store, so what one generator writes is what the next
    // one reads.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // Log entries have the form "Section/Name"; rfind at position 0 is a prefix test, so
        // "SOTFL Package Data/Pitch" yields "Pitch" and entries of other sections are skipped.
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // Held as a shared pointer because SetUp hands the same client to the host reference.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order (the pin order's own names above all),
// either of which loses values stored by an earlier version.
TEST_F(SOTFLStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_SOTFL Generator("SOTFL", {}, nullptr, false); }
    // The generator's scope has closed, so both sections are in the log; comparing whole vectors
    // catches a missing, extra, renamed or reordered name.
    EXPECT_EQ(Written("SOTFL Package Data"),
              (std::vector<std::string>{
                  "Smin",     "Smax",  "Bmin",       "Bmax",       "LPmin",      "LPmax", "Emin",
                  "Emax",     "Dmin",  "Dmax",       "E1min",      "E1max",      "Amax",  "Amin",
                  "PinCount", "Pitch", "PinANumber", "PinBNumber", "PinCNumber", "F",     "P",
                  "JTmin",    "JHmin", "JSmin",      "CE",         "CS",         "CB",    "DensityLevel"}));
    EXPECT_EQ(Written("SOTFL Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "Z",
                                        "G",
                                        "X",
                                        "Y",
                                        "C",
                                        "Pref",
                                        "CYExcess",
                                        "V1",
                                        "V2",
                                        "R1",
                                        "R2",
                                        "A",
                                        "B",
                                        "MaxHeight",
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
}

// Catches a start value that differs from the documented default package.
TEST_F(SOTFLStoreTest, EmptyStoreGivesTheDefaultPackage) {
    // This fixture's store starts empty, so every field comes from its start value.
    TFootprintGenerator_SOTFL Generator("SOTFL", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.Pitch, 0.5);
    EXPECT_EQ(P.Emin, 1.55);
    EXPECT_EQ(P.Emax, 1.65);
    EXPECT_EQ(P.E1max, 0.93);
    EXPECT_EQ(P.LPmax, 0.46);
    EXPECT_EQ(P.Amin, 0.63);
    EXPECT_EQ(P.Nref, 3);
    EXPECT_EQ(P.PinNumbers, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_EQ(F.CompSubType, eSOTFL_3Leads);
    EXPECT_EQ(F.Zmax, 8.2);
    // MaxHeight is read through a method and compared as a long double within a tolerance rather
    // than exactly.
    EXPECT_NEAR(F.MaxHeight(), 1.8L, 1e-12L);
    EXPECT_EQ(F.Pin1, "S2");
    EXPECT_TRUE(F.CalculateFootprint);
    EXPECT_TRUE(F.ComponentBodyEnabled);
    EXPECT_EQ(Generator.Footprint(), "SOTFL127P600-8N");
}

// Catches a pin order, Amin or E1min that does not survive the store, and an unknown variant read
// back as it is (it would leave the footprint without pads).
TEST_F(SOTFLStoreTest, PinOrderAndUnusedValuesSurviveAndUnknownVariantsDoNot) {
    {
        TFootprintGenerator_SOTFL First("SOTFL", {}, nullptr, false);
        // These changes are made after construction and still reach the store, so they are saved
        // by the time First is destroyed at the closing brace.
        First.PackageDef()->PinNumbers = {3, 1, 2};
        First.PackageDef()->Amin = 0.5L;
        First.PackageDef()->E1min = 0.8L;
        First.FootprintDef()->CompSubType = eSOTFL_6Leads;
        First.FootprintDef()->Aref = 1.25L;
        First.FootprintDef()->Bref = 2.5L;
    }
    // The three-entry pin order is kept as three separate integers, one per position: {3, 1, 2}
    // gives A = 3, B = 1 and C = 2.
    EXPECT_EQ(std::get<int32_t>(Store().Values.at({"SOTFL Package Data", "PinANumber"})), 3);
    EXPECT_EQ(std::get<int32_t>(Store().Values.at({"SOTFL Package Data", "PinBNumber"})), 1);
    EXPECT_EQ(std::get<int32_t>(Store().Values.at({"SOTFL Package Data", "PinCNumber"})), 2);
    {
        // A new generator on the same store reads back every changed value.
        TFootprintGenerator_SOTFL Next("SOTFL", {}, nullptr, false);
        EXPECT_EQ(Next.PackageDef()->PinNumbers, (std::array<int32_t, 3>{3, 1, 2}));
        EXPECT_EQ(Next.PackageDef()->Amin, 0.5);
        EXPECT_EQ(Next.PackageDef()->E1min, 0.8);
        EXPECT_EQ(Next.FootprintDef()->CompSubType, eSOTFL_6Leads);
        EXPECT_EQ(Next.FootprintDef()->Aref, 1.25);
        EXPECT_EQ(Next.FootprintDef()->Bref, 2.5);
    }
    // 9 names no variant; writing it straight into the store and then building a generator shows
    // that such a value is read back as the 3-lead variant.
    Store().Values[{"SOTFL Footprint Data", "CompSubType"}] = int32_t{9};
    TFootprintGenerator_SOTFL Bad("SOTFL", {}, nullptr, false);
    EXPECT_EQ(Bad.FootprintDef()->CompSubType, eSOTFL_3Leads);
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

// Runs the shared store contract tests against this generator type, built with the family name
// "SOTFL".
TESSALY_RECORD_STORE_CONTRACT(SOTFL, TFootprintGenerator_SOTFL, "SOTFL");

}  // namespace test
}  // namespace tessaly
