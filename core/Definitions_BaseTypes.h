// The two records that describe one footprint of any package family: the package record (what the
// component is) and the footprint record (what is drawn). Each family derives its own pair and adds
// its dimension fields. Also the density-level tables, the pin-number array, and the field tables
// through which a family's records travel to and from the host's options store.
//
// All lengths are millimetres as long double.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/Layers.h"
#include "host/api/Options.h"
#include "host/api/PcbTypes.h"

namespace tessaly {

// ---- Density level ----

// Held as an integer 0..2 wherever a density level is stored or passed.
enum TDensityLevel : int32_t {
    eDensityLevelA = 0,  // most land protrusion
    eDensityLevelB = 1,  // nominal, the default
    eDensityLevelC = 2,  // least land protrusion
};

// Indexed by the density level: the last character of every footprint name, and the density part
// of a footprint description.
inline constexpr std::array<char, 3> DensityLevelLetters = {'M', 'N', 'L'};
inline constexpr std::array<std::string_view, 3> DensityLevelNames = {"IPC Low Density", "IPC Medium Density",
                                                                      "IPC High Density"};

// Element i holds the pin number of pad position i + 1.
using TPinNumberArray = std::vector<int32_t>;

// ---- The records ----

// The values of a record that a package row gave: for each, the row's column and its text as the
// row wrote it. The value checks read only what the row gave, and name a refused value by the
// column and text the row gave it in ("Pitch" for both pitches of a grid, "-0" as written). A
// record that no row filled (the wizard's) counts every value as given.
class TRowValues {
public:
    // Where a value came from.
    struct TSource {
        std::string_view Column;
        std::string_view Text;
    };

    // From now on the record is filled from a row, and only the values noted count as given.
    void StartRow();
    // Field (its column in the record's field table) took the text of the row's Column. The two
    // names must outlive the record: a field table's column, a literal.
    void Note(std::string_view Field, std::string_view Column, std::string_view Text);

    bool FromRow() const { return FFromRow; }
    // The value of Field came from the row, or no row filled the record.
    bool Given(std::string_view Field) const { return !FFromRow || Source(Field).has_value(); }
    // Where the row gave Field; none when it did not, or no row filled the record.
    std::optional<TSource> Source(std::string_view Field) const;

private:
    struct TEntry {
        std::string_view Field;
        std::string_view Column;
        uint32_t Start;
        uint32_t Length;
    };

    // A bit for each field noted, by a hash of its text: most fields asked for and not given are
    // answered without a search.
    static uint64_t FieldBit(std::string_view Field) {
        return Field.empty()
                   ? 1
                   : uint64_t{1} << ((Field.size() * 7 + static_cast<unsigned char>(Field.back())) & 63);
    }

    bool FFromRow = false;
    uint64_t FNoted = 0;
    std::vector<TEntry> FEntries;
    std::string FTexts;  // the entries' texts back to back
};

class TPackageDefinition {
public:
    TPackageDefinition() = default;
    TPackageDefinition(const TPackageDefinition&) = default;
    TPackageDefinition& operator=(const TPackageDefinition&) = default;
    virtual ~TPackageDefinition() = default;

    // Write and read the persistent fields under the options-store section named from APrefix.
    // Both do nothing here; every family overrides both.
    virtual void Export_ToOptionsManager(const std::string& APrefix);
    virtual void Import_FromOptionsManager(const std::string& APrefix);
    // Gives every persistent field the value an import from an empty store would give. A batch
    // generator starts from these, so that a batch run does not depend on what ran before it.
    // Does nothing here; every family overrides it with its store table.
    virtual void Reset_ToStartValues();

    long double F = 0;      // fabrication tolerance of the land pattern
    long double P = 0;      // placement tolerance
    long double JTmin = 0;  // solder fillet goal at the toe
    long double JHmin = 0;  // solder fillet goal at the heel
    long double JSmin = 0;  // solder fillet goal at the side
    int32_t DensityLevel = eDensityLevelB;
    bool ThermalPadExists = false;  // the thermal pad is drawn only when set
    // What a package row gave of these values (the batch); not stored.
    TRowValues RowValues;
};

class TFootprintDefinition {
public:
    TFootprintDefinition() = default;
    TFootprintDefinition(const TFootprintDefinition&) = default;
    TFootprintDefinition& operator=(const TFootprintDefinition&) = default;
    virtual ~TFootprintDefinition() = default;

