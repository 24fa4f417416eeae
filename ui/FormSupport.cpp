/*
 * Shared runtime for library controls and forms. It keeps a process-wide load scope that delays
 * Loaded() calls, a registry from widgets to their TControlSupport, property-based alignment of
 * children inside a parent's contents rectangle, and recursive scaling. It also tracks focus per
 * form to fire OnEnter/OnExit, and routes dialog keys and accelerators through application and
 * window event filters. Controls register in their constructor and leave in their destructor, so
 * ControlSupportOf finds only live controls. EnsureFormServices, called from control and form
 * constructors, installs the router and the focus hook once. The rest of the state lives in
 * function-local statics and in widget dynamic properties (alignment and its lock count).
 */
#include "ui/FormSupport.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Loading scope

namespace {

// Nesting depth of open load scopes, and the controls created while any was open, in creation
// order. The QPointer lets the closing scope skip widgets that were destroyed in the meantime.
struct TLoadState {
    int Depth = 0;
    std::vector<std::pair<QPointer<QWidget>, TControlSupport*>> Controls;
};

// Function-local static, built on first use whatever the order of static initialisation.
TLoadState& LoadState() {
    static TLoadState State;
    return State;
}

}  // namespace

TFormLoadScope::TFormLoadScope() { ++LoadState().Depth; }

TFormLoadScope::~TFormLoadScope() {
    TLoadState& S = LoadState();
    // Only the outermost scope delivers Loaded(). With two nested scopes the inner close takes
    // Depth from 2 to 1 and returns.
    if (--S.Depth > 0) return;
    // Loaded handlers may create controls of their own; those are not loading.
    auto Controls = std::move(S.Controls);
    // Leaves the moved-from vector in a known empty state for the next scope.
    S.Controls.clear();
    for (auto& [Widget, Control] : Controls) {
        // A control destroyed by an earlier Loaded handler is no longer in S.Controls, so its
        // destructor could not remove it from this copy. The null QPointer skips it.
        if (Widget) Control->Loaded();
    }
}

// Constructors ask this to decide whether a new control starts out loading.
bool TFormLoadScope::Active() { return LoadState().Depth > 0; }

// ---------------------------------------------------------------------------------------------
// Control support

namespace {

// Dynamic property holding the TAlign as an int. When it is absent, the alignment reads as alNone.
const char* const kAlignProperty = "tessalyAlign";

// The library controls alive, by widget. A control leaves when its own part is destroyed, before its
// QWidget part: what Qt does while tearing the widget down (moving the focus on, sending events)
// then finds a plain widget and never reaches a half-destroyed control.
std::unordered_map<const QWidget*, TControlSupport*>& LiveControls() {
    static std::unordered_map<const QWidget*, TControlSupport*> Map;
    return Map;
}

}  // namespace

TControlSupport::TControlSupport(QWidget* Self) : FSelf(Self) {
    // Overwrites any entry left for the same widget address.
    LiveControls()[FSelf] = this;
    // Only controls created inside a scope are queued. FLoading tells the destructor whether the
    // queue must be searched.
    if (TFormLoadScope::Active()) {
        FLoading = true;
        LoadState().Controls.emplace_back(QPointer<QWidget>(Self), this);
    }
    // The first control created installs the router and the focus hook, even when no form exists
    // yet.
    EnsureFormServices();
}

TControlSupport::~TControlSupport() {
    // Erases only an entry that still points at this object, so a newer control registered at the
    // same address stays.
    if (auto It = LiveControls().find(FSelf); It != LiveControls().end() && It->second == this)
        LiveControls().erase(It);
    // Controls that were never queued, or that already got Loaded(), skip the linear scan.
    if (!FLoading) return;
    auto& List = LoadState().Controls;
    List.erase(std::remove_if(List.begin(), List.end(), [this](const auto& E) { return E.second == this; }),
               List.end());
}

void TControlSupport::Loaded() { FLoading = false; }

