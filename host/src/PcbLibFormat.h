// The PcbLib file format of the substitute host: a versioned text format, described in
// docs/pcblib-format.md. Saving is atomic; loading refuses foreign, truncated and newer files.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

inline constexpr const char* cPcbLibMagic = "TESSALY-PCBLIB";
// The versions this host reads. It writes the lowest that holds the library: 2 only when a body
// holds a STEP model, so libraries without one stay readable by hosts that know only version 1.
inline constexpr int cPcbLibFirstVersion = 1;
inline constexpr int cPcbLibVersion = 2;

// The file text of a library.
std::string PcbLibToText(TLibrary& Library);

// A library from a file text. Raises HostError naming FileName when the text is not ours, of
// another version, truncated or malformed.
std::shared_ptr<TLibrary> PcbLibFromText(const std::string& Text, const std::string& FileName);

// Writes the library to Path through a temporary file in the same folder; raises HostError
// naming the file and leaves an existing file as it was when anything fails.
void SavePcbLibFile(TLibrary& Library, const std::string& Path);

// Reads a library file; its board takes the normalised path as its file name. Raises HostError
// naming the file. Never writes.
std::shared_ptr<TLibrary> LoadPcbLibFile(const std::string& Path);

// One primitive as its file line ("PAD layer=1 ..."): the canonical text that comparisons use.
std::string PrimitiveToLine(TPrimitive& Primitive);

// The readable listing of `tessaly-host --show`: every component with its pattern, description,
// height and primitives, coordinates also in millimetres.
void WriteLibraryListing(TLibrary& Library, std::ostream& Out);

}  // namespace tessaly::hostimpl
