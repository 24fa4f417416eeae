#include "reports/GeneralReport.h"

#include <fcntl.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xpathInternals.h>
#include <libxslt/documents.h>
#include <libxslt/extensions.h>
#include <libxslt/imports.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cassert>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "core/host/VFS.h"
#include "host/files/FileSystem.h"
#include "host/files/TestPoints.h"
#include "reports/ReportRows.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

const xmlChar* X(const char* Text) { return reinterpret_cast<const xmlChar*>(Text); }
const xmlChar* X(const std::string& Text) { return X(Text.c_str()); }

std::string FromXml(const xmlChar* Text) { return Text ? reinterpret_cast<const char*>(Text) : ""; }

// Collects the messages of libxml2 and libxslt while alive; the earlier handlers come back after.
class TXmlErrorCapture {
public:
    TXmlErrorCapture()
        : FOldStructured(xmlStructuredError),
          FOldStructuredContext(xmlStructuredErrorContext),
          FOldGeneric(xmlGenericError),
          FOldGenericContext(xmlGenericErrorContext),
          FOldXslt(xsltGenericError),
          FOldXsltContext(xsltGenericErrorContext) {
        xmlSetStructuredErrorFunc(this, &OnStructured);
        xmlSetGenericErrorFunc(this, &OnGeneric);
        xsltSetGenericErrorFunc(this, &OnGeneric);
    }
    ~TXmlErrorCapture() {
        xmlSetStructuredErrorFunc(FOldStructuredContext, FOldStructured);
        xmlSetGenericErrorFunc(FOldGenericContext, FOldGeneric);
        xsltSetGenericErrorFunc(FOldXsltContext, FOldXslt);
    }
    TXmlErrorCapture(const TXmlErrorCapture&) = delete;
    TXmlErrorCapture& operator=(const TXmlErrorCapture&) = delete;

    // The collected text, trimmed; Fallback when nothing was said.
    std::string Text(const std::string& Fallback) const {
        const std::string Result = Trim(FText);
        return Result.empty() ? Fallback : Result;
    }

private:
    static void OnStructured(void* Context, xmlErrorPtr Error) {
        if (!Error || !Error->message) return;
        auto* Self = static_cast<TXmlErrorCapture*>(Context);
        std::string Line = Error->message;
        if (Error->line > 0) Line = "line " + IntToStr(Error->line) + ": " + Line;
        Self->FText += Line;
        if (Line.empty() || Line.back() != '\n') Self->FText += '\n';
    }
    static void OnGeneric(void* Context, const char* Format, ...) {
        char Buffer[1024];
        va_list Args;
        va_start(Args, Format);
        vsnprintf(Buffer, sizeof Buffer, Format, Args);
        va_end(Args);
        static_cast<TXmlErrorCapture*>(Context)->FText += Buffer;
    }

    xmlStructuredErrorFunc FOldStructured;
    void* FOldStructuredContext;
    xmlGenericErrorFunc FOldGeneric;
    void* FOldGenericContext;
    xmlGenericErrorFunc FOldXslt;
    void* FOldXsltContext;
    std::string FText;
};

// Loading while a stylesheet is read or applied. Only the stylesheet itself and the documents it
// pulls in (xsl:import, xsl:include, document()) are read, never from the network; an external
// entity or DTD that one of them names is refused, while internal entities still expand.
xsltDocLoaderFunc gOuterDocLoader = nullptr;
xmlExternalEntityLoader gOuterEntityLoader = nullptr;
std::string gAllowedURL;  // the one document being loaded on purpose

xmlParserInputPtr GuardedEntityLoader(const char* URL, const char* ID, xmlParserCtxtPtr Context) {
    if (URL == nullptr || gAllowedURL.empty() || gAllowedURL != URL) return nullptr;
    gAllowedURL.clear();
    return gOuterEntityLoader(URL, ID, Context);
}

std::string CanonicalURL(const xmlChar* URI) {
    xmlChar* Canonic = xmlCanonicPath(URI);
    std::string Result = FromXml(Canonic);
    xmlFree(Canonic);
    return Result;
}

xmlDocPtr GuardedDocLoader(const xmlChar* URI, xmlDictPtr Dict, int Options, void* Context,
                           xsltLoadType Type) {
    Options |= XML_PARSE_NONET;
    Options &= ~(XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID | XML_PARSE_XINCLUDE);
    gAllowedURL = CanonicalURL(URI);
    xmlDocPtr Doc = gOuterDocLoader(URI, Dict, Options, Context, Type);
    gAllowedURL.clear();
    return Doc;
}

class TGuardedLoading {
public:
    TGuardedLoading()
        : FSavedDocLoader(xsltDocDefaultLoader), FSavedEntityLoader(xmlGetExternalEntityLoader()) {
        gOuterDocLoader = FSavedDocLoader;
        gOuterEntityLoader = FSavedEntityLoader;
        xsltSetLoaderFunc(&GuardedDocLoader);
        xmlSetExternalEntityLoader(&GuardedEntityLoader);
    }
    ~TGuardedLoading() {
        xsltSetLoaderFunc(FSavedDocLoader);
        xmlSetExternalEntityLoader(FSavedEntityLoader);
        gAllowedURL.clear();
    }
    TGuardedLoading(const TGuardedLoading&) = delete;
    TGuardedLoading& operator=(const TGuardedLoading&) = delete;

private:
    xsltDocLoaderFunc FSavedDocLoader;
    xmlExternalEntityLoader FSavedEntityLoader;
};

struct TDocDeleter {
    void operator()(xmlDoc* Doc) const { xmlFreeDoc(Doc); }
};
using TDocPtr = std::unique_ptr<xmlDoc, TDocDeleter>;

struct TStylesheetDeleter {
    void operator()(xsltStylesheet* Style) const { xsltFreeStylesheet(Style); }
};
using TStylesheetPtr = std::unique_ptr<xsltStylesheet, TStylesheetDeleter>;

// As libxslt reads stylesheets, but never from the network and without the DTD.
constexpr int cStylesheetParseOptions = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOCDATA;

// A stylesheet document read for its extension alone, kept for the transformation that nearly always
// follows (a batch report names its file by the extension, then transforms): the next read of the
// same file takes it while the file holds the same bytes, instead of parsing them again.
struct TSparedStylesheet {
    std::string FileName;
    std::string Bytes;
    TDocPtr Document;
};
TSparedStylesheet gSparedStylesheet;

// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> FileBytes(const std::string& FileName) {
    std::ifstream Stream(FileName, std::ios::binary);
    std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
    if (!Stream.good() && !Stream.eof()) return std::nullopt;
    return Bytes;
}

TDocPtr ReadStylesheetDocument(const std::string& XSLFileName, std::string& Error) {
    TSparedStylesheet Spared = std::move(gSparedStylesheet);
    gSparedStylesheet = {};
    if (Spared.Document && Spared.FileName == XSLFileName && FileBytes(XSLFileName) == Spared.Bytes)
        return std::move(Spared.Document);
    TXmlErrorCapture Capture;
    TGuardedLoading Loading;
    gAllowedURL = CanonicalURL(X(XSLFileName));
    TDocPtr Doc(xmlReadFile(XSLFileName.c_str(), nullptr, cStylesheetParseOptions));
    if (!Doc || !xmlDocGetRootElement(Doc.get())) {
        Error = Capture.Text("The stylesheet is not a well-formed XML document");
        return nullptr;
    }
    return Doc;
}

// The stylesheet's own output extension: the text of its first top-level parameter named
// "file_extension", with a leading "."; ".html" without one.
std::string StylesheetExtension(xmlDoc* Stylesheet) {
    for (xmlNode* Child = xmlDocGetRootElement(Stylesheet)->children; Child; Child = Child->next) {
        if (Child->type != XML_ELEMENT_NODE || !Child->ns || !xmlStrEqual(Child->ns->href, XSLT_NAMESPACE) ||
            !xmlStrEqual(Child->name, X("param")))
            continue;
        xmlChar* Name = xmlGetProp(Child, X("name"));
        const bool IsExtension = Name && xmlStrEqual(Name, X("file_extension"));
        xmlFree(Name);
        if (!IsExtension) continue;
        xmlChar* Content = xmlNodeGetContent(Child);
        std::string Extension = Trim(FromXml(Content));
        xmlFree(Content);
        if (Extension.empty()) break;
        if (Extension.front() != '.') Extension.insert(0, ".");
        return Extension;
    }
    return ".html";
}

