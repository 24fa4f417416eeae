/*
 * Gathers accepted packages into groups, one per library path, and hands the groups out by index
 * in path order. AddPackageInfo finds a group through FIndex or appends a new one, and keeps
 * FSorted true only while each new path sorts after the one before it. The index getters call
 * Sort, which sorts once and rebuilds FIndex, so later additions still reach the right group.
 * Consecutive rows of one list and family share FLastSource.
 */
#include "batch/PackageGroupList.h"

#include <algorithm>

#include "core/base/TextUtil.h"

namespace tessaly {

bool TPackageGroupList::AddPackageInfo(const std::string& APcbLibName, std::string AFootprintName,
                                       std::string_view ASourceFileName, std::string_view AGeneratorPrefix,
                                       std::unique_ptr<TPackage> APackage) {
    // A new source is made only when the file or the family changes, so the rows of one list read
    // in a row share one; rows alternating between two lists make a new one at each switch.
    if (!FLastSource || FLastSource->FileName != ASourceFileName ||
        FLastSource->PackageType != AGeneratorPrefix)
        FLastSource = std::make_shared<const TPackageSource>(
            TPackageSource{std::string(ASourceFileName), std::string(AGeneratorPrefix)});
    // A new group's place is the current size, which is where emplace_back below puts it; a known
    // path keeps its place and New is false.
    const auto [Found, New] = FIndex.try_emplace(APcbLibName, FPackageGroups.size());
    if (New) {
        FPackageGroups.emplace_back(APcbLibName, std::make_unique<TPackageGroup>());
        // Order holds only while each new path compares after the last: paths "lib1", "lib2" keep
        // FSorted true, and then "lib0" clears it until Sort runs.
        FSorted =
            FPackageGroups.size() < 2 ||
            (FSorted && CompareFileNames(FPackageGroups[FPackageGroups.size() - 2].first, APcbLibName) < 0);
    }
    FPackageGroups[Found->second].second->AddPackageInfo(std::move(AFootprintName), FLastSource,
                                                         std::move(APackage));
    return New;
}

void TPackageGroupList::Sort() const {
    if (FSorted) return;
    // No two groups have one path, so the order is complete.
    std::sort(FPackageGroups.begin(), FPackageGroups.end(),
              [](const auto& A, const auto& B) { return CompareFileNames(A.first, B.first) < 0; });
    // Sorting moves the groups, so every path's place is written anew; without this, FIndex would
    // send later rows to another group.
    for (size_t Index = 0; Index < FPackageGroups.size(); ++Index)
        FIndex[FPackageGroups[Index].first] = Index;
    FSorted = true;
}

void TPackageGroupList::Clear() {
    FPackageGroups.clear();
    FIndex.clear();
    // A list with no groups counts as sorted.
    FSorted = true;
    FLastSource.reset();
}

std::string TPackageGroupList::GetPackageGroupName(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= PackageGroupCount()) return {};
    Sort();
    return FPackageGroups[static_cast<size_t>(AIndex)].first;
}

TPackageGroup* TPackageGroupList::GetPackageGroup(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= PackageGroupCount()) return nullptr;
    Sort();
    return FPackageGroups[static_cast<size_t>(AIndex)].second.get();
}

}  // namespace tessaly
