// The scaffolding every family's generator repeats, written once: the typed records, the state of
// a refused calculation and the guard of the drawing, page texts from a table, and the pages made
// by the family's page factory (installed by the wizard) with the dispatch to them. A family derives from
// TFamilyGenerator with its two record classes and writes only what is its own: its checks, its
// chain, its steps' inputs, names, texts and drawing.
//
//     class TFootprintGenerator_SOT23
//         : public TFamilyGenerator<TSOT23PackageDefinition, TSOT23FootprintDefinition> { ... };
//
//     void TFootprintGenerator_SOT23::CalculateEverything() {
//         if (!StartChain(CheckPackageValues())) return;   // refused: nothing changes
//         Calc_AssemblyValues(); ...                        // the family's own order
//         FinishChain();                                    // the land values are checked
//     }
//
//     void TFootprintGenerator_SOT23::GenerateFootprintInPcbLibComponent(...) {
//         RequireDrawableValues();                          // raises instead of drawing
//         ...
//     }
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/LandChecks.h"

namespace tessaly {

// The caption and the instructions of one wizard page.
struct TPageText {
    const char* Caption;
    const char* Instructions;
};

// The pages that the gull-wing families share, word for word, after their caption prefixes.
inline constexpr TPageText cPage_HeelSpacing = {"Package Heel Spacing", "Enter the heel spacing values."};
inline constexpr TPageText cPage_SolderFillets = {"Solder Fillets", "Enter the required fillet values."};
inline constexpr TPageText cPage_IPCTolerances = {"IPC Tolerances", "Enter the required tolerance values."};
// The last four pages: two sentences, a line feed and a carriage return between them.
inline constexpr TPageText cPage_FootprintDimensions = {
    "Footprint Dimensions",
    "The footprint dimensions can now be inferred from the package dimensions. \n\r"
    "You can review and modify them here."};
inline constexpr TPageText cPage_SilkscreenDimensions = {
    "Silkscreen Dimensions",
    "The silkscreen dimensions can now be inferred from the package dimensions. \n\r"
    "You can review and modify them here."};
inline constexpr TPageText cPage_MechanicalInformation = {
    "Courtyard, Assembly and Component Body Information",
    "The mechanical dimensions can now be inferred from the package dimensions. \n\r"
    "You can review and modify them here."};
inline constexpr TPageText cPage_FootprintDescription = {
    "Footprint Description",
    "The footprint values can now be inferred from the package dimensions. \n\r"
    "You can review and modify them here."};

class TFamilyGeneratorBase;

// A test a family's chain makes of its package values where a value of 0 or less (or a pair's
// bounds the other way round) means something of its own, as the column reference tells it: the
// values it holds for ("E2max or D2max 0.01 or less, of either sign"), and what the footprint is
// then ("no thermal pad").
struct TChainTestText {
    std::string_view When;
    std::string_view Means;
};

// Such a test, named once: the chain calls it, and the family lists it for the column reference
// (TFamilyGeneratorBase::ChainTests), so that what the reference says is the test the chain makes.
//
//     inline constexpr TChainTest<TFMPackageDefinition> cTabLengthGiven{
//         {"L2min and L2max both above 0", "the tab length is L2's"},
//         [](const TFMPackageDefinition& P) { return P.L2min > 0 && P.L2max > 0; }};
//     ...
//     if (!cTabLengthGiven(Pkg) && ...)
template <class TRecord>
struct TChainTest : TChainTestText {
    bool (*Holds)(const TRecord&) = nullptr;
    bool operator()(const TRecord& Record) const { return Holds(Record); }
};

// How a family reads a pair <X>min, <X>max, as the column reference tells it; what decides is the
// footprint written. Compared: turned round, the pair writes another footprint on some row of the
// family (a bound that sizes a part on its own: a body drawn to Dmax, a hole from Bmax), so every
// chain compares it as it starts, on the pages as in a list, and a row that gives it turned round is
// refused naming both columns. Either way round: the family reads it only as its mean or as a
// tolerance that only a root-sum-square takes (Unordered), and every row writes the same footprint
// whichever bound is the larger. A signed tolerance: a tolerance the family's tables run below zero
// (the wire-wound TW), which turned round is taken as such a tolerance.
enum class TPairReadingKind { eCompared, eEitherWay, eSignedTolerance };

// One such pair, listed by the family (TFamilyGeneratorBase::PairReadings): its columns, how it is
// read and why, in the reference's words ("`Hmin` is read on its own beside the tolerance of H, for
// the outer land span Z"). A test holds the list to the footprints the family writes.
struct TPairReading {
    std::string_view Min, Max;
    TPairReadingKind Kind = TPairReadingKind::eCompared;
    std::string_view Why;
    // The chain's own test under which a compared pair means something of its own (a thermal pad
    // of 0.01 or less is none, a cmax of 0 or less round leads): where it holds, the pair is not
    // compared. None: compared wherever the row gives both bounds.
    bool (*Unless)(const TPackageDefinition& Package) = nullptr;
};

// The columns of a record's field table, in its order (fields without a column left out); none for
// a record without a table.
template <class TRecord>
std::vector<std::string> ColumnNamesOf() {
    std::vector<std::string> Names;
    if constexpr (requires { TRecord::StoredFields(); })
        for (const auto& Field : TRecord::StoredFields().Fields())
            if (!Field.Column().empty()) Names.push_back(Field.Column());
    return Names;
}

// The length field of Record's table whose column is Column, as Record holds it; none for a
// column of no length field.
template <class TRecord>
std::optional<long double> LengthOfColumn(const TRecord& Record, std::string_view Column) {
    if constexpr (requires { TRecord::StoredFields(); })
        if (const auto* Field = TRecord::StoredFields().FindColumn(Column);
            Field != nullptr && Field->Type() == eStoredType_Double)
            return std::get<long double>(Field->Get(Record));
    return std::nullopt;
}

// Whether a field of Record's table at Address, a member of Record, RefusesNegative.
template <class TRecord>
bool RefusesNegativeAt(const TRecord& Record, const long double* Address) {
    if constexpr (requires { TRecord::StoredFields(); })
        for (const auto& Field : TRecord::StoredFields().Fields())
            if (const auto Member = Field.template Member<long double>();
                Member != nullptr && &(Record.*Member) == Address && Field.RefusesNegative())
                return true;
    return false;
}

// The field of Record that its table names Name, by value name or else by column, as an address;
// null when the table has none, or reaches it through a getter and a setter.
template <class TRecord>
const void* RecordFieldNamed(const TRecord& Record, std::string_view Name) {
    if constexpr (requires { TRecord::StoredFields(); }) {
        const auto* Field = TRecord::StoredFields().Find(Name);
        if (Field == nullptr) Field = TRecord::StoredFields().FindColumn(Name);
        if (Field == nullptr) return nullptr;
        if (const auto M = Field->template Member<long double>()) return &(Record.*M);
        if (const auto M = Field->template Member<int32_t>()) return &(Record.*M);
        if (const auto M = Field->template Member<bool>()) return &(Record.*M);
        if (const auto M = Field->template Member<std::string>()) return &(Record.*M);
    }
    return nullptr;
}

// A pair <X>min, <X>max of a record's field table: its columns and value names, and what the row
// that filled the record gave (every bound, for a record no row filled). Whether it gave a bound
// is asked only of a pair at fault: most pairs read are in order.
struct TRecordPair {
    std::string_view MinColumn, MaxColumn;
    std::string_view MinName, MaxName;
    const TRowValues* Row = nullptr;
    bool MinGiven() const { return Row == nullptr || Row->Given(MinColumn); }
    bool MaxGiven() const { return Row == nullptr || Row->Given(MaxColumn); }
};

// The class whose field table TRecord has: TRecord, or the record class it derives its table from.
template <class T>
T* TableRecordTag(const TStoredFieldTable<T>&);
template <class TRecord>
using TTableRecordOf = std::remove_pointer_t<decltype(TableRecordTag(TRecord::StoredFields()))>;

// The length field of Record's table whose column is Column, where Record holds it; null for a
// column of no length field, or one reached through a getter and a setter.
template <class TRecord>
const long double* LengthFieldOfColumn(const TRecord& Record, std::string_view Column) {
    if constexpr (requires { TRecord::StoredFields(); }) {
        const TTableRecordOf<TRecord>& Table = Record;
        if (const auto* Field = TRecord::StoredFields().FindColumn(Column); Field != nullptr)
            if (const auto Member = Field->template Member<long double>()) return &(Table.*Member);
    }
    return nullptr;
}

// The pairs of a table by where their bounds lie in its records, found from the first record
// asked about: a chain asks for the pair of every length it reads together with another.
template <class TTable>
class TPairPlaces {
public:
    struct TPlace {
        std::ptrdiff_t Min, Max;  // from the start of the record
        const TStoredField<TTable>* MinField;
        const TStoredField<TTable>* MaxField;
    };

