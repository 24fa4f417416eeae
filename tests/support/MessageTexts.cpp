#include "support/MessageTexts.h"

namespace tessaly::test {

std::vector<std::string> MessageTexts(const TMessageManager& Messages, bool WithCodes) {
    std::vector<std::string> Texts;
    for (int32_t I = 0; I < Messages.MessageItemCount(); ++I) {
        const TMessageItem* Item = Messages.GetMessageItem(I);
        Texts.push_back(WithCodes ? Item->MessageStr() + " (" + std::to_string(Item->MessageID()) + ")"
                                  : Item->MessageStr());
    }
    return Texts;
}

}  // namespace tessaly::test
