/*
 * Turns reported messages into plain strings that tests can compare: MessageTexts walks the
 * manager's items by index, and Texts maps field texts one to one, keeping their order.
 */
#include "support/MessageTexts.h"

namespace tessaly::test {

std::vector<std::string> MessageTexts(const TMessageManager& Messages, bool WithCodes) {
    std::vector<std::string> Texts;
    for (int32_t I = 0; I < Messages.MessageItemCount(); ++I) {
        const TMessageItem* Item = Messages.GetMessageItem(I);
        // With codes, a message "Error: F is given, so P is needed" with ID 1 becomes "... needed
        // (1)".
        Texts.push_back(WithCodes ? Item->MessageStr() + " (" + std::to_string(Item->MessageID()) + ")"
                                  : Item->MessageStr());
    }
    return Texts;
}

std::vector<std::string> Texts(const std::vector<TFieldText>& Messages) {
    std::vector<std::string> Result;
    for (const TFieldText& Message : Messages) Result.push_back(Message.Text());
    return Result;
}

}  // namespace tessaly::test
