#include "core/Package.h"

#include <cmath>
#include <optional>

#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

constexpr std::string_view kPinCountName = "PinCount";
constexpr std::string_view kPinCountAlias = "Nref";

void ReportInvalid(TMessageManager* AMessageManager, std::string_view Kind, std::string_view Text,
                   std::string_view AName) {
    if (AMessageManager == nullptr) return;
    std::string Message = "Invalid quantity " + Quoted(Text) + " in ";
    if (!Kind.empty()) {
        Message += Kind;
        Message += ' ';
    }
    Message += "field " + Quoted(AName);
    AMessageManager->AddError(Message, 0);
}

int HexDigit(char Ch) {
    if (Ch >= '0' && Ch <= '9') return Ch - '0';
    if (Ch >= 'a' && Ch <= 'f') return Ch - 'a' + 10;
    if (Ch >= 'A' && Ch <= 'F') return Ch - 'A' + 10;
    return -1;
}

// Integer text as the list files have always been read: leading blanks, an optional sign, an
// optional hexadecimal prefix ("$", "x", "X", "0x", "0X"), then digits and nothing else.
// Partial receives what was converted before the first bad character; the answer says whether
// the whole text converted. A value beyond 32 bits stops the conversion there.
bool ParseListInteger(std::string_view Text, int32_t& Partial) {
    size_t i = 0;
    while (i < Text.size() && Text[i] == ' ') ++i;
    bool Negative = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
        Negative = Text[i] == '-';
        ++i;
    }
    int Base = 10;
    if (i < Text.size() && (Text[i] == '$' || Text[i] == 'x' || Text[i] == 'X')) {
        Base = 16;
        ++i;
    } else if (i + 1 < Text.size() && Text[i] == '0' && (Text[i + 1] == 'x' || Text[i + 1] == 'X')) {
        Base = 16;
        i += 2;
    }
    const int64_t Limit = Negative ? 2147483648LL : 2147483647LL;
    int64_t Magnitude = 0;
    bool AnyDigit = false;
    bool Whole = true;
    for (; i < Text.size(); ++i) {
        const int Digit = HexDigit(Text[i]);
        if (Digit < 0 || Digit >= Base || Magnitude * Base + Digit > Limit) {
            Whole = false;
            break;
        }
        Magnitude = Magnitude * Base + Digit;
        AnyDigit = true;
    }
    Partial = static_cast<int32_t>(Negative ? -Magnitude : Magnitude);
    return Whole && AnyDigit;
}

}  // namespace

bool TPackage::NameLess::operator()(std::string_view A, std::string_view B) const {
    return CompareText(A, B) < 0;
}

std::unique_ptr<TPackage> TPackage::Clone() const {
    auto Copy = std::make_unique<TPackage>(*this);
    Copy->FWatcher = nullptr;
    return Copy;
}

bool TPackage::GetState_Names(std::vector<std::string>* ANames) const {
    if (ANames == nullptr) return false;
    ANames->clear();
    for (const auto& Entry : FValues) ANames->push_back(Entry.first);
    return true;
}

void TPackage::SetState_Value(std::string_view AName, std::string_view AValue) {
    if (FValues.find(AName) != FValues.end()) return;
    FValues.emplace(std::string(AName), TPackageValue(std::string(AValue)));
}

const TPackageValue* TPackage::FindValue(std::string_view AName) const {
    if (FWatcher != nullptr) FWatcher->ColumnAsked(AName);
    auto It = FValues.find(AName);
    if (It == FValues.end() && SameText(AName, kPinCountName)) It = FValues.find(kPinCountAlias);
    return It == FValues.end() ? nullptr : &It->second;
}

bool TPackage::ValueExists(std::string_view AName) const {
    const TPackageValue* Value = FindValue(AName);
    return Value != nullptr && !Value->Value().empty();
}

bool TPackage::GetState_ValueAsString(TMessageManager* AMessageManager, std::string_view AName,
                                      std::string& AValue, bool Required) const {
    if (const TPackageValue* Value = FindValue(AName)) {
        AValue = Value->Value();
        return true;
    }
    AValue.clear();
    if (Required && AMessageManager != nullptr) {
        AMessageManager->AddError("Field " + Quoted(AName) + " not found", 1);
        return false;
    }
    return !Required;
}

bool TPackage::GetState_ValueAsInteger(TMessageManager* AMessageManager, std::string_view AName,
                                       int32_t& AValue, bool Required) const {
    std::string Text;
    if (!GetState_ValueAsString(AMessageManager, AName, Text, Required)) return false;
    if (!Required && Text.empty()) return true;
    if (ParseListInteger(Text, AValue)) return true;
    ReportInvalid(AMessageManager, "Integer", Text, AName);
    return false;
}

bool TPackage::GetState_ValueAsDouble(TMessageManager* AMessageManager, std::string_view AName,
                                      long double& AValue, bool Required) const {
    std::string Text;
    if (!GetState_ValueAsString(AMessageManager, AName, Text, Required)) return false;
    if (!Required && Text.empty()) return true;
    const std::optional<long double> Number = ParseDecimal(Text);
    if (Number && std::isfinite(*Number)) {
        AValue = *Number;
        return true;
    }
    ReportInvalid(AMessageManager, "Real", Text, AName);
    return false;
}

bool TPackage::GetState_ValueAsBoolean(TMessageManager* AMessageManager, std::string_view AName, bool& AValue,
                                       bool Required) const {
    std::string Text;
    if (!GetState_ValueAsString(AMessageManager, AName, Text, Required)) return false;
    AValue = SameText(Text, "True");
    return true;
}

bool TPackage::GetState_ValueAsDensityLevel(TMessageManager* AMessageManager, std::string_view AName,
                                            int32_t& AValue, bool Required) const {
    std::string Text;
    if (!GetState_ValueAsString(AMessageManager, AName, Text, Required)) return false;
    if (!Required && Text.empty()) return true;
    static constexpr std::string_view kLetters[] = {"M", "N", "L"};
    for (int32_t Level = 0; Level < 3; ++Level) {
        if (SameText(Text, kLetters[Level])) {
            AValue = Level;
            return true;
        }
    }
    // A bad letter fails even without a manager to hear about it.
    ReportInvalid(AMessageManager, "", Text, AName);
    return false;
}

}  // namespace tessaly
