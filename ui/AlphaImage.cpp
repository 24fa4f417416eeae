/*
 * Reads and writes skin images as a zlib-compressed record: a 4-byte length, a 40-byte bitmap info
 * header, then 32-bit BGRA pixels with straight alpha, bottom row first. In memory they are
 * premultiplied ARGB QImages. TAlphaImage loads such records from a file, a stream or the
 * compiled-in skin and glyph resources. TAlphaBitmap also accepts plain BMP data, which gets
 * transparency from a colour key. It fires OnChange after each edit, or once after a
 * BeginUpdate/EndUpdate bracket, and its row numbers in Resize and ScanLine count from the bottom,
 * as the record stores them.
 */
#include "ui/AlphaImage.h"

#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <limits>

// The skins are compiled into this static library; register them before the first look-up.
static void InitSkinResources() { Q_INIT_RESOURCE(skins); }

namespace tessaly {

namespace {

// Little-endian, least significant byte first, as GetU32 reads it back.
void PutU32(QByteArray& Out, std::uint32_t V) {
    for (int i = 0; i < 4; ++i) Out.append(static_cast<char>((V >> (8 * i)) & 0xFF));
}
void PutU16(QByteArray& Out, std::uint16_t V) {
    Out.append(static_cast<char>(V & 0xFF));
    Out.append(static_cast<char>(V >> 8));
}
// Shifts in bytes At+3 down to At, so the byte at At ends up lowest; the caller must have checked
// that At+3 lies inside In.
std::uint32_t GetU32(const QByteArray& In, std::size_t At) {
    std::uint32_t V = 0;
    for (int i = 3; i >= 0; --i)
        V = (V << 8) | static_cast<unsigned char>(In[static_cast<qsizetype>(At + i)]);
    return V;
}
std::uint16_t GetU16(const QByteArray& In, std::size_t At) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(In[static_cast<qsizetype>(At)]) |
                                      (static_cast<unsigned char>(In[static_cast<qsizetype>(At + 1)]) << 8));
}

}  // namespace

// compressBound gives the most output zlib can need, so compress2 cannot run out of room. Size
// then holds the actual length, which the resize trims to. Best compression makes the stream begin
// 0x78 0xDA, the test TAlphaBitmap::LoadFromStream uses.
QByteArray ZlibCompress(const QByteArray& Data) {
    uLongf Size = compressBound(static_cast<uLong>(Data.size()));
    QByteArray Out(static_cast<qsizetype>(Size), Qt::Uninitialized);
    const int Rc = compress2(reinterpret_cast<Bytef*>(Out.data()), &Size,
                             reinterpret_cast<const Bytef*>(Data.constData()),
                             static_cast<uLong>(Data.size()), Z_BEST_COMPRESSION);
    if (Rc != Z_OK) throw EUiGraphicsError("Compression failed");
    Out.resize(static_cast<qsizetype>(Size));
    return Out;
}

// Inflates in 16 KB steps and appends each step's output. MaxSize caps the total, checked after
// every step, so a short stream cannot expand without bound. Input after the end of the stream is
// ignored.
QByteArray ZlibDecompress(const QByteArray& Data, std::size_t MaxSize) {
    z_stream S{};
    if (inflateInit(&S) != Z_OK) throw EDecompressionError("Decompression error");
    S.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    S.avail_in = static_cast<uInt>(Data.size());
    QByteArray Out;
    char Buffer[16384];
    int Rc = Z_OK;
    while (Rc != Z_STREAM_END) {
        S.next_out = reinterpret_cast<Bytef*>(Buffer);
        S.avail_out = sizeof Buffer;
        Rc = inflate(&S, Z_NO_FLUSH);
        // The output buffer is empty at each call, so Z_BUF_ERROR means inflate had no input left
        // before the stream ended; without this check the loop would never finish.
        if (Rc != Z_OK && Rc != Z_STREAM_END) {
            inflateEnd(&S);
            throw EDecompressionError(Rc == Z_BUF_ERROR ? "Decompression error: the data ends early"
                                                        : "Decompression error: the data is damaged");
        }
        Out.append(Buffer, static_cast<qsizetype>(sizeof Buffer - S.avail_out));
        if (static_cast<std::size_t>(Out.size()) > MaxSize) {
            inflateEnd(&S);
            throw EDecompressionError("Decompression error: the data is too large");
        }
    }
    inflateEnd(&S);
    return Out;
}

