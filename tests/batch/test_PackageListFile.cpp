// Package list files: the reader factory, the reader base and comma-separated lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/PackageListFileFactory.h"
#include "batch/PackageListFile_CSV.h"
#include "batch/PackageListFile_XLS.h"
#include "core/MessageManager.h"
#include "test_PackageListFile_Support.h"

namespace tessaly::test {
namespace {

using Strings = std::vector<std::string>;

// --- factory ---

// Catches a case-sensitive extension lookup and a reader of the wrong format.
TEST(PackageListFileFactory, PicksTheReaderByExtensionInAnyLetterCase) {
    TMessageManager Messages;
    for (const char* Extension : {".CSV", ".csv", ".Csv"})
        EXPECT_NE(dynamic_cast<TPackageListFile_CSV*>(CreatePackageListFile(&Messages, Extension).get()),
                  nullptr)
            << Extension;
    for (const char* Extension : {".XLS", ".xls", ".xLs"})
        EXPECT_NE(dynamic_cast<TPackageListFile_XLS*>(CreatePackageListFile(&Messages, Extension).get()),
                  nullptr)
            << Extension;
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches a missing or wrongly worded code 10, or an extension left in its own letter case.
TEST(PackageListFileFactory, UnsupportedExtensionIsFatalTen) {
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {".xlsx", "Unsupported file extension \".XLSX\""},
        {".txt", "Unsupported file extension \".TXT\""},
        {"csv", "Unsupported file extension \"CSV\""},  // the dot is part of the key
        {"", "Unsupported file extension \"\""},
    };
    for (const auto& [Extension, Text] : Cases) {
        SCOPED_TRACE(Extension);
        TMessageManager Messages;
        EXPECT_EQ(CreatePackageListFile(&Messages, Extension), nullptr);
        ExpectOneFatal(Messages, 10, Text);
    }
}

// Catches a second registration replacing the first, and a reset that does not restore the table.
TEST(PackageListFileFactory, RegisteringAKnownExtensionKeepsTheFirstRow) {
    RegisterPackageListFileClasses();
    RegisterPackageListFileClass(".csv", &NewPackageListFile<TPackageListFile_XLS>);
    ASSERT_EQ(PackageListFileClasses().size(), 2u);
    EXPECT_NE(dynamic_cast<TPackageListFile_CSV*>(CreatePackageListFile(nullptr, ".csv").get()), nullptr);

    RegisterPackageListFileClass(".tsv", &NewPackageListFile<TPackageListFile_CSV>);
    ASSERT_EQ(PackageListFileClasses().size(), 3u);
    EXPECT_EQ(PackageListFileClasses()[2].FileExtension, ".TSV");

    RegisterPackageListFileClasses();
    ASSERT_EQ(PackageListFileClasses().size(), 2u);
    EXPECT_EQ(PackageListFileClasses()[0].FileExtension, ".CSV");
    EXPECT_EQ(PackageListFileClasses()[1].FileExtension, ".XLS");
    EXPECT_EQ(CreatePackageListFile(nullptr, ".tsv"), nullptr);
}

// --- splitting a line ---

// Catches trimming, lost empty values, quotes kept in values and commas splitting quoted text.
TEST(PackageListFileCSV, SplitsALineAtCommasOnly) {
    const std::vector<std::pair<std::string, Strings>> Cases = {
        {"", {}},
        {"a", {"a"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {",,", {"", "", ""}},
        {" a , b ", {" a ", " b "}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\",", {"", ""}},
        {"\"ab\"cd,e", {"abcd", "e"}},       // text after the closing quote is kept
        {"\"open, quote", {"open, quote"}},  // an unclosed quote runs to the end
        {"x \"y\",z", {"x \"y\"", "z"}},     // a quote inside a value is an ordinary character
        {"a\tb", {"a\tb"}},
    };
    for (const auto& [Line, Values] : Cases)
        EXPECT_EQ(TPackageListFile_CSV::SplitValues(Line, 100), Values) << Line;
    EXPECT_EQ(TPackageListFile_CSV::SplitValues("a,b,c", 2), (Strings{"a", "b"}));
    EXPECT_EQ(TPackageListFile_CSV::SplitValues("a,", 1), (Strings{"a"}));
}

// --- loading ---

// Catches wrong numbering, a dropped empty line, values stored past a short row's end, values past
// the last field name, and a mixed CR / LF / CR LF file read as the wrong lines.
TEST(PackageListFileCSV, ReadsTypeNamesAndOneNumberedPackagePerLine) {
    TMessageManager Messages;
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(&Messages, Fixture("edge_cases.csv")));
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(File.PackageType(), "Chip Array");
    ASSERT_EQ(File.PackageCount(), 5);
    EXPECT_EQ(NumbersOf(File), (std::vector<int>{1, 2, 3, 4, 5}));

    const TPackage* Short = File.GetPackage(0);
    EXPECT_EQ(NamesOf(Short), (Strings{"Name", "Pitch"}));
    EXPECT_EQ(ValueOf(Short, "Pitch"), "0.5");
    EXPECT_EQ(NamesOf(File.GetPackage(1)), Strings{});  // the empty line

    const TPackage* Quoted = File.GetPackage(2);
    EXPECT_EQ(ValueOf(Quoted, "Name"), "R3, quoted");
    EXPECT_EQ(ValueOf(Quoted, "Pitch"), "0.8");
    EXPECT_EQ(ValueOf(Quoted, "Note"), "say \"hi\"");
    EXPECT_EQ(ValueOf(Quoted, "Extra"), "x");
    EXPECT_EQ(NamesOf(Quoted).size(), 4u);  // "beyond" has no field name

    const TPackage* Trailing = File.GetPackage(3);
    EXPECT_EQ(ValueOf(Trailing, "Name"), "abcd");
    EXPECT_EQ(ValueOf(Trailing, "Note"), "");
    EXPECT_EQ(ValueOf(Trailing, "Extra"), "");

    // The last line's quote never closes: its value runs to the end of the line.
    const TPackage* Blanks = File.GetPackage(4);
    EXPECT_EQ(ValueOf(Blanks, "Name"), " R4 ");
    EXPECT_EQ(ValueOf(Blanks, "Pitch"), " 1 ");
    EXPECT_EQ(ValueOf(Blanks, "Note"), "open quote");
    EXPECT_TRUE(File.RefusedRows().empty());
}

struct TLineBreakCase {
    const char* Label;
    std::string Rows;                  // after "SOIC\nName,Note\n"
    std::vector<int> Numbers;          // of the packages
    std::vector<std::string> Names;    // their "Name" values
    std::vector<std::string> Refused;  // "number: text" of each refused row
};

// Catches a quoted value holding a line break (a spreadsheet cell of two lines) read line by line,
// making a footprint of each half, and refusals that shift the rows after them or do not say where.
TEST(PackageListFileCSV, AQuotedLineBreakRefusesTheLinesItSpans) {
    const std::string Break3To4 =
        "1: Row 3: the quoted value of field \"Name\" holds a line break and runs on to row 4; a value "
        "must fit on one line, so rows 3 to 4 make no footprint";
    const std::vector<TLineBreakCase> Cases = {
        {"in the first value", "\"S1\nX\",a\nR2,b\n", {3}, {"R2"}, {Break3To4}},
        {"at a CR LF", "\"S1\r\nX\",a\r\nR2,b\r\n", {3}, {"R2"}, {Break3To4}},
        {"after a doubled quote",
         "R1,\"say \"\"hi\"\"\nthere\"\nR2,b\n",
         {3},
         {"R2"},
         {"1: Row 3: the quoted value of field \"Note\" holds a line break and runs on to row 4; a value "
          "must fit on one line, so rows 3 to 4 make no footprint"}},
        {"over three lines, then another",
         "R1,a\nR2,\"x\n\ny\"\nR5,\"p\nq\"\nR7,c\n",
         {1, 7},
         {"R1", "R7"},
         {"2: Row 4: the quoted value of field \"Note\" holds a line break and runs on to row 6; a value "
          "must fit on one line, so rows 4 to 6 make no footprint",
          "5: Row 7: the quoted value of field \"Note\" holds a line break and runs on to row 8; a value "
          "must fit on one line, so rows 7 to 8 make no footprint"}},
        {"past the last field",
         "R1,a,\"x\ny\"\nR2,b\n",
         {3},
         {"R2"},
         {"1: Row 3: the quoted value after the last field holds a line break and runs on to row 4; a "
          "value must fit on one line, so rows 3 to 4 make no footprint"}},
        // Closed on its line, or never closed: one line, one package, as always.
        {"quotes closed on their lines", "\"R1\",\"a,b\"\nR2,x \"y\n", {1, 2}, {"R1", "R2"}, {}},
        {"a quote that never closes", "\"R1,a\nR2,b\n", {1, 2}, {"R1,a", "R2"}, {}},
    };
    TScratchFolder Folder;
    for (const TLineBreakCase& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        TMessageManager Messages;
        TPackageListFile_CSV File;
        ASSERT_TRUE(File.LoadFromFile(&Messages, Folder.Write("list.csv", "SOIC\nName,Note\n" + Case.Rows)));
        EXPECT_EQ(Messages.MessageItemCount(), 0);
        EXPECT_EQ(NumbersOf(File), Case.Numbers);
        std::vector<std::string> Names;
        for (int32_t I = 0; I < File.PackageCount(); ++I)
            Names.push_back(ValueOf(File.GetPackage(I), "Name"));
        EXPECT_EQ(Names, Case.Names);
        std::vector<std::string> Refused;
        for (const TRefusedRow& Row : File.RefusedRows())
            Refused.push_back(std::to_string(Row.PackageNumber) + ": " + Row.Text);
        EXPECT_EQ(Refused, Case.Refused);
    }
    // A load after a refusal holds only its own.
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(nullptr, Folder.Write("list.csv", "SOIC\nName\n\"a\nb\"\n")));
    EXPECT_EQ(File.RefusedRows().size(), 1u);
    ASSERT_TRUE(File.LoadFromFile(nullptr, Fixture("soic_list.csv")));
    EXPECT_TRUE(File.RefusedRows().empty());
}

// Catches a byte-order mark left in the package type, UTF-16 read as bytes and Windows-1252 text
// passed on as invalid UTF-8, in a value or in the lines above the rows.
TEST(PackageListFileCSV, DecodesByteOrderMarksAndWindows1252) {
    for (const char* Name : {"utf8_bom.csv", "utf16le_bom.csv", "utf16be_bom.csv", "cp1252.csv"}) {
        SCOPED_TRACE(Name);
        TMessageManager Messages;
        TPackageListFile_CSV File;
        ASSERT_TRUE(File.LoadFromFile(&Messages, Fixture(Name))) << Messages.GetLastMessage();
        EXPECT_EQ(File.PackageType(), "SOIC");
        ASSERT_EQ(File.PackageCount(), 2);
        EXPECT_EQ(ValueOf(File.GetPackage(0), "FootprintName"), "A");
        EXPECT_EQ(ValueOf(File.GetPackage(0), "Description"),
                  "\xC3\x98 0.3 \xC2\xB5m, coated \xE2\x80\x93 2 \xE2\x82\xAC");
        EXPECT_EQ(ValueOf(File.GetPackage(1), "Description"), "plain");

        std::string Type;
        EXPECT_TRUE(File.GetState_PackageTypeFromFile(&Messages, Fixture(Name), Type));
        EXPECT_EQ(Type, "SOIC");
    }
    // Windows-1252 is decoded line by line: the type, the field names and the field a refused row
    // names are decoded as the values are.
    TScratchFolder Folder;
    const std::string FileName =
        Folder.Write("cp1252_names.csv", "SOIC\x99\nName,Ma\xDF\nA,\x96\nB,\"p\nq\"\n");
    const std::string Measure = "Ma\xC3\x9F";
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(nullptr, FileName));
    EXPECT_EQ(File.PackageType(), "SOIC\xE2\x84\xA2");
    EXPECT_EQ(File.FieldNames(), (Strings{"Name", Measure}));
    EXPECT_EQ(ValueOf(File.GetPackage(0), Measure), "\xE2\x80\x93");
    ASSERT_EQ(File.RefusedRows().size(), 1u);
    EXPECT_NE(File.RefusedRows()[0].Text.find("of field \"" + Measure + "\""), std::string::npos)
        << File.RefusedRows()[0].Text;
    std::string Type;
    EXPECT_TRUE(File.GetState_PackageTypeFromFile(nullptr, FileName, Type));
    EXPECT_EQ(Type, "SOIC\xE2\x84\xA2");
}

// Catches a control character that is not a zero byte (a bell, an escape, a form feed) refusing the
// whole list as binary: it is a value like any other, and stays in it.
TEST(PackageListFileCSV, ControlCharactersAreValues) {
    TScratchFolder Folder;
    const std::string FileName =
        Folder.Write("list.csv", "SOIC\nName,Note\nSO8\aBEL,\x1B[31mred\f\x7F\nSO14\x01,\x1F\n");
    TMessageManager Messages;
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(&Messages, FileName)) << Messages.GetLastMessage();
    ASSERT_EQ(File.PackageCount(), 2);
    EXPECT_EQ(ValueOf(File.GetPackage(0), "Name"), "SO8\aBEL");
    EXPECT_EQ(ValueOf(File.GetPackage(0), "Note"), "\x1B[31mred\f\x7F");
    EXPECT_EQ(ValueOf(File.GetPackage(1), "Name"), "SO14\x01");
    EXPECT_EQ(ValueOf(File.GetPackage(1), "Note"), "\x1F");
}

