// The generator of the families with two facing rows of leads (SOIC, SOP, SOICJ, CFP and the
// small-outline transistors): the land and outline steps they share, each computed from the inputs
// the family answers.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"
#include "core/LandChecks.h"

namespace tessaly {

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

// The columns a dual-row family's drawn faults name (LandColumns), each only where the row gave it:
// Lands, those its lands are placed and sized from (the body width that G is trimmed to among
// them). Lands reach past the courtyard along the rows, where the body length sizes it, or where the
// row gives land values or the courtyard's own: Courtyard names those. The silkscreen is placed
// from the lands and Silkscreen.
inline TLandColumns DualRowLandColumns(std::initializer_list<std::string_view> Lands,
                                       std::initializer_list<std::string_view> Courtyard,
                                       std::initializer_list<std::string_view> Silkscreen) {
    const auto Joined = [](std::initializer_list<std::string_view> First,
                           std::initializer_list<std::string_view> More) {
        std::vector<std::string_view> Named;
        for (const auto& Columns : {First, More})
            for (std::string_view Column : Columns)
                if (std::find(Named.begin(), Named.end(), Column) == Named.end()) Named.push_back(Column);
        std::string Text;
        for (std::string_view Column : Named) {
            if (!Text.empty()) Text += ", ";
            Text += Column;
        }
        return Text;
    };
    return {Joined(Lands, {}), Joined(Courtyard, {}), Joined(Lands, Silkscreen)};
}

}  // namespace tessaly
