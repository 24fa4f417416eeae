/*
 * Builds, stores and prints the two chip-array records. Picking a shape copies one row of
 * cHullPresets over every package size, the shared F/P tolerance and the density letter. That
 * letter then picks a row of cLetterGoals for the fillet goals and courtyard excess. Each record
 * has one static field table that drives export, import and reset. Package import reads the shape
 * and the letter first, applies both presets, then lays the stored values over them. AsString
 * prints either record as padded "Name = value" lines.
 */
#include "families/chiparray/Definitions_ChipArray.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TChipArrayPackageDefinition>;
using TFootprintField = TStoredField<TChipArrayFootprintDefinition>;

// The example package of a shape.
struct THullPreset {
    // Same names and meanings as the package record's fields, which SetHullType copies one by one.
    long double Dmin, Dmax, Emin, Emax, Bmin, Bmax, B1min, B1max, Lmin, Lmax, Amin, Amax;
    int32_t PinCount;
    long double Pitch;
    char Letter;
    // Goes to both F and P.
    long double Tolerance;  // F and P
    long double CYExcess;
};

// clang-format off
constexpr std::array<THullPreset, 4> cHullPresets = {{
    //  Dmin   Dmax   Emin   Emax   Bmin   Bmax   B1min  B1max  Lmin   Lmax   Amin Amax  pins pitch  letter F, P   CY
    {3.05L, 3.35L, 1.4L,  1.8L,  0.25L, 0.55L, 0,     0,     0.3L,  0.5L,  0,   1.0L, 8,   0.8L, 'N',   0.05L, 0.5L},  // flat
    {3.0L,  3.4L,  1.4L,  1.8L,  0.25L, 0.55L, 0,     0,     0.15L, 0.45L, 0,   0.6L, 8,   0.8L, 'N',   0.1L,  0.5L},  // concave
    {3.05L, 3.35L, 1.35L, 1.65L, 0.23L, 0.53L, 0,     0,     0.15L, 0.45L, 0,   0.6L, 8,   0.8L, 'N',   0.1L,  0.5L},  // convex
    {3.05L, 3.35L, 1.4L,  1.8L,  0.25L, 0.55L, 0.46L, 0.76L, 0.3L,  0.5L,  0,   1.0L, 8,   0.8L, 'M',   0.1L,  0.5L},  // convex, wide ends
}};
// clang-format on

// The goals and courtyard excess of a density letter, the same for every shape.
struct TLetterGoals {
    char Letter;
    // Goals written straight into JTMin, JHMin and JSMin; the two heel and side goals are
    // negative.
    long double JTMin, JHMin, JSMin, CYExcess;
};

// Looked up by exact Letter with no early exit, so each letter must appear once or a later row
// would win.
constexpr std::array<TLetterGoals, 3> cLetterGoals = {{
    {'M', 0.55L, -0.05L, -0.05L, 0.5L},
    {'N', 0.45L, -0.07L, -0.07L, 0.25L},
    {'L', 0.35L, -0.10L, -0.10L, 0.10L},
}};

// "Name" padded with blanks to Width, "= ", the value, CR LF.
void AddLine(std::string& Text, std::string_view Name, size_t Width, const std::string& Value) {
    std::string Line(Name);
    // Pads with blanks but never truncates: "Dmin" at width 14 gains ten blanks, while a name
    // longer than Width is kept whole.
    Line.resize(std::max(Width, Line.size()), ' ');
    Text += Line + "= " + Value + "\r\n";
}

}  // namespace

// ---- Package ----

TChipArrayPackageDefinition::TChipArrayPackageDefinition() { SetHullType(htFlat); }

void TChipArrayPackageDefinition::SelectHullType(TChipArrayHullType Value) {
    FHullType = Value;
    // Value must be one of the four shapes, as it indexes the four-entry name array; Package
    // always holds the canonical capitalised name.
    Package = std::string(ChipArrayHullTypeNames[static_cast<size_t>(Value)]);
}

