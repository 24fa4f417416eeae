#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/src/FootprintPainter.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbServer.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

using namespace host;

TCoord Mm(double Millimetres) { return static_cast<TCoord>(std::lround(Millimetres * 10000 / 0.254)); }

// Fonts and widgets need an application object; one for the whole process.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_host";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
}

// A small footprint: two rows of named pads, an unnamed rectangular pad at the origin, a through-
// hole octagonal pad, a rotated pad, a counter-clockwise quarter arc and an overlay pin-1 mark at
// the upper left, courtyard, body outline and a designator text.
struct TFixture {
    TPcbServer Server{std::make_shared<THostState>()};
    std::shared_ptr<TLibrary> Library =
        std::dynamic_pointer_cast<TLibrary>(Server.CreatePCBLibrary().Shared());
    HostRef<IPCB_LibComponent> Component;
    std::shared_ptr<TLibComponent> Ours;

    TFixture() {
        Component = Server.CreatePCBLibComp();
        Component->SetState_Pattern("SOIC127P600X175-9N");
        Library->RegisterComponent(Component);
        Ours = OurObject<TLibComponent>(Component);
        for (int i = 0; i < 4; ++i) {
            AddPad(std::to_string(i + 1), -2.7, 1.905 - 1.27 * i, 1.55, 0.6, eRounded, 0, 0, 1);
            AddPad(std::to_string(8 - i), 2.7, 1.905 - 1.27 * i, 1.55, 0.6, eRectangular, 0, 0, 1);
        }
        AddPad("", 0, 0, 2.4, 3.1, eRectangular, 0, 0, 1);
        AddPad("9", 0, -3.6, 1.6, 1.6, eOctagonal, 0, 1.0, 74);
        AddPad("R", 0, 3.6, 2.0, 0.4, eRectangular, 30, 0, 1);
        auto arc = Make<IPCB_Arc>(eArcObject);
        arc->SetState_V7Layer(TV7_Layer(33));
        arc->SetState_CenterX(Mm(-2.0));
        arc->SetState_CenterY(Mm(-3.6));
        arc->SetState_Radius(Mm(0.8));
        arc->SetState_StartAngle(0);
        arc->SetState_EndAngle(90);
        arc->SetState_LineWidth(Mm(0.12));
        auto mark = Make<IPCB_Fill>(eFillObject);
        mark->SetState_V7Layer(TV7_Layer(33));
        mark->SetState_X1Location(Mm(-3.9));
        mark->SetState_Y1Location(Mm(2.6));
        mark->SetState_X2Location(Mm(-3.5));
        mark->SetState_Y2Location(Mm(3.0));
        const double courtyard[][4] = {{-3.75, -4.5, 3.75, -4.5},
                                       {3.75, -4.5, 3.75, 4.5},
                                       {3.75, 4.5, -3.75, 4.5},
                                       {-3.75, 4.5, -3.75, -4.5}};
        for (const auto& c : courtyard) {
            auto t = Make<IPCB_Track>(eTrackObject);
            t->SetState_V7Layer(TV7_Layer(71));
            t->SetState_X1(Mm(c[0]));
            t->SetState_Y1(Mm(c[1]));
            t->SetState_X2(Mm(c[2]));
            t->SetState_Y2(Mm(c[3]));
            t->SetState_Width(Mm(0.05));
        }
        auto body = Make<IPCB_ComponentBody>(eComponentBodyObject);
        body->SetState_V7Layer(TV7_Layer(69));
        auto outline = Server.PCBContourFactory();
        outline->AddPoint(Mm(-1.95), Mm(-2.45));
        outline->AddPoint(Mm(1.95), Mm(-2.45));
        outline->AddPoint(Mm(1.95), Mm(2.45));
        outline->AddPoint(Mm(-1.95), Mm(2.45));
        body->SetOutlineContour(outline);
        auto text = Make<IPCB_Text>(eTextObject);
        text->SetState_V7Layer(TV7_Layer(33));
        text->SetState_Text(".Designator");
        text->SetState_Size(Mm(0.6));
        text->SetState_XLocation(Mm(-1.6));
        text->SetState_YLocation(Mm(4.7));
    }

