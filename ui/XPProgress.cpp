/*
 * Implements a progress bar widget painted in one of four ways: custom images, custom colours, a
 * bitmap skin or the platform style. paintEvent chooses among them from FLookAndFeel and
 * XPLookMode. The Position, Min and Max setters pass through AdjustPosition, which clamps the
 * position and repaints, while the other setters simply repaint on change. GetMetrics turns the
 * current state into an inner rectangle, chunk size, gap and count of visible chunks, which the
 * painters share with ChunkRect and FilledLength. Skin images are loaded once into a static cache
 * that the library lifecycle can reset.
 */
#include "ui/XPProgress.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>
#include <cmath>

#include "ui/Lifecycle.h"
#include "ui/XPGraphics.h"

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Skins

namespace {

// Caches the four skin images. Loaded marks that a load was attempted, not that it succeeded.
struct TProgressImages {
    bool Loaded = false;
    QImage ChunkHorz, ChunkVert, BarHorz, BarVert;
};

TProgressImages& Images() {
    static TProgressImages I;
    // The flag is set before loading and a failed load yields a null image, so a missing resource
    // is tried once per cache lifetime. PaintSkinned skips a null image.
    if (!I.Loaded) {
        I.Loaded = true;
        auto Load = [](const char* Name) {
            try {
                return TAlphaImage(Name).Image();
            } catch (const std::exception&) {
                return QImage();
            }
        };
        I.ChunkHorz = Load("XPPROGRESSCHUNKHORZ");
        I.ChunkVert = Load("XPPROGRESSCHUNKVERT");
        I.BarHorz = Load("XPPROGRESSBARHORZ");
        I.BarVert = Load("XPPROGRESSBARVERT");
        // The registered step resets the cache to a fresh object whose Loaded is false, so the
        // next access reloads the images and registers the step again.
        TLibraryLifecycle::SetModuleSteps("XPProgress", {}, [] { Images() = TProgressImages{}; });
    }
    return I;
}

}  // namespace

// Returned references stay bound to the static cache. After Finalize or the lifecycle reset they
// see null images until the next access reloads them.
const QImage& TProgressResources::ChunkHorz() { return Images().ChunkHorz; }
const QImage& TProgressResources::ChunkVert() { return Images().ChunkVert; }
const QImage& TProgressResources::PrBarHorz() { return Images().BarHorz; }
const QImage& TProgressResources::PrBarVert() { return Images().BarVert; }
void TProgressResources::Finalize() { Images() = TProgressImages{}; }

// ---------------------------------------------------------------------------------------------
// Properties

TXPProgressBar::TXPProgressBar(QWidget* Parent) : TXPCustomControl(Parent) {
    // Skins and images show the parent through their edges.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
    SetColor(clXPWindow);
    // The default height matches the library's scrollbar thickness.
    resize(150, GetXPScrollBarSize());
    // An image change repaints only in the custom look, the one place images are drawn. The bar
    // image reuses the same handler.
    FBackImage.OnChange = [this] {
        if (FLookAndFeel == xlfCustom) update();
    };
    FBarImage.OnChange = FBackImage.OnChange;
}

// Position, Min and Max all pass through AdjustPosition, so raising Min above the current position
// also moves the position up.
void TXPProgressBar::SetPosition(int Value) {
    if (Value == FPosition) return;
    FPosition = Value;
    AdjustPosition();
}

void TXPProgressBar::SetMin(int Value) {
    if (Value == FMin) return;
    FMin = Value;
    AdjustPosition();
}

void TXPProgressBar::SetMax(int Value) {
    if (Value == FMax) return;
    FMax = Value;
    AdjustPosition();
}

void TXPProgressBar::AdjustPosition() {
    // With Min > Max the position ends at Max.
    if (FMin != 0 || FMax != 0) {
        if (FPosition < FMin) FPosition = FMin;
        if (FPosition > FMax) FPosition = FMax;
    }
    update();
}

void TXPProgressBar::SetOrientation(TProgressBarOrientation Value) {
    if (Value == FOrientation) return;
    FOrientation = Value;
    update();
}

