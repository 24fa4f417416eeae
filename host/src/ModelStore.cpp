#include "host/src/ModelStore.h"

#include <zlib.h>

#include <array>
#include <cstdint>

#include "host/api/HostRef.h"

namespace tessaly::hostimpl {

namespace {

constexpr size_t cLargestModel = size_t{256} << 20;

constexpr char cBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Unpacks Packed into Out (or only checks it when Out is null); false for a damaged stream, one
// that does not end where the bytes do, or one larger than a model can be.
bool Inflate(const std::string& Packed, std::string* Out) {
    z_stream Stream{};
    if (inflateInit(&Stream) != Z_OK) return false;
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Packed.data()));
    Stream.avail_in = static_cast<uInt>(Packed.size());
    std::array<char, 1 << 16> Piece;
    size_t Total = 0;
    int Result = Z_OK;
    while (Result == Z_OK) {
        Stream.next_out = reinterpret_cast<Bytef*>(Piece.data());
        Stream.avail_out = static_cast<uInt>(Piece.size());
        Result = inflate(&Stream, Z_NO_FLUSH);
        const size_t Made = Piece.size() - Stream.avail_out;
        Total += Made;
        if (Total > cLargestModel) Result = Z_DATA_ERROR;
        if (Out && (Result == Z_OK || Result == Z_STREAM_END)) Out->append(Piece.data(), Made);
        // No progress with input left means a truncated stream.
        if (Result == Z_BUF_ERROR || (Result == Z_OK && Made == 0 && Stream.avail_in == 0))
            Result = Z_DATA_ERROR;
    }
    const bool Whole = Result == Z_STREAM_END && Stream.avail_in == 0;
    inflateEnd(&Stream);
    return Whole;
}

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
    uLongf Size = compressBound(static_cast<uLong>(Bytes.size()));
    std::string Packed(Size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(Packed.data()), &Size,
                  reinterpret_cast<const Bytef*>(Bytes.data()), static_cast<uLong>(Bytes.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw host::HostError("A 3D model could not be packed into the library");
    Packed.resize(Size);
    return std::make_shared<const std::string>(std::move(Packed));
}

std::string UnpackModel(const std::string& Packed) {
    std::string Bytes;
    if (!Inflate(Packed, &Bytes)) throw host::HostError("A 3D model held by the library is damaged");
    return Bytes;
}

std::string PackedModelText(const std::string& Packed) {
    std::string Text;
    Text.reserve((Packed.size() + 2) / 3 * 4);
    for (size_t I = 0; I < Packed.size(); I += 3) {
        const size_t Left = Packed.size() - I;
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

std::optional<std::string> PackedModelFromText(std::string_view Text) {
    if (Text.empty() || Text.size() % 4 != 0) return std::nullopt;
    std::string Packed;
    Packed.reserve(Text.size() / 4 * 3);
    for (size_t I = 0; I < Text.size(); I += 4) {
        const bool Last = I + 4 == Text.size();
        const int Pad = Last ? (Text[I + 3] == '=') + (Text[I + 2] == '=') : 0;
        if (Pad == 1 && Text[I + 2] == '=') return std::nullopt;  // "x=y=" is no padding
        uint32_t Group = 0;
        for (size_t K = 0; K < 4; ++K) {
            const int Value = K >= 4 - static_cast<size_t>(Pad) ? 0 : Base64Value(Text[I + K]);
            if (Value < 0) return std::nullopt;
            Group = Group << 6 | static_cast<uint32_t>(Value);
        }
        Packed += static_cast<char>(Group >> 16);
        if (Pad < 2) Packed += static_cast<char>((Group >> 8) & 0xFF);
        if (Pad < 1) Packed += static_cast<char>(Group & 0xFF);
    }
    if (!Inflate(Packed, nullptr)) return std::nullopt;
    return Packed;
}

}  // namespace tessaly::hostimpl
