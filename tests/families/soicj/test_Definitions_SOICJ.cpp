/*
 * Checks how the SOJ generator's package and footprint records read and write the host's options
 * store. Each test installs a fresh fake host client before it runs and clears it afterwards, so
 * every write lands in that client's fake store, whose write log keeps "section/name" entries in
 * the order written. One test reads back the names per section after a generator set to save its
 * values goes out of scope. The others load from an empty store, or from records exported just
 * before a generator is built. The shared record-store contract is then instantiated for this
 * family under the "SOJ" prefix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/soicj/FootprintGenerator_SOICJ.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SOICJStoreTest : public ::testing::Test {
protected:
    // Every fixture makes its own client, and TearDown sets the host client back to null, so
    // values stored by one test never reach the next.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    // The store is reached through the client's options, so it is the same store the generator
    // reads and writes while that client is installed.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        // rfind with position 0 acts as a starts-with test on "Section/", and the substr then
        // drops that prefix, so "SOJ Package Data/Dmin" yields "Dmin".
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored.
TEST_F(SOICJStoreTest, ValueNamesAndWriteOrder) {
    {
        // The inner block ends the generator's lifetime before the log is read, so the log also
        // holds any writes made when the generator is destroyed.
        TFootprintGenerator_SOICJ Generator("SOJ", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    // Both expected lists are compared in full and in order, so one extra, missing or swapped name
    // fails the test.
    EXPECT_EQ(
        Written("SOJ Package Data"),
        (std::vector<std::string>{
            "Dmin", "Dmax", "E1min", "E1max", "Emin",  "Emax",  "E2min",        "E2max",     "Smin", "Smax",
            "Lmin", "Lmax", "Bmin",  "Bmax",  "Amax",  "A1min", "Pitch",        "PinCount",  "F",    "P",
            "CS",   "CE",   "CB",    "JTmin", "JHmin", "JSmin", "DensityLevel", "AbsentPins"}));
    EXPECT_EQ(Written("SOJ Footprint Data"), (std::vector<std::string>{"PinCount",
                                                                       "Pref",
                                                                       "C",
                                                                       "G",
                                                                       "Z",
                                                                       "Y",
                                                                       "X",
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

// Catches a start value that differs from the documented first-start package: 20 pins of pitch
// 1.27 mm, body 13.0 x 7.62 mm, lead span 8.51 to 8.81 mm, density level A, and the heel spacing's
// tolerance kept as a root sum of squares rather than a rounded figure.
TEST_F(SOICJStoreTest, EmptyStoreGivesTheDefaultPackage) {
    TSOICJPackageDefinition P;
    P.Import_FromOptionsManager("SOJ");
    EXPECT_EQ(P.Nref, 20);
    EXPECT_EQ(P.Pitch, 1.27);
    EXPECT_EQ(P.Dmax, 13.0);
    EXPECT_EQ(P.E1max, 7.62);
    EXPECT_EQ(P.Emin, 8.51);
    EXPECT_EQ(P.Emax, 8.81);
    EXPECT_EQ(P.DensityLevel, 0);
    // The expected value is the double root sum of squares widened to long double, which makes an
    // exact comparison possible; a figure rounded to any grid would not match.
    EXPECT_EQ(P.CS, static_cast<long double>(std::sqrt(0.3 * 0.3 + 2 * 0.52 * 0.52)));
    EXPECT_EQ(P.JTmin, -0.09);
    TSOICJFootprintDefinition F;
    F.Import_FromOptionsManager("SOJ");
    EXPECT_EQ(F.Cref, 7.3);
    EXPECT_EQ(F.CYExcess, 0.5);
    // The height is derived rather than stored directly, so it is compared with a tolerance
    // instead of exactly.
    EXPECT_NEAR(F.MaxHeight(), 3.56L, 1e-12L);
}

// Catches the lead-span route of a package list reaching the wizard through a load, and the span
// E2, which no page shows, not kept by the store.
TEST_F(SOICJStoreTest, EveryLoadStartsTheIPCRouteAndKeepsE2) {
    TSOICJPackageDefinition Package;
    Package.E2min = 6.1L;
    Package.E2max = 6.5L;
    // Both records are exported before the generator is built, so the generator's load reads these
    // stored values.
    Package.Export_ToOptionsManager("SOJ");
    TSOICJFootprintDefinition Footprint;
    // False is stored on purpose; the generator constructed below must still report true after
    // loading it.
    Footprint.CalculateUsingIPCFormula = false;
    Footprint.Export_ToOptionsManager("SOJ");
    TFootprintGenerator_SOICJ Generator("SOJ", {}, nullptr, false);
    EXPECT_TRUE(Generator.FootprintDef()->CalculateUsingIPCFormula);
    EXPECT_EQ(Generator.PackageDef()->E2min, 6.1);
    EXPECT_EQ(Generator.PackageDef()->E2max, 6.5);
}

}  // namespace

namespace test {

// Runs the shared record-store contract against this generator type, using the same "SOJ" prefix
// as the tests above.
TESSALY_RECORD_STORE_CONTRACT(SOICJ, TFootprintGenerator_SOICJ, "SOJ");

}  // namespace test
}  // namespace tessaly
