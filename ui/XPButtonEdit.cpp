/*
 * Loads the edits' button faces and glyphs on first use, and implements an edit box with one
 * embedded button that hands its painting and clicks back to the edit that owns it. The button
 * tracks its own hot and down state from mouse events, then calls the edit's PaintButton to draw
 * and ButtonClicked to act. The edit places the button at the right edge inside its frame and
 * shows or hides it by transparency, focus and hover. It also paints the gap and background around
 * the button before the base edit paints. The pictures are cached in a function-local static;
 * Finalize empties them, and the next access loads them again.
 */
#include "ui/XPButtonEdit.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/AlphaImage.h"
#include "ui/XPGraphics.h"

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Glyphs and faces

namespace {

// A missing picture stays empty: its button then shows no glyph (or the style's face).
QImage Load(const char* Name) {
    // An empty resource and a load that throws std::exception both give a null image, so callers
    // only ever test isNull.
    const QByteArray Data = FindLibraryResource(Name);
    if (Data.isEmpty()) return QImage();
    try {
        return LoadSkinStream(Data);
    } catch (const std::exception&) {
        return QImage();
    }
}

struct TEditResources {
    bool Loaded = false;
    QImage ComboButton, XPCombo, StdCombo, Ellipsis, Dir, FileName;
};

// The first call loads all six pictures and later calls return the cached set. Finalize assigns a
// fresh TEditResources whose Loaded is false, so the next call loads everything again.
TEditResources& Resources() {
    static TEditResources R;
    if (!R.Loaded) {
        R.Loaded = true;
        R.ComboButton = Load("XPCOMBOBUTTON");
        R.XPCombo = Load("XPCOMBO");
        R.StdCombo = Load("STDCOMBO");
        R.Ellipsis = Load("XPELLIPSIS");
        R.Dir = Load("XPDIR");
        R.FileName = Load("XPFILENAME");
    }
    return R;
}

}  // namespace

const QImage& TXPEditResourceManager::ComboButton() { return Resources().ComboButton; }
const QImage& TXPEditResourceManager::ComboButtonGlyph() {
    // Look mode 0 takes the standard combo glyph; any other mode takes the XP one.
    return XPLookMode() != 0 ? Resources().XPCombo : Resources().StdCombo;
}
const QImage& TXPEditResourceManager::EllipsisGlyph() { return Resources().Ellipsis; }
const QImage& TXPEditResourceManager::DirectoryGlyph() { return Resources().Dir; }
const QImage& TXPEditResourceManager::FileNameGlyph() { return Resources().FileName; }
void TXPEditResourceManager::Finalize() { Resources() = TEditResources{}; }

// ---------------------------------------------------------------------------------------------
// The embedded button

TXPEditButton::TXPEditButton(TXPCustomButtonEdit* Edit) : QWidget(Edit), FEdit(Edit) {
    // The edit keeps the keyboard focus. The button shows an arrow whatever cursor the edit uses.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Only the width survives: LayoutButtons keeps it but sets the position and the height.
    resize(19, 17);
}

// Disabled outranks pressed, and pressed outranks hot. PaintButton uses State - 1 as the index of
// the face band.
int TXPEditButton::GetDrawState() const {
    if (!isEnabled()) return 4;
    if (FDown) return 3;
    if (FHot) return 2;
    return 1;
}

void TXPEditButton::Click() { FEdit->ButtonClicked(this); }

void TXPEditButton::paintEvent(QPaintEvent*) {
    QPainter P(this);
    FEdit->PaintButton(P, this);
}

// Does nothing when the value is unchanged, so a stream of move events does not repaint. Otherwise
// it repaints itself and tells the edit, which by default repaints as a whole.
void TXPEditButton::SetHot(bool Value) {
    if (FHot == Value) return;
    FHot = Value;
    update();
    FEdit->ButtonHotChanged(this);
}

void TXPEditButton::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    // The edit takes the focus; the button never does.
    if (FEdit->focusPolicy() != Qt::NoFocus) FEdit->setFocus(Qt::MouseFocusReason);
    // Records that the press began on this button. Dragging back in can then press it again, and a
    // press that began elsewhere never clicks.
    FPressedHere = true;
    FDown = true;
    update();
}

void TXPEditButton::mouseMoveEvent(QMouseEvent* Event) {
    const bool Inside = rect().contains(Event->position().toPoint());
    SetHot(Inside);
    // While a press that began here is held, down follows the cursor: leaving the button raises it
    // and coming back presses it again.
    if (FPressedHere && FDown != Inside) {
        FDown = Inside;
        update();
    }
}

