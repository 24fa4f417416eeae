// The plug-in's dialog base and the panel that hosts a form of the host (the footprint painter).
#pragma once

#include <QWidget>
#include <memory>

#include "host/api/Pcb.h"
#include "ui/FormSupport.h"

namespace tessaly {

// Centres Dialog on the screen that holds the active window (else the primary screen), keeping
// its size. Nothing without a screen.
void CentreOnActiveMonitor(QWidget* Dialog);

// The base of the plug-in's dialogs: placed on the host's monitor when created. Sizeable
// dialogs keep their sizing frame; others take a fixed size when shown.
class TServerDialog : public TCustomForm {
public:
    explicit TServerDialog(QWidget* Owner = nullptr, bool Sizeable = false);

    bool SizeableDialog() const { return FSizeableDialog; }
    virtual void PositionDialog() { CentreOnActiveMonitor(this); }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FSizeableDialog;
    bool FPositioned = false;
};

// A panel that holds a form of the host. The held form draws into the panel's widget and
// follows its size; the panel tells it when it goes away.
class TExternalFormComponent : public QWidget {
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

    // Gives the held form the focus.
    void Activate();

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;

private:
    class THolder;
    void Embed(const host::HostRef<host::IExternalForm>& Value);

    host::HostRef<host::IExternalForm> FExternalForm;
    std::shared_ptr<THolder> FHolderObject;
    host::HostRef<host::IExternalFormHolder> FHolder;
};

}  // namespace tessaly
