#include "batch/controllers/GeneratorControllerFactory.h"

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

std::vector<TGeneratorControllerClassEntry>& Table() {
    static std::vector<TGeneratorControllerClassEntry> Entries;
    return Entries;
}

const TGeneratorControllerClassEntry* FindEntry(std::string_view APackageType) {
    for (const TGeneratorControllerClassEntry& Entry : Table())
        if (SameText(Entry.PackageType, APackageType)) return &Entry;
    return nullptr;
}

}  // namespace

void RegisterGeneratorControllerClass(std::string_view APackageType, TGeneratorControllerClass AClass) {
    if (AClass == nullptr || FindEntry(APackageType) != nullptr) return;
    Table().push_back({UpperCase(APackageType), AClass});
}

void ClearGeneratorControllerClasses() { Table().clear(); }

const std::vector<TGeneratorControllerClassEntry>& GeneratorControllerClasses() { return Table(); }

std::unique_ptr<TGeneratorController> CreateGeneratorController(TMessageManager* AMessageManager,
                                                                std::string_view APackageType) {
    const std::string Key = UpperCase(APackageType);
    if (const TGeneratorControllerClassEntry* Entry = FindEntry(Key))
        return Entry->GeneratorControllerClass();
    if (AMessageManager)
        AMessageManager->AddFatalError("Unsupported package type \"" + Key + "\"",
                                       cMessageID_UnsupportedPackageType);
    return nullptr;
}

}  // namespace tessaly
