// Golden files: reviewed outputs under tests/golden/ that a test's output must match byte for
// byte. Run the tests with TESSALY_UPDATE_GOLDEN=1 to rewrite them instead, then review the diff.
#pragma once

#include <string>

namespace tessaly::test {

// The golden file at Relative under tests/golden/ ("families/soic_default.PcbLib").
std::string GoldenFile(const std::string& Relative);

// True while TESSALY_UPDATE_GOLDEN is "1".
bool UpdatingGoldenFiles();

// Fails the test unless Actual (never empty) equals the golden file at Relative; while updating,
// writes Actual there instead.
void ExpectMatchesGolden(const std::string& Actual, const std::string& Relative);

// The same for a file of the source tree that a program writes and a test keeps true
// (docs/package-lists.md): Relative to the source folder.
void ExpectMatchesSourceFile(const std::string& Actual, const std::string& Relative);

}  // namespace tessaly::test
