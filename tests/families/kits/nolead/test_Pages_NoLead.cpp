// The wizard pages of the QFN, PQFN, QFN-2ROW, SON, PSON and DFN families, driven as a user would:
// entries chosen, boxes clicked, values typed; then read back from the generator's records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/LandChecks.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/dfn/pages/DFNPages.h"
#include "families/pqfn/pages/PQFNPages.h"
#include "families/pson/pages/PSONPages.h"
#include "families/qfn/pages/QFNPages.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"
#include "families/qfn2row/pages/QFN2ROWPages.h"
#include "families/son/pages/SONPages.h"
#include "support/FakeHost.h"
#include "support/PageTestSupport.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {
namespace {

class NoLeadPagesTest : public ::testing::Test {
protected:
    NoLeadPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(Client));
        RegisterQFNPages();
        RegisterPQFNPages();
        RegisterQFN2ROWPages();
        RegisterSONPages();
        RegisterPSONPages();
        RegisterDFNPages();
    }
    ~NoLeadPagesTest() override { SetHostClient({}); }

    // The page, loaded as the wizard loads a page it enters.
    template <class TPage>
    static TPage& Load(TFootprintGenerator& Gen, int32_t Index) {
        auto* P = dynamic_cast<TPage*>(Gen.GetFrameInformation(Index).Frame);
        EXPECT_NE(P, nullptr) << "page " << Index;
        EXPECT_TRUE(Gen.SetState_FrameControls(P));
        return *P;
    }

    // Shown in a window as well, so that typing and focus work.
    template <class TPage>
    static TPage& Show(TFootprintGenerator& Gen, int32_t Index) {
        TPage& P = Load<TPage>(Gen, Index);
        P.show();
        P.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&P, test::cGuard));
        return P;
    }

    // Typed and left with Enter, as a user ends an entry (or with Tab, for the next field).
    static void Type(TXPEdit* Edit, const QString& Text, Qt::Key Key = Qt::Key_Return) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, Text);
        QTest::keyClick(Edit, Key);
    }

    size_t Warnings() const { return Client->Dialogs->Shown.size(); }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a page of any family that does not load or read back its own values from the start
// values, a page list of the wrong length, or a picture resource that is missing.
TEST_F(NoLeadPagesTest, EveryPageLoadsReadsBackAndShowsItsPictures) {
    std::vector<std::pair<std::unique_ptr<TFootprintGenerator>, int32_t>> Generators;
    Generators.emplace_back(MakeBatchGenerator<TFootprintGenerator_QFN>("QFN"), 12);
    Generators.emplace_back(MakeBatchGenerator<TFootprintGenerator_PQFN>("PQFN"), 12);
    Generators.emplace_back(MakeBatchGenerator<TFootprintGenerator_QFN2ROW>("QFN-2ROW"), 9);
    Generators.emplace_back(MakeBatchGenerator<TFootprintGenerator_SON>("SON"), 11);
    Generators.emplace_back(MakeBatchGenerator<TFootprintGenerator_PSON>("PSON"), 10);
    Generators.emplace_back(MakeBatchGenerator<TFootprintGenerator_DFN>("DFN"), 8);
    for (const auto& [Gen, Pages] : Generators) {
        ASSERT_EQ(Gen->GetFrameCount(), Pages) << Gen->GetGeneratorName();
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
        EXPECT_NE(Gen->GetState_PackageBitmap(), nullptr) << Gen->GetGeneratorName();
    }
    EXPECT_EQ(Warnings(), 0u);
    // A frame of the sibling family is none of the family's pages.
    EXPECT_FALSE(
        Generators[0].first->GetState_FrameControls(Generators[1].first->GetFrameInformation(1).Frame));
    EXPECT_FALSE(
        Generators[3].first->GetState_FrameControls(Generators[4].first->GetFrameInformation(1).Frame));
}

// Catches lengths read without their unit, a bad entry that is stored or leaves the focus, and a
// lead-count label that does not follow the counts or pin 1's place.
TEST_F(NoLeadPagesTest, QFNPinPageReadsUnitsAndCountsTheLeads) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Pins = Show<TFrame_QFNPackage2>(*Gen, 1);
    Type(Pins.ecBmin, "0.3mil");
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Bmin), 0.00762, 1e-12);
    Type(Pins.ecBmin, "0.3");
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Bmin), 0.3, 1e-12);
    Type(Pins.edNEref, "4");
    Type(Pins.edNDref, "4");
    EXPECT_EQ(Pins.Label_Nm->GetCaption(), "This package has 16 leads");
    EXPECT_EQ(Gen->FootprintDef()->NEref, 4);

    // Leaving a bad entry warns, keeps the stored value and gives the focus back.
    const size_t Before = Warnings();
    const long double Stored = Gen->PackageDef()->Lmax;
    Pins.ecLmax->setFocus();
    Pins.ecLmax->SelectAll();
    QTest::keyClicks(Pins.ecLmax, "abc");
    Pins.ecLmin->setFocus();
    EXPECT_EQ(Warnings(), Before + 1);
    EXPECT_EQ(Client->Dialogs->Shown.back().Message,
              "Invalid data on page, please review it...\n\nLead Length Range (L), maximum: \"abc\" is not a "
              "length: a number of millimetres, or of mils followed by \"mil\"");
    EXPECT_EQ(QApplication::focusWidget(), Pins.ecLmax);
    EXPECT_EQ(Gen->PackageDef()->Lmax, Stored);
    Pins.ecLmax->SetText(LengthText(Stored));

    auto& Package = Load<TFrame_QFNPackage>(*Gen, 0);
    Package.RadioButton_CenterOfE->SetChecked(true);
    EXPECT_EQ(Gen->FootprintDef()->Pin1, "C1");
    ASSERT_TRUE(Gen->SetState_FrameControls(&Pins));
    EXPECT_EQ(Pins.Label_Nm->GetCaption(), "This package has 16 leads.  Check location of Pin 1 on side E.");
    Pins.ecE2min->SetText("0");
    Pins.ecE2max->SetText("0");
    Pins.ecD2min->SetText("0");
    Pins.ecD2max->SetText("0");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Pins));
    EXPECT_FALSE(Gen->PackageDef()->ThermalPadExists);
    EXPECT_EQ(Gen->Footprint().find("_HS"), std::string::npos) << Gen->Footprint();
}

