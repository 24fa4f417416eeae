// Excel 97-2003 workbook package lists (".XLS"), first sheet only.
//
// Cell A1 is the package type, row 2 holds the field names (a column without a name is ignored)
// and every further row that is not empty is a package numbered by its sheet row less 2, so an
// empty row leaves a gap in the numbers. A cell reads as a user sees it in the sheet: text as
// written, whole numbers without decimals, other numbers in their shortest form ("1.27", not
// "1.2700000000000000"), dates as "YYYY-MM-DD", times as "HH:MM:SS". Number formats of cells are
// not applied, and a TRUE or FALSE cell reads "1" or "0".
//
// The workbook is parsed in a short-lived child process, bounded in time, memory and output, so
// that a damaged file costs a message and never the calling process. The cells come back as they
// are read and only the rows kept are held, so memory follows what the sheet really holds, not the
// size it claims.
#pragma once

#include <string>
#include <string_view>

#include "batch/PackageListFile_BaseType.h"

namespace tessaly {

class TPackageListFile_XLS : public TPackageListFile {
public:
    bool LoadFromFile(TMessageManager* AMessageManager, const std::string& AFileName) override;
    bool GetState_PackageTypeFromFile(TMessageManager* AMessageManager, const std::string& AFileName,
                                      std::string& APackageType) override;

    // The parent's half of LoadFromFile over a stream as the child process sends it
    // (PackageListFile_XLSInternal.h); for the tests and the fuzz target.
    bool LoadFromSnapshot(TMessageManager* AMessageManager, const std::string& AFileName,
                          std::string_view AStream);

    // "A".."Z", "AA".. for a column index from 0.
    static std::string ColumnName(unsigned AColumn);

private:
    // Reads AStream, or the workbook itself through the child process when it is null.
    bool Load(TMessageManager* AMessageManager, const std::string& AFileName,
              const std::string_view* AStream);
};

}  // namespace tessaly
