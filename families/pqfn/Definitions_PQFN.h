// The records of the PQFN family: pull-back quad flat no-lead packages, whose leads stop a
// pull-back L1 short of the body edge. The package record is QFN's without the lead heights and with
// the one fillet goal of the family, the periphery; the footprint record is QFN's under its own
// options prefix and start values.
//
// Lengths are millimetres as long double; each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads.
#pragma once

#include <string>

#include "families/kits/nolead/QuadNoLeadDefinitions.h"

namespace tessaly {

class TPQFNPackageDefinition : public TQuadNoLeadPackageDefinition {
public:
    TPQFNPackageDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // ThermalPadExists is not stored; neither are the toe, heel and side goals, which PQFN does not use.
    static const TStoredFieldTable<TPQFNPackageDefinition>& StoredFields();

    // One line per value, each ended by CR LF; for diagnostics.
    std::string AsString() const;

    // The family's one solder fillet goal: added once per side to the outer land span and the land
    // width, taken once per side off the inner land span.
    long double Periphery = 0;
};

class TPQFNFootprintDefinition : public TQFNFootprintDefinition {
public:
    TPQFNFootprintDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // QFN's section, value for value, but "PinCountE" starts at 4.
    static const TStoredFieldTable<TPQFNFootprintDefinition>& StoredFields();

    std::string AsString() const;
};

}  // namespace tessaly
