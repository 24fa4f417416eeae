// Every family registered in the plug-in, present and to come, through its batch controller with
// its example row (the first row of its list in examples/csv/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintOutput.h"
#include "core/MessageManager.h"
#include "core/base/ListNumbers.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "support/DrawingProbe.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"
#include "tools/PackageListReference.h"

namespace tessaly {
namespace {

using hostimpl::testing::TScratchFolder;

// The row with values replaced or added.
std::unique_ptr<TPackage> With(const TPackage& Row, const std::map<std::string, std::string>& Values) {
    auto Copy = std::make_unique<TPackage>(Row.PackageNumber());
    for (const auto& [Column, Value] : Values) Copy->SetState_Value(Column, Value);
    std::vector<std::string> Names;
    Row.GetState_Names(&Names);
    for (const std::string& Name : Names) Copy->SetState_Value(Name, *Row.FindValue(Name));
    return Copy;
}

std::unique_ptr<TPackage> With(const TPackage& Row, const std::string& Column, const std::string& Value) {
    return With(Row, std::map<std::string, std::string>{{Column, Value}});
}

// The columns a controller reads into its package record's fields (those the value checks see),
// and every column it reads at all.
class TReadColumns : public TPackageColumnWatcher {
public:
    void ColumnAsked(std::string_view) override {}
    void ColumnRead(std::string_view Name, std::string_view, std::string_view, bool IntoPackage) override {
        if (IntoPackage) Columns.insert(std::string(Name));
        Read.insert(std::string(Name));
    }
    std::set<std::string> Columns;
    std::set<std::string> Read;
};

// A message among Texts holds every one of Fragments.
bool AnyMessageHolds(const std::vector<std::string>& Texts, std::initializer_list<std::string> Fragments) {
    for (const std::string& Text : Texts) {
        bool All = true;
        for (const std::string& Fragment : Fragments) All = All && Text.find(Fragment) != std::string::npos;
        if (All) return true;
    }
    return false;
}

struct TImplausibleRow {
    std::string Label;
    std::unique_ptr<TPackage> Row;
    std::string Error;  // a part of the error the row must get
};

// The example row with each pair <X>min, <X>max it gives turned round, where the family's chain
// reads the pair's two bounds together for the example row: those it refuses naming the pair.
// Compared reads what the chain read together. (A bound made 0 or negative may be one the chain's
// own test takes as "none", and its pair then not read together: each family's own cases tell.)
std::vector<TImplausibleRow> ImplausibleRows(const TPackage& Example, const std::set<std::string>& Compared) {
    std::vector<TImplausibleRow> Rows;
    std::vector<std::string> Names;
    Example.GetState_Names(&Names);
    for (const std::string& Min : Names) {
        if (!Compared.count(Min)) continue;
        const std::string Max = Min.substr(0, Min.size() - 3) + "max";
        long double MinValue = 0, MaxValue = 0;
        if (!Example.ValueExists(Max) || !Example.GetState_ValueAsDouble(nullptr, Min, MinValue, true) ||
            !Example.GetState_ValueAsDouble(nullptr, Max, MaxValue, true) ||
            !(0 < MinValue && MinValue < MaxValue))
            continue;
        const std::string MinText = std::string(*Example.FindValue(Min)),
                          MaxText = std::string(*Example.FindValue(Max));
        Rows.push_back({Min + " above " + Max, With(*With(Example, Min, MaxText), Max, MinText),
                        "Invalid range in fields " + Min + " and " + Max + ": the minimum"});
    }
    return Rows;
}

// The minimums' columns of the pairs the family's chain reads together for Row.
std::set<std::string> ComparedMinimums(const std::string& PackageType, const TPackage& Row) {
    const std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, PackageType);
    std::set<std::string> Minimums;
    if (!Controller->FillGeneratorFromPackage(nullptr, Row)) return Minimums;
    Controller->Generator()->CalculateEverything();
    if (const TFamilyGeneratorBase* Family = Controller->Generator()->AsFamilyGenerator())
        for (const auto& [Min, Max] : Family->ComparedPairs()) Minimums.insert(std::string(Min));
    return Minimums;
}

class RegisteredFamiliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGeneratorControllerClasses();
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->OpenDocument("PCBLIB", Folder.File("families.PcbLib"));
        Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("families.PcbLib"));
    }
    void TearDown() override {
        Library.Reset();
        SetHostClient(nullptr);
        ClearGeneratorControllerClasses();
    }

    // Fills a fresh controller of the family from Row and writes its footprint into the library, as
    // the batch does (a row that does not fill is left); true when it was written. Watcher, when
    // given, watches the fill.
    bool Write(const std::string& PackageType, const TPackage& Row, TMessageManager& Messages,
               TPackageColumnWatcher* Watcher = nullptr) {
        std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(&Messages, PackageType);
        const std::string Name = "ROW-" + IntToStr(++Written);
        Row.SetColumnWatcher(Watcher);
        const bool Filled = Controller->FillGeneratorFromPackage(&Messages, Row);
        Row.SetColumnWatcher(nullptr);
        if (!Filled) return false;
        const bool Done = Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "");
        Controller->Generator()->SetMessageManager(nullptr);
        return Done && Library->GetComponentByName(Name);
    }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    host::HostRef<host::IPCB_Library> Library;
    int32_t Written = 0;
};

// Catches a family that takes a pair it reads as a range without a word when it is none (a
// minimum above its maximum, a negative bound, a maximum of 0 below a positive minimum), and one
// that refuses a pair it reads one bound at a time or not at all: every pair of the example row
// turned round is refused, naming the pair, exactly where the chain reads its bounds together, and
// makes the footprint elsewhere. Every registered family with an example row is covered, and its
// example row itself is written.
TEST_F(RegisteredFamiliesTest, PairsAreRefusedWhereTheChainReadsThemAsRanges) {
    ASSERT_TRUE(Library);
    size_t TurnedRound = 0;
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses()) {
        SCOPED_TRACE(Entry.PackageType);
        const auto Example = Examples.find(Entry.PackageType);
        ASSERT_NE(Example, Examples.end()) << "add a list of the family to examples/csv/";
        const auto Write = [&](const TPackage& Row, TMessageManager& Messages) {
            return this->Write(Entry.PackageType, Row, Messages);
        };
        TMessageManager ExampleMessages;
        EXPECT_TRUE(Write(*Example->second, ExampleMessages))
            << ::testing::PrintToString(test::MessageTexts(ExampleMessages));

        const std::set<std::string> Compared = ComparedMinimums(Entry.PackageType, *Example->second);
        const std::vector<TImplausibleRow> Rows = ImplausibleRows(*Example->second, Compared);
        TurnedRound += Rows.size();
        for (const TImplausibleRow& Row : Rows) {
            SCOPED_TRACE(Row.Label);
            TMessageManager Messages;
            EXPECT_FALSE(Write(*Row.Row, Messages));
            const std::vector<std::string> Texts = test::MessageTexts(Messages);
            bool Named = false;
            for (const std::string& Text : Texts) Named = Named || Text.find(Row.Error) != std::string::npos;
            EXPECT_TRUE(Named) << ::testing::PrintToString(Texts);
        }
        // The pairs it does not read together, turned round: nothing names them as a range.
        std::vector<std::string> Names;
        Example->second->GetState_Names(&Names);
        for (const std::string& Min : Names) {
            if (Min.size() <= 3 || !Min.ends_with("min") || Compared.count(Min)) continue;
            const std::string Max = Min.substr(0, Min.size() - 3) + "max";
            if (!Example->second->ValueExists(Max)) continue;
            SCOPED_TRACE(Min + " and " + Max + " turned round");
            const auto Turned =
                With(*With(*Example->second, Min, std::string(*Example->second->FindValue(Max))), Max,
                     std::string(*Example->second->FindValue(Min)));
            TMessageManager Messages;
            Write(*Turned, Messages);
            EXPECT_FALSE(AnyMessageHolds(test::MessageTexts(Messages), {"Invalid range in fields " + Min}))
                << ::testing::PrintToString(test::MessageTexts(Messages));
        }
    }
    // Most families read several pairs of their example rows as ranges.
    EXPECT_GE(TurnedRound, 60u);
}

// What a family's chain read of the pairs <X>min, <X>max over many rows: those it compared, and
// those it read either way round, each with a row that shows it.
struct TPairsRead {
    std::map<std::string, std::string> Compared, Unordered;  // by "Min/Max", the row's label
};

