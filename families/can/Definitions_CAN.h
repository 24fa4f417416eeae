// The two records of the CAN family (round can-shaped bodies with radial leads straight down,
// transistor cans and radial capacitors among them): the package as its data sheet gives it, and
// the land pattern computed from it. The leads stand on a circle or on the four sides of a square;
// the body may carry an orientation tab.
//
// Batch only: the field table of each record names the package-list columns the batch reads;
// nothing is stored in the options store. Lengths are millimetres as long double, angles degrees.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

enum TCANPackageType : int32_t {
    eCAN_Circle = 0,  // leads on a circle
    eCAN_Square = 1,  // leads on the sides of a square
};

class TCANPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into the field of the same name.
    static const TStoredFieldTable<TCANPackageDefinition>& StoredFields();

    int32_t PinCount = 0;              // lead positions
    long double Dmin = 0, Dmax = 0;    // body diameter
    long double D1min = 0, D1max = 0;  // diameter of the upper body part
    long double Alpha = 0;             // tab direction, degrees clockwise from -x
    long double Beta = 0;              // between neighbouring leads on the circle, degrees
    long double Bmax = 0;              // lead diameter
    long double Cmin = 0, Cmax = 0;    // lead circle diameter, or between opposite lead rows
    long double Jmin = 0, Jmax = 0;    // tab width
    long double Kmin = 0, Kmax = 0;    // tab length beyond the body
    long double Lmin = 0, Lmax = 0;    // lead length (kept)
    long double Pitch = 0;             // along a side of the square
    long double Amax = 0;              // overall height
    long double A1max = 0;             // height of the flange at the bottom of the body
    std::string AbsentPins;            // comma list of pin numbers without a pad
};

class TCANFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TCANFootprintDefinition>& StoredFields();

    long double DrillSize = 0;    // hole of every pad
    long double Xref = 0;         // pad size (diameter, or the side of a square pin 1)
    long double Yref = 0;         // the second pad size, equal to X
    long double Cref = 0;         // lead circle diameter or row distance the pads are placed on
    long double Dmax = 0;         // drawn body diameter
    long double D1max = 0;        // drawn diameter of the upper body part
    long double A1max = 0;        // drawn flange height
    long double Jref = 0;         // drawn tab width; 0: no tab
    long double Kref = 0;         // drawn tab length; 0: no tab
    long double PinDiameter = 0;  // lead diameter of the 3D body
    TCANPackageType PackageType = eCAN_Circle;
    long double VOffsetX = 0, VOffsetY = 0;  // courtyard centre from the body centre
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool XrefGiven = false;
    bool CrefGiven = false;
    bool DmaxGiven = false;
    bool JrefGiven = false;
    bool KrefGiven = false;
    bool MaxHeightGiven = false;
    bool StandoffHeightGiven = false;
};

}  // namespace tessaly
