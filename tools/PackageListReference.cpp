#include "tools/PackageListReference.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <utility>

#include "batch/PackageListFileFactory.h"
#include "batch/controllers/ColumnMeanings.h"
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "batch/dialog/BatchDialogTables.h"
#include "core/Definitions_BaseTypes.h"
#include "core/FamilyGenerator.h"
#include "core/MessageManager.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// Read for every family by the batch and the controller base, not by the family: described once,
// in their own section.
constexpr std::array<std::string_view, 7> cEveryFamilyColumns = {
    "FootprintName", "FootprintDescription", "Manufacturer", "ManufPkgCode",
    "QuenrowCode",   "PCBLibrary",           "DrawingNote"};

constexpr const char* cNotDescribed = "(not described)";

bool IsEveryFamilyColumn(std::string_view Column) {
    return std::find(cEveryFamilyColumns.begin(), cEveryFamilyColumns.end(), Column) !=
           cEveryFamilyColumns.end();
}

// The columns a controller asked a row for, in the order of first asking, with what it read them as.
class TColumnLog : public TPackageColumnWatcher {
public:
    struct TSeen {
        std::string Column, Unit, Meaning;
        size_t Asked = 0;                       // order of first asking
        size_t Read = static_cast<size_t>(-1);  // order of first reading
    };

    void ColumnAsked(std::string_view Name) override { Find(Name); }
    void ColumnRead(std::string_view Name, std::string_view Unit, std::string_view Meaning, bool) override {
        TSeen& Seen = Find(Name);
        if (Seen.Read == static_cast<size_t>(-1)) Seen.Read = FReadCount++;
        if (Seen.Unit.empty()) Seen.Unit = Unit;
        if (Seen.Meaning.empty()) Seen.Meaning = Meaning;
    }

    const std::vector<TSeen>& Columns() const { return FColumns; }
    // In the order the controller reads them (what a row's reader reads first comes first); the
    // columns it only looks for, in the order it looks.
    std::vector<TSeen> InReadingOrder() const {
        std::vector<TSeen> Columns = FColumns;
        std::stable_sort(Columns.begin(), Columns.end(), [](const TSeen& A, const TSeen& B) {
            return A.Read != B.Read ? A.Read < B.Read : A.Asked < B.Asked;
        });
        return Columns;
    }
    const TSeen* Get(std::string_view Name) const {
        for (const TSeen& Seen : FColumns)
            if (Seen.Column == Name) return &Seen;
        return nullptr;
    }

private:
    TSeen& Find(std::string_view Name) {
        for (TSeen& Seen : FColumns)
            if (Seen.Column == Name) return Seen;
        FColumns.push_back({std::string(Name), "", "", FColumns.size()});
        return FColumns.back();
    }
    std::vector<TSeen> FColumns;
    size_t FReadCount = 0;
};

// ARow with AColumn replaced by AValue, or left out without one.
std::unique_ptr<TPackage> RowWith(const TPackage& ARow, std::string_view AColumn,
                                  const std::optional<std::string>& AValue) {
    auto Row = std::make_unique<TPackage>(ARow.PackageNumber());
    std::vector<std::string> Names;
    ARow.GetState_Names(&Names);
    for (const std::string& Name : Names)
        if (!SameText(Name, AColumn)) Row->SetState_Value(Name, *ARow.FindValue(Name));
    if (AValue) Row->SetState_Value(AColumn, *AValue);
    return Row;
}

struct TFillResult {
    bool Passed = false;
    std::vector<std::string> Messages;
    // The columns the row was refused without because another it gave needs them.
    std::set<std::string> Needed;
};

// Watches a fill for the columns the row lacks that others need, and passes the rest on to the
// reference's log, when there is one.
class TNeedsWatcher : public TPackageColumnWatcher {
public:
    TNeedsWatcher(TColumnLog* ALog, std::set<std::string>& ANeeded) : FLog(ALog), FNeeded(ANeeded) {}
    void ColumnAsked(std::string_view Name) override {
        if (FLog != nullptr) FLog->ColumnAsked(Name);
    }
    void ColumnRead(std::string_view Name, std::string_view Unit, std::string_view Meaning,
                    bool IntoPackage) override {
        if (FLog != nullptr) FLog->ColumnRead(Name, Unit, Meaning, IntoPackage);
    }
    void ColumnsNeeded(std::string_view, std::span<const std::string_view> Needed) override {
        for (std::string_view Column : Needed) FNeeded.emplace(Column);
    }

private:
    TColumnLog* FLog;
    std::set<std::string>& FNeeded;
};

// Fills a fresh controller of APackageType from ARow and calculates: passed when nothing was
// refused on the way. ALog (may be null) watches the row.
TFillResult FillAndCalculate(const std::string& APackageType, const TPackage& ARow, TColumnLog* ALog) {
    TMessageManager Messages;
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(&Messages, APackageType);
    TFillResult Result;
    if (Controller) {
        TNeedsWatcher Watcher(ALog, Result.Needed);
        ARow.SetColumnWatcher(&Watcher);
        Result.Passed = Controller->FillGeneratorFromPackage(&Messages, ARow);
        ARow.SetColumnWatcher(nullptr);
        if (TFootprintGenerator* Generator = Controller->Generator(); Result.Passed && Generator) {
            Generator->SetMessageManager(&Messages);
            Generator->CalculateEverything();
            Generator->SetMessageManager(nullptr);
            const auto* Family = dynamic_cast<const TFamilyGeneratorBase*>(Generator);
            Result.Passed = !(Family && Family->CalculationRefused());
        }
        Result.Passed = Result.Passed && Messages.ErrorCount() + Messages.FatalErrorCount() == 0;
    }
    for (int32_t I = 0; I < Messages.MessageItemCount(); ++I)
        Result.Messages.push_back(Messages.GetMessageItem(I)->MessageStr());
    return Result;
}

