/*
 * Packs model files into single zlib streams and back, and carries packed streams through the
 * library's text as base64. Inflate is the one unpacking loop. UnpackModel uses it to rebuild a
 * file, bounded by cLargestModel. PackedModelFromText uses it only to measure a stream, charging
 * what it unpacks to a TModelBudget that one library read shares across all its models. Failures
 * surface as HostError, worded to follow a field's name.
 */
#include "host/src/ModelStore.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/api/HostRef.h"

namespace tessaly::hostimpl {

namespace {

constexpr char cBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

enum class TInflated { eWhole, eDamaged, eTooLarge };

// Unpacks Packed into Out (or only checks it when Out is null), stopping past Limit bytes; Made
// receives what it unpacked. A stream is whole when it ends where the bytes do.
TInflated Inflate(const std::string& Packed, std::string* Out, size_t Limit, size_t& Made) {
    // Made is reset here, so the caller's value never carries over from an earlier call.
    Made = 0;
    z_stream Stream{};
    if (inflateInit(&Stream) != Z_OK) return TInflated::eDamaged;
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Packed.data()));
    Stream.avail_in = static_cast<uInt>(Packed.size());
    // Output comes in 64 KiB pieces and the limit is checked after each one. At most one piece
    // past Limit is unpacked before the loop stops, and that piece is never appended.
    std::array<char, 1 << 16> Piece;
    int Result = Z_OK;
    bool TooLarge = false;
    // The loop runs while inflate reports progress; Z_STREAM_END or any error ends it.
    while (Result == Z_OK) {
        Stream.next_out = reinterpret_cast<Bytef*>(Piece.data());
        Stream.avail_out = static_cast<uInt>(Piece.size());
        Result = inflate(&Stream, Z_NO_FLUSH);
        const size_t PieceMade = Piece.size() - Stream.avail_out;
        Made += PieceMade;
        // Made equal to Limit still passes, so a stream of exactly Limit bytes is whole.
        if (Made > Limit) {
            TooLarge = true;
            break;
        }
        if (Out && (Result == Z_OK || Result == Z_STREAM_END)) Out->append(Piece.data(), PieceMade);
        // No progress with input left means a truncated stream.
        if (Result == Z_BUF_ERROR || (Result == Z_OK && PieceMade == 0 && Stream.avail_in == 0))
            Result = Z_DATA_ERROR;
    }
    // Bytes left after the stream's end make it damaged, so the text holds exactly one stream.
    const bool Whole = Result == Z_STREAM_END && Stream.avail_in == 0;
    // inflateEnd runs on every path after a successful inflateInit, the TooLarge break included.
    inflateEnd(&Stream);
    if (TooLarge) return TInflated::eTooLarge;
    return Whole ? TInflated::eWhole : TInflated::eDamaged;
}

// Returns -1 for '=' and for every character outside the base64 alphabet; callers turn that into
// an error.
int Base64Value(char C) {
    if (C >= 'A' && C <= 'Z') return C - 'A';
    if (C >= 'a' && C <= 'z') return C - 'a' + 26;
    if (C >= '0' && C <= '9') return C - '0' + 52;
    if (C == '+') return 62;
    if (C == '/') return 63;
    return -1;
}

}  // namespace

