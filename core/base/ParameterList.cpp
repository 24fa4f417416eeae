/*
 * Turns parameter text of the form name=value|name=value into a list of trimmed TParameter pairs,
 * and writes the list back with every bar inside a value doubled. Typed getters find the first
 * pair of a name and convert its value text through the NumberText parsers. GetParameterFromString
 * keeps one list and the text it last parsed, so repeated reads of the same text parse it once.
 * SetParameterInString parses into a local list, changes or appends one pair and rewrites the
 * whole text.
 */
#include "core/base/ParameterList.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "core/base/NumberText.h"
#include "core/base/ParameterListInternal.h"

namespace tessaly {

namespace {

// The list behind GetParameterFromString and the text it was filled from: made on first use and
// freed by the unload step. Unguarded, as every caller runs on the host's user-interface thread.
struct TParameterCache {
    // Made on the first GetParameterFromString call, not by Cache().
    std::unique_ptr<TParameterList> List;
    // The text last parsed into List; a different text triggers a refill.
    std::string Text;
    // Counts refills since the cache was made; it restarts at 0 after FinalizeParameterCache.
    int ParseCount = 0;
};

// Allocated by Cache() and deleted by FinalizeParameterCache; a later Cache() call makes a fresh
// one.
TParameterCache* gCache = nullptr;

TParameterCache& Cache() {
    if (gCache == nullptr) gCache = new TParameterCache();
    return *gCache;
}

// Doubles each bar, so "a|b" becomes "a||b", which SetState reads back as the single bar of "a|b".
std::string EscapeValue(const std::string& Value) {
    std::string Result;
    Result.reserve(Value.size());
    for (char Ch : Value) {
        Result += Ch;
        if (Ch == '|') Result += '|';
    }
    return Result;
}

// The 32-bit integer of the whole value, for the getters that keep only some of its bits.
bool ValueAsInt32(const TParameterList& List, const std::string& Name, int32_t& Value) {
    // Answers false both for a missing name and for text ParseInt32 refuses; Value is written only
    // on success.
    TParameter* Parameter = List.GetState_ParameterByName(Name);
    if (Parameter == nullptr) return false;
    std::optional<int32_t> Number = ParseInt32(Parameter->Value());
    if (!Number) return false;
    Value = *Number;
    return true;
}

}  // namespace

// Both parts are trimmed, so the single blank GetState writes for an empty value reads back as "",
// and outer blanks of any value are lost.
TParameter::TParameter(const std::string& AName, const std::string& AValue)
    : FName(Trim(AName)), FValue(Trim(AValue)) {}

void TParameter::SetName(const std::string& AName) { FName = Trim(AName); }

void TParameter::SetValue(const std::string& AValue) { FValue = Trim(AValue); }

// One pass with two modes: up to the first "=" of a pair characters belong to the name; after it
// everything but a bar belongs to the value, so "A=x=y" gives A the value "x=y".
void TParameterList::SetState(const std::string& S) {
    ClearAllParameters();
    bool ValueMode = false;
    size_t PairStart = 0;
    std::string Name;
    std::string Value;
    for (size_t Position = 0; Position < S.size(); ++Position) {
        const char Ch = S[Position];
        if (!ValueMode) {
            if (Ch == '=') {
                Name = S.substr(PairStart, Position - PairStart);
                Value.clear();
                ValueMode = true;
            } else if (Ch == '|') {
                // "C|A=1" drops C and reads A as 1.
                PairStart = Position + 1;  // a pair without "=" drops out
            }
        } else if (Ch == '|') {
            // "A=x||y|B=2" gives A "x|y" and B "2"; a third bar in "x|||B" ends the pair after one
            // bar of value.
            if (Position + 1 < S.size() && S[Position + 1] == '|') {
                Value += '|';  // a doubled bar is one bar of the value
                ++Position;
            } else {
                SetState_AddParameter(Name, Value);
                ValueMode = false;
                PairStart = Position + 1;
            }
        } else {
            Value += Ch;
        }
    }
    // The last pair has no closing bar and is added here.
    if (ValueMode) SetState_AddParameter(Name, Value);
}

// Writes the pairs in list order, duplicates included.
std::string TParameterList::GetState() const {
    std::string Result;
    for (size_t Index = 0; Index < FItems.size(); ++Index) {
        if (Index > 0) Result += '|';
        Result += FItems[Index]->Name();
        Result += '=';
        // An empty value is written as one blank; it reads back empty.
        Result += FItems[Index]->Value().empty() ? std::string(" ") : EscapeValue(FItems[Index]->Value());
    }
    return Result;
}

// Linear search; the pointer is owned by the list and stays valid until that item is removed or
// the list is cleared or refilled.
TParameter* TParameterList::GetState_ParameterByName(const std::string& AName) const {
    const std::string Name = Trim(AName);
    for (const auto& Item : FItems)
        if (SameText(Item->Name(), Name)) return Item.get();
    return nullptr;
}

// Removes only the first matching pair; later duplicates remain.
bool TParameterList::SetState_RemoveByName(const std::string& AName) {
    const std::string Name = Trim(AName);
    for (auto Position = FItems.begin(); Position != FItems.end(); ++Position) {
        if (SameText((*Position)->Name(), Name)) {
            FItems.erase(Position);
            return true;
        }
    }
    return false;
}

void TParameterList::SetState_AddParameter(const std::string& AName, const std::string& AValue) {
    const std::string Name = Trim(AName);
    // Names with "=" or "|" could not be parsed back, so they are refused; values need no check
    // because GetState escapes their bars.
    if (Name.empty() || Name.find_first_of("=|") != std::string::npos) return;
    FItems.push_back(std::make_unique<TParameter>(Name, AValue));
}

void TParameterList::SetState_AddParameterAsString(const std::string& AName, const std::string& Value) {
    SetState_AddParameter(AName, Value);
}

void TParameterList::SetState_AddParameterAsBoolean(const std::string& AName, bool Value) {
    // The same "True" that GetState_ParameterAsBoolean matches.
    SetState_AddParameter(AName, Value ? "True" : "False");
}

void TParameterList::SetState_AddParameterAsInteger(const std::string& AName, int32_t Value) {
    SetState_AddParameter(AName, IntToStr(Value));
}

void TParameterList::SetState_AddParameterAsInt64(const std::string& AName, int64_t Value) {
    SetState_AddParameter(AName, IntToStr(Value));
}

void TParameterList::SetState_AddParameterAsDouble(const std::string& AName, double Value) {
    // FloatToStr keeps at most 15 significant digits, so a double needing more is stored rounded.
    SetState_AddParameter(AName, FloatToStr(static_cast<long double>(Value)));
}

bool TParameterList::GetState_ParameterAsString(const std::string& Name, std::string& Value) const {
    TParameter* Parameter = GetState_ParameterByName(Name);
    // A miss leaves Value empty.
    Value = Parameter != nullptr ? Parameter->Value() : std::string();
    return Parameter != nullptr;
}

namespace {

// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::u16string Utf16(const std::string& Text) {
    std::u16string Out;
    Out.reserve(Text.size());
    for (size_t I = 0; I < Text.size();) {
        const auto Lead = static_cast<unsigned char>(Text[I]);
        const int Length = Lead < 0x80           ? 1
                           : (Lead >> 5) == 0x6  ? 2
                           : (Lead >> 4) == 0xE  ? 3
                           : (Lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t Code = Length == 1   ? Lead
                        : Length == 2 ? Lead & 0x1F
                        : Length == 3 ? Lead & 0x0F
                                      : Lead & 0x07;
        // A sequence cut short by the end of the text is invalid instead of being read past the
        // end.
        bool Valid = Length > 0 && I + static_cast<size_t>(Length) <= Text.size();
        for (int K = 1; Valid && K < Length; ++K) {
            const auto Next = static_cast<unsigned char>(Text[I + static_cast<size_t>(K)]);
            Valid = (Next >> 6) == 0x2;
            Code = (Code << 6) | (Next & 0x3F);
        }
        if (!Valid) {
            Out.push_back(u'\uFFFD');
            // Only the lead byte is skipped, so the following bytes are tried again as leads.
            ++I;
            continue;
        }
        // Code points above the 16-bit range become a surrogate pair: U+1F600 minus 0x10000 is
        // 0xF600, giving 0xD83D and 0xDE00.
        if (Code >= 0x10000) {
            Code -= 0x10000;
            Out.push_back(static_cast<char16_t>(0xD800 + (Code >> 10)));
            Out.push_back(static_cast<char16_t>(0xDC00 + (Code & 0x3FF)));
        } else {
            Out.push_back(static_cast<char16_t>(Code));
        }
        I += static_cast<size_t>(Length);
    }
    return Out;
}

}  // namespace

bool TParameterList::GetState_ParameterAsPChar(const std::string& Name, std::u16string& Value) const {
    Value.clear();
    TParameter* Parameter = GetState_ParameterByName(Name);
    if (Parameter == nullptr) return false;
    Value = Utf16(Parameter->Value());
    return true;
}

bool TParameterList::GetState_ParameterAsLongInt(const std::string& Name, int32_t& Value) const {
    return ValueAsInt32(*this, Name, Value);
}

bool TParameterList::GetState_ParameterAsInteger(const std::string& Name, int32_t& Value) const {
    return ValueAsInt32(*this, Name, Value);
}

bool TParameterList::GetState_ParameterAsSmallInt(const std::string& Name, int16_t& Value) const {
    int32_t Number = 0;
    if (!ValueAsInt32(*this, Name, Number)) return false;
    // Keeps the low 16 bits as a signed value: 70000 becomes 4464, and -1 stays -1.
    Value = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(Number) & 0xFFFFu));
    return true;
}

