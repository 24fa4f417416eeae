// The footprint generator of the SIP family: one row of plated through-hole pads down from pin 1
// at the origin, a silkscreen outline whose front face is a solid bar and which is interrupted
// around the pads, a pin-1 dot, an assembly outline, a 3D body (with its mounting hole, when it has
// one) with one straight lead per pin, and the courtyard with its reference cross. The body lies
// across the row from x = C - thickness to its front face at x = C.
//
// Batch only: no pages, no name or description of its own, nothing stored. Input it cannot draw
// (no pins or more than cMaxThroughHolePinCount, a pitch that is not positive, a drill or pad that
// comes out zero or negative, a length without a host coordinate) is refused with "Invalid
// quantity <value> in field <name>" (code 0), and nothing is drawn.
#pragma once

#include "families/kits/throughhole/InLineGenerator.h"
#include "families/sip/Definitions_SIP.h"

namespace tessaly {

class TFootprintGenerator_SIP : public TInLineGenerator<TSIPPackageDefinition, TSIPFootprintDefinition> {
public:
    using TInLineGenerator::TInLineGenerator;

    void CalculateEverything() override;
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // The tests of the lead, its row, the mounting hole and the heights.
    std::vector<TChainTestText> ChainTests() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

protected:
    // Each step keeps a value that the row gave (its Given flag) and tests its own switch.
    void Calc_Xref();
    void Calc_Cref();
    void Calc_MaxHeight();
    void Calc_StandoffHeight();
    void Calc_CourtyardValues();
};

}  // namespace tessaly
