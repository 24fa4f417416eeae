// The footprint generator of the ChipArray family: chip arrays with two rows of lands. Its fillet
// goals, density letter and courtyard excess come from the package record (its shape and letter);
// one switch governs every land, outline and courtyard value; Z is not rounded and G stays inside
// the step. Names CAF-<pitch>P<D>X<E>-<pins><letter> for flat terminations, CAC-... for the others.
//
// Drawing frame: the rows run down the y axis, the first at x = 0 from pin 1 at the origin, the
// second at x = C, so that the last pin faces pin 1; the assembly and body outlines follow the
// terminations' shape. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a pin count that is odd, below 2 or, with wide end
// terminations, below 4; a pitch that is not positive; a length without a host coordinate; a
// height below zero) is refused: the generator reports "Invalid quantity <value> in field <name>"
// (code 0) and draws no footprint. So is a land that comes out zero or negative: one the pages
// gave by its field, one the chain calculated by the columns it comes from.
// A pair is compared (a bound below zero or a minimum above its maximum refused) only where the
// order of its bounds changes what is drawn; one read only as its mean is taken either way round,
// a bound below zero still refused; a bound read alone is taken as it is (PairReadings).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/FootprintDrawing.h"
#include "families/chiparray/Definitions_ChipArray.h"

namespace tessaly {

class TFootprintGenerator_ChipArray
    : public TFamilyGenerator<TChipArrayPackageDefinition, TChipArrayFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("Chip Array"), or starts them
    // from their start values in batch mode. CreateFrames gives the nine page entries their
    // captions and instructions, and their pages from the page factory the wizard installs.
    TFootprintGenerator_ChipArray(const std::string& ADefsPrefix,
                                  const host::HostRef<host::IExternalForm>& AModelPainter,
                                  TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                  TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Refused package values leave the records alone and mark the generator so that it draws
    // nothing. Otherwise: default tolerances, courtyard excess (stored only), tolerance ranges, heel
    // spacing, name, description, and with the footprint switch on the assembly, silkscreen, land
    // and courtyard values; then the 3D body's size.
    void CalculateEverything() override;
    // "CAF" or "CAC", the pitch and the mean body length and width in hundredths, the pin count and
    // the density letter. Nothing while the name switch is off.
    void CalculateFootprintName() override;
    // "Chip Array, Flat, 8-Leads, Pitch 0.80mm,  Body 3.20x1.60mm,  IPC Medium Density". Nothing
    // while the name switch is off.
    void CalculateFootprintDescription() override;
    // Its terminals.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the height. The chain does not copy
    // them; the batch controller calls this once the row is read, the package pages once their values are.
    void AdoptPackageValues();
    // The body's largest sizes that give it none, else its standoff and height.
    std::vector<std::string> BodyColumns() const override;
    // The pitch and the terminations' sizes that place the lands along and across the rows, with
    // the land values; the courtyard's and silkscreen's own columns and the body's beside them.
    TLandColumns LandColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    // What of the silkscreen outline R1 x R2 the drawing keeps, as the silkscreen page tells it: none
    // without both sizes, else the corners and the ends that keep 0.3 mm from the end pads; and the
    // pin-1 dot.
    std::string SilkscreenDrawn() const;

    // The nine pages' texts, captions after "ChipArray".
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;
    bool CheckLandValues() override;

private:
    bool CheckPackageValues();

    void Calc_CompTolerances();
    void Calc_HeelSpacings();
    void Calc_FootprintValues();
    void Calc_AssemblyValues();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();
};

}  // namespace tessaly