// Every example row of the family, as it is and with each pair it gives turned round, each bound
// made 0 and each made -1: the paths the chain takes for the rows a list may give.
TPairsRead PairsReadOverTheExamples(const std::string& PackageType, const TExampleList& Rows) {
    TPairsRead Read;
    const auto Run = [&](const TPackage& Row, const std::string& Label) {
        const std::unique_ptr<TGeneratorController> Controller =
            CreateGeneratorController(nullptr, PackageType);
        if (!Controller->FillGeneratorFromPackage(nullptr, Row)) return;
        Controller->Generator()->CalculateEverything();
        const TFamilyGeneratorBase* Family = Controller->Generator()->AsFamilyGenerator();
        if (Family == nullptr) return;
        for (const auto& [Min, Max] : Family->ComparedPairs())
            Read.Compared.emplace(std::string(Min) + "/" + std::string(Max), Label);
        for (const auto& [Min, Max] : Family->UnorderedPairs())
            Read.Unordered.emplace(std::string(Min) + "/" + std::string(Max), Label);
    };
    for (const std::unique_ptr<TPackage>& Row : Rows) {
        const std::string Number = "row " + IntToStr(Row->PackageNumber());
        Run(*Row, Number);
        std::vector<std::string> Names;
        Row->GetState_Names(&Names);
        for (const std::string& Min : Names) {
            if (Min.size() <= 3 || !Min.ends_with("min")) continue;
            const std::string Max = Min.substr(0, Min.size() - 3) + "max";
            if (!Row->ValueExists(Max)) continue;
            const std::string MinText(*Row->FindValue(Min)), MaxText(*Row->FindValue(Max));
            Run(*With(*Row, {{Min, MaxText}, {Max, MinText}}),
                Number + ", " + Min + " and " + Max + " turned round");
            for (const std::string& Bound : {Min, Max})
                for (const char* Value : {"0", "-1"})
                    Run(*With(*Row, Bound, Value), Number + ", " + Bound + " " + Value);
        }
    }
    return Read;
}

// Catches a column reference that misses a pair its family's chain compares on some path, or lists
// one the chain never compares or reads: over every example row, as it is and with each pair turned
// round and each bound made 0 and -1, every pair the chain compares is listed as compared
// (PairReadings), every pair it reads either way round is listed, and every pair listed is read as
// listed by at least one of those rows. Rows of the forms no example shows (an in-line part's second
// row placed by N2 and N4) come from the fixture lists beside the examples.
TEST_F(RegisteredFamiliesTest, EachFamilyListsThePairsItsChainReads) {
    TExampleLists Lists = ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    for (auto& [Type, Rows] :
         ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/tests/families/fixtures/pair-paths"))
        for (std::unique_ptr<TPackage>& Row : Rows) Lists[Type].push_back(std::move(Row));
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses()) {
        SCOPED_TRACE(Entry.PackageType);
        const auto List = Lists.find(Entry.PackageType);
        ASSERT_NE(List, Lists.end()) << "add a list of the family to examples/csv/";
        const std::unique_ptr<TGeneratorController> Controller =
            CreateGeneratorController(nullptr, Entry.PackageType);
        const TFamilyGeneratorBase* Family = Controller->Generator()->AsFamilyGenerator();
        if (Family == nullptr) continue;
        std::map<std::string, TPairReadingKind> Listed;
        for (const TPairReading& Pair : Family->PairReadings())
            Listed.emplace(std::string(Pair.Min) + "/" + std::string(Pair.Max), Pair.Kind);
        const TPairsRead Read = PairsReadOverTheExamples(Entry.PackageType, List->second);
        for (const auto& [Pair, Label] : Read.Compared) {
            const auto Found = Listed.find(Pair);
            EXPECT_TRUE(Found != Listed.end() && Found->second == TPairReadingKind::eCompared)
                << Pair << " is compared (" << Label << ") but not listed as compared";
        }
        for (const auto& [Pair, Label] : Read.Unordered)
            EXPECT_TRUE(Listed.count(Pair))
                << Pair << " is read either way round (" << Label << ") but not listed";
        for (const auto& [Pair, Kind] : Listed) {
            if (Kind == TPairReadingKind::eCompared)
                EXPECT_TRUE(Read.Compared.count(Pair))
                    << Pair << " is listed as compared, but no row compares it";
            else
                EXPECT_TRUE(Read.Unordered.count(Pair) || Read.Compared.count(Pair))
                    << Pair << " is listed as read either way round, but no row reads it";
        }
    }
}

// The footprint written under Name but for its name: its description, its height and each
// primitive's file line. Empty when there is none.
std::string WrittenFootprint(const host::HostRef<host::IPCB_Library>& Library, const std::string& Name) {
    const auto Component = hostimpl::OurObject<hostimpl::TLibComponent>(Library->GetComponentByName(Name));
    if (!Component) return {};
    std::string Text =
        Component->GetState_Description() + "\n" + IntToStr(Component->GetState_Height()) + "\n";
    for (const auto& Primitive : Component->Primitives())
        Text += hostimpl::PrimitiveToLine(*Primitive) + "\n";
    return Text;
}

// The first line where two footprints' texts differ, as it is in each; empty when they are the same.
std::string FirstDifference(const std::string& AsItStands, const std::string& TurnedRound) {
    std::istringstream Before(AsItStands), After(TurnedRound);
    std::string Was, Is;
    for (int Line = 1;; ++Line) {
        const bool MoreBefore = static_cast<bool>(std::getline(Before, Was));
        const bool MoreAfter = static_cast<bool>(std::getline(After, Is));
        if (!MoreBefore && !MoreAfter) return {};
        if (!MoreBefore || !MoreAfter || Was != Is)
            return "line " + IntToStr(Line) + ": \"" + (MoreBefore ? Was : "(none)") + "\" as it stands, \"" +
                   (MoreAfter ? Is : "(none)") + "\" turned round";
    }
}

// Catches a pair read either way round that writes another footprint turned round (a body drawn to
// Dmax alone, a hole from Bmax), and a pair listed as compared that is made turned round: over
// every row of every family (the examples, and the forms no example shows from the fixture lists),
// each pair the row gives with two different bounds is turned round. A pair listed as compared is
// refused naming both its columns; one read either way round, or not listed at all, writes the
// footprint of the row as it is, byte for byte; a signed tolerance is made.
TEST_F(RegisteredFamiliesTest, APairTurnedRoundIsRefusedOrWritesTheSameFootprint) {
    ASSERT_TRUE(Library);
    TExampleLists Lists = ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    for (auto& [Type, Rows] :
         ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/tests/families/fixtures/pair-paths"))
        for (std::unique_ptr<TPackage>& Row : Rows) Lists[Type].push_back(std::move(Row));
    size_t Refused = 0, Alike = 0;
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses()) {
        SCOPED_TRACE(Entry.PackageType);
        const auto List = Lists.find(Entry.PackageType);
        ASSERT_NE(List, Lists.end()) << "add a list of the family to examples/csv/";
        std::map<std::string, TPairReadingKind> Listed;
        {
            const std::unique_ptr<TGeneratorController> Controller =
                CreateGeneratorController(nullptr, Entry.PackageType);
            if (const TFamilyGeneratorBase* Family = Controller->Generator()->AsFamilyGenerator())
                for (const TPairReading& Pair : Family->PairReadings())
                    Listed.emplace(std::string(Pair.Min), Pair.Kind);
        }
        for (const std::unique_ptr<TPackage>& Row : List->second) {
            const std::string Number = "row " + IntToStr(Row->PackageNumber());
            TMessageManager RowMessages;
            // A row refused as it stands tells nothing of its pairs.
            if (!Write(Entry.PackageType, *Row, RowMessages)) continue;
            const std::string AsItStands = WrittenFootprint(Library, "ROW-" + IntToStr(Written));
            std::vector<std::string> Names;
            Row->GetState_Names(&Names);
            for (const std::string& Min : Names) {
                if (Min.size() <= 3 || !Min.ends_with("min")) continue;
                const std::string Max = Min.substr(0, Min.size() - 3) + "max";
                long double MinValue = 0, MaxValue = 0;
                if (!Row->ValueExists(Max) || !Row->GetState_ValueAsDouble(nullptr, Min, MinValue, true) ||
                    !Row->GetState_ValueAsDouble(nullptr, Max, MaxValue, true) || MinValue == MaxValue)
                    continue;
                SCOPED_TRACE(Number + ", " + Min + " and " + Max + " turned round");
                const std::string MinText(*Row->FindValue(Min)), MaxText(*Row->FindValue(Max));
                TMessageManager Messages;
                const bool Made =
                    Write(Entry.PackageType, *With(*Row, {{Min, MaxText}, {Max, MinText}}), Messages);
                const auto Found = Listed.find(Min);
                const TPairReadingKind Kind =
                    Found != Listed.end() ? Found->second : TPairReadingKind::eEitherWay;
                if (Kind == TPairReadingKind::eCompared) {
                    EXPECT_FALSE(Made) << "listed as compared, and made";
                    EXPECT_TRUE(AnyMessageHolds(test::MessageTexts(Messages),
                                                {"Invalid range in fields " + Min + " and " + Max}))
                        << ::testing::PrintToString(test::MessageTexts(Messages));
                    ++Refused;
                } else if (Kind == TPairReadingKind::eEitherWay) {
                    EXPECT_TRUE(Made) << ::testing::PrintToString(test::MessageTexts(Messages));
                    if (Made) {
                        const std::string Difference = FirstDifference(
                            AsItStands, WrittenFootprint(Library, "ROW-" + IntToStr(Written)));
                        EXPECT_EQ(Difference, "")
                            << (Found != Listed.end() ? "listed as read either way round" : "not listed")
                            << ", and written otherwise turned round";
                    }
                    ++Alike;
                } else {
                    EXPECT_TRUE(Made) << ::testing::PrintToString(test::MessageTexts(Messages));
                }
            }
        }
    }
    // Most families compare several pairs of their rows, and read a few either way round.
    EXPECT_GE(Refused, 300u);
    EXPECT_GE(Alike, 50u);
}

