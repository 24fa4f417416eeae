// Package list workbooks: the .xls reader, and the same list as CSV and as a workbook.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "batch/PackageListFile_CSV.h"
#include "batch/PackageListFile_XLS.h"
#include "batch/PackageListFile_XLSInternal.h"
#include "core/MessageManager.h"
#include "test_PackageListFile_Support.h"

namespace tessaly::test {
namespace {

using Strings = std::vector<std::string>;

// Catches number cells read with spurious digits ("5.7999999999999998") or a ".0" ("8.0"), quotes
// or commas mangled, UTF-8 text broken, and any other way the two formats could drift apart.
TEST(PackageListFileXLS, AWorkbookAndACsvFileOfTheSameListGiveTheSameRows) {
    TMessageManager Messages;
    TPackageListFile_CSV Csv;
    TPackageListFile_XLS Xls;
    ASSERT_TRUE(Csv.LoadFromFile(&Messages, Fixture("soic_list.csv"))) << Messages.GetLastMessage();
    ASSERT_TRUE(Xls.LoadFromFile(&Messages, Fixture("soic_list.xls"))) << Messages.GetLastMessage();
    EXPECT_EQ(Messages.MessageItemCount(), 0);

    EXPECT_EQ(Xls.PackageType(), Csv.PackageType());
    ASSERT_EQ(Xls.PackageCount(), Csv.PackageCount());
    ASSERT_EQ(Xls.PackageCount(), 3);
    for (int32_t i = 0; i < Csv.PackageCount(); ++i) {
        SCOPED_TRACE(i);
        const TPackage* Expected = Csv.GetPackage(i);
        const TPackage* Actual = Xls.GetPackage(i);
        EXPECT_EQ(Actual->PackageNumber(), Expected->PackageNumber());
        ASSERT_EQ(NamesOf(Actual), NamesOf(Expected));
        for (const std::string& Name : NamesOf(Expected))
            EXPECT_EQ(ValueOf(Actual, Name), ValueOf(Expected, Name)) << Name;
    }
    // Spot checks, so that a shared fault of both readers still shows.
    EXPECT_EQ(ValueOf(Xls.GetPackage(0), "Emin"), "5.8");
    EXPECT_EQ(ValueOf(Xls.GetPackage(0), "PinCount"), "8");
    EXPECT_EQ(ValueOf(Xls.GetPackage(0), "Description"), "Small outline, 8 \"gull\" leads");
    EXPECT_EQ(ValueOf(Xls.GetPackage(2), "Hmax"), "0.1");
}

// Catches an empty row read as a package or renumbering the rows after it, a column without a name
// stored, an empty cell under a named column left out, a cell type read as the wrong text, and a
// sheet other than the first one read.
TEST(PackageListFileXLS, ReadsTheFirstSheetSkippingEmptyRowsAndUnnamedColumns) {
    TMessageManager Messages;
    TPackageListFile_XLS File;
    ASSERT_TRUE(File.LoadFromFile(&Messages, Fixture("edge_cases.xls"))) << Messages.GetLastMessage();
    EXPECT_EQ(File.PackageType(), "QFN");
    EXPECT_EQ(NumbersOf(File), (std::vector<int>{1, 2, 4, 5}));

    const Strings Named = {"Count", "Flag", "Name", "Size"};
    for (int32_t i = 0; i < File.PackageCount(); ++i) EXPECT_EQ(NamesOf(File.GetPackage(i)), Named) << i;

    const struct {
        int32_t Index;
        const char* Name;
        const char* Text;
    } Cells[] = {
        {0, "Name", "A"},    {0, "Count", "3"},         {0, "Size", "2.5"},
        {1, "Count", "-7"},  {1, "Size", "0.1"},        {2, "Count", ""},  // empty cell, still stored
        {2, "Size", "1E-5"}, {2, "Flag", "True"},       {3, "Count", "123456789012"},
        {3, "Flag", ""},     {3, "Size", "2024-03-14"},  // a date cell reads as an ISO date
    };
    for (const auto& Cell : Cells)
        EXPECT_EQ(ValueOf(File.GetPackage(Cell.Index), Cell.Name), Cell.Text)
            << Cell.Index << " " << Cell.Name;

    std::string Type;
    EXPECT_TRUE(File.GetState_PackageTypeFromFile(&Messages, Fixture("edge_cases.xls"), Type));
    EXPECT_EQ(Type, "QFN");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// soic_list.xls with "SOIC127P600X175-8N" in cell A3 made "SOIC127", a zero, "600X175-8N".
std::string WithZeroInFirstName() {
    std::ifstream Stream(Fixture("soic_list.xls"), std::ios::binary);
    std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
    const size_t At = Bytes.find("SOIC127P600X175-8N");
    EXPECT_NE(At, std::string::npos);
    if (At != std::string::npos) Bytes[At + 7] = '\0';
    return Bytes;
}

// Catches a wrong code or text for a workbook that fails to load, rows left behind, a duplicate
// check that ignores letter case, a zero character that silently cuts a text short, and a probe
// that checks more (or less) than the type.
TEST(PackageListFileXLS, EveryFailureHasItsCodeAndText) {
    TScratchFolder Folder;
    const struct {
        std::string FileName;
        int32_t ID;
        std::string Text;
        bool ProbeFindsType;
    } Cases[] = {
        {Fixture("no_packages.xls"), 5, "No packages found in file", false},
        {Fixture("no_type.xls"), 6,
         "No package type found in file: its cell A1 names the family (such as SOIC)", false},
        // "Pitch" and "pitch" pass; the second "Pitch" stops the load.
        {Fixture("duplicate_name.xls"), 8, "Found duplicate Field Name \"Pitch\"", true},
        {Folder.Write("text.xls", "SOIC\nName\nA\n"), 4,
         "File \"%FILE%\" is not an Excel 97-2003 workbook (.xls)", false},
        {Folder.Write("empty.xls", ""), 4, "File \"%FILE%\" is not an Excel 97-2003 workbook (.xls)", false},
        {Folder.Write("noise.xls", std::string(2048, '\xA5')), 4,
         "File \"%FILE%\" is not an Excel 97-2003 workbook (.xls)", false},
        {Folder.Path(""), 4, "Cannot read file \"%FILE%\": not a regular file", false},
        // 5.5 KB claiming 65,536 x 256 cells: refused without the memory the claim would take.
        {Fixture("oversized.xls"), 4,
         "File \"%FILE%\" is too large to read: its sheets span more cells than a package list may", false},
        // A zero character in a name: the workbook library's text would end at it.
        {Folder.Write("zero.xls", WithZeroInFirstName()), 4,
         "File \"%FILE%\" has a zero character in the text of cell A3 (row 3, column 1), where the text "
         "would "
         "be cut short: remove it",
         true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.FileName);
        TMessageManager Messages;
        TPackageListFile_XLS File;
        ASSERT_TRUE(File.LoadFromFile(nullptr, Fixture("soic_list.xls")));
        EXPECT_FALSE(File.LoadFromFile(&Messages, Case.FileName));
        ExpectOneFatal(Messages, Case.ID, WithFile(Case.Text, Case.FileName));
        EXPECT_EQ(File.PackageCount(), 0);
        EXPECT_EQ(File.PackageType(), "");

        TMessageManager ProbeMessages;
        std::string Type = "stale";
        EXPECT_EQ(File.GetState_PackageTypeFromFile(&ProbeMessages, Case.FileName, Type),
                  Case.ProbeFindsType);
        if (Case.ProbeFindsType) {
            EXPECT_EQ(Type, "SOIC");
            EXPECT_EQ(ProbeMessages.MessageItemCount(), 0);
        } else {
            ExpectOneFatal(ProbeMessages, Case.ID, WithFile(Case.Text, Case.FileName));
        }
    }
}

// Catches a damaged workbook taking the process down: its cell record makes the workbook library
// read out of bounds and crash, which must cost a message only.
TEST(PackageListFileXLS, ADamagedWorkbookGivesAMessageNotACrash) {
    const std::string FileName = Fixture("damaged.xls");
    TMessageManager Messages;
    TPackageListFile_XLS File;
    EXPECT_FALSE(File.LoadFromFile(&Messages, FileName));
    ASSERT_EQ(Messages.MessageItemCount(), 1);
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 4);
    EXPECT_EQ(Messages.GetLastMessage().rfind(
                  "Fatal Error: File \"" + FileName + "\" is a damaged Excel 97-2003 workbook (.xls)", 0),
              0u)
        << Messages.GetLastMessage();
    EXPECT_EQ(File.PackageCount(), 0);

    // The library reads the whole workbook on opening it, so the probe fails the same way.
    TMessageManager ProbeMessages;
    std::string Type;
    EXPECT_FALSE(File.GetState_PackageTypeFromFile(&ProbeMessages, FileName, Type));
    EXPECT_EQ(ProbeMessages.GetLastMessage(), Messages.GetLastMessage());
}

// Catches a missing workbook read as empty, and a probe that complains about one.
TEST(PackageListFileXLS, MissingFileIsFatalNineAndSilentInTheProbe) {
    TScratchFolder Folder;
    const std::string FileName = Folder.Path("absent.xls");
    TMessageManager Messages;
    TPackageListFile_XLS File;
    EXPECT_FALSE(File.LoadFromFile(&Messages, FileName));
    ExpectOneFatal(Messages, 9, "File \"" + FileName + "\" not found");

    TMessageManager ProbeMessages;
    std::string Type;
    EXPECT_FALSE(File.GetState_PackageTypeFromFile(&ProbeMessages, FileName, Type));
    EXPECT_EQ(ProbeMessages.MessageItemCount(), 0);
}

// The stream the child process would send: a sheet record, the cells, an end record.
class TSnapshot {
public:
    TSnapshot& Sheet(uint32_t ARows, uint32_t AColumns) { return Put({xls::eRecord_Sheet, ARows, AColumns}); }
    TSnapshot& Cell(uint32_t ARow, uint32_t AColumn, const std::string& AText) {
        CellHeader(ARow, AColumn, static_cast<uint32_t>(AText.size()));
        FBytes += AText;
        return *this;
    }
    TSnapshot& CellHeader(uint32_t ARow, uint32_t AColumn, uint32_t ALength) {
        return Put({xls::eRecord_Cell, ARow, AColumn, ALength});
    }
    TSnapshot& End(uint32_t AStatus = xls::eSnapshot_Ok) {
        xls::TSnapshotRecord Record;
        Record.Kind = xls::eRecord_End;
        Record.Status = AStatus;
        return Put(Record);
    }
    const std::string& Bytes() const { return FBytes; }

private:
    TSnapshot& Put(const xls::TSnapshotRecord& ARecord) {
        FBytes.append(reinterpret_cast<const char*>(&ARecord), sizeof ARecord);
        return *this;
    }
    std::string FBytes;
};

// Catches the parent trusting the child's stream: cells out of the sheet or out of order, a stream
// cut short, and sheets past the bounds must fail with a message before they are stored; a stream
// delivered in pieces of any size must read as a whole one.
TEST(PackageListFileXLS, TheChildsStreamIsCheckedAndBounded) {
    TSnapshot Good;
    Good.Sheet(4, 3).Cell(0, 0, "SOIC").Cell(1, 0, "Name").Cell(1, 2, "Pitch").Cell(3, 2, "1.27").End();
    TPackageListFile_XLS File;
    TMessageManager Messages;
    ASSERT_TRUE(File.LoadFromSnapshot(&Messages, "list.xls", Good.Bytes())) << Messages.GetLastMessage();
    EXPECT_EQ(NumbersOf(File), std::vector<int>{2});
    EXPECT_EQ(ValueOf(File.GetPackage(0), "Name"), "");
    EXPECT_EQ(ValueOf(File.GetPackage(0), "Pitch"), "1.27");
    EXPECT_EQ(File.FieldNames(), (Strings{"Name", "", "Pitch"}));

    std::vector<std::string> Cells;
    xls::TSnapshotReader Pieces(
        "list.xls", nullptr, [&](uint32_t ARow, uint32_t AColumn, std::string_view AText) {
            Cells.push_back(std::to_string(ARow) + ":" + std::to_string(AColumn) + "=" + std::string(AText));
        });
    for (const char Byte : Good.Bytes()) Pieces.Feed(std::string_view(&Byte, 1));
    EXPECT_TRUE(Pieces.Finish());
    EXPECT_EQ(Cells, (Strings{"0:0=SOIC", "1:0=Name", "1:2=Pitch", "3:2=1.27"}));

    const std::string Damaged = "File \"list.xls\" is a damaged Excel 97-2003 workbook (.xls)";
    // A header with 160 names and one cell on every row: each row would store 160 values.
    TSnapshot Wide;
    Wide.Sheet(65536, 160).Cell(0, 0, "SOIC");
    for (uint32_t Column = 0; Column < 160; ++Column) Wide.Cell(1, Column, "Field" + std::to_string(Column));
    for (uint32_t Row = 2; Row < 65536; ++Row) Wide.Cell(Row, 0, "1");
    Wide.End();
    const std::string TooManyCells = [] {
        TSnapshot Many;
        Many.Sheet(65536, 256);
        for (uint32_t Row = 0; Row < 4000; ++Row)
            for (uint32_t Column = 0; Column < 256; ++Column) Many.Cell(Row, Column, "x");
        return Many.End().Bytes();
    }();
    const struct {
        std::string Name;
        std::string Stream;
        std::string Text;
    } Cases[] = {
        {"cut short", Good.Bytes().substr(0, Good.Bytes().size() - 1), Damaged},
        {"nothing", "", Damaged},
        {"bytes after the end", Good.Bytes() + "x", Damaged},
        {"cell outside the sheet", TSnapshot().Sheet(3, 1).Cell(0, 1, "x").End().Bytes(), Damaged},
        {"cells out of order", TSnapshot().Sheet(3, 2).Cell(0, 1, "x").Cell(0, 0, "y").End().Bytes(),
         Damaged},
        {"a cell before the sheet", TSnapshot().Cell(0, 0, "x").Sheet(3, 1).End().Bytes(), Damaged},
        {"a sheet larger than any", TSnapshot().Sheet(65537, 1).End().Bytes(), Damaged},
        // Refused on its length, before the reader waits for (and keeps) that much text.
        {"a text longer than the bound", TSnapshot().Sheet(3, 1).CellHeader(0, 0, 0x7FFFFFFF).Bytes(),
         "File \"list.xls\" holds too much text for a package list"},
        {"too many cells", TooManyCells,
         "File \"list.xls\" holds too many cells for a package list (more than 1000000)"},
        {"too many values", Wide.Bytes(),
         "File \"list.xls\" holds more values than a package list may (over 64 MB once read)"},
        {"a cell the child could not read", TSnapshot().Sheet(3, 1).End(xls::eSnapshot_CellFailed).Bytes(),
         "Cannot read cell A1 of file \"list.xls\" (read error 0)"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TMessageManager CaseMessages;
        EXPECT_FALSE(File.LoadFromSnapshot(&CaseMessages, "list.xls", Case.Stream));
        ExpectOneFatal(CaseMessages, 4, Case.Text);
        EXPECT_EQ(File.PackageCount(), 0);
    }
}

// Catches a cell past the header's last named column read without a word, as a CSV row's value
// past its header is noted, and cells that are no values (empty or blank, or under a column without
// a name inside the header) taken for such.
TEST(PackageListFileXLS, ARowWithValuesPastItsHeaderIsNoted) {
    TSnapshot Sheet;
    Sheet.Sheet(6, 6).Cell(0, 0, "SOIC").Cell(1, 0, "Name").Cell(1, 2, "Pitch");
    Sheet.Cell(2, 0, "A").Cell(2, 1, "between").Cell(2, 2, "1.27").Cell(2, 3, "");  // within the header
    Sheet.Cell(2, 4, " ").Cell(2, 5, "\t ");                                        // blanks past it
    Sheet.Cell(3, 0, "B").Cell(3, 2, "0.65").Cell(3, 4, "extra").Cell(3, 5, " ");   // past it
    Sheet.Cell(5, 5, "far");                                                        // past it alone
    TPackageListFile_XLS File;
    TMessageManager Messages;
    ASSERT_TRUE(File.LoadFromSnapshot(&Messages, "list.xls", Sheet.End().Bytes()))
        << Messages.GetLastMessage();
    EXPECT_EQ(NumbersOf(File), (std::vector<int>{1, 2, 4}));
    std::vector<std::string> Long;
    for (const TLongRow& Row : File.LongRows())
        Long.push_back(std::to_string(Row.PackageNumber) + ": " + std::to_string(Row.Values) + " of " +
                       std::to_string(Row.Fields));
    EXPECT_EQ(Long, (Strings{"2: 5 of 3", "4: 6 of 3"}));
    EXPECT_EQ(ValueOf(File.GetPackage(1), "Pitch"), "0.65");
}

// Catches cell addresses in messages that are off by one or wrong past column Z.
TEST(PackageListFileXLS, ColumnNamesFollowTheSheetLetters) {
    EXPECT_EQ(TPackageListFile_XLS::ColumnName(0), "A");
    EXPECT_EQ(TPackageListFile_XLS::ColumnName(25), "Z");
    EXPECT_EQ(TPackageListFile_XLS::ColumnName(26), "AA");
    EXPECT_EQ(TPackageListFile_XLS::ColumnName(255), "IV");
}

}  // namespace
}  // namespace tessaly::test
