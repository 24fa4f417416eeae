// The library's own scroll bar: two arrow buttons, the shaft before and after the thumb, and the
// thumb, in the classic, skinned, styled and custom looks. A held button or shaft part steps at
// once, on every move inside it, then after 200 ms and every 30 ms; the thumb drags proportionally.
// In this system it lives only inside the list boxes.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>

#include "ui/ControlBase.h"

class QTimer;

namespace tessaly {

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom,
    scEndScroll
};
enum TXPScrollElem { pseNone, pseStartButton, pseBeforeThumb, pseThumb, pseAfterThumb, pseEndButton };

using TScrollEvent = std::function<void(QObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

class TCustomXPScrollBar : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TCustomXPScrollBar(QWidget* Parent = nullptr);

    TScrollBarKind GetKind() const { return FKind; }
    void SetKind(TScrollBarKind Value);

    int GetMin() const { return FMin; }
    int GetMax() const { return FMax; }
    int GetPosition() const { return FPosition; }
    int GetPageSize() const { return FPageSize; }
    // The largest position: Max − PageSize + 1.
    int GetUsedMax() const { return FUsedMax; }
    // Nothing when all three are unchanged or AMax < AMin; otherwise the position is limited to
    // Min .. UsedMax and OnChange fires (also when only the range changed).
    void SetParams(int APosition, int AMin, int AMax);
    void SetPosition(int Value);
    void SetMin(int Value) { SetParams(FPosition, Value, FMax); }
    void SetMax(int Value) { SetParams(FPosition, FMin, Value); }
    // Limited to 0 .. Max − Min + 1; the position is not re-limited.
    void SetPageSize(int Value);

    int GetLargeChange() const { return FLargeChange; }
    void SetLargeChange(int Value);
    int GetSmallChange() const { return FSmallChange; }
    void SetSmallChange(int Value);

    // A bar that is part of another control: no focus of its own (a press focuses Owner), no
    // scaling, no classic static edge.
    bool GetBelongsToControl() const { return FBelongsToControl; }
    void SetBelongsToControl(bool Value, QWidget* Owner = nullptr);

    bool GetShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);

    // Custom look.
    TXPLookAndFeel GetLookAndFeel() const { return FLookAndFeel; }
    void SetLookAndFeel(TXPLookAndFeel Value);
    TColor ButtonColor = clNone;
    TColor FrameColor = clNone;
    TColor HotButtonColor = clNone;
    TColor ShaftColor = clNone;
    // Images of the custom look: arrow strip, and button, thumb and shaft cells (four states each).
    void SetArrowImage(const QImage& Value);
    void SetButtonImage(const QImage& Value);
    void SetThumbImage(const QImage& Value);
    void SetShaftImage(const QImage& Value);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

    // Part rectangles in widget coordinates.
    QRect GetStartButtonRect() const;
    QRect GetEndButtonRect() const;
    QRect GetBeforeThumbRect() const;
    QRect GetAfterThumbRect() const;
    QRect GetThumbRect() const;
    QRect GetGripperRect() const;
    int ButtonSize() const { return FBtnSize; }

    TXPScrollElem HotElem() const { return FHotElem; }
    TXPScrollElem PressedElem() const { return FPressedElem; }
    // The repeat timer; tests drive it with Tick instead of waiting.
    QTimer* Timer() const { return FTimer; }
    void Tick();

    void ChangeScale(int M, int D) override;

    // Applies a scroll code: steps, limits, OnScroll (which may change the target), SetPosition.
    void DoScroll(TScrollCode Code);

protected:
    virtual bool UsesCustomLook() const { return FLookAndFeel == xlfCustom; }
    // State: 0 normal, 1 hot, 2 pressed, 3 disabled.
    virtual void DrawShaft(QPainter& P, const QRect& R, int State);
    virtual void DrawButton(QPainter& P, const QRect& R, int State, bool IsStart, int ArrowBase);
    virtual void DrawThumb(QPainter& P, const QRect& R, int State);
    virtual void Change();
    virtual void Scroll(TScrollCode Code, int& ScrollPos);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    using TRectFunc = QRect (TCustomXPScrollBar::*)() const;
    void UpdateUsedMax() { FUsedMax = FMax - FPageSize + 1; }
    void UpdateButtonSize();
    void UpdateHotElem(QPoint P);
    void ButtonDown(QPoint P);
    void ButtonUp(QPoint P);
    int PartState(TXPScrollElem Elem) const;
    void PaintStyled(QPainter& P);

    TScrollBarKind FKind = sbHorizontal;
    int FLargeChange = 1;
    int FMax = 100;
    int FUsedMax = 100;
    int FMin = 0;
    int FPageSize = 1;
    int FPosition = 0;
    int FSmallChange = 1;
    bool FBelongsToControl = false;
    QWidget* FOwner = nullptr;
    TXPScrollElem FHotElem = pseNone;
    TXPScrollElem FPressedElem = pseNone;
    int FTrackThumbStart = 0;
    mutable int FTrackThumbSize = 0;
    QTimer* FTimer = nullptr;
    TScrollCode FTimerCode = scLineUp;
    TRectFunc FGetRectFunc = nullptr;
    int FBtnSize = 17;
    TXPLookAndFeel FLookAndFeel = xlfNative;
    QImage FArrowImage;
    QImage FButtonImage;
    QImage FThumbImage;
    QImage FShaftImage;
    bool FShowButtons = true;
};

}  // namespace tessaly
