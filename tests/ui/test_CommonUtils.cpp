#include <gtest/gtest.h>

#include "ui/CommonUtils.h"

namespace tessaly {
namespace {

struct TSortCase {
    const char* A;
    const char* B;
    int Expected;
};

// Catches numbers compared as text, case folding beyond ASCII, and blanks deciding too early.
TEST(CompareNatural, OrdersTextsWithNumbers) {
    const TSortCase Cases[] = {
        {"file10", "file9", 1},  {"File2", "file2", 0}, {"a 1", "a1", -1}, {"x007", "x7", -1},
        {"file9", "file10", -1}, {"", "a", -1},         {"a", "", 1},      {"abc", "abd", -1},
        {"item2b", "item2a", 1}, {"R100", "R20", 1},
    };
    for (const TSortCase& C : Cases)
        EXPECT_EQ(CompareNatural(QString::fromLatin1(C.A), QString::fromLatin1(C.B), false), C.Expected)
            << C.A << " vs " << C.B;
}

// Catches case-sensitive mode folding letters.
TEST(CompareNatural, CaseSensitiveKeepsCase) {
    EXPECT_EQ(CompareNatural("File2", "file2", true), -1);
    EXPECT_EQ(CompareNatural("file2", "file2", true), 0);
}

// Catches values compared as texts and mixed texts compared whole.
TEST(CompareAlphaNumeric, NumbersByValueMixedByToken) {
    const TSortCase Cases[] = {
        {"1.5", "1.25", 1},  {"-3", "2", -1}, {"R10", "R9", 1},  {"abc", "ABD", -1},
        {"same", "same", 0}, {"", "0.5", -1}, {"C 12", "C9", 1}, {"+4", "3", 1},
    };
    for (const TSortCase& C : Cases)
        EXPECT_EQ(CompareAlphaNumeric(QString::fromLatin1(C.A), QString::fromLatin1(C.B)), C.Expected)
            << C.A << " vs " << C.B;
}

// Catches a doubled ampersand lost or the marked position counted before removal.
TEST(StringUtils, StripHotkeysLastPosSplitAt) {
    QString S = "&Save && E&xit";
    EXPECT_EQ(StripHotkeys(S), 9);
    EXPECT_EQ(S, "Save & Exit");
    QString None = "plain";
    EXPECT_EQ(StripHotkeys(None), 0);

    EXPECT_EQ(LastPos("ab", "abcab", 5), 4);
    EXPECT_EQ(LastPos("ab", "abcab", 3), 1);
    EXPECT_EQ(LastPos("", "abc", 3), 0);
    EXPECT_EQ(LastPos("abcd", "abc", 3), 0);

    QString Rest = "key=value=x", Head;
    SplitAt(Rest, "=", Head);
    EXPECT_EQ(Head, "key");
    EXPECT_EQ(Rest, "value=x");
    Rest = "nothing";
    SplitAt(Rest, "=", Head);
    EXPECT_EQ(Head, "nothing");
    EXPECT_TRUE(Rest.isEmpty());
}

// Catches hue/lightness formulas that drift on a round trip, and grey colours losing their grey.
TEST(ColourUtils, HlsRoundTripAndBlend) {
    for (TColor C : {TColor(0x0000FF), TColor(0x00FF00), TColor(0xC56A31), TColor(0x808080)}) {
        int H = 0, S = 0, L = 0;
        RGBToHLS(C, H, S, L);
        const TColor Back = HLSToRGB(H, S, L);
        EXPECT_NEAR(GetRValue(Back), GetRValue(C), 2);
        EXPECT_NEAR(GetGValue(Back), GetGValue(C), 2);
        EXPECT_NEAR(GetBValue(Back), GetBValue(C), 2);
    }
    EXPECT_EQ(BlendColors(0x000000, 0xFFFFFF, 0.5), TColor(0x808080));  // 127.5 rounds to 128
    EXPECT_EQ(BlendColors(0x102030, 0x102030, 0.6), TColor(0x102030));
    EXPECT_EQ(Luminance(255, 255, 255), 255);
}

// Catches a blur that changes pixels at sigma 0 and bitmap routines that accept 8-bit images.
TEST(BitmapUtils, BlurKeyAndAssertions) {
    QImage Image(4, 4, QImage::Format_ARGB32);
    Image.fill(qRgba(10, 200, 30, 255));
    Image.setPixel(1, 1, qRgba(250, 0, 0, 255));
    const QImage Before = Image;
    GaussianBlur(Image, 0);
    EXPECT_EQ(Image, Before);
    GaussianBlur(Image, 1);
    EXPECT_NE(Image.pixel(1, 1), Before.pixel(1, 1));

    QImage Key(1, 2, QImage::Format_ARGB32);
    Key.setPixel(0, 0, qRgba(255, 0, 255, 255));
    Key.setPixel(0, 1, qRgba(0, 0, 0, 255));
    ColorKeyToAlpha(Key, 0xFF00FF);
    EXPECT_EQ(qAlpha(Key.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(Key.pixel(0, 1)), 255);

    QImage Gray8(2, 2, QImage::Format_Grayscale8);
    EXPECT_THROW(ToGrayscale(Gray8), EAssertionFailed);
}

}  // namespace
}  // namespace tessaly