// The element children of Node named Name, in order.
std::vector<xmlNode*> ChildElements(xmlNode* Node, const char* Name) {
    std::vector<xmlNode*> Children;
    for (xmlNode* Child = Node ? Node->children : nullptr; Child; Child = Child->next)
        if (Child->type == XML_ELEMENT_NODE && xmlStrEqual(Child->name, X(Name))) Children.push_back(Child);
    return Children;
}

std::string NodeText(xmlNode* Node) {
    xmlChar* Content = xmlNodeGetContent(Node);
    std::string Text = FromXml(Content);
    xmlFree(Content);
    return Text;
}

bool IsElement(const xmlNode* Node, const char* Name) {
    return Node->type == XML_ELEMENT_NODE && xmlStrEqual(Node->name, X(Name));
}

// Appends the node's text as NodeText gives it, while Text is shorter than Length: a text cut
// short there is Length bytes long.
void AppendNodeText(xmlNode* Node, std::string& Text, size_t Length = std::string::npos) {
    for (xmlNode* Child = Node->children; Child && Text.size() < Length; Child = Child->next) {
        if (Child->type == XML_TEXT_NODE || Child->type == XML_CDATA_SECTION_NODE) {
            if (!Child->content) continue;
            const char* const Content = reinterpret_cast<const char*>(Child->content);
            Text.append(Content, Length == std::string::npos ? std::strlen(Content)
                                                             : strnlen(Content, Length - Text.size()));
        } else if (Child->type == XML_ELEMENT_NODE) {
            AppendNodeText(Child, Text, Length);
        } else if (Child->type == XML_ENTITY_REF_NODE) {
            Text += NodeText(Child);
        }
    }
    if (Text.size() > Length) Text.resize(Length);
}

constexpr const char* cGroupSizeAttribute = "group_size";
constexpr const char* cMessageKindAttribute = "message_kind";
// A marked table's messages by the kind its third cell's text starts with, as the contents count
// them, and all of them: each group counted by its size.
constexpr const char* cCountAttributes[] = {"fatal_error_count", "error_count", "warning_count"};
constexpr const char* cMessageCountAttribute = "message_count";
constexpr const char* cPlainRowsAttribute = "plain_rows";

// The first Length characters of the node's text as XPath's normalize-space() gives it (blanks
// dropped at the start, each run of them one space).
std::string NormalizedStart(xmlNode* Node, size_t Length) {
    // Read no more of a long text than the start needs, more again where blanks took it up.
    for (size_t Read = 4 * Length;; Read *= 2) {
        std::string Text;
        AppendNodeText(Node, Text, Read);
        std::string Start;
        bool Blank = false;
        for (const char Char : Text) {
            if (Start.size() >= Length) break;
            if (Char == ' ' || Char == '\t' || Char == '\r' || Char == '\n') {
                Blank = !Start.empty();
                continue;
            }
            if (Blank) Start += ' ';
            Blank = false;
            if (Start.size() < Length) Start += Char;
        }
        if (Start.size() >= Length || Text.size() < Read) return Start;
    }
}

// The class the stylesheet gives a row of a message table, as its "message-kind" template
// decides it: "fatal", "error" or "warning" by the first of their prefixes that a cell's text
// starts with, else "info". Decided once a row here: the stylesheet's test reads every cell's
// text three times over.
const char* MessageKind(xmlNode* Row) {
    static constexpr std::pair<std::string_view, const char*> cKinds[] = {
        {"Fatal Error:", "fatal"}, {"Error:", "error"}, {"Warning:", "warning"}};
    std::vector<std::string> Starts;
    for (xmlNode* Cell = Row->children; Cell; Cell = Cell->next)
        if (IsElement(Cell, "cell"))
            Starts.push_back(NormalizedStart(Cell, cKinds[0].first.size()));  // the longest
    for (const auto& [Prefix, Kind] : cKinds)
        for (const std::string& Start : Starts)
            if (Start.starts_with(Prefix)) return Kind;
    return "info";
}

// Which of cCountAttributes counts a message row: the index of the first of "Fatal Error: ",
// "Error: ", "Warning: " that the text of its third cell starts with as it stands; none, 3.
size_t CountedKind(xmlNode* Row) {
    static constexpr std::string_view cPrefixes[] = {"Fatal Error: ", "Error: ", "Warning: "};
    size_t Index = 0;
    for (xmlNode* Cell = Row->children; Cell; Cell = Cell->next) {
        if (!IsElement(Cell, "cell") || ++Index < 3) continue;
        std::string Text;
        AppendNodeText(Cell, Text, cPrefixes[0].size());  // the longest
        for (size_t Kind = 0; Kind < std::size(cPrefixes); ++Kind)
            if (Text.starts_with(cPrefixes[Kind])) return Kind;
        break;
    }
    return std::size(cPrefixes);
}

// Whether the first rows of a table's groups, given in turn, all have the cells of the first one
// (as many, with the same styles) and cells that hold only texts.
class TPlainRows {
public:
    void Add(const std::vector<xmlNode*>& Cells) {
        if (!FPlain) return;
        if (!FStarted) {
            FStarted = true;
            for (xmlNode* Cell : Cells)
                FStyles.push_back(ReadStyle(Cell) ? std::optional<std::string>(FStyle) : std::nullopt);
        }
        FPlain = Cells.size() == FStyles.size();
        for (size_t Index = 0; FPlain && Index < Cells.size(); ++Index)
            FPlain = HoldsOnlyTexts(Cells[Index]) && ReadStyle(Cells[Index]) == FStyles[Index].has_value() &&
                     (!FStyles[Index] || FStyle == *FStyles[Index]);
    }
    bool Plain() const { return FPlain; }

private:
    // Whether the cell has an "html_style"; its text, as the stylesheet reads it, in FStyle.
    bool ReadStyle(xmlNode* Cell) {
        xmlAttr* Style = xmlHasNsProp(Cell, X("html_style"), nullptr);
        FStyle.clear();
        if (Style) AppendNodeText(reinterpret_cast<xmlNode*>(Style), FStyle);
        return Style != nullptr;
    }
    // Texts and "text" elements only: the cell's text is what applying templates to them writes.
    static bool HoldsOnlyTexts(xmlNode* Cell) {
        for (xmlNode* Child = Cell->children; Child; Child = Child->next)
            if (Child->type != XML_TEXT_NODE && !(IsElement(Child, "text") && !Child->ns)) return false;
        return true;
    }
    std::vector<std::optional<std::string>> FStyles;
    std::string FStyle;
    bool FStarted = false;
    bool FPlain = true;
};

