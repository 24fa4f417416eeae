/*
 * Implements a tab control, its tab sheets and its colour set. The page control keeps every sheet
 * in FPages. A parallel FTabs list holds only the sheets whose tabs show, in page order; FTabIndex
 * indexes FTabs, and FActivePage is the sheet shown in FDisplayRect. Sheets join and leave through
 * InsertPage and RemovePage, and ShowTab and HideTab keep FTabs and FTabIndex in step as tab
 * visibility changes. UpdateDisplayRect measures the tabs and sizes the pages inside a
 * BeginTabsChange/EndTabsChange bracket, whose outermost end decides whether scroll buttons are
 * needed; painting starts at FStartTab and draws the active tab last.
 */
#include "ui/XPTabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "ui/WinXPButtons.h"
#include "ui/XPGraphics.h"
#include "ui/XPUpDown.h"

namespace tessaly {

namespace {

// Focus leaves a dying control before Qt moves it on, so no enter or exit handler runs for a
// control that is half destroyed.
void ReleaseFocusWithin(QWidget* W) {
    QWidget* F = QApplication::focusWidget();
    // Covers both the widget itself and any descendant that holds focus.
    if (F != nullptr && (F == W || W->isAncestorOf(F))) F->clearFocus();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Colours

#define TESSALY_COLOR_SETTER(Name, Field, Repaint)    \
    void TXPPageCtrlColors::Set##Name(TColor Value) { \
        if (Field == Value) return;                   \
        Field = Value;                                \
        Repaint;                                      \
    }
// Each setter stores the value and repaints the attached control only when the value actually
// changes.
TESSALY_COLOR_SETTER(FrameColor, FFrameColor, Changed())
TESSALY_COLOR_SETTER(TabFrameColor, FTabFrameColor, Changed())
TESSALY_COLOR_SETTER(ActiveTabColor, FActiveTabColor, Changed())
TESSALY_COLOR_SETTER(InactiveTabColor, FInactiveTabColor, Changed())
TESSALY_COLOR_SETTER(ActiveTextColor, FActiveTextColor, Changed())
TESSALY_COLOR_SETTER(InactiveTextColor, FInactiveTextColor, Changed())
#undef TESSALY_COLOR_SETTER

void TXPPageCtrlColors::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    // Only the colour set that the control owns passes the colour on to the control; a detached
    // set just keeps the value.
    if (FPageCtrl != nullptr && &FPageCtrl->Colors() == this) FPageCtrl->SetColor(Value);
}

void TXPPageCtrlColors::Changed() {
    // With no control attached, the value is only stored.
    if (FPageCtrl != nullptr) FPageCtrl->update();
}

void TXPPageCtrlColors::Assign(const TXPPageCtrlColors& Source) {
    // Copied through the setters, so the owning control repaints and takes over the main colour.
    SetColor(Source.FColor);
    SetFrameColor(Source.FFrameColor);
    SetTabFrameColor(Source.FTabFrameColor);
    SetActiveTabColor(Source.FActiveTabColor);
    SetInactiveTabColor(Source.FInactiveTabColor);
    SetActiveTextColor(Source.FActiveTextColor);
    SetInactiveTextColor(Source.FInactiveTextColor);
}

// ---------------------------------------------------------------------------------------------
// Tab sheet

TXPTabSheet::TXPTabSheet(QWidget* Parent) : TXPCustomTransparentControl(Parent) {
    // Created hidden and unaligned, because the page control sizes and shows its pages. A page
    // control given as parent takes the sheet in at once.
    SetTransparent(false);
    setFocusPolicy(Qt::NoFocus);
    hide();
    SetWidgetAlign(this, alNone);
    if (auto* Control = dynamic_cast<TXPCustomPageControl*>(Parent)) SetPageControl(Control);
}

TXPTabSheet::~TXPTabSheet() {
    ReleaseFocusWithin(this);
    // Leaving the control also hides the sheet's tab and makes the next page with a visible tab
    // active.
    if (FPageControl != nullptr) FPageControl->RemovePage(this);
}

void TXPTabSheet::SetPageControl(TXPCustomPageControl* Value) {
    if (FPageControl == Value) return;
    // Leaves the old control before reparenting; a null Value leaves the sheet without a parent.
    if (FPageControl != nullptr) FPageControl->RemovePage(this);
    setParent(Value);
    // InsertPage appends, so a sheet moved to another control becomes its last page.
    if (Value != nullptr) Value->InsertPage(this);
}

int TXPTabSheet::GetPageIndex() const {
    if (FPageControl == nullptr) return -1;
    const auto& Pages = FPageControl->FPages;
    // Position in FPages, where every page counts whether or not its tab shows.
    return static_cast<int>(std::find(Pages.begin(), Pages.end(), this) - Pages.begin());
}

// -1 when the sheet has no control or its tab is hidden.
int TXPTabSheet::GetTabIndex() const { return FPageControl != nullptr ? FPageControl->TabIndexOf(this) : -1; }

void TXPTabSheet::SetPageIndex(int Value) {
    if (FPageControl == nullptr) return;
    auto& Pages = FPageControl->FPages;
    // Clamped to the page range; for example, 9 with 4 pages becomes 3.
    Value = std::clamp(Value, 0, static_cast<int>(Pages.size()) - 1);
    // Taken before the move, while FTabs still matches the old page order.
    const int OldTab = GetTabIndex();
    Pages.erase(Pages.begin() + GetPageIndex());
    Pages.insert(Pages.begin() + Value, this);
    // Only a showing tab has an entry to move. Its new place counts the showing tabs before the
    // sheet in the new page order; for example, with pages A,B,C,D all showing and D moved to 1,
    // the order is A,D,B,C and D's tab goes to 1.
    if (FTabShowing) {
        auto& Tabs = FPageControl->FTabs;
        const TXPCustomPageControl::TTab Tab = Tabs[OldTab];
        Tabs.erase(Tabs.begin() + OldTab);
        int NewTab = 0;
        for (TXPTabSheet* P : Pages) {
            if (P == this) break;
            if (P->FTabShowing) ++NewTab;
        }
        Tabs.insert(Tabs.begin() + NewTab, Tab);
        // The current tab keeps its page.
        if (FPageControl->FActivePage != nullptr)
            FPageControl->FTabIndex = FPageControl->TabIndexOf(FPageControl->FActivePage);
    }
    FPageControl->SetTabIndex(Value);
    FPageControl->update();
}

void TXPTabSheet::SetTabVisible(bool Value) {
    if (FTabVisible == Value) return;
    FTabVisible = Value;
    UpdateTabShowing();
}

void TXPTabSheet::UpdateTabShowing() {
    // A tab shows only while the sheet belongs to a control and its tab is visible; ShowTab and
    // HideTab update FTabShowing.
    const bool Showing = FPageControl != nullptr && FTabVisible;
    if (Showing == FTabShowing) return;
    if (Showing)
        FPageControl->ShowTab(this);
    else
        FPageControl->HideTab(this);
}

void TXPTabSheet::SetCaption(const QString& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    if (FTabShowing && FPageControl != nullptr) {
        // The caption cached in FTabs is the one that accelerators use; the tabs are then measured
        // again.
        FPageControl->FTabs[FPageControl->TabIndexOf(this)].Caption = Value;
        FPageControl->UpdateDisplayRect();
    }
}

void TXPTabSheet::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    // The image changes the tab width, so the tabs are measured again.
    if (FTabShowing && FPageControl != nullptr) FPageControl->UpdateDisplayRect();
}

