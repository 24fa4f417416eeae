#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"
#include "families/melfcomponents/GeneratorController_MELFComponents.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/TwoTerminalDrawing.h"

namespace tessaly {
namespace {

using hostimpl::testing::FileBytes;
using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectExtent;
using test::ExpectMatchesGolden;
using test::ExpectTrack;
using test::ExtentOf;
using test::MM;
using test::TDrawing;

class MELFDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_MELFComponents> {
protected:
    MELFDrawingTest() : TGeneratorDrawingTest("MELF") {}
};

// Corners as drawn, smallest first.
void ExpectFill(const test::TFillSeen& Fill, long double Left, long double Bottom, long double Right,
                long double Top) {
    EXPECT_NEAR(std::min(Fill.X1, Fill.X2), Left, cCoordTolerance);
    EXPECT_NEAR(std::max(Fill.X1, Fill.X2), Right, cCoordTolerance);
    EXPECT_NEAR(std::min(Fill.Y1, Fill.Y2), Bottom, cCoordTolerance);
    EXPECT_NEAR(std::max(Fill.Y1, Fill.Y2), Top, cCoordTolerance);
}

// Catches lands out of place, the cathode mark at the wrong end or outside the outline, and the
// cylinders in the wrong order, colour, size or height: the default diode, cathode at pin 1.
TEST_F(MELFDrawingTest, DefaultDiodeIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    const long double OX = 1.625L, OY = -0.925L;
    EXPECT_NEAR(Generator->OriginX(), OX, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), OY, 1e-12L);
    ExpectAt(D.Pads.at("1"), 0.0L, OY);
    ExpectAt(D.Pads.at("2"), 3.25L, OY);
    EXPECT_NEAR(D.Pads.at("1").XSize, 1.85L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 1.25L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRectangular);

    // The outline 1.2 x 1.65 between the lands; G 2.0 - 0.4 leaves room for the mark inside it.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 3u);
    ExpectTrack(Silk[0], 1.025L, -0.1L, 2.225L, -0.1L);
    ExpectTrack(Silk[1], 1.025L, -1.75L, 2.225L, -1.75L);
    ExpectTrack(Silk[2], 1.025L, -0.1L, 1.025L, -1.75L);
    ASSERT_EQ(D.FillsOn(eV6_TopOverlay).size(), 1u);
    ExpectFill(D.Fills[0], 1.025L, -1.75L, 1.575L, -0.1L);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), OX - 2.5L, OY - 1.175L, OX + 2.5L,
                 OY + 1.175L);
    ASSERT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);

    // End cap, band, body, end cap: radius 0.85 and 0.82, caps 0.55 long, the body 3.7 long.
    ASSERT_EQ(D.Bodies.size(), 4u);
    const int32_t Grey = Color3D(192, 192, 192);
    EXPECT_EQ(D.Bodies[0]->GetBodyColor3D(), Grey);
    EXPECT_EQ(D.Bodies[1]->GetBodyColor3D(), Color3D(128, 128, 128));
    EXPECT_EQ(D.Bodies[2]->GetBodyColor3D(), Color3D(240, 255, 255));
    EXPECT_EQ(D.Bodies[3]->GetBodyColor3D(), Grey);
    EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), 1.7L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 2.25L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[1]->GetOverallHeight()), 1.6855L + 0.6L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[2]->GetOverallHeight()), 1.685L + 2.6L, cCoordTolerance);
    for (const auto& Body : D.Bodies) EXPECT_EQ(Body->Model()->GetState_RotationY(), 90);
    EXPECT_EQ(D.Primitives, 2u + 3 + 1 + 6 + 4 + 4);
}

