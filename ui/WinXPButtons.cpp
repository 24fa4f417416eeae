/*
 * Implements the skinned push buttons in three layers: the base control turns mouse presses, the
 * space key and focus changes into a pressed look and clicks; the push button adds Enter and
 * Escape, modal results and drawing a face in one of several looks; the bitmap button adds a glyph
 * strip and the stock kinds. Skin images and stock glyphs are loaded together into one shared map
 * on the first request and kept until FinalizeButtonResources clears it. A paint runs from
 * paintEvent to DrawButtonFace, which may shrink the rectangle, then to the virtual DrawContent.
 * FActive, the Enter target, is recomputed on every application focus change and on every
 * SetDefault.
 */
#include "ui/WinXPButtons.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>
#include <memory>

#include "ui/AlphaImage.h"
#include "ui/CommonUtils.h"
#include "ui/WinXPButtonsResources.h"

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Skin resources of the unit: loaded together on first use, freed when the library unloads.

namespace {

struct TButtonResources {
    bool Loaded = false;
    std::map<std::string, QImage> Images;
};

// A function-local static built on first call; references into its map stay valid across later
// insertions but not across FinalizeButtonResources, which replaces the whole struct.
TButtonResources& Resources() {
    static TButtonResources R;
    return R;
}

// Indexed by TBitBtnKind, so the order must follow the enum; entry 0 belongs to bkCustom, which
// the loop below never loads.
const char* const kKindGlyphs[] = {"",        "BBOK",    "BBCANCEL", "BBHELP",   "BBYES", "BBNO",
                                   "BBCLOSE", "BBABORT", "BBRETRY",  "BBIGNORE", "BBALL"};

void LoadResources() {
    TButtonResources& R = Resources();
    if (R.Loaded) return;
    // Marked before loading; an image that fails is stored as null and is not tried again until
    // FinalizeButtonResources resets this flag.
    R.Loaded = true;
    auto Load = [&R](const std::string& Name) {
        try {
            R.Images[Name] = TAlphaImage(Name).Image();
        } catch (const std::exception&) {
            // A missing skin leaves its look to the style.
            R.Images[Name] = QImage();
        }
    };
    for (const char* Name : {"XPPUSHBUTTON", "XPCHECKBOX", "XPRADIOBUTTON"}) Load(Name);
    // The kind glyphs: two cells side by side (enabled, disabled) with alpha.
    for (int K = 1; K <= bkAll; ++K) Load(kKindGlyphs[K]);
}

// operator[] inserts a null image for a name that was never loaded, so an unknown name yields a
// null image rather than failing.
const QImage& Resource(const std::string& Name) {
    LoadResources();
    return Resources().Images[Name];
}

}  // namespace

const QImage& GetXPPushButtonImage() { return Resource("XPPUSHBUTTON"); }
const QImage& GetXPCheckBoxImage() { return Resource("XPCHECKBOX"); }
const QImage& GetXPRadioButtonImage() { return Resource("XPRADIOBUTTON"); }
const QImage& BitBtnGlyph(TBitBtnKind Kind) { return Resource(kKindGlyphs[Kind]); }
// Assigning a fresh struct drops every image and clears Loaded, so the next Resource call loads
// all of them again.
void FinalizeButtonResources() { Resources() = TButtonResources{}; }

// Looks for a single '&' followed by a character: '&&' is a literal ampersand and is skipped as a
// pair, and a '&' in the last position has nothing after it and is ignored. Example: "Save &&
// &Quit" skips the pair and returns 'q'.
char16_t CaptionAccelerator(const QString& Caption) {
    for (int I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != u'&') continue;
        if (Caption[I + 1] == u'&') {
            ++I;
            continue;
        }
        return Caption[I + 1].toLower().unicode();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Shared mouse, space-key and focus behaviour

TWinXPCustomButtonControl::TWinXPCustomButtonControl(QWidget* Parent) : TXPCustomControl(Parent) {
    // A click takes the focus in mousePressEvent, so that taking it does not count as a click.
    setFocusPolicy(Qt::TabFocus);
    // WA_Hover makes Qt repaint the control as the mouse enters and leaves, which the hot face
    // depends on.
    setAttribute(Qt::WA_Hover);
}

TWinXPCustomButtonControl::~TWinXPCustomButtonControl() = default;

// Each setter returns early on an unchanged value, so assigning the same setting causes no
// repaint; the caption goes through the virtual CaptionChanged, which descendants can override.
void TWinXPCustomButtonControl::SetCaption(const QString& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    CaptionChanged();
}

void TWinXPCustomButtonControl::SetPressed(bool Value) {
    if (FPressed == Value) return;
    FPressed = Value;
    update();
}

void TWinXPCustomButtonControl::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    update();
}

