// The generator of the families with two facing rows of leads (SOIC, SOP, SOICJ, CFP and the
// small-outline transistors): the land and outline steps they share, each computed from the inputs
// the family answers.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Coordinates.h"
#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"
#include "core/LandChecks.h"

namespace tessaly {

// Package list columns, in the order a message names them.
using TColumnNames = std::vector<std::string_view>;

// What the land and outline steps of a dual-row family (two facing rows of pads) are computed from,
// where the families differ: the outer span, the lead length, the side goal, the grids and the
// courtyard's rounding. The rest the steps read by the IPC symbols every dual-row record uses: the
// heel spacing Smax and its tolerance CS, the lead width Bmin and its tolerance CB, the body length
// Dmax. In this order:
struct TDualRowInputs {
    long double OuterSpanMin,
        OuterSpanTolerance;                      // Z from the outer terminal span (H or E) and its tolerance
    long double LeadLengthMax;                   // S: the outer span less this on both sides
    long double SideGoal;                        // X: the side fillet goal of the leads
    long double PadWidthGrid;                    // X: its grid
    long double BodyWidthMax;                    // the assembly outline's and the 3D body's width
    long double OutlineGrid;                     // their grid
    TCourtyardLengthRounding CourtyardRounding;  // how the courtyard's length is rounded
};

// TFamilyGenerator with the steps that the dual-row families share: the heel spacing, Z, G, X, Y,
// C, the assembly outline, the 3D body and the courtyard. The family answers its inputs in
// LandInputs, asked afresh by every step, and calls the steps in its own order. Its package record
// names Smin, Smax, CS, Bmin, CB and Dmax so; its footprint record names its lands Zmax, Gmin, Xmax,
// Yref and Cref with Given flags of those names, and a record with an OverlongPadsTrimmed flag has G
// raised to the assembly width (Calc_GminTrimmedToBody).
template <class TPackage, class TFootprint>
class TDualRowGenerator : public TFamilyGenerator<TPackage, TFootprint> {
public:
    using TFamilyGenerator<TPackage, TFootprint>::TFamilyGenerator;

protected:
    virtual TDualRowInputs LandInputs() const = 0;

    // Of Columns, those the row that filled the records gave; all of them where no row did (the
    // pages name the fields they show).
    std::vector<std::string> ColumnsTheRowGave(const TColumnNames& Columns) const {
        const TPackage& Pkg = *this->PackageDef();
        const TFootprint& Fp = *this->FootprintDef();
        std::vector<std::string> Given;
        for (std::string_view Column : Columns)
            if (!Pkg.RowValues.FromRow() || Pkg.RowValues.Source(Column) || Fp.RowValues.Source(Column))
                Given.emplace_back(Column);
        return Given;
    }
    // A pad size that cannot be drawn: where the row or the user gave it (Given), refused by its own
    // Column; where the chain calculated it, told as What ("The pad length Y") by the row's columns
    // it is calculated from, From, unless the row's values are refused already (the pages tell it
    // all the same). False when it cannot be drawn.
    bool CheckPadSize(TValueChecks& Checks, long double Value, bool Given, std::string_view Column,
                      std::string_view What, const TColumnNames& From) {
        if (Given) return Checks.DrawableSize(Value, Column);
        if (IsDrawableSize(Value)) return true;
        const bool FromRow = this->PackageDef()->RowValues.FromRow();
        if (!FromRow || (!this->ImplausibleInput() && !this->CalculationRefused()))
            this->AddError(TFieldText(std::string(What) + " comes out " + LengthNumberText(Value) +
                                      ", too small to draw")
                               .Columns(ColumnsTheRowGave(From)),
                           0);
        return false;
    }

    // The heel spacing S is calculated from the outer span and the lead length, for G.
    bool HeelSpacingCalculated() const {
        const TFootprint& Fp = *this->FootprintDef();
        return Fp.CalculateHeelSpacings && !Fp.GminGiven;
    }
    // The tolerance of the outer span (H or E) at Min, Max. Its minimum is read on its own beside
    // it for Z, and for S: there the order of the bounds changes the lands, and the pair is
    // compared. Where only G's root-sum-square takes it (the heel spacing typed), either order
    // makes the same lands; where neither Z nor G is calculated, nothing reads it.
    long double OuterSpanTolerance(const long double& Min, const long double& Max) {
        const TFootprint& Fp = *this->FootprintDef();
        if (!Fp.ZmaxGiven || HeelSpacingCalculated()) return this->Range(Min, Max).Tolerance();
        if (!Fp.GminGiven) return this->Unordered(Min, Max).Tolerance();
        return Max - Min;
    }
    // The tolerance of the lead length at Min, Max: its maximum is read on its own for S.
    long double LeadLengthTolerance(const long double& Min, const long double& Max) {
        if (HeelSpacingCalculated()) return this->Range(Min, Max).Tolerance();
        if (!this->FootprintDef()->GminGiven) return this->Unordered(Min, Max).Tolerance();
        return Max - Min;
    }
    // The tolerance of a lead width at Min, Max whose pad width is calculated unless PadWidthGiven:
    // its minimum is read on its own beside it for that pad width.
    long double LeadWidthTolerance(const long double& Min, const long double& Max, bool PadWidthGiven) {
        if (this->FootprintDef()->CalculateFootprint && !PadWidthGiven)
            return this->Range(Min, Max).Tolerance();
        return Max - Min;
    }

