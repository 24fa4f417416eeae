// The footprint generator of the FM family: the lead pads in one column, or in two staggered
// columns (odd pins at x = -C2, even pins at x = 0), the tab side towards +x; for a flat package
// with a hole the mounting-hole pad and the tab's copper; a silkscreen outline kept clear of the
// pads and the tab copper, with its pin-1 dot; the assembly outline with the tab; the 3D body
// (leads, moulded body, tab with its hole) and the courtyard with its reference cross.
//
// Batch only: no pages, no name or description of its own, nothing stored, the density level not
// used. Input it cannot draw (no pins or more than cMaxThroughHolePinCount, a pitch that is not
// positive, a drill or pad that comes out zero or negative, a mounting hole too small for its
// copper, a length without a host coordinate) is refused with "Invalid quantity <value> in field
// <name>" (code 0), and nothing is drawn.
#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "families/fm/Definitions_FM.h"
#include "families/kits/throughhole/InLineGenerator.h"

namespace tessaly {

class TFootprintGenerator_FM : public TInLineGenerator<TFMPackageDefinition, TFMFootprintDefinition> {
public:
    using TInLineGenerator::TInLineGenerator;

    void CalculateEverything() override;
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // The tests of the lead, its rows, the mounting hole, the tab and the heights.
    std::vector<TChainTestText> ChainTests() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

    // The x of a lead pad: in a dual-row package the odd pins lie in the row away from the tab.
    long double PinX(int32_t Pin) const override;
    // A flat package's mounting hole is a land too: its drill and place count with the lead pads'.
    TLandColumns LandColumns() const override;

protected:
    bool InSecondRow(int32_t Pin) const override { return DualRow() && IsOdd(Pin); }
    bool TwoRows() const override { return DualRow(); }
    // The courtyard is as long as the wider of the body and the tab.
    std::vector<std::string> ExtraCourtyardColumns() const override { return TabWidthColumns(); }
    // Standing, the outline across the row is the body's thickness; flat, its whole length.
    long double AssemblyAcross() const override;
    std::string_view AssemblyAcrossColumn() const override { return Flat() ? "Dmax" : "Hmax"; }

    // Each step keeps a value that the row gave (its Given flag) and tests its own switch.
    void Calc_DrillSizeP();
    void Calc_Xref();
    void Calc_Cref();
    void Calc_C1ref();
    void Calc_C2ref();
    void Calc_L2ref();
    void Calc_H1ref();
    void Calc_PinDimensions();
    void Calc_B2ref();
    void Calc_SilkscreenValues();
    void Calc_MaxHeight();
    void Calc_StandoffHeight();
    void Calc_CourtyardValues();

    bool CheckLandValues() override;
    // A flat package's mounting hole, where it is drilled.
    TMountingHoles MountingHoles() const override;

private:
    bool DualRow() const { return FootprintDef()->PackageType == eFlangeMount_DualRow; }
    bool Flat() const { return FootprintDef()->Orientation == eHorizontal; }
    // The tab's mounting hole is drilled (in practice a flat package with a hole).
    bool MountingHoleDrilled() const { return FootprintDef()->Qref != 0 && FootprintDef()->DrillSizeP != 0; }
    // The columns the tab's thickness and width come from.
    std::vector<std::string> TabThicknessColumns() const;
    std::vector<std::string> TabWidthColumns() const;
    // The columns of the mounting hole's distance from the tab's end.
    std::vector<std::string_view> HoleDistanceColumns() const;

    // The columns the last chain took the tab length from, for the bodies it sizes.
    std::vector<std::string> FTabLengthColumns;

    void DrawSilkscreen(const host::HostRef<host::IPCB_LibComponent>& PcbComp, const TRect2f& K1,
                        const TRect2f& K2, const TRect2f& K3);
    void DrawAssembly(const host::HostRef<host::IPCB_LibComponent>& PcbComp);
    void DrawBody(const host::HostRef<host::IPCB_LibComponent>& PcbComp);
};

}  // namespace tessaly
