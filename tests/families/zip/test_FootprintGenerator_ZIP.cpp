#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZIPRows.h"
#include "families/zip/GeneratorController_ZIP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;

constexpr long double cTight = 1e-12L;

class ZIPChainTest : public ::testing::Test {
protected:
    // The row filled and calculated.
    void Calculate(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_ZIP>();
        ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row)) << test::MessageTexts(Messages)[0];
        Controller->Generator()->SetMessageManager(&Messages);
        Controller->Generator()->CalculateEverything();
    }
    TZIPPackageDefinition& Pkg() { return *Controller->ZIPGenerator().PackageDef(); }
    TZIPFootprintDefinition& Fp() { return *Controller->ZIPGenerator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_ZIP> Controller;
};

// Catches an even package's rows not symmetric to the body's middle: the worked example, 10 pins
// with rows 2.54 apart in a 4.5 body.
TEST_F(ZIPChainTest, EvenRowsAroundTheBodysMiddle) {
    Calculate(ChangeRow(test::ZIP20Row(), {{"PinCount", "10"}, {"Pitch1", "11.43"}, {"Hmax", "4.5"}}));
    ASSERT_EQ(Fp().PackageType, eZIP_Even);
    EXPECT_NEAR(Fp().Aref, 4.5L, cTight);
    EXPECT_NEAR(Fp().C2ref, 2.54L, cTight);
    EXPECT_NEAR(Fp().Cref, 0.98L, cTight);
    EXPECT_NEAR(Fp().C1ref, 3.52L, cTight);
}

// Catches a step on the wrong grid or out of order: the ZIP-20, number for number.
TEST_F(ZIPChainTest, ZIP20) {
    Calculate(test::ZIP20Row());
    ASSERT_FALSE(Controller->ZIPGenerator().CalculationRefused());
    EXPECT_NEAR(Fp().DrillSize, 0.6L, cTight);  // sqrt(0.36 + 0.09) = 0.67 truncated
    EXPECT_NEAR(Fp().Xref, 1.2L, cTight);       // not trimmed to the 1.27 pitch
    EXPECT_NEAR(Fp().Yref, 1.2L, cTight);
    EXPECT_NEAR(Fp().Aref, 2.95L, cTight);
    EXPECT_NEAR(Fp().Bref, 26.2L, cTight);
    EXPECT_NEAR(Fp().Cref, 0.205L, cTight);  // (2.95 - 2.54) / 2, not rounded
    EXPECT_NEAR(Fp().R1ref, 3.0L, cTight);
    EXPECT_NEAR(Fp().R2ref, 26.2L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 10.16L, cTight);
    EXPECT_NEAR(Fp().StandoffHeight(), 0.38L, cTight);
    // Behind row A: the body's back (2.745) or row B's pads (0.6 + 2.54).
    EXPECT_NEAR(Fp().V1ref, 3.14L + 0.6L + 0.5L, cTight);
    EXPECT_NEAR(Fp().V2ref, 26.7L, cTight);
    EXPECT_NEAR(Fp().VOffsetX, 0.85L, cTight);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches an odd package's rows not placed from the front face, and its heights not from the
// seated height: the ZIP-15.
TEST_F(ZIPChainTest, OddRowsFromTheFrontFace) {
    Calculate(test::ZIP15Row());
    ASSERT_EQ(Fp().PackageType, eZIP_Odd);
    EXPECT_NEAR(Fp().DrillSize, 1.0L, cTight);
    EXPECT_NEAR(Fp().Xref, 1.6L, cTight);  // g = 0.75 x 0.5
    EXPECT_NEAR(Fp().Cref, 2.0L, cTight);
    EXPECT_NEAR(Fp().C1ref, 4.54L, cTight);  // H2 + H3
    EXPECT_NEAR(Fp().C2ref, 2.54L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 14.5L, cTight);
    EXPECT_NEAR(Fp().StandoffHeight(), 2.8L, cTight);
}

// Catches given row distances recalculated: "C" and "C1" stand and make "C2".
TEST_F(ZIPChainTest, GivenRowsStand) {
    Calculate(ChangeRow(test::ZIP15Row(), {{"C", "2.2"}, {"C1", "5.0"}}));
    EXPECT_EQ(Fp().Cref, 2.2L);
    EXPECT_EQ(Fp().C1ref, 5.0L);
    EXPECT_NEAR(Fp().C2ref, 2.8L, cTight);
}

}  // namespace
}  // namespace tessaly
