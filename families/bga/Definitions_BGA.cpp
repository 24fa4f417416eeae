/*
 * Implements the BGA package and footprint records. Each record keeps one static field table that
 * names its stored fields, their start values and their batch columns. Export, import and reset
 * all go through that table. Import differs from the table's own reading in one way: the second
 * pitch takes, as its default, the first pitch just read, so a store holding one pitch gives equal
 * pitches both ways. AsString writes the values as aligned "name= value" lines, and
 * StepsToBallCount turns wizard step counts into ball counts that can be centred.
 */
#include "families/bga/Definitions_BGA.h"

#include <utility>
#include <vector>

#include "core/GridRounding.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TBGAPackageDefinition>;
using TFootprintField = TStoredField<TBGAFootprintDefinition>;

// Reads every field of Table; the field named Follower takes, as its default, the value just read
// for Leader: a store written before the second pitch existed gives the same pitch both ways.
template <class TRecord>
void ImportWithFollower(const TStoredFieldTable<TRecord>& Table, TRecord& Record, const std::string& Section,
                        const char* Leader, const char* Follower) {
    // Without an options reader the record is left exactly as it was; nothing is reset.
    const auto Reader = OpenOptionsReader();
    if (!Reader) return;
    for (const auto& Field : Table.Fields()) {
        // Fields are read in table order, so Leader must come before Follower in the table: Pitch
        // comes before PitchE and Pref before PEref, so Record already holds the leader's newly
        // read value when the follower's default is taken.
        const TStoredValue Default =
            Field.Name() == Follower ? Table.Find(Leader)->Get(Record) : Field.StartValue();
        Field.Set(Record, ReadStoredValue(*Reader, Section, Field.Name(), Default));
    }
}

// Pads each name with spaces to Width characters before "= ", so the values line up; a name of
// Width characters or more gets no padding. Example: "Dmin" with Width 9 becomes "Dmin     =
// 11.000000", ended by CR LF.
std::string DumpText(const std::vector<std::pair<const char*, std::string>>& Lines, size_t Width) {
    std::string Text;
    for (const auto& [Name, Value] : Lines) {
        std::string Line = Name;
        if (Line.size() < Width) Line.append(Width - Line.size(), ' ');
        Text += Line + "= " + Value + "\r\n";
    }
    return Text;
}

}  // namespace

int32_t StepsToBallCount(int32_t Lines, int32_t Steps) {
    // Example: 3 steps give 6 balls on 10 lines and 5 balls on 9 lines. Either way 4 lines are
    // left over, 2 on each side, so the block sits exactly in the centre.
    if (Steps <= 0) return 0;
    return IsEven(Lines) ? 2 * Steps : 2 * Steps - 1;
}

// ---- Package ----

TBGAPackageDefinition::TBGAPackageDefinition() {
    // F and P, inherited from TPackageDefinition, get the same 0.1 start value that the table
    // gives them.
    F = 0.1L;
    P = 0.1L;
    DensityLevel = eDensityLevelB;
}

// The table is built once, on the first call, as a function-local static. Its order is the write
// order, and each field's value after its member is its start value. Fields wrapped in NoColumn
// are stored but have no batch column. The field stored as "Pitch" fills PitchD and reads the
// batch column "PitchD".
const TStoredFieldTable<TBGAPackageDefinition>& TBGAPackageDefinition::StoredFields() {
    using R = TBGAPackageDefinition;
    // A 9 x 9 array of 0.6 mm balls on a 1.0 mm pitch, 11 by 11 mm, 3.5 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Dmin", &R::Dmin, 11.0L}.Means("Body length (D)"),
        {"Dmax", &R::Dmax, 11.0L},
        TPackageField{"D1ave", &R::D1ave, 8.0L}.Means("Row grid length: first to last row centre (D1)"),
        TPackageField{"Emin", &R::Emin, 11.0L}.Means("Body width (E)"),
        {"Emax", &R::Emax, 11.0L},
        TPackageField{"E1ave", &R::E1ave, 8.0L}.Means("Column grid width: first to last column centre (E1)"),
        {"A1min", &R::A1min, 0.3L},
        {"Amax", &R::Amax, 3.5L},
        TPackageField{"Bnom", &R::Bnom, 0.6L}.Means("Nominal ball diameter (b)"),
        // "Pitch" in a package list sets both pitches; its own column is "PitchD".
        TPackageField{"Pitch", &R::PitchD, 1.0L}.WithColumn("PitchD").Means("Pitch between rows"),
        TPackageField{"PitchE", &R::PitchE, 1.0L}.Means("Pitch between columns"),
        TPackageField{"Rows", &R::Rows, 9, 1, cMaxBallGridLines}.Means("Rows of the grid, along D"),
        TPackageField{"Columns", &R::Columns, 9, 1, cMaxBallGridLines}.Means("Columns of the grid, along E"),
        TPackageField{"Nmax", &R::Nmax, 81, 1, cMaxBallGridLines * cMaxBallGridLines}.Means(
            "Ball positions of the grid, rows times columns"),
        TPackageField{"PinCount", &R::PinCount, 81, 1, cMaxBallGridLines * cMaxBallGridLines}.Means(
            "Balls present"),
        NoColumn(TPackageField{"F", &TPackageDefinition::F, 0.1L}),
        NoColumn(TPackageField{"P", &TPackageDefinition::P, 0.1L}),
        NoColumn(TPackageField{"CavityD", &R::CavityD, 0}),
        NoColumn(TPackageField{"CavityE", &R::CavityE, 0}),
        NoColumn(TPackageField{"CenterD", &R::CenterD, 0}),
        NoColumn(TPackageField{"CenterE", &R::CenterE, 0}),
        NoColumn(TPackageField{"EdgeMidD", &R::EdgeMidD, 0}),
        NoColumn(TPackageField{"EdgeMidE", &R::EdgeMidE, 0}),
        NoColumn(TPackageField{"EdgeCorD", &R::EdgeCorD, 0}),
        NoColumn(TPackageField{"EdgeCorE", &R::EdgeCorE, 0}),
        StoredDensityLevelField<R>(),
    });
    return Table;
}

void TBGAPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // The cavity, centre and edge counts are written too, although no batch column names them.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TBGAPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Pitch (PitchD) leads: a store without PitchE loads PitchE equal to the PitchD just read.
    ImportWithFollower(StoredFields(), *this, PackageDataSection(APrefix), "Pitch", "PitchE");
}

// Only the table's fields are reset. The land options (BnomJustChanged, Reduction, the Temp values
// and DensityLevelGiven) are not in the table and keep their values.
void TBGAPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TBGAPackageDefinition::AsString() const {
    // Uses member names (PitchD) rather than the stored name "Pitch", and leaves out the ball
    // layout counts and the land options.
    return DumpText({{"Dmin", FormatFixed(Dmin, 6)},
                     {"Dmax", FormatFixed(Dmax, 6)},
                     {"D1ave", FormatFixed(D1ave, 6)},
                     {"Emin", FormatFixed(Emin, 6)},
                     {"Emax", FormatFixed(Emax, 6)},
                     {"E1ave", FormatFixed(E1ave, 6)},
                     {"Bnom", FormatFixed(Bnom, 6)},
                     {"Amax", FormatFixed(Amax, 6)},
                     {"A1min", FormatFixed(A1min, 6)},
                     {"Rows", IntToStr(Rows)},
                     {"Columns", IntToStr(Columns)},
                     {"Nmax", IntToStr(Nmax)},
                     {"PinCount", IntToStr(PinCount)},
                     {"PitchD", FormatFixed(PitchD, 6)},
                     {"PitchE", FormatFixed(PitchE, 6)},
                     {"F", FormatFixed(F, 6)},
                     {"P", FormatFixed(P, 6)}},
                    9);
}

// ---- Footprint ----

TBGAFootprintDefinition::TBGAFootprintDefinition() {
    // Gives the inherited footprint values the same start values the table holds; MaxHeight goes
    // through SetMaxHeight, just as the table's MaxHeight entry does.
    CYExcess = 0.25L;
    V1ref = V2ref = 13.0L;
    R1ref = R2ref = 11.0L;
    Aref = Bref = 11.0L;
    SetMaxHeight(3.5L);
}

const TStoredFieldTable<TBGAFootprintDefinition>& TBGAFootprintDefinition::StoredFields() {
    using R = TBGAFootprintDefinition;
    using B = TFootprintDefinition;
    // Several stored names differ from their members: "PinCount" holds Nref, "Pref" holds PDref,
    // and "V1", "R1", "A" and the like hold the matching ref members.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 81, 1, cMaxBallGridLines * cMaxBallGridLines}),
        NoColumn(TFootprintField{"Matrix", &R::Matrix, "F"}),
        TFootprintField{"X", &R::Xref, 0.5L}.Means("Land (pad) diameter (X)"),
        TFootprintField{"C1", &R::C1, 8.0L}.Means("First to last column centre of the lands (C1)"),
        TFootprintField{"C2", &R::C2, 8.0L}.Means("First to last row centre of the lands (C2)"),
        NoColumn(TFootprintField{"Pref", &R::PDref, 1.0L}),
        NoColumn(TFootprintField{"PEref", &R::PEref, 1.0L}),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 13.0L},
        {"V2", &B::V2ref, 13.0L},
        {"R1", &B::R1ref, 11.0L},
        {"R2", &B::R2ref, 11.0L},
        {"A", &B::Aref, 11.0L},
        {"B", &B::Bref, 11.0L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 3.5L}),
    }));
    return Table;
}

void TBGAFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TBGAFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // PDref, stored as "Pref", leads: a store without "PEref" loads PEref equal to PDref.
    ImportWithFollower(StoredFields(), *this, FootprintDataSection(APrefix), "Pref", "PEref");
}

// MatrixType, GridType, PadArray, DepopulatedPins and the Given flags are not in the table, so a
// reset leaves them unchanged.
void TBGAFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TBGAFootprintDefinition::AsString() const {
    // Width 13 aligns the values after "Nref" plus nine spaces; the height comes from MaxHeight()
    // and Matrix is written as its text.
    return DumpText({{"Nref", IntToStr(Nref)},
                     {"Matrix", Matrix},
                     {"Xref", FormatFixed(Xref, 6)},
                     {"C1", FormatFixed(C1, 6)},
                     {"C2", FormatFixed(C2, 6)},
                     {"PDref", FormatFixed(PDref, 6)},
                     {"PEref", FormatFixed(PEref, 6)},
                     {"CYExcess", FormatFixed(CYExcess, 6)},
                     {"V1ref", FormatFixed(V1ref, 6)},
                     {"V2ref", FormatFixed(V2ref, 6)},
                     {"R1ref", FormatFixed(R1ref, 6)},
                     {"R2ref", FormatFixed(R2ref, 6)},
                     {"Aref", FormatFixed(Aref, 6)},
                     {"Bref", FormatFixed(Bref, 6)},
                     {"Height", FormatFixed(MaxHeight(), 6)}},
                    13);
}

}  // namespace tessaly
