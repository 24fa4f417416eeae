// How the through-hole families' controllers read a package row: a table of columns, each with
// whether this row needs it, read in order into the record's fields of the same column; the values
// that decide a package's kind, read before anything else and without messages. The land values
// that replace calculations are TLandOverride groups (BatchRow.h).
//
// Their records are batch only: the field table of each record (StoredFields) names the columns
// the batch reads, and nothing of it is ever stored (the records keep the base's empty options-store
// export and import).
//
//     ReadColumns(Row, Pkg, {{"Emin", false},
//                            {"Emax", !Row.AllExist({"B", "R2"})},
//                            {"B1min", false, true}, {"B1max", false}});   // given together
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/controllers/BatchRow.h"
#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// A column of the row and whether this row needs it; WithNext, one a row gives together with the
// next rule's column (the two bounds of a pair): where it gives one, the other is needed too.
// NeededFor: the column the row gives that makes this one needed (a column that sets the package's
// kind among them), where that is the only reason; empty where the row needs it whatever it gives.
// NeededAlsoFor: a second such column, where the two together make it needed (a flat package of
// two rows). StandIns: the groups of columns that each make this one unneeded; a Required column
// with them is needed only where the row gives none of them whole ("L1min" unless "StandoffHeight",
// or "Amin" with "Dmax").
struct TColumnRule {
    std::string_view Column;
    bool Required;
    bool WithNext = false;
    std::string_view NeededFor = {};
    std::string_view NeededAlsoFor = {};
    std::span<const TStandIn> StandIns = {};
};

// Each column in order into its field of Record, each read counted: a required column missing from
// the row fails it ("Field ... not found", code 1), a value that is no number fails it whether
// required or not (code 0), and a missing column that is not required leaves its field alone. Of
// two columns read together (WithNext), one the row gives makes the other needed: missing, and not
// required anyway, it fails the row with why ("B1max is given, so B1min is needed", code 1); so
// does a required column missing that the row needs only for another it gives (NeededFor). Those
// are told last, one message for each column that needs some ("Pmin is given, so Pmax, Qmin and
// Qmax are needed"), then each required column missing that others could stand in for (StandIns:
// "Field "Dmax", "D" or "Smax" must be given"). All are read even after one fails, so the report names
// every bad column of the row.
template <class TRecord>
bool ReadColumns(TBatchRow& Row, TRecord& Record, std::initializer_list<TColumnRule> Rules) {
    bool Result = true;
    // The columns needed for others, by those columns, in the order first needed.
    using TGivens = std::pair<std::string_view, std::string_view>;
    std::vector<std::pair<TGivens, std::vector<std::string_view>>> Needed;
    const auto Need = [&](TGivens Given, std::string_view Column) {
        auto Found = std::find_if(Needed.begin(), Needed.end(),
                                  [&](const auto& Entry) { return Entry.first == Given; });
        if (Found == Needed.end()) Found = Needed.insert(Needed.end(), {Given, {}});
        Found->second.push_back(Column);
    };
    std::vector<const TColumnRule*> Unreplaced;
    const auto ReadRule = [&](const TColumnRule& Rule) {
        if (Rule.Required && !Rule.StandIns.empty() && !Row.Exists(Rule.Column)) {
            Row.Read(Record, Rule.Column, false);
            if (!Row.AnyGiven(Rule.StandIns)) Unreplaced.push_back(&Rule);
            return;
        }
        if (Rule.NeededFor.empty() || !Rule.Required || Row.Exists(Rule.Column)) {
            Result = Row.Read(Record, Rule.Column, Rule.Required) && Result;
            return;
        }
        Row.Read(Record, Rule.Column, false);
        // A column that is both cues (Q2min sets both a flat package and one of two rows) is told once.
        Need({Rule.NeededFor, Rule.NeededAlsoFor == Rule.NeededFor ? std::string_view{} : Rule.NeededAlsoFor},
             Rule.Column);
    };
    for (auto Rule = Rules.begin(); Rule != Rules.end(); ++Rule) {
        ReadRule(*Rule);
        const auto Next = Rule + 1;
        if (!Rule->WithNext || Next == Rules.end()) continue;
        ReadRule(*Next);
        const bool First = Row.Exists(Rule->Column), Second = Row.Exists(Next->Column);
        if (First && !Second && !Next->Required)
            Need({Rule->Column, {}}, Next->Column);
        else if (Second && !First && !Rule->Required)
            Need({Next->Column, {}}, Rule->Column);
        ++Rule;
    }
    for (const auto& [Given, Missing] : Needed) {
        Row.NeededBecauseGiven(Given.first, Given.second, Missing);
        Result = false;
    }
    for (const TColumnRule* Rule : Unreplaced) {
        Row.NeitherGiven(Rule->Column, Rule->StandIns);
        Result = false;
    }
    return Result;
}

// Reads Column into its field of Record where the row gives it; where it does not, the row fails
// with why: "C1 is given, so C is needed" (Given the column that needs it).
template <class TRecord>
bool ReadNeededColumn(TBatchRow& Row, TRecord& Record, std::string_view Column, std::string_view Given) {
    if (Row.Exists(Column)) return Row.Read(Record, Column);
    Row.Read(Record, Column, false);
    const std::string_view Missing[] = {Column};
    Row.NeededBecauseGiven(Given, Missing);
    return false;
}

