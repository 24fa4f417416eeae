#include "batch/PackageListFile_CSV.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <utility>

#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

std::string ReadBytes(const std::string& AFileName, uintmax_t ASize) {
    std::ifstream Stream(AFileName, std::ios::binary);
    if (!Stream)
        throw TPackageListFileError("Cannot open file " + QuotedPath(AFileName) + ": " +
                                    std::strerror(errno));
    std::string Bytes(static_cast<size_t>(ASize), '\0');
    Stream.read(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    if (Stream.bad()) throw TPackageListFileError("Cannot read file " + QuotedPath(AFileName));
    Bytes.resize(static_cast<size_t>(Stream.gcount()));
    return Bytes;
}

void AppendUtf8(std::string& AText, uint32_t ACodePoint) {
    if (ACodePoint < 0x80) {
        AText += static_cast<char>(ACodePoint);
    } else if (ACodePoint < 0x800) {
        AText += static_cast<char>(0xC0 | (ACodePoint >> 6));
        AText += static_cast<char>(0x80 | (ACodePoint & 0x3F));
    } else if (ACodePoint < 0x10000) {
        AText += static_cast<char>(0xE0 | (ACodePoint >> 12));
        AText += static_cast<char>(0x80 | ((ACodePoint >> 6) & 0x3F));
        AText += static_cast<char>(0x80 | (ACodePoint & 0x3F));
    } else {
        AText += static_cast<char>(0xF0 | (ACodePoint >> 18));
        AText += static_cast<char>(0x80 | ((ACodePoint >> 12) & 0x3F));
        AText += static_cast<char>(0x80 | ((ACodePoint >> 6) & 0x3F));
        AText += static_cast<char>(0x80 | (ACodePoint & 0x3F));
    }
}

// Line number (from 1) of a position in a text, counting CR LF as one break.
size_t LineAt(std::string_view AText, size_t AOffset) {
    size_t Line = 1;
    for (size_t i = 0; i < AOffset && i < AText.size(); ++i) {
        if (AText[i] == '\n' || (AText[i] == '\r' && (i + 1 >= AText.size() || AText[i + 1] != '\n'))) ++Line;
    }
    return Line;
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and values beyond
// U+10FFFF included), or npos.
size_t FindInvalidUtf8(std::string_view AText) {
    const auto* Bytes = reinterpret_cast<const unsigned char*>(AText.data());
    const size_t Size = AText.size();
    size_t i = 0;
    while (i < Size) {
        const unsigned char Lead = Bytes[i];
        if (Lead < 0x80) {
            ++i;
            continue;
        }
        size_t Length = 0;
        uint32_t Min = 0;
        uint32_t CodePoint = 0;
        if ((Lead & 0xE0) == 0xC0) {
            Length = 2, Min = 0x80, CodePoint = Lead & 0x1F;
        } else if ((Lead & 0xF0) == 0xE0) {
            Length = 3, Min = 0x800, CodePoint = Lead & 0x0F;
        } else if ((Lead & 0xF8) == 0xF0) {
            Length = 4, Min = 0x10000, CodePoint = Lead & 0x07;
        } else {
            return i;
        }
        if (i + Length > Size) return i;
        for (size_t k = 1; k < Length; ++k) {
            if ((Bytes[i + k] & 0xC0) != 0x80) return i;
            CodePoint = (CodePoint << 6) | (Bytes[i + k] & 0x3F);
        }
        if (CodePoint < Min || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)) return i;
        i += Length;
    }
    return std::string_view::npos;
}

// Appends the UTF-8 of Windows-1252 bytes to AText.
void DecodeWindows1252(std::string_view ABytes, std::string& AText) {
    // 0x80..0x9F; the five holes of the code page map to the C1 controls of the same value.
    static constexpr uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (const char C : ABytes) {
        const auto Byte = static_cast<unsigned char>(C);
        AppendUtf8(AText, Byte >= 0x80 && Byte <= 0x9F ? kHigh[Byte - 0x80] : Byte);
    }
}

size_t Utf8Length(uint32_t ACodePoint) {
    return ACodePoint < 0x80 ? 1 : ACodePoint < 0x800 ? 2 : ACodePoint < 0x10000 ? 3 : 4;
}

// Hands each code point of UTF-16 text (an even number of bytes) to AEmit, in order; False at the
// first unit that breaks UTF-16, after the code points before it.
template <class TEmit>
bool WalkUtf16(std::string_view ABytes, bool ABigEndian, TEmit&& AEmit) {
    auto Unit = [&](size_t i) -> uint32_t {
        const auto A = static_cast<unsigned char>(ABytes[i]);
        const auto B = static_cast<unsigned char>(ABytes[i + 1]);
        return ABigEndian ? (A << 8 | B) : (B << 8 | A);
    };
    for (size_t i = 0; i < ABytes.size(); i += 2) {
        uint32_t CodePoint = Unit(i);
        if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF) {
            if (i + 3 >= ABytes.size()) return false;
            const uint32_t Low = Unit(i + 2);
            if (Low < 0xDC00 || Low > 0xDFFF) return false;
            CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Low - 0xDC00);
            i += 2;
        } else if (CodePoint >= 0xDC00 && CodePoint <= 0xDFFF) {
            return false;
        }
        AEmit(CodePoint);
    }
    return true;
}

