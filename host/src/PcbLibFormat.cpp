/*
 * Reads and writes the host's text library format and lists libraries on the console. A file holds
 * a magic-and-version line, one BOARD line, then each footprint's FOOTPRINT line followed by its
 * primitive lines, then END. Objects expose fields through IFieldVisitor, and each job is one
 * visitor: TFieldWriter writes, TLineReader reads, TListingWriter lists, and TDefaultsRecorder
 * records new primitives' values so primitive lines can omit them. Saving streams chunks to an
 * atomic file writer, copying spilled footprints straight from their spool. When the spool already
 * holds everything in order, it makes the spool the file.
 */
#include "host/src/PcbLibFormat.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "host/files/ClosedOutline.h"
#include "host/src/HostSupport.h"

namespace tessaly::hostimpl {

using host::HostError;

// Gives the defaults of a line with nothing recorded: only spare entries, made as KindDefaults
// pads each kind's list. Built once, on the first call.
const TFieldDefaults& NoFieldDefaults() {
    static const TFieldDefaults cNone(cSpareFieldDefaults, {0, {}, true});
    return cNone;
}

void TFieldWriter::Text(std::string_view Name, std::string& V) {
    // A text equal to the next recorded default is left out, and the reader restores it from a new
    // primitive.
    if (const TFieldDefault* Default = NextDefault(); Default && Default->Text == V) return;
    // Printable bytes pass, those of 0x80 and above included. Control characters, DEL, '"' and
    // '\\' need QuoteText's escaping.
    const auto plainCharacter = [](char Ch) {
        const auto Code = static_cast<unsigned char>(Ch);
        return Code >= 0x20 && Code != 0x7F && Ch != '"' && Ch != '\\';
    };
    // A text without a character to escape (a pad's name, nearly always) goes in as it is; a short
    // one is looked at and copied in one pass.
    if (V.size() <= cShortText) {
        // Asks room for the name, its separators and the two quotes around V before start is
        // taken, as growing moves the text and FAt with it.
        Room(Name.size() + 4 + V.size());
        char* const start = FAt;
        PutName(Name);
        char* at = FAt;
        *at++ = '"';
        for (const char ch : V) {
            // At the first character that needs escaping, the copy is abandoned and FAt goes back
            // to start, dropping the partial field. QuoteText then writes the field afresh.
            if (!plainCharacter(ch)) {
                at = nullptr;
                break;
            }
            *at++ = ch;
        }
        if (at) {
            *at++ = '"';
            FAt = at;
            return;
        }
        FAt = start;
    } else if (std::all_of(V.begin(), V.end(), plainCharacter)) {
        Room(Name.size() + 4 + V.size());
        PutName(Name);
        *FAt++ = '"';
        std::memcpy(FAt, V.data(), V.size());
        FAt += V.size();
        *FAt++ = '"';
        return;
    }
    // The escaped form's length is not known ahead, so only the name's room is asked here.
    Room(Name.size() + 2);
    PutName(Name);
    Raw(QuoteText(V));
}

void TFieldWriter::Points(std::string_view Name, std::vector<TPoint>& V) {
    // Points record only a placeholder in the defaults, so a default stands for an empty list,
    // which is left out when the line has defaults.
    if (NextDefault() && V.empty()) return;
    Room(Name.size() + 2);
    PutName(Name);
    for (size_t i = 0; i < V.size(); ++i) {
        // Each point is written as "x,y" with ';' between points; the room covers two integers,
        // the comma and the separator. (10, -20) and (30, 40) give "10,-20;30,40".
        Room(2 * cIntegerRoom + 2);
        if (i > 0) *FAt++ = ';';
        PutNumber(V[i].X);
        *FAt++ = ',';
        PutNumber(V[i].Y);
    }
}

void TFieldWriter::Model(std::string_view Name, TPackedModel& V) {
    // Without a model, the field is left out when defaults apply. Otherwise it is written with an
    // empty value, which the reader takes as no model.
    if (NextDefault() && !V) return;
    Room(Name.size() + 2);
    PutName(Name);
    if (V) Raw(PackedModelText(*V));
}

void TFieldWriter::Grow(size_t Bytes) {
    // The text keeps the length of its memory while it is written (only Finish() cuts it), so that
    // the string's zero fill reaches each byte of new memory once: a move to more memory copies
    // only what was written, and the memory at least doubles.
    const auto used = static_cast<size_t>(FAt - FLine.data());
    if (used + Bytes > FLine.capacity()) {
        FLine.resize(used);
        FLine.reserve(std::max(used + Bytes + 256, 2 * FLine.capacity()));
    }
    // After Grow the text's size equals its capacity and FEnd marks that end. Say 1000 of 1024
    // bytes are used and 100 more are needed: the text is cut to 1000, then reserved to at least
    // max(1356, 2048).
    FLine.resize(FLine.capacity());
    FAt = FLine.data() + used;
    FEnd = FLine.data() + FLine.size();
}

void TFieldWriter::PutDouble(std::string_view Name, double Value) {
    Room(Name.size() + 2 + cDoubleTextRoom);
    PutName(Name);
    // PutDoubleText returns the place after the number, which becomes FAt.
    FAt = PutDoubleText(FAt, Value);
}

namespace {

struct TKindName {
    host::TObjectId Kind;
    std::string_view Keyword;
    // The keyword in a block of fixed size: written with a copy of known length.
    char Block[16] = {};

