// The column reference of package lists (docs/package-lists.md), made from the families registered
// in the controller factory. Each family's columns are found by reading its example row (the first
// row of its list in examples/csv/) through its controller with a column watcher on the row: every
// column the controller asks for, what it reads it as (its field's unit and meaning), and whether
// the row is refused without it. Nothing is written by hand per family but the meanings in its
// field tables, so a family's columns, units and requirements cannot drift from what it reads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/Package.h"

namespace tessaly {

struct TReferenceColumn {
    std::string Column;
    std::string Meaning;
    std::string Unit;
    bool Required = false;        // the row is refused without the column
    bool MayBeEmpty = false;      // a required column whose cell may be empty
    bool ByNamingMethod = false;  // required when the naming method names footprints or libraries by it
};

// A test of the family's chain that gives values a meaning of their own
// (TFamilyGeneratorBase::ChainTests): the values, and the footprint then.
struct TReferenceTest {
    std::string When;
    std::string Means;
};

// A pair the family reads (TPairReading): how, in the reference's words ("compared", "either way
// round"), and why.
struct TReferencePair {
    std::string Min, Max;
    std::string Reading;
    std::string Why;
};

struct TFamilyReference {
    std::string PackageType;                // the first cell of a list, as registered
    std::string Name;                       // the generator's name ("SOIC")
    std::string Description;                // its description
    std::string Packages;                   // the packages it includes
    std::vector<TReferenceColumn> Columns;  // the required ones first, each in the order read
    // The pairs <X>min, <X>max the chain compares or reads either way round on any path
    // (TFamilyGeneratorBase::PairReadings), in the family's order.
    std::vector<TReferencePair> Pairs;
    // Those compared that the wizard's pages do not compare, showing one bound alone; none until
    // found from the pages (AddPairsThePagesDoNotCompare).
    std::vector<std::pair<std::string, std::string>> NotComparedOnPages;
    std::vector<TReferenceTest> Tests;  // in the family's order
};

// The package rows of one list, in its order.
using TExampleList = std::vector<std::unique_ptr<TPackage>>;
using TExampleLists = std::map<std::string, TExampleList>;

// Every package row of every package list (.csv, .xls) directly in AFolder, by package type
// upper-cased; the first file (by name) of a type counts.
TExampleLists ExampleLists(const std::string& AFolder);

// The first package row of each of those lists.
std::map<std::string, std::unique_ptr<TPackage>> ExampleRows(const std::string& AFolder);

// The reference of every registered family, in the factory's order, from its example list: the
// first row shows what a row needs, the others add the columns read only for some packages.
// AProblems receives what keeps a family out of it: no example list, or a first row the family
// refuses. A column without a meaning or a unit is listed as "(not described)".
std::vector<TFamilyReference> DescribeRegisteredFamilies(const TExampleLists& AExamples,
                                                         std::vector<std::string>& AProblems);

// The columns the batch reads for every family (names, libraries, the note), not listed with each.
std::vector<TReferenceColumn> EveryFamilyColumns();

// Whether a row needs the column, as the reference says it: "yes", "yes (the cell may be empty)",
// "by the naming method" or "no".
std::string RequirementText(const TReferenceColumn& AColumn);

// The values of a pair that the family takes as not given, in words with Markdown's code marks:
// "`E2max` of 0.01 or less, of either sign".

// The whole page, in Markdown.
std::string PackageListsMarkdown(const std::vector<TFamilyReference>& AFamilies);

// The same page in HTML, as the help window and the batch dialog's "Help On..." show it. A family's
// section can be reached by its first cell's Markdown anchor ("#soic", "#chip-array"), its first
// cell ("#SOT143_343") and its name ("#SOT143/343", "#SOP/TSOP").
std::string PackageListsHtml(const std::vector<TFamilyReference>& AFamilies);

// The same reference for programs (the package list templates are made from it), as JSON:
// {"everyFamilyColumns": [COLUMN...], "families": [{"packageType", "name", "description",
// "packages", "columns": [COLUMN...]}...]}, each COLUMN {"column", "meaning", "unit", "required"}
// with "required" as RequirementText.
std::string PackageListsJson(const std::vector<TFamilyReference>& AFamilies);

}  // namespace tessaly
