// The two records of the BQFP family (bumpered quad flat packs): a square plastic body with
// gull-wing leads on four sides and a bumper at each body corner. The package as its data sheet
// gives it, and the land pattern computed from it. One lead count for all four sides (Nref div 4 a
// side), one lead span D and one body size D1 for both directions.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/Geometry.h"

namespace tessaly {

class TBQFPPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TBQFPPackageDefinition>& StoredFields();

    long double Smin = 0, Smax = 0;    // heel spacing between two opposite lead rows (S)
    long double Bmin = 0, Bmax = 0;    // lead width (B)
    long double Lmin = 0, Lmax = 0;    // lead foot length (L)
    long double Dmin = 0, Dmax = 0;    // lead span, toe to toe across the body (D)
    long double D1min = 0, D1max = 0;  // body size (D1), both directions
    long double Amax = 0;              // overall height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t Nref = 0;                  // leads on all four sides together
    long double Pitch = 0;             // lead pitch (e)
    long double CD = 0;                // tolerance of the lead span
    long double CS = 0;                // tolerance of the heel spacing
    long double CB = 0;                // tolerance of the lead width
    // The closed body outline with its four bumpers, as the last drawing made it (drawing
    // coordinates); the model's "BodyWidth". Not stored.
    std::vector<TPoint2f> OutlineList;
};

class TBQFPFootprintDefinition : public TFootprintDefinition {
public:
    TBQFPFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. Pin1, the Given and Trimmed flags, the
    // density letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TBQFPFootprintDefinition>& StoredFields();

    int32_t Nref = 0;          // lead pads (copy of the package's count), Nref div 4 a side
    long double Zmax = 0;      // outer land span, outside edge to outside edge of two opposite rows (Z)
    long double Gmin = 0;      // inner land span (G)
    long double Xmax = 0;      // pad width along the row (X)
    long double Yref = 0;      // pad length across the row (Y)
    long double Cref = 0;      // pad centre span of two opposite rows (C)
    long double Pref = 0;      // pad pitch (copy of the package pitch)
    std::string Pin1 = "S";    // "S": top of the left row; "C": centre of the top row
    std::string DensityLevel;  // density letter that ends the footprint name
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool OverlongPadsTrimmed = false;  // the last chain raised G to the assembly width
};

}  // namespace tessaly
