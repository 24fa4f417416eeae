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

// Writes Content to a new temporary file in the folder of Path and renames it over Path, so the
// old file stays whole when anything fails. Raises HostError naming Path.
void WriteFileAtomically(const std::string& Path, const std::string& Content);

// The same, piece by piece: the pieces go to the temporary file as they come, and Commit renames
// it over Path. A writer destroyed without Commit, or whose Write or Commit failed, removes its
// temporary file and leaves Path as it was. Write and Commit raise HostError naming Path.
//
// The temporary file of Path is ".tsy-<16 hex digits>.tmp" (a hash of Path's name): short whatever
// the length of that name, and the same for every save of Path. The writer locks it (flock) while
// it lives, and the system drops the lock when the process dies, so a later save of Path that finds
// the file unlocked removes what the dead writer left (RemovedLeftover). While a living writer in
// another process holds it, a random ".tsy-XXXXXX.tmp" serves instead.
class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(const std::string& Path);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    void Write(std::string_view Data);
    // Appends the bytes [Offset, Offset + Bytes) of the open file From, copied by the system from
    // file to file where it can. False when From cannot be read or holds fewer bytes; then what
    // was copied stays, errno says why (0: too few bytes) and the caller raises the error.
    bool CopyFrom(int From, uint64_t Offset, uint64_t Bytes);
    void Commit();
    // The temporary file of an earlier save of Path that died, removed on creation; or empty.
    const std::string& RemovedLeftover() const { return FRemovedLeftover; }

    // Makes File, open and without a name (O_TMPFILE) on Path's file system, the file Path as
    // Commit() does: on the disk, then renamed over Path. False, with Path untouched, where it
    // cannot be named there (another file system, a save of Path under way); raises HostError
    // when the disk fails it. Leftover: as RemovedLeftover().
    static bool CommitNameless(int File, const std::string& Path, std::string& Leftover);

private:
    // fsync, then the mode of an ordinary user file; Fail()s.
    void Finish();
    // The test hook's kill, then the temporary file renamed over the target.
    void Rename();
    TAtomicFileWriter() = default;
    [[noreturn]] void Fail(int Code);
    std::string FPath;
    std::string FTemporary;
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