// Catches a case-insensitive duplicate check (names differing in case are both allowed) and a
// row keeping the later of two such values.
TEST(PackageListFileCSV, NamesDifferingInCaseAreAcceptedAndTheFirstValueStays) {
    TScratchFolder Folder;
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(nullptr, Folder.Write("case.csv", "SOIC\nPitch,pitch\n1.27,0.65\n")));
    EXPECT_EQ(ValueOf(File.GetPackage(0), "PITCH"), "1.27");
}

struct TFailureCase {
    const char* Label;
    std::string Content;
    int32_t ID;
    std::string Text;     // "%FILE%" stands for the file name
    bool ProbeFindsType;  // the probe stops after the package type
    const char* ProbeType = "SOIC";
};

// Catches a wrong code or text for any load failure, rows or a type left behind by a failed load,
// a probe that checks more (or less) than the type, and a list that begins with its field names
// told that a field name is missing or repeated, where what is missing is the family's line.
TEST(PackageListFileCSV, EveryFailureHasItsCodeAndText) {
    const std::string NoPackageType =
        "No package type found in file: its first line names the family (such as SOIC) in its first value";
    const std::string NoFamilyLine =
        "No package family line in file \"%FILE%\": its first line must name the package family (such as "
        "SOIC), but it holds 4 values beginning \"Name\", \"Pitch\", \"Note\", which read as the field "
        "names; put the family on a line of its own above them";
    const std::vector<TFailureCase> Cases = {
        {"empty file", "", 5, "No packages found in file", false},
        {"type and names only", "SOIC\nName\n", 5, "No packages found in file", false},
        {"empty type", ",SOIC\nName\nA\n", 6, NoPackageType, false},
        {"blank first line", "\nName\nA\n", 6, NoPackageType, false},
        {"quoted empty type", "\"\",SOIC\nName\nA\n", 6, NoPackageType, false},
        {"two commas in the names", "SOIC\nName,,Pitch\nA\n", 7, "Missing 1 or more field names", true},
        {"comma ending the names", "SOIC\nName,\nA\n", 7, "Missing 1 or more field names", true},
        {"blank names line", "SOIC\n\nA\n", 7, "Missing 1 or more field names", true},
        {"repeated name", "SOIC\nName,Pitch,Name\nA\n", 8, "Found duplicate Field Name \"Name\"", true},
        {"names first, a package with an empty value", "Name,Pitch,Note,Code\nA,1.27,,C\nB\n", 6,
         NoFamilyLine, true, "Name"},
        {"names first, a package with a repeated value", "Name,Pitch,Note,Code\nA,1.27,1.27,C\nB\n", 6,
         NoFamilyLine, true, "Name"},
        {"a note beside the family", "SOIC,note\nName,,Pitch\nA\n", 7, "Missing 1 or more field names", true},
        {"line break in a note after the type", "SOIC,\"note\nmore\"\nName\nA\n", 4,
         "File \"%FILE%\": a quoted value on line 1 holds a line break and runs on to line 2; the package "
         "type and the field names must each fit on their line",
         true},
        {"line break in a quoted name", "SOIC\nName,\"Pi\ntch\"\nA\n", 4,
         "File \"%FILE%\": a quoted value on line 2 holds a line break and runs on to line 3; the package "
         "type and the field names must each fit on their line",
         true},
        {"zero byte in UTF-16", std::string("\xFF\xFES\0\n\0N\0\n\0\0\0", 12), 4,
         "File \"%FILE%\" is not a text file (binary data on line 3)", false},
        {"zero bytes", std::string("SO\0IC\nName\nA\n", 13), 4,
         "File \"%FILE%\" is not a text file (binary data on line 1)", false},
        {"broken UTF-8 after its mark", "\xEF\xBB\xBFSOIC\nName\nA\xFF\n", 4,
         "File \"%FILE%\" is not valid UTF-8 text (line 3)", false},
        {"odd UTF-16 length", std::string("\xFF\xFES\0\n\0N\0", 8) + "x", 4,
         "File \"%FILE%\" is not valid UTF-16 text (line 2)", false},
        {"unpaired UTF-16 surrogate", std::string("\xFF\xFES\0\x00\xD8", 6), 4,
         "File \"%FILE%\" is not valid UTF-16 text (line 1)", false},
    };
    TScratchFolder Folder;
    for (const TFailureCase& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        const std::string FileName = Folder.Write("list.csv", Case.Content);

        TMessageManager Messages;
        TPackageListFile_CSV File;
        ASSERT_TRUE(File.LoadFromFile(nullptr, Fixture("soic_list.csv")));
        EXPECT_FALSE(File.LoadFromFile(&Messages, FileName));
        ExpectOneFatal(Messages, Case.ID, WithFile(Case.Text, FileName));
        EXPECT_EQ(File.PackageCount(), 0);
        EXPECT_EQ(File.PackageType(), "");

        TMessageManager ProbeMessages;
        std::string Type = "stale";
        EXPECT_EQ(File.GetState_PackageTypeFromFile(&ProbeMessages, FileName, Type), Case.ProbeFindsType);
        if (Case.ProbeFindsType) {
            EXPECT_EQ(Type, Case.ProbeType);
            EXPECT_EQ(ProbeMessages.MessageItemCount(), 0);
        } else {
            ExpectOneFatal(ProbeMessages, Case.ID, WithFile(Case.Text, FileName));
        }
    }
}

