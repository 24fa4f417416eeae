// The substitute host (libtessaly-host.so, run by the tessaly-host program, HostLauncher.cpp). Loads
// the plug-in, runs one of its commands headless, and prints and shows PcbLib files.
//
//   tessaly-host [--open FILE.PcbLib]... [--save] COMMAND [PARAMETERS]
//   tessaly-host [--list]
//   tessaly-host --show FILE.PcbLib
//   tessaly-host --render FILE.PcbLib COMPONENT OUT.png [WIDTHxHEIGHT]
#include <dlfcn.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/api/HostApi.h"
#include "host/files/FileSystem.h"
#include "host/src/FootprintPainter.h"
#include "host/src/HostClient.h"
#include "host/src/HostDialogs.h"
#include "host/src/HostSignals.h"
#include "host/src/HostStart.h"
#include "host/src/HostSupport.h"
#include "host/src/PcbLibFormat.h"

namespace tessaly::hostimpl {
namespace {

constexpr const char* cUsage =
    "usage: tessaly-host [--open FILE.PcbLib]... [--save] COMMAND [PARAMETERS]\n"
    "       tessaly-host [--list]\n"
    "       tessaly-host --show FILE.PcbLib [--full]\n"
    "       tessaly-host --render FILE.PcbLib COMPONENT OUT.png [WIDTHxHEIGHT]\n"
    "--save saves every document the command changed (the libraries opened with --open); without it\n"
    "a changed document is asked about on a display, and fails the run without one.\n"
    "--show prints a line per footprint; --full prints every primitive with all its fields.\n"
    "The plug-in is $TESSALY_PLUGIN, else libtessaly.so beside this program.\n";

std::string HexCode(int32_t Code) {
    static const char* digits = "0123456789ABCDEF";
    auto value = static_cast<uint32_t>(Code);
    std::string text;
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(value >> shift) & 15];
    return "0x" + text;
}

int Fail(const std::string& Message, int Code = 1) {
    std::cerr << "tessaly-host: " << ConsoleText(Message) << "\n";
    return Code;
}

// A command line the host cannot take: what is wrong, then the usage.
int Usage(const std::string& Message) {
    Fail(Message);
    std::cerr << cUsage;
    return 2;
}

// A batch grows the heap by tens or hundreds of megabytes, and on a virtual machine each fresh
// 4 KiB page costs tens of microseconds to fault in: that was most of a large batch's time. The
// heap is reserved ahead in one step, kept when emptied, and backed by huge pages where the kernel
// gives them on request; what is reserved costs nothing until it is used. Where the system counts
// every reserved byte as used (strict overcommit), nothing is reserved.
void ReserveHeap() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    constexpr size_t cReserve = size_t{512} << 20;
    constexpr size_t cLargeBlock = size_t{64} << 20;  // mapped on its own, and given back when freed
    constexpr uintptr_t cHugePage = uintptr_t{2} << 20;
    std::ifstream Overcommit("/proc/sys/vm/overcommit_memory");
    int Mode = 0;
    if (Overcommit >> Mode && Mode == 2) return;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * cReserve));  // the emptied reserve is kept
    mallopt(M_TOP_PAD, static_cast<int>(cLargeBlock));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(cReserve));
    void* Block = std::malloc(cReserve - cLargeBlock);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(cLargeBlock));
    if (!Block) return;
    const auto From = (reinterpret_cast<uintptr_t>(Block) + cHugePage - 1) & ~(cHugePage - 1);
    std::free(Block);
    const auto To = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(cHugePage - 1);
    if (To > From) madvise(reinterpret_cast<void*>(From), To - From, MADV_HUGEPAGE);
#endif
}

class TShutdownNotification : public host::INotification {
public:
    std::string GetNotificationType() override { return host::cShutdownNotification; }
};

// The loaded plug-in and its server module. Going away it sends the shut-down notification,
// releases the module, then unloads the library, in that order. An instrumented build keeps the
// library mapped: the leak check runs at exit and could name neither the plug-in's code nor the
// libraries it brought in once they are gone.
class TLoadedPlugin {
public:
    ~TLoadedPlugin() { Unload(); }

