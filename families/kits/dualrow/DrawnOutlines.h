// What a drawing shows that its values do not say: an assembly outline or a 3D body reaching past
// the courtyard, silkscreen lying on the copper of a land. Such a footprint can still be placed and
// soldered: it is written, with a warning that says what is wrong with it and which of the row's
// columns made it so. Lengths in millimetres.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/Coordinates.h"
#include "core/FieldText.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Layers.h"
#include "core/base/TextUtil.h"
#include "host/api/Pcb.h"

namespace tessaly {

namespace drawn_outlines {

// Lines closer than this are drawn on each other; less is the host's rounding.
inline constexpr long double cTouching = 1e-4L;

struct TPoint {
    long double X, Y;
};

inline long double PointToSegment(TPoint P, TPoint A, TPoint B) {
    const long double DX = B.X - A.X, DY = B.Y - A.Y;
    const long double Length2 = DX * DX + DY * DY;
    long double T = Length2 > 0 ? ((P.X - A.X) * DX + (P.Y - A.Y) * DY) / Length2 : 0;
    T = std::clamp<long double>(T, 0, 1);
    return std::hypot(P.X - (A.X + T * DX), P.Y - (A.Y + T * DY));
}

inline long double Cross(TPoint O, TPoint A, TPoint B) {
    return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
}

inline bool SegmentsCross(TPoint A, TPoint B, TPoint C, TPoint D) {
    const long double D1 = Cross(C, D, A), D2 = Cross(C, D, B), D3 = Cross(A, B, C), D4 = Cross(A, B, D);
    return ((D1 > 0) != (D2 > 0)) && ((D3 > 0) != (D4 > 0)) && D1 != 0 && D2 != 0 && D3 != 0 && D4 != 0;
}

inline bool Inside(TPoint P, const std::vector<TPoint>& Polygon) {
    bool In = false;
    for (size_t I = 0, J = Polygon.size() - 1; I < Polygon.size(); J = I++) {
        const TPoint& A = Polygon[I];
        const TPoint& B = Polygon[J];
        if ((A.Y > P.Y) != (B.Y > P.Y) && P.X < (B.X - A.X) * (P.Y - A.Y) / (B.Y - A.Y) + A.X) In = !In;
    }
    return In;
}

// How far the segment A..B lies from the area Polygon encloses; 0 where it enters it.
inline long double SegmentToPolygon(TPoint A, TPoint B, const std::vector<TPoint>& Polygon) {
    if (Polygon.size() < 3) return INFINITY;
    if (Inside(A, Polygon) || Inside(B, Polygon)) return 0;
    long double Least = INFINITY;
    for (size_t I = 0, J = Polygon.size() - 1; I < Polygon.size(); J = I++) {
        const TPoint& C = Polygon[J];
        const TPoint& D = Polygon[I];
        if (SegmentsCross(A, B, C, D)) return 0;
        Least = std::min({Least, PointToSegment(A, C, D), PointToSegment(B, C, D), PointToSegment(C, A, B),
                          PointToSegment(D, A, B)});
    }
    return Least;
}

// A pad's copper as the corners of its rectangle, turned by its rotation.
inline std::vector<TPoint> PadCorners(host::IPCB_Pad& Pad) {
    const long double X = CoordToMM(Pad.GetState_XLocation()), Y = CoordToMM(Pad.GetState_YLocation());
    const long double HX = CoordToMM(Pad.GetState_TopXSize()) / 2,
                      HY = CoordToMM(Pad.GetState_TopYSize()) / 2;
    const long double Angle = Pad.GetState_Rotation() * 3.14159265358979323846L / 180;
    const long double C = std::cos(Angle), S = std::sin(Angle);
    std::vector<TPoint> Corners;
    for (const auto& [DX, DY] : {std::pair{-HX, -HY}, {HX, -HY}, {HX, HY}, {-HX, HY}})
        Corners.push_back({X + DX * C - DY * S, Y + DX * S + DY * C});
    return Corners;
}

// The lands named in a warning, in the order of their numbers, the first eight of them and how
// many more: "1", "2" and "3"; "1", "2", ..., "8" and 12 more.
inline std::string ListedLands(std::vector<std::string> Names) {
    const auto Number = [](const std::string& Name) {
        return !Name.empty() && Name.size() < 10 &&
               std::all_of(Name.begin(), Name.end(), [](char C) { return C >= '0' && C <= '9'; });
    };
    std::sort(Names.begin(), Names.end(), [&](const std::string& A, const std::string& B) {
        if (Number(A) && Number(B)) return std::stoll(A) < std::stoll(B);
        return Number(A) != Number(B) ? Number(A) : A < B;
    });
    constexpr size_t cNamed = 8;
    const size_t Named = std::min(Names.size(), cNamed);
    std::string Text;
    for (size_t I = 0; I < Named; ++I)
        Text += (I == 0 ? "" : I + 1 < Named || Named < Names.size() ? ", " : " and ") + Quoted(Names[I]);
    if (Named < Names.size()) Text += " and " + std::to_string(Names.size() - Named) + " more";
    return Text;
}

inline TFieldText WarningText(const TFootprintGenerator& Generator, const std::string& What,
                              std::vector<std::string> Columns) {
    TFieldText Text("The footprint " + Quoted(Generator.FootprintDef()->Footprint) + " was drawn, but " +
                    What);
    if (!Columns.empty())
        Text.Words(" (").Fields(std::move(Columns), TFieldsLead::eColumns, TFieldsJoin::eComma).Words(")");
    return Text;
}

}  // namespace drawn_outlines

// Those of Columns that the row gave, in their order; all of them when it gave none of them.
inline std::vector<std::string> ColumnsTheRowGave(const TFootprintGenerator& Generator,
                                                  const std::vector<std::string>& Columns) {
    std::vector<std::string> Given;
    const auto GaveIt = [&](const TRowValues& Row, const std::string& Column) {
        return Row.FromRow() && Row.Source(Column).has_value();
    };
    for (const std::string& Column : Columns)
        if (GaveIt(Generator.PackageDef()->RowValues, Column) ||
            GaveIt(Generator.FootprintDef()->RowValues, Column))
            Given.push_back(Column);
    return Given.empty() ? Columns : Given;
}

// Whether Outline reaches past Courtyard, either drawn the wrong way round.
inline bool PastCourtyard(const TOutline& Outline, const TOutline& Courtyard) {
    using drawn_outlines::cTouching;
    const auto Low = [](long double A, long double B) { return std::min(A, B); };
    const auto High = [](long double A, long double B) { return std::max(A, B); };
    return Low(Outline.Left, Outline.Right) < Low(Courtyard.Left, Courtyard.Right) - cTouching ||
           High(Outline.Left, Outline.Right) > High(Courtyard.Left, Courtyard.Right) + cTouching ||
           Low(Outline.Bottom, Outline.Top) < Low(Courtyard.Bottom, Courtyard.Top) - cTouching ||
           High(Outline.Bottom, Outline.Top) > High(Courtyard.Bottom, Courtyard.Top) + cTouching;
}

// Warns of silkscreen drawn on the copper of the top layer: a line or an arc of the top overlay
// that reaches onto a pad or a copper region. Columns are those that sized and placed the
// silkscreen.
inline void WarnSilkscreenOnLands(TFootprintGenerator& Generator,
                                  const host::HostRef<host::IPCB_LibComponent>& Component,
                                  const std::vector<std::string>& Columns) {
    using namespace drawn_outlines;
    struct TCopper {
        std::string Name;  // empty for a region
        std::vector<TPoint> Outline;
    };
    struct TLine {
        TPoint A, B;
        long double HalfWidth;
    };
    std::vector<TCopper> Copper;
    std::vector<TLine> Lines;
    const TV7_Layer Top = ToV7Layer(eV6_TopLayer), Overlay = ToV7Layer(eV6_TopOverlay);
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) {
        const host::TObjectId Kind = P->GetState_ObjectId();
        const TV7_Layer Layer = P->GetState_V7Layer();
        if (Kind == host::ePadObject && Layer == Top) {
            if (auto* Pad = dynamic_cast<host::IPCB_Pad*>(P.Get()))
                Copper.push_back({Pad->GetState_Name(), PadCorners(*Pad)});
        } else if (Kind == host::eRegionObject && Layer == Top) {
            if (auto* Region = dynamic_cast<host::IPCB_Region*>(P.Get())) {
                TCopper Area;
                const auto Contour = Region->GetOutlineContour();
                for (int32_t I = 0; Contour && I < Contour->GetState_Count(); ++I)
                    Area.Outline.push_back(
                        {CoordToMM(Contour->GetState_PointX(I)), CoordToMM(Contour->GetState_PointY(I))});
                Copper.push_back(std::move(Area));
            }
        } else if (Kind == host::eTrackObject && Layer == Overlay) {
            if (auto* Track = dynamic_cast<host::IPCB_Track*>(P.Get()))
                Lines.push_back({{CoordToMM(Track->GetState_X1()), CoordToMM(Track->GetState_Y1())},
                                 {CoordToMM(Track->GetState_X2()), CoordToMM(Track->GetState_Y2())},
                                 CoordToMM(Track->GetState_Width()) / 2});
        } else if (Kind == host::eArcObject && Layer == Overlay) {
            // An arc as the chords of every tenth of a turn and less.
            if (auto* Arc = dynamic_cast<host::IPCB_Arc*>(P.Get())) {
                const long double CX = CoordToMM(Arc->GetState_CenterX()),
                                  CY = CoordToMM(Arc->GetState_CenterY());
                const long double R = CoordToMM(Arc->GetState_Radius());
                const long double HalfWidth = CoordToMM(Arc->GetState_LineWidth()) / 2;
                long double Start = Arc->GetState_StartAngle(), End = Arc->GetState_EndAngle();
                if (End <= Start) End += 360;
                const int Steps = std::max(1, static_cast<int>(std::ceil((End - Start) / 10)));
                const auto At = [&](int Step) {
                    const long double A =
                        (Start + (End - Start) * Step / Steps) * 3.14159265358979323846L / 180;
                    return TPoint{CX + R * std::cos(A), CY + R * std::sin(A)};
                };
                for (int Step = 0; Step < Steps; ++Step) Lines.push_back({At(Step), At(Step + 1), HalfWidth});
                // A dot's line fills it to its centre.
                if (!(HalfWidth < R)) Lines.push_back({{CX, CY}, {CX, CY}, R + HalfWidth});
            }
        }
    }
    Component->GroupIterator_Destroy(Iterator);

