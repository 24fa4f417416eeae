// The records of the SON family (small outline no-lead packages). The package values SON shares
// with its pull-back sibling PSON, and the footprint record of both, are the no-lead kit's.
#pragma once

#include <string>

#include "families/kits/nolead/DualNoLeadDefinitions.h"

namespace tessaly {

class TSONPackageDefinition : public TDualNoLeadPackageDefinition {
public:
    TSONPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TSONPackageDefinition>& StoredFields();

    // One line per value, "Emin         = 7.400000", each ended by CR LF; for diagnostics.
    std::string AsString() const;

    long double Smin = 0, Smax = 0;  // heel spacing (S): inner distance between the heels of the rows
    long double Cmin = 0, Cmax = 0;  // terminal height (c); only the 3D model reads it
};

}  // namespace tessaly