    static const std::vector<TPlace>& Of(const TTable& Record) {
        static const std::vector<TPlace> Places = [&Record] {
            const TRecordCheckFields<TTable>& Fields = TRecordCheckFields<TTable>::Of();
            std::vector<TPlace> Found;
            for (const TLengthPair& Pair : Fields.Pairs) {
                const TStoredField<TTable>& MinField = *Fields.Lengths[Pair.Min];
                const TStoredField<TTable>& MaxField = *Fields.Lengths[Pair.Max];
                const auto MinMember = MinField.template Member<long double>();
                const auto MaxMember = MaxField.template Member<long double>();
                if (MinMember != nullptr && MaxMember != nullptr)
                    Found.push_back({Offset(Record, &(Record.*MinMember)),
                                     Offset(Record, &(Record.*MaxMember)), &MinField, &MaxField});
            }
            return Found;
        }();
        return Places;
    }

    static std::ptrdiff_t Offset(const TTable& Record, const void* Field) {
        return static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(Field) -
                                           reinterpret_cast<std::uintptr_t>(&Record));
    }
};

// The pair of Record's table at Min and Max, as TRecordPair; none when they are no such pair.
template <class TRecord>
std::optional<TRecordPair> RecordPairAt(const TRecord& Record, const long double* Min,
                                        const long double* Max) {
    if constexpr (requires { TRecord::StoredFields(); }) {
        using TTable = TTableRecordOf<TRecord>;
        const TTable& Table = Record;
        const std::ptrdiff_t MinAt = TPairPlaces<TTable>::Offset(Table, Min);
        const std::ptrdiff_t MaxAt = TPairPlaces<TTable>::Offset(Table, Max);
        for (const auto& Place : TPairPlaces<TTable>::Of(Table)) {
            if (Place.Min != MinAt || Place.Max != MaxAt) continue;
            return TRecordPair{Place.MinField->Column(), Place.MaxField->Column(), Place.MinField->Name(),
                               Place.MaxField->Name(), &Record.RowValues};
        }
    }
    return std::nullopt;
}