bool Mentions(const TFillResult& AResult, const std::string& AText) {
    for (const std::string& Message : AResult.Messages)
        if (Message.find(AText) != std::string::npos) return true;
    return false;
}

// The row was refused for lacking the column: "Field "<column>" not found", or among those another
// column it gives needs.
bool Missing(const TFillResult& AResult, const std::string& AColumn) {
    return AResult.Needed.count(AColumn) > 0 || Mentions(AResult, "Field \"" + AColumn + "\" not found");
}

// A value that reads as the unit, to see which further columns a row with the column makes the
// controller ask for.
std::string TrialValue(std::string_view AUnit) {
    if (AUnit == "M, N or L") return "N";
    if (AUnit == "True or False") return "False";
    return "1";
}

// "<X>min" gives ("X", "min"), "<X>max" ("X", "max").
std::optional<std::pair<std::string, std::string>> PairPart(const std::string& Column) {
    if (Column.size() <= 3) return std::nullopt;
    const std::string Suffix = Column.substr(Column.size() - 3);
    if (Suffix != "min" && Suffix != "max") return std::nullopt;
    return std::make_pair(Column.substr(0, Column.size() - 3), Suffix);
}

// The meaning of one bound of a pair: "Lead width (B), minimum"; a note after ";" stays last.
std::string WithBound(const std::string& Meaning, const std::string& Bound) {
    const std::string Word = Bound == "min" ? ", minimum" : ", maximum";
    const size_t Note = Meaning.find(';');
    if (Note == std::string::npos) return Meaning + Word;
    return Meaning.substr(0, Note) + Word + Meaning.substr(Note);
}

std::string Capitalised(std::string Text) {
    if (!Text.empty() && Text[0] >= 'a' && Text[0] <= 'z') Text[0] = static_cast<char>(Text[0] - 'a' + 'A');
    return Text;
}

