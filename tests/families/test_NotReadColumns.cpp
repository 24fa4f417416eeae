// Columns a package row's form does not read: whatever such a column holds ("-", "n/a", blanks,
// "abc", an empty cell, a number no package can have), the row makes the footprint it makes
// without it, with the same messages and no other, except the few each family reports for it.
// Each row is the family's example row (the first of its list in examples/csv/) with the land
// values that stand in for the unread columns, as the family calculates them for that row.
//
// Pairs the family's chain takes as not given for what they hold (a maximum of 0 or less, a
// thermal pad of 0.01 or less, a minimum no calculation uses) are told the same way: each set of
// their values makes the footprint the row makes without them, or with them at 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"
#include "tools/PackageListReference.h"

namespace tessaly {
namespace {

using hostimpl::testing::TScratchFolder;

// The value the family calculates for the example row, in place of a literal.
constexpr char cCalculated[] = "=";

// A cell the row has, empty, as a list's empty cell between two others.
constexpr char cEmptyCell[] = "(empty cell)";

// The warning of a footprint whose name counts a thermal pad it has not.
constexpr char cNoThermalPad[] = "has no thermal pad, although its name counts one";

struct TNotReadCase {
    const char* Label;
    const char* PackageType;
    // Over the example row: a value, cCalculated, or "" to leave the column out.
    std::map<std::string, std::string> Given;
    // The columns the row's form does not read, each given every one of Values in turn.
    std::vector<std::string> NotRead;
    std::vector<std::string> Values = {"-", "n/a", "  ", "1e308", "-7", "abc", cEmptyCell};
    // Pieces of the only messages the family adds for the unread columns; each must be there when
    // Expected.
    std::vector<std::string> Reported = {};
    bool Expected = false;
    // In place of NotRead given each of Values: each set of values given together.
    std::vector<std::map<std::string, std::string>> Sets = {};
};

// A pair, or pairs, whose values in each of Sets the family takes as not given; Reported, the only
// message it adds for them, where it says so.
TNotReadCase NotGivenPair(const char* Label, const char* PackageType,
                          std::map<std::string, std::string> Given,
                          std::vector<std::map<std::string, std::string>> Sets,
                          std::vector<std::string> Reported = {}) {
    std::vector<std::string> Columns;
    for (const auto& Set : Sets)
        for (const auto& Entry : Set)
            if (std::find(Columns.begin(), Columns.end(), Entry.first) == Columns.end() &&
                Given.count(Entry.first) == 0)
                Columns.push_back(Entry.first);
    const bool Expected = !Reported.empty();
    return {Label, PackageType,         std::move(Given), Columns,
            {},    std::move(Reported), Expected,         std::move(Sets)};
}

void PrintTo(const TNotReadCase& Case, std::ostream* Out) { *Out << Case.Label; }

const std::vector<TNotReadCase> cCases = {
    // Package values that land values replace.
    {"SOIC package pairs beside their land values",
     "SOIC",
     {{"Z", cCalculated},
      {"G", cCalculated},
      {"Y", cCalculated},
      {"X", cCalculated},
      {"A", cCalculated},
      {"B", cCalculated},
      {"R1", cCalculated},
      {"R2", cCalculated},
      {"V1", cCalculated},
      {"V2", cCalculated}},
     {"Hmin", "Hmax", "Bmin", "Bmax", "Lmin", "Lmax", "Emin", "Emax", "Dmin", "Dmax"}},
    {"SOP lead and span pairs beside Z, G, Y and X",
     "SOP",
     {{"Z", cCalculated}, {"G", cCalculated}, {"Y", cCalculated}, {"X", cCalculated}},
     {"Hmin", "Hmax", "Bmin", "Bmax", "Lmin", "Lmax"}},
    {"QFP lead pairs beside X and the inner spans",
     "QFP",
     {{"ZE", cCalculated},
      {"ZD", cCalculated},
      {"GE", cCalculated},
      {"GD", cCalculated},
      {"Y", cCalculated},
      {"X", cCalculated}},
     {"Bmin", "Bmax", "Lmin", "Lmax"}},
    {"SOIC thermal pad ranges beside its land",
     "SOIC",
     {{"E2t", "1.5"}, {"D2t", "2.5"}},
     {"E2min", "E2max", "D2min", "D2max"}},
    {"QFN thermal pad ranges beside its land", "QFN", {}, {"E2min", "E2max", "D2min", "D2max"}},
    {"PQFN thermal pad ranges beside its land",
     "PQFN",
     {{"E2t", "1.3"}, {"D2t", "1.3"}},
     {"E2min", "E2max", "D2min", "D2max"}},
    {"SON thermal pad ranges beside its land",
     "SON",
     {{"E2t", "1.0"}, {"D2t", "1.6"}},
     {"E2min", "E2max", "D2min", "D2max"}},
    {"QFN-2ROW total beside its rows", "QFN-2ROW", {}, {"PinCount"}},
    {"BGA pitches beside one pitch", "BGA", {}, {"PitchD", "PitchE"}},
    {"LGA pitches beside one pitch", "LGA", {}, {"PitchD", "PitchE"}},
    {"CQFP package height beside the overall height", "CQFP", {}, {"A2max"}},
    {"CFP package height beside the overall height", "CFP", {}, {"A2max"}},
    {"CQFP formed lead values", "CQFP", {}, {"Dfmin", "Dfmax", "Lfmin", "Lfmax"}},
    {"SOJ row spacing beside the lead length", "SOJ", {}, {"E2min", "E2max"}},
    {"PLCC row spacings beside the lead length", "PLCC", {}, {"E2min", "E2max", "D2min", "D2max"}},
    {"DPAK body distance without the assembly outline", "DPAK", {}, {"AX"}},
    {"SOT89 second span and step angle of three leads without spans", "SOT89", {}, {"Z2", "Alpha"}},
    {"SOT143 pitch offset beside the secondary pitch", "SOT143_343", {}, {"PitchOffset"}},
    {"SOT23 pin order of five leads", "SOT23", {{"PinCount", "5"}, {"PinOrder", ""}}, {"PinOrder"}},
    {"Chip resistor polarity", "CHIP2PINSM", {}, {"PolarityPin"}},
    {"MELF resistor cathode", "MELF", {{"PackageType", "R"}, {"Cathode", ""}}, {"Cathode"}},
    {"DFN land sizes", "DFN", {}, {"X", "Y"}},
    {"SODFL heights and tolerances", "SODFL", {}, {"Amin", "Smin", "Smax", "CE", "CS", "CB"}},
    // Half a paste group says nothing.
    {"SON lone paste window", "SON", {}, {"X2_Paste"}},
    {"SON fill count and gap without the other count", "SON", {}, {"FillCountE", "Fill_Gap"}},
    {"PSON lone paste window and fill gap", "PSON", {}, {"Y2_Paste", "Fill_Gap"}},
    {"PSON fillet goals", "PSON", {}, {"JTmin", "JHmin", "JSmin"}},
    // A goal given while another is missing: none is read, whatever it holds.
    {"SOIC toe goal alone",
     "SOIC",
     {},
     {"JTmin"},
     {"-", "n/a", "abc", "0.3"},
     {"One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values."},
     true},
    // Fillet goals that land values replace: the side goal the row gives is used all the same.
    {"SOIC toe and heel goals beside Z and G",
     "SOIC",
     {{"Z", cCalculated}, {"G", cCalculated}, {"Y", cCalculated}, {"JSmin", "0.09"}},
     {"JTmin", "JHmin"}},
    {"QFP toe and heel goals beside the spans",
     "QFP",
     {{"ZE", cCalculated},
      {"ZD", cCalculated},
      {"GE", cCalculated},
      {"GD", cCalculated},
      {"Y", cCalculated},
      {"JSmin", "0.09"}},
     {"JTmin", "JHmin"}},
    {"Chip toe and heel goals beside Z and G",
     "CHIP2PINSM",
     {{"Z", cCalculated}, {"G", cCalculated}, {"Y", cCalculated}, {"JSmin", "0.09"}},
     {"JTmin", "JHmin"}},
    // Read without a word: a grid's pitch that is no number gives way to the two pitches.
    {"BGA pitch that is no number, with the two pitches",
     "BGA",
     {{"PitchD", "0.5"}, {"PitchE", "0.5"}},
     {"Pitch"},
     {"-", "n/a", "  ", "abc"}},
    {"LGA pitch that is no number, with the two pitches",
     "LGA",
     {{"PitchD", "1.27"}, {"PitchE", "1.27"}},
     {"Pitch"},
     {"-", "n/a", "  ", "abc"}},
    // Read, but what they hold only reported: the secondary pitch that is no number gives way to
    // the offset.
    {"SOT143 secondary pitch that is no number, with the offset",
     "SOT143_343",
     {{"Pitch1", ""}, {"PitchOffset", "0.2"}},
     {"Pitch1"},
     {"-", "n/a", "  ", "abc"},
     {"Pitch1"},
     true},
    // A chip array's end widths on the shapes without wide ends.
    {"Chip array end widths of flat ends", "CHIP ARRAY", {}, {"B1min", "B1max"}},
    {"Chip array end widths of concave ends", "CHIP ARRAY", {{"PackageType", "Concave"}}, {"B1min", "B1max"}},
    {"Chip array end widths of convex ends", "CHIP ARRAY", {{"PackageType", "ConvexE"}}, {"B1min", "B1max"}},
    // Minima no calculation uses, above their maxima; those of pairs compared, below them.
    {"CAN minimum of the lead", "CAN", {}, {"Lmin"}, {"50", "0"}},
    {"CAN minima of the body and the tab", "CAN", {}, {"Dmin", "Jmin", "Kmin"}, {"0"}},
    {"CAN-FM minima of the lead and of radii the row does not give",
     "CAN-FM",
     {},
     {"R3min", "Rmin", "Lmin"},
     {"50", "0"}},
    {"CAN-FM minima of the flange and the body", "CAN-FM", {}, {"Dmin", "D1min", "Emin"}, {"0"}},
    {"FM body width and thickness minima", "FM", {}, {"Emin", "Hmin"}, {"0"}},
    // Pairs the chain takes as not given for what they hold.
    NotGivenPair("CAN tab maxima of 0: no tab", "CAN",
                 {{"Jmin", "0"}, {"Jmax", "0"}, {"Kmin", "0"}, {"Kmax", "0"}},
                 {{{"Jmin", "0.71"}}, {{"Kmin", "0.74"}, {"Kmax", "-0"}}, {{"Jmin", "5"}, {"Kmin", "5"}}}),
    NotGivenPair("CAN lead length, either above the other", "CAN", {},
                 {{{"Lmin", "44.45"}, {"Lmax", "38.1"}}}),
    NotGivenPair("CAN-FM flange radius of 0: half the flange width", "CAN-FM", {},
                 {{{"Rmin", "10"}, {"Rmax", "0"}}, {{"Rmin", "0.5"}, {"Rmax", "-0"}}}),
    NotGivenPair("SIP lead positions of 0 or less: the middle of the body", "SIP",
                 {{"H2min", ""}, {"H2max", ""}, {"Nmin", "0"}, {"Nmax", "0"}},
                 {{{"Nmin", "0.5"}},
                  {{"Nmin", "-0.5"}, {"Nmax", "0.7"}},
                  {{"Nmax", "-1"}},
                  {{"H2min", "1.2"}, {"H2max", "0"}},
                  {{"H2min", "-1"}, {"H2max", "1.4"}}}),
    NotGivenPair("SIP shoulder, hole and height of 0 or less", "SIP",
                 {{"Amax", ""}, {"Pmin", ""}, {"Pmax", ""}, {"Qmin", ""}, {"Qmax", ""}},
                 {{{"B1min", "0.5"}, {"B1max", "0"}},
                  {{"B1min", "-0.5"}, {"B1max", "0.6"}},
                  {{"Pmin", "-1"}, {"Pmax", "0"}, {"Qmin", "0"}, {"Qmax", "-2"}},
                  {{"Amin", "7"}, {"Amax", "0"}},
                  {{"Amax", "-1"}}}),
    NotGivenPair("ZIP shoulder of 0 or less, S either above the other", "ZIP", {},
                 {{{"B1min", "0.5"}, {"B1max", "0"}},
                  {{"B1min", "-0.5"}, {"B1max", "0.6"}},
                  {{"Smin", "3"}, {"Smax", "2"}}}),
    NotGivenPair("FM heights of two rows: O values of 0 or less, O1 never compared", "FM",
                 {{"H3min", "2.4"}, {"H3max", "2.6"}},
                 {{{"Omin", "1"}, {"Omax", "0"}},
                  {{"O1min", "2"}, {"O1max", "1"}},
                  {{"O2min", "1"}, {"O2max", "0"}},
                  {{"O2min", "-1"}, {"O2max", "0"}}}),
    NotGivenPair("FM mounting hole of 0 or less", "FM",
                 {{"Pmin", ""}, {"Pmax", ""}, {"Qmin", ""}, {"Qmax", ""}},
                 {{{"Pmin", "-1"}, {"Pmax", "-1"}, {"Qmin", "0"}, {"Qmax", "0"}},
                  {{"Pmin", "0"}, {"Pmax", "-0.5"}, {"Qmin", "-2"}, {"Qmax", "-1"}}}),
    // Both above 0, the tab length is the row's, and compared.
    NotGivenPair("FM tab length beside D and D1", "FM", {}, {{{"L2min", "5"}, {"L2max", "0"}}}),
    NotGivenPair("DPAK tab length of 0 or less beside L3 and L4", "DPAK",
                 {{"L2min", ""}, {"L2max", ""}, {"L4min", "4.5"}, {"L4max", "4.9"}},
                 {{{"L2min", "0"}, {"L2max", "0"}},
                  {{"L2min", "-1"}, {"L2max", "0"}},
                  {{"L2min", "5.21"}, {"L2max", "0"}},
                  {{"L2min", "0"}, {"L2max", "5.71"}}}),
    NotGivenPair("SOIC thermal maxima of 0.01 or less: no thermal pad", "SOIC", {},
                 {{{"E2min", "2"}, {"E2max", "0.005"}, {"D2min", "2"}, {"D2max", "2.2"}},
                  {{"E2min", "2"}, {"E2max", "-0.01"}, {"D2min", "2"}, {"D2max", "2.2"}},
                  {{"E2min", "2"}, {"E2max", "2.2"}, {"D2min", "3"}, {"D2max", "0.01"}}},
                 {cNoThermalPad}),
    NotGivenPair("QFP thermal maxima of 0.01 or less: no thermal pad", "QFP", {},
                 {{{"E2min", "3"}, {"E2max", "0.01"}, {"D2min", "3"}, {"D2max", "3.2"}},
                  {{"E2min", "3"}, {"E2max", "3.2"}, {"D2min", "3"}, {"D2max", "-0.005"}}},
                 {cNoThermalPad}),
    NotGivenPair("SON thermal limits of 0.01 or less: no thermal pad", "SON",
                 {{"E2min", ""}, {"E2max", ""}, {"D2min", ""}, {"D2max", ""}},
                 {{{"E2min", "0.9"}, {"E2max", "0.005"}, {"D2min", "1.5"}, {"D2max", "1.7"}},
                  {{"E2min", "-0.005"}, {"E2max", "1.1"}, {"D2min", "1.5"}, {"D2max", "1.7"}},
                  {{"E2min", "0.9"}, {"E2max", "1.1"}, {"D2min", "0.01"}, {"D2max", "1.7"}}},
                 {cNoThermalPad}),
    NotGivenPair("PCY lead thickness and heights below 0.01", "PCY",
                 {{"cmin", ""}, {"cmax", ""}, {"L2min", ""}, {"L2max", ""}},
                 {{{"cmin", "0.3"}, {"cmax", "0.005"}}, {{"L2min", "-1"}, {"L2max", "0.009"}}}),
};

// One row's values, in the example's column order and then the others'.
using TValues = std::vector<std::pair<std::string, std::string>>;

void Set(TValues& Values, const std::string& Column, const std::string& Value) {
    auto Found =
        std::find_if(Values.begin(), Values.end(), [&](const auto& Item) { return Item.first == Column; });
    if (Value.empty()) {
        if (Found != Values.end()) Values.erase(Found);
        return;
    }
    const std::string Cell = Value == cEmptyCell ? "" : Value;
    if (Found != Values.end())
        Found->second = Cell;
    else
        Values.emplace_back(Column, Cell);
}

std::unique_ptr<TPackage> RowOf(const TValues& Values) {
    auto Row = std::make_unique<TPackage>(1);
    for (const auto& [Column, Value] : Values) Row->SetState_Value(Column, Value);
    return Row;
}

// What a footprint was made of, to compare two of them.
struct TMade {
    bool Written = false;
    std::vector<std::string> Messages;
    std::vector<std::string> Pads;
    std::vector<std::string> Lines;  // tracks, arcs and fills
};

class NotReadColumnsTest : public ::testing::TestWithParam<TNotReadCase> {
protected:
    static void SetUpTestSuite() {
        Examples = new std::map<std::string, std::unique_ptr<TPackage>>(
            ExampleRows(std::string(TESSALY_SOURCE_DIR) + "/examples/csv"));
    }
    static void TearDownTestSuite() {
        delete Examples;
        Examples = nullptr;
    }
    void SetUp() override {
        RegisterGeneratorControllerClasses();
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->OpenDocument("PCBLIB", Folder.File("notread.PcbLib"));
        Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("notread.PcbLib"));
    }
    void TearDown() override {
        Library.Reset();
        SetHostClient(nullptr);
        ClearGeneratorControllerClasses();
    }

