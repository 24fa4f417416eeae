// The plug-in's server module and its factory export, the only symbol the host looks up.
#pragma once

#include <cstdint>

#include "host/api/Client.h"
#include "shell/framework/ServerModule.h"

namespace tessaly {

// The server module "Tessaly" with the commands "PCBLibCreate" and "BatchPCBLibCreate".
class TTessalyServerModule : public TServerModule {
public:
    explicit TTessalyServerModule(const host::HostRef<host::IClient>& AClient);
    ~TTessalyServerModule() override;

protected:
    // The plug-in makes no documents of its own.
    host::HostRef<host::IServerDocument> CreateServerDocument(const std::string& AKind,
                                                              const std::string& AFileName) override;
};

// The module that PluginFactory made; null once it is gone.
TTessalyServerModule* ServerModuleInstance();

}  // namespace tessaly

extern "C" {
// Makes the plug-in's server module for the host's client. Answers 0, or 0x8000FFFF with Module
// empty when the module cannot be made; nothing is raised into the host.
__attribute__((visibility("default"))) int32_t PluginFactory(
    const tessaly::host::HostRef<tessaly::host::IClient>* AClient,
    tessaly::host::HostRef<tessaly::host::IServerModule>* Module);
}
