// The wizard pages of the quad, flat-pack, J-lead, castellated and tab families (QFP, BQFP, CQFP,
// CFP, SOJ, PLCC, LCC, DPAK, SOT89), driven as a user would: values typed, boxes ticked, rows
// clicked; then read back from the generator's records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/bqfp/pages/BQFPPages.h"
#include "families/cfp/pages/CFPPages.h"
#include "families/cqfp/pages/CQFPPages.h"
#include "families/dpak/pages/DPAKPages.h"
#include "families/lcc/pages/LCCPages.h"
#include "families/plcc/pages/PLCCPages.h"
#include "families/qfp/pages/QFPPages.h"
#include "families/soicj/pages/SOICJPages.h"
#include "families/sot89/pages/SOT89Pages.h"
#include "support/FakeHost.h"
#include "support/PageTestSupport.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"
#include "ui/XPTreeList.h"

namespace tessaly {
namespace {

class QuadPagesTest : public ::testing::Test {
protected:
    QuadPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(Client));
        RegisterQFPPages();
        RegisterBQFPPages();
        RegisterCQFPPages();
        RegisterCFPPages();
        RegisterSOICJPages();
        RegisterPLCCPages();
        RegisterLCCPages();
        RegisterDPAKPages();
        RegisterSOT89Pages();
    }
    ~QuadPagesTest() override { SetHostClient({}); }