    virtual void Export_ToOptionsManager(const std::string& APrefix);
    virtual void Import_FromOptionsManager(const std::string& APrefix);
    virtual void Reset_ToStartValues();

    // Written on the top overlay of the footprint when not empty.
    const std::string& DrawingNote() const { return FDrawingNote; }
    void SetDrawingNote(std::string Value) { FDrawingNote = std::move(Value); }

    // Maximum component height. The setter stores the value rounded up to the 0.01 mm grid.
    long double MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(long double Value);

    long double StandoffHeight() const { return FStandoffHeight; }
    void SetStandoffHeight(long double Value) { FStandoffHeight = Value; }

    // Pin numbers, as decimal text, that get no pad. Matched as exact text ("05" is not pin 5).
    std::vector<std::string>& AbsentPins() { return FAbsentPins; }
    const std::vector<std::string>& AbsentPins() const { return FAbsentPins; }

    bool PinOrderGiven() const { return FPinOrderGiven; }
    // Pin number per pad position; valid while PinOrderGiven.
    const TPinNumberArray& PinNumbers() const { return FPinNumbers; }

    // Sets the pin order from a list text (the batch column "PinOrder"): commas and blanks
    // separate the items, double quotes group one. An empty list changes nothing and succeeds.
    // Any integers are accepted, repeated ones and ones outside 1..pin count included. On failure
    // ErrorMessage says why and PinOrderGiven keeps its value.
    bool SetPinOrder(const std::string& APinOrderStr, int32_t APackagePinCount, std::string& ErrorMessage);

protected:
    std::string FDrawingNote;
    long double FMaxHeight = 0;
    long double FStandoffHeight = 0;
    std::vector<std::string> FAbsentPins;
    bool FPinOrderGiven = false;
    TPinNumberArray FPinNumbers;

public:
    TV6_Layer AssemblyLayer{};
    long double AssemblyWidth = 0;
    bool AssemblyEnabled = false;
    TV6_Layer CourtyardLayer{};
    long double CourtyardWidth = 0;
    bool CourtyardEnabled = false;
    long double SilkscreenWidth = 0;
    bool SilkscreenEnabled = false;
    bool ComponentBodyEnabled = false;
    bool ComponentBodySTEPEnabled = false;  // the body is the modeler's STEP model
    long double ComponentBodyWidth = 0;
    long double ComponentBodyLength = 0;
    TV6_Layer ComponentBodyLayer{};
    host::TShape PadShape = host::eRounded;
    std::string Footprint;  // pattern name
    std::string Description;
    long double CYExcess = 0;          // courtyard excess
    long double V1ref = 0, V2ref = 0;  // courtyard outline
    long double R1ref = 0, R2ref = 0;  // silkscreen outline
    long double Aref = 0, Bref = 0;    // assembly outline
    // A value whose Given flag is set came from the user or a package row; the calculation leaves
    // it alone.
    bool CourtyardGiven = false;
    bool CYExcessGiven = false;
    bool SilkscreenGiven = false;
    bool AssemblyGiven = false;
    bool ThermalPadGiven = false;
    long double D2tref = 0;                    // thermal pad land along D
    long double E2tref = 0;                    // thermal pad land along E (drawn across X)
    int32_t ViaCountE = 0, ViaCountD = 0;      // 0 or less: derived from the pad size
    long double ViaPitchE = 0, ViaPitchD = 0;  // 0 or less: 1.0
    // 40000.0 is no valid length here: it means "no override", leaving the host's own expansion.
    long double XY_Solder = 40000.0L;
    long double X2Y2_Solder = 40000.0L;
    long double XY_Paste = 0;
    long double X2Y2_Paste = 0;
    long double X_Paste = 0, Y_Paste = 0;    // paste window on a signal pad
    long double X2_Paste = 0, Y2_Paste = 0;  // each paste window on the thermal pad
    int32_t FillCountE = 0, FillCountD = 0;
    long double Fill_Gap = 0;
    // A calculation step runs only while its switch is on.
    bool CalculateAssembly = true;
    bool CalculateComponentBody = true;
    bool CalculateCompTolerances = true;
    bool CalculateHeelSpacings = true;
    bool CalculateFootprintValuesFromFillets = true;
    bool CalculateDefaultTolerances = true;
    bool CalculateSilkscreen = true;
    bool CalculateCourtyard = true;
    bool CalculateCourtyardExcess = true;
    bool CalculateFootprintNameAndDescription = true;
    bool CalculateFootprint = true;
    bool CalculateFill = true;
    // What a package row gave of these values: the land values that override the calculation (the
    // batch); not stored.
    TRowValues RowValues;
};

// ---- Options store ----
//
// A family declares the persistent fields of each record once, as a table of value name, field
// (member or getter/setter pair), and start value. The table writes the values in its order,
// reads them back with their start values as defaults, resets a record to them, and lets the batch
// reader walk the same fields. Lengths travel as doubles, integers as 32-bit integers, Booleans as
// -1/0.

inline constexpr std::string_view OptionsStorageName = "Tessaly";

// The run-time library's comma list: blanks and commas separate the items, a double quote starts
// an item that runs to the next lone double quote (a doubled one stands for itself), and an empty
// item between two commas or after a trailing comma counts.
std::vector<std::string> SplitCommaList(std::string_view Text);

// Sections of a family's two records: APrefix + " Package Data" and APrefix + " Footprint Data".
std::string PackageDataSection(std::string_view APrefix);
std::string FootprintDataSection(std::string_view APrefix);

// The host's options store for "Tessaly"; empty without a host client or options manager.
host::HostRef<host::IOptionsReader> OpenOptionsReader();
host::HostRef<host::IOptionsWriter> OpenOptionsWriter();

enum TStoredType { eStoredType_Double, eStoredType_Integer, eStoredType_Boolean, eStoredType_String };

// The value of one field on its way to or from the store; the alternative follows TStoredType.
using TStoredValue = std::variant<long double, int32_t, bool, std::string>;

inline TStoredType StoredTypeOf(const TStoredValue& Value) { return static_cast<TStoredType>(Value.index()); }

// Typed store access, one call per value.
void WriteStoredValue(host::IOptionsWriter& Writer, const std::string& Section, const std::string& Name,
                      const TStoredValue& Value);
TStoredValue ReadStoredValue(host::IOptionsReader& Reader, const std::string& Section,
                             const std::string& Name, const TStoredValue& Default);

// The columns that may be negative in every family that reads them: the solder fillet goals
// ("JTmin", "JS2min" ...; IPC-7351 gives negative goals to fine-pitch and small parts), the
// periphery goal, and the solder and paste mask expansions, which shrink the mask below zero.
bool ColumnMayBeNegative(std::string_view Column);

// A pair of lengths whose package list columns are <X>min and <X>max ("Emin", "Emax"), by their
// places in a list of columns.
struct TLengthPair {
    size_t Min = 0;
    size_t Max = 0;
};

// The pairs among Columns, in the order of their minimums; an empty column is in none.
std::vector<TLengthPair> FindLengthPairs(std::span<const std::string_view> Columns);

template <class TRecord>
class TStoredFieldTable;

// TOwner is TRecord or one of its bases.
template <class TOwner, class TRecord>
concept RecordBaseOf = std::derived_from<TRecord, TOwner>;

// One persistent field of TRecord. Members of a base record may be named (&TPackageDefinition::F
// in the table of a family's package record).
template <class TRecord>
class TStoredField {
public:
    using TGetter = std::function<TStoredValue(const TRecord&)>;
    using TSetter = std::function<void(TRecord&, const TStoredValue&)>;

