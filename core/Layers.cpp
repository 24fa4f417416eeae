/*
 * Translates layers between four numberings: the classic TV6_Layer bytes, TLayerConstant,
 * TLayerPartition and the 32-bit TV7_Layer identifiers. It also classifies and names those
 * identifiers. A constructor or ToV7Layer gives either the classic number itself or, past the
 * classic range, the layer's number with kind flags in the upper 16 bits. The predicates test
 * those flags and the low part; LayerPartitionOf and LayerNumberOf build on the predicates, and
 * IsV6Layer, V7ToV6Layer and LayerToText build on those two. Questions without an answer throw
 * TLayerAssertion, and no function keeps state.
 */
#include "core/Layers.h"

#include <array>

#include "core/base/NumberText.h"

namespace tessaly {
namespace {

// The highest layer number of a kind; signal layer 65535 is the bottom layer.
constexpr int kLastLayerNumber = 65535;

// Genus and Family of the extended encodings.
constexpr uint16_t kExtendedSignalFlags = 0x0101;
// Extended shifts these flags into bits 16..31, so the low byte is the Genus and the high byte the
// Family: 0x0104 reads Genus 4, Family 1.
constexpr uint16_t kExtendedPlaneFlags = 0x0104;
constexpr uint16_t kExtendedMechanicalFlags = 0x0400;

// A classic identifier has all upper bits zero, so its ID equals the classic number.
constexpr TV7_Layer Classic(int V6) { return TV7_Layer(static_cast<uint32_t>(V6)); }

// The three single layers that have no classic number: Species 24..26, Genus 1.
constexpr TV7_Layer kTopPadMasterPlot = TV7_Layer::Make(24, 1, 0);
// Species 24..26 equals the TLayerPartition values eV7_TopPadMasterPlot .. eV7_DRCDetailLayer,
// which LayerPartitionOf reads back from the low byte, so the two must stay aligned.
constexpr TV7_Layer kBottomPadMasterPlot = TV7_Layer::Make(25, 1, 0);
constexpr TV7_Layer kDRCDetailLayer = TV7_Layer::Make(26, 1, 0);

// Species 0 with a non-zero ID marks each of these as a layer set, and the Is...Constant tests
// compare whole identifiers. Every set here has a non-zero Family, and three share their flags
// with extended layers: the signal set 0x0101, the plane set 0x0104 and the mechanical set 0x0400.
constexpr TV7_Layer kMidLayersSet = TV7_Layer::Make(0, 2, 1);
constexpr TV7_Layer kAllLayersSet = TV7_Layer::Make(0, 255, 255);
constexpr TV7_Layer kSignalLayersSet = TV7_Layer::Make(0, 1, 1);
constexpr TV7_Layer kInternalPlaneLayersSet = TV7_Layer::Make(0, 4, 1);
constexpr TV7_Layer kElectricalLayersSet = TV7_Layer::Make(0, 0, 1);
constexpr TV7_Layer kMechanicalLayersSet = TV7_Layer::Make(0, 0, 4);

// Classic numbers of the single-layer partitions eV7_TopOverlay .. eV7_ViaHoleLayer (6..23).
constexpr std::array<uint8_t, 18> kPartitionClassicNumbers = {
    eV6_TopOverlay,   eV6_BottomOverlay,   eV6_TopPaste,      eV6_BottomPaste,    eV6_TopSolder,
    eV6_BottomSolder, eV6_DrillGuide,      eV6_KeepOutLayer,  eV6_DrillDrawing,   eV6_MultiLayer,
    eV6_ConnectLayer, eV6_BackGroundLayer, eV6_DRCErrorLayer, eV6_HighlightLayer, eV6_GridColor1,
    eV6_GridColor10,  eV6_PadHoleLayer,    eV6_ViaHoleLayer,
};

[[noreturn]] void AssertionFailure() { throw TLayerAssertion("Assertion failure"); }

[[noreturn]] void PartitionNotFound(TV7_Layer L) {
    // The message gives the whole 32-bit ID in decimal.
    throw TLayerAssertion("Could not find layer partition ID=" + IntToStr(L.ID));
}

// Callers pass only N in 1..65535, so N fills the low 16 bits without touching the flags.
TV7_Layer Extended(int64_t N, uint16_t Flags) {
    return TV7_Layer(static_cast<uint32_t>(N) | (static_cast<uint32_t>(Flags) << 16));
}

}  // namespace

// The bottom layer is checked before the range test so that 65535 stays classic; 2..31 are the
// classic mid layers, whose number equals N. Only 32..65534 reach the extended encoding, e.g. N =
// 40 gives 0x01010028. Anything else gives a default-constructed identifier.
TV7_Layer V7SignalLayer(int64_t N) {
    if (N == 1) return Classic(eV6_TopLayer);
    if (N == kLastLayerNumber) return Classic(eV6_BottomLayer);
    if (N >= 2 && N <= 31) return Classic(static_cast<int>(N));
    if (N >= 1 && N <= kLastLayerNumber) return Extended(N, kExtendedSignalFlags);
    return TV7_Layer();
}

// Mid layer 1 is signal layer 2, which is eV6_MidLayer1; mid layer 30 gives 31.
TV7_Layer V7MidLayer(int64_t N) { return V7SignalLayer(N + 1); }

TV7_Layer V7InternalPlane(int64_t N) {
    // Planes 1..16 map onto 39..54, e.g. plane 3 gives 3 + 39 - 1 = 41; from 17 on the number is
    // stored with the plane flags.
    if (N >= 1 && N <= 16) return Classic(static_cast<int>(N) + eV6_InternalPlane1 - 1);
    if (N >= 1 && N <= kLastLayerNumber) return Extended(N, kExtendedPlaneFlags);
    return TV7_Layer();
}

TV7_Layer V7MechanicalLayer(int64_t N) {
    // Mechanical 1..16 map onto 57..72; mechanical 17 becomes 0x04000011.
    if (N >= 1 && N <= 16) return Classic(static_cast<int>(N) + eV6_Mechanical1 - 1);
    if (N >= 1 && N <= kLastLayerNumber) return Extended(N, kExtendedMechanicalFlags);
    return TV7_Layer();
}

// Each branch ends in Classic(V). For example, mid layer value 5 goes through V7MidLayer(4), then
// V7SignalLayer(5), to Classic(5). The specific kinds are tested before the catch-all range 1..82;
// 0 and values above 82 give no layer.
TV7_Layer ToV7Layer(TV6_Layer Layer) {
    const int V = Layer;
    if (V == eV6_TopLayer) return V7SignalLayer(1);
    if (V >= eV6_MidLayer1 && V <= eV6_MidLayer30) return V7MidLayer(V - 1);
    if (V == eV6_BottomLayer) return V7SignalLayer(kLastLayerNumber);
    if (V >= eV6_InternalPlane1 && V <= eV6_InternalPlane16)
        return V7InternalPlane(V - eV6_InternalPlane1 + 1);
    if (V >= eV6_Mechanical1 && V <= eV6_Mechanical16) return V7MechanicalLayer(V - eV6_Mechanical1 + 1);
    if (V >= 1 && V <= kV6LayerLast) return Classic(V);
    return TV7_Layer();
}

TV7_Layer ToV7Layer(TLayerConstant Layer) {
    const int C = Layer;
    // The switch takes the values that break the offset rule below: the two no-layer values, 79,
    // 85 and 86, and the six sets 87..92.
    switch (Layer) {
        case eNoLayer:
        case eIgnoreLayer:
            return TV7_Layer();
        case eDRCDetailLayer:
            return kDRCDetailLayer;
        case eTopPadMasterPlot:
            return kTopPadMasterPlot;
        case eBottomPadMasterPlot:
            return kBottomPadMasterPlot;
        case eV7_MidLayers:
            return kMidLayersSet;
        case eAllLayers:
            return kAllLayersSet;
        case eSignalLayers:
            return kSignalLayersSet;
        case eInternalPlaneLayersConst:
            return kInternalPlaneLayersSet;
        case eElectricalLayers:
            return kElectricalLayersSet;
        case eMechanicalLayersConst:
            return kMechanicalLayersSet;
        default:
            break;
    }
    // The classic layers: eTopLayer .. eDRCErrorLayer sit one above their TV6_Layer number,
    // eHighlightLayer .. eViaHoleLayer two above (eDRCDetailLayer lies between).
    if (C >= eTopLayer && C <= eDRCErrorLayer) return Classic(C - 1);
    // eHighlightLayer 80 gives 78 and eViaHoleLayer 84 gives 82. Only values above 92 fall through
    // to the default identifier.
    if (C >= eHighlightLayer && C <= eViaHoleLayer) return Classic(C - 2);
    return TV7_Layer();
}

TV7_Layer ToV7Layer(TLayerPartition Partition) {
    switch (Partition) {
        case eV7_NoLayer:
            return TV7_Layer();
        case eV7_TopLayer:
            return Classic(eV6_TopLayer);
        case eMidLayers:
            return kMidLayersSet;
        case eV7_BottomLayer:
            return Classic(eV6_BottomLayer);
        case eInternalPlaneLayers:
            return kInternalPlaneLayersSet;
        case eMechanicalLayers:
            return kMechanicalLayersSet;
        case eV7_TopPadMasterPlot:
            return kTopPadMasterPlot;
        case eV7_BottomPadMasterPlot:
            return kBottomPadMasterPlot;
        case eV7_DRCDetailLayer:
            return kDRCDetailLayer;
        default:
            break;
    }
    if (Partition >= eV7_TopOverlay && Partition <= eV7_ViaHoleLayer) {
        // eV7_TopOverlay (6) reads index 0; eV7_ViaHoleLayer (23) reads index 17, which is 82.
        return Classic(kPartitionClassicNumbers[Partition - eV7_TopOverlay]);
    }
    // Partitions 0..26 are all handled above, so only eMidDielectricLayers and higher values reach
    // here.
    AssertionFailure();
}

// IsV6Layer already runs LayerPartitionOf, so a layer set throws before any conversion.
TV6_Layer ToV6Layer(TV7_Layer Layer) { return IsV6Layer(Layer) ? V7ToV6Layer(Layer) : eV6_NoLayer; }

// Whether a default-constructed TV7_Layer has ID 0 depends on host::TV7_Layer.
bool IsNoLayer(TV7_Layer L) { return L.ID == 0; }

bool IsLayerSetConstant(TV7_Layer L) { return L.Species() == 0 && L.ID != 0; }

bool IsClassicLayerFamily(TV7_Layer L) { return L.Family() == 0; }

// Only the classic ID 1 matches; V7SignalLayer(1) also returns the classic form.
bool IsTopLayer(TV7_Layer L) { return L.ID == eV6_TopLayer; }

bool IsBottomLayer(TV7_Layer L) { return L.ID == eV6_BottomLayer; }

bool IsSignalLayer(TV7_Layer L) {
    // Without this guard the signal set, whose flags equal the extended signal flags, would count
    // as a signal layer; the same holds for the plane and mechanical tests below.
    if (IsLayerSetConstant(L)) return false;
    const int Low = L.DEBUG_V6_LAYER();
    // A classic signal layer needs zero flags and a low value in 1..32, which covers top, mid and
    // bottom. An extended one needs exactly the extended signal flags.
    return (L.Flags() == 0 && Low >= eV6_TopLayer && Low <= eV6_BottomLayer) ||
           L.Flags() == kExtendedSignalFlags;
}

bool IsInternalPlaneLayer(TV7_Layer L) {
    if (IsLayerSetConstant(L)) return false;
    const int Low = L.DEBUG_V6_LAYER();
    return (L.Flags() == 0 && Low >= eV6_InternalPlane1 && Low <= eV6_InternalPlane16) ||
           L.Flags() == kExtendedPlaneFlags;
}

bool IsMechanicalLayer(TV7_Layer L) {
    if (IsLayerSetConstant(L)) return false;
    const int Low = L.DEBUG_V6_LAYER();
    return (L.Flags() == 0 && Low >= eV6_Mechanical1 && Low <= eV6_Mechanical16) ||
           L.Flags() == kExtendedMechanicalFlags;
}

// Every extended signal layer counts as a mid layer, since both ends are classic.
bool IsMidLayer(TV7_Layer L) { return IsSignalLayer(L) && !IsTopLayer(L) && !IsBottomLayer(L); }

bool IsMidLayersConstant(TV7_Layer L) { return L == kMidLayersSet; }
bool IsAllLayersConstant(TV7_Layer L) { return L == kAllLayersSet; }
bool IsSignalLayersConstant(TV7_Layer L) { return L == kSignalLayersSet; }
bool IsInternalPlaneLayersConstant(TV7_Layer L) { return L == kInternalPlaneLayersSet; }
bool IsElectricalLayersConstant(TV7_Layer L) { return L == kElectricalLayersSet; }
bool IsMechanicalLayersConstant(TV7_Layer L) { return L == kMechanicalLayersSet; }

// The kind tests come first; signal, plane and mechanical layers never reach the Family and flags
// checks.
TLayerPartition LayerPartitionOf(TV7_Layer L) {
    if (IsSignalLayer(L)) {
        if (IsTopLayer(L)) return eV7_TopLayer;
        if (IsBottomLayer(L)) return eV7_BottomLayer;
        return eMidLayers;
    }
    if (IsInternalPlaneLayer(L)) return eInternalPlaneLayers;
    if (IsMechanicalLayer(L)) return eMechanicalLayers;
    // All six layer sets have a non-zero Family, so each of them throws here.
    if (L.Family() != 0) PartitionNotFound(L);
    if (L.Flags() != 0) {
        // The single layers without a classic number carry their partition in the low byte.
        // A low byte beyond the last partition names none.
        const int Low = L.DEBUG_V6_LAYER();
        // A low byte of eMidDielectricLayers itself passes and is returned.
        if (Low > eMidDielectricLayers) PartitionNotFound(L);
        return static_cast<TLayerPartition>(Low);
    }
    const uint32_t V = L.ID;
    // For example, eV6_TopSolder 37 gives 37 - 33 + 6 = 10, eV7_TopSolder.
    if (V >= eV6_TopOverlay && V <= eV6_BottomSolder)
        return static_cast<TLayerPartition>(V - eV6_TopOverlay + eV7_TopOverlay);
    if (V == eV6_DrillGuide) return eV7_DrillGuide;
    if (V == eV6_KeepOutLayer) return eV7_KeepOutLayer;
    if (V >= eV6_DrillDrawing && V <= eV6_ViaHoleLayer) {
        // eV6_ViaHoleLayer 82 gives 82 - 73 + 14 = 23, eV7_ViaHoleLayer.
        return static_cast<TLayerPartition>(V - eV6_DrillDrawing + eV7_DrillDrawing);
    }
    // Only ID 0 and flag-free values above 82 reach here.
    return eV7_NoLayer;
}

int LayerNumberOf(TV7_Layer L) {
    // Every extended layer keeps its number in the Species, so this test comes before the
    // classic-only branches below. A layer set with a non-zero Family returns 0 here without
    // throwing.
    if (L.Family() != 0) return L.Species();
    // Classic mechanical 57 gives 1; signal layers keep their ID (mid k gives k + 1) except the
    // bottom, which becomes 65535, and plane 39 gives 1.
    if (IsMechanicalLayer(L)) return L.Species() - (eV6_Mechanical1 - 1);
    if (IsSignalLayer(L)) return IsBottomLayer(L) ? kLastLayerNumber : L.Species();
    if (IsInternalPlaneLayer(L)) return L.Species() - (eV6_InternalPlane1 - 1);
    // Pad master plots and the DRC detail layer give their partition value, 24..26.
    return LayerPartitionOf(L);
}

bool IsV6Layer(TV7_Layer L) {
    const TLayerPartition Partition = LayerPartitionOf(L);
    switch (Partition) {
        case eMidLayers: {
            const int Number = LayerNumberOf(L);
            // Extended signal layers (32..65534) fail here.
            return Number >= 2 && Number <= 31;
        }
        case eInternalPlaneLayers:
        case eMechanicalLayers: {
            const int Number = LayerNumberOf(L);
            return Number >= 1 && Number <= 16;
        }
        default:
            // True for eV7_NoLayer, top, bottom and the classic single layers 6..23; false for 24
            // and above.
            return Partition <= eV7_ViaHoleLayer;
    }
}

TV6_Layer V7ToV6Layer(TV7_Layer L) {
    const TLayerPartition Partition = LayerPartitionOf(L);
    // LayerNumberOf runs only after LayerPartitionOf, so a layer set throws first.
    const int Number = LayerNumberOf(L);
    // A number outside its kind's classic range has no TV6_Layer.
    switch (Partition) {
        case eV7_NoLayer:
            return eV6_NoLayer;
        case eV7_TopLayer:
            return eV6_TopLayer;
        case eV7_BottomLayer:
            return eV6_BottomLayer;
        case eMidLayers:
            // A classic mid layer's number is its TV6_Layer value, so the number is cast as it is.
            return (Number >= 2 && Number <= 31) ? static_cast<TV6_Layer>(Number) : eV6_NoLayer;
        case eInternalPlaneLayers:
            return (Number >= 1 && Number <= 16) ? static_cast<TV6_Layer>(Number + eV6_InternalPlane1 - 1)
                                                 : eV6_NoLayer;
        case eMechanicalLayers:
            return (Number >= 1 && Number <= 16) ? static_cast<TV6_Layer>(Number + eV6_Mechanical1 - 1)
                                                 : eV6_NoLayer;
        default:
            break;
    }
    if (Partition >= eV7_TopOverlay && Partition <= eV7_ViaHoleLayer) {
        return static_cast<TV6_Layer>(kPartitionClassicNumbers[Partition - eV7_TopOverlay]);
    }
    // Partitions 24..27 have no classic number.
    return eV6_NoLayer;
}

std::string LayerPartitionName(TLayerPartition Partition) {
    // The array is indexed by partition value, 0..26.
    static constexpr std::array<const char*, 27> kNames = {
        "No Layer",          "Top Layer",          "Mid Layer ",     "Bottom Layer",   "Internal Plane ",
        "Mechanical Layer ", "Top Overlay",        "Bottom Overlay", "Top Paste",      "Bottom Paste",
        "Top Solder Mask",   "Bottom Solder Mask", "Drill Guide",    "Keep Out Layer", "Drill Drawing",
        "Multi Layer",       "Connect Layer",      "BackGround",     "DRC Errors",     "Highlight Layer",
        "Grid Color 1",      "Grid Color 10",      "Pad Hole Layer", "Via Hole Layer", "Top Pad Master",
        "Bottom Pad Master", "DRC Details",
    };
    // eMidDielectricLayers (27) and above throw.
    if (Partition >= kNames.size()) AssertionFailure();
    return kNames[Partition];
}

std::string LayerConstantName(TLayerConstant Layer) {
    switch (Layer) {
        case eV7_MidLayers:
            return "Mid Layers";
        case eAllLayers:
            return "All Layers";
        case eSignalLayers:
            return "Signal Layers";
        case eInternalPlaneLayersConst:
            return "Internal Plane Layers";
        case eElectricalLayers:
            return "Electrical Layers";
        case eMechanicalLayersConst:
            return "Mechanical Layers";
        default:
            return "";
    }
}

std::string LayerToText(TV7_Layer L, TLayerPartitionNameFunction PartitionName,
                        TLayerSetNameFunction LayerSetName) {
    // Single layers are named through their partition, which can throw for an identifier that has
    // none.
    if (!IsLayerSetConstant(L)) {
        if (IsMechanicalLayer(L)) return PartitionName(eMechanicalLayers) + IntToStr(LayerNumberOf(L));
        // The signal number is one above the mid number: identifier 2 gives "Mid Layer 1", and
        // extended signal 40 gives "Mid Layer 39".
        if (IsMidLayer(L)) return PartitionName(eMidLayers) + IntToStr(LayerNumberOf(L) - 1);
        if (IsInternalPlaneLayer(L)) return PartitionName(eInternalPlaneLayers) + IntToStr(LayerNumberOf(L));
        return PartitionName(LayerPartitionOf(L));
    }
    // Without a set-name function a set gives empty text and is never checked against the six.
    if (LayerSetName == nullptr) return "";
    static constexpr std::array<TLayerConstant, 6> kLayerSets = {
        eV7_MidLayers,          eAllLayers, eSignalLayers, eInternalPlaneLayersConst, eElectricalLayers,
        eMechanicalLayersConst,
    };
    for (const TLayerConstant Set : kLayerSets) {
        // Each set constant is converted and compared whole.
        if (ToV7Layer(Set) == L) return LayerSetName(Set);
    }
    // A Species-0 identifier that is not one of the six throws.
    AssertionFailure();
}

std::string V7LayerName(TV7_Layer L) { return LayerToText(L, LayerPartitionName, LayerConstantName); }

// Both filters accept the same range, 57..72.
bool IsAllowedDrawingLayer(TV6_Layer Layer) { return Layer >= eV6_Mechanical1 && Layer <= eV6_Mechanical16; }

bool IsAllowedComponentBodyLayer(TV6_Layer Layer) {
    return Layer >= eV6_Mechanical1 && Layer <= eV6_Mechanical16;
}

}  // namespace tessaly
