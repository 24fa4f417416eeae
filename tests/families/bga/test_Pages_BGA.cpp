// The wizard pages of the BGA family and the LGA's own (made on the same page base), driven as a
// user would: entries chosen, buttons pressed, values typed; then read back from the generator's
// records and ball map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "core/host/HostUtil.h"
#include "families/bga/ModelBallsOnPads.h"
#include "families/bga/pages/BGAPages.h"
#include "families/lga/pages/LGAPages.h"
#include "host/src/HostClient.h"
#include "support/FakeHost.h"
#include "support/HostTestSupport.h"
#include "support/PageTestSupport.h"
#include "support/Waits.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"
#include "ui/XPUpDown.h"

namespace tessaly {
namespace {

using TLayout = TFrame_BGADrawingOptions;

class GridArrayPagesTest : public ::testing::Test {
protected:
    GridArrayPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(Client));
        RegisterBGAPages();
        RegisterLGAPages();
    }
    ~GridArrayPagesTest() override { SetHostClient({}); }

    template <class TGen>
    static std::unique_ptr<TGen> Make(const char* Prefix) {
        return std::make_unique<TGen>(Prefix, host::HostRef<host::IExternalForm>{}, nullptr, true,
                                      eStoreMode_Batch);
    }

    // Shows the page in a window so that typing, clicks and focus work, and loads it.
    template <class TPage>
    static TPage& Show(TFootprintGenerator& Gen, int32_t Index) {
        auto* P = dynamic_cast<TPage*>(Gen.GetFrameInformation(Index).Frame);
        EXPECT_NE(P, nullptr) << "page " << Index;
        P->show();
        P->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(P, test::cGuard));
        EXPECT_TRUE(Gen.SetState_FrameControls(P));
        return *P;
    }

    static void ClickUp(TLayout& Page, TLayout::TCount Which, int Times) {
        TXPUpDown* UpDown = Page.Counter(Which).UpDown;
        for (int I = 0; I < Times; ++I)
            QTest::mouseClick(UpDown, Qt::LeftButton, {}, UpDown->UpRect().center());
    }

    std::vector<std::string> DialogTexts() const {
        std::vector<std::string> Texts;
        for (const auto& Dialog : Client->Dialogs->Shown) Texts.push_back(Dialog.Message);
        return Texts;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a page of either family that does not load or read back its own values, a page of the
// wrong class in the list, or a missing picture.
TEST_F(GridArrayPagesTest, EveryPageLoadsReadsBackAndShowsItsPictures) {
    std::vector<std::unique_ptr<TFootprintGenerator_BGA>> Generators;
    Generators.push_back(Make<TFootprintGenerator_BGA>("BGA"));
    Generators.push_back(Make<TFootprintGenerator_LGA>("LGA"));
    for (const auto& Gen : Generators) {
        const std::string Family = Gen->GetGeneratorName();
        ASSERT_EQ(Gen->GetFrameCount(), 6);
        EXPECT_EQ(Gen->GetFrameInformation(1).Caption, Family + " Package Layout Options");
        for (int32_t I = 0; I < 6; ++I) {
            TFrame* Frame = Gen->GetFrameInformation(I).Frame;
            ASSERT_NE(Frame, nullptr) << Family << " " << I;
            EXPECT_TRUE(Gen->SetState_FrameControls(Frame)) << Family << " " << I;
            EXPECT_TRUE(Gen->GetState_FrameControls(Frame)) << Family << " " << I;
            for (const QLabel* Picture : static_cast<QWidget*>(Frame)->findChildren<QLabel*>("Image"))
                EXPECT_FALSE(Picture->pixmap().isNull())
                    << Family << " " << I << " "
                    << Picture->property("resourceName").toString().toStdString();
        }
        EXPECT_EQ(Gen->Footprint(), Family + "81C100P9X9_1100X1100X350");
    }
    EXPECT_NE(dynamic_cast<TFrame_LGAPackage*>(Generators[1]->GetFrameInformation(0).Frame), nullptr);
    EXPECT_NE(dynamic_cast<TFrame_LGAPadDimensions*>(Generators[1]->GetFrameInformation(2).Frame), nullptr);
    EXPECT_NE(dynamic_cast<TLayout*>(Generators[1]->GetFrameInformation(1).Frame), nullptr);
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches package values that do not reach both records or the ball map, and a grid whose rows or
// columns the page reads wrongly.
TEST_F(GridArrayPagesTest, PackagePageFillsBothRecordsAndRebuildsTheMap) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TFrame_BGAPackage>(*Gen, 0);
    TypeOver(P.ecPitch, "0.8");
    TypeOver(P.ecAmax, "1.234");
    TypeOver(P.edRows, "10");
    TypeOver(P.edColumns, "12");
    TypeOver(P.edNp, "100");
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    const TBGAPackageDefinition& Pkg = *Gen->PackageDef();
    const TBGAFootprintDefinition& Fp = *Gen->FootprintDef();
    EXPECT_NEAR(static_cast<double>(Pkg.PitchD), 0.8, 1e-12);
    EXPECT_EQ(Pkg.PitchE, Pkg.PitchD);
    EXPECT_EQ(Fp.PDref, Pkg.PitchD);
    EXPECT_EQ(Fp.PEref, Pkg.PitchD);
    EXPECT_NEAR(static_cast<double>(Fp.MaxHeight()), 1.24, 1e-12);
    EXPECT_EQ(Pkg.Nmax, 120);
    EXPECT_EQ(Fp.Nref, 100);
    EXPECT_EQ(Gen->PadArray().Rows(), 10);
    EXPECT_EQ(Gen->PadArray().Columns(), 12);
    EXPECT_EQ(Gen->Footprint(), "BGA100C80P12X10_1100X1100X123");
    EXPECT_EQ(P.Label_Nm->GetCaption(), "This package has maximum number of balls of 120");
    EXPECT_TRUE(Client->Dialogs->Shown.empty());

    // An empty column count is 0: no grid, and the page is refused.
    TypeOver(P.edColumns, "");
    EXPECT_EQ(Pkg.Columns, 0);
    EXPECT_EQ(Gen->PadArray().Columns(), 0);
    EXPECT_EQ(Gen->PadArray().BallCount(), 0);
    EXPECT_EQ(P.Label_Nm->GetCaption(), "This package has maximum number of balls of 0");
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{InvalidPageMessage(
                                 "Invalid quantity 0 in field \"Number of Columns (E side)\": "
                                 "a whole number from 1 to 200 is accepted")});
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
    // A count below zero reads, as in a list, and is refused with the counts the box takes.
    P.edColumns->SetText("-3");
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
    EXPECT_EQ(P.InvalidReason(),
              "Invalid quantity -3 in field \"Number of Columns (E side)\": a whole number from 1 to 200 is "
              "accepted");
}

