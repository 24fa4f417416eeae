// The STEP models a library holds. A model body keeps the bytes of the file it was loaded from,
// packed, so that the library never depends on that file again: the wizard's models live in the
// temporary folder, and a batch moves them into its model folder after the footprint is made.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tessaly::hostimpl {

// A model file's bytes as one zlib stream (RFC 1950). Shared: copies of a body share its model.
using TPackedModel = std::shared_ptr<const std::string>;

// What one model file can be, and what the models of one library may unpack to together: a
// library is read whole before it opens, and its models with it.
inline constexpr size_t cLargestModel = size_t{256} << 20;
inline constexpr size_t cLargestLibraryModels = size_t{2} << 30;

// The unpacking a library's reader may do.
struct TModelBudget {
    bool Unpack = true;  // false: take models as they are, unproven (a listing needs no more)
    size_t LargestModel = cLargestModel;
    size_t AllModels = cLargestLibraryModels;
    size_t Used = 0;  // what the models read so far unpacked to
};

// "256 MiB", "2 GiB", "1000 bytes".
std::string ByteSizeText(size_t Bytes);

TPackedModel PackModel(std::string_view Bytes);

// The model file's bytes. Raises HostError when the stream is damaged or unpacks to more than a
// model file can be.
std::string UnpackModel(const std::string& Packed);

// The text of the PcbLib field: the packed bytes in base64 (RFC 4648, with padding).
std::string PackedModelText(const std::string& Packed);
// The packed bytes of such a text. With Budget.Unpack the stream is unpacked to prove it whole,
// and what it unpacks to is added to Budget.Used. Raises HostError with what the field does wrong
// ("holds no whole packed model" ...): not base64, not one whole zlib stream, larger than a model
// may be, or past what a library's models may unpack to together.
std::string PackedModelFromText(std::string_view Text, TModelBudget& Budget);

}  // namespace tessaly::hostimpl
