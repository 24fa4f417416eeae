// The footprint generator of the QFN-2ROW family: square quad flat no-lead packages with two rings
// of lands, an outer and an inner row on each side, and an optional square thermal pad. It derives
// the row counts from the total (or the total from the rows), computes the IPC-7351 land pattern of
// both rings, names and describes it, and draws it into a library component.
//
// Drawing frame: the centre of the pattern at (C1ref / 2, -C2ref / 2); only positions relative to
// it matter, as it becomes the component's reference point. Lengths are millimetres as long double.
//
// Input the chain cannot work with is refused: the generator reports "Invalid quantity <value> in
// field <name>" (code 0) and draws no footprint. Among it: a total pin count that does not divide
// into the rows (not a multiple of 8, below 32) while the rows are derived from it, a row count
// outside 0..cMaxNoLeadSidePinCount, a pitch that is not positive, a density level outside 0..2, a
// length without a host coordinate and a land that comes out zero or negative.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/qfn2row/Definitions_QFN2ROW.h"

namespace tessaly {

// The least total pin count the rows can be derived from: n = total / 8 pins on the inner D sides
// less 4.
inline constexpr int32_t cMinQFN2ROWDerivedPinCount = 32;
// The largest total pin count the rows are derived from: none of its sides exceeds the limit of the
// no-lead families.
inline constexpr int32_t cMaxQFN2ROWDerivedPinCount = 8 * 496;
// What such a total must be: "a multiple of 8 from 32 to 3968".
std::string QFN2ROWTotalPinCountRule();

class TFootprintGenerator_QFN2ROW
    : public TFamilyGenerator<TQFN2ROWPackageDefinition, TQFN2ROWFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("QFN-2ROW"), or starts them from
    // their start values in batch mode. CreateFrames gives the nine page entries their captions and
    // instructions; the pages themselves come with the wizard.
    TFootprintGenerator_QFN2ROW(const std::string& ADefsPrefix,
                                const host::HostRef<host::IExternalForm>& AModelPainter,
                                TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The pins of both rows and the thermal pad.
    std::optional<TNamedPads> NamedPads() const override;
    // The family draws no silkscreen outline: the pin-1 dot is all its overlay holds.
    bool SilkscreenOutlineWanted() const override { return false; }
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // When the fillet switch is on: the dual-row no-lead goals of the level, the prefix "QFN" and the
    // density letter; with it off nothing changes (the name keeps the options prefix). False,
    // changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the pin counts (the total, or the
    // four rows, as CalculateNrefs says), pitches and height. The chain does not copy
    // them; the batch controller calls this once the row is read, the package pages once their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // Besides the pitch and lead widths, the columns that size and place both rings of pads (the
    // body, the leads, the row pitch and the thermal land given) for an overlap.
    TLandColumns LandColumns() const override;
    // A thermal pad whose maximum is 0 or less is drawn as none.
    std::vector<TChainTestText> ChainTests() const override;
    // The pairs the chain compares or reads either way round, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

protected:
    std::string GetModelParameters() override;

    // The steps; each tests its own switch and Given flags first.
    void Calc_AssemblyValues();
    void Calc_CompTolerances();
    void Calc_HeelSpacings();
    void Calc_Nrefs();
    void Calc_ValuesFromFillets();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_Xmax();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_Y2ref();
    void Calc_G2min();
    void Calc_ThermalPad();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();

    // The pair at Min and Max where the chain reads its minimum or maximum on its own beside the
    // pair's tolerance, for lands that are drawn from it (Drawn): compared (Range) while the chain
    // takes that tolerance from the pair (CalculateCompTolerances), so that the order of the bounds
    // changes the land; otherwise a length read by itself, taken as it stands.
    TLengthRange BesideItsTolerance(const long double& Min, const long double& Max, bool Drawn);

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a land value or pin count that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
