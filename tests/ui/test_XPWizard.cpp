/*
 * Tests how TXPWizard drives a TXPPageControl: which buttons are enabled and focused on each page,
 * when Finish is allowed, the order of page-change events and their redirection, the caption band
 * and its pictures, dialog keys, and button spacing. The fixture's Build makes a form with a
 * wizard and a page control of N sheets, with an edit on the first page. It records every
 * OnPageChanging and OnPageChanged pair and counts Cancel clicks. Each test calls Build first,
 * then drives the wizard by clicks, keys or direct calls, and checks the state and the recorded
 * events.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "support/Waits.h"
#include "ui/WinXPButtons.h"
#include "ui/XPEdits2.h"
#include "ui/XPPanels.h"
#include "ui/XPTabs.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

class WizardTest : public ::testing::Test {
protected:
    // FirstCaption and LastCaption choose whether the caption band shows on the first and last
    // pages. The handlers are attached only after the construction block, so nothing done while
    // building can reach Changing or Changed.
    void Build(int Pages, bool FirstCaption = true, bool LastCaption = true) {
        Form.resize(600, 400);
        {
            TFormLoadScope Scope;
            Wizard = new TXPWizard(&Form);
            Wizard->SetAlign(alClient);
            Control = new TXPPageControl(&Form);
            for (int I = 0; I < Pages; ++I) {
                // Each sheet is made without a parent and joined to the control by SetPageControl.
                // Every sheet adds one entry to Captions, so the list always has one caption per
                // page.
                auto* Sheet = new TXPTabSheet;
                Sheet->SetPageControl(Control);
                Sheet->SetCaption(QString("Page %1").arg(I));
                Captions << QString("Caption %1").arg(I);
            }
            // The edit on page 0 is where the key tests put focus when a key must come from inside
            // a page.
            Edit = new TXPEdit(Control->Pages(0));
            Wizard->SetPageControl(Control);
            Wizard->SetPageCaptions(Captions);
            Wizard->SetCaptionOnFirstPage(FirstCaption);
            Wizard->SetCaptionOnLastPage(LastCaption);
        }
        // The requested pair is recorded before Redirect runs, so Changing holds the original
        // target even when Redirect rewrites New.
        Wizard->OnPageChanging = [this](QObject*, int Old, int& New) {
            Changing.push_back({Old, New});
            if (Redirect) Redirect(Old, New);
        };
        Wizard->OnPageChanged = [this](QObject*, int Old, int New) { Changed.push_back({Old, New}); };
        Wizard->OnCancelClick = [this](QObject*) { ++Cancels; };
        Form.show();
        // Focus and key clicks need the form to be the active window.
        QApplication::setActiveWindow(&Form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    }
    bool Enabled(TXPBitBtn* B) const { return B->isEnabled(); }

    TCustomForm Form;
    TXPWizard* Wizard = nullptr;
    TXPPageControl* Control = nullptr;
    TXPEdit* Edit = nullptr;
    QStringList Captions;
    std::vector<std::pair<int, int>> Changing, Changed;
    // When null, page changes pass through unchanged. Otherwise it may rewrite the target page
    // through the reference.
    std::function<void(int, int&)> Redirect;
    int Cancels = 0;
};

// Catches button states off the page position, and Finish not focused on the last page.
TEST_F(WizardTest, ButtonsFollowPages) {
    Build(3);
    EXPECT_EQ(Control->parentWidget(), Wizard->Panel_Mid);
    EXPECT_FALSE(Control->GetTabsVisible());
    EXPECT_FALSE(Enabled(Wizard->Button_Back));
    EXPECT_TRUE(Enabled(Wizard->Button_Next));
    EXPECT_FALSE(Enabled(Wizard->Button_Finish));
    EXPECT_EQ(Wizard->PageCaptionControl->text(), "Caption 0");
    // Two Next clicks move from page 0 to page 2, the last of three pages.
    QTest::mouseClick(Wizard->Button_Next, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(Wizard->Button_Next, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Wizard->GetCurrentPage(), 2);
    EXPECT_TRUE(Enabled(Wizard->Button_Back));
    EXPECT_FALSE(Enabled(Wizard->Button_Next));
    EXPECT_TRUE(Enabled(Wizard->Button_Finish));
    EXPECT_TRUE(Wizard->Button_Finish->hasFocus());
    EXPECT_EQ(Wizard->PageCaptionControl->text(), "Caption 2");
    EXPECT_EQ(Changed, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

// Catches the Finish switch, the owner's answer and skip-to-finish combining wrongly.
TEST_F(WizardTest, FinishRules) {
    Build(3);
    bool Answer = false;
    Wizard->OnFinishedEnabled = [&](QObject*, bool& F) { F = Answer; };
    // With Finish switched off, CanFinish on the last page follows the OnFinishedEnabled answer,
    // which UpdateProperties reads again.
    Wizard->SetButtonEnabled(wbkFinish, false);
    Wizard->SetCurrentPage(2);
    EXPECT_FALSE(Wizard->CanFinish());
    Answer = true;
    Wizard->UpdateProperties();
    EXPECT_TRUE(Wizard->CanFinish());
    Answer = false;
    // Skip-to-finish allows Finish on page 0 even while the owner answers false.
    Wizard->SetCanSkipToFinish(true);
    Wizard->SetCurrentPage(0);
    EXPECT_TRUE(Wizard->CanFinish());
    EXPECT_TRUE(Changing.empty());  // CurrentPage fires no page-change events
}

// Catches events for impossible moves, a refused change still switching, and redirection lost.
TEST_F(WizardTest, PageChangeProtocol) {
    Build(5);
    // Going back from page 0 is impossible, so no changing event fires.
    Wizard->GoBack();
    EXPECT_TRUE(Changing.empty());
    // Setting New back to Old refuses the move.
    Redirect = [](int Old, int& New) { New = Old; };
    Wizard->GoForward();
    EXPECT_EQ(Wizard->GetCurrentPage(), 0);
    EXPECT_TRUE(Changed.empty());
    Redirect = nullptr;
    // This moves from 0 to 1, so the next Redirect sees Old == 1 and jumps to page 3.
    Wizard->GoForward();
    Redirect = [](int Old, int& New) {
        if (Old == 1) New = 3;
    };
    Wizard->GoForward();
    EXPECT_EQ(Wizard->GetCurrentPage(), 3);
    EXPECT_EQ(Changed.back(), std::make_pair(1, 3));
    Redirect = nullptr;
    // This reaches page 4, the last of five pages. A further GoForward must fire nothing.
    Wizard->GoForward();
    const size_t Count = Changing.size();
    Wizard->GoForward();
    EXPECT_EQ(Changing.size(), Count);
}

// Catches the caption band shown on the wrong pages and pictures off by one.
TEST_F(WizardTest, CaptionBandAndPictures) {
    TXPImageList Images(32, 32);
    for (int I = 0; I < 2; ++I) {
        QImage Image(32, 32, QImage::Format_RGB32);
        Image.fill(I == 0 ? Qt::red : Qt::blue);
        Images.Add(Image);
    }
    // Both caption flags are false, so the band shows only on pages 1 and 2. Page 1 shows image 0
    // (red) and page 2 shows image 1 (blue), so the picture index is the page minus one.
    Build(4, false, false);
    Wizard->SetCaptionImages(&Images);
    EXPECT_FALSE(Wizard->Panel_Top->isVisible());
    Wizard->GoForward();
    EXPECT_TRUE(Wizard->Panel_Top->isVisible());
    EXPECT_EQ(Wizard->CaptionImage->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    Wizard->GoForward();
    EXPECT_EQ(Wizard->CaptionImage->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
    Wizard->GoForward();
    EXPECT_FALSE(Wizard->Panel_Top->isVisible());
}

// Catches Escape clicking a disabled Cancel, Enter clicking from inside a page, and Ctrl+Enter taken.
TEST_F(WizardTest, DialogKeys) {
    Build(3);
    Edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Wizard->GetCurrentPage(), 0);
    int Key = VK_RETURN;
    // The wizard does not consume Ctrl+Enter.
    EXPECT_FALSE(Wizard->DialogKey(Key, ssCtrl));
    Wizard->SetButtonEnabled(wbkCancel, false);
    Key = VK_ESCAPE;
    // Escape is consumed while Cancel is disabled, but no cancel click fires.
    EXPECT_TRUE(Wizard->DialogKey(Key, 0));
    EXPECT_EQ(Cancels, 0);
    Wizard->SetButtonEnabled(wbkCancel, true);
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_EQ(Cancels, 1);
    Wizard->Button_Next->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Wizard->Button_Next, Qt::Key_Return);
    EXPECT_EQ(Wizard->GetCurrentPage(), 1);
}

// Catches button gaps other than 8, 1 and 8 pixels at the design text height.
TEST_F(WizardTest, ButtonLayout) {
    Build(2);
    const int W = Wizard->width();
    // Buttons are taken as 75 wide. From the right edge: an 8-pixel margin, then Finish, an 8 gap,
    // Next, a 1 gap, Back, an 8 gap, Cancel. If W were 600, Finish would sit at 517, Next at 434,
    // Back at 358 and Cancel at 275.
    EXPECT_EQ(Wizard->Button_Finish->x() + 75, W - 8);
    EXPECT_EQ(Wizard->Button_Finish->x() - (Wizard->Button_Next->x() + 75), 8);
    EXPECT_EQ(Wizard->Button_Next->x() - (Wizard->Button_Back->x() + 75), 1);
    EXPECT_EQ(Wizard->Button_Back->x() - (Wizard->Button_Cancel->x() + 75), 8);
}

// Catches a key that switches the wizard's pages round its page-change protocol (and the page's
// checks): Ctrl+Tab and a page's accelerator from inside a page.
TEST_F(WizardTest, PageKeysDoNotGoRoundTheWizard) {
    Build(3);
    // The ampersand gives page 1 the accelerator Alt+D, which is pressed below.
    Control->Pages(1)->SetCaption("&Dimensions");
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(Edit, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(Wizard->GetCurrentPage(), 0);
    EXPECT_TRUE(Changing.empty());
}

}  // namespace
}  // namespace tessaly