void TWinXPCustomButtonControl::SetLookAndFeel(TXPLookAndFeel Value) {
    if (FLookAndFeel == Value) return;
    FLookAndFeel = Value;
    update();
}

void TWinXPCustomButtonControl::Click() {
    if (OnClick) OnClick(this);
}

void TWinXPCustomButtonControl::MouseDownAt(int, int) {
    // FMouseDown records that a press began here; the pressed look then follows the pointer in
    // MouseMoveAt until MouseUpAt.
    FMouseDown = true;
    SetPressed(true);
}

void TWinXPCustomButtonControl::MouseMoveAt(int X, int Y) {
    // While the button is held, dragging out drops the pressed look and dragging back in restores
    // it; without a held button, moves change nothing.
    if (FMouseDown) SetPressed(rect().contains(X, Y));
}

void TWinXPCustomButtonControl::MouseUpAt(int, int) {
    FMouseDown = false;
    SetPressed(false);
}

// Shared by press and double click: the control is focused first, and a mouse press starts only if
// the focus really arrived and the space key is not already holding the button.
void TWinXPCustomButtonControl::PressAt(QMouseEvent* Event) {
    if (window()->focusWidget() != this) {
        // Taking the focus must not count as a click. A control that keeps the focus (an entry it
        // refuses) cancels the click; a window not yet active again (after a message box) does not.
        FSpaceDown = true;
        // FSpaceDown is raised only while setFocus runs, so handlers reached during the focus
        // change see SpaceDown() true.
        setFocus(Qt::MouseFocusReason);
        FSpaceDown = false;
        // If another control kept the focus the press is dropped, and the following release finds
        // FMouseDown false, so no click happens.
        if (window()->focusWidget() != this) return;
    }
    // A space key already holding the button keeps a mouse press from starting.
    if (!FSpaceDown) {
        const QPoint P = Event->position().toPoint();
        MouseDownAt(P.x(), P.y());
    }
}

void TWinXPCustomButtonControl::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) PressAt(Event);
    // Accepted for every button so the press does not propagate to the parent.
    Event->accept();
}

void TWinXPCustomButtonControl::mouseDoubleClickEvent(QMouseEvent* Event) {
    // A double click counts as a second click.
    if (Event->button() == Qt::LeftButton) PressAt(Event);
    Event->accept();
}

void TWinXPCustomButtonControl::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    MouseMoveAt(P.x(), P.y());
}

void TWinXPCustomButtonControl::mouseReleaseEvent(QMouseEvent* Event) {
    // Releases of other buttons are ignored, as is every release while the space key holds the
    // button.
    if (Event->button() != Qt::LeftButton || FSpaceDown) return;
    // Read before MouseUpAt clears it: a click needs a press that started on this control, a
    // release inside the rectangle and an enabled control.
    const bool WasDown = FMouseDown;
    const QPoint P = Event->position().toPoint();
    MouseUpAt(P.x(), P.y());
    if (WasDown && rect().contains(P) && isEnabled()) ButtonClicked();
}

void TWinXPCustomButtonControl::keyPressEvent(QKeyEvent* Event) {
    int Key = VirtualKeyFromQt(Event->key());
    const TShiftState Shift = ShiftStateFromQt(Event->modifiers());
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    // A key pressed while the mouse holds the button leaves the look alone; otherwise space
    // presses the button and any other key releases it, so pressing another key while space is
    // down leaves FPressed false and keyReleaseEvent then skips DoClick.
    if (!FMouseDown) {
        SetPressed(Key == VK_SPACE);
        FSpaceDown = FPressed;
    }
    // Only space and keys without a virtual-key mapping are consumed; others are ignored so Qt
    // passes them on to the parent.
    if (Key == VK_SPACE || Key == 0)
        Event->accept();
    else
        Event->ignore();
}

