/*
 * Implements TCustomXPEdit, a single-line edit that keeps its own text, caret, selection and
 * one-step undo and paints them itself. FText holds the text; FDisplayText mirrors it, or repeats
 * the password character, and all measuring, hit-testing and scrolling use it, with FFirstChar as
 * the first visible character. Every edit runs through InsertText, DeleteBackward, DeleteForward
 * or Undo: each stores the text with StoreText, which takes the undo snapshot, and ends in Change,
 * which fires OnChange unless loading or suppressed. Qt key, input-method and mouse events are
 * turned into KeyDown, KeyPress and caret moves. A shared popup menu reaches the edit through
 * IEditControl, and an application-wide filter remembers the window that took each key press.
 */
#include "ui/XPEdits2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// The window that took each key's last press. A key's release goes to the focused field even when
// its press went to another window: the press that closed a message box must not come back to the
// field as that field's key, or a box shown on the key's release would open again at once.
class TKeyPressWindows : public QObject {
public:
    static QWidget* WindowOfPress(int Key) {
        // Null when no filter was installed, the key was never pressed, or that window no longer
        // exists.
        if (Instance() == nullptr) return nullptr;
        const auto Found = Instance()->FWindows.find(Key);
        return Found == Instance()->FWindows.end() ? nullptr : Found->second.data();
    }
    // Installed on the application with its first edit; it goes with the application.
    static void Watch() {
        // One filter per application; before an application exists there is nothing to install it
        // on.
        if (Instance() != nullptr || QCoreApplication::instance() == nullptr) return;
        Instance() = new TKeyPressWindows(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(Instance());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress && Watched->isWidgetType()) {
            const auto* Key = static_cast<QKeyEvent*>(Event);
            // Auto-repeats are skipped, so the stored window is the one that took the key's first
            // press. The widget's top-level window is what gets recorded.
            if (!Key->isAutoRepeat()) FWindows[Key->key()] = static_cast<QWidget*>(Watched)->window();
        }
        // The filter only records: every event still reaches its target.
        return false;
    }

private:
    using QObject::QObject;
    static QPointer<TKeyPressWindows>& Instance() {
        // The QPointer becomes null once the application deletes the filter, so a later Watch can
        // install a new one.
        static QPointer<TKeyPressWindows> Windows;
        return Windows;
    }
    std::map<int, QPointer<QWidget>> FWindows;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// IEditControl

IEditControl* QueryEditControl(QWidget* Widget) {
    auto* Provider = dynamic_cast<TEditControlProvider*>(Widget);
    // Widgets that are not providers yield null, and the menu's commands then do nothing.
    return Provider ? Provider->GetEditControl() : nullptr;
}

template <typename Fn>
int TCustomXPEdit::TEditControlAdapter::Guard(Fn&& Action) noexcept {
    // Turns any exception into kFailed, so the noexcept commands never throw; 0 means the command
    // succeeded.
    try {
        Action();
        return 0;
    } catch (...) {
        return kFailed;
    }
}

int TCustomXPEdit::TEditControlAdapter::Undo() noexcept {
    return Guard([this] { FEdit->Undo(); });
}
int TCustomXPEdit::TEditControlAdapter::CutToClipboard() noexcept {
    return Guard([this] { FEdit->CutToClipboard(); });
}
int TCustomXPEdit::TEditControlAdapter::CopyToClipboard() noexcept {
    return Guard([this] { FEdit->CopyToClipboard(); });
}
int TCustomXPEdit::TEditControlAdapter::PasteFromClipboard() noexcept {
    return Guard([this] { FEdit->PasteFromClipboard(); });
}
int TCustomXPEdit::TEditControlAdapter::DeleteSelection() noexcept {
    return Guard([this] { FEdit->DeleteSelection(); });
}
int TCustomXPEdit::TEditControlAdapter::SelectAll() noexcept {
    return Guard([this] { FEdit->SelectAll(); });
}

// ---------------------------------------------------------------------------------------------
// The shared popup menu

struct TEditMenu {
    QMenu* Menu = nullptr;
    QAction* Undo = nullptr;
    QAction* Cut = nullptr;
    QAction* Copy = nullptr;
    QAction* Paste = nullptr;
    QAction* Delete = nullptr;
    QAction* SelectAll = nullptr;
    QPointer<QWidget> Bound;

    static TEditMenu& Get() {
        // One menu, shared by every edit that has no menu of its own.
        static TEditMenu M;
        return M;
    }

