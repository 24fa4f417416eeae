// The base of the plug-in's dialogs (the wizard, the batch dialog and their small forms): owned by
// the host's main window, placed on the host's monitor when first shown, and F1 opening the host's
// help topic of the control that has the focus.
#pragma once

#include <QRect>
#include <QWidget>
#include <string>

#include "ui/FormSupport.h"

namespace tessaly {

// Whether a window shown now could be seen. With an application: its platform is not the offscreen
// or minimal one, which draw into memory. Before one exists: QT_QPA_PLATFORM names a platform other
// than those two, or it is unset and DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayAvailable();

// Centres Dialog on the screen that holds the active window (else the primary screen), keeping
// its size. Nothing without a screen.
void CentreOnActiveMonitor(QWidget* Dialog);

// The available area (without panels and docks) of the screen that holds the active window, else
// of the primary screen; empty without a screen.
QRect ActiveMonitorWorkArea();
// Centres Dialog, its window frame included, in Area; one larger than Area is made smaller to fit
// (its minimum size yields to the area), so that none of it lies off the screen. Before the window
// manager has framed the window its frame is guessed. Nothing for an empty area.
void FitInWorkArea(QWidget* Dialog, const QRect& Area);
// The size a window framed by Frame may take in an area of Area's size, at Scale device pixels to
// the unit.
QSize FrameRoom(const QSize& Area, const QMargins& Frame, qreal Scale);

// A form whose F1 asks the host for help: the topic is the server name, ".Dlg.", the form's help
// name and, for a control, the help names of its parents below the form and its own, joined by
// "."; a help name is the object name, or the class name without its "T". Shift, Ctrl or Alt with
// F1 goes to the host's hotkeys instead.
class TFormWithHelp : public TCustomForm {
    Q_OBJECT

public:
    explicit TFormWithHelp(QWidget* Parent = nullptr);
    ~TFormWithHelp() override;

    bool IgnoreWhatsThis = false;
    bool HandleHelp = true;

    // The file of the control's topic, from the host; false for no control or no help.
    virtual bool GetHelpFile(QWidget* Control, std::string& FileName);
    virtual std::string GetHelpName(const QWidget* Control) const;
    virtual std::string GetHelpTopic(const QWidget* Control) const;
    // Shows the topic's page in the help window (a Markdown page), or has the host open the
    // topic's file (any other); nothing without one.
    virtual void ShowHelpForControl(QWidget* Control);
    // The anchor that the pages the help leads to open at (THelpBrowser::SetSection); none here.
    virtual std::string HelpSection() const { return {}; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Sizeable dialogs keep their sizing frame; others take a fixed size when shown. Without an owner
// of its own the dialog belongs to the host's main window (when the host has one), so that it
// stays above the host.
class TServerDialog : public TFormWithHelp {
    Q_OBJECT

public:
    explicit TServerDialog(QWidget* Owner = nullptr, bool Sizeable = false);

    virtual bool ParentToHostWindow() const { return true; }

    bool SizeableDialog() const { return FSizeableDialog; }
    // Centred on the available area of the active window's screen, and within it.
    virtual void PositionDialog() { FitInWorkArea(this, ActiveMonitorWorkArea()); }

protected:
    void showEvent(QShowEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    // Fits the window, its frame as the window manager made it, on the screen; once, when framed.
    void FitFramed();

    bool FSizeableDialog;
    bool FPositioned = false;
    bool FFramed = false;
};

}  // namespace tessaly