    // The nine families with their page counts.
    static std::vector<std::pair<std::unique_ptr<TFootprintGenerator>, int>> AllFamilies() {
        std::vector<std::pair<std::unique_ptr<TFootprintGenerator>, int>> Families;
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_QFP>("QFP"), 11);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP"), 10);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_CQFP>("CQFP"), 10);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_CFP>("CFP"), 10);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_SOICJ>("SOJ"), 9);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_PLCCsq>("PLCC"), 10);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_LeadlessCC>("LCC"), 10);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_DPAK>("DPAK"), 10);
        Families.emplace_back(MakeBatchGenerator<TFootprintGenerator_SOT89>("SOT89"), 9);
        return Families;
    }

    static QString PictureOf(const QWidget& Page) {
        const auto* Picture = Page.findChild<QLabel*>("Image");
        return Picture == nullptr ? QString() : Picture->property("resourceName").toString();
    }

    // The "Use calculated ..." (or "Use default ...", "Use suggested ...") boxes of a page.
    static std::vector<TXPCheckBox*> CalculationBoxes(const QWidget& Page) {
        std::vector<TXPCheckBox*> Boxes;
        for (TXPCheckBox* Box : ChildrenOf<TXPCheckBox>(&Page))
            if (Box->GetCaption().startsWith("Use ")) Boxes.push_back(Box);
        return Boxes;
    }

    static void SetCalculationSwitches(TFootprintGenerator& Gen, bool On) {
        TFootprintDefinition& Fp = *Gen.FootprintDef();
        for (bool* Switch :
             {&Fp.CalculateAssembly, &Fp.CalculateComponentBody, &Fp.CalculateCompTolerances,
              &Fp.CalculateHeelSpacings, &Fp.CalculateFootprintValuesFromFillets,
              &Fp.CalculateDefaultTolerances, &Fp.CalculateSilkscreen, &Fp.CalculateCourtyard,
              &Fp.CalculateCourtyardExcess, &Fp.CalculateFootprintNameAndDescription, &Fp.CalculateFootprint})
            *Switch = On;
        if (auto* Cqfp = dynamic_cast<TFootprintGenerator_CQFP*>(&Gen))
            Cqfp->FootprintDef()->CalculateDfandLf = On;
        if (auto* Cfp = dynamic_cast<TFootprintGenerator_CFP*>(&Gen))
            Cfp->PackageDef()->CalculateDfandLf = On;
        Gen.SetAssemblyEnabled(true);
        Gen.SetCourtyardEnabled(true);
        Gen.SetComponentBodyEnabled(true);
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a page of any family that does not load or read back its own values, a missing picture,
// or a page list of the wrong length.
TEST_F(QuadPagesTest, EveryPageLoadsReadsBackAndShowsItsPictures) {
    for (const auto& [Gen, Count] : AllFamilies()) {
        const std::string Family = Gen->GetGeneratorName();
        ASSERT_EQ(Gen->GetFrameCount(), Count) << Family;
        EXPECT_EQ(Gen->GetFrameInformation(-1).Frame, nullptr);
        EXPECT_EQ(Gen->GetFrameInformation(Count).Frame, nullptr);
        for (int32_t I = 0; I < Count; ++I) {
            TFrame* Frame = Gen->GetFrameInformation(I).Frame;
            ASSERT_NE(Frame, nullptr) << Family << " " << I;
            EXPECT_TRUE(Gen->SetState_FrameControls(Frame)) << Family << " " << I;
            EXPECT_TRUE(Gen->GetState_FrameControls(Frame)) << Family << " " << I;
            for (const QLabel* Picture : static_cast<QWidget*>(Frame)->findChildren<QLabel*>("Image"))
                EXPECT_FALSE(Picture->pixmap().isNull())
                    << Family << " " << I << " "
                    << Picture->property("resourceName").toString().toStdString();
        }
        EXPECT_FALSE(dynamic_cast<TFamilyGeneratorBase&>(*Gen).CalculationRefused()) << Family;
    }
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches a page that opens with "Use calculated ..." ticked (its values locked) while the stored
// switch is off, or unticked while it is on.
TEST_F(QuadPagesTest, CalculationBoxesShowTheStoredSwitches) {
    for (const auto& [Gen, Count] : AllFamilies()) {
        const std::string Family = Gen->GetGeneratorName();
        for (bool On : {false, true}) {
            SetCalculationSwitches(*Gen, On);
            for (int32_t I = 0; I < Count; ++I) {
                TFrame* Page = Gen->GetFrameInformation(I).Frame;
                ASSERT_TRUE(Gen->SetState_FrameControls(Page)) << Family << " " << I;
                const std::vector<TXPCheckBox*> Boxes = CalculationBoxes(*Page);
                for (const TXPCheckBox* Box : Boxes)
                    EXPECT_EQ(Box->GetChecked(), On)
                        << Family << " " << I << " " << Box->objectName().toStdString();
                // Nothing a switch governs stays locked while every switch is off.
                if (On || Boxes.empty()) continue;
                for (const TXPEdit* Edit : ChildrenOf<TXPEdit>(Page)) {
                    if (!Edit->isVisibleTo(Page)) continue;
                    EXPECT_TRUE(Edit->isEnabled())
                        << Family << " " << I << " " << Edit->objectName().toStdString();
                }
            }
        }
    }
}

// Catches a lead-count label that counts the wrong sides or misses the pin-1 hint, a label refreshed
// from a count that does not convert, and thermal land edits shown without a thermal pad.
TEST_F(QuadPagesTest, QFPLeadCountAndThermalLand) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFP>("QFP");
    auto& Package = ShowPage<TFrame_QFPPackage>(*Gen, 0);
    QTest::mouseClick(Package.RadioButton_CenterOfE, Qt::LeftButton);
    EXPECT_EQ(Gen->FootprintDef()->Pin1, "C1");
    auto& Pins = ShowPage<TFrame_QFPPackage2>(*Gen, 1);
    TypeOver(Pins.edNEref, "21");
    TypeOver(Pins.edNDref, "30");
    EXPECT_EQ(Pins.Label_Nm->GetCaption(), "This package has 102 leads");
    TypeOver(Pins.edNEref, "20");
    EXPECT_EQ(Pins.Label_Nm->GetCaption(), "This package has 100 leads.  Check location of Pin 1 on side E.");
    Pins.edNDref->SetText("12a");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Pins));
    EXPECT_EQ(Pins.Label_Nm->GetCaption(), "This package has 100 leads.  Check location of Pin 1 on side E.");
    Pins.edNDref->SetText("30");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Pins));
    EXPECT_EQ(Gen->FootprintDef()->NEref, 20);

    auto& Footprint = ShowPage<TFrame_QFPFootprintCalc>(*Gen, 7);
    EXPECT_FALSE(Footprint.Edit("ecFootprint_X2")->isVisible());
    EXPECT_EQ(Footprint.EditLabel("ecFootprint_X")->GetCaption(), "X");
    EXPECT_EQ(PictureOf(Footprint), "QFP_2FOOTPRINTCALC_BITMAP");
    EXPECT_TRUE(
        Footprint.Label_Heading->GetCaption().startsWith("The footprint has 100 leads and a pitch (P) of"));
    auto& Thermal = ShowPage<TFrame_QFPPackage3>(*Gen, 2);
    EXPECT_FALSE(Thermal.ecE2min->isEnabled());
    QTest::mouseClick(Thermal.checkbox_ThermalPad, Qt::LeftButton);
    EXPECT_TRUE(Gen->PackageDef()->ThermalPadExists);
    EXPECT_TRUE(Thermal.ecE2min->isEnabled());
    ShowPage<TFrame_QFPFootprintCalc>(*Gen, 7);
    EXPECT_TRUE(Footprint.Edit("ecFootprint_X2")->isVisible());
    EXPECT_EQ(Footprint.EditLabel("ecFootprint_X")->GetCaption(), "X1");
    EXPECT_EQ(Footprint.EditLabel("ecFootprint_Y")->GetCaption(), "Y1");
    EXPECT_EQ(PictureOf(Footprint), "QFP_1FOOTPRINTCALC_BITMAP");
}

