// The packages that go into one library file, in the order the batch accepted them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <variant>

#include "core/Package.h"

namespace tessaly {

// Where accepted rows came from: the rows of one list share it.
struct TPackageSource {
    std::string FileName;     // the package list file
    std::string PackageType;  // the family's generator prefix, also its controller factory key
};

// One accepted package. Every row of a run waits in its entry until its library's turn, so an
// entry holds the row or, once the batch has let it go, only the label the report names it by.
class TPackageInfo {
public:
    TPackageInfo(std::string AFootprintName, std::shared_ptr<const TPackageSource> ASource,
                 TPackage&& APackage);

    std::string FootprintName;  // chosen by the batch's naming method

    const std::string& SourceFileName() const { return FSource->FileName; }
    const std::string& PackageType() const { return FSource->PackageType; }
    int32_t PackageNumber() const { return FPackageNumber; }
    // The row, or null once it is let go.
    const TPackage* Package() const { return std::get_if<TPackage>(&FPackageOrLabel); }
    // Frees the row, keeping AReportLabel.
    void LetGoOfPackage(std::string AReportLabel) { FPackageOrLabel = std::move(AReportLabel); }
    // Set when the row is let go; empty before.
    const std::string& ReportLabel() const;

private:
    std::shared_ptr<const TPackageSource> FSource;
    std::variant<TPackage, std::string> FPackageOrLabel;
    int32_t FPackageNumber;
};

// Owns its entries and their rows. Equal footprint names may occur more than once.
class TPackageGroup {
public:
    TPackageGroup() = default;
    TPackageGroup(const TPackageGroup&) = delete;
    TPackageGroup& operator=(const TPackageGroup&) = delete;

    // Appends an entry with the row APackage holds; no test for an equal name.
    void AddPackageInfo(std::string AFootprintName, std::shared_ptr<const TPackageSource> ASource,
                        std::unique_ptr<TPackage> APackage);
    int32_t PackageInfoCount() const { return static_cast<int32_t>(FPackageInfoList.size()); }
    // Null when AIndex is outside 0..count-1. The group keeps ownership.
    const TPackageInfo* GetPackageInfo(int32_t AIndex) const;
    TPackageInfo* GetPackageInfo(int32_t AIndex);
    // Frees every entry and its row, and the room they took.
    void Clear();

private:
    // Entries stay where they are as others are added, and none waits in room that doubled.
    std::deque<TPackageInfo> FPackageInfoList;
};

}  // namespace tessaly
