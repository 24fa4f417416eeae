/*
 * Gives the SOIC package and footprint records their constructor values, one static field table
 * each, and text dumps for diagnostics. Each record's import, export and reset only hand the
 * record and its options section to its table. The table alone therefore decides which fields
 * travel, in what order, under which column and with which start value. A field added to a record
 * needs a table entry to be stored, and a line in AsString to show in the dump.
 */
#include "families/soic/Definitions_SOIC.h"

#include <utility>
#include <vector>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOICPackageDefinition>;
using TFootprintField = TStoredField<TSOICFootprintDefinition>;

// Pads Name with spaces to Width characters, then appends "= " and the value. A name already Width
// or longer is kept whole, which pushes its "=" to the right. With Width 7, "Nref" and "16" give
// "Nref   = 16".
std::string DumpLine(const std::string& Name, size_t Width, const std::string& Value) {
    std::string Line = Name;
    if (Line.size() < Width) Line.append(Width - Line.size(), ' ');
    return Line + "= " + Value;
}

}  // namespace

// ---- Package ----

TSOICPackageDefinition::TSOICPackageDefinition() {
    // Zeroes fields inherited from TPackageDefinition. The table's start values (F 0.1, JTmin
    // 0.38, …) reach them only through import or reset.
    F = 0;
    P = 0;
    JTmin = 0;
    JHmin = 0;
    JSmin = 0;
}

// Built once, on first use, and entry order is write order. NoColumn fields are stored but never
// read from a package list: the heel spacing S, the three tolerances and the thermal-pad flag.
// Column names can differ from members: "PinCount" fills Nref. Means attaches a description to the
// first column of a pair.
const TStoredFieldTable<TSOICPackageDefinition>& TSOICPackageDefinition::StoredFields() {
    using R = TSOICPackageDefinition;
    // The defaults describe one complete package: a 16-pin wide-body SOIC, 7.5 by 10.3 mm, 2.65 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Hmin", &R::Hmin, 9.97L}.Means("Overall width across the leads, tip to tip (H)"),
        {"Hmax", &R::Hmax, 10.63L},
        NoColumn(TPackageField{"Smin", &R::Smin, 7.43L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 8.83L}),
        TPackageField{"Bmin", &R::Bmin, 0.31L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.51L},
        TPackageField{"Lmin", &R::Lmin, 0.4L}.Means("Lead foot length (L)"),
        {"Lmax", &R::Lmax, 1.27L},
        TPackageField{"Emin", &R::Emin, 7.4L}.Means("Body width across the lead rows (E)"),
        {"Emax", &R::Emax, 7.6L},
        TPackageField{"Dmin", &R::Dmin, 10.1L}.Means("Body length along the lead rows (D)"),
        {"Dmax", &R::Dmax, 10.5L},
        TPackageField{"E2min", &R::E2min, 0.0L}.Means(
            "Exposed thermal pad width (E2); all four E2 and D2 values, or none"),
        {"E2max", &R::E2max, 0.0L},
        TPackageField{"D2min", &R::D2min, 0.0L}.Means("Exposed thermal pad length (D2)"),
        {"D2max", &R::D2max, 0.0L},
        {"Amax", &R::Amax, 2.65L},
        {"A1min", &R::A1min, 0.1L},
        TPackageField{"PinCount", &R::Nref, 16}.Means("Number of leads, the thermal pad not counted"),
        TPackageField{"Pitch", &R::Pitch, 1.27L}.Means("Lead pitch (e)"),
        {"F", &TPackageDefinition::F, 0.1L},
        {"P", &TPackageDefinition::P, 0.1L},
        {"JTmin", &TPackageDefinition::JTmin, 0.38L},
        {"JHmin", &TPackageDefinition::JHmin, 0.31L},
        {"JSmin", &TPackageDefinition::JSmin, 0.02L},
        NoColumn(TPackageField{"CH", &R::CH, 0.66L}),
        NoColumn(TPackageField{"CS", &R::CS, 1.4L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.2L}),
        StoredDensityLevelField<R>(),
        {"AbsentPins", &R::AbsentPins, ""},
        NoColumn(TPackageField{"ThermalPadExists", &TPackageDefinition::ThermalPadExists, false}),
    });
    return Table;
}

void TSOICPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOICPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOICPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TSOICPackageDefinition::AsString() const {
    // These arrays fix the dump order: the package lengths, then Nref, then pitch, fill values,
    // fillet goals and tolerances.
    const std::pair<const char*, long double> Lengths[] = {
        {"Hmin", Hmin}, {"Hmax", Hmax}, {"Smin", Smin}, {"Smax", Smax},  {"Bmin", Bmin},
        {"Bmax", Bmax}, {"Lmin", Lmin}, {"Lmax", Lmax}, {"Emin", Emin},  {"Emax", Emax},
        {"Dmin", Dmin}, {"Dmax", Dmax}, {"Amax", Amax}, {"A1min", A1min}};
    const std::pair<const char*, long double> Tolerances[] = {
        {"Pitch", Pitch}, {"F", F},   {"P", P},   {"JTmin", JTmin}, {"JHmin", JHmin},
        {"JSmin", JSmin}, {"CH", CH}, {"CS", CS}, {"CB", CB}};
    std::vector<std::string> Lines;
    for (const auto& [Name, Value] : Lengths) Lines.push_back(DumpLine(Name, 7, FormatFixed(Value, 6)));
    Lines.push_back(DumpLine("Nref", 7, IntToStr(Nref)));
    for (const auto& [Name, Value] : Tolerances) Lines.push_back(DumpLine(Name, 7, FormatFixed(Value, 6)));
    std::string Text;
    // CR LF goes only between lines, so this dump has no trailing line break, unlike the
    // footprint's.
    for (size_t I = 0; I < Lines.size(); ++I) Text += (I > 0 ? "\r\n" : "") + Lines[I];
    return Text;
}

// ---- Footprint ----

TSOICFootprintDefinition::TSOICFootprintDefinition() {
    // The courtyard excess starts at 0.25, the same as its table default. The outline values, the
    // body size and the height start at zero, with the height set through SetMaxHeight. All three
    // drawing switches start on.
    CYExcess = 0.25L;
    V1ref = V2ref = 0;
    R1ref = R2ref = 0;
    Aref = Bref = 0;
    SetMaxHeight(0);
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// PinCount and Pref are NoColumn because they copy the package's count and pitch. MaxHeight is
// read through the member and written through SetMaxHeight. The other columns use the drawing's
// letters: "Z" fills Zmax, "G" fills Gmin, "A" fills Aref.
const TStoredFieldTable<TSOICFootprintDefinition>& TSOICFootprintDefinition::StoredFields() {
    using R = TSOICFootprintDefinition;
    using B = TFootprintDefinition;
    // Fixed numbers of a plausible pattern; the chain recomputes them from the package.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 16}),
        {"Z", &R::Zmax, 11.4L},
        {"G", &R::Gmin, 6.8L},
        {"X", &R::Xmax, 0.6L},
        {"Y", &R::Yref, 2.3L},
        {"C", &R::Cref, 9.1L},
        NoColumn(TFootprintField{"Pref", &R::Pref, 1.27L}),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 11.9L},
        {"V2", &B::V2ref, 11.0L},
        {"R1", &B::R1ref, 6.0L},
        {"R2", &B::R2ref, 10.5L},
        {"D2t", &B::D2tref, 0.0L},
        {"E2t", &B::E2tref, 0.0L},
        {"A", &B::Aref, 7.5L},
        {"B", &B::Bref, 10.3L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.65L}),
    }));
    return Table;
}

void TSOICFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOICFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOICFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TSOICFootprintDefinition::AsString() const {
    const std::pair<const char*, long double> Lengths[] = {
        {"Zmax", Zmax},   {"Gmin", Gmin},         {"Xmax", Xmax},   {"Yref", Yref},         {"Cref", Cref},
        {"Pref", Pref},   {"CYExcess", CYExcess}, {"V1ref", V1ref}, {"V2ref", V2ref},       {"R1ref", R1ref},
        {"R2ref", R2ref}, {"Aref", Aref},         {"Bref", Bref},   {"Height", MaxHeight()}};
    // Nref comes first, then every length with six decimals, the height taken from MaxHeight().
    // Names are padded to 13, and every line, the last included, ends in CR LF.
    std::string Text = DumpLine("Nref", 13, IntToStr(Nref)) + "\r\n";
    for (const auto& [Name, Value] : Lengths) Text += DumpLine(Name, 13, FormatFixed(Value, 6)) + "\r\n";
    return Text;
}

}  // namespace tessaly
