// The panel that hosts a form of the host (the footprint painter), and the dialog base it sits in.
#pragma once

#include <QWidget>
#include <memory>

#include "host/api/Pcb.h"
#include "ui/ServerDialog.h"

namespace tessaly {

// A panel that holds a form of the host. The held form draws into the panel's widget and
// follows its size; the panel tells it when it goes away. Tab moves on in the plug-in's form, and
// the keys the held form wants stay with it.
class TExternalFormComponent : public QWidget, public TControlSupport {
public:
    explicit TExternalFormComponent(QWidget* Parent = nullptr);
    ~TExternalFormComponent() override;

    const host::HostRef<host::IExternalForm>& ExternalForm() const { return FExternalForm; }
    // The form held before is told its window went; the new one is embedded.
    void SetExternalForm(const host::HostRef<host::IExternalForm>& Value);
    // Embeds Value without telling the form held before.
    void SwitchExternalForm(const host::HostRef<host::IExternalForm>& Value);
    // What the host sees of the panel.
    host::HostRef<host::IExternalFormHolder> Holder() const { return FHolder; }

    // Gives the held form the focus, then runs OnActivate; a disabled panel does neither.
    void Activate();
    // Runs each time the panel is activated: when it takes the focus.
    TNotifyEvent OnActivate;

    // A transparent panel shows its parent's background where the held form leaves it.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // The held form's window decides (a control of the library asked whether it wants the key).
    bool WantsKey(int Key, TShiftState Shift) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;

private:
    class THolder;
    void Embed(const host::HostRef<host::IExternalForm>& Value);

    host::HostRef<host::IExternalForm> FExternalForm;
    std::shared_ptr<THolder> FHolderObject;
    host::HostRef<host::IExternalFormHolder> FHolder;
    bool FInDialogKey = false;
    bool FTransparent = false;
};

}  // namespace tessaly
