// The grid-array families through the wizard as a user fills their pages (the package, the layout
// with its lists and up-down buttons, the land), finished into a library and compared with the
// footprint the batch makes from a package row of the same values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/bga/GeneratorController_BGA.h"
#include "families/common/pages/PageKit.h"
#include "families/lga/GeneratorController_LGA.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "support/WizardAndBatch.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"
#include "ui/XPTabs.h"
#include "ui/XPUpDown.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

using test::SavedLines;
using TValues = std::vector<std::pair<std::string, std::string>>;

// The package as typed on the first page and as a package list gives it.
struct TGridPackage {
    const char *Dmin, *Dmax, *Emin, *Emax, *Amax, *A1min, *Pitch, *Bnom;
    const char *Rows, *Columns, *D1ave, *E1ave, *PinCount;
};

struct TGridArrayCase {
    const char* Name;
    const char* Family;  // "BGA" or "LGA"
    TGridPackage Package;
    // The layout page: the lists' entries and the up-down buttons pressed (by name, how often).
    int GridType, MatrixType;
    std::vector<std::pair<const char*, int>> Steps;
    // The land page. BGA: the option's radio button (none: the reduction) and the percentage typed
    // (none: the one shown). LGA: the periphery typed after clearing "Use default values" (none:
    // the default), and the rectangular pad shape.
    const char* LandOption;
    const char* Percentage;
    const char* Periphery;
    bool Rectangular;
    // The batch row's own columns beside the package's (a plain full grid unless they say otherwise).
    TValues Row;
    int Balls;
};

void PrintTo(const TGridArrayCase& Case, std::ostream* Out) { *Out << Case.Name; }

class WizardGridArrayTest : public test::TWizardHostTest,
                            public ::testing::WithParamInterface<TGridArrayCase> {
protected:
    static void Type(QWidget* Page, const char* Name, const char* Text) {
        auto* Edit = Page->findChild<TXPEdit*>(Name);
        ASSERT_NE(Edit, nullptr) << Name;
        test::TypeInto(Edit, Text);
    }

    template <class T>
    static void Click(QWidget* Page, const char* Name) {
        auto* Control = Page->findChild<T*>(Name);
        ASSERT_NE(Control, nullptr) << Name;
        ASSERT_TRUE(Control->isEnabled()) << Name;
        QTest::mouseClick(Control, Qt::LeftButton);
    }
};

