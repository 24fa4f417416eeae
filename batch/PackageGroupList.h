// The groups of a batch run, one per target library path, in the order the second pass writes
// them: sorted by path, letter case ignored (CompareFileNames).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "batch/PackageGroup.h"
#include "core/Package.h"

namespace tessaly {

// Paths that differ only in letter case are two groups: here they are two files, and one library
// of both would take one list's rows into the other's file. Owns its groups.
class TPackageGroupList {
public:
    TPackageGroupList() = default;
    TPackageGroupList(const TPackageGroupList&) = delete;
    TPackageGroupList& operator=(const TPackageGroupList&) = delete;

    // Appends the package to the group of APcbLibName, made when new; answers whether it was new.
    // The entries of one list file and family share one copy of their names.
    bool AddPackageInfo(const std::string& APcbLibName, std::string AFootprintName,
                        std::string_view ASourceFileName, std::string_view AGeneratorPrefix,
                        std::unique_ptr<TPackage> APackage);
    void Clear();

    int32_t PackageGroupCount() const { return static_cast<int32_t>(FPackageGroups.size()); }
    int32_t GetPackageGroupCount() const { return PackageGroupCount(); }
    // The library path; empty when AIndex is outside 0..count-1.
    std::string GetPackageGroupName(int32_t AIndex) const;
    // Null when AIndex is outside 0..count-1. The list keeps ownership.
    TPackageGroup* GetPackageGroup(int32_t AIndex) const;

private:
    // Groups are found by their path and sorted once, when first asked for by index: a
    // library per footprint makes a group per row, and a sorted insertion each would cost the
    // square of the rows.
    void Sort() const;

    mutable std::vector<std::pair<std::string, std::unique_ptr<TPackageGroup>>> FPackageGroups;
    mutable std::unordered_map<std::string, size_t> FIndex;  // path -> place in FPackageGroups
    mutable bool FSorted = true;
    // The source of the last entry: a list's rows come one after the other.
    std::shared_ptr<const TPackageSource> FLastSource;
};

}  // namespace tessaly
