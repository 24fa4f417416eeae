#include "core/LandChecks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <typeinfo>

#include "core/Coordinates.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// Host coordinates hold five decimals of a millimetre: lands that touch within this do not
// overlap, and a land on the courtyard line is inside it.
constexpr long double cTouching = 1e-5L;

struct TPoint {
    long double X, Y;
};

// A land as a rectangle (its core, which may shrink to a line or a point) widened by a radius
// all round: a rounded pad is its straight part widened by half its smaller size.
struct TLandShape {
    TPoint Centre;
    TPoint Along, Across;         // unit vectors of the land's own axes
    long double HalfX, HalfY, R;  // the core's half sizes
    // The box it covers.
    long double Left, Bottom, Right, Top;
};

// The unit vector at Degrees anticlockwise. Quarter turns, at which nearly every land is drawn,
// are exact and cheap: the long double sine reduces a right angle's radians the slow way. The
// host keeps rotations as doubles, whose multiples of 90 fmod finds exactly.
TPoint Direction(long double Degrees) {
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

// Every field is set: the shapes live in memory reused from footprint to footprint.
void ShapeOf(const TDrawnLand& Land, TLandShape& S) {
    S.Centre = {Land.X, Land.Y};
    S.Along = Direction(Land.Rotation);
    S.Across = {-S.Along.Y, S.Along.X};
    const long double HalfX = Land.XSize / 2, HalfY = Land.YSize / 2;
    // Octagonal pads count as their rectangle: the cut corners make them smaller, never larger.
    S.R = Land.Shape == host::eRounded ? std::min(HalfX, HalfY) : 0;
    S.HalfX = HalfX - S.R;
    S.HalfY = HalfY - S.R;
    const long double ExtentX = std::fabs(S.Along.X) * S.HalfX + std::fabs(S.Across.X) * S.HalfY + S.R;
    const long double ExtentY = std::fabs(S.Along.Y) * S.HalfX + std::fabs(S.Across.Y) * S.HalfY + S.R;
    S.Left = S.Centre.X - ExtentX;
    S.Right = S.Centre.X + ExtentX;
    S.Bottom = S.Centre.Y - ExtentY;
    S.Top = S.Centre.Y + ExtentY;
}

using TCorners = std::array<TPoint, 4>;

// The core's corners, only for lands whose boxes meet: most pairs are told apart by their boxes.
TCorners CornersOf(const TLandShape& S) {
    TCorners Corners;
    size_t I = 0;
    for (const long double SX : {-1.0L, 1.0L})
        for (const long double SY : {-1.0L, 1.0L})
            Corners[I++] = {S.Centre.X + SX * S.HalfX * S.Along.X + SY * S.HalfY * S.Across.X,
                            S.Centre.Y + SX * S.HalfX * S.Along.Y + SY * S.HalfY * S.Across.Y};
    return Corners;
}

long double Dot(TPoint A, TPoint B) { return A.X * B.X + A.Y * B.Y; }

struct TSpan {
    long double Min, Max;
};

// The extent of a land's core along an axis.
TSpan Projection(const TCorners& Corners, TPoint Axis) {
    TSpan Span{INFINITY, -INFINITY};
    for (const TPoint P : Corners) {
        Span.Min = std::min(Span.Min, Dot(P, Axis));
        Span.Max = std::max(Span.Max, Dot(P, Axis));
    }
    return Span;
}

// The cores are apart along one of the four axes of their sides (two rectangles, so these axes
// decide).
bool CoresApart(const TLandShape& A, const TCorners& CornersA, const TLandShape& B,
                const TCorners& CornersB) {
    for (const TPoint Axis : {A.Along, A.Across, B.Along, B.Across}) {
        const TSpan OfA = Projection(CornersA, Axis), OfB = Projection(CornersB, Axis);
        if (OfB.Min - OfA.Max > -cTouching || OfA.Min - OfB.Max > -cTouching) return true;
    }
    return false;
}

long double PointToSegment(TPoint P, TPoint A, TPoint B) {
    const TPoint AB{B.X - A.X, B.Y - A.Y}, AP{P.X - A.X, P.Y - A.Y};
    const long double Length2 = Dot(AB, AB);
    const long double T = Length2 > 0 ? std::clamp(Dot(AP, AB) / Length2, 0.0L, 1.0L) : 0;
    return std::hypot(P.X - (A.X + T * AB.X), P.Y - (A.Y + T * AB.Y));
}

// Corners in the order that walks round the core.
constexpr std::array<size_t, 4> cRound = {0, 1, 3, 2};

// How far two intersecting cores reach into each other: the least overlap of their projections.
long double CorePenetration(const TLandShape& A, const TCorners& CornersA, const TLandShape& B,
                            const TCorners& CornersB) {
    long double Least = INFINITY;
    for (const TPoint Axis : {A.Along, A.Across, B.Along, B.Across}) {
        const TSpan OfA = Projection(CornersA, Axis), OfB = Projection(CornersB, Axis);
        Least = std::min(Least, std::min(OfA.Max, OfB.Max) - std::max(OfA.Min, OfB.Min));
    }
    return Least;
}

// The least distance between two cores that are apart.
long double CoreDistance(const TCorners& CornersA, const TCorners& CornersB) {
    long double Distance = INFINITY;
    for (const auto& [From, To] : {std::pair{&CornersA, &CornersB}, std::pair{&CornersB, &CornersA}})
        for (const TPoint P : *From)
            for (size_t I = 0; I < 4; ++I)
                Distance =
                    std::min(Distance, PointToSegment(P, (*To)[cRound[I]], (*To)[cRound[(I + 1) % 4]]));
    return Distance;
}

// How deep two lands overlap; 0 when they do not.
long double OverlapDepth(const TLandShape& A, const TLandShape& B) {
    if (A.Left >= B.Right - cTouching || B.Left >= A.Right - cTouching || A.Bottom >= B.Top - cTouching ||
        B.Bottom >= A.Top - cTouching)
        return 0;
    const TCorners CornersA = CornersOf(A), CornersB = CornersOf(B);
    const long double Reach = A.R + B.R;
    if (!CoresApart(A, CornersA, B, CornersB)) return Reach + CorePenetration(A, CornersA, B, CornersB);
    const long double Depth = Reach - CoreDistance(CornersA, CornersB);
    return Depth > cTouching ? Depth : 0;
}

long double Width(const TDrawnLand& Land) { return std::min(Land.XSize, Land.YSize); }

bool IsMultiLayer(TV7_Layer Layer) { return Layer == ToV7Layer(eV6_MultiLayer); }

bool IsCopper(TV7_Layer Layer) { return IsMultiLayer(Layer) || IsSignalLayer(Layer); }

// The copper layer two lands share, named; empty when they share none.
std::string SharedCopper(TV7_Layer A, TV7_Layer B) {
    if (IsMultiLayer(A) && IsMultiLayer(B)) return "every layer";
    const TV7_Layer Layer = IsMultiLayer(A) ? B : A;
    if (!IsMultiLayer(A) && !IsMultiLayer(B) && A != B) return {};
    if (IsTopLayer(Layer)) return "the top layer";
    if (IsBottomLayer(Layer)) return "the bottom layer";
    return "a mid layer";
}

// Each cell's lands in the order they came, as lists threaded through one array, the cells
// found by their key in a table of open addressing: two blocks, not one per cell.
struct TCell {
    int64_t Key;
    int32_t First, Last;  // -1: a free slot
};
struct TEntry {
    size_t Land;
    int32_t Next;  // -1: the cell's last land
};
// The cells a land covers, first and last along each axis.
struct TCellBox {
    int64_t X1, X2, Y1, Y2;
};

// A footprint is checked as it is made, thousands in a batch: its working memory is kept for the
// next one rather than taken and given back each time.
struct TScratch {
    std::vector<TDrawnLand> Lands;   // as read from the drawn footprint
    std::vector<TLandShape> Shapes;  // only grows; the first Lands.size() are the footprint's
    std::vector<size_t> Copper;
    std::vector<long double> Sizes;
    std::vector<TCellBox> Boxes;  // one a copper land
    std::vector<TCell> Table;
    std::vector<TEntry> Entries;
};

TScratch& Scratch() {
    thread_local TScratch Kept;
    return Kept;
}

// The pairs of overlapping lands are among those that share a cell of a grid whose cells are twice
// the lands' middle size: a land covers few cells, and a cell holds few lands unless they overlap.
std::optional<TLandFault> FindOverlap(std::span<const TDrawnLand> Lands, TScratch& Work) {
    const std::vector<TLandShape>& Shapes = Work.Shapes;
    const std::vector<size_t>& Copper = Work.Copper;
    std::optional<TLandFault> Grazing;
    if (Copper.size() < 2) return Grazing;
    std::vector<long double>& Sizes = Work.Sizes;
    Sizes.clear();
    long double Left = INFINITY, Bottom = INFINITY, Right = -INFINITY, Top = -INFINITY;
    for (const size_t I : Copper) {
        const TLandShape& S = Shapes[I];
        Sizes.push_back(std::max(S.Right - S.Left, S.Top - S.Bottom));
        Left = std::min(Left, S.Left);
        Bottom = std::min(Bottom, S.Bottom);
        Right = std::max(Right, S.Right);
        Top = std::max(Top, S.Top);
    }
    std::nth_element(Sizes.begin(), Sizes.begin() + Sizes.size() / 2, Sizes.end());
    // No land covers more than 256 cells a side, however large it is beside the others.
    const long double Span = std::max(Right - Left, Top - Bottom);
    const long double Cell = std::max({2 * Sizes[Sizes.size() / 2], Span / 256, cTouching});
    // Floored in double: the long double floor switches the x87 rounding mode twice a call, which
    // cost more than the rest of the check. Rounding keeps the order of values, so lands that
    // overlap still share a cell.
    const auto CellOf = [&](long double Value, long double Origin) {
        const auto Quotient = static_cast<double>((Value - Origin) / Cell);
        const auto Whole = static_cast<int64_t>(Quotient);
        return Whole - (Quotient < static_cast<double>(Whole) ? 1 : 0);
    };
    std::vector<TCellBox>& Boxes = Work.Boxes;
    Boxes.clear();
    size_t Covered = 0;
    for (const size_t I : Copper) {
        const TLandShape& S = Shapes[I];
        const TCellBox& Box = Boxes.emplace_back(TCellBox{CellOf(S.Left, Left), CellOf(S.Right, Left),
                                                          CellOf(S.Bottom, Bottom), CellOf(S.Top, Bottom)});
        Covered += static_cast<size_t>((Box.X2 - Box.X1 + 1) * (Box.Y2 - Box.Y1 + 1));
    }
    std::vector<TCell>& Table = Work.Table;
    Table.assign(std::bit_ceil(2 * Covered), TCell{0, -1, -1});
    std::vector<TEntry>& Entries = Work.Entries;
    Entries.clear();
    Entries.reserve(Covered);
    const size_t Mask = Table.size() - 1;
    const auto CellAt = [&](int64_t Key) -> TCell& {
        for (size_t Slot = static_cast<size_t>(Key) * 0x9E3779B97F4A7C15ULL >> 20;; ++Slot) {
            TCell& Found = Table[Slot & Mask];
            if (Found.First < 0) Found.Key = Key;
            if (Found.Key == Key) return Found;
        }
    };
    for (size_t K = 0; K < Copper.size(); ++K) {
        const size_t I = Copper[K];
        const TCellBox& Box = Boxes[K];
        for (int64_t X = Box.X1; X <= Box.X2; ++X)
            for (int64_t Y = Box.Y1; Y <= Box.Y2; ++Y) {
                TCell& Bucket = CellAt(X * 1024 + Y);
                for (int32_t Entry = Bucket.First; Entry >= 0;
                     Entry = Entries[static_cast<size_t>(Entry)].Next) {
                    const size_t J = Entries[static_cast<size_t>(Entry)].Land;
                    if (Lands[I].Name == Lands[J].Name) continue;
                    const long double Depth = OverlapDepth(Shapes[I], Shapes[J]);
                    if (Depth == 0) continue;
                    const std::string Layer = SharedCopper(Lands[I].Layer, Lands[J].Layer);
                    if (Layer.empty()) continue;
                    const bool Grazes = Depth <= std::min(Width(Lands[I]), Width(Lands[J])) / 10;
                    TLandFault Fault{eLandFault_Overlap, Lands[J].Name, Lands[I].Name, Layer, Depth, Grazes};
                    if (!Grazes) return Fault;
                    if (!Grazing) Grazing = Fault;
                }
                const auto Added = static_cast<int32_t>(Entries.size());
                Entries.push_back({I, -1});
                if (Bucket.Last >= 0)
                    Entries[static_cast<size_t>(Bucket.Last)].Next = Added;
                else
                    Bucket.First = Added;
                Bucket.Last = Added;
            }
    }
    return Grazing;
}

// Casts primitives to the interface T. A cast from the primitive interface walks the object's whole
// class graph, while a footprint's lands are nearly all of one class: the first cast of a class
// finds where its T lies from its primitive interface, and the others of that class are moved by
// as much.
template <class T>
class TPrimitiveCast {
public:
    host::HostRef<T> operator()(const host::HostRef<host::IPCB_Primitive>& Primitive) {
        host::IPCB_Primitive* From = Primitive.Get();
        if (!From) return {};
        const std::type_info& Class = typeid(*From);
        T* To = nullptr;
        if (&Class == FClass) {
            To = reinterpret_cast<T*>(reinterpret_cast<char*>(From) + FOffset);
        } else {
            To = dynamic_cast<T*>(From);
            if (!To) return {};
            FClass = &Class;
            FOffset = reinterpret_cast<char*>(To) - reinterpret_cast<char*>(From);
        }
        return host::HostRef<T>(std::shared_ptr<T>(Primitive.Shared(), To));
    }

private:
    const std::type_info* FClass = nullptr;
    std::ptrdiff_t FOffset = 0;
};

std::string Quote(const std::string& Text) { return "\"" + Text + "\""; }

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

std::optional<TLandFault> FindLandFault(std::span<const TDrawnLand> Lands,
                                        const std::optional<TCourtyardBox>& Courtyard) {
    TScratch& Work = Scratch();
    std::vector<TLandShape>& Shapes = Work.Shapes;
    if (Shapes.size() < Lands.size()) Shapes.resize(Lands.size());
    std::vector<size_t>& Copper = Work.Copper;
    Copper.clear();
    for (size_t I = 0; I < Lands.size(); ++I) {
        ShapeOf(Lands[I], Shapes[I]);
        if (IsCopper(Lands[I].Layer)) Copper.push_back(I);
    }
    if (Courtyard)
        for (const size_t I : Copper) {
            const TLandShape& S = Shapes[I];
            if (S.Left < Courtyard->Left - cTouching || S.Right > Courtyard->Right + cTouching ||
                S.Bottom < Courtyard->Bottom - cTouching || S.Top > Courtyard->Top + cTouching)
                return TLandFault{eLandFault_PastCourtyard, Lands[I].Name, {}, {}, 0, false};
        }
    return FindOverlap(Lands, Work);
}

std::optional<TLandFault> FindDrawnLandFault(const host::HostRef<host::IPCB_LibComponent>& Component,
                                             std::optional<TV7_Layer> CourtyardLayer) {
    std::vector<TDrawnLand>& Lands = Scratch().Lands;
    Lands.clear();
    std::optional<TCourtyardBox> Courtyard;
    const auto Take = [&](long double X1, long double Y1, long double X2, long double Y2) {
        if (!Courtyard) Courtyard = TCourtyardBox{X1, Y1, X1, Y1};
        Courtyard->Left = std::min({Courtyard->Left, X1, X2});
        Courtyard->Right = std::max({Courtyard->Right, X1, X2});
        Courtyard->Bottom = std::min({Courtyard->Bottom, Y1, Y2});
        Courtyard->Top = std::max({Courtyard->Top, Y1, Y2});
    };
    // A footprint's lands share their sizes and rows: a small table of coordinates already
    // converted saves most of the conversions, each a few x87 divisions.
    struct TConverted {
        int32_t Coord = 0;
        long double Millimetres = 0;
    };
    std::array<TConverted, 64> Converted{};
    const auto MM = [&Converted](int32_t Coord) -> long double {
        TConverted& Slot = Converted[static_cast<uint32_t>(Coord) * 0x9E3779B1U >> 26];
        if (Slot.Coord != Coord) Slot = {Coord, CoordToMM(Coord)};  // 0 is 0 mm, as the slots start
        return Slot.Millimetres;
    };
    TPrimitiveCast<host::IPCB_Pad> AsPad;
    TPrimitiveCast<host::IPCB_Track> AsTrack;
    TPrimitiveCast<host::IPCB_Arc> AsArc;
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) {
        // Kind and layer before any cast: a cast to an interface the primitive lacks walks its
        // whole class graph, and most primitives are neither lands nor courtyard lines.
        const host::TObjectId Kind = P->GetState_ObjectId();
        if (Kind == host::ePadObject) {
            if (const auto Pad = AsPad(P))
                Lands.push_back(
                    {Pad->GetState_Name(), MM(Pad->GetState_XLocation()), MM(Pad->GetState_YLocation()),
                     MM(Pad->GetState_TopXSize()), MM(Pad->GetState_TopYSize()), Pad->GetState_Rotation(),
                     Pad->GetState_TopShape(), MM(Pad->GetState_HoleSize()), Pad->GetState_V7Layer()});
        } else if ((Kind != host::eTrackObject && Kind != host::eArcObject) ||
                   P->GetState_V7Layer() != CourtyardLayer) {
            continue;
        } else if (const auto Track = AsTrack(P)) {
            Take(MM(Track->GetState_X1()), MM(Track->GetState_Y1()), MM(Track->GetState_X2()),
                 MM(Track->GetState_Y2()));
        } else if (const auto Arc = AsArc(P)) {
            const long double X = MM(Arc->GetState_CenterX()), Y = MM(Arc->GetState_CenterY());
            const long double R = MM(Arc->GetState_Radius());
            Take(X - R, Y - R, X + R, Y + R);
        }
    }
    Component->GroupIterator_Destroy(Iterator);
    return FindLandFault(Lands, Courtyard);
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
    return Columns;
}

std::string LandFaultText(const TLandFault& Fault, const TLandColumns& Columns) {
    std::string Text;
    const std::string* Names = nullptr;
    switch (Fault.Kind) {
        case eLandFault_PastCourtyard:
            Text = "its land " + Quote(Fault.Land) + " reaches past its courtyard";
            Names = &Columns.Courtyard;
            break;
        case eLandFault_Overlap:
            Text = "its lands " + Quote(Fault.Land) + " and " + Quote(Fault.OtherLand) + " overlap" +
                   (Fault.Grazing ? " by " + FormatFixed(Fault.Depth, 3) + " mm" : std::string()) + " on " +
                   Fault.Layer;
            Names = &Columns.Spacing;
            break;
    }
    if (!Names->empty()) Text += " (columns " + *Names + ")";
    return Text;
}

}  // namespace tessaly
