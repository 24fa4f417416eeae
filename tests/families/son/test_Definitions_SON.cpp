/*
 * Tests how the SON generator saves its package and footprint values to the host's options store
 * and reads them back, using a fake client in place of the host. The fixture installs that client
 * before each test and removes it afterwards, so any generator built in a test body reads and
 * writes the fake store. Written filters the store's write log down to one section. The tests
 * check the names and order of what a generator writes, the defaults it takes from an empty store,
 * and which values a second generator reads back after a first one wrote them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/son/FootprintGenerator_SON.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SONStoreTest : public ::testing::Test {
protected:
    // The client must be installed before the test body runs, because a generator reads the store
    // as soon as it is constructed.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Resetting to null keeps later tests from reaching this fixture's client after the fixture
    // and its store are destroyed.
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // rfind(prefix, 0) == 0 is a starts-with test, and substr drops the "Section/" prefix, so
        // "SON Package Data/Bmin" yields "Bmin". Entries from other sections are skipped, and a
        // name written twice appears twice.
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // Each fixture instance creates its own client, so every test starts with an empty store and
    // an empty write log.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored ("cmin" and "cmax" in lower case, the pad pitch stored as "P").
TEST_F(SONStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_SON Generator("SON", {}, nullptr, false); }
    // The whole sequence is compared, so a name that is added, dropped, renamed or moved fails the
    // test.
    EXPECT_EQ(Written("SON Package Data"),
              (std::vector<std::string>{"Bmin",         "Bmax",       "cmin",
                                        "cmax",         "Lmin",       "Lmax",
                                        "L1min",        "L1max",      "Emin",
                                        "Emax",         "Smin",       "Smax",
                                        "Dmin",         "Dmax",       "E2min",
                                        "E2max",        "D2min",      "D2max",
                                        "Amax",         "A1min",      "PinCount",
                                        "Pitch",        "F",          "P",
                                        "JTmin",        "JHmin",      "JSmin",
                                        "CE",           "CS",         "CB",
                                        "DensityLevel", "AbsentPins", "ThermalPadExists"}));
    EXPECT_EQ(Written("SON Footprint Data"), (std::vector<std::string>{"PinCount",
                                                                       "Z",
                                                                       "G",
                                                                       "X",
                                                                       "Y",
                                                                       "C",
                                                                       "P",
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

// Catches a start value that differs from the documented defaults: a 16-terminal package of 7.4 to
// 7.6 by 10.1 to 10.5 mm at 1.27 pitch, no thermal pad, nominal density, rectangular pads.
TEST_F(SONStoreTest, EmptyStoreGivesTheDefaultPackage) {
    // Built on an empty store, so every value checked below is a default.
    TFootprintGenerator_SON Generator("SON", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.PinCount, 16);
    EXPECT_DOUBLE_EQ(P.Emin, 7.4);
    EXPECT_DOUBLE_EQ(P.Dmax, 10.5);
    EXPECT_DOUBLE_EQ(P.Pitch, 1.27);
    EXPECT_DOUBLE_EQ(P.JSmin, -0.04);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_FALSE(P.ThermalPadExists);
    EXPECT_EQ(F.PinCount, 16);
    EXPECT_DOUBLE_EQ(F.Aref, 7.5);
    EXPECT_DOUBLE_EQ(F.Bref, 10.3);
    EXPECT_NEAR(F.MaxHeight(), 2.65L, 1e-12L);
    EXPECT_EQ(F.PadShape, host::eRectangular);
    EXPECT_EQ(Generator.Footprint(), "SON127P600-8N");
}

// Catches the height stored past its setter, and the thermal pad switch or the paste windows
// travelling where only the thermal land does.
TEST_F(SONStoreTest, StoredValuesComeBackThroughTheirFields) {
    {
        // The generator is scoped to this block. Fields are assigned directly after construction
        // and are still read back later, so they reach the store when the generator is destroyed.
        TFootprintGenerator_SON Generator("SON", {}, nullptr, false);
        Generator.PackageDef()->ThermalPadExists = true;
        Generator.FootprintDef()->E2tref = 1.49L;
        Generator.FootprintDef()->X2_Paste = 0.9L;
        Generator.FootprintDef()->CalculateFill = false;
    }
    // This writes straight into the store, bypassing any setter. The value is expected to come
    // back as 0.81, not the stored 0.801.
    Store().Values[{"SON Footprint Data", "MaxHeight"}] = 0.801L;
    TFootprintGenerator_SON Generator("SON", {}, nullptr, false);
    EXPECT_TRUE(Generator.PackageDef()->ThermalPadExists);
    // The expected value is the double 1.49 widened to long double, not 1.49L, so the stored value
    // comes back at double precision and an exact comparison with 1.49L would fail.
    EXPECT_EQ(Generator.FootprintDef()->E2tref, static_cast<long double>(1.49));
    // The paste width and the fill switch come back at their defaults, 0 and true, so neither one
    // survives the round trip through the store.
    EXPECT_EQ(Generator.FootprintDef()->X2_Paste, 0);
    EXPECT_TRUE(Generator.FootprintDef()->CalculateFill);
    EXPECT_NEAR(Generator.FootprintDef()->MaxHeight(), 0.81L, 1e-12L);
}

}  // namespace

namespace test {
// Also runs the shared record store contract against this generator under the name "SON".
TESSALY_RECORD_STORE_CONTRACT(SON, TFootprintGenerator_SON, "SON");
}  // namespace test

}  // namespace tessaly
