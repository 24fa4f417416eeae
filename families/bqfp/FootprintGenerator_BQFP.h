// The footprint generator of the BQFP family: bumpered quad flat packs, a square body with
// gull-wing leads on four sides and a bumper at each corner. It computes the IPC-7351 land pattern
// (Z and G floored to 0.1 mm; X, Y, the outlines and the body rounded with halves to even), names
// and describes it, and draws it with the bumpered body outline into a library component.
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
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/bqfp/Definitions_BQFP.h"

namespace tessaly {

class TFootprintGenerator_BQFP : public TFamilyGenerator<TBQFPPackageDefinition, TBQFPFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("BQFP"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_BQFP(const std::string& ADefsPrefix,
                             const host::HostRef<host::IExternalForm>& AModelPainter,
                             TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                             TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The leads of the four sides.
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

    // Whether the package page's pin-1 location can be drawn as chosen: "S" always, "C" only with an
    // odd count a side (a centre lead).
    bool ValidatePin1Location() const;

    // The closed body outline with its four bumpers around (OX, OY), as the drawing makes it: the
    // corners reach out to the silkscreen square of the outer land span, the edges lie on the
    // assembly outline A x B; points closer than 0.001 mm to one already in it are left out.
    std::vector<TPoint2f> BodyOutline(long double OX, long double OY) const;

    std::vector<TPairReading> PairReadings() const override;
    // The lead span and length place the lands, and the body size where the inner span was raised
    // to the body; the bumpers' outline stands on the outer land span and the inner silkscreen box.
    TLandColumns LandColumns() const override;

    // The ten pages' texts, captions without the family's prefix.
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
