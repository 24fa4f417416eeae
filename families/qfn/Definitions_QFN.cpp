/*
 * Builds the QFN package record's single stored-field table and routes export, import, reset and
 * the diagnostic dump through it. The table is the quad no-lead kit's shared package fields plus
 * the lead height pair and the three fillet goals. It is a function-local static, built on the
 * first call and shared by every QFN record. Each method passes the record itself and, for the
 * store, the package data section named from the prefix.
 */
#include "families/qfn/Definitions_QFN.h"

#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TQFNPackageDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TQFNPackageDefinition>& TQFNPackageDefinition::StoredFields() {
    using R = TQFNPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 14-pin 4 mm square package, 0.8 mm high, with a thermal pad.
    static const TStoredFieldTable<R> Table(QuadNoLeadPackageFields<R>(
        {.Lmin = 0.35L,
         .Lmax = 0.75L,
         .L1max = 0.0L,
         .Emin = 3.85L,
         .Emax = 4.15L,
         .Dmin = 3.85L,
         .Dmax = 4.15L,
         .E2min = 3.85L,
         .E2max = 4.15L,
         .D2min = 2.1L,
         .D2max = 2.3L,
         .Amax = 0.8L,
         .A1min = 0.01L,
         .PinCountE = 3},
        {TPackageField{"cmin", &R::Cmin, 0.2L}.Means("Lead height (c)"), {"cmax", &R::Cmax, 0.2L}},
        {{"JTmin", &B::JTmin, 0.33L}, {"JHmin", &B::JHmin, -0.21L}, {"JSmin", &B::JSmin, -0.03L}}));
    return Table;
}

void TQFNPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TQFNPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Reset copies the start values held in the table, such as 0.2 for both lead height bounds and
// 0.33 for JTmin.
void TQFNPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TQFNPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
