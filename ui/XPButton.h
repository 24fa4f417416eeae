// The flat button: a rectangle whose fill and frame follow the mouse, an optional bitmap per state
// and a caption. Independent of the skinned push buttons; captions have no accelerator.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "ui/ControlBase.h"

namespace tessaly {

enum TXPButtonState { xbsNone, xbsHot, xbsPressed, xbsMenuDropped };
enum TMouseState { msEntered, msLeaved };
using TXPMouseHoverEvent = std::function<void(QObject* Sender, TMouseState State)>;

class TXPCustomButton : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPCustomButton(QWidget* Parent = nullptr);
    ~TXPCustomButton() override;

    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool GetCanBeDown() const { return FCanBeDown; }
    void SetCanBeDown(bool Value) { FCanBeDown = Value; }
    bool GetDown() const { return FDown; }
    void SetDown(bool Value);
    TColor GetDownColor() const { return FDownColor; }
    void SetDownColor(TColor Value);
    TColor GetFrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    TColor GetHotColor() const { return FHotColor; }
    void SetHotColor(TColor Value);
    TColor GetHotFrameColor() const { return FHotFrameColor; }
    void SetHotFrameColor(TColor Value);
    TColor GetPressedColor() const { return FPressedColor; }
    void SetPressedColor(TColor Value);
    // While MenuDropped is set the state stays xbsMenuDropped.
    TXPButtonState GetState() const { return FState; }
    void SetState(TXPButtonState Value);
    bool GetMenuDropped() const { return FMenuDropped; }
    void SetMenuDropped(bool Value);
    bool GetMultilineCaption() const { return FMultilineCaption; }
    void SetMultilineCaption(bool Value);
    bool GetOnlyDrawBitmap() const { return FOnlyDrawBitmap; }
    void SetOnlyDrawBitmap(bool Value);
    bool GetCancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    bool GetDefault() const { return FDefault; }
    void SetDefault(bool Value);
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool GetShiftOnPress() const { return FShiftOnPress; }
    void SetShiftOnPress(bool Value);
    bool Active() const { return FActive; }

    TNotifyEvent OnClick;
    TXPMouseHoverEvent OnMouseHover;

    // When enabled: the form's modal result (also 0), then OnClick.
    virtual void Click();
    // xbsHot when the cursor is over this button, else xbsNone.
    void UpdateState();
    bool DialogKey(int& Key, TShiftState Shift) override;

protected:
    virtual void DoMouseHover(TMouseState State) {
        if (OnMouseHover) OnMouseHover(this, State);
    }
    virtual void DrawContent(QPainter& P, const QRect& Rect) = 0;
    virtual void AdjustButtonRect(QRect&) {}
    void DrawCaption(QPainter& P, QRect R);

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

    bool FTransparent = false;
    bool FMouseTrack = false;

private:
    void FocusChanged(QWidget* Focused);

    TAlignment FAlignment = taCenter;
    bool FCanBeDown = false;
    bool FDown = false;
    TColor FDownColor = clBtnFace;
    TColor FFrameColor = clWindowFrame;
    TColor FHotColor = 0xD2BDB6;
    TColor FHotFrameColor = 0x6A240A;
    TColor FPressedColor = 0xB59285;
    TXPButtonState FState = xbsNone;
    bool FMenuDropped = false;
    bool FMultilineCaption = false;
    bool FOnlyDrawBitmap = false;
    bool FCancel = false;
    bool FDefault = false;
    TModalResult FModalResult = mrNone;
    bool FActive = false;
    bool FShiftOnPress = true;
    QString FCaption;
    QMetaObject::Connection FFocusConnection;
};

// A grey copy: every pixel not of the top-left pixel's colour becomes g = (77 R + 151 G + 28 B) >> 8,
// lifted towards 200 by three quarters of the distance when below it.
QImage MakeGrayBitmap(const QImage& Bitmap);

class TXPButton : public TXPCustomButton {
    Q_OBJECT

public:
    explicit TXPButton(QWidget* Parent = nullptr) : TXPCustomButton(Parent) {}

    // Bitmaps use their top-left pixel's colour as the transparent colour.
    const QImage& GetBitmap() const { return FBitmap; }
    void SetBitmap(const QImage& Value);
    const QImage& GetDownBitmap() const { return FDownBitmap; }
    void SetDownBitmap(const QImage& Value) { FDownBitmap = Value; }
    const QImage& GetHotBitmap() const { return FHotBitmap; }
    void SetHotBitmap(const QImage& Value) { FHotBitmap = Value; }
    const QImage& GetPressedBitmap() const { return FPressedBitmap; }
    void SetPressedBitmap(const QImage& Value);
    // Used when the button colour is dark (R + G + B < 150) or light (> 600).
    const QImage& GetDarkBitmap() const { return FDarkBitmap; }
    void SetDarkBitmap(const QImage& Value) { FDarkBitmap = Value; }
    const QImage& GetLightBitmap() const { return FLightBitmap; }
    void SetLightBitmap(const QImage& Value) { FLightBitmap = Value; }

    const QImage& GetCurrentBitmap() const;

protected:
    void DrawContent(QPainter& P, const QRect& Rect) override;

private:
    void DrawBitmap(QPainter& P, const QImage& B, const QRect& R);

    QImage FBitmap, FDownBitmap, FHotBitmap, FPressedBitmap, FDarkBitmap, FLightBitmap;
};

}  // namespace tessaly
