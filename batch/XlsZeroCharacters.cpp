#include "batch/XlsZeroCharacters.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::xls {

namespace {

constexpr uint32_t cEndOfChain = 0xFFFFFFFE;
constexpr uint32_t cNoSector = 0xFFFFFFFF;

uint16_t U16(const std::string& Bytes, size_t At) {
    return static_cast<uint16_t>(static_cast<unsigned char>(Bytes[At]) |
                                 static_cast<unsigned char>(Bytes[At + 1]) << 8);
}

uint32_t U32(const std::string& Bytes, size_t At) {
    return static_cast<uint32_t>(U16(Bytes, At)) | static_cast<uint32_t>(U16(Bytes, At + 2)) << 16;
}

// Thrown where the file is not what a workbook is: the workbook library has its own say on it.
struct TNotFollowed {};

void Require(bool Condition) {
    if (!Condition) throw TNotFollowed{};
}

// The compound file around the workbook stream: its sectors read one at a time, so that the file
// is never held whole.
class TCompoundFile {
public:
    explicit TCompoundFile(const std::string& AFileName)
        : FFile{open(AFileName.c_str(), O_RDONLY | O_CLOEXEC)} {
        Require(FFile.Fd >= 0);
        const off_t Size = lseek(FFile.Fd, 0, SEEK_END);
        Require(Size >= 512);
        FFileSize = static_cast<uint64_t>(Size);
        FHeader = ReadAt(0, 512);
        Require(FHeader.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0);
        const uint16_t Shift = U16(FHeader, 0x1E);
        Require(Shift == 9 || Shift == 12);
        FSectorSize = size_t{1} << Shift;
        Require(U16(FHeader, 0x20) == 6);  // mini sectors of 64 bytes
        ReadFat();
    }

    // The stream of the directory entry named AName ("Workbook"), read whole.
    std::string Stream(const std::u16string& AName) {
        const std::string Directory = Chain(U32(FHeader, 0x30), UINT64_MAX);
        uint32_t MiniStart = cEndOfChain;
        uint64_t MiniSize = 0;
        for (size_t At = 0; At + 128 <= Directory.size(); At += 128) {
            const uint8_t Type = static_cast<uint8_t>(Directory[At + 66]);
            const uint32_t Start = U32(Directory, At + 116);
            const uint64_t Size = U32(Directory, At + 120);
            if (Type == 5) {
                MiniStart = Start;
                MiniSize = Size;
            }
            const uint16_t NameBytes = U16(Directory, At + 64);
            if (Type != 2 || NameBytes != (AName.size() + 1) * 2) continue;
            bool Same = true;
            for (size_t I = 0; I < AName.size() && Same; ++I) Same = U16(Directory, At + 2 * I) == AName[I];
            if (!Same) continue;
            if (Size >= U32(FHeader, 0x38)) return Chain(Start, Size);
            // A small stream lives in the mini stream, in sectors of 64 bytes.
            const std::string Mini = Chain(MiniStart, MiniSize);
            const std::string MiniFat = Chain(U32(FHeader, 0x3C), UINT64_MAX);
            std::string Bytes;
            for (uint32_t Sector = Start; Bytes.size() < Size; Sector = U32(MiniFat, size_t{Sector} * 4)) {
                Require(size_t{Sector} * 4 + 4 <= MiniFat.size() && (size_t{Sector} + 1) * 64 <= Mini.size());
                Bytes.append(Mini, size_t{Sector} * 64, 64);
            }
            Bytes.resize(Size);
            return Bytes;
        }
        throw TNotFollowed{};
    }

private:
    std::string ReadAt(uint64_t AOffset, size_t ASize) const {
        Require(AOffset + ASize <= FFileSize);
        std::string Bytes(ASize, '\0');
        Require(pread(FFile.Fd, Bytes.data(), ASize, static_cast<off_t>(AOffset)) ==
                static_cast<ssize_t>(ASize));
        return Bytes;
    }
    std::string Sector(uint32_t AIndex) const {
        return ReadAt((uint64_t{AIndex} + 1) * FSectorSize, FSectorSize);
    }

