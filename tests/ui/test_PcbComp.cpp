#include <gtest/gtest.h>

#include "ui/PcbComp.h"

namespace tessaly {
namespace {

using host::eImperial;
using host::eMetric;

// Catches a wrong start text or unit of an edit made in code.
TEST(EditCoordTest, CreatedInCode) {
    TEditCoord Edit;
    EXPECT_EQ(Edit.GetText(), "0.0Mil");
    EXPECT_EQ(Edit.GetUnits(), eImperial);
    EXPECT_EQ(Edit.GetState(), 0);
}

// Catches the form order Text, State, Units not ending in "0mm".
TEST(EditCoordTest, StreamedOrder) {
    TEditCoord Edit;
    Edit.SetText("0mm");
    Edit.SetState(0);
    Edit.SetUnits(eMetric);
    EXPECT_EQ(Edit.GetText(), "0mm");
    EXPECT_EQ(Edit.GetState(), 0);
}

// Catches unit switches that change the value, and round trips that lose a set coordinate.
TEST(EditCoordTest, ProgramSetValueSurvivesDisplay) {
    TEditCoord Edit;
    Edit.Initialise(eMetric);
    Edit.SetState(254000);
    EXPECT_EQ(Edit.GetText(), "0.6452mm");
    Edit.SetUnits(eImperial);
    EXPECT_EQ(Edit.GetText(), "25.4mil");
    EXPECT_EQ(Edit.GetState(), 254000);

    Edit.SetUnits(eMetric);
    Edit.SetState(1);
    EXPECT_EQ(Edit.GetText(), "0mm");
    EXPECT_EQ(Edit.GetState(), 1);
    Edit.SetText("0MM");
    EXPECT_EQ(Edit.GetState(), 1);
    Edit.SetText("0.0mm");
    EXPECT_EQ(Edit.GetState(), 0);
}

// Catches unit words ignored, the edit's unit changed by reading, and missing clamps.
TEST(EditCoordTest, ReadsTypedText) {
    struct Case {
        const char* Text;
        host::TUnit Units;
        int32_t State;
    };
    for (const Case& C : {
             Case{"1.5mm", eImperial, 590551},
             Case{"10", eImperial, 100000},
             Case{"10", eMetric, 3937008},
             Case{"100000mil", eMetric, 999990000},
             Case{"-100000mil", eMetric, -999990000},
             Case{"1000000mil", eMetric, 999990000},
             Case{"", eMetric, 0},
             Case{"abc", eMetric, 0},
             Case{"mm5", eMetric, 0},
         }) {
        TEditCoord Edit;
        Edit.Initialise(C.Units);
        Edit.SetText(C.Text);
        EXPECT_EQ(Edit.GetState(), C.State) << C.Text;
        EXPECT_EQ(Edit.GetUnits(), C.Units);
    }
}

// Catches texts accepted or refused against the number rule.
TEST(EditCoordTest, IsValidPCBCoord) {
    struct Case {
        const char* Text;
        bool Valid;
    };
    for (const Case& C : {Case{"12.5mil", true}, Case{" 3 mm ", true}, Case{"3 MM", true}, Case{"-0.5", true},
                          Case{"1e2mil", true}, Case{"mm5", true}, Case{"", false}, Case{"3in", false},
                          Case{"1,5mm", false}, Case{"mil", false}}) {
        TEditCoord Edit;
        Edit.SetText(C.Text);
        EXPECT_EQ(Edit.IsValidPCBCoord(), C.Valid) << C.Text;
    }
}

}  // namespace
}  // namespace tessaly