// Marks the first row of each group of equal rows (see GroupRowsForStylesheet) while it lives,
// with its group's size and its MessageKind, and their table with its messages counted by kind
// (cCountAttributes, cMessageCountAttribute) and, when TPlainRows finds them so, "plain_rows"; and
// knows each group's rows and each table's first rows for the stylesheet's "rows", "first-rows"
// and "rows-html" functions (see Transform).
class TRowGroupMarks {
public:
    // Further: rows of a group that the document does not hold, by the group's first row.
    TRowGroupMarks(xmlDoc* Document, const std::string& Heading, const std::vector<size_t>& KeyCells,
                   const std::unordered_map<xmlNode*, std::vector<xmlNode*>>& Further) {
        if (Heading.empty() || !Document) return;
        std::vector<xmlNode*> Tables;
        CollectTables(xmlDocGetRootElement(Document), Tables);
        for (xmlNode* Table : Tables) {
            const std::vector<xmlNode*> Headings = ChildElements(Table, "columns");
            const std::vector<xmlNode*> Columns =
                Headings.empty() ? std::vector<xmlNode*>() : ChildElements(Headings[0], "column");
            if (Columns.empty() || NodeText(Columns[0]) != Heading) continue;
            // Each group's rows in order, by their key. One text holds each row's key in turn:
            // a row costs no allocation unless it starts a group.
            std::unordered_map<std::string, std::vector<xmlNode*>> Groups;
            std::vector<xmlNode*> FirstRows;
            TPlainRows Plain;
            std::vector<xmlNode*> Cells;
            std::string Key;
            for (xmlNode* Row = Table->children; Row; Row = Row->next) {
                if (!IsElement(Row, "row")) continue;
                Cells.clear();
                for (xmlNode* Cell = Row->children; Cell; Cell = Cell->next)
                    if (IsElement(Cell, "cell")) Cells.push_back(Cell);
                Key.clear();
                for (size_t Cell : KeyCells) {
                    if (Cell >= 1 && Cell <= Cells.size()) AppendNodeText(Cells[Cell - 1], Key);
                    Key += '\x1f';
                }
                const auto [Group, New] = Groups.try_emplace(Key);
                Group->second.push_back(Row);
                if (const auto More = Further.find(Row); More != Further.end())
                    Group->second.insert(Group->second.end(), More->second.begin(), More->second.end());
                if (New) {
                    FirstRows.push_back(Row);
                    Plain.Add(Cells);
                }
            }
            FFirstRows.emplace(Table, TFirstRows{std::move(FirstRows), Plain.Plain()});
            size_t Counts[std::size(cCountAttributes) + 1] = {};
            size_t Messages = 0;
            for (auto& [Key, Rows] : Groups) {
                Counts[CountedKind(Rows.front())] += Rows.size();
                Messages += Rows.size();
                xmlSetProp(Rows.front(), X(cGroupSizeAttribute), X(std::to_string(Rows.size())));
                xmlNode* const First = Rows.front();
                const char* const Kind = MessageKind(First);
                xmlSetProp(First, X(cMessageKindAttribute), X(Kind));
                FMarked.push_back(First);
                FRows.emplace(First, TGroup{std::move(Rows), Kind});
            }
            for (size_t Kind = 0; Kind < std::size(cCountAttributes); ++Kind)
                xmlSetProp(Table, X(cCountAttributes[Kind]), X(std::to_string(Counts[Kind])));
            xmlSetProp(Table, X(cMessageCountAttribute), X(std::to_string(Messages)));
            if (Plain.Plain()) xmlSetProp(Table, X(cPlainRowsAttribute), X("true"));
            FMarkedTables.push_back(Table);
        }
    }
    ~TRowGroupMarks() {
        for (xmlNode* Row : FMarked) {
            xmlUnsetProp(Row, X(cGroupSizeAttribute));
            xmlUnsetProp(Row, X(cMessageKindAttribute));
        }
        for (xmlNode* Table : FMarkedTables) {
            for (const char* Attribute : cCountAttributes) xmlUnsetProp(Table, X(Attribute));
            xmlUnsetProp(Table, X(cMessageCountAttribute));
            xmlUnsetProp(Table, X(cPlainRowsAttribute));
        }
    }
    TRowGroupMarks(const TRowGroupMarks&) = delete;
    TRowGroupMarks& operator=(const TRowGroupMarks&) = delete;

    // The rows of the group whose first row is Row, in order; null for any other node.
    const std::vector<xmlNode*>* RowsOf(xmlNode* Row) const {
        const auto Found = FRows.find(Row);
        return Found == FRows.end() ? nullptr : &Found->second.Rows;
    }
    // The first rows of Table's groups, in order; null for any other node.
    const std::vector<xmlNode*>* FirstRowsOf(xmlNode* Table) const {
        const auto Found = FFirstRows.find(Table);
        return Found == FFirstRows.end() ? nullptr : &Found->second.Rows;
    }
    // The rows of Table, marked plain, as the stylesheet's rows of such a table are written (see
    // "rows-html" in the default stylesheet), the HTML serializer's line breaks included: Html, the
    // document the text is written into, escapes the cells' texts; "" for any other table, or
    // where a style would need quoting.
    std::string PlainRowsHtml(xmlNode* Table, std::string_view KindStyle, std::string_view FootprintStyle,
                              std::string_view DescriptionStyle, xmlDoc* Html) const;
    // A text node of Text, to be written unescaped, that lives as long as the marks.
    xmlNode* UnescapedText(const std::string& Text) const {
        xmlNode* Node = xmlNewTextLen(X(Text), static_cast<int>(Text.size()));
        if (!Node) return nullptr;
        Node->name = xmlStringTextNoenc;
        FTexts.emplace_back(Node);
        return Node;
    }

private:
    // Tables hold no tables: the walk stops at each.
    static void CollectTables(xmlNode* Node, std::vector<xmlNode*>& Tables) {
        for (xmlNode* Child = Node ? Node->children : nullptr; Child; Child = Child->next) {
            if (Child->type != XML_ELEMENT_NODE) continue;
            if (xmlStrEqual(Child->name, X("table")))
                Tables.push_back(Child);
            else
                CollectTables(Child, Tables);
        }
    }
    std::vector<xmlNode*> FMarked;
    std::vector<xmlNode*> FMarkedTables;
    struct TGroup {
        std::vector<xmlNode*> Rows;
        const char* Kind;  // its MessageKind
    };
    struct TFirstRows {
        std::vector<xmlNode*> Rows;
        bool Plain;
    };
    std::unordered_map<xmlNode*, TGroup> FRows;
    std::unordered_map<xmlNode*, TFirstRows> FFirstRows;
    struct TNodeDeleter {
        void operator()(xmlNode* Node) const { xmlFreeNode(Node); }
    };
    mutable std::vector<std::unique_ptr<xmlNode, TNodeDeleter>> FTexts;
};

// Whether the HTML serializer writes Text as it stands: printable ASCII without "&", "<", ">",
// and, in an attribute's value (Quoted), without quotes.
bool WrittenAsItStands(std::string_view Text, bool Quoted) {
    // Per byte: 1 plain in a text, 2 in an attribute's value.
    static constexpr auto cPlain = [] {
        std::array<uint8_t, 256> Plain{};
        for (int Char = 0x20; Char <= 0x7e; ++Char)
            Plain[Char] = Char == '&' || Char == '<' || Char == '>' ? 0 : Char == '"' || Char == '\'' ? 1 : 3;
        return Plain;
    }();
    const uint8_t Need = Quoted ? 2 : 1;
    for (const char Char : Text)
        if (!(cPlain[static_cast<unsigned char>(Char)] & Need)) return false;
    return true;
}

// The Index-th (from 1) cell of Row; null when it has fewer.
xmlNode* CellOf(xmlNode* Row, size_t Index) {
    for (xmlNode* Cell = Row->children; Cell; Cell = Cell->next)
        if (IsElement(Cell, "cell") && --Index == 0) return Cell;
    return nullptr;
}

std::string TRowGroupMarks::PlainRowsHtml(xmlNode* Table, std::string_view KindStyle,
                                          std::string_view FootprintStyle, std::string_view DescriptionStyle,
                                          xmlDoc* Html) const {
    const auto Found = FFirstRows.find(Table);
    if (Found == FFirstRows.end() || !Found->second.Plain || Found->second.Rows.empty() || !Html ||
        !WrittenAsItStands(KindStyle, true) || !WrittenAsItStands(FootprintStyle, true) ||
        !WrittenAsItStands(DescriptionStyle, true))
        return {};
    const std::vector<xmlNode*>& FirstRows = Found->second.Rows;
    // An element of several children, not all texts, starts and ends on lines of their own.
    const bool Several = FirstRows.size() > 1;
    std::string Into;
    Into.reserve(FirstRows.size() * 512);
    // The cell's text read into place, as the HTML serializer writes a text node of Html: as it
    // stands where no byte could need escaping, else escaped by libxml2 itself.
    const auto AppendCell = [&](xmlNode* Cell) {
        if (!Cell) return;
        const size_t Start = Into.size();
        AppendNodeText(Cell, Into);
        if (WrittenAsItStands(std::string_view(Into).substr(Start), false)) return;
        xmlChar* Escaped = xmlEncodeEntitiesReentrant(Html, X(Into.c_str() + Start));
        Into.resize(Start);
        if (Escaped) Into += reinterpret_cast<const char*>(Escaped);
        xmlFree(Escaped);
    };
    if (Several) Into += '\n';
    size_t Number = 0;
    for (xmlNode* Row : FirstRows) {
        const TGroup& Group = FRows.at(Row);
        Into.append("<tr class=\"").append(Group.Kind).append("\">\n<td class=\"rownum\">");
        Into.append(std::to_string(++Number)).append("</td>\n<td class=\"\" style=\"").append(KindStyle);
        Into += "\"><span class=\"badge\">";
        AppendCell(CellOf(Row, 1));
        Into.append("</span></td>\n<td class=\"path\" style=\"").append(FootprintStyle).append("\">");
        // The group's further packages, each after a comma.
        std::vector<xmlNode*> Further;
        for (size_t Index = 1; Index < Group.Rows.size(); ++Index)
            if (xmlNode* Cell = CellOf(Group.Rows[Index], 2)) Further.push_back(Cell);
        if (!Further.empty()) Into += '\n';
        Into += "<span class=\"keep-blanks\">";
        AppendCell(CellOf(Row, 2));
        Into += "</span>";
        for (xmlNode* Cell : Further) {
            Into += ", <span class=\"keep-blanks\">";
            AppendCell(Cell);
            Into += "</span>";
        }
        if (!Further.empty()) Into += '\n';
        Into.append("</td>\n<td class=\"\" style=\"").append(DescriptionStyle).append("\">");
        AppendCell(CellOf(Row, 3));
        Into.append("</td>\n<td class=\"number count\">").append(std::to_string(Group.Rows.size()));
        Into += "</td>\n</tr>";
        if (Several) Into += '\n';
    }
    return Into;
}

