#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/chiparray/FootprintGenerator_ChipArray.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class ChipArrayStoreTest : public ::testing::Test {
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

// Catches a misspelt value name or a changed write order, either of which loses what the wizard
// stored before.
TEST_F(ChipArrayStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_ChipArray Generator("Chip Array", {}, nullptr, false); }
    EXPECT_EQ(Written("Chip Array Package Data"),
              (std::vector<std::string>{"Dmin",         "Dmax",  "Emin",     "Emax",  "Bmin",
                                        "Bmax",         "B1min", "B1max",    "Lmin",  "Lmax",
                                        "Amin",         "Amax",  "PinCount", "Pitch", "PackageType",
                                        "DensityLevel", "JTMin", "JHMin",    "JSMin", "DrawingNote"}));
    std::vector<std::string> Footprint = {"Z",  "G",  "X",  "Y",   "X1",  "C", "P", "CYExcess", "V1",
                                          "V2", "R1", "R2", "D2t", "E2t", "A", "B", "LineW",    "MaxHeight"};
    for (const TFootprintSwitch& Switch : cFootprintSwitches) Footprint.push_back(Switch.Name);
    EXPECT_EQ(Written("Chip Array Footprint Data"), Footprint);
}

// Catches a preset value, letter, goal or courtyard excess of the wrong shape or letter, a shape
// name compared with its case, and goals loaded for a letter that is not one of the three capitals
// or while the package names no shape.
TEST_F(ChipArrayStoreTest, ShapePresetsAndLetters) {
    TChipArrayPackageDefinition Package;
    EXPECT_EQ(Package.HullType(), htFlat);
    EXPECT_EQ(Package.Package, "Flat");
    EXPECT_EQ(Package.DensityLevel, "N");
    EXPECT_EQ(Package.JTMin, 0.45L);
    EXPECT_EQ(Package.JHMin, -0.07L);
    EXPECT_EQ(Package.JSMin, -0.07L);
    EXPECT_EQ(Package.CYExcess, 0.25L);
    EXPECT_EQ(Package.F, 0.05L);
    EXPECT_EQ(Package.P, 0.05L);
    EXPECT_EQ(Package.PinCount, 8);
    EXPECT_EQ(Package.TPackageDefinition::DensityLevel, 1);

    Package.DrawingNote = "kept until a preset";
    Package.SetHullType("convexs");
    EXPECT_EQ(Package.HullType(), htConvexS);
    EXPECT_EQ(Package.Package, "ConvexS");
    EXPECT_EQ(Package.B1min, 0.46L);
    EXPECT_EQ(Package.B1max, 0.76L);
    EXPECT_EQ(Package.DensityLevel, "M");
    EXPECT_EQ(Package.JTMin, 0.55L);
    EXPECT_EQ(Package.CYExcess, 0.5L);
    EXPECT_EQ(Package.F, 0.1L);
    EXPECT_EQ(Package.DrawingNote, "");

    Package.SetHullType("Concave");
    EXPECT_EQ(Package.Lmin, 0.15L);
    EXPECT_EQ(Package.Amax, 0.6L);
    EXPECT_EQ(Package.B1max, 0);
    Package.SetHullType("Oval");
    EXPECT_EQ(Package.HullType(), htFlat);
    EXPECT_EQ(Package.Emin, 1.4L);

    Package.SetDensityLevel('L');
    EXPECT_EQ(Package.JSMin, -0.10L);
    EXPECT_EQ(Package.CYExcess, 0.10L);
    EXPECT_EQ(Package.DensityLevelID(), 2);
    Package.SetDensityLevel('n');
    EXPECT_EQ(Package.DensityLevel, "n");
    EXPECT_EQ(Package.JSMin, -0.10L);
    EXPECT_EQ(Package.DensityLevelID(), 0);
    Package.Package = "Oval";
    Package.SetDensityLevel('M');
    EXPECT_EQ(Package.DensityLevel, "M");
    EXPECT_EQ(Package.JTMin, 0.35L);
}

// Catches an empty store not giving the flat preset with the stored default goals, the shape's
// preset read after the stored sizes (wiping them), and the stored letter lost to the preset's.
TEST_F(ChipArrayStoreTest, WhatTheStoreGivesBack) {
    TChipArrayPackageDefinition Empty;
    Empty.Import_FromOptionsManager("Chip Array");
    EXPECT_EQ(Empty.HullType(), htFlat);
    EXPECT_EQ(Empty.DensityLevel, "N");
    EXPECT_EQ(Empty.JTMin, 0.55);
    EXPECT_EQ(Empty.JHMin, -0.05);
    EXPECT_EQ(Empty.CYExcess, 0.25L);
    EXPECT_EQ(Empty.Dmin, 3.05);

    Store().Values[{"Chip Array Package Data", "PackageType"}] = std::string("ConvexS");
    Store().Values[{"Chip Array Package Data", "DensityLevel"}] = int32_t{'L'};
    Store().Values[{"Chip Array Package Data", "Dmin"}] = 2.5L;
    Store().Values[{"Chip Array Package Data", "JTMin"}] = 0.3L;
    TChipArrayPackageDefinition Stored;
    Stored.Import_FromOptionsManager("Chip Array");
    EXPECT_EQ(Stored.HullType(), htConvexS);
    EXPECT_EQ(Stored.B1min, 0);  // the store's default over the preset's 0.46
    EXPECT_EQ(Stored.F, 0.1L);   // not stored: the preset's
    EXPECT_EQ(Stored.Dmin, 2.5);
    EXPECT_EQ(Stored.DensityLevel, "L");
    EXPECT_EQ(Stored.CYExcess, 0.10L);
    EXPECT_EQ(Stored.JTMin, 0.3);
    EXPECT_EQ(Stored.JHMin, -0.05);  // the stored goals, default or not, over the letter's

    Store().Values[{"Chip Array Package Data", "DensityLevel"}] = int32_t{'n'};
    TChipArrayPackageDefinition Foreign;
    Foreign.Import_FromOptionsManager("Chip Array");
    EXPECT_EQ(Foreign.DensityLevel, "N");
}

// Catches a dump line of the wrong name, width, order or number format.
TEST_F(ChipArrayStoreTest, TextDumps) {
    TChipArrayPackageDefinition Package;
    const std::string Text = Package.AsString();
    EXPECT_EQ(Text.substr(0, 29), "Dmin          = 3.050000\r\nDma");
    EXPECT_NE(Text.find("PinCount      = 8\r\nPitch         = 0.800000\r\nPackage       = Flat\r\n"
                        "DensityLevel  = N\r\n"),
              std::string::npos);
    EXPECT_EQ(Text.substr(Text.size() - 18), "DrawingNote   = \r\n");
    TChipArrayFootprintDefinition Footprint;
    const std::string Lands = Footprint.AsString();
    EXPECT_EQ(Lands.substr(0, 25), "Zmax         = 0.000000\r\n");
    EXPECT_NE(Lands.find("Pref         = 1.270000\r\nCYExcess     = 0.250000\r\n"), std::string::npos);
    EXPECT_EQ(Lands.substr(Lands.size() - 25), "Height       = 0.000000\r\n");
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(ChipArray, TFootprintGenerator_ChipArray, "Chip Array");

}  // namespace test
}  // namespace tessaly