void TXPEditButton::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    // A click needs both the press and the release inside the button. The state is reset before
    // Click runs, so the handler sees a raised button.
    const bool Clicked = FPressedHere && rect().contains(Event->position().toPoint());
    FPressedHere = false;
    FDown = false;
    update();
    if (Clicked && isEnabled()) Click();
}

// A double click is treated as a second press, so two quick clicks produce two Click calls.
void TXPEditButton::mouseDoubleClickEvent(QMouseEvent* Event) { mousePressEvent(Event); }

void TXPEditButton::enterEvent(QEnterEvent* Event) {
    QWidget::enterEvent(Event);
    SetHot(true);
}

void TXPEditButton::leaveEvent(QEvent* Event) {
    QWidget::leaveEvent(Event);
    SetHot(false);
}

// ---------------------------------------------------------------------------------------------
// The button edit

TXPCustomButtonEdit::TXPCustomButtonEdit(QWidget* Parent) : TCustomXPEdit(Parent) {
    FButton = new TXPEditButton(this);
    resize(145, height());
    // Places the button now, without waiting for a resize event.
    LayoutButtons();
}

void TXPCustomButtonEdit::SetShowButton(bool Value) {
    if (FShowButton == Value) return;
    FShowButton = Value;
    // Visibility is recomputed because GetButtonVisible depends on FShowButton.
    UpdateButtonVisible();
    update();
}

void TXPCustomButtonEdit::SetHotColor(TColor Value) {
    if (FHotColor == Value) return;
    FHotColor = Value;
    update();
    // Both repaint because PaintButton uses FHotColor for hot and pressed faces in the custom
    // look.
    FButton->update();
}

void TXPCustomButtonEdit::SetButtonImage(const QImage& Value) {
    FButtonImage = Value;
    // Only the custom look draws FButtonImage, so the other looks skip the repaint.
    if (GetLookAndFeel() == xlfCustom) FButton->update();
}

void TXPCustomButtonEdit::SetStretchButtonImage(bool Value) {
    if (FStretchButtonImage == Value) return;
    FStretchButtonImage = Value;
    FButton->update();
}

void TXPCustomButtonEdit::SetTransparent(bool Value) {
    TCustomXPEdit::SetTransparent(Value);
    // Transparency changes when the button may show.
    UpdateButtonVisible();
}

void TXPCustomButtonEdit::AdjustEditClientRect(QRect& Rect) const {
    const int F = FrameSize();
    Rect.adjust(F, F, -F, -F);
}

void TXPCustomButtonEdit::LayoutButtons() {
    QRect R = ClientRect();
    AdjustEditClientRect(R);
    const int W = FButton->width();
    // The button is right-aligned inside the frame. For example, a client rect starting at 0 and
    // 145 wide with frame 2 gives R from 2 with width 141, so a 19-wide button sits at x = 2 + 141
    // - 19 = 124. It spans R's full height, clamped to 0 when negative.
    FButton->setGeometry(R.left() + R.width() - W, R.top(), W, std::max(0, R.height()));
}

void TXPCustomButtonEdit::GetButtonRect(QRect& Rect) const {
    // A hidden button gives an empty rect.
    Rect = FShowButton ? FButton->geometry() : QRect();
}

QRect TXPCustomButtonEdit::GetTextRect() const {
    QRect R = TCustomXPEdit::GetTextRect();
    // For example, border 1 and button width 19 pull the text's right edge in by 1 - 19 - 1 = -19
    // pixels.
    if (FShowButton) R.setRight(R.right() + BorderSize() - FButton->width() - 1);
    return R;
}

int TXPCustomButtonEdit::GetAutoWidth() {
    int W = TCustomXPEdit::GetAutoWidth();
    // Tests the widget's hidden state rather than FShowButton. A button hidden because the edit is
    // transparent and idle adds no width.
    if (!FButton->isHidden()) W += FButton->width();
    return W;
}

bool TXPCustomButtonEdit::GetButtonVisible(const TXPEditButton* Button, bool Show) const {
    // When the edit is transparent, the button appears only while the edit has focus or is hot, or
    // while the button itself is hot.
    return Show && (!GetTransparent() || hasFocus() || FHot || Button->Hot());
}