// The namespace of the functions a transformation offers the stylesheet.
constexpr const char* cRowGroupsNamespace = "urn:tessaly:row-groups";

// rows(): the rows of the group the context row begins (see TRowGroupMarks), an empty node-set
// for any other node. The group's rows are known, so a stylesheet needs no key to find them: a
// key table's node-sets check each node they take against those they hold, which makes a group
// of n rows cost n * n steps.
template <const std::vector<xmlNode*>* (TRowGroupMarks::*Of)(xmlNode*) const>
void RowSetFunction(xmlXPathParserContextPtr Parser, int Arguments) {
    if (Arguments != 0) {
        xmlXPathSetArityError(Parser);
        return;
    }
    xsltTransformContextPtr Transform = xsltXPathGetTransformContext(Parser);
    const auto* Marks = Transform ? static_cast<const TRowGroupMarks*>(Transform->_private) : nullptr;
    const std::vector<xmlNode*>* Rows = Marks ? (Marks->*Of)(Parser->context->node) : nullptr;
    xmlNodeSetPtr Set = xmlXPathNodeSetCreate(nullptr);
    if (Set && Rows)
        for (xmlNode* Row : *Rows) xmlXPathNodeSetAddUnique(Set, Row);
    valuePush(Parser, xmlXPathWrapNodeSet(Set));
}

// rows-html(shown, kind style, footprint style, description style): the context table's rows as
// TRowGroupMarks::PlainRowsHtml writes them, as a text node to be copied into the page as it
// stands; an empty node-set where shown is false or there is no such text. A node, not a string:
// a string is copied whole each time the stylesheet reads its variable.
void RowsHtmlFunction(xmlXPathParserContextPtr Parser, int Arguments) {
    if (Arguments != 4) {
        xmlXPathSetArityError(Parser);
        return;
    }
    xmlChar* Styles[3] = {};
    for (int Index = 2; Index >= 0; --Index) Styles[Index] = xmlXPathPopString(Parser);
    const bool Shown = xmlXPathPopBoolean(Parser) != 0;
    const auto Style = [&Styles](int Index) {
        return std::string_view(Styles[Index] ? reinterpret_cast<const char*>(Styles[Index]) : "");
    };
    xsltTransformContextPtr Transform = xsltXPathGetTransformContext(Parser);
    const auto* Marks = Transform ? static_cast<const TRowGroupMarks*>(Transform->_private) : nullptr;
    std::string Html;
    if (Shown && Marks && !Parser->error)
        Html = Marks->PlainRowsHtml(Parser->context->node, Style(0), Style(1), Style(2), Transform->output);
    for (xmlChar* Text : Styles) xmlFree(Text);
    valuePush(Parser, xmlXPathNewNodeSet(Html.empty() ? nullptr : Marks->UnescapedText(Html)));
}

// The outcome of a transformation: the result tree and the stylesheet that says how to write it.
struct TTransformed {
    TStylesheetPtr Style;
    TDocPtr Result;
};