    void ReadFat() {
        // The sectors of the allocation table: 109 in the header, the rest in a chain of their own.
        std::vector<uint32_t> FatSectors;
        const uint32_t Count = U32(FHeader, 0x2C);
        Require(Count <= FFileSize / FSectorSize);
        for (size_t I = 0; I < 109 && FatSectors.size() < Count; ++I)
            FatSectors.push_back(U32(FHeader, 0x4C + 4 * I));
        uint32_t Next = U32(FHeader, 0x44);
        for (size_t Guard = 0; FatSectors.size() < Count; ++Guard) {
            Require(Guard <= FFileSize / FSectorSize);
            const std::string Bytes = Sector(Next);
            for (size_t At = 0; At + 4 < FSectorSize && FatSectors.size() < Count; At += 4)
                FatSectors.push_back(U32(Bytes, At));
            Next = U32(Bytes, FSectorSize - 4);
        }
        for (const uint32_t Index : FatSectors) FFat += Sector(Index);
    }

    // The bytes of the chain from AStart, at most ASize of them.
    std::string Chain(uint32_t AStart, uint64_t ASize) const {
        std::string Bytes;
        for (uint32_t Index = AStart; Index != cEndOfChain && Bytes.size() < ASize;
             Index = U32(FFat, size_t{Index} * 4)) {
            Require(Index != cNoSector && size_t{Index} * 4 + 4 <= FFat.size() && Bytes.size() < FFileSize);
            Bytes += Sector(Index);
        }
        if (ASize != UINT64_MAX) {
            Require(Bytes.size() >= ASize);
            Bytes.resize(ASize);
        }
        return Bytes;
    }

    // Closed also when the constructor gives up half-way.
    struct TDescriptor {
        explicit TDescriptor(int AFd) : Fd(AFd) {}
        TDescriptor(const TDescriptor&) = delete;
        TDescriptor& operator=(const TDescriptor&) = delete;
        ~TDescriptor() {
            if (Fd >= 0) close(Fd);
        }
        int Fd;
    };

    TDescriptor FFile;
    uint64_t FFileSize = 0;
    size_t FSectorSize = 512;
    std::string FHeader;
    std::string FFat;
};

// A record of a workbook stream: its type and where its data lies.
struct TRecord {
    uint16_t Type = 0;
    size_t Start = 0;
    size_t Size = 0;
};

constexpr uint16_t cBof = 0x0809, cEof = 0x000A, cBoundSheet = 0x0085, cSst = 0x00FC, cContinue = 0x003C,
                   cLabelSst = 0x00FD, cLabel = 0x0204, cRString = 0x00D6;
constexpr uint16_t cBiff8 = 0x0600;

// The record at At, or none past the stream's end.
std::optional<TRecord> RecordAt(const std::string& Stream, size_t At) {
    if (At + 4 > Stream.size()) return std::nullopt;
    TRecord Record{U16(Stream, At), At + 4, U16(Stream, At + 2)};
    Require(Record.Start + Record.Size <= Stream.size());
    return Record;
}

// A record's data and the CONTINUE records' after it, read as one run that a text may cross.
class TPieces {
public:
    TPieces(const std::string& AStream, std::vector<TRecord> APieces)
        : FStream(AStream), FPieces(std::move(APieces)) {}

