// A zero character in an .xls cell's text: the workbook library hands texts on as C strings, which
// end at it, so such a cell would reach a package list cut short without a word.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly::xls {

struct TCellPlace {
    uint32_t Row = 0;  // from 0
    uint32_t Column = 0;
};

// The first text cell of the workbook's first worksheet that holds a zero character, found by
// reading the workbook stream of the file (Excel 97-2003) itself. None when there is none, and
// when the file is not a workbook this reading can follow: the workbook library judges that.
std::optional<TCellPlace> FindZeroCharacter(const std::string& AFileName);

}  // namespace tessaly::xls
