/*
 * Sets up and tears down the substitute host for report tests, and supplies a shared sample batch
 * and an XML normaliser. SetUp loads the VFS entry points, then UseDataFolder installs a
 * TReportHostClient over the scratch folder. TearDown clears the host client. MessageLines and
 * OpenRequests read what that client recorded, so they depend on SetUp having run.
 */
#include "ReportTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/host/HostUtil.h"
#include "core/host/VFS.h"

namespace tessaly::testing {

void ReportTest::SetUp() {
    LoadVFSEntryPoints();
    UseDataFolder(SourceDataFolder());
}

void ReportTest::TearDown() { SetHostClient(nullptr); }

void ReportTest::UseDataFolder(const std::string& DataFolder) {
    // Each call replaces Client with a new host, so messages and open requests recorded by the
    // earlier host are no longer seen by MessageLines or OpenRequests. The settings take the
    // scratch folder as the first and third paths and DataFolder as the second.
    Client = std::make_shared<TReportHostClient>(
        hostimpl::THostSettings{Folder.Path(), DataFolder, Folder.Path()});
    SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
}

std::vector<std::string> ReportTest::MessageLines() const {
    std::vector<std::string> Lines;
    for (const auto& Line : Client->Messages()->Lines()) Lines.push_back(Line.ToText());
    return Lines;
}

std::vector<std::string> ReportTest::OpenRequests() const {
    std::vector<std::string> Requests;
    for (const auto& Request : Client->ProcessLauncher()->Requests()) {
        // A request for any other process fails the test, but its parameters are still collected.
        EXPECT_EQ(Request.Process, "Kestrane:OpenObject");
        Requests.push_back(Request.Parameters);
    }
    return Requests;
}

std::string SourceDataFolder() { return std::string(TESSALY_SOURCE_DIR) + "/resources"; }

void FillSampleBatch(TBatchReport& Report) {
    const std::string Soic = "/data/lists/Soic Parts.csv";
    const std::string Qfn = "/data/lists/qfn.CSV";
    const std::string Broken = "/data/lists/Broken.xls";

    // A file that did not load: its counts and the last message under an empty label.
    Report.AddInputFile(Broken, 1, 0, 0);
    Report.AddPackageDetail(Broken, 0, "", "Fatal Error: Unable to read the file", eMessage_Other);

    Report.AddInputFile(Soic, 0, 1, 1);
    Report.AddPackageDetail(Soic, 2, "Package #   2 (SOIC8)",
                            "Warning: Mapped to an existing footprint name \"SOIC8\"", eWarning_NameConflict);
    Report.AddPackageDetail(Soic, 2, "Package #   2 (SOIC8)",
                            "Error: Invalid value \"x\" for field \"Pitch\"", eError_InvalidField);
    // A name in other letter case is another file, with a row of its own.
    Report.AddInputFile("/data/lists/SOIC PARTS.csv", 0, 1, 0);
    Report.AddPackageDetail("/data/lists/SOIC PARTS.csv", 11, "Package #  11",
                            "Error: Field \"Pitch\" not found", eError_FieldNotFound);
    // This is the same row as the SOIC8 details above, with the label in lower case, so it joins
    // that package. The text carries & and < > so that escaping can be checked.
    Report.AddPackageDetail(Soic, 2, "package #   2 (SOIC8)", "Pads trimmed to the courtyard & <mask>",
                            eComment_CalculationComment);

    Report.AddInputFile(Qfn, 0, 0, 0);
}

std::string NormaliseReportXML(std::string XML) {
    // Each pattern stops at the next '<', so only that element's value is replaced and the match
    // never runs into the following element.
    XML = std::regex_replace(XML, std::regex("<date>[^<]*</date>"), "<date>DATE</date>");
    XML = std::regex_replace(XML, std::regex("<time>[^<]*</time>"), "<time>TIME</time>");
    XML = std::regex_replace(XML, std::regex("<elapsed_time>[^<]*</elapsed_time>"),
                             "<elapsed_time>ELAPSED</elapsed_time>");
    XML = std::regex_replace(XML, std::regex("<resource_path>[^<]*</resource_path>"),
                             "<resource_path>RESOURCES/</resource_path>");
    return XML;
}

}  // namespace tessaly::testing
