/*
 * Turns a picture pattern into date and time text. FormatDateTime walks the pattern once: it folds
 * each character to upper case, counts how often it repeats, and appends the matching field.
 * Quoted runs are copied without their quotes, and every other character is copied as it stands.
 * Helpers pad numbers with zeros, test for marker prefixes, look ahead to decide whether an hour
 * uses a 12-hour clock, and get the weekday through std::chrono. The only state carried from step
 * to step is the last letter seen.
 */
#include "reports/FormatDateTime.h"

#include <chrono>
#include <cstddef>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

constexpr const char* cShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* cLongMonthNames[12] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
constexpr const char* cShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* cLongDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

char Upper(char Ch) { return Ch >= 'a' && Ch <= 'z' ? static_cast<char>(Ch - 'a' + 'A') : Ch; }

bool StartsWithText(std::string_view Text, size_t At, std::string_view Prefix) {
    // The length test comes first, so substr never starts or runs past the end.
    return At + Prefix.size() <= Text.size() && SameText(Text.substr(At, Prefix.size()), Prefix);
}

std::string Number(int64_t Value, size_t Digits) {
    std::string Text = IntToStr(Value);
    // Pads with leading zeros but never cuts: Number(7, 3) gives "007", while Number(2024, 2)
    // stays "2024".
    if (Text.size() < Digits) Text.insert(0, Digits - Text.size(), '0');
    return Text;
}

// True when an am/pm marker follows before the next hour letter (outside quotes).
bool TwelveHourAhead(std::string_view Format, size_t From) {
    // Holds the quote character that opened the current run, or 0 outside quotes.
    char Quote = 0;
    for (size_t At = From; At < Format.size(); ++At) {
        const char Ch = Format[At];
        if (Quote) {
            if (Ch == Quote) Quote = 0;
            continue;
        }
        if (Ch == '\'' || Ch == '"') {
            Quote = Ch;
        } else if (Upper(Ch) == 'A') {
            // Only the first A decides: an A that starts none of the markers ends the search with
            // false.
            return StartsWithText(Format, At, "am/pm") || StartsWithText(Format, At, "a/p") ||
                   StartsWithText(Format, At, "ampm");
        } else if (Upper(Ch) == 'H') {
            // An hour letter before any marker claims that marker, so the current hour stays on
            // the 24-hour clock.
            return false;
        }
    }
    return false;
}

int DayOfWeek(const TSdkDate& Date) {
    using namespace std::chrono;
    const year_month_day Day{year{Date.Year}, month{Date.Month}, day{Date.Day}};
    // An invalid date counts as index 0, which keeps the name tables' index in range.
    if (!Day.ok()) return 0;
    return static_cast<int>(weekday{sys_days{Day}}.c_encoding());
}

}  // namespace

std::string FormatDateTime(std::string_view Format, const TSdkDate& Date, const TSdkTime& Time) {
    std::string Result;
    // An out-of-range month prints as 1: month 13 shows as "01", "Jan" or "January".
    const int Month = Date.Month >= 1 && Date.Month <= 12 ? Date.Month : 1;
    char LastLetter = 0;  // only letters count: "hh.mm" still reads minutes
    size_t At = 0;
    while (At < Format.size()) {
        const char Starter = Format[At];
        char Token = Upper(Starter);
        if (Token >= 'A' && Token <= 'Z') {
            // In "hh:mm", the colon is no letter, so M still follows H and reads as minutes.
            // LastLetter then becomes N, so a later "mm" is a month again.
            if (Token == 'M' && LastLetter == 'H') Token = 'N';
            LastLetter = Token;
        }
        // The number of pattern characters this step consumes. It is at least 1 in every case, so
        // the loop always advances.
        size_t Count = 1;
        auto CountRepeats = [&] {
            while (At + Count < Format.size() && Upper(Format[At + Count]) == Upper(Starter)) ++Count;
        };
        switch (Token) {
            case 'Y':
                CountRepeats();
                // 2005 gives "05" for y or yy, and "2005" for yyy or more.
                Result += Count <= 2 ? Number(Date.Year % 100, 2) : Number(Date.Year, 4);
                break;
            case 'M':
                CountRepeats();
                if (Count <= 2)
                    Result += Number(Month, Count);
                else
                    Result += Count == 3 ? cShortMonthNames[Month - 1] : cLongMonthNames[Month - 1];
                break;
            case 'D':
                CountRepeats();
                if (Count <= 2)
                    Result += Number(Date.Day, Count);
                else
                    Result += Count == 3 ? cShortDayNames[DayOfWeek(Date)] : cLongDayNames[DayOfWeek(Date)];
                break;
            case 'H': {
                CountRepeats();
                int Hour = Time.Hours;
                // The look-ahead starts after the hour run. For "hh:mm am/pm", hour 0 shows as 12
                // and hour 13 as 1.
                if (TwelveHourAhead(Format, At + Count)) {
                    if (Hour == 0)
                        Hour = 12;
                    else if (Hour > 12)
                        Hour -= 12;
                }
                Result += Number(Hour, Count > 2 ? 2 : Count);
                break;
            }
            case 'N':
                CountRepeats();
                Result += Number(Time.Minutes, Count > 2 ? 2 : Count);
                break;
            case 'S':
                CountRepeats();
                Result += Number(Time.Seconds, Count > 2 ? 2 : Count);
                break;
            case 'Z':
                CountRepeats();
                // Milliseconds 7 show as "7" for z, and as "007" for zz or more.
                Result += Number(Time.MilliSeconds, Count > 1 ? 3 : 1);
                break;
            case 'A': {
                const bool Afternoon = Time.Hours >= 12;
                if (StartsWithText(Format, At, "am/pm")) {
                    // Copies the pattern's own letters: "am/pm" yields "am" or "pm", and "AM/PM"
                    // yields "AM" or "PM".
                    Result += Format.substr(At + (Afternoon ? 3 : 0), 2);
                    Count = 5;
                } else if (StartsWithText(Format, At, "a/p")) {
                    Result += Format.substr(At + (Afternoon ? 2 : 0), 1);
                    Count = 3;
                } else if (StartsWithText(Format, At, "ampm")) {
                    Result += Afternoon ? "PM" : "AM";
                    Count = 4;
                } else {
                    Result += Starter;
                }
                break;
            }
            case '\'':
            case '"': {
                // An unclosed quote copies the rest of the pattern. For "'at' h", Close is 3, "at"
                // is copied and Count is 4.
                const size_t Close = Format.find(Starter, At + 1);
                const size_t End = Close == std::string_view::npos ? Format.size() : Close;
                Result += Format.substr(At + 1, End - At - 1);
                Count = (Close == std::string_view::npos ? End : End + 1) - At;
                break;
            }
            default:
                Result += Starter;
                break;
        }
        At += Count;
    }
    return Result;
}

}  // namespace tessaly
