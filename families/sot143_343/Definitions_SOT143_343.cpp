/*
 * Builds the stored field tables of the SOT143/343 package and footprint records, and the export,
 * import and reset methods that run over them. Each table is a function-local static built once on
 * first use, listing every stored field in write order with its name, member and start value.
 * Export writes each field to the record's section, and reset copies the start values back. Import
 * reads each field with its start value as the default, except the large leads' side goal, whose
 * default is the thin leads' goal already read.
 */
#include "families/sot143_343/Definitions_SOT143_343.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOT143_343PackageDefinition>;
using TFootprintField = TStoredField<TSOT143_343FootprintDefinition>;

// One constant serves both the table entry and the import's name test, so the JS1min default
// always finds its field. Renaming only one of the two would silently give JS2min its plain start
// value.
constexpr const char* cJS2minName = "JS2min";

}  // namespace

// ---- Package ----

const TStoredFieldTable<TSOT143_343PackageDefinition>& TSOT143_343PackageDefinition::StoredFields() {
    using R = TSOT143_343PackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one complete package: a SOT143 of 2.92 by 1.3 mm, 1.2 mm high, with a
    // single large lead at position A.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"Smin", &R::Smin, 1.0L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 1.69L}),
        TPackageField{"Bmin", &R::Bmin, 0.37L}.Means("Thin lead width (b)"),
        {"Bmax", &R::Bmax, 0.46L},
        TPackageField{"B2min", &R::B2min, 0.76L}.Means("Large lead width (b2)"),
        {"B2max", &R::B2max, 0.89L},
        TPackageField{"Lmin", &R::Lmin, 0.25L}.Means("Lead foot length (L)"),
        {"Lmax", &R::Lmax, 0.55L},
        TPackageField{"Emin", &R::Emin, 2.1L}.Means("Lead span, toe to toe (E)"),
        {"Emax", &R::Emax, 2.64L},
        TPackageField{"Dmin", &R::Dmin, 2.8L}.Means("Body length (D)"),
        {"Dmax", &R::Dmax, 3.04L},
        TPackageField{"E1min", &R::E1min, 1.2L}.Means("Body width (E1)"),
        {"E1max", &R::E1max, 1.4L},
        TPackageField{"E2", &R::E2, 0.0L}
            .WithColumn("PitchOffset")
            .Means("How much closer the large lead sits to its neighbour than the pitch (e2)")
            .Signed(),
        {"Amax", &R::Amax, 1.2L},
        {"A1min", &R::A1min, 0.15L},
        // Always four leads: any other stored count comes back as 4.
        NoColumn(TPackageField{"PinCount", &R::Nref, cSOT143_343PinCount, cSOT143_343PinCount,
                               cSOT143_343PinCount}),
        TPackageField{"Pitch", &R::Pitch, 1.92L}.Means("Pitch of the two thin leads of a column (e)"),
        TPackageField{"Pitch1", &R::Pitch1, 1.72L}.Means(
            "Pitch between the large lead and the thin lead of its column (e1); may be left out when "
            "PitchOffset is given"),
        StoredArrayElementField("PinANumber", &R::PinNumbers, 0, 1),
        StoredArrayElementField("PinBNumber", &R::PinNumbers, 1, 2),
        StoredArrayElementField("PinCNumber", &R::PinNumbers, 2, 3),
        StoredArrayElementField("PinDNumber", &R::PinNumbers, 3, 4),
        StoredArrayElementField("PinAIsLarge", &R::LargePins, 0, true),
        StoredArrayElementField("PinBIsLarge", &R::LargePins, 1, false),
        StoredArrayElementField("PinCIsLarge", &R::LargePins, 2, false),
        StoredArrayElementField("PinDIsLarge", &R::LargePins, 3, false),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.37L},
        {"JHmin", &B::JHmin, 0.09L},
        TPackageField{"JS1min", &R::JS1min, 0.03L}.Means("Solder fillet goal at the side of the thin leads"),
        TPackageField{cJS2minName, &R::JS2min, 0.03L}.Means(
            "Solder fillet goal at the side of the large leads"),  // on import: the JS1min just read
        NoColumn(TPackageField{"CE", &R::CE, 0.54L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.69L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.09L}),
        NoColumn(TPackageField{"CB2", &R::CB2, 0.13L}),
        StoredDensityLevelField<R>(),
        NoColumn(TPackageField{"CompSubType", &R::CompSubType, eSOT143_343SubType_SOT143,
                               eSOT143_343SubType_SOT143, eSOT143_343SubType_SOT343}),
        NoColumn(TPackageField{"LargePinCount", &R::LargePinCount, 1, 0, cSOT143_343PinCount}),
    });
    // The static is built once and then shared by every record, so the table holds only member
    // pointers and never any record's values.
    return Table;
}

