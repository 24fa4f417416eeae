// What the quad, flat-pack and J-lead families' tables of package rows share: a row of a family's
// list through its controller, calculated and written into a library as the batch does it, and what
// came of it: the footprint as drawn, or the columns its refusal names. Each family's table gives a
// row and the footprint it must make (its lands, thermal land, body and warning) or the columns its
// refusal must name.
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
#include "core/FamilyGenerator.h"
#include "core/FootprintOutput.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/kits/quad/SameDrawing.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly::test {

using TRowColumns = std::vector<std::pair<std::string, std::string>>;

// Columns with Changes put in place of theirs (an empty text empties a cell); new ones added.
inline TRowColumns Changed(TRowColumns Row, const TRowColumns& Changes) {
    for (const auto& [Name, Value] : Changes) {
        const auto At = std::find_if(Row.begin(), Row.end(), [&](const auto& C) { return C.first == Name; });
        if (At != Row.end())
            At->second = Value;
        else
            Row.emplace_back(Name, Value);
    }
    return Row;
}

// What a row came to.
struct TRowOutcome {
    bool Made = false;
    TDrawing Drawing;                   // when made
    std::string Footprint;              // the name the calculation gave
    std::vector<std::string> Named;     // the columns the refusal names, each once
    std::vector<std::string> Messages;  // every message of the row, as the batch prints them
};

// A row's thermal land: the pad of that name drawn X by Y, or none.
struct TThermalLand {
    std::string Pad;
    long double X = 0, Y = 0;
};

// The footprint a row must make, or the columns its refusal must name, or that it makes the row's
// own footprint.
struct TQuadRowCase {
    const char* Name = "";
    const TRowColumns* Row = nullptr;  // the family's row
    TRowColumns Changes{};             // over it
    // A refusal: every column it names (in any order); or a message it must give (Refusal's text,
    // for a row refused while it is read).
    std::vector<std::string> RefusedNaming{};
    const char* RefusalText = nullptr;
    // A footprint: this many lands besides the thermal one, its thermal land or none, its body from
    // Standoff up to Height, and the warning it is made with (a part of its text) or none.
    int Lands = 0;
    std::optional<TThermalLand> Thermal{};
    long double Standoff = 0, Height = 0;
    const char* Warning = nullptr;
    // Made, with the name, lands and outlines of the row without the changes: a pair the chain reads
    // only as its mean, turned round.
    bool SameAsTheRow = false;
};

inline void PrintTo(const TQuadRowCase& Case, std::ostream* Out) { *Out << Case.Name; }

class QuadRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    // Row through a controller of TController, calculated and written into a new library.
    template <class TController>
    TRowOutcome OutcomeOf(const TRowColumns& Columns) {
        Messages.Clear();
        TRowOutcome Outcome;
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        auto Controller = TGeneratorController::Make<TController>();
        const bool Filled = Controller->FillGeneratorFromPackage(&Messages, Row);
        TFootprintGenerator& Generator = *Controller->Generator();
        if (Filled) {
            Generator.SetMessageManager(&Messages);
            Generator.CalculateEverything();
            Outcome.Footprint = Generator.Footprint();
            const TFamilyGeneratorBase& Family = *Generator.AsFamilyGenerator();
            if (Family.CalculationRefused()) {
                for (const TFieldText& Refusal : Family.Refusals()) NameOnce(Outcome, Refusal.Names());
            } else {
                const std::string Path = Folder.File("rows-" + std::to_string(++FLibraries) + ".PcbLib");
                Client->OpenDocument("PCBLIB", Path);
                try {
                    const auto Component =
                        GenerateFootprint(Generator, GetPcbServer()->GetPCBLibraryByPath(Path));
                    Outcome.Drawing = Inspect(Component);
                    Outcome.Made = true;
                } catch (const EFootprintOutputError& Error) {
                    NameOnce(Outcome, Error.FieldText().Names());
                    Outcome.Messages.push_back(std::string("Error: ") + Error.what());
                }
            }
            Generator.SetMessageManager(nullptr);
        }
        const std::vector<std::string> Reported = MessageTexts(Messages);
        Outcome.Messages.insert(Outcome.Messages.begin(), Reported.begin(), Reported.end());
        return Outcome;
    }

    // The row of Case through TController makes what Case says.
    template <class TController>
    void ExpectCase(const TQuadRowCase& Case) {
        const TRowOutcome Outcome = OutcomeOf<TController>(Changed(*Case.Row, Case.Changes));
        const std::string Told = ::testing::PrintToString(Outcome.Messages);
        if (Case.SameAsTheRow) {
            ASSERT_TRUE(Outcome.Made) << Told;
            const TRowOutcome AsGiven = OutcomeOf<TController>(*Case.Row);
            ASSERT_TRUE(AsGiven.Made);
            EXPECT_EQ(Outcome.Footprint, AsGiven.Footprint);
            ExpectSameDrawing(Outcome.Drawing, AsGiven.Drawing);
            return;
        }
        if (!Case.RefusedNaming.empty() || Case.RefusalText != nullptr) {
            EXPECT_FALSE(Outcome.Made) << Told;
            std::vector<std::string> Named = Outcome.Named, Expected = Case.RefusedNaming;
            std::sort(Named.begin(), Named.end());
            std::sort(Expected.begin(), Expected.end());
            if (!Expected.empty()) {
                EXPECT_EQ(Named, Expected) << Told;
            }
            if (Case.RefusalText != nullptr) {
                EXPECT_NE(Told.find(Case.RefusalText), std::string::npos) << Told;
            }
            return;
        }
        ASSERT_TRUE(Outcome.Made) << Told;
        const TDrawing& D = Outcome.Drawing;
        EXPECT_EQ(D.PadList.size(), static_cast<size_t>(Case.Lands + (Case.Thermal ? 1 : 0))) << Told;
        if (Case.Thermal) {
            const auto Land = D.Pads.find(Case.Thermal->Pad);
            ASSERT_NE(Land, D.Pads.end()) << "no thermal land " << Case.Thermal->Pad;
            EXPECT_NEAR(Land->second.XSize, Case.Thermal->X, cCoordTolerance);
            EXPECT_NEAR(Land->second.YSize, Case.Thermal->Y, cCoordTolerance);
        }
        ASSERT_EQ(D.Bodies.size(), 1u);
        EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), Case.Standoff, cCoordTolerance);
        EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), Case.Height, cCoordTolerance);
        // The case's warning once; no other about a thermal pad. Warnings of the drawn outlines are
        // not the rows' subject here.
        size_t Given = 0, OtherThermal = 0;
        for (const std::string& Message : Outcome.Messages) {
            if (!Message.starts_with("Warning: ")) continue;
            if (Case.Warning != nullptr && Message.find(Case.Warning) != std::string::npos)
                ++Given;
            else if (Message.find("thermal pad") != std::string::npos)
                ++OtherThermal;
        }
        EXPECT_EQ(Given, Case.Warning != nullptr ? 1u : 0u) << Told;
        EXPECT_EQ(OtherThermal, 0u) << Told;
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TMessageManager Messages;

private:
    int FLibraries = 0;
    static void NameOnce(TRowOutcome& Outcome, const std::vector<std::string>& Names) {
        for (const std::string& Name : Names)
            if (std::find(Outcome.Named.begin(), Outcome.Named.end(), Name) == Outcome.Named.end())
                Outcome.Named.push_back(Name);
    }
};

}  // namespace tessaly::test
