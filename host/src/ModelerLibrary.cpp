/*
 * Loads the modeler shared library at most once per setting of its path, under one mutex. A
 * process-wide record keeps its function table, or the reason a load failed. LoadedModeler loads
 * and caches the outcome. ModelerUnavailableText reads the cached reason. SetModelerLibraryPath
 * clears the record so that the next LoadedModeler loads again.
 */
#include "host/src/ModelerLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "host/files/FileSystem.h"

namespace tessaly::hostimpl {

namespace {

constexpr char cModelerFileName[] = "libtessaly-modeler.so";

struct TModelerLibrary {
    std::mutex Lock;
    std::string Path;  // empty: beside the program
    bool Tried = false;
    const modeler::TModelerFunctions* Functions = nullptr;
    std::string Error;
};

// Never destroyed, and the library never closed: the kernel's own static objects outlive any
// point at which it could be.
TModelerLibrary& Library() {
    static TModelerLibrary* const Instance = new TModelerLibrary;
    return *Instance;
}

// Empty, with AProblem saying why, when the program's folder cannot be found.
std::string BesideProgram(std::string& AProblem) {
    const std::string Folder = ProgramFolder(AProblem);
    return Folder.empty() ? std::string() : Folder + "/" + cModelerFileName;
}

}  // namespace

const modeler::TModelerFunctions* LoadedModeler() {
    TModelerLibrary& L = Library();
    std::lock_guard Guard(L.Lock);
    if (L.Tried) return L.Functions;
    // Tried is set before the attempt, so a failure is remembered and not retried until the path
    // is set again.
    L.Tried = true;
    // BesideProgram writes its reason into Error when the program's folder cannot be found, and
    // ModelerUnavailableText reports that reason.
    const std::string Path = L.Path.empty() ? BesideProgram(L.Error) : L.Path;
    if (Path.empty()) return nullptr;
    // RTLD_NOW resolves every symbol at load, so a missing symbol fails here rather than in a
    // later call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded after it.
    void* Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle) {
        const char* Reason = dlerror();
        L.Error = Reason ? Reason : "cannot load " + Path;
        return nullptr;
    }
    using TEntry = const modeler::TModelerFunctions* (*)();
    // The library must export one function that returns the table; if that function is missing or
    // returns null, the handle is closed.
    const auto Entry = reinterpret_cast<TEntry>(dlsym(Handle, modeler::cModelerFunctionsSymbol));
    L.Functions = Entry ? Entry() : nullptr;
    if (!L.Functions) {
        L.Error = Path + " is not the 3D modeler (it has no " + modeler::cModelerFunctionsSymbol + ")";
        dlclose(Handle);
        return nullptr;
    }
    L.Error.clear();
    return L.Functions;
}

std::string ModelerUnavailableText() {
    TModelerLibrary& L = Library();
    std::lock_guard Guard(L.Lock);
    return "the 3D modeler is not available" + (L.Error.empty() ? std::string() : " (" + L.Error + ")");
}

void SetModelerLibraryPath(const std::string& Path) {
    TModelerLibrary& L = Library();
    std::lock_guard Guard(L.Lock);
    L.Path = Path;
    L.Tried = false;
    L.Functions = nullptr;
    L.Error.clear();
}

}  // namespace tessaly::hostimpl
