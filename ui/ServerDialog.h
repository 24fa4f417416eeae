// The base of the plug-in's dialogs (the wizard, the batch dialog and their small forms): placed on
// the host's monitor when first shown.
#pragma once

#include <QWidget>

#include "ui/FormSupport.h"

namespace tessaly {

// Whether a window shown now could be seen. With an application: its platform is not the offscreen
// or minimal one, which draw into memory. Before one exists: QT_QPA_PLATFORM names a platform other
// than those two, or it is unset and DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayAvailable();

// Centres Dialog on the screen that holds the active window (else the primary screen), keeping
// its size. Nothing without a screen.
void CentreOnActiveMonitor(QWidget* Dialog);

// Sizeable dialogs keep their sizing frame; others take a fixed size when shown.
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

}  // namespace tessaly