// Catches a page that stores a typed value, a list entry or a step count in the wrong field, a
// ball map not rebuilt from the layout chosen, and a wizard footprint that differs from the batch's
// for the same package.
TEST_P(WizardGridArrayTest, FilledPagesGiveTheBatchRowsFootprint) {
    const TGridArrayCase& Case = GetParam();
    const TGridPackage& Pkg = Case.Package;
    const std::string Target = Folder.File("wizard");
    std::string WizardName;
    {
        TForm_Tessaly Form(Target, false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, Case.Family);
        ASSERT_NE(Generator, nullptr);
        ASSERT_EQ(Generator->GetGeneratorName(), Case.Family);
        auto Page = [Generator](int32_t Index) {
            auto* Frame = static_cast<QWidget*>(Generator->GetFrameInformation(Index).Frame);
            EXPECT_TRUE(Frame->isVisible()) << Index;
            return Frame;
        };

        QWidget* Package = Page(0);
        // The count after the grid; a value refused in between only warns.
        const std::pair<const char*, const char*> Edits[] = {
            {"ecDmax", Pkg.Dmax},  {"ecDmin", Pkg.Dmin},       {"ecEmax", Pkg.Emax},   {"ecEmin", Pkg.Emin},
            {"ecAmax", Pkg.Amax},  {"ecA1Min", Pkg.A1min},     {"ecPitch", Pkg.Pitch}, {"ecBnom", Pkg.Bnom},
            {"edRows", Pkg.Rows},  {"edColumns", Pkg.Columns}, {"ecD1ave", Pkg.D1ave}, {"ecE1ave", Pkg.E1ave},
            {"edNp", Pkg.PinCount}};
        for (const auto& [Name, Text] : Edits) Type(Package, Name, Text);
        Form.Wizard()->GoForward();

        QWidget* Layout = Page(1);
        Layout->findChild<TXPComboBox*>("cbGridType")->SetItemIndex(Case.GridType);
        Layout->findChild<TXPComboBox*>("cbMatrixType")->SetItemIndex(Case.MatrixType);
        for (const auto& [Name, Times] : Case.Steps) {
            auto* UpDown = Layout->findChild<TXPUpDown*>(Name);
            ASSERT_NE(UpDown, nullptr) << Name;
            for (int I = 0; I < Times; ++I)
                QTest::mouseClick(UpDown, Qt::LeftButton, {}, UpDown->UpRect().center());
        }
        Form.Wizard()->GoForward();

        QWidget* Land = Page(2);
        if (Case.LandOption != nullptr) Click<TXPRadioButton>(Land, Case.LandOption);
        if (Case.Percentage != nullptr) Type(Land, "edReduction", Case.Percentage);
        if (Case.Periphery != nullptr) {
            Click<TXPCheckBox>(Land, "checkbox_Fillets");
            Type(Land, "ecPeriphery", Case.Periphery);
        }
        if (Case.Rectangular) Click<TXPRadioButton>(Land, "rbRectangularPad");

        // On through the other pages, each read as it is left, to Finish on the last one.
        while (Form.Flow().IsGeneratorPage(Form.Flow().ActivePage() + 1)) Form.Wizard()->GoForward();
        ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()));
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_TRUE(Form.Flow().FootprintWritten());
        WizardName = Generator->Footprint();
    }

    TPackage Row(1);
    const TValues PackageColumns = {
        {"Dmin", Pkg.Dmin},         {"Dmax", Pkg.Dmax},       {"Emin", Pkg.Emin},   {"Emax", Pkg.Emax},
        {"Amax", Pkg.Amax},         {"A1min", Pkg.A1min},     {"Pitch", Pkg.Pitch}, {"Bnom", Pkg.Bnom},
        {"Rows", Pkg.Rows},         {"Columns", Pkg.Columns}, {"D1ave", Pkg.D1ave}, {"E1ave", Pkg.E1ave},
        {"PinCount", Pkg.PinCount}, {"DensityLevel", "N"},    {"GridType", "P"},    {"MatrixType", "F"}};
    TValues Columns = Case.Row;
    for (const auto& Column : PackageColumns)
        if (std::none_of(Columns.begin(), Columns.end(),
                         [&](const auto& C) { return C.first == Column.first; }))
            Columns.push_back(Column);
    for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
    Row.SetState_Value("Nmax", std::to_string(std::stoi(Pkg.Rows) * std::stoi(Pkg.Columns)));
    std::unique_ptr<TGeneratorController> Controller =
        Case.Family == std::string("BGA") ? TGeneratorController::Make<TGeneratorController_BGA>()
                                          : TGeneratorController::Make<TGeneratorController_LGA>();
    TMessageManager Messages;
    const bool Filled = Controller->FillGeneratorFromPackage(&Messages, Row);
    ASSERT_EQ(Messages.MessageItemCount(), 0) << Messages.GetLastMessage();
    ASSERT_TRUE(Filled);
    const std::string BatchPath = Folder.File("batch.PcbLib");
    const std::string BatchName = test::SaveBatchFootprint(*Client, *Controller, Row, Messages, BatchPath);
    ASSERT_FALSE(BatchName.empty());

    EXPECT_EQ(WizardName, BatchName);
    const auto WizardLines = SavedLines(Target + ".PcbLib", WizardName);
    int Pads = 0;
    for (const std::string& Line : WizardLines) Pads += Line.starts_with("PAD");
    EXPECT_EQ(Pads, Case.Balls);
    const auto BatchLines = SavedLines(BatchPath, BatchName);
    ASSERT_EQ(WizardLines.size(), BatchLines.size());
    for (size_t I = 0; I < WizardLines.size(); ++I) EXPECT_EQ(WizardLines[I], BatchLines[I]) << I;
}

class WizardPageFocusTest : public WizardGridArrayTest {};

// Catches the focus falling from a page being left into the next page's first edit, whose exit
// then read that page's unloaded texts into the records (a silkscreen line width of 0).
TEST_F(WizardPageFocusTest, FocusOnTheLeftPageDoesNotReadTheNextOneBeforeItLoads) {
    TForm_Tessaly Form(Folder.File("wizard"), false, true);
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("BGA", Qt::MatchExactly).value(0));
    for (int Page = 0; Page < 4; ++Page) Form.Wizard()->GoForward();
    TFootprintGenerator* Generator = Form.Flow().SelectedGenerator();
    auto* Land = static_cast<QWidget*>(Generator->GetFrameInformation(2).Frame);
    ASSERT_TRUE(Land->isVisible());
    QTest::mouseClick(Land->findChild<TXPRadioButton*>("rbMMC"), Qt::LeftButton);
    Form.Wizard()->GoForward();
    ASSERT_TRUE(static_cast<QWidget*>(Generator->GetFrameInformation(3).Frame)->isVisible());
    EXPECT_EQ(Generator->SilkscreenWidth(), 0.2L);
}

