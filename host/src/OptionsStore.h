// The host's options store: one text file per storage name in the configuration folder, typed
// values by section and name. Values written through a writer are seen at once by every reader of
// the same manager, and by the next run once the writer is released (or Flush is called).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api/Options.h"

namespace tessaly::hostimpl {

struct TStoredValue {
    enum TType { eDouble, eInteger, eBoolean, eString } Type = eString;
    std::string Text;  // exact text: doubles in their shortest exact form, booleans -1 or 0
};

// The values of one storage name, mirrored in the file <folder>/<storage name>.options.
class TOptionsStorage {
public:
    TOptionsStorage(std::string FileName);
    const TStoredValue* Find(const std::string& Section, const std::string& Name) const;
    void Set(const std::string& Section, const std::string& Name, TStoredValue Value);
    // Writes the file when something changed; raises HostError naming it when that fails.
    void Flush();
    const std::string& FileName() const { return FFileName; }

private:
    void Load();
    std::string FFileName;
    std::map<std::string, std::map<std::string, TStoredValue>> FSections;
    bool FDirty = false;
};

class TOptionsManager : public host::IOptionsManager {
public:
    explicit TOptionsManager(std::string Folder);
    ~TOptionsManager() override;
    host::HostRef<host::IOptionsReader> GetOptionsReader(const std::string& StorageName,
                                                         const std::string& OldSettingsPath) override;
    host::HostRef<host::IOptionsWriter> GetOptionsWriter(const std::string& StorageName) override;

    std::shared_ptr<TOptionsStorage> Storage(const std::string& StorageName);
    void FlushAll();
    const std::string& Folder() const { return FFolder; }

private:
    std::string FFolder;
    std::map<std::string, std::shared_ptr<TOptionsStorage>> FStorages;
};

// The storage name of the host's own settings (analytics switch, default templates).
inline constexpr const char* cHostStorageName = "TessalyHost";

}  // namespace tessaly::hostimpl
