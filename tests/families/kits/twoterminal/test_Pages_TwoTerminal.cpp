// The wizard pages of the two-terminal and array families (chip, chip array, molded, MELF, precision
// wire-wound, electrolytic, flat-lead diode), driven as a user would: entries chosen, buttons
// pressed, values typed; then read back from the generator's records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/capae/pages/CAPAEPages.h"
#include "families/chip2pinsm/pages/Chip2PinSMPages.h"
#include "families/chiparray/pages/ChipArrayPages.h"
#include "families/melfcomponents/pages/MELFComponentsPages.h"
#include "families/moldedcomponents/pages/MoldedComponentsPages.h"
#include "families/precisionwirewound/pages/PrecisionWireWoundPages.h"
#include "families/sodfl/pages/SODFLPages.h"
#include "support/FakeHost.h"
#include "support/PageTestSupport.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {
namespace {

class TwoTerminalPagesTest : public ::testing::Test {
protected:
    TwoTerminalPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(Client));
        RegisterChip2PinSMPages();
        RegisterChipArrayPages();
        RegisterMoldedComponentsPages();
        RegisterMELFComponentsPages();
        RegisterPrecisionWireWoundPages();
        RegisterCAPAEPages();
        RegisterSODFLPages();
    }
    ~TwoTerminalPagesTest() override { SetHostClient({}); }

    static void Type(TXPEdit* Edit, const QString& Text, Qt::Key Key = Qt::Key_Return) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Key);
    }

    static QString Picture(const QWidget& P, int Index = 0) {
        return P.findChildren<QLabel*>("Image").value(Index)->property("resourceName").toString();
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a page of any family that does not load or read back its own values, or whose picture
// resource is missing, and a page list out of the families' order.
TEST_F(TwoTerminalPagesTest, EveryPageLoadsReadsBackAndShowsItsPictures) {
    std::vector<std::unique_ptr<TFootprintGenerator>> Generators;
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_Chip2PinSM>("Chip2PinSM"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_ChipArray>("Chip Array"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_MoldedComponents>("Molded"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_MELFComponents>("MELF"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_PrecisionWireWound>("PrecisionWireWound"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_CAPAE>("CAPAE"));
    Generators.push_back(MakeBatchGenerator<TFootprintGenerator_SODFL>("SODFL"));
    for (const auto& Gen : Generators) {
        ASSERT_EQ(Gen->GetFrameCount(), 9);
        for (int32_t I = 0; I < 9; ++I) {
            TFrame* Frame = Gen->GetFrameInformation(I).Frame;
            ASSERT_NE(Frame, nullptr) << Gen->GetGeneratorName() << " " << I;
            EXPECT_TRUE(Gen->SetState_FrameControls(Frame)) << Gen->GetGeneratorName() << " " << I;
            EXPECT_TRUE(Gen->GetState_FrameControls(Frame)) << Gen->GetGeneratorName() << " " << I;
            for (const QLabel* Picture : static_cast<QWidget*>(Frame)->findChildren<QLabel*>("Image"))
                EXPECT_FALSE(Picture->pixmap().isNull())
                    << Gen->GetGeneratorName() << " " << I << " "
                    << Picture->property("resourceName").toString().toStdString();
        }
        EXPECT_EQ(Gen->GetFrameInformation(9).Frame, nullptr);
        EXPECT_EQ(Gen->GetFrameInformation(-1).Frame, nullptr);
        EXPECT_NE(Gen->GetState_PackageBitmap(), nullptr) << Gen->GetGeneratorName();
    }
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
    // The chip array's mechanical page comes before its silkscreen page.
    EXPECT_NE(dynamic_cast<TFrame_ChipArrayMechanicalCalc*>(Generators[1]->GetFrameInformation(6).Frame),
              nullptr);
    // A frame of another family is none of the family's pages.
    EXPECT_FALSE(Generators[0]->GetState_FrameControls(Generators[2]->GetFrameInformation(2).Frame));
}

// Catches a kind that leaves the polarity group as it was, or a polarity that misses the name.
TEST_F(TwoTerminalPagesTest, ChipKindsShowTheirPolarityGroup) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_Chip2PinSM>("Chip2PinSM");
    auto& P = ShowPage<TFrame_Chip2PinSMPackage>(*Gen, 0);
    P.RadioButton_Pin2Positive->SetChecked(true);
    EXPECT_EQ(Gen->FootprintDef()->Polarity, "2");
    EXPECT_TRUE(Gen->Footprint().starts_with("CAPCP")) << Gen->Footprint();
    P.ComboBox_PackageType->SetItemIndex(eChipResistor);
    EXPECT_EQ(Gen->FootprintDef()->CompSubType, eChipResistor);
    EXPECT_FALSE(P.RadioButton_NoPositivePin->isVisible());
    EXPECT_FALSE(P.Label_PinLocation->isVisible());
    EXPECT_TRUE(Gen->Footprint().starts_with("RESC")) << Gen->Footprint();
    P.ComboBox_PackageType->SetItemIndex(eChipDiode);
    EXPECT_TRUE(P.RadioButton_Pin2Positive->isVisible());
    EXPECT_EQ(P.Label_PinLocation->GetCaption(), "Cathode Pin Location");
    EXPECT_EQ(Gen->FootprintDef()->Polarity, "2");  // kept while hidden
    P.ComboBox_PackageType->SetItemIndex(eChipCapacitor);
    EXPECT_EQ(P.Label_PinLocation->GetCaption(), "Polarity Pin Location");

    // A stored polarity that is none of the buttons' leaves them, and the next reading replaces it.
    Gen->FootprintDef()->Polarity = "x";
    ASSERT_TRUE(Gen->SetState_FrameControls(&P));
    EXPECT_TRUE(P.RadioButton_Pin2Positive->GetChecked());
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    EXPECT_EQ(Gen->FootprintDef()->Polarity, "2");
}

// Catches a diode left with "None", buttons that do not come back to their places, or buttons that
// move further on every visit.
TEST_F(TwoTerminalPagesTest, MoldedDiodeHasOnlyItsTwoPins) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_MoldedComponents>("Molded");
    Gen->FootprintDef()->Polarity.clear();
    auto& P = ShowPage<TFrame_MoldedComponentsPackage>(*Gen, 0);
    const int NoneTop = P.RadioButton_NoPositivePin->y(), Pin1Top = P.RadioButton_Pin1Positive->y();
    P.ComboBox_PackageType->SetItemIndex(eMoldedDiode);
    EXPECT_FALSE(P.RadioButton_NoPositivePin->isVisible());
    EXPECT_EQ(P.RadioButton_Pin1Positive->y(), NoneTop);
    EXPECT_EQ(P.RadioButton_Pin2Positive->y(), Pin1Top);
    EXPECT_TRUE(P.RadioButton_Pin1Positive->GetChecked());
    EXPECT_EQ(Gen->FootprintDef()->Polarity, "1");
    EXPECT_EQ(P.Label_PositivePinLocation->GetCaption(), "Cathode Location");
    for (int Visit = 0; Visit < 2; ++Visit) ASSERT_TRUE(Gen->SetState_FrameControls(&P));
    EXPECT_EQ(P.RadioButton_Pin1Positive->y(), NoneTop);
    EXPECT_EQ(P.RadioButton_Pin2Positive->y(), Pin1Top);
    P.ComboBox_PackageType->SetItemIndex(eMoldedCapacitor);
    EXPECT_TRUE(P.RadioButton_NoPositivePin->isVisible());
    EXPECT_EQ(P.RadioButton_Pin1Positive->y(), Pin1Top);
    EXPECT_EQ(Gen->FootprintDef()->Polarity, "1");
    EXPECT_EQ(P.Label_PositivePinLocation->GetCaption(), "Polarity Pin Location");
}

// Catches a MELF kind change that warns about, or stores, a half-typed page, and a resistor that
// keeps its cathode group.
TEST_F(TwoTerminalPagesTest, MelfKindChangeWithABadLength) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_MELFComponents>("MELF");
    auto& P = ShowPage<TFrame_MELFComponentsPackage>(*Gen, 0);
    const long double Lmax = Gen->PackageDef()->Lmax;
    P.ecLmax->SetText("abc");
    P.ComboBox_PackageType->SetItemIndex(eMELFResistor);
    EXPECT_EQ(Gen->FootprintDef()->CompSubType, eMELFResistor);
    EXPECT_EQ(Gen->PackageDef()->Lmax, Lmax);
    EXPECT_FALSE(P.RadioButton_Pin1Cathode->isVisible());
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
    P.ecLmax->SetText("3.6");
    ASSERT_TRUE(Gen->GetState_FrameControls(&P));
    EXPECT_TRUE(Gen->Footprint().starts_with("RESMELF")) << Gen->Footprint();
    // The diameter is the height.
    EXPECT_EQ(Gen->PackageDef()->Amax, Gen->PackageDef()->Wmax);
}

// Catches a heading that does not follow the pad spacing typed, or a flat-lead diode's heading that
// tells one.
TEST_F(TwoTerminalPagesTest, FootprintHeadingTellsThePadSpacing) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_MoldedComponents>("Molded");
    auto& P = ShowPage<TFrame_MoldedComponentsFootprintCalc>(*Gen, 5);
    P.checkbox_Footprint->SetChecked(false);
    Type(P.Edit("ecC"), "2.6");
    EXPECT_NEAR(static_cast<double>(Gen->FootprintDef()->Cref), 2.6, 1e-12);
    EXPECT_EQ(P.Label_Heading->GetCaption(),
              "The footprint has 2 leads and a pad spacing of 2.60mm. You can modify here the calculated "
              "dimensions of the footprint.");
    auto Diode = MakeBatchGenerator<TFootprintGenerator_SODFL>("SODFL");
    auto& D = ShowPage<TFrame_SODFLFootprintCalc>(*Diode, 5);
    EXPECT_EQ(D.Label_Heading->GetCaption(),
              "The footprint has 2 leads. You can modify here the calculated dimensions of the footprint.");
}

// Catches a density list open while the goals are typed (closed but for the wire-wound family, whose
// goals then stay as typed).
TEST_F(TwoTerminalPagesTest, DensityListFollowsTheDefaultGoalsBox) {
    auto Chip = MakeBatchGenerator<TFootprintGenerator_Chip2PinSM>("Chip2PinSM");
    auto& C = ShowPage<TFrame_Chip2PinSMFillets>(*Chip, 2);
    C.checkbox_Fillets->SetChecked(false);
    EXPECT_FALSE(C.cbDensityLevel->isEnabled());
    EXPECT_TRUE(C.ecJTmin->isEnabled());
    C.checkbox_Fillets->SetChecked(true);
    EXPECT_TRUE(C.cbDensityLevel->isEnabled());

    auto Wound = MakeBatchGenerator<TFootprintGenerator_PrecisionWireWound>("PrecisionWireWound");
    auto& W = ShowPage<TFrame_PrecisionWireWoundFillets>(*Wound, 2);
    W.checkbox_Fillets->SetChecked(false);
    EXPECT_TRUE(W.cbDensityLevel->isEnabled());
    Type(W.ecJTmin, "0.4");
    W.cbDensityLevel->SetItemIndex(2);
    EXPECT_EQ(Wound->PackageDef()->DensityLevel, 2);
    EXPECT_NEAR(static_cast<double>(Wound->PackageDef()->JTmin), 0.4, 1e-12);
    EXPECT_EQ(W.ecJTmin->Text(), "0.4mm");
}

// Catches a shape list that loads its preset over the user's entries when it is opened again and
// closed on the same shape, a new shape whose preset does not reach the pages, and a footprint
// heading that rounds the land pitch (it tells six decimals).
TEST_F(TwoTerminalPagesTest, ChipArrayShapeListKeepsEntriesUnlessTheShapeChanges) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_ChipArray>("Chip Array");
    auto& P = ShowPage<TFrame_ChipArrayPackage>(*Gen, 0);
    ASSERT_EQ(P.cbHullSideType->GetText(), "Flat");
    Type(P.ecDmin, "2.9");
    ASSERT_NEAR(static_cast<double>(Gen->PackageDef()->Dmin), 2.9, 1e-12);
    // Opened and closed again, by Escape and by Enter on the same shape.
    P.cbHullSideType->SetDroppedDown(true);
    QTest::keyClick(P.cbHullSideType->PopupListBox(), Qt::Key_Escape);
    P.cbHullSideType->SetDroppedDown(true);
    QTest::keyClick(P.cbHullSideType->PopupListBox(), Qt::Key_Return);
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Dmin), 2.9, 1e-12);
    EXPECT_EQ(P.ecDmin->Text(), "2.9mm");

    P.cbHullSideType->SetItemIndex(htConvexS);
    EXPECT_EQ(Gen->PackageDef()->HullType(), htConvexS);
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Dmin), 3.05, 1e-12);
    EXPECT_EQ(P.ecDmin->Text(), "3.05mm");
    EXPECT_EQ(Picture(P), "CHIPARRAY_PACKAGE_CONVEXS_TOP_PNG");
    auto& Pins = ShowPage<TFrame_ChipArrayPackage2>(*Gen, 1);
    EXPECT_TRUE(Pins.ecB1min->isVisible());
    EXPECT_EQ(Picture(Pins), "CHIPARRAY_PINDIM_CONVEXS_PNG");
    Type(Pins.ecPitchE, "0.8");
    auto& Fillets = ShowPage<TFrame_ChipArrayFillets>(*Gen, 3);
    EXPECT_EQ(Fillets.cbDensityLevel->GetText(), "Level A - Low density");
    auto& Footprint = ShowPage<TFrame_ChipArrayFootprintCalc>(*Gen, 5);
    EXPECT_TRUE(Footprint.ecFootprint_X2->isVisible());
    EXPECT_EQ(Picture(Footprint), "CHIPARRAY_FOOTPRINT_CONVEXS_PNG");
    EXPECT_EQ(Footprint.Label_Heading->GetCaption().toStdString(),
              "The footprint has 8 pads and a pitch of 0.800000mm. You can modify here the calculated "
              "dimensions of the footprint.");
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches the terminations' length typed turned round taken on the pages where the heel spacing is
// calculated, as a list once took it, while the convex outline is drawn to Lmax alone: whether the
// spacing is calculated or typed, the footprint cannot be written and the page says why, naming
// both fields.
TEST_F(TwoTerminalPagesTest, ChipArrayTerminationsLengthTurnedRoundIsRefused) {
    for (const bool Calculated : {true, false}) {
        SCOPED_TRACE(Calculated ? "S calculated" : "S typed");
        auto Gen = MakeBatchGenerator<TFootprintGenerator_ChipArray>("Chip Array");
        auto& Package = ShowPage<TFrame_ChipArrayPackage>(*Gen, 0);
        Package.cbHullSideType->SetItemIndex(htConvexE);
        auto& Heel = ShowPage<TFrame_ChipArrayHeelSpacing>(*Gen, 2);
        Heel.checkbox_HeelSpacing->SetChecked(Calculated);
        ASSERT_EQ(Gen->FootprintDef()->CalculateHeelSpacings, Calculated);
        auto& Pins = ShowPage<TFrame_ChipArrayPackage2>(*Gen, 1);
        Type(Pins.ecLmin, "0.5");
        Type(Pins.ecLmax, "0.3");
        Gen->GetState_FrameControls(&Pins);
        EXPECT_TRUE(Gen->CalculationRefused());
        const std::string Reason = Pins.UnwrittenReason();
        EXPECT_NE(Reason.find("Invalid range in fields \"" + FieldCaption(Pins.ecLmin).toStdString() +
                              "\" and \"" + FieldCaption(Pins.ecLmax).toStdString() +
                              "\": the minimum 0.5 is above the maximum 0.3"),
                  std::string::npos)
            << Reason;
    }
}

