/*
 * Tests the text form of a parameter list, in which pairs of Name=Value are joined by "|" and a
 * "|" inside a value is written doubled. A TParameterList is filled with SetState or the
 * SetState_Add* writers and read back through GetState and the typed GetState_* getters, which
 * match names case-blind after trimming. GetParameterFromString and SetParameterInString work on
 * the text directly through a process-wide cache. The cache's parse count carries over from one
 * test to the next, so the tests that use it clear it with FinalizeParameterCache before and
 * after.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/base/ParameterList.h"
#include "core/base/ParameterListInternal.h"

namespace tessaly {
namespace {

// Renders each item as [Name]=[Value] in list order, so the expected texts show trimming,
// duplicates and dropped pieces; an empty list gives "".
std::string Dump(const TParameterList& List) {
    std::string Text;
    for (int Index = 0; Index < List.Count(); ++Index)
        Text += "[" + List.Items(Index).Name() + "]=[" + List.Items(Index).Value() + "]";
    return Text;
}

// Catches a parser that keeps name-only or empty pairs, trims wrongly or splits values at "=".
TEST(ParameterList, ParsesTextsAsTheCommandsWriteThem) {
    struct Case {
        const char* Text;
        const char* Parsed;
    };
    // Doubling escapes a "|" only inside a value: in "Bar=|||Next=1" the first two bars give a
    // literal "|" and the third separates, while in "B||C=x=y" the name-only piece B is dropped
    // and C keeps "x=y" whole.
    const Case Cases[] = {
        {"A=1|B||C=x=y", "[A]=[1][C]=[x=y]"},
        {"  Name  =  some value \t|  =dropped|Other= ", "[Name]=[some value][Other]=[]"},
        {"A=1|a=2|A=3", "[A]=[1][a]=[2][A]=[3]"},
        {"", ""},
        {"NoEquals", ""},
        {"|A=1|", "[A]=[1]"},
        {"A=", "[A]=[]"},
        {"Path=a||b|Next=1", "[Path]=[a|b][Next]=[1]"},
        {"Bar=|||Next=1", "[Bar]=[|][Next]=[1]"},
        {"Bar=||", "[Bar]=[|]"},
    };
    for (const Case& C : Cases) {
        TParameterList List;
        List.SetState(C.Text);
        EXPECT_EQ(Dump(List), C.Parsed) << C.Text;
    }
}

// Catches a writer that drops the blank of an empty value or splices "|" into the text unescaped.
TEST(ParameterList, WritesPairsAndReadsThemBack) {
    TParameterList List;
    List.SetState_AddParameter("Empty", "");
    // An empty value is written as one blank after "=", which reads back as "" because values are
    // trimmed.
    EXPECT_EQ(List.GetState(), "Empty= ");
    List.SetState_AddParameter("Path", "out|put|");
    List.SetState_AddParameterAsBoolean("Flag", true);
    List.SetState_AddParameterAsInteger("Count", -12);
    List.SetState_AddParameterAsInt64("Big", 1234567890123LL);
    List.SetState_AddParameterAsDouble("Length", 0.1 + 0.2);
    // The value "out|put|" is written as "out||put||", and the separator that follows makes three
    // bars; 0.1 + 0.2 is written as "0.3".
    EXPECT_EQ(List.GetState(), "Empty= |Path=out||put|||Flag=True|Count=-12|Big=1234567890123|Length=0.3");

    TParameterList Back;
    Back.SetState(List.GetState_ToString());
    EXPECT_EQ(Dump(Back), Dump(List));
    std::string Path;
    // Lookup ignores letter case, so "PATH" finds the item stored as "Path".
    EXPECT_TRUE(Back.GetState_ParameterAsString("PATH", Path));
    EXPECT_EQ(Path, "out|put|");
}

// Catches names that the text form cannot carry being written anyway (they would not read back).
TEST(ParameterList, RefusesNamesThatTheTextCannotCarry) {
    TParameterList List;
    // Each of these names is refused, so none is added.
    for (const char* Name : {"", "   ", "A=B", "A|B"}) List.SetState_AddParameter(Name, "1");
    EXPECT_EQ(List.Count(), 0);
}

// Catches lookups that ignore trimming or letter case, or return a later duplicate.
TEST(ParameterList, LooksUpTheFirstParameterOfANameAndRemovesIt) {
    TParameterList List;
    List.SetState("Mode=1|mode=2|Other=3");
    // The name is trimmed and matched case-blind, and the first of the duplicates wins: "1", not
    // "2".
    ASSERT_NE(List.GetState_ParameterByName("  MODE "), nullptr);
    EXPECT_EQ(List.GetState_ParameterByName("  MODE ")->Value(), "1");
    EXPECT_EQ(List.GetState_ParameterByName("Missing"), nullptr);
    EXPECT_TRUE(List.SetState_RemoveByName("MODE"));
    // Only the first match is removed; "mode=2" stays.
    EXPECT_EQ(List.GetState(), "mode=2|Other=3");
    EXPECT_FALSE(List.SetState_RemoveByName("Missing"));
    std::string Value = "stale";
    EXPECT_FALSE(List.GetState_ParameterAsString("Missing", Value));
    // A failed string lookup clears the output instead of leaving "stale".
    EXPECT_EQ(Value, "");
}

// Catches a wide copy that mangles characters beyond ASCII, or keeps a stale value when missing.
TEST(ParameterList, WideCopyOfAValueIsTheCallersOwn) {
    TParameterList List;
    List.SetState("Name=Ω 10µm 𝄞|Bad=\xff");
    std::u16string Value = u"stale";
    // The UTF-8 value comes back as UTF-16, with a surrogate pair for the character outside the
    // BMP; the invalid byte 0xFF becomes U+FFFD.
    ASSERT_TRUE(List.GetState_ParameterAsPChar("name", Value));
    EXPECT_EQ(Value, u"Ω 10µm 𝄞");
    ASSERT_TRUE(List.GetState_ParameterAsPChar("Bad", Value));
    EXPECT_EQ(Value, u"\uFFFD");
    EXPECT_FALSE(List.GetState_ParameterAsPChar("Missing", Value));
    EXPECT_EQ(Value, u"");
}

// Catches range checks or conversions the typed getters must not make (and ones they must).
TEST(ParameterList, TypedGettersConvertAsTheHostExpects) {
    TParameterList List;
    List.SetState("W=70000|S=70000|B=300|I=-5|Bad=1,5|Big=3000000000|T=tRUE|One=1|F=2.5");

    // The narrow getters wrap instead of checking the range: 70000 mod 65536 is 4464, and 300 mod
    // 256 is 44.
    uint16_t Word = 0;
    EXPECT_TRUE(List.GetState_ParameterAsWord("W", Word));
    EXPECT_EQ(Word, 4464);
    int16_t Small = 0;
    EXPECT_TRUE(List.GetState_ParameterAsSmallInt("S", Small));
    EXPECT_EQ(Small, 4464);
    EXPECT_TRUE(List.GetState_ParameterAsSmallInt("I", Small));
    EXPECT_EQ(Small, -5);
    uint8_t Byte = 0;
    EXPECT_TRUE(List.GetState_ParameterAsByte("B", Byte));
    EXPECT_EQ(Byte, 44);

    // Integer keeps 7 through all three failures: out of range, a comma text and a missing name.
    int32_t Integer = 7;
    EXPECT_FALSE(List.GetState_ParameterAsInteger("Big", Integer));
    EXPECT_FALSE(List.GetState_ParameterAsLongInt("Bad", Integer));
    EXPECT_FALSE(List.GetState_ParameterAsInteger("Missing", Integer));
    EXPECT_EQ(Integer, 7);
    int64_t Wide = 0;
    EXPECT_TRUE(List.GetState_ParameterAsInt64("Big", Wide));
    EXPECT_EQ(Wide, 3000000000LL);

    double Double = 9;
    // For the same bad text the double getter throws, while the float getter below returns false
    // and leaves its output as it was.
    EXPECT_THROW(List.GetState_ParameterAsDouble("Bad", Double), std::invalid_argument);
    EXPECT_FALSE(List.GetState_ParameterAsDouble("Missing", Double));
    EXPECT_TRUE(List.GetState_ParameterAsDouble("F", Double));
    EXPECT_EQ(Double, 2.5);
    float Single = 9;
    EXPECT_FALSE(List.GetState_ParameterAsReal("Bad", Single));
    EXPECT_EQ(Single, 9.0f);
    EXPECT_TRUE(List.GetState_ParameterAsReal("F", Single));
    EXPECT_EQ(Single, 2.5f);

    bool Flag = false;
    // "tRUE" reads as true in any letter case, while "1" reads as false; a missing name leaves
    // Flag unchanged.
    EXPECT_TRUE(List.GetState_ParameterAsBoolean("T", Flag));
    EXPECT_TRUE(Flag);
    EXPECT_TRUE(List.GetState_ParameterAsBoolean("One", Flag));
    EXPECT_FALSE(Flag);
    Flag = true;
    EXPECT_FALSE(List.GetState_ParameterAsBoolean("Missing", Flag));
    EXPECT_TRUE(Flag);
    int16_t WordBool = 0;
    EXPECT_TRUE(List.GetState_ParameterAsWordBool("T", WordBool));
    // The word-sized boolean stores true as -1.
    EXPECT_EQ(WordBool, -1);
}

// Catches a cache that parses the same text again, or that an empty text disturbs.
TEST(ParameterList, GetParameterFromStringParsesEachTextOnce) {
    // The cache is shared by the whole process, so it is cleared here to make the parse count
    // start at 0; an empty text is never parsed.
    FinalizeParameterCache();
    std::string Value = "stale";
    EXPECT_FALSE(GetParameterFromString("", "A", Value));
    EXPECT_EQ(Value, "");
    EXPECT_EQ(ParameterCacheParseCount(), 0);

    const std::string Text = "FileName=a.csv|OutputFolder=out";
    EXPECT_TRUE(GetParameterFromString(Text, "filename", Value));
    EXPECT_EQ(Value, "a.csv");
    EXPECT_TRUE(GetParameterFromString(Text, "OutputFolder", Value));
    EXPECT_EQ(Value, "out");
    EXPECT_FALSE(GetParameterFromString(Text, "Missing", Value));
    EXPECT_EQ(ParameterCacheParseCount(), 1);
    EXPECT_FALSE(GetParameterFromString("", "FileName", Value));
    // An empty text between two lookups does not evict the cached text, so the count stays 1.
    EXPECT_TRUE(GetParameterFromString(Text, "FileName", Value));
    EXPECT_EQ(ParameterCacheParseCount(), 1);
    EXPECT_TRUE(GetParameterFromString("FileName=b.csv", "FileName", Value));
    EXPECT_EQ(Value, "b.csv");
    EXPECT_EQ(ParameterCacheParseCount(), 2);
    FinalizeParameterCache();
}

// Catches a rewrite that renames the stored name, keeps name-only pairs or loses a "|" of a value.
TEST(ParameterList, SetParameterInStringReplacesOrAppends) {
    struct Case {
        const char* Text;
        const char* Name;
        const char* Value;
        const char* Result;
    };
    // A match is replaced under its stored spelling ("Result" stays), the value is trimmed,
    // name-only pieces such as "Loose" are dropped, a missing name is appended, and any "|" in a
    // value is doubled.
    const Case Cases[] = {
        {"targetfilename=x|Result=False", "Result", " True ", "targetfilename=x|Result=True"},
        {"A=1|Loose|B=2", "result", "True", "A=1|B=2|result=True"},
        {"", "Result", "False", "Result=False"},
        {"A=1", "Request", "FILENAME=a|b.step", "A=1|Request=FILENAME=a||b.step"},
    };
    for (const Case& C : Cases) {
        std::string Text = C.Text;
        SetParameterInString(Text, C.Name, C.Value);
        EXPECT_EQ(Text, C.Result) << C.Text;
    }
    // Reading the rewritten text back gives the value with its single "|".
    std::string Text = "A=1";
    SetParameterInString(Text, "Request", "FILENAME=a|b.step");
    std::string Value;
    EXPECT_TRUE(GetParameterFromString(Text, "Request", Value));
    EXPECT_EQ(Value, "FILENAME=a|b.step");
    FinalizeParameterCache();
}

}  // namespace
}  // namespace tessaly
