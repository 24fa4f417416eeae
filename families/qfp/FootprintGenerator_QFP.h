// The footprint generator of the QFP family: plastic quad flat packs with gull-wing leads on four
// sides, optionally with an exposed thermal pad. It computes the IPC-7351 land pattern from the
// package record, names it QFP, SQFP (fine pitch), TQFP or TSQFP (thin), describes it and draws it
// into a library component.
//
// Drawing frame: the left pad column on x = 0, the top pad row on y = 0, the centre at
// (CE / 2, -CD / 2). Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a lead count outside 1..cMaxQuadPadsPerSide on a side, a
// pitch that is not positive, a density level outside 0..2, a length without a host coordinate, a
// pad size that comes out zero or negative) is refused: the generator reports "Invalid quantity
// <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/qfp/Definitions_QFP.h"

namespace tessaly {

class TFootprintGenerator_QFP : public TFamilyGenerator<TQFPPackageDefinition, TQFPFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("QFP"), or starts them from
    // their start values in batch mode. CreateFrames gives the eleven page entries their captions
    // and instructions; the pages themselves are the wizard's.
    TFootprintGenerator_QFP(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The leads of the four sides and the thermal pad.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // The gull-wing goals of the level (the fine-pitch ones at 0.625 mm or less) while the fillet
    // switch is on; the name prefix and the density letter always. False, changing nothing, for a
    // level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead counts, pitch and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // A thermal pad of no size.
    std::vector<TChainTestText> ChainTests() const override;
    std::vector<TPairReading> PairReadings() const override;
    // The lead spans and lengths place the lands, and the body sizes where an inner span was raised
    // to the body.
    TLandColumns LandColumns() const override;

    // Whether the package page's pin-1 location can be drawn as chosen: "S2" always, "C1" only with
    // an odd count on the top and bottom sides (a centre lead).
    bool ValidatePin1Location() const;

    // The eleven pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flag first.
    void Calc_AssemblyValues();
    void Calc_CompTolerances();
    void Calc_HeelSpacings();
    void Calc_ValuesFromFillets();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_ThermalPad();
    void Calc_Xmax();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a lead count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
