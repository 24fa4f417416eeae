// Every family built into the plug-in, gathered by the build from the families' own descriptors.
#pragma once

#include <span>
#include <string_view>

#include "batch/controllers/FamilyDescriptor.h"

namespace tessaly {

// The descriptors of every family, in the order of their folders.
std::span<const TFamilyDescriptor* const> FamilyDescriptors();

// The family of that key (compared exactly); null for none.
const TFamilyDescriptor* FindFamily(std::string_view Key);

// Empties the controller factory's table, then registers each family's controller under its key,
// in the order of the factory's rows. A package list of a family not registered here gets the
// factory's "Unsupported package type" error.
void RegisterGeneratorControllerClasses();

}  // namespace tessaly
