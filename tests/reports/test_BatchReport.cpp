#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ReportTestSupport.h"
#include "host/files/FileSystem.h"
#include "reports/BatchReport.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using hostimpl::testing::FileBytes;
using testing::ReportTest;

using BatchReportTest = ReportTest;

// Catches a message kind or code mapped to the wrong detail type; fatal errors win over codes.
TEST(BatchReportMappingTest, MessagesMapToDetailTypes) {
    struct TCase {
        TMessageType Kind;
        int32_t ID;
        TDetailType Expected;
    };
    const TCase Cases[] = {
        {eFatalError, 0, eError_Fatal},
        {eFatalError, 14, eError_Fatal},
        {eError, 0, eError_InvalidField},
        {eError, 1, eError_FieldNotFound},
        {eWarning, 2, eWarning_NameConflict},
        {eWarning, 3, eWarning_CalculatedJValues},
        {eError, 8, eError_DuplicateField},
        {eWarning, 13, eWarning_CalculationProblem},
        {eComment, 14, eComment_CalculationComment},
        {eError, 4, eMessage_Other},
        {eWarning, -1, eMessage_Other},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(DetailTypeOfMessage(Case.Kind, Case.ID), Case.Expected) << Case.Kind << "/" << Case.ID;
}

// Catches counts replaced instead of added, two files whose names differ only in letter case
// merged into one row (their messages then stand under the wrong file), files out of their
// case-blind order, a new package for a label in other letter case, messages reordered, or details
// of unknown files kept.
TEST_F(BatchReportTest, FilesCollectByTheirExactNamesAndPackagesIgnoringCase) {
    TBatchReport Report(cBatchReportTitle);
    testing::FillSampleBatch(Report);
    Report.AddPackageDetail("/not/listed.csv", 1, "Package #   1", "Error: dropped", eError_InvalidField);
    Report.AddInputFile("/data/lists/Soic Parts.csv", 0, 1, 0);

    const auto& Files = Report.InputFiles();
    std::vector<std::string> Names;
    for (const auto& File : Files) Names.push_back(File.first);
    EXPECT_EQ(Names, (std::vector<std::string>{"/data/lists/Broken.xls", "/data/lists/qfn.CSV",
                                               "/data/lists/SOIC PARTS.csv", "/data/lists/Soic Parts.csv"}));
    EXPECT_EQ(Files.find("/DATA/LISTS/soic parts.CSV"), Files.end());
    const TInputFileDetail& Upper = *Files.at("/data/lists/SOIC PARTS.csv");
    EXPECT_EQ(Upper.ErrorCount, 1);
    EXPECT_EQ(Upper.WarningCount, 0);
    ASSERT_EQ(Upper.PackageDetails.size(), 1u);
    EXPECT_EQ(Upper.PackageDetails.begin()->second.Messages,
              (std::vector<std::string_view>{"Error: Field \"Pitch\" not found"}));
    const TInputFileDetail& Soic = *Files.at("/data/lists/Soic Parts.csv");
    EXPECT_EQ(Soic.FatalErrorCount, 0);
    EXPECT_EQ(Soic.ErrorCount, 2);
    EXPECT_EQ(Soic.WarningCount, 1);
    ASSERT_EQ(Soic.PackageDetails.size(), 1u);
    const TPackageDetail& Package = Soic.PackageDetails.begin()->second;
    EXPECT_EQ(Package.DetailTypes, (std::vector<TDetailType>{eWarning_NameConflict, eError_InvalidField,
                                                             eComment_CalculationComment}));
    EXPECT_EQ(Package.Messages.back(), "Pads trimmed to the courtyard & <mask>");
    EXPECT_EQ(Files.find("/not/listed.csv"), Files.end());
}

// Catches a message text that changes or goes once the caller's string does, now that the report
// keeps each text once for all its packages, and texts mixed up between packages.
TEST_F(BatchReportTest, EachPackageKeepsItsOwnMessageTexts) {
    TBatchReport Report(cBatchReportTitle);
    Report.AddInputFile("a.csv", 0, 0, 0);
    const auto Expected = [](int Row) {
        return Row % 2 ? std::string("Shared") : "Own " + std::to_string(Row);
    };
    std::string Text;
    for (int Row = 0; Row < 500; ++Row) {
        Text = Expected(Row);
        Report.AddPackageDetail("a.csv", 1000 + Row, "Package #" + std::to_string(1000 + Row), Text,
                                eWarning_CalculationProblem);
    }
    Text = "changed";
    const auto& Packages = Report.InputFiles().at("a.csv")->PackageDetails;
    ASSERT_EQ(Packages.size(), 500u);
    int Row = 0;
    for (const auto& [Key, Package] : Packages) {
        ASSERT_EQ(Package.Messages.size(), 1u) << Key.Label;
        EXPECT_EQ(Package.Messages[0], Expected(Row++)) << Key.Label;
    }
}

// Catches packages in the order of their labels' text ("Package #10000" before "Package #9999"), a
// message of a run's second pass given to the wrong package or to a new one, and the file's own
// messages put after its packages.
TEST_F(BatchReportTest, PackagesFollowTheirRowNumbers) {
    TBatchReport Report(cBatchReportTitle);
    Report.AddInputFile("a.csv", 0, 0, 0);
    const auto Label = [](int Row) { return "Package #" + std::to_string(Row); };
    // A first pass gives every other row a message, a second every row in order, and then one row
    // again under its label in other letter case.
    for (int Row = 9990; Row <= 10010; Row += 2)
        Report.AddPackageDetail("a.csv", Row, Label(Row), "first", eWarning_CalculationProblem);
    for (int Row = 9990; Row <= 10010; ++Row)
        Report.AddPackageDetail("a.csv", Row, Label(Row), "second", eWarning_CalculationProblem);
    Report.AddPackageDetail("a.csv", 9995, "PACKAGE #9995", "again", eWarning_CalculationProblem);
    Report.AddPackageDetail("a.csv", 0, "", "of the file", eMessage_Other);

    std::vector<std::string> Expected{": of the file"};
    for (int Row = 9990; Row <= 10010; ++Row)
        Expected.push_back(Label(Row) + ": " + (Row % 2 == 0 ? "first second" : "second") +
                           (Row == 9995 ? " again" : ""));
    std::vector<std::string> Packages;
    for (const auto& [Key, Package] : Report.InputFiles().at("a.csv")->PackageDetails) {
        std::string Line = Key.Label + ":";
        for (const std::string_view Message : Package.Messages) Line += " " + std::string(Message);
        Packages.push_back(Line);
    }
    EXPECT_EQ(Packages, Expected);
}

// Catches any change of the report document's structure, order, texts or cell styles.
TEST_F(BatchReportTest, DocumentMatchesGolden) {
    Client->TestMode = true;
    TBatchReport Report(cBatchReportTitle);
    testing::FillSampleBatch(Report);
    const std::string Written =
        Report.WriteToFile(Folder.File("Tessaly - Batch Report 2024-Mar-05, 09.07 am.html"), false);
    EXPECT_EQ(Written, Folder.File("Tessaly - Batch Report 2024-Mar-05, 09.07 am.xml"));
    EXPECT_EQ(FileBytes(Written), Report.XMLText());
    test::ExpectMatchesGolden(testing::NormaliseReportXML(FileBytes(Written)), "reports/batch_report.xml");
}

// Catches an HTML report without its files, counts or messages, with markup from a message left
// unescaped, or with anything fetched from elsewhere; the golden shows the page as a whole.
TEST_F(BatchReportTest, HtmlReportShowsFilesAndMessages) {
    TBatchReport Report(cBatchReportTitle);
    testing::FillSampleBatch(Report);
    // The same message for another package: one row of the page.
    Report.AddInputFile("/data/lists/SOIC PARTS.csv", 0, 1, 0);
    Report.AddPackageDetail("/data/lists/SOIC PARTS.csv", 12, "Package #  12",
                            "Error: Field \"Pitch\" not found", eError_FieldNotFound);
    const std::string Written = Report.WriteToFile(Folder.File("run/Tessaly - Batch Report.html"), false);
    ASSERT_EQ(Written, Folder.File("run/Tessaly - Batch Report.html"));
    const std::string Html = FileBytes(Written);
    for (const char* Expected :
         {"<title>Tessaly Report</title>", "/data/lists/Soic Parts.csv", "/data/lists/SOIC PARTS.csv",
          "/data/lists/qfn.CSV", "Errors and Warnings for file \"/data/lists/Broken.xls\"",
          "Footprint name conflict", "Package #   2 (SOIC8)", "Error: Field \"Pitch\" not found",
          "courtyard &amp; &lt;mask&gt;", "width:13.3%; text-align:center",
          "Fatal Error: Unable to read the file"})
        EXPECT_NE(Html.find(Expected), std::string::npos) << Expected;
    EXPECT_EQ(Html.find("<script"), std::string::npos);
    EXPECT_EQ(Html.find("http://"), std::string::npos);
    EXPECT_EQ(Html.find("https://"), std::string::npos);
    EXPECT_TRUE(MessageLines().empty());

    // The golden keeps the run's moment out of the page.
    std::string Normalised = Html;
    const std::string XML = Report.XMLText();
    for (const char* Element : {"date", "time", "elapsed_time"}) {
        const std::string Open = std::string("<") + Element + ">";
        const size_t Start = XML.find(Open) + Open.size();
        const std::string Value = XML.substr(Start, XML.find('<', Start) - Start);
        const std::string Shown = Element == std::string("elapsed_time") ? "00:00:00" : Value;
        for (size_t At = Normalised.find(Shown); At != std::string::npos; At = Normalised.find(Shown, At))
            Normalised.replace(At, Shown.size(),
                               Element == std::string("date")   ? "2024-03-05"
                               : Element == std::string("time") ? "09:07:00"
                                                                : "00:00:01");
    }
    test::ExpectMatchesGolden(Normalised, "reports/batch_report.html");
}

// Catches identical messages of a file shown once per package (a run of 10,000 rows with one
// warning each would bury every other message), their count or packages lost, messages of two
// files or of two kinds merged, and grouping that reaches the XML, which keeps one row per message.
TEST_F(BatchReportTest, HtmlGroupsIdenticalMessagesOfAFile) {
    const std::string A = "/lists/a.csv", B = "/lists/b.csv";
    const auto Fill = [&](TBatchReport& Report) {
        Report.AddInputFile(A, 0, 2, 3);
        Report.AddInputFile(B, 0, 0, 1);
        int32_t Number = 0;
        for (const char* Package : {"Package #   1 (SO8)", "Package #   2 (SO14)", "Package #   3 (SO16)"})
            Report.AddPackageDetail(A, ++Number, Package, "Warning: Using calculated goals",
                                    eWarning_CalculatedJValues);
        Report.AddPackageDetail(A, 2, "Package #   2 (SO14)", "Error: Using calculated goals",
                                eError_InvalidField);
        Report.AddPackageDetail(A, 3, "Package #   3 (SO16)", "Error: Using calculated goals",
                                eError_InvalidField);
        Report.AddPackageDetail(B, 1, "Package #   1 (SO8)", "Warning: Using calculated goals",
                                eWarning_CalculatedJValues);
    };
    TBatchReport Report(cBatchReportTitle);
    Fill(Report);
    const std::string Html = FileBytes(Report.WriteToFile(Folder.File("r.html"), false));
    // The rows of the page, each up to its end.
    std::vector<std::string> Rows;
    for (size_t At = Html.find("<tr class="); At != std::string::npos; At = Html.find("<tr class=", At + 1))
        Rows.push_back(Html.substr(At, Html.find("</tr>", At) - At));
    const auto RowOf = [&](const std::string& Kind, const std::string& Text) {
        std::vector<std::string> Found;
        for (const std::string& Row : Rows)
            if (Row.find("<tr class=\"" + Kind + "\">") == 0 && Row.find(Text) != std::string::npos)
                Found.push_back(Row);
        return Found;
    };
    const std::vector<std::string> Warnings = RowOf("warning", "Warning: Using calculated goals");
    ASSERT_EQ(Warnings.size(), 2u);  // one per file
    EXPECT_NE(Warnings[0].find("<td class=\"number count\">3</td>"), std::string::npos) << Warnings[0];
    for (const char* Package :
         {"Package #   1 (SO8)</span>, ", "Package #   2 (SO14)</span>, ", "Package #   3 (SO16)</span>\n"})
        EXPECT_NE(Warnings[0].find(Package), std::string::npos) << Package;
    EXPECT_NE(Warnings[1].find("<td class=\"number count\">1</td>"), std::string::npos) << Warnings[1];
    const std::vector<std::string> Errors = RowOf("error", "Error: Using calculated goals");
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("<td class=\"number count\">2</td>"), std::string::npos) << Errors[0];
    EXPECT_NE(Html.find("(2 errors, 3 warnings)"), std::string::npos);
    // The XML written keeps one row per message.
    Client->TestMode = true;
    TBatchReport Raw(cBatchReportTitle);
    Fill(Raw);
    const std::string XML = FileBytes(Raw.WriteToFile(Folder.File("raw.html"), false));
    size_t Messages = 0;
    for (size_t At = XML.find("<text>Warning: Using calculated goals</text>"); At != std::string::npos;
         At = XML.find("<text>Warning: Using calculated goals</text>", At + 1))
        ++Messages;
    EXPECT_EQ(Messages, 4u);
}

