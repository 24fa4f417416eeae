// Rows of a no-lead family's package list through its batch controller into a library of the test
// host, as the batch writes them, and what each must give: the footprint with its pads, its name and
// its body standing from the row's standoff to its height, or a refusal naming the row's columns.
//
//     class SONRowTest : public test::TNoLeadRowTest<TGeneratorController_SON> {};
//     TEST_P(SONRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cSON8Row); }
//     INSTANTIATE_TEST_SUITE_P(Rows, SONRowTest, ::testing::ValuesIn(cSONCases));
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <regex>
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

// A row: the family's row with Changes (an empty value leaves the column out), and what it must
// give. Written: Pads pads (the thermal pad among them where it is drawn), the name Name where told,
// and a warning holding Warning, or none where it is empty. Refused: errors that name each of Named.
struct TNoLeadRowCase {
    std::string Label;
    std::map<std::string, std::string> Changes;
    bool Written = true;
    size_t Pads = 0;
    std::string Warning;
    std::vector<std::string> Named;
    std::string Name;
};

inline void PrintTo(const TNoLeadRowCase& Case, std::ostream* Out) { *Out << Case.Label; }

inline TNoLeadRowCase Written(std::string Label, std::map<std::string, std::string> Changes, size_t Pads,
                              std::string Warning = {}, std::string Name = {}) {
    return {std::move(Label), std::move(Changes), true, Pads, std::move(Warning), {}, std::move(Name)};
}

inline TNoLeadRowCase Refused(std::string Label, std::map<std::string, std::string> Changes,
                              std::vector<std::string> Named) {
    return {std::move(Label), std::move(Changes), false, 0, {}, std::move(Named), {}};
}

// The names a message gives as "field X", "fields X and Y" or "(columns X, Y)".
inline std::vector<std::string> NamesInMessage(const std::string& Text) {
    static const std::regex cList(R"((?:in fields? |\(columns )(\w+(?:(?:, | and )\w+)*))");
    static const std::regex cName(R"(\w+)");
    std::vector<std::string> Names;
    for (auto List = std::sregex_iterator(Text.begin(), Text.end(), cList); List != std::sregex_iterator();
         ++List) {
        const std::string Found = (*List)[1];
        for (auto Name = std::sregex_iterator(Found.begin(), Found.end(), cName);
             Name != std::sregex_iterator(); ++Name)
            if (Name->str() != "and") Names.push_back(Name->str());
    }
    return Names;
}

template <class TController>
class TNoLeadRowTest : public ::testing::TestWithParam<TNoLeadRowCase> {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
        Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    }
    void TearDown() override {
        Library.Reset();
        SetHostClient(nullptr);
    }

    // The case's row, Base changed as it says, written as the batch writes it; then what it gave
    // against what the case says.
    void ExpectAsTold(const TRowColumns& Base) {
        const TNoLeadRowCase& Case = GetParam();
        ASSERT_TRUE(Library);
        // Every column of the list, as a list has them: an empty cell is a column not given.
        std::map<std::string, std::string> Cells = {{"FootprintDescription", ""}};
        for (const auto& [Column, Value] : Base) Cells[Column] = Value;
        for (const auto& [Column, Value] : Case.Changes) Cells[Column] = Value;
        std::map<std::string, std::string> Given;
        TPackage Row(1);
        for (const auto& [Column, Value] : Cells) {
            Row.SetState_Value(Column, Value);
            if (!Value.empty()) Given[Column] = Value;
        }

        const std::string Name = ChainNameOf<TController>(Row);
        const TWrittenRow Made = WriteBatchRow<TController>(Library, Row, "ROW");
        const bool Written = Made.Written;
        const std::vector<std::string>& Texts = Made.Messages;
        std::vector<std::string> Errors, Warnings;
        for (const std::string& Text : Texts) {
            if (Text.starts_with("Error: ")) Errors.push_back(Text);
            if (Text.starts_with("Warning: ")) Warnings.push_back(Text);
        }
        // A refusal or warning names only columns the row gave.
        for (const std::string& Text : Texts)
            for (const std::string& Column : NamesInMessage(Text)) EXPECT_TRUE(Given.count(Column)) << Text;

        if (!Case.Written) {
            EXPECT_FALSE(Written) << ::testing::PrintToString(Texts);
            for (const std::string& Column : Case.Named) {
                bool Named = false;
                for (const std::string& Text : Errors)
                    Named = Named || std::regex_search(Text, std::regex("\\b" + Column + "\\b"));
                EXPECT_TRUE(Named) << Column << " in " << ::testing::PrintToString(Errors);
            }
            return;
        }
        ASSERT_TRUE(Written) << ::testing::PrintToString(Texts);
        EXPECT_TRUE(Errors.empty()) << ::testing::PrintToString(Errors);
        if (Case.Warning.empty()) {
            EXPECT_TRUE(Warnings.empty()) << ::testing::PrintToString(Warnings);
        } else {
            ASSERT_EQ(Warnings.size(), 1u) << ::testing::PrintToString(Warnings);
            EXPECT_NE(Warnings[0].find(Case.Warning), std::string::npos) << Warnings[0];
        }
        if (!Case.Name.empty()) {
            EXPECT_EQ(Name, Case.Name);
        }
        const TDrawing& Drawing = Made.Drawing;
        EXPECT_EQ(Drawing.PadList.size(), Case.Pads);
        // The body stands on the board from the row's standoff up to its height.
        ASSERT_EQ(Drawing.Bodies.size(), 1u);
        EXPECT_NEAR(MM(Drawing.Bodies[0]->GetStandoffHeight()), std::stold(Given.at("A1min")),
                    cCoordTolerance);
        EXPECT_NEAR(MM(Drawing.Bodies[0]->GetOverallHeight()), std::stold(Given.at("Amax")), cCoordTolerance);
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    host::HostRef<host::IPCB_Library> Library;
};

}  // namespace tessaly::test
