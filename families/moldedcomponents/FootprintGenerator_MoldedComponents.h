// The footprint generator of the MoldedComponents family: molded capacitors, inductors and diodes
// whose terminations bend in under the body. The fillet at the body's end is the heel fillet and the
// one under the body the toe fillet, so the outer span Z takes the heel goal and the gap G the toe
// goal; the land width follows the termination width. Lands round to 0.05 with halves to even; the
// silkscreen outlines the body when the body is wider than the lands, else it runs between them.
// Names CAPM/INDM/DIOM<L><W>X<A><letter>.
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

#include "families/kits/twoterminal/TwoTerminalKit.h"
#include "families/moldedcomponents/Definitions_MoldedComponents.h"

namespace tessaly {

// The goals of molded bodies, by density level: toe (under the body), heel (at the body's end), side.
inline constexpr TFilletGoalTable MoldedBodyFilletGoals = {{
    {0.25L, 0.80L, 0.01L},
    {0.15L, 0.50L, -0.05L},
    {0.07L, 0.20L, -0.10L},
}};

class TFootprintGenerator_MoldedComponents
    : public TTwoTerminalGenerator<TMoldedComponentsPackageDefinition, TMoldedComponentsFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("Molded"), or starts them from
    // their start values in batch mode. CreateFrames gives the nine page entries their captions and
    // instructions, and their pages from the page factory the wizard installs.
    TFootprintGenerator_MoldedComponents(const std::string& ADefsPrefix,
                                         const host::HostRef<host::IExternalForm>& AModelPainter,
                                         TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                         TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // The prefix of the kind (CAPM, INDM, DIOM; CAPMP for a capacitor with a polarity pin; another
    // kind keeps the prefix), the mean length and width and the height in tenths, and the density
    // letter. Nothing while the name switch is off.
    void CalculateFootprintName() override;
    // "Molded Capacitor, 2-Leads, Body 3.20x1.60mm, IPC Medium Density". Nothing while the name
    // switch is off or the level is outside 0..2.
    void CalculateFootprintDescription() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The body's outline; its heights, from the board, stand.
    std::vector<std::string> BodyColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // The nine pages' texts, captions after "Molded Component".
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TTwoTerminalInputs LandInputs() override;
    TTwoTerminalLandSources LandSources() const override;
    TFilletGoalRow FilletGoals(int32_t DensityLevel) override;

    void Calc_CompTolerances() override;
    void Calc_HeelSpacings() override;
    void Calc_SilkscreenValues() override;
    void Calc_CourtyardValues() override;
};

}  // namespace tessaly