    template <RecordBaseOf<TRecord> TOwner>
    TStoredField(std::string_view AName, long double TOwner::*Member, long double AStartValue)
        : TStoredField(AName, TStoredValue(AStartValue), MemberGetter<long double>(Member),
                       MemberSetter<long double>(Member)) {
        FMember = static_cast<long double TRecord::*>(Member);
    }

    // An integer outside AMin..AMax read from the store gives the start value instead.
    template <RecordBaseOf<TRecord> TOwner>
    TStoredField(std::string_view AName, int32_t TOwner::*Member, int32_t AStartValue,
                 int32_t AMin = INT32_MIN, int32_t AMax = INT32_MAX)
        : TStoredField(AName, TStoredValue(AStartValue), MemberGetter<int32_t>(Member),
                       MemberSetter<int32_t>(Member)) {
        FMember = static_cast<int32_t TRecord::*>(Member);
        FMin = AMin;
        FMax = AMax;
    }

    template <RecordBaseOf<TRecord> TOwner>
    TStoredField(std::string_view AName, bool TOwner::*Member, bool AStartValue)
        : TStoredField(AName, TStoredValue(AStartValue), MemberGetter<bool>(Member),
                       MemberSetter<bool>(Member)) {
        FMember = static_cast<bool TRecord::*>(Member);
    }