// The land values of a pattern that a row gives in place of the body values they are calculated
// from.
const std::vector<std::vector<std::string>> cLandGroups = {
    {"X"},          {"X1"},       {"X2"},       {"Y"},      {"Z", "G", "Y"}, {"ZE", "ZD", "GE", "GD", "Y"},
    {"C"},          {"CE", "CD"}, {"C1", "C2"}, {"A", "B"}, {"R1", "R2"},    {"V1", "V2"},
    {"E2t", "D2t"}, {"CYExcess"},
};

// The columns of Messages' errors "Field "<column>" not found", "<column> is given, so <column>,
// <column> and <column> are needed" and "Field "<column>" or "<column>" must be given".
std::set<std::string> MissingColumns(const TMessageManager& Messages) {
    std::set<std::string> Columns;
    for (const std::string& Text : test::MessageTexts(Messages)) {
        const std::string Head = "Error: Field \"", Tail = "\" not found";
        if (Text.starts_with(Head) && Text.ends_with(Tail))
            Columns.insert(Text.substr(Head.size(), Text.size() - Head.size() - Tail.size()));
        if (Text.starts_with(Head) && Text.ends_with(" must be given"))
            for (size_t Open = Text.find('"'); Open != std::string::npos; Open = Text.find('"', Open + 1)) {
                const size_t Close = Text.find('"', Open + 1);
                Columns.insert(Text.substr(Open + 1, Close - Open - 1));
                Open = Close;
            }
        const size_t So = Text.find(" given, so ");
        const size_t Needed = Text.rfind(" needed");
        if (So == std::string::npos || Needed == std::string::npos) continue;
        std::string List = Text.substr(So + 11, Needed - So - 11);
        List = List.substr(0, List.rfind(' '));  // "is" or "are"
        for (size_t At = 0; At < List.size();) {
            size_t End = List.find_first_of(", ", At);
            if (End == std::string::npos) End = List.size();
            const std::string Name = List.substr(At, End - At);
            if (!Name.empty() && Name != "and") Columns.insert(Name);
            At = End + 1;
        }
    }
    return Columns;
}

// Catches a check that reads a package value the row did not give: the land values a row gives
// in place of body values (a ball size, a lead width, a body length) leave those values at their
// start values, which the plausibility checks must not hold against the row. Each family's own
// calculated land values, given back group by group (a group grown by the land values its family
// reads with it) and all at once, make its footprint.
TEST_F(RegisteredFamiliesTest, LandValuesGivenInPlaceOfBodyValuesMakeTheFootprint) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    int32_t Groups = 0;
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses()) {
        SCOPED_TRACE(Entry.PackageType);
        const TPackage& Example = *Examples.at(Entry.PackageType);
        std::unique_ptr<TGeneratorController> Probe = CreateGeneratorController(nullptr, Entry.PackageType);
        Probe->FillGeneratorFromPackage(nullptr, Example);
        Probe->Generator()->CalculateEverything();
        const TFamilyGeneratorBase& Family = *Probe->Generator()->AsFamilyGenerator();
        // The example's calculated value of a land column, as text; none for a column the family
        // has not, or one no row would give (a second row's distance of a one-row package).
        const auto Calculated = [&](const std::string& Column) -> std::optional<std::string> {
            const std::optional<long double> Length = Family.ColumnLength(Column);
            if (!Length || *Length < 0) return std::nullopt;
            return FloatToStr(*Length);
        };
        std::map<std::string, std::string> Every;
        for (const std::vector<std::string>& Group : cLandGroups) {
            std::map<std::string, std::string> Values;
            bool Used = false;
            for (const std::string& Column : Group) {
                const std::optional<std::string> Value = Calculated(Column);
                if (!Value) break;
                Values[Column] = *Value;
                Used = Used || *Value != "0";
            }
            // A group the family has not, or one this package leaves at 0 (no thermal pad).
            if (Values.size() != Group.size() || !Used) continue;
            ++Groups;
            std::string Label;
            for (const auto& [Column, Value] : Values) Label += Column + "=" + Value + " ";
            SCOPED_TRACE(Label);
            TMessageManager Messages;
            bool Written = Write(Entry.PackageType, *With(Example, Values), Messages);
            // The land values the family reads with the group ("Z" and "G" with "Y").
            for (int32_t Grown = 0; !Written && Grown < 2; ++Grown) {
                bool Added = false;
                for (const std::string& Column : MissingColumns(Messages))
                    if (const std::optional<std::string> Value = Calculated(Column))
                        Added = Values.emplace(Column, *Value).second || Added;
                if (!Added) break;
                Messages.Clear();
                Written = Write(Entry.PackageType, *With(Example, Values), Messages);
            }
            EXPECT_TRUE(Written);
            EXPECT_EQ(Messages.ErrorCount(), 0) << ::testing::PrintToString(test::MessageTexts(Messages));
            Every.insert(Values.begin(), Values.end());
        }
        // Two families read no land values.
        if (Every.empty()) continue;
        TMessageManager Messages;
        EXPECT_TRUE(Write(Entry.PackageType, *With(Example, Every), Messages));
        EXPECT_EQ(Messages.ErrorCount(), 0) << ::testing::PrintToString(test::MessageTexts(Messages));
    }
    EXPECT_GT(Groups, 100) << "the families' land values are not found";
}

// A solder fillet goal: "J", the fillet's letter, an optional digit, "min".
bool IsFilletGoal(const std::string& Column) {
    return Column.size() >= 5 && Column[0] == 'J' && std::isupper(Column[1]) &&
           Column.compare(Column.size() - 3, 3, "min") == 0;
}

// The columns whose values below zero mean something in their family: the solder fillet goals
// (negative for fine-pitch parts), the periphery goal, the mask expansions (a mask that shrinks)
// and the offsets of a lead or a body.
bool MayBeNegative(const std::string& Column) {
    static const std::set<std::string> Offsets = {"Periphery",  "XY_Solder",   "X2Y2_Solder", "XY_Paste",
                                                  "X2Y2_Paste", "PitchOffset", "AX"};
    return IsFilletGoal(Column) || Offsets.count(Column) > 0;
}

// Columns below zero that their family reads as given: via counts of 0 or less are derived from the
// pad, PSON's fill counts below one draw no windows, a DPAK tab pad is named by any number, and the
// SOT89 and DFN offsets may lie on either side.
bool TakesAnyWholeValue(const std::string& PackageType, const std::string& Column) {
    if (Column == "ViaCountE" || Column == "ViaCountD") return true;
    if (PackageType == "PSON" && (Column == "FillCountE" || Column == "FillCountD")) return true;
    if (PackageType == "DPAK" && Column == "TabNumber") return true;
    if (PackageType == "SOT89" && Column == "BO") return true;
    return PackageType == "DFN" && Column == "e2";
}

// A bound of a pair <X>min, <X>max: a value below zero is the chain's to refuse where it reads the
// two together, and the drawing's where it draws from one.
bool PairBound(const std::string& PackageType, const std::string& Column) {
    if (Column.size() <= 3 || !(Column.ends_with("min") || Column.ends_with("max"))) return false;
    const std::unique_ptr<TGeneratorController> Probe = CreateGeneratorController(nullptr, PackageType);
    const TFamilyGeneratorBase* Family = Probe->Generator()->AsFamilyGenerator();
    const std::string Stem = Column.substr(0, Column.size() - 3);
    return Family != nullptr && Family->ColumnLength(Stem + "min") && Family->ColumnLength(Stem + "max");
}

// The lands of a component that the host draws with no size, and its holes.
struct TLandSizes {
    size_t NoSize = 0;
    size_t Holes = 0;
};

TLandSizes LandSizesOf(const host::HostRef<host::IPCB_LibComponent>& Component) {
    TLandSizes Sizes;
    for (const test::TPadSeen& Pad : test::Inspect(Component, test::eThroughHolePads).PadList) {
        if (Pad.XSize <= 0 || Pad.YSize <= 0) ++Sizes.NoSize;
        if (Pad.HoleSize > 0) ++Sizes.Holes;
    }
    return Sizes;
}

