// The lead-count variants that the small-outline transistor families share (SOT23 and its flat-lead
// form SOTFL): the footprint record's CompSubType indexes this table. Also the fields the two store
// alike, the silkscreen step they compute alike from their variant, and the batch row's lead count
// and 3-lead pin order.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/controllers/BatchRow.h"
#include "core/Definitions_BaseTypes.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"

namespace tessaly {

inline constexpr std::array<int32_t, 5> cSOTVariantLeadCounts = {3, 5, 6, 4, 8};

// The variant of a lead count; none for a count without a variant.
inline std::optional<int32_t> SOTSubTypeOfLeadCount(int32_t LeadCount) {
    for (size_t SubType = 0; SubType < cSOTVariantLeadCounts.size(); ++SubType)
        if (cSOTVariantLeadCounts[SubType] == LeadCount) return static_cast<int32_t>(SubType);
    return std::nullopt;
}

// What the variants take, said: as a lead count, and as a variant.
inline constexpr std::string_view cSOTLeadCountsAccepted = "only 3, 4, 5, 6 or 8 is accepted";
inline constexpr std::string_view cSOTVariantsAccepted = "a variant of 3, 4, 5, 6 or 8 leads is accepted";

// The lead count of a variant; none for an unknown variant.
inline std::optional<int32_t> SOTLeadCountOfSubType(int32_t SubType) {
    if (SubType < 0 || SubType >= static_cast<int32_t>(cSOTVariantLeadCounts.size())) return std::nullopt;
    return cSOTVariantLeadCounts[static_cast<size_t>(SubType)];
}

// The package record's fields: Head, then what the two store alike after the pitch (the 3-lead
// variant's pad designators, the tolerances and fillet goals with their start values, the component
// tolerances CE, CS, CB without a column), then Tail. The record names PinNumbers, CE, CS and CB.
template <class R>
std::vector<TStoredField<R>> WithSOTGoalFields(std::vector<TStoredField<R>> Head,
                                               std::initializer_list<TStoredField<R>> Tail) {
    using B = TPackageDefinition;
    Head.insert(Head.end(), {
                                StoredArrayElementField("PinANumber", &R::PinNumbers, 0, 1),
                                StoredArrayElementField("PinBNumber", &R::PinNumbers, 1, 2),
                                StoredArrayElementField("PinCNumber", &R::PinNumbers, 2, 3),
                                {"F", &B::F, 0.1L},
                                {"P", &B::P, 0.1L},
                                {"JTmin", &B::JTmin, 0.38L},
                                {"JHmin", &B::JHmin, 0.34L},
                                {"JSmin", &B::JSmin, 0.03L},
                                TStoredField<R>{"CE", &R::CE, 0.3L}.WithColumn(""),
                                TStoredField<R>{"CS", &R::CS, 0.37L}.WithColumn(""),
                                TStoredField<R>{"CB", &R::CB, 0.1L}.WithColumn(""),
                            });
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

// The footprint record's fields before the switches (WithFootprintSwitchFields): the pad count, the
// lands, Pref, AfterPref, the outlines and the height, each with the start value of a plausible
// pattern that the chain recomputes, and the variant (an unknown one read back is the 3-lead one).
// Only the lands, the courtyard excess and the outlines have columns.
template <class R>
std::vector<TStoredField<R>> SOTVariantFootprintFields(std::initializer_list<TStoredField<R>> AfterPref) {
    using F = TStoredField<R>;
    std::vector<F> Fields = {
        F{"PinCount", &R::Nref, 3}.WithColumn(""),
        {"Z", &R::Zmax, 8.2L},
        {"G", &R::Gmin, 3.4L},
        {"X", &R::Xmax, 1.0L},
        {"Y", &R::Yref, 2.4L},
        {"C", &R::Cref, 5.8L},
        F{"Pref", &R::Pref, 2.3L}.WithColumn(""),
    };
    Fields.insert(Fields.end(), AfterPref.begin(), AfterPref.end());
    Fields = WithSmallPatternOutlineFields(std::move(Fields));
    constexpr int32_t cLastVariant = static_cast<int32_t>(cSOTVariantLeadCounts.size()) - 1;
    Fields.push_back(F{"CompSubType", &R::CompSubType, 0, 0, cLastVariant}.WithColumn(""));
    return Fields;
}

// R1 x R2, the silkscreen. The 3-lead variant: two strokes inward from the body's right edge, above
// and below the single right pad. The others: a rectangle between the pad columns, none (R1 = 0)
// where they stand too close. Not while the step is off or the outline was given.
inline void Calc_SOTSilkscreenValues(TFootprintDefinition& Fp, bool ThreeLeads, long double Gmin,
                                     long double BodyWidthMax, long double BodyLengthMax) {
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    if (ThreeLeads) {
        Fp.R1ref = RoundToGrid((Gmin + BodyWidthMax) / 2, 0.1L) - 0.4L;
        Fp.R2ref = RoundToGrid(BodyLengthMax, 0.1L);
        return;
    }
    if (Gmin <= 0.6L)
        Fp.R1ref = 0;
    else if (Gmin < 0.81L)
        Fp.R1ref = RoundToGrid(Gmin - 0.6L, 0.1L);
    else
        Fp.R1ref = RoundToGrid(Gmin - 0.8L, 0.1L);
    if (std::fabs(Fp.R1ref) > 1e-16L) Fp.R2ref = RoundToGrid(BodyLengthMax, 0.1L);
}

// The row's "PinCount" (required) into LeadCount (0 when missing or bad) and its variant. None, with
// the error "Field "PinCount" is <n>. It must be 3, 4, 5, 6 or 8", for a count without a variant:
// the row then stops.
inline std::optional<int32_t> ReadSOTLeadCount(TBatchRow& Row, int32_t& LeadCount) {
    LeadCount = 0;
    Row.Integer("PinCount", LeadCount);
    const std::optional<int32_t> SubType = SOTSubTypeOfLeadCount(LeadCount);
    if (!SubType) Row.Error("Field \"PinCount\" is " + IntToStr(LeadCount) + ". It must be 3, 4, 5, 6 or 8");
    return SubType;
}

// The 3-lead variant's pad designators (top left, bottom left, right) from the row's "PinOrder"
// (required), with the pin-order rule and messages of every family. A blank order is WhenBlank,
// or, without one, refused with what it takes (BlankPinOrderText). False, with the error, when the
// row must stop.
inline bool ReadThreeLeadPinOrder(TBatchRow& Row, std::array<int32_t, 3>& PinNumbers, const char* WhenBlank) {
    std::string PinOrder;
    Row.Text("PinOrder", PinOrder);
    if (Trim(PinOrder).empty()) {
        if (WhenBlank == nullptr) {
            Row.Error(BlankPinOrderText(static_cast<int32_t>(PinNumbers.size())));
            return false;
        }
        PinOrder = WhenBlank;
    }
    TFootprintDefinition Parsed;
    std::string Message;
    if (!Parsed.SetPinOrder(PinOrder, static_cast<int32_t>(PinNumbers.size()), Message)) {
        Row.Error(Message);
        return false;
    }
    for (size_t I = 0; I < PinNumbers.size(); ++I) PinNumbers[I] = Parsed.PinNumbers()[I];
    return true;
}

}  // namespace tessaly
