// The input checks that every family's calculation chain makes before it draws: the refusal text,
// the test that a length can be placed by the host at all, and TValueChecks, the one collector of
// refused values that every family reports through.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/FieldText.h"
#include "core/base/NumberText.h"

namespace tessaly {

class TFootprintGenerator;

// "Invalid quantity <Value> in field <Field>", the text of a refused value (code 0), which a
// refusal follows with why: ": <reason>".
TFieldText InvalidQuantity(std::string_view Value, std::string_view Field);

// Why a value is refused.
inline constexpr std::string_view cNegativeLength = "a length cannot be negative";
inline constexpr std::string_view cUnplaceableLength = "the host cannot place a length so large";
inline constexpr std::string_view cLengthAboveZero = "a length above 0 is accepted";
inline constexpr std::string_view cSizeOfAUnit =
    "a length of at least 1/10000 mil, the host's unit, is accepted";

// What a count's check accepts: "a whole number from 1 to 200 is accepted", "a whole number of at
// least 2 is accepted", "only 4 is accepted".
std::string AcceptedWholeNumbers(int32_t Min, int32_t Max);
// Why a size is not drawable (IsDrawableSize): not above 0, beyond the host, or below its unit.
std::string_view UndrawableSizeReason(long double Value);

// The refusals of a length, naming its column with the value's text: negative where it means
// nothing below zero, or beyond what the host can place.
TFieldText NegativeLengthText(std::string_view Value, std::string_view Field);
TFieldText UnplaceableLengthText(std::string_view Value, std::string_view Field);

// Lengths within this many millimetres all have a host coordinate (2^31 units are about 5.45 m).
inline constexpr long double cSureHostLength = 5000;

// A length (mm) the host can place: finite and within the 32-bit coordinate range.
bool IsHostLength(long double Value);

// A positive length the host can place and draw: a pad size, a hole or a pitch of at least one
// host unit (1/10000 mil) once rounded to its coordinate. A size that rounds to no unit draws a
// land of no size, or a pad without its hole, as 0 would.
bool IsDrawableSize(long double Value);

// Two lengths of a package record that a family's chain reads together, the range
// <X>min..<X>max (TFamilyGeneratorBase::Range and Unordered).
struct TLengthRange {
    long double Min = 0;
    long double Max = 0;
    long double Mean() const { return (Min + Max) / 2; }
    long double Tolerance() const { return Max - Min; }
};

// The columns of a pitch between neighbouring lands, and of the lead or ball size along it.
bool IsPitchColumn(std::string_view Column);
bool IsLeadSizeColumn(std::string_view Column);

// A length of a record with its column, for the checks that compare lengths.
struct TColumnLength {
    std::string_view Column;
    long double Value;
};

// The narrowest of a land's sides (its X and Y) that is above 0; null when none is.
const TColumnLength* NarrowestSide(std::span<const TColumnLength> Sides);
// A hole of Drill leaves copper on both sides of it in a land whose narrowest side is Side: the
// one rule of a drill in its land, wherever a drill is checked.
bool DrillLeavesCopper(long double Drill, long double Side);

// What the checks of a package record need of its field table, found once per record class: its
// length fields in table order and the min/max pairs among them.
template <class TRecord>
class TRecordCheckFields {
public:
    static const TRecordCheckFields& Of() {
        static const TRecordCheckFields Fields;
        return Fields;
    }