// A length of a record's field table as the record holds it: where (null for a field reached
// through a getter and a setter), its column and value name, its value.
struct TRecordLength {
    const long double* Field;
    std::string_view Column;
    std::string_view Name;
    long double Value;
};

// The lengths of Record's table that the host cannot place, in table order.
template <class TRecord>
std::vector<TRecordLength> UnplaceableLengthsOf(const TRecord& Record) {
    std::vector<TRecordLength> Found;
    if constexpr (requires { TRecord::StoredFields(); }) {
        const TTableRecordOf<TRecord>& Table = Record;
        CheckStoredLengths(Table, [&](const auto& Field, long double Value) {
            const auto Member = Field.template Member<long double>();
            Found.push_back(
                {Member != nullptr ? &(Table.*Member) : nullptr, Field.Column(), Field.Name(), Value});
        });
    }
    return Found;
}

// Sets each field of Record's table that Name names, by value name or by column, to its start
// value; false when none does.
template <class TRecord>
bool ResetFieldsNamed(TRecord& Record, std::string_view Name) {
    bool Found = false;
    if constexpr (requires { TRecord::StoredFields(); })
        for (const auto& Field : TRecord::StoredFields().Fields())
            if (Field.Name() == Name || (!Field.Column().empty() && Field.Column() == Name)) {
                Field.Reset(Record);
                Found = true;
            }
    return Found;
}

