// Dates and times formatted by picture patterns such as "yyyy-mmm-dd, hh.mm am/pm", with English
// month and day names (the "C" locale).
#pragma once

#include <string>
#include <string_view>

#include "core/base/DateTime.h"

namespace tessaly {

// The pattern's letters, matched ignoring case:
//   y, yy: year in two digits; yyy, yyyy: in four      m, mm: month (1, 01); mmm: Jan; mmmm: January
//   d, dd: day (5, 05); ddd: Tue; dddd: Tuesday          h, hh: hour; n, nn: minute; s, ss: second
//   z, zzz: milliseconds (7, 007)                        m, mm straight after an h are minutes
//   am/pm, a/p: the letters as written in the pattern, the first pair before noon, the second after;
//   ampm: "AM" or "PM". Any of these makes h a 12-hour clock (0 and 12 both show as 12).
// Text in single or double quotes is copied without the quotes; every other character as it is.
std::string FormatDateTime(std::string_view Format, const TSdkDate& Date, const TSdkTime& Time);

}  // namespace tessaly