    bool Load(const std::string& Path, const host::HostRef<host::IClient>& Client, std::string& Error) {
        FHandle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!FHandle) {
            const char* why = dlerror();
            Error = "cannot load the plug-in \"" + Path + "\": " + (why ? why : "unknown error");
            return false;
        }
        dlerror();
        auto factory = reinterpret_cast<host::TPluginFactoryProc>(dlsym(FHandle, host::cPluginFactoryExport));
        if (!factory) {
            const char* why = dlerror();
            Error = "the plug-in \"" + Path + "\" has no export \"" + host::cPluginFactoryExport + "\"" +
                    (why ? std::string(": ") + why : "");
            return false;
        }
        const int32_t code = factory(&Client, &FModule);
        if (code != host::S_OK_CODE || !FModule) {
            Error = "the plug-in \"" + Path + "\" did not create its server module (" + HexCode(code) + ")";
            FModule.Reset();
            return false;
        }
        if (FModule->CommandLauncher(FLauncher) != host::S_OK_CODE || !FLauncher) {
            Error = "the plug-in \"" + Path + "\" has no command launcher";
            return false;
        }
        return true;
    }

    void Unload() {
        if (FModule) FModule->ReceiveNotification(Ref(std::make_shared<TShutdownNotification>()));
        FLauncher.Reset();
        FModule.Reset();
#ifndef TESSALY_SANITIZE
        if (FHandle) dlclose(FHandle);
#endif
        FHandle = nullptr;
    }

    std::string ModuleName() {
        std::string name;
        FModule->GetModuleName(name);
        return name;
    }

    std::vector<std::string> CommandNames() {
        std::vector<std::string> names;
        int32_t count = 0;
        if (FLauncher->GetCommandCount(count) != host::S_OK_CODE) return names;
        for (int32_t i = 0; i < count; ++i) {
            std::string name;
            if (FLauncher->GetCommandName(i, name) == host::S_OK_CODE) names.push_back(name);
        }
        return names;
    }

    host::HostRef<host::ICommandLauncher>& Launcher() { return FLauncher; }

private:
    void* FHandle = nullptr;
    host::HostRef<host::IServerModule> FModule;
    host::HostRef<host::ICommandLauncher> FLauncher;
};

// $TESSALY_PLUGIN, else libtessaly.so beside this program; empty, with AProblem saying why, when
// this program's folder cannot be found.
std::string PluginPath(std::string& AProblem) {
    AProblem.clear();
    if (const char* path = std::getenv("TESSALY_PLUGIN"); path && *path) return path;
    const std::string folder = ProgramFolder(AProblem);
    return folder.empty() ? std::string() : folder + "/libtessaly.so";
}

// Loads the plug-in into Plugin, or answers why it could not be.
bool LoadPlugin(TLoadedPlugin& Plugin, const host::HostRef<host::IClient>& Client, std::string& Error) {
    const std::string path = PluginPath(Error);
    if (path.empty()) {
        Error = "cannot load the plug-in: " + Error;
        return false;
    }
    return Plugin.Load(path, Client, Error);
}

// Errors and warnings go to stderr, everything else (a run's summary among it) to stdout, so that
// either can be read without the other.
bool IsComplaint(const TMessageLine& Line) {
    return Line.MessageClass == "[Error]" || Line.MessageClass == "[Fatal Error]" ||
           Line.MessageClass == "[Warning]" || Line.MessageClass == "[Locked File]";
}

void PrintMessages(const THostClient& Client) {
    for (const auto& line : Client.Messages()->Lines())
        (IsComplaint(line) ? std::cerr : std::cout) << ConsoleText(line.ToText()) << "\n";
}

// Why a command failed, in words: the last thing it said, else what its code means.
std::string FailureReason(const THostClient& Client, size_t First, int32_t Code) {
    const auto& lines = Client.Messages()->Lines();
    if (lines.size() > First) return lines.back().MessageText + " (" + HexCode(Code) + ")";
    if (Code == host::E_NOTIMPL_CODE) return "it is not implemented (" + HexCode(Code) + ")";
    if (Code == host::E_UNEXPECTED_CODE) return "it stopped on an error (" + HexCode(Code) + ")";
    return "it answered the code " + HexCode(Code);
}

int ShowLibrary(const std::string& FileName, TListing Listing) {
    try {
        // A listing shows a model's packed size alone: unpacking every model would only prove it.
        auto library = LoadPcbLibFile(FileName, TModelBudget{.Unpack = false});
        WriteLibraryListing(*library, std::cout, Listing);
        return std::cout.good() ? 0 : Fail("cannot write the listing");
    } catch (const host::HostError& e) {
        return Fail(e.what());
    }
}

