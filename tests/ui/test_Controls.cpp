#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "ui/Lifecycle.h"
#include "ui/SharedHooks.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"
#include "ui/XPPanels.h"

namespace tessaly {
namespace {

// Catches a hand-set colour that keeps following the library colour, and a loading panel losing
// UseDefaultColor to its own streamed colour.
TEST(ExtPanel, UseDefaultColorRules) {
    SetXPLookMode(1);
    TXPExtPanel Loaded;
    EXPECT_TRUE(Loaded.GetUseDefaultColor());
    EXPECT_EQ(Loaded.GetColor(), TColor(0xDEEBEF));
    EXPECT_EQ(Loaded.size(), QSize(185, 41));
    Loaded.SetColor(clRed);
    EXPECT_FALSE(Loaded.GetUseDefaultColor());

    TXPExtPanel* Streamed = nullptr;
    QWidget Owner;
    {
        TFormLoadScope Scope;
        Streamed = new TXPExtPanel(&Owner);
        Streamed->SetColor(clRed);
        EXPECT_TRUE(Streamed->GetUseDefaultColor());
    }
    EXPECT_EQ(Streamed->GetColor(), TColor(0xDEEBEF));
    Streamed->SetStretch(true);
    EXPECT_EQ(Streamed->GetStretching(), xgsStandard);
    SetXPLookMode(-1);
}

// Catches the tint of a transparent simple panel painted opaque or not at all.
TEST(ExtPanel, TransparentSimplePanelTintsItsParent) {
    QWidget Parent;
    Parent.resize(40, 40);
    Parent.setAutoFillBackground(true);
    QPalette Pal = Parent.palette();
    Pal.setColor(QPalette::Window, Qt::white);
    Parent.setPalette(Pal);
    auto* Panel = new TXPExtPanel(&Parent);
    Panel->SetKind(epkSimple);
    Panel->SetColor(clBlack);
    Panel->SetAlphaBlendValue(128);
    Panel->setGeometry(0, 0, 40, 40);
    const QImage Shot = Parent.grab().toImage();
    EXPECT_NEAR(qRed(Shot.pixel(20, 20)), 127, 2);
    Panel->SetTransparent(false);
    EXPECT_EQ(Parent.grab().toImage().pixel(20, 20), qRgb(0, 0, 0));
}

// Catches the wavy ripple or the gradient top shadow off by a row or a rounding.
TEST(ExtPanel, WavyLightnessAndTopShadow) {
    EXPECT_EQ(WavyLightness(128, 0, 10), 131);  // sin(-5)·3 = 2.88, +128
    EXPECT_EQ(WavyLightness(0, 9, 10), 0);
    EXPECT_EQ(WavyLightness(255, 0, 2), 252);  // sin(-1)·3 = -2.52
    TXPExtPanel Panel;
    Panel.SetKind(epkGradient);
    Panel.SetUseDefaultColor(false);
    Panel.SetColor(0x00FF00);
    Panel.SetBeginColor(0x000000);
    Panel.SetEndColor(0xFFFFFF);
    const QImage Shot = Panel.grab().toImage();
    EXPECT_EQ(Shot.pixel(5, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Shot.pixel(5, 1), qRgb(153, 153, 153));
    EXPECT_EQ(Shot.pixel(5, 3), qRgb(242, 242, 242));
    EXPECT_EQ(Shot.pixel(5, 4), qRgb(0, 255, 0));
}

// Catches aligned children placed over the caption line, a disabled box changing its children's own
// Enabled, and the caption's accelerator not reaching the first child.
TEST(GroupBox, ClientAreaEnabledAndAccelerator) {
    TCustomForm Form;
    auto* Box = new TXPGroupBox(&Form);
    Box->SetCaption("&Template Type");
    auto* Edit = new QLineEdit(Box);
    SetWidgetAlign(Edit, alClient);
    const int Text = QFontMetrics(Box->font()).height();
    EXPECT_EQ(Edit->geometry(), QRect(2, Text + 2, 105 - 4, 185 - Text - 4));
    EXPECT_EQ(Box->CaptionRect().left(), 8);

    auto* Inner = new TXPGroupBox(Box);
    Box->setEnabled(false);
    EXPECT_TRUE(Inner->GetEnabled());
    EXPECT_FALSE(Box->GetEnabled());
    Box->setEnabled(true);

    auto* Other = new QWidget(&Form);  // a focused widget that does not take Alt+letter
    Other->setFocusPolicy(Qt::StrongFocus);
    Other->setGeometry(0, 200, 20, 20);
    Form.show();
    QApplication::setActiveWindow(&Form);
    Other->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Other, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Edit);
}

// Catches the disabled colour rules, hot tracking that forgets the colour set while hot, and links
// without a hook doing more than OnClick.
TEST(Label, DisabledLookHotTrackAndLinks) {
    QWidget Parent;
    auto* Label = new TXPLabel(&Parent);
    Label->SetCaption("Format");
    EXPECT_GE(Label->width(), QFontMetrics(Label->font()).horizontalAdvance("Format"));  // auto size
    Label->setEnabled(false);
    Label->SetSunkenDisabled(false);
    EXPECT_EQ(Label->TextColor(), clBtnFace);
    Label->SetSunkenDisabled(true);
    EXPECT_TRUE(Label->CaptionFlags() & dcfSunkenDisabled);
    Label->setEnabled(true);

    TXPHotTrack Hot;
    Hot.TrackFontColor = true;
    Label->SetHotTrack(Hot);
    Label->SetFontColor(clNavy);
    QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(Label, &Enter);
    EXPECT_EQ(Label->GetFontColor(), clHotLight);
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Label, &Leave);
    EXPECT_EQ(Label->GetFontColor(), clNavy);

