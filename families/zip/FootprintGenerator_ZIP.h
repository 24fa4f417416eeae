// The footprint generator of the ZIP family: consecutive pins alternate between two rows of
// plated through-hole pads one pitch apart along them, row A at x = 0 and row B at x = -C2 behind
// it; the body's front face is at x = C. A silkscreen outline interrupted around the pads (its
// front face a solid bar for odd packages), a pin-1 dot, an assembly outline, a 3D body with one
// lead per pin jogging from under the body's middle to its row, and the courtyard with its cross.
//
// Batch only: no pages, no name or description of its own, nothing stored. Input it cannot draw
// (no pins or more than cMaxThroughHolePinCount, a pitch that is not positive, a drill or pad that
// comes out zero or negative, a length without a host coordinate) is refused with "Invalid
// quantity <value> in field <name>" (code 0), and nothing is drawn.
#pragma once

#include "families/kits/throughhole/InLineGenerator.h"
#include "families/zip/Definitions_ZIP.h"

namespace tessaly {

class TFootprintGenerator_ZIP : public TInLineGenerator<TZIPPackageDefinition, TZIPFootprintDefinition> {
public:
    using TInLineGenerator::TInLineGenerator;

    void CalculateEverything() override;
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // The tests of the lead, its rows and the heights.
    std::vector<TChainTestText> ChainTests() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

    // Row A (x = 0) holds the odd pins of an even package and the even pins of an odd one; row B
    // (x = -C2) the others.
    bool InRowA(int32_t Pin) const;
    long double PinX(int32_t Pin) const override;

protected:
    bool InSecondRow(int32_t Pin) const override { return !InRowA(Pin); }
    bool TwoRows() const override { return true; }

    // Each step keeps a value that the row gave (its Given flag) and tests its own switch.
    void Calc_Xref();
    void Calc_Cref();
    void Calc_C1ref();
    void Calc_C2ref();
    void Calc_MaxHeight();
    void Calc_StandoffHeight();
    void Calc_CourtyardValues();
};

}  // namespace tessaly
