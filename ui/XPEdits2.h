// The library's single-line edit box: it keeps the text, caret and selection itself, interprets
// keys, characters and mouse actions, offers a one-level toggling undo, the clipboard and one popup
// menu shared by every edit, and paints itself (XPEdits2Paint.cpp).
//
// Positions are character indexes between characters: 0 before the first, Length after the last.
// The stored text and the display text (password characters) always have the same length.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>

#include "ui/ControlBase.h"
#include "ui/XPGraphics.h"

class QMenu;
class QAction;
class QTimer;
class QPainter;

namespace tessaly {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TBorderStyle { bsNone, bsSingle };
enum TRadix { rdxBinary, rdxOctal, rdxDecimal, rdxHexadecimal };
enum TNumberTypeEx { ntNone, ntUnsignedInt, ntSignedInt, ntFloat };

// The editing commands of an edit, as the shared popup menu calls them. Each answers 0 on success
// and a failure code when the command raised; nothing escapes.
class IEditControl {
public:
    static constexpr int kFailed = 1;
    virtual ~IEditControl() = default;
    virtual int Undo() noexcept = 0;
    virtual int CutToClipboard() noexcept = 0;
    virtual int CopyToClipboard() noexcept = 0;
    virtual int PasteFromClipboard() noexcept = 0;
    virtual int DeleteSelection() noexcept = 0;
    virtual int SelectAll() noexcept = 0;
};

// A widget that offers IEditControl (edits here, in-place editors elsewhere).
class TEditControlProvider {
public:
    virtual ~TEditControlProvider() = default;
    virtual IEditControl* GetEditControl() = 0;
};
IEditControl* QueryEditControl(QWidget* Widget);

class TCustomXPEdit : public TXPCustomControl, public TEditControlProvider {
    Q_OBJECT

public:
    explicit TCustomXPEdit(QWidget* Parent = nullptr);
    ~TCustomXPEdit() override;

    // Text: writing replaces the text (OnChange when it changed, except while loading) and
    // clears the undo snapshot.
    QString GetText() const { return FText; }
    virtual void SetText(const QString& Value);
    QString Text() const { return FText; }
    QString GetUnicodeText() const { return FText; }
    void SetUnicodeText(const QString& Value);  // keeps the undo snapshot

    int GetSelStart() const;
    void SetSelStart(int Value);
    int GetSelLength() const;
    void SetSelLength(int Value);
    QString GetSelText() const;
    // Replaces the selection by Value (Value empty: removes it).
    void SetSelText(const QString& Value);
    int CaretPos() const { return FCaretPos; }
    int FirstChar() const { return FFirstChar; }

    bool CanUndo() const { return FCanUndo && !FReadOnly; }
    bool GetModified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    // Editing commands; each does nothing on a read-only edit (copying still works).
    void Undo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void DeleteSelection();
    virtual void SelectAll();
    // Empties the stored text only: no OnChange, no repaint, caret and scroll unchanged.
    virtual void Clear();
    void ClearSelection() { SetSelText(QString()); }
    void ClearUndo();
    // Width that shows the whole text.
    virtual int GetAutoWidth();
    QPoint GetCursorPos() const;

    IEditControl* GetEditControl() override { return &FEditControl; }

    bool IsModified() override { return FText != FSavedText; }
    void SaveState() override { FSavedText = FText; }
    void Loaded() override;
    void DoEnter() override;
    bool WantsKey(int Key, TShiftState Shift) override;

