/*
 * Defines the stored fields of the CQFP package and footprint definitions. Each table entry gives
 * a field's stored name, its member and its start value, and some entries also carry a caption.
 * One static table per class drives export to the options manager, import from it and reset to
 * start values, so all three use the same names and defaults. The footprint table adds the shared
 * footprint switches plus CalculateDfandLf, the switch the generator checks before deriving the
 * formed lead span and foot length.
 */
#include "families/cqfp/Definitions_CQFP.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TCQFPPackageDefinition>;
using TFootprintField = TStoredField<TCQFPFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TCQFPPackageDefinition>& TCQFPPackageDefinition::StoredFields() {
    using R = TCQFPPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one consistent package: 148 leads of pitch 0.635 mm on a 28.46 mm body,
    // the heel spacing following from the span and the foot length (33.5 - 2 x 1.27 = 30.96).
    // A list gives no formed span or foot length: they come from the body size.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"Smin", &R::Smin, 30.96L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 31.57L}),
        TPackageField{"Bmin", &R::Bmin, 0.12L}.Means("Lead width (b)"),
        {"Bmax", &R::Bmax, 0.25L},
        NoColumn(TPackageField{"Lfmin", &R::Lfmin, 1.02L}),
        NoColumn(TPackageField{"Lfmax", &R::Lfmax, 1.27L}),
        NoColumn(TPackageField{"Dfmin", &R::Dfmin, 33.5L}),
        NoColumn(TPackageField{"Dfmax", &R::Dfmax, 34.0L}),
        TPackageField{"D1min", &R::D1min, 28.21L}.Means("Body size (D1); the body is square"),
        {"D1max", &R::D1max, 28.71L},
        TPackageField{"E2min", &R::E2min, 0.0L}.Means(
            "Exposed thermal pad width (E2); all four E2 and D2 values, or none"),
        {"E2max", &R::E2max, 0.0L},
        TPackageField{"D2min", &R::D2min, 0.0L}.Means("Exposed thermal pad length (D2)"),
        {"D2max", &R::D2max, 0.0L},
        {"Amax", &R::Amax, 3.1L},
        {"A1min", &R::A1min, 0.25L},
        TPackageField{"PinCount", &R::Nref, 148}.Means(
            "Number of leads, all four sides together: a multiple of 4"),
        TPackageField{"Pitch", &R::Pitch, 0.635L}.Means("Lead pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.39L},
        {"JHmin", &B::JHmin, 0.37L},
        {"JSmin", &B::JSmin, 0.02L},
        NoColumn(TPackageField{"CDf", &R::CDf, 0.5L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.61L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.13L}),
        StoredDensityLevelField<R>(),
        NoColumn(TPackageField{"ThermalPadExists", &B::ThermalPadExists, false}),
    });
    // The table is a function-local static, built on the first call and shared by every instance
    // after that. The defaults agree with the generator's chain: at pitch 0.635, with pin 1 off
    // the centre and D1max 28.71, the formed lead table gives 5.29 to each end, so Dfmin = 28.21 +
    // 5.29 = 33.5 and Dfmax = 28.71 + 5.29 = 34.0. Smax = 30.96 + CS 0.61 = 31.57.
    return Table;
}

void TCQFPPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes every field of the table into the package data section named from APrefix, using the
    // stored names as keys.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TCQFPPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads the values back under the same names the export writes, so renaming a field in the
    // table changes the key used in both directions.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Sets every table field back to its start value, for example PinCount to 148 and ThermalPadExists
// to false.
void TCQFPPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TCQFPFootprintDefinition::TCQFPFootprintDefinition() {
    // The assembly, courtyard and component body outputs start switched on in every new footprint
    // definition.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TCQFPFootprintDefinition>& TCQFPFootprintDefinition::StoredFields() {
    using R = TCQFPFootprintDefinition;
    using B = TFootprintDefinition;
    // A pattern as stored by an earlier version; the chain recomputes it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(
        std::vector<TFootprintField>{
            NoColumn(TFootprintField{"PinCount", &R::Nref, 148}),
            {"Z", &R::Zmax, 34.8L},
            {"G", &R::Gmin, 30.2L},
            {"X", &R::Xmax, 0.35L},
            {"Y", &R::Yref, 2.3L},
            {"C", &R::Cref, 32.5L},
            NoColumn(TFootprintField{"Pref", &R::Pref, 0.635L}),
            {"CYExcess", &B::CYExcess, 0.25L},
            {"V1", &B::V1ref, 35.3L},
            {"V2", &B::V2ref, 35.3L},
            {"R1", &B::R1ref, 29.4L},
            {"R2", &B::R2ref, 29.4L},
            {"D2t", &B::D2tref, 0.0L},
            {"E2t", &B::E2tref, 0.0L},
            {"A", &B::Aref, 28.46L},
            {"B", &B::Bref, 28.46L},
            NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 3.1L}),
        },
        {NoColumn(TFootprintField{"CalculateDfandLf", &R::CalculateDfandLf, true})}));
    // CalculateDfandLf goes to WithFootprintSwitchFields in its own list, beside the field list.
    // MaxHeight is given SetMaxHeight as well as its member.
    return Table;
}

void TCQFPFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // The footprint is stored under the footprint data section named from APrefix, apart from the
    // package's section.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TCQFPFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads back the same names Export_ToOptionsManager writes into the footprint section.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Also sets CalculateDfandLf back to true, so after a reset the chain derives the formed leads
// again.
void TCQFPFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