    constexpr TKindName(host::TObjectId K, std::string_view Word) : Kind(K), Keyword(Word) {
        for (size_t i = 0; i < Word.size(); ++i) Block[i] = Word[i];
    }
};

// The kinds this format knows, in a fixed order that cKindPlaces and KindDefaults index by.
constexpr TKindName cKindNames[] = {
    {host::ePadObject, "PAD"},   {host::eTrackObject, "TRACK"},        {host::eArcObject, "ARC"},
    {host::eFillObject, "FILL"}, {host::eRegionObject, "REGION"},      {host::eViaObject, "VIA"},
    {host::eTextObject, "TEXT"}, {host::eComponentBodyObject, "BODY"}, {host::eComponentObject, "COMPONENT"},
};

// The place in cKindNames of each kind by its number, -1 for a number that is no kind.
constexpr auto cKindPlaces = [] {
    // The table has sixteen slots. at() out of range fails the constant evaluation, so a kind
    // numbered 16 or more stops the build rather than writing outside the table.
    std::array<int8_t, 16> places{};
    places.fill(-1);
    for (size_t i = 0; i < std::size(cKindNames); ++i) places.at(cKindNames[i].Kind) = static_cast<int8_t>(i);
    return places;
}();

// Searches the table in order; any kind not in the table lists as UNKNOWN.
std::string_view KindKeyword(host::TObjectId Kind) {
    for (const auto& k : cKindNames)
        if (k.Kind == Kind) return k.Keyword;
    return "UNKNOWN";
}

// Matches exactly, case included; Kind is left untouched when nothing matches.
bool KindFromKeyword(std::string_view Keyword, host::TObjectId& Kind) {
    for (const auto& k : cKindNames)
        if (Keyword == k.Keyword) {
            Kind = k.Kind;
            return true;
        }
    return false;
}

// Joins decimal layer numbers with commas: {57, 58} gives "57,58", and an empty list gives "".
std::string LayerListToText(const std::vector<uint32_t>& Layers) {
    std::string text;
    for (size_t i = 0; i < Layers.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(Layers[i]);
    }
    return text;
}

// The readable form: coordinates also in millimetres.
class TListingWriter : public IFieldVisitor {
public:
    // Adds each field as " name=value" to Line, with coordinates in millimetres followed by their
    // raw value.
    explicit TListingWriter(std::string& Line) : FLine(Line) {}
    void Coord(std::string_view Name, TCoord& V) override {
        Add(Name, CoordToMillimetreText(V) + " mm (" + std::to_string(V) + ")");
    }
    void Integer(std::string_view Name, int32_t& V) override { Add(Name, std::to_string(V)); }
    void Layer(std::string_view Name, host::TV7_Layer& V) override {
        Add(Name, QuoteText(ClassicLayerName(V)));
    }
    void Double(std::string_view Name, double& V) override { Add(Name, DoubleToText(V)); }
    void Boolean(std::string_view Name, bool& V) override { Add(Name, V ? "true" : "false"); }
    void Text(std::string_view Name, std::string& V) override { Add(Name, QuoteText(V)); }
    void Points(std::string_view Name, std::vector<TPoint>& V) override {
        std::string text = "[";
        for (size_t i = 0; i < V.size(); ++i) {
            if (i > 0) text += ", ";
            text += "(" + CoordToMillimetreText(V[i].X) + ", " + CoordToMillimetreText(V[i].Y) + ")";
        }
        Add(Name, text + "] mm");
    }
    void Model(std::string_view Name, TPackedModel& V) override {
        // The model is not unpacked; only its packed size is shown.
        Add(Name, V ? "held (" + std::to_string(V->size()) + " bytes packed)" : "none");
    }

private:
    void Add(std::string_view Name, const std::string& Value) {
        FLine += ' ';
        FLine += Name;
        FLine += '=';
        FLine += Value;
    }
    std::string& FLine;
};

// A parse failure inside one line; turned into a message naming file and line.
struct TLineError {
    std::string Text;
};

struct TFieldValue {
    std::string Text;
    bool Quoted = false;
    bool Used = false;
};

// "KEYWORD name=value name="text" ..." into its keyword and fields.
std::string SplitLine(std::string_view Line, std::map<std::string, TFieldValue, std::less<>>& Fields) {
    // Fields must be separated by single blanks: a trailing blank, two blanks, or text right after
    // a closing quote fail the line. `PAD name="1" x=100` gives keyword PAD and two fields: name
    // (quoted "1") and x (100). A line of only a keyword gives no fields.
    size_t pos = Line.find(' ');
    std::string keyword(Line.substr(0, pos));
    while (pos != std::string_view::npos && pos < Line.size()) {
        if (Line[pos] != ' ') throw TLineError{"expected a blank between fields"};
        ++pos;
        size_t eq = Line.find('=', pos);
        // A field with no '=', or with an empty name as in "=5", fails the line.
        if (eq == std::string_view::npos || eq == pos) throw TLineError{"expected name=value"};
        std::string name(Line.substr(pos, eq - pos));
        if (name.find(' ') != std::string::npos || name.find('"') != std::string::npos)
            throw TLineError{"expected name=value"};
        pos = eq + 1;
        TFieldValue value;
        if (pos < Line.size() && Line[pos] == '"') {
            auto text = UnquoteText(Line, pos);
            if (!text) throw TLineError{"bad quoted text in field \"" + name + "\""};
            value.Text = *text;
            value.Quoted = true;
        } else {
            // An unquoted value runs to the next blank and may be empty, as in "x=".
            size_t end = Line.find(' ', pos);
            if (end == std::string_view::npos) end = Line.size();
            value.Text = std::string(Line.substr(pos, end - pos));
            pos = end;
        }
        // A name given twice fails the line rather than letting one of its values win.
        if (!Fields.emplace(name, value).second) throw TLineError{"field \"" + name + "\" given twice"};
        if (pos >= Line.size()) break;
    }
    return keyword;
}

// Reads the fields of one line into an object. With MissingKeepsValue (a version 2 primitive
// line), a field the line leaves out keeps the object's value, a new primitive's; otherwise every
// field is required.
class TLineReader : public IFieldVisitor {
public:
    // Version is the file's; with MissingKeepsValue (a primitive line from version 3), a field the
    // line leaves out keeps the object's value, a new primitive's.
    TLineReader(std::map<std::string, TFieldValue, std::less<>>& Fields, int Version, bool MissingKeepsValue,
                TModelBudget& Models)
        : FFields(Fields), FVersion(Version), FMissingKeepsValue(MissingKeepsValue), FModels(Models) {}