// Catches values past the header's last field read without a word, the empty or blank values a
// spreadsheet writes at a row's end taken for more, and a long row counted wrong or its fields
// shifted.
TEST(PackageListFileCSV, ARowWithValuesPastItsHeaderIsNoted) {
    const struct {
        const char* Row;  // under the fields Name, Pitch, Note
        size_t Values;    // the row's values up to its last one not blank, when past the header
    } Cases[] = {
        {"A,1,n", 0},   {"A,1,n,,,", 0},         {"A,1,n,\"\"", 0},    {"A,1", 0},
        {"A,1,n,x", 4}, {"A,1,n,,x,,", 5},       {"A,1,n,\"x,y\"", 4}, {",,,,,,z", 7},
        {"A,1,n, ", 0}, {"A,1,n,\t, ,\" \"", 0}, {"A,1,n, ,x, ", 5},
    };
    std::string Text = "SOIC\nName,Pitch,Note\n";
    for (const auto& Case : Cases) Text += std::string(Case.Row) + "\n";
    TScratchFolder Folder;
    TMessageManager Messages;
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(&Messages, Folder.Write("list.csv", Text)));
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    std::vector<std::string> Expected;
    for (size_t Row = 0; Row < std::size(Cases); ++Row)
        if (Cases[Row].Values > 0)
            Expected.push_back(std::to_string(Row + 1) + ": " + std::to_string(Cases[Row].Values) + " of 3");
    std::vector<std::string> Long;
    for (const TLongRow& Row : File.LongRows())
        Long.push_back(std::to_string(Row.PackageNumber) + ": " + std::to_string(Row.Values) + " of " +
                       std::to_string(Row.Fields));
    EXPECT_EQ(Long, Expected);
    // A long row keeps the values of its fields.
    for (const auto& [Name, Value] :
         {std::pair{"Name", "A"}, std::pair{"Pitch", "1"}, std::pair{"Note", "n"}})
        EXPECT_EQ(ValueOf(File.GetPackage(5), Name), Value) << Name;
}

