// The packages that go into one library file, in the order the batch accepted them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Package.h"

namespace tessaly {

// One accepted package.
struct TPackageInfo {
    std::string FootprintName;   // chosen by the batch's naming method
    std::string SourceFileName;  // the package list file the row came from
    std::string PackageType;     // the family's generator prefix, also its controller factory key
    // The row; the batch lets it go once its footprint is made, keeping only its report label.
    std::unique_ptr<TPackage> Package;
    std::string ReportLabel;   // set when Package is let go
    int32_t ReportNumber = 0;  // the row's number, set with ReportLabel
};

// Owns its entries and their rows. Equal footprint names may occur more than once.
class TPackageGroup {
public:
    TPackageGroup() = default;
    TPackageGroup(const TPackageGroup&) = delete;
    TPackageGroup& operator=(const TPackageGroup&) = delete;

    // Appends an entry; no test for an equal name.
    void AddPackageInfo(std::string AFootprintName, std::string ASourceFileName, std::string APackageType,
                        std::unique_ptr<TPackage> APackage);
    int32_t PackageInfoCount() const { return static_cast<int32_t>(FPackageInfoList.size()); }
    // Null when AIndex is outside 0..count-1. The group keeps ownership.
    TPackageInfo* GetPackageInfo(int32_t AIndex) const;
    // Frees every entry and its row, and the room they took.
    void Clear();

private:
    std::vector<std::unique_ptr<TPackageInfo>> FPackageInfoList;
};

}  // namespace tessaly
