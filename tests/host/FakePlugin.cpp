// A stand-in plug-in for the host's tests: module "FakePlugin" with the commands "Hello" (reports
// what it can reach of the host and answers a parameter), "Fail" (answers a failure code),
// "Change" (marks the current library changed), "ChangeAndSave" (marks it changed, then saves
// it through the host's library saver), "Lock" (reports the current library's lock file), "Stop"
// (sends the process the signal its parameter numbers, then marks the current library changed)
// and "Loop" (runs an application's event loop until it is ended, as a dialog waits for a user,
// making the file its parameter names once it runs).
#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "host/api/HostApi.h"

using namespace tessaly::host;

namespace {

HostRef<IClient> GClient;

void Say(const std::string& Class, const std::string& Text) {
    if (!GClient) return;
    auto workspace = GClient->GetZarnWorkspace();
    if (!workspace) return;
    workspace->DM_MessagesManager()->AddMessage(Class, Text, "FakePlugin", "", "", "", 0, false, "", "");
}

HostRef<IPCB_Library> CurrentLibrary() {
    GClient->StartServer("PCB");
    auto server = GClient->GetServerModuleByName("PCB").As<IPCB_ServerInterface>();
    return server ? server->GetCurrentPCBLibrary() : nullptr;
}

void Hello(std::string& Parameters) {
    Say("[Info]", "Hello " + Parameters);
    auto getClient =
        reinterpret_cast<TClientAPI_GetClientInterfaceProc>(dlsym(RTLD_DEFAULT, cClientInterfaceExport));
    HostRef<IClient> exported;
    if (getClient) getClient(&exported);
    Say("[Info]",
        std::string("exported client: ") + (exported && exported.SameObject(GClient) ? "same" : "missing"));
    auto fileExists =
        reinterpret_cast<TVFSAPI_VFS_FileExistsProc>(dlsym(RTLD_DEFAULT, "VFSAPI_VFS_FileExists"));
    Say("[Info]",
        std::string("VFS_FileExists: ") + (fileExists && fileExists("/proc/self/exe") ? "yes" : "no"));
    Say("[Info]", std::string("test mode: ") + (GClient->GetTestMode() ? "on" : "off"));
    auto library = CurrentLibrary();
    Say("[Info]",
        "current library: " + (library ? library->Board()->GetState_FileName() : std::string("none")));
    Parameters += "|Result=True";
}

// Marks the current library changed and, when asked, saves it as a plug-in does.
void Change(bool Save) {
    auto library = CurrentLibrary();
    if (!library) return;
    library->Board()->SetState_DocumentHasChanged();
    if (!Save) return;
    auto saver = library->LibraryLoaderSaver_Create();
    saver->SaveLibrary(library, library->Board()->GetState_FileName());
    library->LibraryLoaderSaver_Destroy(saver);
}

// The text of the current library's lock file, its lines joined by "|".
void Lock() {
    auto library = CurrentLibrary();
    if (!library) return;
    const std::string path = library->Board()->GetState_FileName();
    const size_t slash = path.rfind('/');
    std::ifstream file(path.substr(0, slash + 1) + "~$" + path.substr(slash + 1) + "_loc");
    std::string text, line;
    while (std::getline(file, line)) text += (text.empty() ? "" : "|") + line;
    Say("[Info]", "lock: " + text);
}

// An event loop that only a stop ends, or the end of the test that started the host (which will
// stop it no more); once it runs, the file Marker is made. No time limit: a loaded machine could
// outlast any, and the loop would end while the test still counts on it.
void Loop(const std::string& Marker) {
    static int argc = 1;
    static char name[] = "fake";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> own;
    if (!QCoreApplication::instance()) own = std::make_unique<QCoreApplication>(argc, argv);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&Marker] { std::ofstream(Marker).close(); });
    const pid_t starter = getppid();
    QTimer orphaned;
    QObject::connect(&orphaned, &QTimer::timeout, &loop, [&loop, starter] {
        if (getppid() != starter) loop.exit(0);
    });
    orphaned.start(100);
    Say("[Info]", loop.exec() == 0 ? "loop: its test has ended" : "loop: ended");
}

const char* const cCommands[] = {"Change", "ChangeAndSave", "Fail", "Hello", "Lock", "Loop", "Stop"};