// Catches a missing file read as empty, and a probe that complains about one.
TEST(PackageListFileCSV, MissingFileIsFatalNineAndSilentInTheProbe) {
    TScratchFolder Folder;
    const std::string FileName = Folder.Path("absent.csv");
    TMessageManager Messages;
    TPackageListFile_CSV File;
    EXPECT_FALSE(File.LoadFromFile(&Messages, FileName));
    ExpectOneFatal(Messages, 9, "File \"" + FileName + "\" not found");

    TMessageManager ProbeMessages;
    std::string Type;
    EXPECT_FALSE(File.GetState_PackageTypeFromFile(&ProbeMessages, FileName, Type));
    EXPECT_EQ(ProbeMessages.MessageItemCount(), 0);
    EXPECT_FALSE(File.LoadFromFile(nullptr, ""));  // an empty path is never opened
}

// Catches a folder, a device, an oversized file or rows that would be stored at an absurd size
// being read (blocking, or exhausting memory).
TEST(PackageListFileCSV, RefusesWhatIsNotASmallRegularFile) {
    TScratchFolder Folder;
    const std::string Huge = Folder.Path("huge.csv");
    { std::ofstream(Huge, std::ios::binary) << "SOIC\n"; }
    std::filesystem::resize_file(Huge, kMaxCsvListFileBytes + 1);  // sparse: costs no disk
    // Empty rows, each a package, past what the rows may take in memory.
    std::string ManyLines = "SOIC\nName\n";
    ManyLines.append(static_cast<size_t>(kMaxPackageListRows) + 1, '\n');
    // 16,384 names and 520 rows of empty values: each row would keep the places of 16,384 values.
    std::string ManyValues = "SOIC\n";
    for (int Name = 0; Name < 16384; ++Name) ManyValues += (Name > 0 ? "," : "") + std::to_string(Name);
    ManyValues += "\n";
    for (int Row = 0; Row < 520; ++Row) ManyValues += std::string(16383, ',') + "\n";

    const std::vector<std::pair<std::string, std::string>> Cases = {
        {Folder.Path(""), "Cannot read file \"%FILE%\": not a regular file"},
        {"/dev/zero", "Cannot read file \"%FILE%\": not a regular file"},
        {Huge, "File \"%FILE%\" is too large for a package list (67108865 bytes, at most 67108864)"},
        {Folder.Write("lines.csv", ManyLines),
         "File \"%FILE%\" holds more values than a package list may (over 64 MB once read)"},
        {Folder.Write("values.csv", ManyValues),
         "File \"%FILE%\" holds more values than a package list may (over 64 MB once read)"},
    };
    for (const auto& [FileName, Text] : Cases) {
        SCOPED_TRACE(FileName);
        TMessageManager Messages;
        TPackageListFile_CSV File;
        EXPECT_FALSE(File.LoadFromFile(&Messages, FileName));
        ExpectOneFatal(Messages, 4, WithFile(Text, FileName));
    }
}