    // Properties; setters act only on a change.
    bool GetAutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    TColor GetFrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    bool GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    TXPLookAndFeel GetLookAndFeel() const { return FLookAndFeel; }
    void SetLookAndFeel(TXPLookAndFeel Value);
    // A two-state background (upper half normal, lower half hot or focused) of the custom look.
    const QImage& GetBackImage() const { return FBackImage; }
    void SetBackImage(const QImage& Value);
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }
    bool GetOEMConvert() const { return FOEMConvert; }
    void SetOEMConvert(bool Value) { FOEMConvert = Value; }
    char16_t GetPasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char16_t Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TColor GetSelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor Value);
    TColor GetSelectedTextColor() const { return FSelectedTextColor; }
    void SetSelectedTextColor(TColor Value);
    bool GetTransparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    bool GetUseColor() const { return FUseColor; }
    void SetUseColor(bool Value);
    // The control's own menu; when none is set, the shared edit menu is offered.
    QMenu* GetPopupMenu();
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }

    TNumberTypeEx GetNumberType() const { return FNumberType; }
    void SetNumberType(TNumberTypeEx Value);
    TRadix GetNumberRadix() const { return FNumberRadix; }
    void SetNumberRadix(TRadix Value);
    int GetNumberPrecision() const { return FNumberPrecision; }
    void SetNumberPrecision(int Value);

    // Frame sizes and the strip below the text, fixed at construction by the drawing mode.
    int FrameSize() const { return FFrameSize; }
    int BorderSize() const { return FBorderSize; }
    // The drawing mode the edit paints in (the library's, unless an editor keeps to one look).
    virtual int LookMode() const { return XPLookMode(); }
    // The classic look's frame sizes (no frame, a one-pixel border), for editors that always
    // paint classic.
    void UseClassicFrame();

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // Whether Shift is physically held; replaceable for tests. Defaults to the keyboard state.
    static std::function<bool()>& ShiftStateProvider();

    // The text rectangle in widget coordinates: caret, hit test, visible counts and painting use it.
    virtual QRect GetTextRect() const;
    // Character index at the horizontal client coordinate X.
    int GetCharIndexAt(int X);

protected:
    // The caret move behind every key, mouse and editing step: Shift (or a mouse drag) extends
    // the selection from its anchor.
    virtual void MoveCaret(int Pos);
    // Replaces the selection by S (typing, pasting).
    virtual void InsertText(const QString& S);
    virtual void StopMouseSelect() { FMouseSelect = false; }
    virtual void GetButtonRect(QRect& Rect) const { Rect = QRect(); }
    virtual void HotChanged(bool Hot);
    virtual void UpdateCursor();
    virtual int GetTextHeight() const;
    virtual void NumberTypeChanged() {}
    virtual void Change();
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyPress(char16_t& Key);
    virtual void PaintText(QPainter& P, const QRect& Rect, TColor BackColor, TColor TextColor,
                           TColor SelBackColor, TColor SelTextColor, TColor FrameColor);

    // The only place where the stored text changes; no notification, no repaint.
    void StoreText(const QString& S);

    void PlaceCaret(int Pos);
    void UpdateCaretPos();
    void ScrollToCaret();
    // A disabled edit (a value the page calculates) shows the start of a text longer than it.
    void ShowStartWhenDisabled();
    void SetFirstVisibleChar(int Pos);
    void SelectWordAt(int Pos);
    int GetNextWordPos() const;
    int GetPrevWordPos() const;
    void DeleteBackward(int N);
    void DeleteForward(int N);
    void FontChanged();

    // The part of the widget inside the classic sunken edge (the whole widget in other looks).
    QRect ClientRect() const;
    int EdgeWidth() const;
    // Which themed state the edit is in: disabled, focused, hot, read-only or normal.
    enum TEditElement {
        teEditTextNormal,
        teEditTextHot,
        teEditTextFocused,
        teEditTextReadOnly,
        teEditTextDisabled
    };
    virtual TEditElement GetEditElement() const;
    bool UsesCustomColors() const { return FLookAndFeel == xlfCustom || FUseColor; }

    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    // A text set before the edit was first shown is measured now, or it would not be painted.
    void showEvent(QShowEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery Query) const override;

    int FSuppressChange = 0;
    int FSuppressKeyPress = 0;
    // A click that focuses the edit selects all (AutoSelect); in-place editors place the caret.
    bool FSelectAllOnClick = true;
    int FExtraDelta = 2;
    bool FInTextChanging = false;
    bool FExternalTextChanging = false;
    bool FHot = false;
    QString FUndoText;

