// Small stand-ins for the host's objects, recording what the plug-in asks of them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/api/HostApi.h"

namespace tessaly::test {

// One recorded call to the fake messages manager, with fields in the order AddMessage fills them
// by aggregate initialization.
struct FakeMessage {
    std::string Class, Text, Source, Document, CallBackProcess, CallBackParameters;
    int32_t ImageIndex = 0;
};

// Keeps every message added, in call order, for a test to read from Messages. The trailing bool
// and two strings of AddMessage are accepted but not recorded.
class FakeMessagesManager : public host::IZarnMessagesManager {
public:
    void AddMessage(const std::string& MessageClass, const std::string& MessageText,
                    const std::string& MessageSource, const std::string& MessageDocument,
                    const std::string& CallBackProcess, const std::string& CallBackParameters,
                    int32_t ImageIndex, bool, const std::string&, const std::string&) override {
        Messages.push_back({MessageClass, MessageText, MessageSource, MessageDocument, CallBackProcess,
                            CallBackParameters, ImageIndex});
    }
    std::vector<FakeMessage> Messages;
};

class FakeWorkspace : public host::IZarnWorkSpace {
public:
    host::HostRef<host::IZarnMessagesManager> DM_MessagesManager() override {
        // Hands out the one shared manager, so messages added through any returned reference land
        // in the same Messages list the test inspects.
        return host::HostRef<host::IZarnMessagesManager>(Messages);
    }
    void DM_ShowMessageView() override {}
    // No document is found for any path.
    host::HostRef<host::IZarnDocument> DM_GetDocumentFromPath(const std::string&) override { return {}; }
    std::shared_ptr<FakeMessagesManager> Messages = std::make_shared<FakeMessagesManager>();
};

class FakeGUIManager : public host::IGUIManager {
public:
    // Records each status bar write as "Index:Text", so StatusBar_SetState(2, "Ready") is logged
    // as "2:Ready".
    void StatusBar_SetState(int Index, const std::string& Text) override {
        StatusCalls.push_back(std::to_string(Index) + ":" + Text);
    }
    // The test decides through TakesKeys whether a key is taken; the key and its modifier flags
    // are ignored.
    bool AddKeyToBuffer(int, bool, bool, bool) override { return TakesKeys; }
    void LaunchCurrentHotkey() override { ++HotkeysLaunched; }
    std::vector<std::string> StatusCalls;
    bool TakesKeys = false;
    int HotkeysLaunched = 0;
};

class FakeView : public host::IServerDocumentView {
public:
    // Counts status bar refreshes; this view has no owner document.
    void UpdateStatusBar() override { ++Updates; }
    std::string GetViewName() override { return "View"; }
    host::HostRef<host::IServerDocument> OwnerDocument() override { return {}; }
    int Updates = 0;
};

class FakeDocument : public host::IServerDocument {
public:
    // Saving always reports success and writes nothing.
    bool DoFileSave(const std::string&) override { return true; }
    std::string GetFileName() override { return FileName; }
    // The three handle calls append "release", "acquire" and "ownership" to Events, so a test can
    // check the order in which they came.
    void ReleaseDataFileHandle() override { Events.push_back("release"); }
    void AcquireDataFileHandle() override { Events.push_back("acquire"); }
    void ReleaseFileOwnership() override { Events.push_back("ownership"); }
    std::string FileName;
    std::vector<std::string> Events;
};

class FakeDialogService : public host::IDialogService {
public:
    host::TDialogButton ShowMessageDialog(const std::string& Caption, const std::string& Message,
                                          host::TDialogType Type, uint32_t Buttons,
                                          host::TDialogButton DefaultButton) override {
        Shown.push_back({Caption, Message, Type, Buttons, DefaultButton});
        // Answers with Answer unless it still holds the value-initialized button; in that case the
        // dialog's own default button is returned.
        return Answer != host::TDialogButton{} ? Answer : DefaultButton;
    }
    // Reports that no user can be asked.
    bool CanAskUser() override { return false; }
    struct Dialog {
        std::string Caption, Message;
        host::TDialogType Type;
        uint32_t Buttons;
        host::TDialogButton DefaultButton;
    };
    std::vector<Dialog> Shown;
    host::TDialogButton Answer{};
};

class FakeClientAPI : public host::IClientAPI_Interface {
public:
    std::string SpecialFolder_MyDocuments() override { return "/home/user/Documents"; }
    std::string SpecialFolder_QuenrowSystemWizardImages() override { return "/opt/host/WizardImages/"; }
    std::string SpecialFolder_DesignTemplates() override { return "/opt/host/Templates/"; }
    std::string ExtractFileDirFromPath(const std::string& Path) override {
        // Keeps everything before the last '/', so "/a/b/c.PcbLib" gives "/a/b". With no '/',
        // rfind yields npos and substr returns the whole path.
        return Path.substr(0, Path.rfind('/'));
    }
    // The server name is the library name, unchanged.
    std::string GetServerName(const std::string& LibName) override { return LibName; }
    bool GetHelpTopic(const std::string&, std::string&) override { return false; }
};

// An options store in memory: typed values, every read and write counted.
class FakeOptionsStore : public host::IOptionsReader, public host::IOptionsWriter {
public:
    using TValue = std::variant<long double, int32_t, std::string>;
    // Values are keyed by section and name. A read whose type differs from the stored alternative
    // makes std::get throw std::bad_variant_access, for example ReadDouble on a value written by
    // WriteInteger.
    std::map<std::pair<std::string, std::string>, TValue> Values;
    std::vector<std::string> WriteLog;  // "Section/Name" in call order
    int Reads = 0;
    // When set, every write throws HostError before it is logged or stored.
    bool FailWrites = false;

