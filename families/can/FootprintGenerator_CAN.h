// The footprint generator of the CAN family: round pads on a circle or on the four sides of a
// square about the body's centre, pin 1 square unless that brings it closer than 0.3 to a
// neighbour; the outline circle open where the tab meets it, with the tab's three sides, on the
// silkscreen and the assembly layer; the 3D body (flange, body, upper part, tab, leads) and the
// courtyard grown to cover the tab. The body's centre is the reference point, (0, 0) the upper
// right corner of the square round the body.
//
// Batch only: no pages, no name or description of its own, nothing stored. Input it cannot draw
// (no pins or more than cMaxThroughHolePinCount, a square without a positive pitch, leads of a
// circle all in one place, a drill, pad or body that comes out zero or negative, a tab wider than
// the body, a length without a host coordinate) is refused with an error naming the fields, and
// nothing is drawn.
#pragma once

#include "core/FamilyGenerator.h"
#include "core/Geometry.h"
#include "families/can/Definitions_CAN.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"

namespace tessaly {

class TFootprintGenerator_CAN : public TFamilyGenerator<TCANPackageDefinition, TCANFootprintDefinition> {
public:
    TFootprintGenerator_CAN(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_Batch);

    void CalculateEverything() override;
    // Copies the package values the pattern is drawn with into it: the absent pins and the height.
    // The chain does not copy them; the batch controller calls this once the row is read.
    void AdoptPackageValues();
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;
    // The tests of the upper body, the flange and the tab.
    std::vector<TChainTestText> ChainTests() const override;
    // The lands are sized by the drill (or X) and placed on the lead circle (or square); the
    // courtyard and the outline follow the body and its tab.
    TLandColumns LandColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

    // Lead position I (1-based) from the body's centre: on the circle counter-clockwise from the
    // left, or down the square's left side, along its bottom, up its right side and back along its
    // top (a count that is not a multiple of 4 puts the rest on the top).
    TPoint2f LeadPosition(int32_t I) const;
    // The hole of each lead that is not absent, in lead position order, from the body's centre.
    std::vector<TLeadHole> LeadHoles() const;

    // The gap between pin 1's pad and its nearest neighbour with all pads round (Round) and with
    // pin 1 square (Square).
    void GetPadClearances(long double& Round, long double& Square) const;

protected:
    // 0.25 whatever the density level.
    void Calc_CourtyardExcess() override;

    void Calc_Cref();
    void Calc_DrillSize();
    // Pin 1 square when it keeps 0.3 from its neighbours; else round; else a drill up to 0.2
    // smaller; else a warning.
    void Calc_Pads();
    void Calc_AssemblyValues();
    void Calc_PinDiameter();
    void Calc_SilkscreenValues();
    void Calc_D1max();
    void Calc_A1max();
    void Calc_Heights();
    void Calc_CourtyardValues();

    bool CheckPackageValues();
    bool CheckLandValues() override;

private:
    bool HasTab() const;
    // The tab's half angle at the body's edge (degrees); 0 without a tab.
    long double TabHalfAngle() const;
};

}  // namespace tessaly
