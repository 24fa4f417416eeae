// Text drawing with the library's own layout rules: tokenised line splitting that never splits a
// word, path/end/word ellipsis, line spacing, vertical text, accelerator underline, and the variant
// that strikes out the text from a given character on. Anti-aliasing is the painter's.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "ui/XPGraphics.h"

namespace tessaly {

class ESmoothTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSmoothTextRenderer {
public:
    // Supersampling factor a glyph of pixel height H would be rendered at: 16, 8 or 4.
    static int ScaleFactor(int H);
    // Lines of Text: tokens are a CR LF pair, a run of letters, digits and underscores, or one other
    // character; a token that does not fit ends the line unless the line is empty; with Width ≤ 0
    // only the first line break splits.
    static QStringList SplitLines(const QString& Text, int Width, const QFont& Font);
    // Shortens Text with "..." (path: keeps the part from the last backslash) until it fits Width.
    static QString Ellipsis(const QString& Text, int Width, TEllipsisPosition Mode, const QFont& Font);
    static int LineHeight(const QFont& Font, int LineSpacing);
};

int SmoothTextWidth(const QFont& Font, const QString& Text, const QRect& Rect, TXPDrawCaptionFlags Flags);
int SmoothTextHeight(const QFont& Font, const QString& Text, const QRect& Rect, TXPDrawCaptionFlags Flags,
                     int LineSpacing);
void SmoothTextOut(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font,
                   TColor FontColor, TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                   TEllipsisPosition Ellipsis, int LineSpacing);
// Characters from StrikeOutStartPos on (1-based over all lines, a line break counting 2) are struck
// out in red; vertical text cannot be struck out and throws.
void SmoothTextOut_MakeStrikeOutAfter(QPainter& Painter, const QRect& Rect, const QString& Text,
                                      int StrikeOutStartPos, const QFont& Font, TColor FontColor,
                                      TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                                      int LineSpacing);

}  // namespace tessaly
