/*
 * Holds the process-wide state that the library's controls share. The drawing mode comes from
 * SetXPLookMode's override, else the TESSALY_UI_LOOK environment value, else 2, and UpdateXPColors
 * derives the seven library colours from it. Check-box and scroll-bar sizes are cached on first
 * query until ResetXPMetrics. A state event is registered at run time, sent by PerformXPState and
 * answered in TXPCustomControl::event. Prepared skin images are kept in a list that a
 * palette-change filter on the application reloads and recolours.
 */
#include "ui/ControlBase.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/AlphaImage.h"
#include "ui/SharedHooks.h"

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Drawing mode and library colours

namespace {

// A function-local static, so the override exists on first use; -1 means no override.
int& LookOverride() {
    static int Mode = -1;
    return Mode;
}

}  // namespace

// The mode is read again on each call. The environment value counts only when it is exactly one
// digit from 0 to 2: "1" gives 1, while "12" or "3" falls through to 2.
int XPLookMode() {
    if (LookOverride() >= 0) return LookOverride();
    if (const char* Env = std::getenv("TESSALY_UI_LOOK")) {
        if (Env[0] >= '0' && Env[0] <= '2' && Env[1] == '\0') return Env[0] - '0';
    }
    return 2;
}

void SetXPLookMode(int Mode) {
    // An out-of-range value such as 5 clears the override rather than being rejected. The colours
    // are recomputed at once, but the cached metrics stay until ResetXPMetrics.
    LookOverride() = (Mode >= 0 && Mode <= 2) ? Mode : -1;
    UpdateXPColors();
}

// These start as the system colours; modes 0 and 2 keep them, and only mode 1 substitutes fixed
// values.
TColor clXPWindow = clWindow;
TColor clXPBtnFace = clBtnFace;
TColor clXPHighlight = clHighlight;
TColor clXPHighlightText = clHighlightText;
TColor clXPBtnShadow = clBtnShadow;
TColor clXPBtnHighlight = clBtnHighlight;
TColor clXPGrayText = clGrayText;

void UpdateXPColors() {
    const bool Own = XPLookMode() == 1;
    clXPWindow = Own ? 0xFFFFFF : clWindow;
    clXPBtnFace = Own ? 0xDEEBEF : clBtnFace;
    clXPHighlight = Own ? 0xC56A31 : clHighlight;
    clXPHighlightText = Own ? 0xFFFFFF : clHighlightText;
    clXPBtnShadow = Own ? 0xBFC3C4 : clBtnShadow;
    clXPBtnHighlight = Own ? 0xEDF1F1 : clBtnHighlight;
    clXPGrayText = Own ? 0x92A1A1 : clGrayText;
}

namespace {

// The defaults are the classic sizes; Done makes InitXPMetrics compute only once.
struct TMetrics {
    bool Done = false;
    int CheckWidth = 13;
    int CheckHeight = 13;
    int ScrollBar = 17;
};

TMetrics& Metrics() {
    static TMetrics M;
    return M;
}

}  // namespace

