/*
 * Draws footprint primitives into a library component of the host's PCB server.
 * BeginLibraryComponent fills a module-wide context (library, component, server), and
 * RegisterLibraryComponent, EndLibraryComponent and AbandonLibraryComponent read or empty it.
 * While that context holds a component, RequirePcbServer hands back its server instead of asking
 * the host. Each creator first turns every millimetre length into a host coordinate through
 * LengthToCoord, which throws before any object exists. It then makes the object with
 * NewPcbObject, sets its properties and adds it to the component last. Tracks whose ends meet and
 * zero-radius arcs are not drawn; on the top overlay they set a thread-local flag that
 * TakeStrokesOfNoLength reads and clears.
 */
#include "core/FootprintPrimitives.h"

#include <stdexcept>
#include <utility>

#include "core/Coordinates.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"

namespace tessaly {

using host::HostRef;

namespace {

// The footprint being drawn; released with the program.
HostRef<host::IPCB_Library> CurrentLibrary;
// Set by BeginLibraryComponent and emptied by EndLibraryComponent or AbandonLibraryComponent.
// While it is empty, RequirePcbServer ignores CurrentPcbServer and asks the host.
HostRef<host::IPCB_LibComponent> CurrentLibComponent;
// The server that makes its primitives: asking the host for it afresh for each primitive costs
// more than making the primitive.
HostRef<host::IPCB_ServerInterface> CurrentPcbServer;

// The strokes of no length left out since TakeStrokesOfNoLength last asked.
thread_local TStrokesOfNoLength StrokesLeftOut;

// Only the top overlay is tallied. Strokes of no length on any other layer are dropped without a
// record.
void LeaveOutStrokeOfNoLength(host::TV7_Layer Layer) {
    static const host::TV7_Layer cSilkscreen = ToV7Layer(eV6_TopOverlay);
    if (Layer == cSilkscreen) StrokesLeftOut.Silkscreen = true;
}

// Ends already converted to host coordinates, so AddTrack compares them exactly rather than in
// millimetres.
struct TTrackCoords {
    int32_t X1, Y1, X2, Y2;
};

// Properties in the host's order: ends, width, layer; then added. Ends on one coordinate draw
// nothing.
void AddTrack(const HostRef<host::IPCB_LibComponent>& Component, host::TV7_Layer Layer, const TTrackCoords& C,
              int32_t Width) {
    // The test is on coordinates: two ends that differ in millimetres but convert to the same
    // coordinate count as one point.
    if (C.X1 == C.X2 && C.Y1 == C.Y2) {
        LeaveOutStrokeOfNoLength(Layer);
        return;
    }
    // The object is made only after the length test, so a stroke that is left out never reaches
    // the host.
    const HostRef<host::IPCB_Track> Track = NewPcbObject<host::IPCB_Track>(host::eTrackObject);
    Track->SetState_X1(C.X1);
    Track->SetState_Y1(C.Y1);
    Track->SetState_X2(C.X2);
    Track->SetState_Y2(C.Y2);
    Track->SetState_Width(Width);
    Track->SetState_V7Layer(Layer);
    Component->AddPCBObject(Track);
}

// The coordinate of a requested mask expansion, or false when the request means "keep the host's
// value": the records' start value, or a length the host cannot hold.
bool MaskExpansionCoord(long double Millimetres, int32_t& Coord) {
    // Exact comparison with the records' start value (40000 mm); any other value is converted.
    if (Millimetres == cNoMaskExpansionOverride) return false;
    // An empty optional means the length has no 32-bit coordinate; that request also keeps the
    // host's value instead of throwing.
    const std::optional<int32_t> Value = TryMillimetresToCoord(static_cast<double>(Millimetres));
    if (!Value) return false;
    Coord = *Value;
    return true;
}

// Cuts at the two characters backslash and n. For example, "A\nB\n" gives {"A","B"}, "\nB" gives
// {"","B"}, and "A\n\nB" gives {"A","","B"}. An empty Text leaves the loop at once and yields no
// lines.
std::vector<std::string> SplitTextLines(const std::string& Text) {
    static constexpr std::string_view cSeparator = "\\n";
    std::vector<std::string> Lines;
    std::string_view Rest = Text;
    while (!Rest.empty()) {
        const size_t Position = Rest.find(cSeparator);
        if (Position == std::string_view::npos) {
            Lines.emplace_back(Rest);
            break;
        }
        Lines.emplace_back(Rest.substr(0, Position));
        Rest.remove_prefix(Position + cSeparator.size());
    }
    return Lines;
}

}  // namespace

// Builds the message "<Field> <value> mm is beyond the host's coordinate range" from the caller's
// millimetres, not from the coordinate.
void ThrowLengthBeyondCoordinates(long double Millimetres, std::string_view Field) {
    throw std::out_of_range(std::string(Field) + " " + FloatToStr(Millimetres) +
                            " mm is beyond the host's coordinate range");
}

host::HostRef<host::IPCB_ServerInterface> RequirePcbServer() {
    // The cached server is used only while a component is being drawn; both fields must be set.
    if (CurrentLibComponent && CurrentPcbServer) return CurrentPcbServer;
    HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    if (!Server) throw host::HostError("The host's PCB server is not running");
    return Server;
}

// ---- Context ----

void BeginLibraryComponent(const HostRef<host::IPCB_Library>& Library, const std::string& Pattern,
                           HostRef<host::IPCB_LibComponent>& Component) {
    // Emptied first, so RequirePcbServer asks the host afresh instead of reusing the previous
    // footprint's server. The context is written only after every host call below has succeeded.
    CurrentLibComponent.Reset();
    const HostRef<host::IPCB_ServerInterface> Server = RequirePcbServer();
    Component = Server->CreatePCBLibComp();
    Component->SetState_Pattern(Pattern);
    Component->SetState_Board(Library->Board());
    CurrentLibrary = Library;
    CurrentLibComponent = Component;
    CurrentPcbServer = Server;
}

bool RegisterLibraryComponent() {
    // Without a component begun there is nothing to register.
    if (!CurrentLibrary || !CurrentLibComponent) return false;
    // Returns whatever the library answers; this call does not empty the context.
    return CurrentLibrary->RegisterComponent(CurrentLibComponent);
}

void AbandonLibraryComponent() {
    CurrentLibrary.Reset();
    CurrentLibComponent.Reset();
    CurrentPcbServer.Reset();
}

void EndLibraryComponent() {
    // Copies are taken before the context is emptied, because the host calls below still need
    // them.
    const HostRef<host::IPCB_Library> Library = CurrentLibrary;
    const HostRef<host::IPCB_LibComponent> Component = CurrentLibComponent;
    // Emptied first, so that a failing host call leaves no stale context behind.
    AbandonLibraryComponent();
    if (!Library || !Component) return;
    Library->SetState_CurrentComponent(Component);
    // The view is refreshed only when the library has a board.
    if (const HostRef<host::IPCB_Board> Board = Library->Board()) Board->ViewManager_FullUpdate();
}

void SetComponentReference(const HostRef<host::IPCB_Library>& Library, long double X, long double Y) {
    if (!Library) return;
    const HostRef<host::IPCB_Board> Board = Library->Board();
    if (!Board) return;
    // Summed in 64 bits so that the board origin cannot wrap. For example, 2,000,000,000 +
    // 500,000,000 exceeds INT32_MAX, and Check then throws.
    const int64_t RefX = int64_t{LengthToCoord(X, "Reference point X")} + Board->GetState_XOrigin();
    const int64_t RefY = int64_t{LengthToCoord(Y, "Reference point Y")} + Board->GetState_YOrigin();
    // The board origin must not push the point out of the coordinate range either.
    const auto Check = [](int64_t Value, const char* Field) {
        // The message turns the coordinate back into millimetres at 0.0254 mm per 10000
        // coordinates; 1,000,000 prints as 2.54 mm.
        if (Value < INT32_MIN || Value > INT32_MAX)
            throw std::out_of_range(std::string(Field) + " " + FloatToStr(Value * 0.0254L / 10000.0L) +
                                    " mm is beyond the host's coordinate range");
        return static_cast<int32_t>(Value);
    };
    Library->SetCurrentComponentReference(Check(RefX, "Reference point X"), Check(RefY, "Reference point Y"));
}

void EnableLibraryMechanicalLayers(const HostRef<host::IPCB_Library>& Library, TV6_Layer AssemblyLayer,
                                   TV6_Layer CourtyardLayer, TV6_Layer BodyLayer) {
    if (!Library) return;
    const HostRef<host::IPCB_Board> Board = Library->Board();
    if (!Board) return;
    const TV6_Layer Layers[] = {AssemblyLayer, CourtyardLayer, BodyLayer};
    if (const HostRef<host::IPCB_LayerStack> Stack = Board->GetState_LayerStack()) {
        for (const TV6_Layer Layer : Layers) {
            // A layer object that is not a mechanical layer casts to null and is skipped.
            const auto Mechanical = Stack->LayerObject(Layer).As<host::IPCB_MechanicalLayer>();
            if (Mechanical) Mechanical->SetState_MechLayerEnabled(true);
        }
    }
    // Display is switched on for all three layers even when the board has no layer stack.
    for (const TV6_Layer Layer : Layers) Board->SetState_LayerIsDisplayed(ToV7Layer(Layer), true);
}

// ---- Creators ----

void CreateTextInComponent(const HostRef<host::IPCB_LibComponent>& Component, const std::string& Text,
                           TV6_Layer Layer, long double X, long double Y, long double Width,
                           long double Size) {
    const std::vector<std::string> Lines = SplitTextLines(Text);
    // Returning here skips the length conversions, so an empty text never throws.
    if (Lines.empty()) return;
    const int32_t XCoord = LengthToCoord(X, "Text X location");
    const int32_t WidthCoord = LengthToCoord(Width, "Text width");
    const int32_t SizeCoord = LengthToCoord(Size, "Text size");
    // Every line's place is checked before the first line is drawn.
    std::vector<int32_t> YCoords;
    // Kept in long double and converted per line. With Y = 10 and three lines, the lines sit at
    // 10, 7.85 and 5.70 mm.
    long double LineY = Y;
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
        YCoords.push_back(LengthToCoord(LineY, "Text Y location"));
        LineY -= cTextLinePitch;
    }
    const host::TV7_Layer V7Layer = ToV7Layer(Layer);
    // Only reached when every Y has converted, so a failing last line leaves no text drawn.
    for (size_t Index = 0; Index < Lines.size(); ++Index) {
        const HostRef<host::IPCB_Text> Line = NewPcbObject<host::IPCB_Text>(host::eTextObject);
        Line->SetState_Text(Lines[Index]);
        Line->SetState_V7Layer(V7Layer);
        Line->SetState_Width(WidthCoord);
        Line->SetState_Size(SizeCoord);
        Line->SetState_XLocation(XCoord);
        Line->SetState_YLocation(YCoords[Index]);
        Component->AddPCBObject(Line);
    }
}

void CreateArcInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                          long double CenterX, long double CenterY, long double Radius,
                          long double StartAngle, long double EndAngle, long double Width) {
    // All four lengths are converted before the radius test, so a bad width throws even for radius
    // 0.
    const int32_t CX = LengthToCoord(CenterX, "Arc centre X");
    const int32_t CY = LengthToCoord(CenterY, "Arc centre Y");
    const int32_t R = LengthToCoord(Radius, "Arc radius");
    const int32_t W = LengthToCoord(Width, "Arc width");
    if (R == 0) {
        // A whole circle is a mark, not a line of the outline.
        if (!(StartAngle == 0 && EndAngle == 360)) LeaveOutStrokeOfNoLength(ToV7Layer(Layer));
        return;
    }
    const HostRef<host::IPCB_Arc> Arc = NewPcbObject<host::IPCB_Arc>(host::eArcObject);
    Arc->SetState_CenterX(CX);
    Arc->SetState_CenterY(CY);
    Arc->SetState_Radius(R);
    Arc->SetState_V7Layer(ToV7Layer(Layer));
    // Angles are narrowed to double and passed on unchecked.
    Arc->SetState_StartAngle(static_cast<double>(StartAngle));
    Arc->SetState_EndAngle(static_cast<double>(EndAngle));
    Arc->SetState_LineWidth(W);
    Component->AddPCBObject(Arc);
}