// The row's number in Column without a message: 0 when the column is missing or is no number. The
// values that decide a package's kind are read so before anything else; a bad one is reported by
// its ordinary read.
long double PeekNumber(const TBatchRow& Row, std::string_view Column);
// The same for an integer.
int32_t PeekInteger(const TBatchRow& Row, std::string_view Column);
// True when any of Columns holds a number greater than 0.
bool AnyPositive(const TBatchRow& Row, std::initializer_list<std::string_view> Columns);
// The first of Columns that holds a number greater than 0; empty when none does.
std::string_view FirstPositive(const TBatchRow& Row, std::initializer_list<std::string_view> Columns);
// The first of Columns the row gives; empty when it gives none.
std::string_view FirstGiven(const TBatchRow& Row, std::initializer_list<std::string_view> Columns);

// ---- The land values a row gives ----
//
// A through-hole footprint record stores, in this order, the heights and the drill (MaxHeight,
// StandoffHeight, DrillSize), the family's own land values, and the outlines every family reads
// alike (CYExcess, V1, V2, R1, R2, A, B); its flags MaxHeightGiven, StandoffHeightGiven and
// DrillSizeGiven keep a given height or drill. The controller reads the override groups in the same
// order.

// How a family reads the silkscreen outline's columns "R1", "R2".
enum TSilkscreenColumns {
    eSilkscreen_Given,        // a given outline replaces the calculated one
    eSilkscreen_FollowsBody,  // read only: the outline follows the body (CAN, CAN-FM, PCY)
};

// Lands, the outlines' fields (CYExcess, V1, V2, R1, R2, A, B), then Tail: the table of a record
// without heights of its own (DIP).
template <class TFootprint>
std::vector<TStoredField<TFootprint>> WithOutlineFields(
    std::vector<TStoredField<TFootprint>> Lands, TSilkscreenColumns Silkscreen = eSilkscreen_Given,
    std::initializer_list<TStoredField<TFootprint>> Tail = {}) {
    using B = TFootprintDefinition;
    using F = TStoredField<TFootprint>;
    const bool FollowsBody = Silkscreen == eSilkscreen_FollowsBody;
    Lands.insert(
        Lands.end(),
        {
            {"CYExcess", &B::CYExcess, 0.0L},
            {"V1", &B::V1ref, 0.0L},
            {"V2", &B::V2ref, 0.0L},
            F{"R1", &B::R1ref, 0.0L}.Means(
                FollowsBody ? "Silkscreen outline width; with R2 (read only: the outline follows the body)"
                            : ""),
            F{"R2", &B::R2ref, 0.0L}.Means(
                FollowsBody ? "Silkscreen outline length; with R1 (read only: the outline follows the body)"
                            : ""),
            {"A", &B::Aref, 0.0L},
            {"B", &B::Bref, 0.0L},
        });
    Lands.insert(Lands.end(), Tail.begin(), Tail.end());
    return Lands;
}

// The field table's fields: the heights and the drill, Lands, the outlines, then Tail.
template <class TFootprint>
std::vector<TStoredField<TFootprint>> ThroughHoleFootprintFields(
    std::initializer_list<TStoredField<TFootprint>> Lands, TSilkscreenColumns Silkscreen = eSilkscreen_Given,
    std::initializer_list<TStoredField<TFootprint>> Tail = {}) {
    using R = TFootprint;
    using B = TFootprintDefinition;
    std::vector<TStoredField<R>> Fields = {
        {"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 0.0L},
        {"StandoffHeight", &B::StandoffHeight, &B::SetStandoffHeight, 0.0L},
        {"DrillSize", &R::DrillSize, 0.0L},
    };
    Fields.insert(Fields.end(), Lands.begin(), Lands.end());
    return WithOutlineFields<R>(std::move(Fields), Silkscreen, Tail);
}

// The override groups of the heights and the drill (MaxHeight; StandoffHeight; DrillSize), then
// Lands.
template <class TFootprint>
std::vector<TLandOverride<TFootprint>> HeightAndDrillOverrides(
    std::initializer_list<TLandOverride<TFootprint>> Lands) {
    using R = TFootprint;
    std::vector<TLandOverride<R>> Groups = {{{"MaxHeight"}, {&R::MaxHeightGiven}},
                                            {{"StandoffHeight"}, {&R::StandoffHeightGiven}},
                                            {{"DrillSize"}, {&R::DrillSizeGiven}}};
    Groups.insert(Groups.end(), Lands.begin(), Lands.end());
    return Groups;
}

// Lands, then the outlines' override groups: CYExcess; V1, V2; R1, R2; A, B.
template <class TFootprint>
std::vector<TLandOverride<TFootprint>> WithOutlineOverrides(std::vector<TLandOverride<TFootprint>> Lands) {
    using B = TFootprintDefinition;
    Lands.insert(Lands.end(), {{{"CYExcess"}, {&B::CYExcessGiven}},
                               {{"V1", "V2"}, {&B::CourtyardGiven}},
                               {{"R1", "R2"}, {&B::SilkscreenGiven}},
                               {{"A", "B"}, {&B::AssemblyGiven}}});
    return Lands;
}

// The heights and the drill, Lands, then the outlines: the whole list of a family that reads its
// land values in one go.
template <class TFootprint>
std::vector<TLandOverride<TFootprint>> ThroughHoleLandOverrides(
    std::initializer_list<TLandOverride<TFootprint>> Lands) {
    return WithOutlineOverrides(HeightAndDrillOverrides(Lands));
}

}  // namespace tessaly
