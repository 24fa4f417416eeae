#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"

namespace tessaly {
namespace {

using host::HostRef;

int32_t C(long double Millimetres) { return MillimetresToCoord(Millimetres); }

// A body of the substitute host that records how it is placed and which models it frees.
class RecordingBody : public hostimpl::TComponentBody {
public:
    void MoveToXY(host::TCoord X, host::TCoord Y) override {
        MovedTo.push_back({X, Y});
        TComponentBody::MoveToXY(X, Y);
    }
    void MoveByXY(host::TCoord DX, host::TCoord DY) override {
        MovedBy.push_back({DX, DY});
        TComponentBody::MoveByXY(DX, DY);
    }
    void ModelFactory_Destroy(const HostRef<host::IPCB_Model>& Model) override {
        ++ModelsDestroyed;
        TComponentBody::ModelFactory_Destroy(Model);
    }
    std::vector<hostimpl::TPoint> MovedTo, MovedBy;
    int ModelsDestroyed = 0;
};

// The host's placed component, answering as a test tells it.
class FakePlacedComponent : public host::IPCB_Component {
public:
    host::TObjectId GetState_ObjectId() override { return host::eComponentObject; }
    void SetState_V7Layer(host::TV7_Layer) override {}
    host::TV7_Layer GetState_V7Layer() override { return {}; }
    void SetState_Board(const HostRef<host::IPCB_Board>& Board) override {
        HasBoard = static_cast<bool>(Board);
    }
    void SetState_Pattern(const std::string& Pattern) override { Patterns.push_back(Pattern); }
    bool LoadCompFromLibrary() override {
        if (LoadRaises) throw host::HostError("library server failed");
        return Loads;
    }
    bool SaveModelToFile(const std::string& FileName) override {
        SavedTo.push_back(FileName);
        return Saves;
    }
    bool HasBoard = false, Loads = true, Saves = true, LoadRaises = false;
    std::vector<std::string> Patterns, SavedTo;
};

// The substitute host's PCB server, with recording bodies, an optional fake placed component and
// counts of temporary libraries.
class RecordingServer : public hostimpl::TPcbServer {
public:
    using TPcbServer::TPcbServer;
    HostRef<host::IPCB_Primitive> PCBObjectFactory(host::TObjectId Kind, host::TDimensionKind Dimension,
                                                   host::TObjectCreationMode Mode) override {
        if (Kind == host::eComponentBodyObject) {
            auto Body = std::make_shared<RecordingBody>();
            if (PreloadExtrudedModel) {
                hostimpl::TModelData Data;
                Data.Type = host::e3DModelType_Extruded;
                Body->SetModel(HostRef<host::IPCB_Model>(std::make_shared<hostimpl::TModel>(Data)));
            }
            Bodies.push_back(Body);
            return HostRef<host::IPCB_Primitive>(std::shared_ptr<host::IPCB_Primitive>(Body));
        }
        if (Kind == host::eComponentObject && Placed)
            return HostRef<host::IPCB_Primitive>(std::shared_ptr<host::IPCB_Primitive>(Placed));
        return TPcbServer::PCBObjectFactory(Kind, Dimension, Mode);
    }
    HostRef<host::IPCB_Library> CreatePCBLibrary() override {
        ++LibrariesCreated;
        return NoLibrary ? HostRef<host::IPCB_Library>() : TPcbServer::CreatePCBLibrary();
    }
    void DestroyPCBLibrary(const HostRef<host::IPCB_Library>&) override { ++LibrariesDestroyed; }

    bool PreloadExtrudedModel = false, NoLibrary = false;
    std::shared_ptr<FakePlacedComponent> Placed;
    std::vector<std::shared_ptr<RecordingBody>> Bodies;
    int LibrariesCreated = 0, LibrariesDestroyed = 0;
};

class RecordingClient : public hostimpl::THostClient {
public:
    explicit RecordingClient(hostimpl::THostSettings Settings)
        : THostClient(std::move(Settings)), Server(std::make_shared<RecordingServer>(State())) {}
    HostRef<host::IUnknownInterface> GetServerModuleByName(const std::string& Name) override {
        if (!SameText(Name, "PCB")) return nullptr;
        return HostRef<host::IUnknownInterface>(std::static_pointer_cast<host::IPCB_ServerInterface>(Server));
    }
    std::shared_ptr<RecordingServer> Server;
};

class ComponentBodiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostimpl::THostSettings Settings;
        Settings.ConfigFolder = ::testing::TempDir() + "component-bodies-options";
        Client = std::make_shared<RecordingClient>(Settings);
        SetHostClient(HostRef<host::IClient>(std::static_pointer_cast<host::IClient>(Client)));
        Server = Client->Server;
        Component = Server->CreatePCBLibComp();
    }
    void TearDown() override { SetHostClient({}); }