    std::vector<const TStoredField<TRecord>*> Lengths;
    std::vector<TLengthPair> Pairs;  // places in Lengths
    // The pitches of the lands ("Pitch", "PitchD", "PitchE") and the lead or ball sizes across
    // them ("Bmin", "Bnom").
    std::vector<const TStoredField<TRecord>*> Pitches;
    std::vector<const TStoredField<TRecord>*> LeadSizes;

private:
    TRecordCheckFields() {
        std::vector<std::string_view> Columns;
        for (const auto& Field : TRecord::StoredFields().Fields()) {
            if (Field.Type() != eStoredType_Double) continue;
            Lengths.push_back(&Field);
            Columns.push_back(Field.Column());
            if (IsPitchColumn(Field.Column())) Pitches.push_back(&Field);
            if (IsLeadSizeColumn(Field.Column())) LeadSizes.push_back(&Field);
        }
        Pairs = FindLengthPairs(Columns);
    }
};

// The stored length of a field of TRecord's table.
template <class TRecord>
long double StoredLength(const TStoredField<TRecord>& Field, const TRecord& Record) {
    return std::get<long double>(Field.Get(Record));
}

// Calls Refuse(field, value) for every length field of the record's table that the host cannot
// place.
template <class TRecord, class TRefuse>
void CheckStoredLengths(const TRecord& Record, TRefuse&& Refuse) {
    for (const TStoredField<TRecord>* Field : TRecordCheckFields<TRecord>::Of().Lengths) {
        const long double Value = StoredLength(*Field, Record);
        if (!IsHostLength(Value)) Refuse(*Field, Value);
    }
}

// Collects the values one check of a family refuses. Each refusal goes to the generator's linked
// message list as "Invalid quantity <value> in field <name>: <why>" (code 0), in the order of the
// checks; Passed() is false once anything was refused. Every check answers whether its value passed.
//
// Records a package row filled (TRowValues) are checked for what the row gave: a refusal names the
// column the row gave the value in and its text as written ("Pitch" and "-0" for a grid's two
// pitches), the plausibility checks leave out the values the row did not give (a ball size the
// land diameter stood in for), and a derived value refused after the row's own values were refused
// or found implausible is not reported: it only repeats their fault under a name the row does not
// have.
//
//     TValueChecks Checks(*this);
//     Checks.PackageRecord(Pkg);
//     Checks.PinCount(Pkg.Nref, 1, cMaxSOICPinCount);
//     Checks.Positive(Pkg.Pitch, "Pitch");
//     Checks.DensityLevel(Pkg.DensityLevel);
//     return Checks.Passed();
//
// The checks that every family shares live here and nowhere else, so that a check added here
// reaches every family at once. PackageRecord, which every family runs first on its package record,
// checks that every stored length can be placed by the host, and that a pitch ("Pitch", "PitchD",
// "PitchE") is above the smallest lead or ball size ("Bmin", "Bnom"). No pair <X>min, <X>max is
// compared here: a pair is compared where the order of its bounds changes what the chain draws
// (TFamilyGeneratorBase::Range, which calls Range below), and nowhere else.
class TValueChecks {
public:
    explicit TValueChecks(TFootprintGenerator& Generator) : FGenerator(Generator) {}

    bool Passed() const { return FPassed; }

    // Refuses a value without a test of its own, saying why (Reason: "a multiple of 4 is accepted").
    void Refuse(const std::string& ValueText, std::string_view Field, std::string_view Reason);
    // A length, named as a message names one (LengthNumberText).
    void Refuse(long double Value, std::string_view Field, std::string_view Reason);
    void Refuse(int32_t Value, std::string_view Field, std::string_view Reason) {
        Refuse(IntToStr(Value), Field, Reason);
    }
    // Refuses a field of a record's table: its column (empty: none) finds what the row gave; a
    // value no row gave is named by the field's Name.
    void RefuseStored(std::string_view Column, long double Value, std::string_view Name,
                      std::string_view Reason);

    // The checks every package record gets: each stored length the host can place, in the order of
    // its field table (a refusal stops the chain), then the pitches above the lead sizes.
    // Implausible values do not stop the chain, so that the family's own checks still say what they
    // make of them; the generator (a family generator) refuses the calculation at the end of the
    // chain instead. False when anything was refused.
    template <class TRecord>
    bool PackageRecord(const TRecord& Record) {
        const TRecordCheckFields<TRecord>& Fields = TRecordCheckFields<TRecord>::Of();
        const TRowValues& Given = Record.RowValues;
        bool Result = true;
        CheckStoredLengths(Record, [&](const TStoredField<TRecord>& Field, long double Value) {
            // A value the last chain calculated is checked once this chain has calculated it again.
            if (const auto Member = Field.template Member<long double>();
                Member != nullptr && LeftUnplaceable(&(Record.*Member)))
                return;
            RefuseStored(Field.Column(), Value, Field.Name(), cUnplaceableLength);
            Result = false;
        });
        // What the row did not give is looked for only where a check fails: nearly no row.
        bool Plausible = true;
        if (!Fields.Pitches.empty() && !Fields.LeadSizes.empty()) {
            std::vector<TColumnLength> Pitches, LeadSizes;
            for (const auto* Field : Fields.Pitches)
                Pitches.push_back({Field->Column(), StoredLength(*Field, Record)});
            for (const auto* Field : Fields.LeadSizes)
                LeadSizes.push_back({Field->Column(), StoredLength(*Field, Record)});
            if (!PitchesClearLeads(Pitches, LeadSizes)) {
                const auto NotGiven = [&](const TColumnLength& Length) {
                    return !Given.Given(Length.Column);
                };
                std::erase_if(Pitches, NotGiven);
                std::erase_if(LeadSizes, NotGiven);
                Plausible = PitchesAboveLeads(Pitches, LeadSizes) && Plausible;
            }
        }
        NoteImplausibleInput(!Plausible);
        return Result && Plausible;
    }