// The package list columns of a family's two records: all of them, and those that size its lands;
// their lengths by column or by address, for the readers that know a length by one of them; and
// the lookup of a field the checks name.
struct TFamilyColumns {
    std::vector<std::string> All;  // the package record's, then the footprint record's
    TLandColumns Land;
    // LengthOfColumn in the package record, then in the footprint record.
    std::optional<long double> (*LengthOf)(const TPackageDefinition&, const TFootprintDefinition&,
                                           std::string_view Column) = nullptr;
    // RefusesNegativeAt in either record.
    bool (*RefusesNegative)(const TPackageDefinition&, const TFootprintDefinition&,
                            const long double* Address) = nullptr;
    // The pair <X>min, <X>max of either record's table whose bounds lie at Min and Max, with what
    // its record's row gave of it; none for lengths that are no such pair.
    std::optional<TRecordPair> (*PairAt)(const TPackageDefinition&, const TFootprintDefinition&,
                                         const long double* Min, const long double* Max) = nullptr;
    // The field of the records (of the family's classes) that Name names, package record first.
    const void* (*FieldNamed)(const TPackageDefinition& Package, const TFootprintDefinition& Footprint,
                              std::string_view Name) = nullptr;
    // The length field of the records whose column is Column, package record first, and whether it
    // is the package record's; null for a column of no length field.
    std::pair<const long double*, bool> (*LengthFieldOfColumn)(const TPackageDefinition& Package,
                                                               const TFootprintDefinition& Footprint,
                                                               std::string_view Column) = nullptr;
    // UnplaceableLengthsOf the package record.
    std::vector<TRecordLength> (*UnplaceablePackageLengths)(const TPackageDefinition& Package) = nullptr;
    // A copy of both records, and what puts it back into them; empty for records of other classes
    // than the family's.
    std::function<void()> (*KeepRecords)(TPackageDefinition& Package,
                                         TFootprintDefinition& Footprint) = nullptr;
    // ResetFieldsNamed in both records; false when neither has such a field.
    bool (*ResetFieldToStartValue)(TPackageDefinition& Package, TFootprintDefinition& Footprint,
                                   std::string_view Name) = nullptr;
};

// Found once for each pair of records.
template <class TPackage, class TFootprint>
const TFamilyColumns& FamilyColumnsOf() {
    static const TFamilyColumns Columns = [] {
        TFamilyColumns Found;
        const std::vector<std::string> Package = ColumnNamesOf<TPackage>();
        const std::vector<std::string> Footprint = ColumnNamesOf<TFootprint>();
        Found.Land = FindLandColumns(Package, Footprint);
        Found.All = Package;
        Found.All.insert(Found.All.end(), Footprint.begin(), Footprint.end());
        Found.LengthOf = [](const TPackageDefinition& Pkg, const TFootprintDefinition& Fp,
                            std::string_view Column) {
            if (auto Length = LengthOfColumn(static_cast<const TPackage&>(Pkg), Column)) return Length;
            return LengthOfColumn(static_cast<const TFootprint&>(Fp), Column);
        };
        Found.RefusesNegative = [](const TPackageDefinition& Pkg, const TFootprintDefinition& Fp,
                                   const long double* Address) {
            return RefusesNegativeAt(static_cast<const TPackage&>(Pkg), Address) ||
                   RefusesNegativeAt(static_cast<const TFootprint&>(Fp), Address);
        };
        Found.PairAt = [](const TPackageDefinition& Pkg, const TFootprintDefinition& Fp,
                          const long double* Min, const long double* Max) {
            if (auto Pair = RecordPairAt(static_cast<const TPackage&>(Pkg), Min, Max)) return Pair;
            return RecordPairAt(static_cast<const TFootprint&>(Fp), Min, Max);
        };
        Found.FieldNamed = [](const TPackageDefinition& P, const TFootprintDefinition& F,
                              std::string_view Name) {
            const void* Field = RecordFieldNamed(static_cast<const TPackage&>(P), Name);
            return Field != nullptr ? Field : RecordFieldNamed(static_cast<const TFootprint&>(F), Name);
        };
        Found.LengthFieldOfColumn = [](const TPackageDefinition& P, const TFootprintDefinition& F,
                                       std::string_view Column) -> std::pair<const long double*, bool> {
            if (const long double* Field = LengthFieldOfColumn(static_cast<const TPackage&>(P), Column))
                return {Field, true};
            return {LengthFieldOfColumn(static_cast<const TFootprint&>(F), Column), false};
        };
        Found.UnplaceablePackageLengths = [](const TPackageDefinition& P) {
            return UnplaceableLengthsOf(static_cast<const TPackage&>(P));
        };
        Found.KeepRecords = [](TPackageDefinition& P, TFootprintDefinition& F) -> std::function<void()> {
            if (typeid(P) != typeid(TPackage) || typeid(F) != typeid(TFootprint)) return {};
            auto Package = std::make_shared<const TPackage>(static_cast<const TPackage&>(P));
            auto Footprint = std::make_shared<const TFootprint>(static_cast<const TFootprint&>(F));
            return [&P, &F, Package, Footprint] {
                static_cast<TPackage&>(P) = *Package;
                static_cast<TFootprint&>(F) = *Footprint;
            };
        };
        Found.ResetFieldToStartValue = [](TPackageDefinition& P, TFootprintDefinition& F,
                                          std::string_view Name) {
            const bool InPackage = ResetFieldsNamed(static_cast<TPackage&>(P), Name);
            return ResetFieldsNamed(static_cast<TFootprint&>(F), Name) || InPackage;
        };
        return Found;
    }();
    return Columns;
}