// Reads one record at Offset and, only on success, moves Offset past it, so records can be read
// one after another. Every bound is tested by subtracting from Total, so no sum can wrap.
QImage ReadAlphaDIB(const QByteArray& Data, std::size_t& Offset) {
    const std::size_t Total = static_cast<std::size_t>(Data.size());
    if (Offset > Total || Total - Offset < 4)
        throw EInvalidGraphic("Invalid alpha image: the record is truncated");
    const std::size_t N = GetU32(Data, Offset);
    const std::size_t Start = Offset + 4;
    if (N > Total - Start) throw EInvalidGraphic("Invalid alpha image: the record is truncated");
    // 40 is the size of the info header read next, so all its fields lie inside the record; it
    // also keeps N - HeaderSize below from going negative.
    if (N < 40) throw EInvalidGraphic("Invalid alpha image: the header is truncated");
    const std::uint32_t HeaderSize = GetU32(Data, Start);
    const auto W = static_cast<std::int32_t>(GetU32(Data, Start + 4));
    const auto H = static_cast<std::int32_t>(GetU32(Data, Start + 8));
    const std::uint16_t Planes = GetU16(Data, Start + 12);
    const std::uint16_t Bits = GetU16(Data, Start + 14);
    const std::uint32_t Compression = GetU32(Data, Start + 16);
    if (HeaderSize != 40 || Planes != 1 || Bits != 32 || Compression != 0)
        throw EInvalidGraphic("Invalid alpha image: not an uncompressed 32-bit bitmap");
    // Sides of at most 32767 keep W*H*4 under 2^32: 32767*32767*4 = 4,294,443,076.
    if (W <= 0 || H <= 0 || W > 32767 || H > 32767) throw EInvalidGraphic("Invalid alpha image: bad size");
    const std::size_t PixelBytes = static_cast<std::size_t>(W) * static_cast<std::size_t>(H) * 4u;
    if (PixelBytes > N - HeaderSize) throw EInvalidGraphic("Invalid alpha image: the pixels are truncated");

    QImage Image(W, H, QImage::Format_ARGB32_Premultiplied);
    const auto* P = reinterpret_cast<const unsigned char*>(Data.constData()) + Start + HeaderSize;
    for (int Row = 0; Row < H; ++Row) {
        // Bottom row first.
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(H - 1 - Row));
        for (int X = 0; X < W; ++X, P += 4) {
            const unsigned B = P[0], G = P[1], R = P[2], A = P[3];
            // Premultiplies with truncation. With A=128 and R=255 the result is 128; with R=100 it
            // is 12800/255 = 50.
            Line[X] = qRgba(static_cast<int>(A * R / 255), static_cast<int>(A * G / 255),
                            static_cast<int>(A * B / 255), static_cast<int>(A));
        }
    }
    // The skip uses N from the record, not the pixel count, so any bytes after the pixels are
    // passed over as well.
    Offset = Start + N;
    return Image;
}