// Catches a thermal pad turned round that is drawn smaller than the page says it can be, and one
// refused where it sizes no land: without a pad, or with one of no size.
TEST_F(QuadPagesTest, QFPThermalPadTurnedRoundIsRefusedWhereItSizesTheLand) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFP>("QFP");
    auto& Thermal = ShowPage<TFrame_QFPPackage3>(*Gen, 2);
    QTest::mouseClick(Thermal.checkbox_ThermalPad, Qt::LeftButton);
    ASSERT_TRUE(Gen->PackageDef()->ThermalPadExists);
    const auto Pad = [&](const char* E2min, const char* E2max, const char* D2min, const char* D2max) {
        Thermal.ecE2min->SetText(E2min);
        Thermal.ecE2max->SetText(E2max);
        Thermal.ecD2min->SetText(D2min);
        Thermal.ecD2max->SetText(D2max);
        return Gen->GetState_FrameControls(&Thermal);
    };
    EXPECT_TRUE(Pad("3.2", "3.0", "0", "0")) << Thermal.InvalidReason();
    EXPECT_FALSE(Pad("3.2", "3.0", "3.0", "3.2"));
    EXPECT_NE(
        Thermal.InvalidReason().find("\"Thermal Pad Range (E2), minimum\" and \"Thermal Pad Range (E2), "
                                     "maximum\""),
        std::string::npos)
        << Thermal.InvalidReason();
    EXPECT_TRUE(Pad("3.0", "3.2", "3.0", "3.2")) << Thermal.InvalidReason();
    EXPECT_FALSE(Pad("3.0", "3.2", "3.2", "3.0"));
    QTest::mouseClick(Thermal.checkbox_ThermalPad, Qt::LeftButton);
    ASSERT_FALSE(Gen->PackageDef()->ThermalPadExists);
    EXPECT_TRUE(Gen->GetState_FrameControls(&Thermal)) << Thermal.InvalidReason();
}

// Catches QFP tolerance rows in other words than the page's, a side edit under the wrong side's
// label or bound to another side's value, and a CQFP heading with the pitch to three decimals.
TEST_F(QuadPagesTest, QFPSideTolerancesAndCQFPHeading) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFP>("QFP");
    SetCalculationSwitches(*Gen, false);
    TQFPPackageDefinition& Pkg = *Gen->PackageDef();
    Pkg.CE = 0.11L;
    Pkg.CD = 0.12L;
    Pkg.CSE = 0.13L;
    Pkg.CSD = 0.14L;
    auto& Tolerances = ShowPage<TFrame_QFPPackageCalc>(*Gen, 5);
    for (const char* Text :
         {"Tolerance on the overall width of the component, including leads",
          "Tolerance on the inner distance between the heels of the opposing rows of leads",
          "Tolerance on the width of the component leads"})
        EXPECT_NE(LabelWithCaption(&Tolerances, Text), nullptr) << Text;
    const struct {
        const char* Edit;
        const char* Side;
        const char* Shown;
    } Sides[] = {{"ecCE", "Side E", "0.11mm"},
                 {"ecCD", "Side D", "0.12mm"},
                 {"ecCSE", "Side E", "0.13mm"},
                 {"ecCSD", "Side D", "0.14mm"}};
    for (const auto& Side : Sides) {
        TXPEdit* Edit = Tolerances.Edit(Side.Edit);
        ASSERT_NE(Edit, nullptr) << Side.Edit;
        EXPECT_EQ(Edit->Text(), Side.Shown) << Side.Edit;
        // The nearest label left of the edit on its row.
        QString LabelLeftOfIt;
        int Nearest = -1;
        for (TXPLabel* Label : ChildrenOf<TXPLabel>(&Tolerances))
            if (Label->x() < Edit->x() && Label->x() > Nearest && qAbs(Label->y() - Edit->y()) <= 4) {
                Nearest = Label->x();
                LabelLeftOfIt = Label->GetCaption();
            }
        EXPECT_EQ(LabelLeftOfIt, Side.Side) << Side.Edit;
    }

    auto Cqfp = MakeBatchGenerator<TFootprintGenerator_CQFP>("CQFP");
    Cqfp->PackageDef()->Pitch = 0.635L;
    auto& Footprint = ShowPage<TFrame_CQFPFootprintCalc>(*Cqfp, 6);
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().contains(" and a pitch (P) of 0.64mm. "))
        << Footprint.Label_Heading->GetCaption().toStdString();
}