// A family's wizard pages are widgets in a library of their own, which the headless targets never
// link; the wizard installs each family's factory under the family's options prefix when it starts
// (families/common/pages/PageFactory.h makes one from the page classes).
class TFamilyPageFactory {
public:
    virtual ~TFamilyPageFactory() = default;
    // Page AIndex of AGen's list; null when the factory has no such page.
    virtual TFrame* CreatePage(TFamilyGeneratorBase& AGen, int32_t AIndex) = 0;
    virtual void FreePage(TFrame* AFrame) = 0;
    // The page's operations; false (nothing) for a frame of no page class of the factory.
    virtual bool GetState_Controls(TFrame* AFrame) = 0;
    virtual bool SetState_Controls(TFrame* AFrame) = 0;
    virtual void DrawModel(TFrame* AFrame) = 0;
    // Why the page's last GetState_Controls failed (the field and what is wrong with it, or the
    // values the calculation refused); empty when it did not, or for a frame of no page class.
    virtual std::string InvalidReason(TFrame* AFrame) = 0;
};

// The warning of a wizard page that does not read, with the reason below it when there is one.
inline constexpr const char* cInvalidPageText = "Invalid data on page, please review it...";
std::string InvalidPageMessage(std::string_view Reason);

// Not owned; null removes it. Generators already made keep the factory they were made with.
void SetFamilyPageFactory(const std::string& AFamily, TFamilyPageFactory* AFactory);
TFamilyPageFactory* FamilyPageFactory(const std::string& AFamily);

class TFamilyGeneratorBase : public TFootprintGenerator {
public:
    using TFootprintGenerator::TFootprintGenerator;
    // Frees the pages.
    ~TFamilyGeneratorBase() override;

    TFamilyGeneratorBase* AsFamilyGenerator() override { return this; }

    // True when the last calculation refused its input.
    bool CalculationRefused() const { return FCalculationRefused; }
    // The errors of the last calculation and of the drawing checks since, each once and in order
    // (the values refused and their rules, their fields as data): why it was refused or the
    // footprint cannot be drawn.
    const std::vector<TFieldText>& Refusals() const { return FRefusals; }
    // The records back at the family's start values (the drawing defaults included), the
    // package's values adopted, calculated; the refusals of the values they replace are kept for
    // the pages to tell.
    void ResetToStartValues();
    // Copies into the footprint record what it takes from the package record as it stands (the
    // lead count, the pitch, the height, the pins left out), as a row read or a package page does;
    // nothing here.
    virtual void AdoptPackageValues() {}
    // The refusals of the values the last ResetToStartValues replaced, until forgotten: the pages
    // say why the family starts from its start values until the user goes on.
    const std::vector<TFieldText>& ReplacedValuesRefusals() const { return FReplacedValuesRefusals; }
    void ForgetReplacedValues() { FReplacedValuesRefusals.clear(); }