// Every getter calls this, so the first query fixes the values until ResetXPMetrics clears Done.
void InitXPMetrics() {
    TMetrics& M = Metrics();
    if (M.Done) return;
    M.Done = true;
    UpdateXPColors();
    // The classic check-box bitmap holds 4 x 3 cells of 13 x 13.
    M.CheckWidth = 13;
    M.CheckHeight = 13;
    M.ScrollBar = 17;
    // qobject_cast fails for a QCoreApplication or a QGuiApplication, so the style is asked only
    // in a widgets application; otherwise, and in mode 1, the size stays 17.
    if (XPLookMode() != 1 && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        M.ScrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Restores the defaults with Done false, so the next getter recomputes, for example after a mode
// change.
void ResetXPMetrics() { Metrics() = TMetrics{}; }

void GetXPCheckBoxSize(int& Width, int& Height) {
    InitXPMetrics();
    Width = Metrics().CheckWidth;
    Height = Metrics().CheckHeight;
}

int GetXPScrollBarSize() {
    InitXPMetrics();
    return Metrics().ScrollBar;
}

// ---------------------------------------------------------------------------------------------
// State message

QEvent::Type TXPStateEvent::EventType() {
    // Qt allocates the event number at run time; the static keeps it, so every TXPStateEvent uses
    // the same type.
    static const QEvent::Type Type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Type;
}

int PerformXPState(QWidget* Widget, int WParam) {
    if (Widget == nullptr) return 0;
    TXPStateEvent Event(WParam);
    // sendEvent delivers synchronously, so Result is read after the handler ran; a widget that
    // ignores the event leaves it 0.
    QCoreApplication::sendEvent(Widget, &Event);
    return Event.Result;
}

// ---------------------------------------------------------------------------------------------
// Control bases

TXPCustomControl::TXPCustomControl(QWidget* Parent) : QWidget(Parent), TControlSupport(this) {
    InitXPMetrics();
    setAttribute(Qt::WA_OpaquePaintEvent);
    MarkControlWidget(this);
}

void TXPCustomControl::SetSmoothDraw(bool Value) {
    if (FSmoothDraw == Value) return;
    FSmoothDraw = Value;
    SmoothDrawChanged();
}

void TXPCustomControl::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    ColorChanged();
}

bool TXPCustomControl::HandleAllocated() const {
    // FHandleAllocated is set by HandleNeeded or the first Show event; a created native window or
    // visibility also count.
    return FHandleAllocated || testAttribute(Qt::WA_WState_Created) || isVisible();
}

bool TXPCustomControl::event(QEvent* Event) {
    if (Event->type() == TXPStateEvent::EventType()) {
        auto* State = static_cast<TXPStateEvent*>(Event);
        if (State->WParam == 1)
            State->Result = IsModified() ? 1 : 0;
        else if (State->WParam == 2)
            SaveState();
        // The state event is consumed for any WParam; values other than 1 and 2 do nothing and
        // leave Result 0.
        return true;
    }
    if (Event->type() == QEvent::Show) FHandleAllocated = true;
    return QWidget::event(Event);
}

TXPCustomTransparentControl::TXPCustomTransparentControl(QWidget* Parent) : TXPCustomControl(Parent) {
    // FTransparent starts true, so the opaque-paint attribute is turned off and Qt composes the
    // parent beneath.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TXPCustomTransparentControl::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    // The opaque attribute is always the inverse of Transparent.
    setAttribute(Qt::WA_OpaquePaintEvent, !Value);
    TransparentChanged();
}

void TXPCustomTransparentControl::EraseBackground(QPainter& Painter) {
    // On screen the painter's device is this widget, so a transparent control paints nothing here;
    // only an off-screen painter gets the parent's background.
    if (!FTransparent)
        Painter.fillRect(rect(), ToQColor(GetColor()));
    else if (Painter.device() != this)
        DrawParentBackground(this, Painter, nullptr);
}

bool TCustomWndProcObject::event(QEvent* Event) {
    bool Handled = false;
    if (OnMessage) OnMessage(Event, Handled);
    // When the handler sets Handled, the event stops here and the base class never sees it.
    return Handled ? true : QObject::event(Event);
}

// ---------------------------------------------------------------------------------------------
// Parent background, colours, monitors

void DrawParentBackground(QWidget* Control, QPainter& Painter, const QRect* ClipRect) {
    QWidget* Parent = Control ? Control->parentWidget() : nullptr;
    if (Parent == nullptr) return;
    // Painting a widget from inside its own paint event would recurse; on screen the parent is
    // already beneath.
    QPaintDevice* Device = Painter.device();
    if (Device == nullptr || Device->devType() == QInternal::Widget) return;
    QRect Area = ClipRect ? ClipRect->intersected(Control->rect()) : Control->rect();
    if (Area.isEmpty()) return;
    // The region is in the parent's coordinates: for a control at (10,20) and Area (0,0,5,5), it
    // is (10,20,5,5). The target is Area's top-left mapped through the painter's transform.
    const QRegion Source(Area.translated(Control->pos()));
    // The painter state is saved around render, so the caller gets its own state back.
    Painter.save();
    Parent->render(&Painter, Painter.transform().map(Area.topLeft()), Source, QWidget::DrawWindowBackground);
    Painter.restore();
}

TColor WidgetColor(QWidget* Widget) {
    // dynamic_cast of null gives null, so a null widget reaches the next check and answers
    // clBtnFace.
    if (auto* Control = dynamic_cast<TXPCustomControl*>(Widget)) return Control->GetColor();
    if (Widget == nullptr) return clBtnFace;
    return FromQColor(Widget->palette().color(Widget->backgroundRole()));
}

TColor ParentOrOwnColor(QWidget* Control) {
    if (Control && Control->parentWidget()) return WidgetColor(Control->parentWidget());
    return WidgetColor(Control);
}

void GetMonitorInfoAtPoint(QPoint Point, TMonitorInfo& Info) {
    Info = TMonitorInfo{};
    if (QGuiApplication::instance() == nullptr) return;
    QScreen* Screen = QGuiApplication::screenAt(Point);
    // screenAt answers null for a point on no screen; the primary screen is then used.
    if (Screen == nullptr) Screen = QGuiApplication::primaryScreen();
    if (Screen == nullptr) return;
    Info.Found = true;
    Info.Monitor = Screen->geometry();
    Info.WorkArea = Screen->availableGeometry();
    Info.Primary = Screen == QGuiApplication::primaryScreen();
}

// ---------------------------------------------------------------------------------------------
// Prepared images

namespace {

// The listed images are not owned here; the listener is owned and is created on the first prepare.
struct TManagerState {
    std::vector<TAlphaImage*> Images;
    QObject* Listener = nullptr;
};

TManagerState& Manager() {
    static TManagerState State;
    return State;
}

// Follows palette changes of the application, as a system colour change does.
class TColorListener : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ApplicationPaletteChange && Watched == QCoreApplication::instance())
            TXPControlManager::SystemColorsChanged();
        // Returning false lets the palette event go on to its usual receivers.
        return false;
    }
};

