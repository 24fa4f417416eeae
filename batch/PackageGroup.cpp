#include "batch/PackageGroup.h"

#include <utility>

namespace tessaly {

void TPackageGroup::AddPackageInfo(std::string AFootprintName, std::string ASourceFileName,
                                   std::string APackageType, std::unique_ptr<TPackage> APackage) {
    FPackageInfoList.push_back(std::make_unique<TPackageInfo>(TPackageInfo{std::move(AFootprintName),
                                                                           std::move(ASourceFileName),
                                                                           std::move(APackageType),
                                                                           std::move(APackage),
                                                                           {}}));
}

TPackageInfo* TPackageGroup::GetPackageInfo(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= PackageInfoCount()) return nullptr;
    return FPackageInfoList[static_cast<size_t>(AIndex)].get();
}

void TPackageGroup::Clear() { std::vector<std::unique_ptr<TPackageInfo>>().swap(FPackageInfoList); }

}  // namespace tessaly