    void Create() {
        // Built on the first call; later calls reuse it.
        if (Menu != nullptr) return;
        Menu = new QMenu;
        // Each action runs its IEditControl command on whichever edit is bound when the action
        // fires, not on the one bound when the menu was built.
        auto Add = [this](const char* Caption, int (IEditControl::*Command)() noexcept) {
            QAction* A = Menu->addAction(QString::fromUtf8(Caption));
            QObject::connect(A, &QAction::triggered, [this, Command] {
                // A failing command is reported, never thrown into the event loop.
                if (IEditControl* E = QueryEditControl(Bound); E != nullptr && (E->*Command)() != 0)
                    qWarning("Edit command failed");
            });
            return A;
        };
        Undo = Add("&Undo", &IEditControl::Undo);
        Menu->addSeparator();
        Cut = Add("Cu&t", &IEditControl::CutToClipboard);
        Copy = Add("&Copy", &IEditControl::CopyToClipboard);
        Paste = Add("&Paste", &IEditControl::PasteFromClipboard);
        Delete = Add("&Delete", &IEditControl::DeleteSelection);
        Menu->addSeparator();
        SelectAll = Add("Select &All", &IEditControl::SelectAll);
    }
};

QMenu* StandardEditPopupMenu() {
    TEditMenu::Get().Create();
    return TEditMenu::Get().Menu;
}

void FinalizeEditMenu() {
    TEditMenu& M = TEditMenu::Get();
    delete M.Menu;
    // Every field is reset, so a later Create builds the menu again.
    M = TEditMenu{};
}

QMenu* TCustomXPEdit::GetPopupMenu() {
    // An edit with its own menu uses it as it is; the shared menu is not touched.
    if (FPopupMenu != nullptr) return FPopupMenu;
    TEditMenu& M = TEditMenu::Get();
    M.Create();
    // The menu is bound before it opens, so its commands act on this edit.
    M.Bound = this;
    const int Len = GetSelLength();
    M.Undo->setEnabled(CanUndo());
    M.Cut->setEnabled(Len > 0);
    M.Copy->setEnabled(Len > 0);
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    // Paste is enabled only when the clipboard holds text.
    M.Paste->setEnabled(Data != nullptr && Data->hasText());
    M.Delete->setEnabled(Len > 0);
    // Select All is disabled when the whole text is already selected: for "abc" with 3 characters
    // selected, Len equals the size.
    M.SelectAll->setEnabled(Len != FText.size());
    return M.Menu;
}

void TCustomXPEdit::contextMenuEvent(QContextMenuEvent* Event) {
    // exec blocks until the menu closes, and the chosen command runs inside it.
    if (QMenu* Menu = GetPopupMenu()) Menu->exec(Event->globalPos());
    Event->accept();
}

// ---------------------------------------------------------------------------------------------
// Construction

std::function<bool()>& TCustomXPEdit::ShiftStateProvider() {
    // By default the live keyboard state is read; the returned reference lets a caller replace the
    // source.
    static std::function<bool()> Provider = [] {
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    };
    return Provider;
}

TCustomXPEdit::TCustomXPEdit(QWidget* Parent) : TXPCustomControl(Parent) {
    // Look mode 0 uses a thin one-pixel border and no frame.
    if (XPLookMode() == 0) {
        FFrameSize = 0;
        FBorderSize = 1;
    }
    SetColor(clWindow);
    // A click takes the focus in mousePressEvent, which must know that it did.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // The edit is not opaque, so a transparent edit shows its parent beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Tracking delivers moves without a pressed button, so UpdateCursor can switch between the
    // I-beam and the arrow.
    setMouseTracking(true);
    resize(121, 21);
    ClearUndo();
    // Sets the height from the font before anything is shown.
    FontChanged();
    TKeyPressWindows::Watch();
}

void TCustomXPEdit::UseClassicFrame() {
    FFrameSize = 0;
    FBorderSize = 1;
    FontChanged();
    update();
}

TCustomXPEdit::~TCustomXPEdit() {
    // Unbinds the shared menu so its commands no longer reach this edit.
    if (TEditMenu::Get().Bound == this) TEditMenu::Get().Bound = nullptr;
}

void TCustomXPEdit::Loaded() {
    TXPCustomControl::Loaded();
    // Text set while loading cannot be undone and does not count as modified.
    ClearUndo();
    FModified = false;
}

// ---------------------------------------------------------------------------------------------
// Measuring and scrolling

int TCustomXPEdit::EdgeWidth() const {
    // The classic look's sunken client edge (or thin border) lies outside the client area.
    if (FLookAndFeel != xlfNative || LookMode() != 0 || FBorderStyle != bsSingle || FTransparent) return 0;
    // A 3D sunken edge takes 2 pixels per side, a flat border 1.
    return FCtl3D ? 2 : 1;
}

QRect TCustomXPEdit::ClientRect() const {
    const int E = EdgeWidth();
    return rect().adjusted(E, E, -E, -E);
}

QRect TCustomXPEdit::GetTextRect() const {
    const QMargins Padding = contentsMargins();
    // The frame and the border take F pixels on each side, inside the contents margins.
    const int F = FFrameSize + FBorderSize;
    QRect R = ClientRect();
    R.adjust(Padding.left() + F, Padding.top() + F, -(Padding.right() + F), -(Padding.bottom() + F));
    const int Mode = LookMode();
    if (((Mode == 1 || Mode == 2) && isEnabled()) || FLookAndFeel == xlfCustom)
        R.setBottom(R.bottom() - FExtraDelta);
    return R;
}

namespace {

QFont TextFont(const QFont& Font) {
    // Per-character measuring must agree with drawing.
    QFont F = Font;
    F.setKerning(false);
    return F;
}

}  // namespace

int TCustomXPEdit::CharWidth(int Index) const {
    return QFontMetrics(TextFont(font())).horizontalAdvance(FDisplayText.at(Index));
}

int TCustomXPEdit::GetTextAreaWidth(bool) const {
    // Qt fonts have no overhang.
    return std::max(0, GetTextRect().width());
}

// Counts the characters from From that fit whole. With Partial, the first character that crosses
// the edge counts too. An area of 20 with 7-pixel characters gives 2 whole (14) and 3 partial.
int TCustomXPEdit::GetFittingCharCount(int From, bool Partial) const {
    const int Area = GetTextAreaWidth(Partial);
    int Width = 0;
    int Count = 0;
    for (int I = From; I < FDisplayText.size(); ++I) {
        Width += CharWidth(I);
        if (Width > Area) {
            if (Partial) ++Count;
            break;
        }
        ++Count;
    }
    return Count;
}

int TCustomXPEdit::GetFirstCharForCaret(int Caret) const {
    // Walks left from the caret while characters still fit, giving the leftmost first character
    // that keeps the caret visible at the right edge. With an area of 20, 7-pixel characters and
    // the caret at 5, it returns 3.
    int Available = GetTextAreaWidth(false);
    int First = Caret;
    while (First > 0) {
        const int W = CharWidth(First - 1);
        if (W > Available) break;
        Available -= W;
        --First;
    }
    return First;
}

void TCustomXPEdit::SetFirstVisibleChar(int Pos) {
    FFirstChar = Pos;
    // The visible counts are computed only once a handle exists; showEvent recounts them.
    if (HandleAllocated()) {
        FCharPartialVisibleCount = GetFittingCharCount(Pos, true);
        FCharVisibleCount = GetFittingCharCount(Pos, false);
        update();
    }
}

void TCustomXPEdit::PlaceCaret(int Pos) {
    FCaretPos = Pos;
    if (HandleAllocated()) {
        // Scrolls only when the caret leaves the visible characters: to the left, the caret's
        // character becomes the first; past the last fully visible one, the caret lands at the
        // right edge.
        if (Pos < FFirstChar)
            SetFirstVisibleChar(Pos);
        else if (Pos > FFirstChar + FCharVisibleCount)
            SetFirstVisibleChar(GetFirstCharForCaret(Pos));
    }
    UpdateCaretPos();
}

void TCustomXPEdit::UpdateCaretPos() {
    const QRect R = GetTextRect();
    const QFontMetrics FM(TextFont(font()));
    const int From = std::min<int>(FFirstChar, FDisplayText.size());
    // Clamping keeps the measured substring valid when the caret lies left of the first character
    // or past the end.
    const int To = std::clamp<int>(FCaretPos, From, FDisplayText.size());
    FCaretPoint = QPoint(R.left() + FM.horizontalAdvance(FDisplayText.mid(From, To - From)), R.top());
    if (hasFocus()) {
        // The blink restarts in its on phase, so the caret shows right after every move.
        FCaretBlinkOn = true;
        update();
        // Tells the input method where the caret now is.
        updateMicroFocus();
    }
}

void TCustomXPEdit::ScrollToCaret() {
    SetFirstVisibleChar(GetFirstCharForCaret(FCaretPos));
    UpdateCaretPos();
}

int TCustomXPEdit::Clamp(int Pos) const { return std::clamp<int>(Pos, 0, FDisplayText.size()); }

void TCustomXPEdit::UpdateDisplayText() {
    // Masked text keeps the same length, so caret and selection positions stay the same in both
    // strings.
    FDisplayText = FPasswordChar != 0 ? QString(FText.size(), QChar(FPasswordChar)) : FText;
}

bool TCustomXPEdit::ShiftIsDown() const {
    // Inside an edit operation caret moves never extend the selection, even with Shift held.
    if (FEditDepth > 0) return false;
    // During a key or mouse event the event's own Shift state counts; otherwise the live state is
    // read.
    if (FHasEventShift) return FEventShift;
    return ShiftStateProvider()();
}

void TCustomXPEdit::MoveCaret(int Pos) {
    Pos = Clamp(Pos);
    const bool Extend = ShiftIsDown() || FMouseSelect;
    // Without extending, the selection collapses to Pos. When extending, FSelBegin stays the
    // anchor and FSelEnd follows the caret.
    if (!Extend) {
        SetSelLength(0);
        FSelBegin = FSelEnd = Pos;
    }
    if (Pos == FCaretPos) {
        // Even without a move, the caret point is recomputed.
        UpdateCaretPos();
        return;
    }
    if (Extend) {
        FSelEnd = Pos;
        update();
    }
    PlaceCaret(Pos);
}

int TCustomXPEdit::GetCharIndexAt(int X) {
    // X counts from the client area's left edge, not from the text rectangle.
    X -= EdgeWidth();
    // Left of the text, the half-character rule picks the position. The character before the first
    // one is 8 wide: at −3 the first character stays, at −5 the one before it is chosen.
    if (X < 0) {
        if (FFirstChar <= 0) return 0;
        const int W = CharWidth(FFirstChar - 1);
        return W / 2 >= -X ? FFirstChar : FFirstChar - 1;
    }
    int Pos = FFirstChar;
    int Remaining = X;
    // Subtracts character widths until X no longer passes a character's middle. With 6-pixel
    // characters and X = 10, the result is FFirstChar + 2, since 10 lies past the second
    // character's middle at 9.
    for (int K = 0; K < FCharPartialVisibleCount && Pos < FDisplayText.size(); ++K) {
        const int W = CharWidth(Pos);
        if (W / 2 >= Remaining) break;
        Remaining -= W;
        ++Pos;
    }
    return Pos;
}

QPoint TCustomXPEdit::GetCursorPos() const { return mapFromGlobal(QCursor::pos()); }

// ---------------------------------------------------------------------------------------------
// Selection

int TCustomXPEdit::GetSelStart() const { return std::min(FSelBegin, FSelEnd); }
// FSelBegin is the anchor and FSelEnd the moving end; they may be in either order.
int TCustomXPEdit::GetSelLength() const { return std::abs(FSelEnd - FSelBegin); }

void TCustomXPEdit::SetSelStart(int Value) {
    // Moves the caret there and collapses the selection to that point.
    Value = Clamp(Value);
    if (Value == GetSelStart()) return;
    PlaceCaret(Value);
    FSelBegin = Value;
    SetSelLength(0);
}

void TCustomXPEdit::SetSelLength(int Value) {
    const int Start = GetSelStart();
    // The length is clamped so the selection never runs past the end of the text.
    Value = std::clamp<int>(Value, 0, std::max<int>(0, FDisplayText.size() - Start));
    if (Value == GetSelLength()) return;
    // A backward selection is first re-anchored at the caret, then the new length runs forward
    // from there.
    if (FSelEnd < FSelBegin) FSelBegin = FCaretPos;
    FSelEnd = FSelBegin + Value;
    update();
}

// Read from FText, so a password edit's selection is the real text.
QString TCustomXPEdit::GetSelText() const { return FText.mid(GetSelStart(), GetSelLength()); }

void TCustomXPEdit::SetSelText(const QString& Value) {
    if (FReadOnly) return;
    // An empty value only deletes the selection, if there is one.
    if (Value.isEmpty()) {
        if (GetSelLength() > 0) DeleteSelection();
        return;
    }
    InsertText(Value);
}

void TCustomXPEdit::SelectAll() {
    SetSelStart(0);
    SetSelLength(FDisplayText.size());
    // The caret ends after the last character.
    PlaceCaret(GetSelLength());
}

// Words are separated only by spaces. On a space or past the end, the word before the spaces is
// chosen; if only spaces precede, the word after them. In "ab  cd", position 3 selects "ab"; in "
// cd", position 0 selects "cd"; text of only spaces selects nothing.
void TCustomXPEdit::SelectWordAt(int Pos) {
    const QString& T = FText;
    const int Len = T.size();
    auto WordStart = [&T](int End) {
        int S = End;
        while (S > 0 && T[S - 1] != u' ') --S;
        return S;
    };
    auto WordEnd = [&T, Len](int From) {
        int E = From;
        while (E < Len && T[E] != u' ') ++E;
        return E;
    };
    int Start = -1;
    int End = -1;
    Pos = std::clamp(Pos, 0, Len);
    if (Pos >= Len || T[Pos] == u' ') {
        int Q = Pos;
        while (Q > 0 && T[Q - 1] == u' ') --Q;
        if (Q > 0) {
            End = Q;
            Start = WordStart(Q);
        } else if (Pos < Len) {
            int R = Pos;
            while (R < Len && T[R] == u' ') ++R;
            if (R < Len) {
                Start = R;
                End = WordEnd(R);
            }
        }
    } else {
        Start = WordStart(Pos);
        End = WordEnd(Pos);
    }
    if (Start < 0) return;
    FSelBegin = Start;
    FSelEnd = End;
    PlaceCaret(End);
    update();
}

int TCustomXPEdit::GetNextWordPos() const {
    // Skips the rest of the current word, then the spaces after it: in "ab cd" it moves from 0 to
    // 3.
    int P = FCaretPos;
    while (P < FText.size() && FText[P] != u' ') ++P;
    while (P < FText.size() && FText[P] == u' ') ++P;
    return P;
}

int TCustomXPEdit::GetPrevWordPos() const {
    // Skips the spaces to the left, then the word before them, ending at that word's start.
    int P = FCaretPos;
    while (P > 0 && FText[P - 1] == u' ') --P;
    while (P > 0 && FText[P - 1] != u' ') --P;
    return P;
}

// ---------------------------------------------------------------------------------------------
// Text

void TCustomXPEdit::StoreText(const QString& S) {
    // OEM conversion is the identity here: the text is Unicode throughout.
    if (S == FText) return;
    // Only the first change after ClearUndo or Undo takes a snapshot, so Undo returns to the text
    // from before the whole run of edits.
    if (FNeedSaveUndo) {
        FUndoText = FText;
        FNeedSaveUndo = false;
    }
    FText = S;
    FCanUndo = true;
    UpdateDisplayText();
}

void TCustomXPEdit::TextChanged() {
    // The edit operations place the caret and call Change themselves, so this does nothing while
    // they store text.
    if (FInTextChanging) return;
    ++FEditDepth;
    SetFirstVisibleChar(0);
    // Text set from outside is shown from its start with the caret at the end; the raised depth
    // collapses the selection even if Shift is held.
    MoveCaret(FText.size());
    ShowStartWhenDisabled();
    --FEditDepth;
    // The flag is true only while Change runs; the guard resets it even if Change throws.
    FExternalTextChanging = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } Reset{FExternalTextChanging};
    Change();
}

