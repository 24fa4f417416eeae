// The controller factory: maps the package type named in a package list file to the family's
// controller class and makes the controller.
//
// The table is filled when the plug-in loads and emptied when it unloads. The batch library knows
// no family (the families build on it), so the registration of all of them lives with the
// families: RegisterGeneratorControllerClasses in families/, which empties the table and
// registers each family in turn, is what the plug-in's load step runs. Tests register their own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/MessageManager.h"

namespace tessaly {

// The message code of a package type without a controller.
inline constexpr int32_t cMessageID_UnsupportedPackageType = 11;

struct TGeneratorControllerClassEntry {
    std::string PackageType;  // upper-cased
    TGeneratorControllerClass GeneratorControllerClass = nullptr;
    std::string Name;  // as registered, for messages
};

// Appends (APackageType upper-cased, AClass) unless a row with that key, in any letter case,
// exists already: the first registration wins. A null AClass registers nothing.
void RegisterGeneratorControllerClass(std::string_view APackageType, TGeneratorControllerClass AClass);

// Empties the table (the unload step, and the first step of every full registration).
void ClearGeneratorControllerClasses();

// The rows, in registration order.
const std::vector<TGeneratorControllerClassEntry>& GeneratorControllerClasses();

// A new controller of the first row whose key equals APackageType in any letter case; the name
// is not trimmed. Without such a row: the fatal error "Unsupported package type "<TYPE>"" (the
// name upper-cased, code 11), followed by the registered types, in AMessageManager (may be null)
// and a null answer.
std::unique_ptr<TGeneratorController> CreateGeneratorController(TMessageManager* AMessageManager,
                                                                std::string_view APackageType);

}  // namespace tessaly
