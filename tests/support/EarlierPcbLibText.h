// A library's text in an earlier PcbLib format version, as the earlier hosts wrote it: every
// primitive line with all its fields, and in version 1 without the models the bodies hold. Header
// only: the programs that use it link the host.
#pragma once

#include <string>

#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl::testing {

inline std::string EarlierPcbLibText(TLibrary& Library, int Version) {
    const std::string text = PcbLibToText(Library);
    std::string earlier = std::string(cPcbLibMagic) + " " + std::to_string(Version) + "\n";
    size_t component = 0;
    size_t pos = text.find('\n') + 1;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.rfind("FOOTPRINT", 0) == 0) {
            earlier += line + "\n";
            for (const auto& primitive : Library.Components()[component]->Primitives()) {
                std::string full = PrimitiveToLine(*primitive);
                if (const size_t data = full.find(" model.data="); Version < 2 && data != std::string::npos)
                    full.erase(data, full.find(' ', data + 1) - data);
                earlier += full + "\n";
            }
            ++component;
        } else if (line.rfind("BOARD", 0) == 0 || line == "END") {
            earlier += line + "\n";
        }
    }
    return earlier;
}

}  // namespace tessaly::hostimpl::testing
