// The two records of the DIP family (dual in-line through-hole packages): the package as its data
// sheet gives it, and the land pattern computed from it. Two rows of leads that either leave the
// body at its long sides and bend down into the holes, or go straight down under it as pegs.
//
// Batch only: the field table of each record names the package-list columns the batch reads;
// nothing is stored in the options store. Lengths are millimetres as long double.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

enum TDipPackageType : int32_t {
    eDIP_Normal = 0,   // leads leave the body's long sides and bend down into the holes
    eDIP_PegLead = 1,  // leads go straight down under the body
};

class TDIPPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into the field of the same name.
    static const TStoredFieldTable<TDIPPackageDefinition>& StoredFields();

    long double Emin = 0, Emax = 0;  // body width, across the two rows
    long double Dmin = 0, Dmax = 0;  // body length, along the rows
    long double Bmin = 0, Bmax = 0;  // lead width
    long double cmin = 0, cmax = 0;  // lead thickness
    long double RowSpacing = 0;      // between the lead centre lines of the two rows
    int32_t PinCount = 0;            // pin positions, absent ones included
    long double Pitch = 0;           // pin pitch within a row
    long double Amax = 0;            // height above the board
    long double A1min = 0;           // standoff: body underside above the board
    std::string AbsentPins;          // comma list of pin positions without pad and 3D lead
};

class TDIPFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TDIPFootprintDefinition>& StoredFields();

    long double DrillSize = 0;  // hole diameter
    long double Xref = 0;       // pad size along the row (X)
    long double Yref = 0;       // pad size across the row (Y)
    long double Cref = 0;       // between the centres of the two pad rows (C)
    TDipPackageType PackageType = eDIP_Normal;
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool XrefGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
