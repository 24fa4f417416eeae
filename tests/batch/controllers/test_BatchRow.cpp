#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/controllers/BatchRow.h"
#include "batch/controllers/UnreadColumns.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// ---- Records of the tests' own, with the columns the readers use ----

struct TRowPackage : TPackageDefinition {
    long double Bmin = 0, Bmax = 0;
    static const TStoredFieldTable<TRowPackage>& StoredFields() {
        using B = TPackageDefinition;
        static const TStoredFieldTable<TRowPackage> Table = {
            {"Bmin", &TRowPackage::Bmin, 0.0L},
            {"Bmax", &TRowPackage::Bmax, 0.0L},
            {"JTmin", &B::JTmin, 0.0L},
            {"JHmin", &B::JHmin, 0.0L},
            {"JSmin", &B::JSmin, 0.0L},
            {"F", &B::F, 0.0L},
            {"P", &B::P, 0.0L},
        };
        return Table;
    }
};

struct TRowFootprint : TFootprintDefinition {
    long double Zmax = 0, Gmin = 0, Xmax = 0, Yref = 0, Cref = 0;
    bool ZmaxGiven = false, GminGiven = false, XmaxGiven = false, YrefGiven = false, CrefGiven = false;
    static const TStoredFieldTable<TRowFootprint>& StoredFields() {
        using B = TFootprintDefinition;
        using R = TRowFootprint;
        // clang-format off
        static const TStoredFieldTable<TRowFootprint> Table = {
            {"Z", &R::Zmax, 0.0L},       {"G", &R::Gmin, 0.0L},   {"X", &R::Xmax, 0.0L},   {"Y", &R::Yref, 0.0L},
            {"C", &R::Cref, 0.0L},       {"CYExcess", &B::CYExcess, 0.0L},
            {"V1", &B::V1ref, 0.0L},     {"V2", &B::V2ref, 0.0L}, {"R1", &B::R1ref, 0.0L}, {"R2", &B::R2ref, 0.0L},
            {"A", &B::Aref, 0.0L},       {"B", &B::Bref, 0.0L},
        };
        // clang-format on
        return Table;
    }
};

TPackage MakeRow(const std::map<std::string, std::string>& Values) {
    TPackage Row(1);
    for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
    return Row;
}

// ---- Package columns that land values stand in for ----

struct TReplaceableCase {
    const char* What;
    std::map<std::string, std::string> Row;
    TWhenReplaced When;
    bool Passed;
    std::vector<std::string> Messages;
};

class ReplaceableColumnsTest : public ::testing::TestWithParam<TReplaceableCase> {};

// Catches a replaced pair read where its family reads it not, or skipped where the family still
// reads what the row gives, and a needed pair not required.
TEST_P(ReplaceableColumnsTest, ReadAsTheFamilyReadsThem) {
    const TReplaceableCase& Case = GetParam();
    const TPackage Package = MakeRow(Case.Row);
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TRowPackage Pkg;
    ReadReplaceableColumns(Row, Pkg, {{{"Bmin", "Bmax"}, {"X"}}}, Case.When);
    EXPECT_EQ(Row.Passed(), Case.Passed) << Case.What;
    EXPECT_EQ(test::MessageTexts(Messages, true), Case.Messages) << Case.What;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceableColumnsTest, ::testing::Values(
    TReplaceableCase{"needed and missing", {{"Bmax", "0.5"}}, eNotReadWhenReplaced, false,
                     {"Error: Field \"Bmin\" not found (1)"}},
    TReplaceableCase{"replaced, bad, not read", {{"X", "0.6"}, {"Bmin", "x"}, {"Bmax", "-3"}}, eNotReadWhenReplaced, true, {}},
    TReplaceableCase{"replaced, bad, read anyway", {{"X", "0.6"}, {"Bmin", "x"}}, eOptionalWhenReplaced, false,
                     {"Error: Invalid quantity \"x\" in Real field \"Bmin\": expected a length in millimetres, such as 7 or 1.27 (0)"}},
    TReplaceableCase{"replaced and missing", {{"X", "0.6"}}, eOptionalWhenReplaced, true, {}}));