// Defines a setter that stores the value and repaints only when the value changed.
#define TESSALY_REPAINTING_SETTER(Name, Type, Field) \
    void TXPProgressBar::Set##Name(Type Value) {     \
        if (Field == Value) return;                  \
        Field = Value;                               \
        update();                                    \
    }
TESSALY_REPAINTING_SETTER(Smooth, bool, FSmooth)
TESSALY_REPAINTING_SETTER(State, TProgressBarState, FState)
TESSALY_REPAINTING_SETTER(LookAndFeel, TXPLookAndFeel, FLookAndFeel)
TESSALY_REPAINTING_SETTER(BackgroundColor, TColor, FBackgroundColor)
TESSALY_REPAINTING_SETTER(BarColor, TColor, FBarColor)
TESSALY_REPAINTING_SETTER(FrameColor, TColor, FFrameColor)
#undef TESSALY_REPAINTING_SETTER

void TXPProgressBar::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    // Each colour getter switches to a disabled colour, so enabling or disabling the bar needs a
    // repaint.
    if (Event->type() == QEvent::EnabledChange) update();
}

// ---------------------------------------------------------------------------------------------
// Geometry

bool TXPProgressBar::UsesImages() const {
    // Both images must be present. If either is empty, the custom look falls back to colours.
    return FLookAndFeel == xlfCustom && !FBackImage.Empty() && !FBarImage.Empty();
}

TXPProgressBar::TMetrics TXPProgressBar::GetMetrics() const {
    TMetrics M;
    const bool Horizontal = FOrientation == pbHorizontal;
    const bool Custom = FLookAndFeel == xlfCustom;
    const int Mode = XPLookMode();
    int InsetX, InsetY;
    // Look mode 1 uses the skin's fixed insets and 10-pixel chunks with no gaps.
    if (!Custom && Mode == 1) {
        InsetX = Horizontal ? 4 : 3;
        InsetY = Horizontal ? 3 : 4;
        M.Chunk = 10;
        M.Gap = 0;
    } else if (!Custom && Mode == 2) {
        // The style draws one continuous element over the filled part: no gaps.
        InsetX = InsetY = 0;
        const int StyleChunk = style()->pixelMetric(QStyle::PM_ProgressBarChunkWidth, nullptr, this);
        M.Chunk = StyleChunk > 0 ? StyleChunk : 10;
        M.Gap = 0;
    } else {
        // Custom and classic looks use 2-pixel insets, 2-pixel gaps, and chunks three fifths of
        // the inner thickness. A 24-pixel-high horizontal bar gets 12-pixel chunks and a 14-pixel
        // step.
        InsetX = InsetY = 2;
        M.Chunk = Horizontal ? MulDiv(height() - 4, 3, 5) : MulDiv(width() - 4, 3, 5);
        M.Gap = 2;
    }
    M.Inner = rect().adjusted(InsetX, InsetY, -InsetX, -InsetY);
    // Count rounds Units up, with a small tolerance so an exact multiple gains no extra chunk.
    // Example: inner length 146, step 14 and position 50 of 0..100 give 50 * 146 / (100 * 14) ≈
    // 5.21, so 6 chunks, while exactly 5.0 stays 5. The products use 64-bit integers and long
    // double so wide ranges cannot overflow.
    const long long L = Horizontal ? M.Inner.width() : M.Inner.height();
    const long long Step = M.Chunk + M.Gap;
    if (FMax != FMin && Step > 0) {
        const long double Units = static_cast<long double>((static_cast<long long>(FPosition) - FMin) * L) /
                                  static_cast<long double>((static_cast<long long>(FMax) - FMin) * Step);
        M.Count = static_cast<int>(std::trunc(Units + 1 - 0.000001L));
        // A negative quotient is raised to 0 chunks.
        if (M.Count < 0) M.Count = 0;
    }
    return M;
}

// Equal Min and Max count as a full bar. Example: position 30 of 0..200 over 146 pixels gives
// 21.9, rounded to 22; halves round to even.
int TXPProgressBar::FilledLength(int Length) const {
    if (FMax == FMin) return Length;
    const double F = static_cast<double>((static_cast<long long>(FPosition) - FMin) * Length) /
                     static_cast<double>(static_cast<long long>(FMax) - FMin);
    return static_cast<int>(RoundHalfEven(F));
}