// Catches a ball count above the grid kept, or corrected without the message naming both counts.
TEST_F(GridArrayPagesTest, BallCountAboveTheGridIsCorrectedWithAMessage) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TFrame_BGAPackage>(*Gen, 0);
    P.edNp->setFocus();
    P.edNp->SelectAll();
    QTest::keyClicks(P.edNp, "100");
    P.ecD1ave->setFocus();  // leaving the count checks it
    EXPECT_EQ(P.edNp->Text(), "81");
    ASSERT_EQ(DialogTexts(),
              std::vector<std::string>{"Actual number of balls present \"100\" is greater than \r\n"
                                       "the maximum number of balls \"81\", adjusting to match"});
    EXPECT_EQ(Gen->PackageDef()->PinCount, 81);
    Client->Dialogs->Shown.clear();
    // Text that is no count is not corrected: the page is refused instead.
    P.edNp->setFocus();
    P.edNp->SelectAll();
    QTest::keyClicks(P.edNp, "abc");
    P.ecD1ave->setFocus();
    EXPECT_EQ(P.edNp->Text(), "abc");
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{InvalidPageMessage(
                                 "Actual number of balls present: \"abc\" is not a whole number")});

    auto Lga = Make<TFootprintGenerator_LGA>("LGA");
    auto& L = Show<TFrame_LGAPackage>(*Lga, 0);
    Client->Dialogs->Shown.clear();
    L.edNp->SetText("90");
    L.edNpExit();
    EXPECT_EQ(DialogTexts().front(),
              "Actual number of leads present \"90\" is greater than \r\n"
              "the maximum number of leads \"81\", adjusting to match");
    EXPECT_EQ(L.Label_Nm->GetCaption(), "This package has maximum number of leads of 81");
}