void TCustomXPEdit::SetUnicodeText(const QString& Value) {
    const QString Old = FText;
    StoreText(Value);
    // Equal text fires nothing. Undo stays possible here; SetText then drops it.
    if (FText != Old) {
        TextChanged();
        update();
    }
}

void TCustomXPEdit::SetText(const QString& Value) {
    SetUnicodeText(Value);
    ClearUndo();
}

void TCustomXPEdit::Clear() { StoreText(QString()); }

void TCustomXPEdit::ClearUndo() {
    // The next stored text takes a fresh snapshot.
    FUndoText.clear();
    FCanUndo = false;
    FNeedSaveUndo = true;
}

void TCustomXPEdit::Change() {
    // Neither the modified flag nor OnChange is touched while loading or while a caller has raised
    // FSuppressChange.
    if (IsLoading() || FSuppressChange > 0) return;
    FModified = true;
    if (OnChange) OnChange(this);
}

QString TCustomXPEdit::ApplyCharCase(const QString& S) const {
    switch (FCharCase) {
        case ecUpperCase:
            return S.toUpper();
        case ecLowerCase:
            return S.toLower();
        default:
            return S;
    }
}

bool TCustomXPEdit::IsNumberChar(char16_t C) const {
    // Characters above 255 are never number characters.
    if (C > 255) return false;
    // Minus is accepted for the signed and float types and the point only for float; everything
    // else depends on the radix.
    if ((FNumberType == ntSignedInt || FNumberType == ntFloat) && C == u'-') return true;
    if (FNumberType == ntFloat && C == u'.') return true;
    switch (FNumberRadix) {
        case rdxBinary:
            return C == u'0' || C == u'1';
        case rdxOctal:
            return C >= u'0' && C <= u'7';
        case rdxDecimal:
            return C >= u'0' && C <= u'9';
        case rdxHexadecimal:
            return (C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'F') || (C >= u'a' && C <= u'f');
    }
    return false;
}