    template <class T>
    HostRef<T> Make(TObjectId Kind) {
        auto object = Server.PCBObjectFactory(Kind, eNoDimension, eCreate_Default);
        Component->AddPCBObject(object);
        return object.As<T>();
    }

    void AddPad(const std::string& Name, double X, double Y, double W, double H, TShape Shape,
                double Rotation, double Hole, uint32_t Layer) {
        auto pad = Make<IPCB_Pad>(ePadObject);
        pad->SetState_Name(Name);
        pad->SetState_V7Layer(TV7_Layer(Layer));
        pad->SetState_XLocation(Mm(X));
        pad->SetState_YLocation(Mm(Y));
        pad->SetState_TopShape(Shape);
        pad->SetState_TopXSize(Mm(W));
        pad->SetState_TopYSize(Mm(H));
        pad->SetState_Rotation(Rotation);
        pad->SetState_HoleSize(Mm(Hole));
    }
};

QColor Pixel(const QImage& Image, const QPointF& At) {
    return Image.pixelColor(static_cast<int>(std::floor(At.x())), static_cast<int>(std::floor(At.y())));
}

// Near enough: antialiasing and translucent layers shift colours a little.
bool Near(const QColor& A, const QColor& B) {
    return std::abs(A.red() - B.red()) <= 12 && std::abs(A.green() - B.green()) <= 12 &&
           std::abs(A.blue() - B.blue()) <= 12;
}

class FootprintPainterTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
    TFixture Fixture;
    TLibComponent& Footprint() { return *Fixture.Ours; }
};

// Catches pads drawn away from their place, a missing background, or pads not in their layer's colour.
TEST_F(FootprintPainterTest, PadsLandInTheirLayerColourOnTheBackground) {
    const QSize size(640, 480);
    const QImage image = RenderFootprint(Footprint(), size);
    ASSERT_EQ(image.size(), size);
    const TFootprintView view(Footprint(), QRectF(0, 0, 640, 480));
    EXPECT_TRUE(Near(Pixel(image, view.Map(0, 0)), LayerColour(TV7_Layer(1))));
    // Below a rounded pad's name, still inside the pad.
    EXPECT_TRUE(Near(Pixel(image, view.Map(Mm(-2.7), Mm(1.905 - 0.22))), LayerColour(TV7_Layer(1))));
    EXPECT_TRUE(Near(Pixel(image, QPointF(2, 2)), FootprintBackground()));
    // A through-hole pad: multi-layer ring around a dark hole (its name at the centre).
    EXPECT_TRUE(Near(Pixel(image, view.Map(Mm(0.65), Mm(-3.6))), LayerColour(TV7_Layer(74))));
    const QColor hole = Pixel(image, view.Map(Mm(-0.38), Mm(-3.6)));
    EXPECT_LT(hole.red() + hole.green() + hole.blue(), 120);
}

// Catches a drawing upside down: the pin-1 mark at the upper left on the board must be there on the image.
TEST_F(FootprintPainterTest, YPointsUp) {
    const QImage image = RenderFootprint(Footprint(), QSize(400, 400));
    const QColor overlay = LayerColour(TV7_Layer(33));
    int upperLeft = 0, lowerLeft = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 100; ++x)
            if (Near(image.pixelColor(x, y), overlay)) ++(y < 200 ? upperLeft : lowerLeft);
    EXPECT_GT(upperLeft, 20);
    EXPECT_EQ(lowerLeft, 0);
}

// Catches rotations and arcs turned clockwise instead of counter-clockwise.
TEST_F(FootprintPainterTest, RotationsAndArcsRunCounterClockwise) {
    const QImage image = RenderFootprint(Footprint(), QSize(800, 800));
    const TFootprintView view(Footprint(), QRectF(0, 0, 800, 800));
    const QColor copper = LayerColour(TV7_Layer(1)), overlay = LayerColour(TV7_Layer(33));
    const double a = 30 * std::acos(-1.0) / 180, r = 0.85;
    // The pad rotated by 30 degrees, 0.85 mm out along its long axis and its mirror image.
    EXPECT_TRUE(Near(Pixel(image, view.Map(Mm(r * std::cos(a)), Mm(3.6 + r * std::sin(a)))), copper));
    EXPECT_TRUE(
        Near(Pixel(image, view.Map(Mm(r * std::cos(a)), Mm(3.6 - r * std::sin(a)))), FootprintBackground()));
    // The arc from 0 to 90 degrees passes 45 degrees and not -45.
    const double d = 0.8 * std::sqrt(0.5);
    EXPECT_TRUE(Near(Pixel(image, view.Map(Mm(-2.0 + d), Mm(-3.6 + d))), overlay));
    EXPECT_FALSE(Near(Pixel(image, view.Map(Mm(-2.0 + d), Mm(-3.6 - d))), overlay));
}

