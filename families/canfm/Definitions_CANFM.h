// The two records of the CAN-FM family (flange-mounted cans): the package as its data sheet gives
// it, and the land pattern computed from it. A round body on a flat flange with a mounting hole at
// each end; the leads either on a circle (three or more) or two in a column beside one hole.
//
// Batch only: the field table of each record names the package-list columns the batch reads;
// nothing is stored in the options store. Lengths are millimetres as long double, angles degrees.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

enum TCANFMPackageType : int32_t {
    eCANFM_2Pin = 0,      // two leads in a column
    eCANFM_3PlusPin = 1,  // leads on a circle
};

class TCANFMPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into the field of the same name.
    static const TStoredFieldTable<TCANFMPackageDefinition>& StoredFields();

    int32_t PinCount = 0;              // leads, the mounting holes not counted
    long double Dmin = 0, Dmax = 0;    // flange length along the mounting holes' axis
    long double D1min = 0, D1max = 0;  // body (can) diameter
    long double Alpha = 0;             // angle of the first lead on the circle
    long double Bmax = 0;              // lead diameter
    long double Cmin = 0, Cmax = 0;    // lead circle diameter
    long double Lmin = 0, Lmax = 0;    // lead length (kept)
    long double Pitch = 0;             // between the two leads of a column
    long double R3min = 0, R3max = 0;  // radius of the flange's rounded ends
    long double Emin = 0, Emax = 0;    // flange width across the holes' axis
    long double Rmin = 0, Rmax = 0;    // radius of the flange's middle part
    long double Qmin = 0, Qmax = 0;    // between the mounting holes
    long double Pmin = 0, Pmax = 0;    // mounting hole diameter
    long double Smin = 0, Smax = 0;    // the two-lead column from the right mounting hole
    long double Amax = 0;              // overall height
    long double A1max = 0;             // flange thickness
    std::string AbsentPins;            // comma list of lead numbers without a pad
};

class TCANFMFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TCANFMFootprintDefinition>& StoredFields();

    long double DrillSize = 0;    // lead pad hole
    long double DrillSizeP = 0;   // mounting pad hole
    long double Xref = 0;         // lead pad size
    long double Yref = 0;         // the second lead pad size, equal to X
    long double Cref = 0;         // lead circle diameter
    long double D1max = 0;        // drawn body diameter
    long double A1max = 0;        // drawn flange thickness
    long double Qref = 0;         // between the mounting holes
    long double Pref = 0;         // drawn mounting hole diameter
    long double P1ref = 0;        // mounting pad size
    long double Rref = 0;         // radius of the flange's middle part
    long double R3ref = 0;        // radius of the flange's ends
    long double Sref = 0;         // the lead column from the right mounting hole
    long double PinDiameter = 0;  // lead diameter of the 3D body
    TCANFMPackageType PackageType = eCANFM_2Pin;
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool DrillSizePGiven = false;
    bool XrefGiven = false;
    bool CrefGiven = false;
    bool QrefGiven = false;
    bool PrefGiven = false;
    bool P1refGiven = false;
    bool RrefGiven = false;
    bool R3refGiven = false;
    bool SrefGiven = false;
    bool MaxHeightGiven = false;
    bool StandoffHeightGiven = false;
};

}  // namespace tessaly