void TXPTabSheet::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // A sheet paints only its background; its children draw the rest.
    EraseBackground(P);
}

// ---------------------------------------------------------------------------------------------
// Page control

TXPCustomPageControl::TXPCustomPageControl(QWidget* Parent) : TXPCustomTransparentControl(Parent) {
    SetTransparent(false);
    // The tab row shows the parent beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    SetColor(clWindow);
    setFocusPolicy(Qt::NoFocus);
    // Mouse tracking lets mouseMoveEvent follow the pointer without a button held, for the hover
    // underline.
    setMouseTracking(true);
    resize(289, 193);
    FScrollBtns = new TXPUpDown(this);
    FScrollBtns->hide();
    FScrollBtns->SetFlat(true);
    FScrollBtns->SetKind(udkHorizontal);
    // Scroll clicks clear FShowActiveTab, so SetStartTab does not pull the view back to the active
    // tab.
    FScrollBtns->OnUpClick = [this](QObject*) {
        FShowActiveTab = false;
        ScrollTabs(-1);
    };
    FScrollBtns->OnDownClick = [this](QObject*) {
        FShowActiveTab = false;
        ScrollTabs(1);
    };
    // Computes the first display rect for the default 289x193 size.
    UpdateDisplayRect();
}

TXPCustomPageControl::~TXPCustomPageControl() {
    ReleaseFocusWithin(this);
    // Pages are destroyed after this list, so their back pointer is cleared and their destructors
    // do not call RemovePage on a dying control.
    for (TXPTabSheet* Page : FPages) Page->FPageControl = nullptr;
    FPages.clear();
}

