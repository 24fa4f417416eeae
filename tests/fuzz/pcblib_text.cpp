// Fuzz target: the host's PcbLib text. Any text reads as a library or is refused with the host's
// error; a library that reads writes a text that reads back to the same library and the same
// text, and lists without trouble.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "host/api/HostRef.h"
#include "host/src/PcbLibFormat.h"

using namespace tessaly;
using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    std::shared_ptr<hostimpl::TLibrary> Library;
    try {
        Library = hostimpl::PcbLibFromText(Text, "fuzz.PcbLib");
    } catch (const host::HostError&) {
        return 0;
    }
    const std::string Written = hostimpl::PcbLibToText(*Library);
    std::shared_ptr<hostimpl::TLibrary> Again;
    try {
        Again = hostimpl::PcbLibFromText(Written, "again.PcbLib");
    } catch (const host::HostError& Error) {
        Check(false, std::string("a written library does not read back: ") + Error.what());
    }
    Check(hostimpl::PcbLibToText(*Again) == Written, "a library changes on its way through its text");
    std::ostringstream Listing;
    hostimpl::WriteLibraryListing(*Library, Listing);
    return 0;
}