// Every size, F, P and the letter are overwritten, so values typed in before a shape change are
// lost.
void TChipArrayPackageDefinition::SetHullType(TChipArrayHullType Value) {
    SelectHullType(Value);
    const THullPreset& Preset = cHullPresets[static_cast<size_t>(Value)];
    Dmin = Preset.Dmin;
    Dmax = Preset.Dmax;
    Emin = Preset.Emin;
    Emax = Preset.Emax;
    Bmin = Preset.Bmin;
    Bmax = Preset.Bmax;
    B1min = Preset.B1min;
    B1max = Preset.B1max;
    Lmin = Preset.Lmin;
    Lmax = Preset.Lmax;
    Amin = Preset.Amin;
    Amax = Preset.Amax;
    PinCount = Preset.PinCount;
    Pitch = Preset.Pitch;
    DrawingNote.clear();
    F = Preset.Tolerance;
    P = Preset.Tolerance;
    CYExcess = Preset.CYExcess;
    // Comes last because SetDensityLevel loads goals only while Package names a shape, which
    // SelectHullType has just ensured.
    SetDensityLevel(Preset.Letter);
}

void TChipArrayPackageDefinition::SetHullType(std::string_view Value) {
    // Case-insensitive and the first match returns: "convexs" reaches index 3. No match falls
    // through to the flat preset.
    for (size_t Index = 0; Index < ChipArrayHullTypeNames.size(); ++Index)
        if (SameText(Value, ChipArrayHullTypeNames[Index]))
            return SetHullType(static_cast<TChipArrayHullType>(Index));
    SetHullType(htFlat);
}

void TChipArrayPackageDefinition::SetDensityLevel(char Letter) {
    // The letter is stored even when no goals row matches. Lowercase "n" is kept as typed and
    // loads nothing, since the goals lookup compares exact characters.
    DensityLevel = std::string(1, Letter);
    bool NamesAShape = false;
    // Package is a public field, so a record whose Package was set to another text keeps its goals
    // untouched.
    for (std::string_view Name : ChipArrayHullTypeNames) NamesAShape = NamesAShape || SameText(Package, Name);
    if (!NamesAShape) return;
    for (const TLetterGoals& Goals : cLetterGoals) {
        if (Goals.Letter != Letter) continue;
        JTMin = Goals.JTMin;
        JHMin = Goals.JHMin;
        JSMin = Goals.JSMin;
        // For 'L' this gives JTMin 0.35, JHMin and JSMin -0.10 and CYExcess 0.10.
        CYExcess = Goals.CYExcess;
    }
}

int32_t TChipArrayPackageDefinition::DensityLevelID() const {
    // Compares whole one-character strings, so an empty or longer DensityLevel matches nothing and
    // falls to eDensityLevelA.
    for (size_t Level = 0; Level < DensityLevelLetters.size(); ++Level)
        if (DensityLevel == std::string(1, DensityLevelLetters[Level])) return static_cast<int32_t>(Level);
    return eDensityLevelA;
}

