/*
 * Shared helpers for the two-terminal families. They round land values to a grid using each
 * family's rounding mode. They build the package column lists that land faults name, and report
 * calculated land values that cannot be drawn. They build the name and description text, and draw
 * the pads, courtyard, assembly band, silkscreen outline and polarity marks through the host's
 * create calls. DrawOutlineAndPolarityDot draws the outline's sides first; whether they exist
 * decides how the ends and the dot are drawn.
 */
#include "families/kits/twoterminal/TwoTerminalKit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/Pin1Markers.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

// ---- Rounding ----

long double RoundToLandGrid(long double Value, const TLandGrid& Grid) {
    // Only eLandRounding_HalfEven takes the half-even path; any other value rounds halves away
    // from zero.
    return Grid.Rounding == eLandRounding_HalfEven ? RoundToGridHalfEven(Value, Grid.Grid)
                                                   : RoundToGrid(Value, Grid.Grid);
}

// ---- Land columns ----

namespace {

// Names joined as a list of columns, each once, in order.
std::string ColumnList(std::initializer_list<const std::vector<std::string>*> Lists) {
    // The linear search keeps each name's first position. For example, Spans {"L","Z"} followed by
    // {"Z","G","Y","C"} gives L, Z, G, Y, C.
    std::vector<std::string> Names;
    for (const std::vector<std::string>* List : Lists)
        for (const std::string& Name : *List)
            if (std::find(Names.begin(), Names.end(), Name) == Names.end()) Names.push_back(Name);
    return JoinedNames(Names, TFieldsJoin::eComma);
}

}  // namespace

TLandColumns TwoTerminalLandColumns(const TTwoTerminalLandSources& Sources, TLandsPast Past) {
    static const std::vector<std::string> AlongTheAxis = {"Z", "G", "Y", "C"};
    static const std::vector<std::string> AcrossTheAxis = {"X"};
    static const std::vector<std::string> None;
    // The courtyard's length along the axis, its width across it, and its excess both ways.
    static const std::vector<std::string> CourtyardAlong = {"V1"}, CourtyardAcross = {"V2"};
    static const std::vector<std::string> Excess = {"CYExcess"};
    static const std::vector<std::string> Silkscreen = {"R1", "R2"};
    // When neither flag is set (nothing reaches past the courtyard, so a body or outline does),
    // both become true and every direction is named. {true,false} names only the columns along the
    // axis.
    const bool Along = Past.Along || !Past.Across, Across = Past.Across || !Past.Along;
    // The three lists are: overlapping lands (spans plus the axis columns), a land past the
    // courtyard (by direction, with CYExcess always listed), and silkscreen over copper (every
    // source plus R1 and R2).
    return {ColumnList({&Sources.Spans, &AlongTheAxis}),
            ColumnList({Along ? &Sources.Spans : &None, Along ? &Sources.BodyAlong : &None,
                        Along ? &AlongTheAxis : &None, Across ? &Sources.Width : &None,
                        Across ? &Sources.BodyAcross : &None, Across ? &AcrossTheAxis : &None,
                        Along ? &CourtyardAlong : &None, Across ? &CourtyardAcross : &None, &Excess}),
            ColumnList({&Sources.Spans, &Sources.BodyAlong, &AlongTheAxis, &Sources.Width,
                        &Sources.BodyAcross, &AcrossTheAxis, &Silkscreen})};
}

std::vector<std::string> ColumnsGiven(const TPackageDefinition& Package,
                                      const TFootprintDefinition& Footprint,
                                      const std::vector<std::string>& Columns) {
    std::vector<std::string> Given;
    for (const std::string& Column : Columns) {
        // When the package record was not filled from a row, every column counts as given;
        // otherwise a column counts only when either record's row values have a source for it.
        const bool RowGave = !Package.RowValues.FromRow() || Package.RowValues.Source(Column).has_value() ||
                             Footprint.RowValues.Source(Column).has_value();
        if (RowGave && std::find(Given.begin(), Given.end(), Column) == Given.end()) Given.push_back(Column);
    }
    return Given;
}

