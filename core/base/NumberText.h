// Numbers and their texts, the same everywhere: "C" locale, "." as decimal separator.
// Lengths are millimetres as long double (80-bit on x86-64).
//
// Nothing here reads the process locale: conversions go through std::to_chars/from_chars.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Round for a value beyond 2^62 or under another rounding mode than to nearest.
int64_t RoundOtherwise(long double Value);

// Nearest integer, halves to the even neighbour (the processor's default rounding).
// Raises std::out_of_range for NaN and for results outside int64_t.
inline int64_t Round(long double Value) {
    // Long doubles are the x87 unit's, and its control word holds their rounding mode: read in
    // place, and rounding to nearest by its own instruction, every coordinate of a footprint is
    // rounded without a call.
#if defined(__x86_64__) || defined(__i386__)
    if (std::fabs(Value) < 0x1p62L) {
        unsigned short Control = 0;
        __asm__ volatile("fnstcw %0" : "=m"(Control));
        if ((Control & 0x0C00) == 0) {
            int64_t Result = 0;
            __asm__("fistpll %0" : "=m"(Result) : "t"(Value) : "st");
            return Result;
        }
    }
#endif
    return RoundOtherwise(Value);
}

// The whole part of Value, toward zero, as std::trunc gives it, without switching the x87
// unit's rounding mode there and back (the switches cost more than the arithmetic around them):
// the nearest whole number, by the unit's own rounding, stepped toward zero where it went past.
inline long double WholePart(long double Value) {
    const long double Size = std::fabs(Value);
    if (!(Size < 0x1p62L)) return Value;  // whole already, or not a number
    long double Whole = static_cast<long double>(Round(Size));
    if (Whole > Size) Whole -= 1;
    return std::copysign(Whole, Value);
}

// Truncation toward zero. Raises std::out_of_range like Round.
int64_t Trunc(long double Value);

// Shortest text of at most 15 significant digits, no trailing zeros, no exponent for
// ordinary magnitudes: 2.32 -> "2.32", 0.1 + 0.2 -> "0.3", 100 -> "100", -0.5 -> "-0.5".
// The 15 digits are the value's 18-digit image rounded half away from zero. With the value
// written as d.ddd x 10^e after that rounding, the plain decimal form is used for -5 < e < 15
// (0.0001 -> "0.0001", 123456789012345 -> "123456789012345"); otherwise the exponent form
// with "E", a "-" for negative exponents, no "+" and no leading zeros:
// 0.00001 -> "1E-5", 1.5e-7 -> "1.5E-7", 1e15 -> "1E15". Zero (either sign) is "0"; NaN and
// infinities read "NAN", "INF" and "-INF".
std::string FloatToStr(long double Value);

// Fixed format with Decimals digits after "." (none when Decimals <= 0, at most 1000): the value's
// 18-significant-digit decimal image rounded half away from zero, so 3.625 -> "3.63" and
// 9.90499999999999999 -> "9.90". No thousands separator; a result whose digits are all zero
// carries no sign (-0.001 -> "0.00").
std::string FormatFixed(long double Value, int Decimals);

// Integer text in decimal.
std::string IntToStr(int64_t Value);

// Reads a whole text as a decimal number ("C" locale: optional sign, digits, optional "."
// fraction, optional exponent). Leading and trailing blanks are allowed; nothing else is.
// At least one digit before or after the "." ("5." and ".5" are read); an exponent needs a
// digit. Refused (empty): "", "1,5", "1.2.3", "abc", "nan", "inf", hexadecimal, and values
// beyond the range of long double (in either direction).
std::optional<long double> ParseDecimal(std::string_view Text);

// Reads a whole text as a signed integer of the given width; empty on overflow or bad text.
// Optional sign, decimal digits, leading and trailing blanks allowed.
std::optional<int64_t> ParseInt64(std::string_view Text);
std::optional<int32_t> ParseInt32(std::string_view Text);

// ASCII helpers.
std::string UpperCase(std::string_view Text);
std::string LowerCase(std::string_view Text);
bool SameText(std::string_view A, std::string_view B);    // ASCII case-insensitive equality
int CompareText(std::string_view A, std::string_view B);  // ASCII case-insensitive order (<0, 0, >0)
// Trims blanks and control characters (code <= 32) from both ends.
std::string Trim(std::string_view Text);

// Sets the process's locale to "C" for numbers; called once at start by every program.
void UseClassicNumberLocale();

}  // namespace tessaly
