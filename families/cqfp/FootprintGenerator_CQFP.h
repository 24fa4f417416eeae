// The footprint generator of the CQFP family: ceramic quad flat packs with trimmed and formed
// gull-wing leads on four sides, optionally with an exposed thermal pad. While CalculateDfandLf is
// set it takes the formed lead span and foot length from the body size, pitch and pin-1 location by
// two fixed tables; then it computes the IPC-7351 land pattern, names and describes it, and draws it
// with an octagonal silkscreen outline into a library component.
//
// Drawing frame: the left pad row on x = 0, the top pad row on y = 0, the centre at (C / 2, -C / 2).
// Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a lead count that is not a positive multiple of 4, a pitch
// that is not positive, a density level outside 0..2, a length without a host coordinate, a pad
// size that comes out zero or negative) is refused: the generator reports "Invalid quantity <value>
// in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/cqfp/Definitions_CQFP.h"

namespace tessaly {

// What the formed leads add to the body size D1 (mm): Dfmin := D1min + ToMin, Dfmax := D1max + ToMax.
struct TFormedLeadSpan {
    long double ToMin, ToMax;
};

// The offsets of the first row of the formed-lead table that matches the pitch, the pin-1 location
// (pin 1 at the centre of the top row or not) and the largest body size; every bound is inclusive
// at its upper end.
TFormedLeadSpan CQFPFormedLeadSpan(long double Pitch, bool Pin1AtCentre, long double D1max);

// The formed foot length range: 0.7 to 1.1 mm for the pitches and body sizes whose leads are formed
// short, else 1.02 to 1.27 mm.
std::pair<long double, long double> CQFPFormedLeadLength(long double Pitch, bool Pin1AtCentre,
                                                         long double D1max);

class TFootprintGenerator_CQFP : public TFamilyGenerator<TCQFPPackageDefinition, TCQFPFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("CQFP"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_CQFP(const std::string& ADefsPrefix,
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
    // switch is on; the prefix and the density letter always. False, changing nothing, for a level
    // outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead count, pitch and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // A thermal pad of no size.
    std::vector<TChainTestText> ChainTests() const override;
    std::vector<TPairReading> PairReadings() const override;
    // The body size places the lands, through the formed lead span and length it gives.
    TLandColumns LandColumns() const override;

    // Whether the package page's pin-1 location can be drawn as chosen: "S" always, "C" only with an
    // odd count a side (a centre lead).
    bool ValidatePin1Location() const;

    // The ten pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flag first.
    void Calc_Df();
    void Calc_Lf();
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
