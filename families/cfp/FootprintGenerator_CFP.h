// The footprint generator of the CFP family: ceramic dual flat packs with trimmed and formed
// gull-wing leads on two sides. While the package record's CalculateDfandLf is set it takes the
// formed lead span (ceiled to the 0.01 grid) and foot length from the body width; it computes the
// IPC-7351 land pattern with the family's own fillet goals (the side goal by the lead width), names
// and describes it, and draws it into a library component.
//
// Drawing frame: x across the two pad rows, y along them, pad 1 at (0, 0) and the first row going
// down. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a pin count outside 1..cMaxCFPPinCount, a pitch that is
// not positive, a density level outside 0..2, a length without a host coordinate, a pad size that
// comes out zero or negative) is refused: the generator reports "Invalid quantity <value> in field
// <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Ipc7351.h"
#include "families/cfp/Definitions_CFP.h"
#include "families/kits/dualrow/DualRowGenerator.h"

namespace tessaly {

// No dual flat pack has more pins; a larger count would only make the drawing loop long.
inline constexpr int32_t cMaxCFPPinCount = 1000;

// The family's fillet goals per density level: toe and heel fixed, the side goal by the band of the
// mean lead width (below 0.34, below 0.41, below 0.47, from 0.47 mm).
TFilletGoalTable CFPFilletGoals(long double MeanLeadWidth);

// What the formed leads add to the largest body width (mm), by its band.
long double CFPFormedLeadOffset(long double E1max);

class TFootprintGenerator_CFP : public TDualRowGenerator<TCFPPackageDefinition, TCFPFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("CFP"), or starts them from their
    // start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_CFP(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // The pins without a pad, from a comma list (commas and blanks separate, double quotes group);
    // the generator takes the package record's list when it is created and when it draws.
    void SetAbsentPinsText(const std::string& ACommaText);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The leads, absent ones too.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The family's goals of the level and the density letter, while the fillet switch is on; with
    // it off nothing changes. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the absent pins, lead count, pitch and
    // height. The chain does not copy them; the batch controller calls this once the row is read, the package
    // pages once their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;

    std::vector<TPairReading> PairReadings() const override;
    // The formed lead span and length place the lands, or the body width that gives them, and the
    // body width where the inner span was raised to the body.
    TLandColumns LandColumns() const override;

    // The ten pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TDualRowInputs LandInputs() const override;

    // The family's own steps; each tests its own switch and Given flag first. The shared ones are
    // TDualRowGenerator's.
    void Calc_Df();
    void Calc_Lf();
    void Calc_CompTolerances();
    void Calc_Tref();
    void Calc_SilkscreenValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a pin count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
