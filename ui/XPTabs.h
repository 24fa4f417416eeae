// The page control: pages (tab sheets) of which one shows at a time, an optional row of trapezoid
// tabs with scroll buttons, its own colours and the page-switching events. The page list and the
// tab list are separate: every page is in Pages; a page whose tab shows also has an entry in Tabs.
// TabIndex indexes the tabs; PageIndex and ActivePageIndex index the pages.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "ui/ControlBase.h"
#include "ui/XPEdits2.h"
#include "ui/XPImages.h"

namespace tessaly {

class TXPCustomPageControl;
class TXPUpDown;

enum TXPTabPosition { xtpTop, xtpBottom };
using TTabChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;

class TXPPageCtrlColors {
public:
    explicit TXPPageCtrlColors(TXPCustomPageControl* Owner) : FPageCtrl(Owner) {}

    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);
    TColor GetFrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    TColor GetTabFrameColor() const { return FTabFrameColor; }
    void SetTabFrameColor(TColor Value);
    TColor GetActiveTabColor() const { return FActiveTabColor; }
    void SetActiveTabColor(TColor Value);
    TColor GetInactiveTabColor() const { return FInactiveTabColor; }
    void SetInactiveTabColor(TColor Value);
    TColor GetActiveTextColor() const { return FActiveTextColor; }
    void SetActiveTextColor(TColor Value);
    TColor GetInactiveTextColor() const { return FInactiveTextColor; }
    void SetInactiveTextColor(TColor Value);
    void Assign(const TXPPageCtrlColors& Source);

private:
    friend class TXPCustomPageControl;
    void Changed();
    TXPCustomPageControl* FPageCtrl;
    TColor FColor = clWindow;
    TColor FFrameColor = clBtnShadow;
    TColor FTabFrameColor = clWindowFrame;
    TColor FActiveTabColor = clWindow;
    TColor FInactiveTabColor = clBtnFace;
    TColor FActiveTextColor = clWindowText;
    TColor FInactiveTextColor = clWindowText;
};

class TXPTabSheet : public TXPCustomTransparentControl {
    Q_OBJECT

public:
    explicit TXPTabSheet(QWidget* Parent = nullptr);
    ~TXPTabSheet() override;

    TXPCustomPageControl* GetPageControl() const { return FPageControl; }
    // Moves the sheet to another control (or none); it is appended to that control's pages.
    void SetPageControl(TXPCustomPageControl* Value);
    // Position in the page list (-1 without a control); setting it moves the sheet and activates
    // the page at that tab position.
    int GetPageIndex() const;
    void SetPageIndex(int Value);
    // Position in the tab list, -1 when the tab does not show.
    int GetTabIndex() const;
    bool GetTabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    bool TabShowing() const { return FTabShowing; }
    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString& Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    virtual void DoShow() {
        if (OnShow) OnShow(this);
    }
    virtual void DoHide() {
        if (OnHide) OnHide(this);
    }
    void paintEvent(QPaintEvent* Event) override;

private:
    friend class TXPCustomPageControl;
    void UpdateTabShowing();

    TXPCustomPageControl* FPageControl = nullptr;
    int FImageIndex = -1;
    bool FTabVisible = true;
    bool FTabShowing = false;
    QString FCaption;
    QSize FTabSize;
};

class TXPCustomPageControl : public TXPCustomTransparentControl {
    Q_OBJECT

public:
    explicit TXPCustomPageControl(QWidget* Parent = nullptr);
    ~TXPCustomPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TXPTabSheet* Pages(int Index) const;
    TXPTabSheet* GetPage(int Index) const { return Pages(Index); }
    TXPTabSheet* GetActivePage() const { return FActivePage; }
    void SetActivePage(TXPTabSheet* Value);
    int GetActivePageIndex() const;
    void SetActivePageIndex(int Value);
    // Clamped: below 0 gives -1 (no page), beyond the last tab the last tab.
    int GetTabIndex() const { return FTabIndex; }
    void SetTabIndex(int Value);
    int TabCount() const { return static_cast<int>(FTabs.size()); }
    QString TabCaption(int Index) const { return FTabs.at(Index).Caption; }
    TXPTabSheet* TabSheet(int Index) const { return FTabs.at(Index).Sheet; }

