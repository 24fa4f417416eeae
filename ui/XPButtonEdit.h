// The edit box with a button embedded at its right edge: the base of the combo box (its drop-down
// button) and of the directory edit (its browse button). The embedded button paints nothing
// itself; the edit paints it in the same look as its frame.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/XPEdits2.h"

namespace tessaly {

class TXPCustomButtonEdit;

// A speed button that leaves its painting to the edit that owns it.
class TXPEditButton : public QWidget {
    Q_OBJECT

public:
    explicit TXPEditButton(TXPCustomButtonEdit* Edit);

    bool Hot() const { return FHot; }
    bool Down() const { return FDown; }
    // 4 disabled, 3 pressed, 2 hot, 1 normal.
    int GetDrawState() const;
    // Runs the edit's handler of this button.
    void Click();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void SetHot(bool Value);
    TXPCustomButtonEdit* FEdit;
    bool FHot = false;
    bool FDown = false;
    bool FPressedHere = false;
};

// Button faces and glyphs of the edits. A glyph holds the enabled image on its left half and the
// disabled one on its right half; its bottom-left pixel's colour is transparent. The pictures are
// the library's resources (drawn by scripts/make-skin-art.py); a missing one is an empty image.
class TXPEditResourceManager {
public:
    static const QImage& ComboButton();
    static const QImage& ComboButtonGlyph();
    static const QImage& EllipsisGlyph();
    static const QImage& DirectoryGlyph();
    static const QImage& FileNameGlyph();
    static void Finalize();
};

class TXPCustomButtonEdit : public TCustomXPEdit {
    Q_OBJECT

public:
    explicit TXPCustomButtonEdit(QWidget* Parent = nullptr);

    TXPEditButton* Button() const { return FButton; }

    bool GetShowButton() const { return FShowButton; }
    void SetShowButton(bool Value);
    TColor GetHotColor() const { return FHotColor; }
    void SetHotColor(TColor Value);
    // Four stacked faces (normal, hot, pressed, disabled) of the custom look.
    const QImage& GetButtonImage() const { return FButtonImage; }
    void SetButtonImage(const QImage& Value);
    const QImage& GetDropDownGlyph() const { return FDropDownGlyph; }
    void SetDropDownGlyph(const QImage& Value) { FDropDownGlyph = Value; }
    bool GetStretchButtonImage() const { return FStretchButtonImage; }
    void SetStretchButtonImage(bool Value);
    bool WantsReturn = false;

    // Sender is the embedded button. When unassigned, DoButtonClick runs instead.
    TNotifyEvent OnButtonClick;

    QRect GetTextRect() const override;
    int GetAutoWidth() override;
    void SetTransparent(bool Value) override;
    bool WantsKey(int Key, TShiftState Shift) override;
    // Clicks the button when it is shown (Ctrl+Enter).
    virtual void ClickButton();
    // Whether a button is shown now: wanted, and the edit is opaque, focused or under the mouse.
    virtual bool GetButtonVisible(const TXPEditButton* Button, bool Show) const;

protected:
    friend class TXPEditButton;

    virtual void AdjustEditClientRect(QRect& Rect) const;
    virtual void PaintButton(QPainter& P, TXPEditButton* Button);
    virtual void PaintButtonGlyph(QPainter& P, TXPEditButton* Button, const QRect& Rect);
    virtual void DoButtonClick() {}
    virtual QImage GetButtonGlyph(const TXPEditButton* Button) const = 0;
    virtual void UpdateButtonVisible();
    // Places the embedded buttons at the right edge inside the frame.
    virtual void LayoutButtons();
    // A button was clicked: its handler, or the default action.
    virtual void ButtonClicked(TXPEditButton* Button);
    virtual void ButtonHotChanged(TXPEditButton*) { update(); }
    // The background behind text and button in the current state.
    TColor ButtonBackColor() const;

    void GetButtonRect(QRect& Rect) const override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

    TXPEditButton* FButton = nullptr;

private:
    bool FShowButton = true;
    TColor FHotColor = clDefault;
    QImage FButtonImage;
    QImage FDropDownGlyph;
    bool FStretchButtonImage = true;
};

}  // namespace tessaly