// Catches the outline page keeping the user when the body is typed smaller than the thermal pad
// stored from an earlier package: the pin page, where the thermal pad is, keeps them until mended.
TEST_F(NoLeadPagesTest, BodySmallerThanTheStoredThermalPadCanBeMendedOnThePinPage) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Package = Load<TFrame_QFNPackage>(*Gen, 0);
    for (TXPEdit* Edit : {Package.ecEmin, Package.ecDmin}) Edit->SetText("2.9");
    for (TXPEdit* Edit : {Package.ecEmax, Package.ecDmax}) Edit->SetText("3.1");
    EXPECT_TRUE(Gen->GetState_FrameControls(&Package));
    EXPECT_TRUE(Gen->CalculationRefused());
    auto& Pins = Load<TFrame_QFNPackage2>(*Gen, 1);
    EXPECT_FALSE(Gen->GetState_FrameControls(&Pins));
    for (TXPEdit* Edit : {Pins.ecE2min, Pins.ecD2min}) Edit->SetText("1.3");
    for (TXPEdit* Edit : {Pins.ecE2max, Pins.ecD2max}) Edit->SetText("1.5");
    EXPECT_TRUE(Gen->GetState_FrameControls(&Pins));
    EXPECT_FALSE(Gen->CalculationRefused());
    // A value that does not parse still keeps the outline page.
    Package.ecEmin->SetText("wide");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Package));
}

// Catches a fault of the drawn lands told by the lands' numbers and the package list's column names
// ("its lands "1" and "2" overlap ... (columns PitchE, Bmin, ...)") where the page names its fields:
// the fields to look at are named by their captions, those of the page shown when it has any.
TEST_F(NoLeadPagesTest, LandFaultsNameThePagesFields) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Pins = Load<TFrame_QFNPackage2>(*Gen, 1);
    auto& Outline = Load<TFrame_QFNPackage>(*Gen, 0);
    const TLandFault Overlap{eLandFault_Overlap, "1", "2", "the top layer"};
    const std::string OnPins = Pins.LandFaultWords(Overlap);
    EXPECT_TRUE(OnPins.starts_with("its lands \"1\" and \"2\" overlap on the top layer (fields ")) << OnPins;
    for (const char* Caption : {"\"Lead Width Range (B), maximum\"", "\"Pitch (e)\""})
        EXPECT_NE(OnPins.find(Caption), std::string::npos) << Caption << " in " << OnPins;
    // Only this page's fields, and none by its name in the records or the lists.
    EXPECT_EQ(OnPins.find(" of the page "), std::string::npos) << OnPins;
    EXPECT_EQ(OnPins.find("Bmax"), std::string::npos) << OnPins;
    // The body spans move the lands: the outline page names its own.
    const std::string OnOutline = Outline.LandFaultWords(Overlap);
    EXPECT_NE(OnOutline.find("\"Body Span Range (E), minimum\""), std::string::npos) << OnOutline;
    EXPECT_EQ(OnOutline.find(" of the page "), std::string::npos) << OnOutline;
    // A page that shows none of them names them all, each with the page that shows it.
    auto& Silkscreen = Load<TFrame_QFNSilkscreen>(*Gen, 9);
    const std::string OnSilkscreen = Silkscreen.LandFaultWords(Overlap);
    for (const char* Named :
         {"\"Lead Width Range (B), maximum\" of the page \"QFN Package Pin Dimensions\"",
          "\"Body Span Range (E), minimum\" of the page \"QFN Package Overall Dimensions\""})
        EXPECT_NE(OnSilkscreen.find(Named), std::string::npos) << Named << " in " << OnSilkscreen;
    const TLandFault Past{eLandFault_PastCourtyard, "3", "", "the top layer"};
    const std::string Courtyard = Outline.LandFaultWords(Past);
    EXPECT_TRUE(Courtyard.starts_with("its land \"3\" reaches past its courtyard (fields ")) << Courtyard;
    EXPECT_NE(Courtyard.find("\"Body Span Range (E), maximum\""), std::string::npos) << Courtyard;
}

