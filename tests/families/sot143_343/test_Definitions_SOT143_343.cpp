/*
 * Tests how the SOT143_343 generator keeps its package and footprint values in the options store,
 * and what its wizard pages and names look like. Each test builds generators against a fake host
 * client whose store records every write as "section/name" and can be preloaded with values. A
 * generator reads the store when it is built. Values changed on a generator reach the next
 * generator built after the first one's scope ends, so writes happen when a generator is
 * destroyed. The file ends by running the record-store contract shared by all families against
 * this generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sot143_343/FootprintGenerator_SOT143_343.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

// The fixture installs one fake client for the whole test, so every generator built in a test
// shares the same store and write log.
class SOT143StoreTest : public ::testing::Test {
protected:
    // The client must be installed before any generator is built, because construction reads the
    // store through it.
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    // Clears the global client so that no later test sees this test's fake store.
    void TearDown() override { SetHostClient(nullptr); }

    // The store stays reachable through the client, so tests can preload values before
    // construction and read the write log afterwards.
    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // Returns the names written under one section, in write order and with any repeats kept. For
    // example, the entry "SOT143_343 Package Data/Smin" gives "Smin".
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    // Shared so the installed client and the fixture point at the same fake.
    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order (stored values of an earlier run lost),
// and the arrays or side goals stored under the base names.
TEST_F(SOT143StoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_SOT143_343 Generator("SOT143_343", {}, nullptr, false); }
    // The inner block above has already closed, so these writes come from the generator's
    // destruction. The comparison is exact, so any renamed, extra, missing or reordered name fails
    // the test.
    EXPECT_EQ(Written("SOT143_343 Package Data"), (std::vector<std::string>{"Smin",
                                                                            "Smax",
                                                                            "Bmin",
                                                                            "Bmax",
                                                                            "B2min",
                                                                            "B2max",
                                                                            "Lmin",
                                                                            "Lmax",
                                                                            "Emin",
                                                                            "Emax",
                                                                            "Dmin",
                                                                            "Dmax",
                                                                            "E1min",
                                                                            "E1max",
                                                                            "E2",
                                                                            "Amax",
                                                                            "A1min",
                                                                            "PinCount",
                                                                            "Pitch",
                                                                            "Pitch1",
                                                                            "PinANumber",
                                                                            "PinBNumber",
                                                                            "PinCNumber",
                                                                            "PinDNumber",
                                                                            "PinAIsLarge",
                                                                            "PinBIsLarge",
                                                                            "PinCIsLarge",
                                                                            "PinDIsLarge",
                                                                            "F",
                                                                            "P",
                                                                            "JTmin",
                                                                            "JHmin",
                                                                            "JS1min",
                                                                            "JS2min",
                                                                            "CE",
                                                                            "CS",
                                                                            "CB",
                                                                            "CB2",
                                                                            "DensityLevel",
                                                                            "CompSubType",
                                                                            "LargePinCount"}));
    // The footprint section is checked on its own. It repeats PinCount, and neither list contains
    // Given flags, Pin1 or per-element array names.
    EXPECT_EQ(Written("SOT143_343 Footprint Data"),
              (std::vector<std::string>{"PinCount",
                                        "Z",
                                        "G",
                                        "X",
                                        "X2",
                                        "Y",
                                        "C",
                                        "Pref",
                                        "P1ref",
                                        "CYExcess",
                                        "V1",
                                        "V2",
                                        "R1",
                                        "R2",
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
                                        "CalculateSecondaryPitch"}));
}

// Catches a start value that differs from the documented default package, and the creation value
// of the secondary-pitch switch surviving the import.
TEST_F(SOT143StoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    // The store is empty, so every value here is the generator's own start value.
    TFootprintGenerator_SOT143_343 Generator("SOT143_343", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Exact equality on floating values works only because the start values are read back
    // unchanged; no arithmetic sits between them and the test.
    EXPECT_EQ(P.Pitch, 1.92);
    EXPECT_EQ(P.Pitch1, 1.72);
    EXPECT_EQ(P.B2max, 0.89);
    EXPECT_EQ(P.E1max, 1.4);
    EXPECT_EQ(P.JHmin, 0.09);
    EXPECT_EQ(P.JS2min, 0.03);
    EXPECT_EQ(P.PinNumbers, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(P.LargePins, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(P.LargePinCount, 1);
    EXPECT_EQ(P.CompSubType, 0);
    EXPECT_EQ(F.X2max, 1.0);
    EXPECT_EQ(F.P1ref, 1.7);
    EXPECT_EQ(F.Bref, 3.04);
    EXPECT_FALSE(F.CalculateSecondaryPitch);
    // MaxHeight is compared with a tolerance because it is read through an accessor and not as a
    // stored field.
    EXPECT_NEAR(F.MaxHeight(), 1.1L, 1e-12L);
    EXPECT_EQ(F.Pin1, "S2");
}

// Catches the large-lead side goal defaulting to its own constant instead of the thin one read.
TEST_F(SOT143StoreTest, MissingJS2minTakesTheStoredJS1min) {
    // Only JS1min is preloaded, so JS2min is missing from the store when the generator is built.
    Store().Values[{"SOT143_343 Package Data", "JS1min"}] = 0.07L;
    TFootprintGenerator_SOT143_343 Generator("SOT143_343", {}, nullptr, false);
    // The missing side goal takes the JS1min value of 0.07 that was just read, not its own start
    // value of 0.03.
    EXPECT_EQ(Generator.PackageDef()->JS2min, 0.07);
    // Once JS2min is stored, the stored value wins over the JS1min fallback.
    Store().Values[{"SOT143_343 Package Data", "JS2min"}] = 0.02L;
    TFootprintGenerator_SOT143_343 Again("SOT143_343", {}, nullptr, false);
    EXPECT_EQ(Again.PackageDef()->JS2min, 0.02);
}

// Catches array elements, the assembly pair or the switch not travelling through the store, and
// values that must not travel (Given flags, Pin1, the density letter) stored after all.
TEST_F(SOT143StoreTest, ExportThenImportKeepsTheStoredFieldsOnly) {
    {
        // Every change in this block is made after construction, so it can only reach the next
        // generator through the writes made when this one is destroyed.
        TFootprintGenerator_SOT143_343 First("SOT143_343", {}, nullptr, false);
        auto& P = *First.PackageDef();
        auto& F = *First.FootprintDef();
        P.PinNumbers = {4, 3, 2, 1};
        P.LargePins = {false, false, true, true};
        P.CompSubType = 1;
        F.Aref = 1.25L;
        F.Bref = 2.2L;
        F.CalculateSecondaryPitch = true;
        // These three values are set only to prove that they are not stored. The next generator
        // must show their start values instead.
        F.XmaxGiven = true;
        F.Pin1 = "X9";
        F.DensityLevel = "L";
    }
    // Built from the store that the first generator left behind.
    TFootprintGenerator_SOT143_343 Next("SOT143_343", {}, nullptr, false);
    const auto& P = *Next.PackageDef();
    const auto& F = *Next.FootprintDef();
    // Arrays come back element by element in the same order, so a reversed pin order survives the
    // round trip.
    EXPECT_EQ(P.PinNumbers, (std::array<int32_t, 4>{4, 3, 2, 1}));
    EXPECT_EQ(P.LargePins, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_EQ(P.CompSubType, 1);
    EXPECT_EQ(F.Aref, 1.25);
    EXPECT_EQ(F.Bref, 2.2);
    EXPECT_TRUE(F.CalculateSecondaryPitch);
    // XmaxGiven, Pin1 and DensityLevel return to their start values of false, "S2" and "", which
    // shows that none of them travelled through the store.
    EXPECT_FALSE(F.XmaxGiven);
    EXPECT_EQ(F.Pin1, "S2");
    EXPECT_EQ(F.DensityLevel, "");
}

// Catches hand-edited store values that would index the name tables out of range or give a
// package with another lead count.
TEST_F(SOT143StoreTest, OutOfRangeStoredValuesComeBackAsStartValues) {
    // Each of these values lies outside what the generator accepts: a sub-type of 5, a density
    // index of -1, 8 pins and 9 large pins.
    Store().Values[{"SOT143_343 Package Data", "CompSubType"}] = int32_t{5};
    Store().Values[{"SOT143_343 Package Data", "DensityLevel"}] = int32_t{-1};
    Store().Values[{"SOT143_343 Package Data", "PinCount"}] = int32_t{8};
    Store().Values[{"SOT143_343 Package Data", "LargePinCount"}] = int32_t{9};
    TFootprintGenerator_SOT143_343 Generator("SOT143_343", {}, nullptr, false);
    // Each bad value comes back as its start value, one by one: CompSubType becomes 0,
    // DensityLevel 1, Nref 4 and LargePinCount 1.
    EXPECT_EQ(Generator.PackageDef()->CompSubType, 0);
    EXPECT_EQ(Generator.PackageDef()->DensityLevel, 1);
    // The pin count of 8 is checked through Nref, which shows that the package keeps 4 leads.
    EXPECT_EQ(Generator.PackageDef()->Nref, 4);
    EXPECT_EQ(Generator.PackageDef()->LargePinCount, 1);
}

// ---- Generator class: texts and pages ----

// Catches wrong names shown in the family list, page texts on the wrong page, and the placeholder
// name not set after creation.
TEST_F(SOT143StoreTest, GeneratorTextsAndPageEntries) {
    // Built with the last flag true, unlike the store tests above, and given the name "Wizard".
    // Its page entries carry captions and instructions.
    TFootprintGenerator_SOT143_343 Wizard("SOT143_343", {}, nullptr, true);
    EXPECT_EQ(Wizard.GetGeneratorName(), "SOT143/343");
    EXPECT_EQ(Wizard.GetGeneratorDescription(), "Small Outline Transistor");
    EXPECT_EQ(Wizard.GetIncludedPackages(), "SOT143, SOT343");
    EXPECT_EQ(Wizard.GetIncludedPackagesAddendum(), "");
    // The footprint name already exists straight after creation, before any calculation. The batch
    // generator below gives the same name.
    EXPECT_EQ(Wizard.Footprint(), "SOT143_343127P600-8N");
    EXPECT_EQ(Wizard.Prefix(), "SOT143_343");
    // Ten pages, indexed 0 to 9.
    ASSERT_EQ(Wizard.GetFrameCount(), 10);
    EXPECT_EQ(Wizard.GetFrameInformation(1).Caption, "SOT143/343 Package Pin Dimensions");
    EXPECT_EQ(Wizard.GetFrameInformation(4).Instructions, "Enter the required package values.");
    EXPECT_EQ(Wizard.GetFrameInformation(8).Caption,
              "SOT143/343 Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Wizard.GetFrameInformation(9).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    // Indices outside 0 to 9 give an empty entry rather than failing.
    EXPECT_EQ(Wizard.GetFrameInformation(-1).Caption, "");
    EXPECT_EQ(Wizard.GetFrameInformation(10).Caption, "");

    // Batch mode still reports ten pages, but the entry for page 0 has no frame and an empty
    // caption.
    TFootprintGenerator_SOT143_343 Batch("SOT143_343", {}, nullptr, false, eStoreMode_Batch);
    ASSERT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(0).Frame, nullptr);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
    EXPECT_EQ(Batch.Footprint(), "SOT143_343127P600-8N");
    // With a null frame, reading the frame controls returns false.
    EXPECT_FALSE(Batch.GetState_FrameControls(nullptr));
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

// Runs the shared record-store contract against this generator class, using "SOT143_343" as its
// store name.
TESSALY_RECORD_STORE_CONTRACT(SOT143_343, TFootprintGenerator_SOT143_343, "SOT143_343");

}  // namespace test
}  // namespace tessaly
