#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/qfn/GeneratorController_QFN.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using host::HostRef;
using test::cCoordTolerance;
using test::ExpectAt;
using test::Inspect;
using test::TDrawing;

class QFNDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_QFN> {
protected:
    QFNDrawingTest() : TGeneratorDrawingTest("QFN") {}

    // The pin counts, pitches and height as the batch copies them into the pattern.
    void SetPins(int32_t PerSideE, int32_t PerSideD) {
        Pkg().NEref = Fp().NEref = PerSideE;
        Pkg().NDref = Fp().NDref = PerSideD;
        Fp().SetMaxHeight(Pkg().Amax);
    }

    // A 4 x 4 mm QFN-20 at 0.5 mm pitch with a 2.65 mm thermal pad (a JEDEC MO-220 outline).
    void SetQFN20() {
        Pkg().Emin = Pkg().Dmin = 3.9L;
        Pkg().Emax = Pkg().Dmax = 4.1L;
        Pkg().Lmin = 0.3L;
        Pkg().Lmax = 0.5L;
        Pkg().A1min = 0;
        Pkg().E2min = Pkg().D2min = 2.55L;
        Pkg().E2max = Pkg().D2max = 2.75L;
        SetPins(5, 5);
    }

    // The vias of the land pattern drawn into a free component.
    size_t CountVias() {
        auto Server = GetPcbServer();
        auto Component = Server->CreatePCBLibComp();
        Generator->GenerateFootprintInPcbLibComponent(Component);
        size_t Vias = 0;
        auto Iterator = Component->GroupIterator_Create();
        for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject())
            if (P.As<host::IPCB_Via>()) ++Vias;
        Component->GroupIterator_Destroy(Iterator);
        Server->DestroyPCBLibComp(Component);
        return Vias;
    }
};

// Catches pads numbered clockwise or from the wrong corner, lying the wrong way, off their side's
// centre line, and a dot, thermal pad or outlines away from where the computation put them: the
// worked example with four pins a side, drawn.
TEST_F(QFNDrawingTest, PadsRunCounterClockwiseFromTheTopOfTheLeftSide) {
    SetPins(4, 4);
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    const long double C = 4.55L;
    const long double OX = C / 2, OY = -C / 2;
    EXPECT_NEAR(Generator->OriginX(), OX, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), OY, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 17u);
    for (int K = 1; K <= 4; ++K) {
        const long double Along = 0.75L - (K - 1) * 0.5L;       // from the first pad of a side to the last
        ExpectAt(D.Pads.at(std::to_string(K)), 0, OY + Along);  // left, top to bottom
        ExpectAt(D.Pads.at(std::to_string(4 + K)), OX - Along, -C);  // bottom, left to right
        ExpectAt(D.Pads.at(std::to_string(8 + K)), C, OY - Along);   // right, bottom to top
        ExpectAt(D.Pads.at(std::to_string(12 + K)), OX + Along, 0);  // top, right to left
        EXPECT_EQ(D.Pads.at(std::to_string(K)).Rotation, 90);
        EXPECT_EQ(D.Pads.at(std::to_string(4 + K)).Rotation, 0);
    }
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.25L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 0.2L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRounded);
    // The thermal pad last, rectangular, in the middle; 4 by 2 vias at 1.1.
    EXPECT_EQ(D.PadOrder.back(), "17");
    ExpectAt(D.Pads.at("17"), OX, OY);
    EXPECT_NEAR(D.Pads.at("17").XSize, 4.0L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("17").YSize, 2.2L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("17").Shape, host::eRectangular);
    EXPECT_EQ(CountVias(), 8u);

    // The dot outside the top-left silkscreen corner (silkscreen 4.45 square), right after pad 1.
    EXPECT_EQ(D.PadOrder[0], "1");
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], OX - 2.225L - 0.65L, OY + 2.225L - 0.25L + 0.1L);
    EXPECT_NEAR(Dots[0].Radius, 0.125L, cCoordTolerance);

    // Eight corner marks: G = 2.225 - 0.75 - 0.3 - 0.125 - 0.1 = 0.95 along every side.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 8u);
    test::ExpectTrack(Silk[0], OX - 2.225L, OY + 2.225L, OX - 2.225L, OY + 2.225L - 0.95L);
    test::ExpectTrack(Silk[1], OX - 2.225L, OY + 2.225L, OX - 2.225L + 0.95L, OY + 2.225L);
    test::ExpectTrack(Silk[7], OX - 2.225L, OY - 2.225L, OX - 2.225L + 0.95L, OY - 2.225L);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);  // courtyard and cross
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    const auto Marks = D.ArcsOn(eV6_Mechanical13);
    ASSERT_EQ(Marks.size(), 1u);  // the assembly pin-1 circle at the top-left corner
    EXPECT_LT(Marks[0].X, OX);
    EXPECT_GT(Marks[0].Y, OY);
    EXPECT_EQ(D.Bodies.size(), 1u);

    // Trimmed pads are reported with the drawing.
    EXPECT_EQ(test::MessageTexts(Messages, true),
              std::vector<std::string>{"Warning: Peripheral pad is trimmed to maintain pads clearance (14)"});
}

