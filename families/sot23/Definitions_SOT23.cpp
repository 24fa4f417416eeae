#include "families/sot23/Definitions_SOT23.h"

#include <iterator>
#include <variant>
#include <vector>

#include "families/SOTLeadVariants.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOT23PackageDefinition>;
using TFootprintField = TStoredField<TSOT23FootprintDefinition>;

// The field as the store keeps it, but no package-list column supplies it by that name.
template <class TField>
TField NoColumn(const TField& Field) {
    return Field.WithColumn("");
}

}  // namespace

std::optional<int32_t> SOT23SubTypeOfLeadCount(int32_t LeadCount) { return SOTSubTypeOfLeadCount(LeadCount); }

std::optional<int32_t> SOT23LeadCountOfSubType(int32_t SubType) { return SOTLeadCountOfSubType(SubType); }

// ---- Package ----

TSOT23PackageDefinition::TSOT23PackageDefinition() {
    Dmin = 23.9L;
    Dmax = 24.7L;
    F = 0;
    P = 0;
    JTmin = 0;
    JHmin = 0;
    JSmin = 0;
}

const TStoredFieldTable<TSOT23PackageDefinition>& TSOT23PackageDefinition::StoredFields() {
    using R = TSOT23PackageDefinition;
    // The defaults describe one complete package: a 3-lead SOT23, 2.9 by 1.3 mm body, 1.1 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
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
        StoredArrayElementField("PinANumber", &R::PinNumbers, 0, 1),
        StoredArrayElementField("PinBNumber", &R::PinNumbers, 1, 2),
        StoredArrayElementField("PinCNumber", &R::PinNumbers, 2, 3),
        {"F", &TPackageDefinition::F, 0.1L},
        {"P", &TPackageDefinition::P, 0.1L},
        {"JTmin", &TPackageDefinition::JTmin, 0.38L},
        {"JHmin", &TPackageDefinition::JHmin, 0.34L},
        {"JSmin", &TPackageDefinition::JSmin, 0.03L},
        NoColumn(TPackageField{"CE", &R::CE, 0.3L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.37L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.1L}),
        TPackageField{"RoundOff", &R::RoundOff, 0.05L}.Means("Grid the pitch is rounded to (more than 0)"),
        StoredDensityLevelField<R>(),
    });
    return Table;
}

void TSOT23PackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOT23PackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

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
    SetMaxHeight(3.55L);
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TSOT23FootprintDefinition>& TSOT23FootprintDefinition::StoredFields() {
    using R = TSOT23FootprintDefinition;
    using B = TFootprintDefinition;
    // Fixed numbers of a plausible pattern; the chain recomputes them from the package.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 3}),
        {"Z", &R::Zmax, 8.2L},
        {"G", &R::Gmin, 3.4L},
        {"X", &R::Xmax, 1.0L},
        {"Y", &R::Yref, 2.4L},
        {"C", &R::Cref, 5.8L},
        NoColumn(TFootprintField{"Pref", &R::Pref, 2.3L}),
        NoColumn(TFootprintField{"P1ref", &R::P1ref, 4.6L}),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 8.7L},
        {"V2", &B::V2ref, 7.2L},
        {"R1", &B::R1ref, 2.8L},
        {"R2", &B::R2ref, 6.7L},
        {"A", &B::Aref, 3.7L},
        {"B", &B::Bref, 6.7L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.8L}),
        // An unknown variant read back becomes the 3-lead one.
        NoColumn(
            TFootprintField{"CompSubType", &R::CompSubType, eSOT23_3Leads, eSOT23_3Leads, eSOT23_8Leads}),
    }));
    return Table;
}

void TSOT23FootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOT23FootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOT23FootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
