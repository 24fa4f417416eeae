// Host PCB enumerations and records. Lengths are host coordinates (1/10000 mil, 32-bit).
#pragma once

#include <cstdint>

namespace tessaly::host {

using TCoord = int32_t;

enum TObjectId : int32_t {
    eNoObject = 0,
    eArcObject = 1,
    ePadObject = 2,
    eViaObject = 3,
    eTrackObject = 4,
    eTextObject = 5,
    eFillObject = 6,
    eRegionObject = 11,
    eComponentObject = 12,
    eComponentBodyObject = 13,
};

enum TDimensionKind : int32_t { eNoDimension = 0 };
enum TObjectCreationMode : int32_t { eCreate_Default = 0 };
enum TShape : int32_t { eNoShape = 0, eRounded = 1, eRectangular = 2, eOctagonal = 3 };
enum TRegionKind : int32_t { eRegionKind_Copper = 0 };
enum TUnit : int32_t { eMetric = 0, eImperial = 1 };
enum TMaskExpansionMode : int32_t {
    eMaskExpansionMode_NoMask = 0,
    eMaskExpansionMode_Rule = 1,
    eMaskExpansionMode_Manual = 2
};
enum TBoardSide : int32_t { eBoardSide_Top = 0, eBoardSide_Bottom = 1 };
enum T3DModelType : int32_t {
    e3DModelType_Extruded = 0,
    e3DModelType_Generic = 1,
    e3DModelType_Cylinder = 2,
    e3DModelType_Sphere = 3,
};
enum TCacheState : int32_t { eCacheInvalid = 0, eCacheValid = 1, eCacheManual = 2 };

// 32-bit layer identifier of the host. Classic layer k has ID k (0..82); the extended encodings
// and their names are plug-in code.
struct TV7_Layer {
    uint32_t ID = 0;

    constexpr TV7_Layer() = default;
    constexpr explicit TV7_Layer(uint32_t id) : ID(id) {}
    constexpr uint32_t Ord() const { return ID; }
    constexpr uint16_t Species() const { return static_cast<uint16_t>(ID & 0xFFFFu); }
    constexpr uint16_t N() const { return Species(); }
    constexpr uint8_t Genus() const { return static_cast<uint8_t>((ID >> 16) & 0xFFu); }
    constexpr uint8_t Family() const { return static_cast<uint8_t>((ID >> 24) & 0xFFu); }
    constexpr uint16_t Flags() const { return static_cast<uint16_t>(ID >> 16); }
    constexpr uint8_t DEBUG_V6_LAYER() const { return static_cast<uint8_t>(ID & 0xFFu); }
    constexpr uint8_t DEBUG_V6_LAYER_VALID_IF_ZERO_1() const {
        return static_cast<uint8_t>((ID >> 8) & 0xFFu);
    }
    constexpr uint16_t DEBUG_V6_LAYER_VALID_IF_ZERO_2() const { return Flags(); }
    static constexpr TV7_Layer Make(uint16_t species, uint8_t genus, uint8_t family) {
        return TV7_Layer(static_cast<uint32_t>(species) | (static_cast<uint32_t>(genus) << 16) |
                         (static_cast<uint32_t>(family) << 24));
    }
    friend constexpr bool operator==(TV7_Layer a, TV7_Layer b) { return a.ID == b.ID; }
};

// Pad cache of the host. A new pad holds solder mask 40000 (4 mil) and paste mask 0, not manual.
// The plug-in changes only the two expansions and their Valid states; the rest passes through.
struct TV7_PadCache {
    TCoord SolderMaskExpansion = 40000;
    TCoord PasteMaskExpansion = 0;
    TCacheState SolderMaskExpansionValid = eCacheValid;
    TCacheState PasteMaskExpansionValid = eCacheValid;
    TCoord PlaneConnectionStyleGap = 200000;  // host-owned fields, passed through
    TCoord ReliefConductorWidth = 100000;
    int32_t ReliefEntries = 4;
    friend bool operator==(const TV7_PadCache&, const TV7_PadCache&) = default;
};

// The set of all layers, as a comparison argument.
struct TLayerSet {
    bool All = true;
};

}  // namespace tessaly::host
