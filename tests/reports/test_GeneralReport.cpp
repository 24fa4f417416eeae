#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ReportTestSupport.h"
#include "host/files/FileSystem.h"
#include "reports/GeneralReport.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::FileBytes;
using testing::ReportTest;

// The document's text without the XML declaration and the report's own head elements.
std::string Body(const TGeneralReport& Report) {
    std::string XML = Report.XMLText();
    const size_t Start = XML.find("</resource_path>");
    const size_t End = XML.rfind("</report>");
    return XML.substr(Start + 16, End - Start - 16);
}

std::string Squeeze(std::string Text) {
    std::erase_if(Text, [](char Ch) { return Ch == '\n' || Ch == ' '; });
    return Text;
}

using GeneralReportTest = ReportTest;

// ---- Building ----

// Catches a misplaced End or Write that goes through, changes the document, or names the wrong
// operation in its message.
TEST_F(GeneralReportTest, MisplacedOperationsRaiseAndLeaveTheDocumentAsItWas) {
    struct TCase {
        const char* Operation;
        std::function<void(TGeneralReport&)> Setup, Call;
    };
    const auto Nothing = [](TGeneralReport&) {};
    const auto InTable = [](TGeneralReport& R) {
        R.StartSection("S");
        R.StartTable("T", {"A"}, {});
    };
    const TCase Cases[] = {
        {"EndSection", InTable, [](TGeneralReport& R) { R.EndSection(); }},
        {"EndReport", [](TGeneralReport& R) { R.StartSection("S"); },
         [](TGeneralReport& R) { R.EndReport(); }},
        {"StartSection", [](TGeneralReport& R) { R.StartSection("S"); },
         [](TGeneralReport& R) { R.StartSection("Inner"); }},
        {"EndTable", Nothing, [](TGeneralReport& R) { R.EndTable(); }},
        {"EndColumns", Nothing, [](TGeneralReport& R) { R.EndColumns(); }},
        {"EndColumnHeader", Nothing, [](TGeneralReport& R) { R.EndColumnHeader(); }},
        {"WriteTableType", Nothing, [](TGeneralReport& R) { R.WriteTableType("x"); }},
        {"EndRow", InTable, [](TGeneralReport& R) { R.EndRow(); }},
        {"EndCell", InTable, [](TGeneralReport& R) { R.EndCell(); }},
        {"WriteCell", InTable, [](TGeneralReport& R) { R.WriteCell("x"); }},
        {"EndList", Nothing, [](TGeneralReport& R) { R.EndList(); }},
        {"EndListElement", [](TGeneralReport& R) { R.StartList(); },
         [](TGeneralReport& R) { R.EndListElement(); }},
        {"WriteError", [](TGeneralReport& R) { R.StartSection("S"); },
         [](TGeneralReport& R) { R.WriteError("x"); }},
        {"EndFrontMatter", Nothing, [](TGeneralReport& R) { R.EndFrontMatter(); }},
        {"WriteFrontMatter", [](TGeneralReport& R) { R.StartList(); },
         [](TGeneralReport& R) { R.WriteFrontMatter("N", "V"); }},
        {"EndCallBackText", Nothing, [](TGeneralReport& R) { R.EndCallBack(); }},
    };
    for (const TCase& Case : Cases) {
        TGeneralReport Report("Title", "");
        Case.Setup(Report);
        const std::string Before = Report.XMLText();
        try {
            Case.Call(Report);
            ADD_FAILURE() << Case.Operation << " did not raise";
        } catch (const EGeneralReportException& Error) {
            EXPECT_EQ(std::string(Error.what()), std::string("Improperly placed ") + Case.Operation);
        }
        EXPECT_EQ(Report.XMLText(), Before) << Case.Operation;
    }
}

// Catches carriage returns kept in the text, empty segments written, or line feeds split.
TEST_F(GeneralReportTest, WriteTextPreservesLinesAtCarriageReturns) {
    TGeneralReport Report("Title", "");
    Report.WriteText(std::string("A\r\rB"), true);
    EXPECT_EQ(Squeeze(Body(Report)), "<text>A</text><linebreak/><text>B</text>");

    TGeneralReport Plain("Title", "");
    Plain.WriteText(std::string("A\nB\rC"), false);
    Plain.WriteText(42);
    EXPECT_EQ(Body(Plain), "\n  <text>A\nB&#13;C</text>\n  <text>42</text>\n");
}

// Catches table options written to the wrong attribute, headings outside "columns", a number
// column without its data type, and a row's values or styles out of step.
TEST_F(GeneralReportTest, TablesCarryTheirOptionsHeadingsAndRows) {
    TGeneralReport Report("Title", "");
    Report.StartTable("T1", {"Name", "Count"}, {ctSuppressTitle, ctWriteNumericTotals});
    Report.WriteTableType("summary");
    Report.WriteRow({"a & b", 3}, {"s1"});
    Report.StartRow("r");
    Report.WriteCell("c", "cs");
    Report.EndRow();
    Report.EndTable();
    Report.StartTable("T2");
    Report.EndTable();
    Report.StartTableFromStringList("Skipped", {}, {});
    Report.StartTableFromStringList("T3", {{"N", ctNumber}}, {ctSpanTitleAcrossHeader});
    Report.EndTable();
    EXPECT_EQ(
        Squeeze(Body(Report)),
        "<tablesuppress_title=\"true\"numeric_totals=\"true\"><title>T1</title>"
        "<columns><column><text>Name</text></column><column><text>Count</text></column></columns>"
        "<type>summary</type>"
        "<row><cellhtml_style=\"s1\"><text>a&amp;b</text></cell><cell><text>3</text></cell></row>"
        "<rowhtml_style=\"r\"><cellhtml_style=\"cs\">c</cell></row></table>"
        "<tablesuppress_title=\"true\"><title>T2</title><columnsuse=\"title\"/></table>"
        "<table><title>T3</title><columnsuse=\"title\"><columndata_type=\"number\"><text>N</text></column>"
        "</columns></table>");
}

