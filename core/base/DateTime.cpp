/*
 * Reads the local clock into hour-minute-second and year-month-day records, formats them as
 * zero-padded text, and measures durations. ElapsedTime turns both dates into day numbers, adds
 * the day gap in seconds to the difference of the two times, and passes the total to
 * SecondsToDuration, which clamps it. Milliseconds play no part in durations.
 */
#include "core/base/DateTime.h"

#include <ctime>
#include <stdexcept>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

std::string TwoDigits(int64_t Value) {
    std::string Text = IntToStr(Value);
    return Text.size() < 2 ? std::string(2 - Text.size(), '0') + Text : Text;
}

// Day number of a date by the month lengths the elapsed-time rule uses.
int64_t DayNumber(const TSdkDate& D) {
    // Every fourth year counts as a leap year, with no century rule. For example, for 2024-03-01
    // the months give 31 + 28, the leap rule adds one, and the day makes 61.
    static constexpr int cMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (D.Month < 1 || D.Month > 12)
        throw std::out_of_range("Month " + IntToStr(D.Month) + " is out of range");
    const int64_t Year = D.Year;
    int64_t Days = (Year - 1) * 365 + (Year - 1) / 4;
    for (int Month = 1; Month < D.Month; ++Month) Days += cMonthDays[Month - 1];
    if (D.Month > 2 && Year % 4 == 0) ++Days;
    return Days + D.Day;
}

}  // namespace

void GetCurrentTimeRecord(TSdkTime& T) {
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    tm Local{};
    // Milliseconds come from the same reading as the seconds, so the two agree even across a
    // second boundary.
    localtime_r(&Now.tv_sec, &Local);
    T.Hours = static_cast<uint16_t>(Local.tm_hour);
    T.Minutes = static_cast<uint16_t>(Local.tm_min);
    T.Seconds = static_cast<uint16_t>(Local.tm_sec);
    T.MilliSeconds = static_cast<uint16_t>(Now.tv_nsec / 1000000);
}

void GetCurrentDateRecord(TSdkDate& D) {
    const time_t Now = time(nullptr);
    tm Local{};
    localtime_r(&Now, &Local);
    D.Year = static_cast<uint16_t>(Local.tm_year + 1900);
    D.Month = static_cast<uint16_t>(Local.tm_mon + 1);
    D.Day = static_cast<uint16_t>(Local.tm_mday);
}

void NormalizeTimeRecord(TSdkTime& T) {
    // Carries upward: 1500 ms and 59 s become 500 ms, 0 s and one more minute; hours wrap at 24.
    uint32_t Seconds = T.Seconds + T.MilliSeconds / 1000u;
    uint32_t Minutes = T.Minutes + Seconds / 60u;
    const uint32_t Hours = T.Hours + Minutes / 60u;
    T.MilliSeconds = static_cast<uint16_t>(T.MilliSeconds % 1000u);
    T.Seconds = static_cast<uint16_t>(Seconds % 60u);
    T.Minutes = static_cast<uint16_t>(Minutes % 60u);
    T.Hours = static_cast<uint16_t>(Hours % 24u);
}

std::string TimeRecordToStr(const TSdkTime& T) {
    TSdkTime Copy = T;
    NormalizeTimeRecord(Copy);
    return TwoDigits(Copy.Hours) + ":" + TwoDigits(Copy.Minutes) + ":" + TwoDigits(Copy.Seconds);
}

std::string DateRecordToStr(const TSdkDate& D) {
    std::string Year = IntToStr(D.Year);
    if (Year.size() < 4) Year.insert(0, 4 - Year.size(), '0');
    return Year + "-" + TwoDigits(D.Month) + "-" + TwoDigits(D.Day);
}

int64_t DurationToSeconds(const TSdkTime& T) {
    return int64_t{T.Hours} * 3600 + int64_t{T.Minutes} * 60 + T.Seconds;
}

void SecondsToDuration(TSdkTime& T, int64_t Secs) {
    // A clock set back gives no negative duration, and no duration wraps past the 16-bit hours.
    if (Secs < 0) Secs = 0;
    const int64_t Hours = Secs / 3600;
    T.Hours = static_cast<uint16_t>(Hours > 65535 ? 65535 : Hours);
    T.Minutes = static_cast<uint16_t>((Secs % 3600) / 60);
    T.Seconds = static_cast<uint16_t>(Secs % 60);
}

void ElapsedTime(const TSdkTime& StartTime, const TSdkTime& EndTime, TSdkTime& Elapsed,
                 const TSdkDate& StartDate, const TSdkDate& EndDate) {
    const int64_t Days = DayNumber(EndDate) - DayNumber(StartDate);
    // Cleared first because SecondsToDuration sets only hours, minutes and seconds, so
    // milliseconds stay zero.
    Elapsed = TSdkTime{};
    // For example, 23:00:00 on one day to 01:00:00 the next gives 86400 + 3600 - 82800 = 7200
    // seconds, which is 02:00:00.
    SecondsToDuration(Elapsed, Days * 86400 + DurationToSeconds(EndTime) - DurationToSeconds(StartTime));
}

std::string DurationToStr(const TSdkTime& T) {
    return PadRightWithBlanks(TwoDigits(T.Hours) + ":" + TwoDigits(T.Minutes) + ":" + TwoDigits(T.Seconds),
                              8);
}

}  // namespace tessaly
