// One row of a package list: its package number and its text values by column name, with typed
// getters that convert a value and report a missing or bad one to a TMessageManager.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

class TMessageManager;

// Learns which columns a reader asks a row for and what it takes them as: how the package-list
// reference (docs/package-lists.md) finds each family's columns by reading one row of it.
class TPackageColumnWatcher {
public:
    virtual ~TPackageColumnWatcher() = default;
    // A reader looked the column up, present or not.
    virtual void ColumnAsked(std::string_view Name) = 0;
    // A reader read the column as a value of this unit ("mm", "text" ...) and, when it knows one,
    // with this meaning; IntoPackage when into a field of the package record's table.
    virtual void ColumnRead(std::string_view Name, std::string_view Unit, std::string_view Meaning,
                            bool IntoPackage) = 0;
};

class TPackageValue {
public:
    explicit TPackageValue(std::string AValue = {}) : FValue(std::move(AValue)) {}
    const std::string& Value() const { return FValue; }
    void SetValue(std::string AValue) { FValue = std::move(AValue); }

private:
    std::string FValue;
};

// Names compare ASCII case-insensitively and each name occurs once: the first value given for a
// name stays. A name "PinCount" (any case) that the row lacks is looked up as "Nref".
//
// Getters: AMessageManager may be null, and a message is added only when one is given. True
// means AValue holds a usable value or the field may be left out; False means a required value
// is missing or a present value is invalid. Messages name the caller's AName, also when the
// "Nref" alias was tried: "Field "<name>" not found" (code 1) for a missing required value,
// "Invalid quantity "<text>" in ... field "<name>"" (code 0) for a bad one. Numbers read with
// "." as decimal separator whatever the process locale. The getters do not range-check lengths:
// they cannot tell a length from another real, so the callers that build coordinates do.
class TPackage {
public:
    explicit TPackage(int32_t APackageNumber) : FPackageNumber(APackageNumber) {}

    int32_t PackageNumber() const { return FPackageNumber; }

    // A new row with the same number and a copy of every name and value, owned by the caller; it
    // has no watcher.
    std::unique_ptr<TPackage> Clone() const;

    // Every look-up of a name is told to AWatcher (null: to nobody) until it is changed.
    void SetColumnWatcher(TPackageColumnWatcher* AWatcher) const { FWatcher = AWatcher; }
    TPackageColumnWatcher* ColumnWatcher() const { return FWatcher; }

    // False when ANames is null; otherwise ANames receives every name, in sorted order.
    bool GetState_Names(std::vector<std::string>* ANames) const;

    // Adds the value unless the name (in any case) is already present.
    void SetState_Value(std::string_view AName, std::string_view AValue);

    // The value object of a name (with the "PinCount" alias), or null. The row keeps ownership.
    const TPackageValue* FindValue(std::string_view AName) const;

    // The name (or alias) is present and its text is not empty.
    bool ValueExists(std::string_view AName) const;

    // A present value, also an empty one, is copied and answers True. A missing one empties
    // AValue and answers not Required, with the not-found error when Required.
    bool GetState_ValueAsString(TMessageManager* AMessageManager, std::string_view AName, std::string& AValue,
                                bool Required) const;

    // Decimal, or hexadecimal after "$", "x", "X", "0x" or "0X"; leading blanks and a sign
    // allowed. On a bad text AValue still receives what was converted before the bad character
    // ("8x" leaves 8). Values beyond 32 bits are bad.
    bool GetState_ValueAsInteger(TMessageManager* AMessageManager, std::string_view AName, int32_t& AValue,
                                 bool Required) const;

    // A bad text leaves AValue unchanged. Infinite or NaN texts are bad.
    bool GetState_ValueAsDouble(TMessageManager* AMessageManager, std::string_view AName, long double& AValue,
                                bool Required) const;

    // True when the text is "True" in any case, False for any other text (no message). An absent
    // optional field gives False; only a missing required one fails (AValue unchanged).
    bool GetState_ValueAsBoolean(TMessageManager* AMessageManager, std::string_view AName, bool& AValue,
                                 bool Required) const;

    // "M", "N", "L" in any case give 0, 1, 2. Any other text fails, with or without a manager,
    // and leaves AValue unchanged, so no level outside 0..2 ever comes out.
    bool GetState_ValueAsDensityLevel(TMessageManager* AMessageManager, std::string_view AName,
                                      int32_t& AValue, bool Required) const;

private:
    struct NameLess {
        using is_transparent = void;
        bool operator()(std::string_view A, std::string_view B) const;
    };

    int32_t FPackageNumber;
    std::map<std::string, TPackageValue, NameLess> FValues;
    mutable TPackageColumnWatcher* FWatcher = nullptr;
};

}  // namespace tessaly
