// What forms and pages give the controls: the loading scope in which code-set values fire no events,
// the per-control services every control and page shares (tag, alignment, entering and leaving,
// dialog keys, scaling), the alignment engine, the dialog-key router, the per-form focus tracker,
// modal results, and the two base classes the core knows by name: TFrame (a page) and TCustomForm
// (a dialog).
#pragma once

#include <QDialog>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/UiTypes.h"

namespace tessaly {

class TControlSupport;

// Stands for a form being read from its resource: while one is open, controls created are "loading"
// (their code-set values fire no events); when the outermost scope closes, Loaded() runs once per
// control, in creation order. Page and dialog builders wrap their construction in one.
class TFormLoadScope {
public:
    TFormLoadScope();
    ~TFormLoadScope();
    TFormLoadScope(const TFormLoadScope&) = delete;
    TFormLoadScope& operator=(const TFormLoadScope&) = delete;

    static bool Active();
};

// Services shared by every library control and by pages. A mix-in beside the QWidget base; Self is
// the widget it belongs to.
class TControlSupport {
public:
    explicit TControlSupport(QWidget* Self);
    virtual ~TControlSupport();
    TControlSupport(const TControlSupport&) = delete;
    TControlSupport& operator=(const TControlSupport&) = delete;

    QWidget* Self() const { return FSelf; }

    std::intptr_t Tag = 0;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // True from creation inside a load scope until Loaded() runs.
    bool IsLoading() const { return FLoading; }
    // Runs once after the load scope closes; overrides call the base first.
    virtual void Loaded();

    TAlign GetAlign() const;
    void SetAlign(TAlign Value);

    // The own Visible and Enabled flags, whatever the parents say.
    bool GetVisible() const;
    bool GetEnabled() const;

    // Focus moved into this control (or a control inside it) from elsewhere in the same form.
    virtual void DoEnter();
    // Focus left this control for another control of the same form.
    virtual void DoExit();

    // Whether the control, when focused, takes this key itself before the form sees it.
    virtual bool WantsKey(int Key, TShiftState Shift);
    // A key that the focused control did not want, offered to every control of the form, parents
    // before children; true when handled. The base offers it to the children.
    virtual bool DialogKey(int& Key, TShiftState Shift);
    // An accelerator character (Alt+letter, or a letter the focused control does not take).
    virtual bool DialogChar(char16_t Char, TShiftState Shift);

    // Scales bounds (and an own font) by M/D, then the children; overrides may scale more.
    virtual void ChangeScale(int M, int D);

private:
    friend class TFormLoadScope;
    QWidget* FSelf;
    bool FLoading = false;
};

// The library's control support of a widget, or null for a plain widget.
TControlSupport* ControlSupportOf(QWidget* Widget);

// Alignment of any widget (library or not) inside its parent; the parent is realigned.
void SetWidgetAlign(QWidget* Widget, TAlign Align);
TAlign GetWidgetAlign(const QWidget* Widget);
// Lays out the aligned children of Parent inside its contents rectangle: top, bottom, left, right,
// then client, each group in position order.
void AlignControls(QWidget* Parent);
// Suspends realignment of Parent's children; EnableAlign realigns once when the count reaches 0.
void DisableAlign(QWidget* Parent);
void EnableAlign(QWidget* Parent);

// Offers a key to Root and everything inside it, depth first; true when one control handled it.
bool BroadcastDialogKey(QWidget* Root, int& Key, TShiftState Shift);
bool BroadcastDialogChar(QWidget* Root, char16_t Char, TShiftState Shift);

// Scales Widget by M/D: its ChangeScale when it is a library control, else bounds, own font and
// children.
void ScaleWidget(QWidget* Widget, int M, int D);
// Bounds and own font of one widget, without its children.
void ScaleWidgetBounds(QWidget* Widget, int M, int D);

// Installs, once, the application-wide dialog-key router and focus tracker. Controls, pages and
// forms call it when created; nothing is installed before a QApplication exists.
void EnsureFormServices();

// A dialog that ends on a modal result.
class IModalHost {
public:
    virtual ~IModalHost() = default;
    virtual TModalResult GetModalResult() const = 0;
    // Non-zero closes a modal dialog with that result; 0 keeps it open.
    virtual void SetModalResult(TModalResult Value) = 0;
};

// The nearest modal host among Widget and its parents.
IModalHost* FindModalHost(QWidget* Widget);

// Dialog base: modal result, design text height, dialog-key routing.
class TCustomForm : public QDialog, public IModalHost {
    Q_OBJECT

public:
    explicit TCustomForm(QWidget* Parent = nullptr);

    TModalResult GetModalResult() const override { return FModalResult; }
    void SetModalResult(TModalResult Value) override;
    // Shows the dialog modally and answers its modal result (mrCancel when closed otherwise).
    TModalResult ShowModal();

    QString GetCaption() const { return windowTitle(); }
    void SetCaption(const QString& Value) { setWindowTitle(Value); }

    // The text height the form was designed at (13 for every form of the system).
    int TextHeight = 13;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void done(int Result) override;

private:
    TModalResult FModalResult = mrNone;
    bool FModal = false;
};

// The form a widget lives on, or null.
TCustomForm* GetParentForm(QWidget* Widget);

// Page base: a plain container with the shared control services.
class TFrame : public QWidget, public TControlSupport {
    Q_OBJECT

public:
    explicit TFrame(QWidget* Parent = nullptr);
};

// ---- Host utilities of the forms ----

// The modifier keys held now (Shift+F1 in a dialog goes to the host's hotkeys, not to help).
bool IsShiftDown();
bool IsCtrlDown();
bool IsAltDown();

// Runs Destroy after the event being handled, from the event loop; at once without an
// application. The object can go while a handler of its own is still on the stack.
void DestroyLater(std::function<void()> Destroy);
template <class T>
void DestroyLater(std::unique_ptr<T> AnObject) {
    DestroyLater([Object = AnObject.release()] { delete Object; });
}

// Shows a dialog as its window state says (normal, minimised, maximised), without moving it: the
// place its PositionDialog chose stays.
void ShowDialogWindow(QWidget* Dialog);

// Lets Control's parent paint its background, and what it draws itself, into Painter under the
// control (Painter in the control's coordinates); nothing without a parent. A transparent
// control paints this first.
void PaintParentBackground(QWidget* Control, QPainter& Painter);

// Internal: focus tracking state (exposed for tests of the enter/exit rules).
namespace detail {
void FocusMoved(QWidget* Now);
}

}  // namespace tessaly