TFamilyReference DescribeFamily(const std::string& APackageType, const TExampleList& AExamples,
                                std::vector<std::string>& AProblems) {
    TFamilyReference Family;
    Family.PackageType = APackageType;
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, APackageType);
    if (!Controller || !Controller->Generator()) {
        AProblems.push_back(APackageType + ": the factory makes no controller with a generator");
        return Family;
    }
    const TFamilyTitle Title = Controller->FamilyTitle();
    Family.Name = Title.Name;
    Family.Description = Title.Description;
    Family.Packages = Title.Packages;

    const TPackage& AExample = *AExamples.front();
    TColumnLog Log;
    const TFillResult Example = FillAndCalculate(APackageType, AExample, &Log);
    if (!Example.Passed) {
        std::string Why;
        for (const std::string& Message : Example.Messages) Why += "; " + Message;
        AProblems.push_back(APackageType + ": its example row is refused" + Why);
        return Family;
    }
    std::vector<std::unique_ptr<TPackage>> Bases;
    Bases.push_back(AExample.Clone());
    const auto Probe = [&](std::unique_ptr<TPackage> Row) {
        const size_t Known = Log.Columns().size();
        TFillResult Result = FillAndCalculate(APackageType, *Row, &Log);
        if (Log.Columns().size() > Known) Bases.push_back(std::move(Row));
        return Result;
    };
    // The columns AGiven of ARow, and the rows without one or two of them: what fails without a
    // column is required, unless it goes with another (E2t with D2t) and the row without both
    // passes. A row without some that makes the controller ask for further columns (the thermal
    // pad's ranges without its land) is kept as a base for the probes below.
    std::set<std::string> Required, MayBeEmpty;
    const auto FindRequired = [&](const TPackage& ARow, const std::vector<std::string>& AGiven) {
        std::map<std::string, TFillResult> Without;
        for (const std::string& Name : AGiven) Without[Name] = Probe(RowWith(ARow, Name, std::nullopt));
        for (const std::string& Name : AGiven) {
            if (!Missing(Without[Name], Name)) continue;
            bool WithAnother = false;
            for (const std::string& Other : AGiven) {
                if (Other == Name || Without[Other].Passed) continue;
                WithAnother = Probe(RowWith(*RowWith(ARow, Name, std::nullopt), Other, std::nullopt)).Passed;
                if (WithAnother) break;
            }
            if (WithAnother) continue;
            Required.insert(Name);
            if (!ARow.ValueExists(Name) ||
                FillAndCalculate(APackageType, *RowWith(ARow, Name, ""), nullptr).Passed)
                MayBeEmpty.insert(Name);
        }
    };
    // The columns the example row gives (a value, or an empty cell).
    std::vector<std::string> Given;
    {
        std::vector<std::string> Names;
        AExample.GetState_Names(&Names);
        for (const std::string& Name : Names)
            if (!IsEveryFamilyColumn(Name)) Given.push_back(Name);
    }
    FindRequired(AExample, Given);
    // The list's other rows: a column read only for some packages (the polarity pin of a
    // capacitor, not of a resistor) is found, and how it is needed, on the first row that reads it.
    for (size_t I = 1; I < AExamples.size(); ++I) {
        const size_t Known = Log.Columns().size();
        if (!FillAndCalculate(APackageType, *AExamples[I], &Log).Passed) continue;
        std::vector<std::string> New;
        for (size_t C = Known; C < Log.Columns().size(); ++C)
            if (AExamples[I]->FindValue(Log.Columns()[C].Column)) New.push_back(Log.Columns()[C].Column);
        if (New.empty()) continue;
        Bases.push_back(AExamples[I]->Clone());
        FindRequired(*AExamples[I], New);
    }

    // Columns asked, or read, only when others are in the row (a thermal pad, land values, a
    // complete set of fillet goals): each base row with each run of up to four of the columns
    // asked so far that it lacks, in the order they were first asked, until no further one is.
    // Texts (pin orders, names) would need values of their own kind: they are left out.
    for (size_t Known = 0; Known != Log.Columns().size();) {
        Known = Log.Columns().size();
        for (const std::unique_ptr<TPackage>& Base : Bases) {
            std::vector<TColumnLog::TSeen> Columns;
            for (const TColumnLog::TSeen& Seen : Log.Columns()) {
                const std::optional<TColumnMeaning> Common = CommonColumnMeaning(Seen.Column);
                if (Seen.Unit != "text" && !(Common && Common->Unit == "text") &&
                    !Base->ValueExists(Seen.Column))
                    Columns.push_back(Seen);
            }
            for (size_t Length = 1; Length <= 4; ++Length) {
                for (size_t First = 0; First + Length <= Columns.size(); ++First) {
                    std::unique_ptr<TPackage> Row = Base->Clone();
                    for (size_t I = First; I < First + Length; ++I)
                        Row = RowWith(*Row, Columns[I].Column, TrialValue(Columns[I].Unit));
                    FillAndCalculate(APackageType, *Row, &Log);
                }
            }
        }
    }

    std::map<std::string, TColumnMeaning, std::less<>> Own;
    const std::vector<TColumnMeaning> OwnMeanings = Controller->ColumnMeanings();
    for (const TColumnMeaning& Meaning : OwnMeanings) Own.emplace(std::string(Meaning.Column), Meaning);

    for (const TColumnLog::TSeen& Seen : Log.InReadingOrder()) {
        if (IsEveryFamilyColumn(Seen.Column)) continue;
        TReferenceColumn Column;
        Column.Column = Seen.Column;
        Column.Unit = Seen.Unit;
        const std::optional<TColumnMeaning> Common = CommonColumnMeaning(Seen.Column);
        const auto Pair = PairPart(Seen.Column);
        const TColumnLog::TSeen* Partner =
            Pair ? Log.Get(Pair->first + (Pair->second == "min" ? "max" : "min")) : nullptr;
        if (auto Found = Own.find(Seen.Column); Found != Own.end()) {
            Column.Meaning = Found->second.Meaning;
            if (!Found->second.Unit.empty()) Column.Unit = Found->second.Unit;
        } else if (!Seen.Meaning.empty()) {
            // The first field of a pair carries the meaning of both.
            Column.Meaning = Pair && Partner ? WithBound(Seen.Meaning, Pair->second) : Seen.Meaning;
        } else if (Pair && Pair->second == "max" && Partner && !Partner->Meaning.empty()) {
            Column.Meaning = WithBound(Partner->Meaning, "max");
        } else if (Common) {
            Column.Meaning = Common->Meaning;
        } else if (const auto Symbol = Pair ? CommonSymbolMeaning(Pair->first) : std::nullopt) {
            Column.Meaning = WithBound(std::string(Symbol->Meaning), Pair->second);
        }
        if (Common && !Common->Unit.empty() && Own.find(Seen.Column) == Own.end()) Column.Unit = Common->Unit;
        // A gap shows on the page, for the family's author to fill (TStoredField::Means,
        // TGeneratorController::ColumnMeanings); it keeps no family out of the reference.
        if (Column.Meaning.empty()) Column.Meaning = cNotDescribed;
        if (Column.Unit.empty()) Column.Unit = cNotDescribed;
        Column.Meaning = Capitalised(Column.Meaning);

        Column.Required = Required.count(Seen.Column) > 0;
        Column.MayBeEmpty = MayBeEmpty.count(Seen.Column) > 0;
        Family.Columns.push_back(std::move(Column));
    }
    // What a row must give first, then what it may.
    std::stable_partition(Family.Columns.begin(), Family.Columns.end(),
                          [](const TReferenceColumn& Column) { return Column.Required; });
    if (const TFamilyGeneratorBase* Generator = Controller->Generator()->AsFamilyGenerator()) {
        for (const TChainTestText& Test : Generator->ChainTests())
            Family.Tests.push_back({std::string(Test.When), std::string(Test.Means)});
        for (const TPairReading& Pair : Generator->PairReadings())
            Family.Pairs.push_back({std::string(Pair.Min), std::string(Pair.Max),
                                    Pair.Kind == TPairReadingKind::eCompared    ? "compared"
                                    : Pair.Kind == TPairReadingKind::eEitherWay ? "either way round"
                                                                                : "a signed tolerance",
                                    std::string(Pair.Why)});
    }
    return Family;
}

// The anchor a Markdown viewer gives the heading Text: lower case, blanks as "-".
std::string Anchor(const std::string& Text) {
    std::string Result;
    for (char Ch : LowerCase(Text)) {
        if (Ch == ' ')
            Result += '-';
        else if ((Ch >= 'a' && Ch <= 'z') || (Ch >= '0' && Ch <= '9') || Ch == '-' || Ch == '_')
            Result += Ch;
    }
    return Result;
}

// Text as a JSON string literal.
std::string JsonString(std::string_view AText) {
    static constexpr char cHex[] = "0123456789abcdef";
    std::string Result = "\"";
    for (const char Ch : AText) {
        const auto Byte = static_cast<unsigned char>(Ch);
        if (Ch == '"' || Ch == '\\') {
            Result += '\\';
            Result += Ch;
        } else if (Byte < 0x20) {
            Result += "\\u00";
            Result += cHex[Byte >> 4];
            Result += cHex[Byte & 0xF];
        } else {
            Result += Ch;
        }
    }
    return Result + '"';
}