// Catches the grid's maximum ball count shown for the grid before, and a full grid's count left at
// the old grid's (a 13 x 13 grid named and described with the 81 balls of 9 x 9): the grid typed
// and left as a user does, the label follows it, and so does a count that filled the grid, also
// after the page is left and shown again; a count set below the grid stays as set.
TEST_F(GridArrayPagesTest, MaximumAndAFullGridsCountFollowTheGrid) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TFrame_BGAPackage>(*Gen, 0);
    const auto Leave = [&P](TXPEdit* Edit, const char* Text) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, Text);
        P.ecD1ave->setFocus();
    };
    const auto Shown = [&] {
        return std::pair(P.Label_Nm->GetCaption().toStdString(), P.edNp->Text().toStdString());
    };
    Leave(P.edRows, "13");
    EXPECT_EQ(Shown(),
              std::pair(std::string("This package has maximum number of balls of 117"), std::string("117")));
    Leave(P.edColumns, "13");
    EXPECT_EQ(Shown(),
              std::pair(std::string("This package has maximum number of balls of 169"), std::string("169")));
    EXPECT_EQ(Gen->FootprintDef()->Nref, 169);
    EXPECT_TRUE(Gen->Footprint().starts_with("BGA169C")) << Gen->Footprint();
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    ASSERT_TRUE(Gen->SetState_FrameControls(&P));
    EXPECT_EQ(Shown(),
              std::pair(std::string("This package has maximum number of balls of 169"), std::string("169")));

    Leave(P.edNp, "100");
    Leave(P.edRows, "12");
    EXPECT_EQ(Shown(),
              std::pair(std::string("This package has maximum number of balls of 156"), std::string("100")));
    // A full grid follows a smaller one too.
    Leave(P.edNp, "156");
    Leave(P.edRows, "9");
    EXPECT_EQ(Shown(),
              std::pair(std::string("This package has maximum number of balls of 117"), std::string("117")));
    EXPECT_EQ(Gen->PackageDef()->PinCount, 117);
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches the grid lengths D1 and E1 left at the start values' 8mm on a grid of 13 x 13 at 0.8, a
// length the user typed overwritten while its grid stays, and one that stays when its grid changes
// (one typed as "7.5" and shown as "7.5mm" taken for one typed since).
TEST_F(GridArrayPagesTest, GridLengthsFollowTheGridUntilTyped) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TFrame_BGAPackage>(*Gen, 0);
    const auto Shown = [&P] {
        return std::pair(P.ecD1ave->Text().toStdString(), P.ecE1ave->Text().toStdString());
    };
    TypeOver(P.ecPitch, "0.8");
    TypeOver(P.edRows, "13");
    TypeOver(P.edColumns, "13");
    EXPECT_EQ(Shown(), std::pair(std::string("9.6mm"), std::string("9.6mm")));
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->D1ave), 9.6, 1e-12);
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->E1ave), 9.6, 1e-12);
    // Typed, it stays while its grid does, also when the page is written and read again.
    TypeOver(P.ecD1ave, "9.5");
    TypeOver(P.edNp, "100");
    ASSERT_TRUE(Gen->SetState_FrameControls(&P));
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    EXPECT_EQ(Shown(), std::pair(std::string("9.5mm"), std::string("9.6mm")));
    EXPECT_EQ(Gen->PackageDef()->D1ave, 9.5L);
    // The columns change: E1 follows, D1 of the same rows stays as typed.
    TypeOver(P.edColumns, "12");
    EXPECT_EQ(Shown(), std::pair(std::string("9.5mm"), std::string("8.8mm")));
    // The pitch changes both grids.
    TypeOver(P.ecPitch, "1");
    EXPECT_EQ(Shown(), std::pair(std::string("12mm"), std::string("11mm")));
    // A grid the chain refuses gives no length.
    TypeOver(P.edRows, "");
    EXPECT_EQ(Shown(), std::pair(std::string("12mm"), std::string("11mm")));
    Client->Dialogs->Shown.clear();
    TypeOver(P.edRows, "9");
    EXPECT_EQ(Shown(), std::pair(std::string("8mm"), std::string("11mm")));
    // Typed and shown as read, it stays only until its grid next changes.
    TypeOver(P.ecD1ave, "7.5");
    EXPECT_EQ(Shown(), std::pair(std::string("7.5mm"), std::string("11mm")));
    TypeOver(P.edRows, "10");
    EXPECT_EQ(Shown(), std::pair(std::string("9mm"), std::string("11mm")));
    EXPECT_EQ(DialogTexts(), std::vector<std::string>{});
}