// clang-format on

// ---- The row's own fillet goals ----

struct TFilletCase {
    const char* What;
    std::map<std::string, std::string> Row;
    TWhenReplaced When;
    TFilletGoalsRead Outcome;
    std::vector<std::string> Messages;
};

class FilletGoalsTest : public ::testing::TestWithParam<TFilletCase> {};

// Catches goals used although one is missing or bad, a warning given twice or with another code,
// and a replaced goal read (or not) against the family's rule. The row is never failed by them.
TEST_P(FilletGoalsTest, UsedOnlyWhenEveryNeededGoalReads) {
    const TFilletCase& Case = GetParam();
    const TPackage Package = MakeRow(Case.Row);
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TRowPackage Pkg;
    TRowFootprint Fp;
    EXPECT_EQ(
        ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}}, Case.When),
        Case.Outcome)
        << Case.What;
    EXPECT_EQ(Fp.CalculateFootprintValuesFromFillets, Case.Outcome != eFilletGoals_Used) << Case.What;
    EXPECT_TRUE(Row.Passed()) << Case.What;
    EXPECT_EQ(test::MessageTexts(Messages, true), Case.Messages) << Case.What;
}

const std::string cMissing =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values. "
    "(3)";
const std::string cInvalid =
    "Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values. (3)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FilletGoalsTest, ::testing::Values(
    TFilletCase{"none", {}, eOptionalWhenReplaced, eFilletGoals_NotGiven, {}},
    TFilletCase{"all three", {{"JTmin", "0.3"}, {"JHmin", "0.3"}, {"JSmin", "0.01"}}, eOptionalWhenReplaced,
                eFilletGoals_Used, {}},
    TFilletCase{"heel goal missing, no G", {{"JTmin", "0.3"}, {"JSmin", "0.01"}}, eOptionalWhenReplaced,
                eFilletGoals_Incomplete, {cMissing}},
    TFilletCase{"heel goal replaced by G", {{"JTmin", "0.3"}, {"G", "5"}, {"JSmin", "0.01"}}, eOptionalWhenReplaced,
                eFilletGoals_Used, {}},
    TFilletCase{"bad side goal", {{"JTmin", "0.3"}, {"JHmin", "0.3"}, {"JSmin", "?"}}, eOptionalWhenReplaced,
                eFilletGoals_Invalid,
                {"Error: Invalid quantity \"?\" in Real field \"JSmin\": expected a length in millimetres, such as 7 or 1.27 (0)", cInvalid}},
    TFilletCase{"bad goal replaced, not read", {{"JTmin", "?"}, {"Z", "9"}, {"JHmin", "0.3"}, {"JSmin", "0.01"}},
                eNotReadWhenReplaced, eFilletGoals_Used, {}},
    TFilletCase{"bad goal given alone", {{"JTmin", "?"}},
                eNotReadWhenReplaced, eFilletGoals_Incomplete, {cMissing}},
    TFilletCase{"bad goal replaced, read anyway", {{"JTmin", "?"}, {"Z", "9"}, {"JHmin", "0.3"}, {"JSmin", "0.01"}},
                eOptionalWhenReplaced, eFilletGoals_Invalid,
                {"Error: Invalid quantity \"?\" in Real field \"JTmin\": expected a length in millimetres, such as 7 or 1.27 (0)", cInvalid}}));
// clang-format on

// Catches a family's further goal ("JS2min") given on its own read, or its error reported, when
// the goals it goes with are missing: none is read, and the missing goals' warning says so.
TEST(BatchRow, AFurtherFilletGoalGivenAloneIsNotRead) {
    const TPackage Package = MakeRow({{"JS2min", "?"}});
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TRowPackage Pkg;
    TRowFootprint Fp;
    bool OtherGoalsRead = false;
    EXPECT_EQ(ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                              eOptionalWhenReplaced, {"JS2min"}, [&] { OtherGoalsRead = true; }),
              eFilletGoals_Incomplete);
    EXPECT_FALSE(OtherGoalsRead);
    EXPECT_TRUE(Row.Passed());
    EXPECT_EQ(test::MessageTexts(Messages, true), std::vector<std::string>{cMissing});
}

