// The SOIC and SOP wizard pages, driven as a user would: values typed into the edits, Enter to
// validate, boxes ticked, entries chosen; then read back from the generator's records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/host/HostUtil.h"
#include "families/common/pages/CommonPages.h"
#include "families/soic/pages/SOICPages.h"
#include "families/sop/FootprintGenerator_SOP.h"
#include "families/sop/pages/Frame_SOP_Package.h"
#include "support/FakeHost.h"
#include "support/Waits.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"
#include "ui/XPPanels.h"

namespace tessaly {
namespace {

class SOICPagesTest : public ::testing::Test {
protected:
    SOICPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(Client));
        RegisterSOICPages();
        RegisterSOPPages();
        Generator = std::make_unique<TFootprintGenerator_SOIC>("SOIC", host::HostRef<host::IExternalForm>{},
                                                               nullptr, true, eStoreMode_Batch);
    }
    ~SOICPagesTest() override { SetHostClient({}); }

    template <typename TPage>
    TPage& Page(int32_t Index) {
        auto* P = dynamic_cast<TPage*>(Generator->GetFrameInformation(Index).Frame);
        EXPECT_NE(P, nullptr) << "page " << Index;
        return *P;
    }

    // Replaces the edit's text by typing, as the user would, and presses Enter.
    static void TypeAndEnter(TXPEdit* Edit, const QString& Text) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Return);
    }

    // Shows the page in a window so that typing and focus work.
    template <typename TPage>
    TPage& ShowPage(int32_t Index) {
        TPage& P = Page<TPage>(Index);
        P.show();
        P.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&P, test::cGuard));
        EXPECT_TRUE(Generator->SetState_FrameControls(&P));
        return P;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
    std::unique_ptr<TFootprintGenerator_SOIC> Generator;
    TSOICPackageDefinition& Pkg() { return *Generator->PackageDef(); }
    TSOICFootprintDefinition& Fp() { return *Generator->FootprintDef(); }
};

// Catches a generator that keeps its page entries empty, or dispatches a frame of another family.
TEST_F(SOICPagesTest, GeneratorMakesTenPagesAndRefusesForeignFrames) {
    ASSERT_EQ(Generator->GetFrameCount(), 10);
    for (int32_t I = 0; I < 10; ++I) EXPECT_NE(Generator->GetFrameInformation(I).Frame, nullptr) << I;
    EXPECT_EQ(Generator->GetFrameInformation(0).Caption, "SOIC Package Dimensions");
    // The family pictures are found under their resource names.
    EXPECT_NE(Generator->GetState_PackageBitmap(), nullptr);
    EXPECT_NE(TFootprintGenerator_SOP("SOP", {}, nullptr, false, eStoreMode_Batch).GetState_PackageBitmap(),
              nullptr);
    TFrame Foreign;
    EXPECT_FALSE(Generator->GetState_FrameControls(&Foreign));
    EXPECT_FALSE(Generator->SetState_FrameControls(&Foreign));
}

// Catches a page that loads or parses the wrong field, loses the unit of a typed length, or shows
// a typed value otherwise than the values beside it ("7.4" next to "7.6mm").
TEST_F(SOICPagesTest, TypedLengthsAreParsedIntoTheirFields) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    EXPECT_EQ(P.ecHmin->Text().toStdString(), LengthToStr(Pkg().Hmin, false));
    struct Case {
        const char* Typed;
        long double Expected;
        const char* Shown;
    };
    for (const Case& C :
         {Case{"20mil", 0.508L, "0.508mm"}, Case{"7.5", 7.5L, "7.5mm"}, Case{"7.6mm", 7.6L, "7.6mm"}}) {
        TypeAndEnter(P.ecEmin, C.Typed);
        EXPECT_NEAR(static_cast<double>(Pkg().Emin), static_cast<double>(C.Expected), 1e-9) << C.Typed;
        EXPECT_EQ(P.ecEmin->Text().toStdString(), C.Shown) << C.Typed;
        EXPECT_TRUE(Generator->SetState_FrameControls(&P));
        EXPECT_EQ(P.ecEmin->Text().toStdString(), C.Shown) << C.Typed;
    }
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches a pin count stored in one record only, and a heading that does not follow it.
TEST_F(SOICPagesTest, PinCountReachesBothRecordsAndTheFootprintHeading) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    TypeAndEnter(P.edN, "20");
    EXPECT_EQ(Pkg().Nref, 20);
    EXPECT_EQ(Fp().Nref, 20);
    auto& Footprint = ShowPage<TFrame_FootprintCalc>(6);
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().startsWith(
        "The footprint has 20 pads and a pitch (P) of 1.27mm"));
}

