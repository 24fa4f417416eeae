// Fuzz target: the parent's side of the .xls reader, over any stream a child process could send.
// It loads or fails with exactly one fatal message; fed in pieces it hands on the same cells and
// ends the same way as fed in one piece. The first input byte sets the size of the pieces.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "batch/PackageListFile_BaseType.h"
#include "batch/PackageListFile_XLS.h"
#include "batch/PackageListFile_XLSInternal.h"
#include "core/MessageManager.h"

using namespace tessaly;
using fuzz::Check;

namespace {

struct TOutcome {
    std::vector<std::string> Cells;
    std::string End;  // "sheet", "no sheet", or the error's text
};

TOutcome Read(std::string_view AStream, size_t APiece) {
    TOutcome Outcome;
    xls::TSnapshotReader Reader(
        "fuzz.xls",
        [&](uint32_t ARows, uint32_t AColumns) {
            Outcome.Cells.push_back("sheet " + std::to_string(ARows) + "x" + std::to_string(AColumns));
        },
        [&](uint32_t ARow, uint32_t AColumn, std::string_view AText) {
            Outcome.Cells.push_back(std::to_string(ARow) + ":" + std::to_string(AColumn) + "=" +
                                    std::string(AText));
        });
    try {
        for (size_t At = 0; At < AStream.size(); At += APiece) Reader.Feed(AStream.substr(At, APiece));
        Outcome.End = Reader.Finish() ? "sheet" : "no sheet";
    } catch (const TPackageListFileError& Error) {
        Outcome.End = Error.what();
    }
    return Outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    const size_t Piece = Data[0] % 64 + 1;
    const std::string_view Stream(reinterpret_cast<const char*>(Data + 1), Size - 1);

    TMessageManager Messages;
    TPackageListFile_XLS File;
    if (File.LoadFromSnapshot(&Messages, "fuzz.xls", Stream)) {
        Check(Messages.MessageItemCount() == 0, "a sheet that loaded left a message");
        Check(!File.PackageType().empty(), "a sheet that loaded has no package type");
        for (int32_t I = 0; I < File.PackageCount(); ++I) {
            Check(File.GetPackage(I)->PackageNumber() >= 1, "a row numbered below 1");
            if (I > 0)
                Check(File.GetPackage(I)->PackageNumber() > File.GetPackage(I - 1)->PackageNumber(),
                      "rows out of sheet order");
        }
    } else {
        Check(Messages.MessageItemCount() == 1 && Messages.FatalErrorCount() == 1,
              "a sheet that failed to load left other than one fatal message");
        Check(File.PackageCount() == 0, "a failed load left rows");
    }

    const TOutcome Whole = Read(Stream, Stream.size() + 1);
    const TOutcome Pieces = Read(Stream, Piece);
    Check(Whole.End == Pieces.End, "the stream ends otherwise when fed in pieces");
    Check(Whole.Cells == Pieces.Cells, "the stream gives other cells when fed in pieces");
    return 0;
}
