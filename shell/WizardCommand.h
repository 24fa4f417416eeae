// "PCBLibCreate": the footprint wizard, shown modally in the host's process.
#pragma once

#include <functional>
#include <string>

#include "host/api/Client.h"

namespace tessaly {

// Shows the wizard; answers True only when it closed with OK and wrote a footprint.
using TRunWizard =
    std::function<bool(const std::string& TargetFileName, bool ReplaceCurrentComponent, bool NeedSave)>;

// Reads "TargetFileName", "ReplaceCurrentComponent" and "NeedSave", runs the wizard and, when a
// target file name was given, answers "Result" in AParameters.
void RunPCBLibCreate(std::string& AParameters, const TRunWizard& RunWizard);

// The command procedure: starts the PCB server and shows the wizard dialog, making a Qt
// application when the host has none. Without a display a user could see (none, or the offscreen
// or minimal platform) it says so on the Messages panel and raises instead.
void ExecutePCBLibCreateWizard(const host::HostRef<host::IServerDocumentView>& AContext,
                               std::string& AParameters);

}  // namespace tessaly
