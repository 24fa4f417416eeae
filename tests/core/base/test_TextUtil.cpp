#include <gtest/gtest.h>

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

// Catches a quote left off either end, or the text changed between them.
TEST(TextUtil, QuotedPutsTheTextBetweenDoubleQuotes) {
    EXPECT_EQ(Quoted("SOIC-8"), "\"SOIC-8\"");
    EXPECT_EQ(Quoted(""), "\"\"");
}

}  // namespace
}  // namespace tessaly