// Alignment is stored on the widget itself, so these agree with GetWidgetAlign for plain widgets.
TAlign TControlSupport::GetAlign() const { return GetWidgetAlign(FSelf); }
void TControlSupport::SetAlign(TAlign Value) { SetWidgetAlign(FSelf, Value); }

// Qt marks widgets that have never been shown as hidden too. Requiring ExplicitShowHide means only
// an explicit hide counts, so a new child reads as visible before its window is shown.
bool TControlSupport::GetVisible() const {
    return !(FSelf->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
             FSelf->testAttribute(Qt::WA_WState_Hidden));
}

// WA_ForceDisabled is set by setEnabled(false) on this widget only, not by a disabled parent.
bool TControlSupport::GetEnabled() const { return !FSelf->testAttribute(Qt::WA_ForceDisabled); }

void TControlSupport::DoEnter() {
    if (OnEnter) OnEnter(FSelf);
}

void TControlSupport::DoExit() {
    if (OnExit) OnExit(FSelf);
}

// The base keeps no key, so every dialog key is offered to the form. Overrides return true for
// keys they consume themselves.
bool TControlSupport::WantsKey(int, TShiftState) { return false; }

namespace {

// Offers to the direct children only, not to Root, and stops at the first one that answers true.
// Child windows are skipped, so keys never cross into another top-level window.
template <typename Fn>
bool OfferToChildren(QWidget* Root, Fn&& Offer) {
    // Copy: a handler may create or delete widgets.
    const QObjectList Children = Root->children();
    for (QObject* Object : Children) {
        auto* Child = qobject_cast<QWidget*>(Object);
        if (Child == nullptr || Child->isWindow()) continue;
        if (Offer(Child)) return true;
    }
    return false;
}

}  // namespace

bool TControlSupport::DialogKey(int& Key, TShiftState Shift) {
    // Each child gets its own DialogKey if it is a library control, or its subtree otherwise. Key
    // is passed by reference, so a rewrite by one child is what later children see.
    return OfferToChildren(FSelf, [&](QWidget* Child) { return BroadcastDialogKey(Child, Key, Shift); });
}

bool TControlSupport::DialogChar(char16_t Char, TShiftState Shift) {
    return OfferToChildren(FSelf, [&](QWidget* Child) { return BroadcastDialogChar(Child, Char, Shift); });
}

void TControlSupport::ChangeScale(int M, int D) {
    // Alignment is suspended while children move, so nothing realigns on half-scaled bounds.
    // EnableAlign then realigns once. This does not check for M == D; ScaleWidget does.
    DisableAlign(FSelf);
    for (QObject* Object : FSelf->children()) {
        auto* Child = qobject_cast<QWidget*>(Object);
        if (Child != nullptr && !Child->isWindow()) ScaleWidget(Child, M, D);
    }
    ScaleWidgetBounds(FSelf, M, D);
    EnableAlign(FSelf);
}

TControlSupport* ControlSupportOf(QWidget* Widget) {
    // Null-safe. Returns null for a widget whose control part is already destroyed.
    if (Widget == nullptr) return nullptr;
    const auto It = LiveControls().find(Widget);
    return It != LiveControls().end() ? It->second : nullptr;
}

bool BroadcastDialogKey(QWidget* Root, int& Key, TShiftState Shift) {
    // A library control decides for its whole subtree through its DialogKey, while a plain widget
    // just passes the key on to its children.
    if (TControlSupport* C = ControlSupportOf(Root)) return C->DialogKey(Key, Shift);
    return OfferToChildren(Root, [&](QWidget* Child) { return BroadcastDialogKey(Child, Key, Shift); });
}

bool BroadcastDialogChar(QWidget* Root, char16_t Char, TShiftState Shift) {
    if (TControlSupport* C = ControlSupportOf(Root)) return C->DialogChar(Char, Shift);
    return OfferToChildren(Root, [&](QWidget* Child) { return BroadcastDialogChar(Child, Char, Shift); });
}

// ---------------------------------------------------------------------------------------------
// Scaling