    std::vector<HostRef<host::IPCB_ComponentBody>> Bodies() const {
        std::vector<HostRef<host::IPCB_ComponentBody>> Result;
        const auto Iterator = Component->GroupIterator_Create();
        for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject())
            Result.push_back(P.As<host::IPCB_ComponentBody>());
        return Result;
    }

    std::shared_ptr<RecordingClient> Client;
    std::shared_ptr<RecordingServer> Server;
    HostRef<host::IPCB_LibComponent> Component;
};

hostimpl::TModelData& ModelData(const HostRef<host::IPCB_ComponentBody>& Body) {
    const auto Model = hostimpl::OurObject<hostimpl::TModel>(Body->Model());
    if (!Model) throw std::logic_error("the body carries no model");
    return Model->Data();
}

// ---- Extruded bodies ----

struct ColourCase {
    uint8_t R, G, B;
    int32_t Expected;
};

class ExtrudedColourTest : public ComponentBodiesTest, public ::testing::WithParamInterface<ColourCase> {};

// Catches heights not rounded (standoff to nearest, overall up, on 0.01 mm), an outline not copied,
// the colour bytes packed in the wrong order, and black overwriting the host's colour.
TEST_P(ExtrudedColourTest, HeightsOutlineAndColour) {
    const std::vector<TPoint2f> Outline{Point2f(-1.5L, -1), Point2f(1.5L, -1), Point2f(1.5L, 1),
                                        Point2f(-1.5L, 1)};
    const int32_t HostColour = hostimpl::TComponentBody().GetBodyColor3D();
    CreateExtrudedBodyInComponent(Component, Outline, 0.1234L, 1.2301L, host::eBoardSide_Top,
                                  eV6_Mechanical13, GetParam().R, GetParam().G, GetParam().B);
    const auto All = Bodies();
    ASSERT_EQ(All.size(), 1u);
    const auto Body = All[0];
    EXPECT_EQ(Body->GetStandoffHeight(), C(0.12L));
    EXPECT_EQ(Body->GetOverallHeight(), C(1.24L));
    EXPECT_EQ(Body->GetBodyProjection(), host::eBoardSide_Top);
    EXPECT_EQ(Body->GetState_V7Layer().ID, 69u);
    EXPECT_EQ(Body->GetState_Kind(), host::eRegionKind_Copper);
    EXPECT_EQ(Body->GetBodyColor3D(), GetParam().Expected < 0 ? HostColour : GetParam().Expected);
    const auto Contour = Body->GetOutlineContour();
    ASSERT_EQ(Contour->GetState_Count(), 4);
    for (int Index = 0; Index < 4; ++Index) {
        EXPECT_EQ(Contour->GetState_PointX(Index), C(Outline[Index].x));
        EXPECT_EQ(Contour->GetState_PointY(Index), C(Outline[Index].y));
    }
    EXPECT_FALSE(Body->Model());
}

INSTANTIATE_TEST_SUITE_P(Colours, ExtrudedColourTest,
                         ::testing::Values(ColourCase{0, 0, 0, -1}, ColourCase{192, 192, 192, 0xC0C0C0},
                                           ColourCase{1, 0, 0, 1}, ColourCase{0, 1, 0, 256},
                                           ColourCase{0, 0, 1, 65536}));