class TView : public host::IServerDocumentView, public host::IServerDocument {
public:
    void UpdateStatusBar() override {}
    std::string GetViewName() override { return "PCBLib View"; }
    HostRef<host::IServerDocument> OwnerDocument() override {
        return HostRef<host::IServerDocument>(std::shared_ptr<host::IServerDocument>(Self.lock()));
    }
    bool DoFileSave(const std::string&) override { return true; }
    std::string GetFileName() override { return "/lib/A.PcbLib"; }
    void ReleaseDataFileHandle() override {}
    void AcquireDataFileHandle() override {}
    void ReleaseFileOwnership() override {}
    std::weak_ptr<TView> Self;
};

// Catches call-back, hyperlink, summary, front-matter and list elements with missing or
// misnamed attributes (parameters without a process are dropped).
TEST_F(GeneralReportTest, SingleElementsCarryTheirAttributes) {
    auto View = std::make_shared<TView>();
    View->Self = View;
    TGeneralReport Report("Title", "");
    Report.WriteCallBackText("Open", "Kestrane:OpenObject", "Filename=x",
                             HostRef<host::IServerDocumentView>(View));
    Report.StartCallBack("", "ignored", nullptr);
    Report.EndCallBack();
    Report.WriteHyperlinkText("https://example.org", "Site", true);
    Report.WriteReportSummary("Sum", {"count", "total"}, {"Files"});
    Report.WriteFrontMatter("Author", "Me");
    Report.StartList();
    Report.StartListElement();
    Report.WriteLine("L");
    Report.EndListElement();
    Report.EndList();
    Report.WriteImage("/img/a.png");
    Report.WriteError("Bad");
    EXPECT_EQ(Squeeze(Body(Report)),
              "<callbackviewname=\"PCBLibView\"document=\"/lib/A.PcbLib\"process=\"Kestrane:OpenObject\""
              "parameters=\"Filename=x\"><text>Open</text></callback><callback/>"
              "<hyperlinkaddress=\"https://example.org\"description=\"Site\"open_In_New_Window=\"1\"/>"
              "<summary_table><title>Sum</title><columns><columntype=\"count\">Files</column>"
              "<columntype=\"total\"></column></columns></summary_table>"
              "<frontmatter><name>Author</name><text>Me</text></frontmatter>"
              "<list><listelement><text>L</text><linebreak/></listelement></list>"
              "<imagefilename=\"/img/a.png\"/><error>Bad</error>");
}

// Catches a report head without its dates, a missing "filename" for a generating document, and
// bytes that would make the document unreadable (bad UTF-8, control characters).
TEST_F(GeneralReportTest, ReportHeadAndUnsafeTextStayWellFormed) {
    TGeneralReport Report("Title", "/boards/A.PcbDoc");
    Report.StartReport();
    Report.WriteText(std::string("caf\xC3\xA9 \xFF\x01 end"));
    Report.EndReport();
    const std::string XML = Report.XMLText();
    EXPECT_NE(
        XML.find(
            "<filename>\n    <file filename=\"/boards/A.PcbDoc\">/boards/A.PcbDoc</file>\n  </filename>"),
        std::string::npos)
        << XML;
    EXPECT_NE(XML.find("<text>caf\xC3\xA9 \xEF\xBF\xBD end</text>"), std::string::npos) << XML;
    EXPECT_NE(XML.find("<elapsed_time>00:00:0"), std::string::npos) << XML;
    EXPECT_NE(
        XML.find("<resource_path>" + testing::SourceDataFolder() + "/design-templates/</resource_path>"),
        std::string::npos)
        << XML;
}

// Catches a text taken as safe for XML although one of its bytes is not, wherever the byte stands
// among those tested together, and a safe text copied (a space, a tab and DEL are safe).
TEST(XmlSafeTest, EveryByteOfATextIsTested) {
    const std::string Plain = "Warning: pads trimmed (x) ~";
    for (size_t At = 0; At < Plain.size(); ++At)
        for (const char Byte : {'\0', '\x01', '\x1f', '\x80', '\xff', ' ', '\t', '\x7f'}) {
            std::string Text = Plain;
            Text[At] = Byte;
            std::string Buffer;
            const std::string& Safe = XmlSafe(Text, Buffer);
            const bool Kept = Byte == ' ' || Byte == '\t' || Byte == '\x7f';
            EXPECT_EQ(&Safe, Kept ? &Text : &Buffer) << At << " " << int(Byte);
            EXPECT_EQ(Safe, XmlSafeText(Text));
            const std::string_view SafeView = XmlSafe(std::string_view(Text), Buffer);
            EXPECT_EQ(SafeView.data(), Kept ? Text.data() : Buffer.data());
        }
}

// ---- Output ----

void WriteStylesheet(const std::string& Path, const std::string& TopLevel, const std::string& Template) {
    std::ofstream(Path)
        << "<?xml version=\"1.0\"?>\n"
           "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
        << TopLevel << "\n<xsl:output method=\"text\"/>\n<xsl:template match=\"/\">" << Template
        << "</xsl:template>\n</xsl:stylesheet>\n";
}

