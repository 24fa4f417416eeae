// Small text routines every layer uses: trailing characters, padding and quoting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly {

// Text with Ch appended unless it already ends with Ch; an empty Text gives Ch.
std::string IncludeTrailingChar(std::string_view Text, char Ch);
// Text without its last character when that is Ch.
std::string ExcludeTrailingChar(std::string_view Text, char Ch);
// Text with Ch appended up to Width characters; a longer Text stays as it is.
std::string PadRight(std::string_view Text, char Ch, int Width);
std::string PadRightWithBlanks(std::string_view Text, int Width);
// No character but blanks and control characters (those Trim removes): a cell that holds no value.
bool IsBlank(std::string_view Text);
// Text between double quotes, as messages name values and files: "SOIC-8".
std::string Quoted(std::string_view Text);

// The most characters of a value that a message quotes: a list's cell can hold megabytes, and a
// message that echoes it whole buries the rest of the run's output.
inline constexpr size_t cQuotedValueLength = 64;
// A value from a list or a page between double quotes, as Quoted; one longer than
// cQuotedValueLength characters is cut there, and its length follows:
// "1.0000…" (20000 characters). Characters are counted as UTF-8 code points, and a cut never
// splits one.
std::string QuotedValue(std::string_view Text);
// The same without the quotes, for a value a message names as a number: 1.0000… (20001 characters).
std::string ShownValue(std::string_view Text);

// The order of file names: letter case ignored (CompareText), except that names differing only in
// letter case are two files here, not one, the name with the lower bytes first.
int CompareFileNames(std::string_view A, std::string_view B);
struct TFileNameLess {
    bool operator()(std::string_view A, std::string_view B) const { return CompareFileNames(A, B) < 0; }
};

}  // namespace tessaly