// Catches a value drawn that cannot be right, or taken without a word: a negative size or span (a
// mirrored pattern, a courtyard drawn by its absolute size, a thermal pad left out), a length beyond
// the host's coordinates taken as "no override", one that is no number ("abc", "1,5", "nan", "-inf")
// or a whole number written otherwise than in decimal digits ("0x10" read as 16), a count below zero,
// a size below the host's unit that draws lands of no size or pads without their holes. Every numeric
// column of every family that a row gives and its form reads is refused naming the column with the
// value as written, and the row makes no footprint (one its form does not read is not read at all);
// a fillet goal that does not read falls back to the calculated goals, as its family says, named as
// not reading (not as missing) in the error. Whatever the value, a row with an error makes no
// footprint, and a footprint made has no land of no size and every hole of the example's. A bound of
// a pair below zero is refused where the chain reads the pair; elsewhere its footprint is sound or
// refused. An angle below zero is a direction, and makes its footprint.
TEST_F(RegisteredFamiliesTest, ImpossibleValuesAreRefusedNamingTheirColumn) {
    ASSERT_TRUE(Library);
    const TExampleLists Lists = ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    std::vector<std::string> Problems;
    const std::vector<TFamilyReference> Families = DescribeRegisteredFamilies(Lists, Problems);
    ASSERT_TRUE(Problems.empty()) << ::testing::PrintToString(Problems);
    const std::set<std::string> NumericUnits = {"mm", "whole number", "degrees", "whole degrees"};
    // Values no column can use, and values that some can.
    const std::set<std::string> NeverUsable = {"1e308", "nan", "-inf", "abc", "1,5", "0x10"};
    int32_t Checked = 0;
    for (const TFamilyReference& Family : Families) {
        SCOPED_TRACE(Family.PackageType);
        const TPackage& Example = *Lists.at(Family.PackageType).front();
        TMessageManager ExampleMessages;
        ASSERT_TRUE(Write(Family.PackageType, Example, ExampleMessages));
        const size_t ExampleHoles =
            LandSizesOf(Library->GetComponentByName("ROW-" + IntToStr(Written))).Holes;
        for (const TReferenceColumn& Column : Family.Columns) {
            if (!NumericUnits.count(Column.Unit)) continue;
            const bool Goal = IsFilletGoal(Column.Column);
            for (const std::string Value : {"-1", "1e-308", "1e308", "nan", "-inf", "abc", "1,5", "0x10"}) {
                SCOPED_TRACE(Column.Column + "=" + Value);
                TMessageManager Messages;
                TReadColumns Read;
                const bool Written =
                    Write(Family.PackageType, *With(Example, Column.Column, Value), Messages, &Read);
                // A column this package reads only in another form of the family (a flat package's).
                if (!Read.Read.count(Column.Column)) continue;
                ++Checked;
                const std::vector<std::string> Texts = test::MessageTexts(Messages);
                // A whole number may be written in hexadecimal ("0x10" is 16); a count of 0 or less
                // means "from the pad size" for thermal vias and "no windows" for PSON's paste fill,
                // and a tab pad or a body offset may take any value.
                const bool WholeNumber = Column.Unit == "whole number" || Column.Unit == "whole degrees";
                // An angle below zero is a direction.
                const bool AnyValue = Column.Unit == "degrees" || MayBeNegative(Column.Column) ||
                                      TakesAnyWholeValue(Family.PackageType, Column.Column) ||
                                      PairBound(Family.PackageType, Column.Column);
                const bool Unusable = (NeverUsable.count(Value) > 0 && !(Value == "0x10" && WholeNumber)) ||
                                      (Value == "-1" && !AnyValue);
                if (Unusable) {
                    // "Invalid quantity <value> in field <column>", or a family's own words on a count
                    // ("Field "PinCount" is -1. It must be ...", "Field "PinCount" must contain ...").
                    const std::string Field = "Field \"" + Column.Column + "\"";
                    EXPECT_TRUE(AnyMessageHolds(Texts, {Value, " field " + Column.Column}) ||
                                AnyMessageHolds(Texts, {Value, "field \"" + Column.Column + "\""}) ||
                                AnyMessageHolds(Texts, {Field + " is " + Value + "."}) ||
                                AnyMessageHolds(Texts, {Field + " must "}))
                        << ::testing::PrintToString(Texts);
                    if (Goal) {
                        EXPECT_FALSE(AnyMessageHolds(Texts, {"don't exist"}))
                            << ::testing::PrintToString(Texts);
                    } else {
                        EXPECT_FALSE(Written);
                    }
                }
                if (Messages.ErrorCount() > 0 && !Goal) {
                    EXPECT_FALSE(Written) << ::testing::PrintToString(Texts);
                }
                if (Written) {
                    const TLandSizes Sizes =
                        LandSizesOf(Library->GetComponentByName("ROW-" + IntToStr(this->Written)));
                    EXPECT_EQ(Sizes.NoSize, 0u) << "lands of no size";
                    // A count read from hexadecimal changes how many pads there are.
                    if (!(WholeNumber && Value == "0x10")) {
                        EXPECT_EQ(Sizes.Holes, ExampleHoles) << "pads without their holes";
                    }
                }
            }
        }
    }
    EXPECT_GT(Checked, 5000);
}

struct TMeaningfulNegative {
    const char* PackageType;
    std::map<std::string, std::string> Values;
};

// Catches a length refused below zero where its family gives it a meaning: a negative fillet goal
// (fine-pitch parts), periphery goal or mask expansion, an offset of a body or a lead.
TEST_F(RegisteredFamiliesTest, NegativeValuesWithAMeaningMakeTheFootprint) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const std::vector<TMeaningfulNegative> Cases = {
        {"SOIC", {{"JTmin", "0.3"}, {"JHmin", "0.3"}, {"JSmin", "-0.02"}}},
        {"QFN", {{"XY_Paste", "-0.05"}, {"X2Y2_Paste", "-0.2"}, {"XY_Solder", "-0.01"}}},
        {"LGA", {{"Periphery", "-0.02"}}},
        {"DPAK", {{"A", "6.7"}, {"B", "6.2"}, {"AX", "-0.1"}}},
    };
    for (const TMeaningfulNegative& Case : Cases) {
        SCOPED_TRACE(Case.PackageType + ::testing::PrintToString(Case.Values));
        TMessageManager Messages;
        EXPECT_TRUE(Write(Case.PackageType, *With(*Examples.at(Case.PackageType), Case.Values), Messages));
        EXPECT_EQ(Messages.ErrorCount(), 0) << ::testing::PrintToString(test::MessageTexts(Messages));
    }
}

// Catches a maximum of 0 below a positive minimum refused where the family reads it as "none" (no
// thermal pad, a round lead, a size calculated from others), a thermal pad that the row gave and
// the chain sized to nothing left out without a word while the name still counts it, and a warning
// that the thermal pad is missing beside the pad drawn.
TEST_F(RegisteredFamiliesTest, ZeroMaximaWithAMeaningMakeTheFootprint) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const struct {
        std::string PackageType;
        std::map<std::string, std::string> Values;
        std::string Warning;  // a part of the row's one warning, or none
        int32_t Pads = -1;    // the pads drawn, where told
    } Cases[] = {
        // No thermal pad, and the name counts one.
        {"SOIC",
         {{"E2min", "2.0"}, {"E2max", "0"}, {"D2min", "2.5"}, {"D2max", "3.0"}},
         "it has no thermal pad, although its name counts one"},
        {"SON", {{"D2max", "-0"}}, "The thermal pad of field D2max has a limit within 0.01 of 0"},
        {"DIP", {{"cmax", "0"}}, ""},
        {"PCY", {{"cmax", "0"}}, ""},
        {"FM", {{"H2max", "0"}, {"cmax", "0"}}, ""},
        {"CAN", {{"D1max", "0"}}, ""},
        {"DPAK", {{"L2max", "0"}, {"L4min", "0.9"}, {"L4max", "1.1"}}, ""},
        // The pad 1.0 across does not fit between rows of pads 1.0 apart at their heels.
        {"SON", {{"Emin", "1.0"}}, "The thermal pad of fields E2min and E2max is limited to nothing"},
        {"QFN", {{"E2t", "0"}, {"D2t", "3.0"}}, "The thermal pad of field E2t has no size"},
        // The quad no-lead families draw any land above 0, the two-row ones a land above 0.001.
        {"QFN", {{"E2t", "0.001"}, {"D2t", "0.001"}}, "", 17},
        {"SON", {{"E2t", "0.001"}, {"D2t", "0.001"}}, "The thermal pad of fields E2t and D2t has no size", 6},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.PackageType + ::testing::PrintToString(Case.Values));
        TMessageManager Messages;
        EXPECT_TRUE(Write(Case.PackageType, *With(*Examples.at(Case.PackageType), Case.Values), Messages));
        const std::vector<std::string> Texts = test::MessageTexts(Messages);
        EXPECT_EQ(Messages.ErrorCount(), 0) << ::testing::PrintToString(Texts);
        EXPECT_EQ(!Case.Warning.empty(),
                  AnyMessageHolds(Texts, {Case.Warning.empty() ? "thermal" : Case.Warning}))
            << ::testing::PrintToString(Texts);
        if (Case.Pads >= 0) {
            EXPECT_EQ(test::Inspect(Library->GetComponentByName("ROW-" + IntToStr(Written))).PadList.size(),
                      static_cast<size_t>(Case.Pads));
        }
    }
}