// Catches a page that names the first field it cannot read and keeps quiet of the next, while the
// batch names every column of the row: each is named at once, by its caption, in the page's order;
// what follows the first is not stored.
TEST_F(NoLeadPagesTest, EveryFieldThatDoesNotParseIsNamedAtOnce) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Pins = Load<TFrame_QFNPackage2>(*Gen, 1);
    const long double Lmin = Gen->PackageDef()->Lmin;
    Pins.ecD2max->SetText("wide");
    Pins.ecBmax->SetText("narrow");
    Pins.ecLmin->SetText("0.123");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Pins));
    EXPECT_EQ(Gen->PackageDef()->Lmin, Lmin);
    const QStringList Lines = QString::fromStdString(Pins.InvalidReason()).split('\n');
    ASSERT_EQ(Lines.size(), 2) << Pins.InvalidReason();
    EXPECT_TRUE(Lines[0].startsWith(FieldCaption(Pins.ecBmax) + ": ")) << Lines[0].toStdString();
    EXPECT_TRUE(Lines[1].startsWith(FieldCaption(Pins.ecD2max) + ": ")) << Lines[1].toStdString();
    EXPECT_TRUE(Lines[0].contains("narrow")) << Lines[0].toStdString();
}

// Catches a pin count below zero that a page takes while the batch refuses it for the same column
// ("This package has -8 leads", then on to the next page): each count of the pin pages is refused
// with the batch's words, the field by its caption, on the page that lets other refused values
// pass as well; a count of 0, which the batch takes, reads.
TEST_F(NoLeadPagesTest, CountsBelowZeroAreRefusedAsTheBatchRefusesThem) {
    using TMake = std::function<std::unique_ptr<TFootprintGenerator>()>;
    struct TCase {
        const char* Family;
        TMake Make;
        int32_t Page;
        const char* Edit;
        const char* Column;
    };
    const TMake Qfn = [] { return MakeBatchGenerator<TFootprintGenerator_QFN>("QFN"); };
    const TCase Cases[] = {
        {"QFN", Qfn, 1, "edNEref", "PinCountE"},
        {"QFN", Qfn, 1, "edNDref", "PinCountD"},
        {"PQFN", [] { return MakeBatchGenerator<TFootprintGenerator_PQFN>("PQFN"); }, 1, "edNEref",
         "PinCountE"},
        {"SON", [] { return MakeBatchGenerator<TFootprintGenerator_SON>("SON"); }, 0, "ecCount", "PinCount"},
        {"PSON", [] { return MakeBatchGenerator<TFootprintGenerator_PSON>("PSON"); }, 0, "ecCount",
         "PinCount"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Family) + " " + C.Edit);
        const std::unique_ptr<TFootprintGenerator> Gen = C.Make();
        auto* Page = dynamic_cast<TFamilyPage*>(Gen->GetFrameInformation(C.Page).Frame);
        ASSERT_NE(Page, nullptr);
        ASSERT_TRUE(Gen->SetState_FrameControls(Page));
        auto* Edit = Page->findChild<TXPEdit*>(C.Edit);
        ASSERT_NE(Edit, nullptr);
        Edit->SetText("-4");
        EXPECT_FALSE(Gen->GetState_FrameControls(Page));
        EXPECT_EQ(Page->InvalidReason(), Page->InPageWords(InvalidQuantity("-4", C.Column)));
        EXPECT_NE(Page->InvalidReason().find("\"" + FieldCaption(Edit).toStdString() + "\""),
                  std::string::npos)
            << Page->InvalidReason();
        Edit->SetText("0");
        Gen->GetState_FrameControls(Page);
        EXPECT_EQ(Page->InvalidReason().find("-4"), std::string::npos) << Page->InvalidReason();
    }
    // No pins on either side, as the batch takes it: the thermal pad alone.
    const std::unique_ptr<TFootprintGenerator> Gen = Qfn();
    auto& Pins = Load<TFrame_QFNPackage2>(*Gen, 1);
    Pins.edNEref->SetText("0");
    Pins.edNDref->SetText("0");
    EXPECT_TRUE(Gen->GetState_FrameControls(&Pins)) << Pins.InvalidReason();
}

// Catches bar edits that stay locked, bars that do not reach the record, and the skip of the bar
// land page that does not follow the box.
TEST_F(NoLeadPagesTest, QFNPowerBarsAndTheirLandPage) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Bars = Load<TFrame_QFNPackage3>(*Gen, 2);
    EXPECT_FALSE(Bars.checkbox_PowerBars->GetChecked());
    EXPECT_FALSE(Bars.ecL2->isEnabled());
    const int32_t BarLandPage = TQuadNoLeadGenerator::cPowerPadFootprintPage + 2;
    EXPECT_EQ(Gen->GetNewPageIndex(BarLandPage, BarLandPage - 1), BarLandPage + 1);
    Bars.checkbox_PowerBars->SetChecked(true);
    EXPECT_TRUE(Gen->PackageDef()->PowerBarsExist);
    EXPECT_TRUE(Bars.ecG6Min->isEnabled());
    EXPECT_EQ(Gen->GetNewPageIndex(BarLandPage, BarLandPage - 1), BarLandPage);
    // Bars of no size are refused until the user gives them one.
    EXPECT_FALSE(Gen->GetState_FrameControls(&Bars));
    for (const auto& [Edit, Text] : std::vector<std::pair<TXPEdit*, QString>>{
             {Bars.ecL2, "0.2"}, {Bars.ecB2, "2"}, {Bars.ecB3, "1.2"}, {Bars.ecB4, "2"}, {Bars.ecB5, "1.2"}})
        Edit->SetText(Text);
    ASSERT_TRUE(Gen->GetState_FrameControls(&Bars));
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->B3), 1.2, 1e-12);
    auto& Lands = Load<TFrame_QFNFootprintCalc2>(*Gen, 8);
    EXPECT_EQ(Lands.ecX3->Text(), "1.2mm");  // labelled "X4"
}