TXPTabSheet* TXPCustomPageControl::Pages(int Index) const {
    // An out-of-range index throws rather than returning null.
    if (Index < 0 || Index >= PageCount()) throw std::out_of_range("List index out of bounds");
    return FPages[static_cast<size_t>(Index)];
}

int TXPCustomPageControl::TabIndexOf(const TXPTabSheet* Page) const {
    for (size_t I = 0; I < FTabs.size(); ++I) {
        // -1 when the sheet's tab is not showing.
        if (FTabs[I].Sheet == Page) return static_cast<int>(I);
    }
    return -1;
}

void TXPCustomPageControl::InsertPage(TXPTabSheet* Page) {
    // Appended at the end, hidden and sized to the display rect; UpdateTabShowing then adds its
    // tab if the tab is visible.
    FPages.push_back(Page);
    Page->FPageControl = this;
    // Reparented only when needed, because SetPageControl has already done it.
    if (Page->parentWidget() != this) Page->setParent(this);
    Page->hide();
    Page->setGeometry(FDisplayRect);
    Page->UpdateTabShowing();
}

void TXPCustomPageControl::RemovePage(TXPTabSheet* Page) {
    // Found before the page leaves the lists. The search starts after the page and wraps round, so
    // it returns the page itself only when no other page has a visible tab.
    TXPTabSheet* Next = FindNextPage(Page, true, true);
    if (Next == Page) Next = nullptr;
    if (Page->FTabShowing) HideTab(Page);
    Page->FPageControl = nullptr;
    FPages.erase(std::remove(FPages.begin(), FPages.end(), Page), FPages.end());
    // Cleared so SetActivePage does not try to hide the leaving page.
    if (FActivePage == Page) FActivePage = nullptr;
    // The page after the removed one becomes active, whether or not the removed page was active.
    SetActivePage(Next);
}

void TXPCustomPageControl::ShowTab(TXPTabSheet* Page) {
    BeginTabsChange();
    Page->FTabShowing = true;
    // The index counts the tabs already showing for earlier pages, which keeps FTabs in page
    // order. For example, with pages A,B,C and only A and C showing, showing B inserts at 1.
    int Index = 0;
    for (TXPTabSheet* P : FPages) {
        if (P == Page) break;
        if (P->FTabShowing) ++Index;
    }
    FTabs.insert(FTabs.begin() + Index, TTab{Page->GetCaption(), Page});
    // Inserting before the current tab keeps the current page current.
    if (FTabIndex >= Index && FActivePage != nullptr) FTabIndex = TabIndexOf(FActivePage);
    // Shows whichever sheet FTabIndex now points at.
    UpdateActivePage();
    EndTabsChange();
}

void TXPCustomPageControl::HideTab(TXPTabSheet* Page) {
    BeginTabsChange();
    // Looked up before the erase, because this is the position being removed.
    const int Index = TabIndexOf(Page);
    Page->FTabShowing = false;
    if (Index >= 0) FTabs.erase(FTabs.begin() + Index);
    if (Page == FActivePage) {
        // When the active page's tab is hidden, the tab that slides into its place becomes
        // current, or else the new last tab; for example, hiding tab 2 of three selects tab 1.
        FTabIndex = std::min(Index, TabCount() - 1);
    } else if (Index >= 0 && Index < FTabIndex) {
        // A tab removed before the current one shifts the current index down by one.
        --FTabIndex;
    }
    UpdateActivePage();
    EndTabsChange();
    if (FTabs.empty()) update();
}

void TXPCustomPageControl::UpdateActivePage() {
    // An FTabIndex out of range shows no page.
    ChangeActivePage(FTabIndex >= 0 && FTabIndex < TabCount() ? FTabs[static_cast<size_t>(FTabIndex)].Sheet
                                                              : nullptr);
}