void TWinXPCustomButtonControl::keyReleaseEvent(QKeyEvent* Event) {
    // Auto-repeat releases are skipped, so holding space down clicks once, on the real release.
    if (Event->isAutoRepeat()) return;
    int Key = VirtualKeyFromQt(Event->key());
    // Taken before the pressed look is cleared: the release clicks only if a key, not the mouse,
    // was holding the button.
    const bool ByKey = !FMouseDown && FPressed;
    if (!FMouseDown) SetPressed(false);
    FSpaceDown = false;
    if (OnKeyUp) OnKeyUp(this, Key, ShiftStateFromQt(Event->modifiers()));
    // The click comes after OnKeyUp and goes through DoClick, which descendants can override.
    if (ByKey && isEnabled()) DoClick();
}

void TWinXPCustomButtonControl::focusInEvent(QFocusEvent* Event) {
    TXPCustomControl::focusInEvent(Event);
    update();
}

void TWinXPCustomButtonControl::focusOutEvent(QFocusEvent* Event) {
    // A button held by the space key loses its pressed look when the focus leaves.
    SetPressed(false);
    TXPCustomControl::focusOutEvent(Event);
    update();
}

void TWinXPCustomButtonControl::enterEvent(QEnterEvent* Event) {
    FHot = true;
    TXPCustomControl::enterEvent(Event);
    update();
}

void TWinXPCustomButtonControl::leaveEvent(QEvent* Event) {
    FHot = false;
    TXPCustomControl::leaveEvent(Event);
    update();
}

void TWinXPCustomButtonControl::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    // Faces depend on isEnabled(), so an enable change repaints.
    if (Event->type() == QEvent::EnabledChange) update();
}

// ---------------------------------------------------------------------------------------------
// Push button

TWinXPCustomButton::TWinXPCustomButton(QWidget* Parent) : TWinXPCustomButtonControl(Parent) {
    SetColor(clBtnFace);
    // Starts with the button-face colour and a 75 by 25 size.
    resize(75, 25);
    // The focus tracking needs a QApplication; without one FActive changes only through
    // SetDefault.
    if (auto* App = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        FFocusConnection = connect(App, &QApplication::focusChanged, this,
                                   [this](QWidget*, QWidget* Now) { FocusChanged(Now); });
    }
}

// Disconnected before the base destructors run, so the lambda, which captures this, cannot reach a
// button whose destruction has begun.
TWinXPCustomButton::~TWinXPCustomButton() { disconnect(FFocusConnection); }

void TWinXPCustomButton::FocusChanged(QWidget* Focused) {
    // Focus that leaves for another window (a message box) changes nothing here.
    if (Focused == nullptr || Focused->window() != window()) return;
    // Focus on a push button makes that button alone active; focus on anything else makes the
    // default button active. Example: OK is default and Cancel is not; tabbing to Cancel makes
    // Cancel active and OK inactive, and moving on to an edit makes OK active again.
    auto* Button = dynamic_cast<TWinXPCustomButton*>(Focused);
    const bool Active = Button != nullptr ? Button == this : FDefault;
    // Repaints only when the answer changes, since every button receives every focus change.
    if (Active == FActive) return;
    FActive = Active;
    update();
}

void TWinXPCustomButton::SetDefault(bool Value) {
    if (FDefault == Value) return;
    FDefault = Value;
    // Every button of the form recomputes whether Enter is its own.
    QWidget* Focused = window()->focusWidget();
    // With no focused widget in the window, Active falls back to the button's own Default flag.
    const auto Recompute = [Focused](TWinXPCustomButton* B) {
        if (Focused != nullptr) {
            B->FocusChanged(Focused);
        } else {
            B->FActive = B->FDefault;
            B->update();
        }
    };
    // findChildren does not return the window itself, so a button that is its own window is
    // recomputed separately below.
    for (TWinXPCustomButton* B : window()->findChildren<TWinXPCustomButton*>()) Recompute(B);
    if (window() == this || parentWidget() == nullptr) Recompute(this);
}