struct TPin1Case {
    int32_t PerSideE;
    const char* TopLeftOfLeftSide;  // the first pad of the left side
    int Pin1FromTheLeft;            // place of pin 1 along the top side
};

class QFNCentrePin1Test : public QFNDrawingTest, public ::testing::WithParamInterface<TPin1Case> {};

// Catches a centre pin 1 counted from the wrong end of the top side, and a dot that is not above it.
TEST_P(QFNCentrePin1Test, CentrePin1) {
    const TPin1Case& Case = GetParam();
    SetPins(Case.PerSideE, 4);
    Fp().Pin1 = "C1";
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_EQ(D.PadOrder[0], Case.TopLeftOfLeftSide);
    const long double P = 0.5L;
    const long double OX = Fp().CEref / 2;
    const long double X1 = OX - P * (Case.PerSideE + 1) / 2 + Case.Pin1FromTheLeft * P;
    ExpectAt(D.Pads.at("1"), X1, 0);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], X1, Fp().Yref / 2 + 0.3L + 0.125L + 0.125L);
}

INSTANTIATE_TEST_SUITE_P(Counts, QFNCentrePin1Test,
                         ::testing::Values(TPin1Case{5, "4", 3},  // the middle one
                                           TPin1Case{4, "3", 2}));

// Catches bar pads numbered out of order, paired with the wrong spacing or length, and a thermal pad
// that does not come after them.
TEST_F(QFNDrawingTest, PowerAndGroundBarsFollowThePads) {
    SetQFN20();
    Pkg().PowerBarsExist = true;
    Pkg().L2 = 0.25L;
    Pkg().B2 = 1.0L;
    Pkg().B3 = 1.2L;
    Pkg().B4 = 1.4L;
    Pkg().B5 = 1.6L;
    Pkg().G3min = 2.6L;
    Pkg().G4min = 1.8L;
    Pkg().G5min = 2.4L;
    Pkg().G6min = 1.6L;
    Pkg().E2min = Pkg().E2max = Pkg().D2min = Pkg().D2max = 1.0L;
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused());
    const TDrawing D = Draw();
    const long double OX = Generator->OriginX(), OY = Generator->OriginY();
    ASSERT_EQ(D.Pads.size(), 29u);
    struct TBarSeen {
        const char* Name;
        long double X, Y, Length, Rotation;
    };
    for (const TBarSeen& Bar :
         {TBarSeen{"21", OX - 1.425L, OY, 1.0L, 90}, TBarSeen{"22", OX - 1.025L, OY, 1.2L, 90},
          TBarSeen{"23", OX, OY + 1.325L, 1.6L, 0}, TBarSeen{"24", OX, OY + 0.925L, 1.4L, 0},
          TBarSeen{"25", OX + 1.425L, OY, 1.0L, 90}, TBarSeen{"26", OX + 1.025L, OY, 1.2L, 90},
          TBarSeen{"27", OX, OY - 1.325L, 1.6L, 0}, TBarSeen{"28", OX, OY - 0.925L, 1.4L, 0}}) {
        SCOPED_TRACE(Bar.Name);
        ExpectAt(D.Pads.at(Bar.Name), Bar.X, Bar.Y);
        EXPECT_NEAR(D.Pads.at(Bar.Name).XSize, Bar.Length, cCoordTolerance);
        EXPECT_NEAR(D.Pads.at(Bar.Name).YSize, 0.25L, cCoordTolerance);
        EXPECT_EQ(D.Pads.at(Bar.Name).Rotation, Bar.Rotation);
        EXPECT_EQ(D.Pads.at(Bar.Name).Shape, host::eRectangular);
    }
    EXPECT_EQ(D.PadOrder.back(), "29");
    ExpectAt(D.Pads.at("29"), OX, OY);
}

