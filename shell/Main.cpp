/*
 * The plug-in's server module, which registers its two commands, and the exported factory that
 * makes it through a replaceable maker. PluginFactory empties the out-parameter, calls
 * gServerModuleMaker, keeps a plain pointer to the result in gModuleInstance and hands the module
 * to the host. The destructor clears that pointer only while it still names this module. Any
 * exception becomes the failure code, so nothing is raised into the host.
 */
#include "shell/Main.h"

#include "shell/Commands.h"
#include "shell/MainInternal.h"

namespace tessaly {

namespace {

// A plain pointer, not an owner: PluginFactory sets it and the module's destructor clears it.
TTessalyServerModule* gModuleInstance = nullptr;

std::shared_ptr<TTessalyServerModule> MakeServerModule(const host::HostRef<host::IClient>& AClient) {
    return std::make_shared<TTessalyServerModule>(AClient);
}

TServerModuleMaker gServerModuleMaker = &MakeServerModule;

}  // namespace

TTessalyServerModule::TTessalyServerModule(const host::HostRef<host::IClient>& AClient)
    : TServerModule(AClient, "Tessaly") {
    GetCommandLauncher().RegisterCommand("PCBLibCreate", &ExecutePCBLibCreate, nullptr);
    GetCommandLauncher().RegisterCommand("BatchPCBLibCreate", &ExecuteBatchPCBLibCreate, nullptr);
}

TTessalyServerModule::~TTessalyServerModule() {
    BeforeDestruction();
    // A module made later has already replaced the pointer, so it is cleared only when it still
    // names this one.
    if (gModuleInstance == this) gModuleInstance = nullptr;
}

host::HostRef<host::IServerDocument> TTessalyServerModule::CreateServerDocument(const std::string&,
                                                                                const std::string&) {
    return {};
}

TTessalyServerModule* ServerModuleInstance() { return gModuleInstance; }

void SetServerModuleMakerForTesting(TServerModuleMaker Maker) {
    gServerModuleMaker = Maker != nullptr ? Maker : &MakeServerModule;
}

}  // namespace tessaly

extern "C" int32_t PluginFactory(const tessaly::host::HostRef<tessaly::host::IClient>* AClient,
                                 tessaly::host::HostRef<tessaly::host::IServerModule>* Module) {
    using namespace tessaly;
    try {
        if (Module == nullptr) return host::E_UNEXPECTED_CODE;
        // Emptied first, so Module stays empty on each failure return below.
        Module->Reset();
        std::shared_ptr<TTessalyServerModule> Created =
            gServerModuleMaker(AClient != nullptr ? *AClient : host::HostRef<host::IClient>());
        if (!Created) return host::E_UNEXPECTED_CODE;
        gModuleInstance = Created.get();
        *Module = host::HostRef<host::IServerModule>(Created);
        return host::S_OK_CODE;
    } catch (...) {
        return host::E_UNEXPECTED_CODE;
    }
}