// Transforms Source by the stylesheet document (which it takes over), with the row groups of
// Marks. The transform may neither write files, create folders nor use the network. Raises with
// libxslt's message.
TTransformed Transform(xmlDoc* Source, TDocPtr StylesheetDoc, const TRowGroupMarks& Marks) {
    TXmlErrorCapture Capture;
    TGuardedLoading Loading;
    TStylesheetPtr Style(xsltParseStylesheetDoc(StylesheetDoc.get()));
    if (!Style) throw EGeneralReportException(Capture.Text("The stylesheet is not valid XSLT"));
    StylesheetDoc.release();  // now the stylesheet's

    xsltSecurityPrefsPtr Prefs = xsltNewSecurityPrefs();
    xsltTransformContextPtr Context = xsltNewTransformContext(Style.get(), Source);
    if (!Prefs || !Context) {
        xsltFreeSecurityPrefs(Prefs);
        xsltFreeTransformContext(Context);
        throw EGeneralReportException("Out of memory while transforming the report");
    }
    for (xsltSecurityOption Option : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                      XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(Prefs, Option, xsltSecurityForbid);
    xsltSetCtxtSecurityPrefs(Prefs, Context);
    Context->_private = const_cast<TRowGroupMarks*>(&Marks);
    xsltRegisterExtFunction(Context, X("rows"), X(cRowGroupsNamespace),
                            RowSetFunction<&TRowGroupMarks::RowsOf>);
    xsltRegisterExtFunction(Context, X("first-rows"), X(cRowGroupsNamespace),
                            RowSetFunction<&TRowGroupMarks::FirstRowsOf>);
    xsltRegisterExtFunction(Context, X("rows-html"), X(cRowGroupsNamespace), RowsHtmlFunction);

    TDocPtr Result(xsltApplyStylesheetUser(Style.get(), Source, nullptr, nullptr, nullptr, Context));
    const bool Failed = !Result || Context->state != XSLT_STATE_OK;
    xsltFreeTransformContext(Context);
    xsltFreeSecurityPrefs(Prefs);
    if (Failed) throw EGeneralReportException(Capture.Text("The transformation failed"));
    return {std::move(Style), std::move(Result)};
}

std::string TransformToText(xmlDoc* Source, TDocPtr StylesheetDoc, const TRowGroupMarks& Marks) {
    const TTransformed Transformed = Transform(Source, std::move(StylesheetDoc), Marks);
    TXmlErrorCapture Capture;
    xmlChar* Buffer = nullptr;
    int Length = 0;
    if (xsltSaveResultToString(&Buffer, &Length, Transformed.Result.get(), Transformed.Style.get()) != 0) {
        xmlFree(Buffer);
        throw EGeneralReportException(Capture.Text("The transformed report could not be written out"));
    }
    std::string Text = Buffer
                           ? std::string(reinterpret_cast<const char*>(Buffer), static_cast<size_t>(Length))
                           : std::string();
    xmlFree(Buffer);
    return Text;
}

// Writes the result into the open file as xsltSaveResultToFd does, a few kilobytes at a time: a
// large report's text never stands whole in memory beside its trees. False on a failed write, with
// errno saying why (libxml2 would not keep it).
bool SaveTransformed(const TTransformed& Transformed, int File) {
    if (!Transformed.Result->children) return true;  // no text at all
    TXmlErrorCapture Capture;
    struct TSink {
        int File;
        int Error = 0;
    } Sink{File};
    const xmlOutputWriteCallback Write = [](void* Context, const char* Buffer, int Length) {
        auto& Into = *static_cast<TSink*>(Context);
        for (int Done = 0; Done < Length;) {
            const ssize_t Written = ::write(Into.File, Buffer + Done, static_cast<size_t>(Length - Done));
            if (Written < 0 && errno == EINTR) continue;
            if (Written <= 0) {
                Into.Error = Written < 0 ? errno : EIO;
                return -1;
            }
            Done += static_cast<int>(Written);
        }
        return Length;
    };
    // The encoding the stylesheet asks for, as xsltSaveResultToFd finds it.
    const xmlChar* Encoding = nullptr;
    XSLT_GET_IMPORT_PTR(Encoding, Transformed.Style.get(), encoding)
    xmlCharEncodingHandlerPtr Encoder =
        Encoding ? xmlFindCharEncodingHandler(reinterpret_cast<const char*>(Encoding)) : nullptr;
    if (Encoder && xmlStrEqual(X(Encoder->name), X("UTF-8"))) Encoder = nullptr;
    xmlOutputBufferPtr Output = xmlOutputBufferCreateIO(Write, nullptr, &Sink, Encoder);
    if (!Output) {
        errno = ENOMEM;
        return false;
    }
    xsltSaveResultTo(Output, Transformed.Result.get(), Transformed.Style.get());
    if (xmlOutputBufferClose(Output) >= 0 && Sink.Error == 0) return true;
    errno = Sink.Error != 0 ? Sink.Error : EIO;
    return false;
}

// The ANumber-th name of a file that keeps earlier files of its name: AName itself, then
// "<stem> (2)<ext>", "<stem> (3)<ext>" ...
std::string NumberedName(const std::string& AName, int ANumber) {
    if (ANumber == 1) return AName;
    const fs::path Name(AName);
    return Name.stem().string() + " (" + std::to_string(ANumber) + ")" + Name.extension().string();
}

// Names AName (a name in the open folder AFolder) by the first free of its numbered names, with a
// step that never replaces what stands there; answers the name taken, or "" (errno says why).
template <class TNameAs>
std::string NameFirstFree(const std::string& AName, TNameAs&& NameAs) {
    for (int Number = 1;; ++Number) {
        std::string Candidate = NumberedName(AName, Number);
        if (NameAs(Candidate)) return Candidate;
        if (errno != EEXIST) return {};
    }
}

// Gives the complete working file AFile the first free of Target's numbered names in Target's
// folder and answers that path, or "" when it could not be named (errno says why). The choice of the name and
// the naming are one step, a link that fails where anything stands (of the file itself, or where it lives on
// another file system, of a hidden copy beside Target), so that no name ever holds a file that is not whole,
// and two files of one name, even made at the same moment, never take one name or replace each other.
std::string NameAsNewFile(int AFile, const std::string& Target) {
    const fs::path TargetPath(Target);
    const std::string FolderName = TargetPath.parent_path().string();
    const std::string Name = TargetPath.filename().string();
    const int Folder =
        ::open(FolderName.empty() ? "." : FolderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Folder < 0) return {};
    const mode_t Mode = NewFileMode();
    ::fchmod(AFile, Mode);
    std::string Placed = NameFirstFree(
        Name, [&](const std::string& Candidate) { return NameOpenFile(AFile, Folder, Candidate); });
    int Failure = errno;
    if (Placed.empty()) {
        // Made elsewhere, or no /proc: a copy under a working name beside Target first.
        std::string Staging;
        const int Staged = StageWorkingFile(AFile, Folder, Staging);
        Failure = errno;
        if (Staged >= 0) {
            bool Renamed = false;
            if (::fchmod(Staged, Mode) == 0)
                Placed = NameFirstFree(Name, [&](const std::string& Candidate) {
                    Renamed = ::renameat2(Folder, Staging.c_str(), Folder, Candidate.c_str(),
                                          RENAME_NOREPLACE) == 0;
                    if (Renamed || (errno != EINVAL && errno != ENOSYS)) return Renamed;
                    // A file system that renames only with replacing: a second name, then the
                    // working one goes.
                    return ::linkat(Folder, Staging.c_str(), Folder, Candidate.c_str(), 0) == 0;
                });
            Failure = errno;
            if (!Renamed) ::unlinkat(Folder, Staging.c_str(), 0);
            ::close(Staged);
        }
    }
    ::close(Folder);
    if (Placed.empty()) {
        errno = Failure;
        return {};
    }
    return FolderName.empty() ? Placed : (TargetPath.parent_path() / Placed).string();
}

// Has Write fill a new working file (by its descriptor), then makes it the file Target and answers
// Target, or "" when that failed. Write answers false when the file could not be written. The
// working file has no name until it is complete, so a process killed meanwhile leaves nothing
// behind. With AKeepEarlier, a file at Target stays and the new one takes the first free of
// Target's numbered names, which is answered.
template <class TWrite>
std::string WriteThroughTemporary(const std::string& Target, bool AKeepEarlier, TWrite&& Write) {
    const int File = CreateWorkingFile(Target);
    if (File < 0) throw EReportFileError(Target, errno);
    const std::string Name = "/proc/self/fd/" + std::to_string(File);
    host::TVFSTextFile Text;
    VFSAssign(Text, Name);
    if (!Write(File)) {
        const int Failure = errno;
        ::close(File);
        throw EReportFileError(Target, Failure);
    }
    // Test hook: TESSALY_TEST_KILL_AT=report-written kills the run with the report written, not yet
    // named.
    TestPoint("report-written");
    const std::string Written = AKeepEarlier                               ? NameAsNewFile(File, Target)
                                : ReplaceFileFromWorkingFile(File, Target) ? Target
                                                                           : std::string();
    const int Failure = errno;
    ::close(File);
    if (Written.empty() && AKeepEarlier) throw EReportFileError(Target, Failure);
    return Written;
}

std::string WriteTextThroughTemporary(const std::string& Text, const std::string& Target, bool AKeepEarlier) {
    return WriteThroughTemporary(Target, AKeepEarlier, [&Text](int File) {
        for (size_t Done = 0; Done < Text.size();) {
            const ssize_t Written = ::write(File, Text.data() + Done, Text.size() - Done);
            if (Written < 0 && errno == EINTR) continue;
            if (Written == 0) errno = EIO;
            if (Written <= 0) return false;
            Done += static_cast<size_t>(Written);
        }
        return true;
    });
}

std::string FolderOf(const std::string& Path) { return fs::path(Path).parent_path().string(); }

std::string FileNameOf(const std::string& Path) { return fs::path(Path).filename().string(); }

std::string WithoutExtension(const std::string& FileName) { return fs::path(FileName).stem().string(); }

// Asks the host to show a written file; an empty path is never handed over, and the path travels
// as a parameter value, so a "|" in it cannot split the parameter text.
void OpenInHost(const std::string& FileName) {
    if (FileName.empty()) return;
    TParameterList Parameters;
    Parameters.SetState_AddParameter("Filename", FileName);
    std::string Text = Parameters.GetState();
    int32_t Result = 0;
    SendHostProcessMessage(cOpenObjectProcess, Text, Result);
}

}  // namespace

EReportFileError::EReportFileError(const std::string& AFileName, int AError)
    : EGeneralReportException("The report could not be written to " + QuotedPath(AFileName) + ": " +
                              SystemErrorText(AError)),
      FFileName(AFileName),
      FError(AError) {}

// ---- TReportValue ----

std::string TReportValue::IntegerText(int64_t Value) { return IntToStr(Value); }

std::string TReportValue::RealText(long double Value) { return FloatToStr(Value); }

// ---- TBaseReport ----

TBaseReport::TBaseReport(const std::string& Title, const std::string& Filename) : FFilename(Filename) {
    xmlInitParser();
    FXMLDocument = xmlNewDoc(X("1.0"));
    if (!FXMLDocument) throw std::bad_alloc();
    // Element and attribute names kept once in the document's dictionary, not copied into each of
    // a batch report's hundred thousand rows and cells.
    FXMLDocument->dict = xmlDictCreate();
    if (!FXMLDocument->dict) {
        xmlFreeDoc(FXMLDocument);
        throw std::bad_alloc();
    }
    FCurrentNode = xmlNewDocNode(FXMLDocument, nullptr, X("report"), nullptr);
    xmlDocSetRootElement(FXMLDocument, FCurrentNode);
    AddTextElement("title", Title);
    AddTextElement("resource_path", DesignTemplatesFolder());
}

TBaseReport::~TBaseReport() { xmlFreeDoc(FXMLDocument); }

xmlNode* TBaseReport::AddElement(const std::string& Name) {
    assert(FCurrentNode != nullptr);
    return xmlNewChild(FCurrentNode, nullptr, X(Name), nullptr);
}

xmlNode* TBaseReport::AddTextElement(const std::string& Name, const std::string& Text) {
    assert(FCurrentNode != nullptr);
    // xmlNewTextChild escapes the content itself.
    std::string Buffer;
    return xmlNewTextChild(FCurrentNode, nullptr, X(Name), X(XmlSafe(Text, Buffer)));
}

void TBaseReport::Descend(xmlNode* Node) { FCurrentNode = Node; }

void TBaseReport::Ascend() {
    assert(FCurrentNode != nullptr && FCurrentNode->parent != nullptr);
    FCurrentNode = FCurrentNode->parent;
}

void TBaseReport::Require(const char* Name, const char* Operation) const {
    assert(FCurrentNode != nullptr);
    if (!xmlStrEqual(FCurrentNode->name, X(Name)))
        throw EGeneralReportException(std::string("Improperly placed ") + Operation);
}

