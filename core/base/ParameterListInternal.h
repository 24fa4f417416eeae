// The cache behind GetParameterFromString, visible to the framework's lifetime and its tests.
#pragma once

namespace tessaly {

// How often the cached list was refilled since the library was loaded.
int ParameterCacheParseCount();
// Frees the cached list and forgets its text (library unload).
void FinalizeParameterCache();

}  // namespace tessaly
