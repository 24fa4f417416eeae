// The two records of the ChipArray family, chip arrays: rectangular bodies with two rows of
// terminations along their long sides, flat, concave (scalloped into the body) or convex (blocks
// standing out, the end blocks optionally wider). The package record keeps, unlike the other
// families, its own fillet goals, its density level as a letter and its courtyard excess, and two
// setters preset them: a termination shape loads a whole example package, a density letter the
// goals and courtyard excess of that letter.
//
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table; the package-list columns the batch reads through it are the package sizes,
// "PinCount" and "Pitch".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// The termination shape; only htConvexS has end terminations of their own width (B1).
enum TChipArrayHullType : int32_t {
    htFlat = 0,
    htConcave = 1,
    htConvexE = 2,
    htConvexS = 3,
};

// Indexed by the shape: its name in the options store, package lists and descriptions.
inline constexpr std::array<std::string_view, 4> ChipArrayHullTypeNames = {"Flat", "Concave", "ConvexE",
                                                                           "ConvexS"};

// The most terminations a chip array may have, both rows together.
inline constexpr int32_t cMaxChipArrayPinCount = 1000;

class TChipArrayPackageDefinition : public TPackageDefinition {
public:
    // The flat preset with the density letter "N".
    TChipArrayPackageDefinition();

    // The shape, whose preset comes first, then the stored letter with its courtyard excess, then
    // every stored value over them.
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    // The flat preset, then the start values of the table.
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // "PackageType" keeps the shape's name; "DensityLevel" the letter's character code ("L", "M"
    // or "N": another reads back as "N").
    static const TStoredFieldTable<TChipArrayPackageDefinition>& StoredFields();

    TChipArrayHullType HullType() const { return FHullType; }
    // Stores the shape and loads its whole preset, over whatever the record held.
    void SetHullType(TChipArrayHullType Value);
    // "Flat", "Concave", "ConvexE" or "ConvexS" in any letter case; any other text is flat.
    void SetHullType(std::string_view Value);
    // Stores the letter; "M", "N" and "L" (exactly these capitals) load their goals and courtyard
    // excess while Package names a shape. Any other letter is stored alone.
    void SetDensityLevel(char Letter);
    // 0 for "M", 1 for "N", 2 for "L", 0 for anything else.
    int32_t DensityLevelID() const;

    // Twenty lines "Name          = value" of the package values, each ended by CR LF.
    std::string AsString() const;

    long double Dmin = 0, Dmax = 0;    // body length, along the rows (D)
    long double Emin = 0, Emax = 0;    // overall width across both rows, termination end to end (E)
    long double Bmin = 0, Bmax = 0;    // termination width, along the row (B)
    long double B1min = 0, B1max = 0;  // width of the four end terminations of htConvexS (B1)
    long double Lmin = 0, Lmax = 0;    // termination length, across the row from its outer end (L)
    long double Amin = 0, Amax = 0;    // standoff and overall height (A)
    int32_t PinCount = 0;              // terminations of both rows
    long double Pitch = 0;             // termination pitch along a row
    std::string Package;               // the shape's name, written by the shape's preset
    // The density letter, "M", "N" or "L". It hides the base record's level, which this family
    // leaves at 1.
    std::string DensityLevel;
    long double JTMin = 0, JHMin = 0, JSMin = 0;  // solder fillet goals at the toe, heel and side
    std::string DrawingNote;                      // kept with the package values; cleared by a preset
    long double CYExcess = 0;                     // courtyard excess of the letter

private:
    // The shape and its name, without the preset.
    void SelectHullType(TChipArrayHullType Value);

    TChipArrayHullType FHullType = htFlat;
};

class TChipArrayFootprintDefinition : public TFootprintDefinition {
public:
    TChipArrayFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. No package-list column reads into it.
    static const TStoredFieldTable<TChipArrayFootprintDefinition>& StoredFields();

    // Fifteen lines "Name         = value" of the land pattern, each ended by CR LF.
    std::string AsString() const;

    long double Zmax = 0;      // outer land span across the rows (Z), not rounded
    long double Gmin = 0;      // stored only: the calculation keeps its gap to itself
    long double Cref = 0;      // distance between the centres of the two rows of lands (C)
    long double Pref = 1.27L;  // land pitch along a row
    long double Smax = 0;      // largest heel spacing, inner end to inner end of the terminations
    long double X = 0;         // land width, along the row
    long double Y = 0;         // land length, across the row
    long double X1 = 0;        // width of the four end lands of htConvexS
    long double Etol = 0;      // tolerance ranges of E, B, B1 and L
    long double Btol = 0;
    long double B1tol = 0;
    long double Ltol = 0;
    long double Stol = 0;       // of S: 2 Ltol + Etol
    long double Stolcrms = 0;   // of S, root-sum-square: sqrt(2 Ltol² + Etol²)
    long double LineWidth = 0;  // silkscreen line width; the drawing takes it
    // Never set by this family's controller and never consulted by its calculation.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