    double ReadDouble(const std::string& S, const std::string& N, double D) override {
        // Doubles are widened to long double on write and narrowed back on read, so every double
        // uses one variant alternative.
        return static_cast<double>(Read<long double>(S, N, D));
    }
    int32_t ReadInteger(const std::string& S, const std::string& N, int32_t D) override {
        return Read(S, N, D);
    }
    bool ReadBoolean(const std::string& S, const std::string& N, bool D) override {
        // Booleans are stored as int32 values, -1 for true and 0 for false, in the same
        // alternative as integers. Any nonzero stored integer reads as true.
        return Read<int32_t>(S, N, D ? -1 : 0) != 0;
    }
    std::string ReadString(const std::string& S, const std::string& N, const std::string& D) override {
        return Read(S, N, D);
    }
    void WriteDouble(const std::string& S, const std::string& N, double V) override {
        Write(S, N, static_cast<long double>(V));
    }
    void WriteInteger(const std::string& S, const std::string& N, int32_t V) override { Write(S, N, V); }
    void WriteBoolean(const std::string& S, const std::string& N, bool V) override {
        Write(S, N, int32_t{V ? -1 : 0});
    }
    void WriteString(const std::string& S, const std::string& N, const std::string& V) override {
        Write(S, N, V);
    }

private:
    template <class T>
    T Read(const std::string& S, const std::string& N, T Default) {
        // Every read counts, whether or not the value is found.
        ++Reads;
        auto It = Values.find({S, N});
        return It == Values.end() ? Default : std::get<T>(It->second);
    }
    void Write(const std::string& S, const std::string& N, TValue V) {
        if (FailWrites) throw host::HostError("The options store cannot be written");
        WriteLog.push_back(S + "/" + N);
        // Rewriting the same section and name replaces the value but adds another log entry.
        Values[{S, N}] = std::move(V);
    }
};

class FakeOptionsManager : public host::IOptionsManager {
public:
    // One store serves both readers and writers, so a value written through any writer is seen by
    // every later read.
    std::shared_ptr<FakeOptionsStore> Store = std::make_shared<FakeOptionsStore>();
    // Each requested storage name, for readers and writers alike, in call order.
    std::vector<std::string> StorageNames;