void TCustomXPEdit::InsertText(const QString& Source) {
    if (FReadOnly || Source.isEmpty()) return;
    ++FEditDepth;
    FInTextChanging = true;
    // Works on a copy: the selection is removed and the caret moves to where it started.
    QString Copy = FText;
    Copy.remove(GetSelStart(), GetSelLength());
    MoveCaret(GetSelStart());

    QString S = Source;
    // Runs backwards so removals do not shift characters not yet checked. Control characters
    // become spaces, and in number mode other characters are dropped: decimal "1a2" becomes "12".
    for (int I = S.size() - 1; I >= 0; --I) {
        const char16_t C = S[I].unicode();
        if (C < 32)
            S[I] = u' ';
        else if (FNumberType != ntNone && !IsNumberChar(C))
            S.remove(I, 1);
    }
    // Cut to the room left: with FMaxLength 5, 3 characters kept and "1234" pasted, only "12" goes
    // in.
    if (FMaxLength > 0 && Copy.size() + S.size() > FMaxLength)
        S = S.left(std::max<int>(0, FMaxLength - Copy.size()));
    S = ApplyCharCase(S);
    // The insertion point is capped at the shortened copy's end.
    Copy.insert(std::min<int>(FCaretPos, Copy.size()), S);
    StoreText(Copy);
    FInTextChanging = false;

    // A view that starts at the caret at the end of the text scrolls to show it; otherwise the
    // visible counts are recomputed from the same first character.
    if (FFirstChar == FCaretPos && FCaretPos == FText.size())
        ScrollToCaret();
    else
        SetFirstVisibleChar(FFirstChar);
    // The caret goes after the inserted text and the selection collapses there; Change fires once,
    // after the depth is lowered.
    PlaceCaret(FCaretPos + S.size());
    SetSelStart(FCaretPos);
    --FEditDepth;
    Change();
}

