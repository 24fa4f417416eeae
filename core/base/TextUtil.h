// Small text routines every layer uses: trailing characters, padding and quoting.
#pragma once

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
// Text between double quotes, as messages name values and files: "SOIC-8".
std::string Quoted(std::string_view Text);

}  // namespace tessaly
