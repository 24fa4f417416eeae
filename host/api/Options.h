// The host's options store: typed values by section and name under a storage name.
#pragma once

#include <cstdint>
#include <string>

#include "HostRef.h"

namespace tessaly::host {

// Opened per storage name by IOptionsManager::GetOptionsReader; each read addresses a value by
// section and name and passes a Default of the same type.
class TESSALY_HOST_API IOptionsReader : public virtual IUnknownInterface {
public:
    virtual double ReadDouble(const std::string& Section, const std::string& Name, double Default) = 0;
    virtual int32_t ReadInteger(const std::string& Section, const std::string& Name, int32_t Default) = 0;
    // Any non-zero stored value reads as true.
    virtual bool ReadBoolean(const std::string& Section, const std::string& Name, bool Default) = 0;
    virtual std::string ReadString(const std::string& Section, const std::string& Name,
                                   const std::string& Default) = 0;
};

// Booleans go out as integers: true is written as -1, which ReadBoolean, taking any non-zero as
// true, reads back as true.
class TESSALY_HOST_API IOptionsWriter : public virtual IUnknownInterface {
public:
    virtual void WriteDouble(const std::string& Section, const std::string& Name, double Value) = 0;
    virtual void WriteInteger(const std::string& Section, const std::string& Name, int32_t Value) = 0;
    // Written as -1 (true) or 0.
    virtual void WriteBoolean(const std::string& Section, const std::string& Name, bool Value) = 0;
    virtual void WriteString(const std::string& Section, const std::string& Name,
                             const std::string& Value) = 0;
};

// Reader and writer are obtained separately for the same storage name; only the reader also takes
// OldSettingsPath.
class TESSALY_HOST_API IOptionsManager : public virtual IUnknownInterface {
public:
    virtual HostRef<IOptionsReader> GetOptionsReader(const std::string& StorageName,
                                                     const std::string& OldSettingsPath) = 0;
    virtual HostRef<IOptionsWriter> GetOptionsWriter(const std::string& StorageName) = 0;
};

}  // namespace tessaly::host
