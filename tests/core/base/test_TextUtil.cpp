#include <gtest/gtest.h>

#include <string>

#include "core/base/TextUtil.h"

namespace tessaly {
namespace {

// Catches a trailing character added twice, or none for an empty text.
TEST(TextUtil, TrailingCharactersAndPadding) {
    EXPECT_EQ(IncludeTrailingChar("", '/'), "/");
    EXPECT_EQ(IncludeTrailingChar("a/", '/'), "a/");
    EXPECT_EQ(IncludeTrailingChar("a", '/'), "a/");
    EXPECT_EQ(ExcludeTrailingChar("a//", '/'), "a/");
    EXPECT_EQ(ExcludeTrailingChar("", '/'), "");
    EXPECT_EQ(PadRight("ab", '.', 5), "ab...");
    EXPECT_EQ(PadRightWithBlanks("abcdef", 3), "abcdef");
}

// Catches a quote left off either end, the text changed between them, or a path cut as a value
// is (a user needs all of it to find the file).
TEST(TextUtil, QuotedPutsTheTextBetweenDoubleQuotes) {
    EXPECT_EQ(Quoted("SOIC-8"), "\"SOIC-8\"");
    EXPECT_EQ(Quoted(""), "\"\"");
    const std::string Path = "/home/user/" + std::string(cQuotedValueLength, 'p') + "/soic.PcbLib";
    EXPECT_EQ(QuotedPath(Path), "\"" + Path + "\"");
}

// Catches a long value echoed whole (a 20,000-character cell made one message line of 20,000
// characters, a footprint named by it one of 40,000), a cut that splits a character of more than
// one byte, a length counted in bytes, and values at the bound cut or marked when they are whole.
TEST(TextUtil, QuotedValueCutsALongValueAndSaysItsLength) {
    const std::string Bound(cQuotedValueLength, '7');
    const std::string Accents = std::string(cQuotedValueLength - 1, 'a') + "\u00e9\u00e9";  // 2 bytes each
    const struct {
        std::string Value;
        std::string Quoted;
    } Cases[] = {
        {"", "\"\""},
        {"1.27", "\"1.27\""},
        {Bound, "\"" + Bound + "\""},
        {Bound + "8", "\"" + Bound + "\u2026\" (65 characters)"},
        {std::string(20000, '1'),
         "\"" + std::string(cQuotedValueLength, '1') + "\u2026\" (20000 characters)"},
        {Accents, "\"" + Accents.substr(0, cQuotedValueLength + 1) + "\u2026\" (65 characters)"},
        {std::string(cQuotedValueLength - 1, 'x') + "\u00e9",
         "\"" + std::string(cQuotedValueLength - 1, 'x') + "\u00e9\""},
    };
    static_assert(cQuotedValueLength == 64, "the cases count 65 characters");
    // Every message quotes alike, a footprint's name as a cell's value: none can echo it whole.
    for (const auto& Case : Cases) {
        EXPECT_EQ(QuotedValue(Case.Value), Case.Quoted) << Case.Value.size();
        EXPECT_EQ(Quoted(Case.Value), Case.Quoted) << Case.Value.size();
    }
    // A value named as a number is cut alike, without the quotes.
    EXPECT_EQ(ShownValue("1.27"), "1.27");
    EXPECT_EQ(ShownValue(Bound + "8"), Bound + "\u2026 (65 characters)");
}

// Catches names that differ only in letter case taken for one file, and an order that is not
// case-blind first (which would move every list and library of a run).
TEST(TextUtil, FileNamesDifferingInCaseAreTwoInACaseBlindOrder) {
    EXPECT_LT(CompareFileNames("a.csv", "B.csv"), 0);
    EXPECT_GT(CompareFileNames("b.csv", "A.csv"), 0);
    EXPECT_LT(CompareFileNames("SOIC.csv", "soic.csv"), 0);
    EXPECT_GT(CompareFileNames("soic.csv", "SOIC.csv"), 0);
    EXPECT_EQ(CompareFileNames("soic.csv", "soic.csv"), 0);
    EXPECT_TRUE(IsBlank(" \t\r"));
    EXPECT_TRUE(IsBlank(""));
    EXPECT_FALSE(IsBlank(" x "));
}

}  // namespace
}  // namespace tessaly