// Catches a height stored unrounded in the footprint record, or rounded in the package record.
TEST_F(SOICPagesTest, HeightRoundsUpOnlyInTheFootprintRecord) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    TypeAndEnter(P.ecAmax, "2.653");
    EXPECT_NEAR(static_cast<double>(Pkg().Amax), 2.653, 1e-9);
    EXPECT_NEAR(static_cast<double>(Fp().MaxHeight()), 2.66, 1e-9);
}

// Catches invalid text accepted silently, a missing or miscaptioned box or one that does not name
// the field and what is wrong with it, and reads that run past the failing edit.
TEST_F(SOICPagesTest, InvalidTextShowsTheWarningAndKeepsLaterValues) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    P.ecBmin->setFocus();  // leaving another edit would store the page first
    P.ecHmin->SetText("9.5mm");
    P.ecLmin->SetText("0.6mm");
    TypeAndEnter(P.ecBmin, "abc");
    ASSERT_EQ(Client->Dialogs->Shown.size(), 1u);
    EXPECT_EQ(Client->Dialogs->Shown[0].Message,
              "Invalid data on page, please review it...\n\nLead Width Range (B), minimum: \"abc\" is not a "
              "length: a number of millimetres, or of mils followed by \"mil\"");
    EXPECT_EQ(Client->Dialogs->Shown[0].Caption, "Tessaly");
    EXPECT_EQ(Client->Dialogs->Shown[0].Type, host::TDialogType::eWarning);
    EXPECT_EQ(P.LastControl(), P.ecBmin);
    EXPECT_TRUE(P.ecBmin->hasFocus());
    EXPECT_NEAR(static_cast<double>(Pkg().Hmin), 9.5, 1e-9);  // read before the failing edit
    EXPECT_NEAR(static_cast<double>(Pkg().Lmin), 0.4, 1e-9);  // read after it: still the default
    // The wizard's page change asks the same and stays.
    EXPECT_FALSE(Generator->GetState_FrameControls(&P));
}

// Catches focus that wanders off an invalid edit, or a box shown more than once for one exit.
TEST_F(SOICPagesTest, LeavingAnInvalidEditReturnsTheFocusToIt) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    P.ecBmin->setFocus();
    P.ecBmin->SetText("abc");
    P.ecLmin->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Client->Dialogs->Shown.size(), 1u);
    EXPECT_TRUE(P.ecBmin->hasFocus());
}

// Catches a negative length typed where the batch refuses it (a height, a courtyard drawn by its
// size's absolute value) taken by a page, and one refused where it means something (a side goal
// below zero) or where the calculation shows it (an unticked box's edit is what the user typed).
TEST_F(SOICPagesTest, NegativeLengthsAreInvalidWhereTheyMeanNothing) {
    auto& Package = ShowPage<TFrame_SOICPackage>(0);
    Package.ecAmax->SetText("-1mm");
    EXPECT_FALSE(Generator->GetState_FrameControls(&Package));
    Package.ecAmax->SetText("1.75mm");
    EXPECT_TRUE(Generator->GetState_FrameControls(&Package));

    auto& Fillets = ShowPage<TFrame_Fillets>(3);
    Fillets.checkbox_Fillets->SetChecked(false);
    Fillets.ecJSmin->SetText("-0.02mm");
    EXPECT_TRUE(Generator->GetState_FrameControls(&Fillets));
    EXPECT_NEAR(static_cast<double>(Pkg().JSmin), -0.02, 1e-9);

    auto& Mechanical = ShowPage<TFrame_MechanicalCalc>(8);
    Mechanical.CheckBox_Courtyard->SetChecked(false);
    Mechanical.ecV1->SetText("-5mm");
    Mechanical.ecV2->SetText("-5mm");
    EXPECT_FALSE(Generator->GetState_FrameControls(&Mechanical));
    Mechanical.ecV1->SetText("12mm");
    Mechanical.ecV2->SetText("11mm");
    EXPECT_TRUE(Generator->GetState_FrameControls(&Mechanical));
}

