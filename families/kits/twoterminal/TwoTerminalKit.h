// What the two-terminal families share: two lands on one axis, for chip, molded-body, MELF,
// wire-wound, electrolytic and flat-lead diode parts. Their calculation chains are one chain: the
// same steps in the same order under the same guards, with the same equations for the spans and the
// lands. TTwoTerminalGenerator runs it; a family answers what it is computed from (LandInputs, its
// fillet goals) and writes the steps its rules make its own: its checks, component tolerances, heel
// spacing, silkscreen and courtyard, and, where they differ, default tolerances and courtyard
// excess. Also the name figures, the description, and the frame of the drawing (the two lands, the
// courtyard with its cross, the assembly polarity band, the silkscreen outline's sides along the
// axis and the polarity dot and bar).
//
//     class TFootprintGenerator_Chip2PinSM
//         : public TTwoTerminalGenerator<TChip2PinSMPackageDefinition, TChip2PinSMFootprintDefinition> {
//         TTwoTerminalInputs LandInputs() override;   // Lmin, CL, JTmin ... and the grids
//         ...
//     };
//
// Lengths are millimetres as long double.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintDrawing.h"
#include "core/Ipc7351.h"
#include "core/base/NumberText.h"
#include "host/api/Pcb.h"

namespace tessaly {

// ---- Rounding ----

// How a family brings a land value to its grid.
enum TLandRounding {
    eLandRounding_Grid,      // RoundToGrid: halves away from zero
    eLandRounding_HalfEven,  // RoundToGridHalfEven: halves to even, no nudge
};

struct TLandGrid {
    long double Grid;
    TLandRounding Rounding = eLandRounding_Grid;
};

long double RoundToLandGrid(long double Value, const TLandGrid& Grid);

// ---- Names and descriptions ----

// A length in whole tenths of a millimetre, halves to even, at least two digits: 1.6 -> "16",
// 0.8 -> "08", 12.7 -> "127", 0.25 -> "02", -0.3 -> "-3". A value within a millionth of a tenth of
// a half is that half, so that binary noise does not decide: the mean of 1.6 and 1.7 gives "16"
// whether the sizes came as doubles or long doubles.
std::string TenthsToStr(long double Millimetres);

// "<Prefix><L><W>X<A><Letter>", each figure in tenths: ("CAPC", 1.6, 0.8, 0.9, "N") -> "CAPC1608X09N".
std::string TwoTerminalName(const std::string& Prefix, long double Length, long double Width,
                            long double Height, const std::string& Letter);

// "<Type>, <Leads>-Leads, Body <L>x<W>mm, <density level's name>", two decimals. The caller has
// checked the level.
std::string TwoTerminalDescription(const std::string& TypeText, int32_t Leads, long double Length,
                                   long double Width, int32_t DensityLevel);

// ---- Drawing ----

// Land "1" centred on (0, CentreY) and land "2" on (C, CentreY) on the top layer, each a pad X wide
// and Y long turned by 90 degrees, so that it runs Y along the axis and X across it.
void PlaceTwoTerminalLands(const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                           long double C, long double X, long double Y, long double CentreY);

// When the footprint record enables it: the courtyard V1ref x V2ref centred on (CX, CY) and its
// centre cross, 1 mm long or the shorter assembly side when that is shorter.
void DrawTwoTerminalCourtyard(const host::HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double CX, long double CY);

// The polarity band of an assembly outline Aref x Bref centred on (CX, CY): a fill across its whole
// height, 0.1345 Aref wide, at the end of pin "1" or "2"; none for any other Polarity. Not drawn
// while the assembly is off.
void DrawAssemblyPolarityBand(const host::HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double CX, long double CY,
                              const std::string& Polarity);

// Two lands X across the axis and Y along it, land "1" centred on x = 0 and land "2" on x = C.
struct TLandPair {
    long double C, X, Y;
};

// When both of its sizes stand (above 0.001): the silkscreen outline R1ref x R2ref centred on
// (CX, CY), of which its two sides along the axis are drawn; else nothing and no outline.
std::optional<TOutline> DrawOutlineSidesAlongAxis(const host::HostRef<host::IPCB_LibComponent>& Component,
                                                  const TFootprintDefinition& Footprint, long double CX,
                                                  long double CY);

// The silkscreen of a body between Lands, centred on (CX, CY), with the dot of land "1" or "2" as
// Polarity says (none for any other). With an outline: its sides along the axis, its ends from the
// corners to the dot's gap and half a line short of the lands' long edges where there is room, the
// dot beside the outline above the marked land, no further in than the land's outer end. Without
// one: the small dot above the marked land, flush with its outer end.
void DrawOutlineAndPolarityDot(const host::HostRef<host::IPCB_LibComponent>& Component,
                               const TFootprintDefinition& Footprint, const TLandPair& Lands, long double CX,
                               long double CY, const std::string& Polarity);

// The silkscreen bar 0.2 outside the outer end of land "1" or "2" as Polarity says (none for any
// other), as long as the land less half a line at either end; the lands centred on y = CY.
void DrawPolarityBar(const host::HostRef<host::IPCB_LibComponent>& Component,
                     const TFootprintDefinition& Footprint, const TLandPair& Lands, long double CY,
                     const std::string& Polarity);

// ---- Pages ----

// The nine pages' texts of a two-terminal family in page order, the family's own where they differ:
// the heel spacing page and the instructions of the component tolerance page.
constexpr std::array<TPageText, 9> TwoTerminalPageTexts(TPageText HeelSpacingPage,
                                                        const char* ToleranceInstructions) {
    return {{
        {"Package Dimensions", "Enter the required package values."},
        HeelSpacingPage,
        cPage_SolderFillets,
        {"Component Tolerances", ToleranceInstructions},
        cPage_IPCTolerances,
        cPage_FootprintDimensions,
        cPage_SilkscreenDimensions,
        cPage_MechanicalInformation,
        cPage_FootprintDescription,
    }};
}

// ---- The chain ----

// What the shared steps of a two-terminal family are computed from; asked afresh by every step, so
// that the fillet goals and tolerances of the moment take part. In this order:
struct TTwoTerminalInputs {
    // Z: the smallest outer terminal span, its tolerance and the goal at the outer ends (the toe
    // goal, or the heel goal where the terminations bend in under the body).
    long double OuterSpanMin, OuterSpanTolerance, OuterGoal;
    // G: the largest inner terminal span (Smax), its tolerance, the goal at the inner ends.
    long double InnerSpanMax, InnerSpanTolerance, InnerGoal;
    // X: the smallest terminal width and its tolerance, with the side goal JSmin.
    long double TerminalWidthMin, TerminalWidthTolerance;
    TLandGrid SpanGrid;  // Z
    TLandGrid LandGrid;  // G, X, Y
    // The assembly outline and the 3D body: the body's largest length along the axis and width
    // across it.
    long double BodyLengthMax, BodyWidthMax;
    TLandGrid OutlineGrid;
};

// The package list columns a family's lands are calculated from, as its chain reads them: named
// where a land is drawn wrong or cannot be drawn, each as the row gave it.
struct TTwoTerminalLandSources {
    // Of the outer and inner spans Z and G, which place the lands along the axis: the body length,
    // the terminations and their goals.
    std::vector<std::string> Spans;
    // Of the land width X across the axis: the terminations' width and the side goal.
    std::vector<std::string> Width;
    // Of the body beside the lands, which sizes the courtyard and the silkscreen with them: along
    // the axis and across it.
    std::vector<std::string> BodyAlong, BodyAcross;
};

// The pairs of bounds the chains of the families of a body length L, terminations T and a width W
// read alike (TFamilyGeneratorBase::PairReadings).
inline constexpr TPairReading cBodyLengthPair{
    "Lmin", "Lmax", TPairReadingKind::eCompared,
    "`Lmin` is read on its own beside the tolerance of L, for the outer land span Z and the heel spacing S"};
inline constexpr TPairReading cTerminationPair{"Tmin", "Tmax", TPairReadingKind::eCompared,
                                               "`Tmax` is read on its own beside the tolerance of T, for the "
                                               "heel spacing S and so the inner land span G"};
// W as the land width's source, or only as the body's size.
inline constexpr TPairReading cTerminalWidthPair{
    "Wmin", "Wmax", TPairReadingKind::eCompared,
    "`Wmin` is read on its own beside the tolerance of W, for the land width X"};
inline constexpr TPairReading cBodyWidthPair{
    "Wmin", "Wmax", TPairReadingKind::eCompared,
    "`Wmax` by itself sizes the body, its outlines and the courtyard; read as its mean for the name and the "
    "description"};

// Where a family's lands reach past its courtyard: along the axis, across it.
struct TLandsPast {
    bool Along = false, Across = false;
};

// The columns a land fault of a family with those sources names: its spans and the land values
// for lands that overlap (they lie on one axis, so the width takes no part); for a land past the
// courtyard, what sizes the lands and the body the way they reach past it (every way, where they
// reach past it none: a body or an outline past it), with the courtyard's own columns; for
// silkscreen over copper, everything that sizes the lands and the body, with the silkscreen's.
TLandColumns TwoTerminalLandColumns(const TTwoTerminalLandSources& Sources, TLandsPast Past);

// The columns of Columns the records' row gave (all of them where no row filled the records), each
// once, in order.
std::vector<std::string> ColumnsGiven(const TPackageDefinition& Package,
                                      const TFootprintDefinition& Footprint,
                                      const std::vector<std::string>& Columns);

// Whether a land value Generator's chain calculated (What: "width" ...) can be drawn (Drawable). When
// it cannot, an error "its land width comes out -0.05, which cannot be drawn" names the columns of
// From the row gave, the row having no column of the value itself; it is not told where the row's
// own values were refused already, which it would only repeat.
bool CalculatedLandValue(TFamilyGeneratorBase& Generator, bool Drawable, std::string_view What,
                         long double Value, const std::vector<std::string>& From);

// TFamilyGenerator with the two-terminal chain. The footprint record names its lands Zmax, Gmin,
// Xmax, Yref and Cref with Given flags of those names, and keeps the letter of the name in a text
// DensityLevel.
template <class TPackage, class TFootprint>
class TTwoTerminalGenerator : public TFamilyGenerator<TPackage, TFootprint> {
public:
    using TFamilyGenerator<TPackage, TFootprint>::TFamilyGenerator;

