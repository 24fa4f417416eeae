// The plug-in's two commands, as the command table calls them. The parameter text is passed by
// reference: a command answers the host by rewriting it.
#pragma once

#include <string>

#include "host/api/Client.h"

namespace tessaly {

// "PCBLibCreate": the footprint wizard.
void ExecutePCBLibCreate(const host::HostRef<host::IServerDocumentView>& AContext, std::string& AParameters);
// "BatchPCBLibCreate": footprints from package list files.
void ExecuteBatchPCBLibCreate(const host::HostRef<host::IServerDocumentView>& AContext,
                              std::string& AParameters);

}  // namespace tessaly
