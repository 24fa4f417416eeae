#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Coordinates.h"
#include "core/host/HostUtil.h"
#include "families/common/pages/PageKit.h"
#include "families/qfn/FootprintGenerator_QFN.h"
#include "families/soic/pages/SOICPages.h"
#include "host/modeler/Modeler.h"
#include "host/src/FootprintPainter.h"
#include "host/src/HostClient.h"
#include "host/src/PcbObjects.h"
#include "host/src/PcbServer.h"
#include "shell/Dialogs.h"
#include "shell/DuplicateFootprintDialog.h"
#include "shell/Form_Tessaly.h"
#include "shell/WizardCommand.h"
#include "support/HostTestSupport.h"
#include "support/WizardAndBatch.h"
#include "ui/HighDPI.h"
#include "ui/WinXPButtons.h"
#include "ui/XPButton.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPImages.h"
#include "ui/XPLabels.h"
#include "ui/XPPanels.h"
#include "ui/XPTabs.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::TScratchFolder;

QApplication& Application() {
    static int Argc = 1;
    static char Name[] = "test_wizard";
    static char* Argv[] = {Name, nullptr};
    static QApplication* App = qApp ? qobject_cast<QApplication*>(qApp) : new QApplication(Argc, Argv);
    return *App;
}

class FormTessalyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application();
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

// Catches a holder that does not embed the host's painter, does not size it, or leaves it dangling.
TEST_F(FormTessalyTest, HolderEmbedsTheHostsPainter) {
    auto Painter = GetPcbServer()->CreateComponentPainter();
    ASSERT_TRUE(Painter);
    auto* Panel = new TExternalFormComponent;
    Panel->resize(200, 100);
    Panel->show();
    Panel->SetExternalForm(Painter);
    ASSERT_NE(Painter->GetHandle(), 0u);
    auto* Window = reinterpret_cast<QWidget*>(Painter->GetHandle());
    EXPECT_EQ(Window->parentWidget(), Panel);
    Panel->resize(300, 150);
    EXPECT_EQ(Window->size(), QSize(300, 150));
    delete Panel;
    EXPECT_EQ(Painter->GetHandle(), 0u);
}

// Catches a dialog whose list, pages or buttons disagree with the flow.
TEST_F(FormTessalyTest, DialogShowsTheFlow) {
    Client->OptionsManager()->GetOptionsWriter("Tessaly")->WriteString("Configuration", "Last Generator Used",
                                                                       "sop/tsop");
    TForm_Tessaly Form("", false, false);
    // The families built so far in the wizard's order, each with its package picture and pages.
    const QStringList Names = {"BGA",        "BQFP",   "CAPAE", "CFP",   "Chip Array", "DFN",
                               "CHIP",       "CQFP",   "DPAK",  "LCC",   "LGA",        "MELF",
                               "MOLDED",     "PLCC",   "PQFN",  "PQFP",  "PSON",       "QFN",
                               "QFN-2ROW",   "SODFL",  "SOIC",  "SOJ",   "SON",        "SOP/TSOP",
                               "SOT143/343", "SOT223", "SOT23", "SOT89", "SOTFL",      "WIRE WOUND"};
    ASSERT_EQ(Form.FamilyList()->topLevelItemCount(), Names.size());
    for (int I = 0; I < Names.size(); ++I) {
        EXPECT_EQ(Form.FamilyList()->topLevelItem(I)->text(0), Names[I]);
        EXPECT_NE(Form.Flow().Generators()[static_cast<size_t>(I)]->GetState_PackageBitmap(), nullptr) << I;
        EXPECT_GE(Form.Flow().Generators()[static_cast<size_t>(I)]->GetFrameCount(), 6) << I;
        EXPECT_NE(Form.Flow().Generators()[static_cast<size_t>(I)]->GetFrameInformation(0).Frame, nullptr)
            << I;
    }
    EXPECT_EQ(Form.FamilyList()->currentItem()->text(0), "SOP/TSOP");
    EXPECT_EQ(Form.Flow().SelectedGenerator()->GetGeneratorName(), "SOP/TSOP");
    EXPECT_EQ(Form.PageControl()->PageCount(), Form.Flow().PageCount());
    EXPECT_FALSE(Form.Wizard()->CanFinish());

    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOIC", Qt::MatchExactly).value(0));
    Form.Wizard()->GoForward();
    Form.Wizard()->GoForward();
    EXPECT_EQ(Form.Flow().ActivePage(), 2);
    EXPECT_EQ(Form.Flow().SelectedGenerator()->GetGeneratorName(), "SOIC");
    EXPECT_EQ(Form.PageControl()->PageCount(), Form.Flow().PageCount());
    EXPECT_EQ(Form.Wizard()->GetCurrentPage(), 2);
    EXPECT_TRUE(Form.Wizard()->CanFinish());
}

