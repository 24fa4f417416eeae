// The skinned push buttons: the mouse, space-key and focus behaviour shared with check boxes and
// radio buttons, the default/cancel push button with its four ways of drawing a face, and the
// bitmap button with its glyph and stock kinds.
#pragma once

#include <QImage>
#include <QString>

#include "ui/ControlBase.h"
#include "ui/XPGraphics.h"

namespace tessaly {

enum TXPButtonStyle { xpbsOffice, xpbsWindows };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

// Themed button states the faces are chosen by.
inline constexpr int tbPushButtonNormal = 2;
inline constexpr int tbPushButtonHot = 3;
inline constexpr int tbPushButtonPressed = 4;
inline constexpr int tbPushButtonDisabled = 5;
inline constexpr int tbPushButtonDefaulted = 6;

// The accelerator character of a caption ("&Next >" gives 'n'), lower-cased; 0 without one.
char16_t CaptionAccelerator(const QString& Caption);

class TWinXPCustomButtonControl : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TWinXPCustomButtonControl(QWidget* Parent = nullptr);
    ~TWinXPCustomButtonControl() override;

    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool GetPressed() const { return FPressed; }
    void SetPressed(bool Value);
    bool GetHot() const { return FHot; }
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TXPLookAndFeel GetLookAndFeel() const { return FLookAndFeel; }
    void SetLookAndFeel(TXPLookAndFeel Value);
    bool MouseDown() const { return FMouseDown; }
    bool SpaceDown() const { return FSpaceDown; }

    TNotifyEvent OnClick;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // Fires OnClick (descendants add their own effects first).
    virtual void Click();

protected:
    // The space key released after pressing the button.
    virtual void DoClick() { Click(); }
    // A completed mouse click (press and release inside the control).
    virtual void ButtonClicked() { Click(); }
    virtual void MouseDownAt(int X, int Y);
    virtual void MouseMoveAt(int X, int Y);
    virtual void MouseUpAt(int X, int Y);
    virtual int GetButtonState(bool Enabled, bool Pressed, bool Hot) = 0;
    virtual void CaptionChanged() { update(); }

    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

    bool FMouseDown = false;
    bool FSpaceDown = false;
    bool FPressed = false;
    bool FHot = false;

private:
    void PressAt(QMouseEvent* Event);

    bool FWordWrap = false;
    TXPLookAndFeel FLookAndFeel = xlfNative;
    QString FCaption;
};

class TWinXPCustomButton : public TWinXPCustomButtonControl {
    Q_OBJECT

public:
    explicit TWinXPCustomButton(QWidget* Parent = nullptr);
    ~TWinXPCustomButton() override;

    bool GetCancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    bool GetDefault() const { return FDefault; }
    void SetDefault(bool Value);
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    TXPButtonStyle GetStyle() const { return FStyle; }
    void SetStyle(TXPButtonStyle Value);
    TColor GetHotColor() const { return FHotColor; }
    void SetHotColor(TColor Value);
    TColor GetPressedColor() const { return FPressedColor; }
    void SetPressedColor(TColor Value);
    TColor GetHotFrameColor() const { return FHotFrameColor; }
    void SetHotFrameColor(TColor Value);
    TColor GetFrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    // Six state frames (normal, hot, pressed, disabled, defaulted and one spare) of the custom look,
    // side by side when wider than tall, else stacked.
    const QImage& GetCustomImage() const { return FCustomImage; }
    void SetCustomImage(const QImage& Value);
    // Whether Enter clicks this button now.
    bool Active() const { return FActive; }

    // Sets the form's modal result (also 0), then fires OnClick.
    void Click() override;
    bool DialogKey(int& Key, TShiftState Shift) override;
    bool DialogChar(char16_t Char, TShiftState Shift) override;

protected:
    virtual bool ShiftsWhenPressed() { return XPLookMode() != 2; }
    virtual void DrawCaption(QPainter& P, const QRect& Rect, TColor TextColor);
    virtual void DrawContent(QPainter& P, const QRect& Rect, TColor TextColor) {
        DrawCaption(P, Rect, TextColor);
    }
    // Draws the face of a state into R (R shrinks to the content area in the classic look).
    virtual void DrawButtonFace(QPainter& P, TColor TextColor, QRect R, const QRect* ClipRect, bool Enabled,
                                bool Pressed, bool Hot, bool WithContent);
    int GetButtonState(bool Enabled, bool Pressed, bool Hot) override;
    void paintEvent(QPaintEvent* Event) override;
    void FocusChanged(QWidget* Focused);

    bool FDrawFocusRect = true;

private:
    bool FCancel = false;
    bool FDefault = false;
    TModalResult FModalResult = mrNone;
    QMetaObject::Connection FFocusConnection;
    TXPButtonStyle FStyle = xpbsWindows;
    bool FActive = false;
    TColor FHotColor = 0xD2BDB6;
    TColor FPressedColor = 0xB59285;
    TColor FHotFrameColor = 0x6A240A;
    TColor FFrameColor = clWindowFrame;
    QImage FCustomImage;
};

// Places a glyph and a caption in Client; all divisions truncate toward zero.
void CalcGlyphCaptionLayout(const QRect& Client, const QFont& Font, TXPDrawCaptionFlags Flags,
                            QRect& TextBounds, QPoint& GlyphPos, QSize& TotalSize, int Spacing, int Margin,
                            TButtonLayout Layout, QSize GlyphSize, const QString& Caption);

class TXPCustomBitBtn : public TWinXPCustomButton {
    Q_OBJECT

public:
    explicit TXPCustomBitBtn(QWidget* Parent = nullptr);

    // Cells side by side; the bottom-left pixel's colour is transparent in an image without alpha.
    const QImage& GetGlyph() const { return FGlyph; }
    void SetGlyph(const QImage& Value);
    TButtonLayout GetLayout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int GetMargin() const { return FMargin; }
    void SetMargin(int Value);
    int GetSpacing() const { return FSpacing; }
    void SetSpacing(int Value);
    int GetNumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    // A stock kind stays only while Default, Cancel, ModalResult and the glyph still match it.
    TBitBtnKind GetKind() const;
    void SetKind(TBitBtnKind Value);
    bool GetShowShieldIcon() const { return FShowShieldIcon; }
    void SetShowShieldIcon(bool Value);

    // Help and Close kinds act without OnClick when they have a target.
    void Click() override;

protected:
    void DrawContent(QPainter& P, const QRect& Rect, TColor TextColor) override;

private:
    QImage FGlyph;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    int FNumGlyphs = 1;
    TBitBtnKind FKind = bkCustom;
    bool FModifiedGlyph = false;
    bool FShowShieldIcon = false;
};

class TXPBitBtn : public TXPCustomBitBtn {
    Q_OBJECT

public:
    using TXPCustomBitBtn::TXPCustomBitBtn;
};

}  // namespace tessaly
