/*
 * Reads back what a generator drew into a library component as plain millimetre records that tests
 * can check. Inspect walks the component's group iterator once and sorts each pad, arc, track,
 * fill and body into a TDrawing. TracksOn, ArcsOn and FillsOn then select one layer from those
 * lists. DrawInFreeComponent draws a generator into a temporary component and inspects it before
 * destroying it.
 */
#include "support/DrawingProbe.h"

#include "core/Coordinates.h"
#include "core/FootprintGenerator_BaseTypes.h"

namespace tessaly::test {

namespace {

// Keeps input order; the V6 layer is converted to V7 because the records store V7 layers.
template <class TSeen>
std::vector<TSeen> On(const std::vector<TSeen>& All, TV6_Layer Layer) {
    std::vector<TSeen> Result;
    for (const TSeen& Seen : All)
        if (Seen.Layer == ToV7Layer(Layer)) Result.push_back(Seen);
    return Result;
}

}  // namespace

std::vector<TTrackSeen> TDrawing::TracksOn(TV6_Layer Layer) const { return On(Tracks, Layer); }

std::vector<TArcSeen> TDrawing::ArcsOn(TV6_Layer Layer) const { return On(Arcs, Layer); }

std::vector<TFillSeen> TDrawing::FillsOn(TV6_Layer Layer) const { return On(Fills, Layer); }

long double MM(int32_t Coord) { return CoordToMM(Coord); }

TDrawing Inspect(const host::HostRef<host::IPCB_LibComponent>& Component, TPadKind Pads) {
    TDrawing Drawing;
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) {
        // Counted before the type test, so kinds not kept in any list still add to the total.
        ++Drawing.Primitives;
        if (auto Pad = P.As<host::IPCB_Pad>()) {
            if (Pads == eSurfacePads) {
                // A nonzero hole fails the test without stopping the walk.
                EXPECT_EQ(Pad->GetState_HoleSize(), 0);
            }
            const TPadSeen Seen{
                Pad->GetState_Name(),         MM(Pad->GetState_XLocation()), MM(Pad->GetState_YLocation()),
                MM(Pad->GetState_TopXSize()), MM(Pad->GetState_TopYSize()),  Pad->GetState_Rotation(),
                Pad->GetState_V7Layer(),      Pad->GetState_TopShape(),      MM(Pad->GetState_HoleSize())};
            Drawing.PadList.push_back(Seen);
            // A repeated pad name overwrites its map entry, but PadList and PadOrder keep every
            // pad.
            Drawing.Pads[Seen.Name] = Seen;
            Drawing.PadOrder.push_back(Seen.Name);
        } else if (auto Arc = P.As<host::IPCB_Arc>()) {
            Drawing.Arcs.push_back({MM(Arc->GetState_CenterX()), MM(Arc->GetState_CenterY()),
                                    MM(Arc->GetState_Radius()), MM(Arc->GetState_LineWidth()),
                                    Arc->GetState_V7Layer()});
        } else if (auto Track = P.As<host::IPCB_Track>()) {
            Drawing.Tracks.push_back({MM(Track->GetState_X1()), MM(Track->GetState_Y1()),
                                      MM(Track->GetState_X2()), MM(Track->GetState_Y2()),
                                      MM(Track->GetState_Width()), Track->GetState_V7Layer()});
        } else if (auto Fill = P.As<host::IPCB_Fill>()) {
            Drawing.Fills.push_back({MM(Fill->GetState_X1Location()), MM(Fill->GetState_Y1Location()),
                                     MM(Fill->GetState_X2Location()), MM(Fill->GetState_Y2Location()),
                                     Fill->GetState_V7Layer()});
        } else if (auto Body = P.As<host::IPCB_ComponentBody>()) {
            Drawing.Bodies.push_back(Body);
        }
    }
    // Destroyed only after the loop has read every object.
    Component->GroupIterator_Destroy(Iterator);
    return Drawing;
}

TDrawing DrawInFreeComponent(TFootprintGenerator& Generator, TPadKind Pads) {
    auto Server = GetPcbServer();
    auto Component = Server->CreatePCBLibComp();
    Generator.GenerateFootprintInPcbLibComponent(Component);
    TDrawing Drawing = Inspect(Component, Pads);
    // Inspect runs first, so everything is read before the component is destroyed.
    Server->DestroyPCBLibComp(Component);
    return Drawing;
}

// Ends are matched in the order given, so a track drawn from the other end fails.
void ExpectTrack(const TTrackSeen& Track, long double X1, long double Y1, long double X2, long double Y2) {
    EXPECT_NEAR(Track.X1, X1, cCoordTolerance);
    EXPECT_NEAR(Track.Y1, Y1, cCoordTolerance);
    EXPECT_NEAR(Track.X2, X2, cCoordTolerance);
    EXPECT_NEAR(Track.Y2, Y2, cCoordTolerance);
}

}  // namespace tessaly::test