// Catches a percentage that reduces the ball to no land shown as a land of 0mm or -0.3mm, and
// refused by "Nominal Ball Diameter (B)" of the package page: Next stays on the land page, its box
// and its preview naming the percentage with the percentages that leave a land, and Finish writes
// nothing.
TEST_F(WizardPageFocusTest, APercentageThatLeavesNoLandHoldsItsPage) {
    for (const char* Percent : {"100", "150"}) {
        SCOPED_TRACE(Percent);
        TForm_Tessaly Form(Folder.File(std::string("percent-") + Percent), false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, "BGA");
        ASSERT_NE(Generator, nullptr);
        for (int Page = 0; Page < 2; ++Page) Form.Wizard()->GoForward();
        auto* Land = dynamic_cast<TFamilyPage*>(Generator->GetFrameInformation(2).Frame);
        ASSERT_NE(Land, nullptr);
        ASSERT_TRUE(Land->isVisible());
        Type(Land, "edReduction", Percent);
        const std::string Refusal =
            std::string("Invalid quantity ") + Percent +
            " in field \"Reduce from nominal ball diameter (B) in percents\": a whole "
            "number from 0 to 99 is accepted";
        EXPECT_EQ(Land->findChild<TXPLabel*>("Label_X")->GetCaption(), "");
        EXPECT_EQ(Land->Label_PreviewRefusal->text().toStdString(),
                  "The footprint cannot be drawn:\n\u2022 " + Refusal);
        const int32_t Shown = Form.Flow().ActivePage();
        const size_t Before = Client->Messages()->Lines().size();
        Form.Wizard()->GoForward();
        EXPECT_EQ(Form.Flow().ActivePage(), Shown);
        ASSERT_EQ(Client->Messages()->Lines().size(), Before + 1);
        EXPECT_EQ(Client->Messages()->Lines().back().MessageText, InvalidPageMessage(Refusal));
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_FALSE(Form.Flow().FootprintWritten());
    }
}

// Not a check: with TESSALY_WIZARD_SCREENSHOTS naming a folder, run under a display
// (scripts/take-wizard-screenshots.sh), saves the family list and the pages of both families there
// (wizard-bga-family.png, wizard-bga-layout.png ...),
// the BGA's layout a selectively depopulated one and the LGA's a staggered grid. docs/ shows the
// pictures made this way.
TEST_F(WizardPageFocusTest, Screenshots) {
    const QString Target = qEnvironmentVariable("TESSALY_WIZARD_SCREENSHOTS");
    if (Target.isEmpty()) GTEST_SKIP() << "TESSALY_WIZARD_SCREENSHOTS is not set";
    test::UseHostWithWizardImages(Folder.Path());
    static const char* const cPages[] = {"package",    "layout",     "pads",
                                         "silkscreen", "mechanical", "description"};
    for (const char* Family : {"BGA", "LGA"}) {
        TForm_Tessaly Form("", false, false);
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, test::cGuard));
        Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems(Family, Qt::MatchExactly).value(0));
        Form.Wizard()->GoForward();
        QApplication::processEvents();
        const QString Shot = QString("wizard-%1-family.png").arg(QString(Family).toLower());
        EXPECT_TRUE(Form.grab().save(Target + "/" + Shot)) << Shot.toStdString();
        TFootprintGenerator* Generator = Form.Flow().SelectedGenerator();
        for (int Index = 0; Index < 6; ++Index) {
            Form.Wizard()->GoForward();
            auto* Page = static_cast<QWidget*>(Generator->GetFrameInformation(Index).Frame);
            if (Index == 1 && Family == std::string("BGA")) {
                Page->findChild<TXPComboBox*>("cbMatrixType")->SetItemIndex(3);
                for (const char* Name :
                     {"udCavityD", "udCavityD", "udCavityD", "udCavityE", "udCavityE", "udCavityE",
                      "udCenterD", "udCenterE", "udEdgeMidD", "udEdgeMidE", "udEdgeCorD"}) {
                    auto* UpDown = Page->findChild<TXPUpDown*>(Name);
                    QTest::mouseClick(UpDown, Qt::LeftButton, {}, UpDown->UpRect().center());
                }
            } else if (Index == 1) {
                Page->findChild<TXPComboBox*>("cbGridType")->SetItemIndex(1);
            }
            QApplication::processEvents();
            const QString File = QString("wizard-%1-%2.png").arg(QString(Family).toLower(), cPages[Index]);
            EXPECT_TRUE(Form.grab().save(Target + "/" + File)) << File.toStdString();
        }
    }
}

