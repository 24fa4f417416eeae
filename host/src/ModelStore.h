// The STEP models a library holds. A model body keeps the bytes of the file it was loaded from,
// packed, so that the library never depends on that file again: the wizard's models live in the
// temporary folder, and a batch moves them into its model folder after the footprint is made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::hostimpl {

// A model file's bytes as one zlib stream (RFC 1950). Shared: copies of a body share its model.
using TPackedModel = std::shared_ptr<const std::string>;

TPackedModel PackModel(std::string_view Bytes);

// The model file's bytes. Raises HostError when the stream is damaged or unpacks to more than a
// model file can be (256 MiB).
std::string UnpackModel(const std::string& Packed);

// The text of the PcbLib field: the packed bytes in base64 (RFC 4648, with padding).
std::string PackedModelText(const std::string& Packed);
// The packed bytes of such a text; none when it is not base64 or not one whole zlib stream that
// unpacks within the limit.
std::optional<std::string> PackedModelFromText(std::string_view Text);

}  // namespace tessaly::hostimpl