// "WIDTHxHEIGHT" in pixels, each 1..16384; false for anything else.
bool ParseImageSize(const std::string& Text, int& Width, int& Height) {
    const size_t x = Text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto part = [](std::string_view Digits, int& Value) {
        if (Digits.empty() || Digits.size() > 5 ||
            Digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        Value = std::stoi(std::string(Digits));
        return Value >= 1 && Value <= 16384;
    };
    const std::string_view text(Text);
    return part(text.substr(0, x), Width) && part(text.substr(x + 1), Height);
}

// Draws a component as the preview painter does and writes it as a PNG file, atomically.
int RenderComponent(const std::string& FileName, const std::string& Name, const std::string& Output,
                    int Width, int Height) {
    std::shared_ptr<TLibComponent> component;
    try {
        auto library = LoadPcbLibFile(FileName);
        component = OurObject<TLibComponent>(library->GetComponentByName(Name));
    } catch (const host::HostError& e) {
        return Fail(e.what());
    }
    if (!component) return Fail("no component named \"" + Name + "\" in \"" + FileName + "\"");
    // Fonts need a GUI application; the offscreen platform needs no display.
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a runtime folder Qt names the one it falls back to on stderr: named here, quietly.
        if (const passwd* User = getpwuid(geteuid()); User && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + "/runtime-" + User->pw_name));
        static int argc = 1;
        static char name[] = "tessaly-host";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        std::setlocale(LC_ALL, "C");  // Qt takes the environment's locale at start
    }
    try {
        WriteFileAtomically(Output, FootprintPng(*component, QSize(Width, Height)));
    } catch (const host::HostError& e) {
        return Fail(e.what());
    }
    return 0;
}

std::shared_ptr<THostClient> MakeClient() {
    std::string unknown;
    THostSettings settings = SettingsFromEnvironment(PluginPath(unknown));
    settings.Echo = &std::cout;
    auto set = [](const char* Name) {
        const char* value = std::getenv(Name);
        return value && *value;
    };
    const bool display = set("DISPLAY") || set("WAYLAND_DISPLAY");
    settings.OpenWithDesktop = display && !TestModeFromEnvironment();
    auto client = std::make_shared<THostClient>(settings);
    SetExportedClient(client);
    return client;
}

// Loads the plug-in and lists its module name and commands.
int ListPlugin() {
    auto client = MakeClient();
    TLoadedPlugin plugin;
    std::string error;
    if (!LoadPlugin(plugin, Ref(client), error)) return Fail(error);
    std::cout << "Module: " << plugin.ModuleName() << "\nCommands:\n";
    for (const auto& name : plugin.CommandNames()) std::cout << "  " << name << "\n";
    return 0;
}

bool GStopSaid = false;

// A stop signal ends the run where it is: says so, and fails it.
int Stopped(const std::string& Where) {
    GStopSaid = true;
    return Fail("stopped by " + SignalName(StopSignal()) + Where);
}

// A stop not said yet (one that came as the host ended its run) fails the run all the same.
int EndRun(int Code) { return StopSignal() != 0 && !GStopSaid ? Stopped("") : Code; }

int RunCommand(const std::vector<std::string>& OpenFiles, bool Save, const std::string& Command,
               const std::string& Parameters) {
    auto client = MakeClient();
    // However the run ends, its documents close with it, and their lock files go.
    struct TClientScope {
        ~TClientScope() { SetExportedClient(nullptr); }
    } clientScope;
    host::HostRef<host::IServerDocument> last;
    for (const auto& file : OpenFiles) {
        last = client->OpenDocument("PCBLIB", file);
        if (!last) {
            const auto& lines = client->Messages()->Lines();
            return Fail(lines.empty() ? "cannot open \"" + file + "\"" : lines.back().MessageText);
        }
        if (StopSignal()) break;
    }
    if (last) client->ShowDocument(last);
    if (StopSignal()) {
        PrintMessages(*client);
        return Stopped(" before the command ran; nothing was changed");
    }

    int exitCode = 0;
    {
        TLoadedPlugin plugin;
        std::string error;
        if (!LoadPlugin(plugin, Ref(client), error)) return Fail(error);
        std::string name;
        const auto names = plugin.CommandNames();
        for (const auto& known : names)
            if (SameTextAscii(known, Command)) name = known;
        if (name.empty()) {
            std::string offered;
            for (const auto& known : names) offered += (offered.empty() ? "" : ", ") + known;
            return Fail("Unknown command \"" + Command + "\" (the plug-in offers: " + offered + ")");
        }
        if (StopSignal()) {
            PrintMessages(*client);
            return Stopped(" before the command ran; nothing was changed");
        }
        std::string parameters = Parameters;
        const size_t before = client->Messages()->Lines().size();
        const int32_t code = plugin.Launcher()->LaunchCommand(name, parameters, nullptr);
        PrintMessages(*client);
        if (parameters != Parameters) std::cout << "Parameters: " << ConsoleText(parameters) << "\n";
        if (code != host::S_OK_CODE)
            exitCode = Fail("the command \"" + name + "\" failed: " + FailureReason(*client, before, code));
        // What a failed command changed is saved too: it is all the user has of the run. On a
        // display the user says what becomes of each changed document; headless, one that is
        // neither saved with --save nor given up by the user fails the run. After a stop nothing
        // is saved or asked.
        TUnsavedQuestion ask;
        TFailedSaveQuestion askFailed;
        if (!Save && !StopSignal() && EnsureDialogApplication()) {
            ask = AskSaveChanges;
            askFailed = AskAfterFailedSave;
        }
        if (!SettleChangedDocuments(*client, Save, ask, std::cout, std::cerr, askFailed)) exitCode = 1;
    }
    return exitCode;
}