// Catches a crash or an unbounded scale on an empty footprint or one with extreme coordinates.
TEST_F(FootprintPainterTest, EmptyAndExtremeFootprintsDraw) {
    auto empty = std::make_shared<TLibComponent>();
    const QImage blank = RenderFootprint(*empty, QSize(50, 40));
    EXPECT_TRUE(Near(blank.pixelColor(25, 20), FootprintBackground()));

    TScratchFolder folder;
    WriteBytes(folder.File("body.step"), "ISO-10303-21;\n");
    auto sample = MakeSampleLibrary(Fixture.Server, folder.File("body.step"));
    const std::string png = FootprintPng(*sample->Components()[0], QSize(300, 200));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()),
                                     "PNG"));
    EXPECT_EQ(decoded.size(), QSize(300, 200));
}

// Catches a cylinder lying on the board drawn from above as the disc of its end (reaching past its
// length, or short of it) instead of the rectangle of its length and diameter, and an upright one
// no longer drawn as its disc. Each cylinder is placed as the plug-in places it: its left end one
// radius left of the location given.
TEST_F(FootprintPainterTest, CylindersAreDrawnAsSeenFromAbove) {
    const struct {
        const char* Name;
        double RotX, RotY, Radius, Length, X;
        double InX, InY;    // drawn: inside its plan
        double OutX, OutY;  // not drawn: outside its plan
    } Cases[] = {
        // 0.5 mm round, 4 mm long along x from x = -2: as long as it is, not a disc round -1.5.
        {"lying along x", 0, 90, 0.5, 4, -1.5, 1.5, 0, -1.5, 0.8},
        // A short end cap from x = 1.5 to 2, 2 mm round: not a disc reaching x = 3.5.
        {"short and lying", 0, 90, 1, 0.5, 2.5, 1.75, 0.8, 3, 0},
        // Along y (turned about x), 3 mm long.
        {"lying along y", 90, 0, 0.5, 3, 0, 0, 1.2, 0.8, 0},
        {"upright", 0, 0, 1, 2, 0, 0.6, 0.6, 0.9, 0.9},
    };
    const QColor Background = FootprintBackground();
    for (const auto& Case : Cases) {
        TFixture Drawing;
        auto Component = Drawing.Server.CreatePCBLibComp();
        Drawing.Library->RegisterComponent(Component);
        auto Ours = OurObject<TLibComponent>(Component);
        // Two pads that fix the view whatever the body's plan.
        for (const double X : {-4.0, 4.0}) {
            auto Pad =
                Drawing.Server.PCBObjectFactory(ePadObject, eNoDimension, eCreate_Default).As<IPCB_Pad>();
            Pad->SetState_V7Layer(TV7_Layer(1));
            Pad->SetState_XLocation(Mm(X));
            Pad->SetState_YLocation(Mm(X));
            Pad->SetState_TopShape(eRectangular);
            Pad->SetState_TopXSize(Mm(0.2));
            Pad->SetState_TopYSize(Mm(0.2));
            Component->AddPCBObject(Pad);
        }
        auto Body = Drawing.Server.PCBObjectFactory(eComponentBodyObject, eNoDimension, eCreate_Default)
                        .As<IPCB_ComponentBody>();
        Body->SetState_V7Layer(TV7_Layer(69));
        auto Model = Body->ModelFactory_CreateCylinder(Mm(Case.Radius), Mm(Case.Length), 0x808080);
        Model->SetState(Case.RotX, Case.RotY, 0, 0);
        Body->SetModel(Model);
        Body->MoveToXY(Mm(Case.X - Case.Radius), Mm(-Case.Radius));
        Component->AddPCBObject(Body);

        const QImage Image = RenderFootprint(*Ours, QSize(400, 400));
        const TFootprintView View(*Ours, QRectF(0, 0, 400, 400));
        EXPECT_FALSE(Near(Pixel(Image, View.Map(Mm(Case.InX), Mm(Case.InY))), Background)) << Case.Name;
        EXPECT_TRUE(Near(Pixel(Image, View.Map(Mm(Case.OutX), Mm(Case.OutY))), Background)) << Case.Name;
    }
}

