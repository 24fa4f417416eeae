// Small services of the substitute host: paths, files written atomically, number texts that read
// back exactly, quoted texts, and the switches the host takes from its environment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::hostimpl {

// An absolute, lexically cleaned path ("\" taken as "/", relative names against the current folder).
// Every path the host stores or compares goes through this. Empty stays empty.
std::string NormalisePath(const std::string& Path);

bool RegularFileExists(const std::string& Path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& Path);

// Where a file is written: the file Name in the folder open as Folder, named Path in messages.
// Made from a path, it opens that path's folder once (through whatever links the path itself
// names), so that everything after is done in that one folder; made from an open folder, it works
// in that folder, which a caller may have opened without following links. Either way a folder
// swapped for a link after it was opened leads nothing elsewhere, and a name in it is never
// followed as a link once the target is made.
class TFileTarget {
public:
    // Opens the folder of Path; raises HostError naming Path when it cannot. With FollowLink, a
    // link at Path's last name is followed to the file it names (OpenFolderOfFile): that file, in
    // its own folder, is the target, and Path() its path; the link stays.
    explicit TFileTarget(const std::string& Path, bool FollowLink = false);
    // Name in Folder, which the caller keeps open while this target is used.
    TFileTarget(int Folder, std::string Name, std::string Path);
    ~TFileTarget();
    TFileTarget(TFileTarget&& Other) noexcept;
    TFileTarget(const TFileTarget&) = delete;
    TFileTarget& operator=(const TFileTarget&) = delete;
    TFileTarget& operator=(TFileTarget&&) = delete;

    int Folder() const { return FFolder; }
    const std::string& Name() const { return FName; }
    const std::string& Path() const { return FPath; }
    // The path of the folder, and of another file of it, for messages.
    std::string FolderPath() const;
    std::string PathOf(std::string_view Name) const;

private:
    int FFolder = -1;
    bool FOwnsFolder = false;
    std::string FName;
    std::string FPath;
};

// Writes Content to a new temporary file in the folder of Path and renames it over Path, so the
// old file stays whole when anything fails. Raises HostError naming Path.
void WriteFileAtomically(const std::string& Path, const std::string& Content);

// The same, piece by piece: the pieces go to the temporary file as they come, and Commit renames
// it over the target. A writer destroyed without Commit, or whose Write or Commit failed, removes
// its temporary file and leaves the target as it was. Write and Commit raise HostError naming the
// target's path.
//
// The temporary file has no name while it is written (O_TMPFILE, in the target's folder) and is
// locked (flock) from the start; Commit puts it on the disk (fsync), only then gives it its hidden
// name ".tsy-<16 hex digits>.tmp" (a hash of NAME, short whatever the length of NAME) beside the
// target, renames that over the target and puts the folder on the disk. So a process killed at any
// moment leaves nothing beside the target but in the moment between that name and the rename, and
// then a complete copy; the system drops the lock of a dead process, and a later save that finds
// such a file unlocked removes it (RemovedLeftover; a host's save removes every such leftover of
// its folder, see RemoveLeftovers). While a living writer in another process holds the hidden name,
// a random ".tsy-XXXXXX.tmp" serves instead. Where the folder's file system has no nameless files,
// or /proc, through which alone such a file is named, is not mounted, the temporary file takes its
// hidden name at once.
//
// The new file keeps the mode of the file it replaces and, where this user may give them, its
// owner and group; a new file gets the mode a plain create gives (0666 less the umask). A target
// this user may not write is refused before anything is written (EACCES), as writing it in place
// would be, although its folder would let the rename through.
class TAtomicFileWriter {
public:
    // A name of the working files of a save or of a batch (".tsy-..."), never a user's document.
    static bool IsWorkingFileName(std::string_view Name);

    explicit TAtomicFileWriter(const std::string& Path);
    explicit TAtomicFileWriter(TFileTarget Target);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    void Write(std::string_view Data);
    // Appends the bytes [Offset, Offset + Bytes) of the open file From, copied by the system from
    // file to file where it can. False when From cannot be read or holds fewer bytes; then what
    // was copied stays, errno says why (0: too few bytes) and the caller raises the error.
    bool CopyFrom(int From, uint64_t Offset, uint64_t Bytes);
    void Commit();
    // The temporary file of an earlier save of the target that died, removed as this one took its
    // name; or empty.
    const std::string& RemovedLeftover() const { return FRemovedLeftover; }