// Catches the wizard's own pictures missing from the host's wizard-images folder or not shown (the
// side picture of the first and last page, whole on its panel, the caption picture over the
// family's pages), their designed sizes not following the form's font, the family list without
// its band, and list columns that cut a text or are wider than designed although their texts fit.
TEST_F(FormTessalyTest, PicturesAndTheFamilyList) {
    test::UseHostWithWizardImages(Folder.Path());
    TForm_Tessaly Form("", false, false);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, test::cGuard));
    const QSize SideSize(ScaleByFontHeight(&Form, 130), ScaleByFontHeight(&Form, 360));
    for (const char* Side : {"Panel_StartBitmap", "Panel_FinishBitmap"}) {
        auto* Panel = Form.findChild<QLabel*>(Side);
        ASSERT_NE(Panel, nullptr) << Side;
        const QImage Picture = Panel->pixmap().toImage();
        EXPECT_EQ(Picture.size(), SideSize) << Side;
        EXPECT_EQ(Panel->size(), SideSize) << Side;
        EXPECT_NE(Picture.pixelColor(65, 20), QColor(Qt::white)) << Side;
    }
    ASSERT_NE(Form.Wizard()->GetCaptionImages(), nullptr);
    ASSERT_EQ(Form.Wizard()->GetCaptionImages()->Count(), 1);
    EXPECT_EQ(Form.Wizard()->GetCaptionImages()->Image(0).size(),
              QSize(ScaleByFontHeight(&Form, 256), ScaleByFontHeight(&Form, 80)));
    Form.Wizard()->GoForward();
    Form.Wizard()->GoForward();
    ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()));
    EXPECT_FALSE(Form.Wizard()->CaptionImage->pixmap().isNull());

    QTreeWidget* List = Form.FamilyList();
    auto* Band = Form.findChild<QHeaderView*>("Band_ComponentTypes");
    ASSERT_NE(Band, nullptr);
    EXPECT_EQ(Band->model()->headerData(0, Qt::Horizontal).toString(), "Component Types");
    EXPECT_EQ(Band->geometry().left(), List->geometry().left());
    EXPECT_EQ(Band->width(), List->width());
    EXPECT_LT(Band->geometry().bottom(), List->geometry().top());
    EXPECT_EQ(Band->height(), List->header()->height());
    const int Designed[] = {96, 352, 188};
    int Columns = 0;
    for (int Column = 0; Column < 3; ++Column) {
        int Widest = List->fontMetrics().horizontalAdvance(List->headerItem()->text(Column));
        for (int Row = 0; Row < List->topLevelItemCount(); ++Row)
            Widest = std::max(Widest,
                              List->fontMetrics().horizontalAdvance(List->topLevelItem(Row)->text(Column)));
        EXPECT_GT(List->columnWidth(Column), Widest) << Column;
        EXPECT_GE(List->columnWidth(Column), Designed[Column]) << Column;
        if (Widest + 24 < Designed[Column]) {  // with room for the cell's margins
            EXPECT_EQ(List->columnWidth(Column), Designed[Column]) << Column;
        }
        Columns += List->columnWidth(Column);
    }
    EXPECT_GE(List->viewport()->width(), Columns);
}

// Catches wizard pictures of a fixed size whatever the form's font: each side follows the ratio of
// the font's height to the height the form was designed at (13), and a missing picture is none.
TEST_F(FormTessalyTest, WizardPicturesFollowTheFontHeight) {
    test::UseHostWithWizardImages(Folder.Path());
    TCustomForm Form;
    QFont Font = Form.font();
    for (const int Pixels : {11, 24, 40}) {
        Font.setPixelSize(Pixels);
        Form.setFont(Font);
        const int M = QFontMetrics(Form.font()).height();
        const QImage Side = LoadScaledWizardPicture(&Form, "TESSALY_LEFT_X2", 130, 360);
        EXPECT_EQ(Side.size(), QSize((130 * M + 6) / 13, (360 * M + 6) / 13)) << M;
    }
    Form.TextHeight = QFontMetrics(Form.font()).height();
    EXPECT_EQ(LoadScaledWizardPicture(&Form, "TESSALY_TOP_X2", 256, 80).size(), QSize(256, 80));
    EXPECT_TRUE(LoadScaledWizardPicture(&Form, "NO_SUCH_PICTURE", 256, 80).isNull());
}

