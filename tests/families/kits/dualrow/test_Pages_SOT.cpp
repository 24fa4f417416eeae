// The wizard pages of the SOT223, SOT23, SOT143/343 and SOTFL families, driven as a user would:
// entries chosen, buttons pressed, values typed; then read back from the generator's records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/sot143_343/pages/SOT143_343Pages.h"
#include "families/sot223/pages/SOT223Pages.h"
#include "families/sot23/pages/SOT23Pages.h"
#include "families/sotfl/pages/SOTFLPages.h"
#include "support/FakeHost.h"
#include "support/PageTestSupport.h"
#include "ui/XPButton.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"
#include "ui/XPTreeList.h"

namespace tessaly {
namespace {

class SOTPagesTest : public ::testing::Test {
protected:
    SOTPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(Client));
        RegisterSOT223Pages();
        RegisterSOT23Pages();
        RegisterSOT143_343Pages();
        RegisterSOTFLPages();
    }
    ~SOTPagesTest() override { SetHostClient({}); }

    static std::vector<QString> Designators(const TPinOrderList& List) {
        std::vector<QString> Texts;
        for (int I = 0; I < List.TreeList_PinOrder->Count(); ++I)
            Texts.push_back(List.TreeList_PinOrder->Items(I)->Strings(TPinOrderList::Column_PadDesignator));
        return Texts;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a lead width marked over its lead, where the label hides the lead it names: in the top
// views of the SOT families no mark of a dimension lies within a lead's grey (an extension line may
// end at a lead's edge).
TEST(SOTPicturesTest, LeadWidthsAreMarkedBesideTheLeads) {
    const QRgb Lead = qRgb(190, 190, 190), Mark = qRgb(20, 60, 190);
    for (const char* Name :
         {"SOT23_3PACKAGE", "SOT23_56PACKAGE", "SOT23_3PACKAGE2", "SOT23_56PACKAGE2", "SOT143_343_1PACKAGE",
          "SOT143_343_2PACKAGE", "SOT223_PACKAGETOP", "SOTFL_3LEADTOP", "SOTFL_5LEADTOP", "SOTFL_6LEADTOP"}) {
        const QImage Picture(QString(TESSALY_SOURCE_DIR "/resources/wizard-images/") + Name + ".PNG");
        ASSERT_FALSE(Picture.isNull()) << Name;
        int Within = 0;
        for (int Y = 1; Y + 1 < Picture.height(); ++Y)
            for (int X = 1; X + 1 < Picture.width(); ++X) {
                if (Picture.pixel(X, Y) != Mark) continue;
                const int Grey = (Picture.pixel(X + 1, Y) == Lead) + (Picture.pixel(X - 1, Y) == Lead) +
                                 (Picture.pixel(X, Y + 1) == Lead) + (Picture.pixel(X, Y - 1) == Lead);
                if (Grey >= 2) ++Within;
            }
        EXPECT_EQ(Within, 0) << Name;
    }
}

// Catches a page of any family that does not load or read back its own values, or whose picture
// resource is missing.
TEST_F(SOTPagesTest, EveryPageLoadsReadsBackAndShowsItsPictures) {
    std::vector<std::unique_ptr<TFootprintGenerator>> Generators;
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_SOT223>("SOT223"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_SOT23>("SOT23"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_SOT143_343>("SOT143_343"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_SOTFL>("SOTFL"));
    for (const auto& Gen : Generators) {
        ASSERT_GE(Gen->GetFrameCount(), 10);
        for (int32_t I = 0; I < Gen->GetFrameCount(); ++I) {
            TFrame* Frame = Gen->GetFrameInformation(I).Frame;
            ASSERT_NE(Frame, nullptr) << Gen->GetGeneratorName() << " " << I;
            EXPECT_TRUE(Gen->SetState_FrameControls(Frame)) << Gen->GetGeneratorName() << " " << I;
            EXPECT_TRUE(Gen->GetState_FrameControls(Frame)) << Gen->GetGeneratorName() << " " << I;
            for (const QLabel* Picture : static_cast<QWidget*>(Frame)->findChildren<QLabel*>("Image"))
                EXPECT_FALSE(Picture->pixmap().isNull())
                    << Gen->GetGeneratorName() << " " << I << " "
                    << Picture->property("resourceName").toString().toStdString();
        }
    }
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
    // A frame of another family is none of the family's pages.
    EXPECT_FALSE(Generators[0]->GetState_FrameControls(Generators[1]->GetFrameInformation(2).Frame));
}

// Catches a job of 4 or 8 leads (from a package list) loaded as the list's last entry, 6 leads.
TEST_F(SOTPagesTest, FourAndEightLeadJobsKeepTheirLeadCountWhenLoaded) {
    struct Case {
        int32_t SubType, Leads;
        const char* Entry;
    };
    for (const Case& C : {Case{3, 4, "SOT23 4-Lead"}, Case{4, 8, "SOT23 8-Lead"}}) {
        auto Gen = MakeBatchGenerator<TFootprintGenerator_SOT23>("SOT23");
        Gen->FootprintDef()->CompSubType = C.SubType;
        Gen->PackageDef()->Nref = C.Leads;
        auto& P = PageOf<TFrame_SOT23Package>(*Gen, 0);
        ASSERT_TRUE(Gen->SetState_FrameControls(&P));
        EXPECT_EQ(Gen->FootprintDef()->CompSubType, C.SubType);
        EXPECT_EQ(Gen->PackageDef()->Nref, C.Leads);
        EXPECT_EQ(P.ComboBox_PackageType->GetText(), C.Entry);
        EXPECT_FALSE(P.PinOrder->IsVisible());
        ASSERT_TRUE(Gen->GetState_FrameControls(&P));
        EXPECT_EQ(Gen->PackageDef()->Nref, C.Leads);
        EXPECT_TRUE(Gen->Footprint().ends_with("-" + std::to_string(C.Leads) + "N")) << Gen->Footprint();
        // The wizard's own variants stay listed.
        P.ComboBox_PackageType->SetItemIndex(1);
        EXPECT_EQ(Gen->PackageDef()->Nref, 5);
    }
    auto Gen = MakeBatchGenerator<TFootprintGenerator_SOTFL>("SOTFL");
    Gen->FootprintDef()->CompSubType = 4;
    Gen->PackageDef()->Nref = 8;
    auto& P = PageOf<TFrame_SOTFLPackage>(*Gen, 0);
    ASSERT_TRUE(Gen->SetState_FrameControls(&P));
    EXPECT_EQ(Gen->PackageDef()->Nref, 8);
    EXPECT_EQ(P.ComboBox_PackageType->GetText(), "SOTFL 8-Lead");
}

// Catches a variant change that keeps the pin-order list, the lead count or the pictures.
TEST_F(SOTPagesTest, ChoosingFiveLeadsHidesThePinOrderAndSwitchesThePictures) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_SOT23>("SOT23");
    auto& P = ShowPage<TFrame_SOT23Package>(*Gen, 0);
    ASSERT_TRUE(P.PinOrder->TreeList_PinOrder->isVisible());
    ASSERT_EQ(P.ComboBox_PackageType->Items().Count(), 3);
    P.ComboBox_PackageType->SetItemIndex(1);
    EXPECT_EQ(Gen->FootprintDef()->CompSubType, 1);
    EXPECT_EQ(Gen->PackageDef()->Nref, 5);
    EXPECT_FALSE(P.PinOrder->TreeList_PinOrder->isVisible());
    EXPECT_FALSE(P.PinOrder->BitBtn_Up->isVisible());
    const auto* Picture = P.findChild<QLabel*>("Image");
    ASSERT_NE(Picture, nullptr);
    EXPECT_EQ(Picture->property("resourceName").toString(), "SOT23_56PACKAGE_BITMAP");
    auto& Footprint = ShowPage<TFootprintCalcPage>(*Gen, 7);
    EXPECT_TRUE(
        Footprint.Label_Heading->GetCaption().startsWith("The footprint has 5 leads and a pitch (P) of"));
}

// Catches buttons that move the position names, move past the ends, or leave the focus behind.
TEST_F(SOTPagesTest, UpAndDownMoveTheFocusedDesignator) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_SOTFL>("SOTFL");
    auto& P = ShowPage<TFrame_SOTFLPackage>(*Gen, 0);
    TPinOrderList& List = *P.PinOrder;
    ASSERT_EQ(Designators(List), (std::vector<QString>{"1", "2", "3"}));
    EXPECT_EQ(List.TreeList_PinOrder->GetFocusedNode(), List.TreeList_PinOrder->Items(0));  // holds "1"
    QTest::mouseClick(List.BitBtn_Up, Qt::LeftButton);
    EXPECT_EQ(Designators(List), (std::vector<QString>{"1", "2", "3"}));
    for (int I = 0; I < 3; ++I) QTest::mouseClick(List.BitBtn_Down, Qt::LeftButton);
    EXPECT_EQ(Designators(List), (std::vector<QString>{"2", "3", "1"}));
    EXPECT_EQ(List.TreeList_PinOrder->GetFocusedNode(), List.TreeList_PinOrder->Items(2));
    EXPECT_EQ(List.TreeList_PinOrder->Items(0)->Strings(TPinOrderList::Column_PinLetter), "Top left");
    EXPECT_EQ(Gen->PackageDef()->PinNumbers, (std::array<int32_t, 3>{2, 3, 1}));
    // A designator that is no whole number makes the page invalid.
    List.TreeList_PinOrder->Items(0)->SetStrings(TPinOrderList::Column_PadDesignator, "x");
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
}

// Catches a designator typed in place, which could give two pads one number: clicks, a double
// click, F2, Enter and typing on a designator's cell open no editor and change nothing, on each
// family's pin-order list (Up and Down alone move them).
TEST_F(SOTPagesTest, DesignatorsCannotBeTypedInPlace) {
    using TMake = std::function<std::unique_ptr<TFootprintGenerator>()>;
    using TList = std::function<TPinOrderList&(TFootprintGenerator&)>;
    const std::tuple<const char*, TMake, TList> Cases[] = {
        {"SOT23", [] { return MakeBatchGenerator<TFootprintGenerator_SOT23>("SOT23"); },
         [](TFootprintGenerator& Gen) -> TPinOrderList& {
             return *ShowPage<TFrame_SOT23Package>(Gen, 0).PinOrder;
         }},
        {"SOTFL", [] { return MakeBatchGenerator<TFootprintGenerator_SOTFL>("SOTFL"); },
         [](TFootprintGenerator& Gen) -> TPinOrderList& {
             return *ShowPage<TFrame_SOTFLPackage>(Gen, 0).PinOrder;
         }},
        {"SOT143/343", [] { return MakeBatchGenerator<TFootprintGenerator_SOT143_343>("SOT143_343"); },
         [](TFootprintGenerator& Gen) -> TPinOrderList& {
             return *ShowPage<TFrame_SOT143_343Package>(Gen, 0).PinOrder;
         }},
    };
    for (const auto& [Family, Make, ListOf] : Cases) {
        SCOPED_TRACE(Family);
        const std::unique_ptr<TFootprintGenerator> Gen = Make();
        TPinOrderList& List = ListOf(*Gen);
        TXPTreeList* Tree = List.TreeList_PinOrder;
        ASSERT_TRUE(Tree->isVisible());
        const std::vector<QString> Before = Designators(List);
        const QRect Cell = Tree->GetCellRect(Tree->Items(1), TPinOrderList::Column_PadDesignator);
        QTest::mouseClick(Tree, Qt::LeftButton, {}, Cell.center());
        QTest::mouseClick(Tree, Qt::LeftButton, {}, Cell.center());
        QTest::mouseDClick(Tree, Qt::LeftButton, {}, Cell.center());
        for (const Qt::Key Key : {Qt::Key_F2, Qt::Key_Return, Qt::Key_1})
            QTest::keyClick(QApplication::focusWidget(), Key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Tree->Editing());
        EXPECT_EQ(Designators(List), Before);
    }
}

// Catches a pitch rounded on the pages before the round-off page, or a round-off box whose
// sense is not inverted.
TEST_F(SOTPagesTest, PitchIsRoundedOnlyFromTheRoundOffPageOn) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_SOT23>("SOT23");
    auto& Pins = ShowPage<TFrame_SOT23Package2>(*Gen, 1);
    Pins.ecPitch->SetText("1.62");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Pins));
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Pitch), 1.62, 1e-9);
    auto& RoundOff = ShowPage<TFrame_SOT23RoundOff>(*Gen, 3);
    EXPECT_TRUE(RoundOff.checkbox_RoundOff->GetChecked());
    EXPECT_FALSE(RoundOff.ecSmin->isEnabled());
    ASSERT_TRUE(Gen->GetState_FrameControls(&RoundOff));
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Pitch), 1.60, 1e-9);
    ASSERT_TRUE(Gen->SetState_FrameControls(&Pins));
    EXPECT_EQ(Pins.ecPitch->Text(), "1.6mm");
    RoundOff.checkbox_RoundOff->SetChecked(false);
    EXPECT_TRUE(Gen->FootprintDef()->CalculateRoundOff);
    EXPECT_TRUE(RoundOff.ecSmin->isEnabled());
    RoundOff.ecSmin->SetText("0.1");
    ASSERT_TRUE(Gen->GetState_FrameControls(&RoundOff));
    RoundOff.checkbox_RoundOff->SetChecked(true);
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->RoundOff), 0.05, 1e-12);
}