// Catches a length past what the host can place refused as no length at all: a number too large,
// in millimetres or mils, either side of zero, is refused saying so and giving the largest, which
// itself reads.
TEST_F(SOICPagesTest, ALengthPastTheHostIsRefusedGivingTheLargest) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    for (const char* Text : {"6000", "1e9", "-6000", "5454.6085", "300000mil"}) {
        P.ecAmax->SetText(Text);
        EXPECT_FALSE(Generator->GetState_FrameControls(&P)) << Text;
        EXPECT_EQ(P.InvalidReason(), std::string("Maximum Height (A): \"") + Text +
                                         "\" is too large: the largest length the host can place is "
                                         "5454.6084mm, either side of zero");
    }
    P.ecAmax->SetText("5454.6084");
    Generator->GetState_FrameControls(&P);
    EXPECT_FALSE(P.InvalidReason().starts_with("Maximum Height (A): ")) << P.InvalidReason();
    EXPECT_NEAR(static_cast<double>(Pkg().Amax), 5454.6084, 1e-9);
}

// Catches a fraction, or a count the chain refuses, taken as a pin count.
TEST_F(SOICPagesTest, PinCountMustBeAWholeNumberTheChainAccepts) {
    auto& P = ShowPage<TFrame_SOICPackage>(0);
    for (const char* Text : {"8.5", "", "0", "-4"}) {
        P.edN->SetText(Text);
        EXPECT_FALSE(Generator->GetState_FrameControls(&P)) << Text;
    }
    P.edN->SetText("14");
    EXPECT_TRUE(Generator->GetState_FrameControls(&P));
}

// Catches a calculation box that overwrites typed starting values, or does not recalculate.
TEST_F(SOICPagesTest, HeelSpacingBoxEnablesEditsAndRecalculatesWhenTicked) {
    auto& P = ShowPage<TFrame_HeelSpacing>(2);
    const QString Calculated = P.ecSmin->Text();
    P.checkbox_HeelSpacing->SetChecked(false);
    EXPECT_TRUE(P.ecSmin->isEnabled());
    EXPECT_FALSE(Fp().CalculateHeelSpacings);
    TypeAndEnter(P.ecSmin, "5mm");
    EXPECT_NEAR(static_cast<double>(Pkg().Smin), 5.0, 1e-9);
    P.checkbox_HeelSpacing->SetChecked(true);
    EXPECT_FALSE(P.ecSmin->isEnabled());
    EXPECT_EQ(P.ecSmin->Text(), Calculated);
}