// Catches the stylesheet's own extension ignored, a dot not added, or an extension appended to
// the old one instead of replacing it.
TEST_F(GeneralReportTest, OutputExtensionComesFromTheStylesheet) {
    const std::string WithParam = Folder.File("htm.xsl");
    const std::string Without = Folder.File("plain.xsl");
    WriteStylesheet(
        WithParam,
        "<xsl:param name=\"other\">txt</xsl:param><xsl:param name=\"file_extension\">htm</xsl:param>",
        "<xsl:value-of select=\"report/title\"/>");
    WriteStylesheet(Without, "", "<xsl:value-of select=\"report/title\"/>");
    TGeneralReport Report("My Title", "");
    EXPECT_EQ(Report.WriteTransformed(Folder.File("out.csv"), WithParam), Folder.File("out.htm"));
    EXPECT_EQ(FileBytes(Folder.File("out.htm")), "My Title");
    EXPECT_EQ(Report.WriteTransformed(Folder.File("out.csv"), Without), Folder.File("out.html"));
    EXPECT_EQ(Report.WriteToString(Without), "My Title");
    EXPECT_FALSE(FileExists(Folder.File("out.csv")));
}

// Catches the stylesheet read for the extension used by the transformation after it: when the file
// changed between the two (same size, same second), or another stylesheet is asked for, each reads
// its own file.
TEST_F(GeneralReportTest, TheTransformationUsesTheStylesheetAsItIsThen) {
    const std::string First = Folder.File("first.xsl");
    const std::string Second = Folder.File("second.xsl");
    WriteStylesheet(First, "<xsl:param name=\"file_extension\">txt</xsl:param>", "one");
    WriteStylesheet(Second, "", "two");
    TGeneralReport Report("My Title", "");
    EXPECT_EQ(StylesheetFileExtension(First), ".txt");
    EXPECT_EQ(Report.WriteToString(First), "one");
    EXPECT_EQ(StylesheetFileExtension(First), ".txt");
    EXPECT_EQ(Report.WriteToString(Second), "two");
    EXPECT_EQ(StylesheetFileExtension(First), ".txt");
    WriteStylesheet(First, "<xsl:param name=\"file_extension\">txt</xsl:param>", "new");
    EXPECT_EQ(Report.WriteToString(First), "new");
}

// Catches text rows that differ from the same rows written cell by cell (their nodes are made
// directly, repeated texts shared, a text longer than a block of nodes), and a report that cannot
// be freed after a stylesheet stripped blank text from it (libxml2 then frees those nodes itself).
TEST_F(GeneralReportTest, TextRowsMatchWrittenRowsAndSurviveStrippedBlanks) {
    const std::string Long(100000, 'x');
    const std::vector<std::vector<std::string>> Rows{{"Kind", " ", "a & <b>"},
                                                     {"Kind", " ", "a & <b>"},
                                                     {"Other\x01", "", "\xC3\xA9"},
                                                     {"Kind", Long, "z"}};
    const std::vector<std::string> Styles{"s1", "", "s3"};
    TGeneralReport Texts("Title", "");
    TGeneralReport Cells("Title", "");
    for (TGeneralReport* Report : {&Texts, &Cells}) Report->StartTable("T", {"A", "B", "C"}, {});
    for (const auto& Row : Rows) {
        Texts.WriteTextRow({Row[0], Row[1], Row[2]}, Styles);
        Cells.WriteRow({Row[0], Row[1], Row[2]}, Styles);
    }
    for (TGeneralReport* Report : {&Texts, &Cells}) Report->EndTable();
    EXPECT_EQ(Body(Texts), Body(Cells));

    const std::string Stripping = Folder.File("strip.xsl");
    WriteStylesheet(Stripping, "<xsl:strip-space elements=\"*\"/>",
                    "<xsl:for-each select=\"//row/cell\">[<xsl:value-of select=\"@html_style\"/>|"
                    "<xsl:value-of select=\".\"/>]</xsl:for-each>");
    EXPECT_EQ(Texts.WriteToString(Stripping),
              "[s1|Kind][|][s3|a & <b>][s1|Kind][|][s3|a & <b>][s1|Other][|][s3|"
              "\xC3\xA9][s1|Kind][|" +
                  Long + "][s3|z]");
}

// A report whose message tables show equal rows once, as the batch report's do.
class TGroupingReport : public TGeneralReport {
public:
    TGroupingReport() : TGeneralReport("Title", "") {
        GroupRowsForStylesheet("Error and Warning Type", {1, 3});
    }
};