// Catches the chip array's own fields on the shared pages: the letter's goals, the record's courtyard
// excess and line width, the courtyard in hundredths, a pin count that is no number taken as 8
// without a word.
TEST_F(TwoTerminalPagesTest, ChipArrayPagesEditTheArraysOwnFields) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_ChipArray>("Chip Array");
    TChipArrayPackageDefinition& Pkg = *Gen->PackageDef();
    auto& Fillets = ShowPage<TFrame_ChipArrayFillets>(*Gen, 3);
    Fillets.cbDensityLevel->SetItemIndex(2);
    EXPECT_EQ(Pkg.DensityLevel, "L");
    EXPECT_NEAR(static_cast<double>(Pkg.JTMin), 0.35, 1e-12);
    EXPECT_NEAR(static_cast<double>(Pkg.CYExcess), 0.1, 1e-12);
    // Typed goals stay until the box is ticked again, which brings the letter's back.
    Fillets.checkbox_Fillets->SetChecked(false);
    EXPECT_FALSE(Fillets.cbDensityLevel->isEnabled());
    Type(Fillets.ecJTmin, "0.6");
    EXPECT_NEAR(static_cast<double>(Pkg.JTMin), 0.6, 1e-12);
    ASSERT_TRUE(Gen->SetState_FrameControls(&Fillets));
    EXPECT_FALSE(Fillets.checkbox_Fillets->GetChecked());
    Fillets.checkbox_Fillets->SetChecked(true);
    EXPECT_NEAR(static_cast<double>(Pkg.JTMin), 0.35, 1e-12);
    EXPECT_EQ(Fillets.ecJTmin->Text(), "0.35mm");

    auto& Tolerances = ShowPage<TFrame_ChipArrayTolerances>(*Gen, 4);
    EXPECT_EQ(Tolerances.ecCYExcess->Text(), "0.1mm");

    auto& Pins = ShowPage<TFrame_ChipArrayPackage2>(*Gen, 1);
    Type(Pins.ecPinCount, "abc", Qt::Key_Tab);
    EXPECT_EQ(Pins.ecPinCount->Text(), "abc");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Pins));
    EXPECT_EQ(Pins.InvalidReason(), "Number of pins: \"abc\" is not a whole number");
    EXPECT_EQ(Client->Dialogs->Shown.size(), 1u);
    Client->Dialogs->Shown.clear();

    auto& Mechanical = ShowPage<TFrame_ChipArrayMechanicalCalc>(*Gen, 6);
    Mechanical.CheckBox_Courtyard->SetChecked(false);
    Type(Mechanical.ecV1, "5.125");
    EXPECT_NEAR(static_cast<double>(Gen->FootprintDef()->V1ref), 5.13, 1e-12);

    auto& Silkscreen = ShowPage<TFrame_ChipArraySilkscreen>(*Gen, 7);
    Type(Silkscreen.ecSilkscreenWidth, "0.15");
    EXPECT_NEAR(static_cast<double>(Gen->FootprintDef()->LineWidth), 0.15, 1e-12);
    EXPECT_EQ(Silkscreen.ecSilkscreenWidth->objectName(), "ecLineWidth");
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches a silkscreen page that shows an outline R1 x R2 the footprint does not get: it says what the
// drawing keeps, no outline at the calculated R2 of 0, corners alone, or corners and ends, as the
// typed outline leaves them room from the end pads.
TEST_F(TwoTerminalPagesTest, ChipArraySilkscreenPageSaysWhatIsDrawn) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_ChipArray>("Chip Array");
    auto& Silkscreen = ShowPage<TFrame_ChipArraySilkscreen>(*Gen, 7);
    ASSERT_NE(Silkscreen.Label_SilkscreenDrawn, nullptr);
    EXPECT_EQ(Gen->FootprintDef()->R2ref, 0);
    EXPECT_EQ(Silkscreen.Label_SilkscreenDrawn->GetCaption(),
              "With R1 or R2 at 0 the footprint gets no outline, only the pin-1 dot.");
    Silkscreen.checkbox_SilkscreenDimension->SetChecked(false);
    const TChipArrayFootprintDefinition& Fp = *Gen->FootprintDef();
    // Half the rows' length, the line's half width and 0.3 beyond the end lands' half width.
    const long double Clear = 1.5L * Fp.Pref + Fp.LineWidth / 2 + 0.3L;
    ASSERT_GT(Fp.Y, Fp.X + 0.2L);
    Type(Silkscreen.ecFootprint_R2, QString::fromStdString(FloatToStr(2 * (Clear + Fp.X / 2 + 0.05L))));
    EXPECT_EQ(
        Silkscreen.Label_SilkscreenDrawn->GetCaption(),
        "The footprint gets the outline's corners and the pin-1 dot: its ends would come within 0.3 mm of "
        "the end pads.");
    Type(Silkscreen.ecFootprint_R2, QString::fromStdString(FloatToStr(2 * (Clear + Fp.Y / 2 + 0.05L))));
    EXPECT_EQ(Silkscreen.Label_SilkscreenDrawn->GetCaption(),
              "The footprint gets the outline's corners and ends and the pin-1 dot.");
    EXPECT_TRUE(Client->Dialogs->Shown.empty());
}

// Catches a pad shape or footprint switch that the page does not store.
TEST_F(TwoTerminalPagesTest, ChipArrayPadShapeAndFootprintSwitch) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_ChipArray>("Chip Array");
    auto& P = ShowPage<TFrame_ChipArrayFootprintCalc>(*Gen, 5);
    EXPECT_TRUE(P.rbRectangularPad->GetChecked());
    EXPECT_FALSE(P.ecFootprint_X1->isEnabled());
    P.rbRoundedPad->SetChecked(true);
    EXPECT_EQ(Gen->PadShape(), host::eRounded);
    P.checkbox_Footprint->SetChecked(false);
    EXPECT_FALSE(Gen->FootprintDef()->CalculateFootprint);
    EXPECT_TRUE(P.ecFootprint_X1->isEnabled());
    Type(P.ecFootprint_C1, "2.5");
    EXPECT_NEAR(static_cast<double>(Gen->FootprintDef()->Cref), 2.5, 1e-12);
    EXPECT_FALSE(P.ecFootprint_X2->isVisible());
}

}  // namespace
}  // namespace tessaly