    // The package list columns that give the family's 3D bodies their heights and sizes, named
    // where a body would stand upside down or have no size and the drawing names none of its own
    // (DrawBodiesOf): here those of the overall height and standoff that the records have
    // ("Amax", "A1min", "MaxHeight", "StandoffHeight" ...).
    virtual std::vector<std::string> BodyColumns() const;
    // The package list columns of the family's records, and those that size and place its lands,
    // named when the drawn lands are refused; none here.
    virtual const TFamilyColumns& FamilyColumns() const;
    // The columns that size and place the family's lands, and its courtyard, named when the drawn
    // lands are refused or warned (each as the row gave it): FamilyColumns().Land here, found by
    // the columns' names. A family whose lands are calculated from body columns (a terminal length,
    // a body width that places the lands) adds them.
    virtual TLandColumns LandColumns() const { return FamilyColumns().Land; }
    // Those to name for Fault, two lands that overlap or a land past the courtyard: LandColumns
    // here. A family whose lands of one kind are sized by fewer of them (two leads side by side by
    // the pitch and their width) names those alone.
    virtual TLandColumns LandColumnsOf(const TLandFault& /*Fault*/) const { return LandColumns(); }
    // The length the family's records hold for a package list column (a calculated land value
    // such as "X"); none for a column of no length field.
    std::optional<long double> ColumnLength(std::string_view Column) const;
    // The length at Field, a member of one of the family's records, is one a page refuses below
    // zero (TStoredField::RefusesNegative); false for any other.
    bool RefusesNegativeLength(const long double* Field) const;

    // The tests of the family's chain that give a value of 0 or less, or a pair, a meaning of its
    // own (TChainTest), for the column reference; none here.
    virtual std::vector<TChainTestText> ChainTests() const { return {}; }
    // Every pair the family reads, how, and why, for the column reference and for the chain, which
    // compares those listed as compared as it starts; none here. A test holds the list to the
    // footprints the family writes with each pair turned round.
    virtual std::vector<TPairReading> PairReadings() const { return {}; }
    // The pairs the last chain compared (Range), by their columns, each once, in the order first
    // read.
    const std::vector<std::pair<std::string_view, std::string_view>>& ComparedPairs() const {
        return FComparedPairs;
    }
    // The pages note each record field they bind as they bind it, by reference or through a getter
    // and a setter, shown or hidden, and forget them with the pages (FreePages). Of values no row
    // gave, a pair is compared only where the pages bind both its bounds: a bound no page binds
    // keeps its stored value, and never holds a typed one.
    void NotePageField(const void* Field);
    // A page binds the record field at Field.
    bool PagesBind(const void* Field) const;
    // The pages bind both bounds of the pair at Min and Max, or the generator has no pages.
    bool PagesBindPair(const void* Min, const void* Max) const {
        return FPageFactory == nullptr || (PagesBind(Min) && PagesBind(Max));
    }
    // The pairs the last chain read either way round (Unordered), the same way.
    const std::vector<std::pair<std::string_view, std::string_view>>& UnorderedPairs() const {
        return FUnorderedPairs;
    }

    // Set by the value checks of the package record: the package values are implausible (a
    // minimum above its maximum ...). The chain still runs, so that its own checks still speak,
    // and is refused all the same.
    void SetImplausibleInput(bool Value) { FImplausibleInput = Value; }
    // So are the pairs this chain read together that are no ranges (Range).
    bool ImplausibleInput() const { return FImplausibleInput || FRangeFault; }
    // A value the checks refused by Name (its value name or its column) in the last calculation, or
    // in the drawing checks since: the records' fields of that name are what to put back.
    void NoteRefused(std::string_view Name);
    // What the checks accept of the count Name (its value name or its column, as they name it when
    // they refuse it), as they last checked it: "a whole number from 1 to 200 is accepted". Noted
    // only for the pages, which tell it of a count typed too large to read (NotesAcceptedCounts).
    bool NotesAcceptedCounts() const { return FPageFactory != nullptr && !FCheckingLands; }
    void NoteAcceptedCount(std::string_view Name, std::string Accepted);
    // Each count noted, with what it accepts.
    const std::vector<std::pair<std::string, std::string>>& AcceptedCounts() const { return FAcceptedCounts; }
    // Runs Draw as a check of the lands of the footprint that refused values would make, so that
    // what the drawing would refuse besides (lands that overlap) is told with them: when the last
    // chain was refused for implausible package values alone, the footprint of the records as they
    // are; when it was refused for values of its own checks, the footprint of the records with
    // each refused value back at its start value, calculated afresh, where that chain is refused
    // for implausible values alone or not at all. The records and what the last chain found are
    // put back afterwards, also when Draw raises. False, Draw not run, when no such footprint is
    // drawn. While Draw runs the generator is CheckingLands.
    bool CheckLandsDespiteRefusal(const std::function<void()>& Draw);
    // A check of the lands is drawing: the drawing leaves out the STEP model, and what the
    // generator reports reaches neither its message list nor its refusals.
    bool CheckingLands() const { return FCheckingLands; }
    // What a drawing reported after its checks (RequireDrawableValues) is no refusal of the
    // values: forgotten once the drawing ends, so that the next chain does not take it for its own.
    void ForgetDrawingMessages();
    // A length of the package record that the last chain left beyond what the host can place: a
    // value it calculated from input that may be mended since. The next chain checks it only once
    // it has calculated it again, at its end; only what the user or a row gave holds a chain at
    // its start.
    bool LeftUnplaceable(const long double* Field) const;