    bool AtEnd() {
        while (FPiece < FPieces.size() && FAt == FPieces[FPiece].Size) Advance();
        return FPiece >= FPieces.size();
    }
    // At the end of a piece (a text's characters go on in the next one, after a new flags byte).
    bool AtPieceEnd() const { return FPiece < FPieces.size() && FAt == FPieces[FPiece].Size; }
    void Advance() {
        ++FPiece;
        FAt = 0;
    }
    uint8_t Byte() {
        Require(!AtEnd());
        return static_cast<uint8_t>(FStream[FPieces[FPiece].Start + FAt++]);
    }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    uint32_t Long() { return static_cast<uint32_t>(Word()) | static_cast<uint32_t>(Word()) << 16; }
    void Skip(uint64_t ABytes) {
        for (; ABytes > 0; --ABytes) Byte();
    }

private:
    const std::string& FStream;
    std::vector<TRecord> FPieces;
    size_t FPiece = 0;
    size_t FAt = 0;
};

// Reads one text (character count, flags, characters, formatting) and tells whether a character
// of it is zero.
bool TextHoldsZero(TPieces& Pieces) {
    uint32_t Characters = Pieces.Word();
    uint8_t Flags = Pieces.Byte();
    const uint16_t Runs = (Flags & 0x08) ? Pieces.Word() : 0;
    const uint32_t Extra = (Flags & 0x04) ? Pieces.Long() : 0;
    bool Zero = false;
    while (Characters > 0) {
        if (Pieces.AtPieceEnd()) {
            Pieces.Advance();
            Flags = Pieces.Byte();
        }
        const uint16_t Character = (Flags & 0x01) ? Pieces.Word() : Pieces.Byte();
        Zero = Zero || Character == 0;
        --Characters;
    }
    Pieces.Skip(uint64_t{Runs} * 4 + Extra);
    return Zero;
}

}  // namespace

std::optional<TCellPlace> FindZeroCharacter(const std::string& AFileName) {
    try {
        TCompoundFile File(AFileName);
        const std::string Stream = File.Stream(u"Workbook");
        // The globals: the first worksheet's place, and the shared texts, each marked when it
        // holds a zero character.
        std::optional<TRecord> Record = RecordAt(Stream, 0);
        Require(Record && Record->Type == cBof && Record->Size >= 2 && U16(Stream, Record->Start) == cBiff8);
        std::optional<size_t> FirstSheet;
        std::vector<bool> SharedZero;
        while (Record && Record->Type != cEof) {
            std::optional<TRecord> Next = RecordAt(Stream, Record->Start + Record->Size);
            if (Record->Type == cBoundSheet && !FirstSheet && Record->Size >= 6 &&
                Stream[Record->Start + 5] == 0)
                FirstSheet = U32(Stream, Record->Start);
            if (Record->Type == cSst) {
                std::vector<TRecord> Pieces{*Record};
                for (; Next && Next->Type == cContinue; Next = RecordAt(Stream, Next->Start + Next->Size))
                    Pieces.push_back(*Next);
                TPieces Texts(Stream, std::move(Pieces));
                Texts.Skip(8);
                while (!Texts.AtEnd()) SharedZero.push_back(TextHoldsZero(Texts));
            }
            Record = Next;
        }
        if (!FirstSheet) return std::nullopt;
        for (Record = RecordAt(Stream, *FirstSheet); Record && Record->Type != cEof;
             Record = RecordAt(Stream, Record->Start + Record->Size)) {
            if (Record->Size < 6) continue;
            const TCellPlace Place{U16(Stream, Record->Start), U16(Stream, Record->Start + 2)};
            if (Record->Type == cLabelSst && Record->Size >= 10) {
                const uint32_t Index = U32(Stream, Record->Start + 6);
                if (Index < SharedZero.size() && SharedZero[Index]) return Place;
            } else if (Record->Type == cLabel || Record->Type == cRString) {
                TPieces Text(Stream, {TRecord{Record->Type, Record->Start + 6, Record->Size - 6}});
                if (TextHoldsZero(Text)) return Place;
            }
        }
    } catch (const TNotFollowed&) {
    } catch (const std::bad_alloc&) {
        // Only a file built to exhaust the child gets here; the workbook library read it already.
    }
    return std::nullopt;
}

}  // namespace tessaly::xls
