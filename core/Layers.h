// PCB layers in their two encodings: the classic one-byte layer numbers (TV6_Layer) that the
// program names layers with, and the host's 32-bit identifiers (TV7_Layer), which also name
// extended signal, plane and mechanical layers and whole layer sets. Conversions, classification
// and display names. Nothing here keeps state.
//
// Identifier layout (Species = low 16 bits, Genus = third byte, Family = top byte):
//   classic layer k (1..82)        k, 0, 0     (so a classic identifier equals its TV6_Layer)
//   extended signal / plane N      N, 1, 1  /  N, 4, 1
//   extended mechanical N          N, 0, 4
//   pad master plots, DRC detail   24/25/26, 1, 0
//   layer sets                     Species 0 with a non-zero ID
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "host/api/PcbTypes.h"

namespace tessaly {

using host::TV7_Layer;

// A layer question that has no answer (a layer set where a single layer is needed, a partition
// that has no layer). The program only converts TV6_Layer values and never meets one.
class TLayerAssertion : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum TV6_Layer : uint8_t {
    eV6_NoLayer = 0,
    eV6_TopLayer = 1,
    eV6_MidLayer1,
    eV6_MidLayer2,
    eV6_MidLayer3,
    eV6_MidLayer4,
    eV6_MidLayer5,
    eV6_MidLayer6,
    eV6_MidLayer7,
    eV6_MidLayer8,
    eV6_MidLayer9,
    eV6_MidLayer10,
    eV6_MidLayer11,
    eV6_MidLayer12,
    eV6_MidLayer13,
    eV6_MidLayer14,
    eV6_MidLayer15,
    eV6_MidLayer16,
    eV6_MidLayer17,
    eV6_MidLayer18,
    eV6_MidLayer19,
    eV6_MidLayer20,
    eV6_MidLayer21,
    eV6_MidLayer22,
    eV6_MidLayer23,
    eV6_MidLayer24,
    eV6_MidLayer25,
    eV6_MidLayer26,
    eV6_MidLayer27,
    eV6_MidLayer28,
    eV6_MidLayer29,
    eV6_MidLayer30,
    eV6_BottomLayer = 32,
    eV6_TopOverlay = 33,
    eV6_BottomOverlay,
    eV6_TopPaste,
    eV6_BottomPaste,
    eV6_TopSolder,
    eV6_BottomSolder,
    eV6_InternalPlane1 = 39,
    eV6_InternalPlane2,
    eV6_InternalPlane3,
    eV6_InternalPlane4,
    eV6_InternalPlane5,
    eV6_InternalPlane6,
    eV6_InternalPlane7,
    eV6_InternalPlane8,
    eV6_InternalPlane9,
    eV6_InternalPlane10,
    eV6_InternalPlane11,
    eV6_InternalPlane12,
    eV6_InternalPlane13,
    eV6_InternalPlane14,
    eV6_InternalPlane15,
    eV6_InternalPlane16,
    eV6_DrillGuide = 55,
    eV6_KeepOutLayer = 56,
    eV6_Mechanical1 = 57,
    eV6_Mechanical2,
    eV6_Mechanical3,
    eV6_Mechanical4,
    eV6_Mechanical5,
    eV6_Mechanical6,
    eV6_Mechanical7,
    eV6_Mechanical8,
    eV6_Mechanical9,
    eV6_Mechanical10,
    eV6_Mechanical11,
    eV6_Mechanical12,
    eV6_Mechanical13,
    eV6_Mechanical14,
    eV6_Mechanical15,
    eV6_Mechanical16,
    eV6_DrillDrawing = 73,
    eV6_MultiLayer,
    eV6_ConnectLayer,
    eV6_BackGroundLayer,
    eV6_DRCErrorLayer,
    eV6_HighlightLayer,
    eV6_GridColor1,
    eV6_GridColor10,
    eV6_PadHoleLayer,
    eV6_ViaHoleLayer = 82,
};
constexpr int kV6LayerLast = eV6_ViaHoleLayer;

// The same layers in another numbering, plus the six layer sets (87..92).
enum TLayerConstant : uint8_t {
    eNoLayer = 0,
    eIgnoreLayer = 1,
    eTopLayer = 2,
    eMidLayer1,
    eMidLayer2,
    eMidLayer3,
    eMidLayer4,
    eMidLayer5,
    eMidLayer6,
    eMidLayer7,
    eMidLayer8,
    eMidLayer9,
    eMidLayer10,
    eMidLayer11,
    eMidLayer12,
    eMidLayer13,
    eMidLayer14,
    eMidLayer15,
    eMidLayer16,
    eMidLayer17,
    eMidLayer18,
    eMidLayer19,
    eMidLayer20,
    eMidLayer21,
    eMidLayer22,
    eMidLayer23,
    eMidLayer24,
    eMidLayer25,
    eMidLayer26,
    eMidLayer27,
    eMidLayer28,
    eMidLayer29,
    eMidLayer30,
    eBottomLayer = 33,
    eTopOverlay = 34,
    eBottomOverlay,
    eTopPaste,
    eBottomPaste,
    eTopSolder,
    eBottomSolder,
    eInternalPlane1 = 40,
    eInternalPlane2,
    eInternalPlane3,
    eInternalPlane4,
    eInternalPlane5,
    eInternalPlane6,
    eInternalPlane7,
    eInternalPlane8,
    eInternalPlane9,
    eInternalPlane10,
    eInternalPlane11,
    eInternalPlane12,
    eInternalPlane13,
    eInternalPlane14,
    eInternalPlane15,
    eInternalPlane16,
    eDrillGuide = 56,
    eKeepOutLayer = 57,
    eMechanical1 = 58,
    eMechanical2,
    eMechanical3,
    eMechanical4,
    eMechanical5,
    eMechanical6,
    eMechanical7,
    eMechanical8,
    eMechanical9,
    eMechanical10,
    eMechanical11,
    eMechanical12,
    eMechanical13,
    eMechanical14,
    eMechanical15,
    eMechanical16,
    eDrillDrawing = 74,
    eMultiLayer,
    eConnectLayer,
    eBackGroundLayer,
    eDRCErrorLayer,
    eDRCDetailLayer = 79,
    eHighlightLayer = 80,
    eGridColor1,
    eGridColor10,
    ePadHoleLayer,
    eViaHoleLayer,
    eTopPadMasterPlot = 85,
    eBottomPadMasterPlot = 86,
    eV7_MidLayers = 87,
    eAllLayers,
    eSignalLayers,
    eInternalPlaneLayersConst,
    eElectricalLayers,
    eMechanicalLayersConst = 92,
};

// Groups of layers; a layer's partition decides its name.
enum TLayerPartition : uint8_t {
    eV7_NoLayer = 0,
    eV7_TopLayer,
    eMidLayers,
    eV7_BottomLayer,
    eInternalPlaneLayers,
    eMechanicalLayers,
    eV7_TopOverlay,
    eV7_BottomOverlay,
    eV7_TopPaste,
    eV7_BottomPaste,
    eV7_TopSolder,
    eV7_BottomSolder,
    eV7_DrillGuide,
    eV7_KeepOutLayer,
    eV7_DrillDrawing,
    eV7_MultiLayer,
    eV7_ConnectLayer,
    eV7_BackGroundLayer,
    eV7_DRCErrorLayer,
    eV7_HighlightLayer,
    eV7_GridColor1,
    eV7_GridColor10,
    eV7_PadHoleLayer,
    eV7_ViaHoleLayer,
    eV7_TopPadMasterPlot,
    eV7_BottomPadMasterPlot,
    eV7_DRCDetailLayer,
    eMidDielectricLayers = 27,
};

// ---- Constructors. N = 1 is the first layer of its kind; anything outside 1..65535 is no layer. ----
TV7_Layer V7SignalLayer(int64_t N);  // 1 = top, 65535 = bottom, 2..31 the classic mid layers
TV7_Layer V7MidLayer(int64_t N);     // V7SignalLayer(N + 1)
TV7_Layer V7InternalPlane(int64_t N);
TV7_Layer V7MechanicalLayer(int64_t N);

// ---- Conversions ----
// Every value 0..82 gives the identifier whose ID equals it; values above 82 give no layer.
TV7_Layer ToV7Layer(TV6_Layer Layer);
// eNoLayer and eIgnoreLayer give no layer; values above 92 too.
TV7_Layer ToV7Layer(TLayerConstant Layer);
// eMidLayers, eInternalPlaneLayers and eMechanicalLayers give their layer sets;
// eMidDielectricLayers raises TLayerAssertion.
TV7_Layer ToV7Layer(TLayerPartition Partition);
// IsV6Layer(L) ? V7ToV6Layer(L) : eV6_NoLayer. A layer set raises TLayerAssertion.
TV6_Layer ToV6Layer(TV7_Layer Layer);

// ---- Predicates ----
bool IsNoLayer(TV7_Layer L);
bool IsLayerSetConstant(TV7_Layer L);
bool IsClassicLayerFamily(TV7_Layer L);
bool IsTopLayer(TV7_Layer L);
bool IsBottomLayer(TV7_Layer L);
bool IsSignalLayer(TV7_Layer L);  // top, mid and bottom, classic or extended
bool IsInternalPlaneLayer(TV7_Layer L);
bool IsMechanicalLayer(TV7_Layer L);
bool IsMidLayer(TV7_Layer L);
bool IsMidLayersConstant(TV7_Layer L);
bool IsAllLayersConstant(TV7_Layer L);
bool IsSignalLayersConstant(TV7_Layer L);
bool IsInternalPlaneLayersConstant(TV7_Layer L);
bool IsElectricalLayersConstant(TV7_Layer L);
bool IsMechanicalLayersConstant(TV7_Layer L);

// ---- Classification ----
// Raises TLayerAssertion ("Could not find layer partition ID=<n>") for a layer set and for any
// identifier that belongs to no partition.
TLayerPartition LayerPartitionOf(TV7_Layer L);
// The layer's number within its kind: mid layer k gives k + 1, plane k gives k, mechanical k
// gives k, the bottom layer 65535; other layers give their partition's value.
int LayerNumberOf(TV7_Layer L);
// True when the layer has a classic number.
bool IsV6Layer(TV7_Layer L);
// The classic number of the layer's partition and number; eV6_NoLayer when there is none.
TV6_Layer V7ToV6Layer(TV7_Layer L);

// ---- Names ----
// "Mid Layer ", "Internal Plane " and "Mechanical Layer " end in a blank for the number that
// follows. eMidDielectricLayers raises TLayerAssertion.
std::string LayerPartitionName(TLayerPartition Partition);
// The names of the six layer sets; empty for every other value.
std::string LayerConstantName(TLayerConstant Layer);

using TLayerPartitionNameFunction = std::string (*)(TLayerPartition);
using TLayerSetNameFunction = std::string (*)(TLayerConstant);
// A layer's text: its partition's name, with the layer's number for mid, plane and mechanical
// layers ("Mid Layer 1" for identifier 2). A layer set is named by LayerSetName, or empty when
// none is given; a layer set outside the six raises TLayerAssertion.
std::string LayerToText(TV7_Layer L, TLayerPartitionNameFunction PartitionName,
                        TLayerSetNameFunction LayerSetName);
std::string V7LayerName(TV7_Layer L);  // LayerToText(L, LayerPartitionName, LayerConstantName)

// ---- Filters of the wizard's mechanical layer lists: eV6_Mechanical1 .. eV6_Mechanical16 ----
bool IsAllowedDrawingLayer(TV6_Layer Layer);        // courtyard and assembly lists
bool IsAllowedComponentBodyLayer(TV6_Layer Layer);  // component body list

}  // namespace tessaly