    // S from the outer span and the lead length, unrounded; its tolerance is the record's CS. A family
    // that rounds S declares a Calc_HeelSpacings of its own.
    void Calc_HeelSpacings() {
        TPackage& Pkg = *this->PackageDef();
        const TFootprint& Fp = *this->FootprintDef();
        if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
        const TDualRowInputs In = LandInputs();
        Pkg.Smin = In.OuterSpanMin - 2 * In.LeadLengthMax;
        Pkg.Smax = Pkg.Smin + Pkg.CS;
    }
    void Calc_Zmax() {
        TFootprint& Fp = *this->FootprintDef();
        const TDualRowInputs In = LandInputs();
        tessaly::Calc_Zmax(Fp.Zmax, Fp.ZmaxGiven, In.OuterSpanMin, In.OuterSpanTolerance,
                           *this->PackageDef());
    }
    void Calc_Gmin() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        if constexpr (requires { Fp.OverlongPadsTrimmed; })
            Calc_GminTrimmedToBody(*this, Fp.Gmin, Fp.GminGiven, Pkg.Smax, Pkg.CS, Pkg, Fp.Aref,
                                   Fp.OverlongPadsTrimmed);
        else
            tessaly::Calc_Gmin(Fp.Gmin, Fp.GminGiven, Pkg.Smax, Pkg.CS, Pkg);
    }
    void Calc_Xmax() {
        TFootprint& Fp = *this->FootprintDef();
        const TPackage& Pkg = *this->PackageDef();
        const TDualRowInputs In = LandInputs();
        tessaly::Calc_Xmax(Fp.Xmax, Fp.XmaxGiven, Fp, Pkg.Bmin, In.SideGoal, Pkg.CB, Pkg, In.PadWidthGrid);
    }
    void Calc_Yref() {
        TFootprint& Fp = *this->FootprintDef();
        tessaly::Calc_Yref(Fp.Yref, Fp.YrefGiven, Fp, Fp.Zmax, Fp.Gmin);
    }
    void Calc_Cref() {
        TFootprint& Fp = *this->FootprintDef();
        tessaly::Calc_Cref(Fp.Cref, Fp.CrefGiven, Fp, Fp.Yref, Fp.Gmin);
    }
    void Calc_AssemblyValues() {
        const TDualRowInputs In = LandInputs();
        tessaly::Calc_AssemblyValues(*this->FootprintDef(), In.BodyWidthMax, this->PackageDef()->Dmax,
                                     In.OutlineGrid);
    }
    void Calc_ComponentBodyValues() {
        const TDualRowInputs In = LandInputs();
        tessaly::Calc_ComponentBodyValues(*this->FootprintDef(), In.BodyWidthMax, this->PackageDef()->Dmax,
                                          In.OutlineGrid);
    }
    void Calc_CourtyardValues() {
        TFootprint& Fp = *this->FootprintDef();
        tessaly::Calc_CourtyardValues(Fp, Fp.Zmax, this->PackageDef()->Dmax, LandInputs().CourtyardRounding);
    }
};

// Lists one after the other, each column once.
inline TColumnNames JoinedColumns(std::initializer_list<TColumnNames> Lists) {
    TColumnNames Joined;
    for (const TColumnNames& Columns : Lists)
        for (std::string_view Column : Columns)
            if (std::find(Joined.begin(), Joined.end(), Column) == Joined.end()) Joined.push_back(Column);
    return Joined;
}

// "Pitch, Bmin, Bmax": a list of TLandColumns.
inline std::string ColumnsText(const TColumnNames& Columns) {
    std::string Joined;
    for (std::string_view Column : Columns) {
        if (!Joined.empty()) Joined += ", ";
        Joined += Column;
    }
    return Joined;
}

// The columns a dual-row family's drawn faults name (LandColumns), each only where the row gave it:
// Lands, those its lands are placed and sized from (the body width that G is trimmed to among
// them). Lands reach past the courtyard along the rows, where the body length sizes it, or where the
// row gives land values or the courtyard's own: Courtyard names those. The silkscreen is placed
// from the lands and Silkscreen.
inline TLandColumns DualRowLandColumns(const TColumnNames& Lands, const TColumnNames& Courtyard,
                                       const TColumnNames& Silkscreen) {
    return {ColumnsText(Lands), ColumnsText(Courtyard), ColumnsText(JoinedColumns({Lands, Silkscreen}))};
}

}  // namespace tessaly