TPackedModel PackModel(std::string_view Bytes) {
    // compressBound is zlib's worst case for this input size, so one compress2 call never runs
    // short of room. Size then holds the real length, and the string is cut to it.
    uLongf Size = compressBound(static_cast<uLong>(Bytes.size()));
    std::string Packed(Size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(Packed.data()), &Size,
                  reinterpret_cast<const Bytef*>(Bytes.data()), static_cast<uLong>(Bytes.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw host::HostError("A 3D model could not be packed into the library");
    Packed.resize(Size);
    return std::make_shared<const std::string>(std::move(Packed));
}

// Picks the largest unit that divides Bytes exactly. 256 << 20 gives "256 MiB" and 2 << 30 gives
// "2 GiB". 1536 is not a whole KiB, so it gives "1536 bytes"; zero gives "0 bytes".
std::string ByteSizeText(size_t Bytes) {
    for (const auto& [Shift, Unit] : {std::pair{30, " GiB"}, std::pair{20, " MiB"}, std::pair{10, " KiB"}})
        if (Bytes >= (size_t{1} << Shift) && Bytes % (size_t{1} << Shift) == 0)
            return std::to_string(Bytes >> Shift) + Unit;
    return std::to_string(Bytes) + " bytes";
}

std::string UnpackModel(const std::string& Packed) {
    std::string Bytes;
    size_t Made = 0;
    switch (Inflate(Packed, &Bytes, cLargestModel, Made)) {
        case TInflated::eWhole:
            return Bytes;
        case TInflated::eTooLarge:
            throw host::HostError("A 3D model held by the library unpacks to more than " +
                                  ByteSizeText(cLargestModel));
        case TInflated::eDamaged:
            break;
    }
    throw host::HostError("A 3D model held by the library is damaged");
}

std::string PackedModelText(const std::string& Packed) {
    std::string Text;
    // Reserves four characters per started group of three bytes: 4 bytes reserve (4 + 2) / 3 * 4 =
    // 8.
    Text.reserve((Packed.size() + 2) / 3 * 4);
    for (size_t I = 0; I < Packed.size(); I += 3) {
        const size_t Left = Packed.size() - I;
        // Up to three bytes fill the top of a 24-bit group; missing bytes stay zero and their
        // characters become "=". One byte left gives two characters and "=="; two bytes left give
        // three characters and "=".
        uint32_t Group = static_cast<uint32_t>(static_cast<unsigned char>(Packed[I])) << 16;
        if (Left > 1) Group |= static_cast<uint32_t>(static_cast<unsigned char>(Packed[I + 1])) << 8;
        if (Left > 2) Group |= static_cast<unsigned char>(Packed[I + 2]);
        Text += cBase64[(Group >> 18) & 63];
        Text += cBase64[(Group >> 12) & 63];
        Text += Left > 1 ? cBase64[(Group >> 6) & 63] : '=';
        Text += Left > 2 ? cBase64[Group & 63] : '=';
    }
    return Text;
}

std::string PackedModelFromText(std::string_view Text, TModelBudget& Budget) {
    const host::HostError NotPacked("holds no whole packed model");
    // Empty text, and any length that is not a multiple of 4, is refused: padding keeps every
    // group whole.
    if (Text.empty() || Text.size() % 4 != 0) throw NotPacked;
    std::string Packed;
    Packed.reserve(Text.size() / 4 * 3);
    for (size_t I = 0; I < Text.size(); I += 4) {
        const bool Last = I + 4 == Text.size();
        // Padding is read only in the last group, where Pad counts the '=' in its last two places.
        // An '=' anywhere else reaches Base64Value and fails.
        const int Pad = Last ? (Text[I + 3] == '=') + (Text[I + 2] == '=') : 0;
        if (Pad == 1 && Text[I + 2] == '=') throw NotPacked;  // "x=y=" is no padding
        uint32_t Group = 0;
        for (size_t K = 0; K < 4; ++K) {
            // Padded places add zero bits. Pad 2 leaves 12 bits of data, so one byte is kept; pad
            // 1 leaves 18 bits, so two bytes are kept.
            const int Value = K >= 4 - static_cast<size_t>(Pad) ? 0 : Base64Value(Text[I + K]);
            if (Value < 0) throw NotPacked;
            Group = Group << 6 | static_cast<uint32_t>(Value);
        }
        Packed += static_cast<char>(Group >> 16);
        if (Pad < 2) Packed += static_cast<char>((Group >> 8) & 0xFF);
        if (Pad < 1) Packed += static_cast<char>(Group & 0xFF);
    }
    // Without Unpack the bytes come back unproven, and Used is left as it is.
    if (!Budget.Unpack) return Packed;
    // Unpacked only to be measured: a library of many large models stops at its bound, not after
    // unpacking them all.
    const size_t Left = Budget.AllModels - std::min(Budget.Used, Budget.AllModels);
    // Left is what the library may still unpack, never below zero. With AllModels 2 GiB and Used
    // 1.9 GiB, Left is about 102 MiB, below LargestModel (256 MiB). That becomes the limit, and an
    // overrun is blamed on the library.
    const bool LibraryBound = Left < Budget.LargestModel;
    size_t Made = 0;
    switch (Inflate(Packed, nullptr, LibraryBound ? Left : Budget.LargestModel, Made)) {
        case TInflated::eWhole:
            // Only a whole stream is charged to the budget; a refused one leaves Used unchanged.
            Budget.Used += Made;
            return Packed;
        case TInflated::eTooLarge:
            if (LibraryBound)
                throw host::HostError("takes the library's models past " + ByteSizeText(Budget.AllModels) +
                                      " unpacked, more than a library may hold");
            throw host::HostError("holds a model that unpacks to more than " +
                                  ByteSizeText(Budget.LargestModel) + ", more than a model may be");
        case TInflated::eDamaged:
            break;
    }
    throw NotPacked;
}

}  // namespace tessaly::hostimpl
