/*
 * Colour arithmetic, painter clip save and restore, string helpers (hotkey stripping, searching,
 * splitting and several orderings) and in-place filters on 32-bit QImages. Luminance feeds
 * GrayColor, ToGrayscale and LightenBitmap. CompareStr and CompareText are both orderings in their
 * own right and the fallbacks of CompareNatural and CompareAlphaNumeric. Each filter first passes
 * Require32. ClipToRect fills a TSavedClip that must later be handed to RestoreClip with the same
 * painter.
 */
#include "ui/CommonUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tessaly {

namespace {

int R(double X) { return static_cast<int>(RoundHalfEven(X)); }
int Sign(long long V) { return V < 0 ? -1 : (V > 0 ? 1 : 0); }

}  // namespace

// The weights sum to 256, so the shift divides by 256: white (255,255,255) gives 255*256>>8 = 255.
int Luminance(int Red, int Green, int Blue) { return (77 * Red + 151 * Green + 28 * Blue) >> 8; }

TColor GrayColor(TColor Color) {
    const TColor C = ColorToRGB(Color);
    const int L = Luminance(GetRValue(C), GetGValue(C), GetBValue(C));
    return RGB(L, L, L);
}

// H, S and L come out on a 0..255 scale; for example pure green gives h = 2/6, so H = R(85) = 85
// and S = 255.
void RGBToHLS(TColor Color, int& H, int& S, int& L) {
    const TColor C = ColorToRGB(Color);
    const double r = GetRValue(C) / 255.0, g = GetGValue(C) / 255.0, b = GetBValue(C) / 255.0;
    const double Max = std::max({r, g, b}), Min = std::min({r, g, b});
    const double l = (Max + Min) / 2;
    // Grey input sets only S and L; H is not written on this path and keeps the caller's value.
    if (Max == Min) {
        S = 0;
        L = R(Max * 255);
        return;
    }
    const double d = Max - Min;
    const double s = l >= 0.5 ? d / (2 - Max - Min) : d / (Max + Min);
    double h;
    // The hue sector comes from which channel is largest: red gives -1..1, green adds 2 and blue
    // adds 4, before dividing by 6 and wrapping negatives.
    if (r == Max)
        h = (g - b) / d;
    else if (g != Max)
        h = (r - g) / d + 4;
    else
        h = (b - r) / d + 2;
    h /= 6;
    if (h < 0) h += 1;
    H = R(h * 255);
    S = R(s * 255);
    L = R(l * 255);
}

// Takes H, S and L on the 0..255 scale of RGBToHLS. For example H=0, S=255, L=128 gives m2 = 1 and
// m1 = 1/255, so red takes Channel(1/3) = m2 = 255 and green takes Channel(0) = m1 = 1.
TColor HLSToRGB(int H, int S, int L) {
    const double s = S / 255.0, l = L / 255.0, h = H / 255.0;
    if (s == 0) return RGB(L, L, L);
    const double m2 = l >= 0.5 ? l + s - l * s : l * (1 + s);
    const double m1 = 2 * l - m2;
    // x is wrapped into 0..1. The first sixth ramps from m1 to m2, x up to one half stays at m2, x
    // from two thirds stays at m1, and the span between ramps back down.
    auto Channel = [&](double x) {
        if (x < 0) x += 1;
        if (x > 1) x -= 1;
        if (6 * x < 1) return m1 + (m2 - m1) * 6 * x;
        if (2 * x < 1) return m2;
        if (3 * x >= 2) return m1;
        return m1 + (m2 - m1) * (2.0 / 3 - x) * 6;
    };
    return RGB(R(Channel(h + 1.0 / 3) * 255), R(Channel(h) * 255), R(Channel(h - 1.0 / 3) * 255));
}

// Each of the four bytes, the top one included, moves Factor of the way from Color1 to Color2:
// a=0, b=200 and Factor 0.25 give 50. A result outside 0..255 wraps through the mask.
TColor BlendColors(TColor Color1, TColor Color2, double Factor) {
    const TColor A = ColorToRGB(Color1), B = ColorToRGB(Color2);
    TColor Out = 0;
    for (int Shift = 0; Shift < 32; Shift += 8) {
        const int a = static_cast<int>((A >> Shift) & 0xFF), b = static_cast<int>((B >> Shift) & 0xFF);
        Out |= static_cast<TColor>((a + R(Factor * (b - a))) & 0xFF) << Shift;
    }
    return Out;
}

