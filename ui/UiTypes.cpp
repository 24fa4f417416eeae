/*
 * Converts library colour values to Qt colours and back, resolving system colours through the
 * application palette, and translates Qt modifier, button and key values into the library's
 * shift-state bits and virtual key codes. It also holds two rounding helpers. ToQColor calls
 * ColorToRGB, which calls SystemColor only for values whose top byte is the system marker; the
 * rest of the functions stand alone and keep no state.
 */
#include "ui/UiTypes.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>
#include <cstdlib>

namespace tessaly {

namespace {

// Maps a system colour index (the low byte of a clSystemColor value) to a palette role. With no
// application object yet it reads a default-constructed QPalette. Index 6 is fixed black, and 25
// or any index without a case falls back to the Window role.
QColor SystemColor(int Index) {
    const QPalette Pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    switch (Index) {
        case 0:
            return Pal.color(QPalette::Button);
        case 1:
            return Pal.color(QPalette::Window);
        case 2:
            return Pal.color(QPalette::Highlight);
        case 3:
            return Pal.color(QPalette::Inactive, QPalette::Highlight);
        case 4:
            return Pal.color(QPalette::Window);
        case 5:
            return Pal.color(QPalette::Base);
        case 6:
            return QColor(0, 0, 0);
        case 7:
            return Pal.color(QPalette::WindowText);
        case 8:
            return Pal.color(QPalette::Text);
        case 9:
            return Pal.color(QPalette::HighlightedText);
        case 10:
        case 11:
            return Pal.color(QPalette::Button);
        case 12:
            return Pal.color(QPalette::Mid);
        case 13:
            return Pal.color(QPalette::Highlight);
        case 14:
            return Pal.color(QPalette::HighlightedText);
        case 15:
            return Pal.color(QPalette::Button);
        case 16:
            return Pal.color(QPalette::Dark);
        case 17:
            return Pal.color(QPalette::Disabled, QPalette::Text);
        case 18:
            return Pal.color(QPalette::ButtonText);
        case 19:
            return Pal.color(QPalette::Inactive, QPalette::HighlightedText);
        case 20:
            return Pal.color(QPalette::Light);
        case 21:
            return Pal.color(QPalette::Shadow);
        case 22:
            return Pal.color(QPalette::Midlight);
        case 23:
            return Pal.color(QPalette::ToolTipText);
        case 24:
            return Pal.color(QPalette::ToolTipBase);
        case 26:
            return Pal.color(QPalette::Link);
        default:
            return Pal.color(QPalette::Window);
    }
}

}  // namespace

// Alpha is dropped, and the channels are packed into the $00BBGGRR layout by RGB().
TColor FromQColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

// clNone has to be tested before the mask below: its top byte is 0x1F, not the system marker, so
// it would otherwise come out as 0xFFFFFF, white. A system value such as clHighlight, 0xFF00000D,
// gives index 13 and reads the palette's Highlight role.
TColor ColorToRGB(TColor Color) {
    if (Color == clNone || Color == clDefault) return clBlack;
    if ((Color & 0xFF000000u) == clSystemColor)
        return FromQColor(SystemColor(static_cast<int>(Color & 0xFF)));
    return Color & 0x00FFFFFFu;
}

// GetRValue reads the low byte, so a plain 0x0000FF (clRed) becomes QColor(255, 0, 0).
QColor ToQColor(TColor Color) {
    const TColor C = ColorToRGB(Color);
    return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

// Each Qt flag is tested on its own, so any combination maps bit for bit. ssDouble is never set
// here.
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
    TShiftState S = 0;
    if (Modifiers & Qt::ShiftModifier) S |= ssShift;
    if (Modifiers & Qt::AltModifier) S |= ssAlt;
    if (Modifiers & Qt::ControlModifier) S |= ssCtrl;
    if (Buttons & Qt::LeftButton) S |= ssLeft;
    if (Buttons & Qt::RightButton) S |= ssRight;
    if (Buttons & Qt::MiddleButton) S |= ssMiddle;
    return S;
}

// Qt's letter and digit key codes are contiguous ranges starting at Key_A and Key_0, so an offset
// gives the code; for example Key_C gives 'C'. F-keys are contiguous too, so Key_F5 gives VK_F1 +
// 4, 0x74. Backtab answers VK_TAB and keypad Enter answers VK_RETURN.
int VirtualKeyFromQt(int QtKey) {
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z) return 'A' + (QtKey - Qt::Key_A);
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) return '0' + (QtKey - Qt::Key_0);
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24) return VK_F1 + (QtKey - Qt::Key_F1);
    switch (QtKey) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

// The product is formed in 64 bits so that Number * Numerator cannot overflow before the division.
// Division truncates toward zero, and the remainder then decides the rounding: MulDiv(5, 3, 2) has
// P 15, Q 7 and R 1, and 2 >= 2 gives 8; MulDiv(-5, 3, 2) has Q -7 and R -1, the signs differ, so
// it gives -8.
int MulDiv(int Number, int Numerator, int Denominator) {
    if (Denominator == 0) return -1;
    const long long P = static_cast<long long>(Number) * Numerator;
    long long Q = P / Denominator;
    const long long R = P % Denominator;
    // Halves and more round away from zero.
    if (2 * std::llabs(R) >= std::llabs(static_cast<long long>(Denominator)))
        Q += ((P < 0) != (Denominator < 0)) ? -1 : 1;
    return static_cast<int>(Q);
}

// std::nearbyint follows the current floating-point rounding mode; under the default
// round-to-nearest mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
long long RoundHalfEven(double Value) { return static_cast<long long>(std::nearbyint(Value)); }

}  // namespace tessaly
