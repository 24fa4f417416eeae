#include "batch/PackageGroupList.h"

#include <algorithm>

#include "core/base/NumberText.h"

namespace tessaly {

void TPackageGroupList::AddPackageInfo(const std::string& APcbLibName, std::string AFootprintName,
                                       std::string ASourceFileName, std::string AGeneratorPrefix,
                                       std::unique_ptr<TPackage> APackage) {
    auto Place = std::lower_bound(
        FPackageGroups.begin(), FPackageGroups.end(), APcbLibName,
        [](const auto& Group, const std::string& Name) { return CompareText(Group.first, Name) < 0; });
    if (Place == FPackageGroups.end() || CompareText(Place->first, APcbLibName) != 0)
        Place = FPackageGroups.emplace(Place, APcbLibName, std::make_unique<TPackageGroup>());
    Place->second->AddPackageInfo(std::move(AFootprintName), std::move(ASourceFileName),
                                  std::move(AGeneratorPrefix), std::move(APackage));
}

void TPackageGroupList::Clear() { FPackageGroups.clear(); }

std::string TPackageGroupList::GetPackageGroupName(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= PackageGroupCount()) return {};
    return FPackageGroups[static_cast<size_t>(AIndex)].first;
}

TPackageGroup* TPackageGroupList::GetPackageGroup(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= PackageGroupCount()) return nullptr;
    return FPackageGroups[static_cast<size_t>(AIndex)].second.get();
}

}  // namespace tessaly