    // A pair whose order changes what the chain draws: neither bound the row gave below zero, and
    // the minimum not above the maximum where the row gave both. Each refusal is an error naming
    // the row's own columns; a bound the row did not give is the chain's own or its start value,
    // and named by no refusal. SignsChecked: the bounds' signs were checked and told before, by a
    // read of the pair either way round. True when the pair is a range; the generator refuses the
    // chain at its end when it is not.
    bool Range(std::string_view MinColumn, long double Min, bool MinGiven, std::string_view MaxColumn,
               long double Max, bool MaxGiven, bool SignsChecked = false);
    // A length of Column not below zero; a refusal is an error naming it.
    bool NotNegative(std::string_view Column, long double Value);
    // A size that lies within another (a thermal pad within its body): Inner no larger than Outer.
    // Refused as an implausible pair is, naming both columns: "Invalid range in fields <Inner's
    // column> and <Outer's column>: the <InnerName> <Inner> is not within the <OuterName> <Outer>".
    // A value the row did not give, or one the host cannot place, is left to its own checks.
    bool SizeWithin(std::string_view InnerColumn, long double Inner, std::string_view OuterColumn,
                    long double Outer, std::string_view InnerName, std::string_view OuterName);
    // Each positive pitch above the smallest positive lead size: lands no farther apart than a
    // lead is wide would overlap. A size or pitch of zero is the family's to refuse or to read.
    bool PitchesAboveLeads(std::span<const TColumnLength> Pitches, std::span<const TColumnLength> LeadSizes);
    // The same, told without a word.
    static bool PitchesClearLeads(std::span<const TColumnLength> Pitches,
                                  std::span<const TColumnLength> LeadSizes);

    // A pin count in Min..Max ("PinCount").
    bool PinCount(int32_t Count, int32_t Min, int32_t Max, std::string_view Field = "PinCount");
    // A whole number Value of Field that Accepted() says what of ("a multiple of 4 is accepted"),
    // refused unless Ok: the check of a count that is no range. The pages take what it accepts to
    // tell of a count typed too large to read (TFamilyGeneratorBase::NoteAcceptedCount).
    template <class TAccepted>
    bool WholeNumber(bool Ok, int64_t Value, std::string_view Field, TAccepted&& Accepted) {
        if (NotesAccepted()) NoteAccepted(Field, Accepted());
        if (!Ok) Refuse(IntToStr(Value), Field, Accepted());
        return Ok;
    }
    // A level in 0..2.
    bool DensityLevel(int32_t Level, std::string_view Field = "DensityLevel");
    // More than zero (NaN is not).
    bool Positive(long double Value, std::string_view Field);
    // A length the host can place.
    bool HostLength(long double Value, std::string_view Field);
    // Each (field, value) a length the host can place.
    bool HostLengths(std::initializer_list<std::pair<const char*, long double>> Lengths);
    // A positive length the host can place: a pad size, a pitch.
    bool DrawableSize(long double Value, std::string_view Field);
    // Each (field, value) a land of 0 (none) or a drawable size: a thermal land of a size below the
    // host's unit would be drawn as a pad of no size.
    bool LandSizesOrNone(std::initializer_list<std::pair<const char*, long double>> Sizes);
    // A drill ("DrillSize") that leaves copper in the pad of Pads' sides: narrower than the
    // narrowest side above 0 (DrillLeavesCopper).
    bool DrillInPads(long double Drill, std::span<const TColumnLength> Pads);
    // The generator's pin list (TFootprintGenerator::PinList) leaves a pin: one that leaves out
    // every pin is refused, naming its column with the list as it was given.
    bool PinListLeavesAPin();

private:
    template <class TText, class TReason>
    bool Check(bool Ok, TText&& ValueText, std::string_view Field, TReason&& Reason);
    // The generator notes what its counts accept, and the note.
    bool NotesAccepted() const;
    void NoteAccepted(std::string_view Field, std::string Accepted);
    // Where the row gave the value of Field (a column of either record); none without a row.
    std::optional<TRowValues::TSource> SourceOf(std::string_view Field) const;
    // The value's text as the row wrote it, or as its number.
    std::string ValueText(std::string_view Field, long double Value) const;
    // "Invalid quantity <value> in field <column>" as the row gave Field, or with ValueText and Field.
    TFieldText RowQuantity(std::string_view Field, const std::string& ValueText) const;
    void Refuse(std::string_view Column, const std::string& ValueText, std::string_view Name,
                std::string_view Reason);
    // An error of its own text (code 0).
    void ReportImplausible(const TFieldText& Text);
    // The column the row gave Field in ("Pitch" for a grid's "PitchD"); Field itself without one.
    std::string_view RowColumn(std::string_view Field) const;
    // "Invalid range in fields <First> and <Second>: <Why>", each named as the row gave it, as
    // ReportImplausible.
    void ReportInvalidRange(std::string_view First, std::string_view Second, const std::string& Why);
    // Tells a family generator whether its chain is to be refused at its end; any other generator
    // has the checks fail at once.
    void NoteImplausibleInput(bool Implausible);
    // A family generator's last chain left Field beyond what the host can place
    // (TFamilyGeneratorBase::LeftUnplaceable).
    bool LeftUnplaceable(const long double* Field) const;

    TFootprintGenerator& FGenerator;
    bool FPassed = true;
};

}  // namespace tessaly