int Run(const std::vector<std::string>& Args) {
    if (Args.empty()) return ListPlugin();
    const std::string& first = Args[0];
    if (first == "--help" || first == "-h") {
        std::cout << cUsage;
        return 0;
    }
    if (first == "--list") return Args.size() == 1 ? ListPlugin() : Usage("too many arguments");
    if (first == "--show") {
        // --full before or after the file.
        std::vector<std::string> files;
        bool full = false;
        for (size_t i = 1; i < Args.size(); ++i) {
            if (Args[i] == "--full" && !full)
                full = true;
            else
                files.push_back(Args[i]);
        }
        if (files.size() != 1) return Usage("--show takes one library file, and --full");
        return ShowLibrary(files[0], full ? TListing::eFull : TListing::eSummary);
    }
    if (first == "--render") {
        if (Args.size() != 4 && Args.size() != 5)
            return Usage("--render takes FILE COMPONENT OUT.png [WIDTHxHEIGHT]");
        int width = 1024, height = 768;
        if (Args.size() == 5 && !ParseImageSize(Args[4], width, height))
            return Usage("bad image size \"" + Args[4] + "\" (WIDTHxHEIGHT, 1 to 16384 pixels each)");
        // The image is always a PNG file: any other name would hold what its extension does not say.
        if (!SameTextAscii(std::filesystem::path(Args[3]).extension().string(), ".png"))
            return Usage("--render writes PNG images only: \"" + Args[3] + "\" does not end in \".png\"");
        return RenderComponent(Args[1], Args[2], Args[3], width, height);
    }
    std::vector<std::string> openFiles;
    bool save = false;
    size_t i = 0;
    for (; i < Args.size(); ++i) {
        if (Args[i] == "--save") {
            save = true;
        } else if (Args[i] == "--open") {
            if (++i >= Args.size()) return Usage("--open needs a library file");
            openFiles.push_back(Args[i]);
        } else {
            break;
        }
    }
    if (i >= Args.size()) return Usage("no command given");
    if (Args[i].rfind("--", 0) == 0) return Usage("unknown option \"" + Args[i] + "\"");
    const std::string command = Args[i++];
    const std::string parameters = i < Args.size() ? Args[i++] : "";
    if (i < Args.size()) return Usage("too many arguments");
    return RunCommand(openFiles, save, command, parameters);
}

}  // namespace
}  // namespace tessaly::hostimpl

// The host's main, which the tessaly-host program calls once it has caught the stop signals.
extern "C" __attribute__((visibility("default"))) int TessalyHostMain(
    int argc, char** argv, const tessaly::hostimpl::THostStart* Start) {
    tessaly::hostimpl::InstallStopSignals(Start ? *Start : tessaly::hostimpl::THostStart{});
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    tessaly::hostimpl::ReserveHeap();
    int code = 1;
    try {
        code = tessaly::hostimpl::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "tessaly-host: " << tessaly::hostimpl::ConsoleText(e.what()) << "\n";
    }
    // Before the static destructors, while every Qt static its clean-up uses is still there.
    tessaly::hostimpl::EndDialogApplication();
    // A stop while the last save was written fails the run too, though the save completed.
    return tessaly::hostimpl::EndRun(code);
}

static_assert(std::is_same_v<decltype(&TessalyHostMain), tessaly::hostimpl::THostMainProc>);