// Catches land edits that stay locked, typed lands recomputed by a later page, the pad shape not
// stored, and a heading that does not tell two pitches apart.
TEST_F(NoLeadPagesTest, QFNFootprintPageKeepsTypedLands) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Footprint = Load<TFrame_QFNFootprintCalc>(*Gen, 7);
    EXPECT_FALSE(Footprint.Edit("ecFootprint_C2")->isEnabled());
    Footprint.checkbox_Footprint->SetChecked(false);
    for (const TLabelledEdit& Land : Footprint.Lands) EXPECT_TRUE(Land.Edit->isEnabled());
    Footprint.Edit("ecFootprint_X1")->SetText("0.33");
    Footprint.rbRectangularPad->SetChecked(true);
    ASSERT_TRUE(Gen->GetState_FrameControls(&Footprint));
    EXPECT_EQ(Gen->PadShape(), host::eRectangular);
    ASSERT_TRUE(Gen->GetState_FrameControls(Gen->GetFrameInformation(9).Frame));
    EXPECT_NEAR(static_cast<double>(Gen->FootprintDef()->Xmax), 0.33, 1e-12);
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().startsWith("The footprint has "));
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().contains("a pitch (P) of 0.50mm"));
    Gen->PackageDef()->PitchD = 0.65L;
    ASSERT_TRUE(Gen->SetState_FrameControls(&Footprint));
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().contains("pitches (P) of 0.50mm and 0.65mm"));
}

// Catches a periphery that does not follow the density level while the defaults are used, or that a
// level change overwrites once the user types it; and PQFN's pull-back not read.
TEST_F(NoLeadPagesTest, PeripheryFollowsTheLevelOnlyWithTheDefaults) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_PQFN>("PQFN");
    auto& Fillets = Load<TFrame_PQFNFillets>(*Gen, 4);
    ASSERT_TRUE(Fillets.checkbox_Fillets->GetChecked());
    EXPECT_FALSE(Fillets.ecPeriphery->isEnabled());
    for (const auto& [Level, Text] :
         std::vector<std::pair<int, QString>>{{0, "0.05mm"}, {2, "-0.05mm"}, {1, "0mm"}}) {
        Fillets.cbDensityLevel->SetItemIndex(Level);
        EXPECT_EQ(Fillets.ecPeriphery->Text(), Text) << Level;
        EXPECT_EQ(Gen->PackageDef()->DensityLevel, Level);
    }
    Fillets.checkbox_Fillets->SetChecked(false);
    EXPECT_FALSE(Fillets.cbDensityLevel->isEnabled());
    EXPECT_TRUE(Fillets.ecPeriphery->isEnabled());
    Fillets.ecPeriphery->SetText("-0.02");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Fillets));
    Gen->CalculateEverything();
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Periphery), -0.02, 1e-12);

    auto& Pins = Load<TFrame_PQFNPackage2>(*Gen, 1);
    ASSERT_EQ(Pins.ecPairMin->objectName(), "ecL1min");
    Pins.ecPairMax->SetText("0.2");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Pins));
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->L1max), 0.2, 1e-12);
    Pins.ecPairMin->SetText("x");
    EXPECT_FALSE(Gen->GetState_FrameControls(&Pins));
}

