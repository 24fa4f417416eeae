// Helpers of the fuzz targets: a file that holds the input for the readers that take a file name,
// and a check that stops the run the way a sanitizer does when a property breaks.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tessaly::fuzz {

// An anonymous in-memory file, rewritten for every input: the readers open it by name through
// /proc, and no disk is written. Answers its path.
inline const std::string& InputFile(const uint8_t* AData, size_t ASize) {
    static const int File = memfd_create("tessaly-fuzz-input", 0);
    static const std::string Path = "/proc/self/fd/" + std::to_string(File);
    if (File < 0 || ftruncate(File, 0) != 0 ||
        (ASize > 0 && pwrite(File, AData, ASize, 0) != static_cast<ssize_t>(ASize))) {
        std::perror("tessaly-fuzz: the input file");
        std::abort();
    }
    return Path;
}

// A broken property is a finding: say which, and abort so that the fuzzer keeps the input.
inline void Check(bool ACondition, std::string_view AWhat) {
    if (ACondition) return;
    std::fprintf(stderr, "tessaly-fuzz: property broken: %.*s\n", static_cast<int>(AWhat.size()),
                 AWhat.data());
    std::abort();
}

}  // namespace tessaly::fuzz