bool TXPCustomPageControl::CanShowTab(int Index) const {
    // Takes a page index; a tab whose page is disabled cannot be chosen.
    return Index >= 0 && Index < PageCount() && FPages[static_cast<size_t>(Index)]->isEnabled();
}

TXPTabSheet* TXPCustomPageControl::FindNextPage(TXPTabSheet* Current, bool GoForward,
                                                bool CheckTabVisible) const {
    const int Count = PageCount();
    if (Count == 0) return nullptr;
    const auto It = std::find(FPages.begin(), FPages.end(), Current);
    // An unknown Current starts the search just before the first page in the direction of travel,
    // so the first step lands on page 0 going forward or on the last page going back.
    int Start = It != FPages.end() ? static_cast<int>(It - FPages.begin()) : (GoForward ? Count - 1 : 0);
    int I = Start;
    // At most Count steps; the last step lands on Current itself, which is returned if it is the
    // only page with a visible tab.
    for (int Step = 0; Step < Count; ++Step) {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        TXPTabSheet* P = FPages[static_cast<size_t>(I)];
        if (!CheckTabVisible || P->FTabVisible) return P;
    }
    return nullptr;
}

void TXPCustomPageControl::SelectNextPage(bool GoForward) {
    TXPTabSheet* P = FindNextPage(FActivePage, GoForward, true);
    // OnChanging is asked only when the target differs from the current page.
    if (P != nullptr && P != FActivePage && CanChange()) SetTabIndex(TabIndexOf(P));
}

bool TXPCustomPageControl::CanChange() {
    bool Allow = true;
    // A handler can set Allow to false to refuse the switch.
    if (OnChanging) OnChanging(this, Allow);
    return Allow;
}

void TXPCustomPageControl::Change() {
    // The active page is brought up to date before OnChange, so the handler sees the new page.
    UpdateActivePage();
    if (OnChange) OnChange(this);
}

void TXPCustomPageControl::SetTabIndex(int Value) {
    // Any negative value becomes -1 and values past the end become the last tab; with 3 tabs, 7
    // becomes 2. With no tabs, every value becomes -1.
    if (Value < 0) Value = -1;
    if (Value >= TabCount()) Value = TabCount() - 1;
    if (Value == FTabIndex) return;
    FTabIndex = Value;
    ChangeActivePage(Value < 0 ? nullptr : FTabs[static_cast<size_t>(Value)].Sheet);
    ScrollToActiveTab();
    Change();
    update();
}

void TXPCustomPageControl::SetActivePage(TXPTabSheet* Value) {
    // A sheet of another control is ignored.
    if (Value != nullptr && Value->FPageControl != this) return;
    ChangeActivePage(Value);
    // SetTabIndex then brings FTabIndex in line: -1 for no page, otherwise the sheet's tab index,
    // which is -1 when its tab is hidden.
    if (Value == nullptr)
        SetTabIndex(-1);
    else if (Value == FActivePage)
        SetTabIndex(TabIndexOf(Value));
}

int TXPCustomPageControl::GetActivePageIndex() const {
    if (FActivePage == nullptr) return -1;
    return FActivePage->GetPageIndex();
}

void TXPCustomPageControl::SetActivePageIndex(int Value) {
    // An out-of-range index clears the active page.
    SetActivePage(Value >= 0 && Value < PageCount() ? FPages[static_cast<size_t>(Value)] : nullptr);
}

namespace {

QWidget* FirstFocusable(QWidget* Root) {
    for (QWidget* W : Root->findChildren<QWidget*>()) {
        // Returns the first descendant, in findChildren order, that is visible within the page,
        // enabled and takes Tab focus.
        if (W->isVisibleTo(Root) && W->isEnabled() && (W->focusPolicy() & Qt::TabFocus)) return W;
    }
    return nullptr;
}

}  // namespace