std::string ColumnJson(const TReferenceColumn& AColumn) {
    return "{\"column\": " + JsonString(AColumn.Column) + ", \"meaning\": " + JsonString(AColumn.Meaning) +
           ", \"unit\": " + JsonString(AColumn.Unit) +
           ", \"required\": " + JsonString(RequirementText(AColumn)) + "}";
}

// The library each naming method writes a row's footprint into.
constexpr std::array<std::string_view, cNamingMethodCount> cNamingMethodLibraries = {
    "the host's current library (opened with `--open`)",
    "the host's current library",
    "the host's current library",
    "one per list file: `<output>/<list file name>.PcbLib`",
    "one per footprint: `<output>/<footprint name>.PcbLib`",
    "`<output>/<PCBLibrary>.PcbLib`; with Manufacturer \"IPC Code\" in the IPC-7350 series folders",
    "as the one before, rows of other manufacturers than \"IPC Code\" left out",
    "`<output>/<PCBLibrary>.PcbLib`",
    "`<output>/<package type folder>/<footprint name>.PcbLib`",
    "`<output>/<Manufacturer>/<Manufacturer> Footprints.PcbLib`",
    "`<output>/<Manufacturer>/<footprint name>.PcbLib`",
};

}  // namespace

TExampleLists ExampleLists(const std::string& AFolder) {
    std::vector<fs::path> Files;
    std::error_code Error;
    for (fs::directory_iterator It(AFolder, Error), End; !Error && It != End; It.increment(Error))
        if (It->is_regular_file()) Files.push_back(It->path());
    std::sort(Files.begin(), Files.end());
    TExampleLists Lists;
    for (const fs::path& File : Files) {
        std::unique_ptr<TPackageListFile> Reader = CreatePackageListFile(nullptr, File.extension().string());
        if (!Reader || !Reader->LoadFromFile(nullptr, File.string()) || Reader->PackageCount() == 0) continue;
        const std::string Type = UpperCase(Reader->PackageType());
        if (Lists.count(Type) > 0) continue;
        TExampleList& Rows = Lists[Type];
        for (int32_t I = 0; I < Reader->PackageCount(); ++I) Rows.push_back(Reader->GetPackage(I)->Clone());
    }
    return Lists;
}

std::map<std::string, std::unique_ptr<TPackage>> ExampleRows(const std::string& AFolder) {
    std::map<std::string, std::unique_ptr<TPackage>> Rows;
    for (auto& [Type, List] : ExampleLists(AFolder)) Rows.emplace(Type, std::move(List.front()));
    return Rows;
}

std::vector<TFamilyReference> DescribeRegisteredFamilies(const TExampleLists& AExamples,
                                                         std::vector<std::string>& AProblems) {
    std::vector<TFamilyReference> Families;
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses()) {
        const auto Example = AExamples.find(Entry.PackageType);
        if (Example == AExamples.end() || Example->second.empty()) {
            AProblems.push_back(Entry.PackageType + ": no example package list in examples/csv/ names it");
            continue;
        }
        Families.push_back(DescribeFamily(Entry.PackageType, Example->second, AProblems));
    }
    return Families;
}

std::vector<TReferenceColumn> EveryFamilyColumns() {
    std::vector<TReferenceColumn> Columns;
    for (std::string_view Name : cEveryFamilyColumns) {
        TReferenceColumn Column;
        Column.Column = std::string(Name);
        if (const std::optional<TColumnMeaning> Meaning = CommonColumnMeaning(Name)) {
            Column.Meaning = std::string(Meaning->Meaning);
            Column.Unit = std::string(Meaning->Unit);
        }
        // The description's column must be there; the note is never needed; the names and
        // libraries are needed when the naming method takes them.
        Column.Required = Column.MayBeEmpty = Name == "FootprintDescription";
        Column.ByNamingMethod = !Column.Required && Name != "DrawingNote";
        Columns.push_back(std::move(Column));
    }
    return Columns;
}

std::string RequirementText(const TReferenceColumn& AColumn) {
    if (AColumn.ByNamingMethod) return "by the naming method";
    if (!AColumn.Required) return "no";
    return AColumn.MayBeEmpty ? "yes (the cell may be empty)" : "yes";
}

