// The column reference of package lists, made from the families registered in the plug-in.
#include <freexl.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "batch/dialog/BatchDialogTables.h"
#include "core/base/NumberText.h"
#include "families/FamilyRegistry.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "tools/PackageListReference.h"
#include "tools/PagesPairs.h"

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

    // The reference of the examples, made once: it runs every family many times.
    struct TReference {
        std::vector<TFamilyReference> Families;
        std::vector<std::string> Problems;
    };
    static const TReference& Reference() {
        static const TReference Made = [] {
            TReference Result;
            Result.Families = DescribeRegisteredFamilies(ExampleLists(cExamples), Result.Problems);
            // What the wizard's pages do not compare, found from the pages as tessaly-package-lists finds it.
            static int Argc = 1;
            static char Name[] = "test_tools";
            static char* Argv[] = {Name, nullptr};
            static QApplication Application(Argc, Argv);
            AddPairsThePagesDoNotCompare(Result.Families);
            return Result;
        }();
        return Made;
    }
};

// The texts of one sheet of a workbook, row by row, without the empty cells at the ends of rows.
std::vector<std::vector<std::string>> SheetTexts(const std::string& AFile, unsigned short ASheet) {
    std::vector<std::vector<std::string>> Rows;
    const void* Book = nullptr;
    if (freexl_open(AFile.c_str(), &Book) != FREEXL_OK) return Rows;
    unsigned int RowCount = 0;
    unsigned short ColumnCount = 0;
    if (freexl_select_active_worksheet(Book, ASheet) == FREEXL_OK &&
        freexl_worksheet_dimensions(Book, &RowCount, &ColumnCount) == FREEXL_OK) {
        for (unsigned int Row = 0; Row < RowCount; ++Row) {
            std::vector<std::string>& Texts = Rows.emplace_back();
            for (unsigned short Column = 0; Column < ColumnCount; ++Column) {
                FreeXL_CellValue Value{};
                const bool Text = freexl_get_cell_value(Book, Row, Column, &Value) == FREEXL_OK &&
                                  (Value.type == FREEXL_CELL_TEXT || Value.type == FREEXL_CELL_SST_TEXT);
                Texts.push_back(Text ? Value.value.text_value : "");
            }
            while (!Texts.empty() && Texts.back().empty()) Texts.pop_back();
        }
    }
    freexl_close(Book);
    return Rows;
}

// Catches a page that no longer says what the families read: a family registered or changed
// without the page regenerated (scripts/make-package-lists.sh, or TESSALY_UPDATE_GOLDEN=1), a
// family without an example list, a column without a meaning or a unit.
TEST_F(PackageListReferenceTest, DocsPageMatchesTheRegisteredFamilies) {
    const auto& [Families, Problems] = Reference();
    EXPECT_TRUE(Problems.empty()) << ::testing::PrintToString(Problems);
    EXPECT_EQ(Families.size(), GeneratorControllerClasses().size());
    for (const TFamilyReference& Family : Families) {
        // The batch-only families too, whose generators name nothing.
        EXPECT_FALSE(Family.Name.empty() || Family.Description.empty() || Family.Packages.empty())
            << Family.PackageType;
        for (const TReferenceColumn& Column : Family.Columns)
            EXPECT_TRUE(Column.Meaning != "(not described)" && Column.Unit != "(not described)")
                << Family.PackageType << ": " << Column.Column;
    }
    test::ExpectMatchesSourceFile(PackageListsMarkdown(Families), "docs/package-lists.md");
}

