/*
 * Lays out and paints text one glyph at a time. Tokens feeds SplitLines, which wraps only between
 * tokens; Ellipsis shortens single-line text, and LineHeight scales the font's character height by
 * a percentage. SmoothTextWidth and SmoothTextHeight measure with the same splitting that OutOnce
 * paints with, so measured and drawn layouts agree. SmoothTextOut paints once, or twice with an
 * offset for the sunken disabled look. The strike-out variant passes a 1-based starting index that
 * OutOnce counts across lines.
 */
#include "ui/SmoothText.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/CommonUtils.h"

namespace tessaly {

namespace {

// Letters, digits and underscores join into one word token; every other character stands alone.
bool IsWordChar(QChar C) { return C.isLetterOrNumber() || C == u'_'; }

// Example: "ab_1, c\r\nd" gives "ab_1", ",", " ", "c", "\r\n", "d". Only a CR directly followed by
// LF forms a break token; a lone CR or LF is an ordinary one-character token.
QStringList Tokens(const QString& Text) {
    QStringList Out;
    qsizetype i = 0;
    while (i < Text.size()) {
        if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') {
            Out << QStringLiteral("\r\n");
            i += 2;
        } else if (IsWordChar(Text[i])) {
            const qsizetype Start = i;
            while (i < Text.size() && IsWordChar(Text[i])) ++i;
            Out << Text.mid(Start, i - Start);
        } else {
            Out << Text.mid(i++, 1);
        }
    }
    return Out;
}

// Trailing whitespace is dropped for measuring only. A space at a line's end then never forces a
// wrap and does not shift right or centred alignment.
QString RightTrimmed(const QString& S) {
    qsizetype n = S.size();
    while (n > 0 && S[n - 1].isSpace()) --n;
    return S.left(n);
}

int LineWidth(const QFontMetrics& M, const QString& Line) { return M.horizontalAdvance(Line); }

// Character height is the font height plus its descent, the base that LineHeight scales.
int CharHeight(const QFontMetrics& M) { return M.height() + M.descent(); }

}  // namespace

// Example: H 50 gives 16, H 51 to 100 give 8, and anything above 100 gives 4.
int TSmoothTextRenderer::ScaleFactor(int H) { return H <= 50 ? 16 : (H <= 100 ? 8 : 4); }

QStringList TSmoothTextRenderer::SplitLines(const QString& Text, int Width, const QFont& Font) {
    QStringList Lines;
    // Without a usable width the text splits at its first break only: "a\r\nb\r\nc" becomes "a"
    // and "b\r\nc".
    if (Width <= 0) {
        const qsizetype p = Text.indexOf(QStringLiteral("\r\n"));
        if (p < 0) return {Text};
        return {Text.left(p), Text.mid(p + 2)};
    }
    const QFontMetrics M(Font);
    QString Line;
    // Open records that something followed the last break, so "a\r\n" yields just "a". An empty
    // text still yields one empty line through the Lines.isEmpty() test.
    bool Open = false;
    for (const QString& Token : Tokens(Text)) {
        if (Token == QStringLiteral("\r\n")) {
            Lines << Line;
            Line.clear();
            Open = false;
            continue;
        }
        Open = true;
        // A token that does not fit starts a new line, unless the line is empty: words never split.
        if (!Line.isEmpty() && LineWidth(M, RightTrimmed(Line + Token)) > Width) {
            Lines << Line;
            Line.clear();
        }
        Line += Token;
    }
    if (Open || !Line.isEmpty() || Lines.isEmpty()) Lines << Line;
    return Lines;
}