// Catches a lead count left as typed where the family places only some counts, by Enter or by
// Tab (the field left), a count shown fitted that the page does not go on with, and a text that is
// no count replaced by the least count without a word: it stays as typed and holds the page.
TEST_F(QuadPagesTest, LeadCountsAreMadeFitWhenTheEditIsLeft) {
    struct TCase {
        std::function<std::unique_ptr<TFootprintGenerator>()> Make;
        const char* Edit;
        const char* Typed;
        Qt::Key Key;
        const char* Shown;
        bool Held = false;
    };
    // clang-format off
    const TCase Cases[] = {
        {[] { return MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP"); },   "edNref", "150", Qt::Key_Return, "148"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP"); },   "edNref", "3",   Qt::Key_Return, "4"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP"); },   "edNref", "abc", Qt::Key_Return, "abc", true},
        {[] { return MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP"); },   "edNref", "13",  Qt::Key_Tab,    "12"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CQFP>("CQFP"); },   "edNref", "46",  Qt::Key_Return, "44"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CQFP>("CQFP"); },   "edNref", "2",   Qt::Key_Return, "4"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CQFP>("CQFP"); },   "edNref", "13",  Qt::Key_Tab,    "12"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CFP>("CFP"); },     "edNref", "7",   Qt::Key_Return, "6"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CFP>("CFP"); },     "edNref", "1",   Qt::Key_Return, "2"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CFP>("CFP"); },     "edNref", "13",  Qt::Key_Tab,    "12"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_CFP>("CFP"); },     "edNref", "x",   Qt::Key_Tab,    "x", true},
        {[] { return MakeBatchGenerator<TFootprintGenerator_PLCCsq>("PLCC"); }, "edNref", "0",   Qt::Key_Return, "1"},
        {[] { return MakeBatchGenerator<TFootprintGenerator_PLCCsq>("PLCC"); }, "eeNref", "x",   Qt::Key_Return, "x", true},
        {[] { return MakeBatchGenerator<TFootprintGenerator_PLCCsq>("PLCC"); }, "eeNref", "-3",  Qt::Key_Tab,    "1"},
    };
    // clang-format on
    for (const TCase& C : Cases) {
        auto Gen = C.Make();
        SCOPED_TRACE(Gen->GetGeneratorName() + " " + C.Typed);
        auto& Pins = ShowPage<TFamilyPage>(*Gen, 1);
        auto* Edit = Pins.findChild<TXPEdit*>(C.Edit);
        ASSERT_NE(Edit, nullptr);
        TypeOver(Edit, C.Typed, C.Key);
        EXPECT_EQ(Edit->Text(), C.Shown);
        // A field that holds the page keeps the focus.
        if (C.Key == Qt::Key_Tab) {
            EXPECT_EQ(Edit->hasFocus(), C.Held);
        }
        // What the page goes on with is what it shows.
        EXPECT_EQ(Gen->GetState_FrameControls(&Pins), !C.Held) << Pins.InvalidReason();
        EXPECT_EQ(Edit->Text(), C.Shown);
        if (C.Held) {
            EXPECT_EQ(Pins.InvalidReason(),
                      FieldCaption(Edit).toStdString() + ": \"" + C.Typed + "\" is not a whole number");
        }
    }
    // The count reaches both records, and the pin-1 hint follows an even count a side.
    auto Gen = MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP");
    Gen->FootprintDef()->Pin1 = "C";
    auto& Pins = ShowPage<TFrame_BQFPPackage2>(*Gen, 1);
    TypeOver(Pins.edNref, "148");
    EXPECT_EQ(Gen->FootprintDef()->Nref, 148);
    EXPECT_EQ(Pins.Label_Nm->GetCaption(), "This package has 148 leads");
    TypeOver(Pins.edNref, "144");
    EXPECT_EQ(Pins.Label_Nm->GetCaption(),
              "This package has 144 leads.  Check location of Pin 1 on top side.");
}

// Catches a square PLCC edit that sets one direction only, or a second edit of a pair left showing.
TEST_F(QuadPagesTest, PLCCOneEditSetsBothDirections) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_PLCCsq>("PLCC");
    TPLCCPackageDefinition& Pkg = *Gen->PackageDef();
    TPLCCFootprintDefinition& Fp = *Gen->FootprintDef();
    auto& Spacing = ShowPage<TFrame_PLCCsqHeelSpacing>(*Gen, 2);
    QTest::mouseClick(Spacing.checkbox_HeelSpacing, Qt::LeftButton);
    TypeOver(Spacing.Edit("ecSmin"), "5.5");
    EXPECT_DOUBLE_EQ(static_cast<double>(Pkg.SDmin), 5.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(Pkg.SEmin), 5.5);

    auto& Silkscreen = ShowPage<TFrame_PLCCsqSilkscreen>(*Gen, 7);
    EXPECT_FALSE(Silkscreen.ecFootprint_R2->isVisible());
    QTest::mouseClick(Silkscreen.checkbox_SilkscreenDimension, Qt::LeftButton);
    TypeOver(Silkscreen.findChild<TXPEdit*>("ecFootprint_R"), "6");
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp.R1ref), 6.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp.R2ref), 6.0);

    auto& Mechanical = ShowPage<TFrame_PLCCsqMechanicalCalc>(*Gen, 8);
    EXPECT_FALSE(Mechanical.ecV2->isVisible());
    QTest::mouseClick(Mechanical.CheckBox_Courtyard, Qt::LeftButton);
    TypeOver(Mechanical.findChild<TXPEdit*>("ecV"), "13");
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp.V1ref), 13.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp.V2ref), 13.0);

    // The row-spacing way stays out of sight.
    auto& Pins = ShowPage<TFrame_PLCCsqPackage2>(*Gen, 1);
    EXPECT_FALSE(Pins.ecD2min->isVisible());
    EXPECT_FALSE(Pins.RadioButton_UseNonIPCFormulas->isVisible());
    EXPECT_TRUE(Fp.CalculateUsingIPCFormula);
}