std::string DecodeUtf16(std::string_view ABytes, bool ABigEndian, const std::string& AFileName) {
    const bool OddLength = ABytes.size() % 2 != 0;
    if (OddLength) ABytes.remove_suffix(1);
    // Counted first: text grown as it is decoded would hold its old and new buffers at once, beside
    // the file's bytes.
    size_t Size = 0;
    WalkUtf16(ABytes, ABigEndian, [&Size](uint32_t ACodePoint) { Size += Utf8Length(ACodePoint); });
    std::string Text;
    Text.reserve(Size);
    const bool Whole =
        WalkUtf16(ABytes, ABigEndian, [&Text](uint32_t ACodePoint) { AppendUtf8(Text, ACodePoint); });
    if (!Whole || OddLength)
        throw TPackageListFileError("File " + QuotedPath(AFileName) + " is not valid UTF-16 text (line " +
                                    IntToStr(static_cast<int64_t>(LineAt(Text, Text.size()))) + ")");
    return Text;
}

// Brings the file's bytes to UTF-8 in place, but for Windows-1252, which is left as read (and then
// answers True): a decoded copy, up to three bytes a byte, would be built while the bytes are held.
bool DecodeText(std::string& ABytes, const std::string& AFileName) {
    const std::string_view Bytes(ABytes);
    if (Bytes.starts_with("\xEF\xBB\xBF")) {
        const std::string_view Body = Bytes.substr(3);
        const size_t Bad = FindInvalidUtf8(Body);
        if (Bad != std::string_view::npos)
            throw TPackageListFileError("File " + QuotedPath(AFileName) + " is not valid UTF-8 text (line " +
                                        IntToStr(static_cast<int64_t>(LineAt(Body, Bad))) + ")");
        ABytes.erase(0, 3);
        return false;
    }
    if (Bytes.starts_with("\xFF\xFE") || Bytes.starts_with("\xFE\xFF")) {
        ABytes = DecodeUtf16(Bytes.substr(2), Bytes[0] == '\xFE', AFileName);
        return false;
    }
    return FindInvalidUtf8(Bytes) != std::string_view::npos;
}

// Whether a line, split as SplitValues splits it, ends inside a quoted value, and the index of the
// value it ends in. AInQuote: the line begins inside a quoted value that an earlier line left open.
struct TLineEnd {
    bool InQuote = false;
    size_t Value = 0;
};

TLineEnd LineEnd(std::string_view ALine, bool AInQuote) {
    if (!AInQuote && ALine.find('"') == std::string_view::npos) return {};
    size_t Pos = 0;
    size_t Value = 0;
    bool InQuote = AInQuote;
    if (!InQuote && !ALine.empty() && ALine[0] == '"') InQuote = true, Pos = 1;
    for (;;) {
        while (InQuote) {
            const size_t Quote = ALine.find('"', Pos);
            if (Quote == std::string_view::npos) return {true, Value};
            if (Quote + 1 < ALine.size() && ALine[Quote + 1] == '"')
                Pos = Quote + 2;
            else
                Pos = Quote + 1, InQuote = false;
        }
        const size_t Comma = ALine.find(',', Pos);
        if (Comma == std::string_view::npos) return {false, Value};
        Pos = Comma + 1;
        ++Value;
        if (Pos < ALine.size() && ALine[Pos] == '"') InQuote = true, ++Pos;
    }
}