QString TSmoothTextRenderer::Ellipsis(const QString& Text, int Width, TEllipsisPosition Mode,
                                      const QFont& Font) {
    if (Mode == epNone) return Text;
    const QFontMetrics M(Font);
    // Text that already fits comes back unchanged. Otherwise characters are chopped one at a time,
    // and each candidate is measured until one fits.
    if (M.horizontalAdvance(Text) <= Width) return Text;
    const QString Dots = QStringLiteral("...");
    QString Head = Text;
    if (Mode == epPathEllipsis) {
        // Example: "C:\dir\file.txt" keeps "\file.txt" whole, backslash included, and shortens
        // "C:\dir" from its end, giving for instance "C:\d...\file.txt".
        const qsizetype p = Text.lastIndexOf(u'\\');
        if (p >= 0) {
            const QString Tail = Text.mid(p);
            Head = Text.left(p);
            while (!Head.isEmpty()) {
                Head.chop(1);
                const QString Candidate = Head + Dots + Tail;
                if (M.horizontalAdvance(Candidate) <= Width) return Candidate;
            }
            Head = Text;  // the tail alone does not fit: shorten the whole text from its end
        }
    }
    while (!Head.isEmpty()) {
        Head.chop(1);
        if (M.horizontalAdvance(Head + Dots) <= Width) return Head + Dots;
    }
    // When even one character plus the dots is too wide, only the dots remain, and they may be
    // wider than Width.
    return Dots;
}

int TSmoothTextRenderer::LineHeight(const QFont& Font, int LineSpacing) {
    const QFontMetrics M(Font);
    // Example: LineSpacing 150 with a character height of 20 gives 30 pixels; 100 gives the plain
    // character height.
    return static_cast<int>(RoundHalfEven(double(LineSpacing) * CharHeight(M) / 100.0));
}

int SmoothTextWidth(const QFont& Font, const QString& Text, const QRect& Rect, TXPDrawCaptionFlags Flags) {
    const QFontMetrics M(Font);
    // Vertical text runs along the rectangle's height, so that is the wrapping width.
    const int Limit = (Flags & dcfVertical) ? Rect.height() : Rect.width();
    const QStringList Lines =
        (Flags & dcfMultiline) ? TSmoothTextRenderer::SplitLines(Text, Limit, Font) : QStringList{Text};
    int Widest = 0;
    for (const QString& Line : Lines) Widest = std::max(Widest, LineWidth(M, Line));
    return Widest;
}

int SmoothTextHeight(const QFont& Font, const QString& Text, const QRect& Rect, TXPDrawCaptionFlags Flags,
                     int LineSpacing) {
    const int One = TSmoothTextRenderer::LineHeight(Font, LineSpacing);
    if (!(Flags & dcfMultiline)) return One;
    const int Limit = (Flags & dcfVertical) ? Rect.height() : Rect.width();
    // Empty text is measured as "X" so it still counts as one line; the height is the line count
    // times one line height.
    return One * static_cast<int>(
                     TSmoothTextRenderer::SplitLines(Text.isEmpty() ? QStringLiteral("X") : Text, Limit, Font)
                         .size());
}