// Catches large-lead choices that do not reach the records, the pictures or the pin page, and a
// derived secondary pitch that is not shown.
TEST_F(SOTPagesTest, LargeLeadsAndTheDerivedSecondaryPitch) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_SOT143_343>("SOT143_343");
    auto& P = ShowPage<TFrame_SOT143_343Package>(*Gen, 0);
    P.ComboBox_SinglePinIsLarge->SetItemIndex(2);
    EXPECT_EQ(Gen->PackageDef()->LargePins, (std::array<bool, 4>{false, false, true, false}));
    P.RadioButton_AandDIsLarge->SetChecked(true);
    EXPECT_EQ(Gen->PackageDef()->LargePinCount, 2);
    EXPECT_EQ(Gen->PackageDef()->LargePins, (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FALSE(P.ComboBox_SinglePinIsLarge->isEnabled());
    EXPECT_EQ(P.findChild<QLabel*>("Image")->property("resourceName").toString(),
              "SOT143_343_2PACKAGE_BITMAP");
    auto& Pins = ShowPage<TFrame_SOT143_343Package2>(*Gen, 1);
    EXPECT_FALSE(Pins.ecPitchOffset->isVisible());
    EXPECT_FALSE(Pins.RadioButton_CalculateSecondaryPitch->isVisible());

    P.RadioButton_SinglePinIsLarge->SetChecked(true);
    ASSERT_TRUE(Gen->SetState_FrameControls(&Pins));
    ASSERT_TRUE(Pins.ecPitchOffset->isVisible());
    Pins.ecPitch->SetText("1.9");
    Pins.ecPitchOffset->SetText("0.2");
    Pins.RadioButton_CalculateSecondaryPitch->SetChecked(true);
    EXPECT_TRUE(Gen->FootprintDef()->CalculateSecondaryPitch);
    EXPECT_TRUE(Pins.Label_e1Calculation->isVisible());
    EXPECT_FALSE(Pins.ecPitch1->isEnabled());
    EXPECT_EQ(Pins.ecPitch1->Text(), "1.7mm");
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches tolerances shown with all their digits, or rounded in the record before it is read back.
TEST_F(SOTPagesTest, SOT223TolerancesShowHundredthsAndTheLeadCountLabelFollows) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_SOT223>("SOT223");
    Gen->PackageDef()->CS = 0.8249L;
    Gen->FootprintDef()->CalculateCompTolerances = false;
    auto& P = ShowPage<TFrame_SOT223PackageCalc>(*Gen, 4);
    EXPECT_EQ(P.Edit("ecCS")->Text(), "0.82mm");
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->CS), 0.8249, 1e-12);
    auto& Pins = ShowPage<TFrame_SOT223Package2>(*Gen, 1);
    Pins.edNref->SetText("5");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Pins));
    EXPECT_TRUE(Pins.Label_Nm->GetCaption().startsWith("This package has 5 leads and a pitch of "));
    Pins.edNref->SetText("4.5");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Pins));
}

}  // namespace
}  // namespace tessaly
