// Colour conversions, clipping, small string operations, the two natural sort orders and the
// operations on 32-bit bitmaps the controls share.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <stdexcept>

#include "ui/UiTypes.h"

namespace tessaly {

int Luminance(int R, int G, int B);
TColor GrayColor(TColor Color);
// H is left as it was for a grey colour.
void RGBToHLS(TColor Color, int& H, int& S, int& L);
TColor HLSToRGB(int H, int S, int L);
// Each byte (the top one too) moves from Color1 toward Color2 by Factor.
TColor BlendColors(TColor Color1, TColor Color2, double Factor);

// The painter's clip before narrowing; RestoreClip puts it back.
struct TSavedClip {
    bool HadClip = false;
    QRegion Region;
};
void ClipToRect(QPainter& Painter, const QRect& Rect, TSavedClip& Saved, bool Exclude);
void RestoreClip(QPainter& Painter, const TSavedClip& Saved);

// Removes accelerator marks ("&&" stays one "&"); answers the 1-based position of the last marked
// character, 0 when none.
int StripHotkeys(QString& S);
// 1-based position of the last Sub in S starting at or before From; 0 when none.
int LastPos(const QString& Sub, const QString& S, int From);
// Head := text before Sub, S := text after it; without Sub, Head := S and S := "".
void SplitAt(QString& S, const QString& Sub, QString& Head);
std::string WideToAnsi(const QString& W);

// Ordinal comparison of UTF-16 units, and the same with ASCII letters folded; differences.
int CompareStr(const QString& S1, const QString& S2);
int CompareText(const QString& S1, const QString& S2);
// Texts with numbers in the order people expect ("file9" before "file10"); -1, 0 or 1.
int CompareNatural(const QString& S1, const QString& S2, bool CaseSensitive);
// Numbers by value, mixed texts by their first differing token; -1, 0 or 1.
int CompareAlphaNumeric(const QString& S1, const QString& S2);

// The bitmap operations need a 32-bit image; others fail with "Assertion failure".
class EAssertionFailed : public std::logic_error {
public:
    EAssertionFailed() : std::logic_error("Assertion failure") {}
};
void ToGrayscale(QImage& Bitmap);
// Alpha from the distance to KeyColor; colours scaled by it below full alpha.
void ColorKeyToAlpha(QImage& Bitmap, TColor KeyColor);
void LightenBitmap(QImage& Bitmap);
void GaussianBlur(QImage& Bitmap, double Sigma);

}  // namespace tessaly