// Catches chamfered corners drawn square: the corner marks stop at the chamfer and gain a diagonal,
// the assembly outline has nine points.
TEST_F(QFNDrawingTest, ChamferedCornersCutTheOutlines) {
    SetQFN20();
    Pkg().CH = 0.3L;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 12u);
    const long double L = Generator->OriginX() - Fp().R1ref / 2;
    const long double T = Generator->OriginY() + Fp().R2ref / 2;
    EXPECT_NEAR(Silk[0].Y1, T - 0.3L, cCoordTolerance);    // top-left vertical from the chamfer
    EXPECT_NEAR(Silk[1].X1, L + 0.3L, cCoordTolerance);    // top-left horizontal
    test::ExpectTrack(Silk[8], L, T - 0.3L, L + 0.3L, T);  // the top-left diagonal
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 8u);    // nine points, eight tracks
}

// Catches corner marks drawn over pads that reach the corners, and a dot left inside them: the marks
// go, and the dot sits outside the corner of the body outline.
TEST_F(QFNDrawingTest, PadsReachingTheCornersDropTheMarks) {
    SetQFN20();
    SetPins(8, 8);
    Pkg().E2min = Pkg().E2max = Pkg().D2min = Pkg().D2max = 1.0L;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    const long double Left = Generator->OriginX() - Fp().Aref / 2;
    const long double Top = Generator->OriginY() + Fp().Bref / 2;
    ExpectAt(Dots[0], Left - 0.2L - 0.25L, Top + 0.2L + 0.25L);
}

// Catches the large dot on a small body (either side under 2.001 mm).
TEST_F(QFNDrawingTest, SmallBodyGetsTheSmallDot) {
    Pkg().Emin = Pkg().Dmin = 1.9L;
    Pkg().Emax = Pkg().Dmax = 2.0L;
    Pkg().Lmin = 0.2L;
    Pkg().Lmax = 0.3L;
    Pkg().E2min = Pkg().E2max = Pkg().D2min = Pkg().D2max = 0.6L;
    SetPins(2, 2);
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused());
    const auto Dots = Draw().ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    EXPECT_NEAR(Dots[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.1L, cCoordTolerance);
}

// Catches a thermal pad drawn for a package without one.
TEST_F(QFNDrawingTest, NoThermalPadWithoutTheFlag) {
    SetQFN20();
    Pkg().ThermalPadExists = false;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_EQ(D.Pads.size(), 20u);
    EXPECT_EQ(CountVias(), 0u);
    EXPECT_EQ(Generator->Footprint(), "QFN50P400X400X80-20N");
}

struct TEnableCase {
    const char* Label;
    std::function<void(TFootprintGenerator_QFN&)> Disable;
    size_t Removed;
};

class QFNEnableTest : public QFNDrawingTest, public ::testing::WithParamInterface<TEnableCase> {};

