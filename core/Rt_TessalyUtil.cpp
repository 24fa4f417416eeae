/*
 * Builds and cleans path texts. It appends separators, replaces reserved and control characters,
 * looks for a free file name, and shortens a display path. Shortening calls ElideFirstFolder
 * repeatedly until the width function accepts the result. SafeFileName and SafeRelativePath both
 * clean through CleanFileName. The relative-path version also splits the text at either separator
 * and refuses rooted, drive-prefixed and ".." input.
 */
#include "core/Rt_TessalyUtil.h"

#include <filesystem>
#include <system_error>

#include "core/base/TextUtil.h"
#include "host/files/FileSystem.h"

namespace tessaly {

namespace {

bool IsSeparator(char Ch) { return Ch == '/' || Ch == '\\'; }

bool Contains(std::string_view Text, char Ch) { return Text.find(Ch) != std::string_view::npos; }

// MakeValidFileName, and control characters (below 0x20, and 0x7F) replaced the same way: a name
// from outside input must not carry a line break or a terminal's escape sequence into the folder.
std::string CleanFileName(std::string_view Name) {
    std::string Result = MakeValidFileName(Name);
    for (char& Ch : Result)
        if (static_cast<unsigned char>(Ch) < 0x20 || Ch == '\x7F') Ch = '_';
    return Result;
}

}  // namespace

std::string AddTrailingBackslash(std::string_view Path) {
    std::string Result(Path);
    // A text already ending in "\" counts as terminated and gets no extra "/".
    if (!Result.empty() && !IsSeparator(Result.back())) Result += '/';
    return Result;
}

std::string MakeValidFileName(std::string_view Name) {
    std::string Result(Name);
    for (char& Ch : Result) {
        switch (Ch) {
            case '"':
            case '*':
            case '/':
            case ':':
            case '<':
            case '>':
            case '?':
            case '\\':
            case '|':
                Ch = '_';
                break;
            default:
                break;
        }
    }
    return Result;
}

std::string GetTempFolder() {
    std::error_code Error;
    const std::filesystem::path Folder = std::filesystem::temp_directory_path(Error);
    // The error_code overload reports failure without throwing. Callers treat the empty answer as
    // having no folder.
    if (Error || Folder.empty()) return {};
    return AddTrailingBackslash(Folder.string());
}

std::string GetUniqueFileName(std::string_view Folder, std::string_view Name, std::string_view Ext) {
    // An empty folder must not turn into the root folder.
    const std::string Prefix = AddTrailingBackslash(Folder) + std::string(Name);
    std::string Candidate = Prefix + std::string(Ext);
    // A dangling link counts as taken: writing through it would land somewhere else.
    for (int n = 1; PathTaken(Candidate); ++n) {
        Candidate = Prefix + " (" + std::to_string(n) + ")" + std::string(Ext);
    }
    return Candidate;
}

std::string IncludeLeadingChar(std::string_view Text, char Ch) {
    // An empty text stays empty rather than becoming Ch alone.
    if (Text.empty() || Text.front() == Ch) return std::string(Text);
    return Ch + std::string(Text);
}

void ElideFirstFolder(std::string& Dir, char Sep) {
    if (Dir.size() == 1 && Dir[0] == Sep) {
        Dir.clear();
        return;
    }
    const bool Lead = !Dir.empty() && Dir[0] == Sep;
    if (Lead) Dir.erase(0, 1);
    // Only our own marker is skipped, so a first folder named ".config" is elided like any other.
    const std::string Marker = std::string("...") + Sep;
    // Without stripping the marker, ".../b/" would cut at the marker's own separator and come back
    // unchanged. ShortenPathToWidth would then loop forever.
    if (Dir.compare(0, Marker.size(), Marker) == 0) Dir.erase(0, Marker.size());
    const size_t Cut = Dir.find(Sep);
    if (Cut != std::string::npos) {
        Dir = Marker + Dir.substr(Cut + 1);
    } else {
        Dir.clear();
    }
    if (Lead) Dir.insert(Dir.begin(), Sep);
}

std::string ShortenPathToWidth(std::string_view Path, const TTextWidthFunction& TextWidth, int MaxWidth) {
    std::string Result(Path);
    const char Sep = Contains(Path, '\\') ? '\\' : '/';
    const size_t Last = Path.rfind(Sep);
    // Last == 0 is a file directly under the root: there is no folder to elide.
    if (Last == std::string_view::npos || Last == 0) return Result;

    std::string Dir(Path.substr(0, Last + 1));
    const std::string FileName(Path.substr(Last + 1));
    std::string Drive;
    const size_t Colon = Dir.find(':');
    if (Colon != std::string::npos) {
        // Q counts characters: the drive runs through the colon and any separators after it.
        size_t Q = Colon + 1;
        while (Q + 1 < Dir.size() && Dir[Q] == Sep) ++Q;
        // For "C:\a\b\f.txt", Q stops at 3, Drive is "C:" and Dir becomes "\a\b\".
        Drive = ExcludeTrailingChar(std::string_view(Dir).substr(0, Q), Sep);
        Dir = IncludeLeadingChar(std::string_view(Dir).substr(Q), Sep);
    }

    const std::string Marker = std::string(1, Sep) + "..." + Sep;
    while (!Dir.empty() || !Drive.empty()) {
        // The width is tested before each cut, so a path that fits is returned whole. The loop
        // ends even if the bare file name is still too wide.
        if (TextWidth(Result) <= MaxWidth) break;
        // Once only the marker is left, the drive goes and the marker loses its leading separator.
        // "C:\...\f.txt" thus becomes "...\f.txt", not a rooted-looking "\...\f.txt".
        if (Dir == Marker) {
            Drive.clear();
            Dir = Marker.substr(1);
        } else if (!Dir.empty()) {
            ElideFirstFolder(Dir, Sep);
        } else {
            Drive.clear();
        }
        Result = Drive + Dir + FileName;
    }
    return Result;
}

std::optional<std::string> SafeFileName(std::string_view Name) {
    // The NUL test runs before cleaning, which would turn NUL into "_" and hide it.
    if (Contains(Name, '\0')) return std::nullopt;
    std::string Result = CleanFileName(Name);
    // "." and ".." would name the folder itself or its parent.
    if (Result.empty() || Result == "." || Result == "..") return std::nullopt;
    return Result;
}

std::optional<std::string> SafeRelativePath(std::string_view Text) {
    if (Text.empty() || IsSeparator(Text.front()) || Contains(Text, '\0')) return std::nullopt;
    const bool DriveLetter =
        (Text.front() >= 'A' && Text.front() <= 'Z') || (Text.front() >= 'a' && Text.front() <= 'z');
    // Only a letter followed by ":" is refused; a colon elsewhere is cleaned to "_".
    if (Text.size() >= 2 && DriveLetter && Text[1] == ':') return std::nullopt;

    std::string Result;
    size_t Start = 0;
    // The <= lets the empty piece after a final separator be visited and dropped. The loop exits
    // once Start passes the end.
    while (Start <= Text.size()) {
        size_t End = Start;
        while (End < Text.size() && !IsSeparator(Text[End])) ++End;
        const std::string_view Component = Text.substr(Start, End - Start);
        // ".." is tested before cleaning, since cleaning leaves dots as they are.
        if (Component == "..") return std::nullopt;
        if (!Component.empty() && Component != ".") {
            if (!Result.empty()) Result += '/';
            Result += CleanFileName(Component);
        }
        Start = End + 1;
    }
    // For example, "./." leaves nothing and is refused.
    if (Result.empty()) return std::nullopt;
    return Result;
}

}  // namespace tessaly