// Writes every table field, in table order, to the package section for this prefix.
void TSOT143_343PackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

// Reads field by field instead of through the table's own import, so that one default can be taken
// from the record as it is being filled.
void TSOT143_343PackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    auto Reader = OpenOptionsReader();
    // Without a reader the record keeps its current values; nothing is reset.
    if (!Reader) return;
    const std::string Section = PackageDataSection(APrefix);
    for (const auto& Field : StoredFields().Fields()) {
        // JS1min comes earlier in the table, so it is already set when JS2min is read. With a
        // stored JS1min of 0.05 and no JS2min, JS2min becomes 0.05 rather than 0.03. When both are
        // missing, both end at 0.03.
        const TStoredValue Default = Field.Name() == cJS2minName ? TStoredValue(JS1min) : Field.StartValue();
        // Set stores the value through the field's member pointer, after any limits the field has,
        // such as the pin count fixed at 4.
        Field.Set(*this, ReadStoredValue(*Reader, Section, Field.Name(), Default));
    }
}

// Resetting gives JS2min its own start value of 0.03, whatever JS1min holds.
void TSOT143_343PackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TSOT143_343FootprintDefinition::TSOT143_343FootprintDefinition() {
    // Placeholders until the generator imports the stored values or resets to the start values.
    Zmax = 3.25L;
    // Each size here equals the start value its table entry carries.
    Gmin = 0.95L;
    Xmax = 0.6L;
    X2max = 1.0L;
    Yref = 1.15L;
    Cref = 2.1L;
    // The table's start value for this switch is false. A fresh record therefore derives Pitch1
    // from E2 until an import or reset overwrites the switch.
    CalculateSecondaryPitch = true;
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// The footprint fields are joined to the CalculateSecondaryPitch entry through
// WithFootprintSwitchFields. The Pref and P1ref start values of 1.9 and 1.7 are the package's
// default pitches of 1.92 and 1.72 on a 0.05 grid.
const TStoredFieldTable<TSOT143_343FootprintDefinition>& TSOT143_343FootprintDefinition::StoredFields() {
    using R = TSOT143_343FootprintDefinition;
    using B = TFootprintDefinition;
    // Fixed numbers of a plausible pattern; the chain recomputes them from the package.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(
        std::vector<TFootprintField>{
            NoColumn(TFootprintField{"PinCount", &R::Nref, cSOT143_343PinCount, cSOT143_343PinCount,
                                     cSOT143_343PinCount}),
            {"Z", &R::Zmax, 3.25L},
            {"G", &R::Gmin, 0.95L},
            {"X", &R::Xmax, 0.6L},
            TFootprintField{"X2", &R::X2max, 1.0L}.Means("Pad width of the large leads (X2)"),
            {"Y", &R::Yref, 1.15L},
            {"C", &R::Cref, 2.1L},
            NoColumn(TFootprintField{"Pref", &R::Pref, 1.9L}),
            NoColumn(TFootprintField{"P1ref", &R::P1ref, 1.7L}),
            {"CYExcess", &B::CYExcess, 0.25L},
            {"V1", &B::V1ref, 3.75L},
            {"V2", &B::V2ref, 3.6L},
            {"R1", &B::R1ref, 1.4L},
            {"R2", &B::R2ref, 3.0L},
            {"A", &B::Aref, 1.4L},
            {"B", &B::Bref, 3.04L},
            NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.1L}),
        },
        {NoColumn(TFootprintField{"CalculateSecondaryPitch", &R::CalculateSecondaryPitch, false})}));
    return Table;
}

// Writes the footprint fields to the footprint section for this prefix.
void TSOT143_343FootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

// Goes through the table import directly, because no footprint default depends on another field.
void TSOT143_343FootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Sets every footprint field, CalculateSecondaryPitch included, back to its table start value.
void TSOT143_343FootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
