// A plug-in form offered to the host, to show inside a window of the host's: the form wrapped as
// the host's IExternalForm, the options page of the host's options dialog and a document's options
// view. The framework offers them; this plug-in creates none (its server module answers no options
// page and no options view).
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "host/api/Client.h"
#include "host/api/Pcb.h"
#include "ui/ServerDialog.h"

namespace tessaly {

class TExternalForm : public virtual host::IExternalForm {
public:
    // The form loses its border. ForceDestroy: the form is freed with the wrapper, at once.
    TExternalForm(QWidget* AForm, bool AForceDestroy);
    // Frees the form: at once when forced or without a host, else after the event in hand.
    ~TExternalForm() override;

    QWidget* Form() const { return FForm.data(); }

    // An empty holder takes the form out of the window it was in.
    void SetParentWindow(const host::HostRef<host::IExternalFormHolder>& Holder) override;
    // Into the holder's window, keeping its bounds, and shown; hidden without a holder window.
    void ParentWindowCreated() override;
    // Hidden and out of the holder's window.
    void ParentWindowDestroyed() override;
    host::TFormBounds GetBounds() override;
    std::string GetCaption() override;
    // The form's window (a QWidget* in our port) when it exists; 0 otherwise. Creates none.
    std::uintptr_t GetHandle() override;
    void Hide() override;
    void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
    // When the form is shown and can take the focus.
    void SetFocus() override;
    void Show() override;
    // The first control of the form's focus chain that takes the focus by Tab.
    void FocusFirstTabStop() override;

private:
    bool FForceDestroy;
    QPointer<QWidget> FForm;
    host::HostRef<host::IExternalFormHolder> FParentWindow;
};

// A page of the host's options dialog: the operations go to the wrapped form's own (a form that
// implements host::IOptionsPage); without one they answer as the interface does.
class TOptionsPage final : public TExternalForm, public host::IOptionsPage {
public:
    explicit TOptionsPage(QWidget* AForm) : TExternalForm(AForm, true) {}

    int32_t GetModified(bool& Result) override;
    int32_t SetModified(bool Value) override;
    int32_t GetStateControls() override;
    int32_t SetStateControls() override;
    // -1 without a form.
    int32_t GetNotificationCode(int32_t& Result) override;
    int32_t SetDefaultState() override;
    int32_t PostEditControls() override;
    int32_t OptionsFormDataManager(host::HostRef<host::IUnknownInterface>& Result) override;
    int32_t TryApplyFormOptions(bool& Result) override;

private:
    host::IOptionsPage* Page() const;
};

class TDocumentOptionsView;

// The form of a document's options: a form shown in the host's options view. Tab past its last
// control (or in a form without one) goes on in the host's window; its background is the host's.
class TDocumentOptionsForm : public TFormWithHelp {
    Q_OBJECT

public:
    explicit TDocumentOptionsForm(QWidget* Parent = nullptr);

    virtual void Initialize(const std::string& Name) = 0;
    virtual void Save() = 0;
    virtual bool CanClose() { return true; }
    virtual void SetState_Default() {}
    virtual bool SupportsDefaults() { return false; }
    virtual void Enter() {}
    virtual void Leave() {}
    virtual void SetControlState(const std::string&, const std::string&) {}
    virtual std::string GetControlState(const std::string&) { return {}; }

    TDocumentOptionsView* View() const { return FView; }

protected:
    bool focusNextPrevChild(bool Next) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    friend class TDocumentOptionsView;
    TDocumentOptionsView* FView = nullptr;
};

// The view the host drives; every operation goes to the form's counterpart.
class TDocumentOptionsView final : public TExternalForm, public host::IDocumentOptionsView {
public:
    explicit TDocumentOptionsView(TDocumentOptionsForm* AForm);
    ~TDocumentOptionsView() override;

    int32_t Initialize(const std::string& Name) override;
    int32_t CanClose(bool& Result) override;
    int32_t Save() override;
    int32_t SetState_Default() override;
    int32_t SupportsDefaults(bool& Result) override;
    int32_t Enter() override;
    int32_t Leave() override;
    int32_t SetControlState(const std::string& Name, const std::string& Value) override;
    int32_t GetControlState(const std::string& Name, std::string& Value) override;

private:
    QPointer<TDocumentOptionsForm> FOptionsForm;
};

}  // namespace tessaly
