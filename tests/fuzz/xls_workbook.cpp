// The .xls child test: whole workbooks through the reader, the workbook library running in its
// child process. Every workbook loads, or fails with exactly one fatal message; the damaged ones in
// its corpus make the library itself crash (out-of-bounds reads and writes, a stack underflow in
// its text conversion), which the child must contain. Replayed as a test only: fuzzing it would
// fuzz the library, not this project.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "batch/PackageListFile_XLS.h"
#include "core/MessageManager.h"

using namespace tessaly;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string& Path = fuzz::InputFile(Data, Size);
    TMessageManager Messages;
    TPackageListFile_XLS File;
    if (File.LoadFromFile(&Messages, Path)) {
        Check(Messages.MessageItemCount() == 0, "a workbook that loaded left a message");
    } else {
        Check(Messages.MessageItemCount() == 1 && Messages.FatalErrorCount() == 1,
              "a workbook that failed to load left other than one fatal message");
        Check(File.PackageCount() == 0, "a failed load left rows");
    }
    TMessageManager ProbeMessages;
    std::string Type;
    File.GetState_PackageTypeFromFile(&ProbeMessages, Path, Type);
    Check(ProbeMessages.MessageItemCount() <= 1, "the probe left more than one message");
    return 0;
}
