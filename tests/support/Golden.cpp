/*
 * Finds golden files under the source tree and compares a test's output with them byte for byte.
 * While TESSALY_UPDATE_GOLDEN is exactly "1", it writes the output there instead. Both public
 * checks share one comparison and differ only in the folder that the relative path is taken under.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/HostTestSupport.h"

namespace tessaly::test {

std::string GoldenFile(const std::string& Relative) {
    // TESSALY_SOURCE_DIR is fixed when the tests are compiled, so the path does not depend on the
    // working directory the tests run from.
    return std::string(TESSALY_SOURCE_DIR) + "/tests/golden/" + Relative;
}

bool UpdatingGoldenFiles() {
    const char* Update = std::getenv("TESSALY_UPDATE_GOLDEN");
    // Only the exact value "1" turns updating on; "true" or "yes" leave it off.
    return Update != nullptr && std::string(Update) == "1";
}

namespace {

void ExpectMatchesFile(const std::string& Actual, const std::string& Relative, const std::string& Path) {
    // Empty output fails before anything else, so an empty golden file is never written.
    ASSERT_FALSE(Actual.empty()) << "no output to compare with " << Relative;
    if (UpdatingGoldenFiles()) {
        // Creating the parent folders lets a new subfolder such as families/ appear on the first
        // update. The function then returns without comparing.
        std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
        hostimpl::testing::WriteBytes(Path, Actual);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(Path)) << Path << " is missing; TESSALY_UPDATE_GOLDEN=1 writes it";
    EXPECT_EQ(Actual, hostimpl::testing::FileBytes(Path))
        << "differs from " << Path << " (TESSALY_UPDATE_GOLDEN=1 rewrites it)";
}

}  // namespace

void ExpectMatchesGolden(const std::string& Actual, const std::string& Relative) {
    ExpectMatchesFile(Actual, Relative, GoldenFile(Relative));
}

void ExpectMatchesSourceFile(const std::string& Actual, const std::string& Relative) {
    ExpectMatchesFile(Actual, Relative, std::string(TESSALY_SOURCE_DIR) + "/" + Relative);
}

}  // namespace tessaly::test
