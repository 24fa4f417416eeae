/*
 * Declares the stored fields of the SOT89 package and footprint records. One table per record maps
 * each option name to a member and its start value, and to a package-list meaning where one is
 * given. Import, export and reset all go through these tables. The footprint's lead count is not
 * in its table: export writes it separately as "PinCount", while import and reset both set it to
 * three. BatchColumns extends the footprint table with Z2, Alpha and BO, which a list row may give
 * but the stored table does not hold.
 */
#include "families/sot89/Definitions_SOT89.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOT89PackageDefinition>;
using TFootprintField = TStoredField<TSOT89FootprintDefinition>;

// A load starts with three leads, whatever the store holds.
constexpr int32_t cStartLeadCount = 3;

// Returns a new vector on each call. StoredFields keeps it as is, and BatchColumns appends its
// three extra columns to its own copy without touching the stored table.
std::vector<TFootprintField> StoredFootprintFields() {
    using R = TSOT89FootprintDefinition;
    using B = TFootprintDefinition;
    // The pattern of a SOT89 as stored by an earlier version; the chain recomputes it.
    return WithFootprintSwitchFields(std::vector<TFootprintField>{
        TFootprintField{"Z", &R::Zmax, 5.2L}.Means(
            "Outer land span, outer end of the lead pads to the far end of the tab land (Z); with Y1, "
            "Y2 and Y3"),
        TFootprintField{"X1", &R::X1max, 0.6L}.Means("Pad width of the outer leads (X1)"),
        TFootprintField{"X2", &R::X2max, 0.6L}.Means(
            "Width of the centre lead's pad and of the narrow ends of the tab land (X2)"),
        TFootprintField{"X3", &R::X3max, 1.9L}.Means("Full width of the tab land (X3)"),
        TFootprintField{"Y1", &R::Y1ref, 1.4L}.Means("Pad length of the outer leads (Y1); with Z, Y2 and Y3"),
        TFootprintField{"Y2", &R::Y2ref, 2.2L}.Means(
            "Outer end of the lead pads to where the tab land reaches its full width (Y2); with Z, Y1 "
            "and Y3"),
        TFootprintField{"Y3", &R::Y3ref, 4.35L}.Means(
            "Outer end of the lead pads to where the tab land narrows again (Y3); with Z, Y1 and Y2"),
        NoColumn(TFootprintField{"Y_X2", &R::Y_X2, 1.8L}),
        NoColumn(TFootprintField{"Y_X3", &R::Y_X3, 3.2L}),
        NoColumn(TFootprintField{"C1ref", &R::C1ref, 0.2L}),
        NoColumn(TFootprintField{"C2ref", &R::C2ref, 2.7L}),
        NoColumn(TFootprintField{"Pref", &R::Pref, 1.5L}),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 5.5L},
        {"V2", &B::V2ref, 5.1L},
        {"R1", &B::R1ref, 2.6L},
        {"R2", &B::R2ref, 4.6L},
        {"A", &B::Aref, 2.6L},
        {"B", &B::Bref, 4.6L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.6L}),
    });
}

}  // namespace

// ---- Package ----