namespace {

// The reference as headings, paragraphs and tables whose texts carry Markdown's inline marks
// (`code`, [text](#anchor)); one writer makes the Markdown page, another the HTML page.
class TPageWriter {
public:
    virtual ~TPageWriter() = default;
    // Anchors: the names links use for the heading; the first is the one Markdown gives it.
    virtual void Heading(int Level, const std::string& Text, const std::vector<std::string>& Anchors) = 0;
    virtual void Comment(const std::string& Text) = 0;
    // Lines of one paragraph, broken where the Markdown page breaks them.
    virtual void Paragraph(const std::vector<std::string>& Lines) = 0;
    virtual void Table(const std::vector<std::string>& Header,
                       const std::vector<std::vector<std::string>>& Rows) = 0;
};

class TMarkdownWriter : public TPageWriter {
public:
    void Heading(int Level, const std::string& Text, const std::vector<std::string>&) override {
        Line(std::string(static_cast<size_t>(Level), '#') + " " + Text);
        Line();
    }
    void Comment(const std::string& Text) override {
        Line("<!-- " + Text + " -->");
        Line();
    }
    void Paragraph(const std::vector<std::string>& Lines) override {
        for (const std::string& Text : Lines) Line(Text);
        Line();
    }
    void Table(const std::vector<std::string>& Header,
               const std::vector<std::vector<std::string>>& Rows) override {
        Row(Header);
        std::string Rule = "|";
        for (size_t I = 0; I < Header.size(); ++I) Rule += "---|";
        Line(Rule);
        for (const std::vector<std::string>& Cells : Rows) Row(Cells);
        Line();
    }
    std::string Text;

private:
    void Line(const std::string& AText = "") { Text += AText + "\n"; }
    void Row(const std::vector<std::string>& Cells) {
        std::string Row = "|";
        for (const std::string& Cell : Cells) Row += " " + Cell + " |";
        Line(Row);
    }
};

std::string HtmlEscaped(std::string_view AText) {
    std::string Result;
    for (const char Ch : AText) {
        switch (Ch) {
            case '&':
                Result += "&amp;";
                break;
            case '<':
                Result += "&lt;";
                break;
            case '>':
                Result += "&gt;";
                break;
            case '"':
                Result += "&quot;";
                break;
            default:
                Result += Ch;
        }
    }
    return Result;
}

// A text with Markdown's inline marks as HTML: `code` and [text](#anchor); the rest escaped.
std::string HtmlInline(std::string_view AText) {
    std::string Result;
    size_t At = 0;
    while (At < AText.size()) {
        if (AText[At] == '`') {
            const size_t End = AText.find('`', At + 1);
            if (End != std::string_view::npos) {
                Result += "<code>" + HtmlEscaped(AText.substr(At + 1, End - At - 1)) + "</code>";
                At = End + 1;
                continue;
            }
        } else if (AText[At] == '[') {
            const size_t Close = AText.find("](", At);
            const size_t End = Close == std::string_view::npos ? Close : AText.find(')', Close);
            if (End != std::string_view::npos) {
                Result += "<a href=\"" + HtmlEscaped(AText.substr(Close + 2, End - Close - 2)) + "\">" +
                          HtmlInline(AText.substr(At + 1, Close - At - 1)) + "</a>";
                At = End + 1;
                continue;
            }
        }
        Result += HtmlEscaped(AText.substr(At, 1));
        ++At;
    }
    return Result;
}

class THtmlWriter : public TPageWriter {
public:
    void Heading(int Level, const std::string& AText, const std::vector<std::string>& Anchors) override {
        const std::string Tag = "h" + std::to_string(Level);
        std::string Line = "<" + Tag;
        if (!Anchors.empty()) Line += " id=\"" + HtmlEscaped(Anchors.front()) + "\"";
        Line += ">";
        for (size_t I = 1; I < Anchors.size(); ++I) Line += "<a id=\"" + HtmlEscaped(Anchors[I]) + "\"></a>";
        if (Level == 1 && Title.empty()) Title = AText;
        Body += Line + HtmlInline(AText) + "</" + Tag + ">\n";
    }
    // The build writes this page, not a script.
    void Comment(const std::string&) override {
        Body +=
            "<!-- Written by the build (tessaly-package-lists --html) from the registered families: do "
            "not edit. -->\n";
    }
    void Paragraph(const std::vector<std::string>& Lines) override {
        std::string Joined;
        for (const std::string& Line : Lines) Joined += (Joined.empty() ? "" : " ") + Line;
        Body += "<p>" + HtmlInline(Joined) + "</p>\n";
    }
    void Table(const std::vector<std::string>& Header,
               const std::vector<std::vector<std::string>>& Rows) override {
        Body += "<table>\n<tr>";
        for (const std::string& Cell : Header) Body += "<th>" + HtmlInline(Cell) + "</th>";
        Body += "</tr>\n";
        for (const std::vector<std::string>& Cells : Rows) {
            Body += "<tr>";
            for (const std::string& Cell : Cells) Body += "<td>" + HtmlInline(Cell) + "</td>";
            Body += "</tr>\n";
        }
        Body += "</table>\n";
    }
    std::string Page() const {
        return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
               HtmlEscaped(Title) +
               "</title>\n<style>body{font-family:sans-serif;margin:2em;max-width:70em}"
               "table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:2px 6px;"
               "text-align:left;vertical-align:top}th{background:#eee}</style></head>\n<body>\n" +
               Body + "</body></html>\n";
    }

private:
    std::string Title;
    std::string Body;
};

// The template of the batch dialog whose list is of APackageType, or null.
const TPackageListTemplate* TemplateOf(const std::string& APackageType) {
    for (const TPackageListTemplate& Template : PackageListTemplates)
        if (SameText(Template.PackageType, APackageType)) return &Template;
    return nullptr;
}

std::vector<std::string> ColumnRow(const TReferenceColumn& Column) {
    return {"`" + Column.Column + "`", Column.Meaning, Column.Unit, RequirementText(Column)};
}

void WriteReference(const std::vector<TFamilyReference>& AFamilies, TPageWriter& Page) {
    const std::vector<std::string> ColumnHeader = {"column", "meaning", "unit", "required"};

    Page.Heading(1, "Package list columns", {"package-list-columns"});
    Page.Comment(
        "Generated from the registered families by tessaly-package-lists: do not edit. "
        "scripts/make-package-lists.sh rewrites it; a test compares it.");
    Page.Paragraph({
        "A package list names its family in its first cell, the names of its columns in its second row",
        "(in any order, letter case ignored), and one package per following row: a `.csv` file, or the",
        "first sheet of an `.xls` workbook. Lengths are millimetres, with \".\" or the user's decimal",
        "separator; whole numbers may also be hexadecimal (\"0x10\" is 16). An empty cell is a value the",
        "row does not give. A row that lacks a required column, or holds a value that does not read as its",
        "unit (a column its form of package does not use is not read), is reported with its file, row and",
        "column and makes no footprint; so is a row whose values cannot make a right footprint: a pair",
        "<X>min, <X>max that its family compares (its section names them) given turned round, its minimum",
        "above its maximum, or with a bound below 0 that changes a size, a negative size or count, a land",
        "or hole smaller than the host's unit (1/10000 mil), a 3D body that would stand upside down or have",
        "no size. A pair that turned round writes the same footprint is taken as the row gives it, and a",
        "value of 0 or less means what the family's section says. What is drawn otherwise than the row or",
        "the footprint's name says (a thermal pad left out, silkscreen over copper, a body past the",
        "courtyard) is warned. The other rows still make their footprints. An odd pin count on a family",
        "of two rows puts the extra pin in the second row. The sections after the families' table say",
        "more of each.",
    });
    Page.Paragraph({
        "The batch dialog's \"Open Template...\" opens the template that a family's section names (in the",
        "folder \"Templates\" beside the plug-in): its 'Data' sheet is a list ready to fill in, with example",
        "packages, its 'Legend' sheet explains the columns.",
    });
    std::vector<std::vector<std::string>> Families;
    for (const TFamilyReference& Family : AFamilies)
        Families.push_back(
            {"`" + Family.PackageType + "`",
             "[" + Family.Name + "](#" + Anchor(Family.PackageType) + ") " + Family.Description,
             Family.Packages});
    Page.Table({"first cell", "family", "packages"}, Families);

    Page.Heading(2, "Density levels", {"density-levels"});
    Page.Paragraph(
        {"The column \"DensityLevel\" takes a letter, which also ends every calculated footprint name:"});
    const std::array<std::string_view, 3> Protrusions = {"most", "nominal", "least"};
    std::vector<std::vector<std::string>> Levels;
    for (size_t Level = 0; Level < DensityLevelLetters.size(); ++Level)
        Levels.push_back({"`" + std::string(1, DensityLevelLetters[Level]) + "`",
                          std::string(Protrusions[Level]), std::string(DensityLevelNames[Level])});
    Page.Table({"letter", "land protrusion", "IPC-7351"}, Levels);

    Page.Heading(2, "Names and libraries", {"names-and-libraries"});
    Page.Paragraph({
        "The parameter \"NamingMethod\" of \"BatchPCBLibCreate\" picks the column that names each footprint",
        "and the library it goes into. An empty name cell gives the calculated IPC-7351 name. The columns",
        "a method needs are required in every row; the others may be left out.",
    });
    std::vector<std::vector<std::string>> Methods;
    for (size_t Method = 0; Method < cNamingMethodCount; ++Method)
        Methods.push_back({"`" + std::string(NamingMethodToText(static_cast<TNamingMethod>(Method))) + "`",
                           "\"" + std::string(NamingMethodNameColumns[Method]) + "\"",
                           std::string(cNamingMethodLibraries[Method])});
    Page.Table({"\"NamingMethod\"", "footprint name", "library"}, Methods);
    Page.Paragraph({
        "A library named after a value loses the value's last extension, as a new library that the",
        "wizard names after a footprint does: the footprint \"R0402.5\" lands in `R0402.PcbLib`, and",
        "\"R0402.6\" in that same library; a \"PCBLibrary\" of \"Sub/Mine.lib\" gives `Sub/Mine.PcbLib`.",
        "A list file loses only its own extension (`my.parts.csv` gives `my.parts.PcbLib`), and a",
        "manufacturer's library is `<Manufacturer> Footprints.PcbLib`, dots and all.",
    });

    Page.Heading(2, "Columns of every family", {"columns-of-every-family"});
    std::vector<std::vector<std::string>> Every;
    for (const TReferenceColumn& Column : EveryFamilyColumns()) Every.push_back(ColumnRow(Column));
    Page.Table(ColumnHeader, Every);

    Page.Heading(2, "Values a row may give", {"values-a-row-may-give"});
    Page.Paragraph({
        "A column that the list's family does not read (a misspelt \"Pich\", a \"Pitch \" with a trailing",
        "blank) is warned once per file, with the nearest column the family knows. A column that the row's",
        "form of package does not use (\"PitchD\" beside \"Pitch\", a package value beside the land value",
        "that replaces it, half of a paste group) is not read at all, whatever it holds: no error, no",
        "warning.",
    });
    Page.Paragraph({
        "A value no package can have is refused on its row, naming its column and the value as the row wrote",
        "it: a length below zero (only fillet goals, `Periphery`, the mask expansions, a few offsets and the",
        "bounds of a pair, which are checked as their pair is read, below, may be negative), a count below",
        "zero (but the thermal via counts, where 0 or less means \"from the pad size\", and PSON's paste",
        "fill counts), a number that is not finite or does not read (\"abc\"; \"1,5\" reads only where the",
        "user's decimal separator, as LC_ALL, LC_NUMERIC or LANG name it, is a comma, while \"1.5\" reads",
        "everywhere), a length beyond the host's coordinates (about \u00b15,000 mm), and a land, pad or hole",
        "that comes out smaller than the host's unit (1/10000 mil). A whole number may also be written in",
        "hexadecimal: \"0x10\", \"x10\" and \"$10\" are 16. An angle below zero is a direction (CAN's",
        "`Alpha` of -45 is 315).",
    });
    Page.Paragraph({
        "A value the row gives in place of a calculated one (a land size `X` for the ball size, say) is",
        "checked as given. A solder fillet goal that does not read is named in its error, and the row's",
        "footprint is made with the calculated goals, as with the warning \"Has one or more invalid Solder",
        "Fillet values.  Using calculated Solder Fillet values.\"; a goal that the row's land values replace",
        "is not read. A SOT143/343 row may give `PitchOffset` in place of `Pitch1`, and may leave out",
        "`LargePinLocation` (the large lead is then at A); a CQFP or CFP row may give `A2max` beside `Amax`,",
        "which it reads where `Amax` is missing.",
    });
    Page.Heading(2, "Pairs of bounds", {"pairs-of-bounds"});
    Page.Paragraph({
        "A pair `<X>min`, `<X>max` is compared unless, turned round (its minimum above its maximum), it",
        "writes the same footprint on every row of its family. A row that gives a compared pair turned round",
        "is refused, naming both columns (\"Invalid range in fields Emin and Emax: the minimum 4.00 is above",
        "the maximum 3.80\"), in a list and on the wizard's pages alike, and makes no footprint. Where one",
        "bound alone sizes something (a body drawn to `Dmax`, a hole from `Bmax`, a land span trimmed to",
        "`Emax`), the pair is compared, since turned round it would draw the part smaller than the row says",
        "it can be; so is a pair one bound of which the calculation reads on its own beside the pair's",
        "tolerance (SOIC's outer land span from `Hmin`).",
    });
    Page.Paragraph({
        "The wizard's pages compare a pair only where they show both its bounds: a bound that no page",
        "shows never holds a value typed beside it, and follows it where it passes it (DPAK's pages show",
        "`Dmax` alone: a body typed shorter than the stored `Dmin` takes `Dmin` down with it), unless",
        "the pair's own test gives it a meaning of its own. Each family's section names the pairs its",
        "pages do not compare.",
    });
    Page.Paragraph({
        "A pair read only as its mean, or as a tolerance that only a root-sum-square takes, is read either",
        "way round: it makes the same footprint either way and is taken as the row gives it (a BGA row's",
        "`Dmin` 13.1 beside `Dmax` 12.9 makes the footprint of 12.9 beside 13.1). A pair that the family",
        "reads only as an equality, or not at all, is taken as it stands too, and is not listed. The one",
        "exception is the wire-wound `TW`, a tolerance that its tables run below zero: turned round, it is",
        "taken as such a tolerance, which its side goal takes as the first row of its table (a signed",
        "tolerance).",
    });
    Page.Paragraph({
        "However a pair is read, a bound the row gave below 0 that changes a size is refused, naming it. A",
        "pair is not compared where the family's own test gives a value of 0 or less a meaning (a thermal",
        "pad of 0.01 or less is none, a `cmax` of 0 or less means round leads, a range of 0 or less gives",
        "way to the next rule): there its values mean what the family's table of values that the calculation",
        "reads as \"none\" says. Each family's section lists the pairs its calculation compares, reads",
        "either way round or takes as a signed tolerance, and why; a test turns every pair of every example",
        "row and holds that list to the footprints written.",
    });
    Page.Heading(2, "What is refused and what is warned", {"what-is-refused-and-what-is-warned"});
    Page.Paragraph({
        "A row whose values cannot make a footprint (a pitch not above the lead width, a count the family",
        "does not take, a lead's drill as wide as its land's narrow side, also where the pitch trims the",
        "land, drills of different leads, or a lead's drill and a mounting hole, that touch or overlap,",
        "lands of different pins that overlap by more than a tenth of the narrower land's width, a pin list",
        "that leaves out every pin, a ball map that leaves no ball) gets an error naming its columns, and no",
        "footprint; a mounting hole keeps its documented size. A value the calculation cannot use says",
        "why (\"the can diameter Dmax must be above 0\"). An error always means no footprint for its row:",
        "CAN-FM's flange ends that its body is too short for (\"Dmax must be greater than Qref, error",
        "calculating R3\", with its columns), a grid array's ball list in error, a SOT143/343 large lead "
        "that",
        "names no pin. A refused row gets its refusal alone: nothing is warned of the footprint it does not",
        "make, and a warning grouped over several rows counts only the rows made with it.",
    });
    Page.Paragraph({
        "Lands that reach past the courtyard, or overlap by no more than that tenth (the corners of",
        "neighbouring sides, as in the examples `LCC127P2413X2413X254-68M`, by 0.051 mm, and",
        "`PQFN50P500X500X100_HS-33M`, by 0.026 mm), are warned, naming every such land or pair and the depth",
        "(the first few and how many more); so are lands of different pins that touch, with no copper",
        "between them (0.00001 mm apart or overlapping, at the most, as the example `DFN65P100X45-3M`'s",
        "lands 1 and 2, each 0.35 mm wide at a pitch of 0.35 mm: \"its lands \"1\" and \"2\" touch",
        "on the top layer\"). The courtyard is its closed outline of lines and arcs (a circle where",
        "they are all of one circle), not the origin cross drawn on its layer. Where the calculated",
        "inner land span (G) of a gull-wing or flat-pack part comes out smaller than its body, the lands",
        "would reach under the body: they are pulled back to its edge and warned \"Pads are trimmed to",
        "prevent from extending under body\", whatever the pitch.",
    });
    Page.Heading(2, "What was drawn", {"what-was-drawn"});
    Page.Paragraph({
        "What was drawn is checked before the footprint is written, as it is written: a 3D body that would",
        "stand upside down, or has no height, radius or area, refuses the row, naming the columns that gave",
        "it. Body heights are written on a 0.01 mm grid, so a standoff of 1.005 below a height of 1.009 is a",
        "body of no height, and refused. A row that gives `Amax` 0 and a standoff of 0, or no height at all,",
        "keeps a flat body of height 0.",
    });
    Page.Paragraph({
        "A footprint drawn otherwise than its name or row says is made and warned, and the report types",
        "the warning \"Calculation Problem\": a thermal pad its name counts and the drawing left out (\"...",
        "it has no thermal pad, although its name counts one\"), silkscreen over a land's copper (the",
        "bumpers of the first BQFP example cross lands 9, 10, 26, 27, 43, 44, 60 and 61), a 3D body or an",
        "assembly outline past the courtyard (the sixth PSON example's body, by 0.055 mm, at the least",
        "density level), pads other than the name and description count (a BGA row whose `Rows` and",
        "`Columns` make more balls than its `PinCount`: \"... it has 81 pads, although its name counts 64",
        "(columns PinCount, Rows, Columns)\"), a grid array's `D1ave` or `E1ave` that is not the span of its",
        "rows or columns at the pitch (the pads and the 3D model's balls lie on the pitch all the same:",
        "\"Field \"D1ave\": 3.5 is not 2.5, the span of the grid's rows (6 at a pitch of 0.5) ...\"), and a",
        "silkscreen outline that lines of no length leave",
        "short, or that the calculation left out for want of room. No track or arc of no length is drawn,",
        "on any layer; where the row's own `R1` or `R2` of 0 gives the outline such lines, the warning",
        "names them (\"... its silkscreen outline has no length: fields \"R1\" and \"R2\" are 0\"), else it",
        "says \"... there was no room for its silkscreen outline\", naming the columns that size and place",
        "it: a DPAK whose lead pads come within 0.8 mm of its tab pad. The small chips, chip arrays and DFN",
        "packages whose lands leave no room draw no outline by design, without a word, and so do BGA and",
        "LGA packages whose outline would come within 0.25 mm of their pads. The pads a name",
        "counts are the family's: its leads (absent pins among them where its name counts them, as SOIC,",
        "SOP, SOJ, CFP, SON and PSON do; DPAK's name leaves out only the leads it really trims) and the",
        "thermal pad or tab where the name counts one; QFN's power bars are drawn besides.",
    });
    Page.Heading(2, "Columns a message names", {"columns-a-message-names"});
    Page.Paragraph({
        "Every message names the row's own columns that made it, and no column the row did not give: a land",
        "overlap names the row's columns that placed those lands, a body column among them. A column a row",
        "must give because it gave another is named with the one that needs it, one message for each column",
        "given (\"E2max is given, so E2min, D2min and D2max are needed\"; an FM row whose `O1min` makes it a",
        "two-row part: \"O1min is given, so H4min and H4max are needed\").",
    });

    for (const TFamilyReference& Family : AFamilies) {
        // Links name a family by its first cell, the batch dialog's help by its name or first cell,
        // the wizard's help by its name.
        std::vector<std::string> Anchors = {Anchor(Family.PackageType)};
        for (const std::string& Name : {Family.PackageType, Family.Name})
            if (!Name.empty() && std::find(Anchors.begin(), Anchors.end(), Name) == Anchors.end())
                Anchors.push_back(Name);
        Page.Heading(2, Family.PackageType, Anchors);
        const TPackageListTemplate* Template = TemplateOf(Family.PackageType);
        Page.Paragraph(
            {Family.Name + ": " + Family.Description + ". First cell: `" + Family.PackageType +
             "`. Packages: " + Family.Packages + ". " +
             (Template ? "Template: \"" + std::string(Template->FileName) + "\"." : "No template.")});
        std::vector<std::vector<std::string>> Columns;
        for (const TReferenceColumn& Column : Family.Columns) Columns.push_back(ColumnRow(Column));
        Page.Table(ColumnHeader, Columns);
        if (!Family.Pairs.empty()) {
            Page.Paragraph(
                {"How its calculation reads its pairs of bounds (see [Pairs of bounds](#pairs-of-bounds)):"});
            std::vector<std::vector<std::string>> Pairs;
            for (const TReferencePair& Pair : Family.Pairs)
                Pairs.push_back({"`" + Pair.Min + "`/`" + Pair.Max + "`", Pair.Reading, Pair.Why});
            Page.Table({"pair", "read", "why"}, Pairs);
        }
        if (!Family.NotComparedOnPages.empty()) {
            std::string Listed;
            for (const auto& [Min, Max] : Family.NotComparedOnPages)
                Listed += (Listed.empty() ? "" : ", ") + ("`" + Min + "`/`" + Max + "`");
            Page.Paragraph({"Not compared on the wizard's pages, which do not show both bounds of each: " +
                            Listed + "."});
        }
        if (Family.Tests.empty()) continue;
        Page.Paragraph({"Values that the calculation reads as \"none\", as not given, or as the cue for",
                        "its next rule:"});
        std::vector<std::vector<std::string>> Tests;
        for (const TReferenceTest& Test : Family.Tests) Tests.push_back({Test.When, Test.Means});
        Page.Table({"values", "the footprint"}, Tests);
    }
}

}  // namespace