    // The page of the frame's class runs its operation; a frame of none of the family's page
    // classes gives false (nothing).
    bool GetState_FrameControls(TFrame* AFrame) override;
    bool SetState_FrameControls(TFrame* AFrame) override;
    void Frame_DrawModel(TFrame* AFrame) override;
    // Why the frame's last GetState_FrameControls failed; empty when it did not.
    std::string FrameInvalidReason(TFrame* AFrame);

protected:
    // Reports every land value the drawing cannot use; true when there is none. Run at the end of
    // every chain and again before drawing.
    virtual bool CheckLandValues() = 0;

    // The start of a chain: false, marking the calculation refused, when the package values were
    // refused; the chain then changes nothing. Implausible package values mark the calculation
    // refused and answer true: the chain runs on for its own checks. The pairs listed as compared
    // (PairReadings) are compared here (Range), wherever the chain goes next.
    bool StartChain(bool PackageValuesPassed);
    // The end of a chain: the calculation is refused when the land values are, the pin list
    // leaves out every pin, or the package values were implausible.
    void FinishChain();
    // The chain reads the pair <X>min, <X>max at Min and Max (fields of the family's records) where
    // the order of its bounds changes what is drawn: one bound read on its own beside the pair's
    // tolerance (SOIC's outer land span from Hmin), or one set against the other. This is where a
    // pair is compared, and the only place: the first read of a pair in a chain refuses a bound
    // the row gave below zero and a minimum above its maximum, naming the row's columns, and the
    // chain is refused at its end. Lengths that are no pair of the records' tables are answered
    // unchecked. On the pages a pair one of whose bounds no page shows is read as Unordered.
    TLengthRange Range(const long double& Min, const long double& Max);
    // The chain reads the pair only as its mean, or as a tolerance that only a root-sum-square
    // takes: either order makes the same footprint, so the pair is not compared. A bound the row
    // gave below zero is still no size, and refused, naming it.
    TLengthRange Unordered(const long double& Min, const long double& Max);
    // Raises EFootprintOutputError, drawing nothing, when the last calculation was refused or the
    // land values or pin list cannot be drawn now (the records may have changed since the chain ran).
    void RequireDrawableValues();

    // Each page's caption (CaptionPrefix, a blank, the table's caption; no blank without a prefix)
    // and instructions, in page order.
    void SetFrameTexts(std::span<const TPageText> Texts, std::string_view CaptionPrefix = {});
    // Creates the page of every entry of FFrames with the factory installed for AFamily, in page
    // order; none without one. Call it last in the family's constructor: the first page's
    // constructor runs the chain.
    void CreatePages(const std::string& AFamily);
    // What a family's constructor does last: the footprint name's prefix from the options prefix,
    // one page entry for each of Texts (with its caption after CaptionPrefix when CreateFrames), the
    // Placeholder name until the first calculation names the footprint, and the pages (CreatePages
    // with AFamily when CreateFrames).
    void SetUpPages(std::span<const TPageText> Texts, std::string_view CaptionPrefix,
                    const std::string& Placeholder, const std::string& AFamily, bool CreateFrames);
    // Frees the pages; the destructor does it too. A family whose destructor stores its records
    // calls it first, so that no page outlives what it shows.
    void FreePages();

