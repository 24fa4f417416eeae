// The substitute host set up for report tests, and a small sample batch.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/src/HostClient.h"
#include "reports/BatchReport.h"
#include "support/HostTestSupport.h"

namespace tessaly::testing {

// The real substitute host with the test switch under the test's control and, optionally, a
// workspace of the test's own.
class TReportHostClient : public hostimpl::THostClient {
public:
    using THostClient::THostClient;
    bool GetTestMode() override { return TestMode; }
    host::HostRef<host::IZarnWorkSpace> GetZarnWorkspace() override {
        return Workspace ? Workspace : THostClient::GetZarnWorkspace();
    }

    bool TestMode = false;
    host::HostRef<host::IZarnWorkSpace> Workspace;
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new host whose design-templates folder is DataFolder + "/design-templates/".
    void UseDataFolder(const std::string& DataFolder);

    // The Messages panel's lines as "[Class] text".
    std::vector<std::string> MessageLines() const;
    // The "Kestrane:OpenObject" requests, as their parameter texts.
    std::vector<std::string> OpenRequests() const;

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<TReportHostClient> Client;
};

// The source tree's data folder (holding design-templates/report_html_default.xsl).
std::string SourceDataFolder();

// Four list files, two of them with names that differ only in letter case, with messages of
// several kinds; one file that did not load and one without messages.
void FillSampleBatch(TBatchReport& Report);

// The report's date, time and elapsed-time texts, and its resource path, replaced by fixed ones.
std::string NormaliseReportXML(std::string XML);

}  // namespace tessaly::testing