void CreatePadInComponent(const HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                          TV6_Layer Layer, long double X, long double Y, long double XSize, long double YSize,
                          long double Rotation, const std::string& Name, long double HoleSize,
                          HostRef<host::IPCB_Pad>& Pad) {
    // All five lengths are converted before the pad is made, so a bad size throws with nothing
    // created.
    const int32_t Hole = LengthToCoord(HoleSize, "Pad hole size");
    const int32_t XCoord = LengthToCoord(X, "Pad X location");
    const int32_t YCoord = LengthToCoord(Y, "Pad Y location");
    const int32_t XSizeCoord = LengthToCoord(XSize, "Pad X size");
    const int32_t YSizeCoord = LengthToCoord(YSize, "Pad Y size");
    HostRef<host::IPCB_Pad> NewPad = NewPcbObject<host::IPCB_Pad>(host::ePadObject);
    NewPad->SetState_BotShape(Shape);
    NewPad->SetState_MidShape(Shape);
    NewPad->SetState_TopShape(Shape);
    NewPad->SetState_Rotation(static_cast<double>(Rotation));
    NewPad->SetState_Name(Name);
    NewPad->SetState_V7Layer(ToV7Layer(Layer));
    NewPad->SetState_HoleSize(Hole);
    NewPad->SetState_XLocation(XCoord);
    NewPad->SetState_YLocation(YCoord);
    NewPad->SetState_TopXSize(XSizeCoord);
    NewPad->SetState_TopYSize(YSizeCoord);
    NewPad->SetState_MidXSize(XSizeCoord);
    NewPad->SetState_MidYSize(YSizeCoord);
    NewPad->SetState_BotXSize(XSizeCoord);
    NewPad->SetState_BotYSize(YSizeCoord);
    Component->AddPCBObject(NewPad);
    // Pad changes only after the new pad has been added; if a call throws, Pad keeps its previous
    // value.
    Pad = std::move(NewPad);
}