void ScaleWidgetBounds(QWidget* Widget, int M, int D) {
    const QRect G = Widget->geometry();
    const int X = MulDiv(G.x(), M, D);
    const int Y = MulDiv(G.y(), M, D);
    // Scaling both edges rather than the width keeps neighbours touching. With x=10, width 20 and
    // M/D=3/2, X=15 and the right edge 30 maps to 45, giving W=30. A neighbour starting at 30 also
    // maps to 45.
    const int W = MulDiv(G.x() + G.width(), M, D) - X;
    const int H = MulDiv(G.y() + G.height(), M, D) - Y;
    Widget->setGeometry(X, Y, W, H);
    // Only an explicitly set font is scaled; inherited fonts follow the parent's. Pixel sizes go
    // through MulDiv, point sizes through floating multiplication.
    if (Widget->testAttribute(Qt::WA_SetFont)) {
        QFont F = Widget->font();
        if (F.pixelSize() > 0)
            F.setPixelSize(MulDiv(F.pixelSize(), M, D));
        else
            F.setPointSizeF(F.pointSizeF() * M / D);
        Widget->setFont(F);
    }
}

void ScaleWidget(QWidget* Widget, int M, int D) {
    // A ratio of one, or a zero divisor, changes nothing.
    if (M == D || D == 0) return;
    // Library controls scale their own subtree, so overrides can scale more.
    if (TControlSupport* C = ControlSupportOf(Widget)) {
        C->ChangeScale(M, D);
        return;
    }
    DisableAlign(Widget);
    for (QObject* Object : Widget->children()) {
        auto* Child = qobject_cast<QWidget*>(Object);
        if (Child != nullptr && !Child->isWindow()) ScaleWidget(Child, M, D);
    }
    ScaleWidgetBounds(Widget, M, D);
    EnableAlign(Widget);
}

// ---------------------------------------------------------------------------------------------
// Alignment

namespace {

// Lock counter property. While it is positive, AlignControls does nothing.
const char* const kAlignLockProperty = "tessalyAlignLock";

class TAlignFilter : public QObject {
public:
    // Realigns after a resize, a child's removal or a change of contents margins. It returns
    // false, so the event still reaches the widget.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Resize || Event->type() == QEvent::ChildRemoved ||
            Event->type() == QEvent::ContentsRectChange) {
            if (auto* W = qobject_cast<QWidget*>(Watched)) AlignControls(W);
        }
        return false;
    }
};

TAlignFilter* AlignFilter() {
    // Never deleted. One instance serves every parent.
    static TAlignFilter* Filter = new TAlignFilter;  // lives for the process, parents come and go
    return Filter;
}

}  // namespace

void SetWidgetAlign(QWidget* Widget, TAlign Align) {
    // An unchanged value neither reinstalls the filter nor realigns.
    if (GetWidgetAlign(Widget) == Align) return;
    Widget->setProperty(kAlignProperty, static_cast<int>(Align));
    if (QWidget* Parent = Widget->parentWidget()) {
        if (Align != alNone) {
            // Removing before installing keeps a single registration of the filter on the parent.
            Parent->removeEventFilter(AlignFilter());
            Parent->installEventFilter(AlignFilter());
        }
        // Also runs for alNone, so the remaining siblings reclaim the space.
        AlignControls(Parent);
    }
}

TAlign GetWidgetAlign(const QWidget* Widget) {
    const QVariant V = Widget->property(kAlignProperty);
    return V.isValid() ? static_cast<TAlign>(V.toInt()) : alNone;
}

void DisableAlign(QWidget* Parent) {
    // Nested counter: each DisableAlign needs a matching EnableAlign.
    Parent->setProperty(kAlignLockProperty, Parent->property(kAlignLockProperty).toInt() + 1);
}

void EnableAlign(QWidget* Parent) {
    // Clamped at zero, so an unmatched EnableAlign cannot drive the count negative. Realignment
    // runs whenever the count ends at zero.
    const int Lock = Parent->property(kAlignLockProperty).toInt() - 1;
    Parent->setProperty(kAlignLockProperty, std::max(0, Lock));
    if (Lock <= 0) AlignControls(Parent);
}