    host::HostRef<host::IOptionsReader> GetOptionsReader(const std::string& StorageName,
                                                         const std::string&) override {
        // The second argument of GetOptionsReader is ignored; only the storage name is recorded.
        StorageNames.push_back(StorageName);
        return host::HostRef<host::IOptionsReader>(std::shared_ptr<host::IOptionsReader>(Store));
    }
    host::HostRef<host::IOptionsWriter> GetOptionsWriter(const std::string& StorageName) override {
        StorageNames.push_back(StorageName);
        return host::HostRef<host::IOptionsWriter>(std::shared_ptr<host::IOptionsWriter>(Store));
    }
};

class FakeClient : public host::IClient {
public:
    host::TWindowHandle GetApplicationHandle() override {
        // Counts calls and returns ApplicationHandle, which is 0 unless the test sets it.
        ++ApplicationHandleCalls;
        return ApplicationHandle;
    }
    // No window has this id, so a dialog finds no main window to belong to.
    host::TWindowHandle GetMainWindowHandle() override { return MainWindow; }
    host::TWindowHandle MainWindow = 0x7700000077;
    std::string GetProductName() override { return "Substitute Host"; }
    host::HostRef<host::IClientAPI_Interface> ClientAPI() override {
        return host::HostRef<host::IClientAPI_Interface>(API);
    }
    host::HostRef<host::IZarnWorkSpace> GetZarnWorkspace() override {
        return host::HostRef<host::IZarnWorkSpace>(Workspace);
    }
    host::HostRef<host::IServerDocumentView> GetCurrentView() override {
        return host::HostRef<host::IServerDocumentView>(View);
    }
    host::HostRef<host::IGUIManager> GetGUIManager() override {
        return host::HostRef<host::IGUIManager>(GUI);
    }
    void StartServer(const std::string&) override {}
    host::HostRef<host::IUnknownInterface> GetServerModuleByName(const std::string&) override { return {}; }
    host::HostRef<host::IOptionsManager> OptionsManager() override {
        // Returns null once a test resets Options, so code can meet a client without an options
        // manager.
        return Options ? host::HostRef<host::IOptionsManager>(std::shared_ptr<host::IOptionsManager>(Options))
                       : nullptr;
    }
    host::HostRef<host::IServerDocument> OpenDocument(const std::string&, const std::string&) override {
        return {};
    }
    host::HostRef<host::IServerDocument> GetDocumentByPath(const std::string& Path) override {
        // The one fake document is found only by its exact FileName. Any other path, or no
        // Document, gives null.
        return Document && Document->FileName == Path ? host::HostRef<host::IServerDocument>(Document)
                                                      : nullptr;
    }
    void ShowDocument(const host::HostRef<host::IServerDocument>&) override {}
    void CloseDocument(const host::HostRef<host::IServerDocument>&) override {}
    std::string GetDocumentKindFromDocumentPath(const std::string&) override { return {}; }
    host::HostRef<host::IProcessLauncher> GetProcessLauncher() override { return {}; }
    host::HostRef<host::IDialogService> GetDialogService() override {
        return host::HostRef<host::IDialogService>(Dialogs);
    }
    // This service, the process launcher, server modules and opened documents all come back as
    // empty references.
    host::HostRef<host::IStepModeler> GetStepModeler() override { return {}; }

    host::TWindowHandle ApplicationHandle = 0;
    int ApplicationHandleCalls = 0;
    std::shared_ptr<FakeClientAPI> API = std::make_shared<FakeClientAPI>();
    std::shared_ptr<FakeWorkspace> Workspace = std::make_shared<FakeWorkspace>();
    std::shared_ptr<FakeView> View;  // no current view unless a test sets one
    std::shared_ptr<FakeGUIManager> GUI = std::make_shared<FakeGUIManager>();
    std::shared_ptr<FakeDialogService> Dialogs = std::make_shared<FakeDialogService>();
    // No document exists unless a test sets one.
    std::shared_ptr<FakeDocument> Document;
    std::shared_ptr<FakeOptionsManager> Options = std::make_shared<FakeOptionsManager>();
};

// A notification that reports only the type it was built with.
class FakeNotification : public host::INotification {
public:
    explicit FakeNotification(std::string Type) : FType(std::move(Type)) {}
    std::string GetNotificationType() override { return FType; }

private:
    std::string FType;
};

}  // namespace tessaly::test