// Catches the HTML reference (the help window's and the batch dialog's) saying less than the
// Markdown page, a section that the batch dialog's help topics, the wizard's family names or the
// page's own links cannot reach, a template named in the wrong family's section, text taken for
// markup, and a page beside the plug-in that the build did not write again.
TEST_F(PackageListReferenceTest, HtmlPageReachesEachFamilyByItsNames) {
    const std::vector<TFamilyReference>& Families = Reference().Families;
    const std::string Html = PackageListsHtml(Families);
    // The section of a family: from its heading to the next.
    const auto Section = [&](const std::string& Id) {
        const size_t Start = Html.find("id=\"" + Id + "\"");
        if (Start == std::string::npos) return std::string();
        const size_t Heading = Html.rfind("<h2", Start);
        return Html.substr(Heading, Html.find("<h2", Start) - Heading);
    };
    for (const TFamilyReference& Family : Families) {
        SCOPED_TRACE(Family.PackageType);
        const std::string Own = Section(Family.PackageType);
        ASSERT_FALSE(Own.empty());
        EXPECT_EQ(Section(Family.Name), Own);
        // The table's link, by the heading's first anchor ("<h2 id=\"soic\">").
        const std::string FirstAnchor = Own.substr(8, Own.find('"', 8) - 8);
        EXPECT_NE(Html.find("<a href=\"#" + FirstAnchor + "\">" + Family.Name + "</a>"), std::string::npos);
        EXPECT_NE(Own.find(Family.Description), std::string::npos);
        for (const TReferenceColumn& Column : Family.Columns)
            EXPECT_NE(Own.find("<code>" + Column.Column + "</code>"), std::string::npos) << Column.Column;
    }
    for (std::string_view Topic : HelpTopics) EXPECT_FALSE(Section(std::string(Topic)).empty()) << Topic;
    for (const TPackageListTemplate& Template : PackageListTemplates)
        EXPECT_NE(Section(std::string(Template.PackageType)).find(std::string(Template.FileName)),
                  std::string::npos)
            << Template.FileName;
    EXPECT_NE(Html.find("<code>&lt;output&gt;/&lt;list file name&gt;.PcbLib</code>"), std::string::npos);
    EXPECT_EQ(Html.find("`"), std::string::npos);
    EXPECT_EQ(hostimpl::testing::FileBytes(TESSALY_REFERENCE_HTML), Html)
        << "the build's " << TESSALY_REFERENCE_HTML;
}

// Catches the reading of a family going wrong: a column it reads left out (also one read only for
// some packages of the family, found on a later row of its list), an optional column called
// required or the other way round, a column whose cell may be empty, units and meanings of a
// pair's bounds, and the columns every family shares listed with each family.
TEST_F(PackageListReferenceTest, ColumnsComeFromWhatTheFamilyReads) {
    const std::vector<TFamilyReference>& Families = Reference().Families;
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

// Catches package list templates that no longer say what the families read: a family registered
// or changed without scripts/make-package-templates.py run again. The Data sheet of every template
// of the batch dialog offers each field its family reads, and its Legend sheet explains them in
// the Data sheet's order with the reference's meaning, unit and requirement.
TEST_F(PackageListReferenceTest, TemplatesExplainWhatTheFamiliesRead) {
    const std::vector<TFamilyReference>& Families = Reference().Families;
    const std::vector<TReferenceColumn> EveryFamily = EveryFamilyColumns();
    for (const TPackageListTemplate& Template : PackageListTemplates) {
        const std::string File =
            std::string(TESSALY_SOURCE_DIR) + "/resources/templates/" + std::string(Template.FileName);
        SCOPED_TRACE(File);
        const auto Data = SheetTexts(File, 0);
        ASSERT_GE(Data.size(), 2u);
        ASSERT_FALSE(Data[0].empty());
        EXPECT_EQ(UpperCase(Data[0][0]), Template.PackageType);
        const auto Family = std::find_if(Families.begin(), Families.end(), [&](const TFamilyReference& F) {
            return F.PackageType == UpperCase(Data[0][0]);
        });
        ASSERT_NE(Family, Families.end()) << Data[0][0];

        using TLegendRow = std::tuple<std::string, std::string, std::string>;  // meaning, unit, required
        std::map<std::string, TLegendRow> Expected;
        for (const auto* Columns : {&EveryFamily, &Family->Columns})
            for (const TReferenceColumn& Column : *Columns)
                Expected[Column.Column] = {Column.Meaning, Column.Unit, RequirementText(Column)};
        std::map<std::string, TLegendRow> Legend;
        std::vector<std::string> LegendFields;
        const auto LegendRows = SheetTexts(File, 1);
        ASSERT_FALSE(LegendRows.empty());
        EXPECT_EQ(LegendRows[0], (std::vector<std::string>{"Field", "Meaning", "Unit", "Required"}));
        for (size_t Row = 1; Row < LegendRows.size(); ++Row) {
            std::vector<std::string> Cells = LegendRows[Row];
            Cells.resize(4);
            LegendFields.push_back(Cells[0]);
            Legend[Cells[0]] = {Cells[1], Cells[2], Cells[3]};
        }
        EXPECT_EQ(Legend, Expected) << "rewrite the templates: scripts/make-package-templates.py";
        EXPECT_EQ(Data[1], LegendFields);
    }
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
