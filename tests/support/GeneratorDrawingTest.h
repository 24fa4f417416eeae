// The fixture of a family's drawing and golden-file tests: the test host with its PCB server in a
// scratch folder, and the family's generator in batch mode (its records at their start values)
// reporting to a message list. Also what those tests do alike: the default footprint against its
// golden file, refused input that writes no footprint, a package row through the family's
// controller into a library.
//
//     class CAPAEDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_CAPAE> {
//     protected:
//         CAPAEDrawingTest() : TGeneratorDrawingTest("CAPAE") {}
//     };
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly::test {

template <class TGenerator>
class TGeneratorDrawingTest : public ::testing::Test {
protected:
    // ADefsPrefix: the generator's options prefix.
    explicit TGeneratorDrawingTest(std::string ADefsPrefix) : FDefsPrefix(std::move(ADefsPrefix)) {}

    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Generator = std::make_unique<TGenerator>(FDefsPrefix, host::HostRef<host::IExternalForm>{}, nullptr,
                                                 false, eStoreMode_Batch);
        Generator->SetMessageManager(&Messages);
    }
    void TearDown() override {
        Generator.reset();
        SetHostClient(nullptr);
    }

    auto& Pkg() { return *Generator->PackageDef(); }
    auto& Fp() { return *Generator->FootprintDef(); }
    // The land pattern drawn into a free component, coordinates as the drawing gives them.
    TDrawing Draw() { return DrawInFreeComponent(*Generator); }

    // The calculated footprint in a new library "<Stem>.PcbLib", byte for byte the golden file
    // "families/<Stem>.PcbLib".
    void ExpectCalculatedMatchesGolden(const std::string& Stem) {
        Generator->CalculateEverything();
        ExpectWrittenMatchesGolden(Stem);
    }
    // The same for the footprint as the records stand, calculated already.
    void ExpectWrittenMatchesGolden(const std::string& Stem) {
        const std::string Path = Folder.File(Stem + ".PcbLib");
        GenerateFootprintInNewPcbLib(*Generator, Path, true);
        ExpectMatchesGolden(hostimpl::testing::FileBytes(Path), "families/" + Stem + ".PcbLib");
    }

    // The records as they are, calculated and refused: writing them raises and leaves no new
    // library, neither open in the host nor written.
    void ExpectRefusedInputWritesNoFootprint() {
        Generator->CalculateEverything();
        const std::string Path = Folder.File("refused.PcbLib");
        EXPECT_THROW(GenerateFootprintInNewPcbLib(*Generator, Path, true), EFootprintOutputError);
        EXPECT_FALSE(GetPcbServer()->GetPCBLibraryByPath(Path));
        EXPECT_FALSE(std::filesystem::exists(Path));
    }

    // A package row of these columns through a new controller of TController, calculated, into the
    // library "rows.PcbLib": the footprint of the name the calculation gives, which must be
    // ExpectedName; null, with the failure reported, when the row or the library fails.
    template <class TController>
    host::HostRef<host::IPCB_LibComponent> WriteRowIntoLibrary(
        const std::vector<std::pair<std::string, std::string>>& Columns, const std::string& ExpectedName) {
        auto Controller = TGeneratorController::Make<TController>();
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        if (!Controller->FillGeneratorFromPackage(&Messages, Row)) {
            ADD_FAILURE() << "the controller refused the row";
            return {};
        }
        Controller->Generator()->CalculateEverything();
        const std::string Name = Controller->Generator()->Footprint();
        EXPECT_EQ(Name, ExpectedName);
        Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
        auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
        if (!Library) {
            ADD_FAILURE() << "no library";
            return {};
        }
        if (!Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "")) {
            ADD_FAILURE() << "the controller wrote no footprint";
            return {};
        }
        return Library->GetComponentByName(Name);
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TMessageManager Messages;
    std::unique_ptr<TGenerator> Generator;

private:
    std::string FDefsPrefix;
};

}  // namespace tessaly::test
