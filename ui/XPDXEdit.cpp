/*
 * Implements the tree list's in-place text editor and in-place button edit. Both are set up the
 * same way by SetUpInplace. SetEditText writes the grid's value with FSuppressChange raised, so
 * the write does not count as an edit. StartWithChar begins an edit by replacing the whole text
 * with the typed character. Change turns the user's edits into the in-place editor's modified
 * flag. The text editor can also draw a cell's text from TEditViewData and, when asked, measure
 * how many lines fit.
 */
#include "ui/XPDXEdit.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/XPGraphics.h"

namespace tessaly {

namespace {

// An in-place editor: no border, the classic frame, 121 x 21 until the grid places it, the caret
// where a click puts it.
template <typename Edit>
void SetUpInplace(Edit* E) {
    E->SetBorderStyle(bsNone);
    E->UseClassicFrame();
    E->setFocusPolicy(Qt::StrongFocus);
    E->resize(121, 21);
    // The editor starts with nothing to undo.
    E->ClearUndo();
}

}  // namespace

TCustomXPDXEdit::TCustomXPDXEdit(QWidget* Parent) : TCustomXPEdit(Parent) {
    // mousePressEvent sets up select-all-on-release only when this is true, so a click that
    // focuses the editor keeps the caret where it landed.
    FSelectAllOnClick = false;
    SetUpInplace(this);
}

void TCustomXPDXEdit::SetEditText(const QString& Value) {
    // SetText reaches Change through TextChanged; the raised counter keeps a grid write from
    // marking the cell modified, and SetText also drops the undo snapshot.
    ++FSuppressChange;
    SetText(Value);
    --FSuppressChange;
    SelectAll();
}

bool TCustomXPDXEdit::WantsKey(int Key, TShiftState Shift) {
    // Only while Column is not negative does the editor claim Enter and Escape; otherwise the
    // edit's own rule leaves them to the dialog.
    if (Column >= 0 && (Key == VK_RETURN || Key == VK_ESCAPE)) return true;
    return TCustomXPEdit::WantsKey(Key, Shift);
}

void TCustomXPDXEdit::StartWithChar(QChar Char) {
    SetSelStart(0);
    SetSelLength(GetText().size());
    // SetSelText goes through InsertText, so read-only mode, number filtering, maximum length and
    // character case all apply, and Change then marks the cell modified.
    SetSelText(QString(Char));
}

void TCustomXPDXEdit::Loaded() {
    TCustomXPEdit::Loaded();
    // Both modified flags are cleared: the edit's own and the in-place editor's.
    TCustomXPEdit::SetModified(false);
    TInplaceEdit::SetModified(false);
}

void TCustomXPDXEdit::Change() {
    if (IsLoading() || FSuppressChange > 0) return;
    TInplaceEdit::SetModified(true);
    TCustomXPEdit::Change();
}

bool TCustomXPDXEdit::DrawClientArea(QPainter& P, const QRect& Rect, TEditViewData& ViewData,
                                     bool IsControl) const {
    // False tells the caller that nothing was drawn here.
    if (ViewData.IsEditClass && IsControl) return false;
    QRect R = Rect;
    if (ViewData.FocusRect) {
        // With a focus rectangle the text sits 2 pixels in on every side. Without one, a 100-wide
        // rectangle with OffsetSize 3 and left alignment becomes left +4, top +4, right −4 and
        // bottom −1; right alignment takes one pixel more on the right.
        R.adjust(2, 2, -2, -2);
    } else {
        const int Right = ViewData.Alignment == taRightJustify ? 2 : 1;
        R.adjust(1 + ViewData.OffsetSize, 1 + ViewData.OffsetSize, -(Right + ViewData.OffsetSize), -1);
    }
    // A negative DataLength means the length is unknown and is taken from Data.
    if (ViewData.DataLength < 0) ViewData.DataLength = static_cast<int>(ViewData.Data.size());
    if (ViewData.CalcHeight) {
        ViewData.LineCount = 0;
        ViewData.LineTextHeight = 0;
    }
    const QFontMetrics FM(font());
    const TColor Text = ViewData.Selected ? clHighlightText : clWindowText;
    // A transparent cell keeps whatever is already painted beneath it.
    if (!ViewData.Transparent) P.fillRect(R, ToQColor(ViewData.Selected ? clHighlight : clWindow));
    DrawXPCaption(P, R, ViewData.Data, font(), Text, ViewData.Alignment, tlCenter, dcfNoPrefix, epNone, 100);
    // The focus rectangle is grown back out by one pixel around the text area.
    if (ViewData.FocusRect && ViewData.Selected) GdiFocusRect(P, R.adjusted(-1, -1, 1, 1));
    if (ViewData.CalcHeight) {
        ViewData.LineTextHeight = FM.height();
        // LineCount is whole lines only. A 20-pixel area with OffsetSize 2 and no focus rectangle
        // gives LineHeight 16; a 13-pixel font then fits 1 line. A zero text height leaves
        // LineCount at 0.
        ViewData.LineHeight = ViewData.FocusRect ? R.height() - 2 : R.height() - ViewData.OffsetSize - 2;
        if (ViewData.LineTextHeight != 0) ViewData.LineCount = ViewData.LineHeight / ViewData.LineTextHeight;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

TXPDXCustomButtonEdit::TXPDXCustomButtonEdit(QWidget* Parent) : TXPCustomButtonEdit(Parent) {
    FSelectAllOnClick = false;
    SetUpInplace(this);
    // The buttons are placed for the size set in SetUpInplace.
    LayoutButtons();
}

void TXPDXCustomButtonEdit::SetEditText(const QString& Value) {
    ++FSuppressChange;
    SetText(Value);
    --FSuppressChange;
    SelectAll();
}

void TXPDXCustomButtonEdit::StartWithChar(QChar Char) {
    SetSelStart(0);
    SetSelLength(GetText().size());
    SetSelText(QString(Char));
}

void TXPDXCustomButtonEdit::Loaded() {
    TXPCustomButtonEdit::Loaded();
    TInplaceEdit::SetModified(false);
}

void TXPDXCustomButtonEdit::Change() {
    if (IsLoading() || FSuppressChange > 0) return;
    TInplaceEdit::SetModified(true);
    TXPCustomButtonEdit::Change();
}

QImage TXPDXCustomButtonEdit::GetButtonGlyph(const TXPEditButton*) const {
    // Every button of the in-place button edit shows the ellipsis glyph.
    return TXPEditResourceManager::EllipsisGlyph();
}

}  // namespace tessaly
