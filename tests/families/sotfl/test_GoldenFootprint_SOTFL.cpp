#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/sotfl/FootprintGenerator_SOTFL.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::MM;
using test::TDrawing;
using test::TPadSeen;

// Exposes the model parameters, which the modeler bridge asks for.
class TProbeGenerator : public TFootprintGenerator_SOTFL {
public:
    using TFootprintGenerator_SOTFL::GetModelParameters;
    using TFootprintGenerator_SOTFL::TFootprintGenerator_SOTFL;

    // A lead-count variant, as the package page and the batch set it.
    void SetLeads(int32_t Leads) {
        PackageDef()->Nref = Leads;
        FootprintDef()->Nref = Leads;
        FootprintDef()->CompSubType = *SOTFLSubTypeOfLeadCount(Leads);
    }
};

// ---- The substitute host with its PCB server ----

class SOTFLDrawingTest : public test::TGeneratorDrawingTest<TProbeGenerator> {
protected:
    SOTFLDrawingTest() : TGeneratorDrawingTest("SOTFL") {}
};

// Catches pads out of place, of the wrong size or shape, brackets or dot off their marks, outlines
// off centre or on the wrong layer, and a missing body: the default 3-lead package as computed.
TEST_F(SOTFLDrawingTest, DefaultThreeLeadPackageIsDrawnAsComputed) {
    Generator->SetPadShape(host::eRounded);  // ignored: flat leads get rectangles
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 0.675L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -0.5L, 1e-12L);

    ASSERT_EQ(D.PadList.size(), 3u);
    EXPECT_EQ(D.PadList[0].Name, "1");
    ExpectAt(D.PadList[0], 0.0L, 0.0L);
    EXPECT_EQ(D.PadList[1].Name, "2");
    ExpectAt(D.PadList[1], 0.0L, -1.0L);
    EXPECT_EQ(D.PadList[2].Name, "3");
    ExpectAt(D.PadList[2], 1.35L, -0.5L);
    for (const TPadSeen& Pad : D.PadList) {
        EXPECT_NEAR(Pad.XSize, 0.35L, cCoordTolerance);
        EXPECT_NEAR(Pad.YSize, 0.80L, cCoordTolerance);
        EXPECT_EQ(Pad.Rotation, 90);
        EXPECT_EQ(Pad.Shape, host::eRectangular);
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_TopLayer));
    }

    // Two brackets at the body's right edge (x 1.14), 0.3 long, stopping 0.3 + half a line short
    // of the right pad; the dot above the top-left pad.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    EXPECT_NEAR(Silk[0].X1, 0.84L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Y1, 0.35L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].X2, 1.14L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].Y2, 0.075L, cCoordTolerance);
    EXPECT_NEAR(Silk[3].Y2, -1.075L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], 0.0L, 0.725L);
    EXPECT_NEAR(Dots[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.25L, cCoordTolerance);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);  // rectangle and centre cross
    EXPECT_NEAR(Courtyard[0].X1, -0.525L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[0].Y1, 0.5L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[1].X1, 1.875L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[0].Y2, -1.5L, cCoordTolerance);
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    EXPECT_NEAR(Assembly[0].X1, 0.21L, cCoordTolerance);
    EXPECT_NEAR(Assembly[0].Y1, 0.325L, cCoordTolerance);
    EXPECT_TRUE(D.ArcsOn(eV6_Mechanical13).empty());

    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(D.Bodies[0]->GetStandoffHeight(), 0);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 0.73L, cCoordTolerance);
}

// Catches a 3-lead pin order that renames the wrong positions, a dot that does not follow pad 1,
// and a model mark that disagrees with the dot.
TEST_F(SOTFLDrawingTest, ThreeLeadPinOrderMovesNamesDotAndModelMark) {
    const struct {
        std::array<int32_t, 3> Order;
        long double DotX, DotY;
        int MarkLocation;
    } Cases[] = {
        {{1, 2, 3}, 0.0L, 0.725L, 0},          {{2, 1, 3}, 0.0L, -1.725L, 1},  // below the bottom-left pad
        {{2, 3, 1}, 1.14L + 0.65L, 0.225L, 7},  // right of the body, level with the right pad
        {{3, 1, 2}, 0.0L, -1.725L, 1},         {{2, 3, 2}, 0.0L, 0.0L, 0},  // no pad 1
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.MarkLocation);
        Generator->PackageDef()->PinNumbers = Case.Order;
        Generator->CalculateEverything();
        const TDrawing D = Draw();
        ASSERT_EQ(D.PadList.size(), 3u);
        for (size_t I = 0; I < 3; ++I) EXPECT_EQ(D.PadList[I].Name, std::to_string(Case.Order[I]));
        const auto Dots = D.ArcsOn(eV6_TopOverlay);
        ASSERT_EQ(Dots.size(), 1u);
        ExpectAt(Dots[0], Case.DotX, Case.DotY);
        EXPECT_EQ(Generator->GetModelParameters(),
                  "Height=0.73|StandoffHeight=0|BodyWidth=0.93|bodyLength=1.65|LeadSpan=1.6|LeadWidth=0.24|"
                  "LeadLength=0.44|LeadThickness=0.2|Pitch=0.5|PinCount=3|MarkLocation=" +
                      std::to_string(Case.MarkLocation));
    }
}

