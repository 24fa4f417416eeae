/*
 * Offers plug-in widgets to the host through its interfaces. TExternalForm holds the form through
 * a QPointer, so every method tolerates the form being deleted elsewhere; it moves the form into
 * the holder's window when that window is created and out again when it goes. TOptionsPage and
 * TDocumentOptionsView forward each host call to the form inside Answer, which turns any exception
 * into the failure code. Out-parameters get defaults before the call, so they are defined even
 * without a form or after a failure. The form and its view point at each other, and the view's
 * destructor clears the form's back-pointer.
 */
#include "ui/ExternalForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <vector>

#include "core/host/HostUtil.h"

namespace tessaly {

namespace {

// Runs a host-facing operation: every exception becomes the failure code.
template <class F>
int32_t Answer(F&& Body) {
    // Catching everything keeps exceptions from crossing into the host; a body that did nothing,
    // for example without a form, still answers success.
    try {
        Body();
        return host::S_OK_CODE;
    } catch (...) {
        return host::E_UNEXPECTED_CODE;
    }
}

}  // namespace

// ---- TExternalForm ----

TExternalForm::TExternalForm(QWidget* AForm, bool AForceDestroy)
    : FForceDestroy(AForceDestroy), FForm(AForm) {
    // setWindowFlags replaces the whole set, so any other flags the form had are dropped.
    if (FForm) FForm->setWindowFlags(Qt::FramelessWindowHint);
}

TExternalForm::~TExternalForm() {
    if (!FForm) return;
    if (FForceDestroy || !HostClient()) {
        delete FForm.data();
        return;
    }
    // The form is hidden and detached now so it leaves the holder's window at once; deletion
    // waits. The captured QPointer is null by then if the form was already deleted, and deleting
    // null does nothing.
    FForm->hide();
    FForm->setParent(nullptr);
    DestroyLater([Form = FForm] { delete Form.data(); });
}

void TExternalForm::SetParentWindow(const host::HostRef<host::IExternalFormHolder>& Holder) {
    FParentWindow = Holder;
    // An empty holder detaches the form just as a destroyed window does.
    if (FForm && !Holder) ParentWindowDestroyed();
}

void TExternalForm::ParentWindowCreated() {
    if (!FForm) return;
    void* Window = nullptr;
    if (FParentWindow) FParentWindow->GetParentWindow(Window);
    // Without a holder, or when the holder answers no window, the form only hides.
    if (Window == nullptr) {
        FForm->hide();
        return;
    }
    // The bounds are saved and put back because reparenting can move the form, and show is needed
    // because setParent hides a widget.
    const QRect Bounds = FForm->geometry();
    FForm->setParent(static_cast<QWidget*>(Window), Qt::Widget);
    FForm->setGeometry(Bounds);
    FForm->show();
}

void TExternalForm::ParentWindowDestroyed() {
    if (!FForm) return;
    FForm->hide();
    FForm->setParent(nullptr);
}

host::TFormBounds TExternalForm::GetBounds() {
    if (!FForm) return {};
    const QRect R = FForm->geometry();
    return {R.left(), R.top(), R.width(), R.height()};
}

std::string TExternalForm::GetCaption() { return FForm ? FForm->windowTitle().toStdString() : std::string(); }

std::uintptr_t TExternalForm::GetHandle() {
    // Answers the widget pointer only once its native window exists, and never forces creation.
    return FForm && FForm->testAttribute(Qt::WA_WState_Created)
               ? reinterpret_cast<std::uintptr_t>(FForm.data())
               : 0;
}

void TExternalForm::Hide() {
    if (FForm) FForm->hide();
}

void TExternalForm::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    if (FForm) FForm->setGeometry(Left, Top, Width, Height);
}

void TExternalForm::SetFocus() {
    if (FForm && FForm->isVisible() && FForm->isEnabled()) FForm->setFocus();
}

void TExternalForm::Show() {
    if (!FForm) return;
    if (FForm->isWindow())
        ShowDialogWindow(FForm);  // as its window state says, where it was placed
    else
        FForm->show();
}

void TExternalForm::FocusFirstTabStop() {
    if (!FForm) return;
    for (QWidget* W = FForm->nextInFocusChain(); W != nullptr && W != FForm; W = W->nextInFocusChain())
        if ((W->focusPolicy() & Qt::TabFocus) && W->isEnabled() && FForm->isAncestorOf(W)) {
            W->setFocus(Qt::TabFocusReason);
            return;
        }
}

// ---- TOptionsPage ----

host::IOptionsPage* TOptionsPage::Page() const { return dynamic_cast<host::IOptionsPage*>(Form()); }

int32_t TOptionsPage::GetModified(bool& Result) {
    // Set before the call so the answer is defined without a page or after an exception.
    Result = false;
    return Answer([&] {
        if (auto* P = Page()) P->GetModified(Result);
    });
}

int32_t TOptionsPage::SetModified(bool Value) {
    return Answer([&] {
        if (auto* P = Page()) P->SetModified(Value);
    });
}

int32_t TOptionsPage::GetStateControls() {
    return Answer([&] {
        if (auto* P = Page()) P->GetStateControls();
    });
}

