// The messages of a list as texts, for comparing what a reader or a calculation reported.
#pragma once

#include <string>
#include <vector>

#include "core/FieldText.h"
#include "core/MessageManager.h"

namespace tessaly::test {

// Each message's text in order, with its prefix ("Error: ..."); WithCodes adds " (<code>)".
std::vector<std::string> MessageTexts(const TMessageManager& Messages, bool WithCodes = false);

// Each text as a package list names its fields.
std::vector<std::string> Texts(const std::vector<TFieldText>& Messages);

}  // namespace tessaly::test