// ---- Land values that override the calculation, and the switches ----

// Catches a given value the chain would overwrite (its flag not set), tolerances that leave the
// defaults on or land in the footprint record, a group read that is not in the row, and a bad
// value that does not fail the row.
TEST(BatchRow, LandOverridesSetTheirFlagsAndFailOnBadValues) {
    const TPackage Package = MakeRow({{"G", "4.2"}, {"P", "0.05"}, {"B", "x"}});
    // What a column needs reaches a watcher as data, not only as the words of the message.
    struct TNeeds : TPackageColumnWatcher {
        void ColumnAsked(std::string_view) override {}
        void ColumnRead(std::string_view, std::string_view, std::string_view, bool) override {}
        void ColumnsNeeded(std::string_view Given, std::span<const std::string_view> Needed) override {
            std::string Text(Given);
            for (std::string_view Column : Needed) Text += " " + std::string(Column);
            Told.push_back(Text);
        }
        std::vector<std::string> Told;
    } Needs;
    Package.SetColumnWatcher(&Needs);
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TRowPackage Pkg;
    TRowFootprint Fp;
    ReadLandOverrides(Row, Pkg, Fp, DualRowLandOverrides<TRowFootprint>());
    Package.SetColumnWatcher(nullptr);
    EXPECT_EQ(Needs.Told, (std::vector<std::string>{"G Z Y", "P F", "B A"}));
    EXPECT_TRUE(Fp.ZmaxGiven && Fp.GminGiven && Fp.YrefGiven);
    EXPECT_EQ(Fp.Gmin, 4.2L);
    EXPECT_FALSE(Fp.CrefGiven || Fp.XmaxGiven || Fp.CourtyardGiven || Fp.SilkscreenGiven);
    EXPECT_FALSE(Fp.CalculateDefaultTolerances);
    EXPECT_EQ(Pkg.P, 0.05L);
    EXPECT_TRUE(Fp.AssemblyGiven);
    EXPECT_FALSE(Row.Passed());
    EXPECT_EQ(test::MessageTexts(Messages, true),
              (std::vector<std::string>{
                  "Error: G is given, so Z and Y are needed (1)",
                  "Error: P is given, so F is needed (1)",
                  "Error: B is given, so A is needed (1)",
                  "Error: Invalid quantity \"x\" in Real field \"B\": expected a length in millimetres, such "
                  "as 7 or 1.27 (0)",
              }));
}

// ---- Reads through a field table ----

struct TTypedFootprint : TFootprintDefinition {
    int32_t Rows = 0;
    bool Mirrored = false;
    std::string Label;
    static const TStoredFieldTable<TTypedFootprint>& StoredFields() {
        using B = TFootprintDefinition;
        using R = TTypedFootprint;
        static const TStoredFieldTable<TTypedFootprint> Table = {
            {"Rows", &R::Rows, 2, 1, 9},
            {"Mirrored", &R::Mirrored, false},
            {"Label", &R::Label, "start"},
            TStoredField<R>{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.0L}.WithColumn("Amax"),
            TStoredField<R>{"Hidden", &R::Rows, 2}.WithColumn(""),
        };
        return Table;
    }
};

