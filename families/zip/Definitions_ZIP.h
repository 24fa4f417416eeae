// The two records of the ZIP family (zig-zag in-line through-hole packages): the package as its
// data sheet gives it, and the land pattern computed from it. Consecutive pins alternate between
// two rows one pitch apart along them; an odd or even pin count decides which row pin 1 is in and
// how the rows are located.
//
// Batch only: the field table of each record names the package-list columns the batch reads;
// nothing is stored in the options store. Lengths are millimetres as long double. Row A is the pad
// row nearer the body's front face, row B the one behind it.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

enum TZIPPackageType : int32_t {
    eZIP_Odd = 0,   // an odd pin count: pin 1 in row B; the rows placed from the body's front face
    eZIP_Even = 1,  // an even pin count: pin 1 in row A; the rows symmetric to the body's middle
};

class TZIPPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into the field of the same name.
    static const TStoredFieldTable<TZIPPackageDefinition>& StoredFields();

    int32_t PinCount = 0;              // pin positions, absent ones included
    long double Pitch = 0;             // between consecutive pins along the rows
    long double Pitch1 = 0;            // first to last pin position; the outlines centre on its middle
    long double Emin = 0, Emax = 0;    // body length along the rows
    long double Dmin = 0, Dmax = 0;    // body height
    long double L1min = 0, L1max = 0;  // standoff: board to body underside
    long double Amin = 0, Amax = 0;    // overall height above the board
    long double Bmin = 0, Bmax = 0;    // lead width where it enters the hole
    long double B1min = 0, B1max = 0;  // lead width above the board
    long double Hmin = 0, Hmax = 0;    // body thickness across the rows
    long double H2min = 0, H2max = 0;  // front face to row A's lead centre line
    long double N2min = 0, N2max = 0;  // front face to the near face of row A's leads
    long double Y2min = 0, Y2max = 0;  // front face to the far face of row A's leads
    long double H3min = 0, H3max = 0;  // between the lead centre lines of the two rows
    long double H4min = 0, H4max = 0;  // front face to row B's lead centre line
    long double N4min = 0, N4max = 0;  // front face to the near face of row B's leads
    long double Y4min = 0, Y4max = 0;  // front face to the far face of row B's leads
    long double Nmin = 0, Nmax = 0;    // front face to the near face of the leads (row A)
    long double Smin = 0, Smax = 0;    // kept; no calculation uses them
    long double S1min = 0, S1max = 0;  // seated height of odd packages
    long double cmin = 0, cmax = 0;    // lead thickness
    long double RowSpacing = 0;        // between the two rows of even packages
    std::string AbsentPins;            // comma list of pin positions without pad and 3D lead
    bool L1maxGiven = false;           // the row had "L1max"
};

class TZIPFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TZIPFootprintDefinition>& StoredFields();

    long double DrillSize = 0;     // hole diameter
    long double Xref = 0;          // pad size along the rows (X)
    long double Yref = 0;          // pad size across the rows (Y)
    long double Cref = 0;          // front face to row A (C)
    long double C1ref = 0;         // front face to row B (C1)
    long double C2ref = 0;         // between the two pad rows (C2)
    long double VOffsetX = 0;      // x of the courtyard's right side
    long double PinWidth = 0;      // 3D lead width in the hole; 0 follows from the drill
    long double PinWidth1 = 0;     // 3D lead width above the board
    long double PinThickness = 0;  // 3D lead thickness
    TZIPPackageType PackageType = eZIP_Odd;
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool XrefGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool C1refGiven = false;
    bool C2refGiven = false;
    bool MaxHeightGiven = false;
    bool StandoffHeightGiven = false;
};

}  // namespace tessaly
