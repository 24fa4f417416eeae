#include "core/base/TextUtil.h"

#include "core/base/NumberText.h"

namespace tessaly {

std::string IncludeTrailingChar(std::string_view Text, char Ch) {
    std::string Result(Text);
    if (Result.empty() || Result.back() != Ch) Result += Ch;
    return Result;
}

std::string ExcludeTrailingChar(std::string_view Text, char Ch) {
    if (!Text.empty() && Text.back() == Ch) Text.remove_suffix(1);
    return std::string(Text);
}

std::string PadRight(std::string_view Text, char Ch, int Width) {
    std::string Result(Text);
    const int Missing = Width - static_cast<int>(Result.size());
    if (Missing > 0) Result.append(static_cast<size_t>(Missing), Ch);
    return Result;
}

std::string PadRightWithBlanks(std::string_view Text, int Width) { return PadRight(Text, ' ', Width); }

bool IsBlank(std::string_view Text) {
    for (const char C : Text)
        if (static_cast<unsigned char>(C) > ' ') return false;
    return true;
}

namespace {

// Where Text is cut for a message, and how many characters it has: counted as UTF-8 code points,
// a cut never splitting one. Cut is Text's size where it is short enough to show whole.
struct TValueCut {
    size_t Cut, Characters;
};
TValueCut CutForMessage(std::string_view Text) {
    // A continuation byte of UTF-8 (10xxxxxx) goes with the character before it.
    const auto StartsCharacter = [](char C) { return (static_cast<unsigned char>(C) & 0xC0) != 0x80; };
    size_t Characters = 0;
    size_t Cut = Text.size();
    for (size_t I = 0; I < Text.size(); ++I) {
        if (!StartsCharacter(Text[I])) continue;
        if (Characters == cQuotedValueLength) Cut = I;
        ++Characters;
    }
    return {Cut, Characters};
}

std::string CharacterCount(size_t Characters) {
    return " (" + IntToStr(static_cast<int64_t>(Characters)) + " characters)";
}

}  // namespace

std::string Quoted(std::string_view Text) {
    const TValueCut Value = CutForMessage(Text);
    if (Value.Cut == Text.size()) return QuotedPath(Text);
    return "\"" + std::string(Text.substr(0, Value.Cut)) + "\u2026\"" + CharacterCount(Value.Characters);
}

std::string ShownValue(std::string_view Text) {
    const TValueCut Value = CutForMessage(Text);
    if (Value.Cut == Text.size()) return std::string(Text);
    return std::string(Text.substr(0, Value.Cut)) + "\u2026" + CharacterCount(Value.Characters);
}

std::string QuotedPath(std::string_view Path) {
    std::string Result = "\"";
    Result += Path;
    Result += '"';
    return Result;
}

int CompareFileNames(std::string_view A, std::string_view B) {
    if (const int Order = CompareText(A, B); Order != 0) return Order;
    return A.compare(B);
}

}  // namespace tessaly