// Catches a wizard larger than the screen's available area (Back, Next and Finish past its edge),
// and pages that stay as designed in a smaller dialog and are cut at its edge: shown on a screen
// smaller than it, and made as large as a 1280 x 1024 screen at 1.5 times the scale leaves room
// for, every family's pages keep each field where and as large as designed while the preview and
// the pictures shrink, whole and in proportion, within the page.
TEST_F(FormTessalyTest, TheWizardFitsTheScreenAndThePreviewGivesWay) {
    InstallCoreScalingHook();  // the pages scale to the form's font, as in the plug-in
    struct TUnhook {
        ~TUnhook() { RemoveCoreScalingHook(); }
    } Unhook;
    TForm_Tessaly Designed("", false, false);  // never shown: its pages stay as designed
    TForm_Tessaly Form("", false, false);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, test::cGuard));
    const auto ButtonsWithin = [&Form] {
        for (QWidget* Button :
             std::initializer_list<QWidget*>{Form.Wizard()->Button_Cancel, Form.Wizard()->Button_Back,
                                             Form.Wizard()->Button_Next, Form.Wizard()->Button_Finish})
            EXPECT_TRUE(Form.rect().contains(QRect(Button->mapTo(&Form, QPoint(0, 0)), Button->size())));
    };
    EXPECT_TRUE(Form.screen()->availableGeometry().contains(Form.frameGeometry()));
    ButtonsWithin();
    Form.resize(853, 683);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ButtonsWithin();

    const auto GivesWay = [](const TFamilyPage* Page, const QWidget* Control) {
        return Control == Page->Panel_Preview || Control == Page->Label_Preview ||
               (dynamic_cast<const TXPGroupBox*>(Control) != nullptr &&
                Control->findChild<QLabel*>("Image", Qt::FindDirectChildrenOnly) != nullptr);
    };
    std::vector<std::string> Faults;
    QTreeWidget* List = Form.FamilyList();
    for (int Row = 0; Row < List->topLevelItemCount(); ++Row) {
        for (TForm_Tessaly* Each : {&Designed, &Form}) {
            while (Each->Flow().ActivePage() > 1) Each->Wizard()->GoBack();
            if (Each->Flow().ActivePage() < 1) Each->Wizard()->GoForward();
            Each->FamilyList()->setCurrentItem(Each->FamilyList()->topLevelItem(Row));
            Each->Wizard()->GoForward();
        }
        const std::string Family = List->topLevelItem(Row)->text(0).toStdString();
        while (Form.Flow().IsGeneratorPage(Form.Flow().ActivePage())) {
            QApplication::processEvents();  // the page shown as the user sees it
            const int32_t Index = Form.Flow().ActivePage();
            ASSERT_EQ(Designed.Flow().ActivePage(), Index);
            const std::string Where =
                Family + " " + Form.Flow().Pages()[static_cast<size_t>(Index)].Caption + ": ";
            auto* Page = dynamic_cast<TFamilyPage*>(Form.Flow().Pages()[static_cast<size_t>(Index)].Frame);
            auto* AsDesigned =
                dynamic_cast<TFamilyPage*>(Designed.Flow().Pages()[static_cast<size_t>(Index)].Frame);
            ASSERT_TRUE(Page != nullptr && AsDesigned != nullptr) << Where;
            const QObjectList Controls = Page->children(), DesignedControls = AsDesigned->children();
            ASSERT_EQ(Controls.size(), DesignedControls.size()) << Where;
            QRect Fields;
            for (qsizetype I = 0; I < Controls.size(); ++I) {
                auto* Control = qobject_cast<QWidget*>(Controls[I]);
                auto* Was = qobject_cast<QWidget*>(DesignedControls[I]);
                if (Control == nullptr || Was == nullptr || Control->isWindow()) continue;
                const std::string Name =
                    Where + (Control->objectName().isEmpty() ? std::string(typeid(*Control).name())
                                                             : Control->objectName().toStdString());
                if (!GivesWay(Page, Control)) {
                    Fields |= Was->geometry();
                    // A text that wraps holds its whole text wherever it stands.
                    if (auto* Text = dynamic_cast<TXPLabel*>(Control);
                        Text != nullptr && Text->GetWordWrap()) {
                        const QRect Needed = QFontMetrics(Text->font())
                                                 .boundingRect(QRect(0, 0, Text->width(), 100000),
                                                               Qt::TextWordWrap, Text->GetCaption());
                        if (Needed.height() > Text->height()) Faults.push_back(Name + " cuts its text");
                    }
                    // A label takes the width of its text once shown; a wide edit (the description)
                    // may be narrower, its text scrolling, and so may a section's line.
                    const auto* Line = qobject_cast<QFrame*>(Control);
                    const bool Narrowed = (dynamic_cast<TXPEdit*>(Control) != nullptr ||
                                           (Line != nullptr && Line->frameShape() == QFrame::HLine)) &&
                                          Control->pos() == Was->pos() &&
                                          Control->height() == Was->height() &&
                                          Control->width() <= Was->width();
                    if (dynamic_cast<TXPLabel*>(Control) != nullptr
                            ? Control->pos() != Was->pos()
                            : Control->geometry() != Was->geometry() && !Narrowed)
                        Faults.push_back(Name + " moved or resized");
                    continue;
                }
                // The courtyard page's text gives way before its preview becomes a sliver: its
                // fields are narrow, only the text reaches past them.
                if (Control == Page->Panel_Preview &&
                    Where.find("Courtyard, Assembly") != std::string::npos &&
                    Control->width() * 5 < Was->width() * 2)
                    Faults.push_back(Name + " keeps less than two fifths of its width: " +
                                     std::to_string(Control->width()) + " of " +
                                     std::to_string(Was->width()));
                // The preview's title keeps its size: what the page leaves of it shows, off the fields.
                if (Control != Page->Label_Preview && !Page->rect().contains(Control->geometry()))
                    Faults.push_back(Name + " is cut");
                // The preview takes the room the page has; a picture keeps within its design.
                if (Control != Page->Panel_Preview &&
                    (Control->width() > Was->width() || Control->height() > Was->height()))
                    Faults.push_back(Name + " grew");
                if (auto* Picture = Control->findChild<QLabel*>("Image", Qt::FindDirectChildrenOnly)) {
                    const QSize Drawn = Picture->pixmap().deviceIndependentSize().toSize();
                    if (Drawn.width() > Picture->width() || Drawn.height() > Picture->height())
                        Faults.push_back(Name + "'s picture is cut");
                }
            }
            // Room for the fields leaves room for everything: nothing to scroll to.
            const QWidget* Viewport = Page->parentWidget();
            if (Fields.right() < Viewport->width() && Fields.bottom() < Viewport->height() &&
                (Page->width() > Viewport->width() || Page->height() > Viewport->height()))
                Faults.push_back(Where + "the page is larger than the room it has " +
                                 QString("%1x%2 in %3x%4 fields %5 %6")
                                     .arg(Page->width())
                                     .arg(Page->height())
                                     .arg(Viewport->width())
                                     .arg(Viewport->height())
                                     .arg(Fields.right())
                                     .arg(Fields.bottom())
                                     .toStdString());
            Form.Wizard()->GoForward();
            Designed.Wizard()->GoForward();
        }
    }
    std::string Listed;
    for (const std::string& Line : Faults) Listed += Line + "\n";
    EXPECT_TRUE(Faults.empty()) << Listed;
}

