// The footprint generator of the DPAK family: transistor outlines with one column of gull-wing
// leads and a tab. It computes the IPC-7351 gull-wing land pattern of two lead groups that share
// one outer span Z (the leads and the tab), names and describes it, and draws it into a library
// component: rectangular lead pads, one tab pad with its own number, trimmed leads left out.
//
// Drawing frame: x along the overall length, the leads on the left and the tab on the right, the
// reference point in the middle of Z; lead 1 is the top one at y = 0, the others below it.
// Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a negative lead count or one above cMaxDPAKLeadCount, a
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
#include "families/dpak/Definitions_DPAK.h"

namespace tessaly {

// No tab outline has more leads; a larger count would only make the drawing loop long.
inline constexpr int32_t cMaxDPAKLeadCount = 100;

class TFootprintGenerator_DPAK : public TFamilyGenerator<TDPAKPackageDefinition, TDPAKFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("DPAK"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_DPAK(const std::string& ADefsPrefix,
                             const host::HostRef<host::IExternalForm>& AModelPainter,
                             TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                             TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // The trimmed leads, from a comma list (commas and blanks separate, double quotes group): the
    // drawing leaves the pads of the leads it names out, and the name and description count them;
    // an entry that names no lead trims nothing and is warned when drawn. The generator takes the
    // package record's list when it is created, the footprint record's when it draws.
    void SetTrimmedPinsText(const std::string& ACommaText);
    // The pads the name and description count: the leads less the trimmed ones, and the tab.
    int32_t PadCount() const;
    // Copies the package values the pattern is drawn with into it: the trimmed leads (the generator's
    // list too), tab number, lead count, pitch and height. The chain does not copy them; the batch
    // controller calls this once the row is read, the package pages once their values are.
    void AdoptPackageValues();

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // While the fillet switch is on: the gull-wing goals of the level, the heel goal to both groups'
    // heel goals and the side goal to both side goals, and the density letter. With it off nothing
    // changes. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;
    // Where the tab length comes from: L2, or L3 plus L4.
    std::vector<TChainTestText> ChainTests() const override;
    std::vector<TPairReading> PairReadings() const override;
    // The overall length and the lead and tab lengths place the pads, the tab's parts where they
    // give its length; with the body's edge and width, they place the silkscreen bracket.
    TLandColumns LandColumns() const override;
    // The leads less the trimmed ones, and the tab.
    std::optional<TNamedPads> NamedPads() const override;
    // Where the calculation left the bracket out for want of room.
    bool SilkscreenOutlineLeftOutForRoom() const override;

    // The ten pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flags first.
    void Calc_RoundPitch();
    void Calc_CompTolerances();
    void Calc_L2FromL3L4();
    void Calc_HeelSpacings();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_Xmax();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_GminCrefFromZY();
    void Calc_AssemblyValues();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a lead count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;

private:
    // This chain took the tab length from L3 and L4: the L2 range it then reads is its own.
    bool FTabLengthFromParts = false;
};

}  // namespace tessaly
