// The two records of the ball grid array family (BGA): the package as its data sheet gives it, and the
// land pattern computed from it, with its ball map. The land grid array family (LGA) derives its
// records from these, keeping every field's meaning, so that one ball-map routine and the shared
// pages serve both.
//
// Axes: D is the package length and the row direction (rows lettered A, B, C ... along D), E the
// width and the column direction (columns 1, 2, 3 ... along E). Lengths are millimetres as long
// double. Each record travels to and from the options store through its one field table, which
// also names the package-list columns of the fields the batch reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "families/bga/BallMap.h"

namespace tessaly {

// A count of balls from a step count of the wizard's up-down buttons: twice the steps on an even
// number of lines, one less on an odd number, so that a block of that size can be centred exactly.
// Negative steps count as 0; 0 stays 0.
int32_t StepsToBallCount(int32_t Lines, int32_t Steps);

class TBGAPackageDefinition : public TPackageDefinition {
public:
    TBGAPackageDefinition();

    // The prefix is the family's ("BGA", "LGA"). "PitchE" reads back as "Pitch" when the store
    // holds none.
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TBGAPackageDefinition>& StoredFields();

    // One line per value, "Dmin     = 11.000000", each ended by CR LF; for diagnostics.
    std::string AsString() const;

    // The counts of the ball layout from the wizard's step counts (StepsToBallCount); the D setters
    // count on Rows, the E setters on Columns. The corner runs take their value unchanged.
    void SetCavityD(int32_t Value) { CavityD = StepsToBallCount(Rows, Value); }
    void SetCavityE(int32_t Value) { CavityE = StepsToBallCount(Columns, Value); }
    void SetCenterD(int32_t Value) { CenterD = StepsToBallCount(Rows, Value); }
    void SetCenterE(int32_t Value) { CenterE = StepsToBallCount(Columns, Value); }
    void SetEdgeMidD(int32_t Value) { EdgeMidD = StepsToBallCount(Rows, Value); }
    void SetEdgeMidE(int32_t Value) { EdgeMidE = StepsToBallCount(Columns, Value); }
    void SetEdgeCorD(int32_t Value) { EdgeCorD = Value; }
    void SetEdgeCorE(int32_t Value) { EdgeCorE = Value; }

    long double Dmin = 11.0L, Dmax = 11.0L;  // body length (D)
    long double D1ave = 8.0L;                // row grid length: first to last row centre
    long double Emin = 11.0L, Emax = 11.0L;  // body width (E)
    long double E1ave = 8.0L;                // column grid width: first to last column centre
    long double Bnom = 0.6L;                 // nominal ball diameter
    long double Amax = 3.5L;                 // package height
    long double A1min = 0.3L;                // standoff height
    int32_t Rows = 9;                        // along D
    int32_t Columns = 9;                     // along E
    int32_t Nmax = 81;                       // positions, Rows x Columns
    int32_t PinCount = 81;                   // balls present
    long double PitchD = 1.0L;               // between rows
    long double PitchE = 1.0L;               // between columns
    // The ball layout (TBallLayout): what the cavity removes and what is put back.
    int32_t CavityD = 0, CavityE = 0;
    int32_t CenterD = 0, CenterE = 0;
    int32_t EdgeMidD = 0, EdgeMidE = 0;
    int32_t EdgeCorD = 0, EdgeCorE = 0;
    // The land options of the BGA (not stored). A newly entered ball diameter sets BnomJustChanged:
    // the next calculation takes the reduction percentage from the diameter's band.
    bool BnomJustChanged = true;
    bool MMCEnabled = false;        // largest land for the ball size
    bool LMCEnabled = false;        // smallest land for the ball size
    bool ReductionEnabled = true;   // the ball diameter reduced by ReductionValue percent
    long double Reduction = 0.83L;  // land to ball diameter, 1 - ReductionValue / 100
    int32_t ReductionValue = 17;    // whole percent
    long double XminTemp = 0;       // land of the least material condition
    long double XmaxTemp = 0;       // land of the maximum material condition
    long double XvarTemp = 0;       // land from the reduction percentage
    long double PadDimension = 0;   // kept for the records' layout; nothing reads it
    // The courtyard excess follows the density level; clear (a batch row without a level), it
    // follows the body size.
    bool DensityLevelGiven = true;
};

class TBGAFootprintDefinition : public TFootprintDefinition {
public:
    TBGAFootprintDefinition();

    // "PEref" reads back as "Pref" when the store holds none.
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The ball layout kinds, the map, the
    // removed balls, the Given flags, layers, widths and names are not stored: every generator
    // starts with a full plain matrix.
    static const TStoredFieldTable<TBGAFootprintDefinition>& StoredFields();

    // One line per value, "Nref         = 81", each ended by CR LF; for diagnostics.
    std::string AsString() const;

    int32_t Nref = 81;         // balls named in the description (copy of the package's PinCount)
    std::string Matrix = "F";  // matrix letter; stored, read by no calculation
    long double PDref = 1.0L;  // row pitch of the pads (copy of PitchD)
    long double PEref = 1.0L;  // column pitch of the pads (copy of PitchE)
    long double Xref = 0.5L;   // land (pad) diameter
    long double C1 = 8.0L;     // first to last column centre of the pads
    long double C2 = 8.0L;     // first to last row centre of the pads
    TMatrixType MatrixType = eFull;
    TGridType GridType = ePlain;
    TBallMap PadArray;                         // which positions get a pad; built by FillPadArray
    std::vector<std::string> DepopulatedPins;  // balls to remove, "row:column" from 1
    bool XrefGiven = false;                    // the land diameter was given: no land step runs
    bool CrefGiven = false;                    // C1 and C2 were given
};

}  // namespace tessaly