void TXPCustomButtonEdit::UpdateButtonVisible() {
    FButton->setVisible(GetButtonVisible(FButton, FShowButton));
}

void TXPCustomButtonEdit::ClickButton() {
    if (FShowButton) FButton->Click();
}

void TXPCustomButtonEdit::ButtonClicked(TXPEditButton* Button) {
    // The handler replaces the default action; the two never both run.
    if (OnButtonClick)
        OnButtonClick(Button);
    else
        DoButtonClick();
}

bool TXPCustomButtonEdit::WantsKey(int Key, TShiftState Shift) {
    // Return is claimed when WantsReturn is set or Ctrl is held, so Ctrl+Enter reaches KeyDown.
    if (Key == VK_RETURN && (WantsReturn || (Shift & ssCtrl))) return true;
    return TCustomXPEdit::WantsKey(Key, Shift);
}

void TXPCustomButtonEdit::KeyDown(int& Key, TShiftState Shift) {
    TCustomXPEdit::KeyDown(Key, Shift);
    // The base runs first. Only Ctrl alone with Return, without Shift or Alt, clicks the button;
    // Key is then zeroed so nothing else handles it.
    if (Key == VK_RETURN && (Shift & (ssShift | ssAlt | ssCtrl)) == ssCtrl) {
        ClickButton();
        Key = 0;
    }
}

// The rules apply in order. When enabled, read-only in a non-zero mode gives highlight, otherwise
// window. When disabled, mode 0 gives window, other modes highlight. Native mode 2 replaces this
// with the palette's Base unless the edit is enabled and read-only. Custom colours override
// everything.
TColor TXPCustomButtonEdit::ButtonBackColor() const {
    const int Mode = LookMode();
    TColor Back;
    if (isEnabled())
        Back = (GetReadOnly() && Mode != 0) ? clXPBtnHighlight : clXPWindow;
    else
        Back = Mode == 0 ? clXPWindow : clXPBtnHighlight;
    if (Mode == 2 && GetLookAndFeel() == xlfNative && !(GetReadOnly() && isEnabled()))
        Back =
            FromQColor(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    if (UsesCustomColors()) Back = GetColor();
    return Back;
}

void TXPCustomButtonEdit::paintEvent(QPaintEvent* Event) {
    // A transparent edit draws nothing here. It refreshes visibility on each paint because
    // visibility depends on focus and hover.
    if (GetTransparent()) {
        UpdateButtonVisible();
    } else {
        QPainter P(this);
        QRect B;
        GetButtonRect(B);
        TColor Line = isEnabled() ? clXPWindow : clXPBtnHighlight;
        if (UsesCustomColors()) Line = GetColor();
        P.setPen(ToQColor(Line));
        const int F = FrameSize();
        // Draws BorderSize vertical lines just left of the button, from the frame down to the
        // bottom. With border 2 and the button at x 124, the lines fall at x 123 and 122. No lines
        // are drawn while the button is not shown.
        for (int I = 1; I <= BorderSize() && FShowButton; ++I)
            GdiLine(P, FButton->x() - I, F, FButton->x() - I, height() - F);
        if (!B.isEmpty()) P.fillRect(B, ToQColor(ButtonBackColor()));
    }
    // The base paints last, over the background drawn here.
    TCustomXPEdit::paintEvent(Event);
}

void TXPCustomButtonEdit::PaintButton(QPainter& P, TXPEditButton* Button) {
    QRect R = Button->rect();
    const int State = Button->GetDrawState();
    if (GetLookAndFeel() == xlfNative) {
        const int Mode = LookMode();
        if (Mode == 0) {
            // Classic mode draws a 3D button that is sunken while pressed, then shrinks the glyph
            // area by 2 on each side.
            qDrawWinButton(&P, R, palette(), State == 3, &palette().button());
            R.adjust(2, 2, -2, -2);
        } else if (Mode == 1) {
            const QImage& Faces = TXPEditResourceManager::ComboButton();
            // Mode 1 stacks one 15×16 face per state in the picture: state 1 at y 0, state 4 at y
            // 48.
            DrawSkinFrame(P, R, TSkinMargins{3, 3, 12, 13}, QRect(0, 16 * (State - 1), 15, 16), false, Faces);
        } else {
            QStyleOptionButton O;
            O.initFrom(Button);
            O.rect = R;
            // Focus and hover flags copied from the widget are cleared, so only the draw state
            // chooses the look.
            O.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            O.state |= QStyle::State_Raised;
            if (State == 2) O.state |= QStyle::State_MouseOver;
            if (State == 3) O.state |= QStyle::State_Sunken;
            if (State == 4) O.state &= ~QStyle::State_Enabled;
            style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &O, &P, Button);
        }
    } else {
        const int F = FrameSize();
        // The custom look insets by the frame at top, bottom and right, but not at the left.
        R.adjust(0, F, -F, -F);
        if (!FButtonImage.isNull()) {
            // The image holds four equal bands. A height of 64 gives 16-row bands, and pressed
            // (state 3) is read from y 32; the integer division drops leftover rows.
            const int Band = FButtonImage.height() / 4;
            const QRect Src(0, Band * (State - 1), FButtonImage.width(), Band);
            if (FStretchButtonImage)
                DrawSkinFrame(P, R, TSkinMargins{3, 3, Src.width() - 3, Band - 3}, Src, true, FButtonImage);
            else
                DrawSkinCentered(P, R, Src, true, FButtonImage);
        } else if (GetBackImage().isNull()) {
            TColor Brush = GetColor(), Pen = GetFrameColor();
            if (State == 2 || State == 3) Brush = FHotColor;
            if (State == 4) {
                Brush = clXPBtnHighlight;
                Pen = clXPBtnShadow;
            }
            P.fillRect(R, ToQColor(Brush));
            P.setPen(ToQColor(Pen));
            P.setBrush(Qt::NoBrush);
            // The pen draws one pixel past the rect's width and height, so the rect is shrunk by
            // one to fit inside R.
            P.drawRect(R.adjusted(0, 0, -1, -1));
        }
    }
    // The glyph goes on last, over whichever face was drawn.
    PaintButtonGlyph(P, Button, R);
}