// Catches a total that is not brought to a count the rows divide (one below zero to the least),
// rows not derived from it or not shown so when the total is left with Tab, or a bad total that
// stays on the page.
TEST_F(NoLeadPagesTest, QFN2ROWTotalGivesTheRows) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN2ROW>("QFN-2ROW");
    auto& P = Show<TFrame_QFN2ROWPackage>(*Gen, 0);
    ASSERT_TRUE(P.Checkbox_CalculateNrefs->GetChecked());
    struct TCase {
        const char* Typed;
        Qt::Key Key;
        QString Total;
        int32_t E, D, E2, D2;
    };
    for (const TCase& C :
         {TCase{"100", Qt::Key_Return, "96", 12, 16, 12, 8}, TCase{"-5", Qt::Key_Tab, "32", 4, 8, 4, 0},
          TCase{"100", Qt::Key_Tab, "96", 12, 16, 12, 8}, TCase{"20", Qt::Key_Return, "32", 4, 8, 4, 0}}) {
        Type(P.ecNref, C.Typed, C.Key);
        EXPECT_EQ(P.ecNref->Text(), C.Total);
        const TQFN2ROWPackageDefinition& Pkg = *Gen->PackageDef();
        EXPECT_EQ(std::vector<int32_t>({Pkg.NEref, Pkg.NDref, Pkg.NE2ref, Pkg.ND2ref}),
                  std::vector<int32_t>({C.E, C.D, C.E2, C.D2}))
            << C.Typed;
        EXPECT_EQ(P.ecNDref->Text(), QString::number(C.D)) << C.Typed;
    }
    const size_t Before = Warnings();
    Type(P.ecNref, "many");
    EXPECT_EQ(Warnings(), Before + 1);
    EXPECT_EQ(P.ecNref->Text(), "32");

    // Cleared, the rows are typed and give the total.
    QTest::mouseClick(P.Checkbox_CalculateNrefs, Qt::LeftButton);
    EXPECT_FALSE(P.Checkbox_CalculateNrefs->GetChecked());
    EXPECT_FALSE(P.ecNref->isEnabled());
    EXPECT_TRUE(P.ecNEref->isEnabled());
    for (const auto& [Edit, Text] : std::vector<std::pair<TXPEdit*, QString>>{
             {P.ecNEref, "10"}, {P.ecNDref, "12"}, {P.ecNE2ref, "8"}, {P.ecND2ref, "6"}})
        Type(Edit, Text);
    EXPECT_EQ(P.Label_Nm->GetCaption(), "This package has 72 pins");
    auto& Footprint = Load<TFrame_QFN2ROWFootprintCalc>(*Gen, 6);
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().startsWith("The footprint has 72 leads"));
    // A total that holds no number is not made the least one when the box is ticked again: the
    // page goes on with the total of the rows typed.
    P.Checkbox_CalculateNrefs->setFocus();
    P.ecNref->SetText("x");
    QTest::mouseClick(P.Checkbox_CalculateNrefs, Qt::LeftButton);
    EXPECT_EQ(Gen->PackageDef()->Nref, 72);
    EXPECT_EQ(P.ecNref->Text(), "72");
}

// Catches a total past what the rows can hold that the page rounds or takes while a list row with
// it is refused: the page refuses it with the list's words, the field by its caption; a total that
// rounding mends still reads.
TEST_F(NoLeadPagesTest, QFN2ROWTotalTheRowsCannotHoldIsRefusedAsTheBatchRefusesIt) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN2ROW>("QFN-2ROW");
    auto& P = Load<TFrame_QFN2ROWPackage>(*Gen, 0);
    const int32_t Total = cMaxQFN2ROWDerivedPinCount + 8;
    P.ecNref->SetText(QString::number(Total));
    EXPECT_FALSE(Gen->GetState_FrameControls(&P));
    // The page's words are the list's, the field named as the list names it.
    EXPECT_EQ(P.InvalidReason(), P.InPageWords(QFN2ROWTotalPinCountFault(Total)));
    EXPECT_EQ(P.InvalidReason().rfind("Field \"Total number of pins (N)\" is " + IntToStr(Total) +
                                          ". It must be a multiple of 8 from 32 to ",
                                      0),
              0u)
        << P.InvalidReason();
    P.ecNref->SetText("8");
    EXPECT_TRUE(Gen->GetState_FrameControls(&P)) << P.InvalidReason();
    EXPECT_EQ(Gen->PackageDef()->Nref, 32);
}

// Catches the thermal land shown, pictured or named for a package without a thermal pad.
TEST_F(NoLeadPagesTest, QFN2ROWWithoutThermalPad) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN2ROW>("QFN-2ROW");
    auto& Pins = Load<TFrame_QFN2ROWPackage2>(*Gen, 1);
    Pins.checkbox_ThermalPad->SetChecked(true);
    auto& Footprint = Load<TFrame_QFN2ROWFootprintCalc>(*Gen, 6);
    EXPECT_TRUE(Footprint.Land("ecX2").Edit->isVisibleTo(&Footprint));
    EXPECT_EQ(Footprint.Land("ecX").Label->GetCaption(), "X1");
    EXPECT_NE(Gen->Footprint().find("_HS"), std::string::npos) << Gen->Footprint();

    Pins.checkbox_ThermalPad->SetChecked(false);
    EXPECT_FALSE(Pins.ecD2min->isEnabled());
    EXPECT_FALSE(Gen->PackageDef()->ThermalPadExists);
    ASSERT_TRUE(Gen->SetState_FrameControls(&Footprint));
    EXPECT_FALSE(Footprint.Land("ecX2").Edit->isVisibleTo(&Footprint));
    EXPECT_EQ(Footprint.Land("ecX").Label->GetCaption(), "X");
    EXPECT_EQ(Footprint.findChild<QLabel*>("Image")->property("resourceName").toString(),
              "QFN2ROW_2FOOTPRINTCALC_BITMAP");
    EXPECT_EQ(Gen->Footprint().find("_HS"), std::string::npos) << Gen->Footprint();
}