// Catches the mark at pin 1 for pin 2, a line beside the land where the outline has room, a closed
// outline for a diode or an open one for a resistor, and a band on a resistor.
TEST_F(MELFDrawingTest, CathodeMarksAndResistors) {
    Generator->CalculateEverything();
    const long double S = 0.2L;
    // Pin 2: the fill and closing line at the outline's right end.
    Fp().Polarity = "2";
    TDrawing D = Draw();
    ASSERT_EQ(D.Fills.size(), 1u);
    ExpectFill(D.Fills[0], 1.675L, -1.75L, 2.225L, -0.1L);
    ExpectTrack(D.TracksOn(eV6_TopOverlay)[2], 2.225L, -0.1L, 2.225L, -1.75L);
    EXPECT_EQ(D.Bodies.size(), 4u);

    // An outline 0.5 long: no fill, only the closing line.
    Fp().R1ref = 0.5L;
    D = Draw();
    EXPECT_TRUE(D.Fills.empty());
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 3u);

    // A gap of 1.5 with the outline 1.2: no room inside, the line 0.2 outside the cathode land.
    Fp().Gmin = 1.5L;
    Fp().R1ref = 1.2L;
    D = Draw();
    auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 3u);
    ExpectTrack(Silk[2], 3.25L + 0.2L + 1.25L / 2 + S / 2, -S / 2, 3.25L + 0.2L + 1.25L / 2 + S / 2,
                -1.85L + S / 2);

    // No outline: a diode keeps its line, a resistor has no silkscreen.
    Fp().R1ref = 0;
    Fp().Polarity = "1";
    Silk = Draw().TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 1u);
    ExpectTrack(Silk[0], -(0.2L + 1.25L / 2 + S / 2), -S / 2, -(0.2L + 1.25L / 2 + S / 2), -1.85L + S / 2);
    Fp().CompSubType = eMELFResistor;
    D = Draw();
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_EQ(D.Bodies.size(), 3u);

    // A resistor's outline is closed.
    Fp().R1ref = 1.2L;
    EXPECT_EQ(Draw().TracksOn(eV6_TopOverlay).size(), 4u);
}

// Catches a cross larger than a small part, and the wanted STEP model not used in place of the
// cylinders.
TEST_F(MELFDrawingTest, SmallCrossAndStepModel) {
    Generator->CalculateEverything();
    Fp().Aref = 0.8L;
    Fp().Bref = 0.6L;
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing D = Draw();
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[4].X2 - Courtyard[4].X1, 0.6L, cCoordTolerance);
    ASSERT_EQ(D.Bodies.size(), 1u);
    const std::string File = D.Bodies[0]->Model()->GetState_FileName();
    EXPECT_NE(File.find("DIOMELF3516N.step"), std::string::npos) << File;
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default MELF diode as saved to its library file.
TEST_F(MELFDrawingTest, DefaultMELFMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    const std::string Path = Folder.File("melf_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/melfcomponents_default.PcbLib");
}

// ---- Rows and the footprints they make ----

// Catches a pair whose bound the chain reads beside its tolerance taken when it is no range,
// cylinders of no radius or no length written instead of refused naming the column that left them
// none, and lands that overlap told by anything but the row's columns they are calculated from.
TEST_F(MELFDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"PackageType", "D"}, {"Cathode", "1"}, {"Lmin", "3.3"}, {"Lmax", "3.7"},
        {"Wmin", "1.45"},      {"Wmax", "1.65"},     {"Tmin", "0.25"}, {"Tmax", "0.5"}};
    const auto Cylinders = [](size_t Count) {
        return [=](const test::TDrawing& D) { EXPECT_EQ(D.Bodies.size(), Count); };
    };
    test::ExpectRowCases<TGeneratorController_MELFComponents>(
        Library, Row,
        {{"a diode: end caps, band and body", {}, "", Cylinders(4)},
         {"a resistor: no band", {{"PackageType", "R"}}, "", Cylinders(3)},
         {"W turned round",
          {{"Wmin", "1.7"}},
          "Invalid range in fields Wmin and Wmax: the minimum 1.7 is above the maximum 1.65",
          nullptr},
         {"no diameter",
          {{"Wmin", "0"}, {"Wmax", "0"}},
          "its 3D cylinder has no radius (0.00) (columns Wmax)",
          nullptr},
         {"end caps of no length", {{"Tmin", "0"}, {"Tmax", "0"}}, "(columns Tmax)", nullptr},
         {"L from 0: the lands overlap",
          {{"Lmin", "0"}},
          "its lands \"1\" and \"2\" overlap on the top layer (columns Lmin, Lmax, Tmin, Tmax)",
          nullptr}});
}

}  // namespace
}  // namespace tessaly
