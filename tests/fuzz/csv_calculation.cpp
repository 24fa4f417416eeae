// Fuzz target: a CSV package list through the batch's road: each row of a supported family fills
// its controller's generator, is calculated and drawn into a library in the substitute host. Any
// list may be refused, row by row or whole, with messages; nothing may crash, hang or raise
// anything but the errors the batch catches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "batch/PackageListFile_CSV.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "host/src/HostClient.h"

using namespace tessaly;

namespace {

// Rows per input: enough for rows to interact through a shared library, few enough to stay fast.
constexpr int32_t kMaxRows = 16;
// Never written: the library lives in the host's memory only.
constexpr char cLibrary[] = "/nonexistent-tessaly-fuzz/fuzz.PcbLib";

std::shared_ptr<hostimpl::THostClient> GClient;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string Scratch = (std::filesystem::temp_directory_path() / "tessaly-fuzz-config").string();
    GClient = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Scratch, std::string(TESSALY_SOURCE_DIR) + "/resources", Scratch});
    SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(GClient)));
    RegisterGeneratorControllerClasses();
    GClient->StartServer("PCB");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TMessageManager Messages;
    TPackageListFile_CSV File;
    if (!File.LoadFromFile(&Messages, fuzz::InputFile(Data, Size))) return 0;
    std::unique_ptr<TGeneratorController> Controller =
        CreateGeneratorController(&Messages, File.PackageType());
    if (!Controller) return 0;

    host::HostRef<host::IServerDocument> Document = GClient->OpenDocument("PCBLIB", cLibrary);
    fuzz::Check(static_cast<bool>(Document), "no library document");
    host::HostRef<host::IPCB_Library> Library = GetPcbServer()->GetPCBLibraryByPath(cLibrary);
    for (int32_t I = 0; I < File.PackageCount() && I < kMaxRows; ++I) {
        const TPackage& Package = *File.GetPackage(I);
        Messages.Clear();
        Controller->ClearGenerator();
        if (!Controller->FillGeneratorFromPackage(&Messages, Package)) continue;
        Controller->CreateFootprintFromPackage(&Messages, "FP" + std::to_string(I), Library, Package, false,
                                               "");
    }
    GClient->CloseDocument(Document);
    return 0;
}