    TXPTabSheet* FindNextPage(TXPTabSheet* Current, bool GoForward, bool CheckTabVisible) const;
    // Moves to the next (or previous) page whose tab shows, when OnChanging allows it.
    void SelectNextPage(bool GoForward);

    bool GetTabsVisible() const { return FTabsVisible; }
    void SetTabsVisible(bool Value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TXPTabPosition GetTabPosition() const { return FTabPosition; }
    void SetTabPosition(TXPTabPosition Value);
    TXPPageCtrlColors& Colors() { return FColors; }
    QRect DisplayRect() const { return FDisplayRect; }
    // Tab geometry; empty for a tab scrolled out before the first visible one.
    QRect TabRect(int Index) const;
    int IndexOfTabAt(int X, int Y) const;
    void ScrollTabs(int Delta);
    int StartTab() const { return FStartTab; }
    TXPUpDown* ScrollButtons() const { return FScrollBtns; }
    // Pictures of the tabs (a page's ImageIndex picks one). The list is not owned: set it back to
    // null before freeing it, and call ImagesChanged after changing its pictures.
    const TXPImageList* GetImages() const { return FImages; }
    void SetImages(const TXPImageList* Value);
    void ImagesChanged();

    // Ctrl+Tab and Ctrl+Shift+Tab while the focus is on the control or inside it, and the tabs'
    // accelerators. Both act only while the tab row shows, and ask OnChanging first.
    bool DialogKey(int& Key, TShiftState Shift) override;
    bool DialogChar(char16_t Char, TShiftState Shift) override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    void Loaded() override;
    // Re-lays the pages (and the tab row) after size or settings changes.
    void UpdateDisplayRect();

protected:
    virtual bool CanShowTab(int Index) const;
    virtual void UpdateActivePage();
    virtual void PaintTab(QPainter& P, int Index, TXPTabSheet* Sheet, const QRect& R);
    virtual void PaintTabContent(QPainter& P, int Index, TXPTabSheet* Sheet, const QRect& R);
    virtual bool CanChange();
    virtual void Change();

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void ColorChanged() override;

private:
    friend class TXPTabSheet;
    friend class TXPPageCtrlColors;
    struct TTab {
        QString Caption;
        TXPTabSheet* Sheet;
    };
    void InsertPage(TXPTabSheet* Page);
    void RemovePage(TXPTabSheet* Page);
    void ShowTab(TXPTabSheet* Page);
    void HideTab(TXPTabSheet* Page);
    void ChangeActivePage(TXPTabSheet* Page);
    int TabIndexOf(const TXPTabSheet* Page) const;
    void BeginTabsChange() { ++FLockTabsChangesCount; }
    void EndTabsChange();
    void SetStartTab(int Start);
    void ScrollToActiveTab();
    void PlacePages();
    void PlaceScrollButtons();
    int TabRowHeight() const { return FTabArea.height(); }

    std::vector<TXPTabSheet*> FPages;
    TXPTabSheet* FActivePage = nullptr;
    std::vector<TTab> FTabs;
    int FTabIndex = -1;
    QRect FDisplayRect;
    QSize FTabArea;
    TXPUpDown* FScrollBtns = nullptr;
    int FLockTabsChangesCount = 0;
    int FStartTab = 0;
    bool FShowActiveTab = false;
    int FHighlightedIndex = -1;
    TXPPageCtrlColors FColors{this};
    bool FTabsVisible = true;
    TBorderStyle FBorderStyle = bsSingle;
    TXPTabPosition FTabPosition = xtpTop;
    const TXPImageList* FImages = nullptr;
};

class TXPPageControl : public TXPCustomPageControl {
    Q_OBJECT

public:
    using TXPCustomPageControl::TXPCustomPageControl;
};

}  // namespace tessaly
