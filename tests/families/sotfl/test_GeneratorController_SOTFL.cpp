#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/sotfl/GeneratorController_SOTFL.h"
#include "host/src/HostClient.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using host::HostRef;
using TColumns = std::map<std::string, std::string>;

constexpr long double cTight = 1e-12L;

// The default 3-lead package as a package list writes it.
TColumns DefaultRow() {
    return {{"Bmin", "0.23"},  {"Bmax", "0.25"},  {"LPmin", "0.42"},     {"LPmax", "0.46"},
            {"Emin", "1.55"},  {"Emax", "1.65"},  {"Dmin", "1.55"},      {"Dmax", "1.65"},
            {"E1min", "0.83"}, {"E1max", "0.93"}, {"Amax", "0.73"},      {"Amin", "0.63"},
            {"Pitch", "0.5"},  {"PinCount", "3"}, {"DensityLevel", "N"}, {"PinOrder", ""}};
}

TColumns With(TColumns Row, const TColumns& Changes, const std::vector<std::string>& Removed = {}) {
    for (const auto& Name : Removed) Row.erase(Name);
    for (const auto& [Name, Value] : Changes) Row[Name] = Value;
    return Row;
}

class SOTFLControllerTest : public ::testing::Test {
protected:
    // Fills a fresh controller's generator from the row, as the batch does before each row.
    bool Fill(const TColumns& Columns) {
        Messages.Clear();
        Controller->ClearGenerator();
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    TFootprintGenerator_SOTFL& Generator() { return Controller->SOTFLGenerator(); }
    TSOTFLPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSOTFLFootprintDefinition& Fp() { return *Generator().FootprintDef(); }

    std::unique_ptr<TGeneratorController_SOTFL> Controller =
        TGeneratorController::Make<TGeneratorController_SOTFL>();
    TMessageManager Messages;
};

// Catches a column read into the wrong field or a switch left off: the default package as a row
// must give the worked example.
TEST_F(SOTFLControllerTest, AFullRowGivesTheWorkedExample) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOTFL);
    ASSERT_TRUE(Fill(With(DefaultRow(), {{"Pitch", "0.954"}, {"Amax", "0.7301"}, {"DensityLevel", "L"}})));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Pkg().DensityLevel, eDensityLevelC);
    EXPECT_EQ(Fp().Nref, 3);
    EXPECT_EQ(Fp().Pref, 0.954L);
    EXPECT_NEAR(Fp().MaxHeight(), 0.74L, cTight);  // rounded up by the setter
    EXPECT_EQ(Generator().StoreMode(), eStoreMode_Batch);

    ASSERT_TRUE(Fill(DefaultRow()));
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "SOTFL50P160X73-3N");
    EXPECT_NEAR(Fp().Zmax, 2.10L, cTight);
    EXPECT_NEAR(Fp().Cref, 1.35L, cTight);
    EXPECT_NEAR(Fp().V2ref, 2.00L, cTight);
}

