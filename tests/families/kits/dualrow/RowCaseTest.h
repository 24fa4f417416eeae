// The fixture of a family's table of package rows: each row through the family's batch controller
// into a library, as the batch writes it, and what came of it (the messages, and the footprint
// written with its lands and body). The expectations stay with each family's table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly::test {

using TRowColumns = std::vector<std::pair<std::string, std::string>>;

// Row with each of Changes in place of its column's value, or added; a change to "" removes the
// column.
inline TRowColumns Changed(TRowColumns Row, const TRowColumns& Changes) {
    for (const auto& [Name, Value] : Changes) {
        std::erase_if(Row, [&](const auto& Column) { return Column.first == Name; });
        if (!Value.empty()) Row.emplace_back(Name, Value);
    }
    return Row;
}

// What a row made: its messages ("Error: ...", "Warning: ..."), and the footprint when one was
// written, with its first body's heights.
struct TRowOutcome {
    bool Written = false;
    std::vector<std::string> Messages;
    TDrawing Drawing;
    long double BodyStandoff = 0, BodyTop = 0;
};

class TRowCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
        Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
        ASSERT_TRUE(Library);
    }
    void TearDown() override {
        Library.Reset();
        SetHostClient(nullptr);
    }

    // The row through a new controller of TController and into the library, as the batch does.
    template <class TController>
    TRowOutcome Write(const TRowColumns& Columns) {
        TMessageManager Messages;
        auto Controller = TGeneratorController::Make<TController>();
        TPackage Row(1);
        // Every row of a list has the column, as the batch reads it.
        Row.SetState_Value("FootprintDescription", "");
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        TRowOutcome Outcome;
        // Named as the batch names it when the row gives no name: as the calculation names it.
        const bool Filled = Controller->FillGeneratorFromPackage(&Messages, Row);
        if (Filled) Controller->Generator()->CalculateEverything();
        const std::string Name = Controller->Generator()->Footprint();
        if (Filled && Controller->CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "")) {
            const auto Component = Library->GetComponentByName(Name);
            Outcome.Written = static_cast<bool>(Component);
            if (Component) Outcome.Drawing = Inspect(Component);
            if (!Outcome.Drawing.Bodies.empty()) {
                Outcome.BodyStandoff = CoordToMM(Outcome.Drawing.Bodies[0]->GetStandoffHeight());
                Outcome.BodyTop = CoordToMM(Outcome.Drawing.Bodies[0]->GetOverallHeight());
            }
        }
        Controller->Generator()->SetMessageManager(nullptr);
        // The batch's own line on a footprint its calculation refused repeats the refusal.
        for (const std::string& Text : MessageTexts(Messages))
            if (!Text.ends_with("was not drawn: its values are invalid")) Outcome.Messages.push_back(Text);
        return Outcome;
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    host::HostRef<host::IPCB_Library> Library;
};

// The messages of Outcome that hold Part; their number tells how often it was said.
inline std::vector<std::string> MessagesHolding(const TRowOutcome& Outcome, const std::string& Part) {
    std::vector<std::string> Found;
    for (const std::string& Text : Outcome.Messages)
        if (Text.find(Part) != std::string::npos) Found.push_back(Text);
    return Found;
}

}  // namespace tessaly::test
