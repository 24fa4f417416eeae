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

// The most characters of a value that a message quotes: a list's cell can hold megabytes, and a
// message that echoes it whole buries the rest of the run's output.
inline constexpr size_t cQuotedValueLength = 64;
// Text between double quotes, as every message quotes a value or a name: "SOIC-8". All of them
// quote through here, so that none echoes a long one whole: one longer than cQuotedValueLength
// characters is cut there, and its length follows: "1.0000…" (20000 characters). Characters are
// counted as UTF-8 code points, and a cut never splits one.
std::string Quoted(std::string_view Text);
// The same, under the name the messages about a list's or a page's values call it by.
inline std::string QuotedValue(std::string_view Text) { return Quoted(Text); }
// The same without the quotes, for a value a message names as a number or in brackets:
// 1.0000… (20001 characters).
std::string ShownValue(std::string_view Text);
// A file's or folder's path between double quotes, whole: a user needs all of it to find the file.
std::string QuotedPath(std::string_view Path);

// The order of file names: letter case ignored (CompareText), except that names differing only in
// letter case are two files here, not one, the name with the lower bytes first.
int CompareFileNames(std::string_view A, std::string_view B);
struct TFileNameLess {
    bool operator()(std::string_view A, std::string_view B) const { return CompareFileNames(A, B) < 0; }
};

}  // namespace tessaly
