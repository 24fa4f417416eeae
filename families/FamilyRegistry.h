// The controller registration of every family built into the plug-in, run when the plug-in loads.
#pragma once

namespace tessaly {

// Empties the controller factory's table, then registers each built family's controller under
// its package type, in the factory's order. A package list of a family not registered here gets
// the factory's "Unsupported package type" error.
void RegisterGeneratorControllerClasses();

}  // namespace tessaly