bool TParameterList::GetState_ParameterAsWord(const std::string& Name, uint16_t& Value) const {
    int32_t Number = 0;
    if (!ValueAsInt32(*this, Name, Number)) return false;
    Value = static_cast<uint16_t>(static_cast<uint32_t>(Number) & 0xFFFFu);
    return true;
}

bool TParameterList::GetState_ParameterAsByte(const std::string& Name, uint8_t& Value) const {
    int32_t Number = 0;
    if (!ValueAsInt32(*this, Name, Number)) return false;
    // 300 becomes 44.
    Value = static_cast<uint8_t>(static_cast<uint32_t>(Number) & 0xFFu);
    return true;
}

bool TParameterList::GetState_ParameterAsInt64(const std::string& Name, int64_t& Value) const {
    TParameter* Parameter = GetState_ParameterByName(Name);
    if (Parameter == nullptr) return false;
    std::optional<int64_t> Number = ParseInt64(Parameter->Value());
    if (!Number) return false;
    Value = *Number;
    return true;
}

bool TParameterList::GetState_ParameterAsReal(const std::string& Name, float& Value) const {
    TParameter* Parameter = GetState_ParameterByName(Name);
    if (Parameter == nullptr) return false;
    std::optional<long double> Number = ParseDecimal(Parameter->Value());
    // Unlike the double getter, bad or out-of-range text answers false rather than raising.
    if (!Number || !std::isfinite(*Number) || std::fabs(*Number) > FLT_MAX) return false;
    Value = static_cast<float>(*Number);
    return true;
}

