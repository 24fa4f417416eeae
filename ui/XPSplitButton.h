// The split button: a bitmap button whose right end is a separate arrow part. A click on the main
// part is an ordinary click; a press on the arrow drops down a popup menu (DropDownMenu) or any
// widget (PopupControl), shown in a small popup window below the button with a close button.
// Showing and hiding run after the mouse events that trigger them (queued).
#pragma once

#include <QMenu>
#include <QPointer>

#include "ui/FormSupport.h"
#include "ui/WinXPButtons.h"

namespace tessaly {

class TXPSplitButton;

// The popup window a PopupControl is shown in: a frameless popup with a thin border; it asks its
// button to hide it when it closes (a press outside it, Escape, Enter or its close button).
class TPopupContainer : public TCustomForm {
    Q_OBJECT

public:
    TPopupContainer(TXPSplitButton* AOwner, QWidget* OwnerWindow);

    TXPBitBtn* CloseButton() const { return FCloseButton; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    friend class TXPSplitButton;
    TXPSplitButton* FButton;
    QPointer<QWidget> FOwnerWindow;
    TXPBitBtn* FCloseButton = nullptr;
};

class TXPSplitButton : public TXPBitBtn {
    Q_OBJECT

public:
    explicit TXPSplitButton(QWidget* Parent = nullptr);
    ~TXPSplitButton() override;

    // Not owned; a menu or control that is destroyed is forgotten.
    QMenu* GetDropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(QMenu* Value) { FDropDownMenu = Value; }
    // The control is taken off its parent and kept hidden inside the button (which scales it and
    // frees it) until the popup shows it; it takes precedence over the menu.
    QWidget* GetPopupControl() const { return FPopupControl; }
    void SetPopupControl(QWidget* Value);
    bool GetAutoAddCloseButton() const { return FAutoAddCloseButton; }
    void SetAutoAddCloseButton(bool Value) { FAutoAddCloseButton = Value; }

    // Closes the popup (menu or container) and releases the arrow.
    void HidePopup();
    bool ArrowPressed() const { return FArrowButtonPressed; }
    TPopupContainer* PopupHolder() const { return FPopupHolder; }
    // The arrow part: the right end, arrow width + 6 pixels wide.
    QRect GetArrowRect() const;

    TNotifyEvent OnBeforeShowPopup;
    TNotifyEvent OnAfterHidePopup;

protected:
    virtual void DoBeforeShowPopup();
    virtual void DoAfterHidePopup();

    void MouseDownAt(int X, int Y) override;
    void MouseUpAt(int X, int Y) override;
    void DrawContent(QPainter& P, const QRect& Rect, TColor TextColor) override;
    void DrawButtonFace(QPainter& P, TColor TextColor, QRect R, const QRect* ClipRect, bool Enabled,
                        bool Pressed, bool Hot, bool WithContent) override;
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    friend class TPopupContainer;
    int Scaled(int Value) const;
    void PostShowPopup();
    void PostHidePopup();
    void ShowPopup();
    void SetArrowPressed(bool Value);

    bool FArrowButtonPressed = false;
    QPointer<QMenu> FDropDownMenu;
    bool FMouseDown = false;
    TPopupContainer* FPopupHolder = nullptr;
    QPointer<QWidget> FPopupControl;
    bool FAutoAddCloseButton = true;
    bool FMenuShown = false;
};

}  // namespace tessaly