void CreateViaInComponent(const HostRef<host::IPCB_LibComponent>& Component, bool Tenting, bool TentingTop,
                          long double X, long double Y, long double Size, TV6_Layer Layer,
                          long double HoleSize) {
    const int32_t SizeCoord = LengthToCoord(Size, "Via size");
    const int32_t Hole = LengthToCoord(HoleSize, "Via hole size");
    const int32_t XCoord = LengthToCoord(X, "Via X location");
    const int32_t YCoord = LengthToCoord(Y, "Via Y location");
    // Every length is checked before the via exists.
    const HostRef<host::IPCB_Via> Via = NewPcbObject<host::IPCB_Via>(host::eViaObject);
    Via->SetState_Size(SizeCoord);
    Via->SetState_HoleSize(Hole);
    Via->SetState_XLocation(XCoord);
    Via->SetState_YLocation(YCoord);
    Via->SetState_V7Layer(ToV7Layer(Layer));
    Via->SetState_IsTenting(Tenting);
    Via->SetState_IsTenting_Top(TentingTop);
    Component->AddPCBObject(Via);
}

void CreateFillInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                           HostRef<host::IPCB_Fill>& Fill, long double X1, long double Y1, long double X2,
                           long double Y2) {
    const int32_t X1Coord = LengthToCoord(X1, "Fill X1");
    const int32_t Y1Coord = LengthToCoord(Y1, "Fill Y1");
    const int32_t X2Coord = LengthToCoord(X2, "Fill X2");
    const int32_t Y2Coord = LengthToCoord(Y2, "Fill Y2");
    const HostRef<host::IPCB_Fill> NewFill = NewPcbObject<host::IPCB_Fill>(host::eFillObject);
    NewFill->SetState_X1Location(X1Coord);
    NewFill->SetState_Y1Location(Y1Coord);
    NewFill->SetState_X2Location(X2Coord);
    NewFill->SetState_Y2Location(Y2Coord);
    NewFill->SetState_V7Layer(ToV7Layer(Layer));
    Component->AddPCBObject(NewFill);
    // Fill is assigned after the fill has been added to the component.
    Fill = NewFill;
}

void CreateTrackInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                            long double X1, long double Y1, long double X2, long double Y2,
                            long double Width) {
    // Elements of a braced list are evaluated left to right, so the error names the first bad end
    // in the order X1, Y1, X2, Y2; width is checked after the ends.
    const TTrackCoords Ends{LengthToCoord(X1, "Track X1"), LengthToCoord(Y1, "Track Y1"),
                            LengthToCoord(X2, "Track X2"), LengthToCoord(Y2, "Track Y2")};
    AddTrack(Component, ToV7Layer(Layer), Ends, LengthToCoord(Width, "Track width"));
}

void CreatePolylineInComponent(const HostRef<host::IPCB_LibComponent>& Component,
                               const std::vector<TPoint2f>& Points, long double Width, TV6_Layer Layer) {
    // Returns before Width is converted, so a short list never throws.
    if (Points.size() < 2) return;
    // Every point is checked before the first track is drawn.
    const int32_t WidthCoord = LengthToCoord(Width, "Polyline width");
    std::vector<int32_t> Xs, Ys;
    for (const TPoint2f& P : Points) {
        Xs.push_back(LengthToCoord(P.x, "Polyline point x"));
        Ys.push_back(LengthToCoord(P.y, "Polyline point y"));
    }
    const host::TV7_Layer V7Layer = ToV7Layer(Layer);
    // Writing Index + 1 < size avoids unsigned wrap. Four points give three tracks; a point
    // repeated back to back gives a left-out segment.
    for (size_t Index = 0; Index + 1 < Points.size(); ++Index)
        AddTrack(Component, V7Layer, {Xs[Index], Ys[Index], Xs[Index + 1], Ys[Index + 1]}, WidthCoord);
}

void CreateRegionInComponent(const HostRef<host::IPCB_LibComponent>& Component,
                             const std::vector<TPoint2f>& Points, TV6_Layer Layer,
                             HostRef<host::IPCB_Region>& Region) {
    std::vector<int32_t> Xs, Ys;
    for (const TPoint2f& P : Points) {
        Xs.push_back(LengthToCoord(P.x, "Region point x"));
        Ys.push_back(LengthToCoord(P.y, "Region point y"));
    }
    // The contour factory needs the server itself, as well as the one NewPcbObject asks for.
    const HostRef<host::IPCB_ServerInterface> Server = RequirePcbServer();
    Region = NewPcbObject<host::IPCB_Region>(host::eRegionObject);
    Region->SetState_V7Layer(ToV7Layer(Layer));
    // The kind is copper whatever the layer.
    Region->SetState_Kind(host::eRegionKind_Copper);
    {
        // The region copies the points; our contour goes at once.
        const HostRef<host::IPCB_Contour> Contour = Server->PCBContourFactory();
        // Points go in their given order, each once.
        for (size_t Index = 0; Index < Xs.size(); ++Index) Contour->AddPoint(Xs[Index], Ys[Index]);
        Region->SetOutlineContour(Contour);
    }
    Component->AddPCBObject(Region);
}

void CreateRectangleInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                                long double X1, long double Y1, long double X2, long double Y2,
                                long double Width) {
    const int32_t L = LengthToCoord(X1, "Rectangle X1");
    const int32_t B = LengthToCoord(Y1, "Rectangle Y1");
    const int32_t R = LengthToCoord(X2, "Rectangle X2");
    const int32_t T = LengthToCoord(Y2, "Rectangle Y2");
    const int32_t W = LengthToCoord(Width, "Rectangle width");
    const host::TV7_Layer V7Layer = ToV7Layer(Layer);
    // Edges are drawn left, right, bottom, top. With X1 == X2, the bottom and top edges have no
    // length and are left out, while the two coinciding sides are both drawn.
    AddTrack(Component, V7Layer, {L, B, L, T}, W);
    AddTrack(Component, V7Layer, {R, B, R, T}, W);
    AddTrack(Component, V7Layer, {L, B, R, B}, W);
    AddTrack(Component, V7Layer, {L, T, R, T}, W);
}

