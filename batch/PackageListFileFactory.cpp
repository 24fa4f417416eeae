/*
 * Keeps a table from upper-cased file extension to the function that makes a reader, and makes
 * readers from it. The two default rows are put in the first time any function here reaches the
 * table. Registration appends, and the first row for a key wins. Lookups walk the rows in
 * registration order.
 */
#include "batch/PackageListFileFactory.h"

#include "batch/PackageListFile_CSV.h"
#include "batch/PackageListFile_XLS.h"
#include "core/MessageManager.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

void AddDefaultClasses(std::vector<TPackageListFileClassEntry>& ATable) {
    ATable.push_back({".CSV", &NewPackageListFile<TPackageListFile_CSV>});
    ATable.push_back({".XLS", &NewPackageListFile<TPackageListFile_XLS>});
}

// Filled on first use rather than by a static initialiser, which a static library may drop.
std::vector<TPackageListFileClassEntry>& Table() {
    static std::vector<TPackageListFileClassEntry> Entries = [] {
        std::vector<TPackageListFileClassEntry> Defaults;
        AddDefaultClasses(Defaults);
        return Defaults;
    }();
    return Entries;
}

}  // namespace

const std::vector<TPackageListFileClassEntry>& PackageListFileClasses() { return Table(); }

void RegisterPackageListFileClass(const std::string& AExtension, TPackageListFileClass AClass) {
    // Keys are compared upper-cased, so ".csv" and ".CSV" are one key; an existing key keeps its
    // class even when AClass differs.
    const std::string Key = UpperCase(AExtension);
    for (const TPackageListFileClassEntry& Entry : Table()) {
        if (Entry.FileExtension == Key) return;
    }
    Table().push_back({Key, AClass});
}

void RegisterPackageListFileClasses() {
    // Clearing first drops every row added by RegisterPackageListFileClass, leaving just the two
    // defaults.
    Table().clear();
    AddDefaultClasses(Table());
}

void UnregisterPackageListFileClasses() { Table().clear(); }

std::unique_ptr<TPackageListFile> CreatePackageListFile(TMessageManager* AMessageManager,
                                                        const std::string& AExtension) {
    const std::string Key = UpperCase(AExtension);
    for (const TPackageListFileClassEntry& Entry : Table()) {
        // A row whose class is null makes no reader, and the search goes on as if the row were
        // absent.
        if (Entry.FileExtension == Key && Entry.PackageListFileClass != nullptr)
            return Entry.PackageListFileClass();
    }
    // With no manager, the caller learns of the failure only from the null.
    if (AMessageManager != nullptr)
        AMessageManager->AddFatalError("Unsupported file extension " + Quoted(Key),
                                       ePackageListFile_UnsupportedExtension);
    return nullptr;
}

}  // namespace tessaly
