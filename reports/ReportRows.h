// The nodes of a report's text rows, made by hand rather than by libxml2's node calls: a batch
// report holds hundreds of thousands of them, and libxml2 would allocate and later free each node,
// name and text apart. The rules they keep, so that libxml2 reads, transforms and frees the
// document as if it had made them:
//
// - Every node, attribute and copied text of a row is cut from large zeroed blocks that
//   TReportRows owns, never from libxml2's heap.
// - Element and attribute names are the document dictionary's. A text or style that repeats the
//   one above it in its column is the dictionary's too (kinds, messages and styles repeat for
//   thousands of rows); any other text is copied into the blocks (a dictionary of every package
//   label would cost more to fill and to free).
// - Blank text stays libxml2's own node: a transformation that strips space frees it.
// - Rows in the document leave it when TReportRows goes, taking with them any attribute a
//   transformation left on them and freeing libxml2's blank texts: destroy TReportRows before the
//   document it wrote into.
// - Rows outside the document carry their place where libxml2 keeps an element's document order (a
//   negative number in place of content), after every element of the document, so that a
//   node-set of them sorts in the order they were made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace tessaly {

// Text that an XML 1.0 document can carry: invalid UTF-8 bytes become U+FFFD and control
// characters other than tab, line feed and carriage return are dropped, so that a stray byte in a
// package list cannot make the report unreadable.
std::string XmlSafeText(std::string_view Text);
// The text itself when XmlSafeText would leave it as it is (plain ASCII, as nearly every text of a
// report is), else its safe copy in Buffer: no copy for each cell.
const std::string& XmlSafe(const std::string& Text, std::string& Buffer);
std::string_view XmlSafe(std::string_view Text, std::string& Buffer);

class TReportRows {
public:
    // Document must have a dictionary.
    explicit TReportRows(_xmlDoc* Document) : FDocument(Document) {}
    ~TReportRows();
    TReportRows(const TReportRows&) = delete;
    TReportRows& operator=(const TReportRows&) = delete;

    // A row appended to Parent: one cell per text, each holding one "text", the cell's
    // "html_style" by index while there are styles (none for an empty one).
    _xmlNode* AddRow(_xmlNode* Parent, std::initializer_list<std::string_view> Texts,
                     const std::vector<std::string>& HtmlStyles);
    // A row outside the document: LabelCell (1-based) empty cells, the last holding Label.
    _xmlNode* AddDetachedRow(size_t LabelCell, std::string_view Label);

private:
    // The last text of a column, and its dictionary copy once a row repeated it.
    struct TInterned {
        std::string Text;
        const unsigned char* Interned = nullptr;
    };

    // Zeroed room for one node or text.
    void* NewNode(size_t Size);
    _xmlNode* NewElement(_xmlNode* Parent, const unsigned char* Name);
    void NewText(_xmlNode* Parent, const unsigned char* Content);  // Parent's only child
    // Text, made XML-safe, as Parent's text.
    void AddText(_xmlNode* Parent, std::string_view Text, TInterned& Memo);
    // The dictionary copy of Text, made XML-safe.
    const unsigned char* InternText(const std::string& Text, TInterned& Memo);
    // A copy of Text in the blocks, ending in NUL.
    unsigned char* CopyText(std::string_view Text);
    void FindNames();

    _xmlDoc* FDocument;
    std::vector<TInterned> FTexts;
    std::vector<TInterned> FStyles;
    // The dictionary's names of a row's nodes, found at its first row.
    struct TNames {
        const unsigned char* Row = nullptr;
        const unsigned char* Cell = nullptr;
        const unsigned char* Text = nullptr;
        const unsigned char* Style = nullptr;
    } FNames;
    std::vector<std::unique_ptr<std::byte[]>> FBlocks;
    size_t FBlockFree = 0;
    std::vector<_xmlNode*> FRowsInDocument;
    std::ptrdiff_t FDetachedOrder = 0;
};

}  // namespace tessaly
