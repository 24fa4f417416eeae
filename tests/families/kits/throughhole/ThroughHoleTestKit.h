// What the through-hole families' tests share: package rows from name-value pairs, the substitute
// host with its PCB server, and a footprint written by a family's controller into a library file.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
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
#include "support/HostTestSupport.h"

namespace tessaly::test {

using TRowValues = std::vector<std::pair<const char*, const char*>>;

// A package row holding Values (an empty text is a present, empty cell).
inline TPackage MakeRow(TRowValues Values, int32_t Number = 1) {
    TPackage Row(Number);
    for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
    return Row;
}

// The row with the values of Changes put in place of its own (an empty text empties a cell);
// Removed names leave the row.
inline TPackage ChangeRow(const TPackage& Row, TRowValues Changes,
                          std::initializer_list<const char*> Removed = {}) {
    std::vector<std::string> Names;
    Row.GetState_Names(&Names);
    TPackage Changed(Row.PackageNumber());
    for (const auto& [Name, Value] : Changes) Changed.SetState_Value(Name, Value);
    for (const std::string& Name : Names) {
        bool Gone = false;
        for (const char* R : Removed) Gone = Gone || Name == R;
        if (!Gone) Changed.SetState_Value(Name, *Row.FindValue(Name));
    }
    return Changed;
}

// The substitute host with its PCB server running, for drawing into components and libraries.
class ThroughHoleHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    // The footprint that a controller of TController makes of Row, under Name, written into a new
    // library file in the scratch folder and read back as the file's bytes. The row's
    // "FootprintDescription" becomes the footprint's description, as the batch does it.
    template <class TController>
    std::string LibraryOfRow(const TPackage& Row, const std::string& Name) {
        auto Controller = TGeneratorController::Make<TController>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        TFootprintGenerator& Generator = *Controller->Generator();
        Generator.SetMessageManager(&Messages);
        Generator.SetFootprint(Name);
        Generator.CalculateEverything();
        if (const std::optional<std::string_view> Description = Row.FindValue("FootprintDescription"))
            Generator.SetDesc(std::string(*Description));
        const std::string Path = Folder.File(Name + ".PcbLib");
        GenerateFootprintInNewPcbLib(Generator, Path, true);
        Generator.SetMessageManager(nullptr);
        return hostimpl::testing::FileBytes(Path);
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TMessageManager Messages;
};

}  // namespace tessaly::test