// Catches a body that already carries an extruded model keeping the model's old heights and colour.
TEST_F(ComponentBodiesTest, ExistingExtrudedModelFollowsTheNewHeights) {
    Server->PreloadExtrudedModel = true;
    CreateExtrudedBodyInComponent(Component, {Point2f(0, 0), Point2f(1, 0), Point2f(1, 1)}, 0.1L, 2.65L,
                                  host::eBoardSide_Top, eV6_Mechanical13, 10, 20, 30);
    const auto Body = Bodies().at(0);
    const auto& Model = ModelData(Body);
    EXPECT_EQ(Model.Type, host::e3DModelType_Extruded);
    EXPECT_EQ(Model.Standoff, C(0.1L));
    EXPECT_EQ(Model.Overall, C(2.65L));
    EXPECT_EQ(Model.Color, 10 + 20 * 256 + 30 * 65536);
    EXPECT_EQ(Server->Bodies.at(0)->ModelsDestroyed, 1);
}

// ---- Model bodies ----

// Catches a STEP model not loaded, not moved to the footprint origin, or given unconverted rotations or
// lift, and the factory's model not freed.
TEST_F(ComponentBodiesTest, ModelBodyCarriesTheLoadedModel) {
    const std::string File = ::testing::TempDir() + "component-bodies-model.step";
    std::ofstream(File) << "ISO-10303-21;\nEND-ISO-10303-21;\n";
    EXPECT_TRUE(CreateModelBodyInComponent(Component, host::eBoardSide_Top, eV6_Mechanical13, 1.25, -0.5, 0,
                                           90, 180, 0.2, File));
    const auto All = Bodies();
    ASSERT_EQ(All.size(), 1u);
    EXPECT_EQ(All[0]->GetState_V7Layer().ID, 69u);
    EXPECT_EQ(All[0]->GetBodyProjection(), host::eBoardSide_Top);
    const auto Model = All[0]->Model();
    ASSERT_TRUE(Model);
    EXPECT_NE(Model->GetState_FileName().find("component-bodies-model.step"), std::string::npos);
    EXPECT_EQ(Model->GetState_RotationX(), 0.0);
    EXPECT_EQ(Model->GetState_RotationY(), 90.0);
    EXPECT_EQ(Model->GetState_RotationZ(), 180.0);
    EXPECT_EQ(Model->GetState_Dz(), C(0.2L));
    const auto& Recorded = *Server->Bodies.at(0);
    ASSERT_EQ(Recorded.MovedBy.size(), 1u);
    EXPECT_EQ(Recorded.MovedBy[0], (hostimpl::TPoint{C(1.25L), C(-0.5L)}));
    EXPECT_EQ(Recorded.ModelsDestroyed, 1);
    std::remove(File.c_str());
}

// Catches an empty body left in the footprint beside the caller's fall-back body when the model file
// does not load.
TEST_F(ComponentBodiesTest, ModelThatDoesNotLoadLeavesNoBody) {
    EXPECT_FALSE(CreateModelBodyInComponent(Component, host::eBoardSide_Top, eV6_Mechanical13, 0, 0, 0, 0, 0,
                                            0, ::testing::TempDir() + "no-such-model.step"));
    EXPECT_TRUE(Bodies().empty());
}

// ---- Cylinders ----

// Catches an upright cylinder with the wrong heights, a model not lifted by the standoff, a body not
// centred on (X, Y), and a black colour not set (cylinders always set theirs).
TEST_F(ComponentBodiesTest, UprightCylinderStandsCentredOnItsPoint) {
    CreateCylinderBodyInComponent(Component, 0.25L, 3, 1.27L, -2.54L, 0.5L, 0, 0, 0, host::eBoardSide_Top,
                                  eV6_Mechanical13);
    const auto Body = Bodies().at(0);
    EXPECT_EQ(Body->GetStandoffHeight(), C(0.5L));
    EXPECT_EQ(Body->GetOverallHeight(), C(3.5L));
    EXPECT_EQ(Body->GetBodyColor3D(), 0);
    EXPECT_EQ(Body->GetState_V7Layer().ID, 69u);
    EXPECT_EQ(Body->GetState_Kind(), host::eRegionKind_Copper);
    EXPECT_FALSE(Body->GetOutlineContour()->GetState_Count());
    const auto& Model = ModelData(Body);
    EXPECT_EQ(Model.Type, host::e3DModelType_Cylinder);
    EXPECT_EQ(Model.Radius, C(0.25L));
    EXPECT_EQ(Model.Height, C(3));
    EXPECT_EQ(Model.Dz, C(0.5L));
    EXPECT_EQ(Model.RotationY, 0.0);
    const auto& Recorded = *Server->Bodies.at(0);
    ASSERT_EQ(Recorded.MovedTo.size(), 1u);
    EXPECT_EQ(Recorded.MovedTo[0], (hostimpl::TPoint{C(1.02L), C(-2.79L)}));
}

