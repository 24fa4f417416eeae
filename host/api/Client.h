// The host client, its documents, GUI, process launcher, dialogs and the plug-in's module interfaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HostRef.h"

namespace tessaly::host {

// Declared ahead so that these interfaces can be named in HostRef types without their definitions.
class IOptionsManager;
class IZarnWorkSpace;
class IPCB_ServerInterface;
class IStepModeler;
class IServerModule;

using TWindowHandle = std::uintptr_t;

// A document the host has open, as answered by OpenDocument, GetDocumentByPath, a view's
// OwnerDocument or the plug-in's own CreateDocument.
class TESSALY_HOST_API IServerDocument : public virtual IUnknownInterface {
public:
    // Writes the document to its file. Ours: answers whether the save worked.
    virtual bool DoFileSave(const std::string& Kind) = 0;
    virtual std::string GetFileName() = 0;
    virtual void ReleaseDataFileHandle() = 0;
    virtual void AcquireDataFileHandle() = 0;
    virtual void ReleaseFileOwnership() = 0;
};

// Not derived from IServerDocument: reach it from a document with HostRef::As, which answers an
// empty HostRef when the document does not offer it.
class TESSALY_HOST_API IServerDocument2 : public virtual IUnknownInterface {
public:
    virtual void SetDisplayName(const std::string& Name) = 0;
};

// OwnerDocument leads from a view back to its document; the host hands the plug-in a view as
// GetCurrentView's answer and as the AContext of each command.
class TESSALY_HOST_API IServerDocumentView : public virtual IUnknownInterface {
public:
    virtual void UpdateStatusBar() = 0;
    virtual std::string GetViewName() = 0;
    virtual HostRef<IServerDocument> OwnerDocument() = 0;
};

// Declares no operation of its own: a view is only held, compared with SameObject, or passed to
// AddServerView and RemoveServerView.
class TESSALY_HOST_API IServerView : public virtual IUnknownInterface {};

// Delivered through IServerModule::ReceiveNotification; a type equal to cShutdownNotification,
// compared case-sensitively, marks shut-down.
class TESSALY_HOST_API INotification : public virtual IUnknownInterface {
public:
    virtual std::string GetNotificationType() = 0;
};

class TESSALY_HOST_API IGUIManager : public virtual IUnknownInterface {
public:
    virtual void StatusBar_SetState(int Index, const std::string& Text) = 0;
    virtual bool AddKeyToBuffer(int Key, bool Alt, bool Shift, bool Ctrl) = 0;
    virtual void LaunchCurrentHotkey() = 0;
};

class TESSALY_HOST_API IProcessLauncher : public virtual IUnknownInterface {
public:
    // Parameters and Result are both taken by non-const reference, so the launched process can
    // answer through both.
    virtual void SendMessage(const std::string& Process, std::string& Parameters, int32_t& Result) = 0;
};

// Message boxes and questions. Headless, a question takes its default answer and its text goes to
// the Messages panel, so nothing blocks.
enum class TDialogType { eWarning, eError, eInformation, eConfirmation };
// Each button is its own bit, so several are or-ed into ShowMessageDialog's Buttons mask, e.g.
// eButtonYes | eButtonNo = 4 | 8 = 12, while the answer is a single button.
enum TDialogButton : uint32_t {
    eButtonOK = 1,
    eButtonCancel = 2,
    eButtonYes = 4,
    eButtonNo = 8,
};
class TESSALY_HOST_API IDialogService : public virtual IUnknownInterface {
public:
    // Answers the button chosen; DefaultButton when no one can be asked.
    virtual TDialogButton ShowMessageDialog(const std::string& Caption, const std::string& Message,
                                            TDialogType Type, uint32_t Buttons,
                                            TDialogButton DefaultButton) = 0;
    // False when no one can be asked, as when headless; ShowMessageDialog then returns
    // DefaultButton at once.
    virtual bool CanAskUser() = 0;
};

class TESSALY_HOST_API IClientAPI_Interface : public virtual IUnknownInterface {
public:
    // Of these three folders only MyDocuments lacks a trailing separator, so a caller joining a
    // file name adds one there and none to the other two.
    virtual std::string SpecialFolder_MyDocuments() = 0;                // no trailing separator
    virtual std::string SpecialFolder_QuenrowSystemWizardImages() = 0;  // trailing separator
    virtual std::string SpecialFolder_DesignTemplates() = 0;            // trailing separator
    virtual std::string ExtractFileDirFromPath(const std::string& Path) = 0;
    virtual std::string GetServerName(const std::string& LibName) = 0;
    virtual bool GetHelpTopic(const std::string& Topic, std::string& FileName) = 0;
};

// The host's root object: every other host service (documents, views, GUI, options, PCB server,
// dialogs) is reached from its accessors, each answering a HostRef to test with Empty before use,
// since calling through an empty one raises HostError.
class TESSALY_HOST_API IClient : public virtual IUnknownInterface {
public:
    virtual TWindowHandle GetApplicationHandle() = 0;
    virtual TWindowHandle GetMainWindowHandle() = 0;
    virtual std::string GetProductName() = 0;
    virtual HostRef<IClientAPI_Interface> ClientAPI() = 0;
    virtual HostRef<IZarnWorkSpace> GetZarnWorkspace() = 0;
    virtual HostRef<IServerDocumentView> GetCurrentView() = 0;
    virtual HostRef<IGUIManager> GetGUIManager() = 0;
    // Non-virtual shorthand that forwards to GetGUIManager, so a host or test double only
    // overrides that one.
    HostRef<IGUIManager> GUIManager() { return GetGUIManager(); }
    virtual void StartServer(const std::string& Name) = 0;
    // A server module of the host; the one named "PCB" answers IPCB_ServerInterface.
    virtual HostRef<IUnknownInterface> GetServerModuleByName(const std::string& Name) = 0;
    virtual HostRef<IOptionsManager> OptionsManager() = 0;
    virtual HostRef<IServerDocument> OpenDocument(const std::string& Kind, const std::string& Path) = 0;
    virtual HostRef<IServerDocument> GetDocumentByPath(const std::string& Path) = 0;
    virtual void ShowDocument(const HostRef<IServerDocument>& Document) = 0;
    virtual void CloseDocument(const HostRef<IServerDocument>& Document) = 0;
    virtual std::string GetDocumentKindFromDocumentPath(const std::string& Path) = 0;
    // Not named by the plug-in's callers; these three are the substitute host's accessors.
    virtual HostRef<IProcessLauncher> GetProcessLauncher() = 0;
    virtual HostRef<IDialogService> GetDialogService() = 0;
    virtual HostRef<IStepModeler> GetStepModeler() = 0;
    // Ours: the host's test switch, in place of the registry key "\Software\Quenrow\TestMode". The
    // substitute host answers it from TESSALY_TEST_MODE (set and not "0" = on). Not pure, so that
    // test doubles of the client need not answer it (off).
    virtual bool GetTestMode() { return false; }
};

// ---- Interfaces the plug-in implements. Each operation catches everything and answers a code. ----

class TESSALY_HOST_API ICommandLauncher : public virtual IUnknownInterface {
public:
    // Each operation answers a code rather than throwing; an unknown command answers 0 just as one
    // that ran, so GetCommandCount and GetCommandName are the way to tell them apart.
    virtual int32_t LaunchCommand(const std::string& ACommandName, std::string& AParameters,
                                  const HostRef<IServerDocumentView>& AContext) = 0;
    // The command's state comes back through the reference arguments Enabled, Checked, Visible,
    // Caption and ImageFile; the returned int is only the call's code.
    virtual int32_t GetCommandState(const std::string& ACommandName, std::string& AParameters,
                                    const HostRef<IServerDocumentView>& AContext, bool& Enabled,
                                    bool& Checked, bool& Visible, std::string& Caption,
                                    std::string& ImageFile) = 0;
    virtual int32_t SupportsService(const std::string& Name, bool& Result) = 0;
    // Ours: the registered names in table order, so that the host can list them and tell an
    // unknown command from one that ran (LaunchCommand answers 0 for both).
    virtual int32_t GetCommandCount(int32_t& Count) = 0;
    // Index counts into the same table order as GetCommandCount, and the name comes back through
    // Name.
    virtual int32_t GetCommandName(int32_t Index, std::string& Name) = 0;
};

// Depth is answered through its reference argument; each increase or decrease is a separate call
// carrying a context and a text, and SetProcessDepth sets it outright.
class TESSALY_HOST_API IProcessControl : public virtual IUnknownInterface {
public:
    virtual int32_t GetProcessDepth(int32_t& Depth) = 0;
    virtual int32_t DecreaseProcessDepth(const std::string& Context, const std::string& Text) = 0;
    virtual int32_t IncreaseProcessDepth(const std::string& Context, const std::string& Text) = 0;
    virtual int32_t SetProcessDepth(int32_t Value) = 0;
};

// A page of the host's options dialog, and a document's options view, offered by a plug-in form.
// The plug-in offers none; an operation a page does not serve answers E_NOTIMPL_CODE.
class TESSALY_HOST_API IOptionsPage : public virtual IUnknownInterface {
public:
    // Each operation with an out argument resets it through NotServed before answering
    // E_NOTIMPL_CODE, so a caller that ignores the code still reads a defined value: GetModified
    // gives false, GetNotificationCode 0.
    virtual int32_t GetModified(bool& Result) { return NotServed(Result); }                         // 668
    virtual int32_t SetModified(bool) { return E_NOTIMPL_CODE; }                                    // 669
    virtual int32_t GetStateControls() { return E_NOTIMPL_CODE; }                                   // 670
    virtual int32_t SetStateControls() { return E_NOTIMPL_CODE; }                                   // 671
    virtual int32_t GetNotificationCode(int32_t& Result) { return NotServed(Result); }              // 672
    virtual int32_t SetDefaultState() { return E_NOTIMPL_CODE; }                                    // 673
    virtual int32_t PostEditControls() { return E_NOTIMPL_CODE; }                                   // 674
    // The reference argument is left as it came in; only the returned code says the operation is
    // not served.
    virtual int32_t OptionsFormDataManager(HostRef<IUnknownInterface>&) { return E_NOTIMPL_CODE; }  // 675
    virtual int32_t TryApplyFormOptions(bool& Result) { return NotServed(Result); }                 // 676

protected:
    // Value-initialises Result (false for bool, 0 for an integer, empty for a string) and answers
    // E_NOTIMPL_CODE, so one line serves each out-argument operation.
    template <class T>
    static int32_t NotServed(T& Result) {
        Result = T{};
        return E_NOTIMPL_CODE;
    }
};

// Same pattern as IOptionsPage: every operation answers E_NOTIMPL_CODE until a derived view
// overrides it, and out arguments come back value-initialised.
class TESSALY_HOST_API IDocumentOptionsView : public virtual IUnknownInterface {
public:
    virtual int32_t Initialize(const std::string&) { return E_NOTIMPL_CODE; }                           // 568
    virtual int32_t CanClose(bool& Result) { return NotServed(Result); }                                // 569
    virtual int32_t Save() { return E_NOTIMPL_CODE; }                                                   // 570
    virtual int32_t SetState_Default() { return E_NOTIMPL_CODE; }                                       // 571
    virtual int32_t SupportsDefaults(bool& Result) { return NotServed(Result); }                        // 572
    virtual int32_t Enter() { return E_NOTIMPL_CODE; }                                                  // 573
    virtual int32_t Leave() { return E_NOTIMPL_CODE; }                                                  // 574
    virtual int32_t SetControlState(const std::string&, const std::string&) { return E_NOTIMPL_CODE; }  // 575
    // Value comes back as an empty string through NotServed.
    virtual int32_t GetControlState(const std::string&, std::string& Value) {
        return NotServed(Value);
    }  // 576

protected:
    // This interface does not derive from IOptionsPage, so it carries its own copy of NotServed.
    template <class T>
    static int32_t NotServed(T& Result) {
        Result = T{};
        return E_NOTIMPL_CODE;
    }
};

// What the plug-in gives the host, created by the PluginFactory export; the host calls each
// operation and reads the result through the reference argument, the returned int being S_OK_CODE
// or an error code.
class TESSALY_HOST_API IServerModule : public virtual IUnknownInterface {
public:
    virtual int32_t ApplicationIdle() = 0;                                                 // 116
    virtual int32_t ReceiveNotification(const HostRef<INotification>& ANotification) = 0;  // 117
    virtual int32_t CreateDocument(const std::string& AKind, const std::string& AFileName,
                                   HostRef<IServerDocument>& Result) = 0;               // 118
    virtual int32_t DestroyDocument(const HostRef<IServerDocument>& ADocument) = 0;     // 119
    virtual int32_t GetClient(HostRef<IClient>& Result) = 0;                            // 120
    virtual int32_t CommandLauncher(HostRef<ICommandLauncher>& Result) = 0;             // 121
    // GetDocumentCount and GetDocuments work as a pair: the count bounds the Index asked of
    // GetDocuments.
    virtual int32_t GetDocumentCount(int32_t& Result) = 0;                              // 122
    virtual int32_t GetDocuments(int32_t Index, HostRef<IServerDocument>& Result) = 0;  // 123
    virtual int32_t GetHandle(std::uintptr_t& Result) = 0;                              // 124
    virtual int32_t GetModuleName(std::string& Result) = 0;                             // 125
    virtual int32_t ProcessControl(HostRef<IProcessControl>& Result) = 0;               // 126
    // As with documents, GetViewCount bounds the Index asked of GetViews.
    virtual int32_t GetViewCount(int32_t& Result) = 0;                                  // 127
    virtual int32_t GetViews(int32_t Index, HostRef<IServerView>& Result) = 0;          // 128
    virtual int32_t CreateDocumentOptionsView(const std::string& AName,
                                              HostRef<IDocumentOptionsView>& Result) = 0;          // 129
    virtual int32_t CreateServerView(const std::string& AName, HostRef<IServerView>& Result) = 0;  // 130
    virtual int32_t CreateServerDocView(const std::string& AName, const HostRef<IServerDocument>& ADocument,
                                        HostRef<IServerDocumentView>& Result) = 0;  // 131
    virtual int32_t RemoveServerView(const HostRef<IServerView>& AView) = 0;        // 132
    virtual int32_t AddServerView(const HostRef<IServerView>& AView) = 0;           // 133
    virtual int32_t CreateDocumentShowOrHide(const std::string& AKind, const std::string& AFileName,
                                             bool AShowInTree,
                                             HostRef<IServerDocument>& Result) = 0;                     // 134
    virtual int32_t CreateOptionsPage(const std::string& PageName, HostRef<IOptionsPage>& Result) = 0;  // 677
    virtual int32_t OptionsReserved1() = 0;                                                             // 678
    virtual int32_t OptionsReserved2() = 0;                                                             // 679
    // Same shape as ICommandLauncher::SupportsService: the answer comes back in Result, the call's
    // code in the return value.
    virtual int32_t SupportsService(const std::string& Name, bool& Result) = 0;  // 1023
};

}  // namespace tessaly::host
