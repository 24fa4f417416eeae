// The footprint generator of the LeadlessCC family ("LCC"): leadless chip carriers with
// castellated terminals on four sides. It computes the IPC-7351 land pattern for castellated
// terminals, with a longer pin 1 pad when pin 1 is at the centre of the top side and an optional
// thermal pad, names and describes it, and draws it into a library component.
//
// Drawing frame: the left pad column on x = 0, the top pad row on y = 0, the centre at
// (CE / 2, -CD / 2). Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a side without terminals or with more than
// cMaxQuadPadsPerSide, a pitch that is not positive, a density level outside 0..2, a length
// without a host coordinate, a pad size that comes out zero or negative) is refused: the generator
// reports "Invalid quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/Ipc7351.h"
#include "families/lcc/Definitions_LeadlessCC.h"

namespace tessaly {

// The castellated terminals' goals per density level: the heel goal is the outer one (at the body
// edge) and enters Z, the toe goal the inner one and enters G.
inline constexpr TFilletGoalTable CastellatedFilletGoals = {{
    {0.25L, 0.65L, 0.05L},
    {0.15L, 0.55L, -0.05L},
    {0.05L, 0.45L, -0.15L},
}};

class TFootprintGenerator_LeadlessCC
    : public TFamilyGenerator<TLeadlessCCPackageDefinition, TLeadlessCCFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("LCC"), or starts them from their
    // start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_LeadlessCC(const std::string& ADefsPrefix,
                                   const host::HostRef<host::IExternalForm>& AModelPainter,
                                   TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                   TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The terminals of the four sides and the thermal pad.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The castellated goals of the level while the fillet switch is on; the name prefix and the
    // density letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead counts, pitch and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // A thermal pad of no size; the pin 1 pad as long as the others.
    std::vector<TChainTestText> ChainTests() const override;
    std::vector<TPairReading> PairReadings() const override;
    // The body sizes and terminal lengths place the lands.
    TLandColumns LandColumns() const override;

    // True when pin 1 is "S2", or "C1" over an odd count of terminals on the top side. It blocks
    // nothing.
    bool ValidatePin1Location() const;

    // The ten pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flag first.
    void Calc_AssemblyValues();
    void Calc_CompTolerances();
    void Calc_HeelSpacings();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_Tref();
    void Calc_ThermalPad();
    void Calc_Xmax();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none. A pin 1
    // terminal below 0 long that would size its pad makes the calculation refused.
    bool CheckPackageValues();
    // The pin 1 pad is calculated from the pin 1 terminal, longer or shorter than the others: pin 1
    // at the centre of the top side, L1max other than Lmax, and the pad lengths calculated.
    bool Pin1PadOfItsOwn() const;
    // Reports a terminal count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
