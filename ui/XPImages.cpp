/*
 * An image list plus a bitmap that can save and load itself compressed. The list stores every
 * added image in premultiplied ARGB at the list's own size, and it empties itself when that size
 * changes. The compressed bitmap writes a little-endian 32-bit length, then the BMP file, all
 * through zlib. When reading, it falls back to data that is not compressed.
 */
#include "ui/XPImages.h"

#include <QBuffer>

#include "ui/AlphaImage.h"

namespace tessaly {

void TXPImageList::SetWidth(int Value) {
    if (Value == FWidth) return;
    FWidth = Value;
    // The stored images were scaled to the old size, so they are dropped rather than kept at the
    // wrong size.
    Clear();
}

void TXPImageList::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Clear();
}

int TXPImageList::Add(const QImage& Image) {
    QImage Scaled = Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Scaled.size() != QSize(FWidth, FHeight))
        Scaled = Scaled.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FImages.push_back(Scaled);
    return Count() - 1;
}

QImage TXPImageList::Image(int Index) const {
    if (Index < 0 || Index >= Count()) return {};
    return FImages[static_cast<std::size_t>(Index)];
}

QPixmap TXPImageList::Pixmap(int Index) const { return QPixmap::fromImage(Image(Index)); }

namespace {

QImage ReadBitmapData(const QByteArray& Data) {
    QByteArray Bmp = Data;
    // Data not starting with "BM" is read as a 4-byte little-endian length followed by that many
    // BMP bytes. Bytes 10 00 00 00 give 16. A length longer than the remaining data throws.
    if (!Bmp.startsWith("BM")) {
        if (Bmp.size() < 4) throw EInvalidGraphic("Bitmap image is not valid");
        const auto Size = static_cast<quint32>(
            static_cast<unsigned char>(Bmp[0]) | (static_cast<unsigned char>(Bmp[1]) << 8) |
            (static_cast<unsigned char>(Bmp[2]) << 16) |
            (static_cast<quint32>(static_cast<unsigned char>(Bmp[3])) << 24));
        if (Size > static_cast<quint32>(Bmp.size() - 4)) throw EInvalidGraphic("Bitmap image is not valid");
        Bmp = Bmp.mid(4, static_cast<qsizetype>(Size));
    }
    QImage Image;
    if (!Image.loadFromData(Bmp, "BMP")) throw EInvalidGraphic("Bitmap image is not valid");
    return Image;
}

}  // namespace

void TCompressedBitmap::LoadFromData(const QByteArray& Data) {
    QByteArray Plain;
    try {
        // A decompression failure means the data is taken as plain, so both stored forms load.
        Plain = ZlibDecompress(Data);
    } catch (const EDecompressionError&) {
        Plain = Data;  // not compressed: read as it is
    }
    Image = ReadBitmapData(Plain);
}

QByteArray TCompressedBitmap::SaveToData() const {
    QByteArray Bmp;
    QBuffer Buffer(&Bmp);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "BMP");
    QByteArray Out;
    const auto Size = static_cast<quint32>(Bmp.size());
    // The length is written low byte first, which is the prefix ReadBitmapData strips on loading.
    for (int i = 0; i < 4; ++i) Out.append(static_cast<char>((Size >> (8 * i)) & 0xFF));
    Out.append(Bmp);
    return ZlibCompress(Out);
}

void TouchCompressedBitmap() { TCompressedBitmap Touch; }

}  // namespace tessaly