// Catches a count box that reads a whole number otherwise than the lists do (" 5", "+5", "0x10" and
// "$10" refused by the row and column counts while the ball count takes them), a count shown
// otherwise than it was read ("0x10" left in the ball count while the preview counts 16), and a
// whole number too large for 32 bits refused as no whole number, or without what the box takes.
TEST_F(GridArrayPagesTest, EveryCountBoxReadsWholeNumbersAsTheListsDo) {
    const std::string Digits70 = "1234567890123456789012345678901234567890123456789012345678901234567890";
    const struct {
        std::string Typed;
        int32_t Read;        // what it reads as
        std::string Reason;  // empty: it reads
    } Texts[] = {
        {" 5", 5, ""},
        {"+5", 5, ""},
        {"0x10", 16, ""},
        {"$10", 16, ""},
        {"x10", 16, ""},
        {"3000000000", 0, "\"3000000000\" is too large: "},
        {"-3000000000", 0, "\"-3000000000\" is too large: "},
        {Digits70, 0,
         "\"1234567890123456789012345678901234567890123456789012345678901234\u2026\" (70 characters) is "
         "too large: "},
        {"5 ", 0, "\"5 \" is not a whole number"},
        {"1.5", 0, "\"1.5\" is not a whole number"},
        {"0x", 0, "\"0x\" is not a whole number"},
    };
    // Each box with what it takes, as the checks say it of 100000.
    const struct {
        int32_t Page;
        const char* Edit;
        const char* Caption;
        const char* Takes;
        int32_t TBGAPackageDefinition::*Field;
    } Boxes[] = {
        {0, "edRows", "Number of Rows (D side)", "a whole number from 1 to 200 is accepted",
         &TBGAPackageDefinition::Rows},
        {0, "edColumns", "Number of Columns (E side)", "a whole number from 1 to 200 is accepted",
         &TBGAPackageDefinition::Columns},
        {0, "edNp", "Actual number of balls present", "a whole number from 1 to 81 is accepted",
         &TBGAPackageDefinition::PinCount},
        {2, "edReduction", "Reduce from nominal ball diameter (B) in percents",
         "a whole number from 0 to 99 is accepted", &TBGAPackageDefinition::ReductionValue},
    };
    for (const auto& Box : Boxes) {
        for (const auto& Text : Texts) {
            SCOPED_TRACE(std::string(Box.Edit) + " \"" + Text.Typed + "\"");
            auto Gen = Make<TFootprintGenerator_BGA>("BGA");
            auto& Page = Show<TFamilyPage>(*Gen, Box.Page);
            auto* Edit = Page.findChild<TXPEdit*>(Box.Edit);
            ASSERT_NE(Edit, nullptr);
            Client->Dialogs->Shown.clear();
            // Typed and left, as a user leaves a box.
            Edit->setFocus();
            Edit->SelectAll();
            QTest::keyClick(Edit, Qt::Key_Delete);
            QTest::keyClicks(Edit, QString::fromStdString(Text.Typed));
            QWidget* Away = Box.Page == 0 ? static_cast<QWidget*>(Page.findChild<TXPEdit*>("ecPitch"))
                                          : Page.findChild<TXPRadioButton*>("rbMMC");
            Away->setFocus();
            if (Text.Reason.empty()) {
                EXPECT_EQ(DialogTexts(), std::vector<std::string>{});
                EXPECT_EQ(Gen->PackageDef()->*Box.Field, Text.Read);
                EXPECT_EQ(Edit->Text().toStdString(), std::to_string(Text.Read));
            } else {
                const std::string Takes = Text.Reason.ends_with(": ") ? Box.Takes : "";
                EXPECT_EQ(DialogTexts(), std::vector<std::string>{InvalidPageMessage(
                                             std::string(Box.Caption) + ": " + Text.Reason + Takes)});
                EXPECT_EQ(Edit->Text().toStdString(), Text.Typed);
            }
        }
    }
}