// Catches the preview of the Solder Fillets and IPC Tolerances pages squeezed into a strip under
// their fields at 1.5 times the scale (a footprint drawn 67 x 62 px where 1.0 draws it 193 x 180), a
// warning at its foot that takes the drawing's room or is cut (Chip Array's start values, whose
// lands reach past the courtyard: cut mid-sentence, the courtyard page's drawing 116 x 153 px against
// 147 x 191), and the courtyard page's V1/V2 picture left small beside the room the preview left: in
// the room a 1280 x 1024 screen leaves the dialog at 1.5 (843 x 645 device-independent pixels), each
// page draws its footprint and its pictures at least as large, in screen pixels, as it does on that
// screen at 1.0, and its warning whole, to scroll through where the drawing leaves it too little
// room; and lays them out alike there after a larger size.
TEST_F(FormTessalyTest, AtOneAndAHalfThePreviewsDrawAsLargeAsAtOne) {
    InstallCoreScalingHook();
    struct TUnhook {
        ~TUnhook() { RemoveCoreScalingHook(); }
    } Unhook;
    TForm_Tessaly AtOne("", false, false), AtOneAndAHalf("", false, false);
    // At 1.0 the dialog has its designed size on that screen.
    for (auto [Form, Size] :
         {std::pair{&AtOne, QSize(1080, 660)}, std::pair{&AtOneAndAHalf, QSize(843, 645)}}) {
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
        Form->resize(Size);
    }
    // A courtyard typed smaller than the lands: the preview warns that they reach past it.
    const auto NarrowCourtyard = [](TFootprintGenerator& Gen) {
        Gen.FootprintDef()->CalculateCourtyard = false;
        Gen.FootprintDef()->V1ref = 4.0L;
    };
    struct TCase {
        const char* Family;
        std::string Caption;
        std::function<void(TFootprintGenerator&)> Change;
        bool Pictures = false;  // its pictures too
        bool Warns = false;     // with a warning under the drawing
    };
    const TCase Cases[] = {
        {"SOIC", "SOIC Solder Fillets", {}},
        {"SOIC", "SOIC IPC Tolerances", {}},
        {"QFN", "QFN Solder Fillets", {}},
        {"QFN", "QFN IPC Tolerances", {}},
        {"PQFN", "PQFN Solder Fillets", {}},
        {"CHIP", "Chip Component Solder Fillets", {}},
        {"QFN", "QFN Courtyard, Assembly and Component Body Information", {}, true},
        {"QFN", "QFN Solder Fillets", NarrowCourtyard, false, true},
        {"SOIC", "SOIC IPC Tolerances", NarrowCourtyard, false, true},
        // Its start values warn on every page, in a dozen lines that name the fields to look at.
        {"Chip Array", "ChipArray Solder Fillets", {}, false, true},
        {"Chip Array", "ChipArray IPC Tolerances", {}, false, true},
        {"Chip Array", "ChipArray Footprint Dimensions", {}, false, true},
        {"Chip Array", "ChipArray Courtyard, Assembly and Component Body Information", {}, false, true}};
    // The page shown, and the scale at which its preview draws the footprint (pixels per unit).
    const auto Open = [](TForm_Tessaly& Form, const TCase& Case) {
        while (Form.Flow().ActivePage() > 1) Form.Wizard()->GoBack();
        if (Form.Flow().ActivePage() < 1) Form.Wizard()->GoForward();
        Form.FamilyList()->setCurrentItem(
            Form.FamilyList()->findItems(Case.Family, Qt::MatchExactly).value(0));
        TFootprintGenerator* Gen = Form.Flow().SelectedGenerator();
        if (Case.Change) Case.Change(*Gen);
        do Form.Wizard()->GoForward();
        while (Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()) &&
               Form.Flow().Pages()[static_cast<size_t>(Form.Flow().ActivePage())].Caption != Case.Caption);
        for (int I = 0; I < 5; ++I) QApplication::processEvents();
        const auto Painter = hostimpl::OurObject<hostimpl::TComponentPainter>(Gen->ModelPainter());
        QWidget* Drawing = PreviewWidgetOf(Gen->ModelPainterComponent());
        const auto* Page = dynamic_cast<TFamilyPage*>(
            Form.Flow().Pages()[static_cast<size_t>(Form.Flow().ActivePage())].Frame);
        const bool Shown = Page != nullptr && Painter != nullptr && Painter->Component() != nullptr &&
                           Drawing != nullptr && Drawing->parentWidget() == Page->Panel_Preview;
        return std::pair{
            Shown ? Page : nullptr,
            Shown
                ? hostimpl::TFootprintView(*Painter->Component(), QRectF(QPointF(), Drawing->size())).Scale()
                : 0.0};
    };
    for (const TCase& Case : Cases) {
        const auto [Large, AtOneScale] = Open(AtOne, Case);
        const auto [Page, Scale] = Open(AtOneAndAHalf, Case);
        ASSERT_TRUE(Large != nullptr && Page != nullptr) << Case.Caption;
        EXPECT_GE(1.5 * Scale, AtOneScale) << Case.Caption << ": the preview " << Page->Panel_Preview->width()
                                           << "x" << Page->Panel_Preview->height();
        EXPECT_TRUE(Page->rect().contains(Page->Panel_Preview->geometry())) << Case.Caption;
        const QList<QLabel*> Pictures = Page->findChildren<QLabel*>("Image"),
                             AtOnePictures = Large->findChildren<QLabel*>("Image");
        ASSERT_EQ(Pictures.size(), AtOnePictures.size());
        for (qsizetype I = 0; Case.Pictures && I < Pictures.size(); ++I) {
            const QSize Drawn = Pictures[I]->pixmap().deviceIndependentSize().toSize() * 1.5,
                        AtOneDrawn = AtOnePictures[I]->pixmap().deviceIndependentSize().toSize();
            EXPECT_TRUE(Drawn.width() >= AtOneDrawn.width() && Drawn.height() >= AtOneDrawn.height())
                << Case.Caption << ": picture " << I << " " << Drawn.width() << "x" << Drawn.height();
        }
        // The same size lays the page out alike, whatever size it had before.
        const auto Layout = [Page = Page] {
            std::vector<QRect> Places;
            for (QObject* Child : Page->children())
                if (auto* Control = qobject_cast<QWidget*>(Child)) Places.push_back(Control->geometry());
            return Places;
        };
        const std::vector<QRect> Before = Layout();
        AtOneAndAHalf.resize(1080, 660);
        QApplication::processEvents();
        AtOneAndAHalf.resize(843, 645);
        QApplication::processEvents();
        EXPECT_EQ(Layout(), Before) << Case.Caption << " after a larger size";
        const QLabel* Messages = Page->Label_PreviewMessages;
        ASSERT_EQ(Messages->isHidden(), !Case.Warns) << Case.Caption;
        if (!Case.Warns) continue;
        // All of it in the text, and all of that shown or within reach of the scroll bar: a few whole
        // lines at a time at least, inside the panel.
        const QScrollArea* Scroll = Page->Scroll_PreviewMessages;
        const QScrollBar* Bar = Scroll->verticalScrollBar();
        EXPECT_GE(Messages->height(), Messages->heightForWidth(Messages->width())) << Case.Caption;
        EXPECT_LE(Messages->width(), Scroll->viewport()->width()) << Case.Caption;
        const int Hidden = Messages->height() - Scroll->viewport()->height();
        EXPECT_EQ(Bar->isVisibleTo(Page), Hidden > 0) << Case.Caption;
        if (Hidden > 0) {
            EXPECT_EQ(Bar->maximum(), Hidden) << Case.Caption;
        }
        EXPECT_GE(Scroll->viewport()->height(), 3 * QFontMetrics(Messages->font()).lineSpacing())
            << Case.Caption;
        EXPECT_TRUE(Page->Panel_Preview->contentsRect().contains(Scroll->geometry())) << Case.Caption;
        // Whole lines at its edges at either end of the bar's reach: the room and the text are lines.
        const int Line = QFontMetrics(Messages->font()).lineSpacing();
        EXPECT_EQ(Scroll->viewport()->height() % Line, 0) << Case.Caption;
        EXPECT_EQ(Messages->height() % Line, 0) << Case.Caption;
    }
}

