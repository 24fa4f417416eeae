// Load and unload of the plug-in framework. The plug-in runs InitializeFramework when the library
// is loaded and FinalizeFramework when it is unloaded; calls nest, and only the outermost pair
// does the work.
#pragma once

namespace tessaly {

// In order: finds the host's client export, the virtual-file-system entry points and the
// usage-statistics export (asking it once for its monitor). Never raises.
void InitializeFramework();
// In reverse order: frees the parameter cache, forgets the entry points, clears the cached host
// client and the module reference, and forgets the cached computer, user, process and client API.
void FinalizeFramework();

}  // namespace tessaly
