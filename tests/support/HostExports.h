// The exports the test program offers as the host executable would (see HostExports.cpp).
#pragma once

#include <string>
#include <vector>

#include "support/FakeHost.h"

namespace tessaly::test {

// The exports the test program offers as the host executable would (see test_HostExports.cpp).
struct HostExports {
    static host::HostRef<host::IClient> ExportedClient;
    static int AnalyticsMonitorCalls;
    static int32_t WorkspaceCode;
    static std::vector<std::string> FilesThatExist;
};

}  // namespace tessaly::test
