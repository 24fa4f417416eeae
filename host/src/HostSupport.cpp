#include "host/src/HostSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "host/api/HostRef.h"
#include "host/files/FileSystem.h"
#include "host/files/TestPoints.h"

namespace tessaly::hostimpl {

namespace fs = std::filesystem;

std::string NormalisePath(const std::string& Path) {
    std::string result = ResolvedPath(Path);
    // "a/b/" and "a/b" are one folder; keep the root "/" itself.
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}

bool RegularFileExists(const std::string& Path) {
    if (Path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(Path), ec);
}

std::optional<std::string> ReadWholeFile(const std::string& Path) {
    if (!RegularFileExists(Path)) return std::nullopt;
    std::ifstream in(Path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

namespace {

constexpr std::string_view cTemporarySuffix = cSavedCopySuffix;

// ".tsy-" + the hash of Name in hex + ".tmp".
std::string OwnTemporaryName(std::string_view Name) { return HiddenWorkingName(Name, cTemporarySuffix); }

// Removes the regular file Name of Folder when no process holds its lock.
bool RemoveIfAbandoned(int Folder, const std::string& Name) {
    int error = 0;
    return tessaly::RemoveIfAbandoned(Folder, Name, error);
}

}  // namespace

TFileTarget::TFileTarget(const std::string& Path, bool FollowLink) : FOwnsFolder(true), FPath(Path) {
    int error = 0;
    if (FollowLink) {
        std::string resolved;
        FFolder = OpenFolderOfFile(Path, FName, resolved, error).Release();
        if (FFolder >= 0) FPath = resolved;
    } else {
        const fs::path target(Path);
        FName = target.filename().string();
        const std::string folder =
            target.parent_path().empty() ? std::string(".") : target.parent_path().string();
        FFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        error = errno;
    }
    if (FFolder < 0)
        throw host::HostError("Cannot write \"" + Path + "\": " + SystemErrorText(error) +
                              " (its folder cannot be opened)");
}

TFileTarget::TFileTarget(int Folder, std::string Name, std::string Path)
    : FFolder(Folder), FName(std::move(Name)), FPath(std::move(Path)) {}

TFileTarget::TFileTarget(TFileTarget&& Other) noexcept
    : FFolder(std::exchange(Other.FFolder, -1)),
      FOwnsFolder(std::exchange(Other.FOwnsFolder, false)),
      FName(std::move(Other.FName)),
      FPath(std::move(Other.FPath)) {}

TFileTarget::~TFileTarget() {
    if (FOwnsFolder && FFolder >= 0) ::close(FFolder);
}

std::string TFileTarget::FolderPath() const {
    const std::string folder = fs::path(FPath).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::string TFileTarget::PathOf(std::string_view Name) const {
    return (fs::path(FPath).parent_path() / Name).string();
}

void WriteFileAtomically(const std::string& Path, const std::string& Content) {
    TAtomicFileWriter writer(Path);
    writer.Write(Content);
    writer.Commit();
}

bool TAtomicFileWriter::IsWorkingFileName(std::string_view Name) {
    return Name.starts_with(cWorkingFilePrefix);
}

TAtomicFileWriter::TAtomicFileWriter(const std::string& Path) : FTarget(Path) { Open(); }

TAtomicFileWriter::TAtomicFileWriter(TFileTarget Target) : FTarget(std::move(Target)) { Open(); }

TAtomicFileWriter::TAtomicFileWriter(TFileTarget Target, int File)
    : FTarget(std::move(Target)), FFile(File) {}

void TAtomicFileWriter::RefuseUnwritableTarget() const {
    struct stat old {};
    if (::fstatat(FTarget.Folder(), FTarget.Name().c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(old.st_mode))
        return;
    if (::faccessat(FTarget.Folder(), FTarget.Name().c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOSYS)
        throw host::HostError("Cannot write \"" + FTarget.Path() + "\": " + SystemErrorText(errno));
}

void TAtomicFileWriter::Open() {
    RefuseUnwritableTarget();
    const int folder = FTarget.Folder();
    // Without a name until it is whole and on the disk; locked before it has one, so that no
    // clean-up takes it for a dead writer's. Such a file is named through /proc alone.
    FFile = OpenFilesCanBeNamed() ? ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600) : -1;
    if (FFile >= 0) {
        ::flock(FFile, LOCK_EX);
        TestPoint("save-started");  // the temporary file made, nothing written into it
        return;
    }
    // A file system without nameless files, or no /proc: named from the start. A clean-up elsewhere
    // may take a new file between its creation and its lock; then another is made.
    const std::string own = OwnTemporaryName(FTarget.Name());
    const auto create = [folder](const std::string& Name) {
        return ::openat(folder, Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        FTemporary = own;
        FFile = create(own);
        if (FFile < 0 && errno == EEXIST) {
            if (RemoveIfAbandoned(folder, own)) {
                FRemovedLeftover = FTarget.PathOf(own);
                continue;
            }
            errno = EEXIST;
            for (int other = 0; other < 16 && FFile < 0 && errno == EEXIST; ++other) {
                FTemporary = RandomWorkingName();
                FFile = create(FTemporary);
            }
        }
        if (FFile < 0) {
            FTemporary.clear();
            throw host::HostError("Cannot write \"" + FTarget.Path() + "\": " + SystemErrorText(errno) +
                                  " (no temporary file in its folder)");
        }
        if (::flock(FFile, LOCK_EX) == 0 && NamesOpenFile(folder, FTemporary, FFile)) {
            TestPoint("save-started");  // the temporary file made, nothing written into it
            return;
        }
        ::close(FFile);
        FFile = -1;
    }
    FTemporary.clear();
    throw host::HostError("Cannot write \"" + FTarget.Path() + "\": its temporary file keeps disappearing");
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (FFile < 0) return;
    ::close(FFile);
    if (!FTemporary.empty()) ::unlinkat(FTarget.Folder(), FTemporary.c_str(), 0);
}

void TAtomicFileWriter::Fail(int Code) { Fail(SystemErrorText(Code)); }

void TAtomicFileWriter::Fail(const std::string& Reason) {
    if (FFile >= 0) ::close(FFile);
    FFile = -1;
    if (!FTemporary.empty()) ::unlinkat(FTarget.Folder(), FTemporary.c_str(), 0);
    FTemporary.clear();
    throw host::HostError("Cannot write \"" + FTarget.Path() + "\": " + Reason);
}

void TAtomicFileWriter::Write(std::string_view Data) {
    if (FFile < 0) throw host::HostError("Cannot write \"" + FTarget.Path() + "\": the file is closed");
    const char* data = Data.data();
    size_t left = Data.size();
    while (left > 0) {
        ssize_t written = ::write(FFile, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
}

bool TAtomicFileWriter::CopyFrom(int From, uint64_t Offset, uint64_t Bytes) {
    if (FFile < 0) throw host::HostError("Cannot write \"" + FTarget.Path() + "\": the file is closed");
    auto at = static_cast<off_t>(Offset);
    while (Bytes > 0) {
        const ssize_t copied = ::copy_file_range(From, &at, FFile, nullptr, Bytes, 0);
        if (copied > 0) {
            Bytes -= static_cast<uint64_t>(copied);
            continue;
        }
        if (copied == 0) {
            errno = 0;
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) Fail(errno);
        break;  // not between these files (another file system, an old system): read and write
    }
    std::string piece;
    while (Bytes > 0) {
        piece.resize(static_cast<size_t>(std::min<uint64_t>(Bytes, 1 << 20)));
        const ssize_t got = ::pread(From, piece.data(), piece.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = 0;
            return false;
        }
        Write(std::string_view(piece).substr(0, static_cast<size_t>(got)));
        at += got;
        Bytes -= static_cast<uint64_t>(got);
    }
    return true;
}

void TAtomicFileWriter::Finish() {
    struct stat old {};
    if (::fstatat(FTarget.Folder(), FTarget.Name().c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode)) {
        // The owner first: a change of owner clears the set-id bits that the mode then gives back.
        // Another user's file becomes this user's (EPERM), in its group where this user is in it.
        if (::fchown(FFile, old.st_uid, old.st_gid) != 0) ::fchown(FFile, static_cast<uid_t>(-1), old.st_gid);
        ::fchmod(FFile, old.st_mode & 07777);
    } else {
        // Made 0600; a new library or settings file is an ordinary user file.
        ::fchmod(FFile, NewFileMode());
    }
    // Test hook: TESSALY_TEST_KILL_AT=save-flush kills the host before the file is on the disk,
    // while it has no name.
    TestPoint("save-flush");
    if (::fsync(FFile) != 0) Fail(errno);
}

bool TAtomicFileWriter::Name() {
    if (!FTemporary.empty()) return true;  // named from the start
    const int folder = FTarget.Folder();
    const std::string own = OwnTemporaryName(FTarget.Name());
    const auto link = [&](const std::string& Name) { return NameOpenFile(FFile, folder, Name); };
    if (link(own)) {
        FTemporary = own;
        return true;
    }
    if (errno == EXDEV || !OpenFilesCanBeNamed()) return false;
    if (errno == EEXIST && RemoveIfAbandoned(folder, own)) {
        FRemovedLeftover = FTarget.PathOf(own);
        if (link(own)) {
            FTemporary = own;
            return true;
        }
    }
    // A living writer's in another process.
    errno = EEXIST;
    for (int other = 0; other < 16 && errno == EEXIST; ++other) {
        const std::string name = RandomWorkingName();
        if (link(name)) {
            FTemporary = name;
            return true;
        }
    }
    Fail(errno);
}

void TAtomicFileWriter::Rename() {
    TestPoint("save-written");  // the temporary file whole, named and on the disk, not yet in place
    // Within the one folder: neither name is followed as a link.
    if (::renameat(FTarget.Folder(), FTemporary.c_str(), FTarget.Folder(), FTarget.Name().c_str()) != 0)
        Fail(errno);
    FTemporary.clear();
    // The rename on the disk too; the file's data went there before it had its name.
    ::fsync(FTarget.Folder());
    TestPoint("save-renamed");
}

void TAtomicFileWriter::Commit() {
    if (FFile < 0) throw host::HostError("Cannot write \"" + FTarget.Path() + "\": the file is closed");
    Finish();
    if (!Name()) {
        if (!OpenFilesCanBeNamed())
            Fail("/proc is not mounted, and the file made without a name is named through it");
        Fail(EXDEV);
    }
    // Renamed while still open and locked: closed first, a save of the same file elsewhere could
    // take it for a dead save's and remove it.
    Rename();
    ::close(std::exchange(FFile, -1));
}

bool TAtomicFileWriter::CommitNameless(int File, const TFileTarget& Target, std::string& Leftover) {
    // Locked before it has a name, as a new temporary file is, so that no clean-up takes it for a
    // dead one's; unlocked once it is the file, which the caller keeps open.
    if (::flock(File, LOCK_EX) != 0) return false;
    struct TUnlock {
        int File;
        ~TUnlock() { ::flock(File, LOCK_UN); }
    } unlock{File};
    const int named = ::dup(File);  // the writer closes its own
    if (named < 0) return false;
    TAtomicFileWriter writer(TFileTarget(Target.Folder(), Target.Name(), Target.Path()), named);
    try {
        writer.RefuseUnwritableTarget();
    } catch (const host::HostError&) {
        return false;  // a writer of its own says why
    }
    writer.Finish();
    // Another file system than the folder's (or another mount of it) cannot take the name.
    if (!writer.Name()) return false;
    writer.Rename();
    ::close(std::exchange(writer.FFile, -1));
    Leftover = writer.RemovedLeftover();
    return true;
}

std::string DoubleToText(double Value) {
    std::string text;
    AppendDoubleText(text, Value);
    return text;
}

void AppendDoubleText(std::string& Out, double Value) {
    char buffer[cDoubleTextRoom];
    Out.append(buffer, PutDoubleText(buffer, Value));
}

char* PutDoubleText(char* At, double Value) {
    auto [end, ec] = std::to_chars(At, At + cDoubleTextRoom, Value);
    if (ec != std::errc()) return std::copy_n("nan", 3, At);
    return end;
}

std::optional<double> TextToDouble(std::string_view Text) {
    if (Text.empty()) return std::nullopt;
    const char* first = Text.data();
    const char* last = Text.data() + Text.size();
    bool negative = false;
    // from_chars takes no "+" and reads "-nan" only through its own sign handling.
    if (*first == '-') {
        negative = true;
        ++first;
        if (first != last && *first == '-') return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int64_t> TextToInteger(std::string_view Text) {
    if (Text.empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), value);
    if (ec != std::errc() || end != Text.data() + Text.size()) return std::nullopt;
    return value;
}

std::string CoordToMillimetreText(int64_t Coord) {
    // 1 unit = 0.0254 / 10000 mm, so Coord units = Coord * 254 / 10000 ten-thousandths of a mm.
    const bool negative = Coord < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(Coord) : static_cast<uint64_t>(Coord);
    uint64_t tenThousandths = (magnitude * 254 + 5000) / 10000;  // halves away from zero
    std::string digits = std::to_string(tenThousandths / 10000);
    std::string fraction = std::to_string(tenThousandths % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (negative && tenThousandths != 0 ? "-" : "") + digits + "." + fraction;
}

std::string ConsoleText(std::string_view Text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(Text.size());
    // A batch prints a line for every message: the plain runs between escapes go in whole.
    size_t plain = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char ch = Text[i];
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte != 0x7F) continue;
        out.append(Text.substr(plain, i - plain));
        plain = i + 1;
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    out.append(Text.substr(plain));
    return out;
}

std::string QuoteText(std::string_view Text) {
    std::string out;
    AppendQuotedText(out, Text);
    return out;
}

void AppendQuotedText(std::string& Out, std::string_view Text) {
    static const char* hex = "0123456789ABCDEF";
    Out += '"';
    for (char ch : Text) {
        const auto code = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                Out += "\\\\";
                break;
            case '"':
                Out += "\\\"";
                break;
            case '\n':
                Out += "\\n";
                break;
            case '\r':
                Out += "\\r";
                break;
            case '\t':
                Out += "\\t";
                break;
            default:
                if (code < 0x20 || code == 0x7F) {
                    Out += "\\x";
                    Out += hex[code >> 4];
                    Out += hex[code & 15];
                } else {
                    Out += ch;
                }
        }
    }
    Out += '"';
}

std::optional<std::string> UnquoteText(std::string_view Text, size_t& Pos) {
    if (Pos >= Text.size() || Text[Pos] != '"') return std::nullopt;
    std::string out;
    size_t i = Pos + 1;
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    while (i < Text.size()) {
        char ch = Text[i];
        if (ch == '"') {
            Pos = i + 1;
            return out;
        }
        if (ch == '\n' || ch == '\r') return std::nullopt;
        if (ch != '\\') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 >= Text.size()) return std::nullopt;
        char esc = Text[i + 1];
        i += 2;
        switch (esc) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                if (i + 1 >= Text.size()) return std::nullopt;
                int high = hexValue(Text[i]), low = hexValue(Text[i + 1]);
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

bool SameTextAscii(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t i = 0; i < A.size(); ++i) {
        char a = A[i], b = B[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

bool TestModeFromEnvironment() {
    const char* value = std::getenv("TESSALY_TEST_MODE");
    return value != nullptr && std::string_view(value) != "0";
}

std::string ConfigFolder() {
    if (const char* dir = std::getenv("TESSALY_CONFIG_DIR"); dir && *dir) return NormalisePath(dir);
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return NormalisePath(std::string(xdg) + "/tessaly-host");
    const char* home = std::getenv("HOME");
    return NormalisePath(std::string(home && *home ? home : ".") + "/.config/tessaly-host");
}

std::vector<std::pair<std::string, std::string>> ParameterTextPairs(std::string_view Text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    bool valueMode = false;
    size_t pairStart = 0;
    std::string name, value;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char ch = Text[i];
        if (!valueMode) {
            if (ch == '=') {
                name = std::string(Text.substr(pairStart, i - pairStart));
                value.clear();
                valueMode = true;
            } else if (ch == '|') {
                pairStart = i + 1;
            }
        } else if (ch == '|') {
            if (i + 1 < Text.size() && Text[i + 1] == '|') {
                value += '|';
                ++i;
            } else {
                pairs.emplace_back(name, value);
                valueMode = false;
                pairStart = i + 1;
            }
        } else {
            value += ch;
        }
    }
    if (valueMode) pairs.emplace_back(name, value);
    return pairs;
}

std::optional<std::string> ParameterTextValue(std::string_view Text, std::string_view Name) {
    for (auto& [name, value] : ParameterTextPairs(Text))
        if (SameTextAscii(name, Name)) return value;
    return std::nullopt;
}

}  // namespace tessaly::hostimpl