// Catches a page built with one row per distinct message that differs from the page of the same
// messages built row by row: a package lost or out of order, a count wrong, groups of two files or
// kinds merged, texts with markup or control characters shown otherwise.
TEST_F(BatchReportTest, APageOfGroupedMessagesIsThePageOfAllTheirRows) {
    const auto Fill = [](TBatchReport& Report) {
        for (int File = 0; File < 3; ++File) {
            const std::string Name = "/lists/f" + std::to_string(File) + ".csv";
            Report.AddInputFile(Name, 0, 40, 80);
            for (int Row = 0; Row < 60; ++Row) {
                const std::string Package =
                    "Package #" + std::to_string(Row) + (Row % 7 == 0 ? " (A&B<\x01>)" : "");
                Report.AddPackageDetail(Name, Row, Package, "Pads trimmed", eWarning_CalculationProblem);
                if (Row % 3 == 0)
                    Report.AddPackageDetail(Name, Row, Package, "Field \"Pitch\" <bad>", eError_InvalidField);
                if (Row % 4 == 0)
                    Report.AddPackageDetail(Name, Row, Package, "Pads trimmed", eError_InvalidField);
                if (Row % 5 == 0)
                    Report.AddPackageDetail(Name, Row, Package, "Only row " + std::to_string(Row),
                                            eWarning_CalculationProblem);
            }
        }
    };
    const auto Page = [&](const std::string& Html) {
        std::string Text = Html;
        for (size_t At = Text.find(':'); At != std::string::npos; At = Text.find(':', At + 1))
            if (At >= 2 && At + 5 < Text.size() && std::isdigit(Text[At - 1]) && std::isdigit(Text[At + 1]) &&
                Text[At + 3] == ':')
                Text.replace(At - 2, 8, "hh:mm:ss");
        return Text;
    };
    TBatchReport Grouped(cBatchReportTitle);
    Fill(Grouped);
    const std::string Written = Grouped.WriteToFile(Folder.File("grouped.html"), false);
    ASSERT_FALSE(Written.empty());
    // Every row in the document: built in test mode, then transformed.
    Client->TestMode = true;
    TBatchReport Rows(cBatchReportTitle);
    Fill(Rows);
    ASSERT_FALSE(Rows.WriteToFile(Folder.File("rows.html"), false).empty());
    Client->TestMode = false;
    const std::string Html =
        FileBytes(Rows.WriteTransformed(Folder.File("rows.html"), DefaultReportStylesheet()));
    ASSERT_NE(Html.find("<td class=\"number count\">60</td>"), std::string::npos);
    EXPECT_EQ(Page(FileBytes(Written)), Page(Html));
}