void TCustomXPEdit::DeleteBackward(int N) {
    // Nothing happens at the start of the text. The caret steps back N first, and the N characters
    // from there are removed.
    if (FReadOnly || FCaretPos == 0) return;
    ++FEditDepth;
    MoveCaret(FCaretPos - N);
    FInTextChanging = true;
    QString Copy = FText;
    Copy.remove(FCaretPos, N);
    StoreText(Copy);
    FInTextChanging = false;
    // When the caret reaches the first visible character, the view scrolls back so text stays
    // visible to its left.
    if (FFirstChar == FCaretPos)
        ScrollToCaret();
    else
        SetFirstVisibleChar(FFirstChar);
    --FEditDepth;
    Change();
}

void TCustomXPEdit::DeleteForward(int N) {
    if (FReadOnly) return;
    ++FEditDepth;
    FInTextChanging = true;
    QString Copy = FText;
    Copy.remove(FCaretPos, N);
    StoreText(Copy);
    FInTextChanging = false;
    // Positions past the shortened text would select what is no longer there.
    FSelBegin = Clamp(FSelBegin);
    FSelEnd = Clamp(FSelEnd);
    // A caret at the first visible character and at the end of the text scrolls so the text before
    // it shows.
    if (FFirstChar == FCaretPos && FCaretPos == FText.size())
        ScrollToCaret();
    else
        SetFirstVisibleChar(FFirstChar);
    --FEditDepth;
    Change();
}

void TCustomXPEdit::DeleteSelection() {
    if (FReadOnly) return;
    const int Length = GetSelLength();
    const int Start = GetSelStart();
    // The raised depth makes MoveCaret collapse the selection at its start, and then its length is
    // removed forward from there.
    ++FEditDepth;
    MoveCaret(Start);
    DeleteForward(Length);
    --FEditDepth;
}

void TCustomXPEdit::Undo() {
    if (!CanUndo()) return;
    // StoreText takes the current text as the new snapshot, so a second Undo brings it back. After
    // typing "d" onto "abc", Undo shows "abc" and a second Undo shows "abcd".
    FNeedSaveUndo = true;
    const QString Snapshot = FUndoText;  // StoreText replaces the snapshot it restores
    StoreText(Snapshot);
    // The next edit after an undo takes a fresh snapshot.
    FNeedSaveUndo = true;
    // TextChanged fires Change and puts the caret at the end; then the whole restored text is
    // selected.
    TextChanged();
    SelectAll();
    update();
}

void TCustomXPEdit::CopyToClipboard() {
    if (FPasswordChar != 0) return;
    // A password edit copies nothing.
    QGuiApplication::clipboard()->setText(GetSelText());
}

void TCustomXPEdit::CutToClipboard() {
    // A hidden text is neither copied nor cut: cutting without the copy would lose it.
    if (FPasswordChar != 0) return;
    CopyToClipboard();
    DeleteSelection();
}

// Pasting uses the typing path, so filtering, character case and maximum length apply.
void TCustomXPEdit::PasteFromClipboard() { InsertText(QGuiApplication::clipboard()->text()); }

// ---------------------------------------------------------------------------------------------
// Number mode

namespace {

int RadixBase(TRadix R) {
    switch (R) {
        case rdxBinary:
            return 2;
        case rdxOctal:
            return 8;
        case rdxHexadecimal:
            return 16;
        default:
            return 10;
    }
}

int DigitValue(QChar C) {
    // Case-insensitive: digits give 0–9 and letters 10–35; anything else gives −1.
    const char16_t U = C.toUpper().unicode();
    if (U >= u'0' && U <= u'9') return U - u'0';
    if (U >= u'A' && U <= u'Z') return U - u'A' + 10;
    return -1;
}

}  // namespace

double TCustomXPEdit::GetNumberValueImpl() const {
    const std::string S = FText.toStdString();
    switch (FNumberType) {
        case ntUnsignedInt: {
            // Parsed by hand in the radix; characters that are not valid digits count as 0. Hex
            // "1F" gives 31, while "1G" gives 16.
            const int Base = RadixBase(FNumberRadix);
            std::uint64_t Value = 0;
            for (QChar C : FText) {
                int D = DigitValue(C);
                if (D < 0 || D >= Base) D = 0;
                Value = Value * static_cast<std::uint64_t>(Base) + static_cast<std::uint64_t>(D);
            }
            return static_cast<double>(static_cast<std::int64_t>(Value));
        }
        case ntSignedInt:
            // Text that does not parse reads as 0.
            return static_cast<double>(ParseInt64(S).value_or(0));
        case ntFloat:
            return static_cast<double>(ParseDecimal(S).value_or(0));
        default:
            return 0;
    }
}

void TCustomXPEdit::SetNumberValueImpl(double Value) {
    switch (FNumberType) {
        case ntUnsignedInt: {
            // A negative value has no unsigned text: its magnitude is written.
            if (!std::isfinite(Value)) Value = 0;
            std::uint64_t N = static_cast<std::uint64_t>(std::llabs(RoundHalfEven(Value)));
            const int Base = RadixBase(FNumberRadix);
            QString Digits;
            do {
                Digits.prepend(QChar(u"0123456789ABCDEF"[N % static_cast<std::uint64_t>(Base)]));
                N /= static_cast<std::uint64_t>(Base);
            } while (N != 0);
            SetText(Digits);
            break;
        }
        case ntSignedInt:
            // A value that is not finite is written as 0.
            SetText(QString::fromStdString(IntToStr(std::isfinite(Value) ? RoundHalfEven(Value) : 0)));
            break;
        case ntFloat:
            // FNumberPrecision is passed as the precision of the fixed format.
            SetText(QString::fromStdString(FormatFixed(Value, FNumberPrecision)));
            break;
        default:
            break;
    }
}

void TCustomXPEdit::SetNumberRadix(TRadix Value) {
    const bool Loading = IsLoading();
    // The value is read in the old settings and written back in the new ones: decimal "255"
    // switched to hexadecimal becomes "FF". While loading, only the field changes and the loaded
    // text stays as it is.
    const double V = Loading ? 0 : GetNumberValueImpl();
    FNumberRadix = Value;
    // Any radix other than decimal forces the unsigned type.
    if (Value != rdxDecimal && FNumberType != ntNone) FNumberType = ntUnsignedInt;
    if (!Loading) SetNumberValueImpl(V);
}