// Catches a body's box, which the checks read, that is not the box of the plan drawn for it: a turned
// cylinder's box taken from its rims without their hull one unit off the hull's rounded corners,
// lying along either axis, turned in plan or tilted; a standing cylinder's disc boxed wrongly.
TEST_F(FootprintPainterTest, BodyExtentIsTheBoxOfItsDrawnPlan) {
    const struct {
        double RotX, RotY, RotZ, Radius, Length, X, Y;
    } Cases[] = {
        {0, 90, 0, 0.5, 4, -1.5, 0},
        {90, 0, 0, 0.5, 3, 0, 0},
        {0, -90, 0, 1.1, 2.3, 0.37, -0.2},
        {270, 0, 90, 0.8, 5.9, 12.7, 3.3},
        {0, 90, 30, 0.63, 3.2, 1.234, -5.6},
        {90, 0, 45, 1.25, 6.1, -0.05, 0.05},
        {0, 90, 137.5, 0.4, 1.6, 3.3, 2.2},
        {90, 0, -60, 2.05, 10.4, -20.31, 7.77},
        {20, 0, 0, 1, 2, 0, 0},
        {0, 75, 10, 0.7, 3.3, 1.1, 1.1},
        {33, 47, 61, 1.9, 0.4, -2.5, 4.25},
        {0, 0, 0, 1.5, 2, 0.3, -0.7},  // upright: its disc
    };
    for (const auto& Case : Cases) {
        const auto Body = std::make_shared<TComponentBody>();
        auto Model = Body->ModelFactory_CreateCylinder(Mm(Case.Radius), Mm(Case.Length), 0x808080);
        Model->SetState(Case.RotX, Case.RotY, Case.RotZ, 0);
        Body->SetModel(Model);
        Body->MoveToXY(Mm(Case.X), Mm(Case.Y));
        const std::string Name =
            std::to_string(Case.RotX) + " " + std::to_string(Case.RotY) + " " + std::to_string(Case.RotZ);

        double Left = 0, Bottom = 0, Right = 0, Top = 0;
        ASSERT_TRUE(BodyPlanExtent(*Body, Left, Bottom, Right, Top)) << Name;
        const auto Outlines = BodyPlanOutlines(*Body);
        if (Outlines.empty()) {
            const double X = Body->Location().X, Y = Body->Location().Y, R = Mm(Case.Radius);
            EXPECT_EQ(Left, X - R) << Name;
            EXPECT_EQ(Bottom, Y - R) << Name;
            EXPECT_EQ(Right, X + R) << Name;
            EXPECT_EQ(Top, Y + R) << Name;
            continue;
        }
        ASSERT_EQ(Outlines.size(), 1u) << Name;
        double MinX = INFINITY, MinY = INFINITY, MaxX = -INFINITY, MaxY = -INFINITY;
        for (const TPoint& P : Outlines[0]) {
            MinX = std::min<double>(MinX, P.X);
            MinY = std::min<double>(MinY, P.Y);
            MaxX = std::max<double>(MaxX, P.X);
            MaxY = std::max<double>(MaxY, P.Y);
        }
        EXPECT_EQ(Left, MinX) << Name;
        EXPECT_EQ(Bottom, MinY) << Name;
        EXPECT_EQ(Right, MaxX) << Name;
        EXPECT_EQ(Top, MaxY) << Name;
    }
}