bool CalculatedLandValue(TFamilyGeneratorBase& Generator, bool Drawable, std::string_view What,
                         long double Value, const std::vector<std::string>& From) {
    // A drawable value returns true at once and raises no error.
    if (Drawable) return true;
    const TPackageDefinition& Package = *Generator.PackageDef();
    // The error is held back only for row-filled records whose input was already judged
    // implausible or whose calculation was refused.
    if (!Package.RowValues.FromRow() || !(Generator.ImplausibleInput() || Generator.CalculationRefused()))
        Generator.AddError(TFieldText("its land " + std::string(What) + " comes out " +
                                      LengthNumberText(Value) + ", which cannot be drawn")
                               .Columns(ColumnsGiven(Package, *Generator.FootprintDef(), From)),
                           0);
    // The result is false even when the error was held back, so the caller still fails the check.
    return false;
}

// ---- Names and descriptions ----

std::string TenthsToStr(long double Millimetres) {
    // Snapped to millionths of a tenth first, so that a mean whose decimal value is a half counts as
    // one whatever side of it its binary value fell on: 1.65 gives 16 from any ranges.
    const long double Tenths = std::nearbyint(Millimetres * 10 * 1e6L) / 1e6L;
    // Tenths is already snapped, so rounding sees 16.5 rather than 16.4999... for 1.65.
    std::string Text = IntToStr(Round(Tenths));
    // Only a single character is padded: 0.8 gives "8", then "08". A negative value such as "-3"
    // is already two characters and stays as it is.
    if (Text.size() < 2) Text.insert(0, "0");
    return Text;
}

std::string TwoTerminalName(const std::string& Prefix, long double Length, long double Width,
                            long double Height, const std::string& Letter) {
    // Length and width run together with no separator; only the height follows an X. With 3.2,
    // 1.6, 1.3 the figures read 3216X13.
    return Prefix + TenthsToStr(Length) + TenthsToStr(Width) + "X" + TenthsToStr(Height) + Letter;
}

std::string TwoTerminalDescription(const std::string& TypeText, int32_t Leads, long double Length,
                                   long double Width, int32_t DensityLevel) {
    // DensityLevel indexes DensityLevelNames directly, with no bounds check here.
    return TypeText + ", " + IntToStr(Leads) + "-Leads, Body " + FormatFixed(Length, 2) + "x" +
           FormatFixed(Width, 2) + "mm, " + std::string(DensityLevelNames[static_cast<size_t>(DensityLevel)]);
}

// ---- Drawing ----

void PlaceTwoTerminalLands(const HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                           long double C, long double X, long double Y, long double CentreY) {
    // Pad only serves as the calls' out argument and is not read afterwards.
    HostRef<host::IPCB_Pad> Pad;
    // Both lands share CentreY, the top layer and a 90 degree rotation; only the x position and
    // the designator differ.
    CreatePadInComponent(Component, Shape, eV6_TopLayer, 0, CentreY, X, Y, 90, "1", 0, Pad);
    CreatePadInComponent(Component, Shape, eV6_TopLayer, C, CentreY, X, Y, 90, "2", 0, Pad);
}

void DrawTwoTerminalCourtyard(const HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double CX, long double CY) {
    // A disabled courtyard draws neither the rectangle nor the cross.
    if (!Footprint.CourtyardEnabled) return;
    // V1ref spans x (along the axis) and V2ref spans y, both centred on (CX, CY).
    const TOutline V = CentredOutline(CX, CY, Footprint.V1ref, Footprint.V2ref);
    CreateRectangleInComponent(Component, Footprint.CourtyardLayer, V.Left, V.Top, V.Right, V.Bottom,
                               Footprint.CourtyardWidth);
    // A small part's cross stays inside its body.
    const long double Cross = std::min({1.0L, Footprint.Aref, Footprint.Bref});
    // For a body with Aref 0.6 the cross is 0.6 long; for Aref 3.2 and Bref 1.6 it is 1.0. Its
    // line is 0.1 wide.
    CreateCrossInComponent(Component, Footprint.CourtyardLayer, CX, CY, Cross, 0.1L);
}

