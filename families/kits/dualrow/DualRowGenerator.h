// The generator of the families with two facing rows of leads (SOIC, SOP, SOICJ, CFP and the
// small-outline transistors): the land and outline steps they share, each computed from the inputs
// the family answers.
#pragma once

#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"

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

}  // namespace tessaly
