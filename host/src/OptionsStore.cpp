/*
 * Keeps typed option values per storage name in a small text file. TOptionsManager creates one
 * TOptionsStorage per name on first use. The readers and writers it hands out share that storage,
 * so a value written is seen by any reader at once. A storage loads its file when made and holds
 * values by section and name in sorted maps; only a real change marks it dirty. Flush rewrites the
 * whole file. Writers flush when released and the manager flushes all on destruction, printing
 * errors rather than raising them there.
 */
#include "host/src/OptionsStore.h"

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "host/api/HostRef.h"
#include "host/src/HostSupport.h"
#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

using host::HostError;
using host::HostRef;

namespace {

constexpr const char* cOptionsMagic = "TESSALY-OPTIONS 1";

const char* TypeKeyword(TStoredValue::TType Type) {
    switch (Type) {
        case TStoredValue::eDouble:
            return "double";
        case TStoredValue::eInteger:
            return "integer";
        case TStoredValue::eBoolean:
            return "boolean";
        case TStoredValue::eString:
            break;
    }
    return "string";
}

// A storage name as a file name: anything but letters, digits, "-", "_" and "." becomes "_".
std::string StorageFileName(const std::string& Folder, const std::string& StorageName) {
    std::string name;
    for (char ch : StorageName) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '_' || ch == '.';
        name += plain ? ch : '_';
    }
    if (name.empty() || name.front() == '.') name.insert(0, "_");
    return Folder + "/" + name + ".options";
}

// Skips blanks, then reads one quoted text starting at Pos and advances Pos past it. The result is
// empty when the text there does not unquote.
std::optional<std::string> ReadQuoted(std::string_view Line, size_t& Pos) {
    while (Pos < Line.size() && Line[Pos] == ' ') ++Pos;
    return UnquoteText(Line, Pos);
}

}  // namespace

TOptionsStorage::TOptionsStorage(std::string FileName) : FFileName(std::move(FileName)) { Load(); }

void TOptionsStorage::Load() {
    auto text = ReadWholeFile(FFileName);
    // A file that cannot be read leaves the storage empty, so every read answers its default.
    if (!text) return;
    std::string_view rest(*text);
    std::string section;
    bool first = true;
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        // A trailing CR is dropped, so files with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            // The first line must be the magic exactly; otherwise nothing of the file is taken.
            if (line != cOptionsMagic) {
                std::cerr << "tessaly-host: ignoring the options file \"" << FFileName
                          << "\": it is not a Tessaly options file\n";
                return;
            }
            continue;
        }
        if (line.empty()) continue;
        size_t space = line.find(' ');
        const std::string_view keyword = line.substr(0, space);
        size_t pos = space == std::string_view::npos ? line.size() : space;
        auto name = ReadQuoted(line, pos);
        if (!name) continue;  // a damaged line loses only its own value
        // Values that come before any section line go into the section named by the empty string.
        if (keyword == "section") {
            section = *name;
            continue;
        }
        TStoredValue value;
        // An unknown type keyword drops the line, just as a damaged name does.
        if (keyword == "double")
            value.Type = TStoredValue::eDouble;
        else if (keyword == "integer")
            value.Type = TStoredValue::eInteger;
        else if (keyword == "boolean")
            value.Type = TStoredValue::eBoolean;
        else if (keyword == "string")
            value.Type = TStoredValue::eString;
        else
            continue;
        if (value.Type == TStoredValue::eString) {
            auto text = ReadQuoted(line, pos);
            if (!text) continue;
            value.Text = *text;
        } else {
            while (pos < line.size() && line[pos] == ' ') ++pos;
            // Types other than string keep the rest of the line unchecked; a bad number only falls
            // back to the default when it is read.
            value.Text = std::string(line.substr(pos));
        }
        // A name given twice in one section keeps the value of its last line.
        FSections[section][*name] = value;
    }
}

const TStoredValue* TOptionsStorage::Find(const std::string& Section, const std::string& Name) const {
    auto s = FSections.find(Section);
    if (s == FSections.end()) return nullptr;
    auto v = s->second.find(Name);
    return v == s->second.end() ? nullptr : &v->second;
}

void TOptionsStorage::Set(const std::string& Section, const std::string& Name, TStoredValue Value) {
    auto& values = FSections[Section];
    auto it = values.find(Name);
    // Writing the same type and text again leaves FDirty alone, so Flush does not rewrite an
    // unchanged file.
    if (it != values.end() && it->second.Type == Value.Type && it->second.Text == Value.Text) return;
    values[Name] = std::move(Value);
    FDirty = true;
}

void TOptionsStorage::Flush() {
    if (!FDirty) return;
    // Sections and names come out in std::map order, sorted by byte, not in the order they were
    // set or read.
    std::string text = std::string(cOptionsMagic) + "\n";
    for (const auto& [section, values] : FSections) {
        text += "section " + QuoteText(section) + "\n";
        for (const auto& [name, value] : values) {
            text += std::string(TypeKeyword(value.Type)) + " " + QuoteText(name) + " ";
            text += value.Type == TStoredValue::eString ? QuoteText(value.Text) : value.Text;
            text += "\n";
        }
    }
    std::error_code ec;
    const std::string folder = FFileName.substr(0, FFileName.rfind('/'));
    // Errors making the folder are ignored here; a folder that is still missing makes
    // WriteFileAtomically fail instead.
    std::filesystem::create_directories(folder, ec);
    WriteFileAtomically(FFileName, text);
    // FDirty is cleared only once the write has returned, so a write that throws leaves the
    // storage dirty for the next Flush.
    FDirty = false;
}