void TBaseReport::WriteJumpToZarnDocument(const std::string& Str, const std::string& FullPathFileName) {
    xmlNode* File = AddTextElement("file", Str);
    xmlSetProp(File, X("filename"), X(XmlSafeText(FullPathFileName)));
}

void TBaseReport::StartReport() {
    GetCurrentDateRecord(FStartDate);
    GetCurrentTimeRecord(FStartTime);
    AddTextElement("date", DateRecordToStr(FStartDate));
    AddTextElement("time", TimeRecordToStr(FStartTime));
    if (!FFilename.empty()) {
        Descend(AddElement("filename"));
        WriteJumpToZarnDocument(FFilename, FFilename);
        Ascend();
    }
}

void TBaseReport::EndReport() {
    Require("report", "EndReport");
    TSdkDate EndDate;
    TSdkTime EndTime;
    GetCurrentDateRecord(EndDate);
    GetCurrentTimeRecord(EndTime);
    TSdkTime Elapsed;
    ElapsedTime(FStartTime, EndTime, Elapsed, FStartDate, EndDate);
    AddTextElement("elapsed_time", DurationToStr(Elapsed));
}

std::string TBaseReport::XMLText() const {
    xmlChar* Buffer = nullptr;
    int Length = 0;
    xmlDocDumpFormatMemoryEnc(FXMLDocument, &Buffer, &Length, "UTF-8", 1);
    std::string Text = Buffer
                           ? std::string(reinterpret_cast<const char*>(Buffer), static_cast<size_t>(Length))
                           : std::string();
    xmlFree(Buffer);
    return Text;
}

// ---- TGeneralReport: building ----

void TGeneralReport::StartSection(const std::string& SectionName) {
    Require("report", "StartSection");
    Descend(AddElement("section"));
    AddTextElement("title", SectionName);
}

void TGeneralReport::EndSection() {
    Require("section", "EndSection");
    Ascend();
}

void TGeneralReport::WriteContents() { AddElement("contents"); }

void TGeneralReport::StartTableOf(const std::string& Title, const std::vector<TColumnHeading>& ColumnHeadings,
                                  TTableOptions TableOptions) {
    xmlNode* Table = AddElement("table");
    if (TableOptions.Contains(ctSuppressTitle)) xmlSetProp(Table, X("suppress_title"), X("true"));
    if (TableOptions.Contains(ctWriteNumericTotals)) xmlSetProp(Table, X("numeric_totals"), X("true"));
    Descend(Table);
    AddTextElement("title", Title);
    StartColumns(TableOptions.Contains(ctSpanTitleAcrossHeader));
    for (const TColumnHeading& Heading : ColumnHeadings) {
        StartColumnHeader(Heading.DataType);
        WriteText(Heading.Text);
        EndColumnHeader();
    }
    EndColumns();
}

void TGeneralReport::StartTable(const std::string& Title, const std::vector<std::string>& ColumnHeadings,
                                TTableOptions TableOptions) {
    std::vector<TColumnHeading> Headings;
    Headings.reserve(ColumnHeadings.size());
    for (const std::string& Heading : ColumnHeadings) Headings.push_back({Heading, ctNone});
    StartTableOf(Title, Headings, TableOptions);
}

void TGeneralReport::StartTable(const std::string& Title) {
    StartTableOf(Title, {}, {ctSuppressTitle, ctSpanTitleAcrossHeader});
}

void TGeneralReport::StartTableFromStringList(const std::string& Title,
                                              const std::vector<TColumnHeading>& ColumnHeadings,
                                              TTableOptions TableOptions) {
    if (!ColumnHeadings.empty()) StartTableOf(Title, ColumnHeadings, TableOptions);
}

void TGeneralReport::EndTable() {
    Require("table", "EndTable");
    Ascend();
}

void TGeneralReport::StartColumns(bool UseTitle) {
    xmlNode* Columns = AddElement("columns");
    if (UseTitle) xmlSetProp(Columns, X("use"), X("title"));
    Descend(Columns);
}

void TGeneralReport::EndColumns() {
    Require("columns", "EndColumns");
    Ascend();
}

void TGeneralReport::StartColumnHeader(TColumnDataType ColumnDataType) {
    assert(ColumnDataType == ctNone || ColumnDataType == ctNumber);
    xmlNode* Column = AddElement("column");
    if (ColumnDataType == ctNumber) xmlSetProp(Column, X("data_type"), X("number"));
    Descend(Column);
}

void TGeneralReport::EndColumnHeader() {
    Require("column", "EndColumnHeader");
    Ascend();
}

void TGeneralReport::WriteTableType(const std::string& TableType) {
    Require("table", "WriteTableType");
    AddTextElement("type", TableType);
}

void TGeneralReport::StartRow(const std::string& HtmlStyle) {
    xmlNode* Row = AddElement("row");
    std::string Buffer;
    if (!HtmlStyle.empty()) xmlSetProp(Row, X("html_style"), X(XmlSafe(HtmlStyle, Buffer)));
    Descend(Row);
}

void TGeneralReport::EndRow() {
    Require("row", "EndRow");
    Ascend();
}

void TGeneralReport::StartCell(const std::string& HtmlStyle) {
    xmlNode* Cell = AddElement("cell");
    std::string Buffer;
    if (!HtmlStyle.empty()) xmlSetProp(Cell, X("html_style"), X(XmlSafe(HtmlStyle, Buffer)));
    Descend(Cell);
}

void TGeneralReport::EndCell() {
    Require("cell", "EndCell");
    Ascend();
}

void TGeneralReport::WriteCell(const std::string& Str, const std::string& HtmlStyle) {
    Require("row", "WriteCell");
    xmlNode* Cell = AddTextElement("cell", Str);
    std::string Buffer;
    if (!HtmlStyle.empty()) xmlSetProp(Cell, X("html_style"), X(XmlSafe(HtmlStyle, Buffer)));
}

void TGeneralReport::WriteRow(const std::vector<TReportValue>& Values,
                              const std::vector<std::string>& HtmlStyles) {
    StartRow();
    for (size_t Index = 0; Index < Values.size(); ++Index) {
        StartCell(Index < HtmlStyles.size() ? HtmlStyles[Index] : std::string());
        WriteText(Values[Index]);
        EndCell();
    }
    EndRow();
}

xmlNode* TGeneralReport::WriteTextRow(std::initializer_list<std::string_view> Texts,
                                      const std::vector<std::string>& HtmlStyles) {
    assert(FCurrentNode != nullptr);
    return FRows.AddRow(FCurrentNode, Texts, HtmlStyles);
}

void TGeneralReport::WriteGroupedTextRow(std::initializer_list<std::string_view> Texts,
                                         const std::vector<std::string>& HtmlStyles, size_t LabelCell) {
    assert(FCurrentNode != nullptr && LabelCell >= 1 && LabelCell <= Texts.size());
    if (FGroupedTable != FCurrentNode) {
        FGroupedTable = FCurrentNode;
        FGroupedRows.clear();
    }
    // The key as TRowGroupMarks makes it from the document's texts.
    std::string Key, Buffer;
    for (size_t Cell : FGroupKeyCells) {
        if (Cell >= 1 && Cell <= Texts.size()) Key += XmlSafe(Texts.begin()[Cell - 1], Buffer);
        Key += '\x1f';
    }
    const auto [Group, New] = FGroupedRows.try_emplace(std::move(Key), nullptr);
    if (New) {
        Group->second = WriteTextRow(Texts, HtmlStyles);
        return;
    }
    // A row of empty cells up to the label's, outside the document.
    FGroupFurtherRows[Group->second].push_back(FRows.AddDetachedRow(LabelCell, Texts.begin()[LabelCell - 1]));
}

void TGeneralReport::StartList() { Descend(AddElement("list")); }

void TGeneralReport::EndList() {
    Require("list", "EndList");
    Ascend();
}

void TGeneralReport::StartListElement() { Descend(AddElement("listelement")); }

void TGeneralReport::EndListElement() {
    Require("listelement", "EndListElement");
    Ascend();
}

void TGeneralReport::WriteText(const TReportValue& Str, bool PreserveLines) {
    const std::string& Text = Str.Text();
    if (!PreserveLines) {
        AddTextElement("text", Text);
        return;
    }
    size_t Start = 0;
    for (size_t Return = Text.find('\r'); Return != std::string::npos; Return = Text.find('\r', Start)) {
        if (Return > Start) {
            AddTextElement("text", Text.substr(Start, Return - Start));
            WriteLineBreak();
        }
        Start = Return + 1;
    }
    AddTextElement("text", Text.substr(Start));
}