// Catches a field bound through a getter and a setter left out of the fields the pages bind, so
// that a pair bound that way reads as one no page shows: PLCC's one spacing edit for both
// directions, DPAK's pin count with its tab, the line widths of the generator's own; and a
// generator without pages taken for one whose pages bind neither bound of a pair.
TEST_F(QuadPagesTest, FieldsBoundThroughAGetterAndASetterAreBound) {
    auto Plcc = MakeBatchGenerator<TFootprintGenerator_PLCCsq>("PLCC");
    TPLCCPackageDefinition& Pkg = *Plcc->PackageDef();
    const auto& Spacing = PageOf<TFrame_PLCCsqHeelSpacing>(*Plcc, 2);
    for (const long double* Field : {&Pkg.SDmin, &Pkg.SEmin, &Pkg.SDmax, &Pkg.SEmax})
        EXPECT_TRUE(Plcc->PagesBind(Field));
    EXPECT_TRUE(Plcc->PagesBindPair(&Pkg.SEmin, &Pkg.SEmax));
    EXPECT_EQ(Spacing.ControlBoundTo(&Pkg.SEmax), Spacing.Edit("ecSmax"));
    for (const long double* Field :
         {&Plcc->FootprintDef()->SilkscreenWidth, &Plcc->FootprintDef()->CourtyardWidth,
          &Plcc->FootprintDef()->AssemblyWidth})
        EXPECT_TRUE(Plcc->PagesBind(Field));
    auto Dpak = MakeBatchGenerator<TFootprintGenerator_DPAK>("DPAK");
    EXPECT_TRUE(Dpak->PagesBind(&Dpak->PackageDef()->Nref));

    TFootprintGenerator_PLCCsq Bare("PLCC", host::HostRef<host::IExternalForm>{}, nullptr, false,
                                    eStoreMode_Batch);
    EXPECT_FALSE(Bare.PagesBind(&Bare.PackageDef()->SEmin));
    EXPECT_TRUE(Bare.PagesBindPair(&Bare.PackageDef()->SEmin, &Bare.PackageDef()->SEmax));
}