// Horizontal chunks run left to right from Inner's left edge, and vertical chunks stack upward
// from Inner's bottom. With Inner top 2, height 20 and chunk 12, chunk 0 spans y 10..21. The last
// chunk may extend past Inner, so the painters clip to it.
QRect TXPProgressBar::ChunkRect(const TMetrics& M, int Index) const {
    const int Step = M.Chunk + M.Gap;
    if (FOrientation == pbHorizontal)
        return QRect(M.Inner.left() + Index * Step, M.Inner.top(), M.Chunk, M.Inner.height());
    const int Bottom = M.Inner.top() + M.Inner.height();
    return QRect(M.Inner.left(), Bottom - Step * Index - M.Chunk, M.Inner.width(), M.Chunk);
}

// ---------------------------------------------------------------------------------------------
// Painting

TColor TXPProgressBar::BarColorNow() const {
    // A bar or background colour of clNone falls back to a system colour. A disabled bar ignores
    // the set colours.
    if (!isEnabled()) return clXPGrayText;
    return FBarColor == clNone ? clHighlight : FBarColor;
}

TColor TXPProgressBar::BackColorNow() const {
    if (!isEnabled()) return clXPBtnHighlight;
    return FBackgroundColor == clNone ? clBtnFace : FBackgroundColor;
}

TColor TXPProgressBar::FrameColorNow() const { return isEnabled() ? FFrameColor : clXPBtnShadow; }

void TXPProgressBar::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const TMetrics M = GetMetrics();
    if (FLookAndFeel == xlfCustom) {
        if (UsesImages())
            PaintImages(P, M);
        else
            PaintColors(P, M);
    } else if (XPLookMode() == 1) {
        PaintSkinned(P, M);
    } else if (XPLookMode() == 2) {
        PaintStyled(P, M);
    } else {
        PaintColors(P, M);
    }
    // The painter is ended before DoPostPaint runs, so no painter stays open on the widget during
    // that call.
    P.end();
    DoPostPaint();
}

void TXPProgressBar::PaintColors(QPainter& P, const TMetrics& M) {
    const QColor Back = ToQColor(BackColorNow());
    const QColor Bar = ToQColor(BarColorNow());
    const QRect R = rect();
    // The custom look draws a flat frame in the frame colour. Other looks draw a sunken edge:
    // shadow on the left and top, highlight on the right and bottom.
    if (FLookAndFeel == xlfCustom) {
        GdiFrameRect(P, R, ToQColor(FrameColorNow()));
    } else {
        // The sunken outer edge.
        P.setPen(ToQColor(clBtnShadow));
        GdiLine(P, R.left(), R.bottom(), R.left(), R.top());
        GdiLine(P, R.left(), R.top(), R.right() + 1, R.top());
        P.setPen(ToQColor(clBtnHighlight));
        GdiLine(P, R.right(), R.top() + 1, R.right(), R.bottom());
        GdiLine(P, R.left(), R.bottom(), R.right() + 1, R.bottom());
    }
    // A one-pixel ring in the background colour sits between the outer edge and the fill area,
    // which is inset by 2 pixels.
    GdiFrameRect(P, R.adjusted(1, 1, -1, -1), Back);
    P.save();
    P.setClipRect(M.Inner);
    const bool Horizontal = FOrientation == pbHorizontal;
    const QRect& I = M.Inner;
    // A smooth bar fills FilledLength pixels, a vertical one from the bottom up. A segmented bar
    // paints Count chunks, and the clip trims the last one.
    if (FSmooth) {
        const int L = Horizontal ? I.width() : I.height();
        const int F = FilledLength(L);
        P.fillRect(I, Back);
        if (Horizontal)
            P.fillRect(QRect(I.left(), I.top(), F, I.height()), Bar);
        else
            P.fillRect(QRect(I.left(), I.top() + I.height() - F, I.width(), F), Bar);
    } else {
        P.fillRect(I, Back);
        for (int K = 0; K < M.Count; ++K) P.fillRect(ChunkRect(M, K), Bar);
    }
    P.restore();
}