// A quoted value that line AFirst leaves open and a later line closes: a spreadsheet's cell with a
// line break. The last line it runs to, or AFirst when it runs over no line break: no value is
// open at the line's end, or the value never closes, and then runs to its line's end as always.
// AValue: the index of the value that holds the break. Linear over a file: when a value never
// closes, no later line leaves one open.
size_t LastLineOfRow(const std::vector<std::string_view>& ALines, size_t AFirst, size_t& AValue) {
    const TLineEnd First = LineEnd(ALines[AFirst], false);
    AValue = First.Value;
    if (!First.InQuote) return AFirst;
    for (size_t Line = AFirst + 1; Line < ALines.size(); ++Line)
        if (!LineEnd(ALines[Line], true).InQuote) return Line;
    return AFirst;
}

std::string LineNumber(size_t AIndex) { return IntToStr(static_cast<int64_t>(AIndex) + 1); }

// The first or second line of a list, whose quoted value holds a line break: the lines after it
// are not what they seem, so nothing of the file can be read.
void RefuseBrokenHeaderLine(const std::vector<std::string_view>& ALines, size_t AIndex,
                            const std::string& AFileName) {
    size_t Value = 0;
    const size_t Last = LastLineOfRow(ALines, AIndex, Value);
    if (Last == AIndex) return;
    throw TPackageListFileError("File " + QuotedPath(AFileName) + ": a quoted value on line " +
                                LineNumber(AIndex) + " holds a line break and runs on to line " +
                                LineNumber(Last) +
                                "; the package type and the field names must each fit on their line");
}

// A list that begins with its field names lacks the line of its family: its second line, a
// package, fails as a header (ASecondLineValues values), and its first line holds a name for each of
// them, where a family's line holds the family's name and at most the empty values a spreadsheet
// adds, or a note beside it. Empty when the first line is no such line.
std::string NoFamilyLineText(std::string_view AFirstLine, size_t ASecondLineValues,
                             const std::string& AFileName) {
    const std::vector<std::string> Values =
        TPackageListFile_CSV::SplitValues(AFirstLine, static_cast<size_t>(kMaxPackageListFieldNames));
    std::vector<std::string_view> Named;
    for (const std::string& Value : Values)
        if (!Value.empty()) Named.push_back(Value);
    if (Named.size() < 2 || Named.size() < ASecondLineValues) return {};
    constexpr size_t cShown = 3;
    std::string Text = "No package family line in file " + QuotedPath(AFileName) +
                       ": its first line must name the package family (such as SOIC), but it holds " +
                       IntToStr(static_cast<int64_t>(Named.size())) + " values beginning ";
    for (size_t I = 0; I < Named.size() && I < cShown; ++I)
        Text += (I > 0 ? ", " : "") + QuotedValue(Named[I]);
    return Text + ", which read as the field names; put the family on a line of its own above them";
}

}  // namespace

std::vector<std::string> TPackageListFile_CSV::SplitValues(std::string_view ALine, size_t AMaxValues) {
    std::vector<std::string> Values;
    SplitValues(ALine, AMaxValues, Values);
    return Values;
}

size_t TPackageListFile_CSV::SplitValues(std::string_view ALine, size_t AMaxValues,
                                         std::vector<std::string>& AValues) {
    size_t Count = 0;
    size_t Rest = std::string_view::npos;
    // The next value, in a string kept from an earlier row where there is one.
    const auto Next = [&]() -> std::string& {
        if (Count == AValues.size()) AValues.emplace_back();
        std::string& Value = AValues[Count++];
        Value.clear();
        return Value;
    };
    size_t Pos = 0;
    const size_t Size = ALine.size();
    while (Pos < Size && Count < AMaxValues) {
        std::string& Value = Next();
        if (ALine[Pos] == '"') {
            ++Pos;
            while (Pos < Size) {
                if (ALine[Pos] == '"') {
                    if (Pos + 1 < Size && ALine[Pos + 1] == '"') {
                        Value += '"';
                        Pos += 2;
                        continue;
                    }
                    ++Pos;
                    break;
                }
                Value += ALine[Pos++];
            }
        }
        const size_t Comma = ALine.find(',', Pos);
        const size_t End = Comma == std::string_view::npos ? Size : Comma;
        Value.append(ALine.substr(Pos, End - Pos));
        if (Comma == std::string_view::npos) break;
        Pos = Comma + 1;
        if (Count == AMaxValues) {
            Rest = Pos;
            break;
        }
        if (Pos == Size) Next();
    }
    AValues.resize(Count);
    return Rest;
}