// Catches a cell of a grouped message table that the default stylesheet writes otherwise than its
// cell template writes the same cell in a table of every row: the kind's and the description's
// cells are written by the table itself where its headings are the usual ones (styles with and
// without "]", with "centre" and with text after "]"), and by the cell template where they are not.
TEST_F(GeneralReportTest, GroupedMessageCellsAreWrittenAsTheCellTemplateWritesThem) {
    const std::vector<std::vector<std::string>> Headings{
        {"Error and Warning Type", "Affected footprint", "Description"},
        {"Error and Warning Type", "Affected footprint", "Affected footprint"},
        {"Error and Warning Type", "Affected footprint", "Source file path"},
        {"Error and Warning Type", "Affected footprint"}};
    // Each row's styles, and the kind's cell's style attribute as CSS.
    const std::vector<std::pair<std::vector<std::string>, std::string>> Styles{
        {{"width:25%; text-align:left]", "", "width:60%]"}, " style=\"width:25%; text-align:left\""},
        {{"text-align:centre]", "", "a]b"}, " style=\"text-align:center\""},
        {{"color:red", "", ""}, " style=\"color:red\""},
        {{"a]b;]", "", ""}, " style=\"ab;\""},
        {{}, ""}};
    // The "<td" cells of each "<tr" row of Html's last table, without the row number's.
    const auto Cells = [](const std::string& Html) {
        std::vector<std::vector<std::string>> Rows;
        const size_t Table = Html.rfind("<table");
        for (size_t Row = Html.find("<tr", Table); Row != std::string::npos;
             Row = Html.find("<tr", Row + 1)) {
            Rows.emplace_back();
            const size_t End = Html.find("</tr>", Row);
            for (size_t Cell = Html.find("<td", Row); Cell < End; Cell = Html.find("<td", Cell + 1))
                if (Html.compare(Cell, 18, "<td class=\"rownum\"") != 0)
                    Rows.back().push_back(Html.substr(Cell, Html.find("</td>", Cell) - Cell));
        }
        return Rows;
    };
    for (const auto& Heading : Headings)
        for (const auto& [Style, Css] : Styles) {
            TGroupingReport Grouped;
            TGeneralReport Plain("Title", "");
            for (TGeneralReport* Report : {static_cast<TGeneralReport*>(&Grouped), &Plain})
                Report->StartTable("", Heading, {});
            for (const char* Package : {"Package #   1 (A)", "Package #   2 (B)"}) {
                Grouped.WriteGroupedTextRow({"Calculation Problem", Package, "Warning: pads & <lands>"},
                                            Style, 2);
                Plain.WriteTextRow({"Calculation Problem", Package, "Warning: pads & <lands>"}, Style);
            }
            for (TGeneralReport* Report : {static_cast<TGeneralReport*>(&Grouped), &Plain})
                Report->EndTable();
            const auto GroupedRows = Cells(Grouped.WriteToString(DefaultReportStylesheet()));
            const auto PlainRows = Cells(Plain.WriteToString(DefaultReportStylesheet()));
            // The grouped table: its header row, then one row (kind, packages, description, count).
            ASSERT_EQ(GroupedRows.size(), 2u) << Heading.back();
            ASSERT_EQ(GroupedRows[1].size(), 4u);
            ASSERT_GE(PlainRows.size(), 2u);
            ASSERT_EQ(PlainRows[1].size(), 3u);
            EXPECT_EQ(GroupedRows[1][0],
                      "<td class=\"\"" + Css + "><span class=\"badge\">Calculation Problem</span>");
            EXPECT_EQ(GroupedRows[1][0], PlainRows[1][0]) << Heading.back();
            EXPECT_EQ(GroupedRows[1][2], PlainRows[1][2]) << Heading.back();
        }
}

// Catches a grouped message row whose kind (its row's class) differs from the one the stylesheet's
// test of every cell gives the same row in a table of every row: the first kind of "Fatal Error:",
// "Error:", "Warning:" that any cell starts with, blanks collapsed as normalize-space() does, else a
// comment's.
TEST_F(GeneralReportTest, GroupedMessageRowsTakeTheKindTheCellTestGives) {
    const std::vector<std::array<std::string, 3>> Rows{
        {"Calculation Problem", "Package #   1 (A)", "Warning: pads"},
        {"Calculation Problem", "Package #   1 (A)", " \n Fatal \t  Error:  pads"},
        {"Error: a kind", "Package #   1 (A)", "Warning: lands"},
        {"Calculation Problem", "Fatal\nError: in a label", "Warning: courtyard"},
        {"Calculation Problem", "Package #   1 (A)", "\tError:pads"},
        {"Calculation Problem", "Package #   1 (A)", "Warnings: no kind"},
        {"Calculation Problem", "Package #   1 (A)", "Fatal Error pads"},
        {"Calculation Problem", "Package #   1 (A)", "A comment"},
        {"Calculation Problem", "Package #   1 (A)", ""}};
    TGroupingReport Grouped;
    TGeneralReport Plain("Title", "");
    for (TGeneralReport* Report : {static_cast<TGeneralReport*>(&Grouped), &Plain}) {
        Report->StartTable("", {"Error and Warning Type", "Affected footprint", "Description"}, {});
        for (const auto& Row : Rows) Report->WriteTextRow({Row[0], Row[1], Row[2]}, {});
        Report->EndTable();
    }
    // The opening tag of each row of Html's last table's body.
    const auto RowTags = [](const std::string& Html) {
        std::vector<std::string> Tags;
        for (size_t Row = Html.find("<tr", Html.find("<tbody", Html.rfind("<table")));
             Row != std::string::npos; Row = Html.find("<tr", Row + 1))
            Tags.push_back(Html.substr(Row, Html.find('>', Row) + 1 - Row));
        return Tags;
    };
    const std::vector<std::string> GroupedTags = RowTags(Grouped.WriteToString(DefaultReportStylesheet()));
    EXPECT_EQ(GroupedTags, RowTags(Plain.WriteToString(DefaultReportStylesheet())));
    EXPECT_EQ(GroupedTags, (std::vector<std::string>{
                               "<tr class=\"warning\">", "<tr class=\"fatal\">", "<tr class=\"error\">",
                               "<tr class=\"fatal\">", "<tr class=\"error\">", "<tr class=\"info\">",
                               "<tr class=\"info\">", "<tr class=\"info\">", "<tr class=\"info\">"}));
}