void DrawAssemblyPolarityBand(const HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double CX, long double CY,
                              const std::string& Polarity) {
    // Any Polarity other than "1" or "2", such as "" or "0", draws no band.
    if (!Footprint.AssemblyEnabled || (Polarity != "1" && Polarity != "2")) return;
    const TOutline A = CentredOutline(CX, CY, Footprint.Aref, Footprint.Bref);
    // For example, Aref 2.0 gives a band 0.269 wide.
    const long double Band = 0.1345L * Footprint.Aref;
    HostRef<host::IPCB_Fill> Fill;
    // Land 1 sits at the lower x, so its band grows inward from the outline's left edge; land 2's
    // grows inward from the right edge.
    if (Polarity == "1")
        CreateFillInComponent(Component, Footprint.AssemblyLayer, Fill, A.Left, A.Top, A.Left + Band,
                              A.Bottom);
    else
        CreateFillInComponent(Component, Footprint.AssemblyLayer, Fill, A.Right, A.Top, A.Right - Band,
                              A.Bottom);
}

std::optional<TOutline> DrawOutlineSidesAlongAxis(const HostRef<host::IPCB_LibComponent>& Component,
                                                  const TFootprintDefinition& Footprint, long double CX,
                                                  long double CY) {
    // Both sizes must exceed 0.001. Otherwise nullopt is returned, and the caller falls back to
    // the small dot above the lands.
    if (!(Footprint.R1ref > 0.001L && Footprint.R2ref > 0.001L)) return std::nullopt;
    const TOutline S = CentredOutline(CX, CY, Footprint.R1ref, Footprint.R2ref);
    const long double W = Footprint.SilkscreenWidth;
    // Only the top and bottom sides are drawn here; the end segments are drawn by DrawOutlineEnds.
    CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
    CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
    return S;
}

namespace {

// The centre of the polarity dot above land 1 (X1) or land 2 (X2), and its size.
struct TPolarityDot {
    // Radius and Width size the dot's ring; X1, X2 and Y place its centre.
    long double Radius, Width, X1, X2, Y;
};

// The outline's ends stop the dot's gap short of the lands, when that leaves them any length; the dot
// goes beside the outline, over the lands or the outline's top, whichever is higher.
TPolarityDot DrawOutlineEnds(const HostRef<host::IPCB_LibComponent>& Component,
                             const TFootprintDefinition& Footprint, const TLandPair& Lands, const TOutline& S,
                             long double CY) {
    const long double SW = Footprint.SilkscreenWidth;
    TPolarityDot Dot{};
    long double Gap;
    // The last argument is true only when Aref is below 3.4001; DotAboveLands always passes true.
    GetPin1DotDimensions(Dot.Radius, Dot.Width, Gap, Footprint.Aref < 3.4001L);
    // DotOut is how far the ring reaches from its centre: its radius plus half its line width.
    const long double DotOut = Dot.Radius + Dot.Width / 2;
    // YA keeps the segment's line edge Gap away from the land's top edge. With CY 0, X 1.0, Gap
    // 0.2 and SW 0.2, YA is 0.8.
    const long double YA = CY + Lands.X / 2 + Gap + SW / 2;
    // The end segments are drawn only when they would have length; in the example above, S.Top
    // must exceed 0.9.
    if (YA < S.Top - SW / 2) {
        // YB mirrors YA below the lands.
        const long double YB = CY - Lands.X / 2 - Gap - SW / 2;
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Top, S.Left, YA, SW);
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Right, S.Top, S.Right, YA, SW);
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Bottom, S.Left, YB, SW);
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Right, S.Bottom, S.Right, YB, SW);
        Dot.Y = CY + Lands.X / 2 + Gap + DotOut;
    } else {
        // Without end segments, the dot sits above whichever is higher: the outline's top or the
        // lands' top plus the gap.
        Dot.Y = std::max(S.Top + DotOut - SW / 2, CY + Lands.X / 2 + Gap + DotOut);
    }
    // K is the horizontal clearance from the side line's centre to the dot's centre.
    const long double K = SW / 2 + Gap + DotOut;
    // min takes the position further out. That is either K beyond the outline's left side, or
    // flush with land 1's outer end when the land reaches further: Y 1.0 and DotOut 0.2 give -0.3.
    Dot.X1 = std::min(S.Left - K, -Lands.Y / 2 + DotOut);
    // Mirrors X1 at land 2's outer end, x = C + Y/2.
    Dot.X2 = std::max(S.Right + K, Lands.C + Lands.Y / 2 - DotOut);
    return Dot;
}

