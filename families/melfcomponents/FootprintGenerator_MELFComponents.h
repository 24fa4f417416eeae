// The footprint generator of the MELFComponents family: cylindrical diodes and resistors with metal
// end caps. The two-terminal chain on the 0.05 grid with the MELF fillet goals; a silkscreen
// outline between the lands once the gap leaves room for it, closed for a resistor and marked at
// the cathode for a diode; a body of lying cylinders. Names DIOMELF/RESMELF<L><W><letter>, without
// the height.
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

#include "families/kits/twoterminal/TwoTerminalKit.h"
#include "families/melfcomponents/Definitions_MELFComponents.h"

namespace tessaly {

// The goals of MELF end caps, by density level.
inline constexpr TFilletGoalTable MELFFilletGoals = {{
    {0.60L, 0.20L, 0.10L},
    {0.40L, 0.10L, 0.05L},
    {0.20L, 0.02L, 0.01L},
}};

class TFootprintGenerator_MELFComponents
    : public TTwoTerminalGenerator<TMELFComponentsPackageDefinition, TMELFComponentsFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("MELF"), or starts them from
    // their start values in batch mode. CreateFrames gives the nine page entries their captions and
    // instructions, and their pages from the page factory the wizard installs. Calculates nothing.
    TFootprintGenerator_MELFComponents(const std::string& ADefsPrefix,
                                       const host::HostRef<host::IExternalForm>& AModelPainter,
                                       TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                       TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // DIOMELF or RESMELF (another kind keeps the prefix), the mean length and width in tenths, and
    // the density letter. Nothing while the name switch is off.
    void CalculateFootprintName() override;
    // "MELF Diode, 2-Leads, Body 3.50x1.65mm, IPC Medium Density". Nothing while the name switch is
    // off or the level is outside 0..2.
    void CalculateFootprintDescription() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The height is the diameter's largest value (Wmax), in the package record too.
    void AdoptPackageValues() override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // The nine pages' texts, captions after "MELF Component".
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

private:
    // Four lying cylinders: the end caps, the body between them and, on a diode, the cathode band.
    void DrawCylinderBody(const host::HostRef<host::IPCB_LibComponent>& PcbComp);
};

}  // namespace tessaly