// Catches a thermal pad rule that answers by what else is wrong: with QFN's start values (a thermal
// pad of 3.85 to 4.15 across a body of 3.85 to 4.15) the page reads, and each side's thermal pad is
// named in the warning box and the preview when, and only when, its own values are refused, in the
// same words whether or not the other side's are refused too.
TEST_F(NoLeadPagesTest, EachThermalPadSideAnswersAlone) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_QFN>("QFN");
    auto& Pins = Load<TFrame_QFNPackage2>(*Gen, 1);
    const std::pair<const char*, const char*> Fit[] = {{"3.85", "4.15"}, {"2.1", "2.3"}};
    const std::pair<const char*, const char*> TooLarge = {"5", "5"};
    // What the box (when Next would show one) and the preview say, in lines that name Side.
    const auto Said = [&](bool E2Fits, bool D2Fits, const std::string& Side) {
        const auto Set = [](TXPEdit* Min, TXPEdit* Max, std::pair<const char*, const char*> Range) {
            Min->SetText(Range.first);
            Max->SetText(Range.second);
        };
        Set(Pins.ecE2min, Pins.ecE2max, E2Fits ? Fit[0] : TooLarge);
        Set(Pins.ecD2min, Pins.ecD2max, D2Fits ? Fit[1] : TooLarge);
        const size_t Before = Warnings();
        const bool Read = Pins.ValidatePage();
        EXPECT_EQ(Read, Warnings() == Before);
        std::vector<std::string> Lines;
        QStringList Texts = Pins.Label_PreviewRefusal->isHidden()
                                ? QStringList()
                                : Pins.Label_PreviewRefusal->text().split('\n');
        if (!Read) Texts += QString::fromStdString(Client->Dialogs->Shown.back().Message).split('\n');
        for (const QString& Text : Texts)
            if (Text.contains(QString::fromStdString(Side))) Lines.push_back(Text.toStdString());
        return std::make_pair(Read, Lines);
    };
    EXPECT_EQ(Said(true, true, "2"), std::make_pair(true, std::vector<std::string>{}));
    for (const std::string Side : {"E2", "D2"}) {
        SCOPED_TRACE(Side);
        const auto Fits = [&](bool Own, bool Other) {
            return Side == "E2" ? Said(Own, Other, Side) : Said(Other, Own, Side);
        };
        EXPECT_EQ(Fits(true, false).second, std::vector<std::string>{});
        const auto Alone = Fits(false, true);
        EXPECT_FALSE(Alone.first);
        EXPECT_FALSE(Alone.second.empty());
        EXPECT_EQ(Fits(false, false).second, Alone.second);
    }
    // Mended, the page reads again.
    EXPECT_TRUE(Said(true, true, "2").first);
}

// Catches the paste windows' size rule shown for a package without a thermal pad (SON and PSON start
// without one), or not shown for a thermal pad too small for the windows.
TEST_F(NoLeadPagesTest, PasteSizeRuleOnlyWithAThermalPad) {
    struct TCase {
        const char* ThermalPad;  // E2 and D2, minimum and maximum alike
        bool Told;
    };
    const auto Check = [&](auto& Gen, auto& Pins, auto& Paste, std::initializer_list<TCase> Cases) {
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(Gen.GetGeneratorName() + " with a thermal pad of " + Case.ThermalPad);
            ASSERT_TRUE(Gen.SetState_FrameControls(&Pins));
            for (TXPEdit* Edit : {Pins.ecE2min, Pins.ecE2max, Pins.ecD2min, Pins.ecD2max})
                Edit->SetText(Case.ThermalPad);
            ASSERT_TRUE(Gen.GetState_FrameControls(&Pins));
            ASSERT_TRUE(Gen.SetState_FrameControls(&Paste));
            EXPECT_EQ(Paste.Label_Err->isVisibleTo(&Paste), Case.Told);
            EXPECT_EQ(Paste.Label_Err->GetCaption().isEmpty(), !Case.Told);
            EXPECT_TRUE(Gen.GetState_FrameControls(&Paste));
            EXPECT_EQ(Paste.Label_Err->isVisibleTo(&Paste), Case.Told);
        }
    };
    auto Son = MakeBatchGenerator<TFootprintGenerator_SON>("SON");
    Check(*Son, Load<TFrame_SONPackage2>(*Son, 1), Load<TFrame_SONFootprintCalc3>(*Son, 7),
          {{"0", false}, {"1", true}, {"3", false}, {"0", false}});
    // PSON's 2.5 mm body has room for no thermal pad large enough.
    auto Pson = MakeBatchGenerator<TFootprintGenerator_PSON>("PSON");
    Check(*Pson, Load<TFrame_PSONPackage2>(*Pson, 1), Load<TFrame_PSONFootprintCalc3>(*Pson, 6),
          {{"0", false}, {"1", true}, {"3", true}, {"0", false}});
}