    std::vector<std::string> Lands;
    bool OnCopper = false;
    for (const TCopper& Area : Copper)
        for (const TLine& Line : Lines)
            if (SegmentToPolygon(Line.A, Line.B, Area.Outline) < Line.HalfWidth - cTouching) {
                OnCopper = true;
                if (!Area.Name.empty() && std::find(Lands.begin(), Lands.end(), Area.Name) == Lands.end())
                    Lands.push_back(Area.Name);
                break;
            }
    if (!OnCopper) return;
    const std::string Where =
        Lands.empty() ? "its copper" : (Lands.size() == 1 ? "its land " : "its lands ") + ListedLands(Lands);
    Generator.AddWarning(
        WarningText(Generator, "its silkscreen lies on " + Where, ColumnsTheRowGave(Generator, Columns)), 0);
}

// The checks above for a footprint whose courtyard, assembly outline and 3D body are the
// rectangles given, each checked where the footprint record draws it: the outlines past the
// courtyard named by OutlineColumns (and the courtyard's own columns where the row gave it), the
// silkscreen on copper by the silkscreen's columns where the row gave it.
inline void WarnDrawnOutlineFaults(TFootprintGenerator& Generator,
                                   const host::HostRef<host::IPCB_LibComponent>& Component,
                                   const TOutline& Courtyard, const TOutline& Assembly, const TOutline& Body,
                                   std::vector<std::string> OutlineColumns) {
    const TFootprintDefinition& Fp = *Generator.FootprintDef();
    if (Fp.CourtyardEnabled) {
        const bool AssemblyPast = Fp.AssemblyEnabled && PastCourtyard(Assembly, Courtyard);
        const bool BodyPast = Fp.ComponentBodyEnabled && PastCourtyard(Body, Courtyard);
        if (AssemblyPast || BodyPast) {
            // The courtyard's own columns, or those of the span and excess it is drawn round, where the row
            // gave them.
            for (const char* Column : Fp.CourtyardGiven ? std::vector<const char*>{"V1", "V2"}
                                                        : std::vector<const char*>{"Z", "CYExcess"})
                if (Generator.PackageDef()->RowValues.Source(Column) ||
                    Generator.FootprintDef()->RowValues.Source(Column))
                    OutlineColumns.emplace_back(Column);
            Generator.AddWarning(
                drawn_outlines::WarningText(Generator,
                                            AssemblyPast && BodyPast
                                                ? "its assembly outline and 3D body reach past its courtyard"
                                            : AssemblyPast ? "its assembly outline reaches past its courtyard"
                                                           : "its 3D body reaches past its courtyard",
                                            ColumnsTheRowGave(Generator, OutlineColumns)),
                0);
        }
    }
    WarnSilkscreenOnLands(
        Generator, Component,
        Fp.SilkscreenGiven ? std::vector<std::string>{"R1", "R2"} : std::vector<std::string>{});
}

// WarnDrawnOutlineFaults for a footprint whose courtyard, assembly outline and 3D body are all
// centred on (CX, CY), sized by the footprint record: V1 x V2, A x B and the body's width x length.
inline void WarnCentredOutlineFaults(TFootprintGenerator& Generator,
                                     const host::HostRef<host::IPCB_LibComponent>& Component, long double CX,
                                     long double CY, std::vector<std::string> OutlineColumns) {
    const TFootprintDefinition& Fp = *Generator.FootprintDef();
    WarnDrawnOutlineFaults(Generator, Component, CentredOutline(CX, CY, Fp.V1ref, Fp.V2ref),
                           CentredOutline(CX, CY, Fp.Aref, Fp.Bref),
                           CentredOutline(CX, CY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength),
                           std::move(OutlineColumns));
}

}  // namespace tessaly
