#include "core/base/NumberText.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <stdexcept>

#include "core/base/ListNumbers.h"

namespace tessaly {
namespace {

// 2^63: the first value that no longer fits int64_t.
constexpr long double kInt64Limit = 9223372036854775808.0L;

constexpr int kMaxFixedDecimals = 1000;

int64_t CheckedToInt64(long double Whole, const char* What) {
    if (std::isnan(Whole) || Whole < -kInt64Limit || Whole >= kInt64Limit) {
        throw std::out_of_range(std::string(What) + ": value out of the integer range");
    }
    return static_cast<int64_t>(Whole);
}

// A finite value as sign, decimal digits and exponent: value = D0.D1D2... x 10^Exponent.
// Digits may be empty, which means zero. They are never more than 18 (a carry that adds one
// follows a cut to fewer), so they live in place: a number's text costs no heap block.
struct TDecimalImage {
    bool Negative = false;
    int Count = 0;  // digits in use
    std::array<char, 20> Buffer{};
    int Exponent = 0;

    std::string_view Digits() const { return {Buffer.data(), static_cast<size_t>(Count)}; }
    // Empties the digits when they are all zeros.
    void ClearZeros() {
        if (Digits().find_first_not_of('0') == std::string_view::npos) Count = 0;
    }
};

constexpr uint64_t kPow10[20] = {1ULL,
                                 10ULL,
                                 100ULL,
                                 1000ULL,
                                 10000ULL,
                                 100000ULL,
                                 1000000ULL,
                                 10000000ULL,
                                 100000000ULL,
                                 1000000000ULL,
                                 10000000000ULL,
                                 100000000000ULL,
                                 1000000000000ULL,
                                 10000000000000ULL,
                                 100000000000000ULL,
                                 1000000000000000ULL,
                                 10000000000000000ULL,
                                 100000000000000000ULL,
                                 1000000000000000000ULL,
                                 10000000000000000000ULL};

// The 18 significant digits of a value as one integer from 10^17 to 10^18 - 1: value = Digits x
// 10^(Exponent - 17).
struct TDecimal18 {
    bool Negative = false;
    uint64_t Digits = 0;
    int Exponent = 0;
};

// The 18 digits of the decimal image, exactly as the full conversion rounds them (to nearest,
// ties to even), for a normal value from 0.01 to 10^17: the 64-bit mantissa times a power of ten
// fits 128 bits, so the digits and the rest come out of one product and one shift. False for any
// other value.
bool ShortDecimal18(long double Value, TDecimal18& Decimal) {
    static_assert(std::numeric_limits<long double>::digits == 64, "the 80-bit extended type");
    unsigned char Bytes[10];
    std::memcpy(Bytes, &Value, sizeof Bytes);
    uint64_t Mantissa = 0;
    std::memcpy(&Mantissa, Bytes, sizeof Mantissa);
    const int Biased = (Bytes[8] | (Bytes[9] << 8)) & 0x7FFF;
    if (Biased == 0 || Biased == 0x7FFF || (Mantissa >> 63) == 0) return false;
    const int Shift = 16383 + 63 - Biased;  // Value = Mantissa / 2^Shift
    if (Shift <= 0 || Shift >= 127) return false;
    // log10(2) ~ 0.30103: a first guess of the decimal exponent, corrected below.
    int Exponent = ((63 - Shift) * 30103) / 100000;
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        const int Scale = 17 - Exponent;
        if (Scale < 0 || Scale > 19) return false;
        const unsigned __int128 Product = static_cast<unsigned __int128>(Mantissa) * kPow10[Scale];
        unsigned __int128 Digits = Product >> Shift;
        if (Digits < kPow10[17]) {
            --Exponent;
            continue;
        }
        if (Digits >= kPow10[18]) {
            ++Exponent;
            continue;
        }
        const unsigned __int128 Rest = Product - (Digits << Shift);
        const unsigned __int128 Half = static_cast<unsigned __int128>(1) << (Shift - 1);
        if (Rest > Half || (Rest == Half && (Digits & 1) != 0)) ++Digits;
        if (Digits == kPow10[18]) {
            Digits = kPow10[17];
            ++Exponent;
        }
        Decimal.Negative = (Bytes[9] & 0x80) != 0;
        Decimal.Digits = static_cast<uint64_t>(Digits);
        Decimal.Exponent = Exponent;
        return true;
    }
    return false;
}

// ShortDecimal18 as the digits' text.
bool ShortDecimalImage18(long double Value, TDecimalImage& Image) {
    TDecimal18 Decimal;
    if (!ShortDecimal18(Value, Decimal)) return false;
    uint64_t Left = Decimal.Digits;
    for (int Index = 17; Index >= 0; --Index) {
        Image.Buffer[static_cast<size_t>(Index)] = static_cast<char>('0' + Left % 10);
        Left /= 10;
    }
    Image.Negative = Decimal.Negative;
    Image.Count = 18;
    Image.Exponent = Decimal.Exponent;
    return true;
}

// FormatFixed where the cut falls inside the 18 digits of ShortDecimal18, as for nearly every
// length with a few decimals: the kept digits, rounded half away from zero, are the text's digits
// as one integer, and no digit text is made twice. False, making nothing, for any other value.
bool ShortFixedText(long double Value, int Decimals, std::string& Text) {
    TDecimal18 Decimal;
    if (Decimals > 17 || !ShortDecimal18(Value, Decimal)) return false;
    const int Keep = Decimal.Exponent + Decimals + 1;  // digits before the cut
    if (Keep >= 18) return false;
    uint64_t Units = 0;  // the result in units of 10^-Decimals
    if (Keep >= 0) {
        const uint64_t Cut = kPow10[18 - Keep];
        Units = Decimal.Digits / Cut + (Decimal.Digits % Cut >= Cut / 2 ? 1 : 0);
    }
    const uint64_t Scale = kPow10[Decimals];
    char Buffer[48];
    char* End = Buffer;
    if (Decimal.Negative && Units != 0) *End++ = '-';
    End = std::to_chars(End, Buffer + sizeof Buffer, Units / Scale).ptr;
    if (Decimals > 0) {
        *End++ = '.';
        uint64_t Fraction = Units % Scale;
        for (int Index = Decimals - 1; Index >= 0; --Index) {
            End[Index] = static_cast<char>('0' + Fraction % 10);
            Fraction /= 10;
        }
        End += Decimals;
    }
    Text.assign(Buffer, End);
    return true;
}

// The value's decimal image to 18 significant digits, the precision of the 80-bit type.
TDecimalImage DecimalImage18(long double Value) {
    TDecimalImage Image;
    if (ShortDecimalImage18(Value, Image)) return Image;
    // Zero (an empty pad size, a thermal land of none) is common: no digits, its sign kept.
    if (Value == 0) {
        Image.Negative = std::signbit(Value);
        return Image;
    }
    char Buffer[64];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::scientific, 17);
    const char* P = Buffer;
    if (P < Result.ptr && *P == '-') {
        Image.Negative = true;
        ++P;
    }
    for (; P < Result.ptr && *P != 'e'; ++P) {
        if (*P >= '0' && *P <= '9' && Image.Count < static_cast<int>(Image.Buffer.size()))
            Image.Buffer[static_cast<size_t>(Image.Count++)] = *P;
    }
    if (P < Result.ptr) {
        ++P;  // 'e'
        if (*P == '+') ++P;
        std::from_chars(P, Result.ptr, Image.Exponent);
    }
    Image.ClearZeros();
    return Image;
}