    // The example row with the case's values; the unread columns left out.
    TValues Baseline(const TNotReadCase& Case) {
        const TPackage& Example = *Examples->at(Case.PackageType);
        TValues Values;
        std::vector<std::string> Names;
        Example.GetState_Names(&Names);
        for (const std::string& Name : Names)
            Values.emplace_back(Name, std::string(*Example.FindValue(Name)));
        std::unique_ptr<TGeneratorController> Probe = CreateGeneratorController(nullptr, Case.PackageType);
        Probe->FillGeneratorFromPackage(nullptr, Example);
        Probe->Generator()->CalculateEverything();
        const TFamilyGeneratorBase& Family = *Probe->Generator()->AsFamilyGenerator();
        for (const auto& [Column, Value] : Case.Given) {
            if (Value != cCalculated) {
                Set(Values, Column, Value);
                continue;
            }
            const std::optional<long double> Length = Family.ColumnLength(Column);
            EXPECT_TRUE(Length) << Column;
            Set(Values, Column, Length ? FloatToStr(*Length) : "");
        }
        for (const std::string& Column : Case.NotRead) Set(Values, Column, "");
        return Values;
    }

    TMade Make(const std::string& PackageType, const TPackage& Row) {
        TMade Made;
        TMessageManager Messages;
        std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(&Messages, PackageType);
        const std::string Name = "ROW-" + IntToStr(++Written);
        if (Controller->FillGeneratorFromPackage(&Messages, Row))
            Made.Written = Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "") &&
                           Library->GetComponentByName(Name);
        Controller->Generator()->SetMessageManager(nullptr);
        Made.Messages = test::MessageTexts(Messages);
        if (!Made.Written) return Made;
        const test::TDrawing Drawing =
            test::Inspect(Library->GetComponentByName(Name), test::eThroughHolePads);
        for (const test::TPadSeen& Pad : Drawing.PadList)
            Made.Pads.push_back(Pad.Name + " " + FloatToStr(Pad.X) + "," + FloatToStr(Pad.Y) + " " +
                                FloatToStr(Pad.XSize) + "x" + FloatToStr(Pad.YSize));
        const auto Text = [](std::initializer_list<long double> Values) {
            std::string Line;
            for (const long double Value : Values) Line += FloatToStr(Value) + " ";
            return Line;
        };
        for (const test::TTrackSeen& T : Drawing.Tracks)
            Made.Lines.push_back(Text({T.X1, T.Y1, T.X2, T.Y2, T.Width}));
        for (const test::TArcSeen& A : Drawing.Arcs)
            Made.Lines.push_back(Text({A.X, A.Y, A.Radius, A.Width}));
        for (const test::TFillSeen& F : Drawing.Fills) Made.Lines.push_back(Text({F.X1, F.Y1, F.X2, F.Y2}));
        return Made;
    }