// Writes the record ReadAlphaDIB reads: the length 40+Size, then the header (40, width, height, 1
// plane, 32 bits, no compression, image size, four zero fields), then the rows from the bottom up.
QByteArray WriteAlphaDIB(const QImage& Source) {
    // Straight alpha chosen so that the reader's truncating premultiply gives back exactly the
    // pixels held: saving and loading again never drifts the colours.
    const QImage Image = Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto W = static_cast<std::uint32_t>(Image.width());
    const auto H = static_cast<std::uint32_t>(Image.height());
    const std::uint32_t Size = W * H * 4u;
    QByteArray Out;
    Out.reserve(static_cast<qsizetype>(44 + Size));
    PutU32(Out, 40 + Size);
    PutU32(Out, 40);
    PutU32(Out, W);
    PutU32(Out, H);
    PutU16(Out, 1);
    PutU16(Out, 32);
    PutU32(Out, 0);
    PutU32(Out, Size);
    for (int i = 0; i < 4; ++i) PutU32(Out, 0);
    for (int Row = static_cast<int>(H) - 1; Row >= 0; --Row) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Row));
        for (std::uint32_t X = 0; X < W; ++X) {
            const QRgb C = Line[X];
            const unsigned A = qAlpha(C);
            auto Straight = [A](unsigned P) -> char {
                if (A == 0) return 0;
                // Rounds up, so the reader's truncating premultiply gives back P. With A=128 and
                // P=50 the stored value is (12750+127)/128 = 100, and 128*100/255 = 50. A fully
                // transparent pixel is stored as all zero.
                return static_cast<char>(std::min(255u, (P * 255 + A - 1) / A));
            };
            Out.append(Straight(qBlue(C)));
            Out.append(Straight(qGreen(C)));
            Out.append(Straight(qRed(C)));
            Out.append(static_cast<char>(A));
        }
    }
    return Out;
}

QByteArray SaveSkinStream(const QImage& Image) { return ZlibCompress(WriteAlphaDIB(Image)); }

QImage LoadSkinStream(const QByteArray& Stream) {
    const QByteArray Data = ZlibDecompress(Stream);
    std::size_t Offset = 0;
    return ReadAlphaDIB(Data, Offset);
}

// The function-local static runs InitSkinResources once, on the first call. Skins are searched
// before glyphs, and the first file that opens wins; an empty array means neither folder has the
// name.
QByteArray FindLibraryResource(const std::string& Name) {
    static const bool Registered = (InitSkinResources(), true);
    (void)Registered;
    for (const char* Folder : {":/tessaly/ui/skins/", ":/tessaly/ui/glyphs/"}) {
        QFile File(QString::fromLatin1(Folder) + QString::fromStdString(Name));
        if (File.open(QIODevice::ReadOnly)) return File.readAll();
    }
    return {};
}

// ---------------------------------------------------------------------------------------------

TAlphaImage::TAlphaImage(const std::string& AResName) { LoadFromResource(AResName); }

void TAlphaImage::LoadFromFile(const std::string& FileName) {
    QFile File(QString::fromStdString(FileName));
    if (!File.open(QIODevice::ReadOnly)) throw EUiGraphicsError("Cannot open file \"" + FileName + "\"");
    LoadFromStream(File.readAll());
}

// LoadSkinStream finishes before the assignment, so if decoding throws, FImage is left as it was.
void TAlphaImage::LoadFromStream(const QByteArray& Stream) { FImage = LoadSkinStream(Stream); }

void TAlphaImage::LoadFromResource(const std::string& AResName) {
    const QByteArray Data = FindLibraryResource(AResName);
    if (Data.isEmpty()) throw EResNotFound("Resource " + AResName + " not found");
    FResName = AResName;
    LoadFromStream(Data);
}

// Compares each pixel's stored channels with the source colour's RGB and, on a match, writes the
// destination's RGB with the pixel's alpha kept. Both colours go through ColorToRGB first.
void TAlphaImage::ReplaceColor(TColor SrcColor, TColor DstColor) {
    const TColor S = ColorToRGB(SrcColor), D = ColorToRGB(DstColor);
    for (int Y = 0; Y < FImage.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(FImage.scanLine(Y));
        for (int X = 0; X < FImage.width(); ++X) {
            const QRgb C = Line[X];
            if (qRed(C) == GetRValue(S) && qGreen(C) == GetGValue(S) && qBlue(C) == GetBValue(S))
                Line[X] = qRgba(GetRValue(D), GetGValue(D), GetBValue(D), qAlpha(C));
        }
    }
}