// Catches a CSV list refused for its number of rows: 100,000 packages, past the rows of an .xls
// sheet, read whole and numbered to the last.
TEST(PackageListFileCSV, AListIsBoundedByMemoryNotByItsRows) {
    TScratchFolder Folder;
    std::string Text = "SOIC\nFootprintName,Pitch\n";
    for (int Row = 1; Row <= 100000; ++Row) Text += "P" + std::to_string(Row) + ",1.27\n";
    TMessageManager Messages;
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(&Messages, Folder.Write("many.csv", Text)));
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    ASSERT_EQ(File.PackageCount(), 100000);
    EXPECT_EQ(File.GetPackage(99999)->PackageNumber(), 100000);
    std::string Name;
    EXPECT_TRUE(File.GetPackage(99999)->GetState_ValueAsString(nullptr, "FootprintName", Name, true));
    EXPECT_EQ(Name, "P100000");
}

// Catches rows of an earlier load surviving a second one, and GetPackage reading past the list.
TEST(PackageListFileCSV, ASecondLoadHoldsOnlyItsOwnRows) {
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(nullptr, Fixture("edge_cases.csv")));
    ASSERT_TRUE(File.LoadFromFile(nullptr, Fixture("soic_list.csv")));
    EXPECT_EQ(File.PackageType(), "SOIC");
    EXPECT_EQ(File.PackageCount(), 3);
    EXPECT_EQ(File.GetPackage(-1), nullptr);
    EXPECT_EQ(File.GetPackage(3), nullptr);

    std::string Type;
    ASSERT_TRUE(File.GetState_PackageTypeFromFile(nullptr, Fixture("edge_cases.csv"), Type));
    EXPECT_EQ(Type, "Chip Array");
    EXPECT_EQ(File.PackageType(), "SOIC");  // the probe leaves the loaded list alone
    EXPECT_EQ(File.PackageCount(), 3);
}

