#include "core/base/TextUtil.h"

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

std::string Quoted(std::string_view Text) {
    std::string Result = "\"";
    Result += Text;
    Result += '"';
    return Result;
}

}  // namespace tessaly
