#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZIPRows.h"
#include "families/zip/GeneratorController_ZIP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;

class ZIPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_ZIP>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    TZIPFootprintDefinition& Fp() { return *Controller->ZIPGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_ZIP> Controller;
};

// Catches the kind taken from anything but the count's parity, and a bad count not making an odd
// package.
TEST_F(ZIPControllerTest, KindFromThePinCount) {
    const struct {
        const char* PinCount;
        TZIPPackageType Kind;
    } Cases[] = {{"10", eZIP_Even}, {"9", eZIP_Odd}, {"0", eZIP_Odd}, {"ten", eZIP_Odd}, {"-4", eZIP_Odd}};
    for (const auto& Case : Cases) {
        Fill(MakeRow({{"PinCount", Case.PinCount}}));
        EXPECT_EQ(Fp().PackageType, Case.Kind) << Case.PinCount;
    }
}

// Catches a column required of the wrong kind: an even package needs the standoff, height and row
// distance; an odd one its body height, seated height and both rows' positions.
TEST_F(ZIPControllerTest, EachKindNeedsItsOwnColumns) {
    EXPECT_FALSE(Fill(MakeRow({{"PinCount", "10"},
                               {"Pitch", "1.27"},
                               {"Pitch1", "11.43"},
                               {"AbsentPins", ""},
                               {"X", "1.2"},
                               {"Y", "1.2"},
                               {"Emax", "13"},
                               {"Hmax", "3"}})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: Field \"L1min\" not found (1)",
                                                 "Error: Field \"Amax\" not found (1)",
                                                 "Error: Field \"RowSpacing\" not found (1)"}));
    Messages.Clear();
    EXPECT_FALSE(Fill(MakeRow({{"PinCount", "9"},
                               {"Pitch", "1.27"},
                               {"Pitch1", "10.16"},
                               {"AbsentPins", ""},
                               {"X", "1.2"},
                               {"Y", "1.2"},
                               {"Emax", "13"},
                               {"Hmax", "3"}})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Error: Field \"Dmax\" not found (1)", "Error: Field \"H2min\" not found (1)",
                           "Error: Field \"H2max\" not found (1)", "Error: Field \"H4min\" not found (1)",
                           "Error: Field \"H4max\" not found (1)", "Error: Field \"S1min\" not found (1)",
                           "Error: Field \"S1max\" not found (1)"}));
}

// Catches a given row B distance without the row A distance it is measured against, refused without
// saying which column needs it.
TEST_F(ZIPControllerTest, RowDistancesNeedC) {
    EXPECT_FALSE(Fill(ChangeRow(test::ZIP15Row(), {{"C1", "5.0"}})));
    EXPECT_TRUE(Fp().C1refGiven);
    EXPECT_TRUE(Fp().CrefGiven);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: C1 is given, so C is needed (1)"});

    // An even package's given row distance stands on its own.
    Messages.Clear();
    EXPECT_TRUE(Fill(ChangeRow(test::ZIP20Row(), {{"C2", "2.8"}}, {"RowSpacing"})));
    EXPECT_TRUE(Fp().C2refGiven);
    EXPECT_FALSE(Fp().CrefGiven);
}

// Catches the standard rows failing: both examples fill without a message.
TEST_F(ZIPControllerTest, ExampleRowsFill) {
    EXPECT_TRUE(Fill(test::ZIP20Row()));
    EXPECT_TRUE(Fill(test::ZIP15Row()));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_ZIP);
}

}  // namespace
}  // namespace tessaly
