/*
 * Drives the plug-in's server module and its factory directly, with a fake client standing in for
 * the host. The tests cover when the shut-down hook runs, how idle time drains Qt's queued work,
 * and the answers of the module's plain, service, list, command and process-control operations.
 * They also cover the process-wide state the module and the framework fill and clear: the shared
 * host client, the module reference and instance, the application handle, VFS entry points and the
 * parameter cache. The fixture's TearDown and the reset of gShutDowns in SetUp keep that shared
 * state from leaking between tests.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <stdexcept>

#include "core/base/ParameterList.h"
#include "core/base/ParameterListInternal.h"
#include "core/host/HostUtil.h"
#include "core/host/VFS.h"
#include "shell/Main.h"
#include "shell/MainInternal.h"
#include "shell/framework/Framework.h"
#include "shell/framework/ServerModule.h"
#include "support/HostExports.h"

namespace tessaly {
namespace {

using test::FakeClient;
using test::FakeNotification;
using test::HostExports;

// Counts DoShutDown calls. It is global because the count is read after the module's scope has
// ended and the module is gone.
int gShutDowns = 0;

class TCountingModule : public TServerModule {
public:
    explicit TCountingModule(const host::HostRef<host::IClient>& Client)
        : TServerModule(Client, "Counting") {}
    // By the time TServerModule's own destructor runs, virtual calls no longer reach this class's
    // DoShutDown. Calling BeforeDestruction here lets a release still count its shut-down.
    ~TCountingModule() override { BeforeDestruction(); }

protected:
    // Returns an empty reference: this module makes no documents.
    host::HostRef<host::IServerDocument> CreateServerDocument(const std::string&,
                                                              const std::string&) override {
        return {};
    }
    // Counts first, then keeps the base class's shut-down work.
    void DoShutDown() override {
        ++gShutDowns;
        TServerModule::DoShutDown();
    }
};

class ServerModuleTest : public ::testing::Test {
protected:
    void SetUp() override { gShutDowns = 0; }
    // Clears the shared host client and the injected module maker, so that the next test starts
    // without either.
    void TearDown() override {
        SetHostClient({});
        SetServerModuleMakerForTesting(nullptr);
    }
    host::HostRef<host::IClient> ClientRef() const { return host::HostRef<host::IClient>(Client); }
    std::shared_ptr<FakeClient> Client = std::make_shared<FakeClient>();
};

int32_t Notify(host::IServerModule& Module, const std::string& Type) {
    return Module.ReceiveNotification(host::MakeHostRef<FakeNotification>(Type));
}

// Catches a shut-down hook that runs on a look-alike notification, never runs, or runs twice on release.
TEST_F(ServerModuleTest, RunsTheShutDownHookOnTheExactNotificationOrOnceOnRelease) {
    {
        TCountingModule Module(ClientRef());
        // A different type and the right words in other letter case both answer S_OK but run
        // nothing. Only the exact lower-case type counts as a shut-down.
        EXPECT_EQ(Notify(Module, "quenrow.zarn.other"), host::S_OK_CODE);
        EXPECT_EQ(Notify(Module, "Quenrow.Zarn.Shutdown"), host::S_OK_CODE);
        // A null notification is answered S_OK, not refused.
        EXPECT_EQ(Module.ReceiveNotification(nullptr), host::S_OK_CODE);
        EXPECT_FALSE(Module.ShutDownExecuted());
    }
    // With no shut-down notification seen, the release runs the hook exactly once.
    EXPECT_EQ(gShutDowns, 1);

    gShutDowns = 0;
    {
        TCountingModule Module(ClientRef());
        Notify(Module, "quenrow.zarn.shutdown");
        Notify(Module, "quenrow.zarn.shutdown");
        EXPECT_TRUE(Module.ShutDownExecuted());
    }
    // Each matching notification runs the hook again, so 2. The release adds none because
    // ShutDownExecuted is already set.
    EXPECT_EQ(gShutDowns, 2);  // once per notification, none more on release
}

// Catches an idle call that leaves the work queued for the application's idle time undone:
// deferred calls and deferred deletions (the plug-in's forms released this way).
TEST_F(ServerModuleTest, ApplicationIdleRunsTheQueuedWork) {
    TTessalyServerModule Module(ClientRef());
    // Before a QCoreApplication exists there is no event queue, yet the call still succeeds.
    EXPECT_EQ(Module.ApplicationIdle(), host::S_OK_CODE);  // no application: nothing to run
    int Argc = 1;
    char Name[] = "test_shell";
    char* Argv[] = {Name, nullptr};
    QCoreApplication App(Argc, Argv);
    bool Ran = false;
    // A queued call and deleteLater both wait for posted events. Ran and a null QPointer prove
    // that ApplicationIdle processed them, deferred deletions included.
    QMetaObject::invokeMethod(
        &App, [&Ran] { Ran = true; }, Qt::QueuedConnection);
    QPointer<QObject> Released = new QObject;
    Released->deleteLater();
    EXPECT_EQ(Module.ApplicationIdle(), host::S_OK_CODE);
    EXPECT_TRUE(Ran);
    EXPECT_TRUE(Released.isNull());
}

// Catches wrong answers of the module's plain operations after start.
TEST_F(ServerModuleTest, AnswersItsNameCountsAndEmptyObjects) {
    TTessalyServerModule Module(ClientRef());
    std::string Name;
    EXPECT_EQ(Module.GetModuleName(Name), host::S_OK_CODE);
    EXPECT_EQ(Name, "Tessaly");
    // Starts at -1, so a getter that never writes its output fails the check.
    int32_t Count = -1;
    Module.GetDocumentCount(Count);
    EXPECT_EQ(Count, 0);
    Module.GetViewCount(Count);
    EXPECT_EQ(Count, 0);

    // The reference is filled first so the test can tell that CreateDocument empties it rather
    // than leaving it untouched. No document is counted afterwards.
    host::HostRef<host::IServerDocument> Document = host::MakeHostRef<test::FakeDocument>();
    EXPECT_EQ(Module.CreateDocument("PCBLIB", "a.PcbLib", Document), host::S_OK_CODE);
    EXPECT_TRUE(Document.Empty());
    Module.GetDocumentCount(Count);
    EXPECT_EQ(Count, 0);

    host::HostRef<host::IOptionsPage> Page = host::MakeHostRef<host::IOptionsPage>();
    EXPECT_EQ(Module.CreateOptionsPage("Any Page", Page), host::S_OK_CODE);
    EXPECT_TRUE(Page.Empty());
    host::HostRef<host::IDocumentOptionsView> OptionsView = host::MakeHostRef<host::IDocumentOptionsView>();
    EXPECT_EQ(Module.CreateDocumentOptionsView("Any", OptionsView), host::S_OK_CODE);
    EXPECT_TRUE(OptionsView.Empty());
    EXPECT_EQ(Module.OptionsReserved1(), host::S_OK_CODE);
    EXPECT_EQ(Module.OptionsReserved2(), host::S_OK_CODE);

    // Starts at 0 so that only a real handle passes.
    std::uintptr_t Handle = 0;
    EXPECT_EQ(Module.GetHandle(Handle), host::S_OK_CODE);
    EXPECT_NE(Handle, 0u);
    host::HostRef<host::IClient> Given;
    Module.GetClient(Given);
    EXPECT_TRUE(Given.SameObject(host::HostRef<host::IClient>(Client)));
}

// Catches a module that claims services it does not offer or compares their names case-sensitively.
TEST_F(ServerModuleTest, SupportsTheServerServicesOnly) {
    TTessalyServerModule Module(ClientRef());
    for (auto [Name, Expected] : {std::pair{"servermodule", true}, std::pair{"SERVEROPTIONS", true},
                                  std::pair{"", false}, std::pair{"CommandLauncher", false}}) {
        // Starts opposite to the expected answer, so an unwritten result fails.
        bool Result = !Expected;
        EXPECT_EQ(Module.SupportsService(Name, Result), host::S_OK_CODE);
        EXPECT_EQ(Result, Expected) << Name;
    }
}

// Catches list operations that crash or succeed on objects and indices the lists do not hold.
TEST_F(ServerModuleTest, AnswersFailureForUnknownDocumentsViewsAndIndices) {
    TTessalyServerModule Module(ClientRef());
    auto Document = std::make_shared<test::FakeDocument>();
    // A document the module never held is refused. The fake logs a single "ownership" event and
    // nothing more.
    EXPECT_EQ(Module.DestroyDocument(host::HostRef<host::IServerDocument>(Document)),
              host::E_UNEXPECTED_CODE);
    EXPECT_EQ(Document->Events, (std::vector<std::string>{"ownership"}));
    EXPECT_EQ(Module.DestroyDocument(nullptr), host::E_UNEXPECTED_CODE);
    host::HostRef<host::IServerDocument> Found;
    EXPECT_EQ(Module.GetDocuments(0, Found), host::E_UNEXPECTED_CODE);

    host::HostRef<host::IServerView> View = host::MakeHostRef<host::IServerView>();
    EXPECT_EQ(Module.AddServerView(View), host::S_OK_CODE);
    host::HostRef<host::IServerView> First;
    EXPECT_EQ(Module.GetViews(0, First), host::S_OK_CODE);
    EXPECT_TRUE(First.SameObject(View));
    // Index 1 is past the one view held.
    EXPECT_EQ(Module.GetViews(1, First), host::E_UNEXPECTED_CODE);
    EXPECT_EQ(Module.RemoveServerView(View), host::S_OK_CODE);
    // The second removal fails because the view is already gone.
    EXPECT_EQ(Module.RemoveServerView(View), host::E_UNEXPECTED_CODE);
}

// Catches a module that registers the wrong commands or hands out no launcher or process control.
TEST_F(ServerModuleTest, OffersItsCommandsAndProcessControl) {
    TTessalyServerModule Module(ClientRef());
    host::HostRef<host::ICommandLauncher> Launcher;
    ASSERT_EQ(Module.CommandLauncher(Launcher), host::S_OK_CODE);
    int32_t Count = 0;
    Launcher->GetCommandCount(Count);
    std::vector<std::string> Names(static_cast<size_t>(Count));
    for (int32_t Index = 0; Index < Count; ++Index)
        Launcher->GetCommandName(Index, Names[static_cast<size_t>(Index)]);
    // The names are compared in launcher index order.
    EXPECT_EQ(Names, (std::vector<std::string>{"BatchPCBLibCreate", "PCBLibCreate"}));

    host::HostRef<host::IProcessControl> Control;
    ASSERT_EQ(Module.ProcessControl(Control), host::S_OK_CODE);
    // Two increases and one decrease leave a depth of 1.
    Control->IncreaseProcessDepth("", "");
    Control->IncreaseProcessDepth("", "");
    Control->DecreaseProcessDepth("", "");
    int32_t Depth = 0;
    Control->GetProcessDepth(Depth);
    EXPECT_EQ(Depth, 1);
}

// Catches a module that does not fill the shared host client, leaves a dangling module reference,
// or adopts the application handle only for the first module of a run.
TEST_F(ServerModuleTest, FillsTheHostClientAndAdoptsTheApplicationHandleEveryTime) {
    // Handle 11 for the first module. Changing it to 22 before the second module shows that each
    // module with a client asks again: two calls in all.
    Client->ApplicationHandle = 11;
    {
        TTessalyServerModule First(ClientRef());
        EXPECT_TRUE(HostClient().SameObject(host::HostRef<host::IClient>(Client)));
        EXPECT_EQ(ServerModuleReference(), &First);
        EXPECT_EQ(PluginApplicationHandle(), 11u);
        Client->ApplicationHandle = 22;
        TTessalyServerModule Second(ClientRef());
        EXPECT_EQ(PluginApplicationHandle(), 22u);
        EXPECT_EQ(Client->ApplicationHandleCalls, 2);
        // A module without a client leaves the handle it cannot ask for at 22.
        TTessalyServerModule Headless(nullptr);
        EXPECT_EQ(PluginApplicationHandle(), 22u);
    }
    // Once all three modules are destroyed, no dangling reference remains.
    EXPECT_EQ(ServerModuleReference(), nullptr);
}

// Throws in place of building a module, to drive the factory's failure path.
std::shared_ptr<TTessalyServerModule> FailingMaker(const host::HostRef<host::IClient>&) {
    throw std::runtime_error("cannot make the module");
}

// Catches an exception escaping the factory or a half-made module handed to the host.
TEST_F(ServerModuleTest, PluginFactoryAnswersFailureAndAnEmptyModuleWhenTheModuleCannotBeMade) {
    SetServerModuleMakerForTesting(&FailingMaker);
    host::HostRef<host::IClient> Given(Client);
    // Prefilled with a real module, so Empty() afterwards proves the factory cleared the output on
    // failure.
    host::HostRef<host::IServerModule> Module = host::MakeHostRef<TTessalyServerModule>(Given);
    EXPECT_EQ(PluginFactory(&Given, &Module), host::E_UNEXPECTED_CODE);
    EXPECT_TRUE(Module.Empty());
    // A null output pointer is refused rather than written through.
    EXPECT_EQ(PluginFactory(&Given, nullptr), host::E_UNEXPECTED_CODE);
}

// Catches a factory that refuses an absent client or keeps a stale module instance.
TEST_F(ServerModuleTest, PluginFactoryMakesTheTessalyModuleEvenWithoutAClient) {
    for (bool WithClient : {true, false}) {
        // On the pass without a client, the factory receives a null pointer, not a pointer to an
        // empty reference.
        host::HostRef<host::IClient> Given = WithClient ? host::HostRef<host::IClient>(Client) : nullptr;
        host::HostRef<host::IServerModule> Module;
        ASSERT_EQ(PluginFactory(WithClient ? &Given : nullptr, &Module), host::S_OK_CODE);
        std::string Name;
        Module->GetModuleName(Name);
        EXPECT_EQ(Name, "Tessaly");
        // The factory's module is the one ServerModuleInstance reports. Dropping the test's only
        // reference clears that instance, so the next pass starts fresh.
        EXPECT_EQ(dynamic_cast<TTessalyServerModule*>(Module.Get()), ServerModuleInstance());
        Module.Reset();
        EXPECT_EQ(ServerModuleInstance(), nullptr);
    }
}

// Catches load steps that miss the host's exports and unload steps that leave caches behind.
TEST_F(ServerModuleTest, FrameworkLoadFindsTheHostExportsAndUnloadClearsTheCaches) {
    // HostExports' static fields play the host's exports. The framework finds the client and
    // answers file lookups from FilesThatExist.
    HostExports::ExportedClient = host::HostRef<host::IClient>(Client);
    HostExports::FilesThatExist = {"/x/report_html_default.xsl"};
    const int CallsBefore = HostExports::AnalyticsMonitorCalls;
    InitializeFramework();
    InitializeFramework();  // nested: only the outer pair works
    // The nested second call does no work of its own: the analytics monitor is called once.
    EXPECT_EQ(HostExports::AnalyticsMonitorCalls, CallsBefore + 1);
    EXPECT_TRUE(HostClient().SameObject(host::HostRef<host::IClient>(Client)));
    EXPECT_TRUE(VFS_FileExists("/x/report_html_default.xsl"));
    EXPECT_FALSE(VFS_FileExists("/x/other.xsl"));
    // 79 entry points are looked up. A missing one, such as entry 0, is stored as null rather than
    // failing the load.
    EXPECT_EQ(VFSEntryPointCount(), 79);
    EXPECT_EQ(VFSEntryPoint(0), nullptr);  // "VFSAPI_VFS_MapVirtualDrive" is not offered: tolerated
    host::TVFSTextFile File;
    VFSAssign(File, "/x/out.html");
    EXPECT_EQ(File.FileName, "/x/out.html");
    std::string Value;
    // Parsing here fills the parameter cache, which the outer finalize must empty (parse count 0).
    GetParameterFromString("A=1", "A", Value);
    EXPECT_FALSE(HostClientAPI().Empty());

    FinalizeFramework();
    // The inner finalize undoes nothing: VFS lookups still answer.
    EXPECT_TRUE(VFS_FileExists("/x/report_html_default.xsl"));
    FinalizeFramework();
    HostExports::ExportedClient.Reset();
    // After the outer finalize, the lookup that answered before now reports false, so the VFS
    // entry points are gone.
    EXPECT_FALSE(VFS_FileExists("/x/report_html_default.xsl"));
    EXPECT_EQ(ParameterCacheParseCount(), 0);
    EXPECT_TRUE(HostClient().Empty());
    EXPECT_TRUE(HostClientAPI().Empty());
    File.FileName.clear();
    VFSAssign(File, "/x/out.html");
    // VFSAssign no longer fills the file name once the entry points are cleared.
    EXPECT_EQ(File.FileName, "");
    // Empties the static file set so that later tests see no files from this one.
    HostExports::FilesThatExist.clear();
}

}  // namespace
}  // namespace tessaly
