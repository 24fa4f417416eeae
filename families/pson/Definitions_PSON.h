// The records of the PSON family: pull-back small outline no-lead packages, whose terminals stop a
// pull-back L1 short of the body edge. The package record is SON's without the heel spacing and the
// lead heights and with the one fillet goal of the family, the periphery; the footprint record is
// SON's under its own options prefix and start values, with the fill switch stored as well.
//
// Lengths are millimetres as long double; each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads.
#pragma once

#include <string>

#include "families/kits/nolead/DualNoLeadDefinitions.h"

namespace tessaly {

class TPSONPackageDefinition : public TDualNoLeadPackageDefinition {
public:
    TPSONPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // The toe, heel and side goals, which PSON does not use, are not stored.
    static const TStoredFieldTable<TPSONPackageDefinition>& StoredFields();

    // One line per value, each ended by CR LF; for diagnostics.
    std::string AsString() const;

    // The family's one solder fillet goal: added once per side to the outer land span and the pad
    // width, taken once per side off the inner land span.
    long double Periphery = 0;
};

class TPSONFootprintDefinition : public TSONFootprintDefinition {
public:
    TPSONFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // SON's section with 10 pins at 0.5 to start from, and "CalculateFill" after
    // "CalculateCompTolerances".
    static const TStoredFieldTable<TPSONFootprintDefinition>& StoredFields();

    std::string AsString() const;
};

}  // namespace tessaly
