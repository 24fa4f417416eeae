#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/host/HostUtil.h"
#include "support/FakeHost.h"

namespace tessaly {
namespace {

// ---- New records ----

// Catches a start value that drifts from the table (a switch left off, the 40000 "no override" lost).
TEST(DefinitionRecords, NewRecordsHoldTheirStartValues) {
    const TPackageDefinition Package;
    EXPECT_EQ(Package.DensityLevel, eDensityLevelB);
    EXPECT_EQ(Package.F, 0);
    EXPECT_EQ(Package.P, 0);
    EXPECT_FALSE(Package.ThermalPadExists);

    const TFootprintDefinition Def;
    for (bool Switch :
         {Def.CalculateAssembly, Def.CalculateComponentBody, Def.CalculateCompTolerances,
          Def.CalculateHeelSpacings, Def.CalculateFootprintValuesFromFillets, Def.CalculateDefaultTolerances,
          Def.CalculateSilkscreen, Def.CalculateCourtyard, Def.CalculateCourtyardExcess,
          Def.CalculateFootprintNameAndDescription, Def.CalculateFootprint, Def.CalculateFill})
        EXPECT_TRUE(Switch);
    for (bool Given : {Def.CourtyardGiven, Def.CYExcessGiven, Def.SilkscreenGiven, Def.AssemblyGiven,
                       Def.ThermalPadGiven, Def.PinOrderGiven(), Def.ComponentBodySTEPEnabled})
        EXPECT_FALSE(Given);
    EXPECT_EQ(Def.PadShape, host::eRounded);
    EXPECT_EQ(Def.XY_Solder, 40000.0L);
    EXPECT_EQ(Def.X2Y2_Solder, 40000.0L);
    EXPECT_EQ(Def.XY_Paste, 0);
    EXPECT_EQ(Def.X2Y2_Paste, 0);
    EXPECT_EQ(Def.AssemblyLayer, eV6_NoLayer);
    EXPECT_TRUE(Def.AbsentPins().empty());
    EXPECT_TRUE(Def.DrawingNote().empty());
}

// Catches a density table out of order (the letter ends every footprint name).
TEST(DefinitionRecords, DensityTablesFollowTheLevel) {
    EXPECT_EQ(DensityLevelLetters[eDensityLevelA], 'M');
    EXPECT_EQ(DensityLevelLetters[eDensityLevelB], 'N');
    EXPECT_EQ(DensityLevelLetters[eDensityLevelC], 'L');
    EXPECT_EQ(DensityLevelNames[eDensityLevelA], "IPC Low Density");
    EXPECT_EQ(DensityLevelNames[eDensityLevelB], "IPC Medium Density");
    EXPECT_EQ(DensityLevelNames[eDensityLevelC], "IPC High Density");
}

// Catches a height stored unrounded, or a multiple of 0.01 pushed one step up by float noise.
TEST(DefinitionRecords, MaxHeightRoundsUpToHundredths) {
    const struct {
        long double Value, Stored;
    } Cases[] = {{1.234L, 1.24L}, {1.23L, 1.23L}, {0, 0}, {2.65L, 2.65L}, {1.2300001L, 1.24L}};
    for (const auto& C : Cases) {
        TFootprintDefinition Def;
        Def.SetMaxHeight(C.Value);
        EXPECT_NEAR(static_cast<double>(Def.MaxHeight()), static_cast<double>(C.Stored), 1e-12) << C.Value;
    }
}

// ---- Pin order ----

// Catches wrong splitting (blanks, quotes, empty items), wrong integer reading (hex prefixes, signs,
// trailing text, overflow) and the exact messages.
TEST(DefinitionRecords, SetPinOrderReadsTheListOrSaysWhy) {
    const struct {
        const char* Text;
        int32_t PinCount;
        bool Ok;
        TPinNumberArray Numbers;  // when Ok and not empty
        const char* Message;      // when not Ok
    } Cases[] = {
        {"", 8, true, {}, ""},
        {"   ", 8, true, {}, ""},
        {"1,2", 3, false, {}, "Field \"PinOrder\" requires 3 pin numbers"},
        {"3, 1, 2", 3, true, {3, 1, 2}, ""},
        {"1,x,3",
         3,
         false,
         {},
         "Invalid pin number \"x\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"2 1", 2, true, {2, 1}, ""},
        {"$A 0x0B,X0c,0Xd,xF", 5, true, {10, 11, 12, 13, 15}, ""},
        {"\"4\",\" 5\",-6,+7", 4, true, {4, 5, -6, 7}, ""},
        {"1,1,99", 3, true, {1, 1, 99}, ""},
        {"1,,2",
         3,
         false,
         {},
         "Invalid pin number \"\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"1,2,",
         3,
         false,
         {},
         "Invalid pin number \"\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"\"1 2\",3",
         2,
         false,
         {},
         "Invalid pin number \"1 2\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"\"5 \"",
         1,
         false,
         {},
         "Invalid pin number \"5 \" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"0x",
         1,
         false,
         {},
         "Invalid pin number \"0x\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"1.5",
         1,
         false,
         {},
         "Invalid pin number \"1.5\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
        {"4294967296",
         1,
         false,
         {},
         "Invalid pin number \"4294967296\" in field \"PinOrder\": a whole number, such as 3, is accepted"},
    };
    for (const auto& C : Cases) {
        TFootprintDefinition Def;
        std::string Message;
        EXPECT_EQ(Def.SetPinOrder(C.Text, C.PinCount, Message), C.Ok) << C.Text;
        if (C.Ok) {
            EXPECT_EQ(Def.PinOrderGiven(), !C.Numbers.empty()) << C.Text;
            EXPECT_EQ(Def.PinNumbers(), C.Numbers) << C.Text;
        } else {
            EXPECT_FALSE(Def.PinOrderGiven()) << C.Text;
            EXPECT_EQ(Message, C.Message) << C.Text;
        }
    }
}

// Catches a failed second order that forgets the first one or rolls back what it converted.
TEST(DefinitionRecords, FailedPinOrderKeepsTheFlagAndTheConvertedItems) {
    TFootprintDefinition Def;
    std::string Message;
    ASSERT_TRUE(Def.SetPinOrder("1,2,3", 3, Message));
    EXPECT_FALSE(Def.SetPinOrder("4,x,6", 3, Message));
    EXPECT_TRUE(Def.PinOrderGiven());
    EXPECT_EQ(Def.PinNumbers(), (TPinNumberArray{4, 2, 3}));
    EXPECT_FALSE(Def.SetPinOrder("7,8", 3, Message));  // wrong count changes nothing
    EXPECT_EQ(Def.PinNumbers(), (TPinNumberArray{4, 2, 3}));
}

// ---- Options-store field tables ----

// A tiny family: two stored fields per record.
struct TTinyPackage : TPackageDefinition {
    long double Width = 0;
};
struct TTinyFootprint : TFootprintDefinition {};

const TStoredFieldTable<TTinyPackage>& TinyPackageFields() {
    static const TStoredFieldTable<TTinyPackage> Table = {
        {"Width", &TTinyPackage::Width, 2.5L},
        StoredDensityLevelField<TTinyPackage>(),
    };
    return Table;
}

const TStoredFieldTable<TTinyFootprint>& TinyFootprintFields() {
    static const TStoredFieldTable<TTinyFootprint> Table = {
        {"MaxHeight", &TFootprintDefinition::MaxHeight, &TFootprintDefinition::SetMaxHeight, 2.65L},
        {"CourtyardEnabled", &TFootprintDefinition::CourtyardEnabled, true},
    };
    return Table;
}

// Catches a section or value name off the convention, a wrong write order or a wrong value type.
TEST(StoredFieldTable, ExportWritesEachValueInTableOrderAndType) {
    test::FakeOptionsStore Store;
    TTinyPackage Package;
    Package.Width = 1.25L;
    Package.DensityLevel = eDensityLevelC;
    TinyPackageFields().Export(Package, Store, PackageDataSection("Tiny"));
    TTinyFootprint Footprint;
    Footprint.CourtyardEnabled = false;
    TinyFootprintFields().Export(Footprint, Store, FootprintDataSection("Tiny"));

    EXPECT_EQ(Store.WriteLog, (std::vector<std::string>{
                                  "Tiny Package Data/Width", "Tiny Package Data/DensityLevel",
                                  "Tiny Footprint Data/MaxHeight", "Tiny Footprint Data/CourtyardEnabled"}));
    EXPECT_EQ(std::get<long double>(Store.Values[{"Tiny Package Data", "Width"}]), 1.25L);
    EXPECT_EQ(std::get<int32_t>(Store.Values[{"Tiny Package Data", "DensityLevel"}]), 2);
    EXPECT_EQ(std::get<int32_t>(Store.Values[{"Tiny Footprint Data", "CourtyardEnabled"}]), 0);
}

// Catches an import that keeps creation values instead of the table's start values for missing values.
TEST(StoredFieldTable, ImportFromAnEmptyStoreGivesStartValues) {
    test::FakeOptionsStore Store;
    TTinyPackage Package;
    Package.DensityLevel = eDensityLevelA;
    TinyPackageFields().Import(Package, Store, PackageDataSection("Tiny"));
    EXPECT_EQ(Package.Width, 2.5L);
    EXPECT_EQ(Package.DensityLevel, eDensityLevelB);
    EXPECT_EQ(Store.Reads, 2);

    TTinyFootprint Reset;
    TinyFootprintFields().ResetToStartValues(Reset);
    EXPECT_NEAR(static_cast<double>(Reset.MaxHeight()), 2.65, 1e-12);
    EXPECT_TRUE(Reset.CourtyardEnabled);
}

// Catches a round trip that loses precision, skips the MaxHeight setter or misreads a Boolean.
TEST(StoredFieldTable, ExportThenImportReproducesTheRecord) {
    test::FakeOptionsStore Store;
    TTinyPackage Out;
    Out.Width = 0.1L + 0.2L;
    Out.DensityLevel = eDensityLevelA;
    TinyPackageFields().Export(Out, Store, "S");
    TTinyPackage In;
    TinyPackageFields().Import(In, Store, "S");
    EXPECT_EQ(static_cast<double>(In.Width), static_cast<double>(Out.Width));
    EXPECT_EQ(In.DensityLevel, eDensityLevelA);

    Store.Values[{"F", "MaxHeight"}] = 1.2341L;
    Store.Values[{"F", "CourtyardEnabled"}] = int32_t{1};  // any non-zero reads as true
    TTinyFootprint Footprint;
    Footprint.CourtyardEnabled = false;
    TinyFootprintFields().Import(Footprint, Store, "F");
    EXPECT_NEAR(static_cast<double>(Footprint.MaxHeight()), 1.24, 1e-12);
    EXPECT_TRUE(Footprint.CourtyardEnabled);
}

// Catches a stored density level outside 0..2 (a fillet-table index) or a non-finite length getting in.
TEST(StoredFieldTable, ValuesOutOfRangeComeBackAsStartValues) {
    for (int32_t Level : {-1, 3, 7}) {
        test::FakeOptionsStore Store;
        Store.Values[{"S", "DensityLevel"}] = Level;
        Store.Values[{"S", "Width"}] = std::numeric_limits<long double>::quiet_NaN();
        TTinyPackage Package;
        TinyPackageFields().Import(Package, Store, "S");
        EXPECT_EQ(Package.DensityLevel, eDensityLevelB) << Level;
        EXPECT_EQ(Package.Width, 2.5L) << Level;
    }
}

// Catches an import or export that fails or touches something without a host.
TEST(StoredFieldTable, WithoutAHostClientNothingHappens) {
    SetHostClient(nullptr);
    ASSERT_FALSE(OpenOptionsReader());
    TTinyPackage Package;
    Package.Width = 7;
    TinyPackageFields().ImportFromOptionsManager(Package, PackageDataSection("Tiny"));
    TinyPackageFields().ExportToOptionsManager(Package, PackageDataSection("Tiny"));
    EXPECT_EQ(Package.Width, 7);
}

// Catches a batch column that does not default to the value name, or a lookup by the wrong name.
TEST(StoredFieldTable, FieldsAreFoundByNameAndNameTheirColumn) {
    const auto* Width = TinyPackageFields().Find("Width");
    ASSERT_NE(Width, nullptr);
    EXPECT_EQ(Width->Type(), eStoredType_Double);
    EXPECT_EQ(Width->Column(), "Width");
    EXPECT_EQ(Width->WithColumn("BodyWidth").Column(), "BodyWidth");
    EXPECT_EQ(TinyPackageFields().Find("width"), nullptr);
    EXPECT_EQ(TinyPackageFields().Find("DensityLevel")->Type(), eStoredType_Integer);
}

}  // namespace
}  // namespace tessaly