// Catches lead counts mapped to the wrong variant, a count without a variant accepted (no pads
// would be drawn), and a row read on after it.
TEST_F(SOTFLControllerTest, LeadCountChoosesTheVariantOrStopsTheRow) {
    const struct {
        TColumns Row;
        bool Result;
        int32_t SubType;
        std::vector<std::string> Messages;
    } Cases[] = {
        {With(DefaultRow(), {{"PinCount", "5"}}, {"PinOrder"}), true, eSOTFL_5Leads, {}},
        {With(DefaultRow(), {{"PinCount", "6"}}, {"PinOrder"}), true, eSOTFL_6Leads, {}},
        {With(DefaultRow(), {{"PinCount", "4"}}, {"PinOrder"}), true, eSOTFL_4Leads, {}},
        {With(DefaultRow(), {{"Nref", "8"}}, {"PinOrder", "PinCount"}), true, eSOTFL_8Leads, {}},
        {With(DefaultRow(), {{"PinCount", "7"}}, {"DensityLevel"}),
         false,
         eSOTFL_3Leads,
         {"Error: Field \"PinCount\" is 7. It must be 3, 4, 5, 6 or 8"}},
        {With(DefaultRow(), {}, {"PinCount"}),
         false,
         eSOTFL_3Leads,
         {"Error: Field \"PinCount\" not found",
          "Error: Field \"PinCount\" is 0. It must be 3, 4, 5, 6 or 8"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.SubType);
        EXPECT_EQ(Fill(Case.Row), Case.Result);
        EXPECT_EQ(Texts(), Case.Messages);
        EXPECT_EQ(Fp().CompSubType, Case.SubType);
        if (Case.Result) {
            EXPECT_EQ(Fp().Nref, *SOTFLLeadCountOfSubType(Case.SubType));
        }
    }
}

// Catches a pin order read into the wrong positions, an empty cell not taken as 1,2,3, and a bad
// cell accepted or read on after.
TEST_F(SOTFLControllerTest, ThreeLeadPinOrder) {
    const struct {
        const char* Cell;
        bool Result;
        std::array<int32_t, 3> Numbers;
        std::vector<std::string> Messages;
    } Cases[] = {
        {"", true, {1, 2, 3}, {}},
        {"3,1,2", true, {3, 1, 2}, {}},
        {" \"2\" 2,7 ", true, {2, 2, 7}, {}},  // repeats and numbers beyond 3 are kept
        {"1,2", false, {1, 2, 3}, {"Error: Field \"PinOrder\" requires 3 pin numbers"}},
        {"1,x,3",
         false,
         {1, 2, 3},
         {"Error: Invalid pin number \"x\" in field \"PinOrder\": a whole number, such as 3, is accepted"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Cell);
        // "X" after the pin order: a row stopped by it must not be read that far.
        EXPECT_EQ(Fill(With(DefaultRow(), {{"PinOrder", Case.Cell}, {"X", "0.4"}})), Case.Result);
        EXPECT_EQ(Texts(), Case.Messages);
        EXPECT_EQ(Pkg().PinNumbers, Case.Numbers);
        EXPECT_EQ(Fp().XmaxGiven, Case.Result);
    }
    // A 3-lead list without the column: its error, and the start order.
    EXPECT_FALSE(Fill(With(DefaultRow(), {}, {"PinOrder"})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Field \"PinOrder\" not found"});
    EXPECT_EQ(Pkg().PinNumbers, (std::array<int32_t, 3>{1, 2, 3}));
}

// Catches package columns demanded although land values replace them, given land values that the
// chain recomputes, and a land column that is read without being required.
TEST_F(SOTFLControllerTest, GivenLandValuesReplacePackageColumnsAndSurviveTheChain) {
    const TColumns Lands =
        With(DefaultRow(), {{"Z", "2.5"}, {"G", "0.4"}, {"Y", "1.0"}, {"X", "0.3"}, {"C", "1.5"}},
             {"Emin", "Emax", "LPmin", "LPmax", "Bmin", "Bmax"});
    ASSERT_TRUE(Fill(Lands));
    EXPECT_TRUE(Texts().empty());
    Generator().CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 2.5L, cTight);
    EXPECT_NEAR(Fp().Gmin, 0.4L, cTight);
    EXPECT_NEAR(Fp().Yref, 1.0L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.3L, cTight);
    EXPECT_NEAR(Fp().Cref, 1.5L, cTight);

    // "Z" alone: "G" and "Y" are still required.
    EXPECT_FALSE(Fill(With(DefaultRow(), {{"Z", "2.5"}})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: Z is given, so G and Y are needed"}));
    EXPECT_TRUE(Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven);

    // Courtyard, silkscreen and assembly given; "F" without "P".
    EXPECT_FALSE(Fill(With(DefaultRow(), {{"V1", "3"},
                                          {"V2", "2.5"},
                                          {"R1", "0"},
                                          {"R2", "1"},
                                          {"A", "1"},
                                          {"B", "1.7"},
                                          {"CYExcess", "0.3"},
                                          {"F", "0.05"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: F is given, so P is needed"});
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Pkg().F, 0.05L);
    Generator().CalculateEverything();
    EXPECT_NEAR(Fp().V1ref, 3.0L, cTight);
    EXPECT_NEAR(Fp().R2ref, 1.0L, cTight);
    EXPECT_NEAR(Fp().Aref, 1.0L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 1.0L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.3L, cTight);
    EXPECT_EQ(Pkg().F, 0.05L);
}

// Catches fillet goals of a row that lacks one of them being used, a partial row dropping its land
// values, and good goals overwritten by the calculated ones.
TEST_F(SOTFLControllerTest, FilletGoalsFromTheRow) {
    const std::string Missing =
        "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet "
        "values.";
    const std::string Invalid =
        "Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";

    // Only the toe goal, no heel goal nor "G": the calculated goals, and the "X" and "C" still read.
    EXPECT_TRUE(Fill(With(DefaultRow(), {{"JTmin", "0.5"}, {"X", "0.3"}, {"C", "1.5"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{Missing});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 3);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().XmaxGiven && Fp().CrefGiven);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.2L);
    EXPECT_NEAR(Fp().Xmax, 0.3L, cTight);
    EXPECT_NEAR(Fp().Cref, 1.5L, cTight);

    // All three: the chain keeps them.
    EXPECT_TRUE(Fill(With(DefaultRow(), {{"JTmin", "0.5"}, {"JHmin", "0.1"}, {"JSmin", "0.02"}})));
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_NEAR(Fp().Zmax, 2.70L, cTight);  // 1.55 + 1.0 + 0.173 on 0.05

    // A bad goal: calculated goals, the row still good.
    EXPECT_TRUE(Fill(With(DefaultRow(), {{"JTmin", "abc"}, {"JHmin", "0.1"}, {"JSmin", "0.02"}})));
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Error: Invalid quantity \"abc\" in Real field \"JTmin\": expected a "
                                        "length in millimetres, such as 7 or 1.27",
                                        Invalid}));
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
}

// ---- Into a library of the substitute host ----

// Catches a filled generator that the batch's creation step cannot turn into a footprint.
TEST(SOTFLControllerLibraryTest, ARowBecomesAFootprintInTheLibrary) {
    hostimpl::testing::TScratchFolder Folder;
    auto Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    Client->StartServer("PCB");
    SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    {
        const std::string Path = Folder.File("sotfl.PcbLib");
        Client->OpenDocument("PCBLIB", Path);
        auto Library = GetPcbServer()->GetPCBLibraryByPath(Path);
        ASSERT_TRUE(Library);

        auto Controller = TGeneratorController::Make<TGeneratorController_SOTFL>();
        TMessageManager Messages;
        TPackage Row(1);
        for (const auto& [Name, Value] :
             With(DefaultRow(), {{"PinCount", "5"}, {"FootprintDescription", ""}}))
            Row.SetState_Value(Name, Value);
        ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        ASSERT_TRUE(
            Controller->CreateFootprintFromPackage(&Messages, "SOTFL50P160X73-5N", Library, Row, false, ""));
        EXPECT_EQ(Messages.MessageItemCount(), 0);
        auto Component = Library->GetComponentByName("SOTFL50P160X73-5N");
        ASSERT_TRUE(Component);
        int Pads = 0;
        auto Iterator = Component->GroupIterator_Create();
        for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject())
            Pads += P.As<host::IPCB_Pad>() ? 1 : 0;
        Component->GroupIterator_Destroy(Iterator);
        EXPECT_EQ(Pads, 5);
        EXPECT_EQ(Controller->Generator()->Desc(),
                  "SOTFL, 5-Leads, Body 1.60x1.60mm, Pitch 0.50mm, IPC Medium Density");
    }
    SetHostClient(nullptr);
}

}  // namespace
}  // namespace tessaly