void AlignControls(QWidget* Parent) {
    // Skips locked parents; this also serves as the guard against re-entrant realignment set
    // below.
    if (Parent->property(kAlignLockProperty).toInt() > 0) return;
    // Indexed directly by the TAlign values alTop through alClient.
    std::vector<QWidget*> Groups[6];
    for (QObject* Object : Parent->children()) {
        auto* W = qobject_cast<QWidget*>(Object);
        // Hidden children take no space, and child windows are not laid out.
        if (W == nullptr || W->isWindow() || W->isHidden()) continue;
        const TAlign A = GetWidgetAlign(W);
        if (A >= alTop && A <= alClient) Groups[A].push_back(W);
    }
    // Stable sorts keep creation order among equal positions.
    std::stable_sort(Groups[alTop].begin(), Groups[alTop].end(),
                     [](QWidget* A, QWidget* B) { return A->y() < B->y(); });
    // Bottom edge descending: the lowest widget stays outermost. Top uses the top edge ascending.
    std::stable_sort(Groups[alBottom].begin(), Groups[alBottom].end(),
                     [](QWidget* A, QWidget* B) { return A->y() + A->height() > B->y() + B->height(); });
    std::stable_sort(Groups[alLeft].begin(), Groups[alLeft].end(),
                     [](QWidget* A, QWidget* B) { return A->x() < B->x(); });
    // Right edge descending, mirroring the left group's ascending x.
    std::stable_sort(Groups[alRight].begin(), Groups[alRight].end(),
                     [](QWidget* A, QWidget* B) { return A->x() + A->width() > B->x() + B->width(); });

    // Entry required the lock to be 0, so resetting it to 0 afterwards restores it.
    Parent->setProperty(kAlignLockProperty, 1);  // the moves below must not realign re-entrantly
    // R shrinks as each group takes an edge. Contents 100x80, top h=10, bottom h=20, left w=30:
    // top sits at y 0, bottom at y 60, left at (0,10) with height 50, and client at (30,10) with
    // size 70x50.
    QRect R = Parent->contentsRect();
    for (QWidget* W : Groups[alTop]) {
        W->setGeometry(R.left(), R.top(), R.width(), W->height());
        R.setTop(R.top() + W->height());
    }
    for (QWidget* W : Groups[alBottom]) {
        W->setGeometry(R.left(), R.bottom() + 1 - W->height(), R.width(), W->height());
        R.setBottom(R.bottom() - W->height());
    }
    for (QWidget* W : Groups[alLeft]) {
        // R can turn negative when the edges overflow the parent, hence the clamp.
        W->setGeometry(R.left(), R.top(), W->width(), std::max(0, R.height()));
        R.setLeft(R.left() + W->width());
    }
    for (QWidget* W : Groups[alRight]) {
        W->setGeometry(R.right() + 1 - W->width(), R.top(), W->width(), std::max(0, R.height()));
        R.setRight(R.right() - W->width());
    }
    // Every client widget gets the same remaining rectangle, so several overlap.
    for (QWidget* W : Groups[alClient])
        W->setGeometry(R.left(), R.top(), std::max(0, R.width()), std::max(0, R.height()));
    Parent->setProperty(kAlignLockProperty, 0);
}

// ---------------------------------------------------------------------------------------------
// Focus tracking: OnEnter/OnExit fire only for focus moves inside one form, walking out of the
// old control's parents and into the new one's. Focus leaving for another window (a message box)
// and coming back fires nothing, and moves made while a handler runs fire nothing either: the
// walk then continues toward wherever the handler left the form's focus. So a handler that shows a
// box on exit and refocuses its control runs once, not again when the box closes.