// Catches a box that shows the page again when unticked: the values shown stay for typing, even
// where the records changed behind the page. And the tolerance page taking the heading of the
// families that announce their rows.
TEST_F(SOICPagesTest, UntickedCalculationBoxesLeaveTheShownValues) {
    auto& Heel = ShowPage<TFrame_HeelSpacing>(2);
    auto& Tolerances = ShowPage<TFrame_PackageCalc>(4);
    struct Case {
        TFamilyPage* Page;
        TXPCheckBox* Box;
        TXPEdit* Edit;
        long double& Field;
    };
    for (const Case& C :
         {Case{&Heel, Heel.checkbox_HeelSpacing, Heel.ecSmin, Pkg().Smin},
          Case{&Tolerances, Tolerances.checkbox_CompTolerance, Tolerances.Edit("ecCH"), Pkg().CH}}) {
        ASSERT_TRUE(Generator->SetState_FrameControls(C.Page));
        const QString Shown = C.Edit->Text();
        C.Field = 3.0L;
        C.Box->SetChecked(false);
        EXPECT_TRUE(C.Edit->isEnabled()) << C.Edit->objectName().toStdString();
        EXPECT_EQ(C.Edit->Text(), Shown) << C.Edit->objectName().toStdString();
        C.Box->SetChecked(true);
        EXPECT_EQ(C.Edit->Text(), Shown) << C.Edit->objectName().toStdString();
    }
    const auto Labels = Tolerances.findChildren<TXPLabel*>();
    EXPECT_TRUE(std::any_of(Labels.begin(), Labels.end(), [](const TXPLabel* Label) {
        return Label->GetCaption() == cComponentTolerancesText;
    }));
}

// Catches a level change that does not load the level's goals, and a level list left enabled
// while the goals are typed.
TEST_F(SOICPagesTest, DensityLevelLoadsItsFilletGoals) {
    auto& P = ShowPage<TFrame_Fillets>(3);
    ASSERT_EQ(P.cbDensityLevel->Items().Count(), 3);
    EXPECT_EQ(P.cbDensityLevel->Items()[1], "Level B - Medium density");
    P.cbDensityLevel->SetItemIndex(0);
    EXPECT_EQ(Pkg().DensityLevel, 0);
    EXPECT_EQ(P.ecJTmin->Text(), "0.55mm");
    EXPECT_EQ(P.ecJSmin->Text(), "0.05mm");
    P.checkbox_Fillets->SetChecked(false);
    EXPECT_FALSE(P.cbDensityLevel->isEnabled());
    EXPECT_TRUE(P.ecJTmin->isEnabled());
}

// Catches layer lists with other than the mechanical layers, or a choice stored as an index.
TEST_F(SOICPagesTest, LayerListsOfferTheMechanicalLayersAndStoreTheNumber) {
    auto& P = ShowPage<TFrame_MechanicalCalc>(8);
    for (TXPComboBox* Combo : {P.cbCourtyardLayer, P.cbAssemblyLayer, P.cbComponentBodyLayer}) {
        ASSERT_EQ(Combo->Items().Count(), 16);
        EXPECT_EQ(Combo->Items().Objects(0).toInt(), 57);
        EXPECT_EQ(Combo->Items().Objects(15).toInt(), 72);
    }
    P.cbCourtyardLayer->SetItemIndex(3);
    EXPECT_EQ(static_cast<int>(Generator->CourtyardLayer()), 60);
}

// The label standing left of Control on its row. Found by C++ type, so that the look-up under test
// is not the one finding it.
TXPLabel* LabelOf(const QWidget* Control) {
    TXPLabel* Found = nullptr;
    for (QWidget* W :
         Control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* Label = dynamic_cast<TXPLabel*>(W);
        if (Label != nullptr && std::abs(Label->y() - Control->y()) <= 4 && Label->x() < Control->x() &&
            (Found == nullptr || Label->x() > Found->x()))
            Found = Label;
    }
    return Found;
}