// Catches a footprint written without a word whose name and description count other pads than it
// has (a grid of more balls than the ball count), or whose silkscreen bracket had no room between
// the lead pads and the tab pad, and such a warning for a row whose footprint is as its name says
// (a DPAK whose trimmed lead names no lead). The messages name the row's columns that made the
// fault.
TEST_F(RegisteredFamiliesTest, DrawnFootprintsAreWhatTheirNamesSay) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    // A TO-252's values with the most land protrusion: its pads come within 0.8 of each other.
    const std::map<std::string, std::string> Crowded = {
        {"Hmin", "9.40"}, {"Hmax", "10.41"}, {"Emin", "6.73"},     {"Emax", "6.73"},
        {"Dmin", "6.22"}, {"Dmax", "6.22"},  {"L3min", "0.89"},    {"L3max", ""},
        {"L2min", "5.5"}, {"L2max", "6.0"},  {"DensityLevel", "M"}};
    std::map<std::string, std::string> Roomy = Crowded;
    Roomy["DensityLevel"] = "N";
    const struct {
        std::string PackageType;
        std::map<std::string, std::string> Values;
        std::string Warning;  // the row's one warning of what was drawn, or none
    } Cases[] = {
        // A trimmed lead that names no lead trims nothing, and the name counts every lead (that
        // entry has a warning of its own, not one of what was drawn).
        {"DPAK", {{"TrimmedPins", "9"}}, ""},
        {"DPAK", {{"TrimmedPins", ""}}, ""},
        {"BGA",
         {{"Rows", "9"}, {"Columns", "9"}, {"Nmax", "81"}},
         "was drawn, but it has 81 pads, although its name counts 64 (columns PinCount, Rows, Columns)"},
        {"DPAK", Crowded,
         "was drawn, but there was no room for its silkscreen outline (columns Hmin, Hmax, Lmin, Lmax, "
         "L2min, "
         "L2max, Emax, Dmax, L3min)"},
        {"DPAK", Roomy, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.PackageType + ::testing::PrintToString(Case.Values));
        TMessageManager Messages;
        EXPECT_TRUE(Write(Case.PackageType, *With(*Examples.at(Case.PackageType), Case.Values), Messages));
        const std::vector<std::string> Texts = test::MessageTexts(Messages);
        std::vector<std::string> Drawn = Texts;
        std::erase_if(
            Drawn, [](const std::string& Text) { return Text.find("was drawn, but") == std::string::npos; });
        if (Case.Warning.empty()) {
            EXPECT_EQ(Drawn, std::vector<std::string>{});
        } else {
            ASSERT_EQ(Drawn.size(), 1u) << ::testing::PrintToString(Texts);
            EXPECT_TRUE(Drawn[0].ends_with(Case.Warning)) << Drawn[0];
        }
    }
}

// Catches an odd pin count refused on a family of two rows, or drawn otherwise than its drawing
// places pins: the first row holds pins 1 to N div 2 down from pin 1, the second row pins N down
// to N div 2 + 1 from beside pin 1, one pad longer, its last pad one pitch past the first row's end.
TEST_F(RegisteredFamiliesTest, OddPinCountsPutTheExtraPadInTheSecondRow) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const struct {
        std::string PackageType;
        int32_t Pins;
    } Cases[] = {{"SOIC", 7}, {"SOP", 9},  {"SOJ", 9}, {"CFP", 9},
                 {"SON", 9},  {"PSON", 7}, {"DIP", 7}, {"CHIP ARRAY", 9}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.PackageType);
        const auto Found = Examples.find(Case.PackageType);
        ASSERT_NE(Found, Examples.end());
        const TPackage& Example = *Found->second;
        long double Pitch = 0;
        ASSERT_TRUE(Example.GetState_ValueAsDouble(nullptr, "Pitch", Pitch, true));
        TMessageManager Messages;
        ASSERT_TRUE(Write(Case.PackageType, *With(Example, "PinCount", IntToStr(Case.Pins)), Messages))
            << ::testing::PrintToString(test::MessageTexts(Messages));
        EXPECT_EQ(Messages.ErrorCount(), 0);
        const test::TDrawing D =
            test::Inspect(Library->GetComponentByName("ROW-" + IntToStr(Written)), test::eThroughHolePads);
        const int32_t N = Case.Pins, H = N / 2;
        for (int32_t Pin = 1; Pin <= N; ++Pin) ASSERT_EQ(D.Pads.count(IntToStr(Pin)), 1u) << Pin;
        const test::TPadSeen& First = D.Pads.at("1");
        const test::TPadSeen& Facing = D.Pads.at(IntToStr(N));
        EXPECT_NEAR(Facing.Y, First.Y, 1e-6L);
        EXPECT_GT(std::fabs(Facing.X - First.X), 0.1L);
        for (int32_t Pin = 1; Pin <= N; ++Pin) {
            SCOPED_TRACE(Pin);
            const test::TPadSeen& Pad = D.Pads.at(IntToStr(Pin));
            const bool FirstRow = Pin <= H;
            EXPECT_NEAR(Pad.X, FirstRow ? First.X : Facing.X, 1e-6L);
            EXPECT_NEAR(First.Y - Pad.Y, (FirstRow ? Pin - 1 : N - Pin) * Pitch, 1e-6L);
        }
    }
}

// The pads of the footprint Name in Library, each as its name, centre and size.
std::vector<std::string> PadsAt(const host::HostRef<host::IPCB_Library>& Library, const std::string& Name) {
    std::vector<std::string> Pads;
    for (const test::TPadSeen& Pad :
         test::Inspect(Library->GetComponentByName(Name), test::eThroughHolePads).PadList)
        Pads.push_back(Pad.Name + " " + FloatToStr(Pad.X) + "," + FloatToStr(Pad.Y) + " " +
                       FloatToStr(Pad.XSize) + "x" + FloatToStr(Pad.YSize));
    return Pads;
}

// Catches a pin list entry that names no pin of the package taken without a word, or taken as
// a pin: text, 0, a number past the count (the thermal pad's, a mounting hole's), "2;7" where
// only commas and blanks separate, and "05" where only the exact text names pin 5 are each warned
// naming the column and the entry, and draw the pads of the row without a list; a pin that exists
// ("2") leaves its pad out unwarned. Every family whose list has "AbsentPins" or "TrimmedPins".
TEST_F(RegisteredFamiliesTest, PinListEntriesNamingNoPinAreWarnedAndLeaveNothingOut) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    std::vector<std::string> Covered;
    for (const auto& [PackageType, Example] : Examples) {
        const char* Column = Example->FindValue("TrimmedPins")  ? "TrimmedPins"
                             : Example->FindValue("AbsentPins") ? "AbsentPins"
                                                                : nullptr;
        if (Column == nullptr) continue;
        SCOPED_TRACE(PackageType);
        Covered.push_back(PackageType);
        int32_t Pins = 0;
        ASSERT_TRUE(Example->GetState_ValueAsInteger(nullptr, "PinCount", Pins, true));
        if (std::string_view(Column) == "TrimmedPins") --Pins;  // the list counts the tab
        const auto Make = [&, &Example = Example](const std::string& List, TMessageManager& Messages) {
            EXPECT_TRUE(Write(PackageType, *With(*Example, Column, List), Messages))
                << ::testing::PrintToString(test::MessageTexts(Messages));
            EXPECT_EQ(Messages.ErrorCount(), 0) << ::testing::PrintToString(test::MessageTexts(Messages));
            return PadsAt(Library, "ROW-" + IntToStr(Written));
        };
        TMessageManager NoneMessages;
        const std::vector<std::string> None = Make("", NoneMessages);
        for (const std::string& Entry : {std::string("abc"), std::string("0"), std::string("05"),
                                         IntToStr(Pins + 1), std::string("2;7")}) {
            SCOPED_TRACE(Entry);
            TMessageManager Messages;
            EXPECT_EQ(Make(Entry, Messages), None);
            EXPECT_TRUE(AnyMessageHolds(
                test::MessageTexts(Messages),
                {"Warning: Field \"" + std::string(Column) + "\": \"" + Entry + "\" names no "}))
                << ::testing::PrintToString(test::MessageTexts(Messages));
        }
        TMessageManager Messages;
        const auto NamedTwo = [](const std::vector<std::string>& Pads) {
            return std::count_if(Pads.begin(), Pads.end(),
                                 [](const std::string& Pad) { return Pad.starts_with("2 "); });
        };
        const std::vector<std::string> WithoutPin2 = Make("2", Messages);
        EXPECT_EQ(WithoutPin2.size() + 1, None.size());
        EXPECT_EQ(NamedTwo(WithoutPin2) + 1, NamedTwo(None));
        EXPECT_FALSE(AnyMessageHolds(test::MessageTexts(Messages), {"names no "}));
    }
    EXPECT_EQ(Covered.size(), 14u) << ::testing::PrintToString(Covered);
}

// Catches an entry checked against positions rather than the pin numbers a pin order gives them:
// with pin 8 renamed 9, "9" leaves a pad out unwarned and "8" names no pin.
TEST_F(RegisteredFamiliesTest, PinListEntriesNamePinsByThePinOrder) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const TPackage& Example = *Examples.at("SOIC");
    for (const auto& [Entry, Warned] : {std::pair{"9", false}, std::pair{"8", true}}) {
        SCOPED_TRACE(Entry);
        TMessageManager Messages;
        ASSERT_TRUE(Write("SOIC", *With(Example, {{"PinOrder", "1,2,3,4,5,6,7,9"}, {"AbsentPins", Entry}}),
                          Messages));
        EXPECT_EQ(PadsAt(Library, "ROW-" + IntToStr(Written)).size(), Warned ? 8u : 7u);
        EXPECT_EQ(
            AnyMessageHolds(test::MessageTexts(Messages), {"\"" + std::string(Entry) + "\" names no pin"}),
            Warned);
    }
}

