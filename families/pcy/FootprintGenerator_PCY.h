// The footprint generator of the PCY family: round pads in one column through the body's centre,
// straight or with the inner leads bulging towards +x on an arc; pads narrowed along the column
// when the pitch is tight; the body's circle and flat side on the silkscreen, each kept 0.3 clear
// of the pads; the pin-1 dot; the assembly outline; the 3D body and leads; the courtyard covering
// body and pads. The body's centre is the reference point, (0, 0) the upper right corner of the
// square round the body.
//
// Batch only: no pages, no name or description of its own, nothing stored. Input it cannot draw
// (no leads or more than cMaxThroughHolePinCount, a pitch that is not positive, a drill or pad that
// comes out zero or negative, a flat side outside the body's circle, a lead column longer than its
// arc's diameter, a length without a host coordinate) is refused with an error naming the fields,
// and nothing is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/Geometry.h"
#include "families/pcy/Definitions_PCY.h"

namespace tessaly {

class TFootprintGenerator_PCY : public TFamilyGenerator<TPCYPackageDefinition, TPCYFootprintDefinition> {
public:
    TFootprintGenerator_PCY(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_Batch);

    void CalculateEverything() override;
    // Copies the package values the pattern is drawn with into it: the absent pins and the height.
    // The chain does not copy them; the batch controller calls this once the row is read.
    void AdoptPackageValues();
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;
    // The tests of the lead's drill, the body's diameter and the heights.
    std::vector<TChainTestText> ChainTests() const override;
    // The pads are sized by the drill (or X, Y) and placed along the column or its arc; the
    // courtyard and the outline follow the body's circle and flat side.
    TLandColumns LandColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;
    // The body's height from the standoff (L2min, else 1.27) or L2max and Amax, as the row gives
    // them.
    std::vector<std::string> BodyColumns() const override;

    // Lead position I (1-based) from the body's centre: down the column from the top; on an arc
    // the positions between the ends bulge towards +x.
    TPoint2f LeadPosition(int32_t I) const;
    // The same on the straight column.
    TPoint2f StraightPosition(int32_t I) const;

protected:
    // 0.25 whatever the density level.
    void Calc_CourtyardExcess() override;

    void Calc_Rref();
    void Calc_DrillSize();
    // Round pads; on a straight column too tight for them, narrowed along it and widened across.
    void Calc_Pads();
    void Calc_AssemblyValues();
    void Calc_PinDimensions();
    void Calc_SilkscreenValues();
    void Calc_Heights();
    void Calc_CourtyardValues();

    bool CheckPackageValues();
    bool CheckLandValues() override;

private:
    // The leads stand on an arc that their column fits.
    bool OnArc() const;
    // The row's columns the drawn body diameter came from.
    std::vector<std::string_view> BodyDiameterColumns() const;
    // The row's columns the drill came from.
    std::vector<std::string_view> DrillColumns() const;

    bool FPadsNarrowed = false;  // by the last chain, to keep their clearance
};

}  // namespace tessaly
