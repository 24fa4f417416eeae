// tessaly-package-lists: writes the column reference of package lists (docs/package-lists.md) to
// standard output, from the families registered in the plug-in and their example rows.
//
//   tessaly-package-lists [EXAMPLES_FOLDER]     (default: examples/csv/ of the source tree)
//
// Exits 1, naming each, when a family cannot be described: it has no example row, or refuses it.
#include <clocale>
#include <iostream>
#include <locale>
#include <string>
#include <vector>

#include "families/FamilyRegistry.h"
#include "tools/PackageListReference.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (argc > 2) {
        std::cerr << "usage: tessaly-package-lists [EXAMPLES_FOLDER]\n";
        return 2;
    }
    const std::string Folder = argc == 2 ? argv[1] : TESSALY_EXAMPLES_DIR;
    tessaly::RegisterGeneratorControllerClasses();
    std::vector<std::string> Problems;
    const auto Families = tessaly::DescribeRegisteredFamilies(tessaly::ExampleRows(Folder), Problems);
    for (const std::string& Problem : Problems) std::cerr << "tessaly-package-lists: " << Problem << "\n";
    if (!Problems.empty()) return 1;
    std::cout << tessaly::PackageListsMarkdown(Families);
    return std::cout.good() ? 0 : 1;
}
