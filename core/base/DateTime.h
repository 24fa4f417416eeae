// Date and time records of the local clock, their texts, and the elapsed time between two of them
// (the batch report's start, end and duration).
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

struct TSdkTime {
    uint16_t Hours = 0, Minutes = 0, Seconds = 0, MilliSeconds = 0;
};
struct TSdkDate {
    uint16_t Year = 0, Month = 0, Day = 0;
};

void GetCurrentTimeRecord(TSdkTime& T);
void GetCurrentDateRecord(TSdkDate& D);
void NormalizeTimeRecord(TSdkTime& T);
std::string TimeRecordToStr(const TSdkTime& T);  // "HH:MM:SS" after normalising a copy
std::string DateRecordToStr(const TSdkDate& D);  // "YYYY-MM-DD"
int64_t DurationToSeconds(const TSdkTime& T);
void SecondsToDuration(TSdkTime& T, int64_t Secs);  // clamped to 0 .. 65535 hours
// Whole seconds from start to end; months of 31, 28 or 29 (every fourth year), 31, 30 ... days.
void ElapsedTime(const TSdkTime& StartTime, const TSdkTime& EndTime, TSdkTime& Elapsed,
                 const TSdkDate& StartDate, const TSdkDate& EndDate);
std::string DurationToStr(const TSdkTime& T);  // "HH:MM:SS", hours as wide as needed

}  // namespace tessaly
