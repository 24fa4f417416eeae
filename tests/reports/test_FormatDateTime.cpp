#include <gtest/gtest.h>

#include <string>

#include "reports/BatchReport.h"
#include "reports/FormatDateTime.h"

namespace tessaly {
namespace {

struct TDateTimeCase {
    const char* Format;
    TSdkDate Date;
    TSdkTime Time;
    const char* Expected;
};

// Catches a 24-hour clock under am/pm, midnight or noon shown as 0 or as am, "mm" after "hh." read
// as the month, lower-case markers upper-cased, and quoted text or name patterns mishandled.
TEST(FormatDateTimeTest, PatternsGiveTheExpectedText) {
    const TDateTimeCase Cases[] = {
        {"yyyy-mmm-dd, hh.mm am/pm", {2024, 3, 5}, {9, 7, 0, 0}, "2024-Mar-05, 09.07 am"},
        {"yyyy-mmm-dd, hh.mm am/pm", {2024, 3, 5}, {0, 5, 0, 0}, "2024-Mar-05, 12.05 am"},
        {"yyyy-mmm-dd, hh.mm am/pm", {2024, 3, 5}, {12, 30, 0, 0}, "2024-Mar-05, 12.30 pm"},
        {"yyyy-mmm-dd, hh.mm am/pm", {2023, 12, 31}, {23, 59, 59, 999}, "2023-Dec-31, 11.59 pm"},
        {"yyyy-mmm-dd, hh.mm am/pm", {2024, 1, 9}, {11, 59, 0, 0}, "2024-Jan-09, 11.59 am"},
        {"hh.mm AM/PM", {2024, 1, 9}, {13, 0, 0, 0}, "01.00 PM"},
        {"h:nn a/p", {2024, 1, 9}, {13, 4, 0, 0}, "1:04 p"},
        {"hh:nn:ss.zzz", {2024, 1, 9}, {0, 5, 7, 42}, "00:05:07.042"},
        {"dddd d mmmm yy", {2024, 3, 5}, {0, 0, 0, 0}, "Tuesday 5 March 24"},
        {"ddd dd/mm/yyyy", {2024, 2, 29}, {0, 0, 0, 0}, "Thu 29/02/2024"},
        {"yyyy 'at' \"hh\" hh", {2024, 3, 5}, {14, 0, 0, 0}, "2024 at hh 14"},
    };
    for (const TDateTimeCase& Case : Cases)
        EXPECT_EQ(FormatDateTime(Case.Format, Case.Date, Case.Time), Case.Expected) << Case.Format;
}

// Catches the product name, the blank or the date format of the report's file name going astray.
TEST(FormatDateTimeTest, BatchReportFileNameCarriesTheRunsDate) {
    EXPECT_EQ(BatchReportFileName("/out/", {2024, 3, 5}, {9, 7, 30, 0}),
              "/out/Tessaly - Batch Report 2024-Mar-05, 09.07 am.html");
    EXPECT_EQ(BatchReportFileName("/out/", {2024, 11, 20}, {0, 5, 0, 0}),
              "/out/Tessaly - Batch Report 2024-Nov-20, 12.05 am.html");
}

}  // namespace
}  // namespace tessaly
