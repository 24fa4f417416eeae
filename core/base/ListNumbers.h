// Numbers as a package list writes them: integers also in hexadecimal, reals also with the user's
// decimal separator. Only a list's values read so; the system's own texts stay in NumberText's form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Reads an integer as a package list may write it: leading blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" ("0x10" and "$10" are 16).
// Nothing may follow, and the value must fit 32 bits. Partial receives the value of the digits
// read before the first bad character ("8x" leaves 8) or before the one that would overflow; the
// answer says whether the whole text was an integer.
bool ParseListInteger(std::string_view Text, int32_t& Partial);
// What ParseListInteger finds in a text: an integer, one written as an integer is but beyond 32
// bits ("3000000000"), or none.
enum class TListInteger { eInteger, eBeyond32Bits, eNone };
TListInteger ReadListInteger(std::string_view Text, int32_t& Partial);

// A list's decimal text: ParseDecimal, or, where Separator is not ".", the same text with Separator
// standing for the "." (the user's decimal separator: "1,27" with ","). A "." reads in either case,
// so that lists written anywhere read everywhere; a text holding both is refused.
std::optional<long double> ParseListDecimal(std::string_view Text, std::string_view Separator);
// The same with the environment's separator (EnvironmentDecimalSeparator).
std::optional<long double> ParseListDecimal(std::string_view Text);

// The decimal separator of the environment's number format, as LC_ALL, LC_NUMERIC and LANG name
// it, read once (the process's own locale stays "C"); "." where they name no locale the system has.
const std::string& EnvironmentDecimalSeparator();
// The decimal separator of the named locale's numbers ("" names the environment's), or empty when
// the system lacks that locale.
std::string LocaleDecimalSeparator(const char* LocaleName);

}  // namespace tessaly
