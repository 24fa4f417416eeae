/*
 * Defines the field tables of the QFN-2ROW package and footprint records and routes export,
 * import, reset and the diagnostic dump through them. Each table is a function-local static built
 * once. The package table lists its fields directly. The footprint table lists the family's counts
 * and lands, then appends the shared calculation switches with CalculateNrefs slotted in among
 * them. Because the thermal land is stored once as D2t, import and reset both copy D2tref into
 * E2tref after the table has run.
 */
#include "families/qfn2row/Definitions_QFN2ROW.h"

#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TQFN2ROWPackageDefinition>;
using TFootprintField = TStoredField<TQFN2ROWFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TQFN2ROWPackageDefinition>& TQFN2ROWPackageDefinition::StoredFields() {
    using R = TQFN2ROWPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 128-pin 10 mm square package, 1.2 mm high, with a thermal pad.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Dmin", &R::Dmin, 9.8L}.Means("Body span (D), the same in x and y"),
        {"Dmax", &R::Dmax, 10.2L},
        TPackageField{"RowSpacing", &R::RowSpacing, 1.0L}.Means(
            "Row pitch (e1): outer land centre to the inner land behind it"),
        NoColumn(TPackageField{"S1min", &R::S1min, 8.6L}),
        NoColumn(TPackageField{"S1max", &R::S1max, 9.09L}),
        TPackageField{"D2min", &R::D2min, 4.04L}.Means("Square thermal pad (D2)"),
        {"D2max", &R::D2max, 4.24L},
        TPackageField{"Bmin", &R::Bmin, 0.25L}.Means("Lead width (b)"),
        {"Bmax", &R::Bmax, 0.33L},
        TPackageField{"Lmin", &R::Lmin, 0.4L}.Means("Lead length (L)"),
        {"Lmax", &R::Lmax, 0.6L},
        {"Amax", &R::Amax, 1.2L},
        {"A1min", &R::A1min, 0.0L},
        TPackageField{"PinCount", &R::Nref, 128}.Means("All pins (N), the thermal pad not counted"),
        TPackageField{"PinCountEout", &R::NEref, 16}.Means("Pins on each E side of the outer row"),
        TPackageField{"PinCountDout", &R::NDref, 20}.Means("Pins on each D side of the outer row"),
        TPackageField{"PinCountEin", &R::NE2ref, 16}.Means("Pins on each E side of the inner row"),
        TPackageField{"PinCountDin", &R::ND2ref, 12}.Means("Pins on each D side of the inner row"),
        TPackageField{"Pitch", &R::Pitch, 0.5L}.Means("Lead pitch (e), both rows, all sides"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.31L},
        {"JHmin", &B::JHmin, -0.2L},
        {"JSmin", &B::JSmin, -0.07L},
        NoColumn(TPackageField{"CD", &R::CD, 0.4L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.49L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.08L}),
        StoredDensityLevelField<R>(),
        NoColumn(TPackageField{"ThermalPadExists", &B::ThermalPadExists, true}),
    });
    // The default counts agree. The outer row has 2×16 + 2×20 = 72 pins and the inner row 2×16 +
    // 2×12 = 56, which gives the PinCount default of 128.
    return Table;
}

void TQFN2ROWPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TQFN2ROWPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TQFN2ROWPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TQFN2ROWPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

TQFN2ROWFootprintDefinition::TQFN2ROWFootprintDefinition() {
    // A new record starts with these three enables on. They are also stored switches with start
    // value true, so a reset keeps them on, while an import takes whatever the store holds.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TQFN2ROWFootprintDefinition>& TQFN2ROWFootprintDefinition::StoredFields() {
    using R = TQFN2ROWFootprintDefinition;
    using B = TFootprintDefinition;
    // A lambda assembles the fixed fields and the looped switches into one vector before the
    // static is initialised. Pref and P1ref start at the package's pitch and row spacing defaults,
    // 0.5 and 1.0.
    static const TStoredFieldTable<R> Table([] {
        // The lands of the default package; the chain recomputes them.
        std::vector<TFootprintField> Fields = {
            NoColumn(TFootprintField{"PinCount", &R::Nref, 128}),
            NoColumn(TFootprintField{"PinCountEout", &R::NEref, 16}),
            NoColumn(TFootprintField{"PinCountDout", &R::NDref, 20}),
            NoColumn(TFootprintField{"PinCountEin", &R::NE2ref, 16}),
            NoColumn(TFootprintField{"PinCountDin", &R::ND2ref, 12}),
            TFootprintField{"Z", &R::Z1max, 10.85L}.Means(
                "Outer land span: outer ends of opposite outer-row lands (Z)"),
            TFootprintField{"G1", &R::G1min, 8.9L}.Means("Inner ends of opposite outer-row lands (G1)"),
            TFootprintField{"G2", &R::G2min, 6.9L}.Means("Inner ends of opposite inner-row lands (G2)"),
            TFootprintField{"X", &R::Xmax, 0.3L}.Means("Land width, both rows (X)"),
            TFootprintField{"Y1", &R::Y1ref, 0.98L}.Means("Land length of the outer row (Y1)"),
            TFootprintField{"Y2", &R::Y2ref, 0.7L}.Means("Land length of the inner row (Y2)"),
            TFootprintField{"C1", &R::C1ref, 9.9L}.Means("Centre distance of opposite outer-row lands (C1)"),
            TFootprintField{"C2", &R::C2ref, 7.6L}.Means("Centre distance of opposite inner-row lands (C2)"),
            NoColumn(TFootprintField{"Pref", &R::Pref, 0.5L}),
            NoColumn(TFootprintField{"P1ref", &R::P1ref, 1.0L}),
            {"D2t", &B::D2tref, 4.3L},
            {"R1", &B::R1ref, 10.2L},
            {"R2", &B::R2ref, 10.2L},
            {"V1", &B::V1ref, 11.35L},
            {"V2", &B::V2ref, 11.35L},
            {"A", &B::Aref, 10.2L},
            {"B", &B::Bref, 10.2L},
            {"CYExcess", &B::CYExcess, 0.25L},
            NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.2L}),
        };
        // The eleven calculation switches, the family's own, then the three enables.
        for (const TFootprintSwitch& Switch : cFootprintSwitches) {
            // CalculateNrefs is pushed just before the switch named "AssemblyEnabled", which
            // places it after the calculation switches and ahead of the enables. If no switch had
            // that name, CalculateNrefs would not be stored at all.
            if (std::string_view(Switch.Name) == "AssemblyEnabled")
                Fields.push_back(NoColumn(TFootprintField{"CalculateNrefs", &R::CalculateNrefs, true}));
            // Every switch, the enables included, is stored with start value true.
            Fields.push_back(NoColumn(TFootprintField{Switch.Name, Switch.Member, true}));
        }
        return Fields;
    }());
    return Table;
}

void TQFN2ROWFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // The footprint uses its own section under the same prefix, so it and the package record can
    // share one prefix.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TQFN2ROWFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // The copy follows the import, so E2tref matches the D2tref just read. Without it, E2tref
    // would keep whatever value it held before.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
    // The thermal pad is square: E2tref is not stored.
    E2tref = D2tref;
}

void TQFN2ROWFootprintDefinition::Reset_ToStartValues() {
    StoredFields().ResetToStartValues(*this);
    // The same copy follows the reset. The D2t start value of 4.3 gives an E2tref of 4.3.
    E2tref = D2tref;
}

std::string TQFN2ROWFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
