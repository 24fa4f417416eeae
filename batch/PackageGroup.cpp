/*
 * Keeps one library's accepted rows as entries in a deque, each with its footprint name, its
 * source, and either the row itself or only its report label. The package number is copied out of
 * the row at construction. Entries are reached by a bounds-checked index, and Clear frees the
 * whole store.
 */
#include "batch/PackageGroup.h"

#include <utility>

namespace tessaly {

TPackageInfo::TPackageInfo(std::string AFootprintName, std::shared_ptr<const TPackageSource> ASource,
                           TPackage&& APackage)
    : FootprintName(std::move(AFootprintName)),
      FSource(std::move(ASource)),
      FPackageOrLabel(std::move(APackage)),
      FPackageNumber(std::get<TPackage>(FPackageOrLabel).PackageNumber()) {}

const std::string& TPackageInfo::ReportLabel() const {
    static const std::string cNone;
    const std::string* Label = std::get_if<std::string>(&FPackageOrLabel);
    // While the entry still holds its row, the label is empty.
    return Label != nullptr ? *Label : cNone;
}

void TPackageGroup::AddPackageInfo(std::string AFootprintName, std::shared_ptr<const TPackageSource> ASource,
                                   std::unique_ptr<TPackage> APackage) {
    // APackage must be non-null; its row is moved out, and the pointer keeps only the moved-from
    // object.
    FPackageInfoList.emplace_back(std::move(AFootprintName), std::move(ASource), std::move(*APackage));
}

const TPackageInfo* TPackageGroup::GetPackageInfo(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= PackageInfoCount()) return nullptr;
    return &FPackageInfoList[static_cast<size_t>(AIndex)];
}

TPackageInfo* TPackageGroup::GetPackageInfo(int32_t AIndex) {
    return const_cast<TPackageInfo*>(std::as_const(*this).GetPackageInfo(AIndex));
}

// Swapping with an empty deque gives back its memory, which clear() need not do.
void TPackageGroup::Clear() { std::deque<TPackageInfo>().swap(FPackageInfoList); }

}  // namespace tessaly