// Catches a typed read that skips the field's range (an out-of-range whole number must give the
// start value), a getter-and-setter field written around its setter, a failed read that still
// changes the field, and a field found by its value name instead of its column.
TEST(BatchRow, ReadsEachTypeIntoItsFieldAsTheTableSays) {
    TTypedFootprint Fp;
    Fp.Label = "old";
    const TPackage Good =
        MakeRow({{"Rows", "4"}, {"Mirrored", "TRUE"}, {"Label", "abc"}, {"Amax", "1.2341"}});
    TBatchRow Row(Good, nullptr);
    EXPECT_TRUE(Row.Read(Fp, {"Rows", "Mirrored", "Label", "Amax"}));
    EXPECT_EQ(Fp.Rows, 4);
    EXPECT_TRUE(Fp.Mirrored);
    EXPECT_EQ(Fp.Label, "abc");
    EXPECT_NEAR(static_cast<double>(Fp.MaxHeight()), 1.24, 1e-12);

    // A count outside its field's range is refused, not replaced by the start value.
    const TPackage OutOfRange = MakeRow({{"Rows", "12"}});
    TBatchRow RangeRow(OutOfRange, nullptr);
    EXPECT_FALSE(RangeRow.Read(Fp, "Rows"));
    EXPECT_FALSE(RangeRow.Passed());
    EXPECT_EQ(Fp.Rows, 4);

    Fp.Rows = 5;
    const TPackage Bad = MakeRow({{"Rows", "4x"}, {"Amax", "high"}});
    TMessageManager Messages;
    TBatchRow BadRow(Bad, &Messages);
    EXPECT_FALSE(BadRow.Read(Fp, {"Rows", "Amax", "Label"}));
    EXPECT_EQ(Fp.Rows, 5);
    EXPECT_NEAR(static_cast<double>(Fp.MaxHeight()), 1.24, 1e-12);
    EXPECT_EQ(Fp.Label, "abc");
    EXPECT_EQ(test::MessageTexts(Messages, true),
              (std::vector<std::string>{
                  "Error: Invalid quantity \"4x\" in Integer field \"Rows\": expected a whole number, such "
                  "as 8 (0)",
                  "Error: Invalid quantity \"high\" in Real field \"Amax\": expected a length in "
                  "millimetres, such as 7 or 1.27 (0)",
                  "Error: Field \"Label\" not found (1)",
              }));

    EXPECT_THROW(BadRow.Read(Fp, "MaxHeight"), std::logic_error);
    EXPECT_THROW(BadRow.Read(Fp, "Hidden"), std::logic_error);
    EXPECT_TRUE(BadRow.Read(Fp, "Hidden", false));  // optional and absent: nothing to read
}

struct TLengthReadCase {
    const char* Column;
    const char* Text;
    bool Read;
    const char* Error;  // empty: none
};

class LengthReadTest : public ::testing::TestWithParam<TLengthReadCase> {};