// Catches the pin-1 layout not reaching the LCC pages: its longer terminal and pad, the pictures.
TEST_F(QuadPagesTest, LCCPagesFollowThePinOneLayout) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_LeadlessCC>("LCC");
    ASSERT_EQ(Gen->FootprintDef()->Pin1, "C1");
    auto& Pins = ShowPage<TFrame_LeadlessCCPackage2>(*Gen, 1);
    EXPECT_TRUE(Pins.ecL1min->isVisible());
    EXPECT_EQ(PictureOf(Pins), "LCC_1Package2_PNG");
    auto& Footprint = ShowPage<TFrame_LeadlessCCFootprintCalc>(*Gen, 6);
    EXPECT_TRUE(Footprint.Edit("ecY2")->isVisible());
    EXPECT_EQ(Footprint.EditLabel("ecY1")->GetCaption(), "Y1");
    EXPECT_EQ(PictureOf(Footprint), "LCC_1FOOTPRINTCALC_BITMAP");

    auto& Package = ShowPage<TFrame_LeadlessCCPackage>(*Gen, 0);
    QTest::mouseClick(Package.RadioButton_SideOfD, Qt::LeftButton);
    EXPECT_EQ(Gen->FootprintDef()->Pin1, "S2");
    ShowPage<TFrame_LeadlessCCPackage2>(*Gen, 1);
    EXPECT_FALSE(Pins.ecL1min->isVisible());
    EXPECT_FALSE(Pins.Label_L1->isVisible());
    EXPECT_EQ(PictureOf(Pins), "LCC_2Package2_PNG");
    ShowPage<TFrame_LeadlessCCFootprintCalc>(*Gen, 6);
    EXPECT_FALSE(Footprint.Edit("ecY2")->isVisible());
    EXPECT_EQ(Footprint.EditLabel("ecY1")->GetCaption(), "Y");
    EXPECT_EQ(PictureOf(Footprint), "LCC_2FOOTPRINTCALC_BITMAP");
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().startsWith("The footprint has 20 pads"));
}

// Catches a pin table that does not follow the pin count, a click that does not mark a lead, or a
// tab designator that is not stored.
TEST_F(QuadPagesTest, DPAKPinTableAndTabDesignator) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_DPAK>("DPAK");
    auto& Package = ShowPage<TFrame_DPAKPackage>(*Gen, 0);
    TXPTreeList& Table = *Package.TreeList_PinOptions;
    ASSERT_EQ(Package.ecNref->Text(), "4");
    ASSERT_EQ(Table.Count(), 3);
    EXPECT_EQ(Table.Items(1)->Strings(TFrame_DPAKPackage::Column_IsTrimmed), "True");
    EXPECT_EQ(Package.cbTabDesignator->GetText(), "4");

    TypeOver(Package.ecNref, "5");
    EXPECT_EQ(Gen->PackageDef()->Nref, 4);
    ASSERT_EQ(Table.Count(), 4);
    EXPECT_EQ(Table.Items(1)->Strings(TFrame_DPAKPackage::Column_IsTrimmed), "True");  // kept
    EXPECT_EQ(Package.cbTabDesignator->Items().Count(), 5);
    EXPECT_EQ(Package.cbTabDesignator->GetText(), "5");
    EXPECT_EQ(Gen->PackageDef()->TabNumber, 5);
    EXPECT_EQ(Gen->FootprintDef()->TabNumber, 5);

    // A click on a row flips its mark; the name counts the pads at the next calculation.
    const QRect Row = Table.GetCellRect(Table.Items(2), TFrame_DPAKPackage::Column_PadDesignator);
    QTest::mouseClick(&Table, Qt::LeftButton, {}, Row.center());
    EXPECT_EQ(Table.Items(2)->Strings(TFrame_DPAKPackage::Column_IsTrimmed), "True");
    EXPECT_EQ(Gen->PackageDef()->TrimmedPins, "2,3");
    EXPECT_EQ(Gen->FootprintDef()->TrimmedPins, "2,3");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Package));
    EXPECT_TRUE(Gen->Footprint().ends_with("-3N")) << Gen->Footprint();
    auto& Footprint = ShowPage<TFrame_DPAKFootprintCalc>(*Gen, 6);
    EXPECT_TRUE(
        Footprint.Label_Heading->GetCaption().startsWith("The footprint has 3 pads and a pitch (P) of"));

    Package.cbTabDesignator->SetItemIndex(1);
    EXPECT_EQ(Gen->PackageDef()->TabNumber, 2);
    Package.ecNref->SetText("four");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Package));

    // A count the family refuses leaves the table as it was, rather than filling it row by row
    // with a hundred thousand leads while the wizard waits.
    TypeOver(Package.ecNref, "100000");
    EXPECT_EQ(Table.Count(), 4);
    EXPECT_EQ(Package.cbTabDesignator->Items().Count(), 5);
}

