// The fixture of a family's table of package rows: each row through the family's batch controller
// into a library, as the batch writes it, and what came of it (the messages, and the footprint
// written with its lands and body). The expectations stay with each family's table.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "support/BatchRow.h"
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
    }
    void TearDown() override { SetHostClient(nullptr); }

    // The row through the family's controller and into the library, as the batch writes a row that
    // gives no name: calculated for the name, its errors told and the row left when the calculation
    // refuses it; else written under that name.
    template <class TController>
    TRowOutcome Write(const TRowColumns& Columns) {
        TPackage Row(1);
        // Every row of a list has the column, as the batch reads it.
        Row.SetState_Value("FootprintDescription", "");
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        TMessageManager Reading, Calculation;
        TRowOutcome Outcome;
        // A library of its own: rows of one name do not meet.
        const std::string Path = Folder.File("rows-" + std::to_string(++FLibraries) + ".PcbLib");
        Client->OpenDocument("PCBLIB", Path);
        const host::HostRef<host::IPCB_Library> Library = GetPcbServer()->GetPCBLibraryByPath(Path);
        EXPECT_TRUE(Library);
        const std::string Name = ChainNameOf<TController>(Row, &Calculation, &Reading);
        if (Calculation.ErrorCount() > 0) {
            // Left before it is written: what reading the row said, then the calculation's errors.
            Outcome.Messages = MessageTexts(Reading);
            const std::vector<std::string> Refusals = MessageTexts(Calculation);
            Outcome.Messages.insert(Outcome.Messages.end(), Refusals.begin(), Refusals.end());
            return Outcome;
        }
        TWrittenRow Written = WriteBatchRow<TController>(Library, Row, Name);
        Outcome.Written = Written.Written;
        Outcome.Messages = std::move(Written.Messages);
        Outcome.Drawing = std::move(Written.Drawing);
        if (!Outcome.Drawing.Bodies.empty()) {
            Outcome.BodyStandoff = CoordToMM(Outcome.Drawing.Bodies[0]->GetStandoffHeight());
            Outcome.BodyTop = CoordToMM(Outcome.Drawing.Bodies[0]->GetOverallHeight());
        }
        return Outcome;
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});

private:
    int FLibraries = 0;
};

// The messages of Outcome that hold Part; their number tells how often it was said.
inline std::vector<std::string> MessagesHolding(const TRowOutcome& Outcome, const std::string& Part) {
    std::vector<std::string> Found;
    for (const std::string& Text : Outcome.Messages)
        if (Text.find(Part) != std::string::npos) Found.push_back(Text);
    return Found;
}

// What a row of a family's table must give: its errors in order (none: its footprint is written),
// the pads written, and a part of its one warning ("": none); warnings Usual are left out.
struct TRowExpectation {
    std::vector<std::string> Errors;
    int Pads = -1;  // not looked at below 0
    std::string Warning;
    // The body's standoff and top, where they are looked at.
    std::optional<std::pair<long double, long double>> Body;

    TRowExpectation WithBody(long double Standoff, long double Top) const {
        TRowExpectation Expected = *this;
        Expected.Body = std::pair{Standoff, Top};
        return Expected;
    }
};

// A row refused with Errors, in order.
inline TRowExpectation Refused(std::vector<std::string> Errors) {
    TRowExpectation Expected;
    Expected.Errors = std::move(Errors);
    return Expected;
}

// A row written with Pads pads and the one warning holding Warning ("": none).
inline TRowExpectation Written(int Pads, std::string Warning = {}) {
    TRowExpectation Expected;
    Expected.Pads = Pads;
    Expected.Warning = std::move(Warning);
    return Expected;
}

inline void ExpectRow(const TRowOutcome& Outcome, const TRowExpectation& Expected,
                      const std::vector<std::string>& Usual = {}) {
    std::vector<std::string> Errors, Warnings;
    for (const std::string& Text : Outcome.Messages) {
        if (Text.starts_with("Error: ")) Errors.push_back(Text);
        if (Text.starts_with("Warning: ") && std::find(Usual.begin(), Usual.end(), Text) == Usual.end())
            Warnings.push_back(Text);
    }
    EXPECT_EQ(Errors, Expected.Errors);
    EXPECT_EQ(Outcome.Written, Expected.Errors.empty());
    if (!Outcome.Written) return;
    // Nothing of no length is written, on any layer.
    for (const TTrackSeen& Track : Outcome.Drawing.Tracks)
        EXPECT_FALSE(Track.X1 == Track.X2 && Track.Y1 == Track.Y2)
            << "a track of no length at " << Track.X1 << ", " << Track.Y1 << " on layer " << Track.Layer.ID;
    for (const TArcSeen& Arc : Outcome.Drawing.Arcs)
        EXPECT_GT(Arc.Radius, 0) << "an arc of no length at " << Arc.X << ", " << Arc.Y;
    if (Expected.Pads >= 0) {
        EXPECT_EQ(Outcome.Drawing.PadList.size(), static_cast<size_t>(Expected.Pads));
    }
    if (Expected.Warning.empty()) {
        EXPECT_TRUE(Warnings.empty()) << ::testing::PrintToString(Warnings);
    } else {
        ASSERT_EQ(Warnings.size(), 1u) << ::testing::PrintToString(Warnings);
        EXPECT_NE(Warnings[0].find(Expected.Warning), std::string::npos) << Warnings[0];
    }
    if (Expected.Body) {
        EXPECT_NEAR(Outcome.BodyStandoff, Expected.Body->first, cCoordTolerance);
        EXPECT_NEAR(Outcome.BodyTop, Expected.Body->second, cCoordTolerance);
    }
}

// A row of a family's table: its name, its changes to the family's test row, and what it must give.
struct TTableRow {
    const char* Name;
    TRowColumns Changes;
    TRowExpectation Expected;
};

// A family's table of rows, one test a row, named by it.
class TRowTableTest : public TRowCaseTest, public ::testing::WithParamInterface<TTableRow> {};

inline std::string TableRowName(const ::testing::TestParamInfo<TTableRow>& Info) { return Info.param.Name; }

}  // namespace tessaly::test

// The refusal of a footprint whose drawing failed, as the batch tells it.
#define NOT_DRAWN(Name, Reason) "Error: Footprint \"" Name "\" was not generated: " Reason