void CreateCrossInComponent(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer, long double X,
                            long double Y, long double Size, long double Width) {
    // Halved in millimetres before conversion; a Size of 0 leaves both tracks out.
    const long double Half = Size / 2;
    const TTrackCoords Horizontal{LengthToCoord(X - Half, "Cross left end"), LengthToCoord(Y, "Cross Y"),
                                  LengthToCoord(X + Half, "Cross right end"), LengthToCoord(Y, "Cross Y")};
    const TTrackCoords Vertical{LengthToCoord(X, "Cross X"), LengthToCoord(Y + Half, "Cross top end"),
                                LengthToCoord(X, "Cross X"), LengthToCoord(Y - Half, "Cross bottom end")};
    const int32_t W = LengthToCoord(Width, "Cross width");
    const host::TV7_Layer V7Layer = ToV7Layer(Layer);
    AddTrack(Component, V7Layer, Horizontal, W);
    AddTrack(Component, V7Layer, Vertical, W);
}

// Returns the tally and resets it to false in one step, for the calling thread only.
TStrokesOfNoLength TakeStrokesOfNoLength() { return std::exchange(StrokesLeftOut, {}); }

// ---- Mask expansions ----

bool SetPadMaskExpansions(const HostRef<host::IPCB_Pad>& Pad, long double SolderMaskExpansion,
                          long double PasteMaskExpansion) {
    if (!Pad) return false;
    // A copy of the cache: it is edited field by field and written back whole.
    host::TV7_PadCache Cache = Pad->GetState_Cache();
    bool Changed = false;
    // Coordinate against coordinate: a request of the same length as the cached value is no change.
    const auto Apply = [&Changed](long double Requested, host::TCoord& Cached, host::TCacheState& Valid) {
        int32_t Coord = 0;
        // For example, a request of 0.1 mm against a cached coordinate that is already 0.1 mm
        // writes nothing.
        if (!MaskExpansionCoord(Requested, Coord) || Coord == Cached) return;
        Cached = Coord;
        Valid = host::eCacheManual;
        Changed = true;
    };
    Apply(SolderMaskExpansion, Cache.SolderMaskExpansion, Cache.SolderMaskExpansionValid);
    Apply(PasteMaskExpansion, Cache.PasteMaskExpansion, Cache.PasteMaskExpansionValid);
    // The cache is written back only when a field changed, sparing a host call.
    if (Changed) Pad->SetState_Cache(Cache);
    return Changed;
}

bool SetPrimitiveMaskExpansions(const HostRef<host::IPCB_Primitive>& Primitive,
                                host::TMaskExpansionMode SolderMode, host::TMaskExpansionMode PasteMode,
                                long double SolderMaskExpansion, long double PasteMaskExpansion) {
    const HostRef<host::IPCB_Primitive2> Primitive2 = Primitive.As<host::IPCB_Primitive2>();
    if (!Primitive2) return false;
    // Only validity is tested here; the value written below is the raw millimetre figure as a
    // double, not this coordinate.
    int32_t Unused = 0;
    const bool SolderValid = MaskExpansionCoord(SolderMaskExpansion, Unused);
    const bool PasteValid = MaskExpansionCoord(PasteMaskExpansion, Unused);
    if (SolderValid) Primitive2->SetState_SolderMaskExpansion(static_cast<double>(SolderMaskExpansion));
    // A manual mode without a valid value is not written. A request of manual with 40000 mm
    // changes nothing, while a non-manual mode is always written.
    if (SolderValid || SolderMode != host::eMaskExpansionMode_Manual)
        Primitive2->SetState_SolderMaskExpansionMode(SolderMode);
    if (PasteValid) Primitive2->SetState_PasteMaskExpansion(static_cast<double>(PasteMaskExpansion));
    if (PasteValid || PasteMode != host::eMaskExpansionMode_Manual)
        Primitive2->SetState_PasteMaskExpansionMode(PasteMode);
    // True once the interface is found, even when nothing was written.
    return true;
}

}  // namespace tessaly