bool TParameterList::GetState_ParameterAsDouble(const std::string& Name, double& Value) const {
    TParameter* Parameter = GetState_ParameterByName(Name);
    if (Parameter == nullptr) return false;
    std::optional<long double> Number = ParseDecimal(Parameter->Value());
    // A missing name still answers false; only present text that is not a finite double in range
    // raises.
    if (!Number || !std::isfinite(*Number) || std::fabs(*Number) > DBL_MAX)
        throw std::invalid_argument("'" + Parameter->Value() + "' is not a valid floating point value");
    Value = static_cast<double>(*Number);
    return true;
}

bool TParameterList::GetState_ParameterAsBoolean(const std::string& Name, bool& Value) const {
    TParameter* Parameter = GetState_ParameterByName(Name);
    if (Parameter == nullptr) return false;
    // Any other text, such as "1" or "yes", gives false while still answering true.
    Value = SameText(Parameter->Value(), "True");
    return true;
}

bool TParameterList::GetState_ParameterAsWordBool(const std::string& Name, int16_t& Value) const {
    bool Flag = false;
    if (!GetState_ParameterAsBoolean(Name, Flag)) return false;
    Value = Flag ? int16_t{-1} : int16_t{0};
    return true;
}

// Clears AValue first; an empty S answers false without creating or touching the cache.
bool GetParameterFromString(const std::string& S, const std::string& AName, std::string& AValue) {
    AValue.clear();
    if (S.empty()) return false;
    TParameterCache& Cached = Cache();
    if (!Cached.List) Cached.List = std::make_unique<TParameterList>();
    // The refill happens only when the text changed, which is what ParseCount counts.
    if (S != Cached.Text) {
        Cached.Text = S;
        Cached.List->SetState(S);
        ++Cached.ParseCount;
    }
    return Cached.List->GetState_ParameterAsString(AName, AValue);
}

// Changes the first pair of the name in place, keeping order, or appends; a name that
// SetState_AddParameter refuses leaves the pairs unchanged. The text is rewritten whole, so bars
// are doubled and empty values become one blank.
void SetParameterInString(std::string& S, const std::string& AName, const std::string& AValue) {
    TParameterList List;
    List.SetState(S);
    if (TParameter* Parameter = List.GetState_ParameterByName(AName))
        Parameter->SetValue(AValue);
    else
        List.SetState_AddParameter(AName, AValue);
    S = List.GetState_ToString();
}

// Answers 0 before the cache is first used and after it is freed.
int ParameterCacheParseCount() { return gCache != nullptr ? gCache->ParseCount : 0; }

void FinalizeParameterCache() {
    delete gCache;
    gCache = nullptr;
}

}  // namespace tessaly
