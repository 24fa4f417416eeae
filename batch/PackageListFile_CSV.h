// Comma-separated package lists (".CSV").
//
// The encoding comes from a byte-order mark (UTF-8, UTF-16 little or big endian); without one the
// text is taken as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise, the code page that
// spreadsheet programs write CSV files in. Lines end at CR LF, LF or CR. Line 1's first value is the
// package type, line 2 holds the field names, and every further line is one package, numbered from
// 1 (the line number less 2); an empty line is a package with no values. A value is read within its
// line: a quoted value that holds a line break (a spreadsheet cell of two lines) and closes on a
// later line makes no package of its lines, which are refused rows naming the lines and the field
// (in the first two lines, it refuses the file), and the rows after them keep their numbers.
//
// A text holding control characters other than tabs is refused as binary, as is text that breaks
// the encoding its byte-order mark declares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/PackageListFile_BaseType.h"

namespace tessaly {

class TPackageListFile_CSV : public TPackageListFile {
public:
    bool LoadFromFile(TMessageManager* AMessageManager, const std::string& AFileName) override;
    bool GetState_PackageTypeFromFile(TMessageManager* AMessageManager, const std::string& AFileName,
                                      std::string& APackageType) override;

    // The values of one line, at most AMaxValues of them. Split at commas only; nothing is trimmed.
    // A value that begins with a double quote runs to its closing quote and may hold commas, "" in
    // it stands for one quote, and any text between the closing quote and the next comma is kept
    // as it stands; a quote that never closes runs to the end of the line. A comma at the end adds
    // an empty last value; an empty line has no values.
    static std::vector<std::string> SplitValues(std::string_view ALine, size_t AMaxValues);
    // The same into AValues, whose strings are reused: a list's rows then take no allocation each.
    // Answers where the values past AMaxValues begin in ALine, or npos when the line has no more.
    static size_t SplitValues(std::string_view ALine, size_t AMaxValues, std::vector<std::string>& AValues);
    // How many of a line's values come up to its last one that is not blank: 0 when all are blank.
    static size_t ValuesUpToLastNonBlank(std::string_view ALine);

    // A list file's text and its lines. A file in Windows-1252 is kept as it was read, and each line
    // is decoded as it is read: a decoded copy of the whole file, up to three bytes a byte, would be
    // built while the file is still held, and cost several times what its rows may take.
    struct TText {
        std::string Bytes;                    // UTF-8, or the file's bytes where Windows1252
        std::vector<std::string_view> Lines;  // views of Bytes, without their line breaks
        bool Windows1252 = false;
        // Line AIndex as UTF-8: a view of Bytes, or of ABuffer, where it is decoded.
        std::string_view Line(size_t AIndex, std::string& ABuffer) const;
    };

    // The file's text and its lines into AText: at most AMaxLines of them; with ARefuseMore, a file
    // of more lines raises TPackageListFileError, as a list too large for memory. Raises
    // TPackageListFileError on any read, encoding or binary-content failure (the text names the file
    // and the line).
    static void ReadLines(const std::string& AFileName, size_t AMaxLines, bool ARefuseMore, TText& AText);
};

}  // namespace tessaly