    template <RecordBaseOf<TRecord> TOwner>
    TStoredField(std::string_view AName, std::string TOwner::*Member, std::string_view AStartValue)
        : TStoredField(AName, TStoredValue(std::string(AStartValue)), MemberGetter<std::string>(Member),
                       MemberSetter<std::string>(Member)) {
        FMember = static_cast<std::string TRecord::*>(Member);
    }

    // A length reached through a getter and a setter (MaxHeight, which rounds on the way in).
    template <RecordBaseOf<TRecord> TOwner>
    TStoredField(std::string_view AName, long double (TOwner::*Getter)() const,
                 void (TOwner::*Setter)(long double), long double AStartValue)
        : TStoredField(
              AName, TStoredValue(AStartValue),
              [Getter](const TRecord& R) { return TStoredValue((R.*Getter)()); },
              [Setter](TRecord& R, const TStoredValue& V) { (R.*Setter)(std::get<long double>(V)); }) {}

    // Anything else: the getter answers, and the setter takes, values of AStartValue's type.
    TStoredField(std::string_view AName, TStoredValue AStartValue, TGetter AGetter, TSetter ASetter)
        : FName(AName),
          FColumn(AName),
          FStartValue(std::move(AStartValue)),
          FGetter(std::move(AGetter)),
          FSetter(std::move(ASetter)) {}

    // The batch column that supplies the field, when it differs from the value name; an empty name
    // means no column.
    TStoredField WithColumn(std::string_view AColumn) const {
        TStoredField Copy = *this;
        Copy.FColumn = AColumn;
        return Copy;
    }
    // A length of the family's own that has a meaning below zero (an offset, a coordinate); see
    // RefusesNegative.
    TStoredField Signed() const {
        TStoredField Copy = *this;
        Copy.FSigned = true;
        return Copy;
    }
    // What the column means to a user of package lists, for the column reference
    // (docs/package-lists.md): "lead width (B)". The first field of a pair <X>min, <X>max carries
    // it for both. AUnit replaces the unit the field's type gives ("mm" for a length).
    TStoredField Means(std::string_view AMeaning, std::string_view AUnit = {}) const {
        TStoredField Copy = *this;
        Copy.FMeaning = AMeaning;
        Copy.FUnit = AUnit;
        return Copy;
    }

    const std::string& Name() const { return FName; }
    const std::string& Column() const { return FColumn; }
    const std::string& Meaning() const { return FMeaning; }
    // The unit given with the meaning, or empty: then the type's.
    const std::string& Unit() const { return FUnit; }
    TStoredType Type() const { return StoredTypeOf(FStartValue); }
    const TStoredValue& StartValue() const { return FStartValue; }

    // False for a value of another type, an integer out of range, a length that is not finite and
    // a negative one that RefusesNegative.
    bool Accepts(const TStoredValue& Value) const;
    // A length with a package-list column that means nothing below zero: every one but those of
    // ColumnMayBeNegative, those marked Signed and the bounds of a pair (InPair). A row, a page or
    // the store that gives it a negative value is refused (reset, for the store) naming the column.
    bool RefusesNegative() const {
        return Type() == eStoredType_Double && !FSigned && !FInPair && !FColumn.empty() &&
               !ColumnMayBeNegative(FColumn);
    }
    // One bound of a pair <X>min, <X>max of its table: whether it may be negative is for the chain
    // to say where it reads the two together (TFamilyGeneratorBase::Range); a bound read alone, or
    // not at all, is taken as it is.
    bool InPair() const { return FInPair; }
    // The range of an integer field (INT32_MIN and INT32_MAX when it has none).
    int32_t MinValue() const { return FMin; }
    int32_t MaxValue() const { return FMax; }

