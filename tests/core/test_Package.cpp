#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/base/ListNumbers.h"

namespace tessaly {
namespace {

enum class Getter { String, Integer, Double, Boolean, Density };

// Runs one getter from a known start value and answers the result and the value as text, so
// that "unchanged" shows as the start value: "old", 77, 77, true, 77.
std::pair<bool, std::string> RunGetter(const TPackage& Row, TMessageManager* Manager, Getter Kind,
                                       const char* Name, bool Required) {
    std::ostringstream Text;
    bool Result = false;
    switch (Kind) {
        case Getter::String: {
            std::string Value = "old";
            Result = Row.GetState_ValueAsString(Manager, Name, Value, Required);
            Text << Value;
            break;
        }
        case Getter::Integer: {
            int32_t Value = 77;
            Result = Row.GetState_ValueAsInteger(Manager, Name, Value, Required);
            Text << Value;
            break;
        }
        case Getter::Double: {
            long double Value = 77;
            Result = Row.GetState_ValueAsDouble(Manager, Name, Value, Required);
            Text << static_cast<double>(Value);
            break;
        }
        case Getter::Boolean: {
            bool Value = true;
            Result = Row.GetState_ValueAsBoolean(Manager, Name, Value, Required);
            Text << (Value ? "true" : "false");
            break;
        }
        case Getter::Density: {
            int32_t Value = 77;
            Result = Row.GetState_ValueAsDensityLevel(Manager, Name, Value, Required);
            Text << Value;
            break;
        }
    }
    return {Result, Text.str()};
}

struct GetterCase {
    const char* Label;
    Getter Kind;
    const char* Text;  // null: the row lacks the field
    bool Required;
    bool Result;
    const char* Value;
    int Code;  // -1: no message
};

void PrintTo(const GetterCase& Case, std::ostream* Out) { *Out << Case.Label; }

class GetterTableTest : public ::testing::TestWithParam<GetterCase> {};

// Catches any getter departing from the required/optional rules: a missing optional value
// reported, an empty required number accepted, a bad value leaving a changed value or no error.
TEST_P(GetterTableTest, ResultValueAndMessage) {
    const GetterCase& C = GetParam();
    TPackage Row(3);
    if (C.Text != nullptr) Row.SetState_Value("Field", C.Text);
    TMessageManager Manager;
    const auto [Result, Value] = RunGetter(Row, &Manager, C.Kind, "Field", C.Required);
    EXPECT_EQ(Result, C.Result);
    EXPECT_EQ(Value, C.Value);
    if (C.Code < 0) {
        EXPECT_EQ(Manager.MessageItemCount(), 0) << Manager.GetLastMessage();
    } else {
        ASSERT_EQ(Manager.MessageItemCount(), 1);
        EXPECT_EQ(Manager.GetMessageItem(0)->MessageType(), eError);
        EXPECT_EQ(Manager.GetMessageItem(0)->MessageID(), C.Code);
    }
}

INSTANTIATE_TEST_SUITE_P(Summary, GetterTableTest,
                         ::testing::Values(
                             // absent, required
                             GetterCase{"String absent R", Getter::String, nullptr, true, false, "", 1},
                             GetterCase{"Integer absent R", Getter::Integer, nullptr, true, false, "77", 1},
                             GetterCase{"Double absent R", Getter::Double, nullptr, true, false, "77", 1},
                             GetterCase{"Boolean absent R", Getter::Boolean, nullptr, true, false, "true", 1},
                             GetterCase{"Density absent R", Getter::Density, nullptr, true, false, "77", 1},
                             // absent, optional
                             GetterCase{"String absent O", Getter::String, nullptr, false, true, "", -1},
                             GetterCase{"Integer absent O", Getter::Integer, nullptr, false, true, "77", -1},
                             GetterCase{"Double absent O", Getter::Double, nullptr, false, true, "77", -1},
                             GetterCase{"Boolean absent O", Getter::Boolean, nullptr, false, true, "false",
                                        -1},
                             GetterCase{"Density absent O", Getter::Density, nullptr, false, true, "77", -1},
                             // present but empty, optional
                             GetterCase{"String empty O", Getter::String, "", false, true, "", -1},
                             GetterCase{"Integer empty O", Getter::Integer, "", false, true, "77", -1},
                             GetterCase{"Double empty O", Getter::Double, "", false, true, "77", -1},
                             GetterCase{"Boolean empty O", Getter::Boolean, "", false, true, "false", -1},
                             GetterCase{"Density empty O", Getter::Density, "", false, true, "77", -1},
                             // present but empty, required
                             GetterCase{"String empty R", Getter::String, "", true, true, "", -1},
                             GetterCase{"Integer empty R", Getter::Integer, "", true, false, "0", 0},
                             GetterCase{"Double empty R", Getter::Double, "", true, false, "77", 0},
                             GetterCase{"Boolean empty R", Getter::Boolean, "", true, true, "false", -1},
                             GetterCase{"Density empty R", Getter::Density, "", true, false, "77", 0},
                             // present and valid
                             GetterCase{"String valid", Getter::String, "SOIC", true, true, "SOIC", -1},
                             GetterCase{"Integer valid", Getter::Integer, "8", true, true, "8", -1},
                             GetterCase{"Double valid", Getter::Double, "1.27", true, true, "1.27", -1},
                             GetterCase{"Boolean TRUE", Getter::Boolean, "TRUE", true, true, "true", -1},
                             GetterCase{"Density n", Getter::Density, "n", true, true, "1", -1},
                             GetterCase{"Density M", Getter::Density, "M", true, true, "0", -1},
                             GetterCase{"Density l", Getter::Density, "l", true, true, "2", -1},
                             // present and invalid
                             GetterCase{"Integer 8x keeps 8", Getter::Integer, "8x", true, false, "8", 0},
                             GetterCase{"Double inf", Getter::Double, "inf", false, false, "77", 0},
                             GetterCase{"Boolean yes", Getter::Boolean, "yes", true, true, "false", -1},
                             GetterCase{"Boolean 1", Getter::Boolean, "1", true, true, "false", -1},
                             GetterCase{"Density B", Getter::Density, "B", true, false, "77", 0},
                             GetterCase{"Density 1", Getter::Density, "1", false, false, "77", 0}));

struct IntegerCase {
    const char* Text;
    bool Valid;
    int32_t Value;
};

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

// Catches signs, leading blanks or the hexadecimal prefixes refused ("0x10" and "$8" are 16 and 8
// pins), a prefix without digits, trailing junk or 32-bit overflow accepted, and the digits read
// before a bad character lost.
TEST_P(IntegerTextTest, Conversion) {
    const IntegerCase& C = GetParam();
    TPackage Row(1);
    Row.SetState_Value("PinCount", C.Text);
    int32_t Value = 77;
    EXPECT_EQ(Row.GetState_ValueAsInteger(nullptr, "PinCount", Value, true), C.Valid) << C.Text;
    EXPECT_EQ(Value, C.Value) << C.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntegerTextTest,
    ::testing::Values(
        IntegerCase{"14", true, 14}, IntegerCase{"  -8", true, -8}, IntegerCase{"+8", true, 8},
        IntegerCase{"0010", true, 10}, IntegerCase{"$8", true, 8}, IntegerCase{"$1F", true, 31},
        IntegerCase{"0x10", true, 16}, IntegerCase{"0X10", true, 16}, IntegerCase{"x10", true, 16},
        IntegerCase{"X1f", true, 31}, IntegerCase{" -$10", true, -16},
        IntegerCase{"0x7FFFFFFF", true, INT32_MAX}, IntegerCase{"-0x80000000", true, INT32_MIN},
        IntegerCase{"2147483647", true, 2147483647}, IntegerCase{"-2147483648", true, INT32_MIN},
        // Partly read: the digits before the bad character stay.
        IntegerCase{"0x80000000", false, 0x8000000}, IntegerCase{"2147483648", false, 214748364},
        IntegerCase{"8 ", false, 8}, IntegerCase{"1.0", false, 1}, IntegerCase{"0x1G", false, 1},
        IntegerCase{"12AB", false, 12}, IntegerCase{"$", false, 0}, IntegerCase{"-", false, 0},
        IntegerCase{"0x", false, 0}, IntegerCase{"$-8", false, 0}, IntegerCase{"0x 8", false, 0}));

// Runs Reads in a fresh copy of this test program whose environment names ALocale for everything:
// a program takes its decimal separator from the environment once, when it first reads a real.
// Passes when Reads answers true there.
void ExpectReadsUnderLocale(const char* ALocale, bool (*Reads)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("LC_ALL", ALocale, 1);
            std::_Exit(Reads() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << "under " << ALocale;
}

// A row of lengths as a list written with a decimal comma gives them, and one with points.
bool CommaAndPointRead() {
    TPackage Row(1);
    Row.SetState_Value("Pitch", "1,27");
    Row.SetState_Value("Emin", " -0,5");
    Row.SetState_Value("Emax", "3.9");
    long double Pitch = 0, Emin = 0, Emax = 0;
    return Row.GetState_ValueAsDouble(nullptr, "Pitch", Pitch, true) && Pitch == 1.27L &&
           Row.GetState_ValueAsDouble(nullptr, "Emin", Emin, true) && Emin == -0.5L &&
           Row.GetState_ValueAsDouble(nullptr, "Emax", Emax, true) && Emax == 3.9L;
}

// What stays refused with a decimal comma: both separators in one value, two commas, and what is
// refused anywhere; each with its message.
bool MixedAndBadRefused() {
    TPackage Row(1);
    const char* const Bad[] = {"1.234,5", "1,2,3", "nan", "inf", ",", "1,27mm"};
    for (const char* Text : Bad) Row.SetState_Value(Text, Text);
    TMessageManager Manager;
    for (const char* Text : Bad) {
        long double Value = 77;
        if (Row.GetState_ValueAsDouble(&Manager, Text, Value, true) || Value != 77) return false;
    }
    return Manager.ErrorCount() == static_cast<int>(std::size(Bad));
}

// A comma read under a locale without one.
bool CommaRefused() {
    TPackage Row(1);
    Row.SetState_Value("Pitch", "1,27");
    Row.SetState_Value("Emax", "3.9");
    TMessageManager Manager;
    long double Pitch = 77, Emax = 0;
    return !Row.GetState_ValueAsDouble(&Manager, "Pitch", Pitch, true) && Pitch == 77 &&
           Manager.GetLastMessage() ==
               "Error: Invalid quantity \"1,27\" in Real field \"Pitch\": expected a length in millimetres, "
               "such as 7 or 1.27" &&
           Row.GetState_ValueAsDouble(nullptr, "Emax", Emax, true) && Emax == 3.9L;
}

// Catches a list value read only with "." (every real of a list written where the decimal
// separator is a comma refused), the "." no longer read there (the lists shipped with the system
// would not read), a comma read where the user's separator is none, and garbage let through.
TEST(PackageDecimalSeparator, ListValuesReadWithTheUsersSeparatorAndWithAPoint) {
    ExpectReadsUnderLocale("C", CommaRefused);
    ExpectReadsUnderLocale("en_US.UTF-8", CommaRefused);
    if (LocaleDecimalSeparator("de_DE.UTF-8") != ",")
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian: locales-all)";
    ExpectReadsUnderLocale("de_DE.UTF-8", CommaAndPointRead);
    ExpectReadsUnderLocale("de_DE.UTF-8", MixedAndBadRefused);
}

// Catches message texts drifting from what the batch report shows, and the alias's name
// replacing the caller's in the message.
TEST(PackageMessages, ExactTexts) {
    TPackage Row(1);
    Row.SetState_Value("PinCount", "8x");
    Row.SetState_Value("Emin", "abc");
    Row.SetState_Value("DensityLevel", "B");
    TMessageManager Manager;
    int32_t Count = 0;
    long double Length = 0;
    int32_t Level = 1;
    std::string Text;
    EXPECT_FALSE(Row.GetState_ValueAsInteger(&Manager, "PinCount", Count, true));
    EXPECT_EQ(
        Manager.GetLastMessage(),
        "Error: Invalid quantity \"8x\" in Integer field \"PinCount\": expected a whole number, such as 8");
    EXPECT_FALSE(Row.GetState_ValueAsDouble(&Manager, "Emin", Length, true));
    EXPECT_EQ(Manager.GetLastMessage(),
              "Error: Invalid quantity \"abc\" in Real field \"Emin\": expected a length in millimetres, "
              "such as 7 or 1.27");
    EXPECT_FALSE(Row.GetState_ValueAsDensityLevel(&Manager, "DensityLevel", Level, true));
    EXPECT_EQ(Manager.GetLastMessage(),
              "Error: Invalid quantity \"B\" in field \"DensityLevel\": expected M, N or L");
    EXPECT_FALSE(Row.GetState_ValueAsDouble(&Manager, "Emax", Length, true));
    EXPECT_EQ(Manager.GetLastMessage(), "Error: Field \"Emax\" not found");
    EXPECT_EQ(Manager.GetMessageItem(3)->MessageID(), 1);
    TPackage Empty(2);
    EXPECT_FALSE(Empty.GetState_ValueAsString(&Manager, "pincount", Text, true));
    EXPECT_EQ(Manager.GetLastMessage(), "Error: Field \"pincount\" not found");
    EXPECT_EQ(Manager.ErrorCount(), 5);
}

// Catches a bad density letter answered as success when no manager listens (the level would
// then be whatever the field held).
TEST(PackageMessages, BadDensityFailsWithoutManager) {
    TPackage Row(1);
    Row.SetState_Value("DensityLevel", "B");
    int32_t Level = 1;
    EXPECT_FALSE(Row.GetState_ValueAsDensityLevel(nullptr, "DensityLevel", Level, true));
    EXPECT_EQ(Level, 1);
    long double Length = 0;
    EXPECT_FALSE(Row.GetState_ValueAsDouble(nullptr, "Missing", Length, true));
}

// Catches case-sensitive names, the alias not tried, or tried although the name exists.
TEST(PackageNames, CaseInsensitiveWithPinCountAlias) {
    TPackage Row(1);
    Row.SetState_Value("pincount", "8");
    int32_t Count = 0;
    for (const char* Name : {"PinCount", "PINCOUNT", "pincount"}) {
        Count = 0;
        EXPECT_TRUE(Row.GetState_ValueAsInteger(nullptr, Name, Count, true)) << Name;
        EXPECT_EQ(Count, 8) << Name;
    }
    TPackage OnlyNref(2);
    OnlyNref.SetState_Value("Nref", "14");
    EXPECT_TRUE(OnlyNref.ValueExists("PinCount"));
    EXPECT_TRUE(OnlyNref.GetState_ValueAsInteger(nullptr, "PinCount", Count, true));
    EXPECT_EQ(Count, 14);
    EXPECT_FALSE(OnlyNref.ValueExists("Pitch"));
    // The alias serves only "PinCount", and only when that name is missing.
    EXPECT_FALSE(OnlyNref.ValueExists("Count"));
    TPackage Both(3);
    Both.SetState_Value("PinCount", "");
    Both.SetState_Value("Nref", "14");
    EXPECT_FALSE(Both.ValueExists("PinCount"));
}

// Catches a later value replacing the first one given for a name, and empty texts counted as
// existing.
TEST(PackageNames, FirstValueStaysAndEmptyDoesNotExist) {
    TPackage Row(1);
    Row.SetState_Value("Pitch", "1.27");
    Row.SetState_Value("PITCH", "0.65");
    Row.SetState_Value("Note", "");
    std::string Text;
    EXPECT_TRUE(Row.GetState_ValueAsString(nullptr, "pitch", Text, true));
    EXPECT_EQ(Text, "1.27");
    EXPECT_FALSE(Row.ValueExists("Note"));
    EXPECT_TRUE(Row.ValueExists("PITCH"));
}

// Catches a value lost, cut or moved to another column where a row's block is remade: a value
// given to an earlier column after later ones (one left out between them), a row whose text grows
// past 32 KiB (its ends then take 4 bytes) or to exactly that, a reserved row given more than it
// reserved, and the copy or the move of any of these.
TEST(PackageStorage, EveryValueStaysInItsColumnWhateverTheOrderAndSize) {
    const std::string Wide(40000, 'w');
    const std::string Edge(0x7FFF - 2, 'e');
    const struct {
        const char* What;
        size_t ReserveValues, ReserveBytes;
        std::vector<std::pair<int32_t, std::string>> Given;  // in this order
    } Cases[] = {
        {"in order, as reserved", 4, 6, {{0, "a"}, {1, "bb"}, {2, ""}, {3, "ccc"}}},
        {"earlier columns last", 0, 0, {{3, "d"}, {0, "a"}, {2, "c"}, {0, "x"}}},
        {"past 32 KiB", 0, 0, {{0, "a"}, {1, Wide}, {3, "d"}, {2, "c"}, {1, "x"}}},
        {"up to 32 KiB, then past", 4, 0x7FFF, {{0, "a"}, {1, Edge}, {2, "b"}, {3, "cd"}}},
        {"more than reserved", 2, 2, {{0, "ab"}, {1, "cd"}, {2, "ef"}, {4, Wide}}},
    };
    const auto Columns =
        std::make_shared<TPackageColumns>(std::vector<std::string>{"C0", "C1", "C2", "C3", "C4"});
    for (const auto& Case : Cases) {
        TPackage Row(7, Columns);
        Row.Reserve(Case.ReserveValues, Case.ReserveBytes);
        std::map<std::string, std::string> Expected;  // the first value given stays
        for (const auto& [Column, Value] : Case.Given) {
            Row.SetState_ValueAt(Column, Value);
            Expected.emplace("C" + std::to_string(Column), Value);
        }
        TPackage Copy(*Row.Clone());
        TPackage Moved(std::move(Copy));
        for (const TPackage* Held : {&Row, &Moved}) {
            for (size_t Column = 0; Column < Columns->Count(); ++Column) {
                const std::string& Name = Columns->Name(Column);
                const auto Found = Expected.find(Name);
                const std::optional<std::string_view> Value = Held->FindValue(Name);
                ASSERT_EQ(Value.has_value(), Found != Expected.end()) << Case.What << ", " << Name;
                EXPECT_EQ(Value.value_or(""), Found != Expected.end() ? Found->second : "")
                    << Case.What << ", " << Name;
            }
            EXPECT_EQ(Held->HasEveryColumn(), Expected.size() == Columns->Count()) << Case.What;
        }
    }
}

// Catches names listed unsorted, in duplicate, or a null list accepted.
TEST(PackageNames, SortedNamesAndClone) {
    TPackage Row(12);
    Row.SetState_Value("b", "2");
    Row.SetState_Value("A", "1");
    Row.SetState_Value("c", "3");
    Row.SetState_Value("B", "x");
    EXPECT_FALSE(Row.GetState_Names(nullptr));
    std::vector<std::string> Names{"stale"};
    EXPECT_TRUE(Row.GetState_Names(&Names));
    EXPECT_EQ(Names, (std::vector<std::string>{"A", "b", "c"}));

    // The clone is independent: values added to it do not reach the original.
    std::unique_ptr<TPackage> Copy = Row.Clone();
    EXPECT_EQ(Copy->PackageNumber(), 12);
    Copy->SetState_Value("d", "4");
    EXPECT_TRUE(Copy->ValueExists("A"));
    EXPECT_FALSE(Row.ValueExists("d"));
    ASSERT_TRUE(Copy->FindValue("b"));
    EXPECT_EQ(*Copy->FindValue("b"), "2");
    EXPECT_NE(Copy->FindValue("b")->data(), Row.FindValue("b")->data());
}

// Catches rows of one list that share their columns seeing each other's values or names: a name
// given to one row, a short row, a header name repeated in another case, and the "Nref" alias.
TEST(PackageNames, RowsSharingTheirColumnsStayApart) {
    auto Columns = std::make_shared<TPackageColumns>(std::vector<std::string>{"Pitch", "PITCH", "Nref", "X"});
    EXPECT_EQ(Columns->Count(), 3u);
    EXPECT_EQ(Columns->Find("pitch"), 0);
    EXPECT_EQ(Columns->Find("x"), 2);
    EXPECT_EQ(Columns->Find("Y"), -1);

    TPackage Full(1, Columns);
    Full.SetState_ValueAt(0, "1.27");
    Full.SetState_ValueAt(Columns->Find("PITCH"), "0.65");  // the first value stays
    Full.SetState_ValueAt(1, "8");
    Full.SetState_ValueAt(2, "");
    TPackage Short(2, Columns);
    Short.SetState_ValueAt(0, "0.5");
    Short.SetState_Value("Extra", "e");

    EXPECT_EQ(*Full.FindValue("pitch"), "1.27");
    EXPECT_EQ(*Full.FindValue("PinCount"), "8");
    EXPECT_TRUE(Full.FindValue("X"));
    EXPECT_FALSE(Full.ValueExists("X"));
    EXPECT_FALSE(Full.FindValue("Extra"));
    EXPECT_EQ(*Short.FindValue("Extra"), "e");
    EXPECT_FALSE(Short.FindValue("X"));
    EXPECT_FALSE(Short.FindValue("PinCount"));
    EXPECT_EQ(Columns->Count(), 3u);

    std::vector<std::string> Names;
    Short.GetState_Names(&Names);
    EXPECT_EQ(Names, (std::vector<std::string>{"Extra", "Pitch"}));
}

// Catches a look-up kept by a name's address answering for another name: a buffer reused for a
// different name, a name that was missing and was then added, and a copied column set.
TEST(PackageNames, KeptLookUpsFollowTheNameNotItsAddress) {
    TPackageColumns Columns(std::vector<std::string>{"Pitch", "X"});
    std::string Asked = "Pitch";
    EXPECT_EQ(Columns.Find(Asked), 0);
    Asked.replace(0, Asked.size(), "Y");  // same buffer, another name
    EXPECT_EQ(Columns.Find(Asked), -1);
    Asked.replace(0, Asked.size(), "x");
    EXPECT_EQ(Columns.Find(Asked), 1);

    EXPECT_EQ(Columns.Find("Extra"), -1);
    const int32_t Added = Columns.Add("Extra");
    EXPECT_EQ(Columns.Find("Extra"), Added);

    TPackageColumns Copy(Columns);
    Copy.Add("Other");
    EXPECT_EQ(Copy.Find("Other"), 3);
    EXPECT_EQ(Columns.Find("Other"), -1);

    // More names than are kept at once: the answers stay right while the table starts afresh.
    std::vector<std::string> Many;
    for (int I = 0; I < 3000; ++I) Many.push_back("Column" + std::to_string(I));
    for (int Round = 0; Round < 2; ++Round)
        for (const std::string& Name : Many) ASSERT_EQ(Columns.Find(Name), -1) << Name;
    EXPECT_EQ(Columns.Find("PITCH"), 0);
}

// Catches a kept answer taken for another name of the same length at the same address: short
// names are compared a word at a time, so a change in any one place of any length must tell.
TEST(PackageNames, KeptLookUpsCompareEveryCharacter) {
    for (size_t Length = 1; Length <= 20; ++Length) {
        const std::string Name(Length, 'a');
        TPackageColumns Columns(std::vector<std::string>{Name});
        std::string Asked = Name;
        ASSERT_EQ(Columns.Find(Asked), 0);
        for (size_t At = 0; At < Length; ++At) {
            Asked[At] = 'b';
            EXPECT_EQ(Columns.Find(Asked), -1) << "length " << Length << ", changed at " << At;
            Asked[At] = 'a';
            EXPECT_EQ(Columns.Find(Asked), 0) << "length " << Length << ", changed back at " << At;
        }
    }
}

// Names told to a watcher, in order.
class TAskLog : public TPackageColumnWatcher {
public:
    void ColumnAsked(std::string_view Name) override { Asked.emplace_back(Name); }
    void ColumnRead(std::string_view, std::string_view, std::string_view, bool) override {}
    std::vector<std::string> Asked;
};

// Catches a watcher that misses a name: one that rows of another column set, or another watcher,
// asked first, or one that the watcher before it at its very address was told of; and catches
// every row of a list telling the watcher again.
TEST(PackageNames, AWatcherHearsOfEachNameOnce) {
    auto Columns = std::make_shared<TPackageColumns>(std::vector<std::string>{"Pitch", "X"});
    TPackage First(1, Columns), Second(2, Columns), Other(3, std::make_shared<TPackageColumns>(*Columns));
    First.SetState_ValueAt(0, "1.27");
    Second.SetState_ValueAt(0, "0.5");
    Other.SetState_ValueAt(0, "0.65");

    std::optional<TAskLog> Log;  // each watcher in the same place
    Log.emplace();
    for (const TPackage* Row : {&First, &Second, &Other}) Row->SetColumnWatcher(&*Log);
    EXPECT_EQ(*First.FindValue("Pitch"), "1.27");
    EXPECT_FALSE(First.ValueExists("Y"));
    EXPECT_EQ(*Second.FindValue("Pitch"), "0.5");
    EXPECT_FALSE(Second.ValueExists("Y"));
    EXPECT_EQ(*Other.FindValue("Pitch"), "0.65");
    EXPECT_EQ(Log->Asked, (std::vector<std::string>{"Pitch", "Y", "Pitch"}));

    TAskLog Another;
    Second.SetColumnWatcher(&Another);
    Second.FindValue("Pitch");
    EXPECT_EQ(Another.Asked, std::vector<std::string>{"Pitch"});

    Log.emplace();
    First.SetColumnWatcher(&*Log);
    First.FindValue("Pitch");
    First.FindValue("Pitch");
    EXPECT_EQ(Log->Asked, std::vector<std::string>{"Pitch"});
}

}  // namespace
}  // namespace tessaly
