// The footprint generator of the PLCCsq family ("PLCC"): square plastic leaded chip carriers, J
// leads on four sides. It computes the IPC-7351 land pattern for J leads with one pad length for
// all four sides, by the IPC way (G from the heel spacings) or, for a package list without lead
// lengths, by the row-spacing way (C from the spans E2 and D2), names and describes it, and draws
// it into a library component.
//
// Drawing frame: the left pad column on x = 0, the top pad row on y = 0, the centre at
// (CE / 2, -CD / 2). Lengths are millimetres as long double.
//
// Input that the chain cannot work with (a side without leads or with more than
// cMaxQuadPadsPerSide, a pitch that is not positive, a density level outside 0..2, a length
// without a host coordinate, a pad size that comes out zero or negative) is refused: the generator
// reports "Invalid quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/FamilyGenerator.h"
#include "families/plcc/Definitions_PLCCsq.h"

namespace tessaly {

class TFootprintGenerator_PLCCsq : public TFamilyGenerator<TPLCCPackageDefinition, TPLCCFootprintDefinition> {
public:
    // Loads both records from the options store under ADefsPrefix ("PLCC"), or starts them from
    // their start values in batch mode. CreateFrames gives the ten page entries their captions and
    // instructions; the pages themselves are the wizard's.
    TFootprintGenerator_PLCCsq(const std::string& ADefsPrefix,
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
    // The J-lead goals of the level while the fillet switch is on; the name prefix and the density
    // letter always. False, changing nothing, for a level outside 0..2.
    bool GetState_FilletValues(int32_t DensityLevel) override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Copies the package values the pattern is drawn with into it: the lead counts, pitch and height. The
    // chain does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // True when pin 1 is "S", or "C" over an odd count of leads on the top side: the pin then lies
    // on the centre line. It blocks nothing.
    bool ValidatePin1Location() const;

    std::vector<TPairReading> PairReadings() const override;
    // The lead spans place the lands, with the lead length or the row spacings by the road taken.
    TLandColumns LandColumns() const override;

    // The ten pages' texts, captions without the family's prefix (the last page's caption has a
    // prefix of its own).
    static std::span<const TPageText> PageTexts();

protected:
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flag first.
    void Calc_AssemblyValues();
    void Calc_ComponentBodyValues();
    void Calc_CompTolerances();
    void Calc_HeelSpacings();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_CrefFromRowSpacing();
    void Calc_YrefFromCref();
    void Calc_GminFromCref();
    void Calc_LandRoad();
    void Calc_Xmax();
    void Calc_SilkscreenValues();
    void Calc_CourtyardValues();
    void Calc_ValuesFromFillets();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a lead count or pad size that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

}  // namespace tessaly