// Catches a body's box, as the checks ask it, read from its outline apart from the box of its drawn
// plan: each side's extreme at another corner, below and left of the origin.
TEST_F(FootprintPainterTest, OutlinedBodyExtentIsTheBoxOfItsDrawnPlan) {
    const auto Body = std::make_shared<TComponentBody>();
    Body->SetOutlineContour(Ref(std::make_shared<TContour>(
        std::vector<TPoint>{{-30000, 5}, {120, -44000}, {91000, 17}, {-7, 250000}, {-2, 3}})));
    TCoord Left = 0, Bottom = 0, Right = 0, Top = 0;
    ASSERT_TRUE(Body->GetState_Extent(Left, Bottom, Right, Top));
    EXPECT_EQ(std::vector<TCoord>({Left, Bottom, Right, Top}),
              std::vector<TCoord>({-30000, -44000, 91000, 250000}));
    double PlanLeft = 0, PlanBottom = 0, PlanRight = 0, PlanTop = 0;
    ASSERT_TRUE(BodyPlanExtent(*Body, PlanLeft, PlanBottom, PlanRight, PlanTop));
    EXPECT_EQ(std::vector<double>({PlanLeft, PlanBottom, PlanRight, PlanTop}),
              std::vector<double>({-30000, -44000, 91000, 250000}));
}

class TFakeHolder : public IExternalFormHolder {
public:
    explicit TFakeHolder(void* Window) : FWindow(Window) {}
    int32_t GetParentWindow(void*& Window) override {
        Window = FWindow;
        return S_OK_CODE;
    }
    int32_t SetDialogHandle(std::uintptr_t) override { return S_OK_CODE; }
    int32_t UpdateCaption() override { return S_OK_CODE; }
    int32_t SupportsService(const std::string&, bool& Result) override {
        Result = true;
        return S_OK_CODE;
    }
    void* FWindow;
};

std::shared_ptr<TComponentPainter> MakePainter(TPcbServer& Server) {
    return std::dynamic_pointer_cast<TComponentPainter>(Server.CreateComponentPainter().Shared());
}

// Catches a preview that is not shown in the holder's window, not redrawn with the new copy, left
// behind on detaching, or dangling after its parent went first.
TEST_F(FootprintPainterTest, EmbeddedPainterShowsItsCopyAndDetaches) {
    auto painter = MakePainter(Fixture.Server);
    ASSERT_TRUE(painter);
    QWidget parent;
    parent.resize(320, 240);
    painter->SetParentWindow(Ref(std::make_shared<TFakeHolder>(&parent)));
    for (int round = 0; round < 2; ++round) {  // every page change re-creates the window
        painter->ParentWindowCreated();
        painter->SetBounds(0, 0, 320, 240);
        painter->Show();
        auto* widget = static_cast<QWidget*>(painter->Window());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &parent);
        painter->SetComponentByHandle_1(Fixture.Component);
        const QImage shot = widget->grab().toImage();
        const TFootprintView view(Footprint(), QRectF(0, 0, shot.width(), shot.height()));
        EXPECT_TRUE(Near(Pixel(shot, view.Map(0, 0)), LayerColour(TV7_Layer(1))));
        painter->ParentWindowDestroyed();
        EXPECT_EQ(painter->Window(), nullptr);
        EXPECT_TRUE(parent.findChildren<QWidget*>().isEmpty());
    }
    auto parent2 = std::make_unique<QWidget>();
    painter->SetParentWindow(Ref(std::make_shared<TFakeHolder>(parent2.get())));
    painter->ParentWindowCreated();
    ASSERT_NE(painter->Window(), nullptr);
    parent2.reset();
    EXPECT_EQ(painter->Window(), nullptr);
    painter->ParentWindowDestroyed();
    painter->SetComponentByHandle_1(Fixture.Component);
}

// Catches a painter that fails, or makes a widget, with no holder or a holder without a window.
TEST_F(FootprintPainterTest, PainterWithoutAWindowOnlyKeepsItsCopy) {
    auto painter = MakePainter(Fixture.Server);
    painter->ParentWindowCreated();  // no holder at all
    painter->SetParentWindow(Ref(std::make_shared<TFakeHolder>(nullptr)));
    painter->ParentWindowCreated();
    painter->Show();
    painter->SetBounds(0, 0, 100, 100);
    painter->SetComponentByHandle_1(Fixture.Component);
    EXPECT_EQ(painter->Window(), nullptr);
    ASSERT_TRUE(painter->Component());
    EXPECT_NE(painter->Component(), Fixture.Ours);
    painter->ParentWindowDestroyed();
}

