// The column reference of package lists, made from the families registered in the plug-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "families/FamilyRegistry.h"
#include "support/Golden.h"
#include "tools/PackageListReference.h"

namespace tessaly {
namespace {

const std::string cExamples = std::string(TESSALY_SOURCE_DIR) + "/examples/csv";

const TReferenceColumn* FindColumn(const TFamilyReference& Family, const std::string& Name) {
    for (const TReferenceColumn& Column : Family.Columns)
        if (Column.Column == Name) return &Column;
    return nullptr;
}

class PackageListReferenceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterGeneratorControllerClasses(); }
    void TearDown() override { ClearGeneratorControllerClasses(); }
};

// Catches a page that no longer says what the families read: a family registered or changed
// without the page regenerated (scripts/make-package-lists.sh, or TESSALY_UPDATE_GOLDEN=1), a
// family without an example list, a column without a meaning or a unit.
TEST_F(PackageListReferenceTest, DocsPageMatchesTheRegisteredFamilies) {
    std::vector<std::string> Problems;
    const std::vector<TFamilyReference> Families =
        DescribeRegisteredFamilies(ExampleLists(cExamples), Problems);
    EXPECT_TRUE(Problems.empty()) << ::testing::PrintToString(Problems);
    EXPECT_EQ(Families.size(), GeneratorControllerClasses().size());
    test::ExpectMatchesSourceFile(PackageListsMarkdown(Families), "docs/package-lists.md");
}

// Catches the reading of a family going wrong: a column it reads left out (also one read only for
// some packages of the family, found on a later row of its list), an optional column called
// required or the other way round, a column whose cell may be empty, units and meanings of a
// pair's bounds, and the columns every family shares listed with each family.
TEST_F(PackageListReferenceTest, ColumnsComeFromWhatTheFamilyReads) {
    std::vector<std::string> Problems;
    const std::vector<TFamilyReference> Families =
        DescribeRegisteredFamilies(ExampleLists(cExamples), Problems);
    const auto Soic = std::find_if(Families.begin(), Families.end(),
                                   [](const TFamilyReference& F) { return F.PackageType == "SOIC"; });
    ASSERT_NE(Soic, Families.end());
    const struct {
        const char* Column;
        const char* Unit;
        bool Required, MayBeEmpty;
        const char* Meaning;
    } Cases[] = {
        {"Hmin", "mm", true, false, "Overall width across the leads, tip to tip (H), minimum"},
        {"Hmax", "mm", true, false, "Overall width across the leads, tip to tip (H), maximum"},
        {"PinCount", "whole number", true, false, "Number of leads, the thermal pad not counted"},
        {"DensityLevel", "M, N or L", true, false, nullptr},
        {"AbsentPins", "text", true, true, nullptr},
        {"E2min", "mm", false, false, nullptr},
        {"JTmin", "mm", false, false, "Solder fillet goal at the toe"},
        {"Fill_Gap", "mm", false, false, nullptr},
        {"PinOrder", "text", false, false, nullptr},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Column);
        const TReferenceColumn* Column = FindColumn(*Soic, Case.Column);
        ASSERT_NE(Column, nullptr);
        EXPECT_EQ(Column->Unit, Case.Unit);
        EXPECT_EQ(Column->Required, Case.Required);
        EXPECT_EQ(Column->MayBeEmpty, Case.MayBeEmpty);
        if (Case.Meaning) {
            EXPECT_EQ(Column->Meaning, Case.Meaning);
        }
    }
    // The first chip row is a resistor, which has no polarity; the capacitors below it need the
    // column, with the cell empty or a pin.
    const auto Chip = std::find_if(Families.begin(), Families.end(),
                                   [](const TFamilyReference& F) { return F.PackageType == "CHIP2PINSM"; });
    ASSERT_NE(Chip, Families.end());
    const TReferenceColumn* Polarity = FindColumn(*Chip, "PolarityPin");
    ASSERT_NE(Polarity, nullptr);
    EXPECT_EQ(RequirementText(*Polarity), "yes (the cell may be empty)");
    for (const char* Shared : {"FootprintName", "FootprintDescription", "Manufacturer", "DrawingNote"})
        EXPECT_EQ(FindColumn(*Soic, Shared), nullptr) << Shared;
    EXPECT_TRUE(std::is_partitioned(Soic->Columns.begin(), Soic->Columns.end(),
                                    [](const TReferenceColumn& C) { return C.Required; }));
}

// Catches a family registered without an example row going unnoticed.
TEST_F(PackageListReferenceTest, AFamilyWithoutExampleIsAProblem) {
    std::vector<std::string> Problems;
    auto Rows = ExampleLists(cExamples);
    Rows.erase("SOTFL");
    DescribeRegisteredFamilies(Rows, Problems);
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_EQ(Problems[0], "SOTFL: no example package list in examples/csv/ names it");
}

}  // namespace
}  // namespace tessaly