namespace {

void OutOnce(QPainter& Painter, const QRect& Rect, const QString& Source, const QFont& Font, TColor Color,
             TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags, TEllipsisPosition Ellipsis,
             int LineSpacing, int StrikeFrom) {
    // The painter state is saved so that the clip, rotation, font and pen set below are undone at
    // the end.
    Painter.save();
    // The clip is widened by one pixel on each side so that glyph overhangs at the edges stay
    // visible.
    if (!(Flags & dcfNoClipping)) Painter.setClipRect(Rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    QString Text = Source;
    int Marked = 0;
    // Hotkey markers are removed only when nothing is struck out. The returned value is compared
    // with the 1-based running index below to pick the underlined character; 0 underlines none.
    if (!(Flags & dcfNoPrefix) && StrikeFrom <= 0) Marked = StripHotkeys(Text);
    const bool Vertical = Flags & dcfVertical;
    // For vertical text the layout happens in a rectangle with width and height swapped; the
    // transform below rotates it into Rect.
    const QRect L = Vertical ? QRect(Rect.topLeft(), QSize(Rect.height(), Rect.width())) : Rect;
    const QFontMetrics M(Font);
    if (!(Flags & dcfMultiline)) Text = TSmoothTextRenderer::Ellipsis(Text, L.width(), Ellipsis, Font);
    const QStringList Lines =
        (Flags & dcfMultiline) ? TSmoothTextRenderer::SplitLines(Text, L.width(), Font) : QStringList{Text};
    const int Lh = TSmoothTextRenderer::LineHeight(Font, LineSpacing);
    int W = 0;
    for (const QString& Line : Lines) W = std::max(W, LineWidth(M, Line));
    const int H = Lh * static_cast<int>(Lines.size());
    // The text block of width W is placed within L. Centring uses (2*left + width - W)/2, so left
    // 10, width 100 and W 40 give 40.
    const int X = Alignment == taLeftJustify    ? L.left()
                  : Alignment == taRightJustify ? L.left() + L.width() - W
                                                : (2 * L.left() + L.width() - W) / 2;
    const int Y = Layout == tlTop      ? L.top()
                  : Layout == tlCenter ? (2 * L.top() + L.height() - H) / 2
                                       : L.top() + L.height() - H;
    if (Vertical) {
        // Moving the origin to Rect's centre, rotating by 90 degrees either way and moving back by
        // L's centre turns L about its centre onto Rect.
        Painter.translate(Rect.center());
        Painter.rotate((Flags & dcfVertClockwise) ? 90 : -90);
        Painter.translate(-L.center());
    }
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    int Index = 0;  // running 1-based character index; a line break counts 2
    for (int n = 0; n < Lines.size(); ++n) {
        const QString& Line = Lines[n];
        const int Lw = LineWidth(M, RightTrimmed(Line));
        // Within the block, each line is aligned by its right-trimmed width.
        int Cx = X + (Alignment == taRightJustify ? W - Lw : Alignment == taCenter ? (W - Lw) / 2 : 0);
        // The block top, plus the row offset, plus the ascent gives the baseline of line n.
        const int Cy = Y + n * Lh + M.ascent();
        // Characters are drawn one by one so that the underline and strike-out can change per
        // character. The pen advances by each character's own width, with no kerning between
        // neighbours.
        for (QChar C : Line) {
            ++Index;
            QFont F = Font;
            QColor Pen = ToQColor(Color);
            if (Index == Marked) F.setUnderline(true);
            if (StrikeFrom > 0 && Index >= StrikeFrom) {
                F.setStrikeOut(true);
                Pen = ToQColor(clRed);
            }
            Painter.setFont(F);
            Painter.setPen(Pen);
            Painter.drawText(Cx, Cy, QString(C));
            Cx += M.horizontalAdvance(C);
        }
        // The index skips 2 at each line end, which keeps the header's rule that a line break
        // counts 2.
        Index += 2;
    }
    // The focus rectangle frames the text block, limited to the layout rectangle and grown by one
    // pixel.
    if (Flags & dcfFocusRect) GdiFocusRect(Painter, QRect(X, Y, W, H).intersected(L).adjusted(-1, -1, 1, 1));
    Painter.restore();
}

}  // namespace

void SmoothTextOut(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font,
                   TColor FontColor, TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                   TEllipsisPosition Ellipsis, int LineSpacing) {
    // The sunken look paints a highlight copy one pixel down and right, then the shadow copy at
    // Rect on top of it.
    if (Flags & dcfSunkenDisabled) {
        OutOnce(Painter, Rect.translated(1, 1), Text, Font, clBtnHighlight, Alignment, Layout, Flags,
                Ellipsis, LineSpacing, 0);
        OutOnce(Painter, Rect, Text, Font, clBtnShadow, Alignment, Layout, Flags, Ellipsis, LineSpacing, 0);
    } else {
        OutOnce(Painter, Rect, Text, Font, FontColor, Alignment, Layout, Flags, Ellipsis, LineSpacing, 0);
    }
}

void SmoothTextOut_MakeStrikeOutAfter(QPainter& Painter, const QRect& Rect, const QString& Text,
                                      int StrikeOutStartPos, const QFont& Font, TColor FontColor,
                                      TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                                      int LineSpacing) {
    // A start at or below zero strikes nothing and falls back to ordinary drawing without
    // ellipsis.
    if (StrikeOutStartPos <= 0) {
        SmoothTextOut(Painter, Rect, Text, Font, FontColor, Alignment, Layout, Flags, epNone, LineSpacing);
        return;
    }
    if (Flags & dcfVertical)
        throw ESmoothTextError("Can't do Vertical Text when some of the text will be drawn Strike-Out.");
    // dcfNoPrefix keeps hotkey markers in the text so the positions count characters as given; no
    // ellipsis is applied.
    OutOnce(Painter, Rect, Text, Font, FontColor, Alignment, Layout, Flags | dcfNoPrefix, epNone, LineSpacing,
            StrikeOutStartPos);
}

}  // namespace tessaly