void TXPProgressBar::PaintImages(QPainter& P, const TMetrics& M) {
    // Image edges may be transparent, so the parent's background goes down first.
    DrawParentBackground(this, P, nullptr);
    auto Nine = [&P](const TAlphaBitmap& Image, const QRect& Dest) {
        const int W = Image.Width(), H = Image.Height();
        DrawSkinFrame(P, Dest, TSkinMargins{2, 2, W - 2, H - 2}, QRect(0, 0, W, H), true, Image.Image());
    };
    Nine(FBackImage, rect());
    P.save();
    P.setClipRect(M.Inner);
    const QRect& I = M.Inner;
    if (FSmooth) {
        const bool Horizontal = FOrientation == pbHorizontal;
        const int F = FilledLength(Horizontal ? I.width() : I.height());
        // A zero-length fill is skipped rather than drawn as an empty skin frame.
        if (F > 0)
            Nine(FBarImage, Horizontal ? QRect(I.left(), I.top(), F, I.height())
                                       : QRect(I.left(), I.top() + I.height() - F, I.width(), F));
    } else {
        for (int K = 0; K < M.Count; ++K) Nine(FBarImage, ChunkRect(M, K));
    }
    P.restore();
}

void TXPProgressBar::PaintSkinned(QPainter& P, const TMetrics& M) {
    DrawParentBackground(this, P, nullptr);
    const bool Horizontal = FOrientation == pbHorizontal;
    // A missing background or chunk image skips only that layer.
    const QImage& Back = Horizontal ? TProgressResources::PrBarHorz() : TProgressResources::PrBarVert();
    if (!Back.isNull()) {
        const TSkinMargins Margins = Horizontal ? TSkinMargins{4, 3, 5, 16} : TSkinMargins{3, 4, 16, 5};
        DrawSkinFrame(P, rect(), Margins, Back.rect(), true, Back);
    }
    const QImage& Chunk = Horizontal ? TProgressResources::ChunkHorz() : TProgressResources::ChunkVert();
    if (Chunk.isNull()) return;
    // The chunk's ends keep their size (6 and 5 pixels across the bar); the middle stretches.
    const TSkinMargins Margins = Horizontal ? TSkinMargins{0, 6, 10, 7} : TSkinMargins{6, 0, 7, 10};
    P.save();
    P.setClipRect(M.Inner);
    // The skinned look always draws chunks and never reads FSmooth.
    for (int K = 0; K < M.Count; ++K) DrawSkinFrame(P, ChunkRect(M, K), Margins, Chunk.rect(), true, Chunk);
    P.restore();
}

void TXPProgressBar::PaintStyled(QPainter& P, const TMetrics& M) {
    const bool Horizontal = FOrientation == pbHorizontal;
    QStyleOptionProgressBar O;
    O.initFrom(this);
    O.rect = rect();
    if (Horizontal)
        O.state |= QStyle::State_Horizontal;
    else
        O.state &= ~QStyle::State_Horizontal;
    // The style fills the part the position gives: f pixels of L.
    const int L = Horizontal ? M.Inner.width() : M.Inner.height();
    O.minimum = 0;
    // maximum is at least 1, so a zero-length bar still gives the style a valid range, and
    // progress is clamped into it. Equal Min and Max show as empty here, while FilledLength treats
    // them as full.
    O.maximum = std::max(1, L);
    O.progress = FMax == FMin ? 0 : std::clamp(FilledLength(L), 0, O.maximum);
    // The error and paused states colour the bar as the system's bars do.
    if (FState == pbsError) O.palette.setColor(QPalette::Highlight, QColor(0xDA, 0x26, 0x26));
    if (FState == pbsPaused) O.palette.setColor(QPalette::Highlight, QColor(0xDA, 0xCB, 0x26));
    // The groove is always drawn; the contents are drawn only when something is filled.
    style()->drawControl(QStyle::CE_ProgressBarGroove, &O, &P, this);
    if (O.progress > 0) style()->drawControl(QStyle::CE_ProgressBarContents, &O, &P, this);
}

}  // namespace tessaly