std::string PackageListsMarkdown(const std::vector<TFamilyReference>& AFamilies) {
    TMarkdownWriter Page;
    WriteReference(AFamilies, Page);
    return Page.Text;
}

std::string PackageListsHtml(const std::vector<TFamilyReference>& AFamilies) {
    THtmlWriter Page;
    WriteReference(AFamilies, Page);
    return Page.Page();
}

std::string PackageListsJson(const std::vector<TFamilyReference>& AFamilies) {
    const auto Columns = [](const std::vector<TReferenceColumn>& AColumns) {
        std::string Text = "[";
        for (size_t I = 0; I < AColumns.size(); ++I)
            Text += std::string(I == 0 ? "\n" : ",\n") + "      " + ColumnJson(AColumns[I]);
        return Text + "]";
    };
    std::string Text =
        "{\n  \"everyFamilyColumns\": " + Columns(EveryFamilyColumns()) + ",\n  \"families\": [";
    for (size_t I = 0; I < AFamilies.size(); ++I) {
        const TFamilyReference& Family = AFamilies[I];
        Text += std::string(I == 0 ? "\n" : ",\n") +
                "    {\"packageType\": " + JsonString(Family.PackageType) +
                ", \"name\": " + JsonString(Family.Name) +
                ", \"description\": " + JsonString(Family.Description) +
                ", \"packages\": " + JsonString(Family.Packages) +
                ",\n     \"columns\": " + Columns(Family.Columns) + "}";
    }
    return Text + "]\n}\n";
}

}  // namespace tessaly
