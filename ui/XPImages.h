// The image list the dialogs hold their small pictures in, and a bitmap that stores itself
// zlib-compressed while still reading plain bitmap data.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <vector>

namespace tessaly {

class TXPImageList {
public:
    TXPImageList() = default;
    TXPImageList(int Width, int Height) : FWidth(Width), FHeight(Height) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changing the image size empties the list.
    void SetWidth(int Value);
    void SetHeight(int Value);
    void Clear() { FImages.clear(); }
    // Adds an image scaled to the list's size; answers its index.
    int Add(const QImage& Image);
    int Count() const { return static_cast<int>(FImages.size()); }
    // Null for an index out of range.
    QImage Image(int Index) const;
    QPixmap Pixmap(int Index) const;

private:
    int FWidth = 16, FHeight = 16;
    std::vector<QImage> FImages;
};

// Bitmap data: a 32-bit size followed by a BMP file, stored through zlib at the highest level.
class TCompressedBitmap {
public:
    // Compressed data, or plain data (size + BMP, or a bare BMP) when it is not zlib. Throws for
    // data that is neither.
    void LoadFromData(const QByteArray& Data);
    QByteArray SaveToData() const;
    QImage Image;
};

// Creates and frees one compressed bitmap (start-up of modules that rely on its registration).
void TouchCompressedBitmap();

}  // namespace tessaly
