#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/dpak/FootprintGenerator_DPAK.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using hostimpl::testing::FileBytes;
using test::cCoordTolerance;
using test::DrawInFreeComponent;
using test::ExpectAt;
using test::TDrawing;

class DPAKDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_DPAK> {
protected:
    DPAKDrawingTest() : TGeneratorDrawingTest("DPAK") {}

    void SetUp() override {
        TGeneratorDrawingTest::SetUp();
        // The stored goals: the documented pattern of the default package.
        Fp().CalculateFootprintValuesFromFillets = false;
    }
};

// Catches pads out of place, turned the wrong way or given the record's pad shape, the trimmed lead
// drawn, the tab pad misnamed, and the dot or bracket away from lead 1 and the pads' gap.
TEST_F(DPAKDrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_NEAR(Generator->OriginX(), 5.3L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -2.28L, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "3", "4"}));
    ExpectAt(D.Pads.at("1"), 0.95L, 0);
    ExpectAt(D.Pads.at("3"), 0.95L, -4.56L);
    ExpectAt(D.Pads.at("4"), 7.15L, -2.28L);
    for (const char* Name : {"1", "3"}) {
        EXPECT_NEAR(D.Pads.at(Name).XSize, 0.95L, cCoordTolerance);
        EXPECT_NEAR(D.Pads.at(Name).YSize, 1.9L, cCoordTolerance);
    }
    EXPECT_NEAR(D.Pads.at("4").XSize, 6.8L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("4").YSize, 6.9L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("4").Rotation, 90);
    EXPECT_EQ(D.Pads.at("4").Shape, host::eRectangular);

    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 3u);
    test::ExpectTrack(Silk[1], 2.8L, -2.28L + 3.35L, 2.8L, -2.28L - 3.35L);  // the bracket's upright
    const auto Dot = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dot.size(), 1u);
    ExpectAt(Dot[0], 0.95L, 0.475L + 0.55L);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// Catches trimming by anything but the plain decimal text, and pads that move when others are gone.
TEST_F(DPAKDrawingTest, TrimmedLeadsLeaveGaps) {
    Fp().TrimmedPins = "2,3";
    Generator->CalculateEverything();
    EXPECT_EQ(DrawInFreeComponent(*Generator).PadOrder, (std::vector<std::string>{"1", "4"}));
    Fp().TrimmedPins = "02";
    EXPECT_EQ(DrawInFreeComponent(*Generator).PadOrder, (std::vector<std::string>{"1", "2", "3", "4"}));
}

// Catches the courtyard left centred on the pads when the body reaches past the tab pad, and the
// cross moved with it.
TEST_F(DPAKDrawingTest, CourtyardFollowsABodyPastTheTab) {
    Pkg().Dmax = 9.5L;
    Fp().AXrefGiven = true;
    Fp().AXref = 0.5L;
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    const long double LeadOuter = 5.3L - 4.35L - 0.95L;
    const long double BodyFar = 5.3L + (1.85L - 3.45L - 0.5L) + 9.5L;
    EXPECT_NEAR((Courtyard[0].X1 + Courtyard[1].X1) / 2, (LeadOuter + BodyFar) / 2, cCoordTolerance);
    EXPECT_NEAR(Courtyard[4].X1 + 0.5L, 5.3L, cCoordTolerance);  // the cross at the reference point
}

// Catches the STEP model placed one pad width off the drawn package: the modeler builds it around
// the middle of the overall length, which the reference point is.
TEST_F(DPAKDrawingTest, StepModelLiesOnTheDrawnPads) {
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const std::string Path = Folder.File("dpak_step.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    const std::string Text = FileBytes(Path);
    const size_t Body = Text.find("BODY ");
    ASSERT_NE(Body, std::string::npos);
    const std::string Line = Text.substr(Body, Text.find('\n', Body) - Body);
    EXPECT_NE(Line.find("model=1"), std::string::npos) << Line;
    // At the origin: the line leaves out a place a new body has.
    EXPECT_EQ(Line.find(" x="), std::string::npos) << Line;
    EXPECT_EQ(Line.find(" y="), std::string::npos) << Line;
}

// ---- Golden files ----

// Catches any change in the complete default D-PAK as saved to its library file.
TEST_F(DPAKDrawingTest, DefaultDPAKMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "DPAK228P970X238-3N");
    ExpectWrittenMatchesGolden("dpak_default");
}

}  // namespace
}  // namespace tessaly
