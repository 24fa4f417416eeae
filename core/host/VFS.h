// The host's virtual-file-system entry points, looked up by name when the library loads. Any of
// them may be missing; the two the plug-in calls then fall back as stated.
#pragma once

#include <string>

#include "host/api/Exports.h"

namespace tessaly {

// Looks up every "VFSAPI_" entry point of the host executable; a missing one stays null.
void LoadVFSEntryPoints();
// Forgets every entry point (library unload).
void ClearVFSEntryPoints();

// Binds F to FileName through the host; does nothing without the entry point.
void VFSAssign(host::TVFSTextFile& F, const std::string& FileName);
// Asks the host whether the file exists; false without the entry point.
bool VFS_FileExists(const std::string& FileName);
// FileName with its extension (from the last "." of the last component) replaced by Extension,
// which carries its own ".".
std::string VFS_ChangeFileExt(const std::string& FileName, const std::string& Extension);

// The table, in the host's order.
int VFSEntryPointCount();
const char* VFSEntryPointName(int Index);
void* VFSEntryPoint(int Index);

}  // namespace tessaly