// Catches a two-column variant with pads missing, extra (5 leads: none at the right middle),
// misnumbered or off centre.
TEST_F(SOTFLDrawingTest, TwoColumnVariantsNumberDownTheLeftAndUpTheRight) {
    struct TPadAt {
        const char* Name;
        int Column;  // 0 left, 1 right
        int Row;     // pitches below pad 1
    };
    const struct {
        int32_t Leads;
        long double OriginY;
        std::vector<TPadAt> Pads;
    } Cases[] = {
        {5, -0.5L, {{"1", 0, 0}, {"2", 0, 1}, {"3", 0, 2}, {"4", 1, 2}, {"5", 1, 0}}},
        {6, -0.5L, {{"1", 0, 0}, {"2", 0, 1}, {"3", 0, 2}, {"4", 1, 2}, {"5", 1, 1}, {"6", 1, 0}}},
        {4, -0.25L, {{"1", 0, 0}, {"2", 0, 1}, {"3", 1, 1}, {"4", 1, 0}}},
        {8,
         -0.75L,
         {{"1", 0, 0},
          {"2", 0, 1},
          {"3", 0, 2},
          {"4", 0, 3},
          {"5", 1, 3},
          {"6", 1, 2},
          {"7", 1, 1},
          {"8", 1, 0}}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Leads);
        Generator->SetLeads(Case.Leads);
        Generator->CalculateEverything();
        ASSERT_FALSE(Generator->CalculationRefused());
        const TDrawing D = Draw();
        const long double C = Generator->FootprintDef()->Cref;
        EXPECT_NEAR(Generator->OriginY(), Case.OriginY, 1e-12L);
        ASSERT_EQ(D.PadList.size(), Case.Pads.size());
        for (size_t I = 0; I < Case.Pads.size(); ++I) {
            EXPECT_EQ(D.PadList[I].Name, Case.Pads[I].Name);
            ExpectAt(D.PadList[I], Case.Pads[I].Column * C, -Case.Pads[I].Row * 0.5L);
        }
        // G 0.55 leaves no room for the rectangle; the dot stays above pad 1.
        EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
        const auto Dots = D.ArcsOn(eV6_TopOverlay);
        ASSERT_EQ(Dots.size(), 1u);
        ExpectAt(Dots[0], 0.0L, 0.725L);
    }
}

// Catches a silkscreen rectangle drawn off centre or in the wrong size between wide columns, and
// silkscreen drawn although it is switched off.
TEST_F(SOTFLDrawingTest, SilkscreenRectangleBetweenWideColumnsAndSwitchedOff) {
    Generator->SetLeads(6);
    Generator->FootprintDef()->GminGiven = true;
    Generator->FootprintDef()->Gmin = 1.55L;
    Generator->CalculateEverything();
    const auto& F = *Generator->FootprintDef();
    ASSERT_NEAR(F.R1ref, 0.8L, 1e-12L);
    const auto Silk = Draw().TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    const long double OX = F.Cref / 2;
    // Top edge first, then bottom, left, right.
    EXPECT_NEAR(Silk[0].X1, OX - 0.4L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Y1, -0.5L + 0.85L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].Y1, -0.5L - 0.85L, cCoordTolerance);
    EXPECT_NEAR(Silk[3].X1, OX + 0.4L, cCoordTolerance);

    Generator->SetSilkscreenEnabled(false);
    const TDrawing Off = Draw();
    EXPECT_TRUE(Off.TracksOn(eV6_TopOverlay).empty());
    EXPECT_TRUE(Off.ArcsOn(eV6_TopOverlay).empty());
}

// Catches a footprint left without a body when the STEP model is asked for and none comes.
TEST_F(SOTFLDrawingTest, StepModelWithoutModelerFallsBackToTheExtrudedBody) {
    Client->StepModeler()->SetAvailable(false);
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing D = Draw();
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 0.73L, cCoordTolerance);
}

// Catches refused input written as a footprint all the same.
TEST_F(SOTFLDrawingTest, RefusedInputWritesNoFootprint) {
    Generator->FootprintDef()->CompSubType = 9;
    ExpectRefusedInputWritesNoFootprint();
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete default 3-lead footprint as saved to its library file.
TEST_F(SOTFLDrawingTest, DefaultSOTFLMatchesTheGoldenFile) {
    Generator->FootprintDef()->SetMaxHeight(Generator->PackageDef()->Amax);  // as the package page sets it
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOTFL50P160X73-3N");
    ExpectWrittenMatchesGolden("sotfl_default");
}

// Catches any change in a complete 6-lead footprint with its silkscreen rectangle.
TEST_F(SOTFLDrawingTest, SixLeadSOTFLMatchesTheGoldenFile) {
    // A 6-lead 0.5 mm part, 1.6 by 1.2 mm body, 0.6 mm high.
    auto& P = *Generator->PackageDef();
    P.Emin = 1.5L;
    P.Emax = 1.7L;
    P.Dmin = 1.5L;
    P.Dmax = 1.7L;
    P.E1min = 1.1L;
    P.E1max = 1.3L;
    P.Bmin = 0.15L;
    P.Bmax = 0.3L;
    P.LPmin = 0.1L;
    P.LPmax = 0.3L;
    P.Amin = 0.5L;
    P.Amax = 0.6L;
    Generator->SetLeads(6);
    Generator->FootprintDef()->SetMaxHeight(P.Amax);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOTFL50P160X60-6N");
    ExpectWrittenMatchesGolden("sotfl_6leads");
}

}  // namespace
}  // namespace tessaly
