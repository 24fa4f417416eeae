// Folder and file-name texts: trailing separators, file-name cleaning, unique model file names,
// the temporary folder, and shortening a path for display (the plug-in's own folder is
// ModuleFolder, core/host/HostUtil.h). "/" separates folders;
// texts that come from outside may also use "\".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// Path with "/" appended, unless it is empty or already ends with "/" or "\".
std::string AddTrailingBackslash(std::string_view Path);

// Name with each of " * / : < > ? \ | replaced by "_"; every other character stays.
std::string MakeValidFileName(std::string_view Name);

// The user's temporary folder with a trailing "/"; empty when the system does not give one.
std::string GetTempFolder();

// Folder + Name + Ext when no such file exists, else the first free of Folder + Name + " (1)" +
// Ext, " (2)" ... Ext includes its dot (".step"). An empty Folder means the current folder.
std::string GetUniqueFileName(std::string_view Folder, std::string_view Name, std::string_view Ext);

// Ch + Text unless Text is empty or already starts with Ch.
std::string IncludeLeadingChar(std::string_view Text, char Ch);

// Drops the first folder of a folder text that ends with Sep, marking the cut with "..." + Sep:
// "a/b/" -> ".../b/", ".../b/" -> ".../", ".../" -> "", "/a/b/" -> "/.../b/", "/" -> "".
void ElideFirstFolder(std::string& Dir, char Sep);

// Measures a text in pixels on the display that shows it.
using TTextWidthFunction = std::function<int(std::string_view)>;

// Replaces leading folders by "..." until the path fits MaxWidth pixels, keeping the drive and
// the file name longest: "C:\a\b\f.txt" -> "C:\...\b\f.txt" -> "C:\...\f.txt" -> "...\f.txt" ->
// "f.txt". Uses "\" when Path holds one, else "/". A path without a separator after its first
// character is returned unchanged.
std::string ShortenPathToWidth(std::string_view Path, const TTextWidthFunction& TextWidth, int MaxWidth);

// Cleans a file name from outside input (a footprint name, a library name): MakeValidFileName,
// control characters (below 0x20, and 0x7F) also replaced by "_", then refused (empty answer) when
// the result is empty, "." or "..", or holds a NUL character.
std::optional<std::string> SafeFileName(std::string_view Name);

// A relative folder or file path from outside input (a package list's library or manufacturer
// value), made safe to put under an output folder: split at "/" and "\", each component cleaned
// as SafeFileName cleans a name, empty and "." components dropped, joined with "/". Refused (empty
// answer) for an absolute path ("/x", "\x", "\\server"), a drive prefix ("C:"), any ".."
// component, a NUL character, or nothing left.
std::optional<std::string> SafeRelativePath(std::string_view Text);

}  // namespace tessaly