// Catches a density level read its family's own way: "n" naming the footprint "n" or drawing it
// otherwise than "N", and "abc" taken as some level. Every family whose list has the column
// names and draws "n" as "N" and refuses "abc" naming the column and what it takes.
TEST_F(RegisteredFamiliesTest, DensityLevelsAreReadInEitherCaseAndOtherTextRefused) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    size_t Covered = 0;
    for (const auto& [PackageType, Example] : Examples) {
        if (!Example->FindValue("DensityLevel")) continue;
        SCOPED_TRACE(PackageType);
        ++Covered;
        const auto Named = [&, &Example = Example](const std::string& Level) {
            std::unique_ptr<TGeneratorController> Controller =
                CreateGeneratorController(nullptr, PackageType);
            EXPECT_TRUE(
                Controller->FillGeneratorFromPackage(nullptr, *With(*Example, "DensityLevel", Level)));
            Controller->Generator()->CalculateEverything();
            return Controller->Generator()->Footprint() + " / " + Controller->Generator()->Desc();
        };
        EXPECT_EQ(Named("n"), Named("N"));
        TMessageManager Capital, Small;
        ASSERT_TRUE(Write(PackageType, *With(*Example, "DensityLevel", "N"), Capital));
        const std::vector<std::string> CapitalPads = PadsAt(Library, "ROW-" + IntToStr(Written));
        ASSERT_TRUE(Write(PackageType, *With(*Example, "DensityLevel", "n"), Small));
        EXPECT_EQ(PadsAt(Library, "ROW-" + IntToStr(Written)), CapitalPads);

        TMessageManager Messages;
        EXPECT_FALSE(Write(PackageType, *With(*Example, "DensityLevel", "abc"), Messages));
        EXPECT_TRUE(AnyMessageHolds(test::MessageTexts(Messages),
                                    {"Error: ", "\"abc\"", "\"DensityLevel\"", "expected M, N or L"}))
            << ::testing::PrintToString(test::MessageTexts(Messages));
    }
    EXPECT_EQ(Covered, 30u);
}

struct TNamedValueCase {
    const char* PackageType;
    std::map<std::string, std::string> Values;
    std::vector<std::string> Errors;  // the row's errors, in order
};

// Catches a refusal that points at the wrong thing: a column the row did not give (the two pitches
// a grid's "Pitch" fills, a pad size derived from a pitch already refused) or a value other than
// the row's text ("-0" shown as 0).
TEST_F(RegisteredFamiliesTest, RefusalsNameTheColumnAndValueTheRowGave) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const std::vector<TNamedValueCase> Cases = {
        {"BGA",
         {{"Pitch", "0.50"}, {"Bnom", "0.6"}},
         {"Error: Invalid range in fields Pitch and Bnom: the pitch 0.50 is not larger than the lead size "
          "0.6"}},
        {"LGA",
         {{"Pitch", "-0"}},
         {"Error: Invalid quantity -0 in field Pitch: a length above 0 is accepted"}},
        {"SOIC",
         {{"Pitch", "-0"}},
         {"Error: Invalid quantity -0 in field Pitch: a length above 0 is accepted"}},
        {"SIP",
         {{"Pitch", "1e-308"}},
         {"Error: Invalid range in fields Pitch and Bmin: the pitch 1e-308 is not larger than the lead size "
          "0.41"}},
    };
    for (const TNamedValueCase& Case : Cases) {
        SCOPED_TRACE(Case.PackageType + ::testing::PrintToString(Case.Values));
        TMessageManager Messages;
        EXPECT_FALSE(Write(Case.PackageType, *With(*Examples.at(Case.PackageType), Case.Values), Messages));
        std::vector<std::string> Errors;
        for (const std::string& Text : test::MessageTexts(Messages))
            // The batch's own line on the footprint not drawn follows the row's errors.
            if (Text.starts_with("Error: ") && Text.find("was not generated") == std::string::npos)
                Errors.push_back(Text);
        EXPECT_EQ(Errors, Case.Errors);
    }
}

struct TRefusalCase {
    const char* PackageType;
    size_t Row;  // of the family's example list, from 1
    std::map<std::string, std::string> Change;
    std::vector<std::string> Columns;  // every error names one of them, and each is named
    std::string Reason;                // a part of an error that says why
};

// The error names the column: as its name alone, or quoted.
bool NamesColumn(const std::string& Text, const std::string& Column) {
    for (size_t At = Text.find(Column); At != std::string::npos; At = Text.find(Column, At + 1)) {
        const auto Letter = [](char Ch) { return std::isalnum(static_cast<unsigned char>(Ch)) || Ch == '_'; };
        const size_t End = At + Column.size();
        if ((At == 0 || !Letter(Text[At - 1])) && (End == Text.size() || !Letter(Text[End]))) return true;
    }
    return false;
}

// Catches a refusal that gives no reason ("Invalid quantity 0 in field Pitch" alone, a count
// without the range it takes), and one that blames another column than the one at fault: a
// missing column that others stand in for, asked for by its stand-ins' names (A2max for Amax, the
// rows' counts for a total, a flange's radius for its length), the columns of an arrangement the
// count did not give, a grid's two pitches for its one, a value the family derived that no list
// has (DFN's land distances C1 and C for its pitches e1 and e), a 3D body named by another of its
// sizes than the one it lacks (CAPAE's can of no height by its diameter). Each row is refused,
// each of its errors names a column of the case, and one says why.
TEST_F(RegisteredFamiliesTest, RefusalsSayWhyAndNameTheColumnAtFault) {
    ASSERT_TRUE(Library);
    const TExampleLists Lists = ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const std::string Unit(cSizeOfAUnit);
    std::vector<TRefusalCase> Cases = {
        {"SOIC",
         1,
         {{"Pitch", "0"}},
         {"Pitch"},
         "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        {"SOIC", 1, {{"PinCount", "-1"}}, {"PinCount"}, ": a whole number from 1 to 1000 is accepted"},
        {"SOIC", 1, {{"PinCount", "1000000"}}, {"PinCount"}, ": a whole number from 1 to 1000 is accepted"},
        {"QFP", 1, {{"PinCountE", "0"}}, {"PinCountE"}, ": a whole number from 1 to 500 is accepted"},
        {"DFN", 1, {{"e1", "0"}}, {"e1"}, ": a length above 0 is accepted"},
        {"CFP", 1, {{"Amax", ""}}, {"Amax", "A2max"}, "Field \"Amax\" or \"A2max\" must be given"},
        {"CQFP", 1, {{"Amax", ""}}, {"Amax", "A2max"}, "Field \"Amax\" or \"A2max\" must be given"},
        {"DPAK", 9, {{"L3min", ""}}, {"L3min"}, "in Real field \"L3min\": expected a length"},
        {"DPAK", 9, {{"L3max", ""}}, {"L3max"}, "in Real field \"L3max\": expected a length"},
        {"DPAK", 9, {{"L4min", ""}}, {"L4min"}, "in Real field \"L4min\": expected a length"},
        {"DPAK", 9, {{"L4max", ""}}, {"L4max"}, "in Real field \"L4max\": expected a length"},
        {"QFN-2ROW",
         3,
         {{"PinCount", ""}},
         {"PinCount"},
         "Field \"PinCount\" or fields \"PinCountEout\", \"PinCountDout\", \"PinCountEin\" and "
         "\"PinCountDin\" must "
         "be given"},
        {"CAN-FM",
         4,
         {{"PinCount", ""}},
         {"PinCount"},
         "in Integer field \"PinCount\": expected a whole number"},
        {"CAN-FM", 1, {{"PinCount", "1000000"}}, {"PinCount"}, ": a whole number from 2 to 1000 is accepted"},
        {"CAN-FM",
         1,
         {{"Dmax", ""}},
         {"Dmax", "R3max", "R3"},
         "Field \"Dmax\", \"R3max\" or \"R3\" must be given"},
        {"CAN-FM",
         1,
         {{"Emax", ""}},
         {"Emax", "Rmax", "R"},
         "Field \"Emax\", \"Rmax\" or \"R\" must be given"},
        {"BGA", 1, {{"Pitch", "abc"}}, {"Pitch"}, "\"abc\" in Real field \"Pitch\": expected a length"},
        {"BGA",
         1,
         {{"Pitch", ""}},
         {"Pitch"},
         "Field \"Pitch\" or fields \"PitchD\" and \"PitchE\" must be given"},
        {"LGA", 1, {{"Pitch", "abc"}}, {"Pitch"}, "\"abc\" in Real field \"Pitch\": expected a length"},
        {"LGA",
         1,
         {{"Pitch", ""}},
         {"Pitch"},
         "Field \"Pitch\" or fields \"PitchD\" and \"PitchE\" must be given"},
        {"FM",
         2,
         {{"H3min", " 1.0 "}},
         {"H3min"},
         "Q1min and H3min are given, so Q2min and Q2max are needed"},
        {"FM",
         4,
         {{"L1min", ""}},
         {"L1min"},
         "Field \"L1min\", \"StandoffHeight\" or \"O2min\" must be given"},
        {"SOT143_343", 1, {{"PackageType", "abc"}}, {"PackageType"}, ": 143 or 343 is accepted"},
        {"QFP",
         1,
         {{"Pin1", "abc"}},
         {"Pin1"},
         "Illegal value \"abc\" in field \"Pin1\": S2 or C1 is accepted"},
        {"BGA",
         1,
         {{"DepopulateBalls", "A1-B2x"}},
         {"DepopulateBalls"},
         ": a ball is named by its row letters and column number"},
    };
    // A pitch below the host's unit, named with its value as typed; a can of no height or no
    // radius, named by the column that sizes what it lacks.
    for (const size_t Row : {1, 5, 8})
        Cases.push_back({"DFN", Row, {{"e1", "1e-9"}}, {"e1"}, "Invalid quantity 1e-9 in field e1: " + Unit});
    Cases.push_back({"DFN", 4, {{"e", "1e-9"}}, {"e"}, "Invalid quantity 1e-9 in field e: " + Unit});
    for (const size_t Row : {1, 6, 11})
        Cases.push_back({"CAPAE", Row, {{"Amax", "1e-9"}}, {"Amax"}, "its 3D cylinder has no height"});
    Cases.push_back(
        {"CAPAE", 1, {{"Dmin", "1e-9"}, {"Dmax", "1e-9"}}, {"Dmax"}, "its 3D cylinder has no radius"});
    // A thermal land given below the host's unit, which would be a pad of no size.
    for (const char* Land : {"E2t", "D2t"})
        Cases.push_back(
            {"LCC", 10, {{Land, "1e-9"}}, {Land}, "Invalid quantity 1e-9 in field " + std::string(Land)});
    // Where the user's decimal separator is the comma, "1,5" is a length.
    if (EnvironmentDecimalSeparator() == ".")
        for (const char* PackageType : {"BGA", "LGA"})
            Cases.push_back(
                {PackageType, 1, {{"Pitch", "1,5"}}, {"Pitch"}, "\"1,5\" in Real field \"Pitch\""});
    for (const TRefusalCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.PackageType) + " row " + IntToStr(Case.Row) +
                     ::testing::PrintToString(Case.Change));
        const TExampleList& List = Lists.at(Case.PackageType);
        ASSERT_LE(Case.Row, List.size());
        TMessageManager Messages;
        EXPECT_FALSE(Write(Case.PackageType, *With(*List[Case.Row - 1], Case.Change), Messages));
        std::vector<std::string> Errors, NotDrawn;
        for (const std::string& Text : test::MessageTexts(Messages))
            // The batch's own line on the footprint not drawn follows the row's errors; alone, it
            // says why (what was drawn refused it).
            if (Text.starts_with("Error: "))
                (Text.find("was not generated") == std::string::npos ? Errors : NotDrawn).push_back(Text);
        if (Errors.empty()) Errors = NotDrawn;
        ASSERT_FALSE(Errors.empty());
        for (const std::string& Error : Errors)
            EXPECT_TRUE(std::any_of(Case.Columns.begin(), Case.Columns.end(), [&](const std::string& Column) {
                return NamesColumn(Error, Column);
            })) << Error;
        for (const std::string& Column : Case.Columns)
            EXPECT_TRUE(std::any_of(Errors.begin(), Errors.end(),
                                    [&](const std::string& Error) { return NamesColumn(Error, Column); }))
                << Column << " " << ::testing::PrintToString(Errors);
        EXPECT_TRUE(AnyMessageHolds(Errors, {Case.Reason})) << ::testing::PrintToString(Errors);
    }
}