namespace {

// Per-form state: where the enter/exit walk stands, and Busy while a handler runs.
struct TFormFocus {
    QPointer<QWidget> Focused;
    bool Busy = false;
};

// Keyed by form window; an entry is erased when its form is destroyed. Callers re-fetch entries
// after handlers, since a handler may destroy the form.
std::map<QWidget*, TFormFocus>& FormFocus() {
    static std::map<QWidget*, TFormFocus> Map;
    return Map;
}

bool IsTrackedWindow(QWidget* Window) {
    const Qt::WindowType T = Window->windowType();
    // Popups, tool windows and similar are not tracked.
    return T == Qt::Window || T == Qt::Dialog || T == Qt::Widget || T == Qt::Sheet;
}

// Runs one handler; false when the form went away meanwhile.
bool Notify(QWidget* Form, QWidget* Widget, bool Enter) {
    TControlSupport* C = ControlSupportOf(Widget);
    // A plain widget fires nothing, and the walk goes on.
    if (C == nullptr) return true;
    // Busy makes FocusMoved ignore focus moves made by the handler. Transition reads the actual
    // focus afterwards.
    FormFocus()[Form].Busy = true;
    QPointer<QWidget> Guard(Form);
    if (Enter)
        C->DoEnter();
    else
        C->DoExit();
    // Guard catches deletion of the form; the count check catches the erasure of its entry. Either
    // way the walk must stop.
    if (!Guard || FormFocus().count(Form) == 0) return false;
    FormFocus()[Form].Busy = false;
    return true;
}

void Transition(QWidget* Form, QWidget* To) {
    QPointer<QWidget> Target(To);
    // Walks up from the current position firing exits, then down to Target firing enters. A
    // handler that moves the focus elsewhere retargets the walk from where it stopped. The walk is
    // capped at 16 rounds.
    for (int Round = 0; Round < 16 && Target; ++Round) {
        bool Restart = false;
        // Leave the old control and its parents up to the first one that contains the target.
        for (;;) {
            TFormFocus& F = FormFocus()[Form];
            // Stops at the form, at the target, or at an ancestor of the target, which stays
            // entered.
            if (!F.Focused || F.Focused == Form || F.Focused == Target || F.Focused->isAncestorOf(Target))
                break;
            QPointer<QWidget> Leaving = F.Focused;
            if (!Notify(Form, Leaving, false)) return;
            QWidget* Actual = Form->focusWidget();
            TFormFocus& G = FormFocus()[Form];
            if (Actual != Target) {
                if (Actual == Leaving) {  // the handler kept the focus where it was
                    G.Focused = Leaving;
                    return;
                }
                // After an exit the position moves to the parent. It falls back to the form when
                // the handler deleted the leaving control. A null actual focus ends the loop
                // through its Target check.
                G.Focused = Leaving ? Leaving->parentWidget() : Form;
                Target = Actual;
                Restart = true;
                break;
            }
            G.Focused = Leaving ? Leaving->parentWidget() : Form;
        }
        if (Restart) continue;
        // A deleted position restarts from the form.
        if (!FormFocus()[Form].Focused) FormFocus()[Form].Focused = Form;
        // Enter the target's parents from the outside in, then the target.
        while (Target && FormFocus()[Form].Focused != Target) {
            QWidget* Entering = Target;
            // Finds the outermost ancestor of Target not yet entered. From Form toward Edit inside
            // Panel, Panel is entered first, then Edit.
            while (Entering->parentWidget() && Entering->parentWidget() != FormFocus()[Form].Focused)
                Entering = Entering->parentWidget();
            // Set before the handler runs, so a focus move made inside it sees this control
            // already entered.
            FormFocus()[Form].Focused = Entering;
            if (!Notify(Form, Entering, true)) return;
            QWidget* Actual = Form->focusWidget();
            if (Actual != Target) {
                Target = Actual;
                Restart = true;
                break;
            }
        }
        // Without a restart the walk has reached the target.
        if (!Restart) return;
    }
}

}  // namespace

