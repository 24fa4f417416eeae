#include "core/LandChecks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string_view>
#include <typeinfo>

#include "core/Coordinates.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "host/files/ClosedOutline.h"

namespace tessaly {

namespace {

// Host coordinates hold five decimals of a millimetre: lands that overlap by no more than this, or
// stand apart by no more, touch (no copper between them), and a land on the courtyard line is
// inside it.
constexpr long double cTouching = 1e-5L;

// Each box is also kept in double, rounded from the long doubles: the double boxes tell apart nearly
// every pair of lands, and put nearly every land inside its courtyard, without the x87 stores that
// cost more than the rest of the check. They decide only where the long doubles decide the same:
// below 2^20 mm, the rounding to double and a double subtraction move a difference by less than
// 2^-31 mm, so a difference beyond cTouching or -cTouching by 2^-30 mm is one in long double too.
// Closer calls are left to the long doubles, and footprints with larger or undefined coordinates to
// them alone.
constexpr double cNear = 0x1p20;
constexpr double cSurelyApart = 1e-5 + 0x1p-30;
constexpr double cSurelyInside = -1e-5 + 0x1p-30;

// A land as the host gives it: every value a double, read in long double like a TDrawnLand's.
struct THostLand {
    std::string Name;
    double X = 0, Y = 0;
    double XSize = 0, YSize = 0;
    double Rotation = 0;
    host::TShape Shape = host::eRectangular;
    TV7_Layer Layer{};
};

// The geometry is written for long double, in which every decision is taken, and for double, in
// which a silkscreen stroke is held against a land first: the double answer stands unless it comes
// near the line the decision is drawn at.
template <class T>
struct TPointOf {
    T X, Y;
};
using TPoint = TPointOf<long double>;

// A land as a rectangle (its core, which may shrink to a line or a point) widened by a radius
// all round: a rounded pad is its straight part widened by half its smaller size.
template <class T>
struct TLandShapeOf {
    TPointOf<T> Centre;
    TPointOf<T> Along, Across;  // unit vectors of the land's own axes
    T HalfX, HalfY, R;          // the core's half sizes
};
using TLandShape = TLandShapeOf<long double>;

// The box a land covers.
template <class T>
struct TBoxOf {
    T Left, Bottom, Right, Top;
};
using TBox = TBoxOf<long double>;
using TRoughBox = TBoxOf<double>;

// The unit vector at Degrees anticlockwise. Quarter turns, at which nearly every land is drawn,
// are exact and cheap: the long double sine reduces a right angle's radians the slow way. The
// host keeps rotations as doubles, whose multiples of 90 fmod finds exactly; the common ones need
// no fmod. Inline, as are the shapes and boxes: a long double returned through memory is an x87
// store, slower than the arithmetic around it.
[[gnu::always_inline]] inline TPoint Direction(long double Degrees) {
    if (Degrees == 0) return {1, 0};
    if (Degrees == 90) return {0, 1};
    if (Degrees == 180) return {-1, 0};
    if (Degrees == 270 || Degrees == -90) return {0, -1};
    const auto InDouble = static_cast<double>(Degrees);
    if (InDouble == Degrees && std::fabs(InDouble) < 9e10 && std::fmod(InDouble, 90.0) == 0) {
        switch ((static_cast<int64_t>(InDouble / 90) % 4 + 4) % 4) {
            case 0:
                return {1, 0};
            case 1:
                return {0, 1};
            case 2:
                return {-1, 0};
            default:
                return {0, -1};
        }
    }
    const long double Radians = Degrees * std::numbers::pi_v<long double> / 180;
    return {std::cos(Radians), std::sin(Radians)};
}

template <class T = long double, class TLand>
TLandShapeOf<T> ShapeOf(const TLand& Land) {
    TLandShapeOf<T> S;
    S.Centre = {static_cast<T>(Land.X), static_cast<T>(Land.Y)};
    const TPoint Along = Direction(Land.Rotation);
    S.Along = {static_cast<T>(Along.X), static_cast<T>(Along.Y)};
    S.Across = {-S.Along.Y, S.Along.X};
    const T HalfX = static_cast<T>(Land.XSize) / 2;
    const T HalfY = static_cast<T>(Land.YSize) / 2;
    // Octagonal pads count as their rectangle: the cut corners make them smaller, never larger.
    S.R = Land.Shape == host::eRounded ? std::min(HalfX, HalfY) : 0;
    S.HalfX = HalfX - S.R;
    S.HalfY = HalfY - S.R;
    return S;
}

// A pad as its land, its lengths in millimetres by MM.
template <class TMillimetres>
void ReadLand(host::IPCB_Pad& Pad, THostLand& Land, TMillimetres&& MM) {
    Land.Name = Pad.GetState_Name();
    Land.X = MM(Pad.GetState_XLocation());
    Land.Y = MM(Pad.GetState_YLocation());
    Land.XSize = MM(Pad.GetState_TopXSize());
    Land.YSize = MM(Pad.GetState_TopYSize());
    Land.Rotation = Pad.GetState_Rotation();
    Land.Shape = Pad.GetState_TopShape();
    Land.Layer = Pad.GetState_V7Layer();
}

// The box of ShapeOf(Land), with no more values alive at once than the x87 registers hold.
template <class TLand>
[[gnu::always_inline]] inline TBox BoxOf(const TLand& Land) {
    const TPoint Along = Direction(Land.Rotation);
    const long double HalfX = static_cast<long double>(Land.XSize) / 2;
    const long double HalfY = static_cast<long double>(Land.YSize) / 2;
    const long double R = Land.Shape == host::eRounded ? std::min(HalfX, HalfY) : 0;
    const long double CoreX = HalfX - R, CoreY = HalfY - R;
    // |Across.X| is |Along.Y| and |Across.Y| is |Along.X|.
    const long double AlongX = std::fabs(Along.X), AlongY = std::fabs(Along.Y);
    const long double ExtentX = AlongX * CoreX + AlongY * CoreY + R;
    const long double ExtentY = AlongY * CoreX + AlongX * CoreY + R;
    const long double X = Land.X, Y = Land.Y;
    return {X - ExtentX, Y - ExtentY, X + ExtentX, Y + ExtentY};
}

[[gnu::always_inline]] inline TRoughBox Rough(const TBox& Box) {
    return {static_cast<double>(Box.Left), static_cast<double>(Box.Bottom), static_cast<double>(Box.Right),
            static_cast<double>(Box.Top)};
}

bool IsNear(const TRoughBox& Box) {
    return std::fabs(Box.Left) <= cNear && std::fabs(Box.Bottom) <= cNear && std::fabs(Box.Right) <= cNear &&
           std::fabs(Box.Top) <= cNear;
}

// Whether the boxes stand further apart than lands that touch: most pairs are told apart here.
bool BoxesApart(const TBox& A, const TBox& B) {
    return A.Left - B.Right > cTouching || B.Left - A.Right > cTouching || A.Bottom - B.Top > cTouching ||
           B.Bottom - A.Top > cTouching;
}

// True only where BoxesApart is, for near boxes.
bool SurelyApart(const TRoughBox& A, const TRoughBox& B) {
    return A.Left - B.Right >= cSurelyApart || B.Left - A.Right >= cSurelyApart ||
           A.Bottom - B.Top >= cSurelyApart || B.Bottom - A.Top >= cSurelyApart;
}

bool PastCourtyardBox(const TBox& S, const TCourtyardBox& Courtyard) {
    return S.Left < Courtyard.Left - cTouching || S.Right > Courtyard.Right + cTouching ||
           S.Bottom < Courtyard.Bottom - cTouching || S.Top > Courtyard.Top + cTouching;
}

// True only where PastCourtyardBox is false, for a near box and courtyard.
bool SurelyInside(const TRoughBox& S, const TRoughBox& Courtyard) {
    return S.Left - Courtyard.Left >= cSurelyInside && Courtyard.Right - S.Right >= cSurelyInside &&
           S.Bottom - Courtyard.Bottom >= cSurelyInside && Courtyard.Top - S.Top >= cSurelyInside;
}

template <class T>
using TCornersOf = std::array<TPointOf<T>, 4>;

// The core's corners, only for lands whose boxes meet: most pairs are told apart by their boxes.
template <class T>
TCornersOf<T> CornersOf(const TLandShapeOf<T>& S) {
    TCornersOf<T> Corners;
    size_t I = 0;
    for (const T SX : {T(-1), T(1)})
        for (const T SY : {T(-1), T(1)})
            Corners[I++] = {S.Centre.X + SX * S.HalfX * S.Along.X + SY * S.HalfY * S.Across.X,
                            S.Centre.Y + SX * S.HalfX * S.Along.Y + SY * S.HalfY * S.Across.Y};
    return Corners;
}

template <class T>
T Dot(TPointOf<T> A, TPointOf<T> B) {
    return A.X * B.X + A.Y * B.Y;
}

template <class T>
struct TSpanOf {
    T Min, Max;
};

// The extent of a land's core along an axis.
template <class T>
TSpanOf<T> Projection(const TCornersOf<T>& Corners, TPointOf<T> Axis) {
    TSpanOf<T> Span{INFINITY, -INFINITY};
    for (const TPointOf<T> P : Corners) {
        Span.Min = std::min(Span.Min, Dot(P, Axis));
        Span.Max = std::max(Span.Max, Dot(P, Axis));
    }
    return Span;
}

// The cores are apart along one of the four axes of their sides (two rectangles, so these axes
// decide).
template <class T>
bool CoresApart(const TLandShapeOf<T>& A, const TCornersOf<T>& CornersA, const TLandShapeOf<T>& B,
                const TCornersOf<T>& CornersB) {
    for (const TPointOf<T> Axis : {A.Along, A.Across, B.Along, B.Across}) {
        const TSpanOf<T> OfA = Projection(CornersA, Axis), OfB = Projection(CornersB, Axis);
        if (OfB.Min - OfA.Max > T(-cTouching) || OfA.Min - OfB.Max > T(-cTouching)) return true;
    }
    return false;
}

template <class T>
T PointToSegment(TPointOf<T> P, TPointOf<T> A, TPointOf<T> B) {
    const TPointOf<T> AB{B.X - A.X, B.Y - A.Y}, AP{P.X - A.X, P.Y - A.Y};
    const T Length2 = Dot(AB, AB);
    const T Along = Length2 > 0 ? std::clamp(Dot(AP, AB) / Length2, T(0), T(1)) : 0;
    return std::hypot(P.X - (A.X + Along * AB.X), P.Y - (A.Y + Along * AB.Y));
}

// Corners in the order that walks round the core.
constexpr std::array<size_t, 4> cRound = {0, 1, 3, 2};

// How far two intersecting cores reach into each other: the least overlap of their projections.
template <class T>
T CorePenetration(const TLandShapeOf<T>& A, const TCornersOf<T>& CornersA, const TLandShapeOf<T>& B,
                  const TCornersOf<T>& CornersB) {
    T Least = INFINITY;
    for (const TPointOf<T> Axis : {A.Along, A.Across, B.Along, B.Across}) {
        const TSpanOf<T> OfA = Projection(CornersA, Axis), OfB = Projection(CornersB, Axis);
        Least = std::min(Least, std::min(OfA.Max, OfB.Max) - std::max(OfA.Min, OfB.Min));
    }
    return Least;
}

// The least distance between two cores that are apart.
template <class T>
T CoreDistance(const TCornersOf<T>& CornersA, const TCornersOf<T>& CornersB) {
    T Distance = INFINITY;
    for (const auto& [From, To] : {std::pair{&CornersA, &CornersB}, std::pair{&CornersB, &CornersA}})
        for (const TPointOf<T> P : *From)
            for (size_t I = 0; I < 4; ++I)
                Distance =
                    std::min(Distance, PointToSegment(P, (*To)[cRound[I]], (*To)[cRound[(I + 1) % 4]]));
    return Distance;
}

// Whether a land reaches past the courtyard: its box past the courtyard's, or, for a round one, its
// farthest corner past the circle.
template <class TLand>
bool PastCourtyard(const TLand& Land, const TCourtyardBox& Courtyard) {
    if (PastCourtyardBox(BoxOf(Land), Courtyard)) return true;
    if (!Courtyard.Round) return false;
    const TLandShape S = ShapeOf(Land);
    const TPoint Centre{(Courtyard.Left + Courtyard.Right) / 2, (Courtyard.Bottom + Courtyard.Top) / 2};
    long double Farthest = 0;
    for (const TPoint P : CornersOf(S))
        Farthest = std::max(Farthest, std::hypot(P.X - Centre.X, P.Y - Centre.Y));
    return Farthest + S.R > (Courtyard.Right - Courtyard.Left) / 2 + cTouching;
}

// How deep two lands whose boxes meet reach into each other; below 0, how far apart they stand.
// Cores that overlap by less than cTouching are measured as if apart: their depth stays within
// cTouching of 0, where they touch.
template <class T>
T MeetingDepth(const TLandShapeOf<T>& A, const TLandShapeOf<T>& B) {
    const TCornersOf<T> CornersA = CornersOf(A), CornersB = CornersOf(B);
    const T Reach = A.R + B.R;
    if (!CoresApart(A, CornersA, B, CornersB)) return Reach + CorePenetration(A, CornersA, B, CornersB);
    return Reach - CoreDistance(CornersA, CornersB);
}

// How deep two lands whose boxes meet overlap; 0 when they do not.
template <class T>
T OverlapDepth(const TLandShapeOf<T>& A, const TLandShapeOf<T>& B) {
    const T Depth = MeetingDepth(A, B);
    return Depth > T(cTouching) ? Depth : 0;
}

template <class TLand>
long double Width(const TLand& Land) {
    return std::min<long double>(Land.XSize, Land.YSize);
}

bool IsMultiLayer(TV7_Layer Layer) {
    static const TV7_Layer cMultiLayer = ToV7Layer(eV6_MultiLayer);
    return Layer == cMultiLayer;
}

// The copper layer two lands share, named; empty when they share none.
std::string SharedCopper(TV7_Layer A, TV7_Layer B) {
    if (IsMultiLayer(A) && IsMultiLayer(B)) return "every layer";
    const TV7_Layer Layer = IsMultiLayer(A) ? B : A;
    if (!IsMultiLayer(A) && !IsMultiLayer(B) && A != B) return {};
    if (IsTopLayer(Layer)) return "the top layer";
    if (IsBottomLayer(Layer)) return "the bottom layer";
    return "a mid layer";
}

// The overlap or touch of two lands of different pins, whose boxes meet, on a copper layer they
// share.
template <class TLand>
std::optional<TLandFault> OverlapOf(const TLand& Earlier, const TLand& Later) {
    if (Earlier.Name == Later.Name) return std::nullopt;
    const long double Depth = MeetingDepth(ShapeOf(Later), ShapeOf(Earlier));
    if (!(Depth >= -cTouching)) return std::nullopt;
    std::string Layer = SharedCopper(Later.Layer, Earlier.Layer);
    if (Layer.empty()) return std::nullopt;
    if (Depth <= cTouching) return TLandFault{eLandFault_Touch, Earlier.Name, Later.Name, std::move(Layer)};
    const bool Grazes = Depth <= std::min(Width(Later), Width(Earlier)) / 10;
    return TLandFault{eLandFault_Overlap, Earlier.Name, Later.Name, std::move(Layer), Depth, Grazes};
}

// Each cell's lands in the order they came, as lists threaded through one array, the cells
// found by their key in a table of open addressing: two blocks, not one per cell.
struct TCell {
    int64_t Key;
    int32_t First, Last;  // -1: a free slot
};
struct TEntry {
    size_t Copper;  // the land's place among the copper lands
    int32_t Next;   // -1: the cell's last land
};
// The cells a land covers, first and last along each axis.
struct TCellBox {
    int64_t X1, X2, Y1, Y2;
};

// Casts primitives to the interface T. A cast from the primitive interface walks the object's whole
// class graph, while a footprint's lands are nearly all of one class: the first cast of a class
// finds where its T lies from its primitive interface, and the others of that class are moved by
// as much. The primitive's own reference keeps it alive.
template <class T>
class TPrimitiveCast {
public:
    T* operator()(host::IPCB_Primitive* From) {
        if (!From) return nullptr;
        const std::type_info& Class = typeid(*From);
        if (&Class == FClass) return reinterpret_cast<T*>(reinterpret_cast<char*>(From) + FOffset);
        T* To = dynamic_cast<T*>(From);
        if (!To) return nullptr;
        FClass = &Class;
        FOffset = reinterpret_cast<char*>(To) - reinterpret_cast<char*>(From);
        return To;
    }

private:
    const std::type_info* FClass = nullptr;
    std::ptrdiff_t FOffset = 0;
};

// A line of the silkscreen or the assembly outline as drawn (mm).
struct TDrawnLine {
    double X1, Y1, X2, Y2, Width;
};

// An arc of the silkscreen or the assembly outline as drawn (mm; degrees anticlockwise).
struct TDrawnArc {
    double X, Y, R, Start, End, Width;
};

// What the checks read of a drawn footprint besides its lands, in one walk over its primitives.
struct TDrawnRead {
    std::optional<TCourtyardBox> Courtyard;  // what the courtyard layer's closed outline encloses
    // The courtyard layer's lines and arcs as strokes, in host coordinates, with each one's place
    // among CourtyardArcs (-1: a line).
    std::vector<TOutlineStroke> CourtyardStrokes;
    std::vector<int32_t> CourtyardArcOf;
    std::vector<TDrawnArc> CourtyardArcs;
    std::vector<TDrawnLine> SilkscreenLines;
    std::vector<TDrawnArc> SilkscreenArcs;
    TRoughBox AssemblyLines{INFINITY, INFINITY, -INFINITY, -INFINITY};  // the box of its lines' ends
    std::vector<TDrawnArc> AssemblyArcs;
    TRoughBox Bodies{INFINITY, INFINITY, -INFINITY, -INFINITY};  // the 3D bodies' extents
    // The silkscreen outline's strokes: some of length, some of none.
    bool OutlineStroke = false, OutlineStrokeOfNoLength = false;
};

// A footprint is checked as it is made, thousands in a batch: its working memory is kept for the
// next one rather than taken and given back each time.
struct TScratch {
    std::vector<THostLand> Lands;  // as read from the drawn footprint: the first LandCount
    size_t LandCount = 0;
    TDrawnRead Read;
    TClosedOutline ClosedCourtyard;
    // A footprint's lands share their sizes and rows, and the footprints of a batch their pitches
    // and spans: a table of coordinates already converted saves most of the conversions, each a
    // few x87 divisions and roundings.
    struct TConverted {
        int32_t Coord = 0;
        double Millimetres = 0;  // 0 is 0 mm, as the slots start
    };
    std::array<TConverted, 1024> Converted{};
    [[gnu::always_inline]] double MM(int32_t Coord) {
        TConverted& Slot = Converted[static_cast<uint32_t>(Coord) * 0x9E3779B1U >> 22];
        if (Slot.Coord != Coord) Slot = {Coord, CoordToMM(Coord)};
        return Slot.Millimetres;
    }
    // Kept too: a class's first cast walks its class graph.
    TPrimitiveCast<host::IPCB_Pad> AsPad;
    TPrimitiveCast<host::IPCB_Track> AsTrack;
    TPrimitiveCast<host::IPCB_Arc> AsArc;
    TPrimitiveCast<host::IPCB_ComponentBody> AsBody;
    std::vector<size_t> Copper;
    size_t NamedCopper = 0;  // of them, those that carry a pin's name
    // One each a copper land.
    std::vector<TBox> Boxes;
    std::vector<TRoughBox> RoughBoxes;
    std::vector<TCellBox> Cells;
    std::vector<long double> Sizes;
    std::vector<double> RoughSizes;
    std::vector<TCell> Table;
    std::vector<TEntry> Entries;
    // The copper lands of the top side a silkscreen stroke may cross (named lands of the top layer
    // or every layer: a fill or an unnamed land is no land to name), flagged among the copper
    // lands, with the box of them all; and those crossed.
    std::vector<char> OnTop, Crossed;
    TRoughBox AllOnTop{};
    // The box of the lands of the top side among each cLandsInGroup copper lands in turn: the lands
    // of a row come in turn, so a stroke beside a row is told apart from its lands at once.
    std::vector<TRoughBox> GroupsOnTop;
};

constexpr size_t cLandsInGroup = 8;

const TRoughBox cNoBox{INFINITY, INFINITY, -INFINITY, -INFINITY};

TRoughBox Joined(const TRoughBox& A, const TRoughBox& B) {
    return {std::min(A.Left, B.Left), std::min(A.Bottom, B.Bottom), std::max(A.Right, B.Right),
            std::max(A.Top, B.Top)};
}

// Not inlined: its callers take the reference once, not the thread's storage at every use.
[[gnu::noinline]] TScratch& Scratch() {
    thread_local TScratch Kept;
    return Kept;
}

// The middle of Sizes (std::nth_element's at Sizes.size() / 2), counted over the few sizes the
// lands of a footprint come in rather than by moving long doubles about.
template <class T>
T MiddleSize(std::vector<T>& Sizes) {
    constexpr size_t cFew = 8;
    std::array<T, cFew> Value;
    std::array<size_t, cFew> Count{};
    size_t Distinct = 0;
    for (const T Size : Sizes) {
        size_t D = 0;
        while (D < Distinct && Value[D] != Size) ++D;
        if (D == Distinct) {
            // Undefined sizes have no order to count in.
            if (Distinct == cFew || std::isnan(Size)) {
                std::nth_element(Sizes.begin(), Sizes.begin() + Sizes.size() / 2, Sizes.end());
                return Sizes[Sizes.size() / 2];
            }
            Value[Distinct++] = Size;
        }
        ++Count[D];
    }
    const size_t Middle = Sizes.size() / 2;
    for (size_t D = 0;; ++D) {
        size_t Below = 0;
        for (size_t E = 0; E < Distinct; ++E)
            if (Value[E] < Value[D]) Below += Count[E];
        if (Below <= Middle && Middle < Below + Count[D]) return Value[D];
    }
}

// Calls Visit(K, L, X, Y) for the copper lands K and L < K of each pair whose boxes may meet or
// touch, in each cell (X, Y) they share, until it returns true: among the lands that share a cell of
// a grid whose cells are twice the lands' middle size, a land covering few cells and a cell holding
// few lands unless they overlap. Each land's pairs come in the order of its cells, then of the lands
// before it in each. Whether it stopped.
template <class T, class TVisit>
bool VisitNeighbours(const std::vector<TBoxOf<T>>& Boxes, std::vector<T>& Sizes, TScratch& Work,
                     TVisit&& Visit) {
    Sizes.clear();
    T Left = INFINITY, Bottom = INFINITY, Right = -INFINITY, Top = -INFINITY;
    for (const TBoxOf<T>& S : Boxes) {
        Sizes.push_back(std::max(S.Right - S.Left, S.Top - S.Bottom));
        Left = std::min(Left, S.Left);
        Bottom = std::min(Bottom, S.Bottom);
        Right = std::max(Right, S.Right);
        Top = std::max(Top, S.Top);
    }
    // No land covers more than 256 cells a side, however large it is beside the others.
    const T Span = std::max(Right - Left, Top - Bottom);
    const T Cell = std::max({2 * MiddleSize(Sizes), Span / 256, static_cast<T>(cTouching)});
    // Floored in double: the long double floor switches the x87 rounding mode twice a call, which
    // cost more than the rest of the check. Rounding keeps the order of values, so lands that
    // overlap still share a cell.
    const auto CellOf = [&](T Value, T Origin) {
        const auto Quotient = static_cast<double>((Value - Origin) / Cell);
        const auto Whole = static_cast<int64_t>(Quotient);
        return Whole - (Quotient < static_cast<double>(Whole) ? 1 : 0);
    };
    // Lands that touch may stand apart by as much as cTouching: each box reaches that much further
    // into the cells, so that they still share one.
    const auto Margin = static_cast<T>(cTouching);
    Left -= Margin;
    Bottom -= Margin;
    std::vector<TCellBox>& Cells = Work.Cells;
    Cells.resize(Boxes.size());
    size_t Covered = 0;
    for (size_t K = 0; K < Boxes.size(); ++K) {
        const TBoxOf<T>& S = Boxes[K];
        TCellBox& Box = Cells[K];
        Box = {CellOf(S.Left - Margin, Left), CellOf(S.Right + Margin, Left),
               CellOf(S.Bottom - Margin, Bottom), CellOf(S.Top + Margin, Bottom)};
        Covered += static_cast<size_t>((Box.X2 - Box.X1 + 1) * (Box.Y2 - Box.Y1 + 1));
    }
    std::vector<TCell>& Table = Work.Table;
    Table.assign(std::bit_ceil(2 * Covered), TCell{0, -1, -1});
    std::vector<TEntry>& Entries = Work.Entries;
    if (Entries.size() < Covered) Entries.resize(Covered);
    int32_t Added = 0;
    const size_t Mask = Table.size() - 1;
    const auto CellAt = [&](int64_t Key) -> TCell& {
        for (size_t Slot = static_cast<size_t>(Key) * 0x9E3779B97F4A7C15ULL >> 20;; ++Slot) {
            TCell& Found = Table[Slot & Mask];
            if (Found.First < 0) Found.Key = Key;
            if (Found.Key == Key) return Found;
        }
    };
    for (size_t K = 0; K < Boxes.size(); ++K) {
        const TCellBox& Box = Cells[K];
        for (int64_t X = Box.X1; X <= Box.X2; ++X)
            for (int64_t Y = Box.Y1; Y <= Box.Y2; ++Y) {
                TCell& Bucket = CellAt(X * 1024 + Y);
                for (int32_t Entry = Bucket.First; Entry >= 0;
                     Entry = Entries[static_cast<size_t>(Entry)].Next)
                    if (Visit(K, Entries[static_cast<size_t>(Entry)].Copper, X, Y)) return true;
                Entries[static_cast<size_t>(Added)] = {K, -1};
                if (Bucket.Last >= 0)
                    Entries[static_cast<size_t>(Bucket.Last)].Next = Added;
                else
                    Bucket.First = Added;
                Bucket.Last = Added++;
            }
    }
    return false;
}

// The first overlap that refuses the footprint, in the order of VisitNeighbours over the long double
// boxes, into Faults; before it, or without one, the grazing ones and the lands that touch.
template <class TLand>
void FindOverlaps(std::span<const TLand> Lands, TScratch& Work, TLandFaults& Faults) {
    const std::vector<size_t>& Copper = Work.Copper;
    const std::vector<TBox>& Boxes = Work.Boxes;
    VisitNeighbours(Boxes, Work.Sizes, Work, [&](size_t K, size_t L, int64_t X, int64_t Y) {
        // A pair sharing several cells is looked at in the first of them alone.
        const TCellBox &A = Work.Cells[K], &B = Work.Cells[L];
        if (X != std::max(A.X1, B.X1) || Y != std::max(A.Y1, B.Y1)) return false;
        if (BoxesApart(Boxes[K], Boxes[L])) return false;
        std::optional<TLandFault> Fault = OverlapOf(Lands[Copper[L]], Lands[Copper[K]]);
        if (!Fault) return false;
        if (Fault->Kind == eLandFault_Touch) {
            Faults.Touching.push_back(std::move(*Fault));
            return false;
        }
        if (!Fault->Grazing) {
            Faults.Refusal = std::move(Fault);
            return true;
        }
        Faults.Grazing.push_back(std::move(*Fault));
        return false;
    });
}

// Whether any two lands overlap or touch, looked for over the double boxes. Which fault comes first
// depends on the long double grid; that there is one does not, for the grid of either puts every pair
// whose boxes meet or touch into a shared cell.
template <class TLand>
bool AnyPairMeets(std::span<const TLand> Lands, TScratch& Work) {
    const std::vector<size_t>& Copper = Work.Copper;
    const std::vector<TRoughBox>& RoughBoxes = Work.RoughBoxes;
    const auto Overlap = [&](size_t K, size_t L, int64_t = 0, int64_t = 0) {
        const TLand& Later = Lands[Copper[K]];
        const TLand& Earlier = Lands[Copper[L]];
        return !SurelyApart(RoughBoxes[K], RoughBoxes[L]) && !BoxesApart(BoxOf(Later), BoxOf(Earlier)) &&
               OverlapOf(Earlier, Later);
    };
    // A few lands are paired each with each sooner than placed on a grid.
    // Nearly every pair is told apart by its boxes alone, in a loop of no calls.
    if (Copper.size() <= 16) {
        for (size_t K = 1; K < Copper.size(); ++K) {
            const TRoughBox Box = RoughBoxes[K];
            for (size_t L = 0; L < K; ++L)
                if (!SurelyApart(Box, RoughBoxes[L]) && Overlap(K, L)) return true;
        }
        return false;
    }
    return VisitNeighbours(RoughBoxes, Work.RoughSizes, Work, Overlap);
}

// The copper lands' places among Lands and their boxes, in double, into Work, with those of the top
// side a silkscreen stroke may cross; whether every box is near (IsNear).
template <class TLand>
bool FindCopper(std::span<const TLand> Lands, TScratch& Work) {
    std::vector<size_t>& Copper = Work.Copper;
    std::vector<TRoughBox>& RoughBoxes = Work.RoughBoxes;
    Copper.resize(Lands.size());
    RoughBoxes.resize(Lands.size());
    Work.OnTop.resize(Lands.size());
    Work.GroupsOnTop.assign((Lands.size() + cLandsInGroup - 1) / cLandsInGroup, cNoBox);
    size_t Count = 0, Named = 0;
    bool Near = true;
    // A footprint's lands share one or two layers: each is told once.
    std::optional<TV7_Layer> Layer;
    bool Multi = false, OnCopper = false, Top = false;
    for (size_t I = 0; I < Lands.size(); ++I) {
        const TLand& Land = Lands[I];
        if (Land.Layer != Layer) {
            Layer = Land.Layer;
            Multi = IsMultiLayer(Land.Layer);
            OnCopper = Multi || IsSignalLayer(Land.Layer);
            Top = Multi || IsTopLayer(Land.Layer);
        }
        if (!OnCopper) continue;
        Named += !Land.Name.empty();
        Copper[Count] = I;
        const TRoughBox Box = Rough(BoxOf(Land));
        RoughBoxes[Count] = Box;
        const bool OnTop = Top && !Land.Name.empty();
        Work.OnTop[Count++] = OnTop;
        Near = IsNear(Box) && Near;
        if (OnTop) {
            TRoughBox& Group = Work.GroupsOnTop[(Count - 1) / cLandsInGroup];
            Group = Joined(Group, Box);
        }
    }
    Copper.resize(Count);
    RoughBoxes.resize(Count);
    Work.NamedCopper = Named;
    Work.OnTop.resize(Count);
    Work.GroupsOnTop.resize((Count + cLandsInGroup - 1) / cLandsInGroup);
    Work.AllOnTop = cNoBox;
    for (const TRoughBox& Group : Work.GroupsOnTop) Work.AllOnTop = Joined(Work.AllOnTop, Group);
    return Near;
}

// The faults of the lands: those past the courtyard (when there is one), then overlaps.
template <class TLand>
TLandFaults CheckLands(std::span<const TLand> Lands, const std::optional<TCourtyardBox>& Courtyard) {
    TLandFaults Faults;
    TScratch& Work = Scratch();
    const bool Near = FindCopper(Lands, Work);
    const std::vector<size_t>& Copper = Work.Copper;
    const std::vector<TRoughBox>& RoughBoxes = Work.RoughBoxes;
    if (Courtyard) {
        const TRoughBox Line =
            Rough(TBox{Courtyard->Left, Courtyard->Bottom, Courtyard->Right, Courtyard->Top});
        // Inside a round courtyard's box is not yet inside its circle.
        const bool Quick = Near && IsNear(Line) && !Courtyard->Round;
        for (size_t K = 0; K < Copper.size(); ++K) {
            const TLand& Land = Lands[Copper[K]];
            if (!(Quick && SurelyInside(RoughBoxes[K], Line)) && PastCourtyard(Land, *Courtyard))
                Faults.PastCourtyard.push_back(
                    TLandFault{eLandFault_PastCourtyard, Land.Name, {}, {}, 0, false});
        }
    }
    if (Copper.size() < 2 || (Near && !AnyPairMeets(Lands, Work))) return Faults;
    std::vector<TBox>& Boxes = Work.Boxes;
    Boxes.clear();
    for (const size_t I : Copper) Boxes.push_back(BoxOf(Lands[I]));
    FindOverlaps(Lands, Work, Faults);
    return Faults;
}

// A warning names this many lands or pairs, then says how many more there are.
constexpr size_t cNamedLands = 8;

// " by 0.026 mm" for a graze; nothing for an overlap that refuses, or lands that touch.
std::string DepthText(const TLandFault& Overlap) {
    return Overlap.Grazing ? " by " + FormatFixed(Overlap.Depth, 3) + " mm" : std::string();
}

// " touch", " overlap by 0.026 mm": what a pair of lands does.
std::string MeetingText(const TLandFault& Pair) {
    return Pair.Kind == eLandFault_Touch ? " touch" : " overlap" + DepthText(Pair);
}

// Pin names in the order a reader counts them: "2" before "10", "A9" before "A10".
bool NaturallyBefore(std::string_view A, std::string_view B) {
    const auto IsDigit = [](char C) { return C >= '0' && C <= '9'; };
    size_t I = 0, J = 0;
    while (I < A.size() && J < B.size()) {
        if (IsDigit(A[I]) && IsDigit(B[J])) {
            size_t EndA = I, EndB = J;
            while (EndA < A.size() && IsDigit(A[EndA])) ++EndA;
            while (EndB < B.size() && IsDigit(B[EndB])) ++EndB;
            while (I + 1 < EndA && A[I] == '0') ++I;
            while (J + 1 < EndB && B[J] == '0') ++J;
            const std::string_view NumberA = A.substr(I, EndA - I), NumberB = B.substr(J, EndB - J);
            if (NumberA.size() != NumberB.size()) return NumberA.size() < NumberB.size();
            if (NumberA != NumberB) return NumberA < NumberB;
            I = EndA;
            J = EndB;
        } else {
            if (A[I] != B[J]) return A[I] < B[J];
            ++I;
            ++J;
        }
    }
    return A.size() - I < B.size() - J;
}

// ""8" and "9"", as found, or in the pins' order.
std::string PairText(const TLandFault& Overlap, bool InOrder = false) {
    const bool Swap = InOrder && NaturallyBefore(Overlap.OtherLand, Overlap.Land);
    return Quoted(Swap ? Overlap.OtherLand : Overlap.Land) + " and " +
           Quoted(Swap ? Overlap.Land : Overlap.OtherLand);
}

// "its lands "1", "2" and "3"", the first few in the pins' order and how many more.
std::string LandListText(std::vector<std::string> Names) {
    std::sort(Names.begin(), Names.end(),
              [](const std::string& A, const std::string& B) { return NaturallyBefore(A, B); });
    std::string Text = Names.size() == 1 ? "its land" : "its lands";
    const size_t Named = std::min(Names.size(), cNamedLands);
    for (size_t I = 0; I < Named; ++I)
        Text += (I == 0 ? " " : I + 1 < Named || Named < Names.size() ? ", " : " and ") + Quoted(Names[I]);
    if (Named < Names.size())
        Text += " and " + IntToStr(static_cast<int64_t>(Names.size() - Named)) + " more";
    return Text;
}

// Text, and the columns to look at when there are any.
TFieldText WithColumns(const std::string& Text, const std::string& Columns) {
    return TFieldText(Text).Columns(SplitColumns(Columns));
}

// The columns among Names that Keep keeps, comma-separated, in the order of the lists.
template <class TKeep>
void Collect(std::string& Into, std::span<const std::string> Names, TKeep&& Keep) {
    for (const std::string& Name : Names) {
        if (Name.empty() || !Keep(Name)) continue;
        if (!Into.empty()) Into += ", ";
        Into += Name;
    }
}

bool EndsWithRange(std::string_view Name, size_t& Stem) {
    for (const std::string_view Suffix : {"min", "max", "nom"})
        if (Name.size() > Suffix.size() && Name.ends_with(Suffix)) {
            Stem = Name.size() - Suffix.size();
            return true;
        }
    return false;
}

// "Bmin", "B1max", "b2min", "Bnom": a lead or ball size.
bool IsLeadSize(std::string_view Name) {
    size_t Stem = 0;
    if (!EndsWithRange(Name, Stem) || (Name[0] != 'B' && Name[0] != 'b')) return false;
    return Stem == 1 || (Stem == 2 && Name[1] >= '0' && Name[1] <= '9');
}

// "Smin", "S1max", "SEmin": a span between rows of lands.
bool IsSpan(std::string_view Name) {
    size_t Stem = 0;
    return EndsWithRange(Name, Stem) && Name[0] == 'S' && Stem <= 2;
}

// "Dmin", "Emax", "Hmin": the body and the lead span ("Lmin": a two-terminal part's length, where
// no "D" names the body).
bool IsBodySize(std::string_view Name, bool HasD) {
    size_t Stem = 0;
    if (!EndsWithRange(Name, Stem) || Stem != 1) return false;
    return Name[0] == 'D' || Name[0] == 'E' || Name[0] == 'H' || (Name[0] == 'L' && !HasD);
}

bool IsPitch(std::string_view Name) { return Name.starts_with("Pitch") || Name == "e" || Name == "e1"; }

bool IsCount(std::string_view Name) {
    return Name.starts_with("PinCount") || Name == "Rows" || Name == "Columns";
}

// "X", "Y2", "C", "Z", "G1": land values given whole.
bool IsLandValue(std::string_view Name) {
    if (Name.empty() || Name.size() > 2 || std::string_view("XYCZG").find(Name[0]) == std::string_view::npos)
        return false;
    return Name.size() == 1 || (Name[1] >= '0' && Name[1] <= '9');
}

}  // namespace

TLandFaults FindLandFaults(std::span<const TDrawnLand> Lands, const std::optional<TCourtyardBox>& Courtyard) {
    return CheckLands(Lands, Courtyard);
}

namespace {

constexpr TBoxOf<host::TCoord> cNoCoords{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

[[gnu::always_inline]] inline void Join(TBoxOf<host::TCoord>& Box, host::TCoord X1, host::TCoord Y1,
                                        host::TCoord X2, host::TCoord Y2) {
    Box = {std::min(Box.Left, std::min(X1, X2)), std::min(Box.Bottom, std::min(Y1, Y2)),
           std::max(Box.Right, std::max(X1, X2)), std::max(Box.Top, std::max(Y1, Y2))};
}

TRoughBox InMillimetres(TScratch& Work, const TBoxOf<host::TCoord>& Box) {
    return {Work.MM(Box.Left), Work.MM(Box.Bottom), Work.MM(Box.Right), Work.MM(Box.Top)};
}

TRoughBox ArcBox(const TDrawnArc& Arc);

// The courtyard as the closed outline of the lines and arcs read on its layer (TClosedOutline), the
// origin cross and any other stroke left hanging left out: the circle of arcs all of one circle,
// else the box of its lines' ends and its arcs. None without a closed outline.
std::optional<TCourtyardBox> CourtyardOutline(TScratch& Work) {
    const TDrawnRead& Read = Work.Read;
    if (Read.CourtyardStrokes.empty()) return std::nullopt;
    const std::vector<char>& Closed = Work.ClosedCourtyard.Find(Read.CourtyardStrokes);
    TBoxOf<host::TCoord> Lines = cNoCoords;
    TRoughBox Arcs = cNoBox;
    const TDrawnArc* Circle = nullptr;
    bool AnyLine = false, Round = true;
    for (size_t S = 0; S < Closed.size(); ++S) {
        if (!Closed[S]) continue;
        const TOutlineStroke& Stroke = Read.CourtyardStrokes[S];
        const int32_t Arc = Read.CourtyardArcOf[S];
        if (Arc < 0) {
            Join(Lines, static_cast<host::TCoord>(Stroke.X1), static_cast<host::TCoord>(Stroke.Y1),
                 static_cast<host::TCoord>(Stroke.X2), static_cast<host::TCoord>(Stroke.Y2));
            AnyLine = true;
            continue;
        }
        const TDrawnArc& Of = Read.CourtyardArcs[static_cast<size_t>(Arc)];
        Arcs = Joined(Arcs, ArcBox(Of));
        if (Circle == nullptr) Circle = &Of;
        Round = Round && Of.X == Circle->X && Of.Y == Circle->Y && Of.R == Circle->R;
    }
    if (!AnyLine && Circle == nullptr) return std::nullopt;
    if (!AnyLine && Round) {
        const long double X = Circle->X, Y = Circle->Y, R = Circle->R;
        return TCourtyardBox{X - R, Y - R, X + R, Y + R, true};
    }
    const TRoughBox Box = Joined(AnyLine ? InMillimetres(Work, Lines) : cNoBox, Arcs);
    return TCourtyardBox{Box.Left, Box.Bottom, Box.Right, Box.Top};
}

// What ReadDrawn gathers as the component hands it its primitives.
struct TDrawnReader {
    TScratch& Work;
    std::optional<TV7_Layer> Courtyard;  // none: left out
    TV7_Layer Silkscreen;
    std::optional<TV7_Layer> Assembly;
    bool Bodies;
    // The boxes of the assembly outline's lines and of the bodies in coordinates, each taken to
    // millimetres once: the conversion keeps their order.
    bool AnyAssemblyLine = false, AnyBody = false;
    TBoxOf<host::TCoord> AssemblyLines = cNoCoords, BodyCoords = cNoCoords;

    // Kind and layer before any cast: a cast to an interface the primitive lacks walks its whole
    // class graph, and most primitives of a footprint are on layers no check reads.
    static void Visit(void* Context, host::IPCB_Primitive& P, host::TObjectId Kind, TV7_Layer Layer) {
        TDrawnReader& Reader = *static_cast<TDrawnReader*>(Context);
        switch (Kind) {
            case host::ePadObject:
                Reader.ReadPad(P);
                return;
            case host::eComponentBodyObject:
                if (Reader.Bodies) Reader.ReadBody(P);
                return;
            case host::eTrackObject:
            case host::eArcObject: {
                const TOn On{Layer == Reader.Courtyard, Layer == Reader.Silkscreen, Layer == Reader.Assembly};
                if (!On.Courtyard && !On.Silkscreen && !On.Assembly) return;
                if (Kind == host::eTrackObject)
                    Reader.ReadTrack(P, On);
                else
                    Reader.ReadArc(P, On);
                return;
            }
            default:
                return;
        }
    }

    [[gnu::noinline]] void ReadPad(host::IPCB_Primitive& P) {
        host::IPCB_Pad* const Pad = Work.AsPad(&P);
        if (Pad == nullptr) return;
        // The lands in the host's doubles, kept from footprint to footprint with their names'
        // buffers: long doubles stored a value at a time cost more than the check that reads them.
        std::vector<THostLand>& Lands = Work.Lands;
        if (Work.LandCount == Lands.size()) Lands.emplace_back();
        ReadLand(*Pad, Lands[Work.LandCount++], [this](int32_t Coord) { return Work.MM(Coord); });
    }

    [[gnu::noinline]] void ReadBody(host::IPCB_Primitive& P) {
        host::IPCB_ComponentBody* const Body = Work.AsBody(&P);
        if (Body == nullptr) return;
        host::TCoord Left = 0, Bottom = 0, Right = 0, Top = 0;
        if (!Body->GetState_Extent(Left, Bottom, Right, Top)) return;
        BodyCoords = {std::min(BodyCoords.Left, Left), std::min(BodyCoords.Bottom, Bottom),
                      std::max(BodyCoords.Right, Right), std::max(BodyCoords.Top, Top)};
        AnyBody = true;
    }

    // The layers of the outlines a line or an arc is on.
    struct TOn {
        bool Courtyard, Silkscreen, Assembly;
    };

    void ReadTrack(host::IPCB_Primitive& P, TOn On) {
        host::IPCB_Track* const Track = Work.AsTrack(&P);
        if (Track == nullptr) return;
        const host::TCoord X1 = Track->GetState_X1(), Y1 = Track->GetState_Y1(), X2 = Track->GetState_X2(),
                           Y2 = Track->GetState_Y2();
        if (On.Courtyard) {
            Work.Read.CourtyardStrokes.push_back({static_cast<double>(X1), static_cast<double>(Y1),
                                                  static_cast<double>(X2), static_cast<double>(Y2)});
            Work.Read.CourtyardArcOf.push_back(-1);
        }
        if (On.Assembly) {
            Join(AssemblyLines, X1, Y1, X2, Y2);
            AnyAssemblyLine = true;
        }
        // A courtyard's line is read without its width, also on the silkscreen's layer.
        if (On.Silkscreen) {
            Work.Read.SilkscreenLines.push_back({Work.MM(X1), Work.MM(Y1), Work.MM(X2), Work.MM(Y2),
                                                 On.Courtyard ? 0 : Work.MM(Track->GetState_Width())});
            if (!On.Courtyard)
                (X1 == X2 && Y1 == Y2 ? Work.Read.OutlineStrokeOfNoLength : Work.Read.OutlineStroke) = true;
        }
    }

    // Arcs are few: their reading stays out of the way of the lines'.
    [[gnu::noinline]] void ReadArc(host::IPCB_Primitive& P, TOn On) {
        host::IPCB_Arc* const Arc = Work.AsArc(&P);
        if (Arc == nullptr) return;
        const host::TCoord CX = Arc->GetState_CenterX(), CY = Arc->GetState_CenterY(),
                           Radius = Arc->GetState_Radius();
        const double X = Work.MM(CX), Y = Work.MM(CY), R = Work.MM(Radius);
        const double Start = Arc->GetState_StartAngle(), End = Arc->GetState_EndAngle();
        const TDrawnArc Outline{X, Y, R, Start, End, Work.MM(Arc->GetState_LineWidth())};
        if (On.Courtyard) {
            TDrawnRead& Read = Work.Read;
            Read.CourtyardStrokes.push_back(ArcStroke(CX, CY, Radius, Start, End));
            Read.CourtyardArcOf.push_back(static_cast<int32_t>(Read.CourtyardArcs.size()));
            Read.CourtyardArcs.push_back(Outline);
        }
        if (On.Silkscreen) {
            Work.Read.SilkscreenArcs.push_back(Outline);
            // The pin-1 marks are whole circles from 0 to 360 degrees; any other arc is the outline's.
            if (!On.Courtyard && !(Outline.Start == 0 && Outline.End == 360))
                (R > 0 ? Work.Read.OutlineStroke : Work.Read.OutlineStrokeOfNoLength) = true;
        }
        if (On.Assembly) Work.Read.AssemblyArcs.push_back(Outline);
    }
};

// Reads Component once for every check into Work: its lands, the courtyard as the closed outline of
// the lines and arcs drawn on CourtyardLayer (CourtyardOutline), the silkscreen of the top side, the
// lines and arcs of AssemblyLayer and, where Bodies, the extents of its 3D bodies. A layer left out
// reads nothing.
void ReadDrawn(const host::HostRef<host::IPCB_LibComponent>& Component,
               std::optional<TV7_Layer> CourtyardLayer, std::optional<TV7_Layer> AssemblyLayer, bool Bodies,
               TScratch& Work) {
    TDrawnRead& Read = Work.Read;
    Work.LandCount = 0;
    Read.CourtyardStrokes.clear();
    Read.CourtyardArcOf.clear();
    Read.CourtyardArcs.clear();
    Read.SilkscreenLines.clear();
    Read.SilkscreenArcs.clear();
    Read.AssemblyLines = cNoBox;
    Read.AssemblyArcs.clear();
    Read.Bodies = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    Read.OutlineStroke = Read.OutlineStrokeOfNoLength = false;
    static const TV7_Layer cSilkscreen = ToV7Layer(eV6_TopOverlay);
    TDrawnReader Reader{Work, CourtyardLayer, cSilkscreen, AssemblyLayer, Bodies};
    Component->VisitPCBObjects(&TDrawnReader::Visit, &Reader);
    if (Reader.AnyBody) Read.Bodies = InMillimetres(Work, Reader.BodyCoords);
    if (Reader.AnyAssemblyLine) Read.AssemblyLines = InMillimetres(Work, Reader.AssemblyLines);
    Read.Courtyard = CourtyardOutline(Work);
}

std::span<const THostLand> LandsRead(const TScratch& Work) {
    return std::span<const THostLand>(Work.Lands.data(), Work.LandCount);
}

TLandFaults LandFaultsOf(const TScratch& Work) {
    TLandFaults Faults = CheckLands(LandsRead(Work), Work.Read.Courtyard);
    Faults.Courtyard = Work.Read.Courtyard;
    return Faults;
}

TOutlineFaults OutlineFaultsOf(TScratch& Work, const std::optional<TCourtyardBox>& Courtyard);

}  // namespace

TLandFaults FindDrawnLandFaults(const host::HostRef<host::IPCB_LibComponent>& Component,
                                std::optional<TV7_Layer> CourtyardLayer) {
    TScratch& Work = Scratch();
    ReadDrawn(Component, CourtyardLayer, std::nullopt, false, Work);
    return LandFaultsOf(Work);
}

TDrawnFaults FindDrawnFaults(const host::HostRef<host::IPCB_LibComponent>& Component,
                             std::optional<TV7_Layer> CourtyardLayer,
                             std::optional<TV7_Layer> AssemblyLayer) {
    TScratch& Work = Scratch();
    ReadDrawn(Component, CourtyardLayer, AssemblyLayer, CourtyardLayer.has_value(), Work);
    TDrawnFaults Faults;
    Faults.Lands = LandFaultsOf(Work);
    Faults.Pads = Work.LandCount;
    Faults.NamedLands = Work.NamedCopper;
    Faults.SilkscreenOutline = !Work.Read.OutlineStroke            ? eSilkscreenOutline_None
                               : Work.Read.OutlineStrokeOfNoLength ? eSilkscreenOutline_Collapsed
                                                                   : eSilkscreenOutline_Drawn;
    // Lands that refuse the footprint are all that is told of it.
    if (!Faults.Lands.Refusal) Faults.Outlines = OutlineFaultsOf(Work, Work.Read.Courtyard);
    return Faults;
}

TLandColumns FindLandColumns(std::span<const std::string> Package, std::span<const std::string> Footprint) {
    TLandColumns Columns;
    Collect(Columns.Spacing, Package,
            [](std::string_view N) { return IsPitch(N) || IsLeadSize(N) || IsSpan(N); });
    Collect(Columns.Spacing, Footprint, IsLandValue);
    const bool HasD = std::find(Package.begin(), Package.end(), "Dmin") != Package.end();
    Collect(Columns.Courtyard, Package,
            [&](std::string_view N) { return IsPitch(N) || IsCount(N) || IsBodySize(N, HasD); });
    Collect(Columns.Courtyard, Footprint,
            [](std::string_view N) { return N == "V1" || N == "V2" || N == "CYExcess"; });
    Collect(Columns.Silkscreen, Package, [&](std::string_view N) { return IsBodySize(N, HasD); });
    Collect(Columns.Silkscreen, Footprint, [](std::string_view N) { return N == "R1" || N == "R2"; });
    return Columns;
}

std::vector<std::string> SplitColumns(std::string_view Columns) {
    std::vector<std::string> Names;
    // Room for them all at once: a warning's list names a dozen columns or more.
    size_t Most = 1;
    for (size_t At = Columns.find(", "); At != std::string_view::npos; At = Columns.find(", ", At + 2))
        ++Most;
    Names.reserve(Most);
    for (size_t At = 0; At < Columns.size();) {
        const size_t End = std::min(Columns.find(", ", At), Columns.size());
        if (End > At) Names.emplace_back(Columns.substr(At, End - At));
        At = End + 2;
    }
    return Names;
}

TFieldText LandFaultText(const TLandFault& Fault, const TLandColumns& Columns) {
    switch (Fault.Kind) {
        case eLandFault_PastCourtyard:
            return WithColumns("its land " + Quoted(Fault.Land) + " reaches past its courtyard",
                               Columns.Courtyard);
        case eLandFault_Overlap:
        case eLandFault_Touch:
            return WithColumns("its lands " + PairText(Fault) + MeetingText(Fault) + " on " + Fault.Layer,
                               Columns.Spacing);
    }
    return {};
}

namespace {

// The pairs of one kind in one text: the first as a single one is told; the others as much as they
// differ from it.
TFieldText PairsText(const std::vector<TLandFault>& Pairs, const TLandColumns& Columns) {
    const TLandFault& First = Pairs[0];
    std::string Text = "its lands " + PairText(First, true) + MeetingText(First) + " on " + First.Layer;
    const size_t Named = std::min(Pairs.size(), cNamedLands);
    for (size_t I = 1; I < Named; ++I) {
        const TLandFault& Pair = Pairs[I];
        Text += (I == 1 ? ", as do " : ", ") + PairText(Pair, true);
        if (DepthText(Pair) != DepthText(First)) Text += DepthText(Pair);
        if (Pair.Layer != First.Layer) Text += " on " + Pair.Layer;
    }
    if (Named < Pairs.size())
        Text += ", and " + IntToStr(static_cast<int64_t>(Pairs.size() - Named)) + " more pairs";
    return WithColumns(Text, Columns.Spacing);
}

}  // namespace

std::vector<TFieldText> LandWarningTexts(const TLandFaults& Faults, const TLandColumns& Columns) {
    std::vector<TFieldText> Texts;
    std::vector<std::string> Past;
    for (const TLandFault& Land : Faults.PastCourtyard) Past.push_back(Land.Land);
    if (Past.size() == 1) Texts.push_back(LandFaultText(Faults.PastCourtyard[0], Columns));
    if (Past.size() > 1)
        Texts.push_back(
            WithColumns(LandListText(std::move(Past)) + " reach past its courtyard", Columns.Courtyard));
    for (const std::vector<TLandFault>* Pairs : {&Faults.Grazing, &Faults.Touching})
        if (!Pairs->empty()) Texts.push_back(PairsText(*Pairs, Columns));
    return Texts;
}

namespace {

// A silkscreen line, as a land of no width widened by half its stroke: its overlap with a land's
// copper is the lands' own.
template <class T>
TLandShapeOf<T> StrokeShape(T X1, T Y1, T X2, T Y2, T Width) {
    TLandShapeOf<T> S;
    S.Centre = {(X1 + X2) / 2, (Y1 + Y2) / 2};
    const T Length = std::hypot(X2 - X1, Y2 - Y1);
    S.Along = Length > 0 ? TPointOf<T>{(X2 - X1) / Length, (Y2 - Y1) / Length} : TPointOf<T>{1, 0};
    S.Across = {-S.Along.Y, S.Along.X};
    S.HalfX = Length / 2;
    S.HalfY = 0;
    S.R = Width / 2;
    return S;
}

TBox BoxOfShape(const TLandShape& S) {
    const long double ExtentX = std::fabs(S.Along.X) * S.HalfX + std::fabs(S.Across.X) * S.HalfY + S.R;
    const long double ExtentY = std::fabs(S.Along.Y) * S.HalfX + std::fabs(S.Across.Y) * S.HalfY + S.R;
    return {S.Centre.X - ExtentX, S.Centre.Y - ExtentY, S.Centre.X + ExtentX, S.Centre.Y + ExtentY};
}

// Silkscreen strokes closer to copper than this are no overlap: a line drawn to the pad's edge.
constexpr long double cSilkscreenTouching = 1e-3L;

// The most an arc's chords may stand inside it: a tenth of the closeness that counts.
constexpr double cChordSagitta = 1e-4;

// A box of doubles that surely holds what a box of long doubles rounded to it holds: boxes apart by
// more than this in double are apart in long double, with room to spare below cTouching.
constexpr double cRoughSlack = 1e-9;

// How far apart two boxes are, the most along either axis: below 0 where they overlap.
double Separation(const TRoughBox& A, const TRoughBox& B) {
    return std::max({A.Left - B.Right, B.Left - A.Right, A.Bottom - B.Top, B.Bottom - A.Top});
}

// A depth that far from cSilkscreenTouching in double is on the same side of it in long double:
// beyond the rounding of either, and beyond the step at which two cores count as touching.
constexpr double cClearInDouble = 1e-4;

bool RoughApart(const TRoughBox& A, const TRoughBox& B) {
    return A.Left > B.Right + cRoughSlack || B.Left > A.Right + cRoughSlack ||
           A.Bottom > B.Top + cRoughSlack || B.Bottom > A.Top + cRoughSlack;
}

// The sweep of an arc from Start to End anticlockwise (degrees): a full turn where they meet.
double Sweep(const TDrawnArc& Arc) {
    double Sweep = std::fmod(Arc.End - Arc.Start, 360.0);
    if (!(Sweep > 0)) Sweep += 360;
    return Sweep;
}

// The unit vector at Degrees anticlockwise, in double: exact at quarter turns, where a footprint's
// arcs start and end.
std::pair<double, double> UnitAt(double Degrees) {
    const TPoint Unit = Direction(Degrees);
    return {static_cast<double>(Unit.X), static_cast<double>(Unit.Y)};
}

// The exact box of an arc's centreline: its ends, and each quarter of the circle it passes.
TRoughBox ArcBox(const TDrawnArc& Arc) {
    const double Turn = Sweep(Arc);
    if (Turn >= 360) return {Arc.X - Arc.R, Arc.Y - Arc.R, Arc.X + Arc.R, Arc.Y + Arc.R};
    const auto [StartX, StartY] = UnitAt(Arc.Start);
    const auto [EndX, EndY] = UnitAt(Arc.Start + Turn);
    TRoughBox Box{Arc.X + Arc.R * std::min(StartX, EndX), Arc.Y + Arc.R * std::min(StartY, EndY),
                  Arc.X + Arc.R * std::max(StartX, EndX), Arc.Y + Arc.R * std::max(StartY, EndY)};
    // The quarter points it passes, at multiples of 90 degrees after its start.
    for (double Quarter = std::floor(Arc.Start / 90) * 90 + 90; Quarter < Arc.Start + Turn; Quarter += 90) {
        const auto [UX, UY] = UnitAt(Quarter);
        const double PX = Arc.X + Arc.R * UX, PY = Arc.Y + Arc.R * UY;
        Box = Joined(Box, {PX, PY, PX, PY});
    }
    return Box;
}

// A rough box widened by Margin each way.
TRoughBox Widened(const TRoughBox& Box, double Margin) {
    return {Box.Left - Margin, Box.Bottom - Margin, Box.Right + Margin, Box.Top + Margin};
}

// Calls Visit(From, To) for each chord of the arc, as few as keep every chord within cChordSagitta
// of the arc: one rotation a chord, its sine and cosine taken once.
template <class TVisit>
void ArcChords(const TDrawnArc& Arc, TVisit&& Visit) {
    const double Turn = Sweep(Arc) * std::numbers::pi / 180;
    // A chord of angle A stands R (1 - cos(A / 2)) inside the arc.
    const double Ratio = Arc.R > cChordSagitta ? 1 - cChordSagitta / Arc.R : -1;
    const double Step = 2 * std::acos(std::max(-1.0, Ratio));
    const int Steps = std::clamp(static_cast<int>(std::ceil(Turn / Step)), 1, 1 << 16);
    const double Start = Arc.Start * std::numbers::pi / 180;
    const double Cos = std::cos(Turn / Steps), Sin = std::sin(Turn / Steps);
    double DX = Arc.R * std::cos(Start), DY = Arc.R * std::sin(Start);
    TPointOf<double> From{Arc.X + DX, Arc.Y + DY};
    for (int I = 1; I <= Steps; ++I) {
        const double NX = DX * Cos - DY * Sin, NY = DX * Sin + DY * Cos;
        DX = NX;
        DY = NY;
        const TPointOf<double> To{Arc.X + DX, Arc.Y + DY};
        Visit(From, To);
        From = To;
    }
}

// Whether a land, its box Box, lies clear of the ring an arc's chords sweep, wholly inside or wholly
// outside it: the lands under a round body's outline, whose box holds them all. Told by the land's
// box and by the circle round it (its own, for a round land ringed by the outline of its mounting
// hole). Taken only where the arc and the land are near (cNear), where the slack outweighs the
// rounding of the chords' ends after their many turns.
bool ClearOfRing(const TRoughBox& Box, const THostLand& Land, const TDrawnArc& Arc) {
    if (!(IsNear(Box) && std::fabs(Arc.X) < cNear && std::fabs(Arc.Y) < cNear && Arc.R < cNear)) return false;
    const double Slack = 1e-6 + Arc.R * 1e-9;
    const double Inner = Arc.R - cChordSagitta - Arc.Width / 2 - Slack, Outer = Arc.R + Arc.Width / 2 + Slack;
    const double FarX = std::max(std::fabs(Box.Left - Arc.X), std::fabs(Box.Right - Arc.X));
    const double FarY = std::max(std::fabs(Box.Bottom - Arc.Y), std::fabs(Box.Top - Arc.Y));
    if (Inner > 0 && FarX * FarX + FarY * FarY < Inner * Inner) return true;
    const double NearX = std::max({Box.Left - Arc.X, Arc.X - Box.Right, 0.0});
    const double NearY = std::max({Box.Bottom - Arc.Y, Arc.Y - Box.Top, 0.0});
    if (NearX * NearX + NearY * NearY > Outer * Outer) return true;
    if (!(Land.XSize >= 0 && Land.YSize >= 0)) return false;
    // The farthest the land reaches from its centre: a rounded land's half length, else its half
    // diagonal.
    const double Reach = Land.Shape == host::eRounded
                             ? std::max(Land.XSize, Land.YSize) / 2
                             : std::sqrt(Land.XSize * Land.XSize + Land.YSize * Land.YSize) / 2;
    const double DX = Land.X - Arc.X, DY = Land.Y - Arc.Y, Centre = DX * DX + DY * DY;
    return (Inner - Reach > 0 && Centre < (Inner - Reach) * (Inner - Reach)) ||
           Centre > (Outer + Reach) * (Outer + Reach);
}

// How far Box reaches beyond the courtyard's box, the most on any side; 0 inside it. A round
// courtyard's box too: a body is known by its box alone, and the box of a round one inside the circle
// reaches past it.
long double BeyondCourtyard(const TBox& Box, const TCourtyardBox& Courtyard) {
    const long double Beyond = std::max({Courtyard.Left - Box.Left, Box.Right - Courtyard.Right,
                                         Courtyard.Bottom - Box.Bottom, Box.Top - Courtyard.Top, 0.0L});
    return Beyond > cSilkscreenTouching ? Beyond : 0;
}

TOutlineFaults OutlineFaultsOf(TScratch& Work, const std::optional<TCourtyardBox>& Courtyard) {
    const TDrawnRead& Read = Work.Read;
    TOutlineFaults Faults;
    if (Courtyard) {
        if (Read.Bodies.Left <= Read.Bodies.Right)
            Faults.BodyPast = BeyondCourtyard(
                {Read.Bodies.Left, Read.Bodies.Bottom, Read.Bodies.Right, Read.Bodies.Top}, *Courtyard);
        // An assembly outline only widens its box: the lines' ends, the arcs' own boxes.
        TRoughBox Assembly = Read.AssemblyLines;
        for (const TDrawnArc& Arc : Read.AssemblyArcs) Assembly = Joined(Assembly, ArcBox(Arc));
        if (Assembly.Left <= Assembly.Right)
            Faults.AssemblyPast =
                BeyondCourtyard({Assembly.Left, Assembly.Bottom, Assembly.Right, Assembly.Top}, *Courtyard);
    }
    // The cheap question first: a stroke whose box meets no land's box crosses no copper.
    const TRoughBox& AllOnTop = Work.AllOnTop;
    if ((Read.SilkscreenLines.empty() && Read.SilkscreenArcs.empty()) || !(AllOnTop.Left <= AllOnTop.Right))
        return Faults;
    const std::span<const THostLand> Lands = LandsRead(Work);
    const std::vector<size_t>& Copper = Work.Copper;
    const std::vector<TRoughBox>& Boxes = Work.RoughBoxes;
    std::vector<char>& Crossed = Work.Crossed;
    Crossed.assign(Copper.size(), 0);
    // Calls Visit(K) for each land of the top side not crossed yet whose box meets Box, until it
    // returns true; whether it did.
    const auto VisitMeeting = [&](const TRoughBox& Box, const auto& Visit) {
        if (RoughApart(Box, AllOnTop)) return false;
        for (size_t Group = 0; Group < Work.GroupsOnTop.size(); ++Group) {
            if (RoughApart(Box, Work.GroupsOnTop[Group])) continue;
            const size_t End = std::min(Copper.size(), (Group + 1) * cLandsInGroup);
            for (size_t K = Group * cLandsInGroup; K < End; ++K)
                if (Work.OnTop[K] && !Crossed[K] && !RoughApart(Box, Boxes[K]) && Visit(K)) return true;
        }
        return false;
    };
    // The stroke from (X1, Y1) to (X2, Y2) against each land its box meets. The answer is taken in
    // double where it is clear, else in long double, as the lands are held against each other.
    const auto Stroke = [&](double X1, double Y1, double X2, double Y2, double Width) {
        const TRoughBox Box =
            Widened({std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)}, Width / 2);
        // Most of an outline's chords pass all the lands by: nothing to set up for them.
        if (RoughApart(Box, AllOnTop)) return;
        std::optional<TLandShapeOf<double>> Rough;
        std::optional<TLandShape> Exact;
        VisitMeeting(Box, [&](size_t K) {
            const THostLand& Land = Lands[Copper[K]];
            if (!Rough) Rough = StrokeShape<double>(X1, Y1, X2, Y2, Width);
            // A land whose round hull the stroke clears is no nearer than that: the cheap answer for
            // a slanting stroke, whose box meets many a land it passes by.
            const TPointOf<double> ToLand{Land.X - Rough->Centre.X, Land.Y - Rough->Centre.Y};
            const double Hull = std::sqrt(Land.XSize * Land.XSize + Land.YSize * Land.YSize) / 2 + Rough->R;
            if (std::fabs(Dot(ToLand, Rough->Across)) > Hull ||
                std::fabs(Dot(ToLand, Rough->Along)) > Hull + Rough->HalfX)
                return false;
            const double Depth = OverlapDepth(*Rough, ShapeOf<double>(Land));
            const double Gap = Separation(Box, Boxes[K]);
            if (std::fabs(Depth - cSilkscreenTouching) > cClearInDouble &&
                std::fabs(Gap + cTouching) > cRoughSlack) {
                Crossed[K] = Gap < -cTouching && Depth > cSilkscreenTouching;
                return false;
            }
            if (!Exact) Exact = StrokeShape<long double>(X1, Y1, X2, Y2, Width);
            if (!BoxesApart(BoxOfShape(*Exact), BoxOf(Land)))
                Crossed[K] = OverlapDepth(*Exact, ShapeOf(Land)) > cSilkscreenTouching;
            return false;
        });
    };
    for (const TDrawnLine& Line : Read.SilkscreenLines)
        Stroke(Line.X1, Line.Y1, Line.X2, Line.Y2, Line.Width);
    for (const TDrawnArc& Arc : Read.SilkscreenArcs) {
        // The chords stand inside the arc by no more than cChordSagitta.
        const TRoughBox Box = Widened(ArcBox(Arc), Arc.Width / 2 + cChordSagitta);
        if (!VisitMeeting(Box, [&](size_t K) { return !ClearOfRing(Boxes[K], Lands[Copper[K]], Arc); }))
            continue;
        ArcChords(Arc, [&](TPointOf<double> From, TPointOf<double> To) {
            Stroke(From.X, From.Y, To.X, To.Y, Arc.Width);
        });
    }
    if (std::find(Crossed.begin(), Crossed.end(), 1) == Crossed.end()) return Faults;
    for (size_t K = 0; K < Copper.size(); ++K) {
        const std::string& Name = Lands[Copper[K]].Name;
        if (Crossed[K] && std::find(Faults.LandsUnderSilkscreen.begin(), Faults.LandsUnderSilkscreen.end(),
                                    Name) == Faults.LandsUnderSilkscreen.end())
            Faults.LandsUnderSilkscreen.push_back(Name);
    }
    return Faults;
}

}  // namespace

TOutlineFaults FindDrawnOutlineFaults(const host::HostRef<host::IPCB_LibComponent>& Component,
                                      const std::optional<TCourtyardBox>& Courtyard,
                                      std::optional<TV7_Layer> AssemblyLayer) {
    TScratch& Work = Scratch();
    ReadDrawn(Component, std::nullopt, AssemblyLayer, Courtyard.has_value(), Work);
    FindCopper(LandsRead(Work), Work);
    return OutlineFaultsOf(Work, Courtyard);
}

TLandListsNamed LandListsNamed(const TDrawnFaults& Faults) {
    const TLandFaults& Lands = Faults.Lands;
    const TOutlineFaults& Outlines = Faults.Outlines;
    TLandListsNamed Named;
    // A single land past the courtyard is told by its fault's own kind (LandFaultText).
    const bool OneLand = Lands.PastCourtyard.size() == 1;
    const bool OneLandOverlaps = OneLand && Lands.PastCourtyard[0].Kind == eLandFault_Overlap;
    Named.Spacing = !Lands.Grazing.empty() || !Lands.Touching.empty() || OneLandOverlaps;
    Named.Courtyard = (!Lands.PastCourtyard.empty() && !OneLandOverlaps) ||
                      std::max(Outlines.BodyPast, Outlines.AssemblyPast) > 0;
    Named.Silkscreen = !Outlines.LandsUnderSilkscreen.empty();
    return Named;
}

std::vector<TFieldText> OutlineWarningTexts(const TOutlineFaults& Faults, const TLandColumns& Columns) {
    std::vector<TFieldText> Texts;
    if (!Faults.LandsUnderSilkscreen.empty())
        Texts.push_back(
            WithColumns("its silkscreen crosses the copper of " + LandListText(Faults.LandsUnderSilkscreen),
                        Columns.Silkscreen));
    // A body and an assembly outline past the courtyard are one fault, as far as the further reaches.
    const long double Past = std::max(Faults.BodyPast, Faults.AssemblyPast);
    const char* What = Faults.BodyPast > 0 && Faults.AssemblyPast > 0
                           ? "its 3D body and its assembly outline reach"
                       : Faults.BodyPast > 0 ? "its 3D body reaches"
                                             : "its assembly outline reaches";
    if (Past > 0)
        Texts.push_back(WithColumns(std::string(What) + " " + FormatFixed(Past, 3) + " mm past its courtyard",
                                    Columns.Courtyard));
    return Texts;
}

}  // namespace tessaly