    TStoredValue Get(const TRecord& Record) const { return FGetter(Record); }
    // A value that the field does not accept gives the start value instead.
    void Set(TRecord& Record, const TStoredValue& Value) const {
        FSetter(Record, Accepts(Value) ? Value : FStartValue);
    }

    // The member of a field that names one, of type TValue (the field's type); null for a field
    // reached through a getter and a setter. A batch row reads every value into a field, and the
    // member takes it without a round trip through TStoredValue.
    template <class TValue>
    TValue TRecord::*Member() const {
        const auto* Member = std::get_if<TValue TRecord::*>(&FMember);
        return Member != nullptr ? *Member : nullptr;
    }
    // Set for a field with a Member of type TValue.
    template <class TValue>
    void SetMember(TRecord& Record, TValue Value) const {
        Record.*Member<TValue>() = AcceptsValue(Value) ? std::move(Value) : std::get<TValue>(FStartValue);
    }
    // Set to the start value: every generator starts so, field by field.
    void Reset(TRecord& Record) const {
        if (const auto M = Member<long double>())
            Record.*M = std::get<long double>(FStartValue);
        else if (const auto M = Member<int32_t>())
            Record.*M = std::get<int32_t>(FStartValue);
        else if (const auto M = Member<bool>())
            Record.*M = std::get<bool>(FStartValue);
        else if (const auto M = Member<std::string>())
            Record.*M = std::get<std::string>(FStartValue);
        else
            FSetter(Record, FStartValue);
    }

private:
    template <class TValue, class TMember>
    static TGetter MemberGetter(TMember Member) {
        TValue TRecord::*M = Member;
        return [M](const TRecord& R) { return TStoredValue(R.*M); };
    }
    template <class TValue, class TMember>
    static TSetter MemberSetter(TMember Member) {
        TValue TRecord::*M = Member;
        return [M](TRecord& R, const TStoredValue& V) { R.*M = std::get<TValue>(V); };
    }

    // Accepts, typed.
    bool AcceptsValue(long double Value) const {
        return std::isfinite(Value) && (Value >= 0 || !RefusesNegative());
    }
    bool AcceptsValue(int32_t Value) const { return Value >= FMin && Value <= FMax; }
    static bool AcceptsValue(bool) { return true; }
    static bool AcceptsValue(const std::string&) { return true; }

    std::string FName;
    std::string FColumn;
    std::string FMeaning;
    std::string FUnit;
    TStoredValue FStartValue;
    TGetter FGetter;
    TSetter FSetter;
    std::variant<std::monostate, long double TRecord::*, int32_t TRecord::*, bool TRecord::*,
                 std::string TRecord::*>
        FMember;
    int32_t FMin = INT32_MIN;
    int32_t FMax = INT32_MAX;
    bool FSigned = false;
    bool FInPair = false;

