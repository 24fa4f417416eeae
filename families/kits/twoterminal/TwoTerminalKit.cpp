#include "families/kits/twoterminal/TwoTerminalKit.h"

#include <algorithm>
#include <cmath>

#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

// ---- Rounding ----

long double RoundToLandGrid(long double Value, const TLandGrid& Grid) {
    return Grid.Rounding == eLandRounding_HalfEven ? RoundToGridHalfEven(Value, Grid.Grid)
                                                   : RoundToGrid(Value, Grid.Grid);
}

// ---- Names and descriptions ----

std::string TenthsToStr(long double Millimetres) {
    // Snapped to millionths of a tenth first, so that a mean whose decimal value is a half counts as
    // one whatever side of it its binary value fell on: 1.65 gives 16 from any ranges.
    const long double Tenths = std::nearbyint(Millimetres * 10 * 1e6L) / 1e6L;
    std::string Text = IntToStr(Round(Tenths));
    if (Text.size() < 2) Text.insert(0, "0");
    return Text;
}

std::string TwoTerminalName(const std::string& Prefix, long double Length, long double Width,
                            long double Height, const std::string& Letter) {
    return Prefix + TenthsToStr(Length) + TenthsToStr(Width) + "X" + TenthsToStr(Height) + Letter;
}

std::string TwoTerminalDescription(const std::string& TypeText, int32_t Leads, long double Length,
                                   long double Width, int32_t DensityLevel) {
    return TypeText + ", " + IntToStr(Leads) + "-Leads, Body " + FormatFixed(Length, 2) + "x" +
           FormatFixed(Width, 2) + "mm, " + std::string(DensityLevelNames[static_cast<size_t>(DensityLevel)]);
}

// ---- Drawing ----

void PlaceTwoTerminalLands(const HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                           long double C, long double X, long double Y, long double CentreY) {
    HostRef<host::IPCB_Pad> Pad;
    CreatePadInComponent(Component, Shape, eV6_TopLayer, 0, CentreY, X, Y, 90, "1", 0, Pad);
    CreatePadInComponent(Component, Shape, eV6_TopLayer, C, CentreY, X, Y, 90, "2", 0, Pad);
}

void DrawTwoTerminalCourtyard(const HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double CX, long double CY) {
    if (!Footprint.CourtyardEnabled) return;
    const TOutline V = CentredOutline(CX, CY, Footprint.V1ref, Footprint.V2ref);
    CreateRectangleInComponent(Component, Footprint.CourtyardLayer, V.Left, V.Top, V.Right, V.Bottom,
                               Footprint.CourtyardWidth);
    // A small part's cross stays inside its body.
    const long double Cross = std::min({1.0L, Footprint.Aref, Footprint.Bref});
    CreateCrossInComponent(Component, Footprint.CourtyardLayer, CX, CY, Cross, 0.1L);
}

void DrawAssemblyPolarityBand(const HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double CX, long double CY,
                              const std::string& Polarity) {
    if (!Footprint.AssemblyEnabled || (Polarity != "1" && Polarity != "2")) return;
    const TOutline A = CentredOutline(CX, CY, Footprint.Aref, Footprint.Bref);
    const long double Band = 0.1345L * Footprint.Aref;
    HostRef<host::IPCB_Fill> Fill;
    if (Polarity == "1")
        CreateFillInComponent(Component, Footprint.AssemblyLayer, Fill, A.Left, A.Top, A.Left + Band,
                              A.Bottom);
    else
        CreateFillInComponent(Component, Footprint.AssemblyLayer, Fill, A.Right, A.Top, A.Right - Band,
                              A.Bottom);
}

}  // namespace tessaly
