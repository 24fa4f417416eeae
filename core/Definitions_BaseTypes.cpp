/*
 * Keeps the values read from one package-list row, splits comma lists, turns a pin-order text into
 * pin numbers, and reads and writes typed values in the host's options store. TRowValues collects
 * each field's column and text as a row is read: StartRow opens a row, Note adds to it, and Source
 * answers from the latest Note of a field. The options store is reached through the host client,
 * and ReadStoredValue and WriteStoredValue pick the reader or writer method from the type of the
 * stored value. FindLengthPairs, ColumnMayBeNegative and StoredValueAccepted judge column names
 * and stored values.
 */
#include "core/Definitions_BaseTypes.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/GridRounding.h"
#include "core/base/ListNumbers.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "host/api/Client.h"

namespace tessaly {

namespace {

// Spaces and control characters count as blanks, but NUL does not, so a NUL inside a text stays
// part of an item.
bool IsBlank(char Ch) { return static_cast<unsigned char>(Ch) <= ' ' && Ch != '\0'; }

// A pin number as a list writes it (ParseListInteger: decimal or "$"/"0x" hexadecimal).
std::optional<int32_t> ParsePinNumber(std::string_view Text) {
    int32_t Value = 0;
    if (!ParseListInteger(Text, Value)) return std::nullopt;
    return Value;
}

}  // namespace

// Clearing keeps the capacity already reserved, so Note's reserve happens only once for a
// TRowValues.
void TRowValues::StartRow() {
    FFromRow = true;
    FNoted = 0;
    FEntries.clear();
    FTexts.clear();
}

// Each text is appended to one shared string and its entry keeps an offset and a length, not a
// view, because a later append may move that string's storage.
void TRowValues::Note(std::string_view Field, std::string_view Column, std::string_view Text) {
    // Room for the values of a whole row at once: every row fills fresh records.
    if (FEntries.capacity() == 0) {
        FEntries.reserve(24);
        FTexts.reserve(128);
    }
    // The field's bit lets Source answer "never noted" before it searches the entries.
    FNoted |= FieldBit(Field);
    FEntries.push_back(
        {Field, Column, static_cast<uint32_t>(FTexts.size()), static_cast<uint32_t>(Text.size())});
    FTexts.append(Text);
}

// A field whose bit was never noted in this row answers empty at once; otherwise the latest
// matching entry is returned as its column and a view into FTexts, valid until the next Note or
// StartRow.
std::optional<TRowValues::TSource> TRowValues::Source(std::string_view Field) const {
    if ((FNoted & FieldBit(Field)) == 0) return std::nullopt;
    const auto SourceOf = [this](const TEntry& Entry) {
        return TSource{Entry.Column, std::string_view(FTexts).substr(Entry.Start, Entry.Length)};
    };
    // The last one noted: a value read again replaces what it held. A field is nearly always
    // asked for by the very text of its table's column that it was noted with.
    for (auto Entry = FEntries.rbegin(); Entry != FEntries.rend(); ++Entry)
        if (Entry->Field.data() == Field.data() && Entry->Field.size() == Field.size())
            return SourceOf(*Entry);
    // A field asked for by a different string with the same text is found here by comparing
    // contents.
    for (auto Entry = FEntries.rbegin(); Entry != FEntries.rend(); ++Entry)
        if (Entry->Field == Field) return SourceOf(*Entry);
    return std::nullopt;
}

// Items are split at commas and also at blanks, and a quoted item may hold both, with "" read as
// one quote. For example, ` a, "b ""c""",` gives a, b "c" and a final empty item. ",," gives an
// empty item between the commas, and a quote left open runs to the end of the text.
std::vector<std::string> SplitCommaList(std::string_view Text) {
    std::vector<std::string> Items;
    size_t I = 0;
    const size_t N = Text.size();
    auto SkipBlanks = [&] {
        while (I < N && IsBlank(Text[I])) ++I;
    };
    SkipBlanks();
    while (I < N) {
        std::string Item;
        if (Text[I] == '"') {
            ++I;
            while (I < N) {
                if (Text[I] == '"') {
                    if (I + 1 < N && Text[I + 1] == '"') {
                        Item += '"';
                        I += 2;
                        continue;
                    }
                    ++I;
                    break;
                }
                Item += Text[I++];
            }
        } else {
            const size_t Start = I;
            while (I < N && !IsBlank(Text[I]) && Text[I] != ',') ++I;
            Item.assign(Text.substr(Start, I - Start));
        }
        Items.push_back(std::move(Item));
        SkipBlanks();
        if (I < N && Text[I] == ',') {
            // The loop ends at the text's end, so an item after a closing comma would otherwise be
            // lost.
            if (I + 1 == N) Items.emplace_back();
            ++I;
            SkipBlanks();
        }
    }
    return Items;
}

// ---- Records ----

void TPackageDefinition::Export_ToOptionsManager(const std::string&) {}
void TPackageDefinition::Import_FromOptionsManager(const std::string&) {}
void TPackageDefinition::Reset_ToStartValues() {}

void TFootprintDefinition::Export_ToOptionsManager(const std::string&) {}
void TFootprintDefinition::Import_FromOptionsManager(const std::string&) {}
void TFootprintDefinition::Reset_ToStartValues() {}

void TFootprintDefinition::SetMaxHeight(long double Value) { FMaxHeight = RoundUpToGrid(Value, 0.01L); }

// An empty or blank text accepts and leaves the pin numbers as they were. Otherwise the item count
// must equal APackagePinCount: "3, 1, 2" with 3 pins gives pin numbers 3, 1, 2.
bool TFootprintDefinition::SetPinOrder(const std::string& APinOrderStr, int32_t APackagePinCount,
                                       std::string& ErrorMessage) {
    const std::vector<std::string> Items = SplitCommaList(Trim(APinOrderStr));
    if (Items.empty()) return true;
    if (static_cast<int64_t>(Items.size()) != APackagePinCount) {
        ErrorMessage = "Field \"PinOrder\" requires " + IntToStr(APackagePinCount) + " pin numbers";
        return false;
    }
    FPinNumbers.resize(Items.size());
    for (size_t I = 0; I < Items.size(); ++I) {
        const std::optional<int32_t> Number = ParsePinNumber(Items[I]);
        if (!Number) {
            ErrorMessage = "Invalid pin number " + QuotedValue(Items[I]) +
                           " in field \"PinOrder\": a whole number, such as 3, is accepted";
            return false;
        }
        FPinNumbers[I] = *Number;
    }
    FPinOrderGiven = true;
    return true;
}

// ---- Options store ----

std::string PackageDataSection(std::string_view APrefix) { return std::string(APrefix) + " Package Data"; }

std::string FootprintDataSection(std::string_view APrefix) {
    return std::string(APrefix) + " Footprint Data";
}

namespace {

// Empty when there is no host client, and then both options openers below answer empty as well.
host::HostRef<host::IOptionsManager> OptionsManager() {
    const host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return {};
    return Client->OptionsManager();
}

}  // namespace

host::HostRef<host::IOptionsReader> OpenOptionsReader() {
    const host::HostRef<host::IOptionsManager> Manager = OptionsManager();
    if (!Manager) return {};
    return Manager->GetOptionsReader(std::string(OptionsStorageName), "");
}

host::HostRef<host::IOptionsWriter> OpenOptionsWriter() {
    const host::HostRef<host::IOptionsManager> Manager = OptionsManager();
    if (!Manager) return {};
    return Manager->GetOptionsWriter(std::string(OptionsStorageName));
}

// A double is narrowed from long double to double for the host writer.
void WriteStoredValue(host::IOptionsWriter& Writer, const std::string& Section, const std::string& Name,
                      const TStoredValue& Value) {
    switch (StoredTypeOf(Value)) {
        case eStoredType_Double:
            Writer.WriteDouble(Section, Name, static_cast<double>(std::get<long double>(Value)));
            break;
        case eStoredType_Integer:
            Writer.WriteInteger(Section, Name, std::get<int32_t>(Value));
            break;
        case eStoredType_Boolean:
            Writer.WriteBoolean(Section, Name, std::get<bool>(Value));
            break;
        case eStoredType_String:
            Writer.WriteString(Section, Name, std::get<std::string>(Value));
            break;
    }
}

// The type of Default decides which reader method is called and the type of the answer, and
// Default is also the value read when the store lacks the name.
TStoredValue ReadStoredValue(host::IOptionsReader& Reader, const std::string& Section,
                             const std::string& Name, const TStoredValue& Default) {
    switch (StoredTypeOf(Default)) {
        case eStoredType_Double:
            return static_cast<long double>(
                Reader.ReadDouble(Section, Name, static_cast<double>(std::get<long double>(Default))));
        case eStoredType_Integer:
            return Reader.ReadInteger(Section, Name, std::get<int32_t>(Default));
        case eStoredType_Boolean:
            return Reader.ReadBoolean(Section, Name, std::get<bool>(Default));
        case eStoredType_String:
            return Reader.ReadString(Section, Name, std::get<std::string>(Default));
    }
    // Reached only if StoredTypeOf gives a type outside the four handled above.
    return Default;
}

namespace {

// "Emin" and "Emax" are one pair of prefix "E"; the suffixes are written in lower case.
std::optional<std::string_view> PairPrefix(std::string_view Name, std::string_view Suffix) {
    // The prefix must not be empty, so a column named just "min" pairs with nothing.
    if (Name.size() <= Suffix.size() || !Name.ends_with(Suffix)) return std::nullopt;
    return Name.substr(0, Name.size() - Suffix.size());
}

}  // namespace

// Each column "<P>min" is paired with a column "<P>max", and when several match, the last one is
// taken. For ["Emin", "A", "Emax"] the answer is one pair {0, 2}, and a "min" column with no
// partner gives no pair.
std::vector<TLengthPair> FindLengthPairs(std::span<const std::string_view> Columns) {
    std::vector<TLengthPair> Pairs;
    for (size_t Min = 0; Min < Columns.size(); ++Min) {
        const std::optional<std::string_view> Prefix = PairPrefix(Columns[Min], "min");
        if (!Prefix) continue;
        std::optional<size_t> Max;
        // "max" is as long as "min": only a column of the same length can be the pair.
        for (size_t Candidate = 0; Candidate < Columns.size(); ++Candidate)
            if (Columns[Candidate].size() == Columns[Min].size() &&
                PairPrefix(Columns[Candidate], "max") == Prefix)
                Max = Candidate;
        if (Max) Pairs.push_back({Min, *Max});
    }
    return Pairs;
}

// "JTmin" and "JH2min" match the first rule, while "JT12min" and "Jtmin" do not.
bool ColumnMayBeNegative(std::string_view Column) {
    // "J", the fillet's letter, an optional digit, "min".
    const auto IsGoal = [](std::string_view Name) {
        if (Name.size() < 5 || Name[0] != 'J' || Name[1] < 'A' || Name[1] > 'Z' || !Name.ends_with("min"))
            return false;
        const std::string_view Middle = Name.substr(2, Name.size() - 5);
        return Middle.empty() || (Middle.size() == 1 && Middle[0] >= '0' && Middle[0] <= '9');
    };
    return IsGoal(Column) || Column == "Periphery" || Column == "XY_Solder" || Column == "X2Y2_Solder" ||
           Column == "XY_Paste" || Column == "X2Y2_Paste";
}

// The value's type must equal Type. A double must be finite and, with NotNegative, at least 0; an
// integer must lie within Min..Max inclusive; booleans and strings pass, and Min and Max are
// ignored for them.
bool StoredValueAccepted(const TStoredValue& Value, TStoredType Type, int32_t Min, int32_t Max,
                         bool NotNegative) {
    if (StoredTypeOf(Value) != Type) return false;
    switch (Type) {
        case eStoredType_Double: {
            const long double V = std::get<long double>(Value);
            return std::isfinite(V) && (V >= 0 || !NotNegative);
        }
        case eStoredType_Integer: {
            const int32_t V = std::get<int32_t>(Value);
            return V >= Min && V <= Max;
        }
        case eStoredType_Boolean:
        case eStoredType_String:
            return true;
    }
    return false;
}

}  // namespace tessaly