    // Refused package values (CheckPackageValues) leave the records alone and mark the generator so
    // that it draws nothing. Otherwise, in this order: assembly, component tolerances, heel spacing,
    // a first name and description, heel spacing again, the fillet goals of the package's level, the
    // values from the fillets, component tolerances again, default tolerances, courtyard excess,
    // Z, G, Y, X, C, silkscreen, assembly, courtyard, body, the name and description that stand;
    // the silkscreen is switched on. The values from the fillets come before the tolerances are
    // refreshed; the steps after them compute every value again.
    void CalculateEverything() override {
        if (!this->StartChain(CheckPackageValues())) return;
        Calc_AssemblyValues();
        Calc_CompTolerances();
        Calc_HeelSpacings();
        this->CalculateFootprintName();
        this->CalculateFootprintDescription();
        Calc_HeelSpacings();
        this->GetState_FilletValues(this->PackageDef()->DensityLevel);
        Calc_ValuesFromFillets();
        Calc_CompTolerances();
        this->Calc_DefaultTolerances();
        this->Calc_CourtyardExcess();
        Calc_Zmax();
        Calc_Gmin();
        Calc_Yref();
        Calc_Xmax();
        Calc_Cref();
        Calc_SilkscreenValues();
        Calc_AssemblyValues();
        Calc_CourtyardValues();
        Calc_ComponentBodyValues();
        this->CalculateFootprintName();
        this->CalculateFootprintDescription();
        this->SetSilkscreenEnabled(true);
        this->FinishChain();
    }

