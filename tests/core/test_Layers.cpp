/*
 * Checks the conversions between classic layer numbers, extended layer identifiers, layer
 * constants and partitions, along with the layer names, predicates and filters built on them. Most
 * tests walk a table of cases through one conversion and compare the resulting identifier, name or
 * flag. Out-of-range and set values are used to check the fallbacks: the no layer (identifier 0)
 * for conversions, and TLayerAssertion where no answer exists. Values at each range edge, and the
 * ones just past it, are chosen to catch off-by-one mappings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Layers.h"

namespace tessaly {
namespace {

using host::TV7_Layer;

// Casts without a range check, so tests can also build values past the classic range, such as 83
// or 200.
TV6_Layer V6(int Value) { return static_cast<TV6_Layer>(Value); }

// Catches a classic layer whose identifier is not its own number (the host would draw on
// another layer) and a lossy way back.
TEST(LayersTest, ClassicLayersKeepTheirNumberBothWays) {
    // The bound is inclusive, so the last classic layer must also keep its number in both
    // directions.
    for (int Value = 0; Value <= kV6LayerLast; ++Value) {
        const TV7_Layer Layer = ToV7Layer(V6(Value));
        EXPECT_EQ(Layer.ID, static_cast<uint32_t>(Value));
        EXPECT_EQ(ToV6Layer(Layer), V6(Value));
    }
    // 83 is just past Via Hole Layer (82), the last named classic layer; out-of-range numbers must
    // fall back to identifier 0 instead of being kept.
    for (const int Value : {83, 200, 255}) EXPECT_EQ(ToV7Layer(V6(Value)).ID, 0u) << Value;
}

// Catches wrong names, numbers off by one and lost trailing blanks of the partition names.
TEST(LayersTest, ClassicLayerNames) {
    // Mid Layer k sits at k + 1, Internal Plane k at 38 + k and Mechanical Layer k at 56 + k; for
    // example, 69 - 56 gives Mechanical Layer 13. Each range is sampled at its ends.
    const std::vector<std::pair<int, std::string>> Cases = {
        {0, "No Layer"},
        {1, "Top Layer"},
        {2, "Mid Layer 1"},
        {31, "Mid Layer 30"},
        {32, "Bottom Layer"},
        {33, "Top Overlay"},
        {34, "Bottom Overlay"},
        {35, "Top Paste"},
        {36, "Bottom Paste"},
        {37, "Top Solder Mask"},
        {38, "Bottom Solder Mask"},
        {39, "Internal Plane 1"},
        {54, "Internal Plane 16"},
        {55, "Drill Guide"},
        {56, "Keep Out Layer"},
        {57, "Mechanical Layer 1"},
        {69, "Mechanical Layer 13"},
        {72, "Mechanical Layer 16"},
        {73, "Drill Drawing"},
        {74, "Multi Layer"},
        {75, "Connect Layer"},
        {76, "BackGround"},
        {77, "DRC Errors"},
        {78, "Highlight Layer"},
        {79, "Grid Color 1"},
        {80, "Grid Color 10"},
        {81, "Pad Hole Layer"},
        {82, "Via Hole Layer"},
    };
    // The name comes through ToV7Layer, so a wrong conversion fails here as well as a wrong name.
    // Streaming Value labels the failing case.
    for (const auto& [Value, Name] : Cases) EXPECT_EQ(V7LayerName(ToV7Layer(V6(Value))), Name) << Value;
}

// Catches the bounds of the constructors: the bottom layer, the classic ranges and the limits.
TEST(LayersTest, ConstructorsPickClassicExtendedOrNoLayer) {
    // Expected identifiers are built either from a classic number or through TV7_Layer::Make for
    // layers beyond the classic ranges.
    const struct {
        TV7_Layer Got;
        TV7_Layer Expected;
    } Cases[] = {
        {V7SignalLayer(1), TV7_Layer(1)},
        {V7SignalLayer(65535), TV7_Layer(32)},
        {V7SignalLayer(2), TV7_Layer(2)},
        {V7SignalLayer(31), TV7_Layer(31)},
        {V7SignalLayer(32), TV7_Layer::Make(32, 1, 1)},
        {V7SignalLayer(65534), TV7_Layer::Make(65534, 1, 1)},
        {V7SignalLayer(0), TV7_Layer(0)},
        {V7SignalLayer(65536), TV7_Layer(0)},
        {V7SignalLayer(-1), TV7_Layer(0)},
        {V7MidLayer(1), TV7_Layer(2)},
        {V7MidLayer(30), TV7_Layer(31)},
        {V7MidLayer(31), TV7_Layer::Make(32, 1, 1)},
        {V7InternalPlane(1), TV7_Layer(39)},
        {V7InternalPlane(16), TV7_Layer(54)},
        {V7InternalPlane(17), TV7_Layer::Make(17, 4, 1)},
        {V7InternalPlane(0), TV7_Layer(0)},
        {V7MechanicalLayer(1), TV7_Layer(57)},
        {V7MechanicalLayer(16), TV7_Layer(72)},
        {V7MechanicalLayer(17), TV7_Layer::Make(17, 0, 4)},
        {V7MechanicalLayer(65536), TV7_Layer(0)},
    };
    // Only the packed identifiers are compared, so the parts given to Make are checked through the
    // identifier they produce.
    for (const auto& Case : Cases) EXPECT_EQ(Case.Got.ID, Case.Expected.ID);
}

// Catches extended layers that pass for classic ones (a wrong TV6_Layer) or lose their number.
TEST(LayersTest, ExtendedLayersHaveNamesButNoClassicNumber) {
    // Mechanical 17 is the first mechanical layer past the 16 classic ones (57 to 72).
    const TV7_Layer Mechanical17 = V7MechanicalLayer(17);
    EXPECT_EQ(Mechanical17.Species(), 17);
    EXPECT_EQ(Mechanical17.Family(), 4);
    EXPECT_EQ(V7LayerName(Mechanical17), "Mechanical Layer 17");
    EXPECT_EQ(LayerPartitionOf(Mechanical17), eMechanicalLayers);
    EXPECT_FALSE(IsV6Layer(Mechanical17));
    EXPECT_EQ(ToV6Layer(Mechanical17), eV6_NoLayer);

    // Signal layer n is named as Mid Layer n - 1, but LayerNumberOf keeps the signal number, here
    // 40 and not 39.
    const TV7_Layer Signal40 = V7SignalLayer(40);
    EXPECT_EQ(V7LayerName(Signal40), "Mid Layer 39");
    EXPECT_EQ(LayerNumberOf(Signal40), 40);
    EXPECT_EQ(LayerPartitionOf(Signal40), eMidLayers);
    EXPECT_EQ(ToV6Layer(Signal40), eV6_NoLayer);

    // Plane 20 lies past the 16 classic planes, so it has a name but no classic number.
    EXPECT_EQ(V7LayerName(V7InternalPlane(20)), "Internal Plane 20");
    EXPECT_EQ(ToV6Layer(V7InternalPlane(20)), eV6_NoLayer);
}

// Catches wrong layer numbers within a kind (bottom is 65535, mid layer k is k + 1).
TEST(LayersTest, LayerNumberWithinItsKind) {
    // Bottom counts as signal layer 65535, matching V7SignalLayer(65535), which returns the
    // classic layer 32.
    EXPECT_EQ(LayerNumberOf(ToV7Layer(eV6_BottomLayer)), 65535);
    EXPECT_EQ(LayerNumberOf(ToV7Layer(eV6_TopLayer)), 1);
    EXPECT_EQ(LayerNumberOf(ToV7Layer(eV6_MidLayer1)), 2);
    EXPECT_EQ(LayerNumberOf(ToV7Layer(eV6_InternalPlane16)), 16);
    EXPECT_EQ(LayerNumberOf(ToV7Layer(eV6_Mechanical13)), 13);
    // For a layer that is not numbered within a kind, the expected result is the partition value
    // itself.
    EXPECT_EQ(LayerNumberOf(ToV7Layer(eV6_TopOverlay)), eV7_TopOverlay);
}

// Catches a layer counted in the wrong kind, or a layer set taken for a single layer.
TEST(LayersTest, PredicatesClassifyEachKind) {
    // The top and bottom layers are signal layers but not mid layers. Layer set constants must
    // answer false to every single-layer predicate and true only to IsLayerSetConstant.
    const struct {
        TV7_Layer Layer;
        bool Signal, Mid, Plane, Mechanical, Set;
    } Cases[] = {
        {TV7_Layer(0), false, false, false, false, false},
        {TV7_Layer(1), true, false, false, false, false},
        {TV7_Layer(2), true, true, false, false, false},
        {TV7_Layer(32), true, false, false, false, false},
        {TV7_Layer(33), false, false, false, false, false},
        {TV7_Layer(39), false, false, true, false, false},
        {TV7_Layer(57), false, false, false, true, false},
        {V7SignalLayer(40), true, true, false, false, false},
        {V7InternalPlane(20), false, false, true, false, false},
        {V7MechanicalLayer(20), false, false, false, true, false},
        {ToV7Layer(eSignalLayers), false, false, false, false, true},
        {ToV7Layer(eAllLayers), false, false, false, false, true},
    };
    for (const auto& Case : Cases) {
        // Tags each failure with the identifier, since all five checks share one loop.
        SCOPED_TRACE(Case.Layer.ID);
        EXPECT_EQ(IsSignalLayer(Case.Layer), Case.Signal);
        EXPECT_EQ(IsMidLayer(Case.Layer), Case.Mid);
        EXPECT_EQ(IsInternalPlaneLayer(Case.Layer), Case.Plane);
        EXPECT_EQ(IsMechanicalLayer(Case.Layer), Case.Mechanical);
        EXPECT_EQ(IsLayerSetConstant(Case.Layer), Case.Set);
    }
    EXPECT_TRUE(IsNoLayer(TV7_Layer(0)));
    // 82, the last classic value, still belongs to the classic family, while mechanical 17 does
    // not.
    EXPECT_TRUE(IsClassicLayerFamily(TV7_Layer(82)));
    EXPECT_FALSE(IsClassicLayerFamily(V7MechanicalLayer(17)));
}

// Catches a layer set with the wrong identifier or name, or a set predicate that answers for another.
TEST(LayersTest, LayerSetsAndTheirNames) {
    const struct {
        TLayerConstant Constant;
        TV7_Layer Expected;
        const char* Name;
        // Each case carries the one set predicate that must recognise it.
        bool (*Predicate)(TV7_Layer);
    } Cases[] = {
        {eV7_MidLayers, TV7_Layer::Make(0, 2, 1), "Mid Layers", IsMidLayersConstant},
        {eAllLayers, TV7_Layer::Make(0, 255, 255), "All Layers", IsAllLayersConstant},
        {eSignalLayers, TV7_Layer::Make(0, 1, 1), "Signal Layers", IsSignalLayersConstant},
        {eInternalPlaneLayersConst, TV7_Layer::Make(0, 4, 1), "Internal Plane Layers",
         IsInternalPlaneLayersConstant},
        {eElectricalLayers, TV7_Layer::Make(0, 0, 1), "Electrical Layers", IsElectricalLayersConstant},
        {eMechanicalLayersConst, TV7_Layer::Make(0, 0, 4), "Mechanical Layers", IsMechanicalLayersConstant},
    };
    for (const auto& Case : Cases) {
        const TV7_Layer Layer = ToV7Layer(Case.Constant);
        EXPECT_EQ(Layer.ID, Case.Expected.ID) << Case.Name;
        EXPECT_EQ(V7LayerName(Layer), Case.Name);
        // Set layers are expected to yield empty text from LayerToText with LayerPartitionName,
        // although V7LayerName names them.
        EXPECT_EQ(LayerToText(Layer, LayerPartitionName, nullptr), "") << Case.Name;
        // Crosses every case with every other: a predicate may be true only when the pointers
        // match, that is, for its own constant.
        for (const auto& Other : Cases) EXPECT_EQ(Case.Predicate(ToV7Layer(Other.Constant)), &Other == &Case);
    }
    // A single-layer constant such as eTopLayer is expected to have no constant name.
    EXPECT_EQ(LayerConstantName(eTopLayer), "");
}

// Catches internal errors that pass silently or carry the wrong text.
TEST(LayersTest, QuestionsWithoutAnswerRaiseLayerAssertions) {
    // All Layers is a set, so asking for its partition or its classic number has no answer and
    // must throw.
    const TV7_Layer AllLayers = ToV7Layer(eAllLayers);
    try {
        LayerPartitionOf(AllLayers);
        FAIL() << "no assertion";
    } catch (const TLayerAssertion& Error) {
        // The message carries the set's identifier written in decimal.
        EXPECT_STREQ(Error.what(), "Could not find layer partition ID=4294901760");
    }
    EXPECT_THROW(ToV6Layer(AllLayers), TLayerAssertion);
    // Asking whether the mechanical set is a classic layer must throw rather than answer false.
    EXPECT_THROW(IsV6Layer(ToV7Layer(eMechanicalLayersConst)), TLayerAssertion);
    try {
        LayerPartitionName(eMidDielectricLayers);
        FAIL() << "no assertion";
    } catch (const TLayerAssertion& Error) {
        // Unlike LayerPartitionOf, this assertion carries only the generic text.
        EXPECT_STREQ(Error.what(), "Assertion failure");
    }
    EXPECT_THROW(ToV7Layer(eMidDielectricLayers), TLayerAssertion);
    EXPECT_THROW(V7LayerName(TV7_Layer::Make(0, 3, 0)), TLayerAssertion);         // a set not in the list
    EXPECT_THROW(LayerPartitionOf(TV7_Layer::Make(200, 1, 0)), TLayerAssertion);  // no partition 200
}

// Catches constants mapped one layer off around the gap of eDRCDetailLayer.
TEST(LayersTest, LayerConstantsConvertToTheirLayers) {
    // eDRCDetailLayer maps to an extended layer between eDRCErrorLayer (77) and eHighlightLayer
    // (78). The constants after it must not shift by one.
    const struct {
        TLayerConstant Constant;
        TV7_Layer Expected;
    } Cases[] = {
        {eNoLayer, TV7_Layer(0)},
        {eIgnoreLayer, TV7_Layer(0)},
        {eTopLayer, TV7_Layer(1)},
        {eMidLayer1, TV7_Layer(2)},
        {eMidLayer30, TV7_Layer(31)},
        {eBottomLayer, TV7_Layer(32)},
        {eTopOverlay, TV7_Layer(33)},
        {eBottomSolder, TV7_Layer(38)},
        {eInternalPlane1, TV7_Layer(39)},
        {eInternalPlane16, TV7_Layer(54)},
        {eDrillGuide, TV7_Layer(55)},
        {eKeepOutLayer, TV7_Layer(56)},
        {eMechanical1, TV7_Layer(57)},
        {eMechanical16, TV7_Layer(72)},
        {eDrillDrawing, TV7_Layer(73)},
        {eDRCErrorLayer, TV7_Layer(77)},
        {eDRCDetailLayer, TV7_Layer::Make(26, 1, 0)},
        {eHighlightLayer, TV7_Layer(78)},
        {eViaHoleLayer, TV7_Layer(82)},
        {eTopPadMasterPlot, TV7_Layer::Make(24, 1, 0)},
        {eBottomPadMasterPlot, TV7_Layer::Make(25, 1, 0)},
    };
    // The constant is cast to int so a failure prints its number.
    for (const auto& Case : Cases)
        EXPECT_EQ(ToV7Layer(Case.Constant).ID, Case.Expected.ID) << int(Case.Constant);
}

// Catches partitions converted to the wrong layer, and partition look-ups that do not invert them.
TEST(LayersTest, PartitionsConvertAndComeBack) {
    EXPECT_EQ(ToV7Layer(eV7_NoLayer).ID, 0u);
    EXPECT_EQ(ToV7Layer(eV7_TopLayer).ID, 1u);
    EXPECT_EQ(ToV7Layer(eV7_BottomLayer).ID, 32u);
    // Set partitions must give the same layer as the matching set constants.
    EXPECT_EQ(ToV7Layer(eMidLayers), ToV7Layer(eV7_MidLayers));
    EXPECT_EQ(ToV7Layer(eInternalPlaneLayers), ToV7Layer(eInternalPlaneLayersConst));
    EXPECT_EQ(ToV7Layer(eMechanicalLayers), ToV7Layer(eMechanicalLayersConst));
    EXPECT_EQ(ToV7Layer(eV7_TopOverlay).ID, 33u);
    EXPECT_EQ(ToV7Layer(eV7_DrillGuide).ID, 55u);
    EXPECT_EQ(ToV7Layer(eV7_KeepOutLayer).ID, 56u);
    EXPECT_EQ(ToV7Layer(eV7_DrillDrawing).ID, 73u);
    EXPECT_EQ(ToV7Layer(eV7_ViaHoleLayer).ID, 82u);
    // Every integer from eV7_TopOverlay to eV7_DRCDetailLayer inclusive is cast to a partition.
    // Each must survive the trip to a layer and back.
    for (int Value = eV7_TopOverlay; Value <= eV7_DRCDetailLayer; ++Value) {
        const auto Partition = static_cast<TLayerPartition>(Value);
        EXPECT_EQ(LayerPartitionOf(ToV7Layer(Partition)), Partition) << Value;
    }
}

// Catches the layers without a classic number being given one.
TEST(LayersTest, PadMasterAndDrcDetailLayersAreNotClassic) {
    // These three constants map only to extended layers (Make(24, 1, 0), Make(25, 1, 0) and
    // Make(26, 1, 0)), each with its own partition and name.
    const struct {
        TLayerConstant Constant;
        TLayerPartition Partition;
        const char* Name;
    } Cases[] = {
        {eTopPadMasterPlot, eV7_TopPadMasterPlot, "Top Pad Master"},
        {eBottomPadMasterPlot, eV7_BottomPadMasterPlot, "Bottom Pad Master"},
        {eDRCDetailLayer, eV7_DRCDetailLayer, "DRC Details"},
    };
    // Each layer must resolve to its own partition and name, yet report no classic number.
    for (const auto& Case : Cases) {
        const TV7_Layer Layer = ToV7Layer(Case.Constant);
        EXPECT_EQ(LayerPartitionOf(Layer), Case.Partition);
        EXPECT_EQ(V7LayerName(Layer), Case.Name);
        EXPECT_FALSE(IsV6Layer(Layer));
        EXPECT_EQ(ToV6Layer(Layer), eV6_NoLayer);
    }
}

// Catches a filter that admits the keep-out or drill-drawing layer next to the mechanical range.
TEST(LayersTest, DrawingAndBodyFiltersAdmitExactlyTheMechanicalLayers) {
    // Runs through 255, past the classic range, so out-of-range values must also be rejected.
    for (int Value = 0; Value <= 255; ++Value) {
        // 57 to 72 are Mechanical Layer 1 to 16. The neighbours 56 (keep-out) and 73 (drill
        // drawing) must be refused.
        const bool Mechanical = Value >= 57 && Value <= 72;
        EXPECT_EQ(IsAllowedDrawingLayer(V6(Value)), Mechanical) << Value;
        EXPECT_EQ(IsAllowedComponentBodyLayer(V6(Value)), Mechanical) << Value;
    }
}

}  // namespace
}  // namespace tessaly