// Catches a land shown that is none (0mm, -0.3mm) or that is refused, and a percentage that reduces
// the ball to no land refused as the ball's fault, by a field of another page, rather than on its
// own box with the percentages that leave a land, which follow the ball.
TEST_F(GridArrayPagesTest, APercentageThatLeavesNoLandIsRefusedOnItsBox) {
    const struct {
        const char* Ball;     // typed on the package page first; none: the start value's 0.6
        const char* Percent;  // typed on the land page
        const char* Land;     // shown; empty: none
        const char* Takes;    // empty: it is taken
    } Cases[] = {
        {nullptr, "99", "0.01mm", ""},
        {nullptr, "100", "", "a whole number from 0 to 99 is accepted"},
        {nullptr, "150", "", "a whole number from 0 to 99 is accepted"},
        {nullptr, "-5", "", "a whole number from 0 to 99 is accepted"},
        // 0.3 x 0.01 rounds to no hundredth.
        {"0.3", "99", "", "a whole number from 0 to 98 is accepted"},
        {"0.3", "98", "0.01mm", ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Ball ? Case.Ball : "0.6") + " " + Case.Percent);
        auto Gen = Make<TFootprintGenerator_BGA>("BGA");
        if (Case.Ball != nullptr) {
            auto& Package = Show<TFrame_BGAPackage>(*Gen, 0);
            TypeOver(Package.ecBnom, Case.Ball);
            ASSERT_TRUE(Gen->GetState_FrameControls(&Package)) << Package.InvalidReason();
        }
        auto& Land = Show<TFrame_BGAPadDimensions>(*Gen, 2);
        Client->Dialogs->Shown.clear();
        TypeOver(Land.edReduction, Case.Percent);
        EXPECT_EQ(Land.Label_X->GetCaption().toStdString(), Case.Land);
        if (*Case.Takes == '\0') {
            EXPECT_EQ(DialogTexts(), std::vector<std::string>{});
            continue;
        }
        const std::string Refusal =
            std::string("Invalid quantity ") + Case.Percent +
            " in field \"Reduce from nominal ball diameter (B) in percents\": " + Case.Takes;
        EXPECT_EQ(DialogTexts(), std::vector<std::string>{InvalidPageMessage(Refusal)});
        EXPECT_FALSE(Gen->GetState_FrameControls(&Land));
        EXPECT_EQ(Land.InvalidReason(), Refusal);
    }
}

// Catches a layout that removes every ball taken as a footprint without pads: refused, naming the
// counts that did it by their captions.
TEST_F(GridArrayPagesTest, LayoutLeavingNoBallIsRefusedByItsCounts) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TLayout>(*Gen, 1);
    P.cbMatrixType->SetItemIndex(1);
    ClickUp(P, TLayout::eCavityD, 5);
    ClickUp(P, TLayout::eCavityE, 5);
    EXPECT_EQ(Gen->PadArray().BallCount(), 0);
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
    EXPECT_EQ(P.InvalidReason(),
              "The layout leaves no pad on the grid: a footprint needs at least one (fields \"Number of rows "
              "removed\", "
              "\"Number of columns removed\")");
}