    // The two terminals' lands.
    std::optional<TNamedPads> NamedPads() const override { return TNamedPads{.Leads = 2}; }

    // Copies the package values the pattern is drawn with into it: the height. The chain does not
    // copy it; the batch controller calls this once the row is read (ReadTwoTerminalOverrides), the
    // package pages once their values are.
    virtual void AdoptPackageValues() { this->FootprintDef()->SetMaxHeight(this->PackageDef()->Amax); }

    // With the fillet switch on: the family's goals of the level into JTmin, JHmin and JSmin, and
    // the level's letter into the footprint record; with it off, nothing changes (the letter of the
    // last calculation stays). A level outside 0..2 is refused: false, nothing changes.
    bool GetState_FilletValues(int32_t DensityLevel) override {
        TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateFootprintValuesFromFillets) return true;
        if (!TValueChecks(*this).DensityLevel(DensityLevel)) return false;
        const TFilletGoalRow Row = FilletGoals(DensityLevel);
        TPackage& Pkg = *this->PackageDef();
        Pkg.JTmin = Row.Toe;
        Pkg.JHmin = Row.Heel;
        Pkg.JSmin = Row.Side;
        Fp.DensityLevel = DensityLevelLetter(DensityLevel);
        return true;
    }

    // The spans' and land values' columns for lands that overlap, and the sizes' and the body's
    // for a land past the courtyard and silkscreen over copper (TwoTerminalLandColumns): the lands
    // run C + Y along the axis and X across it, the courtyard V1 and V2, both about one centre.
    TLandColumns LandColumns() const override {
        const TFootprint& Fp = *this->FootprintDef();
        return TwoTerminalLandColumns(LandSources(), {Fp.Cref + Fp.Yref > Fp.V1ref, Fp.Xmax > Fp.V2ref});
    }

protected:
    // Not const: where it reads both bounds of a pair, the family reads them through Range or
    // Unordered, as the order of the bounds matters to what is drawn or not.
    virtual TTwoTerminalInputs LandInputs() = 0;
    // The columns the family's lands are calculated from.
    virtual TTwoTerminalLandSources LandSources() const = 0;
    // The family's goals at the level (0..2).
    virtual TFilletGoalRow FilletGoals(int32_t DensityLevel) = 0;
    // Reports every package value the chain cannot work with; true when there is none: the package
    // record's checks (TValueChecks::PackageRecord) and the density level.
    virtual bool CheckPackageValues() {
        const TPackage& Pkg = *this->PackageDef();
        TValueChecks Checks(*this);
        Checks.PackageRecord(Pkg);
        Checks.DensityLevel(Pkg.DensityLevel);
        return Checks.Passed();
    }