// Catches a feature box that greys another control than its own labels (an edit taken for a
// label), or that enables the calculated values with the section.
TEST_F(SOICPagesTest, EachFeatureBoxSwitchesItsOwnLabelsAndEdits) {
    auto& P = ShowPage<TFrame_MechanicalCalc>(8);
    struct Section {
        TXPCheckBox* Feature;
        TXPCheckBox* Calculated;
        std::vector<std::pair<QWidget*, QString>> Labelled;  // control, caption of its label
        std::vector<QWidget*> Values;                        // typed only while not calculated
    };
    const std::vector<Section> Sections = {
        {P.CheckBox_CourtyardEnabled,
         P.CheckBox_Courtyard,
         {{P.ecV1, "V1"}, {P.ecV2, "V2"}, {P.ecCourtyardWidth, "Line Width"}, {P.cbCourtyardLayer, "Layer"}},
         {P.ecV1, P.ecV2}},
        {P.CheckBox_AssemblyEnabled,
         P.CheckBox_Assembly,
         {{P.ecA, "A"}, {P.ecB, "B"}, {P.ecAssemblyWidth, "Line Width"}, {P.cbAssemblyLayer, "Layer"}},
         {P.ecA, P.ecB}},
        {P.CheckBox_ComponentBodyEnabled,
         P.CheckBox_ComponentBody,
         {{P.ecWidth, "Width"}, {P.ecLength, "Length"}, {P.cbComponentBodyLayer, "Layer"}},
         {P.ecWidth, P.ecLength}},
    };
    // Every control of a section is enabled with the section, but its values only while typed.
    const auto ExpectSection = [](const Section& S, bool On, const std::string& Where) {
        SCOPED_TRACE(Where + " " + S.Feature->GetCaption().toStdString());
        EXPECT_EQ(S.Feature->GetChecked(), On);
        EXPECT_EQ(S.Calculated->isEnabled(), On);
        for (const auto& [Control, Caption] : S.Labelled) {
            const TXPLabel* Label = LabelOf(Control);
            ASSERT_NE(Label, nullptr) << Caption.toStdString();
            EXPECT_EQ(Label->GetCaption(), Caption);
            EXPECT_EQ(Label->isEnabled(), On) << Caption.toStdString();
            const bool Value = std::find(S.Values.begin(), S.Values.end(), Control) != S.Values.end();
            EXPECT_EQ(Control->isEnabled(), On && !(Value && S.Calculated->GetChecked()))
                << Control->objectName().toStdString();
        }
    };
    const auto Click = [](QWidget* Box) { QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, 8)); };
    for (const Section& S : Sections) ExpectSection(S, true, "at start");
    for (const Section& S : Sections) {
        Click(S.Feature);
        for (const Section& Other : Sections) ExpectSection(Other, &Other != &S, "off");
        Click(S.Feature);
        for (const Section& Other : Sections) ExpectSection(Other, true, "on again");
        // With the values typed, the section's edits follow the feature box too.
        Click(S.Calculated);
        ASSERT_FALSE(S.Calculated->GetChecked());
        Click(S.Feature);
        ExpectSection(S, false, "typed, off");
        Click(S.Feature);
        ExpectSection(S, true, "typed, on again");
        Click(S.Calculated);
    }
}

// Catches a thermal pad box that does not reach the footprint page's labels, edits and picture.
TEST_F(SOICPagesTest, ThermalPadSwitchesTheFootprintPage) {
    auto& Pad = ShowPage<TFrame_SOICPackage2>(1);
    EXPECT_FALSE(Pad.ecE2min->isEnabled());  // no pad, no ranges to type
    Pad.checkbox_ThermalPad->SetChecked(true);
    EXPECT_TRUE(Pad.ecE2min->isEnabled());
    auto& Footprint = ShowPage<TFrame_FootprintCalc>(6);
    EXPECT_TRUE(Footprint.ecFootprint_X2->isVisible());
    EXPECT_EQ(Footprint.Label_X->GetCaption(), "X1");
    const auto* Picture = Footprint.Image->findChild<QLabel*>("Image");
    ASSERT_NE(Picture, nullptr);
    EXPECT_EQ(Picture->property("resourceName").toString(), "SOIC_1FOOTPRINTCALC_BITMAP");
    EXPECT_FALSE(Picture->pixmap().isNull());
    Pad.checkbox_ThermalPad->SetChecked(false);
    EXPECT_TRUE(Generator->SetState_FrameControls(&Footprint));
    EXPECT_FALSE(Footprint.ecFootprint_X2->isVisible());
    EXPECT_EQ(Footprint.Label_Y->GetCaption(), "Y");
    EXPECT_EQ(Picture->property("resourceName").toString(), "SOIC_2FOOTPRINTCALC_BITMAP");
}