int32_t TOptionsPage::SetStateControls() {
    return Answer([&] {
        if (auto* P = Page()) P->SetStateControls();
    });
}

int32_t TOptionsPage::GetNotificationCode(int32_t& Result) {
    // -1 is the answer without a page or after a failure.
    Result = -1;
    return Answer([&] {
        if (auto* P = Page()) P->GetNotificationCode(Result);
    });
}

int32_t TOptionsPage::SetDefaultState() {
    return Answer([&] {
        if (auto* P = Page()) P->SetDefaultState();
    });
}

int32_t TOptionsPage::PostEditControls() {
    return Answer([&] {
        if (auto* P = Page()) P->PostEditControls();
    });
}

int32_t TOptionsPage::OptionsFormDataManager(host::HostRef<host::IUnknownInterface>& Result) {
    Result.Reset();
    return Answer([&] {
        if (auto* P = Page()) P->OptionsFormDataManager(Result);
    });
}

int32_t TOptionsPage::TryApplyFormOptions(bool& Result) {
    Result = false;
    return Answer([&] {
        if (auto* P = Page()) P->TryApplyFormOptions(Result);
    });
}

// ---- TDocumentOptionsForm ----

TDocumentOptionsForm::TDocumentOptionsForm(QWidget* Parent) : TFormWithHelp(Parent) {}

bool TDocumentOptionsForm::focusNextPrevChild(bool Next) {
    // The form's tab stops in focus-chain order.
    std::vector<QWidget*> Stops;
    // Tab stops are the form's descendants that take Tab focus and are enabled and visible within
    // the form.
    for (QWidget* W = nextInFocusChain(); W != nullptr && W != this; W = W->nextInFocusChain())
        if (isAncestorOf(W) && (W->focusPolicy() & Qt::TabFocus) && W->isEnabled() && W->isVisibleTo(this))
            Stops.push_back(W);
    // Past the last stop (the first, backwards), or without any, the focus goes on in the host's
    // window.
    QWidget* Edge = Stops.empty() ? nullptr : Next ? Stops.back() : Stops.front();
    // With stops A, B and C, Tab on C (or Backtab on A) sends the key to the parent so the host
    // moves the focus on. Without any stop, every Tab goes there. Without a parent, the default
    // cycling applies.
    if ((Edge == nullptr || focusWidget() == Edge) && parentWidget() != nullptr) {
        QKeyEvent Tab(QEvent::KeyPress, Next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        QApplication::sendEvent(parentWidget(), &Tab);
        return true;
    }
    return TFormWithHelp::focusNextPrevChild(Next);
}

void TDocumentOptionsForm::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    // The host's background is painted first, so the base paint draws over it.
    PaintParentBackground(this, Painter);
    TFormWithHelp::paintEvent(Event);
}

// ---- TDocumentOptionsView ----

TDocumentOptionsView::TDocumentOptionsView(TDocumentOptionsForm* AForm)
    : TExternalForm(AForm, false), FOptionsForm(AForm) {
    // The back-pointer lets the form reach its view; the view's destructor clears it so the form
    // never keeps a dead view.
    if (AForm != nullptr) AForm->FView = this;
}

TDocumentOptionsView::~TDocumentOptionsView() {
    if (FOptionsForm) FOptionsForm->FView = nullptr;
}

int32_t TDocumentOptionsView::Initialize(const std::string& Name) {
    return Answer([&] {
        if (FOptionsForm) FOptionsForm->Initialize(Name);
    });
}

int32_t TDocumentOptionsView::CanClose(bool& Result) {
    // true by default, so closing is allowed without a form or after a failure.
    Result = true;
    return Answer([&] {
        if (FOptionsForm) Result = FOptionsForm->CanClose();
    });
}

int32_t TDocumentOptionsView::Save() {
    return Answer([&] {
        if (FOptionsForm) FOptionsForm->Save();
    });
}

int32_t TDocumentOptionsView::SetState_Default() {
    return Answer([&] {
        if (FOptionsForm) FOptionsForm->SetState_Default();
    });
}

int32_t TDocumentOptionsView::SupportsDefaults(bool& Result) {
    // false by default, with the same reason as CanClose.
    Result = false;
    return Answer([&] {
        if (FOptionsForm) Result = FOptionsForm->SupportsDefaults();
    });
}

int32_t TDocumentOptionsView::Enter() {
    return Answer([&] {
        if (FOptionsForm) FOptionsForm->Enter();
    });
}

int32_t TDocumentOptionsView::Leave() {
    return Answer([&] {
        if (FOptionsForm) FOptionsForm->Leave();
    });
}

int32_t TDocumentOptionsView::SetControlState(const std::string& Name, const std::string& Value) {
    return Answer([&] {
        if (FOptionsForm) FOptionsForm->SetControlState(Name, Value);
    });
}

int32_t TDocumentOptionsView::GetControlState(const std::string& Name, std::string& Value) {
    // Cleared first, so it is empty without a form or after a failure.
    Value.clear();
    return Answer([&] {
        if (FOptionsForm) Value = FOptionsForm->GetControlState(Name);
    });
}

}  // namespace tessaly
