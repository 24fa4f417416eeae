/*
 * Checks that the interactive wizard and the batch controller build the same footprint from the
 * same package values. Each test types values into a wizard form's page widgets, finishes the
 * wizard so it writes a footprint, and destroys the form. It then fills a one-row TPackage with
 * the matching column values, hands the row to that family's controller, and saves the batch
 * footprint to a second library. Names and saved lines of the two footprints must be equal. A
 * parameterized suite drives many families from TTypedFamily tables, where each table entry holds
 * the typed pages, the controller factory and the batch row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/bqfp/GeneratorController_BQFP.h"
#include "families/capae/GeneratorController_CAPAE.h"
#include "families/cfp/GeneratorController_CFP.h"
#include "families/chip2pinsm/GeneratorController_Chip2PinSM.h"
#include "families/chiparray/GeneratorController_ChipArray.h"
#include "families/cqfp/GeneratorController_CQFP.h"
#include "families/dfn/GeneratorController_DFN.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "families/kits/dualrow/pages/PinOrderList.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"
#include "families/melfcomponents/GeneratorController_MELFComponents.h"
#include "families/moldedcomponents/GeneratorController_MoldedComponents.h"
#include "families/plcc/GeneratorController_PLCCsq.h"
#include "families/pqfn/GeneratorController_PQFN.h"
#include "families/precisionwirewound/GeneratorController_PrecisionWireWound.h"
#include "families/pson/GeneratorController_PSON.h"
#include "families/qfn/GeneratorController_QFN.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"
#include "families/qfp/GeneratorController_QFP.h"
#include "families/sodfl/GeneratorController_SODFL.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/soic/pages/SOICPages.h"
#include "families/soicj/GeneratorController_SOICJ.h"
#include "families/son/GeneratorController_SON.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "families/sot223/GeneratorController_SOT223.h"
#include "families/sot23/GeneratorController_SOT23.h"
#include "families/sot89/GeneratorController_SOT89.h"
#include "families/sotfl/GeneratorController_SOTFL.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "support/WizardAndBatch.h"
#include "ui/XPButton.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPTabs.h"
#include "ui/XPTreeList.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

using test::Make;
using test::SavedLines;
using test::TValues;
using test::TypeInto;

// Adds nothing of its own; the tests use the Folder and Client members they get from
// test::TWizardHostTest for file paths and for saving batch footprints.
class WizardMatchesBatchTest : public test::TWizardHostTest {};

// Catches the wizard and the batch computing different footprints from the same package values.
TEST_F(WizardMatchesBatchTest, TypedSOICPackageGivesTheBatchRowsFootprint) {
    // Batch column names with the same numbers that are typed into the page below. Pitch,
    // DensityLevel and AbsentPins are not typed on the page, so they are added to the row
    // separately.
    const TValues Values = {{"Hmin", "5.8"},   {"Hmax", "6.2"},  {"Amax", "1.75"}, {"A1min", "0.1"},
                            {"Emin", "3.8"},   {"Emax", "4.0"},  {"Dmin", "4.8"},  {"Dmax", "5.0"},
                            {"PinCount", "8"}, {"Bmin", "0.31"}, {"Bmax", "0.51"}, {"Lmin", "0.4"},
                            {"Lmax", "1.27"}};

    // The wizard, typed into as a user would.
    const std::string Target = Folder.File("wizard");
    // Declared outside the block so the name survives the form, which is destroyed at the block's
    // end before the batch writes and the two libraries are read.
    std::string WizardName;
    {
        // The wizard's library is read back later as Target + ".PcbLib", so Target is passed
        // without the extension.
        TForm_Tessaly Form(Target, false, true);
        // The generator for the family named in the wizard's list; a null result is caught by the
        // next assertion rather than dereferenced.
        TFootprintGenerator* Generator = test::OpenFamily(Form, "SOIC");
        ASSERT_NE(Generator, nullptr);
        // Guards against the list opening a different family whose name merely matches first.
        ASSERT_EQ(Generator->GetGeneratorName(), "SOIC");
        // Frame 0 must be the SOIC package page; dynamic_cast yields null for any other frame
        // type, and the assertion below stops the test there.
        auto* Page = dynamic_cast<TFrame_SOICPackage*>(Generator->GetFrameInformation(0).Frame);
        ASSERT_NE(Page, nullptr);
        // The page must be the shown one, or the typed keys would not reach the edits the
        // generator reads.
        ASSERT_TRUE(Page->isVisible());
        // Body first, so that no value in between is refused (that road has its own test below).
        const std::vector<std::pair<TXPEdit*, std::string>> Edits = {
            {Page->ecEmin, "3.8"}, {Page->ecEmax, "4.0"},  {Page->ecDmin, "4.8"},  {Page->ecDmax, "5.0"},
            {Page->ecHmin, "5.8"}, {Page->ecHmax, "6.2"},  {Page->ecAmax, "1.75"}, {Page->ecA1Min, "0.1"},
            {Page->edN, "8"},      {Page->ecBmin, "0.31"}, {Page->ecBmax, "0.51"}, {Page->ecLmin, "0.4"},
            {Page->ecLmax, "1.27"}};
        // Typed one edit at a time, in the vector's order, so each intermediate state of the page
        // is what a user would pass through.
        for (const auto& [Edit, Text] : Edits) TypeInto(Edit, Text);
        // Finish is clicked with the wizard itself as sender, the same path a mouse click takes.
        Form.Wizard()->OnFinishClick(Form.Wizard());
        // Without a written footprint the later reads would find nothing, so the test stops here
        // instead of comparing empty results.
        ASSERT_TRUE(Form.Flow().FootprintWritten());
        // Read while the form still exists; the name is compared with the batch's name below.
        WizardName = Generator->Footprint();
    }

    // The batch, from a row of the same values.
    TPackage Row(1);
    // Every typed value goes into the row under its batch column name, in the same units and text.
    for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
    for (const auto& [Name, Value] : TValues{{"Pitch", "1.27"}, {"DensityLevel", "N"}, {"AbsentPins", ""}})
        Row.SetState_Value(Name, Value);
    // The SOIC controller is the batch counterpart of the wizard's SOIC generator.
    auto Controller = TGeneratorController::Make<TGeneratorController_SOIC>();
    TMessageManager Messages;
    // A false result means the controller refused the row; its reasons go to Messages, which is
    // passed on to the save so the same log is used.
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    const std::string BatchPath = Folder.File("batch.PcbLib");
    // Returns the saved footprint's name, empty when nothing was saved, which the next assertion
    // rejects.
    const std::string BatchName = test::SaveBatchFootprint(*Client, *Controller, Row, Messages, BatchPath);
    ASSERT_FALSE(BatchName.empty());

    // Equal names show that both sides derived the same name from the same dimensions before the
    // contents are compared.
    EXPECT_EQ(WizardName, BatchName);
    // The non-empty check keeps two failed reads, both empty, from passing as equal.
    const auto WizardLines = SavedLines(Target + ".PcbLib", WizardName);
    ASSERT_FALSE(WizardLines.empty());
    // Every saved line of the named footprint must match, so any difference in pads, outlines or
    // attributes fails here.
    EXPECT_EQ(WizardLines, SavedLines(BatchPath, BatchName));
}

// Catches a value the calculation refuses while the user is still typing (a narrow lead span over
// the default wide body) escaping from the preview through the event loop and ending the host.
TEST_F(WizardMatchesBatchTest, RefusedValuesWhileTypingLeaveTheWizardRunning) {
    // The form lives for the whole test and is never finished; only the preview's handling of each
    // keystroke is exercised.
    TForm_Tessaly Form(Folder.File("wizard"), false, true);
    TFootprintGenerator* Generator = test::OpenFamily(Form, "SOIC");
    ASSERT_NE(Generator, nullptr);
    auto* Page = dynamic_cast<TFrame_SOICPackage*>(Generator->GetFrameInformation(0).Frame);
    ASSERT_NE(Page, nullptr);
    // With only the lead span narrowed, the body width is still the page's default, so the
    // calculation refuses the values here.
    TypeInto(Page->ecHmin, "5.8");
    TypeInto(Page->ecHmax, "6.2");
    // A refused value that escaped through the event loop would end the host and hide the form, so
    // visibility shows the wizard is still running.
    EXPECT_TRUE(Form.isVisible());
    // Typing on to a consistent narrow package makes the page valid again.
    TypeInto(Page->ecEmin, "3.8");
    TypeInto(Page->ecEmax, "4.0");
    // True only once every control on the page holds an accepted value.
    EXPECT_TRUE(Page->GetState_Controls());
}

// What the user types on one package page: edits by name, then the pin-order list (a designator
// typed on each row, or the focused row's designator moved down once), then the entries chosen in
// lists (by the list's name) and the buttons clicked (by name).
struct TTypedPage {
    // Object names of TXPEdit children on the page, each typed in the listed order.
    TValues Edits;
    // Designators in the wanted top-to-bottom order; left empty, the list's order is not touched.
    std::vector<std::string> PinOrder = {};
    // Clicks row 0 of the pin-order list and then the Down button once; applied after PinOrder.
    bool MoveFirstDesignatorDown = false;
    // Object name of a TXPComboBox and the item index set on it.
    std::vector<std::pair<std::string, int>> Choices = {};
    // Object names of widgets given a left click, such as radio buttons, after the edits and
    // choices.
    std::vector<std::string> Clicks = {};
};

// One family's whole case: the wizard entry to open, the typed pages, and the controller and row
// for the batch side.
struct TTypedFamily {
    const char* Name;  // in the wizard's list
    // Builds the batch controller; the tables pass Make<T> for the family's controller type.
    std::function<std::unique_ptr<TGeneratorController>()> MakeController;
    std::vector<TTypedPage> Pages;  // from the first page on
    TValues Row;                    // the batch row of the same values
};

// Lets gtest print a parameter as the family name in failure messages instead of as raw bytes.
void PrintTo(const TTypedFamily& Family, std::ostream* Out) { *Out << Family.Name; }

// Runs the same test body over every TTypedFamily of the instantiations below.
class TypedFamilyTest : public WizardMatchesBatchTest, public ::testing::WithParamInterface<TTypedFamily> {
protected:
    // Kept void because the ASSERT_* macros used inside need a function returning void.
    static void ArrangePinOrder(TXPTreeList* List, const TTypedPage& Page) {
        ASSERT_TRUE(List->isVisible());
        // The Up button is a sibling of the list, so it is looked up under the list's parent by
        // object name.
        auto* Up = List->parentWidget()->findChild<TXPButton*>("BitBtn_Up");
        ASSERT_NE(Up, nullptr);
        // Reads the pad designator shown in column Column_PadDesignator of a row.
        const auto Designator = [List](int Row) {
            return List->Items(Row)->Strings(TPinOrderList::Column_PadDesignator).toStdString();
        };
        // The order is not typed: each designator is moved up to its row, as a user would.
        for (int Row = 0; Row < static_cast<int>(Page.PinOrder.size()); ++Row) {
            // The search starts at Row because every row above is already in place. Example: list
            // 1,2,3 and PinOrder 3,1,2: row 0 finds "3" at 2 and takes two Up clicks giving 3,1,2;
            // rows 1 and 2 already match and take none.
            int From = Row;
            while (From < List->Count() && Designator(From) != Page.PinOrder[static_cast<size_t>(Row)])
                ++From;
            // A designator missing from the unplaced rows stops the helper, with that designator
            // in the message.
            ASSERT_LT(From, List->Count()) << Page.PinOrder[static_cast<size_t>(Row)];
            // Clicking the centre of the row's first cell selects it, so the Up clicks move that
            // row.
            QTest::mouseClick(List, Qt::LeftButton, {}, List->GetCellRect(List->Items(From), 0).center());
            // Each Up click must move the selected row up by one and keep it selected; the check
            // below proves the row reached its place.
            for (; From > Row; --From) QTest::mouseClick(Up, Qt::LeftButton);
            ASSERT_EQ(Designator(Row), Page.PinOrder[static_cast<size_t>(Row)]);
        }
        // If the list starts 1,2,3, one Down click on row 0 gives 2,1,3, the order the SOTFL batch
        // row names.
        if (Page.MoveFirstDesignatorDown) {
            QTest::mouseClick(List, Qt::LeftButton, {}, List->GetCellRect(List->Items(0), 0).center());
            // Looked up like the Up button, beside the list under the same parent.
            auto* Down = List->parentWidget()->findChild<TXPButton*>("BitBtn_Down");
            ASSERT_NE(Down, nullptr);
            QTest::mouseClick(Down, Qt::LeftButton);
        }
    }
};

// Catches a family's pages that store a typed value or a pin order in the wrong field, or a
// wizard footprint that differs from the batch's for the same package.
TEST_P(TypedFamilyTest, TypedPagesGiveTheBatchRowsFootprint) {
    // The family of this instantiation; one test instance runs per table entry.
    const TTypedFamily& Family = GetParam();
    const std::string Target = Folder.File("wizard");
    std::string WizardName;
    {
        TForm_Tessaly Form(Target, false, true);
        // Opened by its name in the wizard's list, which must equal the name the generator
        // reports.
        TFootprintGenerator* Generator = test::OpenFamily(Form, Family.Name);
        ASSERT_NE(Generator, nullptr);
        ASSERT_EQ(Generator->GetGeneratorName(), Family.Name);
        // Page Index is typed into frame Index, since each pass ends by going forward one page.
        for (size_t Index = 0; Index < Family.Pages.size(); ++Index) {
            auto* Frame =
                static_cast<QWidget*>(Generator->GetFrameInformation(static_cast<int32_t>(Index)).Frame);
            // The frame must be the shown page, which also shows the previous GoForward was
            // accepted; the failure names the page index.
            ASSERT_TRUE(Frame->isVisible()) << Index;
            const TTypedPage& Page = Family.Pages[Index];
            for (const auto& [Name, Text] : Page.Edits) {
                // Qt's findChild searches all descendants by object name, so edits nested in
                // panels on the frame are found.
                auto* Edit = Frame->findChild<TXPEdit*>(QString::fromStdString(Name));
                ASSERT_NE(Edit, nullptr) << Name;
                // Typed before the pin order, choices and clicks, so those act on a page that
                // already holds its dimensions.
                TypeInto(Edit, Text);
            }
            // The pin-order list is looked up by its object name only when there is something to
            // arrange.
            if (!Page.PinOrder.empty() || Page.MoveFirstDesignatorDown)
                ArrangePinOrder(Frame->findChild<TXPTreeList*>("TreeList_PinOrder"), Page);
            // Index here is the combo's item index and hides the page index inside this loop.
            for (const auto& [Name, Index] : Page.Choices) {
                auto* List = Frame->findChild<TXPComboBox*>(QString::fromStdString(Name));
                ASSERT_NE(List, nullptr) << Name;
                // Selects the entry by position, so a table's index depends on the list's item
                // order.
                List->SetItemIndex(Index);
            }
            for (const std::string& Name : Page.Clicks) {
                // Looked up as a plain QWidget so radio buttons and any other clickable widget can
                // be named.
                auto* Button = Frame->findChild<QWidget*>(QString::fromStdString(Name));
                ASSERT_NE(Button, nullptr) << Name;
                QTest::mouseClick(Button, Qt::LeftButton);
            }
            // Leaving the page makes the wizard read it, per the comment below; an empty
            // TTypedPage just moves past its page.
            Form.Wizard()->GoForward();
        }
        // On through the other pages, each read as it is left, to Finish on the last one.
        while (Form.Flow().IsGeneratorPage(Form.Flow().ActivePage() + 1)) Form.Wizard()->GoForward();
        // Finish must be clicked from a generator page for the footprint to come from the
        // generator.
        ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()));
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_TRUE(Form.Flow().FootprintWritten());
        // Taken before the block ends and the form is destroyed, as in the SOIC test.
        WizardName = Generator->Footprint();
    }

    TPackage Row(1);
    // Unlike the SOIC test, each family's Row lists every column itself, including Pitch,
    // DensityLevel and pin orders.
    for (const auto& [Name, Value] : Family.Row) Row.SetState_Value(Name, Value);
    // A fresh controller for this family, built by the table's factory.
    auto Controller = Family.MakeController();
    TMessageManager Messages;
    // A refused row stops the test here, with the reasons left in Messages.
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    const std::string BatchPath = Folder.File("batch.PcbLib");
    // Saved to its own library so the two footprints are read from separate files.
    const std::string BatchName = test::SaveBatchFootprint(*Client, *Controller, Row, Messages, BatchPath);
    ASSERT_FALSE(BatchName.empty());

    // Names are compared first; then the saved lines, which must be non-empty for the comparison
    // to mean anything.
    EXPECT_EQ(WizardName, BatchName);
    const auto WizardLines = SavedLines(Target + ".PcbLib", WizardName);
    ASSERT_FALSE(WizardLines.empty());
    EXPECT_EQ(WizardLines, SavedLines(BatchPath, BatchName));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SOTFamilies, TypedFamilyTest,
    ::testing::Values(
        TTypedFamily{"SOT223", Make<TGeneratorController_SOT223>,
                     {{{{"ecE1min", "3.3"}, {"ecE1max", "3.7"}, {"ecDmin", "6.3"}, {"ecDmax", "6.7"},
                        {"ecAmax", "1.8"}, {"ecA1Min", "0.02"}}},
                      {{{"ecBmin", "0.6"}, {"ecBmax", "0.88"}, {"ecb2min", "2.9"}, {"ecb2max", "3.18"},
                        {"ecLmin", "0.9"}, {"ecLmax", "1.3"}, {"ecPitch", "2.3"}, {"ecPitch1", "4.6"},
                        {"ecEmin", "6.7"}, {"ecEmax", "7.3"}, {"edNref", "4"}}}},
                     {{"Bmin", "0.6"}, {"Bmax", "0.88"}, {"B2min", "2.9"}, {"B2max", "3.18"}, {"Lmin", "0.9"},
                      {"Lmax", "1.3"}, {"Emin", "6.7"}, {"Emax", "7.3"}, {"Dmin", "6.3"}, {"Dmax", "6.7"},
                      {"E1min", "3.3"}, {"E1max", "3.7"}, {"Amax", "1.8"}, {"A1min", "0.02"}, {"PinCount", "4"},
                      {"Pitch", "2.3"}, {"Pitch1", "4.6"}, {"DensityLevel", "N"}}},
        TTypedFamily{"SOT23", Make<TGeneratorController_SOT23>,
                     {{{{"ecE1min", "1.2"}, {"ecE1max", "1.4"}, {"ecDmin", "2.8"}, {"ecDmax", "3.04"},
                        {"ecAmax", "1.12"}, {"ecA1Min", "0.01"}},
                       {"3", "1", "2"}},
                      {{{"ecBmin", "0.3"}, {"ecBmax", "0.5"}, {"ecLmin", "0.3"}, {"ecLmax", "0.6"},
                        {"ecPitch", "0.95"}, {"ecPitch1", "1.9"}, {"ecEmin", "2.1"}, {"ecEmax", "2.64"}}}},
                     {{"Bmin", "0.3"}, {"Bmax", "0.5"}, {"Lmin", "0.3"}, {"Lmax", "0.6"}, {"Emin", "2.1"},
                      {"Emax", "2.64"}, {"Dmin", "2.8"}, {"Dmax", "3.04"}, {"E1min", "1.2"}, {"E1max", "1.4"},
                      {"Amax", "1.12"}, {"A1min", "0.01"}, {"Pitch", "0.95"}, {"Pitch1", "1.9"},
                      {"PinCount", "3"}, {"DensityLevel", "N"}, {"PinOrder", "3,1,2"}}},
        TTypedFamily{"SOT143/343", Make<TGeneratorController_SOT143_343>,
                     {{{{"ecE1min", "1.2"}, {"ecE1max", "1.4"}, {"ecDmin", "2.8"}, {"ecDmax", "3.04"},
                        {"ecAmax", "1.2"}, {"ecA1Min", "0.15"}},
                       {"2", "1", "3", "4"}},
                      {{{"ecBmin", "0.37"}, {"ecBmax", "0.46"}, {"ecb2min", "0.76"}, {"ecb2max", "0.89"},
                        {"ecLmin", "0.25"}, {"ecLmax", "0.55"}, {"ecPitch", "1.92"}, {"ecPitch1", "1.72"},
                        {"ecEmin", "2.1"}, {"ecEmax", "2.64"}}}},
                     {{"Bmin", "0.37"}, {"Bmax", "0.46"}, {"B2min", "0.76"}, {"B2max", "0.89"}, {"Lmin", "0.25"},
                      {"Lmax", "0.55"}, {"Emin", "2.1"}, {"Emax", "2.64"}, {"Dmin", "2.8"}, {"Dmax", "3.04"},
                      {"E1min", "1.2"}, {"E1max", "1.4"}, {"Amax", "1.2"}, {"A1min", "0.15"}, {"Pitch", "1.92"},
                      {"DensityLevel", "N"}, {"PackageType", "143"}, {"Pitch1", "1.72"}, {"PinOrder", "2,1,3,4"},
                      {"LargePinLocation", "2"}}},
        TTypedFamily{"SOTFL", Make<TGeneratorController_SOTFL>,
                     {{{{"ecE1min", "0.83"}, {"ecE1max", "0.93"}, {"ecDmin", "1.55"}, {"ecDmax", "1.65"},
                        {"ecAmax", "0.73"}},
                       {},
                       true},
                      {{{"ecBmin", "0.23"}, {"ecBmax", "0.25"}, {"ecLmin", "0.42"}, {"ecLmax", "0.46"},
                        {"ecPitch", "0.5"}, {"ecEmin", "1.55"}, {"ecEmax", "1.65"}}}},
                     {{"Bmin", "0.23"}, {"Bmax", "0.25"}, {"LPmin", "0.42"}, {"LPmax", "0.46"}, {"Emin", "1.55"},
                      {"Emax", "1.65"}, {"Dmin", "1.55"}, {"Dmax", "1.65"}, {"E1min", "0.83"}, {"E1max", "0.93"},
                      {"Amax", "0.73"}, {"Amin", "0.63"}, {"Pitch", "0.5"}, {"PinCount", "3"},
                      {"DensityLevel", "N"}, {"PinOrder", "2,1,3"}}}),
    [](const ::testing::TestParamInfo<TTypedFamily>& Info) {
        // gtest parameter names may hold only letters, digits and underscores, so the wizard name
        // is trimmed.
        std::string Name = Info.param.Name;
        // Cuts at the first '/', so "SOT143/343" becomes "SOT143"; for names without '/', find
        // gives npos and the whole name is kept.
        return Name.substr(0, Name.find('/'));
    });

// The two-terminal and array families, with their kinds and polarity pins chosen.
INSTANTIATE_TEST_SUITE_P(
    TwoTerminalFamilies, TypedFamilyTest,
    ::testing::Values(
        TTypedFamily{"CHIP", Make<TGeneratorController_Chip2PinSM>,
                     {{{{"ecLmax", "1.75"}, {"ecLmin", "1.45"}, {"ecWmax", "0.95"}, {"ecWmin", "0.65"},
                        {"ecTmax", "0.5"}, {"ecTmin", "0.2"}, {"ecAmax", "0.9"}},
                       {}, false, {{"ComboBox_PackageType", 3}}, {"RadioButton_Pin2Positive"}}},
                     {{"PackageType", "D"}, {"PolarityPin", "2"}, {"DensityLevel", "N"}, {"Lmin", "1.45"},
                      {"Lmax", "1.75"}, {"Wmin", "0.65"}, {"Wmax", "0.95"}, {"Tmin", "0.2"}, {"Tmax", "0.5"},
                      {"Amax", "0.9"}}},
        // The concave shape's example body, then its terminations typed.
        TTypedFamily{"Chip Array", Make<TGeneratorController_ChipArray>,
                     {{{}, {}, false, {{"cbHullSideType", 1}}},
                      {{{"ecBmin", "0.2"}, {"ecBmax", "0.4"}, {"ecLmin", "0.15"}, {"ecLmax", "0.35"},
                        {"ecPitchE", "0.8"}, {"ecPinCount", "8"}}}},
                     {{"PackageType", "Concave"}, {"DensityLevel", "N"}, {"Dmin", "3.0"}, {"Dmax", "3.4"},
                      {"Emin", "1.4"}, {"Emax", "1.8"}, {"Bmin", "0.2"}, {"Bmax", "0.4"}, {"B1min", "0"},
                      {"B1max", "0"}, {"Lmin", "0.15"}, {"Lmax", "0.35"}, {"Amin", "0"}, {"Amax", "0.6"},
                      {"PinCount", "8"}, {"Pitch", "0.8"}}},
        TTypedFamily{"MOLDED", Make<TGeneratorController_MoldedComponents>,
                     {{{{"ecLmax", "3.7"}, {"ecLmin", "3.3"}, {"ecWmax", "3.0"}, {"ecWmin", "2.6"},
                        {"ecTmin", "0.5"}, {"ecTmax", "1.1"}, {"ecTWmax", "2.3"}, {"ecTWmin", "2.1"},
                        {"ecAmax", "2.1"}},
                       {}, false, {}, {"RadioButton_Pin1Positive"}}},
                     {{"PackageType", "C"}, {"PolarityPin", "1"}, {"DensityLevel", "N"}, {"Lmin", "3.3"},
                      {"Lmax", "3.7"}, {"Wmin", "2.6"}, {"Wmax", "3.0"}, {"Tmin", "0.5"}, {"Tmax", "1.1"},
                      {"TWmin", "2.1"}, {"TWmax", "2.3"}, {"Amax", "2.1"}}},
        TTypedFamily{"MELF", Make<TGeneratorController_MELFComponents>,
                     {{{{"ecLmin", "3.3"}, {"ecLmax", "3.7"}, {"ecWmin", "1.45"}, {"ecWmax", "1.65"},
                        {"ecTmin", "0.25"}, {"ecTmax", "0.5"}},
                       {}, false, {{"ComboBox_PackageType", 0}}, {"RadioButton_Pin2Cathode"}}},
                     {{"PackageType", "D"}, {"Cathode", "2"}, {"DensityLevel", "N"}, {"Lmin", "3.3"},
                      {"Lmax", "3.7"}, {"Wmin", "1.45"}, {"Wmax", "1.65"}, {"Tmin", "0.25"}, {"Tmax", "0.5"}}},
        TTypedFamily{"WIRE WOUND", Make<TGeneratorController_PrecisionWireWound>,
                     {{{{"ecLmin", "1.8"}, {"ecLmax", "2.3"}, {"ecWmin", "1.4"}, {"ecWmax", "1.75"},
                        {"ecTmin", "0.25"}, {"ecTmax", "0.5"}, {"ecTWmin", "1.0"}, {"ecTWmax", "1.25"},
                        {"ecAmax", "1.52"}},
                       {}, false, {}, {"RadioButton_Pin1Positive"}}},
                     {{"PolarityPin", "1"}, {"DensityLevel", "N"}, {"Lmin", "1.8"}, {"Lmax", "2.3"},
                      {"Wmin", "1.4"}, {"Wmax", "1.75"}, {"Tmin", "0.25"}, {"Tmax", "0.5"}, {"TWmin", "1.0"},
                      {"TWmax", "1.25"}, {"Amax", "1.52"}}},
        TTypedFamily{"CAPAE", Make<TGeneratorController_CAPAE>,
                     {{{{"ecLmax", "7.6"}, {"ecLmin", "7.0"}, {"ecL1max", "6.75"}, {"ecL1min", "6.45"},
                        {"ecWmax", "6.75"}, {"ecWmin", "6.45"}, {"ecTmin", "1.7"}, {"ecTmax", "2.1"},
                        {"ecTWmin", "0.55"}, {"ecTWmax", "0.85"}, {"ecDmax", "6.5"}, {"ecDmin", "6.1"},
                        {"ecAmax", "5.7"}}},
                      {},
                      {{}, {}, false, {{"cbDensityLevel", 1}}}},
                     {{"DensityLevel", "N"}, {"Lmin", "7.0"}, {"Lmax", "7.6"}, {"L1min", "6.45"}, {"L1max", "6.75"},
                      {"Wmin", "6.45"}, {"Wmax", "6.75"}, {"Tmin", "1.7"}, {"Tmax", "2.1"}, {"TWmin", "0.55"},
                      {"TWmax", "0.85"}, {"Dmin", "6.1"}, {"Dmax", "6.5"}, {"Amax", "5.7"}}},
        TTypedFamily{"SODFL", Make<TGeneratorController_SODFL>,
                     {{{{"ecE1min", "2.5"}, {"ecE1max", "2.8"}, {"ecDmin", "1.5"}, {"ecDmax", "1.8"},
                        {"ecBmin", "0.8"}, {"ecBmax", "1.0"}, {"ecLmin", "0.4"}, {"ecLmax", "0.8"},
                        {"ecEmin", "3.4"}, {"ecEmax", "3.8"}, {"ecAmax", "1.1"}}}},
                     {{"DensityLevel", "N"}, {"Bmin", "0.8"}, {"Bmax", "1.0"}, {"Lmin", "0.4"}, {"Lmax", "0.8"},
                      {"Emin", "3.4"}, {"Emax", "3.8"}, {"Dmin", "1.5"}, {"Dmax", "1.8"}, {"E1min", "2.5"},
                      {"E1max", "2.8"}, {"Amax", "1.1"}}}),
    [](const ::testing::TestParamInfo<TTypedFamily>& Info) {
        // Copied so the parameter's name stays as typed in the wizard's list.
        std::string Name = Info.param.Name;
        // Spaces are not allowed in test names: "Chip Array" becomes "ChipArray" and "WIRE WOUND"
        // becomes "WIREWOUND".
        Name.erase(std::remove(Name.begin(), Name.end(), ' '), Name.end());
        return Name;
    });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NoLeadFamilies, TypedFamilyTest,
    ::testing::Values(
        TTypedFamily{"QFN", Make<TGeneratorController_QFN>,
                     {{{{"ecEmin", "2.9"}, {"ecEmax", "3.1"}, {"ecDmin", "2.9"}, {"ecDmax", "3.1"},
                        {"ecAmax", "0.8"}, {"ecA1Min", "0"}}},
                      {{{"edNEref", "4"}, {"edNDref", "4"}, {"ecPitchE", "0.5"}, {"ecPitchD", "0.5"},
                        {"ecBmin", "0.18"}, {"ecBmax", "0.3"}, {"ecLmin", "0.3"}, {"ecLmax", "0.5"},
                        {"ecE2min", "1.3"}, {"ecE2max", "1.5"}, {"ecD2min", "1.3"}, {"ecD2max", "1.5"},
                        {"ecA3min", "0.2"}, {"ecA3max", "0.2"}}}},
                     {{"DensityLevel", "N"}, {"PinCountE", "4"}, {"PinCountD", "4"}, {"PitchE", "0.5"},
                      {"PitchD", "0.5"}, {"Emin", "2.9"}, {"Emax", "3.1"}, {"Dmin", "2.9"}, {"Dmax", "3.1"},
                      {"Lmin", "0.3"}, {"Lmax", "0.5"}, {"Bmin", "0.18"}, {"Bmax", "0.3"}, {"Amax", "0.8"},
                      {"A1min", "0"}, {"cmin", "0.2"}, {"cmax", "0.2"}, {"E2min", "1.3"}, {"E2max", "1.5"},
                      {"D2min", "1.3"}, {"D2max", "1.5"}, {"Pin1", "S2"}}},
        TTypedFamily{"PQFN", Make<TGeneratorController_PQFN>,
                     {{{{"ecEmin", "2.9"}, {"ecEmax", "3.1"}, {"ecDmin", "2.9"}, {"ecDmax", "3.1"},
                        {"ecAmax", "0.9"}, {"ecA1Min", "0"}}},
                      {{{"edNEref", "4"}, {"edNDref", "4"}, {"ecPitchE", "0.5"}, {"ecPitchD", "0.5"},
                        {"ecBmin", "0.18"}, {"ecBmax", "0.3"}, {"ecLmin", "0.3"}, {"ecLmax", "0.5"},
                        {"ecL1min", "0.05"}, {"ecL1max", "0.1"}, {"ecE2min", "1.2"}, {"ecE2max", "1.4"},
                        {"ecD2min", "1.2"}, {"ecD2max", "1.4"}}}},
                     {{"DensityLevel", "N"}, {"PinCountE", "4"}, {"PinCountD", "4"}, {"PitchE", "0.5"},
                      {"PitchD", "0.5"}, {"Emin", "2.9"}, {"Emax", "3.1"}, {"Dmin", "2.9"}, {"Dmax", "3.1"},
                      {"Lmin", "0.3"}, {"Lmax", "0.5"}, {"L1min", "0.05"}, {"L1max", "0.1"}, {"Bmin", "0.18"},
                      {"Bmax", "0.3"}, {"Amax", "0.9"}, {"A1min", "0"}, {"E2min", "1.2"}, {"E2max", "1.4"},
                      {"D2min", "1.2"}, {"D2max", "1.4"}, {"Pin1", "S2"}}},
        TTypedFamily{"QFN-2ROW", Make<TGeneratorController_QFN2ROW>,
                     {{{{"ecDmin", "8.8"}, {"ecDmax", "9.2"}, {"ecAmax", "1"}, {"ecA1Min", "0"},
                        {"ecNref", "96"}}},
                      {{{"ecBmin", "0.25"}, {"ecBmax", "0.33"}, {"ecLmin", "0.4"}, {"ecLmax", "0.6"},
                        {"ecPitch", "0.5"}, {"ecPitch1", "1"}, {"ecD2min", "3.4"}, {"ecD2max", "3.6"}}}},
                     {{"DensityLevel", "N"}, {"PinCount", "96"}, {"Pitch", "0.5"}, {"RowSpacing", "1"},
                      {"Dmin", "8.8"}, {"Dmax", "9.2"}, {"Lmin", "0.4"}, {"Lmax", "0.6"}, {"Bmin", "0.25"},
                      {"Bmax", "0.33"}, {"Amax", "1"}, {"A1min", "0"}, {"D2min", "3.4"}, {"D2max", "3.6"}}},
        TTypedFamily{"SON", Make<TGeneratorController_SON>,
                     {{{{"ecEmin", "1.9"}, {"ecEmax", "2.1"}, {"ecDmin", "1.9"}, {"ecDmax", "2.1"},
                        {"ecAmax", "0.8"}, {"ecA1Min", "0"}, {"ecCount", "6"}}},
                      {{{"ecBmin", "0.25"}, {"ecBmax", "0.35"}, {"ecLmin", "0.2"}, {"ecLmax", "0.3"},
                        {"ecPitchE", "0.65"}, {"ecE2min", "0.9"}, {"ecE2max", "1.1"}, {"ecD2min", "1.5"},
                        {"ecD2max", "1.7"}}}},
                     {{"DensityLevel", "N"}, {"PinCount", "6"}, {"Pitch", "0.65"}, {"Emin", "1.9"},
                      {"Emax", "2.1"}, {"Dmin", "1.9"}, {"Dmax", "2.1"}, {"Lmin", "0.2"}, {"Lmax", "0.3"},
                      {"Bmin", "0.25"}, {"Bmax", "0.35"}, {"Amax", "0.8"}, {"A1min", "0"}, {"E2min", "0.9"},
                      {"E2max", "1.1"}, {"D2min", "1.5"}, {"D2max", "1.7"}, {"AbsentPins", ""}}},
        TTypedFamily{"PSON", Make<TGeneratorController_PSON>,
                     {{{{"ecEmin", "1.9"}, {"ecEmax", "2.1"}, {"ecDmin", "1.9"}, {"ecDmax", "2.1"},
                        {"ecAmax", "0.8"}, {"ecA1Min", "0"}, {"ecCount", "8"}}},
                      {{{"ecBmin", "0.18"}, {"ecBmax", "0.3"}, {"ecLmin", "0.25"}, {"ecLmax", "0.45"},
                        {"ecL1min", "0"}, {"ecL1max", "0.1"}, {"ecPitchE", "0.5"}, {"ecE2min", "0.5"},
                        {"ecE2max", "0.7"}, {"ecD2min", "1.1"}, {"ecD2max", "1.3"}}}},
                     {{"DensityLevel", "N"}, {"PinCount", "8"}, {"Pitch", "0.5"}, {"Emin", "1.9"},
                      {"Emax", "2.1"}, {"Dmin", "1.9"}, {"Dmax", "2.1"}, {"Lmin", "0.25"}, {"Lmax", "0.45"},
                      {"L1min", "0"}, {"L1max", "0.1"}, {"Bmin", "0.18"}, {"Bmax", "0.3"}, {"Amax", "0.8"},
                      {"A1min", "0"}, {"E2min", "0.5"}, {"E2max", "0.7"}, {"D2min", "1.1"}, {"D2max", "1.3"},
                      {"AbsentPins", ""}}},
        TTypedFamily{"DFN", Make<TGeneratorController_DFN>,
                     {{{{"ecEmin", "0.95"}, {"ecEmax", "1.05"}, {"ecDmin", "0.55"}, {"ecDmax", "0.65"},
                        {"ecAmax", "0.45"}, {"ecA1Min", "0"}}},
                      {{{"ecB1min", "0.1"}, {"ecB1max", "0.2"}, {"ecL1min", "0.2"}, {"ecL1max", "0.3"},
                        {"ecB2min", "0.45"}, {"ecB2max", "0.55"}, {"ecL2min", "0.2"}, {"ecL2max", "0.3"},
                        {"ecPitch", "0.35"}, {"ecPitch1", "0.65"}, {"ecPitch2", "0.325"}}}},
                     {{"DensityLevel", "N"}, {"PinCount", "3"}, {"Emin", "0.95"}, {"Emax", "1.05"},
                      {"Dmin", "0.55"}, {"Dmax", "0.65"}, {"b1min", "0.1"}, {"b1max", "0.2"}, {"L1min", "0.2"},
                      {"L1max", "0.3"}, {"b2min", "0.45"}, {"b2max", "0.55"}, {"L2min", "0.2"}, {"L2max", "0.3"},
                      {"Amax", "0.45"}, {"Amin", "0.35"}, {"A1max", "0.05"}, {"A1min", "0"}, {"e1", "0.65"},
                      {"e2", "0.325"}, {"e", "0.35"}}}),
    [](const ::testing::TestParamInfo<TTypedFamily>& Info) {
        std::string Name = Info.param.Name;
        // The hyphen is not allowed in a test name, so only "QFN-2ROW" is renamed; the other names
        // here are used as they are.
        return Name == "QFN-2ROW" ? std::string("QFN2ROW") : Name;
    });
// clang-format on

// The quad, flat-pack, J-lead, castellated and tab families: a package typed into their package
// pages, each row the batch's list of the same package (with a body typed once, its minimum equals
// its maximum; BQFP and SOJ start at density level A).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    QuadFamilies, TypedFamilyTest,
    ::testing::Values(
        TTypedFamily{"PQFP", Make<TGeneratorController_QFP>,
                     {{{{"ecAmax", "3.4"}, {"ecA1Min", "0.25"}, {"ecEmin", "16.9"}, {"ecEmax", "17.5"},
                        {"ecDmin", "22.9"}, {"ecDmax", "23.5"}}},
                      {{{"ecBmin", "0.3"}, {"ecBmax", "0.45"}, {"ecLmin", "0.73"}, {"ecLmax", "1.03"},
                        {"ecPitch", "0.8"}, {"ecE1min", "13.9"}, {"ecE1max", "14.1"}, {"ecD1min", "19.9"},
                        {"ecD1max", "20.1"}, {"edNEref", "16"}, {"edNDref", "24"}}}},
                     {{"PinCountE", "16"}, {"PinCountD", "24"}, {"Pitch", "0.8"}, {"Emin", "16.9"}, {"Emax", "17.5"},
                      {"Dmin", "22.9"}, {"Dmax", "23.5"}, {"Lmin", "0.73"}, {"Lmax", "1.03"}, {"Bmin", "0.3"},
                      {"Bmax", "0.45"}, {"E1min", "13.9"}, {"E1max", "14.1"}, {"D1min", "19.9"}, {"D1max", "20.1"},
                      {"Amax", "3.4"}, {"A1min", "0.25"}, {"Pin1", "S2"}, {"DensityLevel", "N"}}},
        TTypedFamily{"BQFP", Make<TGeneratorController_BQFP>,
                     {{{{"ecDmin", "15.24"}, {"ecDmax", "15.5"}, {"ecAmax", "4.06"}, {"ecA1Min", "0.51"}}},
                      {{{"ecBmin", "0.2"}, {"ecBmax", "0.3"}, {"ecLmin", "0.51"}, {"ecLmax", "0.76"},
                        {"ecPitch", "0.635"}, {"ecD1min", "12.57"}, {"ecD1max", "12.83"}, {"edNref", "68"}}}},
                     {{"PinCount", "68"}, {"Pitch", "0.635"}, {"Dmin", "15.24"}, {"Dmax", "15.5"}, {"Lmin", "0.51"},
                      {"Lmax", "0.76"}, {"Bmin", "0.2"}, {"Bmax", "0.3"}, {"D1min", "12.57"}, {"D1max", "12.83"},
                      {"Amax", "4.06"}, {"A1min", "0.51"}, {"Pin1", "S"}, {"DensityLevel", "M"}}},
        TTypedFamily{"CQFP", Make<TGeneratorController_CQFP>,
                     {{{{"ecAmax", "3.3"}, {"ecA1Min", "0.25"}, {"ecD1min", "16.3"}, {"ecD1max", "16.7"}}},
                      {{{"ecBmin", "0.38"}, {"ecBmax", "0.51"}, {"ecPitch", "1.27"}, {"edNref", "44"}}}},
                     {{"PinCount", "44"}, {"Pitch", "1.27"}, {"Bmin", "0.38"}, {"Bmax", "0.51"}, {"D1min", "16.3"},
                      {"D1max", "16.7"}, {"Amax", "3.3"}, {"A1min", "0.25"}, {"Pin1", "S"}, {"DensityLevel", "N"}}},
        TTypedFamily{"CFP", Make<TGeneratorController_CFP>,
                     {{{{"ecAmax", "2.03"}, {"ecA1Min", "0.1"}, {"ecE1max", "6.6"}, {"ecDmax", "6.6"},
                        {"ecAbsentPins", "3,8"}}},
                      {{{"ecBmin", "0.38"}, {"ecBmax", "0.48"}, {"ecPitch", "1.27"}, {"edNref", "10"}}}},
                     {{"PinCount", "10"}, {"Pitch", "1.27"}, {"Dmin", "6.6"}, {"Dmax", "6.6"}, {"E1min", "6.6"},
                      {"E1max", "6.6"}, {"Bmin", "0.38"}, {"Bmax", "0.48"}, {"Amax", "2.03"}, {"A1min", "0.1"},
                      {"AbsentPins", "3,8"}, {"DensityLevel", "N"}}},
        TTypedFamily{"SOJ", Make<TGeneratorController_SOICJ>,
                     {{{{"ecEmin", "8.38"}, {"ecEmax", "8.76"}, {"ecE1max", "7.75"}, {"ecDmax", "12.95"},
                        {"ecAmax", "3.76"}, {"ecA1Min", "0.64"}, {"ecBmin", "0.38"}, {"ecBmax", "0.51"},
                        {"ecLmin", "1.52"}, {"ecLmax", "2.04"}, {"edN", "20"}, {"ecPitch", "1.27"}}}},
                     {{"PinCount", "20"}, {"Pitch", "1.27"}, {"Emin", "8.38"}, {"Emax", "8.76"}, {"Lmin", "1.52"},
                      {"Lmax", "2.04"}, {"Bmin", "0.38"}, {"Bmax", "0.51"}, {"E1min", "7.75"}, {"E1max", "7.75"},
                      {"Dmin", "12.95"}, {"Dmax", "12.95"}, {"Amax", "3.76"}, {"A1min", "0.64"}, {"AbsentPins", ""},
                      {"DensityLevel", "M"}}},
        TTypedFamily{"PLCC", Make<TGeneratorController_PLCCsq>,
                     {{{{"ecAmax", "4.57"}, {"ecA1Min", "0.51"}, {"ecD1min", "8.89"}, {"ecD1max", "9.04"},
                        {"ecE1min", "8.89"}, {"ecE1max", "9.04"}}},
                      {{{"ecBmin", "0.33"}, {"ecBmax", "0.53"}, {"ecLmin", "1.5"}, {"ecLmax", "2"}, {"ecPitch", "1.27"},
                        {"ecDmin", "9.78"}, {"ecDmax", "10.03"}, {"ecEmin", "9.78"}, {"ecEmax", "10.03"},
                        {"edNref", "5"}, {"eeNref", "5"}}}},
                     {{"PinCountE", "5"}, {"PinCountD", "5"}, {"Pitch", "1.27"}, {"Emin", "9.78"}, {"Emax", "10.03"},
                      {"Dmin", "9.78"}, {"Dmax", "10.03"}, {"Lmin", "1.5"}, {"Lmax", "2"}, {"Bmin", "0.33"},
                      {"Bmax", "0.53"}, {"E1min", "8.89"}, {"E1max", "9.04"}, {"D1min", "8.89"}, {"D1max", "9.04"},
                      {"Amax", "4.57"}, {"A1min", "0.51"}, {"Pin1", "C"}, {"DensityLevel", "N"}}},
        TTypedFamily{"LCC", Make<TGeneratorController_LeadlessCC>,
                     {{{{"ecEmin", "8.69"}, {"ecEmax", "9.09"}, {"ecDmin", "8.69"}, {"ecDmax", "9.09"},
                        {"ecA1max", "2.29"}, {"ecAmax", "1.91"}}},
                      {{{"ecBmin", "0.56"}, {"ecBmax", "0.71"}, {"ecLmin", "1.15"}, {"ecLmax", "1.39"},
                        {"ecL1min", "1.96"}, {"ecL1max", "2.36"}, {"ecPitch", "1.27"}, {"edNDref", "5"},
                        {"edNEref", "5"}}}},
                     {{"PinCountE", "5"}, {"PinCountD", "5"}, {"Pitch", "1.27"}, {"Emin", "8.69"}, {"Emax", "9.09"},
                      {"Dmin", "8.69"}, {"Dmax", "9.09"}, {"Lmin", "1.15"}, {"Lmax", "1.39"}, {"L1min", "1.96"},
                      {"L1max", "2.36"}, {"Bmin", "0.56"}, {"Bmax", "0.71"}, {"A2max", "1.91"}, {"Amax", "2.29"},
                      {"Pin1", "C1"}, {"DensityLevel", "N"}}},
        TTypedFamily{"DPAK", Make<TGeneratorController_DPAK>,
                     {{{{"ecHmin", "9.4"}, {"ecHmax", "10.4"}, {"ecEmax", "6.73"}, {"ecDmax", "6.22"},
                        {"ecAmax", "2.39"}, {"ecA1Min", "0"}}},
                      {{{"ecBmin", "0.64"}, {"ecBmax", "0.89"}, {"ecLmin", "1.4"}, {"ecLmax", "1.78"},
                        {"ecB3min", "4.95"}, {"ecB3max", "5.46"}, {"ecD1min", "5.21"}, {"ecD1max", "5.71"},
                        {"ecL3min", "0.89"}, {"ecE", "2.29"}}}},
                     {{"PinCount", "4"}, {"TabNumber", "4"}, {"TrimmedPins", "2"}, {"Pitch", "2.29"}, {"Hmin", "9.4"},
                      {"Hmax", "10.4"}, {"Bmin", "0.64"}, {"Bmax", "0.89"}, {"Lmin", "1.4"}, {"Lmax", "1.78"},
                      {"Dmin", "6.2"}, {"Dmax", "6.22"}, {"Emin", "6.72"}, {"Emax", "6.73"}, {"L2min", "5.21"},
                      {"L2max", "5.71"}, {"B2min", "4.95"}, {"B2max", "5.46"}, {"L3min", "0.89"}, {"Amax", "2.39"},
                      {"A1min", "0"}, {"DensityLevel", "N"}}},
        TTypedFamily{"SOT89", Make<TGeneratorController_SOT89>,
                     {{{{"ecEmin", "2.4"}, {"ecEmax", "2.6"}, {"ecDmin", "4.4"}, {"ecDmax", "4.6"}, {"ecAmax", "1.5"}}},
                      {{{"ecHmin", "4"}, {"ecHmax", "4.25"}, {"ecBmin", "0.38"}, {"ecBmax", "0.48"}, {"ecB1min", "0.45"},
                        {"ecB1max", "0.55"}, {"ecD1min", "1.6"}, {"ecD1max", "1.8"}, {"ecLmin", "0.8"},
                        {"ecLmax", "1.2"}, {"ecH1min", "2.5"}, {"ecH1max", "2.8"}, {"ecPitch", "1.5"}}}},
                     {{"PinCount", "3"}, {"PinOrder", ""}, {"Pitch", "1.5"}, {"Hmin", "4"}, {"Hmax", "4.25"}, {"H1min", "2.5"},
                      {"H1max", "2.8"}, {"Lmin", "0.8"}, {"Lmax", "1.2"}, {"Bmin", "0.38"}, {"Bmax", "0.48"},
                      {"B1min", "0.45"}, {"B1max", "0.55"}, {"Dmin", "4.4"}, {"Dmax", "4.6"}, {"D1min", "1.6"},
                      {"D1max", "1.8"}, {"Emin", "2.4"}, {"Emax", "2.6"}, {"Amax", "1.5"}, {"DensityLevel", "N"}}}),
    [](const ::testing::TestParamInfo<TTypedFamily>& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace tessaly
