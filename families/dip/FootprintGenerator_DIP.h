// The footprint generator of the DIP family: two rows of plated through-hole pads, pin 1 square at
// the origin and the pins numbered counter-clockwise seen from above, a silkscreen outline with a
// notch (or a plain rectangle for peg leads), pin-1 dot and marker, an assembly outline with its
// marker, a 3D body with one lead per pin, and the courtyard with its reference cross.
//
// Batch only: no pages, no name or description of its own (the batch names the footprint), nothing
// stored. Input it cannot draw (fewer than two or more than cMaxThroughHolePinCount pins, a pitch or
// row distance that is not positive, a drill or pad that comes out zero or negative, a length
// without a host coordinate) is refused with "Invalid quantity <value> in field <name>" (code 0),
// and nothing is drawn; so are a drill as wide as a pad's narrow side and lead holes that meet.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/dip/Definitions_DIP.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"

namespace tessaly {

class TFootprintGenerator_DIP : public TFamilyGenerator<TDIPPackageDefinition, TDIPFootprintDefinition> {
public:
    TFootprintGenerator_DIP(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_Batch);

    void CalculateEverything() override;
    // Copies the package values the pattern is drawn with into it: the absent pins and the height.
    // The chain does not copy them; the batch controller calls this once the row is read.
    void AdoptPackageValues();
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;
    // The round-lead test of a peg's drill and the body set within bent leads.
    std::vector<TChainTestText> ChainTests() const override;
    // The drill reads Bmax, and a peg's cmax, on their own; the outlines Dmax and Emax.
    std::vector<TPairReading> PairReadings() const override;
    // The columns the body's outline comes from: the assembly outline's, given or calculated.
    std::vector<std::string> OutlineColumns() const;
    // The lands are sized by the drill (or X, Y) and placed by the pitch and the rows' distance; the
    // courtyard and the silkscreen follow the body (Emax) of peg leads, the pad rows of bent ones.
    TLandColumns LandColumns() const override;
    // The lead holes in the order their pads are drawn: pin 1 at the origin, even where it is
    // absent, then the rest of row 1 down and row 2 up, absent pins left out. Found afresh at each
    // call, into storage kept from row to row (every row's checks and drawing ask for them): valid
    // until the next call.
    std::span<const TLeadHole> LeadHoles() const;

protected:
    // Each step keeps a value that the row gave (its Given flag) and tests its own switch.
    void Calc_DrillSize();
    void Calc_Xref();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_AssemblyValues();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();

    bool CheckPackageValues();
    bool CheckLandValues() override;

private:
    // The row's columns the drill came from.
    std::vector<std::string_view> DrillColumns() const;
};

// The pad of a peg lead in a drill on the 0.1 grid from 0.4 to 0.9: 0.7, 0.85, 1.0, 1.15, 1.35, 1.5;
// any other drill gets Drill + 0.6.
long double PegLeadPadSize(long double Drill);

}  // namespace tessaly
