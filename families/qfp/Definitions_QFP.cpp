/*
 * Defines the stored field tables of the QFP package and footprint records, and routes export,
 * import and reset of each record through its table. Each table is built once as a function-local
 * static. It lists every stored field with its name, member and default, and with a package-list
 * column unless the entry is wrapped in NoColumn; Means attaches a description to a column. Export
 * and import work on a section named from the prefix, and reset writes the table's defaults into
 * the record.
 */
#include "families/qfp/Definitions_QFP.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TQFPPackageDefinition>;
using TFootprintField = TStoredField<TQFPFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TQFPPackageDefinition>& TQFPPackageDefinition::StoredFields() {
    using R = TQFPPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one complete package: a 100-lead QFP, 14 by 20 mm, pitch 0.65 mm.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"SEmin", &R::SEmin, 14.85L}),
        NoColumn(TPackageField{"SEmax", &R::SEmax, 15.55L}),
        NoColumn(TPackageField{"SDmin", &R::SDmin, 20.85L}),
        NoColumn(TPackageField{"SDmax", &R::SDmax, 21.55L}),
        TPackageField{"Bmin", &R::Bmin, 0.22L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.38L},
        TPackageField{"Lmin", &R::Lmin, 0.7L}.Means("Lead foot length (L)"),
        {"Lmax", &R::Lmax, 1.05L},
        TPackageField{"Emin", &R::Emin, 16.95L}.Means(
            "Lead span, toe to toe of the left and right lead rows (E)"),
        {"Emax", &R::Emax, 17.45L},
        TPackageField{"Dmin", &R::Dmin, 22.95L}.Means(
            "Lead span, toe to toe of the top and bottom lead rows (D)"),
        {"Dmax", &R::Dmax, 23.45L},
        TPackageField{"E1min", &R::E1min, 14.0L}.Means("Body width, left to right (E1)"),
        {"E1max", &R::E1max, 14.0L},
        TPackageField{"D1min", &R::D1min, 20.0L}.Means("Body length, top to bottom (D1)"),
        {"D1max", &R::D1max, 20.0L},
        TPackageField{"E2min", &R::E2min, 0.0L}.Means(
            "Exposed thermal pad width, left to right (E2); all four E2 and D2 values, or none"),
        {"E2max", &R::E2max, 0.0L},
        TPackageField{"D2min", &R::D2min, 0.0L}.Means("Exposed thermal pad length, top to bottom (D2)"),
        {"D2max", &R::D2max, 0.0L},
        {"Amax", &R::Amax, 2.45L},
        {"A1min", &R::A1min, 0.25L},
        {"PinCountE", &R::NEref, 20},
        {"PinCountD", &R::NDref, 30},
        TPackageField{"Pitch", &R::Pitch, 0.65L}.Means("Lead pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.39L},
        {"JHmin", &B::JHmin, 0.34L},
        {"JSmin", &B::JSmin, 0.01L},
        NoColumn(TPackageField{"CD", &R::CD, 0.5L}),
        NoColumn(TPackageField{"CE", &R::CE, 0.5L}),
        NoColumn(TPackageField{"CSD", &R::CSD, 0.7L}),
        NoColumn(TPackageField{"CSE", &R::CSE, 0.7L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.16L}),
        StoredDensityLevelField<R>(),
        NoColumn(TPackageField{"ThermalPadExists", &B::ThermalPadExists, false}),
    });
    // With PinCountE 20 and PinCountD 30, the default has 2·20 + 2·30 = 100 leads. E1 of 14 and D1
    // of 20 give the 14 by 20 mm body, and E2 and D2 of 0 with ThermalPadExists false leave it
    // without a thermal pad.
    return Table;
}

void TQFPPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Fields are written in table order into the section that PackageDataSection builds from the
    // prefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TQFPPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Importing uses the same table and section, so any field added to the table is stored and
    // read back without further code.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Reset uses the table defaults, which are the same values an import starts from.
void TQFPPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TQFPFootprintDefinition::TQFPFootprintDefinition() {
    // The height limit starts at 3.55, the same as the table's MaxHeight default. Assembly,
    // courtyard and body outputs all start switched on.
    SetMaxHeight(3.55L);
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TQFPFootprintDefinition>& TQFPFootprintDefinition::StoredFields() {
    using R = TQFPFootprintDefinition;
    using B = TFootprintDefinition;
    // The pattern of the default package, as stored by an earlier version; the chain recomputes it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCountE", &R::NEref, 20}),
        NoColumn(TFootprintField{"PinCountD", &R::NDref, 30}),
        {"ZE", &R::ZEmax, 18.9L},
        {"ZD", &R::ZDmax, 24.9L},
        {"GE", &R::GEmin, 15.0L},
        {"GD", &R::GDmin, 21.0L},
        {"X", &R::Xmax, 0.45L},
        {"Y", &R::Yref, 1.95L},
        {"CE", &R::CEref, 16.95L},
        {"CD", &R::CDref, 22.95L},
        NoColumn(TFootprintField{"Pref", &R::Pref, 0.65L}),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 19.4L},
        {"V2", &B::V2ref, 25.4L},
        {"R1", &B::R1ref, 14.2L},
        {"R2", &B::R2ref, 20.2L},
        {"D2t", &B::D2tref, 0.0L},
        {"E2t", &B::E2tref, 0.0L},
        {"A", &B::Aref, 14.0L},
        {"B", &B::Bref, 20.0L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 3.55L}),
    }));
    // WithFootprintSwitchFields adds the shared switch fields to this list. MaxHeight is stored
    // through SetMaxHeight rather than written to the member directly.
    return Table;
}

void TQFPFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Footprint values go to the section built by FootprintDataSection, which is separate from the
    // package section.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TQFPFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Reset restores the stored fields from the table. Fields the table does not hold, such as Pin1
// and the Given flags, keep their current values.
void TQFPFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