    // The family's own steps; each tests its own switch and Given flag first.
    virtual void Calc_CompTolerances() = 0;
    virtual void Calc_HeelSpacings() = 0;
    virtual void Calc_SilkscreenValues() = 0;
    virtual void Calc_CourtyardValues() = 0;

    // With the fillet switch on: Z, G, Y, X, C, silkscreen, courtyard.
    virtual void Calc_ValuesFromFillets() {
        if (!this->FootprintDef()->CalculateFootprintValuesFromFillets) return;
        Calc_Zmax();
        Calc_Gmin();
        Calc_Yref();
        Calc_Xmax();
        Calc_Cref();
        Calc_SilkscreenValues();
        Calc_CourtyardValues();
    }

    // The spans follow the package whenever they are not given, whatever the footprint switch says.
    void Calc_Zmax() {
        TFootprint& Fp = *this->FootprintDef();
        if (Fp.ZmaxGiven) return;
        const TTwoTerminalInputs In = LandInputs();
        const TPackage& Pkg = *this->PackageDef();
        Fp.Zmax = RoundToLandGrid(
            ToeLandSpan(In.OuterSpanMin, In.OuterGoal, In.OuterSpanTolerance, Pkg.F, Pkg.P), In.SpanGrid);
    }
    void Calc_Gmin() {
        TFootprint& Fp = *this->FootprintDef();
        if (Fp.GminGiven) return;
        const TTwoTerminalInputs In = LandInputs();
        const TPackage& Pkg = *this->PackageDef();
        Fp.Gmin = RoundToLandGrid(
            HeelLandSpan(In.InnerSpanMax, In.InnerGoal, In.InnerSpanTolerance, Pkg.F, Pkg.P), In.LandGrid);
    }
    void Calc_Xmax() {
        TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
        const TTwoTerminalInputs In = LandInputs();
        const TPackage& Pkg = *this->PackageDef();
        Fp.Xmax = RoundToLandGrid(
            SideLandWidth(In.TerminalWidthMin, Pkg.JSmin, In.TerminalWidthTolerance, Pkg.F, Pkg.P),
            In.LandGrid);
    }
    void Calc_Yref() {
        TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
        Fp.Yref = RoundToLandGrid((Fp.Zmax - Fp.Gmin) / 2, LandInputs().LandGrid);
    }
    // C is Y + G, not rounded.
    void Calc_Cref() {
        TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
        Fp.Cref = Fp.Yref + Fp.Gmin;
    }
    // A (along the axis) x B (across it): the body's largest sizes on the outline grid.
    void Calc_AssemblyValues() {
        TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
        const TTwoTerminalInputs In = LandInputs();
        Fp.Aref = RoundToLandGrid(In.BodyLengthMax, In.OutlineGrid);
        Fp.Bref = RoundToLandGrid(In.BodyWidthMax, In.OutlineGrid);
    }
    // The body's "width" runs along the axis, its "length" across it: the given assembly outline,
    // else the body's largest sizes on the outline grid.
    void Calc_ComponentBodyValues() {
        TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateComponentBody) return;
        if (Fp.AssemblyGiven) {
            Fp.ComponentBodyWidth = Fp.Aref;
            Fp.ComponentBodyLength = Fp.Bref;
            return;
        }
        const TTwoTerminalInputs In = LandInputs();
        Fp.ComponentBodyWidth = RoundToLandGrid(In.BodyLengthMax, In.OutlineGrid);
        Fp.ComponentBodyLength = RoundToLandGrid(In.BodyWidthMax, In.OutlineGrid);
    }

    // The drawing's frame: the origin at the middle of the lands, (C / 2, -X / 2), land 1 at x = 0
    // and land 2 at x = C, both of Shape, their upper edges on y = 0.
    void PlaceCentredLands(const host::HostRef<host::IPCB_LibComponent>& PcbComp, host::TShape Shape) {
        const TFootprint& Fp = *this->FootprintDef();
        this->SetOriginX(Fp.Cref / 2);
        this->SetOriginY(-Fp.Xmax / 2);
        PlaceTwoTerminalLands(PcbComp, Shape, Fp.Cref, Fp.Xmax, Fp.Yref, -Fp.Xmax / 2);
    }

    // A body outline of no size is not drawn, one below zero would be drawn mirrored: either is a
    // body fault, raised before anything of the body is drawn: "its 3D body has an outline of no
    // length, -1.00" (along the axis), "... of no width, 0.00", "... of no size, 0.00 by 0.00",
    // named by the columns of the side that has none (BodyOutlineColumns of Length and Width).
    void RequireBodyOutline(const char* Length, const char* Width) const {
        const TFootprint& Fp = *this->FootprintDef();
        const bool Along = Fp.ComponentBodyWidth > 0, Across = Fp.ComponentBodyLength > 0;
        if (!Fp.ComponentBodyEnabled || (Along && Across)) return;
        const std::vector<std::string> Sides = BodyOutlineColumns(Length, Width);
        const std::string AlongText = FormatFixed(Fp.ComponentBodyWidth, 2);
        const std::string AcrossText = FormatFixed(Fp.ComponentBodyLength, 2);
        EBodyFault Fault("its 3D body has an outline of " +
                         (Along    ? "no width, " + AcrossText
                          : Across ? "no length, " + AlongText
                                   : "no size, " + AlongText + " by " + AcrossText));
        std::vector<std::string> Columns;
        if (!Along) Columns.push_back(Sides[0]);
        if (!Across) Columns.push_back(Sides[1]);
        Fault.SetColumns(std::move(Columns));
        throw Fault;
    }

    // The columns that size the 3D body's outline: the assembly outline's where the row gives it
    // (the body takes its size), else Length and Width, the package's largest sizes along and
    // across the axis.
    std::vector<std::string> BodyOutlineColumns(const char* Length, const char* Width) const {
        if (this->FootprintDef()->AssemblyGiven) return {"A", "B"};
        return {Length, Width};
    }

    // The lands must be drawable and their centre distance a host length. A value the row or the
    // user gave is named by its own column; one the chain calculated by the columns it was
    // calculated from (LandSources).
    bool CheckLandValues() override {
        const TFootprint& Fp = *this->FootprintDef();
        TValueChecks Checks(*this);
        bool Passed = true;
        // The sources are listed only for a value that fails: every row checks its lands.
        const auto Calculated = [&](bool Drawable, std::string_view What, long double Value,
                                    std::vector<std::string> TTwoTerminalLandSources::*Of,
                                    std::initializer_list<std::string> Past) {
            if (Drawable) return true;
            std::vector<std::string> From;
            if (Of != nullptr) From = LandSources().*Of;
            From.insert(From.end(), Past);
            return CalculatedLandValue(*this, false, What, Value, From);
        };
        // The length and the centre distance from the spans, or from Z and G where the row gave them.
        const auto Spans = Fp.ZmaxGiven && Fp.GminGiven ? nullptr : &TTwoTerminalLandSources::Spans;
        if (Fp.CalculateFootprint && !Fp.XmaxGiven)
            Passed =
                Calculated(IsDrawableSize(Fp.Xmax), "width", Fp.Xmax, &TTwoTerminalLandSources::Width, {}) &&
                Passed;
        else
            Checks.DrawableSize(Fp.Xmax, "X");
        if (Fp.CalculateFootprint && !Fp.YrefGiven)
            Passed = Calculated(IsDrawableSize(Fp.Yref), "length", Fp.Yref, Spans, {"Z", "G"}) && Passed;
        else
            Checks.DrawableSize(Fp.Yref, "Y");
        if (Fp.CalculateFootprint && !Fp.CrefGiven)
            Passed = Calculated(IsHostLength(Fp.Cref), "centre distance", Fp.Cref, Spans, {"Z", "G", "Y"}) &&
                     Passed;
        else
            Checks.HostLength(Fp.Cref, "C");
        return Checks.Passed() && Passed;
    }
};

}  // namespace tessaly