// Catches a taken row that is a copy rather than the row itself, a reader that still answers for
// it, and an index outside the list that hands anything over.
TEST(PackageListFileCSV, ATakenRowLeavesTheReader) {
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(nullptr, Fixture("soic_list.csv")));
    const TPackage* Second = File.GetPackage(1);
    const std::unique_ptr<TPackage> Taken = File.TakePackage(1);
    EXPECT_EQ(Taken.get(), Second);
    EXPECT_EQ(File.GetPackage(1), nullptr);
    EXPECT_EQ(File.TakePackage(1), nullptr);
    EXPECT_NE(File.GetPackage(2), nullptr);
    for (int32_t Index : {-1, 3}) EXPECT_EQ(File.TakePackage(Index), nullptr) << Index;
}

// Catches a sort that ignores the comparison or is not stable: 21 rows of three pitches, more than
// an insertion sort takes, which an unstable sort (std::sort) reorders within a pitch.
TEST(PackageListFileCSV, SortOrdersRowsByTheComparison) {
    const char* const Pitches[] = {"1.27", "0.8", "0.5"};
    std::string Rows;
    for (int Row = 1; Row <= 21; ++Row)
        Rows += "R" + std::to_string(Row) + "," + Pitches[(Row - 1) % 3] + "\n";
    TScratchFolder Folder;
    TPackageListFile_CSV File;
    ASSERT_TRUE(File.LoadFromFile(nullptr, Folder.Write("list.csv", "SOIC\nName,Pitch\n" + Rows)));
    File.Sort([](const TPackage& A, const TPackage& B) {
        return ValueOf(&A, "Pitch").compare(ValueOf(&B, "Pitch"));
    });
    EXPECT_EQ(NumbersOf(File),
              (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 2, 5, 8, 11, 14, 17, 20,  // 0.5, 0.8
                                1, 4, 7, 10, 13, 16, 19}));                        // 1.27
}

}  // namespace
}  // namespace tessaly::test
