/*
 * Places dialogs on the screen and routes their help requests. The free functions pick the active
 * window's screen, measure the window frame (or guess it before the window manager supplies one),
 * and centre and shrink a window to fit; TServerDialog runs them on first show and again once the
 * frame appears. TFormWithHelp watches the events of the whole application and catches F1 and
 * What's This for widgets in its own window. It builds a dotted topic from help names and asks the
 * host for a file, which is shown in the help window or opened by the host.
 */
#include "ui/ServerDialog.h"

#include <cxxabi.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "core/host/HostUtil.h"
#include "ui/HelpWindow.h"

namespace tessaly {

namespace {

// Only the part before the first ":" names the platform, so a platform name with options after it
// still counts as offscreen or minimal.
bool IsInvisiblePlatform(const QString& Name) {
    const QString Platform = Name.section(':', 0, 0).trimmed();
    return Platform.compare("offscreen", Qt::CaseInsensitive) == 0 ||
           Platform.compare("minimal", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool DisplayAvailable() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return !IsInvisiblePlatform(QGuiApplication::platformName());
    const QString Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!Platform.isEmpty()) return !IsInvisiblePlatform(Platform);
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void CentreOnActiveMonitor(QWidget* Dialog) {
    if (!Dialog) return;
    QScreen* Screen = nullptr;
    if (QWidget* Active = QApplication::activeWindow()) Screen = Active->screen();
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (!Screen) return;
    const QRect Area = Screen->geometry();
    Dialog->move(Area.left() + (Area.width() - Dialog->width()) / 2,
                 Area.top() + (Area.height() - Dialog->height()) / 2);
}

QRect ActiveMonitorWorkArea() {
    QScreen* Screen = nullptr;
    if (QWidget* Active = QApplication::activeWindow()) Screen = Active->screen();
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    return Screen != nullptr ? Screen->availableGeometry() : QRect();
}

QSize FrameRoom(const QSize& Area, const QMargins& Frame, qreal Scale) {
    QSize Room = Area.shrunkBy(Frame);
    // At a fractional scale the area and the frame are rounded to whole units, maybe the wrong way,
    // and the window's edges are rounded again: a unit to spare on each side keeps the frame's edges
    // on the screen.
    if (Scale != std::floor(Scale)) Room -= QSize(2, 2);
    return Room.expandedTo(QSize(0, 0));
}

void FitInWorkArea(QWidget* Dialog, const QRect& Area) {
    if (Dialog == nullptr || Area.isEmpty()) return;
    const QRect Outer = Dialog->frameGeometry(), Inner = Dialog->geometry();
    // The frame is the difference between the outer frame geometry and the client geometry, side
    // by side. It is zero until the window manager has framed the window.
    QMargins Frame(Inner.left() - Outer.left(), Inner.top() - Outer.top(), Outer.right() - Inner.right(),
                   Outer.bottom() - Inner.bottom());
    // Room for a title bar and borders until the window manager has framed the window.
    if (Frame.isNull() && DisplayAvailable()) Frame = QMargins(4, 32, 4, 4);
    const QSize Room = FrameRoom(Area.size(), Frame, Dialog->devicePixelRatioF());
    // The minimum size is lowered first, because resize cannot go below it.
    if (Dialog->minimumWidth() > Room.width() || Dialog->minimumHeight() > Room.height())
        Dialog->setMinimumSize(Dialog->minimumSize().boundedTo(Room));
    if (Dialog->width() > Room.width() || Dialog->height() > Room.height())
        Dialog->resize(Dialog->size().boundedTo(Room));
    const QSize Whole = Dialog->size().grownBy(Frame);
    // move places the frame of a top-level window, so the whole framed size is centred. An area at
    // x=0 and 1920 wide with a framed width of 808 gives x=556.
    Dialog->move(Area.left() + (Area.width() - Whole.width()) / 2,
                 Area.top() + (Area.height() - Whole.height()) / 2);
}

// ---- Help ----

TFormWithHelp::TFormWithHelp(QWidget* Parent) : TCustomForm(Parent) {
    // The filter goes on the application rather than the form, so the key and What's This events
    // of every child reach eventFilter before the child handles them.
    if (QCoreApplication* App = QCoreApplication::instance()) App->installEventFilter(this);
}

TFormWithHelp::~TFormWithHelp() {
    if (QCoreApplication* App = QCoreApplication::instance()) App->removeEventFilter(this);
}

std::string TFormWithHelp::GetHelpName(const QWidget* Control) const {
    if (Control == nullptr) return {};
    if (!Control->objectName().isEmpty()) return Control->objectName().toStdString();
    int Status = 0;
    // typeid of the dereferenced widget gives its dynamic class, and the runtime allocates the
    // demangled buffer that std::free releases. For example, "tessaly::TEditCoord" becomes
    // "EditCoord".
    std::unique_ptr<char, void (*)(void*)> Demangled(
        abi::__cxa_demangle(typeid(*Control).name(), nullptr, nullptr, &Status), std::free);
    std::string Name = Status == 0 && Demangled ? Demangled.get() : typeid(*Control).name();
    if (const size_t Colons = Name.rfind("::"); Colons != std::string::npos) Name.erase(0, Colons + 2);
    if (!Name.empty() && Name[0] == 'T') Name.erase(0, 1);
    return Name;
}

std::string TFormWithHelp::GetHelpTopic(const QWidget* Control) const {
    const host::HostRef<host::IClientAPI_Interface> API = HostClientAPI();
    const std::string Server = API ? API->GetServerName(ModuleBaseName()) : ModuleBaseName();
    std::string Topic = Server + ".Dlg." + GetHelpName(this);
    if (Control == nullptr || Control == this) return Topic;
    // Help names are gathered from the control up to the form and appended in reverse. A control
    // "Ok" on a panel "Page" in a form named "Wizard" gives the server name followed by
    // ".Dlg.Wizard.Page.Ok".
    std::vector<std::string> Path;
    for (const QWidget* W = Control; W != nullptr && W != this; W = W->parentWidget())
        Path.push_back(GetHelpName(W));
    for (auto Name = Path.rbegin(); Name != Path.rend(); ++Name) Topic += "." + *Name;
    return Topic;
}

bool TFormWithHelp::GetHelpFile(QWidget* Control, std::string& FileName) {
    FileName.clear();
    const host::HostRef<host::IClientAPI_Interface> API = HostClientAPI();
    // The host is asked only when a control is given and the host API is present; otherwise
    // FileName stays empty.
    return Control != nullptr && API && API->GetHelpTopic(GetHelpTopic(Control), FileName);
}

void TFormWithHelp::ShowHelpForControl(QWidget* Control) {
    std::string FileName;
    if (!GetHelpFile(Control, FileName) || FileName.empty()) return;
    // The plug-in's pages are Markdown, which a desktop may have nothing to open with: they show in
    // a window of ours.
    if (QFileInfo(QString::fromStdString(FileName)).suffix().compare("md", Qt::CaseInsensitive) == 0) {
        ShowHelpPage(FileName, this, HelpSection());
        return;
    }
    // A bar would split the request; such a file is not opened.
    if (FileName.find('|') != std::string::npos) return;
    std::string Parameters = "FileName=" + FileName;
    int32_t Result = 0;
    SendHostProcessMessage("Kestrane:OpenObject", Parameters, Result);
}

bool TFormWithHelp::eventFilter(QObject* Watched, QEvent* Event) {
    // Events of other windows and of non-widget objects pass on unchanged, as do all events when
    // HandleHelp is off.
    if (!HandleHelp || !Watched->isWidgetType()) return TCustomForm::eventFilter(Watched, Event);
    auto* Control = static_cast<QWidget*>(Watched);
    if (Control->window() != this) return TCustomForm::eventFilter(Watched, Event);
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F1) {
        // F1 is consumed and marks the form, so a What's This event that follows it for this form
        // is swallowed without showing help a second time.
        IgnoreWhatsThis = true;
        const Qt::KeyboardModifiers Mods = static_cast<QKeyEvent*>(Event)->modifiers();
        if (Mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            LaunchHostHotkey(VK_F1, Mods & Qt::AltModifier, Mods & Qt::ShiftModifier,
                             Mods & Qt::ControlModifier);
        else
            ShowHelpForControl(Control);
        return true;
    }
    if (Event->type() == QEvent::WhatsThis) {
        if (!IgnoreWhatsThis) {
            ClearStatusBar();
            ShowHelpForControl(Control);
        }
        IgnoreWhatsThis = false;
        return true;
    }
    return TCustomForm::eventFilter(Watched, Event);
}

// ---- Dialogs ----

TServerDialog::TServerDialog(QWidget* Owner, bool Sizeable)
    : TFormWithHelp(Owner), FSizeableDialog(Sizeable) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The host's main window is found by its native handle. When no widget of this process has
    // that handle, the dialog stays unowned.
    if (Owner == nullptr && ParentToHostWindow())
        if (QWidget* Main = QWidget::find(static_cast<WId>(HostMainWindowHandle()))) {
            setParent(Main, windowFlags() | Qt::Dialog);
            // The hint is cleared again because setParent replaces the window flags.
            setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        }
}

void TServerDialog::showEvent(QShowEvent* Event) {
    // Placed once, on first show, when the size is final.
    if (!FPositioned) {
        FPositioned = true;
        // Dialogs that are not sizeable are frozen at the size their layout gave them before the
        // first show.
        if (!FSizeableDialog) setFixedSize(size());
        PositionDialog();
        // Once the window manager has framed the window, a frame larger than guessed must not push
        // it off the screen.
        QTimer::singleShot(0, this, [this] { FitFramed(); });
    }
    TCustomForm::showEvent(Event);
}

void TServerDialog::moveEvent(QMoveEvent* Event) {
    TCustomForm::moveEvent(Event);
    // The window manager may frame the window well after it shows: the frame is fitted once known.
    if (FPositioned && !FFramed) FitFramed();
}

void TServerDialog::FitFramed() {
    if (FFramed || !isVisible()) return;
    // When the frame and client geometry are equal, the window has no frame yet. It is checked
    // against the guessed frame, and FFramed stays false so that a later move event tries again.
    if (frameGeometry() == geometry() && DisplayAvailable()) {
        // Not framed yet; guessed in the meantime.
        const QRect Area = ActiveMonitorWorkArea();
        if (!Area.isEmpty() && !Area.contains(frameGeometry().marginsAdded(QMargins(4, 32, 4, 4))))
            FitInWorkArea(this, Area);
        return;
    }
    FFramed = true;
    const QRect Area = ActiveMonitorWorkArea();
    // The window is refitted only when its real frame sticks out of the work area, so a window
    // that already shows whole is not moved.
    if (!Area.isEmpty() && !Area.contains(frameGeometry())) FitInWorkArea(this, Area);
}

}  // namespace tessaly
