// The general report: an XML document in a small fixed vocabulary (report, sections, tables,
// lists, front matter, call-backs, hyperlinks), written either as raw XML or as HTML made by an XSL
// stylesheet from the host's design-templates folder. Also the report-output settings that the
// host's report interfaces describe.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/DateTime.h"
#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"
#include "reports/ReportRows.h"

struct _xmlDoc;
struct _xmlNode;

namespace tessaly {

// A call in the wrong place ("Improperly placed ...") or a failed transformation.
class EGeneralReportException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A report file that could not be made, written or named: the file and the system's error.
class EReportFileError : public EGeneralReportException {
public:
    EReportFileError(const std::string& AFileName, int AError);
    const std::string& FileName() const { return FFileName; }
    int Error() const { return FError; }

private:
    std::string FFileName;
    int FError;
};

enum TTableOption : uint8_t { ctSpanTitleAcrossHeader, ctSuppressTitle, ctWriteNumericTotals };

class TTableOptions {
public:
    TTableOptions() = default;
    TTableOptions(std::initializer_list<TTableOption> Options) {
        for (TTableOption Option : Options) FBits |= Bit(Option);
    }
    bool Contains(TTableOption Option) const { return (FBits & Bit(Option)) != 0; }

private:
    static uint8_t Bit(TTableOption Option) { return static_cast<uint8_t>(1u << Option); }
    uint8_t FBits = 0;
};

enum TColumnDataType : uint8_t { ctNone, ctNumber };

// A cell or text value: text as given, whole numbers in decimal, reals in their shortest form.
class TReportValue {
public:
    TReportValue(std::string Text) : FText(std::move(Text)) {}
    TReportValue(const char* Text) : FText(Text ? Text : "") {}
    template <std::integral T>
    TReportValue(T Value) : FText(IntegerText(static_cast<int64_t>(Value))) {}
    TReportValue(double Value) : FText(RealText(Value)) {}
    TReportValue(long double Value) : FText(RealText(Value)) {}
    const std::string& Text() const { return FText; }

private:
    static std::string IntegerText(int64_t Value);
    static std::string RealText(long double Value);
    std::string FText;
};

// A column heading of StartTableFromStringList: the text and its data type.
struct TColumnHeading {
    std::string Text;
    TColumnDataType DataType = ctNone;
};

// Owns the XML document. FCurrentNode is the element that receives the next child: Start
// operations move it down, End operations back to the parent.
class TBaseReport {
public:
    // A new document "report" holding "title" and "resource_path" (the design-templates folder).
    TBaseReport(const std::string& Title, const std::string& Filename);
    virtual ~TBaseReport();
    TBaseReport(const TBaseReport&) = delete;
    TBaseReport& operator=(const TBaseReport&) = delete;

    // Takes the moment and writes "date", "time" and, with a file name, "filename".
    virtual void StartReport();
    // Writes "elapsed_time" since StartReport; only at the "report" level.
    virtual void EndReport();

    // The document as indented UTF-8 text.
    std::string XMLText() const;

protected:
    _xmlNode* AddElement(const std::string& Name);  // a child of the current element
    _xmlNode* AddTextElement(const std::string& Name, const std::string& Text);
    void Descend(_xmlNode* Node);
    void Ascend();
    // Raises "Improperly placed <Operation>" unless the current element is Name.
    void Require(const char* Name, const char* Operation) const;
    void WriteJumpToZarnDocument(const std::string& Str, const std::string& FullPathFileName);

    std::string FFilename;
    _xmlNode* FCurrentNode = nullptr;
    _xmlDoc* FXMLDocument = nullptr;
    TSdkDate FStartDate;
    TSdkTime FStartTime;
};

class TGeneralReport : public TBaseReport {
public:
    using TBaseReport::TBaseReport;

    void StartSection(const std::string& SectionName);
    void EndSection();
    void WriteContents();