// Catches an enable flag that removes more or less than its own primitives, or the pads and the dot.
TEST_P(QFNEnableTest, EachFlagRemovesExactlyItsPrimitives) {
    SetQFN20();
    Generator->CalculateEverything();
    const TDrawing All = Draw();
    GetParam().Disable(*Generator);
    const TDrawing Less = Draw();
    EXPECT_EQ(Less.Pads.size(), 21u);
    EXPECT_EQ(Less.ArcsOn(eV6_TopOverlay).size(), 1u);
    EXPECT_EQ(All.Primitives - Less.Primitives, GetParam().Removed);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, QFNEnableTest,
    ::testing::Values(
        TEnableCase{"Silkscreen", [](TFootprintGenerator_QFN& G) { G.SetSilkscreenEnabled(false); }, 8},
        TEnableCase{"Courtyard", [](TFootprintGenerator_QFN& G) { G.SetCourtyardEnabled(false); }, 6},
        TEnableCase{"Assembly", [](TFootprintGenerator_QFN& G) { G.SetAssemblyEnabled(false); }, 5},
        TEnableCase{"Body", [](TFootprintGenerator_QFN& G) { G.SetComponentBodyEnabled(false); }, 1}),
    [](const ::testing::TestParamInfo<TEnableCase>& Info) { return std::string(Info.param.Label); });

// Catches a refused package drawn all the same.
TEST_F(QFNDrawingTest, RefusedPackageDrawsNothing) {
    Pkg().NEref = -2;
    Generator->CalculateEverything();
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    EXPECT_EQ(Inspect(Component).Primitives, 0u);
    GetPcbServer()->DestroyPCBLibComp(Component);
}

// Catches a row whose columns do not reach the footprint the batch writes into a library.
TEST_F(QFNDrawingTest, ControllerWritesTheRowsFootprintIntoALibrary) {
    const std::string Path = Folder.File("batch.PcbLib");
    Client->OpenDocument("PCBLIB", Path);
    const HostRef<host::IPCB_Library> Library = GetPcbServer()->GetPCBLibraryByPath(Path);
    ASSERT_TRUE(Library);
    TPackage Row(1);
    for (const auto& [Name, Value] : std::vector<std::pair<std::string, std::string>>{
             {"Emin", "3.9"},   {"Emax", "4.1"},       {"Dmin", "3.9"},
             {"Dmax", "4.1"},   {"Lmin", "0.3"},       {"Lmax", "0.5"},
             {"Bmin", "0.18"},  {"Bmax", "0.3"},       {"Amax", "0.8"},
             {"A1min", "0"},    {"PinCountE", "5"},    {"PinCountD", "5"},
             {"PitchE", "0.5"}, {"PitchD", "0.5"},     {"E2min", "2.55"},
             {"E2max", "2.75"}, {"D2min", "2.55"},     {"D2max", "2.75"},
             {"Pin1", "S2"},    {"DensityLevel", "N"}, {"FootprintDescription", ""}})
        Row.SetState_Value(Name, Value);
    auto Controller = TGeneratorController::Make<TGeneratorController_QFN>();
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row))
        << ::testing::PrintToString(test::MessageTexts(Messages));
    ASSERT_TRUE(Controller->CreateFootprintFromPackage(&Messages, "QFN50P400X400X80_HS-21N", Library, Row,
                                                       false, ""));
    const auto Component = Library->GetComponentByName("QFN50P400X400X80_HS-21N");
    ASSERT_TRUE(Component);
    // In the library the pattern's centre is the component's reference point.
    const TDrawing D = Inspect(Component);
    ASSERT_EQ(D.Pads.size(), 21u);
    ExpectAt(D.Pads.at("21"), 0, 0);
    ExpectAt(D.Pads.at("3"), -Controller->QFNGenerator().FootprintDef()->CEref / 2, 0);
    EXPECT_EQ(Component->GetState_Description(),
              "QFN, 20-Leads, Body 4.00x4.00mm, Pitch 0.50mm, Thermal Pad 2.65x2.65mm, IPC Medium Density");
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete default QFN (the worked example, its pads trimmed round the
// thermal pad) as saved to its library file.
TEST_F(QFNDrawingTest, DefaultMatchesTheGoldenFile) {
    Fp().SetMaxHeight(Pkg().Amax);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "QFN50P400X400X80_HS-15N");
    ExpectWrittenMatchesGolden("qfn_default");
}

// Catches any change in a complete QFN-20 with its thermal pad and vias as saved to its library file.
TEST_F(QFNDrawingTest, QFN20MatchesTheGoldenFile) {
    SetQFN20();
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "QFN50P400X400X80_HS-21N");
    ExpectWrittenMatchesGolden("qfn_20");
}

}  // namespace
}  // namespace tessaly
