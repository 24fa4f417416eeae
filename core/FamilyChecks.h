// The input checks that every family's calculation chain makes before it draws: the refusal text,
// the test that a length can be placed by the host at all, and TValueChecks, the one collector of
// refused values that every family reports through.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "core/Definitions_BaseTypes.h"
#include "core/base/NumberText.h"

namespace tessaly {

class TFootprintGenerator;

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

// Collects the values one check of a family refuses. Each refusal goes to the generator's linked
// message list as "Invalid quantity <value> in field <name>" (code 0), in the order of the checks;
// Passed() is false once anything was refused. Every check answers whether its value passed.
//
//     TValueChecks Checks(*this);
//     Checks.PackageRecord(Pkg);
//     Checks.PinCount(Pkg.Nref, 1, cMaxSOICPinCount);
//     Checks.Positive(Pkg.Pitch, "Pitch");
//     Checks.DensityLevel(Pkg.DensityLevel);
//     return Checks.Passed();
//
// The checks that every family shares live here and nowhere else, so that a check added here
// reaches every family at once. Where the plausibility checks of the package values belong:
//  - a minimum above its maximum, for every min/max pair of the record's field table, and a size
//    the drawing needs positive that is zero or negative: in PackageRecord, which every family
//    runs first on its package record;
//  - a pin count that a dual-row family cannot place on two equal rows: in PinCount.
class TValueChecks {
public:
    explicit TValueChecks(TFootprintGenerator& Generator) : FGenerator(Generator) {}

    bool Passed() const { return FPassed; }

    // Refuses a value without a test of its own.
    void Refuse(const std::string& ValueText, const std::string& Field);
    void Refuse(long double Value, const std::string& Field) { Refuse(FloatToStr(Value), Field); }
    void Refuse(int32_t Value, const std::string& Field) { Refuse(IntToStr(Value), Field); }

    // The checks every package record gets, in the order of its field table: today, each stored
    // length the host can place.
    template <class TRecord>
    bool PackageRecord(const TRecord& Record) {
        bool Result = true;
        CheckStoredLengths(Record, [&](const std::string& Value, const std::string& Field) {
            Refuse(Value, Field);
            Result = false;
        });
        return Result;
    }

    // A pin count in Min..Max ("PinCount").
    bool PinCount(int32_t Count, int32_t Min, int32_t Max, const std::string& Field = "PinCount");
    // A level in 0..2.
    bool DensityLevel(int32_t Level, const std::string& Field = "DensityLevel");
    // More than zero (NaN is not).
    bool Positive(long double Value, const std::string& Field);
    // A length the host can place.
    bool HostLength(long double Value, const std::string& Field);
    // Each (field, value) a length the host can place.
    bool HostLengths(std::initializer_list<std::pair<const char*, long double>> Lengths);
    // A positive length the host can place: a pad size, a pitch.
    bool DrawableSize(long double Value, const std::string& Field);

private:
    template <class TText>
    bool Check(bool Ok, TText&& ValueText, const std::string& Field);

    TFootprintGenerator& FGenerator;
    bool FPassed = true;
};

}  // namespace tessaly