    void StartTable(const std::string& Title, const std::vector<std::string>& ColumnHeadings,
                    TTableOptions TableOptions);
    // A titled table without headings: its title suppressed, its "columns" used for the title.
    void StartTable(const std::string& Title);
    // Nothing at all when there is no heading.
    void StartTableFromStringList(const std::string& Title, const std::vector<TColumnHeading>& ColumnHeadings,
                                  TTableOptions TableOptions);
    void EndTable();
    void StartColumns(bool UseTitle);
    void EndColumns();
    void StartColumnHeader(TColumnDataType ColumnDataType);
    void EndColumnHeader();
    void WriteTableType(const std::string& TableType);
    void StartRow(const std::string& HtmlStyle = "");
    void EndRow();
    void StartCell(const std::string& HtmlStyle = "");
    void EndCell();
    void WriteCell(const std::string& Str, const std::string& HtmlStyle = "");
    // One cell per value, each holding one "text"; styles apply by index while there are some.
    void WriteRow(const std::vector<TReportValue>& Values, const std::vector<std::string>& HtmlStyles = {});
    // The same for texts, without copies of them: a report's many message rows. A text or style
    // that repeats the one above it in its column is kept once in the document's dictionary.
    _xmlNode* WriteTextRow(std::initializer_list<std::string_view> Texts,
                           const std::vector<std::string>& HtmlStyles);
    // For a page only (see GroupRowsForStylesheet): the row as WriteTextRow writes it, unless the
    // table has a row already with the same texts in the key cells. Then only the text of
    // LabelCell (1-based) is kept, as one more row of that row's group that a transformation sees
    // but the document does not hold: a group of thousands of equal messages costs one row. The
    // raw XML of a report built so keeps only each group's first row.
    void WriteGroupedTextRow(std::initializer_list<std::string_view> Texts,
                             const std::vector<std::string>& HtmlStyles, size_t LabelCell);

    void StartList();
    void EndList();
    void StartListElement();
    void EndListElement();

    // With PreserveLines every carriage return ends a segment: a non-empty segment becomes "text"
    // followed by "linebreak"; the rest after the last one becomes a final "text".
    void WriteText(const TReportValue& Str, bool PreserveLines = false);
    void WriteLine(const std::string& Str);
    void WriteLineBreak();
    void WriteSpace();
    void WriteHorizontalLine();
    void WriteHeading(const std::string& Str);
    void WriteSectionHeading(const std::string& Str);
    void WriteError(const std::string& Str);
    void WriteImage(const std::string& FullPathFileName);
    using TBaseReport::WriteJumpToZarnDocument;
    void StartFrontMatter(const std::string& Name);
    void EndFrontMatter();
    void WriteFrontMatter(const std::string& Name, const std::string& Value);
    void StartCallBack(const std::string& Process, const std::string& Parameters,
                       const host::HostRef<host::IServerDocumentView>& View);
    void EndCallBack();
    void WriteCallBackText(const std::string& Str, const std::string& Process, const std::string& Parameters,
                           const host::HostRef<host::IServerDocumentView>& View);
    void WriteHyperlinkText(const std::string& URL, const std::string& Description, bool OpenInNewWindow);
    void WriteReportSummary(const std::string& SummaryTitle,
                            const std::vector<std::string>& ColumnSummaryType,
                            const std::vector<std::string>& ColumnName);

    // Output. Each answers the file written, or "" when nothing was written. A file that cannot be
    // made, written or (keeping earlier files) named raises EReportFileError.
    // The raw document at OutputFileName with the extension ".xml".
    std::string WriteAsXML(const std::string& OutputFileName);
    // HTML (or the stylesheet's "file_extension") at OutputFileName. A missing stylesheet shows
    // "<xsl> does not exist" and writes nothing; a broken one shows "Error using <xsl>" and raises.
    std::string WriteTransformed(const std::string& OutputFileName, const std::string& XSLFileName);
    std::string WriteToString(const std::string& XSLFileName);
    // Every available transformation in order; answers the file of the last one that wrote.
    std::string WriteToFile(const std::string& GeneratingDocumentFilename,
                            const host::HostRef<host::IReportOutputOptions>& ReportOutputOptions);
    std::string WriteToFile(
        const std::string& GeneratingDocumentFilename,
        const host::HostRef<host::IReportOutputTransformation>& ReportOutputTransformation);
    // One generated transformation with the default stylesheet.
    std::string WriteToFile(const std::string& GeneratingDocumentFilename, const std::string& ReportFileName,
                            bool Show);

protected:
    // From now on a file written keeps whatever stands at its name: it takes the first free of
    // "<name> (2)<ext>", "<name> (3)<ext>" ..., chosen as it is named, once it is whole, and the
    // output operations answer that name.
    void KeepEarlierFiles() { FKeepEarlierFiles = true; }

