// A pair of small arrow buttons (left/right or up/down) with auto-repeat while one is held: 500 ms
// to the first repeat, then every 100 ms while the mouse stays on the held button. The release
// decides which button's action a click runs.
#pragma once

#include <QImage>

#include "ui/ControlBase.h"

class QTimer;

namespace tessaly {

enum TUpDownKind { udkHorizontal, udkVertical };

// The module's skin images, loaded together on the first request and freed when the library
// unloads: the spin faces (four stacked 16-row faces: normal, hot, pressed, disabled) and their
// arrows, the classic 8 x 8 arrows (rows down, up, right, left; column 0 enabled, column 8
// disabled; magenta transparent) and the speed-button skins no control draws.
class TUpDownResources {
public:
    static const QImage& SpeedButton();
    static const QImage& SpeedSplit();
    static const QImage& SpeedDropDown();
    static const QImage& XPSpinBtnDown();
    static const QImage& XPSpinBtnLeft();
    static const QImage& XPSpinBtnRight();
    static const QImage& XPSpinBtnUp();
    static const QImage& XPSpinGlyphDown();
    static const QImage& XPSpinGlyphUp();
    static const QImage& XPSpinGlyphLeft();
    static const QImage& XPSpinGlyphRight();
    static const QImage& StdArrows();
    static void Finalize();
};

class TXPUpDown : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPUpDown(QWidget* Parent = nullptr);

    TUpDownKind GetKind() const { return FKind; }
    void SetKind(TUpDownKind Value);
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    bool GetUpEnabled() const { return FUpEnabled; }
    void SetUpEnabled(bool Value);
    bool GetDownEnabled() const { return FDownEnabled; }
    void SetDownEnabled(bool Value);

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

    QRect UpRect() const;
    QRect DownRect() const;
    // The repeat timer (null before the first press); tests drive it with Tick.
    QTimer* Timer() const { return FTimer; }
    void Tick();
    bool UpPressed() const { return FUpPressed; }
    bool DownPressed() const { return FDownPressed; }

protected:
    virtual void UpClick() {
        if (OnUpClick) OnUpClick(this);
    }
    virtual void DownClick() {
        if (OnDownClick) OnDownClick(this);
    }
    virtual void PaintButton(QPainter& P, const QRect& R, bool Pressed, bool IsUp, bool Hot);

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void ResetSize();
    void HotUpdate(QPoint P);
    void ButtonDown(QPoint P);
    void ButtonUp(QPoint P);
    void RunAction(bool Up);

    bool FUpPressed = false;
    bool FUpHot = false;
    bool FDownPressed = false;
    bool FDownHot = false;
    bool FMouseInside = false;
    bool FMouseDown = false;
    bool FIsUpTimer = false;
    bool FUpEnabled = true;
    bool FDownEnabled = true;
    TUpDownKind FKind = udkHorizontal;
    QTimer* FTimer = nullptr;
    bool FFlat = false;
};

}  // namespace tessaly
