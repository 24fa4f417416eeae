// Parameter texts of commands: name-value pairs written as name "=" value and joined by "|".
// A "|" inside a value is written doubled ("||") so that any value survives the round trip; names
// can hold neither "=" nor "|". Names compare ASCII case-insensitively after trimming, and the
// first parameter of a name wins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class TParameter {
public:
    TParameter(const std::string& AName, const std::string& AValue);

    // Both setters trim blanks and control characters from both ends.
    const std::string& Name() const { return FName; }
    const std::string& Value() const { return FValue; }
    void SetName(const std::string& AName);
    void SetValue(const std::string& AValue);

private:
    std::string FName;
    std::string FValue;
};

class TParameterList {
public:
    TParameterList() = default;
    TParameterList(const TParameterList&) = delete;
    TParameterList& operator=(const TParameterList&) = delete;

    // Replaces the content by the pairs of S; pairs without "=" and pairs with a blank name drop out.
    void SetState(const std::string& S);
    std::string GetState() const;
    void SetState_FromString(const std::string& S) { SetState(S); }
    std::string GetState_ToString() const { return GetState(); }

    // The first parameter of the trimmed name, or null.
    TParameter* GetState_ParameterByName(const std::string& AName) const;
    bool SetState_RemoveByName(const std::string& AName);

    // Appends even when the name exists. Adds nothing for a blank name, and nothing for a name
    // holding "=" or "|", which the text form could not carry.
    void SetState_AddParameter(const std::string& AName, const std::string& AValue);
    void SetState_AddParameterAsString(const std::string& AName, const std::string& Value);
    void SetState_AddParameterAsBoolean(const std::string& AName, bool Value);
    void SetState_AddParameterAsInteger(const std::string& AName, int32_t Value);
    void SetState_AddParameterAsInt64(const std::string& AName, int64_t Value);
    void SetState_AddParameterAsDouble(const std::string& AName, double Value);

    // Getters answer false for a missing name and leave Value unchanged (the string getter
    // empties it). Integer getters also answer false for text that is not a whole number.
    bool GetState_ParameterAsString(const std::string& Name, std::string& Value) const;
    // The value as wide characters in a buffer of the caller's own (the text in UTF-16); empty when
    // the name is not found.
    bool GetState_ParameterAsPChar(const std::string& Name, std::u16string& Value) const;
    bool GetState_ParameterAsLongInt(const std::string& Name, int32_t& Value) const;
    bool GetState_ParameterAsInteger(const std::string& Name, int32_t& Value) const;
    bool GetState_ParameterAsSmallInt(const std::string& Name, int16_t& Value) const;  // low 16 bits
    bool GetState_ParameterAsWord(const std::string& Name, uint16_t& Value) const;     // low 16 bits
    bool GetState_ParameterAsByte(const std::string& Name, uint8_t& Value) const;      // low 8 bits
    bool GetState_ParameterAsInt64(const std::string& Name, int64_t& Value) const;
    bool GetState_ParameterAsReal(const std::string& Name, float& Value) const;
    // Raises std::invalid_argument when the value is not a number ("1,5").
    bool GetState_ParameterAsDouble(const std::string& Name, double& Value) const;
    // Value is true only for "True" in any letter case.
    bool GetState_ParameterAsBoolean(const std::string& Name, bool& Value) const;
    bool GetState_ParameterAsWordBool(const std::string& Name, int16_t& Value) const;  // true is -1

    void ClearAllParameters() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TParameter& Items(int Index) const { return *FItems.at(static_cast<size_t>(Index)); }

private:
    std::vector<std::unique_ptr<TParameter>> FItems;
};

// Reads one value from a parameter text. Several reads of the same text parse it once.
bool GetParameterFromString(const std::string& S, const std::string& AName, std::string& AValue);
// Sets (or appends) one value in a parameter text; pairs without "=" drop out of the result.
void SetParameterInString(std::string& S, const std::string& AName, const std::string& AValue);

}  // namespace tessaly
