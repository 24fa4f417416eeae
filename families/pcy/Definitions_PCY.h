// The two records of the PCY family (round bodies with one flat side and flat leads in one column,
// straight or on an arc, as the TO-92): the package as its data sheet gives it, and the land
// pattern computed from it.
//
// Batch only: the field table of each record names the package-list columns the batch reads (some
// in lower case, as lists write them); nothing is stored in the options store. Lengths are
// millimetres as long double.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TPCYPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into its field; the lead length has none.
    static const TStoredFieldTable<TPCYPackageDefinition>& StoredFields();

    int32_t PinCount = 0;              // leads
    long double Dmin = 0, Dmax = 0;    // body diameter
    long double Smin = 0, Smax = 0;    // body radius; 2 x Smax stands in for a missing Dmax
    long double Emin = 0, Emax = 0;    // flat side to the far side of the circle
    long double Bmin = 0, Bmax = 0;    // lead width
    long double Cmin = 0, Cmax = 0;    // lead thickness
    long double Rmin = 0, Rmax = 0;    // radius of the arc the leads stand on (0: a straight column)
    long double Lmin = 0, Lmax = 0;    // lead length (not read)
    long double L2min = 0, L2max = 0;  // standoff height, and the height added below the body
    long double Jmin = 0, Jmax = 0;    // read and kept
    long double Pitch = 0;             // along the column
    long double Amax = 0;              // body height
    std::string AbsentPins;            // comma list of lead numbers without a pad
};

class TPCYFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TPCYFootprintDefinition>& StoredFields();

    long double DrillSize = 0;               // hole of every pad
    long double Xref = 0;                    // pad size across the column (x)
    long double Yref = 0;                    // pad size along the column (y)
    long double Dmax = 0;                    // drawn body diameter
    long double Emax = 0;                    // drawn body depth from the flat side
    long double Rref = 0;                    // radius of the lead arc; 0: a straight column
    long double PinWidth = 0;                // lead width of the 3D body
    long double PinThickness = 0;            // lead thickness of the 3D body
    long double VOffsetX = 0, VOffsetY = 0;  // courtyard centre from the body centre
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool RrefGiven = false;
    bool XrefGiven = false;
    bool YrefGiven = false;
    bool DmaxGiven = false;
    bool EmaxGiven = false;
    bool MaxHeightGiven = false;
    bool StandoffHeightGiven = false;
};

}  // namespace tessaly
