// The wizard pages of every family built into the plug-in (widgets), gathered by the build from the
// families' pages targets.
#pragma once

namespace tessaly {

// Installs each family's page factory under its options prefix; run before the first generator is
// made with pages.
void RegisterFamilyPages();

}  // namespace tessaly
