// Small helpers shared by the control tests.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/ControlBase.h"

namespace tessaly {

// Sets the drawing mode for a scope and restores the default afterwards.
class TLookScope {
public:
    explicit TLookScope(int Mode) { SetXPLookMode(Mode); }
    ~TLookScope() { SetXPLookMode(-1); }
    TLookScope(const TLookScope&) = delete;
    TLookScope& operator=(const TLookScope&) = delete;
};

// The widget as painted, in $00BBGGRR at a point.
inline TColor PixelAt(QWidget& W, int X, int Y) {
    const QImage Image = W.grab().toImage();
    return FromQColor(Image.pixelColor(X, Y));
}

}  // namespace tessaly

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& S, std::ostream* Os) { *Os << '"' << S.toStdString() << '"'; }
inline void PrintTo(const QStringList& L, std::ostream* Os) {
    *Os << '{';
    for (int I = 0; I < L.size(); ++I) *Os << (I ? ", " : "") << '"' << L[I].toStdString() << '"';
    *Os << '}';
}
