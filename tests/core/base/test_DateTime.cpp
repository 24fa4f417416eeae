#include <gtest/gtest.h>

#include "core/base/DateTime.h"

namespace tessaly {
namespace {

// Catches durations printed with too few digits or cut at 99 hours.
TEST(DateTime, DurationToStrShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(DurationToStr({1, 2, 3, 0}), "01:02:03");
    EXPECT_EQ(DurationToStr({100, 0, 0, 0}), "100:00:00");
    EXPECT_EQ(DurationToStr({0, 0, 0, 999}), "00:00:00");
}

// Catches day counting that ignores the month lengths, leap years or the date change.
TEST(DateTime, ElapsedTimeCountsWholeDaysAndSeconds) {
    struct Case {
        TSdkDate StartDate;
        TSdkTime StartTime;
        TSdkDate EndDate;
        TSdkTime EndTime;
        int64_t Seconds;
    };
    const Case Cases[] = {
        {{2024, 3, 10}, {23, 0, 0, 0}, {2024, 3, 11}, {1, 0, 0, 0}, 2 * 3600},
        {{2024, 3, 10}, {10, 0, 0, 0}, {2024, 3, 11}, {11, 0, 0, 0}, 25 * 3600},
        {{2024, 2, 28}, {12, 0, 0, 0}, {2024, 3, 1}, {12, 0, 0, 0}, 2 * 86400},
        {{2023, 2, 28}, {12, 0, 0, 0}, {2023, 3, 1}, {12, 0, 0, 0}, 86400},
        {{2023, 12, 31}, {23, 59, 59, 900}, {2024, 1, 1}, {0, 0, 1, 100}, 2},
        {{2024, 1, 31}, {0, 0, 0, 0}, {2024, 2, 1}, {0, 0, 0, 0}, 86400},
        {{2024, 3, 11}, {1, 0, 0, 0}, {2024, 3, 10}, {1, 0, 0, 0}, 0},  // clock set back: no negative time
    };
    for (const Case& C : Cases) {
        TSdkTime Elapsed{9, 9, 9, 9};
        ElapsedTime(C.StartTime, C.EndTime, Elapsed, C.StartDate, C.EndDate);
        EXPECT_EQ(DurationToSeconds(Elapsed), C.Seconds) << C.StartDate.Month << "/" << C.StartDate.Day;
    }
}

// Catches carries that stop early or hours that are not taken modulo 24.
TEST(DateTime, NormalizesTimeRecords) {
    TSdkTime T{23, 59, 59, 1500};
    NormalizeTimeRecord(T);
    EXPECT_EQ(T.Hours, 0);
    EXPECT_EQ(T.Minutes, 0);
    EXPECT_EQ(T.Seconds, 0);
    EXPECT_EQ(T.MilliSeconds, 500);
    EXPECT_EQ(TimeRecordToStr({9, 5, 70, 0}), "09:06:10");
    EXPECT_EQ(DateRecordToStr({2024, 3, 9}), "2024-03-09");
    TSdkTime D;
    SecondsToDuration(D, 3725);
    EXPECT_EQ(DurationToStr(D), "01:02:05");
}

}  // namespace
}  // namespace tessaly
