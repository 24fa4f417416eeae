// What the through-hole families' tests share: package rows from name-value pairs, the substitute
// host with its PCB server, and a footprint written by a family's controller into a library file.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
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
#include "support/BatchRow.h"
#include "support/DrawingProbe.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"
#include "support/TwoTerminalDrawing.h"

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

// What the batch makes of one row: whether it was read and written, its messages, and what was
// drawn, with the 3D bodies' lowest and highest heights.
struct TRowOutcome : TWrittenRow {
    // The largest body (by its outline's extent; the package's body, not its leads): its bottom
    // and its extent in the footprint's coordinates; and the highest top of any body.
    long double Standoff = 0;
    TExtent Extent{};
    long double Top = 0;

    // Any message holds Fragment.
    bool Mentions(const std::string& Fragment) const {
        return std::any_of(Messages.begin(), Messages.end(),
                           [&](const std::string& Text) { return Text.find(Fragment) != std::string::npos; });
    }
};

// A row of a family's table of cases, written from what the footprint must be: the family's test
// row with Changes (an empty text empties a cell) and without Removed, and either the footprint it
// makes (its lands, its bodies' heights and extent, where told) or the words of its refusal.
struct TRowCase {
    const char* Label;
    const TPackage& (*Base)();
    std::vector<std::pair<const char*, const char*>> Changes;
    std::vector<const char*> Removed = {};
    bool Made = true;
    int Pads = -1;                        // the lands drawn, where told
    long double Top = -1, Standoff = -1;  // the bodies' top and bottom, where told
    long double Right = -1e9L;            // the bodies' right edge, where told
    const char* Land = nullptr;           // a land by its name, where told: its centre's x, its size in x
    long double LandX = -1e9L, LandSize = -1;
    std::vector<const char*> Says = {};    // fragments one message holds
    std::vector<const char*> Unsaid = {};  // fragments no message holds
};

inline std::string RowCaseName(const ::testing::TestParamInfo<TRowCase>& Info) { return Info.param.Label; }
inline void PrintTo(const TRowCase& Case, std::ostream* Out) { *Out << Case.Label; }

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

    // The row through a new controller of TController into a new library, as the batch takes it.
    template <class TController>
    TRowOutcome Outcome(const TPackage& Row) {
        const std::string Path = Folder.File("row" + std::to_string(++FRows) + ".PcbLib");
        Client->OpenDocument("PCBLIB", Path);
        TRowOutcome Out{WriteBatchRow<TController>(GetPcbServer()->GetPCBLibraryByPath(Path), Row, "ROW",
                                                   eThroughHolePads)};
        if (!Out.Written) return Out;
        bool First = true;
        long double Largest = 0;
        for (const auto& Body : Out.Drawing.Bodies) {
            const long double Bottom = MM(Body->GetStandoffHeight()), Top = MM(Body->GetOverallHeight());
            if (Top <= 0) continue;  // a lead's pin in the board
            const TExtent E = ExtentOf(Body);
            const long double Area = (E.Right - E.Left) * (E.Top - E.Bottom);
            if (First || Area > Largest) {
                Largest = Area;
                Out.Standoff = Bottom;
                Out.Extent = E;
            }
            Out.Top = First ? Top : std::max(Out.Top, Top);
            First = false;
        }
        return Out;
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TMessageManager Messages;

    // The case's row made into a footprint or refused as the case says.
    template <class TController>
    void ExpectRowCase(const TRowCase& Case) {
        const TPackage& Base = Case.Base();
        std::vector<std::string> Names;
        Base.GetState_Names(&Names);
        TPackage Changed(Base.PackageNumber());
        for (const auto& [Name, Value] : Case.Changes) Changed.SetState_Value(Name, Value);
        for (const std::string& Name : Names) {
            const bool Gone = std::find(Case.Removed.begin(), Case.Removed.end(), Name) != Case.Removed.end();
            const bool Changing = std::any_of(Case.Changes.begin(), Case.Changes.end(),
                                              [&](const auto& Change) { return Name == Change.first; });
            if (!Gone && !Changing) Changed.SetState_Value(Name, *Base.FindValue(Name));
        }
        const TRowOutcome Out = Outcome<TController>(Changed);
        const std::string Said = ::testing::PrintToString(Out.Messages);
        EXPECT_EQ(Out.Written, Case.Made) << Said;
        if (Case.Made) {
            EXPECT_FALSE(Out.Mentions("Error")) << Said;
            if (Case.Pads >= 0) {
                EXPECT_EQ(Out.Drawing.PadList.size(), static_cast<size_t>(Case.Pads));
            }
            if (Case.Top >= 0) {
                EXPECT_NEAR(Out.Top, Case.Top, cCoordTolerance);
            }
            if (Case.Standoff >= 0) {
                EXPECT_NEAR(Out.Standoff, Case.Standoff, cCoordTolerance);
            }
            if (Case.Right > -1e8L) {
                EXPECT_NEAR(Out.Extent.Right, Case.Right, cCoordTolerance);
            }
            if (Case.Land != nullptr) {
                const auto Land = Out.Drawing.Pads.find(Case.Land);
                ASSERT_NE(Land, Out.Drawing.Pads.end()) << Case.Land;
                if (Case.LandX > -1e8L) {
                    EXPECT_NEAR(Land->second.X, Case.LandX, cCoordTolerance);
                }
                if (Case.LandSize >= 0) {
                    EXPECT_NEAR(Land->second.XSize, Case.LandSize, cCoordTolerance);
                }
            }
        }
        if (!Case.Says.empty()) {
            EXPECT_TRUE(std::any_of(Out.Messages.begin(), Out.Messages.end(), [&](const std::string& Text) {
                return std::all_of(Case.Says.begin(), Case.Says.end(),
                                   [&](const char* Piece) { return Text.find(Piece) != std::string::npos; });
            })) << Said;
        }
        for (const char* Piece : Case.Unsaid) EXPECT_FALSE(Out.Mentions(Piece)) << Said;
    }

private:
    int32_t FRows = 0;
};

}  // namespace tessaly::test
