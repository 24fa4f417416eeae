// The two records of the FM family (flange-mount through-hole packages): the package as its data
// sheet gives it, and the land pattern computed from it. A moulded body with a metal tab (the
// flange) at one end, which may carry a mounting hole, and leads at the other end in one row or
// in two staggered rows; the package stands on its leads or lies flat with the leads bent down.
//
// Batch only: the field table of each record names the package-list columns the batch reads;
// nothing is stored in the options store. Lengths are millimetres as long double; a min and a max
// field hold the tolerance range of one package dimension.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

enum TFMPackageType : int32_t {
    eFlangeMount = 0,          // one row of leads
    eFlangeMount_DualRow = 1,  // two staggered rows of leads
};

enum TFMOrientation : int32_t {
    eVertical = 0,    // standing: the leads run straight down from the body
    eHorizontal = 1,  // lying flat: the body lies on the board, the leads bent into it
};

class TFMPackageDefinition : public TPackageDefinition {
public:
    // The columns of a package row, each into the field of the same name.
    static const TStoredFieldTable<TFMPackageDefinition>& StoredFields();

    int32_t PinCount = 0;              // lead positions
    long double Pitch = 0;             // between neighbouring lead positions along the rows
    long double Pitch1 = 0;            // first to last lead position; the reference point is its middle
    long double Emin = 0, Emax = 0;    // body width along the lead row
    long double Dmin = 0, Dmax = 0;    // overall length of body and tab
    long double D1min = 0, D1max = 0;  // body length without the tab
    long double L1min = 0, L1max = 0;  // lead length below the body of a standing package
    long double L2min = 0, L2max = 0;  // tab length
    long double Pmin = 0, Pmax = 0;    // tab mounting hole diameter
    long double Qmin = 0, Qmax = 0;    // tab's outer end to the mounting hole centre
    long double Bmin = 0, Bmax = 0;    // lead width (a round lead's diameter)
    long double B1min = 0, B1max = 0;  // lead width at the shoulder
    long double B2min = 0, B2max = 0;  // tab width
    long double Hmin = 0, Hmax = 0;    // body thickness
    long double H1min = 0, H1max = 0;  // tab thickness
    long double H2min = 0, H2max = 0;  // standing: tab's outer face to the first lead row's centre line
    long double N2min = 0, N2max = 0;  // the same to the near face of the lead
    long double Y2min = 0, Y2max = 0;  // the same to the far face of the lead
    long double H3min = 0, H3max = 0;  // standing dual row: between the two rows' centre lines
    long double H4min = 0, H4max = 0;  // standing dual row: tab's outer face to the second row
    long double N4min = 0, N4max = 0;  // the second row's N2
    long double Y4min = 0, Y4max = 0;  // the second row's Y2
    long double Nmin = 0, Nmax = 0;    // an alternative to N2 for the first row
    long double Omin = 0, Omax = 0;    // with Qmax and L1max, the height of a standing package
    long double O1min = 0, O1max = 0;  // only their presence counts (dual row)
    long double O2min = 0, O2max = 0;  // standing dual row: with Q, the height and the standoff
    long double cmin = 0, cmax = 0;    // lead thickness; 0 for a round lead
    long double Q1min = 0, Q1max = 0;  // flat: first lead row to the mounting hole centre
    long double Q2min = 0, Q2max = 0;  // flat dual row: the same from the second row
    std::string AbsentPins;            // comma list of lead positions without a lead
    bool L1maxGiven = false;           // the row had "L1max"
};

class TFMFootprintDefinition : public TFootprintDefinition {
public:
    // The land values a row may give instead of their calculation.
    static const TStoredFieldTable<TFMFootprintDefinition>& StoredFields();

    long double DrillSize = 0;     // lead pad hole diameter
    long double Xref = 0;          // lead pad size along the row (X)
    long double Yref = 0;          // lead pad size across the row (Y)
    long double Cref = 0;          // first lead row to the tab-side end of the body (C)
    long double C1ref = 0;         // second lead row to that end (C1)
    long double C2ref = 0;         // between the two lead rows (C2)
    long double VOffsetX = 0;      // x of the courtyard's tab-side edge
    long double H1ref = 0;         // tab thickness
    long double PinWidth = 0;      // 3D lead width
    long double PinWidth1 = 0;     // 3D lead width at the shoulder
    long double PinThickness = 0;  // 3D lead thickness
    long double B2ref = 0;         // tab width
    long double DrillSizeP = 0;    // mounting hole drill
    long double Pref = 0;          // mounting hole diameter
    long double L2ref = 0;         // tab length
    long double Qref = 0;          // tab's outer end to the mounting hole centre
    TFMPackageType PackageType = eFlangeMount;
    TFMOrientation Orientation = eVertical;
    // Given by the row: the chain keeps the value.
    bool DrillSizeGiven = false;
    bool XrefGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool C1refGiven = false;
    bool C2refGiven = false;
    bool H1refGiven = false;
    bool B2refGiven = false;
    bool DrillSizePGiven = false;
    bool PrefGiven = false;
    bool L2refGiven = false;
    bool QrefGiven = false;
    bool MaxHeightGiven = false;
    bool StandoffHeightGiven = false;
};

}  // namespace tessaly
