// Every family registered in the plug-in, present and to come, through its batch controller with
// its example row (the first row of its list in examples/csv/).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintOutput.h"
#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "host/src/HostClient.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"
#include "tools/PackageListReference.h"

namespace tessaly {
namespace {

using hostimpl::testing::TScratchFolder;

// The row with one value replaced.
std::unique_ptr<TPackage> With(const TPackage& Row, const std::string& Column, const std::string& Value) {
    auto Copy = std::make_unique<TPackage>(Row.PackageNumber());
    Copy->SetState_Value(Column, Value);
    std::vector<std::string> Names;
    Row.GetState_Names(&Names);
    for (const std::string& Name : Names) Copy->SetState_Value(Name, *Row.FindValue(Name));
    return Copy;
}

// The columns a controller reads into its package record's fields (those the value checks see).
class TReadColumns : public TPackageColumnWatcher {
public:
    void ColumnAsked(std::string_view) override {}
    void ColumnRead(std::string_view Name, std::string_view, std::string_view, bool IntoPackage) override {
        if (IntoPackage) Columns.insert(std::string(Name));
    }
    std::set<std::string> Columns;
};

struct TImplausibleRow {
    std::string Label;
    std::unique_ptr<TPackage> Row;
    std::string Error;  // a part of the error the row must get
};

// The example row broken in every way the value checks refuse, as far as its columns allow: each
// pair <X>min, <X>max it gives and the family reads into its package record turned round and
// made negative (a pair whose minimum is 0 is left: a maximum of 0 means "not given"), and an odd
// pin count for a family whose pins stand on two equal rows.
std::vector<TImplausibleRow> ImplausibleRows(const TPackage& Example, TGeneratorController& Controller) {
    TReadColumns Read;
    Example.SetColumnWatcher(&Read);
    Controller.FillGeneratorFromPackage(nullptr, Example);
    Example.SetColumnWatcher(nullptr);
    std::vector<TImplausibleRow> Rows;
    std::vector<std::string> Names;
    Example.GetState_Names(&Names);
    for (const std::string& Min : Names) {
        if (Min.size() <= 3 || Min.compare(Min.size() - 3, 3, "min") != 0) continue;
        const std::string Max = Min.substr(0, Min.size() - 3) + "max";
        long double MinValue = 0, MaxValue = 0;
        if (!Read.Columns.count(Min) || !Read.Columns.count(Max) || !Example.ValueExists(Max) ||
            !Example.GetState_ValueAsDouble(nullptr, Min, MinValue, true) ||
            !Example.GetState_ValueAsDouble(nullptr, Max, MaxValue, true) ||
            !(0 < MinValue && MinValue < MaxValue))
            continue;
        const std::string MinText = std::string(*Example.FindValue(Min)),
                          MaxText = std::string(*Example.FindValue(Max));
        Rows.push_back({Min + " above " + Max, With(*With(Example, Min, MaxText), Max, MinText),
                        "Invalid range in fields " + Min + " and " + Max + ": the minimum"});
        Rows.push_back({Min + " negative", With(Example, Min, "-" + MinText),
                        "in field " + Min + ": a size cannot be negative"});
    }
    const auto* Family = dynamic_cast<const TFamilyGeneratorBase*>(Controller.Generator());
    int32_t Pins = 0;
    if (Family && Family->PinsOnTwoEqualRows() &&
        Example.GetState_ValueAsInteger(nullptr, "PinCount", Pins, true))
        Rows.push_back({"odd pin count", With(Example, "PinCount", IntToStr(Pins % 2 == 0 ? Pins + 1 : Pins)),
                        "in field PinCount: an odd pin count cannot be placed on two equal rows"});
    return Rows;
}

class RegisteredFamiliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGeneratorControllerClasses();
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->OpenDocument("PCBLIB", Folder.File("families.PcbLib"));
        Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("families.PcbLib"));
    }
    void TearDown() override {
        Library.Reset();
        SetHostClient(nullptr);
        ClearGeneratorControllerClasses();
    }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    host::HostRef<host::IPCB_Library> Library;
};