// ---------------------------------------------------------------------------------------------

TAlphaBitmap::TAlphaBitmap() = default;

// Suppressed while any BeginUpdate is open; EndUpdate calls it once when the count returns to
// zero.
void TAlphaBitmap::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange();
}

void TAlphaBitmap::Clear() {
    FImage = QImage();
    FIsAlpha = true;
    Changed();
}

// copy() gives this bitmap its own pixels, so later edits through ScanLine do not reach the
// source.
void TAlphaBitmap::Assign(const TAlphaBitmap& Source) {
    FImage = Source.FImage.copy();
    FIsAlpha = Source.FIsAlpha;
    FMonochrome = Source.FMonochrome;
    Changed();
}

void TAlphaBitmap::Assign(const QImage& Source) {
    if (Source.isNull()) {
        Clear();
        return;
    }
    // An image without alpha is colour-keyed: transparency is switched on, and UpdateAlpha clears
    // the pixels that match the bottom-left pixel.
    if (Source.hasAlphaChannel()) {
        FImage = Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        FIsAlpha = true;
    } else {
        FImage = Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        FIsAlpha = false;
        FTransparent = true;
        UpdateAlpha();
    }
    Changed();
}

// A stream beginning 0x78 0xDA is taken as a compressed skin record; anything else must be a BMP.
void TAlphaBitmap::LoadFromStream(const QByteArray& Stream) {
    if (Stream.size() >= 2 && static_cast<unsigned char>(Stream[0]) == 0x78 &&
        static_cast<unsigned char>(Stream[1]) == 0xDA) {
        const QByteArray Data = ZlibDecompress(Stream);
        std::size_t Offset = 0;
        FImage = ReadAlphaDIB(Data, Offset);
        FIsAlpha = true;
        Changed();
        return;
    }
    QByteArray Plain = Stream;
    // Data without the BMP signature is taken to carry a 4-byte prefix, which is dropped.
    if (!Plain.startsWith("BM")) Plain = Plain.mid(4);
    QImage Image;
    if (!Image.loadFromData(Plain, "BMP")) throw EInvalidGraphic("Bitmap image is not valid");
    Assign(Image);
}

QByteArray TAlphaBitmap::SaveToStream() const { return SaveSkinStream(FImage); }

void TAlphaBitmap::LoadFromResource(const std::string& AResName) {
    const QByteArray Data = FindLibraryResource(AResName);
    if (Data.isEmpty()) throw EResNotFound("Resource " + AResName + " not found");
    LoadFromStream(Data);
}

void TAlphaBitmap::LoadFromClipboardFormat() {
    throw EInvalidGraphicOperation("Clipboard does not support alpha images");
}

void TAlphaBitmap::SaveToClipboardFormat() const {
    throw EInvalidGraphicOperation("Clipboard does not support alpha images");
}

void TAlphaBitmap::Draw(QPainter& Painter, const QRect& Rect) const {
    DrawPart(Painter, FImage.rect(), Rect);
}

void TAlphaBitmap::DrawBit(QPainter& Painter, int Left, int Top) const {
    DrawPart(Painter, FImage.rect(), QRect(Left, Top, FImage.width(), FImage.height()));
}

// save and restore keep the smoothing hint from staying on the caller's painter. The image is
// scaled whenever Dst's size differs from Src's.
void TAlphaBitmap::DrawPart(QPainter& Painter, const QRect& Src, const QRect& Dst) const {
    if (Empty()) return;
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Painter.drawImage(Dst, FImage, Src);
    Painter.restore();
}

void TAlphaBitmap::BeginUpdate() { ++FUpdateCount; }

