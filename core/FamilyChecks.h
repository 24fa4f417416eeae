// The input checks that every family's calculation chain makes before it draws: the refusal text
// and the test that a length can be placed by the host at all.
#pragma once

#include <string>
#include <variant>

#include "core/Definitions_BaseTypes.h"
#include "core/base/NumberText.h"

namespace tessaly {

// "Invalid quantity <Value> in field <Field>", the text of a refused value (code 0).
std::string InvalidQuantity(const std::string& Value, const std::string& Field);

// A length (mm) the host can place: finite and within the 32-bit coordinate range.
bool IsHostLength(long double Value);

// A positive length the host can place: a pad size or a pitch.
inline bool IsDrawableSize(long double Value) { return Value > 0 && IsHostLength(Value); }

// Calls Refuse(value text, field name) for every length field of the record's table that the host
// cannot place.
template <class TRecord, class TRefuse>
void CheckStoredLengths(const TRecord& Record, TRefuse&& Refuse) {
    for (const auto& Field : TRecord::StoredFields().Fields()) {
        if (Field.Type() != eStoredType_Double) continue;
        const long double Value = std::get<long double>(Field.Get(Record));
        if (!IsHostLength(Value)) Refuse(FloatToStr(Value), Field.Name());
    }
}

}  // namespace tessaly