void TWinXPCustomButton::SetStyle(TXPButtonStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    update();
}

void TWinXPCustomButton::SetHotColor(TColor Value) {
    if (FHotColor == Value) return;
    FHotColor = Value;
    update();
}

void TWinXPCustomButton::SetPressedColor(TColor Value) {
    if (FPressedColor == Value) return;
    FPressedColor = Value;
    update();
}

void TWinXPCustomButton::SetHotFrameColor(TColor Value) {
    if (FHotFrameColor == Value) return;
    FHotFrameColor = Value;
    update();
}

void TWinXPCustomButton::SetFrameColor(TColor Value) {
    if (FFrameColor == Value) return;
    FFrameColor = Value;
    update();
}

void TWinXPCustomButton::SetCustomImage(const QImage& Value) {
    // The image is always stored but repaints only when the custom look would show it.
    FCustomImage = Value;
    if (GetLookAndFeel() == xlfCustom) update();
}

void TWinXPCustomButton::Click() {
    if (!isEnabled()) return;
    // The modal result is set before OnClick, so a handler already sees it.
    if (IModalHost* Host = FindModalHost(this)) Host->SetModalResult(FModalResult);
    TWinXPCustomButtonControl::Click();
}

bool TWinXPCustomButton::DialogKey(int& Key, TShiftState Shift) {
    // A hidden button does not answer Enter or Escape.
    if (isEnabled() && isVisible() && ((Key == VK_RETURN && FActive) || (Key == VK_ESCAPE && FCancel))) {
        Click();
        return true;
    }
    return TWinXPCustomButtonControl::DialogKey(Key, Shift);
}

bool TWinXPCustomButton::DialogChar(char16_t Char, TShiftState Shift) {
    const char16_t Lower = QChar(Char).toLower().unicode();
    // The Lower != 0 test keeps a zero character from matching a caption without an accelerator,
    // for which CaptionAccelerator also returns 0.
    const bool Accelerator = Lower != 0 && Lower == CaptionAccelerator(GetCaption());
    // Char 13 and 27 are carriage return and escape; a button that takes no focus never answers.
    if (isEnabled() && isVisible() && (Accelerator || (Char == 13 && FActive) || (Char == 27 && FCancel)) &&
        focusPolicy() != Qt::NoFocus) {
        setFocus(Qt::ShortcutFocusReason);
        // As a click: a control that keeps the focus cancels it, an inactive window does not.
        if (window()->focusWidget() == this) Click();
        // The character is consumed even when the focus did not arrive and no click happened.
        return true;
    }
    return TWinXPCustomButtonControl::DialogChar(Char, Shift);
}

// Priority order is disabled, pressed, hot, then default-active; the values 2 to 6 become skin
// frames 0 to 4 in DrawButtonFace.
int TWinXPCustomButton::GetButtonState(bool Enabled, bool Pressed, bool Hot) {
    if (!Enabled) return tbPushButtonDisabled;
    if (Pressed) return tbPushButtonPressed;
    if (Hot) return tbPushButtonHot;
    if (FActive) return tbPushButtonDefaulted;
    return tbPushButtonNormal;
}

