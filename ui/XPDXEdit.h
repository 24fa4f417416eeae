// The library's edit as the tree list's in-place editor: the same text model, keys, clipboard and
// undo as TXPEdit, always painted in the classic look without a border, with the editor's
// modified flag in place of its own. TXPDXCustomButtonEdit adds the embedded button.
#pragma once

#include "ui/TreeList.h"
#include "ui/XPButtonEdit.h"
#include "ui/XPEdits2.h"

namespace tessaly {

// What the grid gives an editor class to draw a cell's content with.
struct TEditViewData {
    QString Data;
    TAlignment Alignment = taLeftJustify;
    bool FocusRect = false;
    bool Selected = false;
    bool Transparent = false;
    bool IsEditClass = false;
    int OffsetSize = 0;
    // With CalcHeight the drawing also measures: LineHeight, LineTextHeight and LineCount.
    bool CalcHeight = false;
    int LineHeight = 0;
    int LineTextHeight = 0;
    int LineCount = 0;
    int DataLength = -1;
};

class TCustomXPDXEdit : public TCustomXPEdit, public TInplaceEdit {
    Q_OBJECT

public:
    explicit TCustomXPDXEdit(QWidget* Parent = nullptr);

    int LookMode() const override { return 0; }
    bool IsEditClass() const { return true; }
    // Draws a cell's text from its view data into Rect; nothing (false) for an editor's own cell
    // while it edits (IsEditClass and IsControl).
    bool DrawClientArea(QPainter& P, const QRect& Rect, TEditViewData& ViewData, bool IsControl) const;

    QWidget* EditWidget() override { return this; }
    QString GetEditText() const override { return GetUnicodeText(); }
    void SetEditText(const QString& Value) override;
    void StartWithChar(QChar Char) override;
    void Loaded() override;
    // Editing a grid's cell, Enter and Escape end the edit in the grid; they do not reach the
    // form's default and cancel buttons first.
    bool WantsKey(int Key, TShiftState Shift) override;

protected:
    void Change() override;
};

class TXPDXEdit : public TCustomXPDXEdit {
    Q_OBJECT

public:
    explicit TXPDXEdit(QWidget* Parent = nullptr) : TCustomXPDXEdit(Parent) {}
};

// The tree list's text editor when the grid uses the library's editors.
class TInplaceTreeListTextEditW : public TXPDXEdit {
    Q_OBJECT

public:
    explicit TInplaceTreeListTextEditW(QWidget* Parent = nullptr) : TXPDXEdit(Parent) {}
};

// The embedded button of the in-place button edit.
using TXPDXEditButton = TXPEditButton;

class TXPDXCustomButtonEdit : public TXPCustomButtonEdit, public TInplaceEdit {
    Q_OBJECT

public:
    explicit TXPDXCustomButtonEdit(QWidget* Parent = nullptr);

    int LookMode() const override { return 0; }
    QWidget* EditWidget() override { return this; }
    QString GetEditText() const override { return GetUnicodeText(); }
    void SetEditText(const QString& Value) override;
    void StartWithChar(QChar Char) override;
    void Loaded() override;

protected:
    void Change() override;
    QImage GetButtonGlyph(const TXPEditButton* Button) const override;
};

}  // namespace tessaly