// Keeps the first Keep digits, rounding half away from zero on the decimal digits themselves.
void RoundImage(TDecimalImage& Image, int Keep) {
    if (Keep >= Image.Count) return;
    if (Keep < 0) {
        Image.Count = 0;
        return;
    }
    const bool RoundUp = Image.Buffer[static_cast<size_t>(Keep)] >= '5';
    Image.Count = Keep;
    if (!RoundUp) {
        Image.ClearZeros();
        return;
    }
    for (int Index = Image.Count - 1; Index >= 0; --Index) {
        char& Digit = Image.Buffer[static_cast<size_t>(Index)];
        if (Digit != '9') {
            ++Digit;
            return;
        }
        Digit = '0';
    }
    // All nines carried over: one more digit in front, fewer than were there before the cut.
    std::memmove(Image.Buffer.data() + 1, Image.Buffer.data(), static_cast<size_t>(Image.Count));
    Image.Buffer[0] = '1';
    ++Image.Count;
    ++Image.Exponent;
}

std::string NonFiniteText(long double Value) {
    if (std::isnan(Value)) return "NAN";
    return Value < 0 ? "-INF" : "INF";
}

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

std::string_view TrimBlanks(std::string_view Text) {
    while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
    return Text;
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

char UpperChar(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }
char LowerChar(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C; }

template <class T>
std::optional<T> ParseInteger(std::string_view Text) {
    Text = TrimBlanks(Text);
    if (!Text.empty() && Text.front() == '+') {
        Text.remove_prefix(1);
        if (!Text.empty() && Text.front() == '-') return std::nullopt;
    }
    const size_t First = (!Text.empty() && Text.front() == '-') ? 1 : 0;
    if (Text.size() == First) return std::nullopt;
    for (size_t I = First; I < Text.size(); ++I) {
        if (!IsDigit(Text[I])) return std::nullopt;
    }
    T Value{};
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size()) return std::nullopt;
    return Value;
}

// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int kExactPowersOfTen = 28;
constexpr std::array<long double, kExactPowersOfTen> kPowersOfTen = [] {
    std::array<long double, kExactPowersOfTen> Powers{};
    long double Power = 1;
    for (long double& Entry : Powers) {
        Entry = Power;
        Power *= 10;
    }
    return Powers;
}();

// A trimmed decimal text without exponent (a sign, digits, at most one ".", at least one digit)
// whose digits, leading zeros aside, number at most 19 and whose fraction has at most 27 of them:
// its digits and the power of ten are both exact long doubles, so their one, correctly rounded
// quotient is the value from_chars would give, at a fraction of its cost. Empty for any other
// text, which the full reading then takes.
std::optional<long double> ShortDecimal(std::string_view Text) {
    size_t I = 0;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
    uint64_t Digits = 0;
    int Count = 0;
    int Significant = 0;
    int Fraction = -1;  // digits after the ".", once it is passed
    for (; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '.') {
            if (Fraction >= 0) return std::nullopt;
            Fraction = 0;
            continue;
        }
        if (!IsDigit(C)) return std::nullopt;
        ++Count;
        if (Digits != 0 || C != '0') ++Significant;
        Digits = Digits * 10 + static_cast<uint64_t>(C - '0');
        if (Fraction >= 0) ++Fraction;
    }
    if (Count == 0 || Significant > 19 || Fraction >= kExactPowersOfTen) return std::nullopt;
    long double Value = static_cast<long double>(Digits);
    if (Fraction > 0) Value /= kPowersOfTen[static_cast<size_t>(Fraction)];
    return Negative ? -Value : Value;
}

}  // namespace

int64_t RoundOtherwise(long double Value) {
    // The fast way, when it is one: the processor's rounding while it rounds to nearest.
    if (std::fabs(Value) < 0x1p62L && std::fegetround() == FE_TONEAREST) return std::llrint(Value);
    if (std::isnan(Value)) throw std::out_of_range("Round: not a number");
    const long double Floor = std::floor(Value);
    const long double Fraction = Value - Floor;  // exact
    long double Result = Floor;
    // A half needs a value below 2^63 (every long double beyond is whole), so Floor's parity is
    // that of its integer.
    if (Fraction > 0.5L || (Fraction == 0.5L && (static_cast<int64_t>(Floor) & 1) != 0)) Result = Floor + 1;
    return CheckedToInt64(Result, "Round");
}

int64_t Trunc(long double Value) {
    if (std::isnan(Value)) throw std::out_of_range("Trunc: not a number");
    const long double Whole = WholePart(Value);
    return std::fabs(Whole) < 0x1p62L ? Round(Whole) : CheckedToInt64(Whole, "Trunc");
}

