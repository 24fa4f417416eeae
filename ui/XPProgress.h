// The progress bar: horizontal or vertical, a row of chunks or one smooth bar, in the classic,
// skinned and styled looks and a custom look of its own colours or two images. The batch dialog
// sets Position from its progress callbacks (percentages).
#pragma once

#include <QImage>
#include <QRect>

#include "ui/AlphaImage.h"
#include "ui/ControlBase.h"

namespace tessaly {

enum TProgressBarOrientation { pbHorizontal, pbVertical };
enum TProgressBarState { pbsNormal, pbsError, pbsPaused };

// The module's skins, loaded together on the first request and freed when the library unloads:
// the bar backgrounds (nine-grid) and one chunk of each orientation.
class TProgressResources {
public:
    static const QImage& ChunkHorz();
    static const QImage& ChunkVert();
    static const QImage& PrBarHorz();
    static const QImage& PrBarVert();
    static void Finalize();
};

class TXPProgressBar : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPProgressBar(QWidget* Parent = nullptr);

    int GetMin() const { return FMin; }
    void SetMin(int Value);
    int GetMax() const { return FMax; }
    void SetMax(int Value);
    // Kept within Min .. Max, except while Min and Max are both 0 (then any value stays).
    int GetPosition() const { return FPosition; }
    void SetPosition(int Value);
    // The increment of StepIt; 0 after construction.
    int GetStep() const { return FStep; }
    void SetStep(int Value) { FStep = Value; }
    void StepIt() { SetPosition(FPosition + FStep); }
    void StepBy(int Delta) { SetPosition(FPosition + Delta); }

    // Keeps the control's width and height.
    TProgressBarOrientation GetOrientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation Value);
    // One continuous bar (classic and custom looks).
    bool GetSmooth() const { return FSmooth; }
    void SetSmooth(bool Value);
    // Error and paused colour the bar in the styled look.
    TProgressBarState GetState() const { return FState; }
    void SetState(TProgressBarState Value);
    TXPLookAndFeel GetLookAndFeel() const { return FLookAndFeel; }
    void SetLookAndFeel(TXPLookAndFeel Value);
    // clNone: the button-face colour.
    TColor GetBackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor Value);
    // clNone: the highlight colour.
    TColor GetBarColor() const { return FBarColor; }
    void SetBarColor(TColor Value);
    TColor GetFrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    // The custom look's background and chunk (or bar) pictures, drawn as nine-grids with 2-pixel
    // margins; used when both are set. Assigning copies.
    TAlphaBitmap& BackImage() { return FBackImage; }
    TAlphaBitmap& BarImage() { return FBarImage; }
    void SetBackImage(const QImage& Value) { FBackImage.Assign(Value); }
    void SetBarImage(const QImage& Value) { FBarImage.Assign(Value); }

    // Fired after every paint.
    TNotifyEvent OnPostPaint;

    // What a paint in the current look uses: the inner rectangle the bar fills, the chunk length
    // and gap along the bar, and the number of chunks the position gives (a partly filled chunk
    // counts whole).
    struct TMetrics {
        QRect Inner;
        int Chunk = 0;
        int Gap = 0;
        int Count = 0;
    };
    TMetrics GetMetrics() const;
    // Pixels of the bar that a smooth bar fills (halves to even); the whole length when Min = Max.
    int FilledLength(int Length) const;

protected:
    virtual void DoPostPaint() {
        if (OnPostPaint) OnPostPaint(this);
    }
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void AdjustPosition();
    bool UsesImages() const;
    TColor BarColorNow() const;
    TColor BackColorNow() const;
    TColor FrameColorNow() const;
    void PaintColors(QPainter& P, const TMetrics& M);
    void PaintImages(QPainter& P, const TMetrics& M);
    void PaintSkinned(QPainter& P, const TMetrics& M);
    void PaintStyled(QPainter& P, const TMetrics& M);
    // The rectangles of the chunks, in the order they fill.
    QRect ChunkRect(const TMetrics& M, int Index) const;

    TColor FBackgroundColor = clNone;
    TColor FBarColor = clNone;
    TColor FFrameColor = clNone;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 0;
    TProgressBarOrientation FOrientation = pbHorizontal;
    bool FSmooth = false;
    TProgressBarState FState = pbsNormal;
    TXPLookAndFeel FLookAndFeel = xlfNative;
    TAlphaBitmap FBackImage;
    TAlphaBitmap FBarImage;
};

}  // namespace tessaly