// Catches a message that names a land value by the caption of the other package kind: the page
// shows "Y" without a thermal pad and "Y1" with one, before and after it is first shown.
TEST_F(SOICPagesTest, MessagesNameTheLandValuesAsTheFootprintPageCaptionsThem) {
    auto& Package = Page<TFrame_SOICPackage>(0);
    const TFieldText Message = InvalidQuantity("-4.35", "Y1");
    const std::string OfPage = " of the page \"SOIC Footprint Dimensions\"";
    EXPECT_EQ(Package.InPageWords(Message), "Invalid quantity -4.35 in field \"Y\"" + OfPage);
    auto& Footprint = ShowPage<TFrame_FootprintCalc>(6);
    EXPECT_EQ(Footprint.Label_Y->GetCaption(), "Y");
    EXPECT_EQ(Package.InPageWords(Message), "Invalid quantity -4.35 in field \"Y\"" + OfPage);
    Pkg().ThermalPadExists = true;
    EXPECT_TRUE(Generator->SetState_FrameControls(&Footprint));
    EXPECT_EQ(Footprint.Label_Y->GetCaption(), "Y1");
    EXPECT_EQ(Package.InPageWords(Message), "Invalid quantity -4.35 in field \"Y1\"" + OfPage);
}

// Catches a preview component deleted along with a page, and a preview never moved onto a page.
TEST_F(SOICPagesTest, PreviewMovesOntoThePageAndSurvivesIt) {
    static char Key;  // stands for the wizard's component; only compared, never used
    auto* Component = reinterpret_cast<TExternalFormComponent*>(&Key);
    QPointer<QWidget> Preview = new QWidget;
    SetPreviewWidgetResolver(
        [&](TExternalFormComponent* C) { return C == Component ? Preview.data() : nullptr; });
    auto Gen = std::make_unique<TFootprintGenerator_SOIC>("SOIC", host::HostRef<host::IExternalForm>{},
                                                          Component, true, eStoreMode_Batch);
    auto* Page = dynamic_cast<TFamilyPage*>(Gen->GetFrameInformation(2).Frame);
    ASSERT_NE(Page, nullptr);
    Gen->Frame_DrawModel(Page);
    EXPECT_EQ(Preview->parentWidget(), static_cast<QWidget*>(Page->Panel_Preview));
    Gen.reset();
    ASSERT_FALSE(Preview.isNull());
    EXPECT_EQ(Preview->parentWidget(), nullptr);
    delete Preview.data();
    SetPreviewWidgetResolver({});
}

// The page of the generator's list that is a TPage.
template <class TPage>
TPage* FindPage(TFootprintGenerator& Gen) {
    for (int32_t I = 0; I < Gen.GetFrameCount(); ++I)
        if (auto* Page = dynamic_cast<TPage*>(Gen.GetFrameInformation(I).Frame)) return Page;
    return nullptr;
}