void TCustomXPEdit::SetNumberType(TNumberTypeEx Value) {
    const bool Loading = IsLoading();
    const double V = Loading ? 0 : GetNumberValueImpl();
    FNumberType = Value;
    // Signed and float numbers are always decimal.
    if (Value == ntSignedInt || Value == ntFloat) FNumberRadix = rdxDecimal;
    if (!Loading) SetNumberValueImpl(V);
    NumberTypeChanged();
}

void TCustomXPEdit::SetNumberPrecision(int Value) {
    // The precision is clamped to the range 0–15.
    Value = std::clamp(Value, 0, 15);
    if (IsLoading()) {
        FNumberPrecision = Value;
        return;
    }
    const double V = GetNumberValueImpl();
    FNumberPrecision = Value;
    SetNumberValueImpl(V);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TCustomXPEdit::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    // Switching AutoSize on refits the height at once; switching it off keeps the current size.
    if (Value) FontChanged();
}

void TCustomXPEdit::SetBorderStyle(TBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    // The border changes the height, so it is recomputed.
    FontChanged();
}

void TCustomXPEdit::SetCtl3D(bool Value) {
    if (FCtl3D == Value) return;
    FCtl3D = Value;
    FontChanged();
}

void TCustomXPEdit::SetCharCase(TEditCharCase Value) {
    if (FCharCase == Value) return;
    FCharCase = Value;
    // The stored text is rewritten in the new case; this counts toward undo but fires no Change.
    StoreText(ApplyCharCase(FText));
    update();
}

void TCustomXPEdit::SetFrameColor(TColor Value) {
    if (FFrameColor == Value) return;
    FFrameColor = Value;
    update();
}

void TCustomXPEdit::SetHideSelection(bool Value) {
    if (FHideSelection == Value) return;
    FHideSelection = Value;
    update();
}

void TCustomXPEdit::SetHotTrack(bool Value) {
    FHotTrack = Value;
    // The hot underline is cleared until the pointer enters again.
    HotChanged(false);
}

void TCustomXPEdit::SetLayout(TTextLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    update();
}

void TCustomXPEdit::SetLookAndFeel(TXPLookAndFeel Value) {
    if (FLookAndFeel == Value) return;
    FLookAndFeel = Value;
    FontChanged();
    update();
}

void TCustomXPEdit::SetBackImage(const QImage& Value) {
    FBackImage = Value;
    // The back image is painted only in the custom look, so only then is a repaint needed.
    if (FLookAndFeel == xlfCustom) update();
}

void TCustomXPEdit::SetPasswordChar(char16_t Value) {
    if (FPasswordChar == Value) return;
    FPasswordChar = Value;
    // The mask follows at once, so measuring matches the new display.
    UpdateDisplayText();
    update();
}

void TCustomXPEdit::SetReadOnly(bool Value) {
    if (FReadOnly == Value) return;
    FReadOnly = Value;
    update();
}

void TCustomXPEdit::SetSelectedColor(TColor Value) {
    if (FSelectedColor == Value) return;
    FSelectedColor = Value;
    update();
}

void TCustomXPEdit::SetSelectedTextColor(TColor Value) {
    if (FSelectedTextColor == Value) return;
    FSelectedTextColor = Value;
    update();
}

void TCustomXPEdit::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    // Qt composes the parent beneath a non-opaque widget, so no repaint hook is needed.
    FontChanged();
    update();
}

void TCustomXPEdit::SetUseColor(bool Value) {
    if (FUseColor == Value) return;
    FUseColor = Value;
    update();
}

void TCustomXPEdit::HotChanged(bool Hot) {
    // The hot underline is shown only on transparent edits with hot tracking.
    if (!(FTransparent && FHotTrack)) return;
    QFont F = font();
    // An unchanged underline sets no font, so no FontChange event or height refit follows.
    if (F.underline() == Hot) return;
    F.setUnderline(Hot);
    setFont(F);
}

void TCustomXPEdit::UpdateCursor() {
    setCursor(GetTextRect().contains(mapFromGlobal(QCursor::pos())) ? Qt::IBeamCursor : Qt::ArrowCursor);
}

int TCustomXPEdit::GetTextHeight() const { return QFontMetrics(TextFont(font())).height(); }

void TCustomXPEdit::FontChanged() {
    // The height is the text height plus frame and border on both sides plus FExtraDelta, and 4
    // (3D) or 2 more for the native classic edge. A 16-pixel font with border 1, frame 0 and a 3D
    // single border gives 22. The edit only grows, unless AutoSize is on.
    FInternalHeight = GetTextHeight();
    int H = FInternalHeight + 2 * (FBorderSize + FFrameSize) + FExtraDelta;
    if (LookMode() == 0 && !FTransparent && FBorderStyle != bsNone && FLookAndFeel == xlfNative)
        H += FCtl3D ? 4 : 2;
    if (FAutoSize || height() < H) resize(width(), H);
    update();
}

int TCustomXPEdit::GetAutoWidth() {
    // Without a handle the current width is returned.
    if (!HandleAllocated()) return width();
    const QFontMetrics FM(TextFont(font()));
    int W = FM.horizontalAdvance(FDisplayText) + 2 * (FFrameSize + FBorderSize);
    // A negative right bearing of the last character widens the result, so its overhang is not
    // clipped.
    if (!FDisplayText.isEmpty())
        W -= FM.rightBearing(FDisplayText.back()) < 0 ? FM.rightBearing(FDisplayText.back()) : 0;
    W += 2 * FFrameSize;
    if (FBorderStyle != bsNone) W += 2 * FBorderSize;
    return W;
}

// ---------------------------------------------------------------------------------------------
// Keys and characters

bool TCustomXPEdit::WantsKey(int Key, TShiftState) {
    // Arrow and caret keys stay with the edit; Enter and Escape go to the dialog.
    return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN || Key == VK_HOME ||
           Key == VK_END || Key == VK_PRIOR || Key == VK_NEXT;
}

