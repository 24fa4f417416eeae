// What the in-line through-hole families (SIP, ZIP, FM) share: pads in one column down from pin 1
// at y = 0, one pitch apart, or in two columns (a second row behind the first, x < 0), and a body
// standing beside them with its front face towards +x. TInLineGenerator holds their common checks
// and the steps whose rules they share word for word; each family keeps its own chain, its rows'
// positions, its heights, its courtyard and its drawing, and writes its own step of a shared name
// where its rule differs (FM's flat body).
//
//     class TFootprintGenerator_SIP : public TInLineGenerator<TSIPPackageDefinition, TSIPFootprintDefinition>
//     {
//         ...   // its chain and its own steps
//     };
//
// The package record names PinCount, Pitch, Bmin..Bmax, cmin..cmax, Hmax, Emax (and Pmin..Pmax,
// Qmin..Qmax for a mounting hole); the footprint record DrillSize, Xref, Yref (Pref, Qref) with
// Given flags of those names, and the 3D lead sizes PinWidth, PinWidth1, PinThickness. Lengths are
// millimetres as long double.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

template <class TPackage, class TFootprint>
class TInLineGenerator : public TFamilyGenerator<TPackage, TFootprint> {
public:
    // Batch only: the records start from their start values.
    TInLineGenerator(const std::string& ADefsPrefix, const host::HostRef<host::IExternalForm>& AModelPainter,
                     TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                     TStoreMode AStoreMode = eStoreMode_Batch)
        : TFamilyGenerator<TPackage, TFootprint>(ADefsPrefix, AModelPainter, AModelPainterComponent,
                                                 CreateFrames, AStoreMode) {}

    // Copies the package values the pattern is drawn with into it: the absent pins. The chain does
    // not copy them; the batch controller calls this once the row is read.
    void AdoptPackageValues() {
        this->FootprintDef()->AbsentPins() = SplitCommaList(this->PackageDef()->AbsentPins);
    }

    // The x of pin Pin's pad: 0 in the first row.
    virtual long double PinX(int32_t /*Pin*/) const { return 0; }

    // The columns that size and place the lands, named where they overlap: the pitch, the pads'
    // and, of two rows, what placed the rows; those of the courtyard, named where a land or the
    // body reaches past it: the pins' extent, the rows, the body and the courtyard's own; those of
    // the silkscreen outline and what it is kept clear of.
    TLandColumns LandColumns() const override {
        const std::vector<std::string> Pads = PadColumns();
        TLandColumns Columns;
        std::vector<std::string> Spacing = WithColumns({"Pitch"}, Pads);
        if (TwoRows()) Spacing = WithColumns(Spacing, FRowColumns);
        Columns.Spacing = ColumnList(Spacing);
        std::vector<std::string> Courtyard = WithColumns({"PinCount", "Pitch", "Pitch1"}, Pads);
        Courtyard = WithColumns(WithColumns(Courtyard, FRowColumns), OutlineColumns());
        Courtyard = WithColumns(Courtyard, ExtraCourtyardColumns());
        Columns.Courtyard =
            ColumnList(WithColumns(Courtyard, std::vector<std::string>{"CYExcess", "V1", "V2"}));
        std::vector<std::string> Silkscreen = SilkscreenColumns();
        Silkscreen = WithColumns(WithColumns(Silkscreen, FRowColumns), OutlineColumns());
        Silkscreen = WithColumns(
            WithColumns(Silkscreen, std::vector<std::string>{"PinCount", "Pitch", "Pitch1"}), Pads);
        Columns.Silkscreen = ColumnList(Silkscreen);
        return Columns;
    }

protected:
    // Whether pin Pin's pad lies in the second row, behind the first.
    virtual bool InSecondRow(int32_t /*Pin*/) const { return false; }
    // The pads lie in two rows.
    virtual bool TwoRows() const { return false; }
    // What the courtyard is sized by besides the pins, the rows and the body (a tab wider than the
    // body).
    virtual std::vector<std::string> ExtraCourtyardColumns() const { return {}; }
    // The silkscreen outline's columns: the row's own, else the body's across and along the rows.
    virtual std::vector<std::string> SilkscreenColumns() const {
        if (this->FootprintDef()->SilkscreenGiven) return {"R1", "R2"};
        return {std::string(AssemblyAcrossColumn()), "Emax"};
    }