void TWinXPCustomButton::paintEvent(QPaintEvent*) {
    QPainter P(this);
    QRect R = rect();
    const bool Enabled = isEnabled();
    const TColor TextColor = Enabled ? clBtnText : clXPGrayText;
    // The Office style in the native look is a flat rectangle; disabled colours win over pressed,
    // and pressed over hot.
    if (GetLookAndFeel() == xlfNative && FStyle == xpbsOffice) {
        TColor Pen = FFrameColor, Brush = GetColor();
        if (!Enabled) {
            Pen = clXPBtnShadow;
            Brush = clXPBtnHighlight;
        } else if (FPressed) {
            Pen = FHotFrameColor;
            Brush = FPressedColor;
        } else if (FHot) {
            Pen = FHotFrameColor;
            Brush = FHotColor;
        }
        P.setPen(ToQColor(Pen));
        P.setBrush(ToQColor(Brush));
        // GdiRectangle takes exclusive right and bottom edges, hence the + 1 on QRect's inclusive
        // ones.
        GdiRectangle(P, R.left(), R.top(), R.right() + 1, R.bottom() + 1);
        R.adjust(1, 1, -1, -1);
        // The active button gets a second frame just inside the first, and the content area
        // shrinks by one more pixel.
        if (FActive) {
            P.setBrush(Qt::NoBrush);
            GdiRectangle(P, R.left(), R.top(), R.right() + 1, R.bottom() + 1);
            R.adjust(1, 1, -1, -1);
        }
        DrawContent(P, R, TextColor);
    } else {
        DrawButtonFace(P, TextColor, R, nullptr, Enabled, FPressed, FHot, true);
    }
    // Drawn last, 3 pixels inside the whole control, on top of face and content; FDrawFocusRect
    // lets descendants turn it off.
    if (hasFocus() && FDrawFocusRect) GdiFocusRect(P, rect().adjusted(3, 3, -3, -3));
}

void TWinXPCustomButton::DrawButtonFace(QPainter& P, TColor TextColor, QRect R, const QRect* ClipRect,
                                        bool Enabled, bool Pressed, bool Hot, bool WithContent) {
    // save and restore confine the optional clip to the face; the content, drawn after restore, is
    // not clipped by ClipRect.
    P.save();
    if (ClipRect != nullptr) P.setClipRect(*ClipRect);
    const int State = GetButtonState(Enabled, Pressed, Hot);
    const QImage* Skin = nullptr;
    // The shared skin holds five frames stacked vertically with fixed margins; the custom image
    // has six, laid out as GetCustomImage describes.
    int Frames = 5;
    TSkinMargins Margins{8, 8, 11, 14};
    if (GetLookAndFeel() == xlfCustom) {
        Skin = &FCustomImage;
        Frames = 6;
        Margins = TSkinMargins{4, 4, 0, 0};
    } else if (XPLookMode() == 1) {
        Skin = &GetXPPushButtonImage();
    }
    if (Skin != nullptr && !Skin->isNull()) {
        // Only a custom image can lie side by side; the shared skin is always read as stacked.
        const bool SideBySide = GetLookAndFeel() == xlfCustom && Skin->width() > Skin->height();
        const int FW = SideBySide ? Skin->width() / Frames : Skin->width();
        const int FH = SideBySide ? Skin->height() : Skin->height() / Frames;
        // States start at tbPushButtonNormal (2), so subtracting 2 gives the frame index. Example:
        // a 300 by 20 custom image is side by side with FW 50 and FH 20; pressed is state 4, index
        // 2, source rectangle (100, 0, 50, 20), and the margins become 4, 4, 45, 15.
        const int Index = State - 2;
        const QRect Src = SideBySide ? QRect(Index * FW, 0, FW, FH) : QRect(0, Index * FH, FW, FH);
        if (GetLookAndFeel() == xlfCustom) Margins = TSkinMargins{4, 4, FW - 5, FH - 5};
        DrawSkinFrame(P, R, Margins, Src, true, *Skin);
    } else if (GetLookAndFeel() == xlfCustom) {
        // A custom look without an image shows only what lies beneath.
    } else if (XPLookMode() == 0) {
        // The classic look: an active button gets a window-frame border, then a Windows bevel
        // whose inside is filled with the control's colour; R ends 2 or 3 pixels smaller per side,
        // and that is the rectangle the content gets.
        if (FActive) {
            P.setPen(ToQColor(clWindowFrame));
            P.setBrush(Qt::NoBrush);
            GdiRectangle(P, R.left(), R.top(), R.right() + 1, R.bottom() + 1);
            R.adjust(1, 1, -1, -1);
        }
        qDrawWinButton(&P, R, palette(), Pressed, nullptr);
        P.fillRect(R.adjusted(2, 2, -2, -2), ToQColor(GetColor()));
        R.adjust(2, 2, -2, -2);
    } else {
        // The style draws the bevel; the state bits taken from the widget are cleared and rebuilt
        // from the arguments, so the face of any requested state can be drawn, not only the
        // current one.
        QStyleOptionButton Option;
        Option.initFrom(this);
        Option.rect = R;
        Option.state &= ~(QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_MouseOver |
                          QStyle::State_HasFocus);
        if (Enabled) Option.state |= QStyle::State_Enabled;
        Option.state |= Pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        if (Hot) Option.state |= QStyle::State_MouseOver;
        if (State == tbPushButtonDefaulted) Option.features |= QStyleOptionButton::DefaultButton;
        style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &P, this);
    }
    P.restore();
    if (WithContent) DrawContent(P, R, TextColor);
}

