// The footprint generator of the SOT89 family: three leads and a tab (or five leads). It computes
// the IPC-7351 land pattern: the outer lead pads, the pin-2 pad, the tab land that widens from the
// pin-2 pad's width to its own and narrows again at its far end, and with five leads a second lead
// column; it names and describes it and draws it into a library component.
//
// Drawing frame: x along the lead span, the lead pads on the left and the tab land on the right;
// the upper lead row at y = 0. Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a lead count other than 3 or 5, a pitch that is not
// positive, a density level outside 0..2, a length without a host coordinate, a pad size that
// comes out zero or negative) is refused: the generator reports "Invalid quantity <value> in field
// <name>" (code 0) and draws no footprint.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/FamilyGenerator.h"
#include "families/sot89/Definitions_SOT89.h"

namespace tessaly {

// One density level's goals (mm): toe and heel, and the side goals of the outer leads, the centre
// lead and the tab.
struct TSOT89FilletGoalRow {
    long double Toe, Heel, Side1, Side2, Side3;
};

inline constexpr std::array<TSOT89FilletGoalRow, 3> SOT89FilletGoals = {{
    {0.56L, 0.18L, 0.03L, 0.04L, 0.06L},
    {0.36L, 0.09L, 0.03L, -0.01L, 0.01L},
    {0.16L, -0.02L, -0.02L, -0.06L, -0.04L},
}};

class TFootprintGenerator_SOT89
    : public TFamilyGenerator<TSOT89PackageDefinition, TSOT89FootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("SOT89"), or starts them from
    // their start values in batch mode. CreateFrames gives the nine page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_SOT89(const std::string& ADefsPrefix,
                              const host::HostRef<host::IExternalForm>& AModelPainter,
                              TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                              TStoreMode AStoreMode = eStoreMode_OptionsStore);

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // Its leads, the tab among them.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    // While the fillet switch is on: the family's five goals of the level and the density letter.
    // With it off nothing changes, not even the letter. False, changing nothing, for a level
    // outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead count, pitch and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    std::vector<TPairReading> PairReadings() const override;
    // The lead span, tab and lead sizes place and size the pads.
    TLandColumns LandColumns() const override;

    // The nine pages' texts, captions without the family's prefix.
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flags first.
    void Calc_CompTolerances();
    void Calc_Zmax();
    void Calc_Xmax();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_SilkscreenValues();
    void Calc_AssemblyValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();
    void Calc_BodyOffset();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a lead count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