    // For the stylesheet only: in each table whose first column heading is AFirstHeading, the
    // rows with the same text in the cells AKeyCells (1-based) form a group, and the first row of
    // each group carries "group_size" (its group's size) while a transformation runs, and the
    // table its rows counted by the prefix of their third cell ("fatal_error_count", "error_count",
    // "warning_count") and in all ("message_count"), and "plain_rows" when every first row has the
    // cells of the table's first row (as many, with the same styles) and its cells hold only texts.
    // The raw XML never has them. Lets a stylesheet show repeated rows once, and count them, in
    // time linear in the rows.
    void GroupRowsForStylesheet(std::string AFirstHeading, std::vector<size_t> AKeyCells) {
        FGroupHeading = std::move(AFirstHeading);
        FGroupKeyCells = std::move(AKeyCells);
    }

private:
    void StartTableOf(const std::string& Title, const std::vector<TColumnHeading>& ColumnHeadings,
                      TTableOptions TableOptions);
    std::string FGroupHeading;
    std::vector<size_t> FGroupKeyCells;
    bool FKeepEarlierFiles = false;
    // The rows of WriteTextRow and WriteGroupedTextRow; they leave the document before the base
    // class frees it.
    TReportRows FRows{FXMLDocument};
    // WriteGroupedTextRow: the table its rows went into, its rows by their key, and each first
    // row's further rows, made outside the document.
    _xmlNode* FGroupedTable = nullptr;
    std::unordered_map<std::string, _xmlNode*> FGroupedRows;
    std::unordered_map<_xmlNode*, std::vector<_xmlNode*>> FGroupFurtherRows;
};

// The design-templates folder + "report_html_default.xsl".
std::string DefaultReportStylesheet();

// The extension WriteTransformed gives a file made with XSLFileName: its "file_extension"
// parameter, with its dot, else ".html" (also when the stylesheet cannot be read).
std::string StylesheetFileExtension(const std::string& XSLFileName);

// The host's test switch: reports are then written as raw XML.
bool IsTestMode();

// Report-output settings of one report: its name and its list of output transformations.
// Every operation answers the host's success or failure code; nothing escapes.
class TReportOutputOptions : public host::IReportOutputOptions {
public:
    int32_t GetReportName(std::string& Value) override;
    int32_t SetReportName(const std::string& Value) override;
    int32_t GetBitmapFile(std::string& Value) override;
    int32_t SetBitmapFile(const std::string& Value) override;
    int32_t GetBitmapFileMaskColor(int32_t& Value) override;
    int32_t SetBitmapFileMaskColor(int32_t Value) override;
    // A new transformation of these options, with Generate set, appended.
    int32_t AddOutputTransformation(host::HostRef<host::IReportOutputTransformation>& Result) override;
    int32_t GetAvailableTransformationCount(int32_t& Value) override;
    int32_t AvailableTransformations(int32_t Index,
                                     host::HostRef<host::IReportOutputTransformation>& Result) override;
    int32_t RemoveOutputTransformations() override;
    int32_t Import_FromOptionsReader(const host::HostRef<host::IOptionsReader>& Reader) override;
    int32_t Export_ToOptionsWriter(const host::HostRef<host::IOptionsWriter>& Writer) override;

private:
    std::string FReportName;
    std::string FBitmapFileName;
    std::vector<host::HostRef<host::IReportOutputTransformation>> FAvailableTransformations;
    int32_t FBitmapFileMaskColor = 0;
};

// One output of a report. Stored in the options section "ReportOptions" under the value names
// <report name>_<output name>_Generate, ..._Show and ..._XSLTFilename, every blank removed.
class TReportOutputTransformation : public host::IReportOutputTransformation {
public:
    explicit TReportOutputTransformation(const std::string& ReportName) : FReportName(ReportName) {}

    int32_t GetOutputName(std::string& Value) override;
    int32_t SetOutputName(const std::string& Value) override;
    int32_t GetGenerate(bool& Value) override;
    int32_t SetGenerate(bool Value) override;
    int32_t GetShow(bool& Value) override;
    int32_t SetShow(bool Value) override;
    int32_t GetXSLTFilename(std::string& Value) override;
    int32_t SetXSLTFilename(const std::string& Value) override;
    int32_t GetReportName(std::string& Value) override;
    int32_t GetBitmapFile(std::string& Value) override;
    int32_t SetBitmapFile(const std::string& Value) override;
    int32_t GetBitmapFileMaskColor(int32_t& Value) override;
    int32_t SetBitmapFileMaskColor(int32_t Value) override;
    int32_t Import_FromOptionsReader(const host::HostRef<host::IOptionsReader>& Reader) override;
    int32_t Export_ToOptionsWriter(const host::HostRef<host::IOptionsWriter>& Writer) override;

    // The options-store name of one of the three values ("Generate", "Show", "XSLTFilename").
    std::string ValueName(const std::string& Value) const;

private:
    std::string FOutputName;
    bool FGenerate = false;
    bool FShow = false;
    std::string FXSLTFilename;
    std::string FReportName;
    int32_t FBitmapFileMaskColor = 0;
    std::string FBitmapFileName;
};

inline constexpr const char* cReportOptionsSection = "ReportOptions";
inline constexpr const char* cDefaultReportStylesheetName = "report_html_default.xsl";
inline constexpr const char* cOpenObjectProcess = "Kestrane:OpenObject";

}  // namespace tessaly
