// The list of messages that input readers and calculations report instead of throwing: each
// message has a kind, a text and a numeric code, and the list counts errors, warnings and fatal
// errors. The batch reads the list back row by row for its report.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

enum TMessageType : int32_t { eComment = 0, eError = 1, eWarning = 2, eFatalError = 3 };

// Codes in use (chosen by the caller): 0 invalid value, 1 field not found, 2 footprint already in
// the library, 3 calculated solder fillet values used, 4..11 fatal package-list-file errors,
// 13 calculation problem, 14 calculation comment such as trimmed pads.
// What was drawn otherwise than its name or row says (a thermal pad named and left out, silkscreen
// over copper, an outline past the courtyard): no value is invalid, the calculation made it so.
inline constexpr int32_t cMessageID_CalculationProblem = 13;
inline constexpr int32_t cMessageID_PadsTrimmed = 14;

class TMessageItem {
public:
    TMessageItem(TMessageType AMessageType, std::string AMessageStr, int32_t AMessageID)
        : FMessageType(AMessageType), FMessageStr(std::move(AMessageStr)), FMessageID(AMessageID) {}

    TMessageType MessageType() const { return FMessageType; }
    // The stored text, prefix of its kind included.
    const std::string& MessageStr() const { return FMessageStr; }
    int32_t MessageID() const { return FMessageID; }

private:
    TMessageType FMessageType;
    std::string FMessageStr;
    int32_t FMessageID;
};

// Owns its items; an item's address stays valid until Clear or destruction. Errors, warnings and
// fatal errors are stored with the prefixes "Error: ", "Warning: " and "Fatal Error: " and
// counted; comments are stored as given and not counted. Duplicates are kept.
class TMessageManager {
public:
    TMessageManager() = default;
    TMessageManager(const TMessageManager&) = delete;
    TMessageManager& operator=(const TMessageManager&) = delete;

    void Clear();

    void AddError(std::string_view AMessage, int32_t AMessageID);
    void AddWarning(std::string_view AMessage, int32_t AMessageID);
    void AddFatalError(std::string_view AMessage, int32_t AMessageID);
    void AddComment(std::string_view AMessage, int32_t AMessageID);

    // As the Add operations, at position AIndex (0 up to the count; the count appends). Any other
    // index does nothing at all.
    void InsertError(std::string_view AMessage, int32_t AMessageID, int32_t AIndex);
    void InsertWarning(std::string_view AMessage, int32_t AMessageID, int32_t AIndex);
    void InsertFatalError(std::string_view AMessage, int32_t AMessageID, int32_t AIndex);
    void InsertComment(std::string_view AMessage, int32_t AMessageID, int32_t AIndex);

    // Removes the warnings and comments from position AFirst on; the errors and fatal errors stay,
    // in their order.
    void RemoveWarningsAndCommentsFrom(int32_t AFirst);

    int32_t MessageItemCount() const { return static_cast<int32_t>(FMessageList.size()); }
    // Null when AIndex is negative or not below the count. The manager keeps ownership.
    const TMessageItem* GetMessageItem(int32_t AIndex) const;
    // Text of the last item; empty when there is none.
    std::string GetLastMessage() const;

    int32_t ErrorCount() const { return FErrorCount; }
    int32_t FatalErrorCount() const { return FFatalErrorCount; }
    int32_t WarningCount() const { return FWarningCount; }

private:
    void Insert(TMessageType AType, std::string_view AMessage, int32_t AMessageID, int32_t AIndex);

    std::vector<std::unique_ptr<TMessageItem>> FMessageList;
    int32_t FErrorCount = 0;
    int32_t FFatalErrorCount = 0;
    int32_t FWarningCount = 0;
};

}  // namespace tessaly