// Catches a headless host that touches the holder's window without a QApplication.
TEST(FootprintPainterHeadless, NoApplicationMakesNoWidget) {
    if (QCoreApplication::instance()) GTEST_SKIP() << "an application exists in this process";
    TPcbServer server(std::make_shared<THostState>());
    auto painter = MakePainter(server);
    int notAWidget = 0;  // must never be used as a widget
    painter->SetParentWindow(Ref(std::make_shared<TFakeHolder>(&notAWidget)));
    painter->ParentWindowCreated();
    painter->Show();
    EXPECT_EQ(painter->Window(), nullptr);
    // Without fonts the drawing leaves texts out but still draws.
    TFixture fixture;
    const QImage image = RenderFootprint(*fixture.Ours, QSize(200, 150));
    const TFootprintView view(*fixture.Ours, QRectF(0, 0, 200, 150));
    EXPECT_TRUE(Near(Pixel(image, view.Map(0, 0)), LayerColour(TV7_Layer(1))));
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

class RenderProgramTest : public ::testing::Test {
protected:
    TProgramResult Run(const std::vector<std::string>& Args) {
        return RunProgram(TESSALY_HOST_EXE, Args,
                          {{"TESSALY_CONFIG_DIR", Folder.File("config")},
                           {"DISPLAY", ""},
                           {"WAYLAND_DISPLAY", ""},
                           {"QT_QPA_PLATFORM", ""},
                           {"XDG_RUNTIME_DIR", ""},
                           {"TMPDIR", Temporary.Path()}});
    }
    std::string WriteFixture() {
        TFixture fixture;
        const std::string path = Folder.File("fixture.PcbLib");
        SavePcbLibFile(*fixture.Library, path);
        return path;
    }
    TScratchFolder Folder;
    TScratchFolder Temporary;  // where Qt's runtime folder goes
};

// Catches a render that needs a display, ignores the size, misses the component by case, draws
// something other than the footprint, or prints what is not its own (Qt's missing runtime folder).
TEST_F(RenderProgramTest, RendersAComponentToAPngOfTheRequestedSize) {
    const std::string library = WriteFixture();
    const std::string out = Folder.File("out.png");
    auto result = Run({"--render", library, "soic127p600x175-9n", out, "640x480"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "");
    QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(640, 480));
    TFixture fixture;
    const TFootprintView view(*fixture.Ours, QRectF(0, 0, 640, 480));
    EXPECT_TRUE(Near(Pixel(image, view.Map(0, 0)), LayerColour(TV7_Layer(1))));

    ASSERT_EQ(Run({"--render", library, "SOIC127P600X175-9N", out}).ExitCode, 0);
    EXPECT_EQ(QImage(QString::fromStdString(out)).size(), QSize(1024, 768));

    WriteBytes(Folder.File("body.step"), "ISO-10303-21;\n");
    TPcbServer server(std::make_shared<THostState>());
    SavePcbLibFile(*MakeSampleLibrary(server, Folder.File("body.step")), Folder.File("sample.PcbLib"));
    result = Run({"--render", Folder.File("sample.PcbLib"), "SOIC127P600X175-8N", out, "300x200"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(QImage(QString::fromStdString(out)).size(), QSize(300, 200));
}

// Catches failures that exit 0, say nothing useful, or leave a file (or a temporary one) behind.
TEST_F(RenderProgramTest, FailuresWriteNothing) {
    const std::string library = WriteFixture();
    const std::string foreign = Folder.File("foreign.PcbLib");
    WriteBytes(foreign, "some other program's library\n");
    const std::string out = Folder.File("out.png");
    const std::string noFolder = Folder.File("missing/out.png");
    struct TCase {
        std::vector<std::string> Args;
        std::string Expected;
    };
    const std::vector<TCase> cases = {
        {{"--render", library, "NOPE", out}, "no component named \"NOPE\" in \"" + library + "\""},
        {{"--render", foreign, "SOIC127P600X175-9N", out}, foreign},
        {{"--render", library, "SOIC127P600X175-9N", noFolder}, "Cannot write \"" + noFolder + "\""},
        {{"--render", library, "SOIC127P600X175-9N", out, "0x100"}, "bad image size"},
        {{"--render", library, "SOIC127P600X175-9N", out, "640*480"}, "bad image size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args[2] + " " + c.Args[3]);
        auto result = Run(c.Args);
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_NE(result.Output.find(c.Expected), std::string::npos) << result.Output;
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"fixture.PcbLib", "foreign.PcbLib"}));
}

}  // namespace
}  // namespace tessaly::hostimpl::testing