void TCustomXPEdit::KeyDown(int& Key, TShiftState Shift) {
    // The handler may change Key, and the switch acts on its changed value.
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    // Only Shift, Alt and Ctrl count, and they are compared exactly: Alt+Backspace undoes only
    // with Alt alone.
    const TShiftState Mods = Shift & (ssShift | ssAlt | ssCtrl);
    const bool WithCtrl = (Mods & ssCtrl) != 0;
    switch (Key) {
        case VK_BACK:
            if (Mods == ssAlt) Undo();
            break;
        case VK_END:
            MoveCaret(FText.size());
            break;
        case VK_HOME:
            MoveCaret(0);
            break;
        case VK_LEFT:
            // With Ctrl the caret jumps by words.
            MoveCaret(WithCtrl ? GetPrevWordPos() : FCaretPos - 1);
            break;
        case VK_RIGHT:
            MoveCaret(WithCtrl ? GetNextWordPos() : FCaretPos + 1);
            break;
        case VK_INSERT:
            // Shift+Insert pastes and Ctrl+Insert copies; below, Shift+Delete cuts.
            if (Mods == ssShift)
                PasteFromClipboard();
            else if (Mods == ssCtrl)
                CopyToClipboard();
            break;
        case VK_DELETE:
            if (Mods == 0) {
                if (GetSelLength() > 0)
                    DeleteSelection();
                else
                    DeleteForward(1);
            } else if (Mods == ssShift) {
                CutToClipboard();
            }
            break;
        default:
            break;
    }
}

void TCustomXPEdit::KeyPress(char16_t& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
    // The handler runs first and may change Key; a raised FSuppressKeyPress then stops the default
    // handling.
    if (FSuppressKeyPress > 0) return;
    ProcessChar(Key);
}

void TCustomXPEdit::ProcessChar(char16_t& Key) {
    // Input-method results arrive whole through inputMethodEvent; no lead bytes in Unicode.
    if (Key >= 32) {
        InsertText(QString(QChar(Key)));
        return;
    }
    switch (Key) {
        case 1:  // Ctrl+A: the whole text, so that what is typed next replaces it
            SelectAll();
            break;
        // The control codes follow CharOfKey's mapping of Ctrl plus a letter: 3 is Ctrl+C, 22
        // Ctrl+V, 24 Ctrl+X and 26 Ctrl+Z; 8 is Backspace.
        case 3:
            CopyToClipboard();
            break;
        case 8:
            if (GetSelLength() > 0)
                DeleteSelection();
            else
                DeleteBackward(1);
            break;
        case 22:
            PasteFromClipboard();
            break;
        case 24:
            CutToClipboard();
            break;
        case 26:
            Undo();
            break;
        default:
            break;
    }
}

namespace {

// The character a key press types, as a Windows keyboard would send it; 0 when none.
char16_t CharOfKey(const QKeyEvent* Event) {
    const Qt::KeyboardModifiers M = Event->modifiers();
    const bool Ctrl = M.testFlag(Qt::ControlModifier);
    const bool Alt = M.testFlag(Qt::AltModifier);
    const int Key = Event->key();
    if (Alt && !Ctrl) return 0;  // system characters go to menus and accelerators
    if (Key == Qt::Key_Backspace) return Ctrl ? 127 : 8;
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) return 13;
    if (Key == Qt::Key_Escape) return 27;
    if (Key == Qt::Key_Tab || Key == Qt::Key_Backtab) return 9;
    if (Ctrl && !Alt) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26; Ctrl with any other key types nothing.
        if (Key >= Qt::Key_A && Key <= Qt::Key_Z) return static_cast<char16_t>(Key - Qt::Key_A + 1);
        return 0;
    }
    // The Delete key's event carries code 127 as its text; the key itself deleted already.
    const QString Text = Event->text();
    if (Text.isEmpty() || Text[0].unicode() < 32 || Text[0].unicode() == 127) return 0;
    return Text[0].unicode();
}

}  // namespace