    void MessageReported(TMessageType AType, const TFieldText& AMessage) override;

    bool FCalculationRefused = false;
    bool FImplausibleInput = false;

private:
    bool FRangeFault = false;  // in this chain
    // Compares the pairs listed as compared, but where their own test gives them a meaning of
    // their own.
    void CompareListedPairs();
    // What a chain leaves for the pages and the next chain: CheckLandsDespiteRefusal puts it back
    // after a trial chain.
    struct TChainState {
        bool CalculationRefused = false;
        bool ImplausibleInput = false;
        bool RefusedForImplausibleInputAlone = false;
        bool RangeFault = false;
        std::vector<std::pair<std::string_view, std::string_view>> ComparedPairs, UnorderedPairs;
        std::vector<const long double*> ComparedAt, SignCheckedAt;
        std::vector<TFieldText> Refusals;
        std::vector<std::string> RefusedNames;
        std::vector<const long double*> LeftUnplaceable;
    };
    TChainState ChainState() const;
    void SetChainState(TChainState State);
    // The lengths the last chain left unplaceable, calculated again by this one, refused when they
    // still are; then what this chain leaves so. True when none is refused.
    bool CheckLengthsLeftUnplaceable();

    bool FRefusedForImplausibleInputAlone = false;
    bool FCheckingLands = false;
    // The errors reported since the last take become the refusals: in place of the earlier ones
    // when a chain ended, beside them after a drawing's checks.
    void TakeReported(bool AChainEnded);

    TFamilyPageFactory* FPageFactory = nullptr;
    std::vector<const void*> FPageFields;  // NotePageField's
    std::vector<TFieldText> FRefusals;
    std::vector<TFieldText> FReported;  // since the last take
    std::vector<std::string> FRefusedNames;
    std::vector<std::string> FReportedNames;  // since the last take
    std::vector<std::pair<std::string, std::string>> FAcceptedCounts;
    std::vector<const long double*> FLeftUnplaceable;
    std::vector<TFieldText> FReplacedValuesRefusals;
    std::vector<std::pair<std::string_view, std::string_view>> FComparedPairs, FUnorderedPairs;
    std::vector<const long double*> FComparedAt;     // the minimums' addresses of FComparedPairs
    std::vector<const long double*> FSignCheckedAt;  // of the pairs whose bounds' signs were checked
    // Lengths read together that FirstRead found to be no pair, the first few, in place: a chain
    // reads some of them many times, and a batch makes a generator for every row.
    std::array<std::pair<const long double*, const long double*>, 4> FNoPairs{};
    size_t FNoPairCount = 0;
    // The pair at Min and Max of the records' tables, noted in At by the address of Min (and in
    // Pairs, if any); none when it is no pair. For a pair that At does not hold yet: the callers
    // have looked.
    std::optional<TRecordPair> FirstRead(const long double& Min, const long double& Max,
                                         std::vector<const long double*>& At,
                                         std::vector<std::pair<std::string_view, std::string_view>>* Pairs);
};

// TFamilyGeneratorBase with the family's two records, created here, and answered as their own
// classes.
template <class TPackage, class TFootprint>
class TFamilyGenerator : public TFamilyGeneratorBase {
public:
    TFamilyGenerator(const std::string& ADefsPrefix, const host::HostRef<host::IExternalForm>& AModelPainter,
                     TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
        : TFamilyGeneratorBase(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                               NewRecord<TPackage>(AStoreMode), NewRecord<TFootprint>(AStoreMode), AStoreMode,
                               AStoreMode == eStoreMode_Batch) {}

    TPackage* PackageDef() const override { return static_cast<TPackage*>(FPackageDef.get()); }
    TFootprint* FootprintDef() const override { return static_cast<TFootprint*>(FFootprintDef.get()); }
    const TFamilyColumns& FamilyColumns() const override { return FamilyColumnsOf<TPackage, TFootprint>(); }

private:
    // A batch generator's records start as copies (a generator is made for every row).
    template <class TRecord>
    static std::unique_ptr<TRecord> NewRecord(TStoreMode AStoreMode) {
        return AStoreMode == eStoreMode_Batch ? NewBatchStartRecord<TRecord>() : std::make_unique<TRecord>();
    }
};

}  // namespace tessaly
