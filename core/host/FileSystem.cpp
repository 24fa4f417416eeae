#include "core/host/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace tessaly {

namespace fs = std::filesystem;

bool FileExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_regular_file(Path, Error);
}

bool FolderExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_directory(Path, Error);
}

bool PathTaken(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::exists(fs::symlink_status(Path, Error));
}

}  // namespace tessaly
