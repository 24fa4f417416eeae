/*
 * Tests for the skin images and bitmaps: building and reading zlib-compressed 32-bit records,
 * premultiplying on load and storing straight colours on save, bottom-up row order, refusing
 * damaged input, the committed skins' sizes, the control manager's list of prepared images, and
 * the compressed bitmap and image list. Records are built by hand with Record, compressed with
 * ZlibCompress and read back through LoadFromStream or ReadAlphaDIB, so each test controls every
 * header field the reader checks.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstring>

#include "ui/AlphaImage.h"
#include "ui/ControlBase.h"
#include "ui/XPImages.h"

namespace tessaly {
namespace {

// Builds one record in the host's byte order: a length field N, then a 40-byte header, then the
// pixels as given. N counts the bytes after itself, so a 1×1 image with its 4 pixel bytes has N =
// 40 + 4 = 44, and the whole record is 48 bytes.
QByteArray Record(std::uint32_t N, std::uint32_t HeaderSize, std::int32_t W, std::int32_t H,
                  std::uint16_t Bits, std::uint32_t Compression, const QByteArray& Pixels) {
    QByteArray Out;
    auto U32 = [&](std::uint32_t V) { Out.append(reinterpret_cast<const char*>(&V), 4); };
    auto U16 = [&](std::uint16_t V) { Out.append(reinterpret_cast<const char*>(&V), 2); };
    U32(N);
    U32(HeaderSize);
    U32(static_cast<std::uint32_t>(W));
    U32(static_cast<std::uint32_t>(H));
    // Plane count, always 1 here.
    U16(1);
    U16(Bits);
    U32(Compression);
    // The header's remaining five 32-bit fields, all zero, bring it to 40 bytes.
    for (int i = 0; i < 5; ++i) U32(0);
    Out.append(Pixels);
    return Out;
}

// One pixel B 100, G 50, R 200, A 128.
QByteArray OnePixel() { return QByteArray("\x64\x32\xC8\x80", 4); }

// Catches reading straight pixels as premultiplied, or rounding instead of the integer division.
TEST(AlphaImage, LoadPremultipliesByIntegerDivision) {
    TAlphaImage Image;
    // Straight B 100, G 50, R 200 at alpha 128 must be held premultiplied: blue 100 × 128 / 255 =
    // 50.19, kept as 50; green gives 25 and red 100.
    Image.LoadFromStream(ZlibCompress(Record(44, 40, 1, 1, 32, 0, OnePixel())));
    const QRgb P = Image.Image().pixel(0, 0);  // QImage answers straight colours; read raw instead
    (void)P;
    const QRgb Raw = reinterpret_cast<const QRgb*>(Image.Image().constScanLine(0))[0];
    EXPECT_EQ(qBlue(Raw), 50);
    EXPECT_EQ(qGreen(Raw), 25);
    EXPECT_EQ(qRed(Raw), 100);
    EXPECT_EQ(qAlpha(Raw), 128);
}

// Catches saving premultiplied pixels, which darkens semi-transparent colours on every round trip.
TEST(AlphaImage, SaveAndLoadKeepColours) {
    TAlphaBitmap Bitmap;
    QImage Source(3, 2, QImage::Format_ARGB32);
    Source.fill(qRgba(200, 100, 50, 128));
    Source.setPixel(0, 0, qRgba(10, 20, 30, 255));
    Source.setPixel(2, 1, qRgba(0, 0, 0, 0));
    // Three alpha levels: opaque at (0,0), fully transparent at (2,1) and 128 everywhere else.
    Bitmap.Assign(Source);
    QByteArray Stream = Bitmap.SaveToStream();
    // Fixes the saved stream's first two bytes, so a change in how it is compressed fails here
    // first.
    ASSERT_EQ(static_cast<unsigned char>(Stream[0]), 0x78);
    ASSERT_EQ(static_cast<unsigned char>(Stream[1]), 0xDA);
    QImage FirstHeld;
    // Each trip loads the last saved stream and saves it again; every trip must hold the same
    // image as the first, or repeated saving is drifting the colours.
    for (int Trip = 0; Trip < 3; ++Trip) {
        TAlphaBitmap Again;
        Again.LoadFromStream(Stream);
        Stream = Again.SaveToStream();
        EXPECT_EQ(Again.Image().convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgba(10, 20, 30, 255));
        if (Trip == 0) FirstHeld = Again.Image();
        EXPECT_EQ(Again.Image(), FirstHeld) << "trip " << Trip;  // no drift
    }
    TAlphaBitmap Last;
    Last.LoadFromStream(Stream);
    const QImage Straight = Last.Image().convertToFormat(QImage::Format_ARGB32);
    // Straight colours come back within 1 of what was assigned, since premultiplying at alpha 128
    // loses some precision.
    EXPECT_NEAR(qRed(Straight.pixel(1, 0)), 200, 1);
    EXPECT_NEAR(qGreen(Straight.pixel(1, 0)), 100, 1);
    EXPECT_EQ(qAlpha(Straight.pixel(1, 0)), 128);
    // The layout is bottom-up: the first pixel written is the bottom-left one.
    const QByteArray Plain = ZlibDecompress(Stream);
    // Byte 47 is the alpha of the first pixel written, after the 4-byte length field, the 40-byte
    // header and blue, green, red. It reads 128 because the bottom-left pixel (0,1) has alpha 128,
    // while the top-left (0,0) is opaque.
    EXPECT_EQ(static_cast<unsigned char>(Plain[44 + 3]), 128);
}

// Catches a reader that takes N from the image size instead of the length field.
TEST(AlphaImage, ReadsExactlyNBytes) {
    // The first record's N = 48 claims 8 pixel bytes, though a 1×1 image needs only 4. The reader
    // must still move past all of them, to 4 + 48 = 52.
    QByteArray Two = Record(48, 40, 1, 1, 32, 0, OnePixel() + QByteArray(4, '\x7F'));
    Two += Record(44, 40, 1, 1, 32, 0, QByteArray("\x00\x00\xFF\xFF", 4));
    std::size_t Offset = 0;
    ReadAlphaDIB(Two, Offset);
    EXPECT_EQ(Offset, 52u);
    const QImage Second = ReadAlphaDIB(Two, Offset);
    // The second record's bytes are B 0, G 0, R 255, A 255: opaque red.
    EXPECT_EQ(Second.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(Offset, static_cast<std::size_t>(Two.size()));
}

// Catches damaged streams read past their end, or accepted as images.
TEST(AlphaImage, RefusesDamagedStreams) {
    const QByteArray Good = ZlibCompress(Record(44, 40, 1, 1, 32, 0, OnePixel()));
    QByteArray Flipped = Good;
    // XOR with 0x55 changes every other bit of the middle byte, damaging the compressed data
    // without shortening it.
    Flipped[Flipped.size() / 2] = static_cast<char>(Flipped[Flipped.size() / 2] ^ 0x55);
    const QByteArray Cases[] = {
        Good.left(Good.size() - 5),                                     // truncated zlib
        Flipped,                                                        // corrupted zlib
        QByteArray("not zlib at all"),                                  // not compressed
        ZlibCompress(Record(1000, 40, 1, 1, 32, 0, OnePixel())),        // N past the end
        ZlibCompress(Record(44, 12, 1, 1, 32, 0, OnePixel())),          // wrong header size
        ZlibCompress(Record(44, 40, 1, 1, 24, 0, OnePixel())),          // not 32 bits
        ZlibCompress(Record(44, 40, 1, 1, 32, 1, OnePixel())),          // compressed pixels
        ZlibCompress(Record(44, 40, 2, 2, 32, 0, OnePixel())),          // pixels missing
        ZlibCompress(Record(44, 40, 65536, 65536, 32, 0, OnePixel())),  // size overflow
        ZlibCompress(Record(44, 40, -1, 1, 32, 0, OnePixel())),         // negative width
        ZlibCompress(QByteArray("\x10\x00", 2)),                        // length field cut
    };
    int Index = 0;
    for (const QByteArray& Stream : Cases) {
        TAlphaImage Image;
        // Index only names the failing case in the message.
        EXPECT_THROW(Image.LoadFromStream(Stream), EUiGraphicsError) << "case " << Index;
        ++Index;
    }
}

// Catches committed skins that do not decode or do not have the cell layout the controls cut.
TEST(AlphaImage, CommittedSkinsLoadWithTheirSizes) {
    // Width and height of each named skin resource, in pixels.
    const struct {
        const char* Name;
        int W, H;
    } Skins[] = {
        {"XPPUSHBUTTON", 20, 115},
        {"XPCHECKBOX", 13, 156},
        {"XPRADIOBUTTON", 13, 104},
        {"XPSPEEDBTN", 20, 138},
        {"XPSPEEDDROPDOWN", 11, 138},
        {"XPSPEEDSPLIT", 24, 138},
        {"XPSPINBTNUP", 15, 64},
        {"XPSPINBTNDOWN", 15, 64},
        {"XPSPINBTNLEFT", 15, 64},
        {"XPSPINBTNRIGHT", 15, 64},
        {"XPSPINGLYPHUP", 7, 24},
        {"XPSPINGLYPHDOWN", 7, 24},
        {"XPSPINGLYPHLEFT", 6, 28},
        {"XPSPINGLYPHRIGHT", 6, 28},
        {"XPPROGRESSBARHORZ", 9, 19},
        {"XPPROGRESSBARVERT", 19, 9},
        {"XPPROGRESSCHUNKHORZ", 10, 12},
        {"XPPROGRESSCHUNKVERT", 12, 10},
        {"STDSCROLLPATTERN", 8, 8},
        {"WIZARD_TOPBACK", 17, 74},
        {"WIZARD_KEYLINE", 17, 1},
        {"XPCOMBOBUTTON", 15, 64},
        {"XPCOMBO", 20, 7},
        {"STDCOMBO", 18, 5},
        {"XPELLIPSIS", 20, 4},
        {"XPDIR", 24, 11},
        {"XPFILENAME", 24, 11},
        {"SCROLLARROWS", 17, 68},
        {"SCROLLARROWGLYPHS", 9, 144},
        {"SCROLLSHAFTHORIZONTAL", 17, 68},
        {"SCROLLSHAFTVERTICAL", 17, 68},
        {"SCROLLTHUMBHORIZONTAL", 22, 60},
        {"SCROLLTHUMBVERTICAL", 15, 88},
        {"SCROLLTHUMBGRIPPERHORIZONTAL", 8, 32},
        {"SCROLLTHUMBGRIPPERVERTICAL", 8, 32},
        {"STDARROWS", 16, 32},
        {"BBOK", 32, 16},
        {"BBCANCEL", 32, 16},
        {"BBHELP", 32, 16},
        {"BBYES", 32, 16},
        {"BBNO", 32, 16},
        {"BBCLOSE", 32, 16},
        {"BBABORT", 32, 16},
        {"BBRETRY", 32, 16},
        {"BBIGNORE", 32, 16},
        {"BBALL", 32, 16},
    };
    for (const auto& S : Skins) {
        const QByteArray Data = FindLibraryResource(S.Name);
        ASSERT_FALSE(Data.isEmpty()) << S.Name;
        TAlphaImage Image;
        Image.LoadFromStream(Data);
        EXPECT_EQ(Image.Width(), S.W) << S.Name;
        EXPECT_EQ(Image.Height(), S.H) << S.Name;
        // Saving what was loaded gives the same pixels back.
        EXPECT_EQ(LoadSkinStream(SaveSkinStream(Image.Image())), Image.Image()) << S.Name;
    }
    // The top band's first column is white in row 0 and grey in its last row, 73.
    const QImage Top = LoadSkinStream(FindLibraryResource("WIZARD_TOPBACK"));
    EXPECT_EQ(Top.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Top.pixel(0, 73), qRgb(0xDF, 0xDF, 0xDF));
    // Constructing from a name no resource has throws rather than giving an empty image.
    EXPECT_THROW(TAlphaImage("NO_SUCH_SKIN"), EResNotFound);
}

// Catches recolouring that touches alpha, and a prepared image listed twice.
TEST(AlphaImage, PreparedImagesAreRecolouredAndListedOnce) {
    TAlphaImage* Image = nullptr;
    const int Before = TXPControlManager::ListedImageCount();
    // The second call with the same pointer must not add a second entry, so the count rises by
    // exactly one.
    TXPControlManager::CreateAndPrepareAlphaImage(Image, "WIZARD_KEYLINE");
    TXPControlManager::CreateAndPrepareAlphaImage(Image, "WIZARD_KEYLINE");
    EXPECT_EQ(TXPControlManager::ListedImageCount(), Before + 1);
    EXPECT_EQ(Image->ResName(), "WIZARD_KEYLINE");
    // Colours are $00BBGGRR, so 0x0000FF is red; the key line's grey turns opaque red, with its
    // alpha left at 255.
    Image->ReplaceColor(0xDFDFDF, 0x0000FF);
    EXPECT_EQ(Image->Image().pixel(3, 0), qRgba(255, 0, 0, 255));
    // Taken off the manager's list before it is deleted.
    TXPControlManager::ReleaseAlphaImage(Image);
    delete Image;
}

// Catches resizing that keeps the top rows, and a colour key taken from the wrong corner.
TEST(AlphaBitmap, ResizeKeyMonochromeClipboard) {
    TAlphaBitmap Bitmap;
    QImage Two(2, 2, QImage::Format_ARGB32);
    Two.fill(qRgba(0, 0, 255, 255));
    Bitmap.Assign(Two);
    // Growing from 2 to 3 rows adds the new row at the top as opaque black and moves the old rows
    // down, so the old bottom row is now row 2.
    Bitmap.SetHeight(3);
    EXPECT_EQ(Bitmap.Image().pixel(0, 0), qRgba(0, 0, 0, 255));  // new top row, opaque black
    EXPECT_EQ(Bitmap.Image().pixel(0, 2), qRgba(0, 0, 255, 255));
    // The first row in memory is the image's bottom row.
    EXPECT_EQ(Bitmap.ScanLine(0)[0], Bitmap.Image().pixel(0, 2));  // memory row 0 is the bottom

    QImage Keyed(2, 2, QImage::Format_RGB32);
    Keyed.fill(qRgb(255, 0, 255));
    Keyed.setPixel(1, 0, qRgb(0, 128, 0));
    TAlphaBitmap Transparent;
    Transparent.Assign(Keyed);
    // An RGB32 source is not treated as an alpha image; its bottom-left colour (magenta here)
    // becomes the transparent key, while the green pixel stays opaque.
    EXPECT_FALSE(Transparent.IsAlpha());
    EXPECT_EQ(qAlpha(Transparent.Image().pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(Transparent.Image().pixel(1, 0)), 255);

    TAlphaBitmap Grey;
    QImage Red(1, 1, QImage::Format_ARGB32);
    Red.fill(qRgba(255, 0, 0, 255));
    Grey.Assign(Red);
    Grey.SetMonochrome(true);
    // G = 77 × 255 >> 8 = 76, so the expected red is 255 − (255 − 76) / 2 = 255 − 89 = 166.
    const int G = (77 * 255) >> 8;
    EXPECT_EQ(qRed(Grey.Image().pixel(0, 0)), 255 - (255 - G) / 2);

    // Saving to the clipboard format must throw this exact error for an alpha bitmap; returning
    // normally fails the test.
    try {
        Grey.SaveToClipboardFormat();
        FAIL();
    } catch (const EInvalidGraphicOperation& E) {
        EXPECT_STREQ(E.what(), "Clipboard does not support alpha images");
    }
}

// Catches compressed bitmaps that cannot read plain data, or lose pixels on the way.
TEST(CompressedBitmap, ReadsCompressedAndPlain) {
    TCompressedBitmap Bitmap;
    Bitmap.Image = QImage(3, 2, QImage::Format_RGB32);
    Bitmap.Image.fill(qRgb(1, 2, 3));
    const QByteArray Data = Bitmap.SaveToData();
    TCompressedBitmap Back;
    // A round trip through SaveToData keeps a 3×2 fill intact.
    Back.LoadFromData(Data);
    EXPECT_EQ(Back.Image.convertToFormat(QImage::Format_RGB32).pixel(2, 1), qRgb(1, 2, 3));

    QByteArray Bmp;
    QBuffer Buffer(&Bmp);
    Buffer.open(QIODevice::WriteOnly);
    Bitmap.Image.save(&Buffer, "BMP");
    TCompressedBitmap Plain;
    // An uncompressed BMP written by Qt loads too, while text that is neither format throws.
    Plain.LoadFromData(Bmp);
    EXPECT_EQ(Plain.Image.size(), QSize(3, 2));
    EXPECT_THROW(Plain.LoadFromData(QByteArray("garbage")), EUiGraphicsError);

    // A 16×16 list puts each added image at that size and answers a null image for an index it
    // does not have.
    TXPImageList List(16, 16);
    EXPECT_EQ(List.Add(Bitmap.Image), 0);
    EXPECT_EQ(List.Image(0).size(), QSize(16, 16));
    EXPECT_TRUE(List.Image(5).isNull());
}

}  // namespace
}  // namespace tessaly