// Catches a second report of the same minute replacing the first, and a report that lands
// somewhere else (the current folder) without a word when its folder cannot be made.
TEST_F(BatchReportTest, AnEarlierReportStaysAndAMissingFolderIsAnError) {
    const std::string Name = Folder.File("Tessaly - Batch Report 2024-Mar-05, 09.07 am.html");
    std::vector<std::string> Written;
    for (int Run = 0; Run < 3; ++Run) {
        TBatchReport Report(cBatchReportTitle);
        Report.AddInputFile("/run" + std::to_string(Run) + ".csv", 0, 0, 0);
        Written.push_back(Report.WriteToFile(Name, false));
    }
    EXPECT_EQ(Written, (std::vector<std::string>{
                           Name, Folder.File("Tessaly - Batch Report 2024-Mar-05, 09.07 am (2).html"),
                           Folder.File("Tessaly - Batch Report 2024-Mar-05, 09.07 am (3).html")}));
    for (int Run = 0; Run < 3; ++Run)
        EXPECT_NE(FileBytes(Written[Run]).find("/run" + std::to_string(Run) + ".csv"), std::string::npos);

    Client->TestMode = true;  // the same in test mode, by the ".xml" name
    TBatchReport Xml(cBatchReportTitle);
    Xml.AddInputFile("/a.csv", 0, 0, 0);
    hostimpl::testing::WriteBytes(Folder.File("t.xml"), "earlier");
    EXPECT_EQ(Xml.WriteToFile(Folder.File("t.html"), false), Folder.File("t (2).xml"));
    EXPECT_EQ(FileBytes(Folder.File("t.xml")), "earlier");
    // Whatever stands at a name stays: a link that leads nowhere is not followed, nor replaced.
    fs::create_symlink(Folder.File("nowhere"), Folder.File("l.xml"));
    fs::create_directory(Folder.File("l (2).xml"));
    TBatchReport Linked(cBatchReportTitle);
    Linked.AddInputFile("/a.csv", 0, 0, 0);
    EXPECT_EQ(Linked.WriteToFile(Folder.File("l.html"), false), Folder.File("l (3).xml"));
    EXPECT_FALSE(fs::exists(Folder.File("nowhere")));
    EXPECT_TRUE(fs::is_symlink(Folder.File("l.xml")));

    hostimpl::testing::WriteBytes(Folder.File("blocker"), "a file where the folder should be");
    TBatchReport Blocked(cBatchReportTitle);
    Blocked.AddInputFile("/a.csv", 0, 0, 0);
    EXPECT_EQ(Blocked.WriteToFile(Folder.File("blocker/out/r.html"), true), "");
    EXPECT_TRUE(OpenRequests().empty());
    ASSERT_FALSE(MessageLines().empty());
    EXPECT_NE(MessageLines().back().find("[Error] The batch report could not be written: its folder \"" +
                                         Folder.File("blocker/out") + "\" could not be created"),
              std::string::npos)
        << MessageLines().back();
}