// Catches a rotated cylinder whose model keeps its axis height instead of touching Standoff - Radius,
// or loses its rotations.
TEST_F(ComponentBodiesTest, RotatedCylinderTouchesStandoffMinusRadius) {
    CreateRotatedCylinderBodyInComponent(Component, 0.7L, 3.5L, 0, 0, 0.7L, 0, 90, 0, 70, 70, 70,
                                         host::eBoardSide_Top, eV6_Mechanical13);
    const auto Body = Bodies().at(0);
    EXPECT_EQ(Body->GetStandoffHeight(), C(0.7L));
    EXPECT_EQ(Body->GetOverallHeight(), C(4.2L));
    const auto& Model = ModelData(Body);
    EXPECT_EQ(Model.Dz, 0);
    EXPECT_EQ(Model.RotationX, 0.0);
    EXPECT_EQ(Model.RotationY, 90.0);
    EXPECT_EQ(Model.RotationZ, 0.0);
    EXPECT_EQ(Body->GetBodyColor3D(), 70 + 70 * 256 + 70 * 65536);
    EXPECT_EQ(Server->Bodies.at(0)->MovedTo.at(0), (hostimpl::TPoint{C(-0.7L), C(-0.7L)}));
}

// ---- Through-hole leads ----

struct LeadPart {
    bool Cylinder;
    long double Left, Bottom, Right, Top;  // the part's extent seen from above
    long double Z1, Z2;
};

