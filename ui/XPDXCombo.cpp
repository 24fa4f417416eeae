/*
 * Implements the tree list's in-place combo box for pick columns on top of the library's combo
 * box. Construction gives it the editor look: no border, the classic frame and 121 x 21 pixels.
 * Text written by the grid goes through SetEditText with FSuppressChange raised, so it never
 * counts as an edit. Change lets only the user's changes, made outside loading, set the in-place
 * editor's modified flag. The two paint overrides draw the drop-down button and the second button
 * in the classic raised style.
 */
#include "ui/XPDXCombo.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QPolygon>

#include "ui/XPGraphics.h"

namespace tessaly {

TXPDXCustomComboBox::TXPDXCustomComboBox(QWidget* Parent) : TXPCustomComboBox(Parent) {
    // With this off, a click that focuses the editor leaves the caret where it landed instead of
    // selecting the whole text.
    FSelectAllOnClick = false;
    SetBorderStyle(bsNone);
    UseClassicFrame();
    setFocusPolicy(Qt::StrongFocus);
    resize(121, 21);
    ClearUndo();
    // Places the buttons for the size set just above.
    LayoutButtons();
}

void TXPDXCustomComboBox::SetEditText(const QString& Value) {
    ++FSuppressChange;
    SetText(Value);
    // In the other styles the list's current item follows the written text, so the list opens on
    // the item that names it.
    if (GetStyle() != csDropDownList) PopupListBox()->SetItemIndex(Items().IndexOf(Value));
    --FSuppressChange;
    // Selecting everything lets the first key typed replace the grid's value.
    SelectAll();
}

void TXPDXCustomComboBox::StartWithChar(QChar Char) {
    char16_t Key = Char.unicode();
    // The character goes through the combo box's own typing path, the same as a key pressed in it.
    KeyPress(Key);
}

bool TXPDXCustomComboBox::EditorWantsKey(int Key, TShiftState Shift) const {
    if (Key == VK_UP || Key == VK_DOWN) return true;
    // Enter and Escape stay with the editor only while they have an open list to close; otherwise
    // the base editor's rule decides.
    if ((Key == VK_RETURN || Key == VK_ESCAPE) && GetDroppedDown()) return true;
    return TInplaceEdit::EditorWantsKey(Key, Shift);
}

void TXPDXCustomComboBox::Loaded() {
    TXPCustomComboBox::Loaded();
    // The text set while loading is not a user edit.
    TInplaceEdit::SetModified(false);
}

void TXPDXCustomComboBox::ListClick() {
    // The current item's text becomes the text; a change of text is the only event.
    SetUnicodeText(PopupListBox()->GetText());
}

void TXPDXCustomComboBox::Change() {
    // Grid writes and loading leave the modified flag alone and fire no OnChange.
    if (IsLoading() || FSuppressChange > 0) return;
    TInplaceEdit::SetModified(true);
    TXPCustomComboBox::Change();
}

void TXPDXCustomComboBox::PaintButton(QPainter& P, TXPEditButton* Button) {
    const QRect R = Button->rect();
    const bool Pressed = Button->GetDrawState() == 3;
    // A one-pixel strip of button face on the left separates the button from the text area.
    P.fillRect(QRect(R.left(), R.top(), 1, R.height()), ToQColor(clBtnFace));
    const QRect Face = R.adjusted(1, 0, 0, 0);
    // A single-line raised edge (sunken while pressed) around the filled middle.
    qDrawShadePanel(&P, Face, palette(), Pressed, 1, &palette().button());
    PaintButtonGlyph(P, Button, Face);
}

void TXPDXCustomComboBox::PaintButtonGlyph(QPainter& P, TXPEditButton* Button, const QRect& Rect) {
    const bool Pressed = Button->GetDrawState() == 3;
    const int Shift = Pressed ? 1 : 0;
    if (Button == Button2()) {
        const QImage G = TXPEditResourceManager::EllipsisGlyph();
        if (G.isNull()) return;
        const int W = G.width() / 2, H = G.height();
        // The glyph strip holds two images side by side, W = half its width each; the disabled
        // state copies from x = W. The bottom-left pixel is taken as the transparent colour.
        // Centring: left 100, width 16 and W 8 give x 104.
        TransparentCopy(P, (Rect.left() + Rect.left() + Rect.width() - W) / 2 + Shift,
                        (Rect.top() + Rect.top() + Rect.height() - H) / 2 + Shift,
                        FromQColor(G.pixelColor(0, H - 1)), 0, isEnabled() ? 0 : W, G, H, W);
        return;
    }
    // A filled down arrow in the button-text colour, half the button wide (made odd).
    const int A = (Button->width() / 2) | 1;
    // The arrow is half as tall as it is wide. A 17-pixel button gives A = 8 | 1 = 9 and H = 4;
    // the rows are 9, 7, 5 and 3 pixels wide, each inset one more pixel.
    const int H = A / 2;
    const int Left = Rect.left() + (Rect.width() - A) / 2 + Shift;
    const int Top = Rect.top() + (Rect.height() - H) / 2 + Shift;
    const QColor Ink = ToQColor(isEnabled() ? clBtnText : clGrayText);
    for (int Row = 0; Row < H; ++Row) P.fillRect(QRect(Left + Row, Top + Row, A - 2 * Row, 1), Ink);
}

}  // namespace tessaly