// Catches lands of different pins that touch, with no copper between them (edge on edge, or within
// the host's unit), written without a word, surface and through-hole: each row is written with one
// warning of what was drawn, which names the first two lands that touch, where, and among its columns
// the one that brought them together (as the list gives it, or as changed).
TEST_F(RegisteredFamiliesTest, LandsOfDifferentPinsThatTouchAreWarnedNamingBoth) {
    ASSERT_TRUE(Library);
    const TExampleLists Lists = ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    const struct {
        const char* PackageType;
        size_t Row;  // of the family's example list, from 1
        std::map<std::string, std::string> Change;
        std::string Lands;   // the lands and the layer the warning names first
        std::string Column;  // a column the warning names
    } Cases[] = {
        // Lands 0.35 wide at a pitch of 0.35 share the edge y = 0.
        {"DFN", 5, {}, "\"1\" and \"2\" touch on the top layer", "e"},
        {"SON", 1, {{"Emin", "0"}}, "\"1\" and \"6\" touch on the top layer", "Emin"},
        {"DIP", 1, {{"RowSpacing", "1.0"}}, "\"1\" and \"8\" touch on every layer", "RowSpacing"},
        {"CHIP ARRAY", 5, {{"Bmax", "1.0"}}, "\"1\" and \"2\" touch on the top layer", "Bmax"},
        {"SOT223", 1, {{"Pitch", "1.0"}}, "\"1\" and \"2\" touch on the top layer", "Pitch"},
        {"MELF", 1, {{"Lmin", "1.0"}}, "\"1\" and \"2\" touch on the top layer", "Lmin"},
        {"SOTFL", 1, {{"Bmax", "1.0"}}, "\"1\" and \"2\" touch on the top layer", "Bmax"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.PackageType + (" row " + std::to_string(Case.Row)) +
                     ::testing::PrintToString(Case.Change));
        TMessageManager Messages;
        EXPECT_TRUE(Write(Case.PackageType, *With(*Lists.at(Case.PackageType).at(Case.Row - 1), Case.Change),
                          Messages));
        EXPECT_EQ(Messages.ErrorCount(), 0);
        std::vector<std::string> Drawn = test::MessageTexts(Messages);
        std::erase_if(
            Drawn, [](const std::string& Text) { return Text.find("was drawn, but") == std::string::npos; });
        ASSERT_EQ(Drawn.size(), 1u) << ::testing::PrintToString(test::MessageTexts(Messages));
        EXPECT_NE(Drawn[0].find("was drawn, but its lands " + Case.Lands), std::string::npos) << Drawn[0];
        const size_t Columns = Drawn[0].find("(columns ");
        ASSERT_NE(Columns, std::string::npos) << Drawn[0];
        EXPECT_TRUE(NamesColumn(Drawn[0].substr(Columns), Case.Column)) << Drawn[0];
    }
}

// Catches a grid's pitch that is no number refused where the two pitches stand in for it: "Pitch"
// gives way to "PitchD" and "PitchE" without a word.
TEST_F(RegisteredFamiliesTest, APitchThatIsNoNumberGivesWayToThePitchesGiven) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    for (const auto& [PackageType, Pitch] : {std::pair{"BGA", "0.50"}, std::pair{"LGA", "1.27"}}) {
        SCOPED_TRACE(PackageType);
        TMessageManager Messages;
        EXPECT_TRUE(
            Write(PackageType,
                  *With(*Examples.at(PackageType), {{"Pitch", "abc"}, {"PitchD", Pitch}, {"PitchE", Pitch}}),
                  Messages));
        EXPECT_FALSE(AnyMessageHolds(test::MessageTexts(Messages), {"Pitch"}))
            << ::testing::PrintToString(test::MessageTexts(Messages));
    }
}

struct TCrossFieldCase {
    const char* PackageType;
    const char* Rule;                              // a part of every message of the rule, and of no other
    std::map<std::string, std::string> Values;     // the rule's own values
    std::map<std::string, std::string> Unrelated;  // another value refused, the rule's values kept
    bool Refused;                                  // the rule refuses its values
};