void TWinXPCustomButton::DrawCaption(QPainter& P, const QRect& Rect, TColor TextColor) {
    if (GetCaption().isEmpty()) return;
    // The caption stays 3 pixels inside the control's edge whatever rectangle it is given.
    QRect R = rect().adjusted(3, 3, -3, -3).intersected(Rect);
    // Only the classic look shifts the text by a pixel when pressed.
    if (FPressed && XPLookMode() == 0) R.translate(1, 1);
    TXPDrawCaptionFlags Flags = 0;
    if (!isEnabled() && FStyle == xpbsWindows && GetLookAndFeel() == xlfNative) Flags |= dcfSunkenDisabled;
    if (GetWordWrap()) Flags |= dcfMultiline;
    if (GetSmoothDraw()) Flags |= dcfSmoothText;
    DrawXPCaption(P, R, GetCaption(), font(), TextColor, taCenter, tlCenter, Flags, epNone, 100);
}

// ---------------------------------------------------------------------------------------------
// Glyph and caption layout

void CalcGlyphCaptionLayout(const QRect& Client, const QFont& Font, TXPDrawCaptionFlags Flags,
                            QRect& TextBounds, QPoint& GlyphPos, QSize& TotalSize, int Spacing, int Margin,
                            TButtonLayout Layout, QSize GlyphSize, const QString& Caption) {
    const bool Horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    const int ClientW = Client.width();
    const int ClientH = Client.height();
    // A glyph counts only when both of its sides are positive.
    const bool HasGlyph = GlyphSize.width() > 0 && GlyphSize.height() > 0;
    QSize Text(0, 0);
    if (!Caption.isEmpty()) {
        QRect Measure(0, 0, ClientW, ClientH);
        // The caption is measured in the room the glyph leaves along the layout's axis, so a
        // wrapping caption wraps within that room.
        if (HasGlyph) {
            if (Horizontal)
                Measure.setWidth(ClientW - GlyphSize.width() - (Spacing > 0 ? Spacing : 0));
            else
                Measure.setHeight(ClientH - GlyphSize.height() - Spacing);
        }
        MeasureXPCaption(Measure, Caption, Text, 100, epNone, Flags, Font);
    }
    int GX = 0, GY = 0, TX = 0, TY = 0;
    if (Horizontal) {
        // On the cross axis both are centred; the glyph's + 1 rounds its offset up.
        GY = (ClientH - GlyphSize.height() + 1) / 2;
        TY = (ClientH - Text.height()) / 2;
    } else {
        GX = (ClientW - GlyphSize.width() + 1) / 2;
        TX = (ClientW - Text.width()) / 2;
    }
    // Spacing collapses to 0 when there is no text or no glyph, so a -1 spacing then falls into
    // the margin-only case.
    int S = (Text.width() == 0 || GlyphSize.width() == 0) ? 0 : Spacing;
    int M = Margin;
    const int Client1 = Horizontal ? ClientW : ClientH;
    const int Glyph1 = Horizontal ? GlyphSize.width() : GlyphSize.height();
    const int Text1 = Horizontal ? Text.width() : Text.height();
    int Total = 0;
    // -1 means automatic: with both automatic, margin and spacing take equal thirds of the free
    // room; an automatic margin centres the glyph, spacing and text block; an automatic spacing
    // centres the text in what follows the glyph. Example: ClientW 75, glyph 16, text 30, spacing
    // 4, margin -1: Total 50, M = (75 - 50) / 2 = 12, so the glyph sits at 12 and the text at 12 +
    // 16 + 4 = 32.
    if (M == -1 && S == -1) {
        Total = Glyph1 + Text1;
        M = (Client1 - Total) / 3;
        S = M;
    } else if (M == -1) {
        Total = Glyph1 + S + Text1;
        M = (Client1 - Total) / 2;
    } else if (S == -1) {
        Total = Client1 - (M + Glyph1);
        S = (Total - Text1) / 2;
    } else {
        Total = Glyph1 + S + Text1;
    }
    switch (Layout) {
        case blGlyphLeft:
            GX = M;
            TX = GX + GlyphSize.width() + S;
            break;
        case blGlyphRight:
            // Right and bottom layouts measure the margin from the far edge and put the text
            // before the glyph.
            GX = ClientW - (M + GlyphSize.width());
            TX = GX - (S + Text.width());
            break;
        case blGlyphTop:
            GY = M;
            TY = GY + GlyphSize.height() + S;
            break;
        case blGlyphBottom:
            GY = ClientH - (M + GlyphSize.height());
            TY = GY - (S + Text.height());
            break;
    }
    TotalSize = Horizontal ? QSize(Total, std::max(GlyphSize.height(), Text.height()))
                           : QSize(std::max(GlyphSize.width(), Text.width()), Total);
    // Positions are computed relative to Client and shifted to its top-left corner only here.
    GlyphPos = QPoint(GX, GY) + Client.topLeft();
    TextBounds = QRect(QPoint(TX, TY) + Client.topLeft(), Text);
}

