// The records of the QFN family (quad flat no-lead packages). The package values QFN shares with
// its pull-back sibling PQFN, and the footprint record of both, are the no-lead kit's.
#pragma once

#include <string>

#include "families/kits/nolead/QuadNoLeadDefinitions.h"

namespace tessaly {

class TQFNPackageDefinition : public TQuadNoLeadPackageDefinition {
public:
    TQFNPackageDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // ThermalPadExists is not stored: the batch and the pages set it from the thermal pad values.
    static const TStoredFieldTable<TQFNPackageDefinition>& StoredFields();

    // One line per value, "Emin   = 3.850000", joined by CR LF; for diagnostics.
    std::string AsString() const;

    long double Cmin = 0, Cmax = 0;  // lead height (c)
};

}  // namespace tessaly