// Catches a family that takes a package it can only draw wrong without a word: a minimum above
// its maximum, a negative size, an odd pin count on two equal rows of pads each make an error
// naming the fields, and no footprint. Every registered family with an example row is covered,
// and its example row itself is written.
TEST_F(RegisteredFamiliesTest, ImplausibleRowsAreRefusedByTheirFields) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    int32_t Written = 0;
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses()) {
        SCOPED_TRACE(Entry.PackageType);
        const auto Example = Examples.find(Entry.PackageType);
        ASSERT_NE(Example, Examples.end()) << "add a list of the family to examples/csv/";
        const auto Write = [&](const TPackage& Row, TMessageManager& Messages) {
            std::unique_ptr<TGeneratorController> Controller =
                CreateGeneratorController(&Messages, Entry.PackageType);
            const std::string Name = "ROW-" + IntToStr(++Written);
            Controller->FillGeneratorFromPackage(&Messages, Row);
            const bool Done =
                Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "");
            Controller->Generator()->SetMessageManager(nullptr);
            return Done && Library->GetComponentByName(Name);
        };
        TMessageManager ExampleMessages;
        EXPECT_TRUE(Write(*Example->second, ExampleMessages))
            << ::testing::PrintToString(test::MessageTexts(ExampleMessages));

        const std::unique_ptr<TGeneratorController> Probe =
            CreateGeneratorController(nullptr, Entry.PackageType);
        const std::vector<TImplausibleRow> Rows = ImplausibleRows(*Example->second, *Probe);
        EXPECT_GE(Rows.size(), 2u) << "the example row gives no min/max pair";
        for (const TImplausibleRow& Row : Rows) {
            SCOPED_TRACE(Row.Label);
            TMessageManager Messages;
            EXPECT_FALSE(Write(*Row.Row, Messages));
            const std::vector<std::string> Texts = test::MessageTexts(Messages);
            bool Named = false;
            for (const std::string& Text : Texts) Named = Named || Text.find(Row.Error) != std::string::npos;
            EXPECT_TRUE(Named) << ::testing::PrintToString(Texts);
        }
    }
}

// Catches a family descriptor missing from the build's list, two families on one key or one factory
// row, a family on the wrong row, and a descriptor whose generator is not its controller's: the
// controller factory's table holds every family once, in the order of its rows.
TEST(FamilyDescriptorsTest, EachFamilyHasItsKeyRowAndGenerator) {
    const std::vector<std::string> Keys = {
        "SOIC",       "SOJ",      "SOP", "QFN",    "DFN",        "QFP",        "BQFP",
        "CQFP",       "PLCC",     "LGA", "BGA",    "SOT143_343", "SOT23",      "SOT223",
        "Chip2PinSM", "DPAK",     "LCC", "Molded", "MELF",       "SOT89",      "PrecisionWireWound",
        "CFP",        "QFN-2ROW", "DIP", "SIP",    "ZIP",        "FM",         "SON",
        "CAN",        "CAN-FM",   "PCY", "PQFN",   "PSON",       "Chip Array", "SOTFL",
        "CAPAE",      "SODFL"};
    RegisterGeneratorControllerClasses();
    std::vector<std::string> Registered;
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses())
        Registered.push_back(Entry.Name);
    ClearGeneratorControllerClasses();
    EXPECT_EQ(Registered, Keys);
    ASSERT_EQ(FamilyDescriptors().size(), Keys.size());
    for (size_t Row = 0; Row < Keys.size(); ++Row) {
        const TFamilyDescriptor* Family = FindFamily(Keys[Row]);
        ASSERT_NE(Family, nullptr) << Keys[Row];
        EXPECT_EQ(Family->FactoryRow, static_cast<int>(Row + 1)) << Keys[Row];
        const auto Generator = Family->MakeGenerator(Keys[Row], {}, nullptr, false);
        const auto Controller = Family->MakeController();
        ASSERT_TRUE(Generator && Controller && Controller->Generator()) << Keys[Row];
        EXPECT_EQ(typeid(*Generator), typeid(*Controller->Generator())) << Keys[Row];
    }
    EXPECT_EQ(FindFamily("soic"), nullptr);
}

}  // namespace
}  // namespace tessaly
