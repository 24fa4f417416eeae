// The footprint generator of the SOICJ family ("SOJ"): small-outline packages with J leads on two
// sides. It computes the IPC-7351 land pattern for J leads, by the IPC route (G from the heel
// spacing) or, for a package list without lead lengths, by the lead-span route (C from the span
// E2), names and describes it, and draws it into a library component.
//
// Drawing frame: x across the two pad rows, y along them, pad 1 at (0, 0) and the first row going
// down. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a pin count outside 1..cMaxSOICJPinCount, a pitch that is
// not positive, a density level outside 0..2, a length without a host coordinate, a pad size that
// comes out zero or negative) is refused: the generator reports "Invalid quantity <value> in field
// <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "families/kits/dualrow/DualRowGenerator.h"
#include "families/soicj/Definitions_SOICJ.h"

namespace tessaly {

// No J-lead small outline has more pins; a larger count would only make the drawing loop long.
inline constexpr int32_t cMaxSOICJPinCount = 1000;

class TFootprintGenerator_SOICJ
    : public TDualRowGenerator<TSOICJPackageDefinition, TSOICJFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOJ") and calculates once, or
    // starts them from their start values in batch mode. CreateFrames gives the nine page
    // entries their captions and instructions; the pages themselves are the wizard's.
    TFootprintGenerator_SOICJ(const std::string& ADefsPrefix,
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
    // The J-lead goals of the level while the fillet switch is on; the density letter always.
    // False, changing nothing, for a level outside 0..2.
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
    // The lead span places the lands, with the lead length or the mid span E2 by the route taken.
    TLandColumns LandColumns() const override;

    // The nine pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    TDualRowInputs LandInputs() const override;

    // The family's own steps; each tests its own switch and Given flag first. The shared ones are
    // TDualRowGenerator's.
    void Calc_CompTolerances();
    void Calc_Cref();
    void Calc_CrefFromLeadSpan();
    void Calc_YrefFromCref();
    void Calc_GminFromCref();
    void Calc_LandRoute();
    void Calc_SilkscreenValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a pin count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
