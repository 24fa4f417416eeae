/*
 * Implements check boxes and radio buttons with a shared painter: a box or circle drawn from a
 * custom image, a skin strip or the platform style, beside a caption. Each subclass combines its
 * checked state with the enabled, pressed and hot flags into a state number in GetButtonState. The
 * painter subtracts GetFirstThemeState from that number to get an offset, which picks a skin row
 * or the style flags. The check box cycles its states with reentrancy guards around Click. A radio
 * button unchecks siblings under the same parent with the same group index, and only the checked
 * one is a tab stop.
 */
#include "ui/XPCheckControls.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/CommonUtils.h"
#include "ui/WinXPButtonsResources.h"

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Common base

TXPCheckControl::TXPCheckControl(QWidget* Parent) : TWinXPCustomButtonControl(Parent) {
    // What lies beneath shows through around the box and the text.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetColor(clWindow);
    resize(113, 17);
    // The window exists from the start: at least the box height + 4, then the font decides.
    if (height() < 17) resize(width(), 17);
    // Replaces the fixed height with one taken from the font.
    FontChanged();
}

void TXPCheckControl::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    update();
}

void TXPCheckControl::SetDrawFocusRect(bool Value) {
    if (FDrawFocusRect == Value) return;
    FDrawFocusRect = Value;
    update();
}

void TXPCheckControl::SetCheckImage(const QImage& Value) {
    FCheckImage = Value;
    if (GetLookAndFeel() == xlfCustom) update();
}

void TXPCheckControl::FontChanged() {
    QString Caption = GetCaption();
    StripHotkeys(Caption);
    // A blank caption is measured as "Wj", so the control keeps one line's height.
    if (Caption.trimmed().isEmpty()) Caption = QStringLiteral("Wj");
    // Only the height changes: the text's bounding height plus 2, so 15 gives 17.
    resize(width(), QFontMetrics(font()).boundingRect(Caption).height() + 2);
}

void TXPCheckControl::changeEvent(QEvent* Event) {
    TWinXPCustomButtonControl::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) FontChanged();
}

bool TXPCheckControl::DialogChar(char16_t Char, TShiftState Shift) {
    const char16_t Lower = QChar(Char).toLower().unicode();
    // Applies only when enabled and visible. The control takes focus, toggles and reports the key
    // as handled; otherwise the base decides.
    if (Lower != 0 && Lower == CaptionAccelerator(GetCaption()) && isEnabled() && isVisible()) {
        setFocus(Qt::ShortcutFocusReason);
        Toggle();
        return true;
    }
    return TWinXPCustomButtonControl::DialogChar(Char, Shift);
}

QSize TXPCheckControl::GetCheckSize() {
    // A custom image is a vertical strip of square frames, so its width is the box size in both
    // directions.
    if (GetLookAndFeel() == xlfCustom && !FCheckImage.isNull())
        return QSize(FCheckImage.width(), FCheckImage.width());
    if (GetLookAndFeel() == xlfNative && XPLookMode() == 2) {
        const bool Radio = GetThemePart() == 2;
        const int W = style()->pixelMetric(
            Radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, this);
        const int H = style()->pixelMetric(
            Radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, this);
        return QSize(W, H);
    }
    // Every other case uses a 13×13 box.
    return QSize(13, 13);
}

void TXPCheckControl::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const TColor TextColor = isEnabled() ? clWindowText : (XPLookMode() != 0 ? clXPBtnShadow : clGrayText);
    DrawCheckBox(P);
    DrawCheckText(P, TextColor);
}