// Catches a grouped message row written as it stands (its table's rows all have the cells of its
// first row, holding only texts) otherwise than cell by cell (they do not), its group's packages
// included; and a table written so although a row has other styles, fewer cells, or cells that
// hold more than texts.
TEST_F(GeneralReportTest, GroupedMessageRowsAsTheyStandAreThoseWrittenCellByCell) {
    const std::vector<std::string> Styles{"width:25%; text-align:left]", "width:15%]", "text-align:centre]"};
    const auto Fill = [&](TGeneralReport& Report) {
        Report.StartTable("", {"Error and Warning Type", "Affected footprint", "Description"}, {});
        for (const char* Package : {"Package #   1 (A)", "Package #   2 (B&C)", "Package #   3 (D)"})
            Report.WriteGroupedTextRow({"Calculation Problem", Package, "Warning: pads & <lands>"}, Styles,
                                       2);
        Report.WriteGroupedTextRow({"Error: kind", "Package #   2 (B&C)", "A comment"}, Styles, 2);
    };
    // The "<tr" rows of Html's last table.
    const auto Rows = [](const std::string& Html) {
        std::vector<std::string> Found;
        for (size_t Row = Html.find("<tr", Html.rfind("<table")); Row != std::string::npos;
             Row = Html.find("<tr", Row + 1))
            Found.push_back(Html.substr(Row, Html.find("</tr>", Row) - Row));
        return Found;
    };
    TGroupingReport Same;
    Fill(Same);
    Same.EndTable();
    const std::vector<std::string> SameRows = Rows(Same.WriteToString(DefaultReportStylesheet()));
    ASSERT_EQ(SameRows.size(), 3u);
    EXPECT_NE(SameRows[1].find("(B&amp;C)</span>, <span class=\"keep-blanks\">Package #   3 (D)</span>"),
              std::string::npos)
        << SameRows[1];
    // A last row that keeps the table from being written row as it stands, and what shows it.
    const struct {
        const char* Name;
        std::function<void(TGeneralReport&)> Write;
        std::string Shown;
    } Cases[] = {
        {"another style",
         [&](TGeneralReport& Report) {
             Report.WriteGroupedTextRow({"Calculation Problem", "Package #   4 (E)", "Other"},
                                        {"color:red", Styles[1], Styles[2]}, 2);
         },
         "<td class=\"\" style=\"color:red\">"},
        {"no footprint style",
         [&](TGeneralReport& Report) {
             Report.WriteGroupedTextRow({"Calculation Problem", "Package #   4 (E)", "Other"},
                                        {Styles[0], "", Styles[2]}, 2);
         },
         "<td class=\"path\"><span"},
        {"two cells",
         [&](TGeneralReport& Report) {
             Report.WriteGroupedTextRow({"Calculation Problem", "Package #   4 (E)"}, Styles, 2);
         },
         "(E)</span></td>\n<td class=\"number count\">"},
        {"a line break",
         [&](TGeneralReport& Report) {
             Report.StartRow();
             for (size_t Cell = 0; Cell < Styles.size(); ++Cell) {
                 Report.StartCell(Styles[Cell]);
                 Report.WriteText(Cell == 2 ? "one\rtwo" : "Calculation Problem", true);
                 Report.EndCell();
             }
             Report.EndRow();
         },
         "one<br>two"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TGroupingReport Mixed;
        Fill(Mixed);
        Case.Write(Mixed);
        Mixed.EndTable();
        const std::vector<std::string> MixedRows = Rows(Mixed.WriteToString(DefaultReportStylesheet()));
        ASSERT_EQ(MixedRows.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(MixedRows.begin(), MixedRows.end() - 1), SameRows);
        EXPECT_NE(MixedRows.back().find(Case.Shown), std::string::npos) << MixedRows.back();
    }
}

// Catches a message table written as one text (its rows all have its first row's cells: see
// "rows-html" in the default stylesheet) otherwise, to the byte, than the stylesheet writes it row
// by row: the serializer's line breaks, escaped texts, a group's further packages, one row or
// several; and the one text written where a style would need quoting, or not written at all.
TEST_F(GeneralReportTest, RowsWrittenAsOneTextAreThoseWrittenRowByRow) {
    const std::string Source = FileBytes(DefaultReportStylesheet());
    // The same stylesheet, which writes every table row by row, and one that marks the one text.
    const auto Changed = [&](const std::string& From, const std::string& To, const std::string& Name) {
        const size_t At = Source.find(From);
        EXPECT_NE(At, std::string::npos) << From;
        EXPECT_EQ(Source.find(From, At + 1), std::string::npos) << From;
        std::string Text = Source;
        if (At != std::string::npos) Text.replace(At, From.size(), To);
        hostimpl::testing::WriteBytes(Folder.File(Name), Text);
        return Folder.File(Name);
    };
    const std::string RowByRow =
        Changed("group:rows-html($same-cells,", "group:rows-html(false(),", "row-by-row.xsl");
    const std::string Marked =
        Changed("<xsl:copy-of select=\"$rows-html\"/>",
                "<xsl:copy-of select=\"$rows-html\"/><xsl:comment>one text</xsl:comment>", "marked.xsl");
    const std::vector<std::string> Styles{"width:25%; text-align:left]", "width:15%]", "text-align:centre]"};
    using TRow = std::array<const char*, 3>;
    const struct {
        const char* Name;
        std::vector<TRow> Rows;
        std::vector<std::string> Styles;
        bool OneText;
    } Cases[] = {
        {"one row",
         {{"Calculation Problem", "Package #   1 (A)", "Warning: The footprint \"A\" was drawn"}},
         Styles,
         true},
        {"groups and texts to escape",
         {{"Calculation Problem", "Package #   1 (A)", "Warning: pads & <lands> \"B\" it's 0.5\u00b5m"},
          {"Calculation Problem", "Package #   2 (B&C)", "Warning: pads & <lands> \"B\" it's 0.5\u00b5m"},
          {"Kind & <type>", "Package #   3 (D)", "Error: \u00b0 > 90"},
          {"Calculation Problem", "Package #   4 (E)", "Warning: pads & <lands> \"B\" it's 0.5\u00b5m"},
          {"Calculation Problem", "Package #   5 (F)", "A comment"}},
         Styles,
         true},
        {"a style that needs quoting",
         {{"Calculation Problem", "Package #   1 (A)", "Warning: one"},
          {"Calculation Problem", "Package #   2 (B)", "Warning: two"}},
         {Styles[0], "font-family:\"Sans\"]", Styles[2]},
         false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TGroupingReport Report;
        Report.StartTable("", {"Error and Warning Type", "Affected footprint", "Description"}, {});
        for (const TRow& Row : Case.Rows)
            Report.WriteGroupedTextRow({Row[0], Row[1], Row[2]}, Case.Styles, 2);
        Report.EndTable();
        const std::string Html = Report.WriteToString(DefaultReportStylesheet());
        EXPECT_EQ(Html, Report.WriteToString(RowByRow));
        EXPECT_EQ(Report.WriteToString(Marked).find("<!--one text-->") != std::string::npos, Case.OneText);
        EXPECT_NE(Html.find(Case.Rows.back()[1]), std::string::npos) << Html;
    }
}

// Catches a message table's counts, as a transformation hands them to the stylesheet, that differ
// from those the stylesheet would take from the rows themselves: each group's size summed by the
// prefix its third cell's text starts with as it stands (no blanks dropped, the space after the
// colon needed), whether a group's further rows are in the document or not; and counts left on
// the table, or put on a table of other headings.
TEST_F(GeneralReportTest, MessageTableCountsAreThoseOfItsRows) {
    const std::vector<std::array<std::string, 3>> Rows{
        {"Calculation Problem", "Package #   1 (A)", "Fatal Error: pads"},
        {"Calculation Problem", "Package #   2 (B)", "Fatal Error: pads"},
        {"Calculation Problem", "Package #   2 (B)", "Error: <b> & c"},
        {"Warning: kind", "Package #   3 (C)", "Error: lands"},
        {"Calculation Problem", "Package #   1 (A)", "Warning: courtyard"},
        {"Calculation Problem", "Package #   2 (B)", "Warning: courtyard"},
        {"Calculation Problem", "Package #   3 (C)", "Warning: courtyard"},
        {"Calculation Problem", "Package #   1 (A)", " Error: after a blank"},
        {"Calculation Problem", "Package #   1 (A)", "Error:pads"},
        {"Calculation Problem", "Fatal Error: label", "Warnings: no kind"},
        {"Calculation Problem", "Package #   2 (B)", ""}};
    const std::string Counts = Folder.File("counts.xsl");
    const auto Sums = [](const std::string& Fatal, const std::string& Error, const std::string& Warning,
                         const std::string& All) {
        return "<xsl:for-each select=\"//table\"><xsl:value-of select=\"concat(sum(" + Fatal +
               "), ' ', sum(" + Error + "), ' ', sum(" + Warning + "), ' ', sum(" + All +
               "), ';')\"/></xsl:for-each>";
    };
    const std::string Row = "row[cell[3][starts-with(., '";
    WriteStylesheet(Counts, "",
                    Sums(Row + "Fatal Error: ')]]/@group_size", Row + "Error: ')]]/@group_size",
                         Row + "Warning: ')]]/@group_size", "row/@group_size") +
                        "|" + Sums("@fatal_error_count", "@error_count", "@warning_count", "@message_count"));
    for (const bool InDocument : {false, true}) {
        SCOPED_TRACE(InDocument);
        TGroupingReport Report;
        Report.StartTable("", {"Error and Warning Type", "Affected footprint", "Description"}, {});
        for (const auto& Cells : Rows)
            if (InDocument)
                Report.WriteTextRow({Cells[0], Cells[1], Cells[2]}, {});
            else
                Report.WriteGroupedTextRow({Cells[0], Cells[1], Cells[2]}, {}, 2);
        Report.WriteTextRow({"Calculation Problem", "Package #   4 (D)"}, {});
        Report.EndTable();
        Report.StartTable("", {"Kind", "Affected footprint", "Description"}, {});
        Report.WriteTextRow({"Calculation Problem", "Package #   1 (A)", "Warning: other table"}, {});
        Report.EndTable();
        const std::string Before = Report.XMLText();
        EXPECT_EQ(Report.WriteToString(Counts), "2 2 3 12;0 0 0 0;|2 2 3 12;0 0 0 0;");
        EXPECT_EQ(Report.XMLText(), Before);
    }
}

// Catches a written report whose bytes differ from the transformation's text, now that the text
// goes to the file as it is made: an output encoding other than UTF-8, the HTML method, a text far
// longer than one write, and a transformation that gives nothing.
TEST_F(GeneralReportTest, WrittenReportHoldsTheTransformationsText) {
    const std::string Head =
        "<?xml version=\"1.0\"?>\n"
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n";
    const std::string Rows =
        "<xsl:for-each select=\"//row\"><p class=\"c\"><xsl:value-of select=\".\"/></p>"
        "</xsl:for-each>";
    const struct {
        const char* Name;
        std::string Stylesheet;
    } Cases[] = {
        {"latin1", Head +
                       "<xsl:output method=\"html\" encoding=\"ISO-8859-1\"/><xsl:template match=\"/\">"
                       "<html><body>" +
                       Rows + "</body></html></xsl:template></xsl:stylesheet>"},
        {"html", Head +
                     "<xsl:output method=\"html\" indent=\"yes\"/><xsl:template match=\"/\">"
                     "<html><body>" +
                     Rows + "</body></html></xsl:template></xsl:stylesheet>"},
        {"empty", Head + "<xsl:output method=\"xml\"/><xsl:template match=\"/\"/></xsl:stylesheet>"},
    };
    TGeneralReport Report("Title", "");
    Report.StartTable("T", {"A"}, {});
    std::vector<std::string> Texts;
    for (int Index = 0; Index < 3000; ++Index)
        Texts.push_back("caf\xC3\xA9 \xE2\x82\xAC " + std::to_string(Index) + " & <b>");
    for (const std::string& Text : Texts) Report.WriteTextRow({Text}, {});
    Report.EndTable();
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Stylesheet = Folder.File(std::string(Case.Name) + ".xsl");
        std::ofstream(Stylesheet) << Case.Stylesheet;
        const std::string Text = Report.WriteToString(Stylesheet);
        EXPECT_EQ(Text.empty(), std::string(Case.Name) == "empty");
        const std::string Written = Report.WriteTransformed(Folder.File(Case.Name), Stylesheet);
        ASSERT_EQ(Written, Folder.File(std::string(Case.Name) + ".html"));
        EXPECT_EQ(FileBytes(Written), Text);
    }
}

// Catches a missing stylesheet that writes anything, answers a path, or does not tell the user.
TEST_F(GeneralReportTest, MissingStylesheetShowsItsMessageAndWritesNothing) {
    TGeneralReport Report("Title", "");
    const std::string Missing = Folder.File("nowhere.xsl");
    EXPECT_EQ(Report.WriteTransformed(Folder.File("out.html"), Missing), "");
    EXPECT_EQ(MessageLines(), std::vector<std::string>{"[Error] " + Missing + " does not exist"});
    EXPECT_FALSE(FileExists(Folder.File("out.html")));
}

// Catches a broken stylesheet that is silently skipped or leaves a half-written file.
TEST_F(GeneralReportTest, BrokenStylesheetShowsTheErrorAndRaises) {
    const std::string Broken = Folder.File("broken.xsl");
    std::ofstream(Broken)
        << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">";
    const std::string NotXslt = Folder.File("notxslt.xsl");
    WriteStylesheet(NotXslt, "", "<xsl:value-of select=\"(\"/>");
    for (const std::string& Stylesheet : {Broken, NotXslt}) {
        TGeneralReport Report("Title", "");
        EXPECT_THROW(Report.WriteTransformed(Folder.File("out.html"), Stylesheet), EGeneralReportException);
        ASSERT_FALSE(MessageLines().empty());
        EXPECT_EQ(MessageLines().back().rfind("[Error] Error using " + Stylesheet + "\n\n", 0), 0u)
            << MessageLines().back();
        EXPECT_FALSE(FileExists(Folder.File("out.html")));
    }
}

// Catches a stylesheet that can write files, reach the network, or pull in an external entity;
// internal entities and local imports must still work.
TEST_F(GeneralReportTest, StylesheetsCannotWriteFilesOrLoadExternalEntities) {
    const std::string Secret = Folder.File("secret.txt");
    std::ofstream(Secret) << "SECRET-CONTENT";

    const std::string Writer = Folder.File("writer.xsl");
    WriteStylesheet(
        Writer, "",
        "<xsl:document href=\"" + Folder.File("written.txt") + "\" method=\"text\">x</xsl:document>");
    TGeneralReport Report("Title", "");
    EXPECT_THROW(Report.WriteTransformed(Folder.File("a.html"), Writer), EGeneralReportException);
    EXPECT_FALSE(FileExists(Folder.File("written.txt")));
    EXPECT_NE(MessageLines().back().find("refused"), std::string::npos) << MessageLines().back();

    const std::string Network = Folder.File("network.xsl");
    WriteStylesheet(Network, "", "<xsl:value-of select=\"document('http://127.0.0.1:9/x.xml')\"/>");
    EXPECT_THROW(Report.WriteTransformed(Folder.File("b.html"), Network), EGeneralReportException);
    EXPECT_NE(MessageLines().back().find("refused"), std::string::npos) << MessageLines().back();

    const std::string Entity = Folder.File("entity.xsl");
    std::ofstream(Entity)
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE xsl:stylesheet [<!ENTITY leak SYSTEM \"file://" << Secret
        << "\">]>\n<xsl:stylesheet version=\"1.0\" "
           "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n<xsl:output method=\"text\"/>\n"
           "<xsl:template match=\"/\">[&leak;]</xsl:template>\n</xsl:stylesheet>\n";
    std::string Text;
    try {
        Text = Report.WriteToString(Entity);
    } catch (const EGeneralReportException&) {
    }
    EXPECT_EQ(Text.find("SECRET-CONTENT"), std::string::npos) << Text;

    const std::string Internal = Folder.File("internal.xsl");
    std::ofstream(Internal)
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE xsl:stylesheet [<!ENTITY w \"word\">]>\n"
           "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
           "<xsl:output method=\"text\"/>\n<xsl:template match=\"/\">[&w;]</xsl:template>\n"
           "</xsl:stylesheet>\n";
    EXPECT_EQ(Report.WriteToString(Internal), "[word]");

    const std::string Importer = Folder.File("importer.xsl");
    WriteStylesheet(Importer, "<xsl:import href=\"internal.xsl\"/>", "<xsl:apply-imports/>");
    EXPECT_EQ(Report.WriteToString(Importer), "[word]");
}

// Catches test mode ignored, or raw XML written somewhere other than the transformation's path.
TEST_F(GeneralReportTest, TestModeWritesRawXMLWhereTheTransformationWouldHave) {
    Client->TestMode = true;
    TGeneralReport Report("Title", "");
    const std::string Written = Report.WriteToFile(Folder.File("board.PcbDoc"), "Report", false);
    EXPECT_EQ(Written, Folder.File("board.xml"));
    EXPECT_EQ(FileBytes(Written), Report.XMLText());
    EXPECT_FALSE(FileExists(Folder.File("board.html")));
    // Without a transformation too.
    EXPECT_EQ(Report.WriteToFile(Folder.File("other.PcbDoc"), HostRef<host::IReportOutputTransformation>()),
              Folder.File("other.xml"));
}

// Catches a transformation written though Generate is off, one not shown when Show is on, or the
// answer taken from a transformation that wrote nothing.
TEST_F(GeneralReportTest, TransformationsWriteWhenGeneratedAndOpenWhenShown) {
    auto Options = std::make_shared<TReportOutputOptions>();
    Options->SetReportName("Checks");
    HostRef<host::IReportOutputTransformation> Html, Off;
    Options->AddOutputTransformation(Html);
    Options->AddOutputTransformation(Off);
    Html->SetXSLTFilename(DefaultReportStylesheet());
    Html->SetShow(true);
    Off->SetGenerate(false);
    Off->SetShow(true);

    TGeneralReport Report("Title", "");
    const std::string Written =
        Report.WriteToFile(Folder.File("board.PcbDoc"), HostRef<host::IReportOutputOptions>(Options));
    EXPECT_EQ(Written, Folder.File("board.html"));
    EXPECT_TRUE(FileExists(Written));
    EXPECT_FALSE(FileExists(Folder.File("board.xml")));
    EXPECT_EQ(OpenRequests(), std::vector<std::string>{"Filename=" + Written});
}

// A workspace with one project holding one document.
class TProjectWorkspace : public host::IZarnWorkSpace, public host::IZarnProject, public host::IZarnDocument {
public:
    HostRef<host::IZarnMessagesManager> DM_MessagesManager() override { return nullptr; }
    void DM_ShowMessageView() override {}
    HostRef<host::IZarnDocument> DM_GetDocumentFromPath(const std::string& Path) override {
        return Path == DocumentPath ? Me<host::IZarnDocument>() : nullptr;
    }
    std::string DM_ProjectFullPath() override { return ProjectPath; }
    std::string DM_GetOutputPath() override { return OutputPath; }
    void DM_AddGeneratedDocument(const std::string& FileName) override { Generated.push_back(FileName); }
    int32_t DM_LogicalDocumentCount() override { return 1; }
    HostRef<host::IZarnDocument> DM_LogicalDocuments(int32_t) override { return Me<host::IZarnDocument>(); }
    HostRef<host::IZarnProject> DM_Project() override { return Me<host::IZarnProject>(); }
    std::string DM_FullPath() override { return DocumentPath; }
    std::string DM_FileName() override { return "Board.PcbDoc"; }

    template <class T>
    HostRef<T> Me() {
        return HostRef<T>(std::shared_ptr<T>(Self.lock()));
    }
    std::weak_ptr<TProjectWorkspace> Self;
    std::string DocumentPath, ProjectPath, OutputPath;
    std::vector<std::string> Generated;
};

// Catches a project document's report written beside the document instead of into the project's
// output folder, misnamed, or not handed to the project.
TEST_F(GeneralReportTest, ProjectDocumentsReportIntoTheProjectsOutputFolder) {
    auto Workspace = std::make_shared<TProjectWorkspace>();
    Workspace->Self = Workspace;
    std::filesystem::create_directories(Folder.File("proj/src"));
    Workspace->ProjectPath = Folder.File("proj/P.PrjPcb");
    Workspace->DocumentPath = Folder.File("proj/src/Board.PcbDoc");
    Workspace->OutputPath = Folder.File("proj/Out/Sub");
    Client->Workspace = HostRef<host::IZarnWorkSpace>(std::shared_ptr<host::IZarnWorkSpace>(Workspace));

    TGeneralReport Report("Title", Workspace->DocumentPath);
    const std::string Written = Report.WriteToFile(Workspace->DocumentPath, "Design Checks", true);
    EXPECT_EQ(Written, Folder.File("proj/Out/Sub/Design Checks - Board.html"));
    EXPECT_TRUE(FileExists(Written));
    EXPECT_EQ(Workspace->Generated, std::vector<std::string>{Written});
    EXPECT_EQ(OpenRequests(), std::vector<std::string>{"Filename=" + Written});
}

// Catches value names with blanks, the wrong section, or values that do not come back.
TEST_F(GeneralReportTest, TransformationsRoundTripThroughTheOptionsStore) {
    auto Options = std::make_shared<TReportOutputOptions>();
    Options->SetReportName("Batch Report");
    HostRef<host::IReportOutputTransformation> Html;
    Options->AddOutputTransformation(Html);
    Html->SetOutputName("HTML");
    Html->SetShow(true);
    Html->SetXSLTFilename("/t/x.xsl");
    auto Store = Client->OptionsManager();
    ASSERT_EQ(Options->Export_ToOptionsWriter(Store->GetOptionsWriter("Tessaly")), host::S_OK_CODE);

    auto Reader = Store->GetOptionsReader("Tessaly", "");
    EXPECT_TRUE(Reader->ReadBoolean("ReportOptions", "BatchReport_HTML_Generate", false));
    EXPECT_TRUE(Reader->ReadBoolean("ReportOptions", "BatchReport_HTML_Show", false));
    EXPECT_EQ(Reader->ReadString("ReportOptions", "BatchReport_HTML_XSLTFilename", ""), "/t/x.xsl");

    auto Fresh = std::make_shared<TReportOutputTransformation>("Batch Report");
    Fresh->SetOutputName("HTML");
    ASSERT_EQ(Fresh->Import_FromOptionsReader(Reader), host::S_OK_CODE);
    bool Generate = false, Show = false;
    std::string Stylesheet;
    Fresh->GetGenerate(Generate);
    Fresh->GetShow(Show);
    Fresh->GetXSLTFilename(Stylesheet);
    EXPECT_TRUE(Generate);
    EXPECT_TRUE(Show);
    EXPECT_EQ(Stylesheet, "/t/x.xsl");
}

}  // namespace
}  // namespace tessaly