void TXPCustomPageControl::ChangeActivePage(TXPTabSheet* Page) {
    if (Page == FActivePage) return;
    TXPTabSheet* Old = FActivePage;
    QWidget* Focused = QApplication::focusWidget();
    // Recorded before the old page is hidden, because hiding it would move focus away and lose
    // this fact.
    const bool FocusOnOld = Old != nullptr && Focused != nullptr && Old->isAncestorOf(Focused);
    if (Page != nullptr) {
        // The new page is placed, raised and shown before the old one is hidden, so the area is
        // never left without a page.
        Page->setGeometry(FDisplayRect);
        Page->raise();
        Page->show();
    }
    FActivePage = Page;
    // Checked before hide(), so DoHide runs only for a page that was really on screen.
    const bool OldShowing = Old != nullptr && Old->isVisible();
    if (Old != nullptr) Old->hide();
    // Each page hears of the switch once: the old one is hidden, the new one shown.
    if (OldShowing) Old->DoHide();
    // Focus that was inside the old page moves to the first focusable widget of the new page, or
    // else to the control itself.
    if (FocusOnOld) {
        QWidget* Target = Page != nullptr ? FirstFocusable(Page) : nullptr;
        if (Target != nullptr)
            Target->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }
    // isVisible is false while the control itself is hidden, and then DoShow does not run.
    if (Page != nullptr && Page->isVisible()) Page->DoShow();
}

void TXPCustomPageControl::SetTabsVisible(bool Value) {
    if (FTabsVisible == Value) return;
    FTabsVisible = Value;
    UpdateDisplayRect();
}

void TXPCustomPageControl::SetBorderStyle(TBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    UpdateDisplayRect();
}

void TXPCustomPageControl::SetTabPosition(TXPTabPosition Value) {
    if (FTabPosition == Value) return;
    FTabPosition = Value;
    UpdateDisplayRect();
}

void TXPCustomPageControl::ColorChanged() {
    // Set directly rather than through SetColor, which would hand the colour back to the control.
    FColors.FColor = GetColor();
    update();
}

void TXPCustomPageControl::Loaded() {
    TXPCustomTransparentControl::Loaded();
    UpdateDisplayRect();
}

void TXPCustomPageControl::UpdateDisplayRect() {
    // Bracketed so the scroll buttons are checked once, after all tabs have been measured.
    BeginTabsChange();
    FDisplayRect = rect();
    if (FTabsVisible) {
        const QFontMetrics FM(font());
        FTabArea = QSize(width(), 0);
        for (TXPTabSheet* Page : FPages) {
            // Tab size is the text width plus room for the slanted sides (twice the upper half of
            // the height), the image plus 2 and 8 pixels of padding. The height is the taller of
            // text and image, plus 4. For example, 40x13 text with no images gives height 17 and
            // width 40 + 18 + 8 = 66.
            const int ImageWidth = FImages != nullptr && Page->FImageIndex >= 0 ? FImages->Width() + 2 : 0;
            const int ImageHeight = FImages != nullptr ? FImages->Height() : 0;
            QSize Size(FM.horizontalAdvance(Page->GetCaption()), FM.height());
            Size.setHeight(std::max(Size.height(), ImageHeight) + 4);
            Size.setWidth(Size.width() + 2 * (Size.height() - Size.height() / 2) + ImageWidth + 8);
            Page->FTabSize = Size;
            // The row is as tall as the tallest tab.
            FTabArea.setHeight(std::max(FTabArea.height(), Size.height()));
        }
        if (FTabPosition == xtpTop)
            FDisplayRect.setTop(FTabArea.height());
        else
            FDisplayRect.setBottom(FDisplayRect.bottom() - FTabArea.height());
    } else {
        FTabArea = QSize(0, 0);
    }
    // A single border takes one more pixel on every side.
    if (FBorderStyle == bsSingle) FDisplayRect.adjust(1, 1, -1, -1);
    PlacePages();
    EndTabsChange();
}

void TXPCustomPageControl::PlacePages() {
    for (TXPTabSheet* Page : FPages) Page->setGeometry(FDisplayRect);
    PlaceScrollButtons();
}

void TXPCustomPageControl::PlaceScrollButtons() {
    const int Y = FTabPosition == xtpTop ? 0 : height() - FScrollBtns->height();
    // The scroll buttons sit at the right end of the tab row; max keeps them at or below the top
    // edge.
    FScrollBtns->move(width() - FScrollBtns->width(), std::max(0, Y));
}