class TFakeLauncher : public ICommandLauncher {
public:
    int32_t LaunchCommand(const std::string& Name, std::string& Parameters,
                          const HostRef<IServerDocumentView>&) override {
        if (Name == "Hello") {
            Hello(Parameters);
            return S_OK_CODE;
        }
        if (Name == "Fail") {
            Say("[Error]", "Fail was asked to fail");
            return E_UNEXPECTED_CODE;
        }
        if (Name == "Change" || Name == "ChangeAndSave") Change(Name == "ChangeAndSave");
        if (Name == "Lock") Lock();
        if (Name == "Loop") Loop(Parameters);
        if (Name == "Stop") {
            std::raise(std::stoi(Parameters));
            Change(false);
        }
        return S_OK_CODE;
    }
    int32_t GetCommandState(const std::string&, std::string&, const HostRef<IServerDocumentView>&,
                            bool& Enabled, bool& Checked, bool& Visible, std::string& Caption,
                            std::string& ImageFile) override {
        Enabled = true;
        Checked = false;
        Visible = true;
        Caption.clear();
        ImageFile.clear();
        return S_OK_CODE;
    }
    int32_t SupportsService(const std::string&, bool& Result) override {
        Result = false;
        return S_OK_CODE;
    }
    int32_t GetCommandCount(int32_t& Count) override {
        Count = static_cast<int32_t>(std::size(cCommands));
        return S_OK_CODE;
    }
    int32_t GetCommandName(int32_t Index, std::string& Name) override {
        if (Index < 0 || Index >= static_cast<int32_t>(std::size(cCommands))) return E_UNEXPECTED_CODE;
        Name = cCommands[Index];
        return S_OK_CODE;
    }
};

class TFakeModule : public IServerModule {
public:
    ~TFakeModule() override {
        std::printf("fake plug-in: module released\n");
        std::fflush(stdout);
    }
    int32_t ApplicationIdle() override { return S_OK_CODE; }
    int32_t ReceiveNotification(const HostRef<INotification>& N) override {
        if (N && N->GetNotificationType() == cShutdownNotification) {
            std::printf("fake plug-in: shut down\n");
            std::fflush(stdout);
        }
        return S_OK_CODE;
    }
    int32_t CreateDocument(const std::string&, const std::string&, HostRef<IServerDocument>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t DestroyDocument(const HostRef<IServerDocument>&) override { return S_OK_CODE; }
    int32_t GetClient(HostRef<IClient>& R) override {
        R = GClient;
        return S_OK_CODE;
    }
    int32_t CommandLauncher(HostRef<ICommandLauncher>& R) override {
        R = FLauncher;
        return S_OK_CODE;
    }
    int32_t GetDocumentCount(int32_t& R) override {
        R = 0;
        return S_OK_CODE;
    }
    int32_t GetDocuments(int32_t, HostRef<IServerDocument>&) override { return E_UNEXPECTED_CODE; }
    int32_t GetHandle(std::uintptr_t& R) override {
        R = 0;
        return S_OK_CODE;
    }
    int32_t GetModuleName(std::string& R) override {
        R = "FakePlugin";
        return S_OK_CODE;
    }
    int32_t ProcessControl(HostRef<IProcessControl>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t GetViewCount(int32_t& R) override {
        R = 0;
        return S_OK_CODE;
    }
    int32_t GetViews(int32_t, HostRef<IServerView>&) override { return E_UNEXPECTED_CODE; }
    int32_t CreateDocumentOptionsView(const std::string&, HostRef<IDocumentOptionsView>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t CreateServerView(const std::string&, HostRef<IServerView>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t CreateServerDocView(const std::string&, const HostRef<IServerDocument>&,
                                HostRef<IServerDocumentView>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t RemoveServerView(const HostRef<IServerView>&) override { return S_OK_CODE; }
    int32_t AddServerView(const HostRef<IServerView>&) override { return S_OK_CODE; }
    int32_t CreateDocumentShowOrHide(const std::string&, const std::string&, bool,
                                     HostRef<IServerDocument>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t CreateOptionsPage(const std::string&, HostRef<IOptionsPage>& R) override {
        R.Reset();
        return S_OK_CODE;
    }
    int32_t OptionsReserved1() override { return S_OK_CODE; }
    int32_t OptionsReserved2() override { return S_OK_CODE; }
    int32_t SupportsService(const std::string&, bool& Result) override {
        Result = false;
        return S_OK_CODE;
    }

private:
    HostRef<ICommandLauncher> FLauncher = MakeHostRef<TFakeLauncher>();
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t PluginFactory(const HostRef<IClient>* AClient,
                                                                        HostRef<IServerModule>* Module) {
    try {
        Module->Reset();
        GClient = AClient ? *AClient : nullptr;
        *Module = MakeHostRef<TFakeModule>();
        return S_OK_CODE;
    } catch (...) {
        return E_UNEXPECTED_CODE;
    }
}
