// Base classes of the library's controls and the services they share: the drawing mode, the seven
// library colours, check-box and scroll-bar sizes, parent-background painting, the monitor lookup
// and the prepared (recoloured) skin images.
#pragma once

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/FormSupport.h"
#include "ui/UiTypes.h"

class QPainter;

namespace tessaly {

class TAlphaImage;

// 0 classic, 1 the library's own skins, 2 the style services (the usual mode).
int XPLookMode();
// Overrides the mode (-1 returns to the default: 2, or the environment value TESSALY_UI_LOOK);
// the library colours follow.
void SetXPLookMode(int Mode);

enum TXPLookAndFeel { xlfNative, xlfCustom };

// The library colours, set by UpdateXPColors from the drawing mode.
extern TColor clXPWindow;
extern TColor clXPBtnFace;
extern TColor clXPHighlight;
extern TColor clXPHighlightText;
extern TColor clXPBtnShadow;
extern TColor clXPBtnHighlight;
extern TColor clXPGrayText;
void UpdateXPColors();

// Computed once (colours, check-box 13 x 13, scroll-bar size); reset when the library unloads.
void InitXPMetrics();
void ResetXPMetrics();
void GetXPCheckBoxSize(int& Width, int& Height);
int GetXPScrollBarSize();

// The state message: WParam 1 asks IsModified (answer 0 or 1), 2 runs SaveState.
inline constexpr int XPM_STATE = 0x401;
class TXPStateEvent : public QEvent {
public:
    explicit TXPStateEvent(int WParam) : QEvent(EventType()), WParam(WParam) {}
    static QEvent::Type EventType();
    int WParam;
    int Result = 0;
};
// Sends the state message to Widget and answers its result (0 for a widget that is not a control).
int PerformXPState(QWidget* Widget, int WParam);

// Base of every windowed control of the library. Controls paint their whole area.
class TXPCustomControl : public QWidget, public TControlSupport {
    Q_OBJECT

public:
    explicit TXPCustomControl(QWidget* Parent = nullptr);

    bool GetSmoothDraw() const { return FSmoothDraw; }
    void SetSmoothDraw(bool Value);

    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);

    // Whether the value differs from the one remembered by SaveState.
    virtual bool IsModified() { return false; }
    virtual void SaveState() {}

    // True once the control was shown or HandleNeeded was called.
    bool HandleAllocated() const;
    void HandleNeeded() { FHandleAllocated = true; }

    void Invalidate() { update(); }

protected:
    virtual void SmoothDrawChanged() { update(); }
    virtual void ColorChanged() { update(); }
    bool event(QEvent* Event) override;

private:
    bool FSmoothDraw = false;
    bool FHandleAllocated = false;
    TColor FColor = clBtnFace;
};

// A control that paints over its parent's background while Transparent.
class TXPCustomTransparentControl : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPCustomTransparentControl(QWidget* Parent = nullptr);

    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);

protected:
    virtual void TransparentChanged() { update(); }
    // Fills the control with its Color when not transparent; when transparent, what lies beneath
    // already shows (the parent is composed first).
    void EraseBackground(QPainter& Painter);

private:
    bool FTransparent = true;
};

// A hidden object with a message event; handled messages stop there.
class TCustomWndProcObject : public QObject {
    Q_OBJECT

public:
    using TMessageEvent = std::function<void(QEvent* Message, bool& Handled)>;
    TMessageEvent OnMessage;

protected:
    bool event(QEvent* Event) override;
};

// Paints the part of Control's parent that lies under Control (or under ClipRect of it) into
// Painter, whose origin is Control's top-left. Nothing when the control has no parent. On screen
// the parent is composed beneath non-opaque controls already, so this is for off-screen painters.
void DrawParentBackground(QWidget* Control, QPainter& Painter, const QRect* ClipRect);
// The parent's colour when the control has a parent, else its own.
TColor ParentOrOwnColor(QWidget* Control);
// The colour a widget paints with: a library control's Color, else its palette's background.
TColor WidgetColor(QWidget* Widget);

struct TMonitorInfo {
    bool Found = false;
    QRect Monitor;
    QRect WorkArea;
    bool Primary = false;
};
// The screen at Point, else the primary screen; Found stays false without any screen.
void GetMonitorInfoAtPoint(QPoint Point, TMonitorInfo& Info);

// Class-level services: recoloured skin images that follow palette changes.
class TXPControlManager {
public:
    // Creates an image loaded from the resource AResName, recoloured ($FFFFFF → clBtnHighlight,
    // $C0C0C0 → clBtnFace, $808080 → clBtnShadow, $000000 → clBtnText), stores it in AnImage and
    // lists it once. The caller owns the image. Throws when the resource is missing or damaged.
    static void CreateAndPrepareAlphaImage(TAlphaImage*& AnImage, const std::string& AResName);
    // Forgets an image (call before freeing it).
    static void ReleaseAlphaImage(TAlphaImage* AnImage);
    static void UseSubstColors() {}
    // Recolours every listed image again; runs on a palette change.
    static void SystemColorsChanged();
    static int ListedImageCount();
    // Frees the listener and the list (not the images).
    static void Finalize();
};

}  // namespace tessaly