size_t TPackageListFile_CSV::ValuesUpToLastNonBlank(std::string_view ALine) {
    std::vector<std::string> Value;
    size_t Count = 0;
    size_t Last = 0;
    for (size_t At = 0; At != std::string_view::npos;) {
        const size_t Next = SplitValues(ALine.substr(At), 1, Value);
        ++Count;
        if (!Value.empty() && !IsBlank(Value[0])) Last = Count;
        At = Next == std::string_view::npos ? Next : At + Next;
    }
    return Last;
}

std::string_view TPackageListFile_CSV::TText::Line(size_t AIndex, std::string& ABuffer) const {
    if (!Windows1252) return Lines[AIndex];
    ABuffer.clear();
    DecodeWindows1252(Lines[AIndex], ABuffer);
    return ABuffer;
}

void TPackageListFile_CSV::ReadLines(const std::string& AFileName, size_t AMaxLines, bool ARefuseMore,
                                     TText& AText) {
    AText.Lines.clear();
    const uintmax_t Size = CheckReadableSize(AFileName, kMaxCsvListFileBytes);
    AText.Bytes = ReadBytes(AFileName, Size);
    // Windows-1252 text is split as it was read: its bytes from 0x80 up are no line break, zero,
    // comma or quote, and decode to bytes from 0x80 up.
    AText.Windows1252 = DecodeText(AText.Bytes, AFileName);
    const std::string& Text = AText.Bytes;

    std::vector<std::string_view>& Lines = AText.Lines;
    size_t Start = 0;
    while (Start < Text.size()) {
        size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string::npos) End = Text.size();
        if (Lines.size() == AMaxLines) {
            if (!ARefuseMore) break;
            // Every line past the header is a row: more of them than memory holds is refused as
            // the rows themselves would be.
            TPackageListValueBudget(AFileName).CheckRowCount(kMaxPackageListRows + 1);
        }
        const std::string_view Line = std::string_view(Text).substr(Start, End - Start);
        // Only a zero byte cannot be text; other control characters are the values' business
        // (file names replace them, the console escapes them).
        if (Line.find('\0') != std::string_view::npos)
            throw TPackageListFileError("File " + QuotedPath(AFileName) +
                                        " is not a text file (binary data on line " +
                                        IntToStr(static_cast<int64_t>(Lines.size() + 1)) + ")");
        Lines.push_back(Line);
        Start = End;
        if (Start < Text.size())
            Start += (Text[Start] == '\r' && Start + 1 < Text.size() && Text[Start + 1] == '\n') ? 2 : 1;
    }
}