// The two local field objects are rebuilt on every call, but only those of the first call enter
// the static table.
const TStoredFieldTable<TChipArrayPackageDefinition>& TChipArrayPackageDefinition::StoredFields() {
    using R = TChipArrayPackageDefinition;
    // The shape by its name; a name that is none is flat.
    const TPackageField PackageType(
        "PackageType", TStoredValue(std::string("Flat")),
        [](const R& Record) { return TStoredValue(Record.Package); },
        [](R& Record, const TStoredValue& Value) {
            // std::get throws std::bad_variant_access if the stored value is not a string.
            const std::string& Name = std::get<std::string>(Value);
            TChipArrayHullType Type = htFlat;
            for (size_t Index = 0; Index < ChipArrayHullTypeNames.size(); ++Index)
                if (SameText(Name, ChipArrayHullTypeNames[Index]))
                    Type = static_cast<TChipArrayHullType>(Index);
            // Only the shape and its name are set here, not the preset; Import_FromOptionsManager
            // applies the preset afterwards.
            Record.SelectHullType(Type);
        });
    // The letter by its character code; a record without one reads as "N".
    const TPackageField Letter(
        "DensityLevel", TStoredValue(int32_t{'N'}),
        [](const R& Record) {
            // An empty letter is written as 'N'. The cast through unsigned char keeps a byte above
            // 127 positive.
            return TStoredValue(int32_t{
                Record.DensityLevel.empty() ? 'N' : static_cast<unsigned char>(Record.DensityLevel[0])});
        },
        [](R& Record, const TStoredValue& Value) {
            const int32_t Code = std::get<int32_t>(Value);
            // 'L', 'M' and 'N' are consecutive codes, so the range test accepts exactly those
            // three; 'A' (65) reads back as "N". DensityLevel therefore always holds one character
            // after this setter.
            Record.DensityLevel = std::string(1, static_cast<char>(Code >= 'L' && Code <= 'N' ? Code : 'N'));
        });
    // List order is write order. The size start values equal the flat preset row. NoColumn fields
    // are kept in the store but are not read from package-list rows.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Dmin", &R::Dmin, 3.05L}.Means("Body length, along the rows of terminations (D)"),
        {"Dmax", &R::Dmax, 3.35L},
        TPackageField{"Emin", &R::Emin, 1.4L}.Means(
            "Overall width, outer end of a termination to the outer end of the opposite one (E)"),
        {"Emax", &R::Emax, 1.8L},
        TPackageField{"Bmin", &R::Bmin, 0.25L}.Means("Termination width, along the row (B)"),
        {"Bmax", &R::Bmax, 0.55L},
        TPackageField{"B1min", &R::B1min, 0.0L}.Means(
            "Width of the four end terminations (B1); the ConvexS shape only"),
        {"B1max", &R::B1max, 0.0L},
        TPackageField{"Lmin", &R::Lmin, 0.3L}.Means(
            "Termination length, across the row from its outer end inwards (L)"),
        {"Lmax", &R::Lmax, 0.5L},
        {"Amin", &R::Amin, 0.0L},
        {"Amax", &R::Amax, 1.0L},
        TPackageField{"PinCount", &R::PinCount, 8, 2, cMaxChipArrayPinCount}.Means(
            "Number of terminations, both rows together"),
        TPackageField{"Pitch", &R::Pitch, 0.8L}.Means("Termination pitch along a row (e)"),
        // The controller reads the shape and the letter itself, and the row gives no goals.
        NoColumn(PackageType),
        NoColumn(Letter),
        NoColumn(TPackageField{"JTMin", &R::JTMin, 0.55L}),
        NoColumn(TPackageField{"JHMin", &R::JHMin, -0.05L}),
        NoColumn(TPackageField{"JSMin", &R::JSMin, -0.05L}),
        NoColumn(TPackageField{"DrawingNote", &R::DrawingNote, ""}),
    });
    return Table;
}

void TChipArrayPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TChipArrayPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    const auto Reader = OpenOptionsReader();
    // Without a reader the record is left exactly as it was.
    if (!Reader) return;
    const std::string Section = PackageDataSection(APrefix);
    const auto& Table = StoredFields();
    // The shape's preset gives what the store does not keep (F, P, the end widths of other shapes);
    // the stored letter its courtyard excess; the stored values, goals among them, go over both.
    for (const char* Name : {"PackageType", "DensityLevel"}) {
        // Both names are entries of the table built above, so Find cannot come back empty here.
        const TPackageField& Field = *Table.Find(Name);
        Field.Set(*this, ReadStoredValue(*Reader, Section, Field.Name(), Field.StartValue()));
    }
    // Saved because SetHullType resets DensityLevel to the preset's letter. The setter at the
    // DensityLevel field guarantees one character, so index 0 exists.
    const std::string StoredLetter = DensityLevel;
    SetHullType(FHullType);
    SetDensityLevel(StoredLetter[0]);
    // Last, so stored values, goals among them, win over both presets; only what the store lacks
    // (F, P, the other shapes' B1) keeps its preset value.
    Table.Import(*this, *Reader, Section);
}

void TChipArrayPackageDefinition::Reset_ToStartValues() {
    // The preset supplies F, P and the other values outside the table, which the start values
    // below do not touch.
    SetHullType(htFlat);
    StoredFields().ResetToStartValues(*this);
}

