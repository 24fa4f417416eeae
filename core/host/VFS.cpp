/*
 * Binds the host's VFS entry points by name from the process's global symbols. Each address, or
 * null when no such symbol is found, goes into a table that runs parallel to the name list. The
 * wrappers cast their slot to the matching procedure type and do nothing, or answer false, while
 * it is null. ClearVFSEntryPoints empties the table again.
 */
#include "core/host/VFS.h"

#include <dlfcn.h>

#include <array>

namespace tessaly {

namespace {

constexpr std::array<const char*, 79> cEntryPointNames = {
    "VFSAPI_VFS_MapVirtualDrive",
    "VFSAPI_VFS_UnMapVirtualDrive",
    "VFSAPI_VFS_RenameVirtualDrive",
    "VFSAPI_VFS_GetMappedDriveCount",
    "VFSAPI_VFS_GetMappedDriveName",
    "VFSAPI_VFSAssign",
    "VFSAPI_VFSAssignFile",
    "VFSAPI_VFSCloseFile",
    "VFSAPI_VFS_Reset",
    "VFSAPI_VFS_Rewrite",
    "VFSAPI_VFS_Truncate",
    "VFSAPI_VFS_Seek",
    "VFSAPI_VFSBlockRead",
    "VFSAPI_VFSBlockWrite",
    "VFSAPI_VFS_EOF",
    "VFSAPI_VFS_FilePos",
    "VFSAPI_VFS_FileSize",
    "VFSAPI_VFS_IOResult",
    "VFSAPI_VFS_CreateDir",
    "VFSAPI_VFSCreateFile",
    "VFSAPI_VFS_DeleteDir",
    "VFSAPI_VFS_DeleteFile",
    "VFSAPI_VFS_RenameFile",
    "VFSAPI_CopyFileToVFSFile",
    "VFSAPI_CopyVFSFileToFile",
    "VFSAPI_VFS_ExportToFile",
    "VFSAPI_VFS_ImportFile",
    "VFSAPI_VFS_ChangeFileName",
    "VFSAPI_VFS_MakeShortCut",
    "VFSAPI_VFS_CopyFile",
    "VFSAPI_VFS_CopyLink",
    "VFSAPI_VFS_MoveFile",
    "VFSAPI_VFS_MakePath",
    "VFSAPI_VFS_DirectoryExists",
    "VFSAPI_VFS_IsValidPath",
    "VFSAPI_VFS_FileExists",
    "VFSAPI_VFS_IsVFSFileName",
    "VFSAPI_VFS_IsNullAddress",
    "VFSAPI_VFS_FileSizeByName",
    "VFSAPI_VFS_GetExternalPathForDrive",
    "VFSAPI_VFS_GetExternalPathForFile",
    "VFSAPI_VFS_GetFullPathForFile",
    "VFSAPI_VFS_GetFullPathDisplay",
    "VFSAPI_VFS_ExpandRelativePath",
    "VFSAPI_VFS_ExtractFileDir",
    "VFSAPI_VFS_ExtractFilePath",
    "VFSAPI_VFS_ExtractFileDrive",
    "VFSAPI_VFS_ExtractFileOffset",
    "VFSAPI_VFS_ExtractFileExt",
    "VFSAPI_VFS_ExtractFileName",
    "VFSAPI_VFS_ExtractRelativePath",
    "VFSAPI_VFS_PreviousFolder",
    "VFSAPI_VFS_ProcessPath",
    "VFSAPI_VFS_ResolveShortCut",
    "VFSAPI_VFS_FindClose",
    "VFSAPI_VFS_FindNext",
    "VFSAPI_VFS_FindFirst",
    "VFSAPI_VFS_StreamCreate",
    "VFSAPI_VFS_StreamDestroy",
    "VFSAPI_VFS_StreamLoadFromFile",
    "VFSAPI_VFS_StreamRead",
    "VFSAPI_VFS_StreamSaveToFile",
    "VFSAPI_VFS_StreamSeek",
    "VFSAPI_VFS_StreamSetSize",
    "VFSAPI_VFS_StreamWrite",
    "VFSAPI_VFS_GetFileAttributesByName",
    "VFSAPI_VFS_GetFileAttributesByNameNew",
    "VFSAPI_VFS_GetFileEditorName",
    "VFSAPI_VFS_RestoreFromRecycleBin",
    "VFSAPI_VFS_SetFileAttributesByName",
    "VFSAPI_VFS_SetFileEditorName",
    "VFSAPI_VFS_ExportToFileEx",
    "VFSAPI_VFS_ImportFileEx",
    "VFSAPI_VFS_CopyFileEx",
    "VFSAPI_VFS_CopyLinkEx",
    "VFSAPI_VFS_MoveFileEx",
    "VFSAPI_VFS_GetShortcutInfo",
    "VFSAPI_VFS_UpdateShortCut",
    "VFSAPI_VFS_CreateStorageDevice",
};
// These are positions in cEntryPointNames, counted from zero: slot 5 is "VFSAPI_VFSAssign" and
// slot 35 is "VFSAPI_VFS_FileExists". Reordering the names moves these slots.
constexpr int cAssign = 5;
constexpr int cFileExists = 35;

// The table is zero-filled until LoadVFSEntryPoints runs, so every wrapper sees null before
// loading.
std::array<void*, cEntryPointNames.size()> gEntryPoints{};

}  // namespace

// Every slot is looked up afresh, so a second call replaces earlier results, and a name dlsym
// cannot find leaves null.
void LoadVFSEntryPoints() {
    for (size_t Index = 0; Index < cEntryPointNames.size(); ++Index)
        gEntryPoints[Index] = dlsym(RTLD_DEFAULT, cEntryPointNames[Index]);
}

void ClearVFSEntryPoints() { gEntryPoints.fill(nullptr); }

void VFSAssign(host::TVFSTextFile& F, const std::string& FileName) {
    auto Assign = reinterpret_cast<host::TVFSAPI_VFSAssignProc>(gEntryPoints[cAssign]);
    if (Assign != nullptr) Assign(&F, FileName.c_str());
}

// A missing entry point answers false, the same as a file that does not exist.
bool VFS_FileExists(const std::string& FileName) {
    auto FileExists = reinterpret_cast<host::TVFSAPI_VFS_FileExistsProc>(gEntryPoints[cFileExists]);
    return FileExists != nullptr && FileExists(FileName.c_str());
}

// Works on the text alone. The last dot counts only when it comes after the last slash, so
// "lib/part.pcb" with ".xls" gives "lib/part.xls", while "v1.2/part" gives "v1.2/part.xls".
// Extension is appended as given, including its dot.
std::string VFS_ChangeFileExt(const std::string& FileName, const std::string& Extension) {
    const size_t Dot = FileName.rfind('.');
    const size_t Slash = FileName.rfind('/');
    if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return FileName + Extension;
    return FileName.substr(0, Dot) + Extension;
}

int VFSEntryPointCount() { return static_cast<int>(cEntryPointNames.size()); }

// at() throws std::out_of_range for an index outside the table. A negative Index becomes a huge
// size_t and is refused the same way.
const char* VFSEntryPointName(int Index) { return cEntryPointNames.at(static_cast<size_t>(Index)); }

void* VFSEntryPoint(int Index) { return gEntryPoints.at(static_cast<size_t>(Index)); }

}  // namespace tessaly