void TXPCheckControl::DrawCheckBox(QPainter& P) {
    // For example, an enabled, hot, checked box yields 16 + 4 + 1 = 21 from the check box's
    // GetButtonState.
    const int State = GetButtonState(isEnabled(), FPressed, FHot);
    const int Frame = State - GetFirstThemeState();
    // Right alignment puts the box at the left edge; otherwise it sits at the right edge.
    const bool Right = FAlignment == taRightJustify;
    const bool Radio = GetThemePart() == 2;
    P.save();
    if (GetLookAndFeel() == xlfCustom) {
        if (!FCheckImage.isNull()) {
            const int Box = GetCheckSize().width();
            // Box 13 in a width of 113 gives X = 99, leaving one pixel free at the right.
            const int X = Right ? 0 : width() - Box - 1;
            const int Y = (height() - Box) / 2;
            P.setClipRect(QRect(X, Y, Box, Box));
            // Shifting the strip up by Box × Frame while clipped to the box shows only the
            // Frame-th square.
            P.drawImage(QPoint(X, Y - Box * Frame), FCheckImage);
        }
        P.restore();
        return;
    }
    const int Mode = XPLookMode();
    const QImage& Skin = GetSkinImage();
    if (Mode == 1 && !Skin.isNull()) {
        // Skin rows are 13 pixels high, and the box sits 14 pixels in from the right edge.
        const int X = Right ? 0 : width() - 14;
        DrawSkinFrame(P, QRect(X, (height() - 13) / 2, 13, 13), TSkinMargins{0, 0, 13, 13},
                      QRect(0, 13 * Frame, 13, 13), true, Skin);
        P.restore();
        return;
    }
    QStyleOptionButton Option;
    Option.initFrom(this);
    const QSize Box = GetCheckSize();
    if (Mode == 0) {
        int W = 13, H = 13;
        GetXPCheckBoxSize(W, H);
        // Classic mode takes its size from GetXPCheckBoxSize and pins the box to the top instead
        // of centring it.
        Option.rect = QRect(Right ? 0 : width() - W - 1, 0, W, H);
    } else {
        Option.rect = QRect(Right ? 0 : width() - Box.width(), (height() - Box.height()) / 2, Box.width(),
                            Box.height());
    }
    Option.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver | QStyle::State_HasFocus);
    const int Offset = State - GetFirstThemeState();
    const bool Grayed = !Radio && Offset >= 8;
    // The offset is read in groups of four. For a check box, 4–7 is on and 8 or more is grayed
    // (NoChange); for a radio, any offset from 4 is on.
    const bool On = Radio ? Offset >= 4 : (Offset >= 4 && Offset < 8);
    Option.state |= Grayed ? QStyle::State_NoChange : (On ? QStyle::State_On : QStyle::State_Off);
    if (FPressed) Option.state |= QStyle::State_Sunken;
    if (FHot) Option.state |= QStyle::State_MouseOver;
    // In classic mode a grayed box is also drawn disabled.
    if (Grayed && Mode == 0) Option.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(Radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &Option,
                           &P, this);
    P.restore();
}

void TXPCheckControl::DrawCheckText(QPainter& P, TColor TextColor) {
    const QRect R = rect();
    const QSize Box = GetCheckSize();
    TXPDrawCaptionFlags Flags = 0;
    if (GetWordWrap()) Flags |= dcfMultiline;
    if (GetSmoothDraw()) Flags |= dcfSmoothText;
    QRect Bounds;
    QPoint GlyphPos;
    QSize Total;
    CalcGlyphCaptionLayout(R, font(), Flags, Bounds, GlyphPos, Total, 3, 0,
                           FAlignment == taRightJustify ? blGlyphLeft : blGlyphRight, Box, GetCaption());
    // Left alignment pulls the text to x 0.
    if (FAlignment == taLeftJustify && Bounds.left() > 0) Bounds.moveLeft(0);
    const QRect TextRect = R.adjusted(1, 1, -1, -1).intersected(Bounds);
    // The focus flag is added after layout, so it changes the drawing but not the position.
    if (hasFocus() && FDrawFocusRect) Flags |= dcfFocusRect;
    DrawXPCaption(P, TextRect, GetCaption(), font(), TextColor, taLeftJustify, tlCenter, Flags, epNone, 100);
}

// ---------------------------------------------------------------------------------------------
// Check box

namespace {

// Disabled 3 outranks pressed 2, which outranks hot 1; normal is 0.
int BaseState(bool Enabled, bool Pressed, bool Hot) {
    if (!Enabled) return 3;
    if (Pressed) return 2;
    if (Hot) return 1;
    return 0;
}

}  // namespace