// Catches a length read that takes what no length of its column can be: a negative size, span or
// tolerance (a mirrored pattern), a length beyond the host's coordinates (taken as "no override"),
// and one that refuses a negative value its column means (a fillet goal, a mask expansion, a
// periphery goal), a zero written with its sign, or a bound of a pair, which the chain compares
// where it reads the pair as a range. Through a field and without one alike.
TEST_P(LengthReadTest, RefusesWhatNoLengthOfItsColumnCanBe) {
    const TLengthReadCase& Case = GetParam();
    const TPackage Package = MakeRow({{Case.Column, Case.Text}});
    TMessageManager Messages;
    TBatchRow Row(Package, &Messages);
    TRowPackage Pkg;
    TRowFootprint Fp;
    long double Value = 7;
    const bool Read = Pkg.StoredFields().FindColumn(Case.Column) ? Row.Read(Pkg, Case.Column)
                      : Fp.StoredFields().FindColumn(Case.Column)
                          ? Row.ReadFrom(TRowFootprint::StoredFields(), Fp, Case.Column)
                          : Row.TryDouble(Case.Column, Value, true);
    EXPECT_EQ(Read, Case.Read);
    const std::vector<std::string> Expected =
        *Case.Error ? std::vector<std::string>{Case.Error} : std::vector<std::string>{};
    EXPECT_EQ(test::MessageTexts(Messages), Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LengthReadTest,
    ::testing::Values(
        TLengthReadCase{"Bmin", "-0.1", true, ""},
        TLengthReadCase{"C", "-5", false,
                        "Error: Invalid quantity -5 in field C: a length cannot be negative"},
        TLengthReadCase{"V1", "-5", false,
                        "Error: Invalid quantity -5 in field V1: a length cannot be negative"},
        TLengthReadCase{"F", "-0.05", false,
                        "Error: Invalid quantity -0.05 in field F: a length cannot be negative"},
        TLengthReadCase{"A2max", "-1", false,
                        "Error: Invalid quantity -1 in field A2max: a length cannot be negative"},
        TLengthReadCase{"X", "1e308", false,
                        "Error: Invalid quantity 1e308 in field X: the host cannot place a length so large"},
        TLengthReadCase{
            "XY_Solder", "1e308", false,
            "Error: Invalid quantity 1e308 in field XY_Solder: the host cannot place a length so large"},
        TLengthReadCase{"Bmin", "-0", true, ""}, TLengthReadCase{"JSmin", "-0.02", true, ""},
        TLengthReadCase{"JS2min", "-0.01", true, ""}, TLengthReadCase{"XY_Paste", "-0.05", true, ""},
        TLengthReadCase{"Periphery", "-0.02", true, ""}));

// Catches the value checks told a value the row did not give (a start value a land value stood in
// for), or told it under another column or text than the row's: a grid's "Pitch" fills both
// pitches and is named for both.
TEST(BatchRow, RecordsNoteWhatTheRowGaveWithItsColumnAndText) {
    const TPackage Package = MakeRow({{"Bmin", "0.30"}, {"Pitch", "-0"}, {"C", "2.50"}});
    TBatchRow Row(Package, nullptr);
    TRowPackage Pkg;
    TRowFootprint Fp;
    Pkg.RowValues.StartRow();
    Fp.RowValues.StartRow();
    EXPECT_TRUE(Row.Read(Pkg, "Bmin"));
    EXPECT_TRUE(Row.ReadInto(Pkg, "Pitch", {"F", "P"}));
    EXPECT_TRUE(Row.ReadFrom(TRowFootprint::StoredFields(), Fp, "C"));
    EXPECT_FALSE(Pkg.RowValues.Given("Bmax"));
    const auto Source = [](const TRowValues& Values, std::string_view Field) {
        const auto Found = Values.Source(Field);
        return Found ? std::string(Found->Column) + " " + std::string(Found->Text) : std::string();
    };
    EXPECT_EQ(Source(Pkg.RowValues, "Bmin"), "Bmin 0.30");
    EXPECT_EQ(Source(Pkg.RowValues, "F"), "Pitch -0");
    EXPECT_EQ(Source(Pkg.RowValues, "P"), "Pitch -0");
    EXPECT_EQ(Source(Fp.RowValues, "C"), "C 2.50");
    EXPECT_TRUE(TRowPackage().RowValues.Given("Bmax"));  // no row: everything is given
}

// Catches a switch of the stored list left off after a row: the row would skip a step.
TEST(BatchRow, SwitchOnCalculationTurnsOnEveryStoredSwitch) {
    TRowFootprint Fp;
    for (const TFootprintSwitch& Switch : cFootprintSwitches) Fp.*Switch.Member = false;
    SwitchOnCalculation(Fp);
    for (const TFootprintSwitch& Switch : cFootprintSwitches) EXPECT_TRUE(Fp.*Switch.Member) << Switch.Name;
}

// Catches the unread-column watcher skipping a name because another name was asked from the same
// buffer before: "Pitch" asked through a reused string must still count as read.
TEST(UnreadColumns, ANameAskedFromAReusedBufferCounts) {
    TUnreadColumns Unread(std::vector<std::string>{"Pitch", "Pinch"});
    std::string Asked = "Pinch";
    Unread.ColumnAsked(Asked);
    Asked.replace(0, Asked.size(), "Pitch");
    Unread.ColumnAsked(Asked);
    EXPECT_TRUE(Unread.Warnings("SOIC", {}, {}).empty());

    TUnreadColumns Fresh(std::vector<std::string>{"Pitch", "Pich"});
    Fresh.ColumnAsked("Pitch");
    Fresh.ColumnAsked("Pitch");
    EXPECT_EQ(Fresh.Warnings("SOIC", {}, {}),
              (std::vector<std::string>{"Column \"Pich\" is not read by the SOIC family (did you mean "
                                        "\"Pitch\"?); its values are ignored"}));
}

// Catches a group given in part read without a word, or refused with a message that does not say
// which columns are missing and why ("Field "D2min" not found", an empty value "" that does not
// read), a group given whole or not at all refused, and a value of the group read wrongly.
TEST(BatchRow, AGroupGivenInPartSaysWhatItNeeds) {
    const auto Pair = [](TBatchRow& Row, TRowPackage& Pkg) {
        return Row.ReadTogether(Pkg, {"Bmin", "Bmax"});
    };
    const auto Four = [](TBatchRow& Row, TRowPackage& Pkg) {
        return Row.ReadTogether(Pkg, {"Bmin", "Bmax", "JTmin", "JHmin"});
    };
    const struct {
        std::function<bool(TBatchRow&, TRowPackage&)> Read;
        std::map<std::string, std::string> Row;
        bool Passed;
        std::vector<std::string> Messages;
    } Cases[] = {
        {Pair, {}, true, {}},
        {Pair, {{"Bmin", "0.3"}, {"Bmax", "0.5"}}, true, {}},
        {Pair, {{"Bmax", "0.5"}}, false, {"Error: Bmax is given, so Bmin is needed (1)"}},
        {Pair, {{"Bmin", ""}, {"Bmax", "0.5"}}, false, {"Error: Bmax is given, so Bmin is needed (1)"}},
        {Four, {{"JTmin", "0.3"}}, false, {"Error: JTmin is given, so Bmin, Bmax and JHmin are needed (1)"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(::testing::PrintToString(Case.Row));
        const TPackage Package = MakeRow(Case.Row);
        TMessageManager Messages;
        TBatchRow Row(Package, &Messages);
        TRowPackage Pkg;
        EXPECT_EQ(Case.Read(Row, Pkg) && Row.Passed(), Case.Passed);
        EXPECT_EQ(test::MessageTexts(Messages, true), Case.Messages);
        if (Case.Passed && !Case.Row.empty()) {
            EXPECT_EQ(Pkg.Bmax, 0.5L);
        }
    }
}

// Catches a refusal for a missing column that names a group of stand-ins by columns the row
// already gives, names a group that asks for more than another (or for the same) again, or leaves
// a group out.
TEST(BatchRow, AMissingColumnIsNamedWithWhatEachGroupStillLacks) {
    static constexpr TStandIn cStandIns[] = {
        {{"StandoffHeight"}}, {{"O2min", "Qmin", "Dmax"}}, {{"O2min", "Qmin", "D1max", "L2max"}}};
    const struct {
        std::map<std::string, std::string> Row;
        std::string Message;
    } Cases[] = {
        {{},
         "Field \"L1min\", \"StandoffHeight\", fields \"O2min\", \"Qmin\" and \"Dmax\" or fields \"O2min\", "
         "\"Qmin\", \"D1max\" and \"L2max\" must be given"},
        // Each group is named by what it lacks; one lacking all another lacks, and more, is not.
        {{{"Qmin", "1"}, {"D1max", "1"}},
         "Field \"L1min\", \"StandoffHeight\", fields \"O2min\" and \"Dmax\" or fields \"O2min\" and "
         "\"L2max\" must be given"},
        {{{"Qmin", "1"}, {"Dmax", "1"}}, "Field \"L1min\", \"StandoffHeight\" or \"O2min\" must be given"},
        // Two groups lacking the same columns are named once.
        {{{"Qmin", "1"}, {"Dmax", "1"}, {"D1max", "1"}, {"L2max", "1"}},
         "Field \"L1min\", \"StandoffHeight\" or \"O2min\" must be given"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(::testing::PrintToString(Case.Row));
        const TPackage Package = MakeRow(Case.Row);
        TMessageManager Messages;
        TBatchRow Row(Package, &Messages);
        EXPECT_FALSE(Row.AnyGiven(cStandIns));
        Row.NeitherGiven("L1min", cStandIns);
        EXPECT_FALSE(Row.Passed());
        EXPECT_EQ(test::MessageTexts(Messages, true),
                  std::vector<std::string>{"Error: " + Case.Message + " (1)"});
    }
}

}  // namespace
}  // namespace tessaly
