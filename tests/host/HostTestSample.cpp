/*
 * Builds a sample PCB library through the server's factories and checks a library against it,
 * value by value. MakeSampleLibrary registers two components: one holds one primitive of each
 * kind, set to edge values (32-bit extremes, doubles with long digit strings, text that needs
 * escaping), and the other holds nothing. ExpectSampleLibrary walks the first component with a
 * group iterator in the order MakeSampleLibrary added the objects, and ends by expecting no
 * further object. The two functions must therefore change together: a primitive added, removed,
 * reordered or given another value in one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include "host/src/PcbLibFormat.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {

using namespace host;

namespace {

// Creates a primitive of the given kind and casts it to T. A failed creation or cast is reported
// together with the kind, and the empty reference is still returned.
template <class T>
HostRef<T> Make(TPcbServer& Server, TObjectId Kind) {
    auto object = Server.PCBObjectFactory(Kind, eNoDimension, eCreate_Default).As<T>();
    EXPECT_TRUE(object) << "kind " << Kind;
    return object;
}

// Mask values go through the IPCB_Primitive2 interface. Solder is given the Manual mode and paste
// the NoMask mode, so a reader that swapped the two fields or modes would fail ExpectMasks.
void SetMasks(const HostRef<IPCB_Primitive>& P, double Solder, double Paste) {
    auto p2 = P.As<IPCB_Primitive2>();
    p2->SetState_SolderMaskExpansion(Solder);
    p2->SetState_SolderMaskExpansionMode(eMaskExpansionMode_Manual);
    p2->SetState_PasteMaskExpansion(Paste);
    p2->SetState_PasteMaskExpansionMode(eMaskExpansionMode_NoMask);
}

// ASSERT_TRUE in a void helper returns only from this helper, so a missing interface adds one
// failure and the calling test goes on.
void ExpectMasks(const HostRef<IPCB_Primitive>& P, double Solder, double Paste) {
    auto p2 = P.As<IPCB_Primitive2>();
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->GetState_SolderMaskExpansion(), Solder);
    EXPECT_EQ(p2->GetState_SolderMaskExpansionMode(), eMaskExpansionMode_Manual);
    EXPECT_EQ(p2->GetState_PasteMaskExpansion(), Paste);
    EXPECT_EQ(p2->GetState_PasteMaskExpansionMode(), eMaskExpansionMode_NoMask);
}

// Holds a quote, a newline, a two-byte non-ASCII sequence, a backslash and a tab, all of which a
// text format must carry through. The literal is split after the escape because a \x escape takes
// every hex digit that follows it, and "0" would have joined it.
const std::string cDescription =
    "SOIC, 1.27 mm pitch; \"8\" pins\n\xC2\xB1"
    "0.1 mm \\ tab\t end";
// The backslash-n here is two characters, not a newline, so a reader that unescaped it would
// change the text.
const std::string cText = "Line \\n one \"quoted\"";

}  // namespace

std::shared_ptr<TLibrary> MakeSampleLibrary(TPcbServer& Server, const std::string& ModelFile) {
    // CreatePCBLibrary hands back an interface reference; the concrete TLibrary is needed for
    // RegisterComponent and for the return type.
    auto library = std::dynamic_pointer_cast<TLibrary>(Server.CreatePCBLibrary().Shared());
    auto board = library->GetState_Board();
    board->SetState_DisplayUnit(eMetric);
    // Only mechanical layers 69 and 71 are enabled and displayed. ExpectSampleLibrary checks that
    // every layer from 57 to 72 except these two comes back disabled, and that layer 1 is not
    // displayed.
    board->GetState_LayerStack()->LayerObject(69).As<IPCB_MechanicalLayer>()->SetState_MechLayerEnabled(true);
    board->GetState_LayerStack()->LayerObject(71).As<IPCB_MechanicalLayer>()->SetState_MechLayerEnabled(true);
    board->SetState_LayerIsDisplayed(TV7_Layer(69), true);
    board->SetState_LayerIsDisplayed(TV7_Layer(71), true);

    auto c = Server.CreatePCBLibComp();
    c->SetState_Pattern("SOIC127P600X175-8N");
    c->SetState_Board(board);
    c->SetState_Description(cDescription);
    c->SetState_Height(68898);
    library->RegisterComponent(c);

    auto pad = Make<IPCB_Pad>(Server, ePadObject);
    pad->SetState_TopShape(eRectangular);
    pad->SetState_MidShape(eRounded);
    pad->SetState_BotShape(eOctagonal);
    pad->SetState_Rotation(90.5);
    pad->SetState_Name("1");
    pad->SetState_V7Layer(TV7_Layer(1));
    pad->SetState_HoleSize(11);
    pad->SetState_XLocation(-1061024);
    pad->SetState_YLocation(750000);
    pad->SetState_TopXSize(101);
    pad->SetState_TopYSize(102);
    pad->SetState_MidXSize(103);
    pad->SetState_MidYSize(104);
    pad->SetState_BotXSize(105);
    pad->SetState_BotYSize(106);
    // The cache is read, edited and written back, so the fields not named here keep whatever the
    // pad gave them. ExpectSampleLibrary compares it whole with a default TV7_PadCache that has
    // the same seven fields set, so those other fields must read back as the defaults.
    TV7_PadCache cache = pad->GetState_Cache();
    cache.SolderMaskExpansion = 12345;
    cache.SolderMaskExpansionValid = eCacheManual;
    cache.PasteMaskExpansion = -2000;
    cache.PasteMaskExpansionValid = eCacheManual;
    cache.PlaneConnectionStyleGap = 1;
    cache.ReliefConductorWidth = 2;
    cache.ReliefEntries = 3;
    pad->SetState_Cache(cache);
    // The cache's mask values (12345, -2000) and these (0.1, -0.25) are both expected back, so the
    // two must be stored apart.
    SetMasks(pad, 0.1, -0.25);
    c->AddPCBObject(pad);

    auto track = Make<IPCB_Track>(Server, eTrackObject);
    // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    // With Y1 at INT32_MAX, the track covers both ends of the 32-bit range.
    track->SetState_X1(-2147483647 - 1);
    track->SetState_Y1(2147483647);
    track->SetState_X2(3);
    track->SetState_Y2(-4);
    track->SetState_Width(59055);
    track->SetState_V7Layer(TV7_Layer(33));
    // Doubles near the ends of the double range are compared exactly on the way back, so a writer
    // with too few digits or a fixed-point form would lose them.
    SetMasks(track, 1e-300, 1e300);
    c->AddPCBObject(track);

    auto arc = Make<IPCB_Arc>(Server, eArcObject);
    arc->SetState_CenterX(10);
    arc->SetState_CenterY(-20);
    arc->SetState_Radius(30);
    arc->SetState_V7Layer(TV7_Layer(33));
    // 0.1 + 0.2 is not the same double as 0.3, and 359.99999999999994 is the largest double below
    // 360. EXPECT_EQ compares exactly, so the writer must keep every digit needed to read the same
    // double back.
    arc->SetState_StartAngle(0.1 + 0.2);
    arc->SetState_EndAngle(359.99999999999994);
    arc->SetState_LineWidth(40);
    SetMasks(arc, 2, 3);
    c->AddPCBObject(arc);

    auto fill = Make<IPCB_Fill>(Server, eFillObject);
    // The first corner lies above and to the right of the second, and the corners are expected
    // back as given, not reordered.
    fill->SetState_X1Location(500);
    fill->SetState_Y1Location(600);
    fill->SetState_X2Location(-500);
    fill->SetState_Y2Location(-600);
    fill->SetState_V7Layer(TV7_Layer(35));
    SetMasks(fill, 4, 5);
    c->AddPCBObject(fill);

    auto region = Make<IPCB_Region>(Server, eRegionObject);
    region->SetState_V7Layer(TV7_Layer(1));
    region->SetState_Kind(eRegionKind_Copper);
    auto contour = Server.PCBContourFactory();
    contour->AddPoint(0, 0);
    contour->AddPoint(1000, 0);
    contour->AddPoint(500, -866);
    region->SetOutlineContour(contour);
    SetMasks(region, 6, 7);
    c->AddPCBObject(region);

    auto via = Make<IPCB_Via>(Server, eViaObject);
    via->SetState_Size(196850);
    via->SetState_HoleSize(78740);
    via->SetState_XLocation(-7);
    via->SetState_YLocation(8);
    via->SetState_V7Layer(TV7_Layer(74));
    via->SetState_IsTenting(true);
    via->SetState_IsTenting_Top(false);
    SetMasks(via, 8, 9);
    c->AddPCBObject(via);

    auto text = Make<IPCB_Text>(Server, eTextObject);
    text->SetState_Text(cText);
    text->SetState_V7Layer(TV7_Layer(33));
    text->SetState_Width(59055);
    text->SetState_Size(590551);
    text->SetState_XLocation(12);
    text->SetState_YLocation(-13);
    SetMasks(text, 10, 11);
    c->AddPCBObject(text);

    auto extruded = Make<IPCB_ComponentBody>(Server, eComponentBodyObject);
    extruded->SetStandoffHeight(3937);
    extruded->SetOverallHeight(688976);
    extruded->SetBodyProjection(eBoardSide_Bottom);
    extruded->SetState_V7Layer(TV7_Layer(69));
    extruded->SetState_Kind(eRegionKind_Copper);
    auto outline = Server.PCBContourFactory();
    outline->AddPoint(-100, -200);
    outline->AddPoint(100, -200);
    outline->AddPoint(100, 200);
    outline->AddPoint(-100, 200);
    extruded->SetOutlineContour(outline);
    // The three-byte packed value, each byte 192, adds up to 12632256. The same number is passed
    // to the extruded model and is expected back from GetBodyColor3D.
    extruded->SetBodyColor3D(192 + 192 * 256 + 192 * 65536);
    auto model = extruded->ModelFactory_CreateExtruded(3937, 688976, 12632256);
    extruded->SetModel(model);
    // The model from the factory is destroyed right after SetModel, yet ExpectSampleLibrary still
    // finds an extruded model on the body.
    extruded->ModelFactory_Destroy(model);
    SetMasks(extruded, 12, 13);
    c->AddPCBObject(extruded);

    auto cylinder = Make<IPCB_ComponentBody>(Server, eComponentBodyObject);
    // A negative standoff with a zero overall height is stored and read back as given.
    cylinder->SetStandoffHeight(-629921);
    cylinder->SetOverallHeight(0);
    auto cylinderModel = cylinder->ModelFactory_CreateCylinder(50000, 629921, 0x404040);
    // ExpectSampleLibrary reads RotationY 90 and Dz -629921 back from these values, so the
    // arguments are the rotations about X, Y and Z followed by Dz. The same order applies to the
    // step model below.
    cylinderModel->SetState(0, 90, 0, -629921);
    cylinder->SetModel(cylinderModel);
    cylinder->MoveToXY(1000000 - 50000, -2000000 - 50000);  // centre (1000000, -2000000)
    cylinder->SetState_V7Layer(TV7_Layer(69));
    c->AddPCBObject(cylinder);

    auto stepBody = Make<IPCB_ComponentBody>(Server, eComponentBodyObject);
    stepBody->SetBodyProjection(eBoardSide_Top);
    stepBody->SetState_V7Layer(TV7_Layer(69));
    // The generic model keeps ModelFile as its file name, and the check compares it with the path
    // it was given.
    auto stepModel = stepBody->ModelFactory_FromFilename(ModelFile, false);
    EXPECT_TRUE(stepModel);
    stepBody->SetModel(stepModel);
    // The body is moved before the model's rotations and Dz are set, and ExpectSampleLibrary
    // checks only the values set afterwards.
    stepBody->MoveByXY(15, 16);
    stepBody->Model()->SetState(1.5, 2.5, 3.5, 17);
    c->AddPCBObject(stepBody);

    auto placed = Make<IPCB_Component>(Server, eComponentObject);
    // The pattern holds a space, "=" and "|", characters that a line format could split on. The
    // check expects to find it quoted whole in the placed component's line.
    placed->SetState_Pattern("FILENAME=/tmp/a b.PcbLib|FOOTPRINT=X");
    placed->SetState_V7Layer(TV7_Layer(1));
    c->AddPCBObject(placed);

    // The second component has no primitives. The check expects it back as "PCBComponent_1" with
    // an empty list of primitives.
    auto empty = Server.CreatePCBLibComp();
    empty->SetState_Pattern(TLibrary::cDefaultComponentName);
    library->RegisterComponent(empty);
    return library;
}

void ExpectSampleLibrary(TLibrary& Library, const std::string& ModelFile) {
    auto board = Library.GetState_Board();
    EXPECT_EQ(board->GetState_DisplayUnit(), eMetric);
    auto stack = board->GetState_LayerStack();
    for (uint8_t layer = 57; layer <= 72; ++layer)
        EXPECT_EQ(stack->LayerObject(layer).As<IPCB_MechanicalLayer>()->GetState_MechLayerEnabled(),
                  layer == 69 || layer == 71)
            << int(layer);
    EXPECT_TRUE(board->GetState_LayerIsDisplayed(TV7_Layer(71)));
    EXPECT_FALSE(board->GetState_LayerIsDisplayed(TV7_Layer(1)));

    // ASSERT stops the test here, so a wrong count never lets the index below read past the
    // components.
    ASSERT_EQ(Library.Components().size(), 2u);
    auto c = Library.Components()[0];
    EXPECT_EQ(c->GetState_Pattern(), "SOIC127P600X175-8N");
    EXPECT_EQ(c->GetState_Description(), cDescription);
    EXPECT_EQ(c->GetState_Height(), 68898);
    EXPECT_EQ(Library.Components()[1]->GetState_Pattern(), "PCBComponent_1");
    EXPECT_TRUE(Library.Components()[1]->Primitives().empty());

    // The iterator yields the primitives in the order they were added in MakeSampleLibrary: pad,
    // track, arc, fill, region, via, text, three bodies, then the placed component.
    auto it = c->GroupIterator_Create();
    auto pad = it->FirstPCBObject().As<IPCB_Pad>();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->GetState_TopShape(), eRectangular);
    EXPECT_EQ(pad->GetState_MidShape(), eRounded);
    EXPECT_EQ(pad->GetState_BotShape(), eOctagonal);
    EXPECT_EQ(pad->GetState_Rotation(), 90.5);
    EXPECT_EQ(pad->GetState_Name(), "1");
    EXPECT_EQ(pad->GetState_V7Layer().ID, 1u);
    EXPECT_EQ(pad->GetState_HoleSize(), 11);
    EXPECT_EQ(pad->GetState_XLocation(), -1061024);
    EXPECT_EQ(pad->GetState_YLocation(), 750000);
    EXPECT_EQ(pad->GetState_TopXSize(), 101);
    EXPECT_EQ(pad->GetState_TopYSize(), 102);
    EXPECT_EQ(pad->GetState_MidXSize(), 103);
    EXPECT_EQ(pad->GetState_MidYSize(), 104);
    EXPECT_EQ(pad->GetState_BotXSize(), 105);
    EXPECT_EQ(pad->GetState_BotYSize(), 106);
    TV7_PadCache expected;
    expected.SolderMaskExpansion = 12345;
    expected.SolderMaskExpansionValid = eCacheManual;
    expected.PasteMaskExpansion = -2000;
    expected.PasteMaskExpansionValid = eCacheManual;
    expected.PlaneConnectionStyleGap = 1;
    expected.ReliefConductorWidth = 2;
    expected.ReliefEntries = 3;
    // Whole-struct equality, so any field of the cache that changed on the way through fails here.
    EXPECT_EQ(pad->GetState_Cache(), expected);
    ExpectMasks(pad, 0.1, -0.25);

    auto track = it->NextPCBObject().As<IPCB_Track>();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->GetState_X1(), -2147483647 - 1);
    EXPECT_EQ(track->GetState_Y1(), 2147483647);
    EXPECT_EQ(track->GetState_X2(), 3);
    EXPECT_EQ(track->GetState_Y2(), -4);
    EXPECT_EQ(track->GetState_Width(), 59055);
    EXPECT_EQ(track->GetState_V7Layer().ID, 33u);
    ExpectMasks(track, 1e-300, 1e300);

    auto arc = it->NextPCBObject().As<IPCB_Arc>();
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->GetState_CenterX(), 10);
    EXPECT_EQ(arc->GetState_CenterY(), -20);
    EXPECT_EQ(arc->GetState_Radius(), 30);
    EXPECT_EQ(arc->GetState_StartAngle(), 0.1 + 0.2);
    EXPECT_EQ(arc->GetState_EndAngle(), 359.99999999999994);
    EXPECT_EQ(arc->GetState_LineWidth(), 40);
    ExpectMasks(arc, 2, 3);

    auto fill = it->NextPCBObject().As<IPCB_Fill>();
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->GetState_X1Location(), 500);
    EXPECT_EQ(fill->GetState_Y1Location(), 600);
    EXPECT_EQ(fill->GetState_X2Location(), -500);
    EXPECT_EQ(fill->GetState_Y2Location(), -600);
    EXPECT_EQ(fill->GetState_V7Layer().ID, 35u);
    ExpectMasks(fill, 4, 5);

    auto region = it->NextPCBObject().As<IPCB_Region>();
    ASSERT_TRUE(region);
    EXPECT_EQ(region->GetState_Kind(), eRegionKind_Copper);
    EXPECT_EQ(ContourPoints(region->GetOutlineContour()),
              (std::vector<TPoint>{{0, 0}, {1000, 0}, {500, -866}}));
    ExpectMasks(region, 6, 7);

    auto via = it->NextPCBObject().As<IPCB_Via>();
    ASSERT_TRUE(via);
    EXPECT_EQ(via->GetState_Size(), 196850);
    EXPECT_EQ(via->GetState_HoleSize(), 78740);
    EXPECT_EQ(via->GetState_XLocation(), -7);
    EXPECT_EQ(via->GetState_YLocation(), 8);
    EXPECT_EQ(via->GetState_V7Layer().ID, 74u);
    EXPECT_TRUE(via->GetState_IsTenting());
    EXPECT_FALSE(via->GetState_IsTenting_Top());
    ExpectMasks(via, 8, 9);

    auto text = it->NextPCBObject().As<IPCB_Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetState_Text(), cText);
    EXPECT_EQ(text->GetState_Width(), 59055);
    EXPECT_EQ(text->GetState_Size(), 590551);
    EXPECT_EQ(text->GetState_XLocation(), 12);
    EXPECT_EQ(text->GetState_YLocation(), -13);
    ExpectMasks(text, 10, 11);

    auto extruded = it->NextPCBObject().As<IPCB_ComponentBody>();
    ASSERT_TRUE(extruded);
    EXPECT_EQ(extruded->GetStandoffHeight(), 3937);
    EXPECT_EQ(extruded->GetOverallHeight(), 688976);
    EXPECT_EQ(extruded->GetBodyProjection(), eBoardSide_Bottom);
    EXPECT_EQ(extruded->GetState_V7Layer().ID, 69u);
    EXPECT_EQ(extruded->GetBodyColor3D(), 12632256);
    EXPECT_EQ(ContourPoints(extruded->GetOutlineContour()),
              (std::vector<TPoint>{{-100, -200}, {100, -200}, {100, 200}, {-100, 200}}));
    ASSERT_TRUE(extruded->Model());
    EXPECT_EQ(extruded->Model()->GetState_ModelType(), e3DModelType_Extruded);
    ExpectMasks(extruded, 12, 13);

    auto cylinder = it->NextPCBObject().As<IPCB_ComponentBody>();
    ASSERT_TRUE(cylinder);
    EXPECT_EQ(cylinder->GetStandoffHeight(), -629921);
    ASSERT_TRUE(cylinder->Model());
    EXPECT_EQ(cylinder->Model()->GetState_ModelType(), e3DModelType_Cylinder);
    EXPECT_EQ(cylinder->Model()->GetState_RotationY(), 90);
    EXPECT_EQ(cylinder->Model()->GetState_Dz(), -629921);
    // MoveToXY placed the lower-left corner of the cylinder's extent, so its centre is here.
    EXPECT_NE(PrimitiveToLine(*OurObject<TComponentBody>(cylinder)).find(" x=1000000 y=-2000000 "),
              std::string::npos);

    auto stepBody = it->NextPCBObject().As<IPCB_ComponentBody>();
    ASSERT_TRUE(stepBody);
    ASSERT_TRUE(stepBody->Model());
    EXPECT_EQ(stepBody->Model()->GetState_ModelType(), e3DModelType_Generic);
    EXPECT_EQ(stepBody->Model()->GetState_FileName(), ModelFile);
    EXPECT_EQ(stepBody->Model()->GetState_RotationX(), 1.5);
    EXPECT_EQ(stepBody->Model()->GetState_RotationZ(), 3.5);
    EXPECT_EQ(stepBody->Model()->GetState_Dz(), 17);

    auto placed = it->NextPCBObject().As<IPCB_Component>();
    ASSERT_TRUE(placed);
    // The placed component is checked through its line form, where the pattern must appear in
    // quotes, its space and "|" included.
    EXPECT_NE(PrimitiveToLine(*OurObject<TPlacedComponent>(placed))
                  .find("pattern=\"FILENAME=/tmp/a b.PcbLib|FOOTPRINT=X\""),
              std::string::npos);
    // An eleventh object, or a duplicate of one already seen, would end the iteration later and
    // fail here.
    EXPECT_FALSE(it->NextPCBObject());
}

}  // namespace tessaly::hostimpl::testing