// Hooked to QApplication::focusChanged. A null focus (leaving the application) changes nothing, so
// coming back to the same widget fires nothing.
void detail::FocusMoved(QWidget* Now) {
    if (Now == nullptr) return;
    QWidget* Form = Now->window();
    if (!IsTrackedWindow(Form)) return;
    auto [It, Inserted] = FormFocus().try_emplace(Form);
    // The first sight of a form creates its entry and ties its erasure to the form's destruction.
    if (Inserted) QObject::connect(Form, &QObject::destroyed, [Form] { FormFocus().erase(Form); });
    if (It->second.Busy || It->second.Focused == Now) return;
    Transition(Form, Now);
}

// ---------------------------------------------------------------------------------------------
// Dialog-key router

namespace {

bool IsDialogKey(int Key) {
    // Only these keys are routed as dialog keys. Any other key stays with the focused widget.
    switch (Key) {
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
        case VK_TAB:
            return true;
        default:
            return false;
    }
}

// Sees a key press at the window after no widget took it: dialog keys, then accelerators.
class TWindowRouter : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType()) return false;
        auto* Form = static_cast<QWidget*>(Watched);
        auto* K = static_cast<QKeyEvent*>(Event);
        // A result of 0, an unmapped key, is never offered as a dialog key.
        int Key = VirtualKeyFromQt(K->key());
        const TShiftState Shift = ShiftStateFromQt(K->modifiers());
        // Plain Tab moves the focus (Qt's); Ctrl+Tab is a dialog key (page switching).
        const bool FocusTab = Key == VK_TAB && !(Shift & ssCtrl);
        if (Key != 0 && !FocusTab && IsDialogKey(Key) && BroadcastDialogKey(Form, Key, Shift)) {
            K->accept();
            return true;
        }
        const QString Text = K->text();
        // A single printable character without Ctrl is offered as an accelerator character.
        if (Text.size() == 1 && Text[0].isPrint() && !(Shift & ssCtrl) &&
            BroadcastDialogChar(Form, Text[0].unicode(), Shift)) {
            K->accept();
            return true;
        }
        // Alt+letter is offered as the lower-case letter taken from the key code, whatever text it
        // produced. Alt+S gives u's'.
        if ((Shift & ssAlt) && K->key() >= Qt::Key_A && K->key() <= Qt::Key_Z &&
            BroadcastDialogChar(Form, static_cast<char16_t>(u'a' + (K->key() - Qt::Key_A)), Shift)) {
            K->accept();
            return true;
        }
        return false;
    }
};

// Sees a key press before the focused widget: a library control that does not want the key lets
// the form's controls try it first.
class TRouter : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // Installed on the application, so it sees every key press before its target.
        if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType()) return false;
        auto* W = static_cast<QWidget*>(Watched);
        QWidget* Form = W->window();
        // A form's first key press gives that window the window router, once. The form leaves the
        // set when it is destroyed.
        if (!FWatched.contains(Form)) {
            FWatched.insert(Form);
            Form->installEventFilter(&FWindowRouter);
            QObject::connect(Form, &QObject::destroyed, this, [this, Form] { FWatched.remove(Form); });
        }
        if (W == Form) return false;  // the window router sees it
        TControlSupport* C = ControlSupportOf(W);
        // Plain widgets keep the key; Qt and the window router handle it later.
        if (C == nullptr) return false;
        auto* K = static_cast<QKeyEvent*>(Event);
        int Key = VirtualKeyFromQt(K->key());
        const TShiftState Shift = ShiftStateFromQt(K->modifiers());
        const bool FocusTab = Key == VK_TAB && !(Shift & ssCtrl);
        // The control keeps the keys it wants, and plain Tab remains Qt's focus move.
        if (FocusTab || !IsDialogKey(Key) || C->WantsKey(Key, Shift)) return false;
        if (BroadcastDialogKey(Form, Key, Shift)) {
            K->accept();
            return true;
        }
        return false;
    }

private:
    // Windows that already carry the window router.
    QSet<QWidget*> FWatched;
    // One window router, owned by this object, shared by every form.
    TWindowRouter FWindowRouter;
};

}  // namespace