QRect TXPCustomPageControl::TabRect(int Index) const {
    // Tabs scrolled off to the left and indexes past the end give an empty rect, which PaintTab
    // skips.
    if (Index < FStartTab || Index >= TabCount()) return QRect();
    const int H0 = FTabs.empty() ? 0 : FTabs[0].Sheet->FTabSize.height();
    // Neighbouring tabs overlap by O pixels, derived from the first tab's height; a height of 17
    // gives 9 / 2 + 2 = 6.
    const int O = FTabs.empty() ? 1 : (H0 - H0 / 2) / 2 + 2;
    int X = 5;
    int H = 0;
    // X adds the width of each earlier shown tab minus the overlap, and H is the tallest tab from
    // FStartTab to Index. For example, with start 0, a 66-pixel first tab and O of 6, tab 1 starts
    // at 65.
    for (int I = FStartTab; I <= Index; ++I) {
        const QSize S = FTabs[static_cast<size_t>(I)].Sheet->FTabSize;
        H = std::max(H, S.height());
        if (I < Index) X += S.width() - O;
    }
    const int W = FTabs[static_cast<size_t>(Index)].Sheet->FTabSize.width();
    if (FTabPosition == xtpTop) return QRect(X, 0, W, H);
    // At the bottom, the tab ends one pixel above the control's last row.
    return QRect(X, height() - H - 1, W, H);
}

int TXPCustomPageControl::IndexOfTabAt(int X, int Y) const {
    for (int I = FStartTab; I < TabCount(); ++I) {
        if (TabRect(I).contains(X, Y)) return I;
    }
    return -1;
}

void TXPCustomPageControl::EndTabsChange() {
    // Only the outermost end of nested brackets does the work; the count is set back to 0 in case
    // there are more ends than begins.
    if (--FLockTabsChangesCount > 0) return;
    FLockTabsChangesCount = 0;
    bool Show = false;
    if (FTabsVisible && !FTabs.empty()) {
        // The last tab is measured as if no tab were scrolled off; the scroll buttons show when it
        // would pass the right edge.
        const int Saved = FStartTab;
        FStartTab = 0;
        const QRect Last = TabRect(TabCount() - 1);
        FStartTab = Saved;
        Show = Last.left() + Last.width() > width();
    }
    // Without scroll buttons every tab fits, so the scrolling is reset.
    if (!Show) FStartTab = 0;
    FScrollBtns->setVisible(Show);
    PlaceScrollButtons();
    update();
}

void TXPCustomPageControl::ScrollTabs(int Delta) { SetStartTab(FStartTab + Delta); }

void TXPCustomPageControl::SetStartTab(int Start) {
    if (FTabs.empty()) return;
    const int Last = TabCount() - 1;
    Start = std::clamp(Start, 0, Last);
    // Tabs must end before the scroll buttons when those show.
    const int Limit = FScrollBtns->isVisible() ? FScrollBtns->x() : width();
    const int Old = FStartTab;
    auto LastEnd = [this, Last] {
        const QRect R = TabRect(Last);
        return R.left() + R.width();
    };
    // An active tab to the left of the view becomes the first tab shown.
    if (FShowActiveTab && FTabIndex >= 0 && FTabIndex < FStartTab) {
        FStartTab = FTabIndex;
    } else {
        FStartTab = Start;
        while (FStartTab > 1 && LastEnd() <= Limit) --FStartTab;
        if (FShowActiveTab && FTabIndex >= 0) {
            // Then scrolls forward until the active tab ends before the limit or is the first tab
            // shown.
            while (FStartTab < FTabIndex) {
                const QRect R = TabRect(FTabIndex);
                if (R.left() + R.width() < Limit) break;
                ++FStartTab;
            }
        }
    }
    if (FStartTab != Old) update();
}

void TXPCustomPageControl::ScrollToActiveTab() {
    FShowActiveTab = true;
    // FShowActiveTab is on only for this call, so just this adjustment follows the active tab.
    SetStartTab(FStartTab);
    FShowActiveTab = false;
}

void TXPCustomPageControl::resizeEvent(QResizeEvent* Event) {
    TXPCustomTransparentControl::resizeEvent(Event);
    UpdateDisplayRect();
}

void TXPCustomPageControl::changeEvent(QEvent* Event) {
    TXPCustomTransparentControl::changeEvent(Event);
    // A font change alters tab sizes, so the tabs are measured again.
    if (Event->type() == QEvent::FontChange) UpdateDisplayRect();
    if (Event->type() == QEvent::EnabledChange) update();
}

