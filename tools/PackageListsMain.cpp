// tessaly-package-lists: writes the column reference of package lists (docs/package-lists.md) to
// standard output, from the families registered in the plug-in and their example rows; with
// --json the same reference as JSON, from which scripts/make-package-templates.py makes the
// package list templates.
//
//   tessaly-package-lists [--json] [EXAMPLES_FOLDER]     (default: examples/csv/ of the source tree)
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
    std::vector<std::string> Arguments(argv + 1, argv + argc);
    const bool Json = !Arguments.empty() && Arguments.front() == "--json";
    if (Json) Arguments.erase(Arguments.begin());
    if (Arguments.size() > 1 || (!Arguments.empty() && Arguments.front().rfind("--", 0) == 0)) {
        std::cerr << "usage: tessaly-package-lists [--json] [EXAMPLES_FOLDER]\n";
        return 2;
    }
    const std::string Folder = Arguments.empty() ? TESSALY_EXAMPLES_DIR : Arguments.front();
    tessaly::RegisterGeneratorControllerClasses();
    std::vector<std::string> Problems;
    const auto Families = tessaly::DescribeRegisteredFamilies(tessaly::ExampleLists(Folder), Problems);
    for (const std::string& Problem : Problems) std::cerr << "tessaly-package-lists: " << Problem << "\n";
    if (!Problems.empty()) return 1;
    std::cout << (Json ? tessaly::PackageListsJson(Families) : tessaly::PackageListsMarkdown(Families));
    return std::cout.good() ? 0 : 1;
}
