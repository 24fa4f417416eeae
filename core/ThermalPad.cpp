#include "core/ThermalPad.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/FamilyChecks.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

namespace {

// Paste windows leave this much of the pad free in each direction (half of it at each edge).
constexpr long double cPasteMargin = 0.2L;
constexpr long double cDefaultFillGap = 0.2L;
constexpr long double cDefaultPasteWindow = 1.1L;

// Refuses a grid that no thermal pad needs; Fields names where its counts came from.
void CheckGridSize(long double CountX, long double CountY, const std::string& What,
                   const std::string& Fields) {
    const long double Items = CountX * CountY;
    if (!std::isfinite(Items) || Items > static_cast<long double>(cMaxThermalGridItems))
        throw std::out_of_range("The thermal pad's " + What + " of " + FloatToStr(CountX) + " by " +
                                FloatToStr(CountY) + " is too large (fields " + Fields + ")");
}

// Rows from the top, vias from the left within a row.
void DrawViaGrid(const HostRef<host::IPCB_LibComponent>& Component, long double OriginX, long double OriginY,
                 long double CountX, long double CountY, long double PitchX, long double PitchY,
                 const std::string& Fields) {
    CheckGridSize(CountX, CountY, "via grid", Fields);
    const auto CX = static_cast<int64_t>(CountX);
    const auto CY = static_cast<int64_t>(CountY);
    for (int64_t Row = 0; Row < CY; ++Row) {
        const long double Y = OriginY + (CountY - 1) * PitchY / 2 - Row * PitchY;
        for (int64_t Column = 0; Column < CX; ++Column) {
            const long double X = OriginX - (CountX - 1) * PitchX / 2 + Column * PitchX;
            CreateViaInComponent(Component, false, false, X, Y, cThermalViaSize, eV6_MultiLayer,
                                 cThermalViaHoleSize);
        }
    }
}

// Columns from the left, windows from the top within a column; each fill from its top-left to
// its bottom-right corner.
void DrawWindowGrid(const HostRef<host::IPCB_LibComponent>& Component, long double OriginX,
                    long double OriginY, long double CountX, long double CountY, long double SizeX,
                    long double SizeY, long double Gap) {
    if (!(CountX > 0 && CountY > 0)) return;
    CheckGridSize(CountX, CountY, "paste window grid",
                  "FillCountE, FillCountD, X2_Paste, Y2_Paste, Fill_Gap");
    const long double TotalX = CountX * SizeX + (CountX - 1) * Gap;
    const long double TotalY = CountY * SizeY + (CountY - 1) * Gap;
    const auto NX = static_cast<int64_t>(CountX);
    const auto NY = static_cast<int64_t>(CountY);
    for (int64_t Column = 0; Column < NX; ++Column) {
        const long double X1 = OriginX - TotalX / 2 + Column * (SizeX + Gap);
        for (int64_t Row = 0; Row < NY; ++Row) {
            const long double Y1 = OriginY + TotalY / 2 - Row * (SizeY + Gap);
            HostRef<host::IPCB_Fill> Fill;
            CreateFillInComponent(Component, eV6_TopPaste, Fill, X1, Y1, X1 + SizeX, Y1 - SizeY);
        }
    }
}

// The window size that spreads Count windows with gaps Gap over Extent less the margin.
long double WindowSize(long double Extent, long double Gap, long double Count) {
    return (Extent + Gap - cPasteMargin - Count * Gap) / Count;
}

void DrawStandardMode(TFootprintGenerator& Generator, const HostRef<host::IPCB_LibComponent>& Component,
                      const std::string& PadName, long double PadX, long double PadY) {
    const long double CX = TruncToGrid((PadX + 0.46L) / cThermalViaPitch, 1);
    const long double CY = TruncToGrid((PadY + 0.46L) / cThermalViaPitch, 1);
    if (PadX <= DrawnThermalLandSize(false) || PadY <= DrawnThermalLandSize(false)) return;
    HostRef<host::IPCB_Pad> Pad;
    CreatePadInComponent(Component, host::eRectangular, eV6_TopLayer, Generator.OriginX(),
                         Generator.OriginY(), PadX, PadY, 0, PadName, 0, Pad);
    // A single row or column of vias is never drawn.
    if (CX > 1 && CY > 1)
        DrawViaGrid(Component, Generator.OriginX(), Generator.OriginY(), CX, CY, cThermalViaPitch,
                    cThermalViaPitch, "E2tref, D2tref");
}

// The definition mode's via grid: the record's pitches, 1.0 where not positive, and counts, as many
// as fit the pad at the pitch where not positive; exchanged with SwapED.
struct TViaGrid {
    long double CountX, CountY, PitchX, PitchY;
};

TViaGrid DefinitionViaGrid(const TFootprintDefinition& FD, long double PadX, long double PadY, bool SwapED) {
    TViaGrid Grid{};
    Grid.CountX = SwapED ? FD.ViaCountD : FD.ViaCountE;
    Grid.CountY = SwapED ? FD.ViaCountE : FD.ViaCountD;
    Grid.PitchX = SwapED ? FD.ViaPitchD : FD.ViaPitchE;
    Grid.PitchY = SwapED ? FD.ViaPitchE : FD.ViaPitchD;
    if (!(Grid.PitchX > 0)) Grid.PitchX = 1.0L;
    if (!(Grid.PitchY > 0)) Grid.PitchY = 1.0L;
    if (!(Grid.CountX > 0)) Grid.CountX = TruncToGrid((PadX + 0.5L) / Grid.PitchX, 1);
    if (!(Grid.CountY > 0)) Grid.CountY = TruncToGrid((PadY + 0.5L) / Grid.PitchY, 1);
    return Grid;
}

// The paste windows' sizes as drawn (none drawn unless both are positive), and whether the pad takes
// the record's mask expansions or keeps the host's own.
struct TPasteWindows {
    long double SizeX, SizeY;
    bool Expansions;
};

// Neither window size given: their sizes spread from the given gap and counts over the pad; with
// nothing given, a grid of windows near the default size on a pad large enough for it, while a
// smaller pad keeps the host's own expansions.
TPasteWindows DrawWindowsOverThePad(TFootprintGenerator& Generator,
                                    const HostRef<host::IPCB_LibComponent>& Component, long double PadX,
                                    long double PadY, long double Gap, long double NX, long double NY) {
    const long double OriginX = Generator.OriginX(), OriginY = Generator.OriginY();
    if (Gap > 0 && NX > 0 && NY > 0) {
        const long double WX = WindowSize(PadX, Gap, NX), WY = WindowSize(PadY, Gap, NY);
        if (WX > 0 && WY > 0)
            DrawWindowGrid(Component, OriginX, OriginY, NX, NY, WX, WY, Gap);
        else  // windows of no or negative size
            Generator.AddError(TFieldText("The paste windows do not fit the thermal pad (")
                                   .Fields({"Fill_Gap", "FillCountE", "FillCountD"}, TFieldsLead::eField,
                                           TFieldsJoin::eComma)
                                   .Words(")"),
                               0);
        return {WX, WY, true};
    }
    if (!(Gap == 0 && NX == 0 && NY == 0)) return {0, 0, true};
    if (!((PadX > 2.6L && PadY > 2.1L) || (PadX > 2.1L && PadY > 2.6L))) return {0, 0, false};
    const long double DefaultNX =
        RoundToGrid((PadX + cDefaultFillGap - cPasteMargin) / (cDefaultPasteWindow + cDefaultFillGap), 1);
    const long double DefaultNY =
        RoundToGrid((PadY + cDefaultFillGap - cPasteMargin) / (cDefaultPasteWindow + cDefaultFillGap), 1);
    const long double WX = WindowSize(PadX, cDefaultFillGap, DefaultNX);
    const long double WY = WindowSize(PadY, cDefaultFillGap, DefaultNY);
    DrawWindowGrid(Component, OriginX, OriginY, DefaultNX, DefaultNY, WX, WY, cDefaultFillGap);
    return {WX, WY, true};
}

// The record's windows: both sizes given, with a count of 1 and the default gap where those are 0;
// one size alone is refused; neither, see DrawWindowsOverThePad.
TPasteWindows DrawPasteWindows(TFootprintGenerator& Generator,
                               const HostRef<host::IPCB_LibComponent>& Component, long double PadX,
                               long double PadY, bool SwapED) {
    const TFootprintDefinition& FD = *Generator.FootprintDef();
    const long double WX = FD.X2_Paste;  // the window sizes do not follow SwapED
    const long double WY = FD.Y2_Paste;
    long double Gap = FD.Fill_Gap;
    long double NX = SwapED ? FD.FillCountD : FD.FillCountE;
    long double NY = SwapED ? FD.FillCountE : FD.FillCountD;
    if (WX > 0 && WY > 0) {
        if (NX == 0) NX = 1;
        if (NY == 0) NY = 1;
        if (Gap == 0) Gap = cDefaultFillGap;
        DrawWindowGrid(Component, Generator.OriginX(), Generator.OriginY(), NX, NY, WX, WY, Gap);
    } else if ((WX == 0) != (WY == 0)) {
        if (WX == 0) Generator.AddError(InvalidQuantity("0", "X2_Paste"), 0);
        if (WY == 0) Generator.AddError(InvalidQuantity("0", "Y2_Paste"), 0);
    } else if (WX == 0 && WY == 0) {
        return DrawWindowsOverThePad(Generator, Component, PadX, PadY, Gap, NX, NY);
    }
    return {WX, WY, true};
}

void DrawDefinitionMode(TFootprintGenerator& Generator, const HostRef<host::IPCB_LibComponent>& Component,
                        const std::string& PadName, long double PadX, long double PadY, bool SwapED) {
    const TFootprintDefinition& FD = *Generator.FootprintDef();
    const TViaGrid Vias = DefinitionViaGrid(FD, PadX, PadY, SwapED);
    if (PadX <= DrawnThermalLandSize(true) || PadY <= DrawnThermalLandSize(true)) return;
    // Sizes given the other way round and turned by 90 degrees: PadX across X, PadY along Y.
    HostRef<host::IPCB_Pad> Pad;
    CreatePadInComponent(Component, host::eRectangular, eV6_TopLayer, Generator.OriginX(),
                         Generator.OriginY(), PadY, PadX, 90, PadName, 0, Pad);
    const TPasteWindows Windows = DrawPasteWindows(Generator, Component, PadX, PadY, SwapED);
    if (Windows.Expansions) {
        // Where windows are drawn and the record gives no paste expansion, the pad's own opening shrinks
        // away.
        const bool Drawn = Windows.SizeX > 0 && Windows.SizeY > 0;
        SetPadMaskExpansions(Pad, FD.X2Y2_Solder, Drawn && FD.X2Y2_Paste == 0 ? -PadX / 2 : FD.X2Y2_Paste);
    }
    if (Vias.CountX > 1 && Vias.CountY > 1)
        DrawViaGrid(Component, Generator.OriginX(), Generator.OriginY(), Vias.CountX, Vias.CountY,
                    Vias.PitchX, Vias.PitchY, "ViaCountE, ViaCountD, ViaPitchE, ViaPitchD");
}

}  // namespace