// The selected QFN's first page with its courtyard typed too small: lands past it, told with the
// many fields that place them under the preview.
const TFamilyPage* QfnPageOfManyMessages(TForm_Tessaly& Form) {
    TFootprintGenerator* Gen = Form.Flow().SelectedGenerator();
    if (Gen == nullptr) return nullptr;
    Gen->FootprintDef()->CalculateCourtyard = false;
    Gen->FootprintDef()->V1ref = 4.0L;
    Form.Wizard()->GoForward();
    QApplication::processEvents();
    return dynamic_cast<TFamilyPage*>(
        Form.Flow().Pages()[static_cast<size_t>(Form.Flow().ActivePage())].Frame);
}

// Catches the messages under the preview reached by the keyboard without a mark, a slider hardly
// lighter than its groove, and a drag of it that comes to rest on part of a line: at 1.5, a QFN
// whose courtyard, typed too small, leaves lands past it, told with the many fields that place them.
TEST_F(FormTessalyTest, TheMessagesShowTheirFocusASliderThatStandsOutAndWholeLines) {
    InstallCoreScalingHook();
    struct TUnhook {
        ~TUnhook() { RemoveCoreScalingHook(); }
    } Unhook;
    TForm_Tessaly Form("", false, false);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    // The dialog at 1.5 on a screen of 1600 x 1200.
    Form.resize(1057, 660);
    Form.Wizard()->GoForward();
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("QFN", Qt::MatchExactly).value(0));
    const TFamilyPage* Page = QfnPageOfManyMessages(Form);
    ASSERT_NE(Page, nullptr);
    QScrollArea* Scroll = Page->Scroll_PreviewMessages;
    QScrollBar* Bar = Scroll->verticalScrollBar();
    ASSERT_TRUE(Bar->isVisible());

    // The slider against the groove beside it, grey against grey.
    QStyleOptionSlider Option;
    Option.initFrom(Bar);
    Option.orientation = Qt::Vertical;
    Option.minimum = Bar->minimum();
    Option.maximum = Bar->maximum();
    Option.sliderPosition = Option.sliderValue = Bar->value();
    Option.pageStep = Bar->pageStep();
    Option.singleStep = Bar->singleStep();
    Option.subControls = QStyle::SC_All;
    const QImage Drawn = Bar->grab().toImage().scaled(Bar->size());
    const QRect Slider =
        Bar->style()->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, Bar);
    const QRect Groove =
        Bar->style()->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarAddPage, Bar);
    ASSERT_FALSE(Slider.isEmpty() || Groove.isEmpty());
    EXPECT_GE(std::abs(qGray(Drawn.pixel(Slider.center())) - qGray(Drawn.pixel(Groove.center()))), 48);

    // A mark round the lines while it has the keyboard, and nowhere else.
    const QImage Before = Scroll->grab().toImage();
    Scroll->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Scroll->hasFocus());
    const QImage Focused = Scroll->grab().toImage();
    ASSERT_EQ(Before.size(), Focused.size());
    const qreal Ratio = Before.devicePixelRatio();
    const QRect Lines(Scroll->viewport()->geometry().topLeft() * Ratio, Scroll->viewport()->size() * Ratio);
    bool Marked = false;
    for (int Y = 0; Y < Before.height(); ++Y)
        for (int X = 0; X < Before.width(); ++X)
            if (Before.pixel(X, Y) != Focused.pixel(X, Y)) {
                Marked = true;
                EXPECT_FALSE(Lines.contains(X, Y)) << X << "," << Y;
            }
    EXPECT_TRUE(Marked);

    // Dragged to the middle of a line, the slider comes to rest on a whole one.
    const int Line = Bar->singleStep();
    Bar->setSliderDown(true);
    Bar->setSliderPosition(Line + Line / 2 - 1);
    Bar->setSliderDown(false);
    EXPECT_EQ(Bar->value() % Line, 0) << Bar->value();
}

// Catches the messages under the preview torn out of their page when the wizard builds its pages
// again (a family chosen anew): shown as a window of their own at the screen's corner, the panel's
// foot left empty.
TEST_F(FormTessalyTest, TheMessagesStayUnderThePreviewWhenThePagesAreBuiltAgain) {
    TForm_Tessaly Form("", false, false);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    Form.Wizard()->GoForward();
    QTreeWidget* List = Form.FamilyList();
    for (const char* Family : {"QFN", "SOIC", "QFN"}) {
        List->setCurrentItem(List->findItems(Family, Qt::MatchExactly).value(0));
        Form.Wizard()->GoForward();
        QApplication::processEvents();
        Form.Wizard()->GoBack();
    }
    const TFamilyPage* Page = QfnPageOfManyMessages(Form);
    ASSERT_NE(Page, nullptr);
    ASSERT_FALSE(Page->Label_PreviewMessages->isHidden());
    EXPECT_EQ(Page->Scroll_PreviewMessages->widget(), Page->Label_PreviewMessages);
    EXPECT_EQ(Page->Label_PreviewMessages->window(), &Form);
    EXPECT_TRUE(Page->Label_PreviewMessages->isVisible());
}

// Catches Enter on the family list doing nothing, or leaving the keyboard on Cancel: it goes on to
// the chosen family's first page, as Next does, from the main keyboard's key and the keypad's, and
// the keyboard stays on Next.
TEST_F(FormTessalyTest, EnterOnTheFamilyListGoesNext) {
    for (const Qt::KeyboardModifiers Keypad :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        TForm_Tessaly Form("", false, false);
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
        Form.Wizard()->GoForward();
        QTreeWidget* List = Form.FamilyList();
        List->setCurrentItem(List->findItems("SOIC", Qt::MatchExactly).value(0));
        List->setFocus();
        QTest::keyClick(List, Keypad ? Qt::Key_Enter : Qt::Key_Return, Keypad);
        EXPECT_EQ(Form.Flow().ActivePage(), 2);
        EXPECT_EQ(Form.Flow().SelectedGenerator()->GetGeneratorName(), "SOIC");
        EXPECT_EQ(QApplication::focusWidget(), Form.Wizard()->Button_Next);
    }
}