    friend class TStoredFieldTable<TRecord>;
};

// The field as the store keeps it, but no package-list column supplies it.
template <class TField>
TField NoColumn(const TField& Field) {
    return Field.WithColumn("");
}

// NotNegative: a length below zero is not accepted.
bool StoredValueAccepted(const TStoredValue& Value, TStoredType Type, int32_t Min, int32_t Max,
                         bool NotNegative = false);

template <class TRecord>
bool TStoredField<TRecord>::Accepts(const TStoredValue& Value) const {
    return StoredValueAccepted(Value, Type(), FMin, FMax, RefusesNegative());
}

// The density level, with the range that brings a stored value outside 0..2 back to the start value.
template <class TRecord>
TStoredField<TRecord> StoredDensityLevelField(int32_t AStartValue = eDensityLevelB) {
    return TStoredField<TRecord>("DensityLevel", &TPackageDefinition::DensityLevel, AStartValue,
                                 eDensityLevelA, eDensityLevelC);
}

// One element of an array member, stored under a name of its own ("PinANumber") and read from no
// batch column: a family's batch reader fills such arrays from a list column.
template <class TRecord, class TElement, size_t N>
TStoredField<TRecord> StoredArrayElementField(std::string_view AName, std::array<TElement, N> TRecord::*Array,
                                              size_t Index, TElement AStartValue) {
    return TStoredField<TRecord>(
               AName, TStoredValue(AStartValue),
               [Array, Index](const TRecord& R) { return TStoredValue((R.*Array)[Index]); },
               [Array, Index](TRecord& R, const TStoredValue& V) {
                   (R.*Array)[Index] = std::get<TElement>(V);
               })
        .WithColumn("");
}

// The switches that every family's footprint record stores alike, in write order: the calculation
// steps and the assembly, courtyard and body outputs. All on at the start, none read from a batch
// column; a batch row switches them all on again.
struct TFootprintSwitch {
    const char* Name;
    bool TFootprintDefinition::*Member;
};
inline constexpr std::array<TFootprintSwitch, 14> cFootprintSwitches = {{
    {"CalculateAssembly", &TFootprintDefinition::CalculateAssembly},
    {"CalculateComponentBody", &TFootprintDefinition::CalculateComponentBody},
    {"CalculateCompTolerances", &TFootprintDefinition::CalculateCompTolerances},
    {"CalculateHeelSpacings", &TFootprintDefinition::CalculateHeelSpacings},
    {"CalculateFootprintValuesFromFillets", &TFootprintDefinition::CalculateFootprintValuesFromFillets},
    {"CalculateDefaultTolerances", &TFootprintDefinition::CalculateDefaultTolerances},
    {"CalculateSilkscreen", &TFootprintDefinition::CalculateSilkscreen},
    {"CalculateCourtyard", &TFootprintDefinition::CalculateCourtyard},
    {"CalculateCourtyardExcess", &TFootprintDefinition::CalculateCourtyardExcess},
    {"CalculateFootprintNameAndDescription", &TFootprintDefinition::CalculateFootprintNameAndDescription},
    {"CalculateFootprint", &TFootprintDefinition::CalculateFootprint},
    {"AssemblyEnabled", &TFootprintDefinition::AssemblyEnabled},
    {"CourtyardEnabled", &TFootprintDefinition::CourtyardEnabled},
    {"ComponentBodyEnabled", &TFootprintDefinition::ComponentBodyEnabled},
}};

// AHead, then the fields of cFootprintSwitches, then ATail.
template <class TRecord>
std::vector<TStoredField<TRecord>> WithFootprintSwitchFields(
    std::vector<TStoredField<TRecord>> AHead, std::initializer_list<TStoredField<TRecord>> ATail = {}) {
    for (const TFootprintSwitch& Switch : cFootprintSwitches)
        AHead.push_back(TStoredField<TRecord>(Switch.Name, Switch.Member, true).WithColumn(""));
    AHead.insert(AHead.end(), ATail.begin(), ATail.end());
    return AHead;
}

// ALands, then the courtyard excess, the courtyard, silkscreen and assembly outlines and the height,
// with the start values of the small pattern that SOT223, SOT23, SOTFL and SODFL store until their
// chain first runs; the height has no column.
template <class TRecord>
std::vector<TStoredField<TRecord>> WithSmallPatternOutlineFields(std::vector<TStoredField<TRecord>> ALands) {
    using B = TFootprintDefinition;
    ALands.insert(
        ALands.end(),
        {
            {"CYExcess", &B::CYExcess, 0.25L},
            {"V1", &B::V1ref, 8.7L},
            {"V2", &B::V2ref, 7.2L},
            {"R1", &B::R1ref, 2.8L},
            {"R2", &B::R2ref, 6.7L},
            {"A", &B::Aref, 3.7L},
            {"B", &B::Bref, 6.7L},
            TStoredField<TRecord>{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.8L}.WithColumn(""),
        });
    return ALands;
}

// The persistent fields of one record class, in write order.
template <class TRecord>
class TStoredFieldTable {
public:
    TStoredFieldTable(std::initializer_list<TStoredField<TRecord>> AFields) : FFields(AFields) {
        IndexColumns();
        MarkPairs();
    }
    explicit TStoredFieldTable(std::vector<TStoredField<TRecord>> AFields) : FFields(std::move(AFields)) {
        IndexColumns();
        MarkPairs();
    }