    // The row's columns the pads came from: the row's own X and Y, else the drill's and, where the
    // lead has a cross-section, B and c; the pitch where it trimmed them.
    std::vector<std::string> PadColumns() const {
        const TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        std::vector<std::string> Columns;
        if (Fp.XrefGiven) Columns.emplace_back("X");
        if (Fp.YrefGiven) Columns.emplace_back("Y");
        if (Fp.XrefGiven && Fp.YrefGiven) return Columns;
        if (!cNoCrossSection<TPackage>(Pkg))
            Columns = WithColumns(Columns, std::vector<std::string>{"Bmin", "Bmax", "cmin", "cmax"});
        Columns = WithColumns(Columns, DrillColumns());
        if (FPadTrimmed) Columns = WithColumns(Columns, std::vector<std::string>{"Pitch"});
        return Columns;
    }

    // The columns that placed the lead rows (each row's distance from the front face, or from the
    // other), as the chain took them; noted by the chain's steps where they take them.
    std::vector<std::string> FRowColumns;
    void NoteRowColumns(std::span<const std::string_view> Columns) {
        FRowColumns = WithColumns(FRowColumns, Columns);
    }
    void NoteRowColumns(std::initializer_list<std::string_view> Columns) {
        NoteRowColumns(std::span<const std::string_view>(Columns.begin(), Columns.size()));
    }

    // The body's thickness across the rows, for the assembly outline: Hmax.
    virtual long double AssemblyAcross() const { return this->PackageDef()->Hmax; }
    virtual std::string_view AssemblyAcrossColumn() const { return "Hmax"; }
    // The columns of the body block's outline: the assembly outline's, given or calculated.
    std::vector<std::string> OutlineColumns() const {
        if (this->FootprintDef()->AssemblyGiven) return {"A", "B"};
        return {std::string(AssemblyAcrossColumn()), "Emax"};
    }
    // The heights' columns and the outline's.
    std::vector<std::string> BlockColumns() const { return WithColumns(BodyColumns(), OutlineColumns()); }

    // From 1 to cMaxThroughHolePinCount pins, a positive pitch.
    bool CheckPackageValues() {
        const TPackage& Pkg = *this->PackageDef();
        TValueChecks Checks(*this);
        Checks.PackageRecord(Pkg);
        Checks.PinCount(Pkg.PinCount, 1, cMaxThroughHolePinCount);
        Checks.Positive(Pkg.Pitch, "Pitch");
        return Checks.Passed();
    }

    bool CheckLandValues() override {
        TValueChecks Checks(*this);
        const bool PadsPassed = CheckPadValues(Checks);
        return Checks.Passed() && PadsPassed;
    }
    // The lengths and the drill (CheckLengthsAndDrill), then the pads X and Y, each named by the
    // row's columns it came from, then the lead holes apart. False when it refused beside Checks.
    bool CheckPadValues(TValueChecks& Checks) {
        const TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        const std::vector<std::string_view> Drill = DrillColumns();
        std::optional<TPadTrim> Trim;
        if (FPadTrimmed) Trim = TPadTrim{"X", "Pitch", Pkg.Pitch};
        const bool DrillFits = CheckLengthsAndDrill(Checks, Fp, *this, Drill, Trim);
        // A pad trimmed to the pitch is the pitch's; otherwise the drill's, and the lead's.
        std::vector<std::string_view> Pad = Drill;
        if (FPadTrimmed) Pad = {"Pitch"};
        const bool XDrawable = DrawableSizeFrom(Checks, *this, Fp.Xref,
                                                Fp.XrefGiven ? std::vector<std::string_view>{"X"} : Pad, "X");
        const bool YDrawable = DrawableSizeFrom(Checks, *this, Fp.Yref,
                                                Fp.YrefGiven ? std::vector<std::string_view>{"Y"} : Pad, "Y");
        if (!DrillFits || !XDrawable || !YDrawable) return DrillFits;
        // Holes in different rows are placed by the rows' distance too.
        const std::vector<std::string_view> Rows(FRowColumns.begin(), FRowColumns.end());
        long double Between = 0;
        if constexpr (requires { Fp.C2ref; }) Between = Fp.C2ref;
        return CheckLeadHolesApart(*this, Fp.DrillSize, LeadHoles(), Drill, {{"Pitch", Pkg.Pitch, {"Pitch"}}},
                                   {{"C2", Between, Rows}}, MountingHoles());
    }
    // The mounting holes drilled beside the leads, as they are drawn; none here.
    virtual TMountingHoles MountingHoles() const { return {}; }
    // The row's columns the drill came from.
    std::vector<std::string_view> DrillColumns() const {
        if (this->FootprintDef()->DrillSizeGiven) return {"DrillSize"};
        if (cRoundLeadDrill<TPackage>(*this->PackageDef())) return {"Bmax"};
        return {"Bmax", "cmin", "cmax"};
    }
    // Pad trimmed to the pitch (PadTrimmedToPitch), noting whether it was.
    long double TrimmedToPitch(long double Pad) {
        const long double Trimmed = PadTrimmedToPitch(Pad, this->PackageDef()->Pitch);
        FPadTrimmed = Trimmed != Pad;
        return Trimmed;
    }
    bool FPadTrimmed = false;

