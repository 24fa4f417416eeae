// 32-bit images with alpha: the compressed skin stream the controls' looks are drawn from, the light
// TAlphaImage loaded from it, and the full TAlphaBitmap graphic. Pixels are held premultiplied.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "ui/UiTypes.h"

class QPainter;

namespace tessaly {

// Errors of the graphics layer; each carries a readable text.
class EUiGraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EDecompressionError : public EUiGraphicsError {
public:
    using EUiGraphicsError::EUiGraphicsError;
};
class EInvalidGraphic : public EUiGraphicsError {
public:
    using EUiGraphicsError::EUiGraphicsError;
};
class EInvalidGraphicOperation : public EUiGraphicsError {
public:
    using EUiGraphicsError::EUiGraphicsError;
};
class EResNotFound : public EUiGraphicsError {
public:
    using EUiGraphicsError::EUiGraphicsError;
};

// Largest decompressed stream accepted (a skin or picture is far smaller).
inline constexpr std::size_t kMaxDecompressedSize = 64u * 1024u * 1024u;

// zlib at the highest level (stream header 0x78 0xDA).
QByteArray ZlibCompress(const QByteArray& Data);
// Whole zlib stream; throws EDecompressionError for damaged, truncated or oversized data.
QByteArray ZlibDecompress(const QByteArray& Data, std::size_t MaxSize = kMaxDecompressedSize);

// Reads one alpha DIB record (length N, BITMAPINFOHEADER, bottom-up straight BGRA) from the
// decompressed Data starting at Offset; Offset moves past the N bytes. The record is checked
// (header size 40, one plane, 32 bits, uncompressed, positive sizes, pixels inside N) and a bad one
// throws EInvalidGraphic; the pixels come back premultiplied.
QImage ReadAlphaDIB(const QByteArray& Data, std::size_t& Offset);
// The record for Image, pixels straight (not premultiplied), bottom row first.
QByteArray WriteAlphaDIB(const QImage& Image);
// The compressed skin stream of Image, and back.
QByteArray SaveSkinStream(const QImage& Image);
QImage LoadSkinStream(const QByteArray& Stream);

// Resource data of the library by name (skins, glyphs, pictures); empty when there is none.
QByteArray FindLibraryResource(const std::string& Name);

class TAlphaImage {
public:
    TAlphaImage() = default;
    explicit TAlphaImage(const std::string& AResName);

    void LoadFromFile(const std::string& FileName);
    // Decompresses and reads one record, replacing the image.
    void LoadFromStream(const QByteArray& Stream);
    void LoadFromResource(const std::string& AResName);
    // Pixels whose R, G, B equal SrcColor's take DstColor's; alpha stays.
    void ReplaceColor(TColor SrcColor, TColor DstColor);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const std::string& ResName() const { return FResName; }
    // Premultiplied ARGB32.
    const QImage& Image() const { return FImage; }

private:
    QImage FImage;
    std::string FResName;
};

class TAlphaBitmap {
public:
    TAlphaBitmap();

    // Fill for graphics without alpha when assigned; $FF00FF.
    TColor BackgroundColor = 0xFF00FF;
    std::function<void()> OnChange;

    // Null image: empty. An image with an alpha channel keeps it; one without becomes opaque with
    // IsAlpha false (a transparent bitmap then keys on its bottom-left pixel).
    void Assign(const QImage& Source);
    void Assign(const TAlphaBitmap& Source);
    void Clear();

    // zlib streams (0x78 0xDA) hold one record; anything else is a plain BMP (optionally after a
    // 4-byte length). Damaged data throws.
    void LoadFromStream(const QByteArray& Stream);
    // The compressed record, straight alpha, so that loading it again gives the same colours.
    QByteArray SaveToStream() const;
    void LoadFromResource(const std::string& AResName);
    [[noreturn]] void LoadFromClipboardFormat();
    [[noreturn]] void SaveToClipboardFormat() const;

    void Draw(QPainter& Painter, const QRect& Rect) const;
    void DrawBit(QPainter& Painter, int Left, int Top) const;
    void DrawPart(QPainter& Painter, const QRect& Src, const QRect& Dst) const;

    void BeginUpdate();
    void EndUpdate();

    bool Empty() const { return FImage.isNull() || FImage.width() == 0 || FImage.height() == 0; }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // New sizes keep the bottom rows (memory order); new pixels are opaque black.
    void SetWidth(int Value);
    void SetHeight(int Value);
    bool IsAlpha() const { return FIsAlpha; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool Value);
    // Row in memory order: row 0 is the bottom row of the picture.
    std::uint32_t* ScanLine(int Row);
    // Premultiplied ARGB32; paint on it between BeginUpdate and EndUpdate.
    QImage& Image() { return FImage; }
    const QImage& Image() const { return FImage; }

private:
    void Changed();
    void UpdateAlpha();
    void MakeMonochrome();
    void Resize(int W, int H);

    QImage FImage;
    bool FIsAlpha = true;
    bool FTransparent = false;
    bool FMonochrome = false;
    int FUpdateCount = 0;
};

}  // namespace tessaly
