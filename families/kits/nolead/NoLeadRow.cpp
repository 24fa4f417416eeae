#include "families/kits/nolead/NoLeadRow.h"

#include "core/base/NumberText.h"

namespace tessaly {

void RefuseIllegalChoice(TBatchRow& Row, const std::string& Value, std::string_view Column) {
    Row.Refuse("Illegal value \"" + Value + "\" in field \"" + std::string(Column) + "\"",
               cMessageID_InvalidField);
}

bool CheckPinCountColumn(TBatchRow& Row, std::string_view Column, int32_t Count, int32_t Min, int32_t Max,
                         int32_t Multiple, const std::string& Rule) {
    if (Count >= Min && Count <= Max && (Multiple <= 1 || Count % Multiple == 0)) return true;
    Row.Refuse("Field \"" + std::string(Column) + "\" is " + IntToStr(Count) + ". It must be " + Rule,
               cMessageID_InvalidField);
    return false;
}

}  // namespace tessaly
