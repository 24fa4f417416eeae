// The two records of the SOTFL family (small-outline transistors with flat leads: 3, 5 and 6 leads
// in the wizard, also 4 and 8 from a package list): the package as its data sheet gives it, and the
// land pattern computed from it.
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
enum TSOTFLSubType : int32_t {
    eSOTFL_3Leads = 0,
    eSOTFL_5Leads = 1,
    eSOTFL_6Leads = 2,
    eSOTFL_4Leads = 3,
    eSOTFL_8Leads = 4,
};

// The variant of a lead count; none for a count the family has no variant for.
std::optional<int32_t> SOTFLSubTypeOfLeadCount(int32_t LeadCount);
// The lead count of a variant; none for an unknown variant.
std::optional<int32_t> SOTFLLeadCountOfSubType(int32_t SubType);

class TSOTFLPackageDefinition : public TPackageDefinition {
public:
    TSOTFLPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TSOTFLPackageDefinition>& StoredFields();

    long double Smin = 0, Smax = 0;    // heel spacing between the two lead rows (S)
    long double Bmin = 0, Bmax = 0;    // lead width (b)
    long double LPmin = 0, LPmax = 0;  // flat lead length outside the body (Lp)
    long double Emin = 0, Emax = 0;    // lead span, toe to toe (E)
    long double Dmin = 0, Dmax = 0;    // body length along the lead rows (D)
    long double E1min = 0, E1max = 0;  // body width across the lead rows (E1)
    long double Amax = 0;              // package height (A)
    long double Amin = 0;              // minimum height; kept, not calculated with
    int32_t Nref = 3;                  // number of leads
    long double Pitch = 0.5L;          // lead pitch (e)
    // The 3-lead variant's pad designators: top left, bottom left, right.
    std::array<int32_t, 3> PinNumbers = {1, 2, 3};
    long double CE = 0;  // component tolerance of E
    long double CS = 0;  // component tolerance of the heel spacing
    long double CB = 0;  // component tolerance of b
};

class TSOTFLFootprintDefinition : public TFootprintDefinition {
public:
    TSOTFLFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, Pin1, layers, widths,
    // names and the density letter are not stored.
    static const TStoredFieldTable<TSOTFLFootprintDefinition>& StoredFields();

    int32_t Nref = 3;         // pad count (copy of the package's lead count)
    long double Zmax = 0;     // outer land span, outer pad edge to outer pad edge (Z)
    long double Gmin = 0;     // inner land span, inner pad edge to inner pad edge (G)
    long double Xmax = 0;     // pad width along the pad column (X)
    long double Yref = 0;     // pad length across the columns (Y)
    long double Cref = 0;     // pad centre distance between the columns (C)
    long double Pref = 0.5L;  // pad pitch (copy of the package pitch)
    std::string Pin1 = "S2";  // pin-1 location code; nothing here reads it
    int32_t CompSubType = eSOTFL_3Leads;
    std::string DensityLevel;  // density letter ending the footprint name, set with the fillet goals
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
