// The footprint generator of the SODFL family: small-outline diodes with two flat leads. The
// two-terminal chain with the small chips' fillet goals, the lead span E for the outer span, a heel
// spacing that a given gap holds, the courtyard excess in the values from the fillets, and the
// density letter set on every calculation. Names SODFL<E>X<A>-2<letter>, in hundredths.
//
// Drawing frame: the lands on a horizontal axis through y = 0, land 1 at x = 0, land 2 at x = C.
// Lengths are millimetres as long double.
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
#include "families/sodfl/Definitions_SODFL.h"

namespace tessaly {

class TFootprintGenerator_SODFL
    : public TTwoTerminalGenerator<TSODFLPackageDefinition, TSODFLFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SODFL"), or starts them from
    // their start values in batch mode. CreateFrames gives the nine page entries their captions and
    // instructions, and their pages from the page factory the wizard installs.
    TFootprintGenerator_SODFL(const std::string& ADefsPrefix,
                              const host::HostRef<host::IExternalForm>& AModelPainter,
                              TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                              TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // "SODFL", the mean lead span and the height in hundredths, "-2" and the density letter.
    // Nothing while the name switch is off.
    void CalculateFootprintName() override;
    // "SODFL, 2-Leads, Body 3.63x5.35mm, IPC Medium Density": the prefix, the mean body length and
    // the mean lead span. Nothing while the name switch is off or the level is outside 0..2.
    void CalculateFootprintDescription() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // With the fillet switch on, the small chips' goals of the level; whatever the switch says, the
    // prefix "SODFL" and the level's letter. A level outside 0..2 is refused: false, nothing changes.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    // 0.2, 0.15 and 0.1 for the levels 0, 1, 2; 0.05 for any other.
    long double GetCourtyardExcessForDensityLevel(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // The body's outline; its heights, from the board, stand.
    std::vector<std::string> BodyColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // The nine pages' texts, captions after "SODFL".
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TTwoTerminalInputs LandInputs() override;
    TTwoTerminalLandSources LandSources() const override;
    TFilletGoalRow FilletGoals(int32_t DensityLevel) override;

    void Calc_CompTolerances() override;
    // Also held by a given gap.
    void Calc_HeelSpacings() override;
    // Z, G, X, Y, C, silkscreen, courtyard excess, courtyard.
    void Calc_ValuesFromFillets() override;
    void Calc_SilkscreenValues() override;
    void Calc_CourtyardValues() override;
};

}  // namespace tessaly