void TXPCustomPageControl::mousePressEvent(QMouseEvent* Event) {
    // Only left presses while the tab row shows are handled; other presses are dropped.
    if (Event->button() != Qt::LeftButton || !FTabsVisible) return;
    const QPoint P = Event->position().toPoint();
    int Index = IndexOfTabAt(P.x(), P.y());
    const bool InRow = FTabsVisible &&
                       (FTabPosition == xtpTop ? P.y() < TabRowHeight() : P.y() >= height() - TabRowHeight());
    // A press on the leftmost pixel column inside the row selects the tab just before the first
    // one shown, or nothing when FStartTab is 0, because the index is then -1.
    if (P.x() == 0 && InRow) Index = FStartTab - 1;
    // A click asks OnChanging like every other switch.
    if (Index >= 0 && Index != FTabIndex && CanChange()) SetTabIndex(Index);
    // Takes focus only when the control accepts it.
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
}

void TXPCustomPageControl::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    const int Index = IndexOfTabAt(P.x(), P.y());
    // A change of the tab under the pointer repaints, to move the underline.
    if (Index != FHighlightedIndex) {
        FHighlightedIndex = Index;
        update();
    }
}

void TXPCustomPageControl::leaveEvent(QEvent* Event) {
    TXPCustomTransparentControl::leaveEvent(Event);
    if (FHighlightedIndex != -1) {
        FHighlightedIndex = -1;
        update();
    }
}

void TXPCustomPageControl::SetImages(const TXPImageList* Value) {
    if (FImages == Value) return;
    FImages = Value;
    ImagesChanged();
}

void TXPCustomPageControl::ImagesChanged() {
    UpdateDisplayRect();
    // After the tabs are measured again, the view scrolls so the active tab is in sight.
    ScrollToActiveTab();
    update();
}

bool TXPCustomPageControl::DialogKey(int& Key, TShiftState Shift) {
    // With the tab row hidden the owner switches the pages (the wizard with its own checks):
    // a key must not go round it.
    if (Key == VK_TAB && (Shift & ssCtrl) && FTabsVisible && isEnabled()) {
        QWidget* Focused = QApplication::focusWidget();
        // Acts only while focus is on the control or inside one of its pages; Shift reverses the
        // direction.
        if (Focused != nullptr && (Focused == this || isAncestorOf(Focused))) {
            SelectNextPage(!(Shift & ssShift));
            return true;
        }
    }
    return TXPCustomTransparentControl::DialogKey(Key, Shift);
}

bool TXPCustomPageControl::DialogChar(char16_t Char, TShiftState Shift) {
    if (FTabsVisible && isVisible() && isEnabled()) {
        // Compared against the lower-cased character. A tab whose page is disabled is skipped, and
        // the search goes on to the next matching tab.
        const char16_t Wanted = QChar(Char).toLower().unicode();
        for (int I = 0; I < TabCount(); ++I) {
            if (CaptionAccelerator(FTabs[static_cast<size_t>(I)].Caption) != Wanted) continue;
            if (!CanShowTab(FTabs[static_cast<size_t>(I)].Sheet->GetPageIndex())) continue;
            if (I != FTabIndex && CanChange()) SetTabIndex(I);
            // A matching tab consumes the key even when it is already current or OnChanging
            // refuses the switch.
            return true;
        }
    }
    return TXPCustomTransparentControl::DialogChar(Char, Shift);
}

void TXPCustomPageControl::keyPressEvent(QKeyEvent* Event) {
    // Left and Right step only while there is a tab in that direction; every other key is ignored
    // and so passes to the parent.
    if (FTabsVisible && Event->key() == Qt::Key_Left && FTabIndex > 0) {
        SelectNextPage(false);
    } else if (FTabsVisible && Event->key() == Qt::Key_Right && FTabIndex < TabCount() - 1) {
        SelectNextPage(true);
    } else {
        Event->ignore();
        return;
    }
    Event->accept();
}