// Catches up-down maxima that do not follow the grid or the cavity, steps that do not give centred
// counts, and groups enabled for a matrix kind that does not use them.
TEST_F(GridArrayPagesTest, LayoutCountsFollowTheGridAndTheCavity) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    Gen->PackageDef()->Columns = 10;
    auto& P = Show<TLayout>(*Gen, 1);
    EXPECT_EQ(P.Counter(TLayout::eCavityD).Max, 5);
    EXPECT_EQ(P.Counter(TLayout::eCavityE).Max, 5);
    EXPECT_FALSE(P.Counter(TLayout::eCavityD).UpDown->isEnabled());  // a full matrix has no cavity
    P.cbMatrixType->SetItemIndex(1);
    EXPECT_EQ(Gen->FootprintDef()->MatrixType, ePerimeter);
    ASSERT_TRUE(P.Counter(TLayout::eCavityD).UpDown->isEnabled());
    EXPECT_FALSE(P.Counter(TLayout::eCenterD).UpDown->isEnabled());
    ClickUp(P, TLayout::eCavityD, 3);
    ClickUp(P, TLayout::eCavityE, 2);
    const TBGAPackageDefinition& Pkg = *Gen->PackageDef();
    EXPECT_EQ(Pkg.CavityD, 5);
    EXPECT_EQ(Pkg.CavityE, 4);
    EXPECT_EQ(P.Counter(TLayout::eCavityD).Edit->Text(), "5");
    // The thermal array fits the cavity at once.
    EXPECT_EQ(P.Counter(TLayout::eCenterD).Max, 3);
    EXPECT_EQ(P.Counter(TLayout::eCenterE).Max, 2);
    EXPECT_EQ(Gen->PadArray().BallCount(), 90 - 20);
    // Past the maximum nothing changes.
    ClickUp(P, TLayout::eCavityE, 9);
    EXPECT_EQ(Pkg.CavityE, 10);
    EXPECT_EQ(P.Counter(TLayout::eCavityE).Position, 5);
    EXPECT_FALSE(P.Counter(TLayout::eCavityE).UpDown->GetUpEnabled());
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches a map not rebuilt as the layout changes, counts lost when a group is switched off, and a
// staggered grid that keeps its balls.
TEST_F(GridArrayPagesTest, MapIsRebuiltAsTheLayoutChanges) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TLayout>(*Gen, 1);
    const bool BodyEnabled = Gen->ComponentBodyEnabled();
    P.cbMatrixType->SetItemIndex(2);
    ClickUp(P, TLayout::eCavityD, 3);
    ClickUp(P, TLayout::eCavityE, 3);
    EXPECT_EQ(Gen->PadArray().BallCount(), 56);
    ClickUp(P, TLayout::eCenterD, 2);
    ClickUp(P, TLayout::eCenterE, 2);
    EXPECT_EQ(Gen->PackageDef()->CenterD, 3);
    EXPECT_EQ(Gen->PadArray().BallCount(), 65);
    EXPECT_TRUE(Gen->PadArray().Present(4, 4));
    P.cbMatrixType->SetItemIndex(1);
    EXPECT_FALSE(P.Counter(TLayout::eCenterD).Edit->isEnabled());
    EXPECT_EQ(P.Counter(TLayout::eCenterD).Edit->Text(), "3");
    EXPECT_EQ(Gen->PadArray().BallCount(), 56);
    P.cbMatrixType->SetItemIndex(3);
    ClickUp(P, TLayout::eEdgeMidD, 1);
    ClickUp(P, TLayout::eEdgeCorE, 1);
    EXPECT_EQ(Gen->PadArray().BallCount(), 65 + 2 + 4);
    P.cbGridType->SetItemIndex(1);
    EXPECT_FALSE(Gen->PadArray().Present(0, 1));
    EXPECT_EQ(Gen->ComponentBodyEnabled(), BodyEnabled);  // only the preview leaves the body out

    // Reading the page stores the counts shown and names the staggered grid.
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    EXPECT_EQ(Gen->Footprint().substr(0, 4), "BGAS");
    // Loading the page again keeps the layout; a full plain grid keeps every ball.
    ASSERT_TRUE(Gen->SetState_FrameControls(&P));
    EXPECT_EQ(Gen->PackageDef()->CavityD, 5);
    P.cbGridType->SetItemIndex(0);
    P.cbMatrixType->SetItemIndex(0);
    EXPECT_EQ(Gen->PadArray().BallCount(), 81);
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches land options that do not reach the land, a percentage that does not follow each keystroke,
// and text in the percentage that escapes its handler or replaces the last percentage.
TEST_F(GridArrayPagesTest, LandFollowsTheOptionAndEveryKeystroke) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TFrame_BGAPadDimensions>(*Gen, 2);
    EXPECT_EQ(P.Label_X->GetCaption(), "0.5mm");
    EXPECT_EQ(P.edReduction->Text(), "17");
    QTest::mouseClick(P.rbMMC, Qt::LeftButton);
    EXPECT_TRUE(Gen->PackageDef()->MMCEnabled);
    EXPECT_EQ(P.Label_X->GetCaption(), "0.5mm");
    QTest::mouseClick(P.rbLMC, Qt::LeftButton);
    EXPECT_EQ(P.Label_X->GetCaption(), "0.4mm");
    EXPECT_FALSE(Gen->PackageDef()->MMCEnabled);
    QTest::mouseClick(P.rbReduction, Qt::LeftButton);
    EXPECT_EQ(P.Label_X->GetCaption(), "0.5mm");
    P.edReduction->setFocus();
    P.edReduction->SelectAll();
    QTest::keyClicks(P.edReduction, "3");
    EXPECT_EQ(P.Label_X->GetCaption(), "0.58mm");
    QTest::keyClicks(P.edReduction, "0");
    EXPECT_EQ(P.Label_X->GetCaption(), "0.42mm");
    EXPECT_EQ(Gen->FootprintDef()->Xref, 0.42L);
    // Not a percentage: the last one stands, and the page is not left; its land is not shown as
    // the text's.
    QTest::keyClicks(P.edReduction, "x");
    EXPECT_EQ(Gen->PackageDef()->ReductionValue, 30);
    EXPECT_EQ(P.Label_X->GetCaption(), "");
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
    // An empty percentage reduces nothing.
    TypeOver(P.edReduction, "");
    EXPECT_EQ(Gen->PackageDef()->ReductionValue, 0);
    EXPECT_EQ(P.Label_X->GetCaption(), "0.6mm");
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    EXPECT_EQ(Gen->FootprintDef()->Xref, 0.6L);
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches a periphery that does not widen the land, a default that does not reset it, a pad shape
// that waits for a calculation, and a periphery text that escapes the check box's handler.
TEST_F(GridArrayPagesTest, LgaLandIsTheLeadPlusItsPeriphery) {
    auto Gen = Make<TFootprintGenerator_LGA>("LGA");
    auto& P = Show<TFrame_LGAPadDimensions>(*Gen, 2);
    EXPECT_FALSE(P.ecPeriphery->isEnabled());
    EXPECT_EQ(P.ecPeriphery->Text(), "0mm");
    QTest::mouseClick(P.checkbox_Fillets, Qt::LeftButton);
    ASSERT_TRUE(P.ecPeriphery->isEnabled());
    EXPECT_FALSE(Gen->FootprintDef()->CalculatePeriphery);
    TypeOver(P.ecPeriphery, "0.05");
    EXPECT_NEAR(static_cast<double>(Gen->FootprintDef()->Xref), 0.7, 1e-12);
    QTest::mouseClick(P.rbRectangularPad, Qt::LeftButton);
    EXPECT_EQ(Gen->PadShape(), host::eRectangular);
    QTest::mouseClick(P.checkbox_Fillets, Qt::LeftButton);
    EXPECT_EQ(Gen->PackageDef()->Periphery, 0);
    EXPECT_EQ(P.ecPeriphery->Text(), "0mm");
    EXPECT_EQ(Gen->FootprintDef()->Xref, 0.6L);
    EXPECT_TRUE(P.rbRectangularPad->GetChecked());

    // Text that is no length when the box is cleared: the last periphery stands, the page is refused.
    P.ecPeriphery->SetText("abc");
    QTest::mouseClick(P.checkbox_Fillets, Qt::LeftButton);
    EXPECT_EQ(Gen->PackageDef()->Periphery, 0);
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches silkscreen sizes shown for an outline that comes within 0.2 of the pads.
TEST_F(GridArrayPagesTest, SilkscreenTooCloseToThePadsShowsNoSizes) {
    auto Gen = Make<TFootprintGenerator_BGA>("BGA");
    auto& P = Show<TFrame_BGASilkscreen>(*Gen, 3);
    EXPECT_EQ(P.ecFootprint_R1->Text(), "11mm");
    QTest::mouseClick(P.checkbox_SilkscreenDimension, Qt::LeftButton);
    ASSERT_FALSE(Gen->FootprintDef()->CalculateSilkscreen);
    // The defaults put the first pads' inner edges 4.25 from the centre.
    const long double Edge = 4.25L + Gen->SilkscreenWidth() / 2;
    for (const auto& [Gap, Shown] : {std::pair{0.22L, true}, std::pair{0.18L, false}}) {
        const QString Size = LengthText(2 * (Edge + Gap));
        P.ecFootprint_R1->SetText(Size);
        P.ecFootprint_R2->SetText(Size);
        ASSERT_TRUE(Gen->GetState_FrameControls(&P));
        ASSERT_TRUE(Gen->SetState_FrameControls(&P));
        EXPECT_EQ(P.ecFootprint_R1->Text(), Shown ? Size : "0mm") << static_cast<double>(Gap);
        EXPECT_EQ(P.ecFootprint_R2->Text(), Shown ? Size : "0mm") << static_cast<double>(Gap);
    }
}

// The pages on the substitute host with its PCB server and 3D modeler.
class GridArrayPagesOnHostTest : public ::testing::Test {
protected:
    GridArrayPagesOnHostTest() {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        RegisterBGAPages();
    }
    ~GridArrayPagesOnHostTest() override { SetHostClient({}); }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

// Catches a 3D model whose balls miss the pads of a grid typed on the pages (13 x 13 at 0.8 from
// the start values), and a grid length typed off the grid taken without a word, or told by a
// name the page does not show.
TEST_F(GridArrayPagesOnHostTest, ModelBallsSitOnThePadsTyped) {
    auto Gen = std::make_unique<TFootprintGenerator_BGA>("BGA", host::HostRef<host::IExternalForm>{}, nullptr,
                                                         true, eStoreMode_Batch);
    auto* P = dynamic_cast<TFrame_BGAPackage*>(Gen->GetFrameInformation(0).Frame);
    ASSERT_NE(P, nullptr);
    ASSERT_TRUE(Gen->SetState_FrameControls(P));
    for (const auto& [Edit, Text] :
         {std::pair(P->ecPitch, "0.8"), std::pair(P->edRows, "13"), std::pair(P->edColumns, "13")}) {
        Edit->SetText(Text);
        ASSERT_TRUE(P->ValidatePage()) << P->InvalidReason();
    }
    EXPECT_EQ(P->ecD1ave->Text(), "9.6mm");
    EXPECT_EQ(P->ecE1ave->Text(), "9.6mm");
    const std::string Lead = "The footprint will be written, but";
    EXPECT_EQ(TFamilyPage::DrawnWarningWords(*Gen, P, Lead), std::vector<std::string>{});
    Gen->SetComponentBodySTEPEnabled(true);
    for (const char* D1 : {"9.6", "9.5"}) {
        SCOPED_TRACE(D1);
        P->ecD1ave->SetText(D1);
        ASSERT_TRUE(P->ValidatePage()) << P->InvalidReason();
        const test::TDrawing D = test::DrawInFreeComponent(*Gen);
        ASSERT_EQ(D.PadList.size(), 169u);
        const test::TBallsUnderPads Balls = test::BallsUnderPads(D);
        EXPECT_EQ(Balls.PadsWithoutABall, std::vector<std::string>{});
        EXPECT_EQ(Balls.Balls, 169u);
    }
    EXPECT_EQ(TFamilyPage::DrawnWarningWords(*Gen, P, Lead),
              std::vector<std::string>{
                  "Field \"Nominal Row Grid Length (D1)\": 9.5 is not 9.6, the span of the grid's "
                  "rows (13 at a pitch of 0.8); the pads and the 3D model follow the pitch"});
}

}  // namespace
}  // namespace tessaly