// Catches a wizard that opens a family on values its checks refused in an earlier run (the options
// store kept them): the family starts from its start values, and says why when it is chosen, in a
// box that goes to the Messages panel with nobody to see it.
TEST_F(FormTessalyTest, StoredValuesTheChecksRefuseGiveWayToTheStartValues) {
    const auto Qfn = [](TForm_Tessaly& Form) {
        for (const auto& Generator : Form.Flow().Generators())
            if (Generator->GetGeneratorName() == "QFN")
                return dynamic_cast<TFootprintGenerator_QFN*>(Generator.get());
        return static_cast<TFootprintGenerator_QFN*>(nullptr);
    };
    long double StartEmin = 0;
    {
        TForm_Tessaly Cancelled("", false, false);
        TFootprintGenerator_QFN* Gen = Qfn(Cancelled);
        ASSERT_NE(Gen, nullptr);
        StartEmin = Gen->PackageDef()->Emin;
        Gen->PackageDef()->Emin = Gen->PackageDef()->Dmin = 2.9L;
        Gen->PackageDef()->Emax = Gen->PackageDef()->Dmax = 3.1L;
        Gen->CalculateEverything();
        ASSERT_TRUE(Gen->CalculationRefused());
    }
    const auto Said = [&] {
        std::vector<std::string> Lines;
        for (const auto& Line : Client->Messages()->Lines())
            if (Line.MessageText.find("stored") != std::string::npos) Lines.push_back(Line.ToText());
        return Lines;
    };
    ASSERT_TRUE(Said().empty());

    TForm_Tessaly Next("", false, false);
    TFootprintGenerator_QFN* Gen = Qfn(Next);
    ASSERT_NE(Gen, nullptr);
    EXPECT_FALSE(Gen->CalculationRefused());
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Emin), static_cast<double>(StartEmin), 1e-12);
    EXPECT_TRUE(Said().empty());
    Next.FamilyList()->setCurrentItem(Next.FamilyList()->findItems("QFN", Qt::MatchExactly).value(0));
    Next.Wizard()->GoForward();
    Next.Wizard()->GoForward();
    const std::vector<std::string> Lines = Said();
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_NE(Lines[0].find("[Warning]"), std::string::npos) << Lines[0];
    EXPECT_NE(Lines[0].find("The stored QFN values fail the checks (Invalid"), std::string::npos) << Lines[0];
    EXPECT_NE(Lines[0].find("), so QFN starts from its start values"), std::string::npos) << Lines[0];
    // Each field by the caption of the page that shows it, as the pages name it, not by its name
    // in the records ("fields E2max and Emax", "field Y").
    EXPECT_NE(Lines[0].find("\"Thermal Pad Range (E2), maximum\" of the page \"QFN Package Pin Dimensions\""),
              std::string::npos)
        << Lines[0];
    EXPECT_FALSE(QString::fromStdString(Lines[0]).contains(QRegularExpression(R"re(\bfields? [A-Za-z_])re")))
        << Lines[0];
}

// Catches Finish on a real family page not writing the footprint the page's values give.
TEST_F(FormTessalyTest, FinishOnTheFirstPackagePageWritesTheFootprint) {
    const std::string Target = Folder.File("out");
    TForm_Tessaly Form(Target, false, true);
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOIC", Qt::MatchExactly).value(0));
    Form.Wizard()->GoForward();
    Form.Wizard()->GoForward();
    ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()));
    Form.Wizard()->OnFinishClick(Form.Wizard());
    ASSERT_TRUE(Form.Flow().FootprintWritten());
    const std::string Footprint = Form.Flow().SelectedGenerator()->Footprint();
    EXPECT_FALSE(Footprint.empty());
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Target + ".PcbLib");
    ASSERT_TRUE(Library);
    EXPECT_TRUE(Library->GetComponentByName(Footprint));
}

// Catches the destination and last pages not saying in full where the library goes (a bare name is
// a file of the host's current folder), the path not following a name typed, and a library name
// filled in from the footprint name left behind when the footprint is renamed on an earlier page.
TEST_F(FormTessalyTest, DestinationAndLastPagesShowTheLibrarysFullPath) {
    TForm_Tessaly Form("", false, false);
    auto* Package = dynamic_cast<TFrame_SOICPackage*>(
        test::OpenFamily(Form, "SOIC") ? Form.Flow().Pages()[2].Frame : nullptr);
    ASSERT_NE(Package, nullptr);
    TFootprintGenerator& Generator = *Form.Flow().SelectedGenerator();
    const auto Shown = [&Form](const char* Label) {
        auto* Found = Form.findChild<QLabel*>(Label);
        return Found == nullptr ? std::string("<none>") : Found->text().remove(QChar(0x200B)).toStdString();
    };
    const auto GoTo = [&Form](int32_t Page) {
        while (Form.Flow().ActivePage() < Page) Form.Wizard()->GoForward();
        while (Form.Flow().ActivePage() > Page) Form.Wizard()->GoBack();
    };
    const std::string Here = std::filesystem::current_path().string();
    GoTo(Form.Flow().DestinationPage());
    const std::string First = Generator.Footprint();
    EXPECT_EQ(Shown("Label_DestinationPath"),
              "The footprint will be written into:\n" + Here + "/" + First + ".PcbLib");

    GoTo(2);
    test::TypeInto(Package->edN, "8");
    GoTo(Form.Flow().DestinationPage());
    const std::string Renamed = Generator.Footprint();
    ASSERT_NE(Renamed, First);
    EXPECT_EQ(Form.Flow().Destination().NewPcbLib, Renamed);
    EXPECT_EQ(Shown("Label_DestinationPath"),
              "The footprint will be written into:\n" + Here + "/" + Renamed + ".PcbLib");

    TXPEdit* NewPcbLib = nullptr;
    for (QWidget* Widget : Form.findChildren<QWidget*>())
        if (auto* Edit = dynamic_cast<TXPEdit*>(Widget);
            Edit && Edit->isVisible() && Edit->GetText() == Renamed.c_str())
            NewPcbLib = Edit;
    ASSERT_NE(NewPcbLib, nullptr);
    NewPcbLib->setFocus();
    NewPcbLib->SelectAll();
    QTest::keyClicks(NewPcbLib, "mine");
    EXPECT_EQ(Shown("Label_DestinationPath"),
              "The footprint will be written into:\n" + Here + "/mine.PcbLib");
    GoTo(Form.Flow().LastPage());
    EXPECT_EQ(Shown("Label_FinishPath"),
              "The footprint \"" + Renamed + "\" will be written into:\n" + Here + "/mine.PcbLib");

    GoTo(2);
    test::TypeInto(Package->edN, "14");
    GoTo(Form.Flow().DestinationPage());
    EXPECT_EQ(NewPcbLib->GetText().toStdString(), "mine");
}