    // Coordinates and integers must fit int32. A field left out, when that is allowed, keeps V as
    // it was.
    void Coord(std::string_view Name, TCoord& V) override {
        if (const std::string* text = Bare(Name))
            V = static_cast<TCoord>(ReadInteger(Name, *text, INT32_MIN, INT32_MAX));
    }
    void Integer(std::string_view Name, int32_t& V) override {
        if (const std::string* text = Bare(Name))
            V = static_cast<int32_t>(ReadInteger(Name, *text, INT32_MIN, INT32_MAX));
    }
    void Layer(std::string_view Name, host::TV7_Layer& V) override {
        if (const std::string* text = Bare(Name))
            V = host::TV7_Layer(static_cast<uint32_t>(ReadInteger(Name, *text, 0, UINT32_MAX)));
    }
    void Double(std::string_view Name, double& V) override {
        const std::string* text = Bare(Name);
        if (!text) return;
        auto value = TextToDouble(*text);
        if (!value) throw TLineError{"bad number in field \"" + std::string(Name) + "\""};
        V = *value;
    }
    void Boolean(std::string_view Name, bool& V) override {
        const std::string* text = Bare(Name);
        if (!text) return;
        // Booleans are read only as "0" or "1"; "true" or "-1" fails the line.
        if (*text != "0" && *text != "1")
            throw TLineError{"field \"" + std::string(Name) + "\" must be 0 or 1"};
        V = *text == "1";
    }
    void Text(std::string_view Name, std::string& V) override {
        TFieldValue* field = Take(Name);
        if (!field) return;
        // Texts must be quoted and every other value must not be (see Bare), so a quoted number
        // fails the line.
        if (!field->Quoted) throw TLineError{"field \"" + std::string(Name) + "\" must be a quoted text"};
        V = field->Text;
    }
    void Points(std::string_view Name, std::vector<TPoint>& V) override {
        const std::string* found = Bare(Name);
        if (!found) return;
        const std::string& text = *found;
        // The list given replaces V rather than adding to it; an empty value means no points.
        V.clear();
        if (text.empty()) return;
        size_t start = 0;
        while (true) {
            size_t semi = text.find(';', start);
            // Each item splits at its first comma. "1,2;" leaves an empty last item and fails, as
            // does an item without a comma or with a coordinate outside int32.
            std::string item =
                text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
            size_t comma = item.find(',');
            auto x = comma == std::string::npos ? std::nullopt : TextToInteger(item.substr(0, comma));
            auto y = comma == std::string::npos ? std::nullopt : TextToInteger(item.substr(comma + 1));
            if (!x || !y || *x < INT32_MIN || *x > INT32_MAX || *y < INT32_MIN || *y > INT32_MAX)
                throw TLineError{"bad point list in field \"" + std::string(Name) + "\""};
            V.push_back({static_cast<TCoord>(*x), static_cast<TCoord>(*y)});
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
    }

    void Model(std::string_view Name, TPackedModel& V) override {
        // Version 1 holds no models: a body names its file alone.
        if (FVersion < 2) return;
        const std::string* text = Bare(Name);
        if (!text) return;
        // The line's value replaces any model V held; an empty value leaves none.
        V.reset();
        if (text->empty()) return;
        try {
            // Each model is measured against FModels, which every line of one read shares, so the
            // total of the library's models adds up across lines.
            V = std::make_shared<const std::string>(PackedModelFromText(*text, FModels));
        } catch (const HostError& e) {
            // The budget's reason follows the field's name, as in: field "<name>" holds no whole
            // packed model.
            throw TLineError{"field \"" + std::string(Name) + "\" " + e.what()};
        }
    }

    // Every field of the line must have been taken: an unknown one means a file we do not understand.
    void CheckAllUsed() const {
        for (const auto& [name, value] : FFields)
            if (!value.Used) throw TLineError{"unknown field \"" + name + "\""};
    }

private:
    // The field, or null when the line leaves it out and may.
    TFieldValue* Take(std::string_view Name) {
        // Marking the field used lets CheckAllUsed find any field that no visitor asked for.
        auto it = FFields.find(Name);
        if (it == FFields.end()) {
            if (FMissingKeepsValue) return nullptr;
            throw TLineError{"missing field \"" + std::string(Name) + "\""};
        }
        it->second.Used = true;
        return &it->second;
    }
    const std::string* Bare(std::string_view Name) {
        TFieldValue* field = Take(Name);
        if (!field) return nullptr;
        if (field->Quoted) throw TLineError{"field \"" + std::string(Name) + "\" must not be quoted"};
        return &field->Text;
    }
    // Bounds are inclusive; text that TextToInteger refuses, or a value outside Min..Max, fails
    // the line with the field's name.
    int64_t ReadInteger(std::string_view Name, const std::string& Text, int64_t Min, int64_t Max) {
        auto value = TextToInteger(Text);
        if (!value || *value < Min || *value > Max)
            throw TLineError{"bad integer in field \"" + std::string(Name) + "\""};
        return *value;
    }
    std::map<std::string, TFieldValue, std::less<>>& FFields;
    int FVersion;
    bool FMissingKeepsValue;
    TModelBudget& FModels;
};

// Reads comma-separated layer numbers from 0 to UINT32_MAX. "" gives none, while "57,,58" or a
// trailing comma fails on its empty item.
std::vector<uint32_t> ParseLayerList(const std::string& Text, const char* Name) {
    std::vector<uint32_t> layers;
    if (Text.empty()) return layers;
    size_t start = 0;
    while (true) {
        size_t comma = Text.find(',', start);
        auto value =
            TextToInteger(Text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!value || *value < 0 || *value > UINT32_MAX)
            throw TLineError{"bad layer list in field \"" + std::string(Name) + "\""};
        layers.push_back(static_cast<uint32_t>(*value));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return layers;
}

// The board's saved state as fields: display unit, enabled mechanical layers, displayed layers.
struct TBoardFields {
    int32_t Unit = host::eImperial;
    std::string Mechanical, Displayed;

    // One member function serves writing, reading and listing; the visitor decides what happens to
    // each field.
    void Visit(IFieldVisitor& V) {
        V.Integer("unit", Unit);
        V.Text("mechanical", Mechanical);
        V.Text("displayed", Displayed);
    }
};

TBoardFields BoardFields(TBoard& Board) {
    TBoardFields fields;
    fields.Unit = Board.GetState_DisplayUnit();
    std::vector<uint32_t> enabled;
    // Only enabled mechanical layers are listed, each by its layer number.
    for (uint8_t layer = TLayerStack::cFirstMechanical; layer <= TLayerStack::cLastMechanical; ++layer)
        if (Board.Layers().Mechanical(layer)->GetState_MechLayerEnabled()) enabled.push_back(layer);
    fields.Mechanical = LayerListToText(enabled);
    fields.Displayed = LayerListToText({Board.DisplayedLayers().begin(), Board.DisplayedLayers().end()});
    return fields;
}

// Listed layers are enabled or shown; layers that are not listed keep the board's current state.
void ApplyBoardFields(const TBoardFields& Fields, TBoard& Board) {
    Board.SetState_DisplayUnit(static_cast<host::TUnit>(Fields.Unit));
    for (uint32_t layer : ParseLayerList(Fields.Mechanical, "mechanical")) {
        // A number past 255, or one for which Mechanical gives no layer, fails the line.
        auto mech = layer <= 255 ? Board.Layers().Mechanical(static_cast<uint8_t>(layer)) : nullptr;
        if (!mech) throw TLineError{"layer " + std::to_string(layer) + " is not a mechanical layer"};
        mech->SetState_MechLayerEnabled(true);
    }
    for (uint32_t layer : ParseLayerList(Fields.Displayed, "displayed"))
        Board.DisplayedLayers().insert(layer);
}

struct TFootprintFields {
    std::string Pattern, Description;
    TCoord Height = 0;

    void Visit(IFieldVisitor& V) {
        V.Text("pattern", Pattern);
        V.Text("description", Description);
        V.Coord("height", Height);
    }
};

// Joins cPcbLibMagic, a blank and cPcbLibVersion, so files are written at the newest version only.
std::string HeaderLine() { return std::string(cPcbLibMagic) + " " + std::to_string(cPcbLibVersion); }

std::string CannotOpen(const std::string& FileName, const std::string& Why) {
    return "Cannot open the library \"" + FileName + "\": " + Why;
}

}  // namespace

namespace {

// Takes down a new primitive's values, field by field (see TFieldDefaults).
class TDefaultsRecorder : public IFieldVisitor {
public:
    explicit TDefaultsRecorder(TFieldDefaults& Defaults) : FDefaults(Defaults) {}
    // Each field becomes one entry in visiting order. Numbers become their bits: a coordinate as
    // its uint32 value, a double as its 64-bit pattern, so 0.0 and -0.0 differ. Texts are kept as
    // text.
    void Coord(std::string_view, TCoord& V) override { Add(static_cast<uint32_t>(V)); }
    void Integer(std::string_view, int32_t& V) override { Add(static_cast<uint32_t>(V)); }
    void Layer(std::string_view, host::TV7_Layer& V) override { Add(V.ID); }
    void Double(std::string_view, double& V) override {
        uint64_t bits = 0;
        std::memcpy(&bits, &V, sizeof bits);
        Add(bits);
    }
    void Boolean(std::string_view, bool& V) override { Add(V ? 1 : 0); }
    void Text(std::string_view, std::string& V) override { FDefaults.push_back({0, V}); }
    // Points and models record only a placeholder, since the writer just asks whether an entry
    // exists and whether the value is empty.
    void Points(std::string_view, std::vector<TPoint>&) override { Add(0); }
    void Model(std::string_view, TPackedModel&) override { Add(0); }

private:
    void Add(uint64_t Bits) { FDefaults.push_back({Bits, {}}); }
    TFieldDefaults& FDefaults;
};

// A new primitive of Kind with the fields of its line, marked as listed (its component's list is
// where it goes).
std::shared_ptr<TPrimitive> ReadPrimitive(host::TObjectId Kind, TLineReader& Reader) {
    // Starting from a new primitive of Kind lets fields that a version 3 line leaves out keep that
    // primitive's values, the same ones the writer left out.
    auto primitive = MakePrimitive(Kind);
    primitive->VisitFields(Reader);
    // Runs after the visit, once every field the kind knows has been taken.
    Reader.CheckAllUsed();
    primitive->Listed = true;
    return primitive;
}

// The values of a new primitive of each kind the file knows, in the order of cKindNames.
const std::vector<TFieldDefaults>& KindDefaults() {
    // Built once, on first use, from a fresh primitive of each kind; a function-local static makes
    // that initialisation thread-safe.
    static const std::vector<TFieldDefaults> cDefaults = [] {
        std::vector<TFieldDefaults> defaults(std::size(cKindNames));
        for (size_t i = 0; i < std::size(cKindNames); ++i) {
            TDefaultsRecorder recorder(defaults[i]);
            MakePrimitive(cKindNames[i].Kind)->VisitFields(recorder);
            // cSpareFieldDefaults spare entries follow the recorded ones, made as NoFieldDefaults
            // makes its entries.
            defaults[i].resize(defaults[i].size() + cSpareFieldDefaults, {0, {}, true});
        }
        return defaults;
    }();
    return cDefaults;
}

// The primitive's line through Writer; in a file (Defaults: KindDefaults()) without the fields a
// new primitive of its kind has with the same values, which the reader gives it back.
void WritePrimitiveLine(TFieldWriter& Writer, TPrimitive& Primitive,
                        const std::vector<TFieldDefaults>* Defaults) {
    const host::TObjectId kind = Primitive.Kind();
    // cKindPlaces gives the kind's place in cKindNames. A kind outside 0..15, or one not in the
    // table, gets -1.
    const int number = kind >= 0 && static_cast<size_t>(kind) < cKindPlaces.size() ? cKindPlaces[kind] : -1;
    if (number < 0) {
        // An unknown kind writes UNKNOWN with no defaults, so every field appears; reading such a
        // line fails as an unknown record.
        Writer.Raw("UNKNOWN");
        Writer.UseDefaults(nullptr);
    } else {
        const auto place = static_cast<size_t>(number);
        Writer.RawBlock(cKindNames[place].Block, cKindNames[place].Keyword.size());
        // Null Defaults, as PrimitiveToLine passes, writes every field.
        Writer.UseDefaults(Defaults ? &(*Defaults)[place] : nullptr);
    }
    Primitive.WriteFields(Writer);
}

void WriteLibraryHeader(TFieldWriter& Writer, TLibrary& Library) {
    // Writes the magic line, then the BOARD line with every field. LibraryHeaderText gives the
    // same text, which SaveAsItsSpool compares with the spool's header.
    Writer.Raw(HeaderLine());
    Writer.Raw("\nBOARD");
    Writer.UseDefaults(nullptr);
    BoardFields(Library.Board()).Visit(Writer);
    Writer.Raw('\n');
}

// Saves Library to Target by making its spool the file, when the spool holds the library's header
// as it is now and then every footprint written out, in the library's order, each with its own
// line, and no others: the rest of the footprints, still in memory, and the end are appended. A
// batch's library is saved so, with nothing copied. False, with Target untouched, otherwise.
bool SaveAsItsSpool(TLibrary& Library, const TFileTarget& Target, std::string& Leftover) {
    TFootprintSpool* spool = Library.CurrentSpool();
    // The spool's header must equal what the library would write now; a board changed since the
    // spool began forces a full save.
    if (!spool || spool->Header() != LibraryHeaderText(Library)) return false;
    const auto& components = Library.Components();
    uint64_t at = spool->Header().size();
    size_t held = 0;  // the first footprint in memory
    // Walks the leading footprints already spilled: each must sit in this spool with its own line
    // and begin where the last ended. With a 40-byte header and a footprint of Header 30, Offset
    // 70 and Bytes 500, it begins at 70 - 30 = 40, and the next must begin at 570.
    for (; held < components.size(); ++held) {
        const TSpilledLines* spilled = components[held]->SpilledLines();
        if (!spilled) break;
        if (spilled->Spool.get() != spool || spilled->Header == 0 || spilled->Offset - spilled->Header != at)
            return false;
        at = spilled->Offset + spilled->Bytes;
    }
    // The spilled footprints must reach the spool's end, so no lines follow them that the library
    // no longer holds.
    if (at != spool->Size()) return false;
    // Footprints still in memory must all come after the spilled ones; a spilled footprint among
    // them means the order differs.
    for (size_t i = held; i < components.size(); ++i)
        if (components[i]->SpilledLines()) return false;
    // The footprints held in memory, then END, are appended to the spool itself.
    TFieldWriter& writer = spool->Writer();
    for (size_t i = held; i < components.size(); ++i) {
        WriteFootprintLine(writer, *components[i]);
        WritePrimitiveLines(components[i]->Primitives(), writer);
    }
    writer.Raw("END\n");
    if (!spool->BecomeFile(Target, Leftover)) return false;
    // Tells the library that its spool is now the saved file.
    Library.SpoolBecameFile();
    return true;
}

// A run of footprints written out one after the other, each with its own line: their text in one
// piece of their spool.
struct TSpooledRun {
    TFootprintSpool* Spool = nullptr;
    uint64_t Start = 0, End = 0;
};

// The file text of a library into Text; File, when given, takes the text written so far after a
// footprint once it holds Chunk bytes or more, so that the whole text never needs to be in memory,
// and takes the footprints written out already straight from their spool's file.
void WritePcbLibText(TLibrary& Library, std::string& Text, size_t Chunk, TAtomicFileWriter* File) {
    TFieldWriter writer(Text);
    WriteLibraryHeader(writer, Library);
    TSpooledRun run;
    // Passes on the pending run of spilled footprints. With a file, the text written so far goes
    // out first, then the spool's bytes are copied straight to the file. Without one, the spool is
    // read into the text.
    const auto handOn = [&] {
        if (!run.Spool) return;
        if (File) {
            File->Write(writer.Written());
            writer.Rewind();
            run.Spool->CopyTo(run.Start, run.End - run.Start, *File);
        } else {
            run.Spool->Read(run.Start, run.End - run.Start,
                            [&](std::string_view Lines) { writer.Raw(Lines); });
        }
        run.Spool = nullptr;
    };
    for (const auto& component : Library.Components()) {
        if (const TSpilledLines* spilled = component->SpilledLines()) {
            const uint64_t start = spilled->Offset - spilled->Header;
            // A spilled footprint extends the run when it is in the same spool, carries its own
            // line and starts where the run ends; otherwise the run is handed on first. Header 0
            // means the footprint's line is not in the spool, so it is written here and the run
            // starts at its primitive lines.
            if (spilled->Header == 0 || run.Spool != spilled->Spool.get() || run.End != start) {
                handOn();
                if (spilled->Header == 0) WriteFootprintLine(writer, *component);
                run = {spilled->Spool.get(), start, start};
            }
            run.End = spilled->Offset + spilled->Bytes;
            continue;
        }
        // A footprint held in memory breaks any run, and the run goes out first to keep the
        // library's order.
        handOn();
        WriteFootprintLine(writer, *component);
        WritePrimitiveLines(component->Primitives(), writer);
        // The buffered text goes to the file only between footprints, once it reaches Chunk bytes.
        // PcbLibToText passes no file, so there the whole text stays in Text.
        if (File && writer.Written().size() >= Chunk) {
            File->Write(writer.Written());
            writer.Rewind();
        }
    }
    handOn();
    writer.Raw("END\n");
    writer.Finish();
    // After Finish, Text holds only what followed the last Rewind; everything before it has
    // already reached the file.
    if (File) File->Write(Text);
}

}  // namespace

std::string LibraryHeaderText(TLibrary& Library) {
    std::string text;
    TFieldWriter writer(text);
    WriteLibraryHeader(writer, Library);
    writer.Finish();
    return text;
}

std::string PrimitiveToLine(TPrimitive& Primitive) {
    std::string line;
    TFieldWriter writer(line);
    // With no defaults every field is written, so the line stands on its own whatever a new
    // primitive holds.
    WritePrimitiveLine(writer, Primitive, nullptr);
    writer.Finish();
    return line;
}

void WriteFootprintLine(TFieldWriter& Writer, TLibComponent& Component) {
    TFootprintFields fields{Component.GetState_Pattern(), Component.GetState_Description(),
                            Component.GetState_Height()};
    // Footprint lines never leave fields out.
    Writer.Raw("FOOTPRINT");
    Writer.UseDefaults(nullptr);
    fields.Visit(Writer);
    Writer.Raw('\n');
}

void WritePrimitiveLines(const TPrimitiveList& Primitives, TFieldWriter& Writer) {
    // Primitive lines leave out the fields that a new primitive of their kind has; the reader, set
    // to keep missing values, gives them back.
    const std::vector<TFieldDefaults>& defaults = KindDefaults();
    for (const auto& primitive : Primitives) {
        WritePrimitiveLine(Writer, *primitive, &defaults);
        Writer.Raw('\n');
    }
}

void ReadPrimitiveLines(std::string_view Text, TPrimitiveList& Primitives) {
    // Lines this host wrote itself: a model in them was within its bounds when it was read.
    TModelBudget Models;
    while (!Text.empty()) {
        // find gives npos for a last line without '\n', and the first min turns that into the
        // line's end. The second min keeps remove_prefix within the text.
        const size_t end = std::min(Text.find('\n'), Text.size());
        const std::string_view line = Text.substr(0, end);
        Text.remove_prefix(std::min(end + 1, Text.size()));
        try {
            std::map<std::string, TFieldValue, std::less<>> fields;
            const std::string keyword = SplitLine(line, fields);
            host::TObjectId kind{};
            if (!KindFromKeyword(keyword, kind)) throw TLineError{"unknown record \"" + keyword + "\""};
            // Each line is read at the current version with missing fields allowed, matching how
            // WritePrimitiveLines writes it.
            TLineReader reader(fields, cPcbLibVersion, true, Models);
            Primitives.push_back(ReadPrimitive(kind, reader));
        } catch (const TLineError& e) {
            throw HostError("A footprint written out could not be read back: " + e.Text);
        }
    }
}

std::string FootprintLineDescription(std::string_view Line) {
    if (!Line.empty() && Line.back() == '\n') Line.remove_suffix(1);
    try {
        std::map<std::string, TFieldValue, std::less<>> fields;
        // Every footprint field is required here, but extra fields are not checked, since
        // CheckAllUsed is not called.
        if (SplitLine(Line, fields) != "FOOTPRINT") throw TLineError{"not a footprint's own line"};
        TModelBudget Models;
        TLineReader reader(fields, cPcbLibVersion, false, Models);
        TFootprintFields footprint;
        footprint.Visit(reader);
        return footprint.Description;
    } catch (const TLineError& e) {
        throw HostError("A footprint written out could not be read back: " + e.Text);
    }
}

std::string PcbLibToText(TLibrary& Library) {
    std::string text;
    WritePcbLibText(Library, text, 0, nullptr);
    return text;
}

std::shared_ptr<TLibrary> PcbLibFromText(const std::string& Text, const std::string& FileName,
                                         TModelBudget Models) {
    // Lines are split at '\n' and a trailing '\r' is dropped; a final newline adds no empty line.
    std::vector<std::string_view> lines;
    {
        std::string_view rest(Text);
        while (!rest.empty()) {
            size_t nl = rest.find('\n');
            std::string_view line = rest.substr(0, nl);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines.push_back(line);
            if (nl == std::string_view::npos) break;
            rest.remove_prefix(nl + 1);
        }
    }
    const std::string magic = std::string(cPcbLibMagic) + " ";
    // The first line must start with the magic and a blank, and the rest of it must be a version
    // from cPcbLibFirstVersion to cPcbLibVersion.
    if (lines.empty() || lines[0].substr(0, magic.size()) != magic)
        throw HostError(CannotOpen(
            FileName, "it is not a Tessaly PcbLib file (no \"" + std::string(cPcbLibMagic) + "\" header)"));
    const std::string_view versionText = lines[0].substr(magic.size());
    auto version = TextToInteger(versionText);
    if (!version || *version < cPcbLibFirstVersion || *version > cPcbLibVersion)
        throw HostError(CannotOpen(FileName, "unsupported format version \"" + std::string(versionText) +
                                                 "\" (this host reads versions " +
                                                 std::to_string(cPcbLibFirstVersion) + " to " +
                                                 std::to_string(cPcbLibVersion) + ")"));

    auto library = std::make_shared<TLibrary>();
    std::shared_ptr<TLibComponent> component;
    bool boardSeen = false, ended = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Blank lines and lines starting with '#' are skipped everywhere, even after END.
        if (line.empty() || line.front() == '#') continue;
        try {
            if (ended) throw TLineError{"text after the end marker"};
            if (line == "END") {
                ended = true;
                continue;
            }
            std::map<std::string, TFieldValue, std::less<>> fields;
            const std::string keyword = SplitLine(line, fields);
            // From version 3 a primitive line leaves out what a new primitive of its kind has.
            const bool primitiveLine = keyword != "BOARD" && keyword != "FOOTPRINT";
            // Models is this read's own copy of the budget. Every line's reader charges it, so the
            // limit on all models holds across the whole file.
            TLineReader reader(fields, static_cast<int>(*version), primitiveLine && *version >= 3, Models);
            host::TObjectId kind{};
            if (keyword == "BOARD") {
                // BOARD may appear only once, and before any FOOTPRINT.
                if (boardSeen || component) throw TLineError{"BOARD must come once, before the footprints"};
                TBoardFields board;
                board.Visit(reader);
                reader.CheckAllUsed();
                ApplyBoardFields(board, library->Board());
                boardSeen = true;
            } else if (keyword == "FOOTPRINT") {
                TFootprintFields footprint;
                footprint.Visit(reader);
                reader.CheckAllUsed();
                component = std::make_shared<TLibComponent>();
                component->SetState_Pattern(footprint.Pattern);
                component->SetState_Description(footprint.Description);
                component->SetState_Height(footprint.Height);
                // The primitive lines that follow attach to this footprint until the next
                // FOOTPRINT.
                library->AppendComponent(component);
            } else if (KindFromKeyword(keyword, kind)) {
                if (!component) throw TLineError{"a primitive before the first FOOTPRINT"};
                component->Primitives().push_back(ReadPrimitive(kind, reader));
            } else {
                throw TLineError{"unknown record \"" + keyword + "\""};
            }
        } catch (const TLineError& e) {
            // Line numbers count from 1, including the header, blank and comment lines.
            throw HostError(CannotOpen(FileName, "line " + std::to_string(i + 1) + ": " + e.Text));
        } catch (const HostError& e) {
            throw HostError(CannotOpen(FileName, "line " + std::to_string(i + 1) + ": " + e.what()));
        }
    }
    // A file is refused without END, even when every line parsed, and then without a BOARD line.
    if (!ended) throw HostError(CannotOpen(FileName, "the file is truncated (no END line)"));
    if (!boardSeen) throw HostError(CannotOpen(FileName, "no BOARD line"));
    return library;
}

std::string SavePcbLibFile(TLibrary& Library, const std::string& Path) {
    if (Path.empty()) throw HostError("Cannot save a library without a file name");
    // Written footprint by footprint: a library of many thousand footprints is never held whole
    // as text.
    constexpr size_t cChunk = 1 << 16;
    try {
        // A library bound to its folder is saved there; any other, in the folder its path names,
        // through a link to the file it names.
        std::optional<TFileTarget> bound = Library.BoundFile(Path);
        TFileTarget target = bound ? std::move(*bound) : TFileTarget(Path, true);
        // The spool path writes nothing when it does not apply; when it does, it returns
        // BecomeFile's leftover.
        if (std::string leftover; SaveAsItsSpool(Library, target, leftover)) return leftover;
        TAtomicFileWriter file(std::move(target));
        std::string text;
        // Room for two chunks, since one footprint may carry the text past Chunk before it is
        // handed on.
        text.reserve(2 * cChunk);
        WritePcbLibText(Library, text, cChunk, &file);
        file.Commit();
        return file.RemovedLeftover();
    } catch (const HostError& e) {
        // Errors from either path come back prefixed with "Cannot save the library: ".
        throw HostError(std::string("Cannot save the library: ") + e.what());
    }
}

bool IsWholeLibraryFile(int File) {
    // Checks an open descriptor by reading only its first and last bytes: it must start with the
    // magic and a blank and end with "\nEND\n". A file shorter than both together is refused. So
    // is one ending in comment or blank lines after END, though the reader accepts those.
    const std::string magic = std::string(cPcbLibMagic) + " ";
    constexpr std::string_view end = "\nEND\n";
    struct stat status {};
    if (::fstat(File, &status) != 0 || status.st_size < static_cast<off_t>(magic.size() + end.size()))
        return false;
    std::string first(magic.size(), '\0'), last(end.size(), '\0');
    // pread leaves the descriptor's offset unchanged, and a short read counts as not whole.
    return ::pread(File, first.data(), first.size(), 0) == static_cast<ssize_t>(first.size()) &&
           ::pread(File, last.data(), last.size(), status.st_size - static_cast<off_t>(last.size())) ==
               static_cast<ssize_t>(last.size()) &&
           first == magic && last == end;
}

std::shared_ptr<TLibrary> LoadPcbLibFile(const std::string& Path, const TModelBudget& Models) {
    const std::string path = NormalisePath(Path);
    if (path.empty()) throw HostError("Cannot open a library without a file name");
    auto text = ReadWholeFile(path);
    if (!text) {
        std::error_code error;
        // Tells a folder from an unreadable file only to word the message.
        if (std::filesystem::is_directory(path, error))
            throw HostError(CannotOpen(path, "it is a folder, not a library file"));
        throw HostError(CannotOpen(path, "the file cannot be read"));
    }
    auto library = PcbLibFromText(*text, path, Models);
    // The file name is set only once the text has parsed; a failed parse throws before it and
    // returns no library.
    library->Board().SetFileName(path);
    return library;
}

std::string ClassicLayerName(host::TV7_Layer Layer) {
    // Classic layer numbers: 1 top, 2 to 31 mid-layers, 32 bottom, 33 to 38 overlay, paste and
    // solder pairs, 39 to 54 planes, and 57 to 72 mechanical 1 to 16. Numbers outside all the
    // named ranges are shown as "layer N". 71 gives "Mechanical 15" and 40 gives "Internal Plane
    // 2".
    const uint32_t N = Layer.ID;
    if (N == 1) return "Top Layer";
    if (N >= 2 && N <= 31) return "Mid-Layer " + std::to_string(N - 1);
    if (N == 32) return "Bottom Layer";
    static const char* const cNames[] = {"Top Overlay",  "Bottom Overlay", "Top Paste",
                                         "Bottom Paste", "Top Solder",     "Bottom Solder"};
    if (N >= 33 && N <= 38) return cNames[N - 33];
    if (N >= 39 && N <= 54) return "Internal Plane " + std::to_string(N - 38);
    if (N == 55) return "Drill Guide";
    if (N == 56) return "Keep-Out Layer";
    if (N >= 57 && N <= 72) return "Mechanical " + std::to_string(N - 56);
    if (N == 73) return "Drill Drawing";
    if (N == 74) return "Multi-Layer";
    return "layer " + std::to_string(N);
}

namespace {

// The smallest box around what was added, in host coordinates.
struct TExtent {
    int64_t Left = std::numeric_limits<int64_t>::max(), Bottom = std::numeric_limits<int64_t>::max();
    int64_t Right = std::numeric_limits<int64_t>::min(), Top = std::numeric_limits<int64_t>::min();
    // Starts empty, with Left above Right; the first Add makes it a box.
    bool Empty() const { return Left > Right; }
    // Adds a box of half sizes HalfX and HalfY around (X, Y); zero halves add a single point.
    void Add(int64_t X, int64_t Y, int64_t HalfX, int64_t HalfY) {
        Left = std::min(Left, X - HalfX);
        Right = std::max(Right, X + HalfX);
        Bottom = std::min(Bottom, Y - HalfY);
        Top = std::max(Top, Y + HalfY);
    }
    std::string Text() const {
        return CoordToMillimetreText(Right - Left) + " x " + CoordToMillimetreText(Top - Bottom) + " mm";
    }
};

// The courtyard of the batch's libraries and the wizard's defaults: Mechanical 15.
constexpr uint32_t cCourtyardLayer = 71;

// The box of the courtyard layer's closed outline (ClosedOutline.h), not of the origin cross drawn
// there too: its lines' ends, and the circles of its arcs.
TExtent CourtyardExtent(TLibComponent& Component) {
    std::vector<TOutlineStroke> Strokes;
    std::vector<TExtent> Extents;  // each stroke's
    for (const auto& Primitive : Component.Primitives()) {
        // Only tracks and arcs on the courtyard layer count; other kinds there are skipped.
        if (Primitive->GetState_V7Layer().ID != cCourtyardLayer) continue;
        TExtent Extent;
        if (auto Track = std::dynamic_pointer_cast<TTrack>(Primitive)) {
            const int64_t X1 = Track->GetState_X1(), Y1 = Track->GetState_Y1(), X2 = Track->GetState_X2(),
                          Y2 = Track->GetState_Y2();
            Strokes.push_back({static_cast<double>(X1), static_cast<double>(Y1), static_cast<double>(X2),
                               static_cast<double>(Y2)});
            Extent.Add(X1, Y1, 0, 0);
            Extent.Add(X2, Y2, 0, 0);
        } else if (auto Arc = std::dynamic_pointer_cast<TArc>(Primitive)) {
            const int64_t R = Arc->GetState_Radius();
            Strokes.push_back(ArcStroke(Arc->GetState_CenterX(), Arc->GetState_CenterY(),
                                        Arc->GetState_Radius(), Arc->GetState_StartAngle(),
                                        Arc->GetState_EndAngle()));
            // An arc adds the box of its whole circle, so a quarter arc widens the box as much as
            // a full circle would.
            Extent.Add(Arc->GetState_CenterX(), Arc->GetState_CenterY(), R, R);
        } else {
            continue;
        }
        // Strokes and Extents grow together, one entry per stroke, so Closed's flags line up with
        // Extents.
        Extents.push_back(Extent);
    }
    TExtent Courtyard;
    TClosedOutline Outline;
    // Find flags the strokes that belong to a closed outline; strokes outside one add nothing to
    // the courtyard.
    const std::vector<char>& Closed = Outline.Find(Strokes);
    for (size_t S = 0; S < Extents.size(); ++S)
        if (Closed[S]) {
            Courtyard.Add(Extents[S].Left, Extents[S].Bottom, 0, 0);
            Courtyard.Add(Extents[S].Right, Extents[S].Top, 0, 0);
        }
    return Courtyard;
}

// "SOIC127P600X175-8N: 8 pads 0.6000 x 1.4500 mm, pad span 6.9000 x 4.4600 mm, courtyard
// 7.4000 x 5.5000 mm, height 1.7500 mm". Pad sizes as the pads lie (a pad turned by 90 degrees
// shows its sizes swapped); several sizes show as their range.
std::string ComponentSummary(TLibComponent& Component) {
    size_t Pads = 0;
    std::map<std::pair<int64_t, int64_t>, size_t> Sizes;
    TExtent Span;
    for (const auto& Primitive : Component.Primitives()) {
        if (auto Pad = std::dynamic_pointer_cast<TPad>(Primitive)) {
            ++Pads;
            // A pad counts as turned when its rotation's size modulo 180 is exactly 90. So 90, 270
            // and -90 swap the sizes, while 45 or 89.9 do not.
            const bool Turned = std::fmod(std::fabs(Pad->GetState_Rotation()), 180.0) == 90.0;
            const int64_t X = Turned ? Pad->GetState_TopYSize() : Pad->GetState_TopXSize();
            const int64_t Y = Turned ? Pad->GetState_TopXSize() : Pad->GetState_TopYSize();
            // Sizes are keyed by (X, Y) and sorted first by X, so the range shown runs from the
            // smallest key to the largest, not from the smallest area to the largest.
            ++Sizes[{X, Y}];
            // The span grows by half of each pad's size around its location, with the halves
            // rounded toward zero.
            Span.Add(Pad->GetState_XLocation(), Pad->GetState_YLocation(), X / 2, Y / 2);
        }
    }
    const TExtent Courtyard = CourtyardExtent(Component);
    std::string Line = ConsoleText(Component.GetState_Pattern()) + ": " + std::to_string(Pads) + " pad" +
                       (Pads == 1 ? "" : "s");
    if (!Sizes.empty()) {
        const auto Size = [](const std::pair<int64_t, int64_t>& S) {
            return CoordToMillimetreText(S.first) + " x " + CoordToMillimetreText(S.second) + " mm";
        };
        Line += " " + Size(Sizes.begin()->first);
        if (Sizes.size() > 1) Line += " to " + Size(Sizes.rbegin()->first);
        Line += ", pad span " + Span.Text();
    }
    // An empty extent, meaning no closed courtyard outline, shows as none.
    Line += ", courtyard " + (Courtyard.Empty() ? std::string("none") : Courtyard.Text());
    Line += ", height " + CoordToMillimetreText(Component.GetState_Height()) + " mm";
    return Line;
}

}  // namespace

void WriteLibraryListing(TLibrary& Library, std::ostream& Out, TListing Listing) {
    TBoard& board = Library.Board();
    Out << "Library " << QuoteText(board.GetState_FileName()) << " (" << HeaderLine() << ")\n";
    TBoardFields fields = BoardFields(board);
    Out << "Display unit: " << (fields.Unit == host::eMetric ? "metric" : "imperial") << "\n";
    std::string mechanical;
    // Reparses the enabled list that BoardFields just wrote, to name each layer: "57,71" lists as
    // "Mechanical 1, Mechanical 15".
    for (size_t start = 0; start < fields.Mechanical.size();) {
        size_t comma = fields.Mechanical.find(',', start);
        if (comma == std::string::npos) comma = fields.Mechanical.size();
        const std::string number = fields.Mechanical.substr(start, comma - start);
        mechanical += (mechanical.empty() ? "" : ", ") +
                      ClassicLayerName(host::TV7_Layer(static_cast<uint32_t>(std::stoul(number))));
        start = comma + 1;
    }
    Out << "Mechanical layers enabled: " << (mechanical.empty() ? "none" : mechanical) << "\n";
    Out << "Components: " << Library.Components().size() << "\n";
    // The summary gives one line per component and stops. The full listing gives each component's
    // own fields, then every primitive.
    if (Listing == TListing::eSummary) {
        for (const auto& component : Library.Components())
            Out << "  " << ComponentSummary(*component) << "\n";
        return;
    }
    for (const auto& component : Library.Components()) {
        const TCoord height = component->GetState_Height();
        Out << "\nComponent " << QuoteText(component->GetState_Pattern()) << "\n";
        Out << "  Pattern: " << ConsoleText(component->GetState_Pattern()) << "\n";
        Out << "  Description: " << QuoteText(component->GetState_Description()) << "\n";
        Out << "  Height: " << CoordToMillimetreText(height) << " mm (" << height << ")\n";
        Out << "  Primitives: " << component->Primitives().size() << "\n";
        for (const auto& primitive : component->Primitives()) {
            // Each primitive is listed by the keyword of its object id, then its fields through
            // TListingWriter.
            std::string line = "  " + std::string(KindKeyword(primitive->GetState_ObjectId()));
            TListingWriter writer(line);
            primitive->VisitFields(writer);
            Out << line << "\n";
        }
    }
}

}  // namespace tessaly::hostimpl