struct LeadCase {
    const char* Name;
    int32_t Straight;
    long double PadX, PadY, EndX, EndY, Height1, Height2, LeadSize, PinWidth, LeadWidth, LeadThickness;
    std::vector<LeadPart> Parts;
    friend void PrintTo(const LeadCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ThroughHoleTest : public ComponentBodiesTest, public ::testing::WithParamInterface<LeadCase> {};

// Catches a lead part missing, extra or out of order, default lead sizes not applied, the bent arm not
// starting at the outer face of the vertical part, and in-board parts not at z = -1.6 .. 0.
TEST_P(ThroughHoleTest, LeadPartsAndTheirExtents) {
    const LeadCase& L = GetParam();
    CreateThroughHoleBodyInComponent(Component, L.Straight, eV6_Mechanical13, L.PadX, L.PadY, L.EndX, L.EndY,
                                     L.Height1, L.Height2, L.LeadSize, L.PinWidth, L.LeadWidth,
                                     L.LeadThickness);
    const auto All = Bodies();
    ASSERT_EQ(All.size(), L.Parts.size());
    for (size_t Index = 0; Index < All.size(); ++Index) {
        SCOPED_TRACE(Index);
        const LeadPart& P = L.Parts[Index];
        const auto& Body = All[Index];
        EXPECT_EQ(Body->GetStandoffHeight(), C(P.Z1));
        EXPECT_EQ(Body->GetOverallHeight(), C(P.Z2));
        EXPECT_EQ(Body->GetBodyColor3D(), 0xC0C0C0);
        EXPECT_EQ(Body->GetState_V7Layer().ID, 69u);
        if (P.Cylinder) {
            const auto& Model = ModelData(Body);
            EXPECT_EQ(Model.Type, host::e3DModelType_Cylinder);
            EXPECT_EQ(Model.Radius, C((P.Right - P.Left) / 2));
            EXPECT_EQ(Server->Bodies.at(Index)->MovedTo.at(0), (hostimpl::TPoint{C(P.Left), C(P.Bottom)}));
            continue;
        }
        const auto Contour = Body->GetOutlineContour();
        ASSERT_EQ(Contour->GetState_Count(), 4);
        std::vector<int32_t> Xs, Ys;
        for (int Point = 0; Point < 4; ++Point) {
            Xs.push_back(Contour->GetState_PointX(Point));
            Ys.push_back(Contour->GetState_PointY(Point));
        }
        EXPECT_EQ(*std::min_element(Xs.begin(), Xs.end()), C(P.Left));
        EXPECT_EQ(*std::max_element(Xs.begin(), Xs.end()), C(P.Right));
        EXPECT_EQ(*std::min_element(Ys.begin(), Ys.end()), C(P.Bottom));
        EXPECT_EQ(*std::max_element(Ys.begin(), Ys.end()), C(P.Top));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Leads, ThroughHoleTest,
    ::testing::Values(
        // Round straight lead: a cylinder above and one through the board.
        LeadCase{"StraightRound",
                 1,
                 0,
                 0,
                 0,
                 0,
                 3,
                 0,
                 0.5L,
                 0.2L,
                 0.2L,
                 0.2L,
                 {{true, -0.1L, -0.1L, 0.1L, 0.1L, 0, 3}, {true, -0.1L, -0.1L, 0.1L, 0.1L, -1.6L, 0}}},
        // Flat straight lead: a block above; defaults pin 0.4 and thickness 0.15 from lead size 0.5.
        LeadCase{"StraightFlatDefaults",
                 1,
                 1,
                 2,
                 1,
                 2,
                 2,
                 0,
                 0.5L,
                 0,
                 0.6L,
                 0,
                 {{false, 0.925L, 1.7L, 1.075L, 2.3L, 0, 2}, {false, 0.925L, 1.8L, 1.075L, 2.2L, -1.6L, 0}}},
        // Jogged lead: up, across to the body end, up again.
        LeadCase{"StraightJog",
                 1,
                 0,
                 0,
                 2.54L,
                 0,
                 3,
                 0,
                 0.5L,
                 0.4L,
                 0.6L,
                 0.2L,
                 {{false, -0.1L, -0.3L, 0.1L, 0.3L, 0, 1.4L},
                  {false, -0.1L, -0.3L, 2.64L, 0.3L, 1.4L, 1.6L},
                  {false, 2.44L, -0.3L, 2.64L, 0.3L, 1.6L, 3},
                  {false, -0.1L, -0.2L, 0.1L, 0.2L, -1.6L, 0}}},
        // No height above the board: only the part inside it.
        LeadCase{"StraightNoHeight",
                 1,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0.5L,
                 0.4L,
                 0.6L,
                 0.2L,
                 {{false, -0.1L, -0.2L, 0.1L, 0.2L, -1.6L, 0}}},
        // Bent lead towards a body on its left: the arm runs from the body end to the outer face.
        LeadCase{"BentLeft",
                 0,
                 0,
                 0,
                 -2,
                 0,
                 2,
                 1,
                 0.5L,
                 0.4L,
                 0.6L,
                 0.2L,
                 {{false, -0.1L, -0.3L, 0.1L, 0.3L, 0, 1.4L},
                  {false, -2, -0.3L, 0.1L, 0.3L, 1.4L, 1.6L},
                  {false, -0.1L, -0.2L, 0.1L, 0.2L, -1.6L, 0}}},
        // Bent lead towards a body on its right.
        LeadCase{"BentRight",
                 0,
                 0,
                 0,
                 2,
                 0,
                 2,
                 1,
                 0.5L,
                 0.4L,
                 0.6L,
                 0.2L,
                 {{false, -0.1L, -0.3L, 0.1L, 0.3L, 0, 1.4L},
                  {false, -0.1L, -0.3L, 2, 0.3L, 1.4L, 1.6L},
                  {false, -0.1L, -0.2L, 0.1L, 0.2L, -1.6L, 0}}},
        // Bent lead that leaves the body in y: only the in-board part, turned (pin width along x).
        LeadCase{"BentAcross",
                 0,
                 0,
                 0,
                 0,
                 1,
                 2,
                 1,
                 0.5L,
                 0.4L,
                 0.6L,
                 0.2L,
                 {{false, -0.2L, -0.1L, 0.2L, 0.1L, -1.6L, 0}}}),
    [](const ::testing::TestParamInfo<LeadCase>& Info) { return std::string(Info.param.Name); });

// Catches a lead drawn in part before a length beyond the coordinate range stops it, and a message that
// does not name the argument.
TEST_F(ComponentBodiesTest, LengthBeyondTheCoordinateRangeDrawsNoPart) {
    try {
        CreateThroughHoleBodyInComponent(Component, 1, eV6_Mechanical13, 0, 0, 6000, 0, 3, 0, 0.5L, 0.4L,
                                         0.6L, 0.2L);
        FAIL() << "nothing raised";
    } catch (const std::out_of_range& Error) {
        EXPECT_EQ(std::string(Error.what()),
                  "Body outline point x 6000.1 mm is beyond the host's coordinate range");
    }
    EXPECT_THROW(CreateCylinderBodyInComponent(Component, 1, 6000, 0, 0, 0, 1, 1, 1, host::eBoardSide_Top,
                                               eV6_Mechanical13),
                 std::out_of_range);
    EXPECT_TRUE(Bodies().empty());
}

// Catches a body drawn upside down or of no size (a height below its standoff, a height or a radius
// of 0, heights apart that come to the same once written on their grid, an outline with no area),
// a fault found after part of a lead was drawn, a body flat on the
// board refused where the row gave no height, and a fault that names no columns where the drawing
// named them.
TEST_F(ComponentBodiesTest, BodiesThatStandUpsideDownOrHaveNoSizeAreNotDrawn) {
    const std::vector<TPoint2f> Square = {Point2f(0, 0), Point2f(1, 0), Point2f(1, 1), Point2f(0, 1)};
    const auto Extruded = [&](std::vector<TPoint2f> Outline, long double Standoff, long double Height) {
        return [=, this] {
            CreateExtrudedBodyInComponent(Component, Outline, Standoff, Height, host::eBoardSide_Top,
                                          eV6_Mechanical13, 1, 2, 3);
        };
    };
    const auto Cylinder = [&](long double Radius, long double Height, long double Standoff) {
        return [=, this] {
            CreateCylinderBodyInComponent(Component, Radius, Height, 0, 0, Standoff, 1, 2, 3,
                                          host::eBoardSide_Top, eV6_Mechanical13);
        };
    };
    const struct {
        const char* Label;
        std::function<void()> Draw;
        const char* Fault;  // none: drawn
    } Cases[] = {
        {"upright", Extruded(Square, 0.1L, 1.75L), nullptr},
        {"flat on the board, no height given", Extruded(Square, 0, 0), nullptr},
        {"upside down", Extruded(Square, 7.0L, 6.1L),
         "its 3D body would stand upside down: its standoff height 7.00 is above its overall height 6.10"},
        {"no height", Extruded(Square, 1.0L, 1.0L),
         "its 3D body has no height: its standoff height and its overall height both come to 1.00"},
        {"heights apart by less than their grid", Extruded(Square, 1.005L, 1.009L),
         "its 3D body has no height: its standoff height and its overall height both come to 1.01"},
        {"heights a grid step apart", Extruded(Square, 1.005L, 1.011L), nullptr},
        {"upside down by less than two decimals show", Extruded(Square, 0.01L, 0.005L),
         "its 3D body would stand upside down: its standoff height 0.01 is above its overall height 0.005"},
        {"outline of no area", Extruded({Point2f(0, 0), Point2f(1, 0), Point2f(2, 0)}, 0, 1),
         "its 3D body has an outline of no area"},
        {"cylinder", Cylinder(0.5L, 2, 0.1L), nullptr},
        {"cylinder of no radius", Cylinder(0, 2, 0.1L), "its 3D cylinder has no radius (0.00)"},
        {"cylinder upside down", Cylinder(0.5L, -2, 0.1L),
         "its 3D cylinder would stand upside down: its standoff height 0.10 is above its overall height "
         "-1.90"},
        {"lead shorter than it is thick",
         [this] {
             CreateThroughHoleBodyInComponent(Component, 0, eV6_Mechanical13, 0, 0, -2, 0, 0.05L, 0.05L, 0.5L,
                                              0, 0, 0);
         },
         "its 3D body would stand upside down"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        const size_t Before = Bodies().size();
        if (Case.Fault == nullptr) {
            EXPECT_NO_THROW(Case.Draw());
            EXPECT_GT(Bodies().size(), Before);
            continue;
        }
        try {
            DrawBodiesOf({"Amax", "A1min"}, Case.Draw);
            ADD_FAILURE() << "drawn";
        } catch (const EBodyFault& Fault) {
            EXPECT_TRUE(Fault.Reason().starts_with(Case.Fault)) << Fault.Reason();
            EXPECT_EQ(Fault.Columns(), (std::vector<std::string>{"Amax", "A1min"}));
        }
        EXPECT_EQ(Bodies().size(), Before);
    }
    // The innermost drawing that names its columns is the one named.
    try {
        DrawBodiesOf({"Amax"}, [&] { DrawBodiesOf({"D1max"}, Cylinder(0, 1, 0)); });
        ADD_FAILURE() << "drawn";
    } catch (const EBodyFault& Fault) {
        EXPECT_EQ(Fault.Columns(), std::vector<std::string>{"D1max"});
    }
}

// ---- Model export ----

// Catches extensions accepted other than ".STEP" and ".X_T" (any case, from the last "."), and a
// refused name that still creates a temporary library.
TEST_F(ComponentBodiesTest, ExportAcceptsOnlyStepAndParasolidNames) {
    Server->Placed = std::make_shared<FakePlacedComponent>();
    for (const char* Name : {"a.STEP", "a.step", "out/b.X_T", "b.x_t", "dir.v2/a.StEp"}) {
        EXPECT_TRUE(ExportFootprintModelToFile("SOIC", Name)) << Name;
        EXPECT_EQ(Server->Placed->SavedTo.back(), Name);
    }
    const int Created = Server->LibrariesCreated;
    for (const char* Name : {"a.stp", "a.STEP.bak", "a", "a.x_b", "STEP", "a.step/x", "a.xt", ""})
        EXPECT_FALSE(ExportFootprintModelToFile("SOIC", Name)) << Name;
    EXPECT_EQ(Server->LibrariesCreated, Created);
    EXPECT_EQ(Server->LibrariesDestroyed, Server->LibrariesCreated);
}

// Catches a footprint name or request text altered on its way to the host, a component not linked to
// the temporary library's board, and a "|" inside a value left unescaped in the request.
TEST_F(ComponentBodiesTest, ExportHandsBothPatternFormsToTheHostUnchanged) {
    Server->Placed = std::make_shared<FakePlacedComponent>();
    const std::string Request = FootprintModelRequest("/libs/a|b.PcbLib", "SOIC127P600X175-8N");
    EXPECT_EQ(Request, "FILENAME=/libs/a||b.PcbLib|FOOTPRINT=SOIC127P600X175-8N");
    TParameterList Parsed;
    Parsed.SetState(Request);
    std::string Value;
    ASSERT_TRUE(Parsed.GetState_ParameterAsString("FILENAME", Value));
    EXPECT_EQ(Value, "/libs/a|b.PcbLib");

    EXPECT_TRUE(ExportFootprintModelToFile("SOIC127P600X175-8N", "m.step"));
    EXPECT_TRUE(ExportFootprintModelToFile(Request, "m.x_t"));
    EXPECT_EQ(Server->Placed->Patterns, (std::vector<std::string>{"SOIC127P600X175-8N", Request}));
    EXPECT_TRUE(Server->Placed->HasBoard);
}

// Catches a failure reported as success and a temporary library left alive on any path, also when the
// host raises.
TEST_F(ComponentBodiesTest, ExportFailuresAnswerFalseAndFreeTheLibrary) {
    Server->Placed = std::make_shared<FakePlacedComponent>();
    Server->Placed->Loads = false;
    EXPECT_FALSE(ExportFootprintModelToFile("MISSING", "m.step"));
    EXPECT_TRUE(Server->Placed->SavedTo.empty());
    Server->Placed->Loads = true;
    Server->Placed->Saves = false;
    EXPECT_FALSE(ExportFootprintModelToFile("SOIC", "m.step"));
    Server->Placed->LoadRaises = true;
    EXPECT_THROW(ExportFootprintModelToFile("SOIC", "m.step"), host::HostError);
    EXPECT_EQ(Server->LibrariesCreated, 3);
    EXPECT_EQ(Server->LibrariesDestroyed, 3);

    Server->NoLibrary = true;
    EXPECT_FALSE(ExportFootprintModelToFile("SOIC", "m.step"));
    EXPECT_EQ(Server->LibrariesDestroyed, 3);
}

}  // namespace
}  // namespace tessaly