namespace {

class TOptionsReader : public host::IOptionsReader {
public:
    explicit TOptionsReader(std::shared_ptr<TOptionsStorage> Storage) : FStorage(std::move(Storage)) {}

    double ReadDouble(const std::string& Section, const std::string& Name, double Default) override {
        const TStoredValue* v = FStorage->Find(Section, Name);
        if (!v) return Default;
        // Stored text that is not a number gives Default, whatever type it was written as.
        return TextToDouble(v->Text).value_or(Default);
    }
    int32_t ReadInteger(const std::string& Section, const std::string& Name, int32_t Default) override {
        const TStoredValue* v = FStorage->Find(Section, Name);
        if (!v) return Default;
        // Takes integer text within int32, or a whole number in double form. "3.0" gives 3, while
        // "3.5" and "5000000000" give Default.
        if (auto i = TextToInteger(v->Text); i && *i >= INT32_MIN && *i <= INT32_MAX)
            return static_cast<int32_t>(*i);
        if (auto d = TextToDouble(v->Text); d && std::trunc(*d) == *d && *d >= INT32_MIN && *d <= INT32_MAX)
            return static_cast<int32_t>(*d);
        return Default;
    }
    bool ReadBoolean(const std::string& Section, const std::string& Name, bool Default) override {
        const TStoredValue* v = FStorage->Find(Section, Name);
        if (!v) return Default;
        // Any nonzero number is true, so the "-1" that WriteBoolean stores reads as true. Failing
        // a number, the texts true and false are compared with SameTextAscii.
        if (auto i = TextToInteger(v->Text)) return *i != 0;
        if (auto d = TextToDouble(v->Text)) return *d != 0;
        if (SameTextAscii(v->Text, "true")) return true;
        if (SameTextAscii(v->Text, "false")) return false;
        return Default;
    }
    std::string ReadString(const std::string& Section, const std::string& Name,
                           const std::string& Default) override {
        const TStoredValue* v = FStorage->Find(Section, Name);
        // The stored text comes back whatever type it was written as.
        return v ? v->Text : Default;
    }

private:
    std::shared_ptr<TOptionsStorage> FStorage;
};

class TOptionsWriter : public host::IOptionsWriter {
public:
    explicit TOptionsWriter(std::shared_ptr<TOptionsStorage> Storage) : FStorage(std::move(Storage)) {}
    // Errors are printed, not raised: an exception leaving a destructor would end the program.
    ~TOptionsWriter() override {
        // Written when the writer goes, so a run that exports many values writes the file once.
        try {
            FStorage->Flush();
        } catch (const std::exception& e) {
            std::cerr << "tessaly-host: " << e.what() << "\n";
        }
    }

    void WriteDouble(const std::string& Section, const std::string& Name, double Value) override {
        FStorage->Set(Section, Name, {TStoredValue::eDouble, DoubleToText(Value)});
    }
    void WriteInteger(const std::string& Section, const std::string& Name, int32_t Value) override {
        FStorage->Set(Section, Name, {TStoredValue::eInteger, std::to_string(Value)});
    }
    void WriteBoolean(const std::string& Section, const std::string& Name, bool Value) override {
        FStorage->Set(Section, Name, {TStoredValue::eBoolean, Value ? "-1" : "0"});
    }
    void WriteString(const std::string& Section, const std::string& Name, const std::string& Value) override {
        FStorage->Set(Section, Name, {TStoredValue::eString, Value});
    }

private:
    std::shared_ptr<TOptionsStorage> FStorage;
};

}  // namespace

TOptionsManager::TOptionsManager(std::string Folder) : FFolder(std::move(Folder)) {}

TOptionsManager::~TOptionsManager() {
    try {
        FlushAll();
    } catch (const std::exception& e) {
        std::cerr << "tessaly-host: " << e.what() << "\n";
    }
}

// Keeps one storage per name for the manager's life, so every reader and writer of that name
// shares its values. The file is read only when the name is first asked for.
std::shared_ptr<TOptionsStorage> TOptionsManager::Storage(const std::string& StorageName) {
    auto& slot = FStorages[StorageName];
    if (!slot) slot = std::make_shared<TOptionsStorage>(StorageFileName(FFolder, StorageName));
    return slot;
}

HostRef<host::IOptionsReader> TOptionsManager::GetOptionsReader(const std::string& StorageName,
                                                                const std::string&) {
    // OldSettingsPath is not used; values come only from this store.
    return Ref(std::make_shared<TOptionsReader>(Storage(StorageName)));
}

HostRef<host::IOptionsWriter> TOptionsManager::GetOptionsWriter(const std::string& StorageName) {
    return Ref(std::make_shared<TOptionsWriter>(Storage(StorageName)));
}

void TOptionsManager::FlushAll() {
    // Storages without changes skip their write. The first Flush that throws ends the loop,
    // leaving the storages after it unflushed.
    for (auto& [name, storage] : FStorages) storage->Flush();
}

}  // namespace tessaly::hostimpl