    // The messages without those naming any of Reported, each row's footprint named alike.
    static std::vector<std::string> Others(const std::vector<std::string>& Messages,
                                           const std::vector<std::string>& Reported) {
        static const std::regex cRowName("\"ROW-[0-9]+\"");
        std::vector<std::string> Result;
        for (const std::string& Text : Messages)
            if (std::none_of(Reported.begin(), Reported.end(),
                             [&](const std::string& Piece) { return Text.find(Piece) != std::string::npos; }))
                Result.push_back(std::regex_replace(Text, cRowName, "\"ROW\""));
        return Result;
    }

    static std::map<std::string, std::unique_ptr<TPackage>>* Examples;
    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    host::HostRef<host::IPCB_Library> Library;
    int32_t Written = 0;
};

std::map<std::string, std::unique_ptr<TPackage>>* NotReadColumnsTest::Examples = nullptr;

// Catches a column read, checked or refused where the row's form does not read it, and a
// footprint that changes with what such a column holds.
TEST_P(NotReadColumnsTest, MakeTheFootprintMadeWithoutThem) {
    const TNotReadCase& Case = GetParam();
    ASSERT_TRUE(Library);
    const TValues Values = Baseline(Case);
    const TMade Without = Make(Case.PackageType, *RowOf(Values));
    ASSERT_TRUE(Without.Written) << ::testing::PrintToString(Without.Messages);
    std::vector<std::map<std::string, std::string>> Sets = Case.Sets;
    if (Sets.empty())
        for (const std::string& Value : Case.Values) {
            Sets.emplace_back();
            for (const std::string& Column : Case.NotRead) Sets.back()[Column] = Value;
        }
    for (const auto& Given : Sets) {
        SCOPED_TRACE(::testing::PrintToString(Given));
        TValues With = Values;
        for (const auto& [Column, Value] : Given) Set(With, Column, Value);
        const TMade Made = Make(Case.PackageType, *RowOf(With));
        EXPECT_TRUE(Made.Written) << ::testing::PrintToString(Made.Messages);
        EXPECT_EQ(Made.Pads, Without.Pads);
        EXPECT_EQ(Made.Lines, Without.Lines);
        EXPECT_EQ(Others(Made.Messages, Case.Reported), Others(Without.Messages, Case.Reported));
        if (Case.Expected) {
            EXPECT_NE(Others(Made.Messages, Case.Reported).size(), Made.Messages.size())
                << ::testing::PrintToString(Made.Messages);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RowForms, NotReadColumnsTest, ::testing::ValuesIn(cCases));

}  // namespace
}  // namespace tessaly