// Saved must reach RestoreClip unchanged to undo this call.
void ClipToRect(QPainter& Painter, const QRect& Rect, TSavedClip& Saved, bool Exclude) {
    Saved.HadClip = Painter.hasClipping();
    Saved.Region = Painter.clipRegion();
    if (Exclude) {
        // With no clip yet, the 65536-wide square around the origin stands for everything, so Rect
        // is cut out of the whole surface.
        QRegion Base = Saved.HadClip ? Saved.Region : QRegion(QRect(-32768, -32768, 65536, 65536));
        Painter.setClipRegion(Base.subtracted(QRegion(Rect)));
    } else {
        Painter.setClipRect(Rect, Saved.HadClip ? Qt::IntersectClip : Qt::ReplaceClip);
    }
}

void RestoreClip(QPainter& Painter, const TSavedClip& Saved) {
    if (Saved.HadClip)
        Painter.setClipRegion(Saved.Region);
    else
        Painter.setClipping(false);
}

// A single "&" is removed and "&&" becomes "&". The result is the 1-based position, in the
// stripped text, of the character after the last single "&", or 0: "Save &As" gives "Save As" and
// 6.
int StripHotkeys(QString& S) {
    int Result = 0;
    int i = 0;
    while (i < S.size()) {
        if (S[i] == u'&') {
            S.remove(i, 1);
            if (i < S.size() && S[i] != u'&') Result = i + 1;
            // The character that moved in is examined next; a "&" after a removed one stays.
            if (i < S.size() && S[i] == u'&') ++i;
            continue;
        }
        ++i;
    }
    return Result;
}

// Finds the 1-based start of the last Sub beginning at or before From, or 0. LastPos("ab",
// "abcab", 5) caps the start at 4 and finds "ab" there, returning 4.
int LastPos(const QString& Sub, const QString& S, int From) {
    if (Sub.isEmpty() || S.isEmpty() || Sub.size() > S.size() || From < 1) return 0;
    const int Start = std::min<int>(From, static_cast<int>(S.size() - Sub.size() + 1));
    for (int p = Start; p >= 1; --p) {
        if (QStringView(S).mid(p - 1, Sub.size()) == Sub) return p;
    }
    return 0;
}

// Head takes the text before the first Sub and S keeps what follows it: "a=b=c" split at "=" gives
// Head "a" and S "b=c". Without a match, or with an empty Sub, Head takes all of S and S is
// emptied.
void SplitAt(QString& S, const QString& Sub, QString& Head) {
    const qsizetype p = Sub.isEmpty() ? -1 : S.indexOf(Sub);
    if (p < 0) {
        Head = S;
        S.clear();
        return;
    }
    Head = S.left(p);
    S = S.mid(p + Sub.size());
}

std::string WideToAnsi(const QString& W) { return W.toLocal8Bit().toStdString(); }

// Compares UTF-16 code units; when one string is a prefix of the other, the shorter one sorts
// first.
int CompareStr(const QString& S1, const QString& S2) {
    const qsizetype N = std::min(S1.size(), S2.size());
    for (qsizetype i = 0; i < N; ++i) {
        if (S1[i] != S2[i]) return static_cast<int>(S1[i].unicode()) - static_cast<int>(S2[i].unicode());
    }
    return static_cast<int>(S1.size() - S2.size());
}

namespace {

// Only A to Z are folded, so other letters compare by code unit even when case is ignored.
int FoldAscii(int C) { return (C >= 'A' && C <= 'Z') ? C + ('a' - 'A') : C; }

bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }
bool IsBlank(QChar C) { return C == u' '; }

struct TChunk {
    QString Text;  // without blanks
    bool Digits = false;
};

// Skips leading blanks, then gathers one run of digits or of non-digits. Blanks inside the run are
// dropped without ending it, so "1 2x" yields the digit chunk "12".
TChunk NextChunk(const QString& S, qsizetype& i) {
    TChunk C;
    while (i < S.size() && IsBlank(S[i])) ++i;
    if (i >= S.size()) return C;
    C.Digits = IsDigit(S[i]);
    while (i < S.size() && (IsBlank(S[i]) || IsDigit(S[i]) == C.Digits)) {
        if (!IsBlank(S[i])) C.Text.append(S[i]);
        ++i;
    }
    return C;
}

int CompareChunks(const TChunk& A, const TChunk& B, bool CaseSensitive) {
    const bool BothDigits = A.Digits && B.Digits;
    const qsizetype n = std::max(A.Text.size(), B.Text.size());
    for (qsizetype k = 0; k < n; ++k) {
        auto At = [&](const TChunk& C) -> int {
            // Digit chunks are left-padded with '0' to the same length so they order by value: "9"
            // against "10" compares "09" with "10".
            if (BothDigits) {
                const qsizetype Pad = n - C.Text.size();
                return k < Pad ? '0' : C.Text[k - Pad].unicode();
            }
            // A shorter text chunk is padded with 0, which sorts before any character.
            return k < C.Text.size() ? C.Text[k].unicode() : 0;
        };
        int a = At(A), b = At(B);
        if (!CaseSensitive && !BothDigits) {
            a = FoldAscii(a);
            b = FoldAscii(b);
        }
        if (a != b) return a - b;
    }
    return 0;
}

}  // namespace