std::string FloatToStr(long double Value) {
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    TDecimalImage Image = DecimalImage18(Value);
    RoundImage(Image, 15);
    if (Image.Count == 0) return "0";
    Image.Count = static_cast<int>(Image.Digits().find_last_not_of('0') + 1);

    const std::string_view D = Image.Digits();
    const int E = Image.Exponent;
    std::string Text;
    if (Image.Negative) Text += '-';
    if (E > -5 && E < 15) {
        if (E >= 0) {
            const size_t IntegerDigits = static_cast<size_t>(E) + 1;
            if (D.size() <= IntegerDigits) {
                Text += D;
                Text.append(IntegerDigits - D.size(), '0');
            } else {
                Text += D.substr(0, IntegerDigits);
                Text += '.';
                Text += D.substr(IntegerDigits);
            }
        } else {
            Text += "0.";
            Text.append(static_cast<size_t>(-E - 1), '0');
            Text += D;
        }
    } else {
        Text += D[0];
        if (D.size() > 1) {
            Text += '.';
            Text += D.substr(1);
        }
        Text += 'E';
        Text += IntToStr(E);
    }
    return Text;
}

std::string FormatFixed(long double Value, int Decimals) {
    if (!std::isfinite(Value)) return NonFiniteText(Value);
    Decimals = std::clamp(Decimals, 0, kMaxFixedDecimals);
    if (std::string Text; ShortFixedText(Value, Decimals, Text)) return Text;
    TDecimalImage Image = DecimalImage18(Value);
    if (Image.Count > 0) RoundImage(Image, Image.Exponent + Decimals + 1);
    if (Image.Count == 0) Image.Exponent = 0;

    // Digit at the power of ten Power.
    const auto DigitAt = [&Image](int Power) {
        const int Index = Image.Exponent - Power;
        if (Index < 0 || Index >= Image.Count) return '0';
        return Image.Buffer[static_cast<size_t>(Index)];
    };
    const bool Minus = Image.Negative && Image.Count > 0;
    const int Top = std::max(Image.Exponent, 0);
    std::string Text;
    Text.reserve(static_cast<size_t>(Minus) + static_cast<size_t>(Top) + 2 + static_cast<size_t>(Decimals));
    if (Minus) Text += '-';
    for (int Power = Top; Power >= 0; --Power) Text += DigitAt(Power);
    if (Decimals > 0) {
        Text += '.';
        for (int Power = -1; Power >= -Decimals; --Power) Text += DigitAt(Power);
    }
    return Text;
}

std::string IntToStr(int64_t Value) {
    char Buffer[32];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    return std::string(Buffer, Result.ptr);
}

std::optional<long double> ParseDecimal(std::string_view Text) {
    Text = TrimBlanks(Text);
    if (const std::optional<long double> Short = ShortDecimal(Text)) return Short;
    size_t I = 0;
    const auto SkipDigits = [&]() {
        const size_t Start = I;
        while (I < Text.size() && IsDigit(Text[I])) ++I;
        return I - Start;
    };
    bool Plus = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
        Plus = Text[I] == '+';
        ++I;
    }
    size_t MantissaDigits = SkipDigits();
    if (I < Text.size() && Text[I] == '.') {
        ++I;
        MantissaDigits += SkipDigits();
    }
    if (MantissaDigits == 0) return std::nullopt;
    if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E')) {
        ++I;
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
        if (SkipDigits() == 0) return std::nullopt;
    }
    if (I != Text.size()) return std::nullopt;

    // from_chars takes no "+" sign.
    if (Plus) Text.remove_prefix(1);
    long double Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size()) return std::nullopt;
    return Value;
}

std::optional<long double> ParseListDecimal(std::string_view Text, std::string_view Separator) {
    if (std::optional<long double> Value = ParseDecimal(Text)) return Value;
    if (Separator.empty() || Separator == "." || Text.find('.') != std::string_view::npos)
        return std::nullopt;
    const size_t At = Text.find(Separator);
    if (At == std::string_view::npos) return std::nullopt;
    std::string Dotted(Text);
    Dotted.replace(At, Separator.size(), ".");
    return ParseDecimal(Dotted);
}

std::optional<long double> ParseListDecimal(std::string_view Text) {
    return ParseListDecimal(Text, EnvironmentDecimalSeparator());
}

