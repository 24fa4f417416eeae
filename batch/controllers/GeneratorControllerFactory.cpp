/*
 * Keeps a process-wide table of batch controller makers keyed by package type, and builds a
 * controller for a row's package type. Registration ignores null makers and types already present
 * in any letter case, so the first registration of a type stays. Creation matches without regard
 * to case; on a miss it reports a fatal error listing every registered name.
 */
#include "batch/controllers/GeneratorControllerFactory.h"

#include <algorithm>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

// A function-local static exists before its first use, so registrations made during static
// initialisation always find the table.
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
    // Stores the upper-cased key beside the caller's own spelling, which the error message lists.
    Table().push_back({UpperCase(APackageType), AClass, std::string(APackageType)});
}

void ClearGeneratorControllerClasses() { Table().clear(); }

const std::vector<TGeneratorControllerClassEntry>& GeneratorControllerClasses() { return Table(); }

std::unique_ptr<TGeneratorController> CreateGeneratorController(TMessageManager* AMessageManager,
                                                                std::string_view APackageType) {
    const std::string Key = UpperCase(APackageType);
    if (const TGeneratorControllerClassEntry* Entry = FindEntry(Key))
        return Entry->GeneratorControllerClass();
    if (AMessageManager) {
        // The user's first cell is most likely a misspelt family: name the ones there are.
        std::vector<std::string> Names;
        for (const TGeneratorControllerClassEntry& Entry : Table()) Names.push_back(Entry.Name);
        std::sort(Names.begin(), Names.end(),
                  [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
        std::string Text = "Unsupported package type " + QuotedValue(Key);
        // With "QFP" and "SOIC" registered, the text ends: the first cell names the family, one of
        // "QFP", "SOIC".
        for (size_t I = 0; I < Names.size(); ++I)
            Text += (I == 0 ? "; the first cell names the family, one of \"" : ", \"") + Names[I] + "\"";
        AMessageManager->AddFatalError(Text, cMessageID_UnsupportedPackageType);
    }
    // Null is returned on a miss whether or not a message manager was given.
    return nullptr;
}

}  // namespace tessaly