// Catches the shared pages' special cases in the families that have them: a body typed once as
// both minimum and maximum, absent pins, a pin count that is no whole number, reversed SOT89 pins,
// the BQFP silkscreen size.
TEST_F(QuadPagesTest, FamilyPagesOwnRules) {
    auto Cfp = MakeBatchGenerator<TFootprintGenerator_CFP>("CFP");
    auto& CfpPackage = ShowPage<TFrame_CFPPackage>(*Cfp, 0);
    TypeOver(CfpPackage.ecE1max, "6.6");
    TypeOver(CfpPackage.ecAbsentPins, "3,8");
    EXPECT_DOUBLE_EQ(static_cast<double>(Cfp->PackageDef()->E1min), 6.6);
    EXPECT_EQ(Cfp->PackageDef()->AbsentPins, "3,8");
    EXPECT_EQ(Cfp->FootprintDef()->AbsentPins(), (std::vector<std::string>{"3", "8"}));
    auto& CfpPins = ShowPage<TFrame_CFPPackage2>(*Cfp, 1);
    EXPECT_FALSE(CfpPins.ecDfmin->isEnabled());
    QTest::mouseClick(CfpPins.checkbox_CalculateDfandLf, Qt::LeftButton);
    EXPECT_FALSE(Cfp->PackageDef()->CalculateDfandLf);
    EXPECT_TRUE(CfpPins.ecDfmin->isEnabled());

    auto Soj = MakeBatchGenerator<TFootprintGenerator_SOICJ>("SOJ");
    auto& SojPackage = ShowPage<TFrame_SOICJPackage>(*Soj, 0);
    SojPackage.ecEmin->SetText("8.4");
    SojPackage.edN->SetText("20.5");
    EXPECT_FALSE(Soj->GetState_FrameControls(&SojPackage));
    EXPECT_DOUBLE_EQ(static_cast<double>(Soj->PackageDef()->Emin), 8.4);
    TypeOver(SojPackage.edN, "24");
    EXPECT_EQ(Soj->FootprintDef()->Nref, 24);
    auto& SojFootprint = ShowPage<TFrame_SOICJFootprintCalc>(*Soj, 5);
    EXPECT_TRUE(SojFootprint.Label_Heading->GetCaption().startsWith("The footprint has 24 pads"));

    auto Sot = MakeBatchGenerator<TFootprintGenerator_SOT89>("SOT89");
    auto& SotPackage = ShowPage<TFrame_SOT89Package>(*Sot, 0);
    EXPECT_TRUE(Sot->Footprint().starts_with("SOT89-")) << Sot->Footprint();
    QTest::mouseClick(SotPackage.checkbox_ReversePins, Qt::LeftButton);
    EXPECT_TRUE(Sot->PackageDef()->ReversePins);
    EXPECT_TRUE(Sot->Footprint().starts_with("SOT89R-")) << Sot->Footprint();
    auto& SotFootprint = ShowPage<TFrame_SOT89FootprintCalc>(*Sot, 5);
    EXPECT_TRUE(
        SotFootprint.Label_Heading->GetCaption().startsWith("The footprint has 3 leads and a pitch (P) of "));

    auto Bqfp = MakeBatchGenerator<TFootprintGenerator_BQFP>("BQFP");
    Bqfp->CalculateEverything();
    auto& BqfpSilkscreen = ShowPage<TFrame_BQFPSilkscreen>(*Bqfp, 7);
    EXPECT_EQ(BqfpSilkscreen.Label_R1R1->GetCaption(),
              QString::fromStdString("The footprint has a silkscreen (R1 and R2) of " +
                                     FormatFixed(Bqfp->FootprintDef()->R1ref, 2) + "mm"));
}

}  // namespace
}  // namespace tessaly