std::string LocaleDecimalSeparator(const char* LocaleName) {
    // A locale object of its own: the process's locale is not touched, so numbers written meanwhile
    // by other threads keep their ".".
    const locale_t Numbers = newlocale(LC_NUMERIC_MASK, LocaleName, static_cast<locale_t>(nullptr));
    if (Numbers == static_cast<locale_t>(nullptr)) return {};
    std::string Separator = nl_langinfo_l(RADIXCHAR, Numbers);
    freelocale(Numbers);
    return Separator;
}

const std::string& EnvironmentDecimalSeparator() {
    static const std::string Separator = [] {
        std::string Found = LocaleDecimalSeparator("");
        return Found.empty() ? std::string(".") : Found;
    }();
    return Separator;
}

TListInteger ReadListInteger(std::string_view Text, int32_t& Partial) {
    size_t I = 0;
    while (I < Text.size() && Text[I] == ' ') ++I;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
    int Base = 10;
    if (I < Text.size() && (Text[I] == '$' || Text[I] == 'x' || Text[I] == 'X')) {
        Base = 16;
        ++I;
    } else if (I + 1 < Text.size() && Text[I] == '0' && (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    const int64_t Limit = Negative ? 2147483648LL : 2147483647LL;
    int64_t Magnitude = 0;
    bool AnyDigit = false;
    bool Beyond = false;
    for (; I < Text.size(); ++I) {
        const char Ch = Text[I];
        int Digit = -1;
        if (Ch >= '0' && Ch <= '9')
            Digit = Ch - '0';
        else if (Base == 16 && Ch >= 'a' && Ch <= 'f')
            Digit = Ch - 'a' + 10;
        else if (Base == 16 && Ch >= 'A' && Ch <= 'F')
            Digit = Ch - 'A' + 10;
        if (Digit < 0) break;
        AnyDigit = true;
        // Past the limit the digits are only looked at: the value keeps those before it.
        if (Beyond || Magnitude * Base + Digit > Limit) {
            Beyond = true;
            continue;
        }
        Magnitude = Magnitude * Base + Digit;
    }
    Partial = static_cast<int32_t>(Negative ? -Magnitude : Magnitude);
    if (!AnyDigit || I != Text.size()) return TListInteger::eNone;
    return Beyond ? TListInteger::eBeyond32Bits : TListInteger::eInteger;
}

bool ParseListInteger(std::string_view Text, int32_t& Partial) {
    return ReadListInteger(Text, Partial) == TListInteger::eInteger;
}

std::optional<int64_t> ParseInt64(std::string_view Text) { return ParseInteger<int64_t>(Text); }

std::optional<int32_t> ParseInt32(std::string_view Text) { return ParseInteger<int32_t>(Text); }

std::string UpperCase(std::string_view Text) {
    std::string Result(Text);
    for (char& C : Result) C = UpperChar(C);
    return Result;
}

std::string LowerCase(std::string_view Text) {
    std::string Result(Text);
    for (char& C : Result) C = LowerChar(C);
    return Result;
}

bool SameText(std::string_view A, std::string_view B) { return CompareText(A, B) == 0; }

int CompareText(std::string_view A, std::string_view B) {
    const size_t Common = std::min(A.size(), B.size());
    for (size_t I = 0; I < Common; ++I) {
        const int CA = static_cast<unsigned char>(UpperChar(A[I]));
        const int CB = static_cast<unsigned char>(UpperChar(B[I]));
        if (CA != CB) return CA - CB;
    }
    if (A.size() == B.size()) return 0;
    return A.size() < B.size() ? -1 : 1;
}

std::string Trim(std::string_view Text) {
    const auto IsSpace = [](char C) { return static_cast<unsigned char>(C) <= 32; };
    while (!Text.empty() && IsSpace(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsSpace(Text.back())) Text.remove_suffix(1);
    return std::string(Text);
}

void UseClassicNumberLocale() {
    std::setlocale(LC_NUMERIC, "C");
    // Only the numeric facet of the C++ global locale; text classification stays as it was.
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
}

}  // namespace tessaly
