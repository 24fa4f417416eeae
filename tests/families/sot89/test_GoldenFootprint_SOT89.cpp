#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/sot89/FootprintGenerator_SOT89.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::Inspect;
using test::MM;
using test::TDrawing;

using TContourPoints = std::vector<std::pair<long double, long double>>;

class SOT89DrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SOT89> {
protected:
    SOT89DrawingTest() : TGeneratorDrawingTest("SOT89") {}

    // The drawing, and the outline of its one copper region.
    TDrawing Draw(TContourPoints& Land) {
        auto Server = GetPcbServer();
        auto Component = Server->CreatePCBLibComp();
        Generator->GenerateFootprintInPcbLibComponent(Component);
        TDrawing Drawing = Inspect(Component);
        auto Iterator = Component->GroupIterator_Create();
        for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) {
            const auto Region = P.As<host::IPCB_Region>();
            if (!Region) continue;
            EXPECT_EQ(Region->GetState_V7Layer(), ToV7Layer(eV6_TopLayer));
            const auto Contour = Region->GetOutlineContour();
            for (int32_t I = 0; I < Contour->GetState_Count(); ++I)
                Land.emplace_back(MM(Contour->GetState_PointX(I)), MM(Contour->GetState_PointY(I)));
        }
        Component->GroupIterator_Destroy(Iterator);
        Server->DestroyPCBLibComp(Component);
        return Drawing;
    }

    static void ExpectContour(const TContourPoints& Land, const TContourPoints& Expected) {
        ASSERT_EQ(Land.size(), Expected.size());
        for (size_t I = 0; I < Land.size(); ++I) {
            EXPECT_NEAR(Land[I].first, Expected[I].first, cCoordTolerance) << I;
            EXPECT_NEAR(Land[I].second, Expected[I].second, cCoordTolerance) << I;
        }
    }
};

// Catches pads out of place or misnamed, the tab land's outline off its corners, the reference
// point off the middle of Z, and the marks on the wrong side: the worked example.
TEST_F(SOT89DrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    TContourPoints Land;
    const TDrawing D = Draw(Land);
    EXPECT_NEAR(Generator->OriginX(), 1.35L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -1.5L, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3"}));
    ExpectAt(D.Pads.at("1"), -0.45L, 0);
    ExpectAt(D.Pads.at("2"), -0.25L, -1.5L);
    ExpectAt(D.Pads.at("3"), -0.45L, -3.0L);
    EXPECT_NEAR(D.Pads.at("2").YSize, 1.8L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("2").Shape, host::eRectangular);
    ExpectContour(Land, {{0.65L, -1.2L},
                         {1.3L, -0.55L},
                         {3.2L, -0.55L},
                         {3.85L, -1.2L},
                         {3.85L, -1.8L},
                         {3.2L, -2.45L},
                         {1.3L, -2.45L},
                         {0.65L, -1.8L}});
    // Both long sides and the tab side's two parts; the dot above pin 1.
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);
    const auto Dot = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dot.size(), 1u);
    EXPECT_GT(Dot[0].Y, 0.3L);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// Catches reversed pins moving pads rather than swapping their names, and the marks left on top.
TEST_F(SOT89DrawingTest, ReversedPinsSwapTheNamesOnly) {
    Pkg().ReversePins = true;
    Generator->CalculateEverything();
    TContourPoints Land;
    const TDrawing D = Draw(Land);
    ExpectAt(D.Pads.at("3"), -0.45L, 0);
    ExpectAt(D.Pads.at("1"), -0.45L, -3.0L);
    EXPECT_LT(D.ArcsOn(eV6_TopOverlay)[0].Y, -3.0L);
    EXPECT_LT(D.ArcsOn(eV6_Mechanical13)[0].Y, -1.5L);
}

// Catches the far column missing, misnamed or not Z2 from the near one, the tab-side silkscreen
// drawn between the columns, and the reference point left off the middle of Z2.
TEST_F(SOT89DrawingTest, FiveLeadsAddTheFarColumn) {
    Pkg().PinCount = Pkg().Nref = Fp().Nref = 5;
    Generator->CalculateEverything();
    TContourPoints Land;
    const TDrawing D = Draw(Land);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "5", "2", "3", "4"}));
    const long double FarX = -0.45L + 5.3L - 1.4L;
    ExpectAt(D.Pads.at("5"), FarX, 0);
    ExpectAt(D.Pads.at("4"), FarX, -3.0L);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 2u);
    EXPECT_NEAR(Generator->OriginX(), 1.35L + (5.3L - 5.0L) / 2, 1e-12L);
}

// Catches a list's land values that do not square the step or end the land at its full width: a
// square step and Y3 at Z leave a rectangle X3 wide.
TEST_F(SOT89DrawingTest, GivenSquareStepAndFullWidthEndMakeARectangle) {
    Fp().ZmaxGiven = Fp().Y1refGiven = Fp().Y2refGiven = Fp().Y3refGiven = Fp().AlphaGiven = true;
    Fp().Zmax = 5.0L;
    Fp().Y1ref = 1.4L;
    Fp().Y2ref = 1.8L;
    Fp().Y3ref = 5.0L;
    Fp().Alpha = 90;
    Generator->CalculateEverything();
    TContourPoints Land;
    Draw(Land);
    const long double Ls = Generator->OriginX() - 2.5L;
    ExpectContour(Land, {{Ls + 1.8L, -0.55L}, {Ls + 5.0L, -0.55L}, {Ls + 5.0L, -2.45L}, {Ls + 1.8L, -2.45L}});
}

// ---- Golden files ----

// Catches any change in the complete default SOT89 as saved to its library file.
TEST_F(SOT89DrawingTest, DefaultSOT89MatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOT89-150P410X160-3N");
    ExpectWrittenMatchesGolden("sot89_default");
}

}  // namespace
}  // namespace tessaly