    // 0.25 whatever the density level.
    void Calc_CourtyardExcess() override { Calc_FixedCourtyardExcess(*this->FootprintDef()); }

    // What the chain hands a pair it reads both bounds of. The in-line chains read a pair only as
    // its mean, or through a root-sum-square, whose result they read as its mean: either way round
    // makes the same footprint.
    auto MeanReader() {
        return [this](const long double& Min, const long double& Max) { return this->Unordered(Min, Max); };
    }

    // Each step keeps a value that the row gave (its Given flag) and tests its own switch. The drill
    // reads cmax on its own, and cmin only as whether it equals cmax.
    void Calc_DrillSize() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        if (Fp.DrillSizeGiven) return;
        Fp.DrillSize = FlatLeadDrill(Pkg.Bmax, Pkg.cmin, Pkg.cmax);
    }
    // The round pad for the lead (ThroughHolePadSize): its cross-section, where it has one, is the
    // product of the means of B and c.
    long double LeadPadSize() {
        const TPackage& Pkg = *this->PackageDef();
        if (!cNoCrossSection<TPackage>(Pkg)) {
            this->Unordered(Pkg.Bmin, Pkg.Bmax);
            this->Unordered(Pkg.cmin, Pkg.cmax);
        }
        return ThroughHolePadSize(Pkg.Bmin, Pkg.Bmax, Pkg.cmin, Pkg.cmax, this->FootprintDef()->DrillSize);
    }
    // A pad trimmed along the row grows across it by what it lost; an untrimmed one is round.
    void Calc_Yref() {
        TFootprint& Fp = *this->FootprintDef();
        if (Fp.YrefGiven) return;
        Fp.Yref = 2 * LeadPadSize() - Fp.Xref;
    }
    // A across the rows (AssemblyAcross), B the body's length along them, up to 0.05.
    void Calc_AssemblyValues() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
        Fp.Aref = RoundUpToGrid(AssemblyAcross(), 0.05L);
        Fp.Bref = RoundUpToGrid(Pkg.Emax, 0.05L);
    }
    void Calc_ComponentBodyValues() { Calc_BodyFromAssembly(*this->FootprintDef()); }
    // The mounting hole's diameter and distance, each the mean on 0.05 where the package gives it.
    void Calc_Pref() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        if (Fp.PrefGiven || cNoHoleDiameter<TPackage>(Pkg)) return;
        Fp.Pref = RoundToGrid(this->Unordered(Pkg.Pmin, Pkg.Pmax).Mean(), 0.05L);
    }
    void Calc_Qref() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        if (Fp.QrefGiven || cNoHoleDistance<TPackage>(Pkg)) return;
        Fp.Qref = RoundToGrid(this->Unordered(Pkg.Qmin, Pkg.Qmax).Mean(), 0.05L);
    }
    // The outline of a standing body: its thickness by its length, up to 0.1.
    void Calc_SilkscreenValues() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
        Fp.R1ref = RoundUpToGrid(Pkg.Hmax, 0.1L);
        Fp.R2ref = RoundUpToGrid(Pkg.Emax, 0.1L);
    }
    // The 3D lead sizes, each from its range where the package gives one.
    bool Calc_LeadSizes() {
        return tessaly::Calc_LeadSizes(*this->PackageDef(), *this->FootprintDef(), MeanReader());
    }
    void Calc_H2() { NoteRowColumns(tessaly::Calc_H2(*this->PackageDef(), MeanReader())); }
    void Calc_H4() { NoteRowColumns(tessaly::Calc_H4(*this->PackageDef(), MeanReader())); }

    // The columns that fed the height and the standoff of the 3D body, as the chain took them: the
    // row's own ("MaxHeight"), those of the rule that applied, or, where none did and the value
    // stayed, those whose rules did not apply.
    std::vector<std::string> FHeightColumns, FStandoffColumns;
    void NoteHeightFrom(std::initializer_list<const char*> Columns) {
        FHeightColumns.assign(Columns.begin(), Columns.end());
    }
    void NoteStandoffFrom(std::initializer_list<const char*> Columns) {
        FStandoffColumns.assign(Columns.begin(), Columns.end());
    }