void TXPCustomPageControl::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // With a single border, the display area is framed and filled in the set's colours; without
    // one, it is filled only when no page covers it.
    if (!GetTransparent() && FBorderStyle == bsSingle) {
        P.setPen(ToQColor(FColors.FFrameColor));
        P.setBrush(ToQColor(FColors.FColor));
        const QRect R = FDisplayRect.adjusted(-1, -1, 1, 1);
        GdiRectangle(P, R.left(), R.top(), R.left() + R.width(), R.top() + R.height());
    } else if (!GetTransparent() && FActivePage == nullptr) {
        P.fillRect(FDisplayRect, ToQColor(FColors.FColor));
    }
    if (!FTabsVisible || FTabs.empty()) return;
    P.setPen(ToQColor(FColors.FFrameColor));
    // The line along the tab row's inner edge; the tabs draw over it.
    const int Y = FTabPosition == xtpTop ? TabRowHeight() : height() - TabRowHeight() - 1;
    GdiLine(P, 0, Y, width(), Y);
    const int Active = FTabIndex;
    // Tabs right of the active one are painted from the far end inward, then tabs left of it from
    // the active one outward down to FStartTab, and the active tab last. Each tab therefore
    // overlaps its neighbour farther from the active tab. With no active tab, all tabs are painted
    // right to left.
    for (int I = TabCount() - 1; I > Active; --I) PaintTab(P, I, TabSheet(I), TabRect(I));
    for (int I = std::min(Active, TabCount()) - 1; I >= FStartTab; --I)
        PaintTab(P, I, TabSheet(I), TabRect(I));
    if (Active >= FStartTab && Active >= 0) PaintTab(P, Active, TabSheet(Active), TabRect(Active));
}

void TXPCustomPageControl::PaintTab(QPainter& P, int Index, TXPTabSheet* Sheet, const QRect& R) {
    if (R.isEmpty()) return;
    const bool Active = Index == FTabIndex;
    const TColor Fill = Active ? FColors.FActiveTabColor : FColors.FInactiveTabColor;
    const int L = R.left(), T = R.top(), Rt = R.left() + R.width(), B = R.top() + R.height();
    // C is half the height and is the horizontal run of each slanted side; Odd adds the extra
    // pixel of an odd height.
    const int H = R.height(), C = H / 2, Odd = H % 2;
    QPolygon Poly;
    // Slanted sides with a one-pixel bevel at each corner, left open at the edge toward the pages.
    if (FTabPosition == xtpTop)
        Poly << QPoint(L, B) << QPoint(L + C - 1, T + Odd) << QPoint(L + C + Odd, T)
             << QPoint(Rt - C - Odd, T) << QPoint(Rt - C, T + Odd) << QPoint(Rt - 1, B);
    else
        Poly << QPoint(L, T) << QPoint(L + C - 1, B - Odd - 1) << QPoint(L + C + Odd, B - 1)
             << QPoint(Rt - C - Odd, B - 1) << QPoint(Rt - C, B - Odd - 1) << QPoint(Rt - 1, T);
    P.save();
    P.setPen(ToQColor(FColors.FTabFrameColor));
    P.setBrush(ToQColor(Fill));
    P.drawPolygon(Poly);
    // The edge toward the pages is drawn over in the fill colour, which erases the frame line
    // along that edge.
    P.setPen(ToQColor(Fill));
    if (FTabPosition == xtpTop)
        GdiLine(P, L + 1, B, Rt - 1, B);
    else
        GdiLine(P, L + 1, T, Rt - 1, T);
    P.restore();
    // The content fits between the two slanted sides.
    PaintTabContent(P, Index, Sheet, QRect(QPoint(L + C + Odd, T), QPoint(Rt - C - Odd - 1, B - 1)));
}

void TXPCustomPageControl::PaintTabContent(QPainter& P, int Index, TXPTabSheet* Sheet, const QRect& Rect) {
    QRect R = Rect;
    // The image sits at the left, centred vertically; its width plus 2 is taken off the text rect
    // even when the image itself is null.
    if (FImages != nullptr && Sheet->GetImageIndex() >= 0) {
        const QImage Image = FImages->Image(Sheet->GetImageIndex());
        if (!Image.isNull())
            P.drawImage(QPoint(R.left(), R.top() + (R.height() - FImages->Height()) / 2), Image);
        R.setLeft(R.left() + FImages->Width() + 2);
    }
    QFont Font = font();
    // The tab under the pointer shows an underlined caption.
    if (Index == FHighlightedIndex) Font.setUnderline(true);
    const TColor Color = Index == FTabIndex ? FColors.FActiveTextColor : FColors.FInactiveTextColor;
    TXPDrawCaptionFlags Flags = 0;
    if (GetSmoothDraw()) Flags |= dcfSmoothText | dcfCustomUnderline;
    DrawXPCaption(P, R, Sheet->GetCaption(), Font, Color, taCenter, tlCenter, Flags, epNone, 100);
}

}  // namespace tessaly