int CompareText(const QString& S1, const QString& S2) {
    const qsizetype N = std::min(S1.size(), S2.size());
    for (qsizetype i = 0; i < N; ++i) {
        const int a = FoldAscii(S1[i].unicode()), b = FoldAscii(S2[i].unicode());
        if (a != b) return a - b;
    }
    return static_cast<int>(S1.size() - S2.size());
}

// Strings equal under the plain comparison return 0 at once, and an empty string sorts first.
// "file9" against "file10" matches "file", then orders "9" below "10".
int CompareNatural(const QString& S1, const QString& S2, bool CaseSensitive) {
    const int b = CaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
    if (b == 0) return 0;
    if (S1.isEmpty() || S2.isEmpty()) return Sign(S1.size() - S2.size());
    qsizetype i1 = 0, i2 = 0;
    for (;;) {
        const TChunk A = NextChunk(S1, i1), B = NextChunk(S2, i2);
        if (A.Text.isEmpty() && B.Text.isEmpty()) break;
        if (const int d = CompareChunks(A, B, CaseSensitive)) return Sign(d);
    }
    // All chunks equal, as when only blanks differ, falls back to the plain comparison's sign.
    return Sign(b);
}

namespace {

bool ToNumber(const QString& S, double& Value) {
    // An empty string counts as the number 0.
    if (S.isEmpty()) {
        Value = 0;
        return true;
    }
    bool Ok = false;
    Value = S.toDouble(&Ok);  // "C" rules: "." decimal point, no group separators
    return Ok;
}

bool LooksNumeric(const QString& S) {
    if (S.isEmpty()) return true;
    const QChar C = S[0];
    return IsDigit(C) || C == u'.' || C == u'+' || C == u'-';
}

bool HasDigitOrPoint(const QString& S) {
    return std::any_of(S.begin(), S.end(), [](QChar C) { return IsDigit(C) || C == u'.'; });
}

// Only the first token may start with a sign. A token is then a run of digits and points or a run
// of other characters: "-12.5kg" gives "-12.5", then "kg".
QString NextToken(const QString& S, qsizetype& i, bool First) {
    const qsizetype Start = i;
    if (i >= S.size()) return {};
    if (First && (S[i] == u'+' || S[i] == u'-')) ++i;
    if (i < S.size()) {
        const bool Numeric = IsDigit(S[i]) || S[i] == u'.';
        while (i < S.size() && (IsDigit(S[i]) || S[i] == u'.') == Numeric) ++i;
    }
    return S.mid(Start, i - Start);
}

}  // namespace

int CompareAlphaNumeric(const QString& S1, const QString& S2) {
    if (S1 == S2) return 0;
    double V1 = 0, V2 = 0;
    // Both strings whole numbers: "10" ranks above "9", and "" ranks below "5" because empty reads
    // as 0.
    if (LooksNumeric(S1) && LooksNumeric(S2) && ToNumber(S1, V1) && ToNumber(S2, V2))
        return V1 < V2 ? -1 : (V1 > V2 ? 1 : 0);
    if (HasDigitOrPoint(S1) && HasDigitOrPoint(S2)) {
        // Blanks are removed before tokenizing, so "item 10" and "item9" become "item10" and
        // "item9"; "item" matches and 10 against 9 decides.
        QString A = S1, B = S2;
        A.remove(u' ');
        B.remove(u' ');
        qsizetype i = 0, j = 0;
        QString T1, T2;
        bool First = true;
        do {
            T1 = NextToken(A, i, First);
            T2 = NextToken(B, j, First);
            First = false;
        } while (T1 == T2 && !(T1.isEmpty() && T2.isEmpty()));
        double N1 = 0, N2 = 0;
        if (!T1.isEmpty() && !T2.isEmpty() && ToNumber(T1, N1) && ToNumber(T2, N2))
            return N1 < N2 ? -1 : (N1 > N2 ? 1 : 0);
        return Sign(CompareText(T1, T2));
    }
    return Sign(CompareText(S1, S2));
}

// ---------------------------------------------------------------------------------------------

namespace {

void Require32(const QImage& Bitmap) {
    // A null image or any depth other than 32 throws EAssertionFailed.
    if (Bitmap.isNull() || Bitmap.depth() != 32) throw EAssertionFailed();
}

}  // namespace