std::string TChipArrayPackageDefinition::AsString() const {
    std::string Text;
    const std::pair<const char*, long double> Sizes[] = {
        {"Dmin", Dmin},   {"Dmax", Dmax},   {"Emin", Emin}, {"Emax", Emax}, {"Bmin", Bmin}, {"Bmax", Bmax},
        {"B1min", B1min}, {"B1max", B1max}, {"Lmin", Lmin}, {"Lmax", Lmax}, {"Amin", Amin}, {"Amax", Amax}};
    // Each value is printed with six decimals at width 14: Pitch 0.8 prints as "Pitch         =
    // 0.800000".
    for (const auto& [Name, Value] : Sizes) AddLine(Text, Name, 14, FormatFixed(Value, 6));
    AddLine(Text, "PinCount", 14, IntToStr(PinCount));
    AddLine(Text, "Pitch", 14, FormatFixed(Pitch, 6));
    AddLine(Text, "Package", 14, Package);
    AddLine(Text, "DensityLevel", 14, DensityLevel);
    for (const auto& [Name, Value] :
         {std::pair{"JTMin", JTMin}, std::pair{"JHMin", JHMin}, std::pair{"JSMin", JSMin}})
        AddLine(Text, Name, 14, FormatFixed(Value, 6));
    // Printed raw; an empty note gives "DrawingNote   = " alone.
    AddLine(Text, "DrawingNote", 14, DrawingNote);
    return Text;
}

// ---- Footprint ----

TChipArrayFootprintDefinition::TChipArrayFootprintDefinition() {
    // These hold only until a reset or import, where the table's start values (CYExcess 0.5) take
    // over.
    CYExcess = 0.25L;
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TChipArrayFootprintDefinition>& TChipArrayFootprintDefinition::StoredFields() {
    using R = TChipArrayFootprintDefinition;
    using B = TFootprintDefinition;
    // The stored names ("Z", "G", "C", "LineW") differ from the member names, so renaming either
    // side changes what older stores read back.
    std::vector<TFootprintField> Fields{
        {"Z", &R::Zmax, 11.4L},
        {"G", &R::Gmin, 0.6L},
        {"X", &R::X, 0.6L},
        {"Y", &R::Y, 2.3L},
        {"X1", &R::X1, 0.6L},
        {"C", &R::Cref, 9.1L},
        {"P", &R::Pref, 1.27L},
        {"CYExcess", &B::CYExcess, 0.5L},
        {"V1", &B::V1ref, 11.9L},
        {"V2", &B::V2ref, 11.0L},
        {"R1", &B::R1ref, 6.0L},
        {"R2", &B::R2ref, 10.5L},
        {"D2t", &B::D2tref, 0.0L},
        {"E2t", &B::E2tref, 0.0L},
        {"A", &B::Aref, 7.5L},
        {"B", &B::Bref, 10.3L},
        {"LineW", &R::LineWidth, 0.2L},
        {"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.65L},
    };
    // A package row overrides none of them.
    for (TFootprintField& Field : Fields) Field = NoColumn(Field);
    // Built once on first call; later calls rebuild and discard Fields. The switch fields are
    // added by WithFootprintSwitchFields.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::move(Fields)));
    return Table;
}

void TChipArrayFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TChipArrayFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Unlike the package record, no preset runs first: every value comes straight from the stored
    // section or its start value.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TChipArrayFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TChipArrayFootprintDefinition::AsString() const {
    std::string Text;
    // Smax, the tolerances, LineWidth and the D2t/E2t values are not printed; Height comes from
    // MaxHeight().
    const std::pair<const char*, long double> Values[] = {{"Zmax", Zmax},
                                                          {"Gmin", Gmin},
                                                          {"X", X},
                                                          {"Y", Y},
                                                          {"X1", X1},
                                                          {"Cref", Cref},
                                                          {"Pref", Pref},
                                                          {"CYExcess", CYExcess},
                                                          {"V1ref", V1ref},
                                                          {"V2ref", V2ref},
                                                          {"R1ref", R1ref},
                                                          {"R2ref", R2ref},
                                                          {"Aref", Aref},
                                                          {"Bref", Bref},
                                                          {"Height", MaxHeight()}};
    // Width 13 here, one less than the package dump, so the two blocks do not line up column for
    // column.
    for (const auto& [Name, Value] : Values) AddLine(Text, Name, 13, FormatFixed(Value, 6));
    return Text;
}

}  // namespace tessaly