public:
    // The columns of the body's height and standoff.
    std::vector<std::string> BodyColumns() const override {
        return WithColumns(FHeightColumns, FStandoffColumns);
    }
    std::optional<TPinList> PinList() const override {
        return TPinList{this->PackageDef()->PinCount, "AbsentPins", "pin"};
    }

protected:
    // The hole of every pin that is not absent, in pin order: pin 1 at the origin, each pin a pitch
    // below the one before. Found afresh at each call, into storage kept from row to row (every
    // row's checks and drawing ask for them): valid until the next call.
    std::span<const TLeadHole> LeadHoles() const {
        const TPackage& Pkg = *this->PackageDef();
        thread_local std::vector<TLeadHole> Holes;
        Holes.clear();
        Holes.reserve(static_cast<size_t>(std::clamp(Pkg.PinCount, 0, cMaxThroughHolePinCount)));
        for (int32_t Pin = 1; Pin <= Pkg.PinCount; ++Pin)
            if (!this->IsAbsentPin(Pin)) Holes.push_back({Pin, {PinX(Pin), -(Pin - 1) * Pkg.Pitch}});
        return Holes;
    }

    // The pad of every pin that is not absent, in pin order (pin 1 square), each grown into the
    // keep-out of its row: First or Second. An absent pin that names no pin is warned.
    void PlaceInLinePads(const host::HostRef<host::IPCB_LibComponent>& PcbComp, TRect2f& First,
                         TRect2f& Second) {
        const TFootprint& Fp = *this->FootprintDef();
        this->WarnAbsentPinsNamingNoPad();
        for (const TLeadHole& Hole : LeadHoles()) {
            const long double X = Hole.Centre.x, Y = Hole.Centre.y;
            CreateThroughHolePad(PcbComp, InLinePadShape(Hole.Pin), X, Y, Fp.Yref, Fp.Xref, 0,
                                 IntToStr(Hole.Pin), Fp.DrillSize);
            AddPadKeepOut(InSecondRow(Hole.Pin) ? Second : First, X, Y, Fp.Yref, Fp.Xref);
        }
    }
    // The 3D lead of every pin that is not absent, straight (1) or bent (0), from its pad to x =
    // StartX under the body, between the standoff and the maximum height.
    void DrawInLineLeads(const host::HostRef<host::IPCB_LibComponent>& PcbComp, int32_t Straight,
                         long double StartX) {
        const TPackage& Pkg = *this->PackageDef();
        const TFootprint& Fp = *this->FootprintDef();
        // A lead's heights and thickness: c's, or B's where the lead is round.
        const auto Columns = [&] {
            std::vector<std::string> Named = {"cmin", "cmax"};
            if (!cLeadThicknessGiven<TPackage>(Pkg)) Named.insert(Named.end(), {"Bmin", "Bmax"});
            Named = WithColumns(std::move(Named), FStandoffColumns);
            return Straight == 0 ? WithColumns(std::move(Named), FHeightColumns) : Named;
        };
        DrawBodiesOf(Columns, [&] {
            for (int32_t Pin = 1; Pin <= Pkg.PinCount; ++Pin) {
                if (this->IsAbsentPin(Pin)) continue;
                const long double Y = -(Pin - 1) * Pkg.Pitch;
                CreateThroughHoleBodyInComponent(PcbComp, Straight, Fp.ComponentBodyLayer, PinX(Pin), Y,
                                                 StartX, Y, Fp.StandoffHeight(), Fp.MaxHeight(), Fp.DrillSize,
                                                 Fp.PinWidth, Fp.PinWidth1, Fp.PinThickness);
            }
        });
    }
};

}  // namespace tessaly