void TCustomXPEdit::keyPressEvent(QKeyEvent* Event) {
    int Key = VirtualKeyFromQt(Event->key());
    const TShiftState Shift = ShiftStateFromQt(Event->modifiers());
    // KeyDown sees the event's own Shift, so Shift+arrow extends the selection whatever the live
    // state says.
    FHasEventShift = true;
    FEventShift = (Shift & ssShift) != 0;
    if (Key != 0) KeyDown(Key, Shift);
    FHasEventShift = false;
    // Alt with a letter or digit is an accelerator of the form.
    const bool Accelerator = (Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9');
    // The key is ignored so it travels on to the form, after KeyDown has already run.
    if ((Shift & (ssAlt | ssCtrl)) == ssAlt && Accelerator) {
        Event->ignore();
        return;
    }
    char16_t Char = CharOfKey(Event);
    if (Char == 13 || Char == 27 || Char == 9) {
        // Enter, Escape and Tab belong to the dialog.
        Event->ignore();
        return;
    }
    // Keys without a character are still accepted, so they do not travel on to the parent.
    if (Char != 0) KeyPress(Char);
    Event->accept();
}

void TCustomXPEdit::keyReleaseEvent(QKeyEvent* Event) {
    int Key = VirtualKeyFromQt(Event->key());
    // A held key is let go once; a key pressed in another window is not this edit's key.
    const bool Ours = !Event->isAutoRepeat() && TKeyPressWindows::WindowOfPress(Event->key()) == window();
    // OnKeyUp fires only for keys that translate to a virtual key, yet the release is accepted
    // either way.
    if (OnKeyUp && Key != 0 && Ours) OnKeyUp(this, Key, ShiftStateFromQt(Event->modifiers()));
    Event->accept();
}

void TCustomXPEdit::inputMethodEvent(QInputMethodEvent* Event) {
    // The composed result is inserted once, whole.
    if (!Event->commitString().isEmpty()) InsertText(Event->commitString());
    Event->accept();
}

QVariant TCustomXPEdit::inputMethodQuery(Qt::InputMethodQuery Query) const {
    switch (Query) {
        case Qt::ImCursorRectangle:
            // A one-pixel-wide rectangle the height of the text area, where the input method
            // places its window.
            return QRect(FCaretPoint, QSize(1, GetTextRect().height()));
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return FCaretPos;
        case Qt::ImSurroundingText:
            return FText;
        case Qt::ImCurrentSelection:
            return GetSelText();
        default:
            return TXPCustomControl::inputMethodQuery(Query);
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TCustomXPEdit::mousePressEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    const TShiftState Shift = ShiftStateFromQt(Event->modifiers(), Event->buttons());
    const bool Left = Event->button() == Qt::LeftButton;
    if (OnMouseDown && (Left || Event->button() == Qt::RightButton))
        OnMouseDown(this, Left ? mbLeft : mbRight, Shift, P.x(), P.y());
    bool TookFocus = false;
    // Both left and right clicks take the focus. FLeftButtonFocusing is set only around setFocus,
    // where DoEnter reads it.
    if ((Left || Event->button() == Qt::RightButton) && !hasFocus()) {
        FLeftButtonFocusing = Left;
        setFocus(Qt::MouseFocusReason);
        FLeftButtonFocusing = false;
        // The click counts as focusing only if the focus really arrived.
        TookFocus = hasFocus();
    }
    if (Left && GetTextRect().contains(P)) {
        FHasEventShift = true;
        FEventShift = (Shift & ssShift) != 0;
        // Shift held during the click extends the selection from its anchor to the clicked
        // character.
        MoveCaret(GetCharIndexAt(P.x()));
        FHasEventShift = false;
        // A drag from here extends the selection; on release, the whole text is selected only if
        // this click brought the focus and both flags allow it.
        FMouseSelect = true;
        FNeedSelectAll = TookFocus && FAutoSelect && FSelectAllOnClick;
    }
    Event->accept();
}

void TCustomXPEdit::mouseMoveEvent(QMouseEvent* Event) {
    if (FMouseSelect) {
        const int P = GetCharIndexAt(Event->position().toPoint().x());
        // Any drag that moves the caret cancels the select-all on release.
        if (P != FCaretPos) FNeedSelectAll = false;
        MoveCaret(P);
    }
    UpdateCursor();
}

void TCustomXPEdit::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    // Drag-selecting stops before the handlers run.
    StopMouseSelect();
    const bool Left = Event->button() == Qt::LeftButton;
    if (OnMouseUp)
        OnMouseUp(this, Left ? mbLeft : mbRight, ShiftStateFromQt(Event->modifiers()), P.x(), P.y());
    // OnClick fires only for a left release inside the edit.
    if (Left && rect().contains(P) && OnClick) OnClick(this);
    if (FNeedSelectAll) {
        SelectAll();
        FNeedSelectAll = false;
    }
}

void TCustomXPEdit::mouseDoubleClickEvent(QMouseEvent* Event) {
    // The second press of a double click moves no caret; the word under it is selected.
    if (Event->button() != Qt::LeftButton) return;
    if (OnDblClick) OnDblClick(this);
    const QPoint P = GetCursorPos();
    // The pointer's current position is used when it lies inside the edit; otherwise the event's.
    const QPoint At = rect().contains(P) ? P : Event->position().toPoint();
    if (GetTextRect().contains(At)) SelectWordAt(GetCharIndexAt(At.x()));
}

// ---------------------------------------------------------------------------------------------
// Focus, size, hot state

void TCustomXPEdit::DoEnter() {
    // Focus that arrives by keyboard or right click selects everything when AutoSelect is on; a
    // left click keeps its caret and only scrolls to it.
    if (FAutoSelect && !FLeftButtonFocusing)
        SelectAll();
    else
        ScrollToCaret();
    TXPCustomControl::DoEnter();
}

void TCustomXPEdit::CreateEditCaret() {
    FCaretVisible = true;
    FCaretBlinkOn = true;
    if (FCaretTimer == nullptr) {
        // Created once and owned by the edit.
        FCaretTimer = new QTimer(this);
        connect(FCaretTimer, &QTimer::timeout, this, [this] {
            FCaretBlinkOn = !FCaretBlinkOn;
            update();
        });
    }
    const int Flash = QApplication::cursorFlashTime();
    // Toggles twice per flash period: 1000 ms gives a toggle every 500 ms. A flash time of zero or
    // less leaves the caret steadily on.
    if (Flash > 0) FCaretTimer->start(Flash / 2);
    UpdateCaretPos();
}

void TCustomXPEdit::DestroyEditCaret() {
    FCaretVisible = false;
    if (FCaretTimer != nullptr) FCaretTimer->stop();
}

void TCustomXPEdit::focusInEvent(QFocusEvent* Event) {
    TXPCustomControl::focusInEvent(Event);
    update();
    CreateEditCaret();
}

void TCustomXPEdit::focusOutEvent(QFocusEvent* Event) {
    // Losing the focus stops both the caret and drag-selecting.
    DestroyEditCaret();
    StopMouseSelect();
    TXPCustomControl::focusOutEvent(Event);
    update();
}

void TCustomXPEdit::resizeEvent(QResizeEvent* Event) {
    TXPCustomControl::resizeEvent(Event);
    // A new width changes which characters fit, so the view is fitted to the caret again.
    ScrollToCaret();
    ShowStartWhenDisabled();
}

void TCustomXPEdit::ShowStartWhenDisabled() {
    // A disabled edit has no caret to follow and cannot be scrolled: it reads from its start.
    if (!isEnabled() && FFirstChar != 0) SetFirstVisibleChar(0);
}

void TCustomXPEdit::showEvent(QShowEvent* Event) {
    TXPCustomControl::showEvent(Event);
    // The visible counts need a handle, so they are computed again once the edit is shown.
    SetFirstVisibleChar(FFirstChar);
}

void TCustomXPEdit::enterEvent(QEnterEvent* Event) {
    TXPCustomControl::enterEvent(Event);
    FHot = true;
    // The hot state drives the hot-track underline and the repaint.
    HotChanged(true);
    update();
}

void TCustomXPEdit::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    FHot = false;
    HotChanged(false);
    update();
}

void TCustomXPEdit::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        FontChanged();
        // New character widths change the visible counts.
        SetFirstVisibleChar(FFirstChar);
    } else if (Event->type() == QEvent::EnabledChange) {
        ShowStartWhenDisabled();
        update();
    }
}

}  // namespace tessaly
