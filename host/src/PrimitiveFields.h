// The properties of a primitive as one list of named fields, and the writer that saves them as
// text: every primitive lists its fields once, for any visitor (PcbObjects.h).
#pragma once

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/api/Pcb.h"
#include "host/src/ModelStore.h"

namespace tessaly::hostimpl {

using host::TCoord;

struct TPoint {
    TCoord X = 0, Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// One property of a primitive, by name and type. Readers and writers implement it.
class IFieldVisitor {
public:
    virtual ~IFieldVisitor() = default;
    virtual void Coord(std::string_view Name, TCoord& Value) = 0;  // a length or position
    virtual void Integer(std::string_view Name, int32_t& Value) = 0;
    virtual void Layer(std::string_view Name, host::TV7_Layer& Value) = 0;
    virtual void Double(std::string_view Name, double& Value) = 0;
    virtual void Boolean(std::string_view Name, bool& Value) = 0;
    virtual void Text(std::string_view Name, std::string& Value) = 0;
    virtual void Points(std::string_view Name, std::vector<TPoint>& Value) = 0;
    // A STEP model the body holds (empty: none).
    virtual void Model(std::string_view Name, TPackedModel& Value) = 0;
};

// Any visitor: the text writer's own Integer is then called directly.
template <class TVisitor, class E>
[[gnu::always_inline]] inline void VisitEnum(TVisitor& Visitor, std::string_view Name, E& Value) {
    int32_t number = static_cast<int32_t>(Value);
    Visitor.Integer(Name, number);
    Value = static_cast<E>(number);
}

// The values of a new primitive of one kind, field by field in the order its list visits them:
// numbers by their bits, texts as they are, point lists and models empty. The list goes on with
// cSpareFieldDefaults entries that are no value (None), more than any line has fields, so that a
// writer steps through it without looking for its end.
struct TFieldDefault {
    uint64_t Bits = 0;
    std::string Text;
    bool None = false;
};
using TFieldDefaults = std::vector<TFieldDefault>;
inline constexpr size_t cSpareFieldDefaults = 64;
// The list of no defaults: every field is written.
const TFieldDefaults& NoFieldDefaults();

// " name=value" for every field, appended to the end of Text in the order the fields come;
// Finish() must follow the last field. Libraries of many thousand footprints are saved through it,
// so numbers are formatted straight into the text: the text is kept longer than what was written,
// with room made ahead for many lines at once, and what was not used goes at Finish(). Final, so
// that a primitive's field list walked with it directly (WriteFields) is compiled into plain
// appends.
class TFieldWriter final : public IFieldVisitor {
public:
    explicit TFieldWriter(std::string& Text) : FLine(Text) { AtEnd(); }
    // With Defaults, a field whose value is its default is left out (the file's primitive lines);
    // Defaults must outlive the writer's use of them and end in their spare entries.
    TFieldWriter(std::string& Text, const TFieldDefaults* Defaults) : FLine(Text) {
        AtEnd();
        UseDefaults(Defaults);
    }

    // The fields that follow start a new list of defaults (none: every field is written).
    void UseDefaults(const TFieldDefaults* Defaults) {
        FNextDefault = (Defaults ? *Defaults : NoFieldDefaults()).data();
    }
    // Bytes as they are (a keyword, a line's end).
    void Raw(std::string_view Bytes) {
        Room(Bytes.size());
        std::memcpy(FAt, Bytes.data(), Bytes.size());
        FAt += Bytes.size();
    }
    // The first Size bytes of Block.
    template <size_t N>
    [[gnu::always_inline]] void RawBlock(const char (&Block)[N], size_t Size) {
        Room(N);
        std::memcpy(FAt, Block, N);
        FAt += Size;
    }
    [[gnu::always_inline]] void Raw(char Byte) {
        Room(1);
        *FAt++ = Byte;
    }
    // What was written since the text was last taken (Rewind), without a Finish().
    std::string_view Written() const { return {FLine.data(), static_cast<size_t>(FAt - FLine.data())}; }
    // The text was taken: writing starts again at its beginning.
    void Rewind() { FAt = FLine.data(); }

    [[gnu::always_inline]] void Coord(std::string_view Name, TCoord& V) override {
        if (!IsDefault(static_cast<uint32_t>(V))) PutInteger(Name, V);
    }
    [[gnu::always_inline]] void Integer(std::string_view Name, int32_t& V) override {
        if (!IsDefault(static_cast<uint32_t>(V))) PutInteger(Name, V);
    }
    [[gnu::always_inline]] void Layer(std::string_view Name, host::TV7_Layer& V) override {
        if (!IsDefault(V.ID)) PutInteger(Name, V.ID);
    }
    [[gnu::always_inline]] void Double(std::string_view Name, double& V) override {
        uint64_t bits = 0;
        std::memcpy(&bits, &V, sizeof bits);
        if (IsDefault(bits)) return;
        // Whole numbers below 100000 (angles, rotations, zero expansions) read the same in the
        // shortest form as integers, which are much cheaper to write; -0 keeps its sign there.
        if (V > -100000 && V < 100000 && V == static_cast<double>(static_cast<int32_t>(V)) &&
            !(V == 0 && std::signbit(V))) {
            PutInteger(Name, static_cast<int32_t>(V));
            return;
        }
        PutDouble(Name, V);
    }
    void Boolean(std::string_view Name, bool& V) override {
        if (IsDefault(V ? 1 : 0)) return;
        Room(Name.size() + 3);
        PutName(Name);
        *FAt++ = V ? '1' : '0';
    }
    void Text(std::string_view Name, std::string& V) override;
    void Points(std::string_view Name, std::vector<TPoint>& V) override;
    void Model(std::string_view Name, TPackedModel& V) override;
    // The text ends where the writing stopped; the writer may go on after it.
    void Finish() {
        FLine.resize(static_cast<size_t>(FAt - FLine.data()));
        AtEnd();
    }

private:
    // A number's room: "-2147483648", and the whole text of a number written before (TRecentNumber).
    static constexpr size_t cIntegerRoom = 16;
    static constexpr size_t cShortText = 16;

