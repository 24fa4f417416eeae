// The PcbLib file format of the substitute host: a versioned text format, described in
// docs/pcblib-format.md. Saving is atomic; loading refuses foreign, truncated and newer files.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "host/src/ModelStore.h"
#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

inline constexpr const char* cPcbLibMagic = "TESSALY-PCBLIB";
// The version written; every version from the first up to it is read. Version 2 added the STEP
// model a body holds, version 3 leaves out of a primitive line what a new primitive has.
inline constexpr int cPcbLibVersion = 3;
inline constexpr int cPcbLibFirstVersion = 1;

// The file text of a library.
std::string PcbLibToText(TLibrary& Library);

// A library from a file text. Raises HostError naming FileName when the text is not ours, of
// another version, truncated or malformed, or when its models break Models' bounds.
std::shared_ptr<TLibrary> PcbLibFromText(const std::string& Text, const std::string& FileName,
                                         TModelBudget Models = {});

// Writes the library to Path through a temporary file in the same folder (for a library bound to
// Path's folder by SetState_FileFolder, in that open folder); raises HostError naming the file and
// leaves an existing file as it was when anything fails. A link at Path is followed: the file it
// names is replaced, in its own folder, and the link stays. Answers the temporary file that an
// earlier save of Path which died had left and that was removed, or empty.
std::string SavePcbLibFile(TLibrary& Library, const std::string& Path);

// The open file File holds a whole library text: its first line and its end line are there.
bool IsWholeLibraryFile(int File);

// Reads a library file; its board takes the normalised path as its file name. Raises HostError
// naming the file. Never writes.
std::shared_ptr<TLibrary> LoadPcbLibFile(const std::string& Path, const TModelBudget& Models = {});

// The lines of a library's file before its footprints: the format's and the board's.
std::string LibraryHeaderText(TLibrary& Library);
// A footprint's own file line ("FOOTPRINT pattern=... height=...", with its line feed) through Writer.
void WriteFootprintLine(TFieldWriter& Writer, TLibComponent& Component);
// The description such a line holds; raises HostError when the line is damaged.
std::string FootprintLineDescription(std::string_view Line);
// The primitives' file lines (each ending in a line feed) through Writer.
void WritePrimitiveLines(const TPrimitiveList& Primitives, TFieldWriter& Writer);
// The primitives of such lines appended to Primitives; raises HostError when a line is damaged.
void ReadPrimitiveLines(std::string_view Text, TPrimitiveList& Primitives);

// One primitive as its file line ("PAD layer=1 ..."): the canonical text that comparisons use.
std::string PrimitiveToLine(TPrimitive& Primitive);

// How `tessaly-host --show` lists a library.
enum class TListing {
    eSummary,  // one line per component: pad count, pad size, pad span, courtyard, height
    eFull,     // every component with its pattern, description, height and every primitive's fields
};

// The readable listing of `tessaly-host --show`: lengths in millimetres (the full listing adds the
// host coordinates after them), classic layers by name.
void WriteLibraryListing(TLibrary& Library, std::ostream& Out, TListing Listing = TListing::eFull);

// The name of a classic layer ("Top Layer", "Mechanical 15", "Multi-Layer"), or its number as text.
std::string ClassicLayerName(host::TV7_Layer Layer);

}  // namespace tessaly::hostimpl