void TXPCheckBox::SetState(TCheckBoxState Value) {
    if (FState == Value) return;
    FState = Value;
    // A state set from code, outside a mouse or Space press and outside loading, fires Click with
    // FDisableToggle set. Click then reports the change without toggling it back. The guard's
    // destructor clears the flag even if Click throws.
    if (!(FMouseDown || FSpaceDown || IsLoading())) {
        FDisableToggle = true;
        struct TReset {
            bool& Flag;
            ~TReset() { Flag = false; }
        } Reset{FDisableToggle};
        Click();
    }
    update();
}

void TXPCheckBox::Click() {
    // Stops recursion: Toggle calls SetState, which may call Click again.
    if (FInClick) return;
    FInClick = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } Reset{FInClick};
    if (!FDisableToggle) Toggle();
    TWinXPCustomButtonControl::Click();
}

void TXPCheckBox::Toggle() {
    switch (FState) {
        case cbUnchecked:
            // With grayed allowed, the cycle is unchecked → grayed → checked → unchecked; without
            // it, unchecked and checked alternate.
            SetState(FAllowGrayed ? cbGrayed : cbChecked);
            break;
        case cbChecked:
            SetState(cbUnchecked);
            break;
        case cbGrayed:
            SetState(cbChecked);
            break;
    }
}

int TXPCheckBox::GetButtonState(bool Enabled, bool Pressed, bool Hot) {
    // For example, grayed and pressed gives 16 + 8 + 2 = 26.
    const int Offset = FState == cbChecked ? 4 : (FState == cbGrayed ? 8 : 0);
    return 16 + Offset + BaseState(Enabled, Pressed, Hot);
}

const QImage& TXPCheckBox::GetSkinImage() const { return GetXPCheckBoxImage(); }

// ---------------------------------------------------------------------------------------------
// Radio button

TXPRadioButton::TXPRadioButton(QWidget* Parent) : TXPCheckControl(Parent) { setFocusPolicy(Qt::NoFocus); }

void TXPRadioButton::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    // Only the checked button of a group is a tab stop.
    setFocusPolicy(Value ? Qt::TabFocus : Qt::NoFocus);
    update();
    // Checking, outside loading, clears the siblings and then fires Click. Unchecking fires
    // nothing.
    if (Value && !IsLoading()) {
        UncheckGroup();
        TWinXPCustomButtonControl::Click();
    }
}

void TXPRadioButton::UncheckGroup() {
    QWidget* Parent = parentWidget();
    if (Parent == nullptr) return;
    // Only direct children of the same parent are searched. SetChecked(false) on them does not
    // recurse.
    for (QObject* Object : Parent->children()) {
        auto* Other = dynamic_cast<TXPRadioButton*>(Object);
        if (Other != nullptr && Other != this && Other->FGroupIndex == FGroupIndex) Other->SetChecked(false);
    }
}

void TXPRadioButton::SetGroupIndex(int Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    // Outside loading, a change of group unchecks this button.
    if (!IsLoading()) SetChecked(false);
}

void TXPRadioButton::Loaded() {
    TXPCheckControl::Loaded();
    // Group clearing is skipped while loading, so a button loaded as checked clears its group
    // here.
    if (FChecked) UncheckGroup();
}

void TXPRadioButton::DoEnter() {
    TXPCheckControl::DoEnter();
    // Reaching the button by keyboard checks it.
    if (!FSpaceDown) Toggle();
}

void TXPRadioButton::DoClick() {
    if (!FChecked) Toggle();
}

void TXPRadioButton::mousePressEvent(QMouseEvent* Event) {
    TXPCheckControl::mousePressEvent(Event);
    // Toggles only if the base handler left the button focused.
    if (Event->button() == Qt::LeftButton && hasFocus()) Toggle();
}

int TXPRadioButton::GetButtonState(bool Enabled, bool Pressed, bool Hot) {
    // For example, checked and hot gives 8 + 4 + 1 = 13.
    return 8 + (FChecked ? 4 : 0) + BaseState(Enabled, Pressed, Hot);
}

const QImage& TXPRadioButton::GetSkinImage() const { return GetXPRadioButtonImage(); }

}  // namespace tessaly
