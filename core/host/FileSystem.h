// What a path names on this machine's file system, asked the same way everywhere. Errors of the
// file system (no permission, a broken path) answer false, never raise.
#pragma once

#include <string>

namespace tessaly {

// A regular file, or a link to one, exists at Path; false for an empty path and for a folder.
bool FileExists(const std::string& Path);
// A folder, or a link to one, exists at Path; false for an empty path.
bool FolderExists(const std::string& Path);
// Anything stands at Path, a dangling link included: writing there would not make a new file.
bool PathTaken(const std::string& Path);

}  // namespace tessaly