void TXPCustomButtonEdit::PaintButtonGlyph(QPainter& P, TXPEditButton* Button, const QRect& R) {
    if (GetLookAndFeel() == xlfCustom) return;
    const QImage G = GetButtonGlyph(Button);
    // A glyph needs two halves, so an image under 2 pixels wide is skipped.
    if (G.isNull() || G.width() < 2) return;
    const int W = G.width() / 2, H = G.height();
    // Centres half the width in R. For example, R at 2 and 15 wide with a 14-wide glyph (W 7)
    // gives Left = (2 + 2 + 15 - 7) / 2 = 6.
    int Left = (R.left() + R.left() + R.width() - W) / 2;
    int Top = (R.top() + R.top() + R.height() - H) / 2;
    // Only classic mode shifts a pressed glyph by one pixel, matching its sunken face.
    if (Button->GetDrawState() == 3 && LookMode() == 0) {
        ++Left;
        ++Top;
    }
    // The bottom-left pixel gives the transparent colour. Passing W instead of 0 when disabled
    // reads the right, disabled half.
    const TColor Key = FromQColor(G.pixelColor(0, H - 1));
    TransparentCopy(P, Left, Top, Key, 0, isEnabled() ? 0 : W, G, H, W);
}

void TXPCustomButtonEdit::resizeEvent(QResizeEvent* Event) {
    TCustomXPEdit::resizeEvent(Event);
    LayoutButtons();
}

void TXPCustomButtonEdit::enterEvent(QEnterEvent* Event) {
    TCustomXPEdit::enterEvent(Event);
    // Visibility depends on whether the edit is under the mouse, so it is recomputed and the edit
    // repaints.
    UpdateButtonVisible();
    update();
}

void TXPCustomButtonEdit::leaveEvent(QEvent* Event) {
    TCustomXPEdit::leaveEvent(Event);
    UpdateButtonVisible();
    update();
}

void TXPCustomButtonEdit::focusInEvent(QFocusEvent* Event) {
    TCustomXPEdit::focusInEvent(Event);
    // Focus is part of the visibility rule for transparent edits.
    UpdateButtonVisible();
}

void TXPCustomButtonEdit::focusOutEvent(QFocusEvent* Event) {
    TCustomXPEdit::focusOutEvent(Event);
    UpdateButtonVisible();
}

void TXPCustomButtonEdit::changeEvent(QEvent* Event) {
    TCustomXPEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        // The button's enabled state follows the edit's. GetDrawState reads it to choose the
        // disabled face.
        FButton->setEnabled(isEnabled());
        FButton->update();
    } else if (Event->type() == QEvent::FontChange) {
        // A font change triggers a new layout.
        LayoutButtons();
    }
}

}  // namespace tessaly