// ---------------------------------------------------------------------------------------------
// Bitmap button

namespace {

// One row per TBitBtnKind in enum order: the caption, modal result and Default and Cancel flags
// that SetKind applies and GetKind checks.
struct TKindEntry {
    const char* Caption;
    TModalResult Result;
    bool Default;
    bool Cancel;
};

const TKindEntry kKinds[] = {
    {"", 0, false, false},
    {"OK", mrOk, true, false},
    {"Cancel", mrCancel, false, true},
    {"&Help", 0, false, false},
    {"&Yes", mrYes, true, false},
    {"&No", mrNo, false, true},
    {"&Close", 0, false, false},
    {"Abort", mrAbort, false, false},
    {"&Retry", mrRetry, false, false},
    {"&Ignore", mrIgnore, false, false},
    {"&All", mrAll, false, false},
};

}  // namespace

TXPCustomBitBtn::TXPCustomBitBtn(QWidget* Parent) : TWinXPCustomButton(Parent) {}

// The cell count is derived only when the width is a positive multiple of the height: 64 by 16
// gives 4 cells, 40 by 16 keeps the previous count.
void TXPCustomBitBtn::SetGlyph(const QImage& Value) {
    FGlyph = Value;
    if (FGlyph.height() != 0 && FGlyph.width() % FGlyph.height() == 0 && FGlyph.width() > 0)
        FNumGlyphs = FGlyph.width() / FGlyph.height();
    // Any glyph set here, even a stock one, makes GetKind report bkCustom.
    FModifiedGlyph = true;
    update();
}

void TXPCustomBitBtn::SetLayout(TButtonLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    update();
}

void TXPCustomBitBtn::SetMargin(int Value) {
    // Values below -1 are ignored; -1 selects the automatic margin of CalcGlyphCaptionLayout.
    if (Value < -1 || FMargin == Value) return;
    FMargin = Value;
    update();
}

void TXPCustomBitBtn::SetSpacing(int Value) {
    if (FSpacing == Value) return;
    FSpacing = Value;
    update();
}

void TXPCustomBitBtn::SetNumGlyphs(int Value) {
    FNumGlyphs = std::max(1, Value);
    FModifiedGlyph = true;
    update();
}

