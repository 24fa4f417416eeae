#include "batch/controllers/ColumnMeanings.h"

namespace tessaly {

namespace {

// clang-format off
// A unit given here holds also where the column reference finds a column asked for but never read
// (a group a row gives only whole, such as the fillet goals).
constexpr TColumnMeaning cCommonColumns[] = {
    // Read by the batch for every family: names, description, libraries.
    {"FootprintName", "Footprint name when footprints are named by footprint name; empty: the calculated IPC-7351 name", "text"},
    {"FootprintDescription", "Footprint description; empty: the calculated one (the column must be there, the cell may be empty)", "text"},
    {"Manufacturer", "Manufacturer: the folder and library when libraries are made per manufacturer; \"IPC Code\" puts a PCBLibrary library into the IPC-7350 series folders", "text"},
    {"ManufPkgCode", "Footprint name when footprints are named by manufacturer package code; empty: the calculated name", "text"},
    {"QuenrowCode", "Footprint name when footprints are named by Quenrow code; empty: the calculated name", "text"},
    {"PCBLibrary", "Library name (sub-folders allowed) when libraries are made per PCBLibrary field", "text"},
    {"DrawingNote", "Note written on the footprint's top overlay", "text"},
    // The package values most families share.
    {"DensityLevel", "Density level: M most, N nominal, L least land protrusion", "M, N or L"},
    {"PinCount", "Number of pins (leads)", "whole number"},
    {"Pitch", "Pin pitch (e)"},
    {"AbsentPins", "Pin numbers without a lead, comma-separated; the column must be there, the cell may be empty", "text"},
    {"PinOrder", "Pad names in pin order, comma-separated, one per pin", "text"},
    {"Amax", "Package height (A), maximum"},
    {"A1min", "Standoff height (A1), minimum"},
    // Solder fillet goals: all of a family's goals, or none (else the calculated goals, with a warning).
    {"JTmin", "Solder fillet goal at the toe", "mm"},
    {"JHmin", "Solder fillet goal at the heel", "mm"},
    {"JSmin", "Solder fillet goal at the side", "mm"},
    // Land, outline and tolerance values that replace the calculated ones.
    {"Z", "Outer land span, outer pad edge to outer pad edge (Z); with G and Y"},
    {"G", "Inner land span, inner pad edge to inner pad edge (G); with Z and Y"},
    {"Y", "Pad length across the pad rows (Y); with Z and G"},
    {"C", "Pad centre distance between the rows (C)"},
    {"X", "Pad width along the pad row (X)"},
    {"CYExcess", "Courtyard excess around the part"},
    {"F", "Fabrication tolerance of the land pattern; with P"},
    {"P", "Placement tolerance; with F"},
    {"V1", "Courtyard width; with V2"},
    {"V2", "Courtyard length; with V1"},
    {"R1", "Silkscreen outline width; with R2"},
    {"R2", "Silkscreen outline length; with R1"},
    {"A", "Assembly outline width; with B"},
    {"B", "Assembly outline length; with A"},
    {"E2t", "Thermal pad land width; with D2t"},
    {"D2t", "Thermal pad land length; with E2t"},
    // The thermal pad's vias, masks and paste windows.
    {"ViaCountE", "Thermal vias across the thermal pad (0: from its size)"},
    {"ViaCountD", "Thermal vias along the thermal pad (0: from its size)"},
    {"ViaPitchE", "Pitch of the thermal vias across the pad (0: 1.0 mm)"},
    {"ViaPitchD", "Pitch of the thermal vias along the pad (0: 1.0 mm)"},
    {"XY_Solder", "Solder mask expansion of the pin pads"},
    {"X2Y2_Solder", "Solder mask expansion of the thermal pad"},
    {"XY_Paste", "Paste mask expansion of the pin pads"},
    {"X2Y2_Paste", "Paste mask expansion of the thermal pad"},
    {"X_Paste", "Paste window width on each pin pad; with Y_Paste"},
    {"Y_Paste", "Paste window length on each pin pad; with X_Paste"},
    {"X2_Paste", "Width of each paste window on the thermal pad; with Y2_Paste", "mm"},
    {"Y2_Paste", "Length of each paste window on the thermal pad; with X2_Paste", "mm"},
    {"FillCountE", "Paste windows across the thermal pad; with FillCountD", "whole number"},
    {"FillCountD", "Paste windows along the thermal pad; with FillCountE", "whole number"},
    {"Fill_Gap", "Gap between the paste windows on the thermal pad (absent: 0.2 mm)"},
    // Quad packages: the E sides (top and bottom) and the D sides (left and right).
    {"PinCountE", "Pins on each E side (top and bottom)", "whole number"},
    {"PinCountD", "Pins on each D side (left and right)", "whole number"},
    {"PitchE", "Pin pitch along the E sides"},
    {"PitchD", "Pin pitch along the D sides"},
    {"ZE", "Outer land span across E (Z)"},
    {"ZD", "Outer land span across D"},
    {"GE", "Inner land span across E (G)"},
    {"GD", "Inner land span across D"},
    {"CE", "Pad centre distance across E (C1)"},
    {"CD", "Pad centre distance across D (C2)"},
    {"Pin1", "Where pin 1 is: S2 the top of the left side, C1 the middle of the top side", "text"},
    // Through-hole parts.
    {"DrillSize", "Drill diameter of the pin holes"},
    {"StandoffHeight", "Standoff height of the body above the board"},
    {"MaxHeight", "Maximum height of the part above the board"},
    {"RowSpacing", "Distance between the pin rows"},
};

// The package dimensions most families name alike, by their IPC symbol: the pair <X>min, <X>max
// means the symbol's dimension, minimum and maximum.
constexpr TColumnMeaning cCommonSymbols[] = {
    {"A", "Package height (A)"},
    {"A1", "Standoff height (A1)"},
    {"A2", "Body height (A2)"},
    {"B", "Lead width (b)"},
    {"c", "Lead thickness (c)"},
    {"D", "Body length (D)"},
    {"L", "Lead length (L)"},
};
// clang-format on

}  // namespace

std::optional<TColumnMeaning> CommonColumnMeaning(std::string_view Column) {
    for (const TColumnMeaning& Meaning : cCommonColumns)
        if (Meaning.Column == Column) return Meaning;
    return std::nullopt;
}

std::optional<TColumnMeaning> CommonSymbolMeaning(std::string_view Symbol) {
    for (const TColumnMeaning& Meaning : cCommonSymbols)
        if (Meaning.Column == Symbol) return Meaning;
    return std::nullopt;
}

}  // namespace tessaly