// The small dot above a land, flush with its outer end.
TPolarityDot DotAboveLands(const TLandPair& Lands, long double CY) {
    TPolarityDot Dot{};
    long double Gap;
    GetPin1DotDimensions(Dot.Radius, Dot.Width, Gap, true);
    const long double DotOut = Dot.Radius + Dot.Width / 2;
    Dot.Y = CY + Lands.X / 2 + Gap + DotOut;
    // The dot's outer edge lines up with land 1's outer end.
    Dot.X1 = -Lands.Y / 2 + DotOut;
    Dot.X2 = Lands.C + Lands.Y / 2 - DotOut;
    return Dot;
}

// This is the same test DrawAssemblyPolarityBand makes inline.
bool MarksALand(const std::string& Polarity) { return Polarity == "1" || Polarity == "2"; }

}  // namespace

void DrawOutlineAndPolarityDot(const HostRef<host::IPCB_LibComponent>& Component,
                               const TFootprintDefinition& Footprint, const TLandPair& Lands, long double CX,
                               long double CY, const std::string& Polarity) {
    const std::optional<TOutline> S = DrawOutlineSidesAlongAxis(Component, Footprint, CX, CY);
    // The ends are drawn even when Polarity marks no land, because the dot position is computed
    // regardless.
    const TPolarityDot Dot =
        S ? DrawOutlineEnds(Component, Footprint, Lands, *S, CY) : DotAboveLands(Lands, CY);
    // The dot is drawn as a full 0 to 360 degree arc.
    if (MarksALand(Polarity))
        CreateArcInComponent(Component, eV6_TopOverlay, Polarity == "1" ? Dot.X1 : Dot.X2, Dot.Y, Dot.Radius,
                             0, 360, Dot.Width);
}

void DrawPolarityBar(const HostRef<host::IPCB_LibComponent>& Component, const TFootprintDefinition& Footprint,
                     const TLandPair& Lands, long double CY, const std::string& Polarity) {
    if (!MarksALand(Polarity)) return;
    const long double SW = Footprint.SilkscreenWidth;
    // The line's inner edge sits 0.2 beyond the land's end. With Y 1.0 and SW 0.2, land 1's bar is
    // at x = -0.8 and land 2's at C + 0.8.
    const long double X =
        Polarity == "1" ? -(Lands.Y / 2 + 0.2L + SW / 2) : Lands.C + Lands.Y / 2 + 0.2L + SW / 2;
    // With X 1.0 and SW 0.2, the track runs from CY+0.4 to CY-0.4, so the line's ends reach the
    // land's edges.
    CreateTrackInComponent(Component, eV6_TopOverlay, X, CY + Lands.X / 2 - SW / 2, X,
                           CY - Lands.X / 2 + SW / 2, SW);
}

}  // namespace tessaly