TBitBtnKind TXPCustomBitBtn::GetKind() const {
    // FKind keeps the last kind set, but it is reported only while the flags still match its table
    // row and the glyph is unchanged. Example: after SetKind(bkOK), SetCancel(true) makes this
    // return bkCustom while FKind is still bkOK.
    if (FKind == bkCustom) return bkCustom;
    const TKindEntry& E = kKinds[FKind];
    if (GetDefault() != E.Default || GetCancel() != E.Cancel || GetModalResult() != E.Result ||
        FModifiedGlyph)
        return bkCustom;
    return FKind;
}

void TXPCustomBitBtn::SetKind(TBitBtnKind Value) {
    if (Value != bkCustom) {
        const TKindEntry& E = kKinds[Value];
        SetDefault(E.Default);
        SetCancel(E.Cancel);
        // While loading, a caption already present is kept rather than replaced by the stock one.
        if (!IsLoading() || GetCaption().isEmpty()) SetCaption(QString::fromUtf8(E.Caption));
        SetModalResult(E.Result);
        // The stock glyph has two cells, enabled and disabled, and does not count as modified.
        FGlyph = BitBtnGlyph(Value);
        FNumGlyphs = 2;
        FModifiedGlyph = false;
    }
    // bkCustom only records the kind; the current flags, caption and glyph stay as they are.
    FKind = Value;
    update();
}

void TXPCustomBitBtn::SetShowShieldIcon(bool Value) {
    if (FShowShieldIcon == Value) return;
    FShowShieldIcon = Value;
    update();
}

void TXPCustomBitBtn::Click() {
    const TBitBtnKind Kind = GetKind();
    // A Close kind closes its window instead of clicking, so no modal result is set and OnClick
    // does not fire; a button that is its own window, or a Close kind whose settings no longer
    // match, clicks normally.
    if (Kind == bkClose) {
        if (QWidget* Form = window(); Form != this && Form != nullptr) {
            Form->close();
            return;
        }
    }
    // Help has no help system to call here; it clicks like any button.
    TWinXPCustomButton::Click();
}

void TXPCustomBitBtn::DrawContent(QPainter& P, const QRect& Rect, TColor TextColor) {
    // There is no shield icon on this platform.
    const QSize GlyphSize =
        FGlyph.isNull() ? QSize(0, 0) : QSize(FGlyph.width() / std::max(1, FNumGlyphs), FGlyph.height());
    TXPDrawCaptionFlags Flags = 0;
    if (GetWordWrap()) Flags |= dcfMultiline;
    if (GetSmoothDraw()) Flags |= dcfSmoothText;
    QRect TextBounds;
    QPoint GlyphPos;
    QSize Total;
    CalcGlyphCaptionLayout(Rect, font(), Flags, TextBounds, GlyphPos, Total, FSpacing, FMargin, FLayout,
                           GlyphSize, GetCaption());
    if (!FGlyph.isNull()) {
        // Cell 0 is enabled, 1 disabled and 2 pressed; a strip too short for the wanted cell falls
        // back to cell 0, which is then grayed if the button is disabled.
        int Cell = !isEnabled() ? 1 : (FPressed ? 2 : 0);
        if (FNumGlyphs < Cell + 1) Cell = 0;
        if (ShiftsWhenPressed() && FPressed) GlyphPos += QPoint(1, 1);
        QImage Strip = FGlyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Without an alpha channel, the colour of the bottom-left pixel becomes transparent across
        // the whole strip.
        if (!FGlyph.hasAlphaChannel())
            ColorKeyToAlpha(Strip, FromQColor(QColor(FGlyph.pixel(0, FGlyph.height() - 1))));
        QImage CellImage = Strip.copy(Cell * GlyphSize.width(), 0, GlyphSize.width(), GlyphSize.height());
        if (!isEnabled() && Cell == 0) ToGrayscale(CellImage);
        P.drawImage(GlyphPos, CellImage);
    }
    // The caption is drawn in the rectangle the layout left for it, through the push button's
    // caption drawing.
    TWinXPCustomButton::DrawContent(P, TextBounds, TextColor);
}

}  // namespace tessaly