    std::span<const TStoredField<TRecord>> Fields() const { return FFields; }

    // The field with that value name (exact text), or null.
    const TStoredField<TRecord>* Find(std::string_view AName) const {
        for (const auto& Field : FFields)
            if (Field.Name() == AName) return &Field;
        return nullptr;
    }

    // The first field whose batch column is AColumn (exact text, not empty), or null. Every value
    // a batch row reads comes through here, so the columns are indexed.
    const TStoredField<TRecord>* FindColumn(std::string_view AColumn) const {
        const size_t Mask = FColumnSlots.size() - 1;
        for (size_t Slot = ColumnHash(AColumn) & Mask;; Slot = (Slot + 1) & Mask) {
            const int32_t Index = FColumnSlots[Slot];
            if (Index < 0) return nullptr;
            const TStoredField<TRecord>& Field = FFields[static_cast<size_t>(Index)];
            if (Field.Column() == AColumn) return &Field;
        }
    }

    void Export(const TRecord& Record, host::IOptionsWriter& Writer, const std::string& Section) const {
        for (const auto& Field : FFields) WriteStoredValue(Writer, Section, Field.Name(), Field.Get(Record));
    }

    void Import(TRecord& Record, host::IOptionsReader& Reader, const std::string& Section) const {
        for (const auto& Field : FFields)
            Field.Set(Record, ReadStoredValue(Reader, Section, Field.Name(), Field.StartValue()));
    }

    void ResetToStartValues(TRecord& Record) const {
        for (const auto& Field : FFields) Field.Reset(Record);
    }

    // Through the host's store; nothing happens without a host client or options manager.
    void ExportToOptionsManager(const TRecord& Record, const std::string& Section) const {
        if (auto Writer = OpenOptionsWriter()) Export(Record, *Writer, Section);
    }
    void ImportFromOptionsManager(TRecord& Record, const std::string& Section) const {
        if (auto Reader = OpenOptionsReader()) Import(Record, *Reader, Section);
    }

private:
    // The length and the first, middle and last characters: the columns of one table differ there
    // nearly always, and this is hashed on every value a row reads.
    static size_t ColumnHash(std::string_view Column) {
        uint64_t Key = Column.size();
        if (!Column.empty()) {
            Key = (Key << 8) | static_cast<unsigned char>(Column.front());
            Key = (Key << 8) | static_cast<unsigned char>(Column[Column.size() / 2]);
            Key = (Key << 8) | static_cast<unsigned char>(Column.back());
        }
        return static_cast<size_t>((Key * 0x9E3779B97F4A7C15ULL) >> 32);
    }

    // Open addressing, at most half the slots used: the first field of each column.
    void IndexColumns() {
        size_t Slots = 16;
        while (Slots < 2 * FFields.size()) Slots *= 2;
        FColumnSlots.assign(Slots, -1);
        const size_t Mask = Slots - 1;
        for (size_t Index = 0; Index < FFields.size(); ++Index) {
            const std::string& Column = FFields[Index].Column();
            if (Column.empty() || FindColumn(Column) != nullptr) continue;
            size_t Slot = ColumnHash(Column) & Mask;
            while (FColumnSlots[Slot] >= 0) Slot = (Slot + 1) & Mask;
            FColumnSlots[Slot] = static_cast<int32_t>(Index);
        }
    }

    void MarkPairs() {
        std::vector<std::string_view> Columns;
        std::vector<size_t> Places;
        for (size_t Index = 0; Index < FFields.size(); ++Index)
            if (FFields[Index].Type() == eStoredType_Double) {
                Columns.push_back(FFields[Index].Column());
                Places.push_back(Index);
            }
        for (const TLengthPair& Pair : FindLengthPairs(Columns)) {
            FFields[Places[Pair.Min]].FInPair = true;
            FFields[Places[Pair.Max]].FInPair = true;
        }
    }

    std::vector<TStoredField<TRecord>> FFields;
    std::vector<int32_t> FColumnSlots;  // a field index or -1
};

}  // namespace tessaly