bool TPackageListFile_CSV::LoadFromFile(TMessageManager* AMessageManager, const std::string& AFileName) {
    SetLoaded({}, {}, {});
    if (!FileExists(AFileName)) {
        AddFatal(AMessageManager, "File " + QuotedPath(AFileName) + " not found",
                 ePackageListFile_FileNotFound);
        return false;
    }
    try {
        TText ListText;
        ReadLines(AFileName, static_cast<size_t>(kMaxPackageListRows) + 2, true, ListText);
        const std::vector<std::string_view>& Lines = ListText.Lines;
        std::string Decoded;  // a Windows-1252 line, as UTF-8
        if (Lines.size() < 3) {
            AddFatal(AMessageManager, "No packages found in file", ePackageListFile_NoPackages);
            return false;
        }
        RefuseBrokenHeaderLine(Lines, 0, AFileName);
        const std::vector<std::string> TypeValues = SplitValues(ListText.Line(0, Decoded), 1);
        if (TypeValues.empty() || TypeValues[0].empty()) {
            AddFatal(AMessageManager, cNoPackageTypeCSV, ePackageListFile_NoPackageType);
            return false;
        }

        RefuseBrokenHeaderLine(Lines, 1, AFileName);
        const std::vector<std::string> Names =
            SplitValues(ListText.Line(1, Decoded), static_cast<size_t>(kMaxPackageListFieldNames) + 1);
        if (Names.size() > static_cast<size_t>(kMaxPackageListFieldNames))
            throw TPackageListFileError("File " + QuotedPath(AFileName) +
                                        " has too many field names (more than " +
                                        IntToStr(kMaxPackageListFieldNames) + ")");
        // A header that does not read as one may be a package under field names on the first line.
        const auto RefuseHeader = [&](const std::string& AText, int32_t AMessageID) {
            const std::string NoFamilyLine =
                NoFamilyLineText(ListText.Line(0, Decoded), Names.size(), AFileName);
            if (NoFamilyLine.empty())
                AddFatal(AMessageManager, AText, AMessageID);
            else
                AddFatal(AMessageManager, NoFamilyLine, ePackageListFile_NoPackageType);
            return false;
        };
        // A blank second line names no field at all: as missing as an empty name.
        if (Names.empty())
            return RefuseHeader("Missing 1 or more field names", ePackageListFile_MissingFieldName);
        std::set<std::string> Seen;
        for (const std::string& Name : Names) {
            if (Name.empty())
                return RefuseHeader("Missing 1 or more field names", ePackageListFile_MissingFieldName);
            // Case-sensitive on purpose: names differing in case both pass, and the row keeps the
            // first one's value.
            if (!Seen.insert(Name).second)
                return RefuseHeader("Found duplicate Field Name " + QuotedValue(Name),
                                    ePackageListFile_DuplicateFieldName);
        }

        // The rows share the header's columns; a name that differs from an earlier one only in
        // case is that column, whose first value stays.
        const auto Columns = std::make_shared<TPackageColumns>(Names);
        std::vector<int32_t> ColumnOf;
        ColumnOf.reserve(Names.size());
        for (const std::string& Name : Names) ColumnOf.push_back(Columns->Find(Name));

        TPackageListValueBudget Budget(AFileName);
        std::vector<std::unique_ptr<TPackage>> Packages;
        Packages.reserve(Lines.size() - 2);
        std::vector<TRefusedRow> Refused;
        std::vector<TLongRow> Long;
        std::vector<std::string> Values;
        for (size_t LineIndex = 2; LineIndex < Lines.size(); ++LineIndex) {
            const auto Number = static_cast<int32_t>(LineIndex - 1);
            // A row whose quoted value runs over a line break makes no package: read line by line
            // it would make one of its start and another of its end.
            size_t Broken = 0;
            if (const size_t Last = LastLineOfRow(Lines, LineIndex, Broken); Last != LineIndex) {
                const std::string Field =
                    Broken < Names.size() ? "of field " + Quoted(Names[Broken]) : "after the last field";
                std::string Text = "Row " + LineNumber(LineIndex) + ": the quoted value " + Field +
                                   " holds a line break and runs on to row " + LineNumber(Last) +
                                   "; a value must fit on one line, so rows " + LineNumber(LineIndex) +
                                   " to " + LineNumber(Last) + " make no footprint";
                Budget.SpendRow(1, Text.size());
                Refused.push_back({Number, std::move(Text)});
                LineIndex = Last;
                continue;
            }
            const std::string_view Line = ListText.Line(LineIndex, Decoded);
            if (const size_t Rest = SplitValues(Line, Names.size(), Values); Rest != std::string_view::npos)
                if (const size_t Extra = ValuesUpToLastNonBlank(Line.substr(Rest)); Extra > 0)
                    Long.push_back({Number, Names.size() + Extra, Names.size()});
            size_t TextBytes = 0;
            for (const std::string& Value : Values) TextBytes += Value.size();
            // Paid before anything is stored.
            Budget.SpendRow(Values.size(), TextBytes);
            auto Package = std::make_unique<TPackage>(Number, Columns);
            Package->Reserve(Values.size(), TextBytes);
            for (size_t j = 0; j < Values.size(); ++j) Package->SetState_ValueAt(ColumnOf[j], Values[j]);
            Packages.push_back(std::move(Package));
        }
        SetLoaded(TypeValues[0], std::move(Packages), Names, std::move(Refused), std::move(Long));
        return true;
    } catch (...) {
        AddReadFailure(AMessageManager, AFileName);
    }
    return false;
}

bool TPackageListFile_CSV::GetState_PackageTypeFromFile(TMessageManager* AMessageManager,
                                                        const std::string& AFileName,
                                                        std::string& APackageType) {
    APackageType.clear();
    if (!FileExists(AFileName)) return false;
    try {
        TText ListText;
        ReadLines(AFileName, 3, false, ListText);
        if (ListText.Lines.size() < 3) {
            AddFatal(AMessageManager, "No packages found in file", ePackageListFile_NoPackages);
            return false;
        }
        std::string Decoded;
        const std::vector<std::string> TypeValues = SplitValues(ListText.Line(0, Decoded), 1);
        if (TypeValues.empty() || TypeValues[0].empty()) {
            AddFatal(AMessageManager, cNoPackageTypeCSV, ePackageListFile_NoPackageType);
            return false;
        }
        APackageType = TypeValues[0];
        return true;
    } catch (...) {
        AddReadFailure(AMessageManager, AFileName);
    }
    return false;
}

}  // namespace tessaly