// Catches a rule between fields that answers by what else is wrong: a check run only when the
// others passed, or one that explains another refusal by a rule its values do not break (QFN's
// thermal pad named when only the other side's was too large). Each rule says the same of its values
// whether another value of the row is refused or not; the other value refused is one that leaves
// the rule's values to be calculated (a refused package value that stops the chain leaves no land
// values to compare).
TEST_F(RegisteredFamiliesTest, ARuleAnswersAloneWhateverElseIsRefused) {
    ASSERT_TRUE(Library);
    const auto Examples = ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    // The thermal pad from its ranges, the land's size not given.
    const std::map<std::string, std::string> Pad = {{"E2t", ""},      {"D2t", ""},      {"E2min", "2.9"},
                                                    {"E2max", "3.1"}, {"D2min", "1.2"}, {"D2max", "1.4"}};
    const auto And = [](std::map<std::string, std::string> Values,
                        const std::map<std::string, std::string>& More) {
        for (const auto& [Column, Value] : More) Values[Column] = Value;
        return Values;
    };
    const std::vector<TCrossFieldCase> Cases = {
        {"QFN", "E2m", Pad, {{"D2min", "5"}, {"D2max", "5"}}, false},
        {"QFN", "E2m", And(Pad, {{"E2min", "5"}, {"E2max", "5"}}), {{"D2min", "5"}, {"D2max", "5"}}, true},
        {"QFN",
         "D2m",
         And(Pad, {{"D2min", "2.9"}, {"D2max", "3.1"}}),
         {{"E2min", "5"}, {"E2max", "5"}},
         false},
        {"PQFN", "E2m", {}, {{"D2min", "5"}, {"D2max", "5"}}, false},
        {"PQFN", "E2m", {{"E2min", "2.8"}, {"E2max", "3.1"}}, {{"D2min", "5"}, {"D2max", "5"}}, true},
        {"PQFN", "D2m", {{"D2min", "5"}, {"D2max", "5"}}, {{"E2min", "5"}, {"E2max", "5"}}, true},
        {"SOIC", "fields Lmin and Lmax", {{"Lmin", "1.2"}, {"Lmax", "0.4"}}, {{"PinCount", "7"}}, true},
        {"SOP",
         "is not larger than the lead size",
         {{"Pitch", "0.1"}},
         {{"Lmin", "1.2"}, {"Lmax", "0.4"}},
         true},
        {"BGA", "in field PinCount", {{"PinCount", "100000"}}, {{"Bnom", "0.9"}}, true},
        {"CAN", "the tab is wider than the body", {{"J", "20"}, {"K", "1"}}, {{"X", "0.5"}}, true},
        {"CAN", "the drill must be smaller", {{"X", "0.5"}}, {{"J", "20"}, {"K", "1"}}, true},
        {"CAN-FM", "no common tangent", {{"Q", "10"}, {"R", "5"}, {"R3", "15"}}, {{"X", "0.5"}}, true},
        {"PCY", "the flat side lies outside", {{"E", "9"}}, {{"X", "0.3"}, {"Y", "0.3"}}, true},
        {"PCY", "longer than its arc", {{"r", "1"}}, {{"E", "9"}}, true},
        {"PCY", "longer than its arc", {{"r", "1"}}, {{"X", "0.3"}, {"Y", "0.3"}}, true},
    };
    for (const TCrossFieldCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.PackageType) + " " + Case.Rule + ::testing::PrintToString(Case.Values));
        const TPackage& Example = *Examples.at(Case.PackageType);
        // The rule's messages for the row.
        const auto Answer = [&](const std::map<std::string, std::string>& Values) {
            TMessageManager Messages;
            Write(Case.PackageType, *With(Example, Values), Messages);
            std::vector<std::string> Said;
            for (const std::string& Text : test::MessageTexts(Messages))
                if (Text.find(Case.Rule) != std::string::npos) Said.push_back(Text);
            return Said;
        };
        const std::vector<std::string> Alone = Answer(Case.Values);
        EXPECT_EQ(!Alone.empty(), Case.Refused) << ::testing::PrintToString(Alone);
        EXPECT_EQ(Answer(And(Case.Values, Case.Unrelated)), Alone);
        // The other value is refused indeed.
        TMessageManager Messages;
        EXPECT_FALSE(Write(Case.PackageType, *With(Example, And(Case.Values, Case.Unrelated)), Messages));
    }
}

// Catches a family descriptor missing from the build's list, two families on one key or one factory
// row, a family on the wrong row, and a descriptor whose generator is not its controller's: the
// controller factory's table holds every family once, in the order of its rows.
TEST(FamilyDescriptorsTest, EachFamilyHasItsKeyRowAndGenerator) {
    const std::vector<std::string> Keys = {
        "SOIC",       "SOJ",      "SOP", "QFN",    "DFN",        "QFP",        "BQFP",
        "CQFP",       "PLCC",     "LGA", "BGA",    "SOT143_343", "SOT23",      "SOT223",
        "Chip2PinSM", "DPAK",     "LCC", "Molded", "MELF",       "SOT89",      "PrecisionWireWound",
        "CFP",        "QFN-2ROW", "DIP", "SIP",    "ZIP",        "FM",         "SON",
        "CAN",        "CAN-FM",   "PCY", "PQFN",   "PSON",       "Chip Array", "SOTFL",
        "CAPAE",      "SODFL"};
    RegisterGeneratorControllerClasses();
    std::vector<std::string> Registered;
    for (const TGeneratorControllerClassEntry& Entry : GeneratorControllerClasses())
        Registered.push_back(Entry.Name);
    ClearGeneratorControllerClasses();
    EXPECT_EQ(Registered, Keys);
    ASSERT_EQ(FamilyDescriptors().size(), Keys.size());
    for (size_t Row = 0; Row < Keys.size(); ++Row) {
        const TFamilyDescriptor* Family = FindFamily(Keys[Row]);
        ASSERT_NE(Family, nullptr) << Keys[Row];
        EXPECT_EQ(Family->FactoryRow, static_cast<int>(Row + 1)) << Keys[Row];
        const auto Generator = Family->MakeGenerator(Keys[Row], {}, nullptr, false);
        const auto Controller = Family->MakeController();
        ASSERT_TRUE(Generator && Controller && Controller->Generator()) << Keys[Row];
        EXPECT_EQ(typeid(*Generator), typeid(*Controller->Generator())) << Keys[Row];
    }
    EXPECT_EQ(FindFamily("soic"), nullptr);
}

// Catches a refusal whose reason is not true of the reader: a "must be given" that leaves out a
// column the row would be made with (SIP's standoff given alone), one that names a column that
// would not do, an emptied column that fails the row under other columns' names, and a blank pin
// order that does not say what it takes. Each row is refused with exactly its error, or made.
TEST_F(RegisteredFamiliesTest, EveryReasonIsTrueOfTheReader) {
    ASSERT_TRUE(Library);
    const TExampleLists Lists = ExampleLists(std::string(TESSALY_SOURCE_DIR) + "/examples/csv");
    struct TReasonCase {
        const char* PackageType;
        size_t Row;  // of the family's example list, from 1
        std::map<std::string, std::string> Change;
        std::string Error;  // the row's one error; empty: the row is made
    };
    const std::vector<TReasonCase> Cases = {
        {"SIP", 1, {{"L1min", ""}}, "Field \"L1min\", \"StandoffHeight\" or \"Amin\" must be given"},
        {"SIP", 1, {{"L1min", ""}, {"StandoffHeight", "0.5"}}, ""},
        {"SIP", 1, {{"L1min", ""}, {"Amin", "5.6"}}, ""},
        {"SIP", 1, {{"Amax", ""}, {"Dmax", ""}}, "Field \"Amax\", \"MaxHeight\" or \"Dmax\" must be given"},
        {"SIP", 1, {{"Amax", ""}, {"Dmax", ""}, {"MaxHeight", "6.1"}}, ""},
        {"FM", 1, {{"L1min", ""}}, "Field \"L1min\" or \"StandoffHeight\" must be given"},
        {"FM", 1, {{"L1min", ""}, {"StandoffHeight", "12.7"}}, ""},
        {"FM", 4, {{"L1max", ""}}, "Field \"L1max\", \"MaxHeight\" or \"O2max\" must be given"},
        {"FM", 4, {{"L1max", ""}, {"O2max", "9"}}, ""},
        {"FM", 4, {{"L1min", ""}, {"O2min", "12"}}, ""},
        // The tab is the body's length less D1's: D1max is needed however the height is found.
        {"FM",
         1,
         {{"D1max", ""}},
         "Invalid quantity \"\" in Real field \"D1max\": expected a length in millimetres, such as 7 or "
         "1.27"},
        {"FM",
         4,
         {{"D1max", ""}},
         "Invalid quantity \"\" in Real field \"D1max\": expected a length in millimetres, such as 7 or "
         "1.27"},
        {"FM", 1, {{"D1max", ""}, {"L2", "6.45"}}, ""},
        {"CAN-FM", 1, {{"Dmax", ""}, {"R3", "4.5"}}, ""},
        {"CAN-FM", 1, {{"Dmax", ""}, {"R3max", "4.5"}}, ""},
        {"PCY", 1, {{"Dmax", ""}}, "Field \"Dmax\", \"D\" or \"Smax\" must be given"},
        {"PCY", 1, {{"Dmax", ""}, {"D", "5"}}, ""},
        {"SOT143_343",
         1,
         {{"PinOrder", ""}},
         "Field \"PinOrder\" is blank. It must be 4 pin numbers, such as 1,2,3,4"},
        {"SOT23",
         1,
         {{"PinOrder", ""}},
         "Field \"PinOrder\" is blank. It must be 3 pin numbers, such as 1,2,3"},
    };
    for (const TReasonCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.PackageType) + " row " + IntToStr(Case.Row) +
                     ::testing::PrintToString(Case.Change));
        const TExampleList& List = Lists.at(Case.PackageType);
        ASSERT_LE(Case.Row, List.size());
        TMessageManager Messages;
        const bool Made = Write(Case.PackageType, *With(*List[Case.Row - 1], Case.Change), Messages);
        std::vector<std::string> Errors;
        for (const std::string& Text : test::MessageTexts(Messages))
            if (Text.starts_with("Error: ")) Errors.push_back(Text);
        EXPECT_EQ(Made, Case.Error.empty());
        EXPECT_EQ(Errors, Case.Error.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{"Error: " + Case.Error});
    }
}

}  // namespace
}  // namespace tessaly
