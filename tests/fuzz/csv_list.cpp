// Fuzz target: package list CSV files. Any bytes load, or fail with exactly one fatal message and
// no rows; a loaded list keeps its bounds, numbers its rows from 1, and its probe finds its type.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "batch/PackageListFile_CSV.h"
#include "core/MessageManager.h"

using namespace tessaly;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string& Path = fuzz::InputFile(Data, Size);
    TMessageManager Messages;
    TPackageListFile_CSV File;
    const bool Loaded = File.LoadFromFile(&Messages, Path);
    if (Loaded) {
        Check(Messages.MessageItemCount() == 0, "a list that loaded left a message");
        Check(!File.PackageType().empty(), "a list that loaded has no package type");
        Check(File.PackageCount() <= kMaxPackageListRows, "more packages than the bound");
        Check(File.FieldNames().size() <= static_cast<size_t>(kMaxPackageListFieldNames),
              "more field names than the bound");
        // Numbered by line: from 1, one after another, but where refused rows take numbers.
        std::vector<int32_t> Numbers;
        for (int32_t I = 0; I < File.PackageCount(); ++I)
            Numbers.push_back(File.GetPackage(I)->PackageNumber());
        for (const TRefusedRow& Row : File.RefusedRows()) Numbers.push_back(Row.PackageNumber);
        std::sort(Numbers.begin(), Numbers.end());
        for (size_t I = 0; I < Numbers.size(); ++I)
            Check(Numbers[I] > (I == 0 ? 0 : Numbers[I - 1]), "rows and refused rows share a number");
        for (int32_t I = 1; I < File.PackageCount(); ++I)
            Check(File.GetPackage(I)->PackageNumber() > File.GetPackage(I - 1)->PackageNumber(),
                  "rows not numbered in line order");
        if (File.RefusedRows().empty())
            for (int32_t I = 0; I < File.PackageCount(); ++I)
                Check(File.GetPackage(I)->PackageNumber() == I + 1, "rows not numbered from 1 in line order");
    } else {
        Check(Messages.MessageItemCount() == 1 && Messages.FatalErrorCount() == 1,
              "a list that failed to load left other than one fatal message");
        Check(File.PackageCount() == 0 && File.PackageType().empty(), "a failed load left rows");
    }

    TMessageManager ProbeMessages;
    std::string Type;
    const bool Probed = File.GetState_PackageTypeFromFile(&ProbeMessages, Path, Type);
    if (Loaded) Check(Probed && Type == File.PackageType(), "the probe disagrees with the load");

    // The line splitter on its own, with a bound taken from the input.
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const size_t MaxValues = Size == 0 ? 1 : Data[0] % 64 + 1;
    Check(TPackageListFile_CSV::SplitValues(Text, MaxValues).size() <= MaxValues,
          "more values than asked for");
    return 0;
}