void GenerateThermalPad(TFootprintGenerator& Generator, const HostRef<host::IPCB_LibComponent>& Component,
                        int32_t PadNumber, bool SwapED, bool UseDefinitionSettings) {
    if (!Generator.PackageDef()->ThermalPadExists) return;
    const TFootprintDefinition& FD = *Generator.FootprintDef();
    const long double PadX = SwapED ? FD.D2tref : FD.E2tref;  // across X
    const long double PadY = SwapED ? FD.E2tref : FD.D2tref;  // along Y
    const std::string PadName = std::to_string(PadNumber);
    if (UseDefinitionSettings)
        DrawDefinitionMode(Generator, Component, PadName, PadX, PadY, SwapED);
    else
        DrawStandardMode(Generator, Component, PadName, PadX, PadY);
    const long double Least = DrawnThermalLandSize(UseDefinitionSettings);
    if (Generator.ThermalLand() != TFootprintGenerator::eThermalLand_MissingTold)
        Generator.SetThermalLand(PadX > Least && PadY > Least ? TFootprintGenerator::eThermalLand_Drawn
                                                              : TFootprintGenerator::eThermalLand_Missing);
}

long double DrawnThermalLandSize(bool UseDefinitionSettings) { return UseDefinitionSettings ? 0.001L : 0; }

bool ThermalLandOfNoSize(TFootprintGenerator& Generator, bool UseDefinitionSettings) {
    const TFootprintDefinition& FD = *Generator.FootprintDef();
    const long double Least = DrawnThermalLandSize(UseDefinitionSettings);
    return Generator.PackageDef()->ThermalPadExists && !(FD.E2tref > Least && FD.D2tref > Least);
}

void WarnThermalPadOfNoSize(TFootprintGenerator& Generator, std::vector<std::string> Columns,
                            const std::string& Cause, bool UseDefinitionSettings) {
    if (!ThermalLandOfNoSize(Generator, UseDefinitionSettings)) return;
    TFieldText Text("The thermal pad of ");
    Text.Fields(std::move(Columns), TFieldsLead::eField, TFieldsJoin::eAnd)
        .Words(" " + Cause + ": the footprint has no thermal pad, although its name counts one");
    Generator.AddWarning(Text, cMessageID_CalculationProblem);
    Generator.SetThermalLand(TFootprintGenerator::eThermalLand_MissingTold);
}

}  // namespace tessaly
