// The two records of the SIP family (single in-line through-hole packages): the package as its
// data sheet gives it, and the land pattern computed from it. One row of straight leads under a
// body that stands on its edge, optionally with a mounting hole through it.
//
// Batch only: the field table of each record names the package-list columns the batch reads;
// nothing is stored in the options store. Lengths are millimetres as long double.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TSIPPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into the field of the same name.
    static const TStoredFieldTable<TSIPPackageDefinition>& StoredFields();

    int32_t PinCount = 0;              // pin positions, absent ones included
    long double Pitch = 0;             // along the row
    long double Pitch1 = 0;            // first to last pin position; the outlines centre on its middle
    long double Emin = 0, Emax = 0;    // body length along the row
    long double Dmin = 0, Dmax = 0;    // body height, underside to top
    long double L1min = 0, L1max = 0;  // standoff: board to body underside
    long double Amin = 0, Amax = 0;    // overall height above the board
    long double Bmin = 0, Bmax = 0;    // lead width where it enters the hole
    long double B1min = 0, B1max = 0;  // lead width above the board
    long double Hmin = 0, Hmax = 0;    // body thickness across the row
    long double H2min = 0, H2max = 0;  // body front face to the lead centre line
    long double Pmin = 0, Pmax = 0;    // mounting hole diameter
    long double Qmin = 0, Qmax = 0;    // mounting hole centre below the body top
    long double Nmin = 0, Nmax = 0;    // body front face to the near face of the leads
    long double cmin = 0, cmax = 0;    // lead thickness
    std::string AbsentPins;            // comma list of pin positions without pad and 3D lead
    bool L1maxGiven = false;           // the row had "L1max"
};

class TSIPFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TSIPFootprintDefinition>& StoredFields();

    long double DrillSize = 0;     // hole diameter
    long double Xref = 0;          // pad size along the row (X)
    long double Yref = 0;          // pad size across the row (Y)
    long double Cref = 0;          // body front face to the pad row (C)
    long double VOffsetX = 0;      // x of the courtyard's right side
    long double PinWidth = 0;      // 3D lead width in the hole; 0 follows from the drill
    long double PinWidth1 = 0;     // 3D lead width above the board
    long double PinThickness = 0;  // 3D lead thickness
    long double Pref = 0;          // mounting hole diameter
    long double Qref = 0;          // mounting hole centre below the body top
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool XrefGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool PrefGiven = false;
    bool QrefGiven = false;
    bool MaxHeightGiven = false;
    bool StandoffHeightGiven = false;
};

}  // namespace tessaly
