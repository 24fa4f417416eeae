// The two records of the SOT23 family (small-outline transistors with gull-wing leads: 3, 5 and 6
// leads in the wizard, also 4 and 8 from a package list): the package as its data sheet gives it,
// and the land pattern computed from it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list by that name).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// The lead-count variants, as the footprint record's CompSubType holds them.
enum TSOT23SubType : int32_t {
    eSOT23_3Leads = 0,
    eSOT23_5Leads = 1,
    eSOT23_6Leads = 2,
    eSOT23_4Leads = 3,
    eSOT23_8Leads = 4,
};

// The variant of a lead count; none for a count the family has no variant for.
std::optional<int32_t> SOT23SubTypeOfLeadCount(int32_t LeadCount);
// The lead count of a variant; none for an unknown variant.
std::optional<int32_t> SOT23LeadCountOfSubType(int32_t SubType);

class TSOT23PackageDefinition : public TPackageDefinition {
public:
    TSOT23PackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TSOT23PackageDefinition>& StoredFields();

    long double Smin = 0, Smax = 0;    // heel spacing between the two lead rows (S)
    long double Bmin = 0, Bmax = 0;    // lead width (b)
    long double Lmin = 0, Lmax = 0;    // lead foot length (L)
    long double Emin = 0, Emax = 0;    // lead span, lead tip to lead tip (E)
    long double Dmin = 0, Dmax = 0;    // body length along the lead rows (D)
    long double E1min = 0, E1max = 0;  // body width (E1)
    long double Amax = 0;              // package height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t Nref = 0;                  // number of leads
    long double Pitch = 1.27L;         // lead pitch (e)
    long double Pitch1 = 1.27L;        // outer leads of one row apart (e1)
    long double RoundOff = 0.05L;      // pitch grid when the footprint's CalculateRoundOff is set
    // The 3-lead variant's pad designators: top left, bottom left, right.
    std::array<int32_t, 3> PinNumbers = {1, 2, 3};
    long double CE = 0;  // component tolerance of E
    long double CS = 0;  // component tolerance of S
    long double CB = 0;  // component tolerance of b
};

class TSOT23FootprintDefinition : public TFootprintDefinition {
public:
    TSOT23FootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given and Trimmed flags,
    // CalculateRoundOff, layers, widths, names and the density letter are not stored.
    static const TStoredFieldTable<TSOT23FootprintDefinition>& StoredFields();

    int32_t Nref = 4;           // pad count (copy of the package's lead count)
    long double Zmax = 18.9L;   // outer land span, outer pad edge to outer pad edge (Z)
    long double Gmin = 15.0L;   // inner land span, inner pad edge to inner pad edge (G)
    long double Xmax = 0.45L;   // pad width along the pad column (X)
    long double Yref = 1.95L;   // pad length across the columns (Y)
    long double Cref = 22.95L;  // pad centre distance between the columns (C)
    long double Pref = 0.65L;   // pad pitch (copy of the package pitch)
    long double P1ref = 0.65L;  // overall pad pitch (copy of Pitch1)
    std::string Pin1 = "S2";    // pin-1 location code; nothing here reads it
    int32_t CompSubType = eSOT23_3Leads;
    std::string DensityLevel;  // density letter ending the footprint name, set with the fillet goals
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool CalculateRoundOff = false;    // round the pitch to the package's RoundOff, not 0.05
    bool OverlongPadsTrimmed = false;  // the last chain raised G to the assembly width
};

}  // namespace tessaly
