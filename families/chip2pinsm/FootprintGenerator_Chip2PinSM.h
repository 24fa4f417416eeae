// The footprint generator of the Chip2PinSM family: two-terminal rectangular chips (capacitors,
// inductors, resistors, diodes) on two rectangular lands. The two-terminal chain with the chip's
// own grids (finer for small capacitors and for inductors), the inductor's heel spacing, the two
// chip fillet tables, the small-chip courtyard excess and the resistor's tighter default
// tolerances; names CAPC/INDC/RESC/DIOC<L><W>X<A><letter>.
//
// Drawing frame: the lands on a horizontal axis, land 1 at x = 0, land 2 at x = C, their upper
// edges on y = 0. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a density level outside 0..2, a length without a host
// coordinate) is refused: the generator reports "Invalid quantity <value> in field <name>" (code 0)
// and draws no footprint. So is a land that comes out zero or negative: one the row gave by its
// column, one the chain calculated by the columns it comes from ("its land width comes out -0.05,
// which cannot be drawn (columns Wmin, Wmax)").
// A pair is compared (a bound below zero or a minimum above its maximum refused) only where the
// order of its bounds changes what is drawn; one read only as its mean is taken either way round,
// a bound below zero still refused; a bound read alone is taken as it is (PairReadings).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "families/chip2pinsm/Definitions_Chip2PinSM.h"
#include "families/kits/twoterminal/TwoTerminalKit.h"

namespace tessaly {

// The goals of chips, by density level.
inline constexpr TFilletGoalTable ChipFilletGoals = {{
    {0.55L, 0.0L, 0.05L},
    {0.35L, 0.0L, 0.0L},
    {0.15L, 0.0L, -0.05L},
}};

class TFootprintGenerator_Chip2PinSM
    : public TTwoTerminalGenerator<TChip2PinSMPackageDefinition, TChip2PinSMFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("Chip2PinSM"), or starts them
    // from their start values in batch mode. CreateFrames gives the nine page entries their
    // captions and instructions, and their pages from the page factory the wizard installs.
    TFootprintGenerator_Chip2PinSM(const std::string& ADefsPrefix,
                                   const host::HostRef<host::IExternalForm>& AModelPainter,
                                   TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                   TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // The prefix of the sub-type (CAPC, INDC, RESC, DIOC; CAPCP for a capacitor with a polarity
    // pin; another sub-type keeps the prefix), the mean length and width and the height in tenths,
    // and the density letter. Nothing while the name switch is off.
    void CalculateFootprintName() override;
    // "Chip Capacitor, 2-Leads, Body 1.60x0.80mm, IPC Medium Density". Nothing while the name
    // switch is off or the level is outside 0..2.
    void CalculateFootprintDescription() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The base's excess, except for chips smaller than 1.4 x 0.65 mm: 0.2, 0.15, 0.1.
    long double GetCourtyardExcessForDensityLevel(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The body's outline and the terminations' length; its heights, from the board, stand.
    std::vector<std::string> BodyColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // The nine pages' texts, captions after "Chip Component".
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;
    // F = P = 0.05 for a resistor, 0.1 for every other sub-type.
    void Calc_DefaultTolerances() override;

    TTwoTerminalInputs LandInputs() override;
    TTwoTerminalLandSources LandSources() const override;
    // SmallChipFilletGoals when the mean length is below 1.6 or the mean width below 0.8 (beyond
    // rounding noise: a 1.6 x 0.8 chip is not small), else ChipFilletGoals.
    TFilletGoalRow FilletGoals(int32_t DensityLevel) override;

    void Calc_CompTolerances() override;
    void Calc_HeelSpacings() override;
    void Calc_SilkscreenValues() override;
    void Calc_CourtyardValues() override;
};

}  // namespace tessaly
