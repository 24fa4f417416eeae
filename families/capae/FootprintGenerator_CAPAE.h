// The footprint generator of the CAPAE family: surface-mount aluminium electrolytic capacitors, a
// can on a base plate with a flat lead on each side. The two-terminal chain with the electrolytic
// fillet goals (a taller table from 10 mm of height), the large courtyard excess of the can, the
// base plate as silkscreen, assembly and body outline, and a finer grid for short lead spans. Names
// CAPAE<L><W>X<A><letter>.
//
// Drawing frame: the lands on a horizontal axis, land 1 at x = 0, land 2 at x = C, their upper
// edges on y = 0; the chamfered corners of the outlines mark the side of land 1. Lengths are
// millimetres as long double.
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

#include "families/capae/Definitions_CAPAE.h"
#include "families/kits/twoterminal/TwoTerminalKit.h"

namespace tessaly {

// The goals of electrolytic capacitors by density level: below 10 mm of height, and from 10 mm.
inline constexpr TFilletGoalTable ElectrolyticFilletGoals = {{
    {0.70L, 0.0L, 0.50L},
    {0.50L, -0.10L, 0.40L},
    {0.30L, -0.20L, 0.30L},
}};
inline constexpr TFilletGoalTable ElectrolyticTallFilletGoals = {{
    {1.00L, 0.0L, 0.60L},
    {0.70L, -0.05L, 0.50L},
    {0.40L, -0.10L, 0.40L},
}};

class TFootprintGenerator_CAPAE
    : public TTwoTerminalGenerator<TCAPAEPackageDefinition, TCAPAEFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("CAPAE"), or starts them from
    // their start values in batch mode. CreateFrames gives the nine page entries their captions and
    // instructions, and their pages from the page factory the wizard installs.
    TFootprintGenerator_CAPAE(const std::string& ADefsPrefix,
                              const host::HostRef<host::IExternalForm>& AModelPainter,
                              TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                              TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // "CAPAE", the mean lead span, the mean plate width and the height in tenths, and the density
    // letter. Nothing while the name switch is off.
    void CalculateFootprintName() override;
    // "Aluminum Electrolytic Capacitor, Body 6.60x6.60x5.70mm, IPC Medium Density": the mean plate
    // length and width and the height. Nothing while the name switch is off or the level is outside
    // 0..2.
    void CalculateFootprintDescription() override;
    // Neither the name nor the description counts the terminals.
    std::optional<TNamedPads> NamedPads() const override { return std::nullopt; }
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // 1.0, 0.5 and 0.25 for the levels 0, 1, 2; 0.15 for any other.
    long double GetCourtyardExcessForDensityLevel(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The base plate's outline; the can names its own diameter.
    std::vector<std::string> BodyColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // The nine pages' texts, captions after "CAPAE Component".
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TTwoTerminalInputs LandInputs() override;
    TTwoTerminalLandSources LandSources() const override;
    // ElectrolyticTallFilletGoals from a height of 10 mm, else ElectrolyticFilletGoals.
    TFilletGoalRow FilletGoals(int32_t DensityLevel) override;

    void Calc_CompTolerances() override;
    void Calc_HeelSpacings() override;
    void Calc_SilkscreenValues() override;
    void Calc_CourtyardValues() override;
};

}  // namespace tessaly