// Catches a preview left a sliver beside wide fields while the room below them stands empty, and a
// wide edit that keeps the page wider than its window: on a page smaller than designed (a large
// font) the preview takes the larger room, beside the fields as high as the page or under them,
// over no control; the description edit narrows, its text whole.
TEST_F(SOICPagesTest, PreviewAndWideEditsTakeTheRoomThePageHas) {
    auto* Fillets = FindPage<TFilletsPage>(*Generator);
    ASSERT_NE(Fillets, nullptr);
    Fillets->show();  // a hidden page is laid out only once shown
    const QRect Designed = Fillets->Panel_Preview->geometry();
    const QSize Natural = Fillets->size();
    // On the page, over no control, under its title, its least side at least Least.
    const auto ExpectRoom = [Fillets](int Least, const char* Case) {
        const QRect Panel = Fillets->Panel_Preview->geometry();
        EXPECT_GE(std::min(Panel.width(), Panel.height()), Least)
            << Case << ": " << Panel.x() << "," << Panel.y() << " " << Panel.width() << "x" << Panel.height();
        EXPECT_TRUE(Fillets->rect().contains(Panel)) << Case;
        for (auto* Control : Fillets->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (Control != Fillets->Panel_Preview && !Control->isHidden()) {
                EXPECT_FALSE(Control->geometry().intersects(Panel))
                    << Case << ": " << Control->objectName().toStdString();
            }
        EXPECT_TRUE(Fillets->Label_Preview->geometry().bottom() < Panel.top()) << Case;
    };
    // Narrow beside the fields, room below them.
    Fillets->resize(Fillets->MinimumPageSize().width() + 40, Natural.height() + 300);
    ExpectRoom(250, "room below");
    // Narrow and no higher than designed: most of its designed width, beside the fields or below
    // the row of fillet goals, the pictures giving way.
    Fillets->resize(Fillets->MinimumPageSize().width() + 40, Natural.height());
    ExpectRoom(Designed.width() * 3 / 4, "no higher than designed");
    Fillets->resize(Natural);
    EXPECT_EQ(Fillets->Panel_Preview->geometry(), Designed);

    auto* Details = FindPage<TCompDetailsPage>(*Generator);
    ASSERT_NE(Details, nullptr);
    Details->show();
    const QString Text = Details->edCompDesc->Text();
    const int Wide = Details->edCompDesc->width();
    EXPECT_LT(Details->MinimumPageSize().width(), 400);
    Details->resize(500, Details->height());
    EXPECT_LE(Details->edCompDesc->geometry().right(), 500 - 16);
    EXPECT_EQ(Details->edCompDesc->Text(), Text);
    Details->resize(1000, Details->height());
    EXPECT_EQ(Details->edCompDesc->width(), Wide);
}

// Catches SOP pages made while the generator is still SOIC's: the first page's chain then takes
// SOIC's goals and name prefix for a stored fine-pitch thin package.
TEST_F(SOICPagesTest, SOPPagesCalculateAsSOP) {
    Client->Options->Store->Values[{"SOP Package Data", "Pitch"}] = 0.5L;
    Client->Options->Store->Values[{"SOP Package Data", "Amax"}] = 1.2L;
    TFootprintGenerator_SOP Sop("SOP", {}, nullptr, true);
    ASSERT_NE(dynamic_cast<TFrame_SOPPackage*>(Sop.GetFrameInformation(0).Frame), nullptr);
    EXPECT_EQ(Sop.Prefix(), "TSSOP");
    EXPECT_NEAR(static_cast<double>(Sop.PackageDef()->JSmin), -0.02, 1e-9);
}

// Catches an SOP generator that keeps the SOIC package page, or a pitch stored in one record only.
TEST_F(SOICPagesTest, SOPPackagePageStoresThePitchInBothRecords) {
    TFootprintGenerator_SOP Sop("SOP", {}, nullptr, true, eStoreMode_Batch);
    auto* P = dynamic_cast<TFrame_SOPPackage*>(Sop.GetFrameInformation(0).Frame);
    ASSERT_NE(P, nullptr);
    EXPECT_NE(dynamic_cast<TFrame_HeelSpacing*>(Sop.GetFrameInformation(2).Frame), nullptr);
    ASSERT_TRUE(Sop.SetState_FrameControls(P));
    P->ecPitch->SetText("0.65mm");
    ASSERT_TRUE(Sop.GetState_FrameControls(P));
    EXPECT_NEAR(static_cast<double>(Sop.PackageDef()->Pitch), 0.65, 1e-9);
    EXPECT_NEAR(static_cast<double>(Sop.FootprintDef()->Pref), 0.65, 1e-9);
    // The SOIC generator does not take the SOP page for one of its own.
    EXPECT_FALSE(Generator->GetState_FrameControls(P));
}

}  // namespace
}  // namespace tessaly