// Catches the size message blocking the page, typed fill counts of none accepted by SON or refused by
// PSON, and the message left standing once the windows are typed.
TEST_F(NoLeadPagesTest, PasteWindowsOfTheThermalPad) {
    auto Son = MakeBatchGenerator<TFootprintGenerator_SON>("SON");
    auto& Pins = Load<TFrame_SONPackage2>(*Son, 1);
    for (TXPEdit* Edit : {Pins.ecE2min, Pins.ecE2max, Pins.ecD2min, Pins.ecD2max}) Edit->SetText("2.5");
    ASSERT_TRUE(Son->GetState_FrameControls(&Pins));
    auto& Paste = Load<TFrame_SONFootprintCalc3>(*Son, 7);
    EXPECT_TRUE(Paste.Label_Err->isVisibleTo(&Paste));
    EXPECT_EQ(Paste.Label_Err->GetCaption(),
              "One of E2 and D2 should be greater than 2.1, and the other greater than 2.6.");
    EXPECT_TRUE(Son->GetState_FrameControls(&Paste));

    Paste.checkbox_UseCalculatedValues->SetChecked(false);
    EXPECT_FALSE(Son->FootprintDef()->CalculateFill);
    EXPECT_TRUE(Paste.eFillCountE->isEnabled());
    EXPECT_FALSE(Paste.Label_Err->isVisibleTo(&Paste));
    Paste.eFillCountE->SetText("0");
    Paste.eFillCountD->SetText("2");
    EXPECT_FALSE(Son->GetState_FrameControls(&Paste));
    EXPECT_EQ(Paste.InvalidReason(), "Fill Count (E): 0 windows: typed windows need at least one each way");
    EXPECT_EQ(Son->FootprintDef()->FillCountD, 2);
    Paste.eFillCountE->SetText("1");
    EXPECT_TRUE(Son->GetState_FrameControls(&Paste));

    auto Pson = MakeBatchGenerator<TFootprintGenerator_PSON>("PSON");
    auto& PsonPaste = Load<TFrame_PSONFootprintCalc3>(*Pson, 6);
    PsonPaste.checkbox_UseCalculatedValues->SetChecked(false);
    PsonPaste.eFillCountE->SetText("0");
    EXPECT_TRUE(Pson->GetState_FrameControls(&PsonPaste));
    EXPECT_EQ(Pson->FootprintDef()->FillCountE, 0);
}

// Catches typed pads that the footprint box does not replace when it is ticked again, or a heading
// without the pad count.
TEST_F(NoLeadPagesTest, FootprintBoxRecomputesThePads) {
    auto Son = MakeBatchGenerator<TFootprintGenerator_SON>("SON");
    auto& Footprint = Load<TFrame_SONFootprintCalc>(*Son, 6);
    const long double Calculated = Son->FootprintDef()->Yref;
    Footprint.checkbox_Footprint->SetChecked(false);
    EXPECT_TRUE(Footprint.Edit("ecFootprint_Y")->isEnabled());
    Footprint.Edit("ecFootprint_Y")->SetText("3");
    ASSERT_TRUE(Son->GetState_FrameControls(&Footprint));
    ASSERT_EQ(Son->FootprintDef()->Yref, 3.0L);
    Footprint.checkbox_Footprint->SetChecked(true);
    EXPECT_EQ(Son->FootprintDef()->Yref, Calculated);
    EXPECT_EQ(Footprint.Edit("ecFootprint_Y")->Text(), LengthText(Calculated));
    EXPECT_FALSE(Footprint.Edit("ecFootprint_Y")->isEnabled());
    EXPECT_EQ(Footprint.Label_Heading->GetCaption(),
              "The footprint has " + QString::number(Son->PackageDef()->PinCount) + " pads and a pitch of " +
                  QString::fromStdString(FormatFixed(Son->PackageDef()->Pitch, 2)) +
                  "mm. You can modify here the calculated dimensions of the footprint.");
}

// Catches a type choice that does not set the lead count, does not force the lands, or leaves the
// other type's values and lands on the pages.
TEST_F(NoLeadPagesTest, DFNPackageTypeDecidesLeadsAndLands) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_DFN>("DFN");
    Gen->FootprintDef()->CalculateFootprint = false;
    auto& Package = Load<TFrame_DFNPackage>(*Gen, 0);
    ASSERT_EQ(Package.ComboBox_PackageType->GetItemIndex(), 1);
    // Reading the page takes the type in the list but not its lead count.
    {
        const auto Handler = std::exchange(Package.ComboBox_PackageType->OnChange, nullptr);
        Package.ComboBox_PackageType->SetItemIndex(2);
        Package.ComboBox_PackageType->OnChange = Handler;
    }
    Gen->GetState_FrameControls(&Package);
    EXPECT_EQ(Gen->FootprintDef()->CompSubType, 2);
    EXPECT_EQ(Gen->PackageDef()->PinCount, 3);
    Gen->FootprintDef()->E2tref = 9;  // not what any type computes
    Package.ecEmin->SetText("0.57");
    Package.ecEmax->SetText("0.63");
    Package.ComboBox_PackageType->SetItemIndex(0);
    EXPECT_EQ(Gen->PackageDef()->PinCount, 2);
    EXPECT_EQ(Gen->FootprintDef()->CompSubType, 0);
    EXPECT_TRUE(Gen->FootprintDef()->PackageTypeChanged);
    EXPECT_LT(Gen->FootprintDef()->E2tref, 1);

    auto& Pins = Load<TFrame_DFNPackage2>(*Gen, 1);
    EXPECT_FALSE(Gen->FootprintDef()->PackageTypeChanged);
    EXPECT_FALSE(Pins.SmallLeadWidth.Min.Edit->isVisibleTo(&Pins));
    EXPECT_FALSE(Pins.Pitch.Label->isVisibleTo(&Pins));
    EXPECT_TRUE(Pins.LargeLeadLength.Title->isVisibleTo(&Pins));
    EXPECT_EQ(Pins.findChild<QLabel*>("Image")->property("resourceName").toString(),
              "DFN_PIN_DIMENSIONS2_PNG");
    auto& Footprint = Load<TFrame_DFNFootprintCalc>(*Gen, 4);
    for (const char* Name : {"ecFootprint_X1", "ecFootprint_Y1", "ecFootprint_C"})
        EXPECT_FALSE(Footprint.Land(Name).Edit->isVisibleTo(&Footprint)) << Name;
    EXPECT_TRUE(Footprint.Land("ecFootprint_X2").Label->isVisibleTo(&Footprint));
    EXPECT_TRUE(Footprint.Label_Heading->GetCaption().startsWith("The footprint has 2 leads and pitches."));

    // The type already chosen lowers the flag and keeps its lead count.
    Package.ComboBox_PackageType->SetItemIndex(2);
    Package.ComboBox_PackageType->SetItemIndex(2);
    Gen->FootprintDef()->PackageTypeChanged = true;
    Package.ComboBox_PackageTypeChange();
    EXPECT_FALSE(Gen->FootprintDef()->PackageTypeChanged);
    EXPECT_EQ(Gen->PackageDef()->PinCount, 4);
    ASSERT_TRUE(Gen->SetState_FrameControls(&Footprint));
    EXPECT_FALSE(Footprint.Land("ecFootprint_Y2").Edit->isVisibleTo(&Footprint));
    EXPECT_TRUE(Footprint.Land("ecFootprint_C").Edit->isVisibleTo(&Footprint));
}