void ToGrayscale(QImage& Bitmap) {
    Require32(Bitmap);
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Bitmap.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x) {
            const int L = Luminance(qRed(Line[x]), qGreen(Line[x]), qBlue(Line[x]));
            Line[x] = qRgba(L, L, L, qAlpha(Line[x]));
        }
    }
}

void ColorKeyToAlpha(QImage& Bitmap, TColor KeyColor) {
    Require32(Bitmap);
    const TColor K = ColorToRGB(KeyColor);
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Bitmap.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x) {
            int r = qRed(Line[x]), g = qGreen(Line[x]), b = qBlue(Line[x]);
            // Alpha is the summed channel distance from the key, capped at 255, so the key colour
            // itself becomes fully transparent black. The input alpha is not used.
            const int A = std::min(
                255, std::abs(r - GetRValue(K)) + std::abs(g - GetGValue(K)) + std::abs(b - GetBValue(K)));
            if (A < 255) {
                // Channels are scaled by A/255 so the pixel stays premultiplied.
                r = MulDiv(r, A, 255);
                g = MulDiv(g, A, 255);
                b = MulDiv(b, A, 255);
            }
            Line[x] = qRgba(r, g, b, A);
        }
    }
}

void LightenBitmap(QImage& Bitmap) {
    Require32(Bitmap);
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Bitmap.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x) {
            const int G = Luminance(qRed(Line[x]), qGreen(Line[x]), qBlue(Line[x]));
            int H = 0, S = 0, L = 0;
            RGBToHLS(RGB(G, G, G), H, S, L);
            // Moves the grey 40% of the way toward white: L = 0 becomes 102 and L = 255 stays 255.
            const int L2 = 255 - (255 - L) * 3 / 5;
            Line[x] = qRgba(L2, L2, L2, qAlpha(Line[x]));
        }
    }
}

void GaussianBlur(QImage& Bitmap, double Sigma) {
    Require32(Bitmap);
    if (Sigma <= 0) return;
    std::vector<double> W(201);
    double Sum = 0;
    // Weights for offsets -100..100, normalised to sum 1; a large Sigma is thereby capped at
    // radius 100.
    for (int i = -100; i <= 100; ++i) Sum += W[i + 100] = std::exp(-(i / Sigma) * (i / Sigma) / 2);
    for (double& w : W) w /= Sum;
    int Radius = 100;
    double Tails = 0;
    // Drops tail pairs while the total dropped stays under 1/510, half of one 1/255 level; the
    // radius never goes below 1.
    while (Radius > 1 && Tails + 2 * W[Radius + 100] < 1.0 / 510) {
        Tails += 2 * W[Radius + 100];
        --Radius;
    }
    std::vector<double> K(W.begin() + (100 - Radius), W.begin() + (101 + Radius));
    Sum = 0;
    for (double k : K) Sum += k;
    // The kept kernel is normalised again so a flat area keeps its value.
    for (double& k : K) k /= Sum;

    auto Clamp = [](double v) { return v >= 255 ? 255 : (v < 0 ? 0 : static_cast<int>(v)); };
    const int Wd = Bitmap.width(), Ht = Bitmap.height();
    auto Pass = [&](bool Rows) {
        // Each pass reads from a copy so pixels already written in this pass do not feed later
        // ones.
        const QImage Src = Bitmap.copy();
        const int Outer = Rows ? Ht : Wd, Inner = Rows ? Wd : Ht;
        for (int o = 0; o < Outer; ++o) {
            for (int n = 0; n < Inner; ++n) {
                double c[4] = {0, 0, 0, 0};
                for (int t = -Radius; t <= Radius; ++t) {
                    // Past the edge the nearest edge pixel is repeated.
                    const int m = std::clamp(n + t, 0, Inner - 1);
                    const QRgb P = Rows ? reinterpret_cast<const QRgb*>(Src.constScanLine(o))[m]
                                        : reinterpret_cast<const QRgb*>(Src.constScanLine(m))[o];
                    const double k = K[t + Radius];
                    c[0] += k * qBlue(P);
                    c[1] += k * qGreen(P);
                    c[2] += k * qRed(P);
                    c[3] += k * qAlpha(P);
                }
                const QRgb Out = qRgba(Clamp(c[2]), Clamp(c[1]), Clamp(c[0]), Clamp(c[3]));
                if (Rows)
                    reinterpret_cast<QRgb*>(Bitmap.scanLine(o))[n] = Out;
                else
                    reinterpret_cast<QRgb*>(Bitmap.scanLine(n))[o] = Out;
            }
        }
    };
    // Rows are blurred first, then columns, which together give the two-dimensional blur.
    Pass(true);
    Pass(false);
}

}  // namespace tessaly