void TAlphaBitmap::EndUpdate() {
    // An EndUpdate with no matching BeginUpdate is ignored, so the count never goes below zero.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

// Keeps the overlap anchored at the bottom-left. Shrinking from 4 rows to 2 keeps old rows 2 and
// 3, counted from the top; new area is opaque black. Negative sizes become 0.
void TAlphaBitmap::Resize(int W, int H) {
    W = std::max(0, W);
    H = std::max(0, H);
    QImage Next(W, H, QImage::Format_ARGB32_Premultiplied);
    Next.fill(qRgba(0, 0, 0, 255));
    // Memory rows count from the bottom, so the bottom rows stay.
    const int OldW = FImage.isNull() ? 0 : FImage.width();
    const int OldH = FImage.isNull() ? 0 : FImage.height();
    for (int i = 0; i < std::min(H, OldH); ++i) {
        const auto* Src = reinterpret_cast<const QRgb*>(FImage.constScanLine(OldH - 1 - i));
        auto* Dst = reinterpret_cast<QRgb*>(Next.scanLine(H - 1 - i));
        for (int j = 0; j < std::min(W, OldW); ++j) Dst[j] = Src[j];
    }
    FImage = Next;
    Changed();
}

void TAlphaBitmap::SetWidth(int Value) {
    if (Value != Width()) Resize(Value, Height());
}

void TAlphaBitmap::SetHeight(int Value) {
    if (Value != Height()) Resize(Width(), Value);
}

void TAlphaBitmap::SetTransparent(bool Value) {
    FTransparent = Value;
    UpdateAlpha();
    Changed();
}

void TAlphaBitmap::UpdateAlpha() {
    // Images that arrived with alpha, and empty ones, are left alone.
    if (FIsAlpha || Empty()) return;
    // The key is the bottom-left pixel's RGB, read before any pixel changes. With FTransparent
    // off, every pixel is made opaque.
    const QRgb Key = FImage.pixel(0, FImage.height() - 1) & 0xFFFFFF;
    for (int Y = 0; Y < FImage.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(FImage.scanLine(Y));
        for (int X = 0; X < FImage.width(); ++X) {
            // Colour-keyed pixels become fully transparent (premultiplied: all zero).
            const QRgb Rgb = Line[X] & 0xFFFFFF;
            if (FTransparent && Rgb == Key)
                Line[X] = 0;
            else
                Line[X] = Rgb | 0xFF000000u;
        }
    }
}

void TAlphaBitmap::SetMonochrome(bool Value) {
    FMonochrome = Value;
    if (Value) MakeMonochrome();
}

void TAlphaBitmap::MakeMonochrome() {
    for (int Y = 0; Y < FImage.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(FImage.scanLine(Y));
        for (int X = 0; X < FImage.width(); ++X) {
            const QRgb C = Line[X];
            if (qAlpha(C) == 0) continue;
            // The weights 77+151+28 add to 256, so >>8 divides by their sum. The grey is then
            // moved halfway to white: G=0 gives 255-127 = 128. Capping at the alpha keeps each
            // channel no higher than the pixel's alpha.
            const int G = (77 * qRed(C) + 151 * qGreen(C) + 28 * qBlue(C)) >> 8;
            const int V = std::min(255 - (255 - G) / 2, qAlpha(C));  // stays a valid premultiplied pixel
            Line[X] = qRgba(V, V, V, qAlpha(C));
        }
    }
    Changed();
}

// Row 0 is the bottom row, as in Resize and the stored record. A row outside the image throws
// instead of returning a pointer.
std::uint32_t* TAlphaBitmap::ScanLine(int Row) {
    if (Row < 0 || Row >= FImage.height()) throw EInvalidGraphicOperation("Scan line index out of range");
    return reinterpret_cast<std::uint32_t*>(FImage.scanLine(FImage.height() - 1 - Row));
}

}  // namespace tessaly