// Catches a bound typed on the pages held against the other bound of its pair that no page shows
// (the stored least height 0.4 above a height of 0.3, a greatest standoff 0.05 below a standoff of
// 0.1), and a body typed turned round let past its page: the heights give a footprint, the body
// holds the page that shows both its fields, naming them.
TEST_F(NoLeadPagesTest, DFNPackagePageComparesThePairsItShows) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_DFN>("DFN");
    auto& Package = Load<TFrame_DFNPackage>(*Gen, 0);
    Package.ecAmax->SetText("0.3");
    Package.ecA1Min->SetText("0.1");
    ASSERT_TRUE(Gen->GetState_FrameControls(&Package));
    EXPECT_FALSE(Gen->CalculationRefused()) << Package.UnwrittenReason();
    Package.ecEmin->SetText("1.1");
    ASSERT_FALSE(Gen->GetState_FrameControls(&Package));
    EXPECT_TRUE(Gen->CalculationRefused());
    const std::string Refused =
        "Invalid range in fields \"Body Width Range (E), minimum\" and \"Body Width Range (E), maximum\": "
        "the minimum 1.1 is above the maximum 1.05";
    EXPECT_EQ(Package.UnwrittenReason(), Refused);
    EXPECT_EQ(Package.InvalidReason(), Refused);
}

// Catches a silkscreen page that shows an outline R1 x R2 the footprint does not get: it says what the
// drawing keeps, the dot alone for the stored defaults, the whole outline when a typed outline
// clears the pads, and follows the values as they are typed.
TEST_F(NoLeadPagesTest, DFNSilkscreenPageSaysWhatIsDrawn) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_DFN>("DFN");
    auto& Silkscreen = Show<TFrame_DFNSilkscreen>(*Gen, 5);
    ASSERT_NE(Silkscreen.Label_SilkscreenDrawn, nullptr);
    EXPECT_EQ(Silkscreen.Label_SilkscreenDrawn->GetCaption(),
              "The footprint gets the pin-1 dot alone: every edge of the outline would come within 0.3 mm of "
              "the pads.");
    Silkscreen.checkbox_SilkscreenDimension->SetChecked(false);
    Type(Silkscreen.ecFootprint_R1, "3");
    Type(Silkscreen.ecFootprint_R2, "3");
    EXPECT_EQ(Silkscreen.Label_SilkscreenDrawn->GetCaption(),
              "The footprint gets the whole outline and the pin-1 dot.");
    EXPECT_EQ(Warnings(), 0u);
}

// Catches DFN's level not read with its page (the name's letter), or a level list that stays
// enabled while the user types the periphery.
TEST_F(NoLeadPagesTest, DFNFilletsPageReadsTheLevel) {
    auto Gen = MakeBatchGenerator<TFootprintGenerator_DFN>("DFN");
    auto& Fillets = Load<TFrame_DFNPackageCalc>(*Gen, 2);
    Fillets.cbDensityLevel->SetItemIndex(0);
    EXPECT_EQ(Gen->FootprintDef()->DensityLevel, "M");
    EXPECT_TRUE(Gen->Footprint().ends_with("M")) << Gen->Footprint();
    EXPECT_EQ(Fillets.ecPeriphery->Text(), "0.05mm");
    Fillets.checkbox_Fillets->SetChecked(false);
    EXPECT_FALSE(Fillets.cbDensityLevel->isEnabled());
    EXPECT_EQ(Warnings(), 0u);
}

}  // namespace
}  // namespace tessaly
