/*
 * Keeps a list of messages and a counter per counted kind. Every Add and Insert call goes through
 * Insert, which checks the index, builds the prefixed text, places the item and then raises the
 * counter for its kind. Clear and RemoveWarningsAndCommentsFrom are the only other places that
 * change the list, and each keeps the counters in step with it.
 */
#include "core/MessageManager.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

// Comments get no prefix.
std::string_view PrefixOf(TMessageType AType) {
    switch (AType) {
        case eError:
            return "Error: ";
        case eWarning:
            return "Warning: ";
        case eFatalError:
            return "Fatal Error: ";
        case eComment:
            break;
    }
    return "";
}

}  // namespace

// The counters are reset together with the list.
void TMessageManager::Clear() {
    FMessageList.clear();
    FErrorCount = 0;
    FFatalErrorCount = 0;
    FWarningCount = 0;
}

void TMessageManager::Insert(TMessageType AType, std::string_view AMessage, int32_t AMessageID,
                             int32_t AIndex) {
    // An index equal to the count appends. An index outside 0..count changes neither the list nor
    // a counter.
    if (AIndex < 0 || AIndex > MessageItemCount()) return;
    std::string Text(PrefixOf(AType));
    Text += AMessage;
    // Later items shift up one index, but each item stays at its own heap address.
    FMessageList.insert(FMessageList.begin() + AIndex,
                        std::make_unique<TMessageItem>(AType, std::move(Text), AMessageID));
    // The counter is raised only after the insert has succeeded.
    switch (AType) {
        case eError:
            ++FErrorCount;
            break;
        case eWarning:
            ++FWarningCount;
            break;
        case eFatalError:
            ++FFatalErrorCount;
            break;
        case eComment:
            break;
    }
}

void TMessageManager::AddError(std::string_view AMessage, int32_t AMessageID) {
    // Appending is an insert at the current count, which always passes the index check.
    Insert(eError, AMessage, AMessageID, MessageItemCount());
}

void TMessageManager::AddWarning(std::string_view AMessage, int32_t AMessageID) {
    Insert(eWarning, AMessage, AMessageID, MessageItemCount());
}

void TMessageManager::AddFatalError(std::string_view AMessage, int32_t AMessageID) {
    Insert(eFatalError, AMessage, AMessageID, MessageItemCount());
}

void TMessageManager::AddComment(std::string_view AMessage, int32_t AMessageID) {
    Insert(eComment, AMessage, AMessageID, MessageItemCount());
}

void TMessageManager::InsertError(std::string_view AMessage, int32_t AMessageID, int32_t AIndex) {
    Insert(eError, AMessage, AMessageID, AIndex);
}

void TMessageManager::InsertWarning(std::string_view AMessage, int32_t AMessageID, int32_t AIndex) {
    Insert(eWarning, AMessage, AMessageID, AIndex);
}

void TMessageManager::InsertFatalError(std::string_view AMessage, int32_t AMessageID, int32_t AIndex) {
    Insert(eFatalError, AMessage, AMessageID, AIndex);
}

void TMessageManager::InsertComment(std::string_view AMessage, int32_t AMessageID, int32_t AIndex) {
    Insert(eComment, AMessage, AMessageID, AIndex);
}

void TMessageManager::RemoveWarningsAndCommentsFrom(int32_t AFirst) {
    // A start at or past the count does nothing.
    if (AFirst < 0 || AFirst >= MessageItemCount()) return;
    // Errors and fatal errors move to the front of the range in their order; the tail holds the
    // warnings and comments.
    const auto Removed = std::stable_partition(
        FMessageList.begin() + AFirst, FMessageList.end(),
        [](const auto& Item) { return Item->MessageType() == eError || Item->MessageType() == eFatalError; });
    // Warnings are counted before the erase, because the erase destroys the items. The error
    // counters stay unchanged, e.g. [W, E, C, F] from 0 leaves [E, F] and one warning fewer.
    FWarningCount -= static_cast<int32_t>(std::count_if(
        Removed, FMessageList.end(), [](const auto& Item) { return Item->MessageType() == eWarning; }));
    FMessageList.erase(Removed, FMessageList.end());
}

const TMessageItem* TMessageManager::GetMessageItem(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= MessageItemCount()) return nullptr;
    // The pointer stays valid until Clear, destruction, or removal of that item.
    return FMessageList[static_cast<size_t>(AIndex)].get();
}

std::string TMessageManager::GetLastMessage() const {
    if (FMessageList.empty()) return {};
    // The copy includes the kind's prefix.
    return FMessageList.back()->MessageStr();
}

}  // namespace tessaly