// Catches the question about a footprint without a name calling it a footprint "" that the library
// holds already.
TEST_F(FormTessalyTest, TheDuplicateQuestionNamesAMissingName) {
    const struct {
        const char* Name;
        const char* Said;
        const char* Asked;
    } Cases[] = {{"SOIC8", "The PcbLib footprint \"SOIC8\" already exists in the library",
                  "Please choose another footprint name"},
                 {"", "The PcbLib footprint has no name", "Please choose a footprint name"}};
    for (const auto& Case : Cases) {
        TForm_FootprintExists Dialog;
        Dialog.NewFootprintName = Case.Name;
        Dialog.LibraryName = "/footprints/lib.PcbLib";
        Dialog.show();
        QStringList Texts;
        for (QLabel* Label : Dialog.findChildren<QLabel*>()) Texts << Label->text();
        EXPECT_TRUE(Texts.contains(Case.Said)) << Texts.join("|").toStdString();
        EXPECT_TRUE(Texts.contains(Case.Asked)) << Texts.join("|").toStdString();
        EXPECT_FALSE(Texts.join("|").contains("\"\"")) << Case.Name;
    }
}

// Catches the STEP model preview or the wizard's 3D model options not reaching the host's modeler:
// the preview makes the model in the temporary folder, Finish gives the footprint a body carrying
// it and writes the chosen STEP file, which the kernel reads back whole.
TEST_F(FormTessalyTest, StepModelPreviewAndModelFile) {
    const std::string Temporary = Folder.File("tmp");
    std::filesystem::create_directories(Temporary);
    setenv("TMPDIR", Temporary.c_str(), 1);
    const std::string Target = Folder.File("out");
    const std::string ModelFile = Folder.File("soic.step");
    std::string Footprint;
    {
        TForm_Tessaly Form(Target, false, true);
        Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOIC", Qt::MatchExactly).value(0));
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
        Form.Flow().SetGenerateStepModel(true);  // what the "Generate STEP Model Preview" box does
        Footprint = Form.Flow().SelectedGenerator()->Footprint();
        EXPECT_TRUE(std::filesystem::exists(Temporary + "/" + Footprint + ".step"));
        Form.Flow().SetCreate3DModel(true);
        Form.Flow().SetExternalModelFile(true);
        Form.Flow().SetModelFile(ModelFile);
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_TRUE(Form.Flow().FootprintWritten());
    }
    unsetenv("TMPDIR");
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Target + ".PcbLib");
    ASSERT_TRUE(Library);
    auto Component = hostimpl::OurObject<hostimpl::TLibComponent>(Library->GetComponentByName(Footprint));
    ASSERT_TRUE(Component);
    int ModelBodies = 0;
    for (const auto& Primitive : Component->Primitives())
        if (auto Body = std::dynamic_pointer_cast<hostimpl::TComponentBody>(Primitive))
            ModelBodies +=
                Body->ModelObject() && Body->ModelObject()->Data().Type == host::e3DModelType_Generic;
    EXPECT_EQ(ModelBodies, 1);
    const modeler::TStepFileSummary Model = modeler::ReadStepFileSummary(ModelFile);
    EXPECT_TRUE(Model.Valid);
    EXPECT_GT(Model.Solids, 1);
}

// Catches the model file's "..." opening in the current folder while the file it proposes is in
// the documents folder.
TEST_F(FormTessalyTest, TheModelFilesDialogOpensAtTheFileProposed) {
    TForm_Tessaly Form("", false, false);
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOIC", Qt::MatchExactly).value(0));
    while (Form.Flow().ActivePage() < Form.Flow().DestinationPage()) Form.Wizard()->GoForward();
    Form.Wizard()->GoBack();
    Form.Flow().SetCreate3DModel(true);
    Form.Flow().SetExternalModelFile(true);
    Form.Wizard()->GoForward();  // the page shows the model file enabled
    const std::string Proposed = Form.Flow().Destination().ModelFile;
    ASSERT_EQ(Proposed.rfind(Folder.Path() + "/", 0), 0u) << Proposed;  // the documents folder
    ASSERT_NE(std::filesystem::current_path().string(), Folder.Path());
    TXPButton* Browse = nullptr;
    for (QWidget* Widget : Form.findChildren<QWidget*>())
        if (auto* Button = dynamic_cast<TXPButton*>(Widget);
            Button != nullptr && Button->GetCaption() == "..." && Button->isEnabled() &&
            Button->toolTip().isEmpty())
            Browse = Button;
    ASSERT_NE(Browse, nullptr);
    QString Shown, Name;
    QTimer::singleShot(0, [&] {
        QFileDialog* Dialog = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    return (Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) !=
                           nullptr;
                },
                test::cGuard)) {
            ADD_FAILURE() << "no file dialog showed";
            return;
        }
        Shown = Dialog->directory().absolutePath();
        if (auto* Edit = Dialog->findChild<QLineEdit*>("fileNameEdit")) Name = Edit->text();
        Dialog->reject();
    });
    Browse->Click();
    EXPECT_EQ(Shown.toStdString(), Folder.Path());
    EXPECT_EQ(Name.toStdString(), std::filesystem::path(Proposed).filename().string());
}

