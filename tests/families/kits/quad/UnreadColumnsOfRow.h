// The columns of a one-row list that the batch would warn as not read by the family: the row read
// by a family's controller under the watcher the batch sets on every row of a list.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "batch/controllers/UnreadColumns.h"
#include "core/FamilyGenerator.h"
#include "core/MessageManager.h"
#include "core/Package.h"

namespace tessaly::test {

inline std::vector<std::string> UnreadColumnWarnings(
    TGeneratorController& Controller, const std::vector<std::pair<std::string, std::string>>& Row,
    std::string_view Family) {
    std::vector<std::string> Header;
    TPackage Package(1);
    for (const auto& [Name, Value] : Row) {
        Header.push_back(Name);
        Package.SetState_Value(Name, Value);
    }
    TUnreadColumns Unread(Header);
    Package.SetColumnWatcher(&Unread);
    TMessageManager Messages;
    Controller.FillGeneratorFromPackage(&Messages, Package);
    Package.SetColumnWatcher(nullptr);
    const TFamilyGeneratorBase* Generator = Controller.Generator()->AsFamilyGenerator();
    return Unread.Warnings(Family, Controller.ColumnMeanings(),
                           Generator != nullptr ? std::span<const std::string>(Generator->FamilyColumns().All)
                                                : std::span<const std::string>());
}

}  // namespace tessaly::test
