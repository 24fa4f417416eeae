/*
 * Tests how the CQFP generator's package and footprint definitions are kept in an options store
 * held in memory by a fake host client. It covers the value names each section is written under
 * and their order, the values a generator starts from when the store holds only one entry, and
 * which footprint fields survive an export and import. The fixture installs the fake client before
 * each test and removes it afterwards, so every generator and definition built inside a test reads
 * and writes that client's store. The contract macro at the end applies the shared record-store
 * checks to the same generator under the "CQFP" name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/cqfp/FootprintGenerator_CQFP.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class CQFPStoreTest : public ::testing::Test {
protected:
    // The client must be installed before any generator is built, because the start values in the
    // empty-store test come from this client's store at construction; clearing it in TearDown
    // keeps the fake from reaching later tests.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    // Tests seed values straight into this store's Values map and read its WriteLog to see what
    // was written.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // The fixture keeps its own shared_ptr, so the client outlives the HostRef handed to
    // SetHostClient for the whole test.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the values an
// earlier version stored; the formed-lead switch goes last.
TEST_F(CQFPStoreTest, ValueNamesAndWriteOrder) {
    {
        // The generator lives only inside this block, and the log is read after the block closes,
        // so any values it writes when destroyed are counted as well.
        TFootprintGenerator_CQFP Generator("CQFP", {}, nullptr, false);
        Generator.SetSaveValues(true);
    }
    EXPECT_EQ(Written("CQFP Package Data"), (std::vector<std::string>{"Smin",
                                                                      "Smax",
                                                                      "Bmin",
                                                                      "Bmax",
                                                                      "Lfmin",
                                                                      "Lfmax",
                                                                      "Dfmin",
                                                                      "Dfmax",
                                                                      "D1min",
                                                                      "D1max",
                                                                      "E2min",
                                                                      "E2max",
                                                                      "D2min",
                                                                      "D2max",
                                                                      "Amax",
                                                                      "A1min",
                                                                      "PinCount",
                                                                      "Pitch",
                                                                      "F",
                                                                      "P",
                                                                      "JTmin",
                                                                      "JHmin",
                                                                      "JSmin",
                                                                      "CDf",
                                                                      "CS",
                                                                      "CB",
                                                                      "DensityLevel",
                                                                      "ThermalPadExists"}));
    EXPECT_EQ(Written("CQFP Footprint Data"),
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
                                        "ComponentBodyEnabled",
                                        "CalculateDfandLf"}));
}

// Catches a start value that differs from the documented first-start package, and a value read
// under another value's name (a stored "Smin" without "Smax").
TEST_F(CQFPStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    // Only Smin is seeded. Every other value must therefore be a default, and Smax staying 31.57
    // shows it was not read from Smin's entry.
    Store().Values[{"CQFP Package Data", "Smin"}] = 30.0L;
    TFootprintGenerator_CQFP Generator("CQFP", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    EXPECT_EQ(P.Smin, 30.0);
    EXPECT_EQ(P.Smax, 31.57);
    EXPECT_EQ(P.Nref, 148);
    EXPECT_EQ(P.D1min, 28.21);
    EXPECT_EQ(P.Dfmax, 34.0);
    EXPECT_EQ(P.Lfmin, 1.02);
    EXPECT_EQ(P.JHmin, 0.37);
    // The density level is kept as a number here, unlike the chip array's letter.
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_FALSE(P.ThermalPadExists);
    EXPECT_EQ(F.Cref, 32.5);
    EXPECT_EQ(F.Aref, 28.46);
    EXPECT_NEAR(F.MaxHeight(), 3.1L, 1e-12L);
    EXPECT_TRUE(F.CalculateDfandLf);
    EXPECT_EQ(F.Pin1, "S");
}

// Catches the formed-lead switch not kept by the store, and pin 1 or the given flags kept by it.
TEST_F(CQFPStoreTest, FormedLeadSwitchTravelsButPin1DoesNot) {
    // Each field is set away from a fresh definition's value, so whatever comes back unchanged
    // after the import proves it was stored.
    TCQFPFootprintDefinition Footprint;
    Footprint.CalculateDfandLf = false;
    Footprint.Pin1 = "C";
    Footprint.XmaxGiven = true;
    Footprint.Export_ToOptionsManager("CQFP");
    // Back starts fresh, so Pin1 "S" and XmaxGiven false are its own values: neither was written
    // by the export.
    TCQFPFootprintDefinition Back;
    Back.Import_FromOptionsManager("CQFP");
    EXPECT_FALSE(Back.CalculateDfandLf);
    EXPECT_EQ(Back.Pin1, "S");
    EXPECT_FALSE(Back.XmaxGiven);
}

}  // namespace

namespace test {

// Runs the shared record-store contract for this generator under the "CQFP" name, with the same
// fixture-free store rules as the other families.
TESSALY_RECORD_STORE_CONTRACT(CQFP, TFootprintGenerator_CQFP, "CQFP");

}  // namespace test
}  // namespace tessaly