const TStoredFieldTable<TSOT89PackageDefinition>& TSOT89PackageDefinition::StoredFields() {
    using R = TSOT89PackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one package: a three-lead SOT89 of pitch 1.5 mm on a 4.5 x 2.45 mm body.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Hmin", &R::Hmin, 3.94L}.Means("Lead span, lead tips to the far end of the tab (H)"),
        {"Hmax", &R::Hmax, 4.25L},
        TPackageField{"H1min", &R::H1min, 2.6L}.Means(
            "Tab length, from the far end of the lead span (H1); without H1min and H1max, 2.6 to 2.85"),
        {"H1max", &R::H1max, 2.85L},
        TPackageField{"Lmin", &R::Lmin, 0.89L}.Means("Lead length (L)"),
        {"Lmax", &R::Lmax, 1.2L},
        TPackageField{"Bmin", &R::Bmin, 0.36L}.Means("Width of the outer leads (B)"),
        {"Bmax", &R::Bmax, 0.48L},
        TPackageField{"B1min", &R::B1min, 0.44L}.Means("Width of the centre lead (B1)"),
        {"B1max", &R::B1max, 0.56L},
        TPackageField{"Dmin", &R::Dmin, 4.4L}.Means("Body length, along the lead column (D)"),
        {"Dmax", &R::Dmax, 4.6L},
        TPackageField{"D1min", &R::D1min, 1.62L}.Means("Tab width (D1)"),
        {"D1max", &R::D1max, 1.83L},
        TPackageField{"Emin", &R::Emin, 2.29L}.Means("Body width, from the lead side to the tab side (E)"),
        {"Emax", &R::Emax, 2.6L},
        {"Amax", &R::Amax, 1.6L},
        NoColumn(TPackageField{"A1min", &R::A1min, 0.0L}),
        // The list's "PinCount" is the layout's.
        NoColumn(TPackageField{"PinCount", &R::Nref, 3}),
        TPackageField{"Pitch", &R::Pitch, 1.5L}.Means("Lead pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        NoColumn(TPackageField{"CH", &R::CH, 0.31L}),
        NoColumn(TPackageField{"CL", &R::CL, 0.31L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.12L}),
        NoColumn(TPackageField{"CB1", &R::CB1, 0.12L}),
        NoColumn(TPackageField{"CD1", &R::CD1, 0.21L}),
        {"JTmin", &B::JTmin, 0.36L},
        {"JHmin", &B::JHmin, 0.09L},
        TPackageField{"JS1min", &R::JS1min, 0.03L}.Means("Solder fillet goal at the side of the outer leads"),
        TPackageField{"JS2min", &R::JS2min, -0.01L}.Means(
            "Solder fillet goal at the side of the centre lead"),
        TPackageField{"JS3min", &R::JS3min, 0.01L}.Means("Solder fillet goal at the side of the tab"),
        StoredDensityLevelField<R>(),
        NoColumn(TPackageField{"ReversePins", &R::ReversePins, false}),
    });
    // Built on the first call and shared by every later one, including all imports, exports and
    // resets.
    return Table;
}

void TSOT89PackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes the package fields under the section PackageDataSection derives from APrefix; import
    // reads the same section back.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOT89PackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOT89PackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TSOT89FootprintDefinition::TSOT89FootprintDefinition() {
    // A fresh SOT89 footprint starts with assembly, courtyard and component body output on.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TSOT89FootprintDefinition>& TSOT89FootprintDefinition::StoredFields() {
    static const TStoredFieldTable<TSOT89FootprintDefinition> Table(StoredFootprintFields());
    return Table;
}

const TStoredFieldTable<TSOT89FootprintDefinition>& TSOT89FootprintDefinition::BatchColumns() {
    using R = TSOT89FootprintDefinition;
    // The lambda runs once, when the static is first initialised, so the extended table is built a
    // single time.
    static const TStoredFieldTable<R> Table([] {
        std::vector<TFootprintField> Fields = StoredFootprintFields();
        // Z2 starts at 0 and has no meaning text. Alpha starts at 45, and its meaning tells list
        // users 45 or 90 in whole degrees. BO is marked Signed, so a list may give it below zero:
        // a BO of -0.2 places the body 0.2 mm beyond the pads' outer end.
        Fields.insert(
            Fields.end(),
            {{"Z2", &R::Z2max, 0.0L},
             TFootprintField{"Alpha", &R::Alpha, 45, 45, 90}.Means(
                 "Angle of the step from the centre lead's pad to the full-width tab land: 45 or 90; with Z",
                 "whole degrees"),
             // Below zero the body reaches past the pads' outer end.
             TFootprintField{"BO", &R::BodyOffset, 0.0L}.Signed().Means(
                 "Distance from the outer end of the lead pads to the near edge of the body (BO)")});
        return Fields;
    }());
    return Table;
}

void TSOT89FootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    const auto Writer = OpenOptionsWriter();
    // Without a writer the export stops here, and nothing is written, the lead count included.
    if (!Writer) return;
    const std::string Section = FootprintDataSection(APrefix);
    // Nref is written before the table's fields because the footprint table has no PinCount entry;
    // that also means the import does not read it back.
    WriteStoredValue(*Writer, Section, "PinCount", TStoredValue(Nref));
    StoredFields().Export(*this, *Writer, Section);
}

void TSOT89FootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
    // Overrides whatever was stored: a saved PinCount of 5 still loads as a lead count of 3.
    Nref = cStartLeadCount;
}

void TSOT89FootprintDefinition::Reset_ToStartValues() {
    StoredFields().ResetToStartValues(*this);
    // The table's reset leaves Nref alone, so it is set here to the same three leads a load gives.
    Nref = cStartLeadCount;
}

}  // namespace tessaly
