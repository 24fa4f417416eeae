// The footprint generator of the PrecisionWireWound family: precision wire-wound inductors with a
// metallised termination at each end. The outer span Z takes the heel goal and the gap G the toe
// goal; the goals come from the family's tables: the toe goal by body length (shorter below 3.85),
// the side goal by the lead width tolerance in whole tenths. The silkscreen outlines the body when
// the body is wider than the lands, and keeps a given outline only where it clears the lands.
// Names INDP<L><W>X<A><letter>.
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

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "families/kits/twoterminal/TwoTerminalKit.h"
#include "families/precisionwirewound/Definitions_PrecisionWireWound.h"

namespace tessaly {

// The goals by density level: the heel, the toe of a body 3.85 or longer and of a shorter one.
inline constexpr std::array<long double, 3> WireWoundHeelFilletGoals = {0.86L, 0.56L, 0.26L};
inline constexpr std::array<long double, 3> WireWoundToeFilletGoals = {0.29L, 0.19L, 0.09L};
inline constexpr std::array<long double, 3> WireWoundShortToeFilletGoals = {0.24L, 0.14L, 0.04L};

// The side goal by the lead width tolerance in whole tenths of a millimetre (row 10: 1.0 and more),
// then by density level.
inline constexpr std::array<std::array<long double, 3>, 11> WireWoundSideFilletGoals = {{
    {0.04L, -0.01L, -0.06L},
    {0.03L, -0.02L, -0.07L},
    {0.02L, -0.03L, -0.08L},
    {0.00L, -0.05L, -0.10L},
    {-0.01L, -0.06L, -0.11L},
    {-0.03L, -0.08L, -0.13L},
    {-0.05L, -0.10L, -0.15L},
    {-0.07L, -0.12L, -0.17L},
    {-0.10L, -0.15L, -0.20L},
    {-0.12L, -0.17L, -0.22L},
    {-0.15L, -0.20L, -0.25L},
}};

// The row of WireWoundSideFilletGoals for a lead width range: its tenths, truncated, within 0..10. A
// tolerance whose decimal value is a whole number of tenths takes that row even when its binary
// value lies a hair below (2.3 - 2.0).
size_t WireWoundSideGoalRow(long double TWmin, long double TWmax);

class TFootprintGenerator_PrecisionWireWound
    : public TTwoTerminalGenerator<TPrecisionWireWoundPackageDefinition,
                                   TPrecisionWireWoundFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("PrecisionWireWound"), or starts
    // them from their start values in batch mode. CreateFrames gives the nine page entries their
    // captions and instructions, and their pages from the page factory the wizard installs.
    TFootprintGenerator_PrecisionWireWound(const std::string& ADefsPrefix,
                                           const host::HostRef<host::IExternalForm>& AModelPainter,
                                           TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                           TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // "INDP", the mean length and width and the height in tenths, and the density letter. Nothing
    // while the name switch is off.
    void CalculateFootprintName() override;
    // "Precision Wire Wound Inductor, 2-Leads, Body 2.50x2.32mm, IPC Medium Density". Nothing while
    // the name switch is off or the level is outside 0..2.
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

    // The nine pages' texts, captions after "Precision Wire Wound".
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TTwoTerminalInputs LandInputs() override;
    TTwoTerminalLandSources LandSources() const override;
    TFilletGoalRow FilletGoals(int32_t DensityLevel) override;

    void Calc_CompTolerances() override;
    void Calc_HeelSpacings() override;
    // Also while the outline was given: it is kept only where it clears the lands.
    void Calc_SilkscreenValues() override;
    void Calc_CourtyardValues() override;
};

}  // namespace tessaly
