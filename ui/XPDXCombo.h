// The combo box as the tree list's in-place editor (pick columns): the library's combo box with
// its drop-down list, always painted in the classic look, with the editor's modified flag. Against
// the combo box of the forms: a new item index changes the text (OnChange only when the text
// changes, no OnSelect), Enter is typed like a character, a character that starts no item leaves
// the current item alone, the open list is 8 pixels wider, and both buttons are drawn classic.
#pragma once

#include "ui/TreeList.h"
#include "ui/XPCombo.h"

namespace tessaly {

class TXPDXCustomComboBox : public TXPCustomComboBox, public TInplaceEdit {
    Q_OBJECT

public:
    explicit TXPDXCustomComboBox(QWidget* Parent = nullptr);

    int LookMode() const override { return 0; }

    QWidget* EditWidget() override { return this; }
    QString GetEditText() const override { return GetText(); }
    void SetEditText(const QString& Value) override;
    void StartWithChar(QChar Char) override;
    // The combo box keeps Up and Down (its items), Alt+Up and Alt+Down, and Enter and Escape
    // while its list is open.
    bool EditorWantsKey(int Key, TShiftState Shift) const override;
    void Loaded() override;

protected:
    void ListClick() override;
    int PopupExtraWidth() const override { return AutoDropWidth ? 8 : 0; }
    bool EnterIsCharacter() const override { return true; }
    bool StrayCharClearsItem() const override { return false; }
    void Change() override;
    void PaintButton(QPainter& P, TXPEditButton* Button) override;
    void PaintButtonGlyph(QPainter& P, TXPEditButton* Button, const QRect& Rect) override;
};

class TXPDXCombobox : public TXPDXCustomComboBox {
    Q_OBJECT

public:
    explicit TXPDXCombobox(QWidget* Parent = nullptr) : TXPDXCustomComboBox(Parent) {}
};

// The tree list's editor of pick columns when the grid uses the library's editors.
class TInplaceTreeListPickEditW : public TXPDXCombobox {
    Q_OBJECT

public:
    explicit TInplaceTreeListPickEditW(QWidget* Parent = nullptr) : TXPDXCombobox(Parent) {}
};

}  // namespace tessaly
