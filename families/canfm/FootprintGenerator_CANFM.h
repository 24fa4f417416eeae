// The footprint generator of the CAN-FM family: the lead pads on an arc of a circle about the
// flange's centre (each turned to its angle) or two in a column beside the right mounting hole;
// the two mounting-hole pads numbered after the leads; the flange outline of two end arcs and a
// middle circle joined by their common tangents, kept 0.3 clear of the mounting pads on the
// silkscreen; the assembly outline with the holes and the can; the 3D flange, can and leads; the
// courtyard with its cross. The right mounting hole lies at x = 0, the flange's centre Rref below.
//
// Batch only: no pages, no name or description of its own, nothing stored. Input it cannot draw
// (fewer than two leads or more than cMaxThroughHolePinCount, two leads without a positive pitch,
// a drill, pad or radius that comes out zero or negative, a flange whose circles have no common
// tangent, a length without a host coordinate) is refused with an error naming the fields, and
// nothing is drawn.
#pragma once

#include <string_view>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/Geometry.h"
#include "families/canfm/Definitions_CANFM.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"

namespace tessaly {

// The fewest leads the family draws: two in a column beside a mounting hole (more go on a circle).
inline constexpr int32_t cMinCANFMPinCount = 2;

class TFootprintGenerator_CANFM
    : public TFamilyGenerator<TCANFMPackageDefinition, TCANFMFootprintDefinition> {
public:
    TFootprintGenerator_CANFM(const std::string& ADefsPrefix,
                              const host::HostRef<host::IExternalForm>& AModelPainter,
                              TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                              TStoreMode AStoreMode = eStoreMode_Batch);

    void CalculateEverything() override;
    // Copies the package values the pattern is drawn with into it: the absent pins and the height.
    // The chain does not copy them; the batch controller calls this once the row is read.
    void AdoptPackageValues();
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;
    // The tests of the flange's radii and thickness.
    std::vector<TChainTestText> ChainTests() const override;

    // The row's columns the flange's middle radius R, its ends' radius R3 and the holes' distance Q
    // come from, as this row gives them.
    std::vector<std::string_view> MiddleRadiusColumns() const;
    std::vector<std::string_view> EndRadiusColumns() const;
    std::vector<std::string_view> HoleDistanceColumns() const;
    // The lead pads are sized by the drill (or X) and placed on the lead circle (or beside the right
    // hole), the mounting pads by their hole and the holes' distance; the courtyard and the outline
    // follow the flange.
    TLandColumns LandColumns() const override;
    // How the chain reads its pairs, for the column reference.
    std::vector<TPairReading> PairReadings() const override;

    // A lead pad's hole from the flange's centre and the pad's rotation (degrees).
    struct TLeadPlace {
        TLeadHole Hole;
        long double Rotation;
    };
    // The lead that is not absent at each position: on the arc from Alpha to 360 - Alpha,
    // counter-clockwise, leaving the gap round +x, each turned to its angle; or two in a column
    // beside the right hole.
    std::vector<TLeadPlace> LeadPlaces() const;
    // The mounting holes at the flange's ends, numbered after the leads: the left one, then the
    // right one at x = 0.
    TMountingHoles MountingHoles() const;

protected:
    // 0.25 whatever the density level.
    void Calc_CourtyardExcess() override;

    void Calc_Cref();
    void Calc_Qref();
    void Calc_Sref();
    void Calc_DrillSize();
    void Calc_DrillSizeP();
    void Calc_P1ref();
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
};

// The mounting pad for a hole drilled Drill: 2.25 more up to 3.5, then by bands of 0.1 closed at
// the top (5.95 up to 3.65 ... 7.55 up to 4.65), above them 3 more.
long double MountingPadSize(long double Drill);
// A lead pad: the drill plus 0.6 up to 0.9, 0.65 up to 1.05, 0.75 up to 1.15, 0.8 up to 1.25, 0.9
// up to 1.35, 1.0 up to 1.45, 1.05 up to 1.65, else 1.1.
long double FlangeCanLeadPadSize(long double Drill);

}  // namespace tessaly
