// tessaly-package-lists: writes the column reference of package lists (docs/package-lists.md) to
// standard output, from the families registered in the plug-in and their example rows; with
// --json the same reference as JSON, from which scripts/make-package-templates.py makes the
// package list templates; with --html the same page as HTML, which the build writes beside the
// plug-in for the help window and the batch dialog. --output writes to FILE instead (replacing it
// whole once written).
//
//   tessaly-package-lists [--json | --html] [--output FILE] [EXAMPLES_FOLDER]
//                                                      (default: examples/csv/ of the source tree)
//
// Exits 1, naming each, when a family cannot be described: it has no example row, or refuses it.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <locale>
#include <string>
#include <vector>

#include "families/FamilyRegistry.h"
#include "tools/PackageListReference.h"
#include "tools/PagesPairs.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    std::vector<std::string> Arguments(argv + 1, argv + argc);
    std::string Format = "markdown", Output, Folder = TESSALY_EXAMPLES_DIR;
    bool FolderGiven = false, Usage = false;
    for (size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Argument = Arguments[I];
        if ((Argument == "--json" || Argument == "--html") && Format == "markdown")
            Format = Argument.substr(2);
        else if (Argument == "--output" && I + 1 < Arguments.size() && Output.empty())
            Output = Arguments[++I];
        else if (Argument.rfind("--", 0) != 0 && !FolderGiven)
            Folder = Argument, FolderGiven = true;
        else
            Usage = true;
    }
    if (Usage) {
        std::cerr << "usage: tessaly-package-lists [--json | --html] [--output FILE] [EXAMPLES_FOLDER]\n";
        return 2;
    }
    tessaly::RegisterGeneratorControllerClasses();
    std::vector<std::string> Problems;
    auto Families = tessaly::DescribeRegisteredFamilies(tessaly::ExampleLists(Folder), Problems);
    // The wizard's pages, made to find what they show, are widgets; none is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    tessaly::AddPairsThePagesDoNotCompare(Families);
    for (const std::string& Problem : Problems) std::cerr << "tessaly-package-lists: " << Problem << "\n";
    if (!Problems.empty()) return 1;
    const std::string Text = Format == "json"   ? tessaly::PackageListsJson(Families)
                             : Format == "html" ? tessaly::PackageListsHtml(Families)
                                                : tessaly::PackageListsMarkdown(Families);
    if (Output.empty()) {
        std::cout << Text;
        return std::cout.good() ? 0 : 1;
    }
    const std::string Written = Output + ".tmp";
    {
        std::ofstream File(Written, std::ios::binary | std::ios::trunc);
        File << Text;
        if (!File.flush()) {
            std::cerr << "tessaly-package-lists: cannot write " << Written << "\n";
            return 1;
        }
    }
    if (std::rename(Written.c_str(), Output.c_str()) != 0) {
        std::cerr << "tessaly-package-lists: cannot write " << Output << "\n";
        std::remove(Written.c_str());
        return 1;
    }
    return 0;
}
