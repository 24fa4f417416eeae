/*
 * Sets the start values of the SOT23 package and footprint records and defines one field table per
 * record to carry them to and from the options store. Export, import and reset all go through that
 * table, so each field's name, order and default live in one place. The lead-count and variant
 * lookups forward to the shared SOT helpers.
 */
#include "families/sot23/Definitions_SOT23.h"

#include <iterator>
#include <variant>
#include <vector>

#include "families/kits/dualrow/SOTLeadVariants.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOT23PackageDefinition>;
using TFootprintField = TStoredField<TSOT23FootprintDefinition>;

}  // namespace

// Both lookups return the SOT helpers' results, so SOT23 accepts exactly the counts and variants
// those helpers define.
std::optional<int32_t> SOT23SubTypeOfLeadCount(int32_t LeadCount) { return SOTSubTypeOfLeadCount(LeadCount); }

std::optional<int32_t> SOT23LeadCountOfSubType(int32_t SubType) { return SOTLeadCountOfSubType(SubType); }

// ---- Package ----

TSOT23PackageDefinition::TSOT23PackageDefinition() {
    // These constructor values differ from the table's start values (Dmin 2.8, Dmax 3.0) and hold
    // only until Reset_ToStartValues writes the table's values.
    Dmin = 23.9L;
    Dmax = 24.7L;
    F = 0;
    P = 0;
    JTmin = 0;
    JHmin = 0;
    JSmin = 0;
}

// The table is built once, on the first call. Smin and Smax are wrapped in NoColumn, and the
// PinCount column fills Nref.
const TStoredFieldTable<TSOT23PackageDefinition>& TSOT23PackageDefinition::StoredFields() {
    using R = TSOT23PackageDefinition;
    // The defaults describe one complete package: a 3-lead SOT23, 2.9 by 1.3 mm body, 1.1 mm high.
    static const TStoredFieldTable<R> Table(WithSOTGoalFields(
        std::vector<TPackageField>{
            NoColumn(TPackageField{"Smin", &R::Smin, 1.1L}),
            NoColumn(TPackageField{"Smax", &R::Smax, 1.47L}),
            TPackageField{"Bmin", &R::Bmin, 0.36L}.Means("Lead width (b)"),
            {"Bmax", &R::Bmax, 0.46L},
            TPackageField{"Lmin", &R::Lmin, 0.45L}.Means("Lead foot length (L)"),
            {"Lmax", &R::Lmax, 0.6L},
            TPackageField{"Emin", &R::Emin, 2.3L}.Means("Lead span, toe to toe (E)"),
            {"Emax", &R::Emax, 2.6L},
            TPackageField{"Dmin", &R::Dmin, 2.8L}.Means("Body length (D)"),
            {"Dmax", &R::Dmax, 3.0L},
            TPackageField{"E1min", &R::E1min, 1.2L}.Means("Body width (E1)"),
            {"E1max", &R::E1max, 1.4L},
            {"Amax", &R::Amax, 1.1L},
            {"A1min", &R::A1min, 0.05L},
            {"PinCount", &R::Nref, 3},
            TPackageField{"Pitch", &R::Pitch, 0.95L}.Means("Lead pitch (e)"),
            TPackageField{"Pitch1", &R::Pitch1, 1.9L}.Means(
                "Overall pitch between the outer leads of a row (e1)"),
        },
        {
            TPackageField{"RoundOff", &R::RoundOff, 0.05L}.Means(
                "Grid the pitch is rounded to (more than 0)"),
            StoredDensityLevelField<R>(),
        }));
    return Table;
}

void TSOT23PackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Export and import share the same table and section naming, so whatever is written is read
    // back under the same names.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOT23PackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Writes each table field's start value into this record.
void TSOT23PackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TSOT23FootprintDefinition::TSOT23FootprintDefinition() {
    CYExcess = 0.25L;
    V1ref = 19.4L;
    V2ref = 25.4L;
    R1ref = 14.2L;
    R2ref = 20.2L;
    Aref = 14.0L;
    Bref = 20.0L;
    // The height limit is set through SetMaxHeight rather than a field; AdoptPackageValues later
    // replaces it with the package's Amax.
    SetMaxHeight(3.55L);
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TSOT23FootprintDefinition>& TSOT23FootprintDefinition::StoredFields() {
    using R = TSOT23FootprintDefinition;
    // The shared SOT variant fields plus P1ref, which has no package-list column, are wrapped with
    // the footprint switch fields.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(
        SOTVariantFootprintFields<R>({NoColumn(TFootprintField{"P1ref", &R::P1ref, 4.6L})})));
    return Table;
}

void TSOT23FootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOT23FootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Footprint reset follows the package one: the table's start values replace the stored fields.
void TSOT23FootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
