// Picks the package list reader by file extension. ".CSV" and ".XLS" are registered from the start;
// other extensions, the newer workbook format and plain text files among them, have no reader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/PackageListFile_BaseType.h"

namespace tessaly {

class TMessageManager;

struct TPackageListFileClassEntry {
    std::string FileExtension;  // upper-cased, with its dot
    TPackageListFileClass PackageListFileClass = nullptr;
};

// The registration table, in registration order. Filled with the two readers on first use.
const std::vector<TPackageListFileClassEntry>& PackageListFileClasses();

// Appends a row keyed by AExtension upper-cased, unless a row with that key exists.
void RegisterPackageListFileClass(const std::string& AExtension, TPackageListFileClass AClass);

// Empties the table, then registers ".CSV" and ".XLS".
void RegisterPackageListFileClasses();

// Empties the table.
void UnregisterPackageListFileClasses();

// A new reader for AExtension (with its dot, any letter case), owned by the caller. Without one:
// the fatal error "Unsupported file extension "<EXTENSION>"" (code 10) and null.
std::unique_ptr<TPackageListFile> CreatePackageListFile(TMessageManager* AMessageManager,
                                                        const std::string& AExtension);

}  // namespace tessaly