private:
    class TEditControlAdapter : public IEditControl {
    public:
        explicit TEditControlAdapter(TCustomXPEdit* Edit) : FEdit(Edit) {}
        int Undo() noexcept override;
        int CutToClipboard() noexcept override;
        int CopyToClipboard() noexcept override;
        int PasteFromClipboard() noexcept override;
        int DeleteSelection() noexcept override;
        int SelectAll() noexcept override;

    private:
        template <typename Fn>
        int Guard(Fn&& Action) noexcept;
        TCustomXPEdit* FEdit;
    };

    void UpdateDisplayText();
    int Clamp(int Pos) const;
    int CharWidth(int Index) const;
    int GetTextAreaWidth(bool Partial) const;
    int GetFittingCharCount(int From, bool Partial) const;
    int GetFirstCharForCaret(int Caret) const;
    void TextChanged();
    void ProcessChar(char16_t& Key);
    bool ShiftIsDown() const;
    QString ApplyCharCase(const QString& S) const;
    bool IsNumberChar(char16_t C) const;
    double GetNumberValueImpl() const;
    void SetNumberValueImpl(double Value);
    void CreateEditCaret();
    void DestroyEditCaret();

    bool FAutoSize = true;
    int FCaretPos = 0;
    int FCharPartialVisibleCount = 0;
    int FCharVisibleCount = 0;
    int FFirstChar = 0;
    int FInternalHeight = 0;
    bool FMouseSelect = false;
    int FSelBegin = 0;
    int FSelEnd = 0;
    bool FReadOnly = false;
    bool FOEMConvert = false;
    char16_t FPasswordChar = 0;
    QString FDisplayText;
    int FMaxLength = 0;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    TEditCharCase FCharCase = ecNormal;
    bool FModified = false;
    QString FText;
    bool FCanUndo = false;
    bool FTransparent = false;
    bool FHotTrack = false;
    int FFrameSize = 1;
    int FBorderSize = 2;
    QString FSavedText;
    TBorderStyle FBorderStyle = bsSingle;
    bool FUseColor = false;
    bool FNeedSaveUndo = true;
    int FNumberPrecision = 3;
    TRadix FNumberRadix = rdxDecimal;
    TNumberTypeEx FNumberType = ntNone;
    TColor FFrameColor = clDefault;
    TColor FSelectedColor = clDefault;
    TColor FSelectedTextColor = clDefault;
    TXPLookAndFeel FLookAndFeel = xlfNative;
    QImage FBackImage;
    bool FNeedSelectAll = false;
    TTextLayout FLayout = tlTop;
    bool FCtl3D = true;
    QMenu* FPopupMenu = nullptr;

    // Editing steps collapse the selection whatever the keyboard says; only caret keys and the
    // mouse extend it with Shift.
    int FEditDepth = 0;
    bool FEventShift = false;
    bool FHasEventShift = false;
    bool FLeftButtonFocusing = false;
    bool FCaretVisible = false;
    bool FCaretBlinkOn = true;
    QPoint FCaretPoint;
    QTimer* FCaretTimer = nullptr;
    TEditControlAdapter FEditControl{this};

    friend class TXPEdit;
    friend struct TEditMenu;
};

class TXPEdit : public TCustomXPEdit {
    Q_OBJECT

public:
    explicit TXPEdit(QWidget* Parent = nullptr) : TCustomXPEdit(Parent) {}

    // The text as a number in NumberType and NumberRadix; 0 when it does not parse.
    double GetNumberValue() const { return GetNumberValueImpl(); }
    void SetNumberValue(double Value) { SetNumberValueImpl(Value); }
};

// The shared edit popup menu (one instance, bound to one edit at a time); freed by
// FinalizeEditMenu when the library unloads.
QMenu* StandardEditPopupMenu();
void FinalizeEditMenu();

}  // namespace tessaly