void Recolour(TAlphaImage& Image) {
    Image.ReplaceColor(0xFFFFFF, clBtnHighlight);
    Image.ReplaceColor(0xC0C0C0, clBtnFace);
    Image.ReplaceColor(0x808080, clBtnShadow);
    Image.ReplaceColor(0x000000, clBtnText);
}

// Installed at most once, and only once an application object exists.
void EnsureListener() {
    TManagerState& M = Manager();
    if (M.Listener != nullptr || QCoreApplication::instance() == nullptr) return;
    M.Listener = new TColorListener;
    QCoreApplication::instance()->installEventFilter(M.Listener);
}

}  // namespace

void TXPControlManager::CreateAndPrepareAlphaImage(TAlphaImage*& AnImage, const std::string& AResName) {
    EnsureListener();
    auto& List = Manager().Images;
    // An image already listed is reloaded in place, so it stays listed once.
    if (AnImage != nullptr && std::find(List.begin(), List.end(), AnImage) != List.end()) {
        AnImage->LoadFromResource(AResName);
        Recolour(*AnImage);
        return;
    }
    // The unique_ptr frees the new image if loading or Recolour throws before it passes to the
    // caller.
    auto Image = std::make_unique<TAlphaImage>(AResName);
    Recolour(*Image);
    AnImage = Image.release();
    if (std::find(List.begin(), List.end(), AnImage) == List.end()) List.push_back(AnImage);
}

void TXPControlManager::ReleaseAlphaImage(TAlphaImage* AnImage) {
    auto& List = Manager().Images;
    // Erases every occurrence without deleting the image.
    List.erase(std::remove(List.begin(), List.end(), AnImage), List.end());
}

void TXPControlManager::SystemColorsChanged() {
    UpdateXPColors();
    for (TAlphaImage* Image : Manager().Images) {
        // An image with no resource name cannot be reloaded, so it keeps its colours.
        if (Image->ResName().empty()) continue;
        Image->LoadFromResource(Image->ResName());
        Recolour(*Image);
    }
}

int TXPControlManager::ListedImageCount() { return static_cast<int>(Manager().Images.size()); }

void TXPControlManager::Finalize() {
    TManagerState& M = Manager();
    // Deleting the filter object also removes it from the application, so a later prepare installs
    // a fresh listener.
    delete M.Listener;
    M.Listener = nullptr;
    M.Images.clear();
}

}  // namespace tessaly