    // The texts of numbers written lately, by a hash of their values: a pad's sizes come again on
    // its other layers, and a footprint's positions on its rows and columns, and copying a text
    // costs a fraction of making it.
    struct TRecentNumber {
        int64_t Value = INT64_MIN;  // none: no number written is that
        char Text[cIntegerRoom];
        uint32_t Length;
    };
    static constexpr unsigned cRecentBits = 6;

    // Steps to the next field's default; true when the value is that default.
    [[gnu::always_inline]] bool IsDefault(uint64_t Bits) {
        const TFieldDefault& next = *FNextDefault++;
        return (next.Bits == Bits) & !next.None;
    }
    const TFieldDefault* NextDefault() {
        const TFieldDefault* next = FNextDefault++;
        return next->None ? nullptr : next;
    }

    [[gnu::always_inline]] void Room(size_t Bytes) {
        if (Bytes > static_cast<size_t>(FEnd - FAt)) Grow(Bytes);
    }
    // Makes room for the next Bytes and, at once, for many lines after them.
    void Grow(size_t Bytes);
    // " name=", with room made.
    [[gnu::always_inline]] void PutName(std::string_view Name) {
        char* const at = FAt;
        at[0] = ' ';
        std::memcpy(at + 1, Name.data(), Name.size());
        at[Name.size() + 1] = '=';
        FAt = at + Name.size() + 2;
    }
    // Decimal digits two at a time, as std::to_chars writes them, but small enough to be inlined
    // into every field.
    template <class T>
    [[gnu::always_inline]] void PutNumber(T Value) {
        const auto key = static_cast<int64_t>(Value);
        TRecentNumber& recent = FRecent[static_cast<uint32_t>(Value) * 0x9E3779B1u >> (32 - cRecentBits)];
        char* const start = FAt;
        if (recent.Value == key) {
            std::memcpy(start, recent.Text, sizeof recent.Text);
            FAt = start + recent.Length;
            return;
        }
        PutNewNumber(Value);
        recent.Value = key;
        std::memcpy(recent.Text, start, sizeof recent.Text);
        recent.Length = static_cast<uint32_t>(FAt - start);
    }
    template <class T>
    [[gnu::always_inline]] void PutNewNumber(T Value) {
        static constexpr char cPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        char* at = FAt;
        uint32_t rest = static_cast<uint32_t>(Value);
        if constexpr (std::is_signed_v<T>) {
            if (Value < 0) {
                *at++ = '-';
                rest = 0u - rest;
            }
        }
        if constexpr (std::endian::native == std::endian::little) {
            // Below 10^8, nearly every value: its eight digits (leading zeros too) made side by side
            // in one word, first digit lowest, by splitting every lane in two with one multiplication
            // (exact for lanes below 10000, then below 100); then the leading zeros are shifted out.
            // The room made holds the whole word.
            if (rest < 100000000) {
                const uint32_t high = rest / 10000;
                uint64_t word = high | (static_cast<uint64_t>(rest - high * 10000) << 32);
                uint64_t upper = (word * 10486 >> 20) & 0x0000007F0000007FULL;  // lanes / 100
                word = upper | ((word - upper * 100) << 16);
                upper = (word * 103 >> 10) & 0x000F000F000F000FULL;  // lanes / 10
                word = upper | ((word - upper * 10) << 8);
                const int leading = word == 0 ? 7 : std::countr_zero(word) / 8;
                word = (word | 0x3030303030303030ULL) >> (8 * leading);
                std::memcpy(at, &word, 8);
                FAt = at + 8 - leading;
                return;
            }
        }
        int digits = 1;
        for (uint32_t bound = 10; digits < 10 && rest >= bound; bound *= 10) ++digits;
        char* end = at + digits;
        char* put = end;
        while (rest >= 100) {
            const uint32_t pair = rest % 100;
            rest /= 100;
            put -= 2;
            std::memcpy(put, cPairs + 2 * pair, 2);
        }
        if (rest >= 10) {
            put -= 2;
            std::memcpy(put, cPairs + 2 * rest, 2);
        } else {
            *--put = static_cast<char>('0' + rest);
        }
        FAt = end;
    }
    // Inlined into a primitive's field list, where each name's length is a constant.
    template <class T>
    [[gnu::always_inline]] void PutInteger(std::string_view Name, T Value) {
        Room(Name.size() + 2 + cIntegerRoom);
        PutName(Name);
        PutNumber(Value);
    }
    void PutDouble(std::string_view Name, double Value);

    // Writing goes on at the end of the text, after anything appended to it otherwise.
    void AtEnd() { FAt = FEnd = FLine.data() + FLine.size(); }

    std::string& FLine;
    char* FAt;                                                     // where the next byte goes
    char* FEnd;                                                    // the end of the room made: the text's end
    const TFieldDefault* FNextDefault = NoFieldDefaults().data();  // the next field's
    TRecentNumber FRecent[1 << cRecentBits];
};

}  // namespace tessaly::hostimpl