// Catches the wizard opened where nobody can see it (the offscreen platform draws into memory)
// and waiting there for ever: the command fails, saying why. With a display, see
// test_WizardOnDisplay.cpp.
TEST_F(FormTessalyTest, CommandWithoutAVisibleDisplayFailsSayingSo) {
    std::string Parameters = "TargetFileName=" + Folder.File("x");
    EXPECT_THROW(ExecutePCBLibCreateWizard(nullptr, Parameters), host::HostError);
    EXPECT_EQ(Parameters, "TargetFileName=" + Folder.File("x"));
    ASSERT_EQ(Client->Messages()->Lines().size(), 1u);
    EXPECT_EQ(Client->Messages()->Lines()[0].ToText().rfind(
                  "[Error] The wizard \"PCBLibCreate\" needs a display", 0),
              0u);
    for (QWidget* Window : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TForm_Tessaly*>(Window), nullptr);
}

// A page of the wizard as it first shows: the family's page Page (-1: the family list, cWelcome:
// the first page, cFinish: the last).
struct TShot {
    const char* Family;
    int Page;  // among the family's pages
    const char* File;
};
constexpr int cWelcome = -2;
constexpr int cFinish = 1000;

// Saves each shot into the folder TESSALY_WIZARD_SCREENSHOTS names; false without one. The wizard
// finds its pictures in the repository's wizard images, as tessaly-host does.
bool SaveShots(std::initializer_list<TShot> Shots) {
    const QString Target = qEnvironmentVariable("TESSALY_WIZARD_SCREENSHOTS");
    if (Target.isEmpty()) return false;
    TScratchFolder Options;
    test::UseHostWithWizardImages(Options.Path());
    for (const TShot& Shot : Shots) {
        TForm_Tessaly Form("", false, false);
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form, test::cGuard));
        Form.FamilyList()->setCurrentItem(
            Form.FamilyList()->findItems(Shot.Family, Qt::MatchExactly).value(0));
        if (Shot.Page != cWelcome) {
            Form.Wizard()->GoForward();
            // A page past the family's own: the destination page, or the last.
            const int Last =
                Shot.Page == cFinish ? Form.Flow().PageCount() - 1 : Form.Flow().DestinationPage();
            for (int I = 0; I <= Shot.Page && Form.Flow().ActivePage() < Last; ++I)
                Form.Wizard()->GoForward();
        }
        QApplication::processEvents();
        EXPECT_TRUE(Form.grab().save(Target + "/" + Shot.File)) << Shot.File;
    }
    return true;
}

// Not a check: with TESSALY_WIZARD_SCREENSHOTS naming a folder, run under a display
// (scripts/take-wizard-screenshots.sh), saves the first and last pages, the family page, the SOIC
// package and silkscreen pages, the destination page (a page past the family's last), the first
// page of each transistor family with two of the pages they share, a page of each no-lead family
// and of each two-terminal and array family (wizard-welcome.png, wizard-finish.png,
// wizard-family.png, wizard-soic-package.png, wizard-destination.png, wizard-sot23-package.png,
// wizard-capae-mechanical.png ...). docs/ shows the pictures made this way, at the wizard's default
// size.
TEST_F(FormTessalyTest, Screenshots) {
    if (!SaveShots({TShot{"SOIC", cWelcome, "wizard-welcome.png"},
                    TShot{"SOIC", cFinish, "wizard-finish.png"},
                    TShot{"SOIC", 0, "wizard-soic-package.png"},
                    TShot{"SOIC", 7, "wizard-soic-silkscreen.png"},
                    TShot{"SOIC", 99, "wizard-destination.png"},
                    TShot{"SOT23", -1, "wizard-family.png"},
                    TShot{"SOT223", 1, "wizard-sot223-package2.png"},
                    TShot{"SOT23", 0, "wizard-sot23-package.png"},
                    TShot{"SOT143/343", 0, "wizard-sot143_343-package.png"},
                    TShot{"SOTFL", 0, "wizard-sotfl-package.png"},
                    TShot{"SOTFL", 6, "wizard-sotfl-footprint.png"},
                    TShot{"SOT23", 9, "wizard-sot23-mechanical.png"},
                    TShot{"QFN", 1, "wizard-qfn-package2.png"},
                    TShot{"PQFN", 4, "wizard-pqfn-fillets.png"},
                    TShot{"QFN-2ROW", 6, "wizard-qfn2row-footprint.png"},
                    TShot{"SON", 7, "wizard-son-paste.png"},
                    TShot{"PSON", 1, "wizard-pson-package2.png"},
                    TShot{"DFN", 1, "wizard-dfn-package2.png"},
                    TShot{"CHIP", 0, "wizard-chip2pinsm-package.png"},
                    TShot{"CHIP", 2, "wizard-chip2pinsm-fillets.png"},
                    TShot{"Chip Array", 0, "wizard-chiparray-package.png"},
                    TShot{"Chip Array", 5, "wizard-chiparray-footprint.png"},
                    TShot{"MOLDED", 0, "wizard-molded-package.png"},
                    TShot{"MELF", 0, "wizard-melf-package.png"},
                    TShot{"WIRE WOUND", 0, "wizard-precisionwirewound-package.png"},
                    TShot{"CAPAE", 0, "wizard-capae-package.png"},
                    TShot{"CAPAE", 7, "wizard-capae-mechanical.png"},
                    TShot{"SODFL", 0, "wizard-sodfl-package.png"},
                    TShot{"SODFL", 6, "wizard-sodfl-silkscreen.png"}}))
        GTEST_SKIP() << "TESSALY_WIZARD_SCREENSHOTS is not set";
}

// The same for a page of each quad, flat-pack, J-lead, castellated and tab family.
TEST_F(FormTessalyTest, QuadFamilyScreenshots) {
    if (!SaveShots({TShot{"PQFP", 1, "wizard-qfp-package2.png"},
                    TShot{"BQFP", 6, "wizard-bqfp-footprint.png"},
                    TShot{"CQFP", 1, "wizard-cqfp-package2.png"}, TShot{"CFP", 0, "wizard-cfp-package.png"},
                    TShot{"SOJ", 0, "wizard-soj-package.png"}, TShot{"PLCC", 0, "wizard-plcc-package.png"},
                    TShot{"LCC", 1, "wizard-lcc-package2.png"}, TShot{"DPAK", 0, "wizard-dpak-package.png"},
                    TShot{"SOT89", 2, "wizard-sot89-fillets.png"}}))
        GTEST_SKIP() << "TESSALY_WIZARD_SCREENSHOTS is not set";
}

}  // namespace
}  // namespace tessaly
