// Load and unload steps of the host utilities, run by the framework's lifetime.
#pragma once

namespace tessaly {

// Looks up the host executable's export "ClientAPI_GetClientInterface".
void InitializeHostUtilUnit();
// Forgets the cached computer name, user name, process id text and client API.
void FinalizeHostUtilUnit();

}  // namespace tessaly
