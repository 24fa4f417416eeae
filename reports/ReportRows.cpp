/*
 * Builds the rows of report tables straight into a libxml2 document. Nodes, attributes and copied
 * texts live in 64 KiB blocks this object owns. Blank texts are the exception: libxml2 makes those
 * nodes. Names, styles and repeated texts are interned in the document's dictionary. AddRow links
 * a row of cells under a parent and records it, and AddDetachedRow makes a row that no parent
 * holds. Every text passes through XmlSafe first, so the rows hold only valid UTF-8 with no
 * control bytes except tab, newline and carriage return.
 */
#include "reports/ReportRows.h"

#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace tessaly {

namespace {

const xmlChar* X(const char* Text) { return reinterpret_cast<const xmlChar*>(Text); }

// Names are kept in the document's dictionary, so every row shares one copy of each; a failed
// lookup is treated as out of memory.
const xmlChar* InternName(xmlDoc* Document, const char* Name) {
    const xmlChar* Interned = xmlDictLookup(Document->dict, X(Name), -1);
    if (!Interned) throw std::bad_alloc();
    return Interned;
}

// Blank text is what a transformation that strips space removes from the document and frees.
bool IsBlankText(std::string_view Text) {
    return Text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

// Only ASCII passes here, and of the control bytes only tab, newline and carriage return. Any byte
// of 0x80 or above fails, even inside valid UTF-8, and sends the text to XmlSafeText.
bool IsXmlSafeByte(char Char) {
    const auto Byte = static_cast<unsigned char>(Char);
    return Byte < 0x80 && (Byte >= 0x20 || Byte == '\t' || Byte == '\n' || Byte == '\r');
}

// XmlSafeText leaves the text as it is. Eight bytes are tested at once, and byte by byte only
// where one of them may be 0x80 or above or below a space: a report's texts are read twice over.
bool IsXmlSafe(std::string_view Text) {
    size_t Index = 0;
    for (; Index + sizeof(uint64_t) <= Text.size(); Index += sizeof(uint64_t)) {
        uint64_t Word = 0;
        std::memcpy(&Word, Text.data() + Index, sizeof Word);
        // A byte below 0x20 sets its top bit in the difference, whatever borrow reaches it.
        if (((Word | (Word - 0x2020202020202020)) & 0x8080808080808080) == 0) continue;
        // A borrow crossing from one byte into the next can flag a good word, so every byte of a
        // flagged word is checked again.
        for (size_t Byte = Index; Byte < Index + sizeof Word; ++Byte)
            if (!IsXmlSafeByte(Text[Byte])) return false;
    }
    // The tail that is shorter than a word.
    for (; Index < Text.size(); ++Index)
        if (!IsXmlSafeByte(Text[Index])) return false;
    return true;
}

}  // namespace

// Rebuilds Text. ASCII control bytes other than tab, newline and carriage return are dropped. Each
// byte that does not start a valid UTF-8 sequence becomes U+FFFD, and decoding goes on at the next
// byte. For example, C3 A9 decodes to 0xE9, which is at least 0x80, so it is kept. The overlong C0
// 80 decodes to 0, below 0x80, so C0 and then the lone 80 each become U+FFFD.
std::string XmlSafeText(std::string_view Text) {
    std::string Result;
    Result.reserve(Text.size());
    size_t Index = 0;
    while (Index < Text.size()) {
        const auto Byte = static_cast<unsigned char>(Text[Index]);
        if (Byte < 0x80) {
            if (Byte >= 0x20 || Byte == '\t' || Byte == '\n' || Byte == '\r') Result += Text[Index];
            ++Index;
            continue;
        }
        size_t Length = 0;
        uint32_t Code = 0;
        if ((Byte & 0xE0) == 0xC0) {
            Length = 2;
            Code = Byte & 0x1F;
        } else if ((Byte & 0xF0) == 0xE0) {
            Length = 3;
            Code = Byte & 0x0F;
        } else if ((Byte & 0xF8) == 0xF0) {
            Length = 4;
            Code = Byte & 0x07;
        }
        bool Valid = Length != 0 && Index + Length <= Text.size();
        for (size_t k = 1; Valid && k < Length; ++k) {
            const auto Next = static_cast<unsigned char>(Text[Index + k]);
            Valid = (Next & 0xC0) == 0x80;
            Code = (Code << 6) | (Next & 0x3F);
        }
        // The least code each length may encode; a smaller code is overlong. Surrogates, U+FFFE
        // and U+FFFF are refused as well.
        static constexpr uint32_t cSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        Valid = Valid && Code >= cSmallest[Length] && Code <= 0x10FFFF && (Code < 0xD800 || Code > 0xDFFF) &&
                Code != 0xFFFE && Code != 0xFFFF;
        if (Valid) {
            Result.append(Text, Index, Length);
            Index += Length;
        } else {
            Result += "\xEF\xBF\xBD";
            ++Index;
        }
    }
    return Result;
}

// Answers Text itself when it needs no change, else the cleaned copy held in Buffer, which must
// outlive the result.
const std::string& XmlSafe(const std::string& Text, std::string& Buffer) {
    return IsXmlSafe(Text) ? Text : Buffer = XmlSafeText(Text);
}

std::string_view XmlSafe(std::string_view Text, std::string& Buffer) {
    return IsXmlSafe(Text) ? Text : Buffer = XmlSafeText(Text);
}

// Must run before the document is freed. Once a row is unlinked, it and its block memory are out
// of libxml2's reach, and only what libxml2 allocated under it is freed here.
TReportRows::~TReportRows() {
    for (xmlNode* Row : FRowsInDocument) {
        xmlUnlinkNode(Row);
        xmlFreePropList(Row->properties);  // none unless a transformation's mark was left
        Row->properties = nullptr;
        // Only blank texts are libxml2's nodes (when no transformation stripped them).
        for (xmlNode* Cell = Row->children; Cell; Cell = Cell->next)
            for (xmlNode* Text = Cell->children; Text; Text = Text->next)
                if (Text->children && xmlIsBlankNode(Text->children)) {
                    xmlFreeNodeList(Text->children);
                    Text->children = Text->last = nullptr;
                }
    }
}

// Hands out zeroed memory from the back block by moving FBlockFree forward. Nothing is freed
// singly; all blocks go with this object.
void* TReportRows::NewNode(size_t Size) {
    static constexpr size_t cBlockSize = 64 * 1024;
    // The nodes' own alignment rather than malloc's: 8 bytes less for each of a large report's
    // hundred thousand nodes.
    constexpr size_t cAlign = std::max(alignof(xmlNode), alignof(xmlAttr));
    // Rounds up to the nodes' alignment: with an alignment of 8, a request of 13 bytes takes 16.
    Size = (Size + cAlign - 1) & ~(cAlign - 1);
    if (Size > cBlockSize) {  // a huge text: a block of its own, before the one in use
        auto Block = std::make_unique<std::byte[]>(Size);
        void* Node = Block.get();
        // Inserted before the last block, so the back block, the one FBlockFree measures, stays
        // the one being filled; make_unique zeroes the new block as the memset below does.
        FBlocks.insert(FBlocks.empty() ? FBlocks.end() : FBlocks.end() - 1, std::move(Block));
        return Node;
    }
    // A request that does not fit what is left starts a new block, and the rest of the old block
    // stays unused.
    if (FBlocks.empty() || FBlockFree + Size > cBlockSize) {
        FBlocks.push_back(std::make_unique_for_overwrite<std::byte[]>(cBlockSize));
        FBlockFree = 0;
    }
    void* Node = FBlocks.back().get() + FBlockFree;
    FBlockFree += Size;
    return std::memset(Node, 0, Size);
}

// Appends Node as Parent's last child, keeping the sibling links and Parent's first and last child
// in step by hand.
xmlNode* TReportRows::NewElement(xmlNode* Parent, const unsigned char* Name) {
    auto* Node = static_cast<xmlNode*>(NewNode(sizeof(xmlNode)));
    Node->type = XML_ELEMENT_NODE;
    Node->name = Name;
    Node->doc = Parent->doc;
    Node->parent = Parent;
    if (Parent->last) {
        Node->prev = Parent->last;
        Parent->last->next = Node;
    } else {
        Parent->children = Node;
    }
    Parent->last = Node;
    return Node;
}

// Makes the node Parent's only child, so Parent must have no children yet. Content is not copied,
// so it must live as long as the node, in block or dictionary memory.
void TReportRows::NewText(xmlNode* Parent, const unsigned char* Content) {
    auto* Node = static_cast<xmlNode*>(NewNode(sizeof(xmlNode)));
    Node->type = XML_TEXT_NODE;
    Node->name = xmlStringText;
    Node->content = const_cast<xmlChar*>(Content);
    Node->doc = Parent->doc;
    Node->parent = Parent;
    Parent->children = Parent->last = Node;
}

unsigned char* TReportRows::CopyText(std::string_view Text) {
    auto* Copy = static_cast<xmlChar*>(NewNode(Text.size() + 1));  // zeroed: ends in NUL
    std::memcpy(Copy, Text.data(), Text.size());
    return Copy;
}

// Per column, a text equal to the one above it is interned on its second appearance and reused
// after that; a first or changed text is copied into a block. For texts A, A, A, B: the first A is
// copied, the second is interned, the third reuses it, and B is copied and becomes the memo.
void TReportRows::AddText(xmlNode* Parent, std::string_view Text, TInterned& Memo) {
    if (Memo.Interned && Memo.Text == Text) return NewText(Parent, Memo.Interned);
    std::string Buffer;
    const std::string_view Safe = XmlSafe(Text, Buffer);
    // Blank text gets its node from libxml2, because a transformation that strips space frees that
    // node with libxml2's allocator.
    if (IsBlankText(Safe)) {
        xmlNode* Node = xmlNewDocTextLen(Parent->doc, X(Safe.data()), static_cast<int>(Safe.size()));
        if (!Node) throw std::bad_alloc();
        xmlAddChild(Parent, Node);
        return;
    }
    if (Memo.Text == Text) {
        Memo.Interned = xmlDictLookup(FDocument->dict, X(Safe.data()), static_cast<int>(Safe.size()));
        if (!Memo.Interned) throw std::bad_alloc();
        return NewText(Parent, Memo.Interned);
    }
    Memo.Text = Text;
    Memo.Interned = nullptr;
    NewText(Parent, CopyText(Safe));
}

// Styles are always interned; the memo only saves the lookup when a column's style repeats.
const unsigned char* TReportRows::InternText(const std::string& Text, TInterned& Memo) {
    if (Memo.Interned && Memo.Text == Text) return Memo.Interned;
    std::string Buffer;
    const std::string& Safe = XmlSafe(Text, Buffer);
    const xmlChar* Interned = xmlDictLookup(FDocument->dict, X(Safe.c_str()), static_cast<int>(Safe.size()));
    if (!Interned) throw std::bad_alloc();
    Memo.Text = Text;
    Memo.Interned = Interned;
    return Interned;
}

void TReportRows::FindNames() {
    if (!FNames.Row)
        FNames = {InternName(FDocument, "row"), InternName(FDocument, "cell"), InternName(FDocument, "text"),
                  InternName(FDocument, "html_style")};
}

xmlNode* TReportRows::AddRow(xmlNode* Parent, std::initializer_list<std::string_view> Texts,
                             const std::vector<std::string>& HtmlStyles) {
    if (FTexts.size() < Texts.size()) FTexts.resize(Texts.size());
    if (FStyles.size() < HtmlStyles.size()) FStyles.resize(HtmlStyles.size());
    FindNames();
    // Room first: a row in the document is always known, to leave it again.
    if (FRowsInDocument.size() == FRowsInDocument.capacity())
        FRowsInDocument.reserve(2 * FRowsInDocument.size() + 64);
    xmlNode* Row = NewElement(Parent, FNames.Row);
    // The reserve above keeps this push_back from throwing, so a linked row is never left
    // unrecorded.
    FRowsInDocument.push_back(Row);
    size_t Index = 0;
    for (const std::string_view Text : Texts) {
        xmlNode* Cell = NewElement(Row, FNames.Cell);
        // A cell past the given styles, or one whose style is empty, gets no attribute.
        if (Index < HtmlStyles.size() && !HtmlStyles[Index].empty()) {
            // The html_style attribute and its text value are built in block memory, and the value
            // is interned through the column's style memo.
            auto* Style = static_cast<xmlAttr*>(NewNode(sizeof(xmlAttr)));
            Style->type = XML_ATTRIBUTE_NODE;
            Style->name = FNames.Style;
            Style->doc = Cell->doc;
            Style->parent = Cell;
            auto* Value = static_cast<xmlNode*>(NewNode(sizeof(xmlNode)));
            Value->type = XML_TEXT_NODE;
            Value->name = xmlStringText;
            Value->content = const_cast<xmlChar*>(InternText(HtmlStyles[Index], FStyles[Index]));
            Value->doc = Cell->doc;
            Value->parent = reinterpret_cast<xmlNode*>(Style);
            Style->children = Style->last = Value;
            Cell->properties = Style;
        }
        // Each cell holds one text element, whose text goes through that column's memo.
        AddText(NewElement(Cell, FNames.Text), Text, FTexts[Index]);
        ++Index;
    }
    return Row;
}

// Builds a row with no parent: cells 1 to LabelCell, all empty except the last, whose only child
// is the label text itself, with no text element. With LabelCell 3 and label L, the row holds
// three cells and only the third holds L.
xmlNode* TReportRows::AddDetachedRow(size_t LabelCell, std::string_view Label) {
    FindNames();
    const auto Ordered = [this](xmlNode* Node) {
        // The row and each of its cells get a negative content, one lower each time: the first
        // node made here gets -(2^40+1), the next -(2^40+2).
        Node->content = reinterpret_cast<xmlChar*>(-((std::ptrdiff_t{1} << 40) + ++FDetachedOrder));
        return Node;
    };
    auto* Row = Ordered(static_cast<xmlNode*>(NewNode(sizeof(xmlNode))));
    Row->type = XML_ELEMENT_NODE;
    Row->name = FNames.Row;
    Row->doc = FDocument;
    xmlNode* Cell = nullptr;
    for (size_t Index = 1; Index <= LabelCell; ++Index) Cell = Ordered(NewElement(Row, FNames.Cell));
    std::string Buffer;
    NewText(Cell, CopyText(XmlSafe(Label, Buffer)));
    return Row;
}

}  // namespace tessaly