// clang-format off
constexpr TGridPackage cNineByNine = {"10.9", "11.1", "10.9", "11.1", "1.6", "0.3", "1.0", "0.6",
                                      "9", "9", "8", "8", "81"};

TGridPackage WithBalls(TGridPackage Package, const char* Balls) {
    Package.PinCount = Balls;
    return Package;
}

INSTANTIATE_TEST_SUITE_P(
    GridArrays, WizardGridArrayTest,
    ::testing::Values(
        // 10 x 12 at 0.8 with the largest land for the ball.
        TGridArrayCase{"BGAFull", "BGA",
                       {"9.9", "10.1", "11.9", "12.1", "1.4", "0.25", "0.8", "0.45", "10", "12", "7.2", "8.8", "120"},
                       0, 0, {}, "rbMMC", nullptr, nullptr, false,
                       {{"X", "0.4"}}, 120},
        // A 5 x 5 cavity; the ball diameter reduced by 25 %.
        TGridArrayCase{"BGAPerimeter", "BGA", WithBalls(cNineByNine, "56"),
                       0, 1, {{"udCavityD", 3}, {"udCavityE", 3}}, nullptr, "25", nullptr, false,
                       {{"X", "0.45"}, {"MatrixType", "P"}, {"DepopulateBalls", "C3-G7"}}, 56},
        // The cavity with its centre ball, the middle of each side and its corners put back; the
        // smallest land.
        TGridArrayCase{"BGADepopulated", "BGA", WithBalls(cNineByNine, "65"),
                       0, 3, {{"udCavityD", 3}, {"udCavityE", 3}, {"udCenterD", 1}, {"udCenterE", 1},
                              {"udEdgeMidD", 1}, {"udEdgeMidE", 1}, {"udEdgeCorD", 1}},
                       "rbLMC", nullptr, nullptr, false,
                       {{"X", "0.4"}, {"MatrixType", "SD"}, {"DepopulateBalls", "C4,C6,D3-D7,E4,E6,F3-F7,G4,G6"}},
                       65},
        TGridArrayCase{"BGAStaggered", "BGA", WithBalls(cNineByNine, "41"),
                       1, 0, {}, nullptr, nullptr, nullptr, false,
                       {{"X", "0.5"}, {"GridType", "S"}}, 41},
        // Square pads 0.05 wider than the leads on every side.
        TGridArrayCase{"LGAFull", "LGA",
                       {"11.9", "12.1", "11.9", "12.1", "2.0", "0.1", "1.27", "0.7", "8", "8", "8.89", "8.89", "64"},
                       0, 0, {}, nullptr, nullptr, "0.05", true,
                       {{"Periphery", "0.05"}, {"LeadShape", "S"}}, 64},
        TGridArrayCase{"LGAPerimeter", "LGA",
                       {"11.9", "12.1", "11.9", "12.1", "2.0", "0.1", "1.0", "0.6", "10", "10", "9", "9", "84"},
                       0, 1, {{"udCavityD", 2}, {"udCavityE", 2}}, nullptr, nullptr, nullptr, false,
                       {{"MatrixType", "P"}, {"DepopulateBalls", "D4-G7"}}, 84},
        TGridArrayCase{"LGADepopulated", "LGA",
                       {"11.9", "12.1", "11.9", "12.1", "2.0", "0.1", "1.0", "0.6", "10", "10", "9", "9", "80"},
                       0, 3, {{"udCavityD", 3}, {"udCavityE", 3}, {"udCenterD", 1}, {"udCenterE", 1},
                              {"udEdgeMidD", 1}, {"udEdgeCorE", 2}},
                       nullptr, nullptr, nullptr, false,
                       {{"MatrixType", "SD"}, {"DepopulateBalls", "C5-C6,D3-D8,E4,E7,F4,F7,G3-G8,H5-H6"}}, 80},
        TGridArrayCase{"LGAStaggered", "LGA",
                       {"5.9", "6.1", "5.9", "6.1", "1.0", "0.05", "0.8", "0.4", "6", "6", "4.0", "4.0", "18"},
                       1, 0, {}, nullptr, nullptr, nullptr, false,
                       {{"GridType", "S"}}, 18}),
    [](const ::testing::TestParamInfo<TGridArrayCase>& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace tessaly