    int Clicks = 0;
    Label->OnClick = [&](QObject*) { ++Clicks; };
    Label->LinkStyle = xlsNavigate;
    Label->LinkAddress = "somewhere";
    Label->Click();
    EXPECT_EQ(Clicks, 1);

    Label->RevealCaptionInHint = true;
    QApplication::sendEvent(Label, &Enter);
    EXPECT_FALSE(Label->RevealHintShown());  // the caption fits
    QApplication::sendEvent(Label, &Leave);
}

// Catches glyph scale factors that reset instead of accumulating.
TEST(Label, ScalingAccumulatesOnTheGlyph) {
    TXPLabel Label;
    QImage Glyph(4, 4, QImage::Format_ARGB32);
    Glyph.fill(Qt::red);
    Label.SetGlyph(Glyph);
    Label.ChangeScale(2, 1);
    Label.ChangeScale(2, 1);
    EXPECT_EQ(MulDiv(Glyph.width(), Label.ScaleM(), Label.ScaleD()), 16);
}

// Catches the three replacement rules: prefixes matched loosely, deletes that free the shared
// atom early, and control lookups that accept another module's widgets.
TEST(SharedHooks, AtomRulesAndLookups) {
    TAtomTable Table;
    TSharedAtomHooks Host(Table, true);
    Host.CreateSharedAtoms();
    ASSERT_NE(Host.SharedAtom(), 0);
    std::vector<std::string> Messages;
    TSharedAtomHooks Plugin(Table, false);
    Plugin.OnMessage = [&](const std::string& Text, const std::string&) { Messages.push_back(Text); };
    Plugin.CreateSharedAtoms();
    EXPECT_EQ(Plugin.SharedAtom(), Host.SharedAtom());
    Plugin.InstallReplacements();
    const TAtom A = Plugin.HookedGlobalAddAtom("ControlOfs0040000000000F00");
    EXPECT_EQ(A, Plugin.SharedAtom());
    EXPECT_EQ(Plugin.HookedGlobalAddAtom("WndProcPtr1"), A);
    EXPECT_EQ(Plugin.UseCounter(), 3);
    EXPECT_NE(Plugin.HookedGlobalAddAtom("ControlOf"), A);
    EXPECT_NE(Plugin.HookedGlobalAddAtom("controlofs12345"), A);
    EXPECT_EQ(Plugin.HookedRegisterWindowMessage("ControlOfs123"), 0u);
    EXPECT_NE(Plugin.HookedRegisterWindowMessage("ControlOf"), 0u);
    EXPECT_EQ(Plugin.HookedGlobalDeleteAtom(A), 0);
    EXPECT_EQ(Plugin.HookedGlobalDeleteAtom(A), 0);
    EXPECT_EQ(Table.References(A), 1);  // still there for the host
    EXPECT_TRUE(Messages.empty());

    TAtomTable Empty;
    TSharedAtomHooks Lonely(Empty, false);
    Lonely.OnMessage = [&](const std::string& Text, const std::string&) { Messages.push_back(Text); };
    Lonely.CreateSharedAtoms();
    EXPECT_EQ(Messages, (std::vector<std::string>{"Cannot find control ptr atom"}));

    TXPExtPanel Ours;
    QWidget Foreign;
    MarkControlWidgetForModule(&Foreign, &Messages);
    QWidget Plain;
    EXPECT_TRUE(IsControlWidget(&Ours));
    EXPECT_EQ(ControlFromWidget(&Ours), &Ours);
    EXPECT_TRUE(IsControlWidget(&Foreign));
    EXPECT_EQ(ControlFromWidget(&Foreign), nullptr);
    EXPECT_FALSE(IsControlWidget(&Plain));
}

// Catches start-up steps that run twice per load, and the core's scaling hook left installed after
// unload.
TEST(Lifecycle, StepsRunOncePerLoad) {
    const int Before = TLibraryLifecycle::StartCount("XPControlUtils");
    TLibraryLifecycle::Initialize();
    TLibraryLifecycle::Initialize();
    EXPECT_EQ(TLibraryLifecycle::StartCount("XPControlUtils"), Before + 1);
    EXPECT_EQ(TLibraryLifecycle::ModuleNames().front(), "QuenrowSharedHooks");
    EXPECT_FALSE(TLibraryLifecycle::SetModuleSteps("NoSuchModule", {}, {}));
    int Stops = 0;
    EXPECT_TRUE(TLibraryLifecycle::SetModuleSteps("XPProgress", {}, [&] { ++Stops; }));
    TLibraryLifecycle::Finalize();
    TLibraryLifecycle::Finalize();
    EXPECT_EQ(Stops, 1);
    volatile double Zero = 0.0;
    EXPECT_TRUE(std::isinf(1.0 / Zero));
    TLibraryLifecycle::SetModuleSteps("XPProgress", {}, {});
}

}  // namespace
}  // namespace tessaly
