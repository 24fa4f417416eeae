#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/soic/FootprintGenerator_SOIC.h"
#include "families/sop/FootprintGenerator_SOP.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class SOICStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses the user's values
// stored by an earlier version.
TEST_F(SOICStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false); }
    EXPECT_EQ(Written("SOIC Package Data"), (std::vector<std::string>{"Hmin",
                                                                      "Hmax",
                                                                      "Smin",
                                                                      "Smax",
                                                                      "Bmin",
                                                                      "Bmax",
                                                                      "Lmin",
                                                                      "Lmax",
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
                                                                      "PinCount",
                                                                      "Pitch",
                                                                      "F",
                                                                      "P",
                                                                      "JTmin",
                                                                      "JHmin",
                                                                      "JSmin",
                                                                      "CH",
                                                                      "CS",
                                                                      "CB",
                                                                      "DensityLevel",
                                                                      "AbsentPins",
                                                                      "ThermalPadExists"}));
    EXPECT_EQ(Written("SOIC Footprint Data"),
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
                                        "ComponentBodyEnabled"}));
    EXPECT_EQ(static_cast<int>(Store().WriteLog.size()), 31 + 31);
}

// Catches a start value that differs from the documented default package.
TEST_F(SOICStoreTest, EmptyStoreGivesTheDefaultPackageAndPattern) {
    TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false);
    const auto& P = *Generator.PackageDef();
    const auto& F = *Generator.FootprintDef();
    // Read back as doubles: compared with double literals.
    EXPECT_EQ(P.Hmin, 9.97);
    EXPECT_EQ(P.Lmax, 1.27);
    EXPECT_EQ(P.Nref, 16);
    EXPECT_EQ(P.JTmin, 0.38);
    EXPECT_EQ(P.CS, 1.4);
    EXPECT_EQ(P.DensityLevel, 1);
    EXPECT_FALSE(P.ThermalPadExists);
    EXPECT_EQ(F.Nref, 16);
    EXPECT_EQ(F.Zmax, 11.4);
    EXPECT_EQ(F.Cref, 9.1);
    EXPECT_EQ(F.V1ref, 11.9);
    EXPECT_EQ(F.Bref, 10.3);
    EXPECT_NEAR(F.MaxHeight(), 2.65L, 1e-12L);
    EXPECT_TRUE(F.CalculateFootprint);
    EXPECT_TRUE(F.CourtyardEnabled);
}

// Catches a value that travels through the store although it must not: the given and trimmed
// flags and the density letter (every stored field's round trip is the contract's, below).
TEST_F(SOICStoreTest, GivenAndTrimmedFlagsAndTheDensityLetterDoNotTravel) {
    TSOICFootprintDefinition Footprint;
    Footprint.ZmaxGiven = Footprint.OverlongPadsTrimmed = Footprint.PeripheralPadTrimmed = true;
    Footprint.DensityLevel = "L";
    Footprint.Export_ToOptionsManager("SOIC");
    TSOICFootprintDefinition FootprintBack;
    FootprintBack.Import_FromOptionsManager("SOIC");
    EXPECT_FALSE(FootprintBack.ZmaxGiven);
    EXPECT_FALSE(FootprintBack.OverlongPadsTrimmed);
    EXPECT_FALSE(FootprintBack.PeripheralPadTrimmed);
    EXPECT_EQ(FootprintBack.DensityLevel, "");
}

// Catches drawing defaults applied after the import (undoing a stored flag), and the SOIC and SOP
// families sharing one set of stored values.
TEST_F(SOICStoreTest, StoredCourtyardEnabledSurvivesIntoTheNextGeneratorOfThePrefix) {
    {
        TFootprintGenerator_SOIC First("SOIC", {}, nullptr, false);
        First.SetCourtyardEnabled(false);
        First.PackageDef()->Nref = 8;
    }
    TFootprintGenerator_SOIC Next("SOIC", {}, nullptr, false);
    EXPECT_FALSE(Next.CourtyardEnabled());
    EXPECT_EQ(Next.PackageDef()->Nref, 8);
    TFootprintGenerator_SOP Sop("SOP", {}, nullptr, false);
    EXPECT_TRUE(Sop.CourtyardEnabled());
    EXPECT_EQ(Sop.PackageDef()->Nref, 16);
}

// Catches a stored height not rounded up on import, and a density level outside the table read
// back as it is (it would index the fillet table out of range).
TEST_F(SOICStoreTest, ImportRoundsTheHeightAndBoundsTheDensityLevel) {
    Store().Values[{"SOIC Footprint Data", "MaxHeight"}] = 2.651L;
    Store().Values[{"SOIC Package Data", "DensityLevel"}] = int32_t{7};
    TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false);
    EXPECT_NEAR(Generator.FootprintDef()->MaxHeight(), 2.66L, 1e-12L);
    EXPECT_EQ(Generator.PackageDef()->DensityLevel, 1);
    Store().Values[{"SOIC Footprint Data", "MaxHeight"}] = 2.65L;
    TFootprintGenerator_SOIC Again("SOIC", {}, nullptr, false);
    EXPECT_NEAR(Again.FootprintDef()->MaxHeight(), 2.65L, 1e-12L);
}

// Catches the stored absent pins not reaching the drawing's list.
TEST_F(SOICStoreTest, StoredAbsentPinsBecomeTheGeneratorsList) {
    Store().Values[{"SOIC Package Data", "AbsentPins"}] = std::string("2, 7");
    TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false);
    EXPECT_EQ(Generator.FootprintDef()->AbsentPins(), (std::vector<std::string>{"2", "7"}));
    EXPECT_TRUE(Generator.IsAbsentPin(7));
    EXPECT_FALSE(Generator.IsAbsentPin(1));
    Generator.SetAbsentPinsText("\"3\",4 5");
    EXPECT_EQ(Generator.FootprintDef()->AbsentPins(), (std::vector<std::string>{"3", "4", "5"}));
}

// Catches the thin-package limit compared in double precision: a height of 1.6001 typed in is
// thin, the same height stored as a double and read back lies just above the limit.
TEST_F(SOICStoreTest, StoredHeightAtTheThinLimitLosesTheT) {
    {
        TFootprintGenerator_SOP Typed("SOP", {}, nullptr, false);
        Typed.PackageDef()->Amax = 1.6001L;
        Typed.CalculateEverything();
        EXPECT_EQ(Typed.Prefix(), "TSOP");
    }
    TFootprintGenerator_SOP Stored("SOP", {}, nullptr, false);
    Stored.CalculateEverything();
    EXPECT_EQ(Stored.Prefix(), "SOP");
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(SOIC, TFootprintGenerator_SOIC, "SOIC");
TESSALY_RECORD_STORE_CONTRACT(SOP, TFootprintGenerator_SOP, "SOP");

}  // namespace test
}  // namespace tessaly