    // Makes File, open and without a name (O_TMPFILE) on the target folder's file system, the
    // target as Commit() does. False, with the target untouched, where it cannot be named there
    // (another file system) or the target may not be written; raises HostError when the disk
    // fails it. Leftover: as RemovedLeftover().
    static bool CommitNameless(int File, const TFileTarget& Target, std::string& Leftover);

private:
    // Takes File, without a name and locked, as its temporary file.
    TAtomicFileWriter(TFileTarget Target, int File);
    // Makes and locks the temporary file.
    void Open();
    // The target exists and this user may not write it: Fail()s before anything is made.
    void RefuseUnwritableTarget() const;
    // The mode, owner and group of the file it replaces, then fsync; Fail()s.
    void Finish();
    // The hidden name for the file written whole. False where the file cannot have a name in the
    // target's folder (another file system: EXDEV; no /proc); Fail()s otherwise.
    bool Name();
    // The test point "save-written", then the temporary file renamed over the target and the
    // folder put on the disk.
    void Rename();
    [[noreturn]] void Fail(int Code);
    [[noreturn]] void Fail(const std::string& Reason);
    TFileTarget FTarget;
    std::string FTemporary;  // its name in the target's folder; empty while it has none
    std::string FRemovedLeftover;
    int FFile = -1;
};

// Exact texts of doubles: the shortest decimal that reads back to the same double ("0.5", "90",
// "1.0000000000000002"). "C" locale whatever the process locale is.
std::string DoubleToText(double Value);
std::optional<double> TextToDouble(std::string_view Text);
std::optional<int64_t> TextToInteger(std::string_view Text);

// Host coordinates (1/10000 mil) as millimetres with four decimals, computed in integers: 393701 ->
// "1.0000", -196850 -> "-0.5000".
std::string CoordToMillimetreText(int64_t Coord);

// Text for the console: control characters (below 0x20, and 0x7F) written as \n, \r, \t or \xHH,
// so that a value from a list file can neither break a line nor send a terminal escape sequence.
// Everything else, UTF-8 included, passes unchanged.
std::string ConsoleText(std::string_view Text);

// A double-quoted text with \\, \", \n, \r, \t and \xHH escapes; UTF-8 passes unchanged.
std::string QuoteText(std::string_view Text);
// QuoteText(Text) appended to Out.
void AppendQuotedText(std::string& Out, std::string_view Text);
// DoubleToText(Value) appended to Out.
void AppendDoubleText(std::string& Out, double Value);
// The room DoubleToText's longest text takes ("-2.2250738585072014e-308" and a margin).
inline constexpr size_t cDoubleTextRoom = 32;
// DoubleToText(Value) written at At, which has cDoubleTextRoom bytes of room; where it ends.
char* PutDoubleText(char* At, double Value);
// Reads a quoted text starting at Text[Pos] (the opening quote); Pos moves past the closing quote.
// Empty when the text is not a well-formed quoted text.
std::optional<std::string> UnquoteText(std::string_view Text, size_t& Pos);

bool SameTextAscii(std::string_view A, std::string_view B);

// The pairs of a "Name=value|Name=value" text as the plug-in writes it: a name ends at "=", a
// value at a single "|", and "||" inside a value is one literal "|". A pair without "=" drops out.
std::vector<std::pair<std::string, std::string>> ParameterTextPairs(std::string_view Text);
// The value of the first pair named Name (ignoring ASCII case), or none.
std::optional<std::string> ParameterTextValue(std::string_view Text, std::string_view Name);

// The test switch: TESSALY_TEST_MODE set and not "0" means on (it stands in for the host's
// registry key).
bool TestModeFromEnvironment();

// Folder of the options store files: $TESSALY_CONFIG_DIR, else $XDG_CONFIG_HOME/tessaly-host,
// else ~/.config/tessaly-host.
std::string ConfigFolder();

}  // namespace tessaly::hostimpl