void TGeneralReport::WriteLine(const std::string& Str) {
    WriteText(Str);
    WriteLineBreak();
}

void TGeneralReport::WriteLineBreak() { AddElement("linebreak"); }

void TGeneralReport::WriteSpace() { AddElement("space"); }

void TGeneralReport::WriteHorizontalLine() { AddElement("hr"); }

void TGeneralReport::WriteHeading(const std::string& Str) { AddTextElement("h1", Str); }

void TGeneralReport::WriteSectionHeading(const std::string& Str) { AddTextElement("h2", Str); }

void TGeneralReport::WriteError(const std::string& Str) {
    Require("report", "WriteError");
    AddTextElement("error", Str);
}

void TGeneralReport::WriteImage(const std::string& FullPathFileName) {
    xmlSetProp(AddElement("image"), X("filename"), X(XmlSafeText(FullPathFileName)));
}

void TGeneralReport::StartFrontMatter(const std::string& Name) {
    Descend(AddElement("frontmatter"));
    AddTextElement("name", Name);
}

void TGeneralReport::EndFrontMatter() {
    Require("frontmatter", "EndFrontMatter");
    Ascend();
}

void TGeneralReport::WriteFrontMatter(const std::string& Name, const std::string& Value) {
    Require("report", "WriteFrontMatter");
    StartFrontMatter(Name);
    WriteText(Value);
    EndFrontMatter();
}

void TGeneralReport::StartCallBack(const std::string& Process, const std::string& Parameters,
                                   const host::HostRef<host::IServerDocumentView>& View) {
    xmlNode* CallBack = AddElement("callback");
    if (View) {
        xmlSetProp(CallBack, X("viewname"), X(XmlSafeText(View->GetViewName())));
        if (host::HostRef<host::IServerDocument> Owner = View->OwnerDocument())
            xmlSetProp(CallBack, X("document"), X(XmlSafeText(Owner->GetFileName())));
    }
    if (!Process.empty()) {
        xmlSetProp(CallBack, X("process"), X(XmlSafeText(Process)));
        if (!Parameters.empty()) xmlSetProp(CallBack, X("parameters"), X(XmlSafeText(Parameters)));
    }
    Descend(CallBack);
}

void TGeneralReport::EndCallBack() {
    Require("callback", "EndCallBackText");
    Ascend();
}

void TGeneralReport::WriteCallBackText(const std::string& Str, const std::string& Process,
                                       const std::string& Parameters,
                                       const host::HostRef<host::IServerDocumentView>& View) {
    StartCallBack(Process, Parameters, View);
    WriteText(Str);
    EndCallBack();
}

void TGeneralReport::WriteHyperlinkText(const std::string& URL, const std::string& Description,
                                        bool OpenInNewWindow) {
    xmlNode* Link = AddElement("hyperlink");
    xmlSetProp(Link, X("address"), X(XmlSafeText(URL)));
    xmlSetProp(Link, X("description"), X(XmlSafeText(Description)));
    if (OpenInNewWindow) xmlSetProp(Link, X("open_In_New_Window"), X("1"));
}

void TGeneralReport::WriteReportSummary(const std::string& SummaryTitle,
                                        const std::vector<std::string>& ColumnSummaryType,
                                        const std::vector<std::string>& ColumnName) {
    Descend(AddElement("summary_table"));
    AddTextElement("title", SummaryTitle);
    StartColumns(false);
    for (size_t Index = 0; Index < ColumnSummaryType.size(); ++Index) {
        xmlNode* Column =
            AddTextElement("column", Index < ColumnName.size() ? ColumnName[Index] : std::string());
        xmlSetProp(Column, X("type"), X(XmlSafeText(ColumnSummaryType[Index])));
    }
    EndColumns();
    Ascend();
}

// ---- TGeneralReport: output ----

std::string TGeneralReport::WriteAsXML(const std::string& OutputFileName) {
    const std::string Target = VFS_ChangeFileExt(OutputFileName, ".xml");
    return WriteTextThroughTemporary(XMLText(), Target, FKeepEarlierFiles);
}

std::string TGeneralReport::WriteTransformed(const std::string& OutputFileName,
                                             const std::string& XSLFileName) {
    if (!VFS_FileExists(XSLFileName)) {
        ErrorDialog(XSLFileName + " does not exist");
        return {};
    }
    TTransformed Transformed;
    std::string Target;
    try {
        std::string Error;
        TDocPtr Stylesheet = ReadStylesheetDocument(XSLFileName, Error);
        if (!Stylesheet) throw EGeneralReportException(Error);
        Target = VFS_ChangeFileExt(OutputFileName, StylesheetExtension(Stylesheet.get()));
        const TRowGroupMarks Marks(FXMLDocument, FGroupHeading, FGroupKeyCells, FGroupFurtherRows);
        Transformed = Transform(FXMLDocument, std::move(Stylesheet), Marks);
    } catch (const EGeneralReportException& Error) {
        ShowMessageDialog("Tessaly", "Error using " + XSLFileName + "\n\n" + Error.what(),
                          host::TDialogType::eError, host::eButtonOK);
        throw;
    }
    return WriteThroughTemporary(Target, FKeepEarlierFiles,
                                 [&Transformed](int File) { return SaveTransformed(Transformed, File); });
}

std::string TGeneralReport::WriteToString(const std::string& XSLFileName) {
    std::string Error;
    TDocPtr Stylesheet = ReadStylesheetDocument(XSLFileName, Error);
    if (!Stylesheet) throw EGeneralReportException(Error);
    const TRowGroupMarks Marks(FXMLDocument, FGroupHeading, FGroupKeyCells, FGroupFurtherRows);
    return TransformToText(FXMLDocument, std::move(Stylesheet), Marks);
}

std::string TGeneralReport::WriteToFile(
    const std::string& GeneratingDocumentFilename,
    const host::HostRef<host::IReportOutputOptions>& ReportOutputOptions) {
    std::string Written;
    if (!ReportOutputOptions) return Written;
    int32_t Count = 0;
    ReportOutputOptions->GetAvailableTransformationCount(Count);
    for (int32_t Index = 0; Index < Count; ++Index) {
        host::HostRef<host::IReportOutputTransformation> Transformation;
        if (ReportOutputOptions->AvailableTransformations(Index, Transformation) != host::S_OK_CODE) continue;
        std::string File = WriteToFile(GeneratingDocumentFilename, Transformation);
        if (!File.empty()) Written = std::move(File);
    }
    return Written;
}

std::string TGeneralReport::WriteToFile(
    const std::string& GeneratingDocumentFilename,
    const host::HostRef<host::IReportOutputTransformation>& ReportOutputTransformation) {
    if (!ReportOutputTransformation) {
        return IsTestMode() ? WriteAsXML(GeneratingDocumentFilename)
                            : WriteTransformed(GeneratingDocumentFilename, DefaultReportStylesheet());
    }
    bool Generate = false;
    ReportOutputTransformation->GetGenerate(Generate);
    if (!Generate) return {};

    host::HostRef<host::IZarnDocument> Document;
    if (host::HostRef<host::IZarnWorkSpace> Workspace = HostWorkspace())
        Document = Workspace->DM_GetDocumentFromPath(GeneratingDocumentFilename);
    const bool IsProjectDocument = Document && DocumentBelongsToProject(Document);
    host::HostRef<host::IZarnProject> Project = IsProjectDocument ? Document->DM_Project() : nullptr;

    std::string Folder;
    if (!IsProjectDocument) {
        Folder = FolderOf(GeneratingDocumentFilename);
    } else if (FolderExists(HostExtractFileDir(Project->DM_ProjectFullPath()))) {
        Folder = IncludeTrailingChar(Project->DM_GetOutputPath(), '/');
        std::error_code Ignored;
        if (!FolderExists(Folder)) fs::create_directories(Folder, Ignored);
    } else {
        Folder = FolderOf(Document->DM_FullPath());
    }
    if (!FolderExists(Folder)) {
        std::error_code Ignored;
        Folder = fs::current_path(Ignored).string();
    }

    std::string Name;
    if (IsProjectDocument) {
        std::string ReportName;
        ReportOutputTransformation->GetReportName(ReportName);
        Name = ReportName + " - " + WithoutExtension(Document->DM_FileName());
    } else {
        Name = FileNameOf(GeneratingDocumentFilename);
    }
    const std::string OutputPath = IncludeTrailingChar(Folder, '/') + Name;

    std::string Stylesheet;
    ReportOutputTransformation->GetXSLTFilename(Stylesheet);
    const std::string Written = !IsTestMode() && !Stylesheet.empty()
                                    ? WriteTransformed(OutputPath, Stylesheet)
                                    : WriteAsXML(OutputPath);

    bool Show = false;
    ReportOutputTransformation->GetShow(Show);
    if (Show && !Written.empty()) {
        if (Project) Project->DM_AddGeneratedDocument(Written);
        OpenInHost(Written);
    }
    return Written;
}

