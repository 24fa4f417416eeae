/*
 * A QWidget panel that embeds a form supplied by the host and keeps it filling the panel. The form
 * is parented through a THolder rather than the panel itself, and is sized, notified, shown and
 * captioned in that order by Embed. Resizes, focus, Tab keys and key queries reach the form
 * through the panel.
 */
#include "shell/Dialogs.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include "core/base/NumberText.h"

namespace tessaly {

// ---- TExternalFormComponent ----

// The host holds this object, not the panel: it may outlive the panel and then answers "no window".
class TExternalFormComponent::THolder : public host::IExternalFormHolder {
public:
    explicit THolder(TExternalFormComponent* Panel) : FPanel(Panel) {}

    // QPointer clears itself when the panel is destroyed, so a form that outlives it gets a null
    // window rather than a dangling one.
    int32_t GetParentWindow(void*& Window) override {
        Window = FPanel.data();
        return host::S_OK_CODE;
    }
    int32_t SetDialogHandle(std::uintptr_t) override { return host::S_OK_CODE; }
    int32_t UpdateCaption() override { return host::S_OK_CODE; }
    // Only the "ExternalFormHolder" service is claimed, in any letter case; every call reports
    // success.
    int32_t SupportsService(const std::string& Name, bool& Result) override {
        Result = SameText(Name, "ExternalFormHolder");
        return host::S_OK_CODE;
    }

private:
    QPointer<TExternalFormComponent> FPanel;
};

// The holder exists from construction, so any Embed can hand FHolder to the form.
TExternalFormComponent::TExternalFormComponent(QWidget* Parent)
    : QWidget(Parent),
      TControlSupport(this),
      FHolderObject(std::make_shared<THolder>(this)),
      FHolder(FHolderObject) {
    setFocusPolicy(Qt::TabFocus);
}

// The form is hidden, told its parent is gone and detached from the holder before the reference is
// dropped.
TExternalFormComponent::~TExternalFormComponent() {
    if (!FExternalForm) return;
    try {
        FExternalForm->Hide();
        FExternalForm->ParentWindowDestroyed();
        FExternalForm->SetParentWindow(nullptr);
    } catch (...) {
        // The host's form going away with its holder must not stop the dialog closing.
    }
    FExternalForm.Reset();
}

// The old form is not notified here: SetExternalForm notifies it, SwitchExternalForm does not.
void TExternalFormComponent::Embed(const host::HostRef<host::IExternalForm>& Value) {
    Value->SetParentWindow(FHolder);
    Value->SetBounds(0, 0, width(), height());
    Value->ParentWindowCreated();
    Value->Show();
    FExternalForm = Value;
    setWindowTitle(QString::fromStdString(Value->GetCaption()));
}

void TExternalFormComponent::SetExternalForm(const host::HostRef<host::IExternalForm>& Value) {
    // Re-setting the current form would notify and re-embed it; the same object is left as it is.
    if (Value.SameObject(FExternalForm)) return;
    if (FExternalForm) FExternalForm->ParentWindowDestroyed();
    FExternalForm.Reset();
    if (Value) Embed(Value);
}

void TExternalFormComponent::SwitchExternalForm(const host::HostRef<host::IExternalForm>& Value) {
    // A null form is ignored, so switching never leaves the panel empty.
    if (!Value || Value.SameObject(FExternalForm)) return;
    Embed(Value);
}

void TExternalFormComponent::Activate() {
    if (!isEnabled()) return;
    if (FExternalForm) FExternalForm->SetFocus();
    if (OnActivate) OnActivate(this);
}

void TExternalFormComponent::SetTransparent(bool Value) {
    FTransparent = Value;
    update();
}

bool TExternalFormComponent::WantsKey(int Key, TShiftState Shift) {
    // A form whose handle widget has no control support wants no key.
    auto* Held = FExternalForm ? reinterpret_cast<QWidget*>(FExternalForm->GetHandle()) : nullptr;
    TControlSupport* Control = Held != nullptr ? ControlSupportOf(Held) : nullptr;
    return Control != nullptr && Control->WantsKey(Key, Shift);
}

void TExternalFormComponent::keyPressEvent(QKeyEvent* Event) {
    // Tab goes on in the plug-in's form, once: the form's own handling may come back here.
    if (Event->key() == Qt::Key_Tab && !(Event->modifiers() & Qt::AltModifier) && !FInDialogKey &&
        window() != this) {
        // The flag is cleared after sendEvent returns, so a later Tab is forwarded again.
        FInDialogKey = true;
        QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Event->modifiers());
        QCoreApplication::sendEvent(window(), &Tab);
        FInDialogKey = false;
        return;
    }
    QWidget::keyPressEvent(Event);
}

void TExternalFormComponent::paintEvent(QPaintEvent* Event) {
    // A transparent panel paints its parent's background instead of its own.
    if (!FTransparent) return QWidget::paintEvent(Event);
    QPainter Painter(this);
    PaintParentBackground(this, Painter);
}

void TExternalFormComponent::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // The form's bounds follow the panel, always from its top-left corner.
    if (FExternalForm) FExternalForm->SetBounds(0, 0, width(), height());
}

void TExternalFormComponent::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Moved into a page's preview area and aligned there: take the area's size now.
    if (parentWidget() && GetWidgetAlign(this) != alNone) AlignControls(parentWidget());
}

void TExternalFormComponent::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    // Getting focus passes it on to the form and fires OnActivate, unless the panel is disabled.
    Activate();
}

}  // namespace tessaly