void EnsureFormServices() {
    static bool Installed = false;
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Installed is set only once an application exists, so calls made earlier retry later.
    if (Installed || App == nullptr) return;
    Installed = true;
    auto* Router = new TRouter;
    // Parented to the application, so it is deleted with it.
    Router->setParent(App);
    App->installEventFilter(Router);
    QObject::connect(App, &QApplication::focusChanged, Router,
                     [](QWidget*, QWidget* Now) { detail::FocusMoved(Now); });
}

// ---------------------------------------------------------------------------------------------
// Forms and pages

IModalHost* FindModalHost(QWidget* Widget) {
    for (QWidget* W = Widget; W != nullptr; W = W->parentWidget()) {
        // Checks Widget itself first, and climbs parentWidget across window boundaries too.
        if (auto* Host = dynamic_cast<IModalHost*>(W)) return Host;
    }
    return nullptr;
}

TCustomForm* GetParentForm(QWidget* Widget) {
    for (QWidget* W = Widget; W != nullptr; W = W->parentWidget()) {
        if (auto* Form = dynamic_cast<TCustomForm*>(W)) return Form;
    }
    return nullptr;
}

TCustomForm::TCustomForm(QWidget* Parent) : QDialog(Parent) { EnsureFormServices(); }

void TCustomForm::SetModalResult(TModalResult Value) {
    FModalResult = Value;
    // Outside ShowModal the value is only stored, and mrNone never closes.
    if (Value != mrNone && FModal) QDialog::done(Value);
}

TModalResult TCustomForm::ShowModal() {
    // Reset so a result left from an earlier showing does not survive.
    FModalResult = mrNone;
    FModal = true;
    const int Result = exec();
    FModal = false;
    // Fallback for exec's result when nothing set one: 0 maps to mrCancel.
    if (FModalResult == mrNone) FModalResult = Result == 0 ? mrCancel : Result;
    return FModalResult;
}

void TCustomForm::done(int Result) {
    // Catches accept, reject and close. A result set earlier by SetModalResult is kept. Closing
    // from the title bar rejects, giving mrCancel.
    if (FModalResult == mrNone) FModalResult = Result == QDialog::Rejected ? mrCancel : Result;
    QDialog::done(Result);
}

void TCustomForm::keyPressEvent(QKeyEvent* Event) {
    // A form closes on Escape or Enter only through its buttons.
    if (Event->key() == Qt::Key_Escape || Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        // Ignoring passes the key on instead of letting QDialog close on it or press the default
        // button.
        Event->ignore();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// QWidget is listed first among the bases, so it is constructed before TControlSupport uses this.
TFrame::TFrame(QWidget* Parent) : QWidget(Parent), TControlSupport(this) {}

// ---- Host utilities of the forms ----

bool IsShiftDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }

// Reads the keyboard state now, not the state recorded in an event.
bool IsCtrlDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }

bool IsAltDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier); }

void DestroyLater(std::function<void()> Destroy) {
    QCoreApplication* App = QCoreApplication::instance();
    if (App == nullptr) {
        Destroy();
        return;
    }
    // Queued on the application object, so Destroy runs once control returns to the event loop.
    QMetaObject::invokeMethod(App, std::move(Destroy), Qt::QueuedConnection);
}

void ShowDialogWindow(QWidget* Dialog) {
    // A null dialog is ignored.
    if (Dialog == nullptr) return;
    if (Dialog->windowState() & Qt::WindowMinimized)
        Dialog->showMinimized();
    else if (Dialog->windowState() & Qt::WindowMaximized)
        Dialog->showMaximized();
    else
        Dialog->showNormal();
}

void PaintParentBackground(QWidget* Control, QPainter& Painter) {
    QWidget* Parent = Control != nullptr ? Control->parentWidget() : nullptr;
    if (Parent == nullptr) return;
    // Saved and restored, so the caller's painter state is unchanged.
    Painter.save();
    // The parent alone, not its children: the control is one of them.
    Parent->render(&Painter, QPoint(), QRegion(Control->geometry()), QWidget::DrawWindowBackground);
    Painter.restore();
}

}  // namespace tessaly