std::string TGeneralReport::WriteToFile(const std::string& GeneratingDocumentFilename,
                                        const std::string& ReportFileName, bool Show) {
    auto Options = std::make_shared<TReportOutputOptions>();
    Options->SetReportName(ReportFileName);
    host::HostRef<host::IReportOutputTransformation> Transformation;
    Options->AddOutputTransformation(Transformation);
    Transformation->SetXSLTFilename(DefaultReportStylesheet());
    Transformation->SetShow(Show);
    return WriteToFile(GeneratingDocumentFilename, host::HostRef<host::IReportOutputOptions>(Options));
}

std::string StylesheetFileExtension(const std::string& XSLFileName) {
    std::string Error;
    // Read before it is parsed: a file changed meanwhile is never spared.
    std::optional<std::string> Bytes = FileBytes(XSLFileName);
    TDocPtr Stylesheet = VFS_FileExists(XSLFileName) ? ReadStylesheetDocument(XSLFileName, Error) : TDocPtr();
    if (!Stylesheet) return ".html";
    std::string Extension = StylesheetExtension(Stylesheet.get());
    if (Bytes) gSparedStylesheet = {XSLFileName, std::move(*Bytes), std::move(Stylesheet)};
    return Extension;
}

std::string DefaultReportStylesheet() { return DesignTemplatesFolder() + cDefaultReportStylesheetName; }

bool IsTestMode() {
    host::HostRef<host::IClient> Client = HostClient();
    return Client && Client->GetTestMode();
}

// ---- TReportOutputOptions ----

namespace {

// The host calls these; nothing may escape into it.
template <class F>
int32_t Guarded(F&& Body) {
    try {
        Body();
        return host::S_OK_CODE;
    } catch (...) {
        return host::E_UNEXPECTED_CODE;
    }
}

}  // namespace

int32_t TReportOutputOptions::GetReportName(std::string& Value) {
    return Guarded([&] { Value = FReportName; });
}

int32_t TReportOutputOptions::SetReportName(const std::string& Value) {
    return Guarded([&] { FReportName = Value; });
}

int32_t TReportOutputOptions::GetBitmapFile(std::string& Value) {
    return Guarded([&] { Value = FBitmapFileName; });
}

int32_t TReportOutputOptions::SetBitmapFile(const std::string& Value) {
    return Guarded([&] { FBitmapFileName = Value; });
}

int32_t TReportOutputOptions::GetBitmapFileMaskColor(int32_t& Value) {
    return Guarded([&] { Value = FBitmapFileMaskColor; });
}

int32_t TReportOutputOptions::SetBitmapFileMaskColor(int32_t Value) {
    return Guarded([&] { FBitmapFileMaskColor = Value; });
}

int32_t TReportOutputOptions::AddOutputTransformation(
    host::HostRef<host::IReportOutputTransformation>& Result) {
    return Guarded([&] {
        auto Transformation = std::make_shared<TReportOutputTransformation>(FReportName);
        Transformation->SetGenerate(true);
        FAvailableTransformations.emplace_back(Transformation);
        Result = FAvailableTransformations.back();
    });
}

int32_t TReportOutputOptions::GetAvailableTransformationCount(int32_t& Value) {
    return Guarded([&] { Value = static_cast<int32_t>(FAvailableTransformations.size()); });
}

int32_t TReportOutputOptions::AvailableTransformations(
    int32_t Index, host::HostRef<host::IReportOutputTransformation>& Result) {
    assert(Index >= 0 && static_cast<size_t>(Index) < FAvailableTransformations.size());
    return Guarded([&] { Result = FAvailableTransformations.at(static_cast<size_t>(Index)); });
}

int32_t TReportOutputOptions::RemoveOutputTransformations() {
    return Guarded([&] { FAvailableTransformations.clear(); });
}

int32_t TReportOutputOptions::Import_FromOptionsReader(const host::HostRef<host::IOptionsReader>& Reader) {
    assert(Reader);
    return Guarded([&] {
        for (const auto& Transformation : FAvailableTransformations)
            if (Transformation->Import_FromOptionsReader(Reader) != host::S_OK_CODE)
                throw EGeneralReportException("Import failed");
    });
}

int32_t TReportOutputOptions::Export_ToOptionsWriter(const host::HostRef<host::IOptionsWriter>& Writer) {
    assert(Writer);
    return Guarded([&] {
        for (const auto& Transformation : FAvailableTransformations)
            if (Transformation->Export_ToOptionsWriter(Writer) != host::S_OK_CODE)
                throw EGeneralReportException("Export failed");
    });
}

// ---- TReportOutputTransformation ----

int32_t TReportOutputTransformation::GetOutputName(std::string& Value) {
    return Guarded([&] { Value = FOutputName; });
}

int32_t TReportOutputTransformation::SetOutputName(const std::string& Value) {
    return Guarded([&] { FOutputName = Value; });
}

int32_t TReportOutputTransformation::GetGenerate(bool& Value) {
    return Guarded([&] { Value = FGenerate; });
}

int32_t TReportOutputTransformation::SetGenerate(bool Value) {
    return Guarded([&] { FGenerate = Value; });
}

int32_t TReportOutputTransformation::GetShow(bool& Value) {
    return Guarded([&] { Value = FShow; });
}

int32_t TReportOutputTransformation::SetShow(bool Value) {
    return Guarded([&] { FShow = Value; });
}

int32_t TReportOutputTransformation::GetXSLTFilename(std::string& Value) {
    return Guarded([&] { Value = FXSLTFilename; });
}

int32_t TReportOutputTransformation::SetXSLTFilename(const std::string& Value) {
    return Guarded([&] { FXSLTFilename = Value; });
}

int32_t TReportOutputTransformation::GetReportName(std::string& Value) {
    return Guarded([&] { Value = FReportName; });
}

int32_t TReportOutputTransformation::GetBitmapFile(std::string& Value) {
    return Guarded([&] { Value = FBitmapFileName; });
}

int32_t TReportOutputTransformation::SetBitmapFile(const std::string& Value) {
    return Guarded([&] { FBitmapFileName = Value; });
}

int32_t TReportOutputTransformation::GetBitmapFileMaskColor(int32_t& Value) {
    return Guarded([&] { Value = FBitmapFileMaskColor; });
}

int32_t TReportOutputTransformation::SetBitmapFileMaskColor(int32_t Value) {
    return Guarded([&] { FBitmapFileMaskColor = Value; });
}

std::string TReportOutputTransformation::ValueName(const std::string& Value) const {
    std::string Name = FReportName + "_" + FOutputName + "_" + Value;
    std::erase(Name, ' ');
    return Name;
}

int32_t TReportOutputTransformation::Import_FromOptionsReader(
    const host::HostRef<host::IOptionsReader>& Reader) {
    assert(Reader);
    return Guarded([&] {
        FGenerate = Reader->ReadBoolean(cReportOptionsSection, ValueName("Generate"), FGenerate);
        FShow = Reader->ReadBoolean(cReportOptionsSection, ValueName("Show"), FShow);
        FXSLTFilename = Reader->ReadString(cReportOptionsSection, ValueName("XSLTFilename"), FXSLTFilename);
    });
}

int32_t TReportOutputTransformation::Export_ToOptionsWriter(
    const host::HostRef<host::IOptionsWriter>& Writer) {
    assert(Writer);
    return Guarded([&] {
        Writer->WriteBoolean(cReportOptionsSection, ValueName("Generate"), FGenerate);
        Writer->WriteBoolean(cReportOptionsSection, ValueName("Show"), FShow);
        Writer->WriteString(cReportOptionsSection, ValueName("XSLTFilename"), FXSLTFilename);
    });
}

}  // namespace tessaly