// Catches sections written for files without messages, or a table row missing for such a file.
TEST_F(BatchReportTest, RunWithoutMessagesHasOnlyTheFileTable) {
    Client->TestMode = true;
    TBatchReport Report(cBatchReportTitle);
    Report.AddInputFile("/a.csv", 0, 0, 0);
    const std::string XML = FileBytes(Report.WriteToFile(Folder.File("r.html"), false));
    EXPECT_EQ(XML.find("Errors and Warnings for file"), std::string::npos);
    EXPECT_NE(XML.find("<text>/a.csv</text>"), std::string::npos);
}

// Catches a report opened when not asked, opened twice, not brought to the front, or an empty
// path handed to the host when nothing was written.
TEST_F(BatchReportTest, OpensTheWrittenReportOnlyWhenAskedAndWritten) {
    {
        TBatchReport Report(cBatchReportTitle);
        Report.AddInputFile("/a.csv", 0, 0, 0);
        ASSERT_FALSE(Report.WriteToFile(Folder.File("quiet.html"), false).empty());
        EXPECT_TRUE(OpenRequests().empty());
    }
    {
        TBatchReport Report(cBatchReportTitle);
        Report.AddInputFile("/a.csv", 0, 0, 0);
        const std::string Written = Report.WriteToFile(Folder.File("shown.html"), true);
        EXPECT_EQ(OpenRequests(), std::vector<std::string>{"Filename=" + Written});
    }
    // Without a stylesheet nothing is written, the user is told, and nothing is opened.
    UseDataFolder(Folder.File("no-data"));
    TBatchReport Report(cBatchReportTitle);
    Report.AddInputFile("/a.csv", 0, 0, 0);
    EXPECT_EQ(Report.WriteToFile(Folder.File("missing.html"), true), "");
    EXPECT_EQ(MessageLines(),
              std::vector<std::string>{"[Error] " + Folder.File("no-data") +
                                       "/design-templates/report_html_default.xsl does not exist"});
    EXPECT_FALSE(FileExists(Folder.File("missing.html")));
    EXPECT_TRUE(OpenRequests().empty());
}

// Catches a path with "|" cut short in the open request (the value must survive as one value).
TEST_F(BatchReportTest, OpenRequestKeepsABarInThePathAsOneValue) {
    TBatchReport Report(cBatchReportTitle);
    Report.OpenReport("/out/a|b.html");
    Report.OpenReport("");
    EXPECT_EQ(OpenRequests(), std::vector<std::string>{"Filename=/out/a||b.html"});
}

// Catches a missing output folder that is not created (the report would land elsewhere).
TEST_F(BatchReportTest, CreatesTheOutputFolderWithItsParents) {
    TBatchReport Report(cBatchReportTitle);
    Report.AddInputFile("/a.csv", 0, 0, 0);
    const std::string Written = Report.WriteToFile(Folder.File("x/y/z/report.html"), false);
    EXPECT_EQ(Written, Folder.File("x/y/z/report.html"));
    EXPECT_TRUE(FileExists(Written));
}

}  // namespace
}  // namespace tessaly
