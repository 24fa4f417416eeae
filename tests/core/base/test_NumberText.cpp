#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ListNumbers.h"
#include "core/base/NumberText.h"

namespace tessaly {
namespace {

struct TRoundCase {
    long double Value;
    int64_t Expected;
};

// Catches halves rounded away from zero (or up) instead of to the even neighbour.
TEST(NumberTextTest, RoundTakesHalvesToEven) {
    const TRoundCase Cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {3.5L, 4},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {2.4999999L, 2},
        {2.5000001L, 3},
        {-2.6L, -3},
        {1e18L, 1000000000000000000},
        {4503599627370497.5L, 4503599627370498},
    };
    // Whatever rounding mode the process was left in.
    for (const int Mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(Mode);
        for (const auto& Case : Cases)
            EXPECT_EQ(Round(Case.Value), Case.Expected)
                << static_cast<double>(Case.Value) << " mode " << Mode;
    }
    std::fesetround(FE_TONEAREST);
}

// Catches undefined conversions of values that have no 64-bit integer.
TEST(NumberTextTest, RoundAndTruncRefuseValuesWithoutAnInteger) {
    EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(Round(1e19L), std::out_of_range);
    EXPECT_THROW(Trunc(-1e19L), std::out_of_range);
    EXPECT_EQ(Trunc(2.9L), 2);
    EXPECT_EQ(Trunc(-2.9L), -2);
}

// Catches a whole part that differs from std::trunc's: halves, values just below a whole number,
// negatives and minus zero, the edge of the fast range, under every rounding mode.
TEST(NumberTextTest, WholePartIsTruncEverywhere) {
    const long double Values[] = {0.0L,
                                  -0.0L,
                                  0.3L,
                                  -0.3L,
                                  0.5L,
                                  -0.5L,
                                  1.5L,
                                  2.5L,
                                  -2.5L,
                                  2.9999999999L,
                                  3.0L,
                                  -3.0L,
                                  1e-30L,
                                  123456.789L,
                                  -123456.789L,
                                  0x1p62L - 0.5L,
                                  0x1p62L,
                                  -0x1p62L - 1,
                                  1e19L,
                                  std::nextafter(1.0L, 0.0L),
                                  std::nextafter(-7.0L, 0.0L)};
    for (const int Mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(Mode);
        for (const long double Value : Values) {
            const long double Expected = std::trunc(Value), Got = WholePart(Value);
            EXPECT_TRUE(Got == Expected && std::signbit(Got) == std::signbit(Expected))
                << static_cast<double>(Value) << " mode " << Mode;
        }
    }
    std::fesetround(FE_TONEAREST);
    EXPECT_TRUE(std::isnan(WholePart(std::numeric_limits<long double>::quiet_NaN())));
}

struct TTextCase {
    long double Value;
    const char* Expected;
};

// Catches binary noise in texts, trailing zeros, and the wrong switch to the exponent form.
TEST(NumberTextTest, FloatToStrWritesAtMost15DigitsShortest) {
    const TTextCase Cases[] = {
        {2.32, "2.32"},  // the double 2.3199999999999998...
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {-0.5, "-0.5"},
        {0, "0"},
        {-0.0L, "0"},
        {12.5, "12.5"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {1.000000000000025L, "1.00000000000003"},  // a tie at digit 16 goes away from zero
        {-1.000000000000025L, "-1.00000000000003"},
        {0.000123, "0.000123"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {-1.25e-10, "-1.25E-10"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.9L, "1E15"},
        {1e15, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {1e100, "1E100"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(FloatToStr(Case.Value), Case.Expected);
}

struct TFixedCase {
    long double Value;
    int Decimals;
    const char* Expected;
};

// Catches binary rounding (printf's) in place of half away from zero on the 18-digit image.
TEST(NumberTextTest, FormatFixedRoundsThe18DigitImageHalfAwayFromZero) {
    const TFixedCase Cases[] = {
        {3.625, 2, "3.63"},
        {9.90499999999999999L, 2, "9.90"},
        {9.905, 2, "9.90"},   // the double lies below the tie
        {2.675, 2, "2.67"},   // image 2.67499999999999982
        {2.675L, 2, "2.68"},  // image 2.67500000000000000
        {0.125, 2, "0.13"},   // exact binary tie
        {-0.125, 2, "-0.13"},
        {std::nextafter(0.125L, 0.0L), 2, "0.13"},  // below the tie, but its image is the tie
        {-0.001, 2, "0.00"},                        // no "-0.00"
        {0, 3, "0.000"},
        {12.5, 0, "13"},
        {-12.5, 0, "-13"},
        {0.4, 0, "0"},
        {5, -1, "5"},
        {999.9996, 3, "1000.000"},
        {0.00005, 4, "0.0001"},
        {0.000049, 4, "0.0000"},
        {0.0001234, 6, "0.000123"},
        {123456789.123456789L, 4, "123456789.1235"},
        {1e20, 2, "100000000000000000000.00"},
        {0.5, 20, "0.50000000000000000000"},
        // Cuts inside the 18 digits, taken as one integer: a carry into a new digit, one in the
        // middle, a sign on a result that rounds to zero, nothing kept, the last digit kept.
        {9.995L, 2, "10.00"},
        {123456.7896L, 3, "123456.790"},
        {-0.0149L, 1, "0.0"},
        {-0.012, 0, "0"},
        {-0.5L, 17, "-0.50000000000000000"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(FormatFixed(Case.Value, Case.Decimals), Case.Expected) << Case.Expected;
    }
}

// Catches a sign lost or a wrong text at the ends of the range.
TEST(NumberTextTest, IntToStrWritesTheWholeRange) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

// Catches texts read partly, with a comma, or as the special values of the C library.
TEST(NumberTextTest, ParseDecimalReadsOnlyWholeDecimalTexts) {
    const struct {
        const char* Text;
        long double Value;
    } Accepted[] = {
        {"1.5", 1.5L},   {" -2.5e3 ", -2500}, {"+3", 3},       {"5.", 5}, {".5", 0.5L},
        {"1E-5", 1e-5L}, {"\t7\t", 7},        {"-0.1", -0.1L}, {"0", 0},  {"2.5E+2", 250},
    };
    for (const auto& Case : Accepted) {
        const auto Value = ParseDecimal(Case.Text);
        ASSERT_TRUE(Value.has_value()) << Case.Text;
        EXPECT_EQ(*Value, Case.Value) << Case.Text;
    }
    const char* Refused[] = {"",  "   ", "1,5", "1.2.3", "abc",  "nan", "inf", "-inf", "1e",     "e5",
                             ".", "+",   "-",   "1 000", "0x10", "5mm", "+-5", "--5",  "1e99999"};
    for (const char* Text : Refused) EXPECT_FALSE(ParseDecimal(Text).has_value()) << Text;
}

// Catches a short decimal read to another long double than the full conversion gives: random
// texts of up to 20 digits with up to 28 after the point, signs and leading zeros, each compared
// bit for bit with from_chars.
TEST(NumberTextTest, ParseDecimalReadsShortTextsAsTheFullConversionDoes) {
    std::mt19937_64 Random(14);
    for (int Case = 0; Case < 200000; ++Case) {
        const int Digits = 1 + static_cast<int>(Random() % 20);
        const int Point = static_cast<int>(Random() % (Digits + 9));  // past Digits: no point
        std::string Text = Random() % 4 == 0 ? "-" : "";
        for (int Digit = 0; Digit < Digits; ++Digit) {
            if (Digit == Point) Text += '.';
            // Zeros often, so that leading and trailing ones and zero itself come up.
            Text += static_cast<char>('0' + (Random() % 3 == 0 ? 0 : Random() % 10));
        }
        if (Point == Digits) Text += '.';
        if (Random() % 8 == 0) {
            // Small values: the digits after nine zeros of fraction.
            std::erase(Text, '.');
            Text.insert(Text[0] == '-' ? 1 : 0, "0.000000000");
        }
        long double Expected = 0;
        std::from_chars(Text.data(), Text.data() + Text.size(), Expected);
        const std::optional<long double> Value = ParseDecimal(Text);
        ASSERT_TRUE(Value) << Text;
        ASSERT_EQ(std::memcmp(&*Value, &Expected, 10), 0) << Text;
    }
}

// Catches a decimal image other than the full conversion's 18 digits: FormatFixed with just
// enough decimals for all 18 digits shows the image whole. Random values from 0.001 to 10^19 of
// both signs, and ties at the 18th digit, which go to the even neighbour.
TEST(NumberTextTest, DecimalImagesAreTheFullConversionsEighteenDigits) {
    const auto Expected = [](long double Value) {
        char Buffer[64];
        const auto End =
            std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, 17);
        const std::string Text(Buffer, End.ptr);
        const bool Negative = Text[0] == '-';
        std::string Digits;
        size_t At = Negative ? 1 : 0;
        for (; Text[At] != 'e'; ++At)
            if (Text[At] != '.') Digits += Text[At];
        const int Exponent = std::stoi(Text.substr(At + 1));
        if (Exponent > 17) return std::make_pair(std::string(), -1);
        std::string Fixed = Negative ? "-" : "";
        if (Exponent >= 0)
            Fixed += Digits.substr(0, static_cast<size_t>(Exponent) + 1) + "." +
                     Digits.substr(static_cast<size_t>(Exponent) + 1);
        else
            Fixed += "0." + std::string(static_cast<size_t>(-Exponent - 1), '0') + Digits;
        if (Fixed.back() == '.') Fixed.pop_back();
        return std::make_pair(Fixed, 17 - Exponent);
    };
    std::vector<long double> Values = {1e17L + 0.5L, 1e17L + 1.5L, -(1e17L + 2.5L), 0.01L, 0.015L, 99.995L,
                                       1e18L + 5,    1e18L + 15,   123456789.125L,  0.1L,  7.4L,   5.38L};
    std::mt19937_64 Random(18);
    std::uniform_real_distribution<double> Decades(-3, 19);
    for (int Case = 0; Case < 200000; ++Case) {
        const long double Magnitude = std::pow(10.0L, static_cast<long double>(Decades(Random)));
        // Random low bits, so that the mantissa is not a double's.
        const long double Value = Magnitude * (1 + static_cast<long double>(Random() >> 11) * 0x1p-60L);
        Values.push_back(Random() % 2 == 0 ? Value : -Value);
    }
    for (const long double Value : Values) {
        const auto [Fixed, Decimals] = Expected(Value);
        if (Decimals < 0) continue;  // above 10^17 the image has integer digits only
        ASSERT_EQ(FormatFixed(Value, Decimals), Fixed) << static_cast<double>(Value);
    }
}

// Catches overflow read as a wrapped value and partial reads of integer texts.
TEST(NumberTextTest, ParseIntReadsWholeTextsWithinTheirWidth) {
    EXPECT_EQ(ParseInt64(" -7 "), -7);
    EXPECT_EQ(ParseInt64("+9"), 9);
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(ParseInt64("9223372036854775808"));
    EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(ParseInt32("2147483648"));
    for (const char* Text : {"", "1.0", "12a", "+-1", "-", "0x1"}) EXPECT_FALSE(ParseInt64(Text)) << Text;
}

// Catches non-ASCII bytes changed by case mapping or trimming, and a wrong comparison order.
TEST(NumberTextTest, TextHelpersWorkOnAsciiOnly) {
    EXPECT_EQ(UpperCase("abcXYZ09\xC3\xA4"), "ABCXYZ09\xC3\xA4");
    EXPECT_EQ(LowerCase("ABCxyz\xC3\x84"), "abcxyz\xC3\x84");
    EXPECT_TRUE(SameText("PCBLibCreate", "pcblibcreate"));
    EXPECT_FALSE(SameText("a", "ab"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("B", "a"), 0);
    EXPECT_LT(CompareText("", "a"), 0);
    EXPECT_LT(CompareText("ab", "AB_"), 0);
    EXPECT_EQ(Trim("\t  x y \r\n"), "x y");
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");
}

struct TCommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Catches number texts that follow the process locale instead of "C".
TEST(NumberTextTest, NumberTextsIgnoreTheProcessLocale) {
    const std::locale Previous = std::locale::global(std::locale(std::locale::classic(), new TCommaDecimal));
    EXPECT_EQ(FloatToStr(2.5), "2.5");
    EXPECT_EQ(FormatFixed(2.5, 1), "2.5");
    EXPECT_EQ(ParseDecimal("2.5"), 2.5L);
    EXPECT_FALSE(ParseDecimal("2,5"));

    UseClassicNumberLocale();
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), '.');
    std::locale::global(Previous);
}

// Catches the user's separator not read, the "." no longer read beside it, a value with both or
// with the separator twice accepted, and a separator of several bytes cut short.
TEST(NumberTextTest, ListDecimalsReadTheGivenSeparatorAndThePoint) {
    const struct {
        const char* Text;
        const char* Separator;
        std::optional<long double> Value;
    } Cases[] = {
        {"1,27", ",", 1.27L},
        {" -0,5 ", ",", -0.5L},
        {"1.27", ",", 1.27L},
        {"1e-3", ",", 0.001L},
        {",5", ",", 0.5L},
        {"1,27", ".", {}},
        {"1,27", "", {}},
        {"1.234,5", ",", {}},
        {"1,2,3", ",", {}},
        {",", ",", {}},
        {"nan", ",", {}},
        {"inf", ",", {}},
        {"1\xD9\xAB"
         "5",
         "\xD9\xAB", 1.5L},
        {"1\xD9"
         "5",
         "\xD9\xAB",
         {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ParseListDecimal(Case.Text, Case.Separator), Case.Value) << Case.Text;
}

// Catches the separator taken from the process's locale (always "C" here) instead of the named
// one, and a missing locale taken for one with a point.
TEST(NumberTextTest, LocaleDecimalSeparatorNamesTheLocalesOwn) {
    EXPECT_EQ(LocaleDecimalSeparator("C"), ".");
    EXPECT_EQ(LocaleDecimalSeparator("xx_NOWHERE.UTF-8"), "");
    if (LocaleDecimalSeparator("de_DE.UTF-8").empty())
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian: locales-all)";
    EXPECT_EQ(LocaleDecimalSeparator("de_DE.UTF-8"), ",");
}

}  // namespace
}  // namespace tessaly
