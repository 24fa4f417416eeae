// Layout, scrolling and painting of the list box: item height, visible rows, one column or several,
// the embedded bars, hit tests, items, check boxes, the empty area and the border.
#include <qdrawutil.h>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/CommonUtils.h"
#include "ui/WinXPButtonsResources.h"
#include "ui/XPGraphics.h"
#include "ui/XPLists.h"

namespace tessaly {

namespace {

constexpr TColor kListFrameColor = 0xB99D7F;

// True for every style under which a horizontal bar can appear, the automatic ones included
// whether or not the bar is shown now; GetItemWidth uses it so a single-column item may be wider
// than the view.
bool ShowsHorz(TXPScrollStyle S) {
    return S == pssHorizontal || S == pssBoth || S == pssAuto || S == pssAutoHorizontal;
}

}  // namespace

// The filler panels never take keyboard focus, so a click on them leaves focus with the list box.
TXPNonScaledControl::TXPNonScaledControl(QWidget* Parent) : TXPCustomControl(Parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TXPNonScaledControl::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.fillRect(rect(), ToQColor(clXPBtnFace));
}

// ---------------------------------------------------------------------------------------------
// Measures

int TCustomXPListBox::GetCheckBoxWidth() const { return FUseCheckBoxes ? GetCheckBoxSize().width() + 2 : 0; }

// Used for the check-box strip and the empty area; a disabled list gets the button-highlight
// colour instead of the window colour.
TColor TCustomXPListBox::GetBackgroundColor() const { return isEnabled() ? clXPWindow : clXPBtnHighlight; }

// Only look mode 2 asks the style for the indicator size; other modes, or a style that reports a
// zero or negative size, get 13 × 13.
QSize TCustomXPListBox::GetCheckBoxSize() const {
    if (XPLookMode() == 2) {
        QStyleOptionButton O;
        O.initFrom(this);
        const int W = style()->pixelMetric(QStyle::PM_IndicatorWidth, &O, this);
        const int H = style()->pixelMetric(QStyle::PM_IndicatorHeight, &O, this);
        if (W > 0 && H > 0) return QSize(W, H);
    }
    return QSize(13, 13);
}

// Text width in the current font; UpdateItemsAreaWidth takes the widest of these for a
// single-column list.
int TCustomXPListBox::MeasureItemWidth(int Index) const {
    return QFontMetrics(font()).horizontalAdvance(FItems.Strings(Index));
}

int TCustomXPListBox::GetFontHeight() const { return QFontMetrics(font()).height(); }

// No border unless bsSingle. Look mode 0 draws a sunken panel with qDrawWinPanel, which is two
// pixels deep; other modes draw a one-pixel rectangle.
int TCustomXPListBox::BorderWidth() const {
    if (FBorderStyle != bsSingle) return 0;
    return XPLookMode() == 0 ? 2 : 1;
}

// The margins shrink contentsRect, which GetItemsArea returns by default, so the embedded bars are
// realigned and the visible size is recomputed after them.
void TCustomXPListBox::UpdateBorder() {
    const int B = BorderWidth();
    setContentsMargins(B, B, B, B);
    AlignControls(this);
    UpdateVisibleSize();
    update();
}

// Owner-drawn lists start from FItemHeight. Standard lists without check boxes start at 1, so the
// font height decides. With check boxes the start is the check box height plus 3, or the XP check
// box size in look mode 0. MeasureItemHeight may then change it, and standard lists are raised to
// the font height. Example: a 13-pixel box gives 16; with a 16-pixel font the result stays 16. The
// final floor of 1 keeps the divisions by FUsedItemHeight defined.
void TCustomXPListBox::UpdateItemHeight() {
    int H;
    if (FStyle == lbOwnerDrawFixed) {
        H = FItemHeight;
    } else if (!FUseCheckBoxes) {
        H = 1;
    } else if (XPLookMode() != 0) {
        H = GetCheckBoxSize().height() + 3;
    } else {
        int W = 0;
        GetXPCheckBoxSize(W, H);
    }
    MeasureItemHeight(H);
    if (FStyle == lbStandard) H = std::max(H, GetFontHeight());
    FUsedItemHeight = std::max(1, H);
    UpdateVisibleCount();
}

// Rows counts whole rows only, at least 1. In multi-column mode FColumnCount holds rows per
// column. Example: visible height 100 and item height 16 give 6 rows; with FColumns 3,
// VisibleCount is 18.
void TCustomXPListBox::UpdateVisibleCount() {
    const int Rows = std::max(1, FVisibleAreaSize.height() / FUsedItemHeight);
    if (FColumns > 0) {
        FColumnCount = Rows;
        FVisibleCount = FColumns * Rows;
    } else {
        FColumnCount = 0;
        FVisibleCount = Rows;
    }
    UpdateVertScrollBar();
}

// The visible area is the item area less the vertical bar and the bottom panel when they are
// shown. Only a height change alters rows, so the visible count is recomputed just then.
void TCustomXPListBox::UpdateVisibleSize() {
    const QRect A = GetItemsArea();
    int W = A.width(), H = A.height();
    if (!FVertScrollBar->isHidden()) W -= FVertScrollBar->width();
    if (!FBottomPanel->isHidden()) H -= FBottomPanel->height();
    const QSize New(std::max(0, W), std::max(0, H));
    if (New == FVisibleAreaSize) return;
    const bool HeightChanged = New.height() != FVisibleAreaSize.height();
    FVisibleAreaSize = New;
    if (HeightChanged) UpdateVisibleCount();
}

// Multi-column splits the visible width evenly; 200 pixels over 3 columns gives 66, and 2 pixels
// stay unused. A single column that can scroll sideways is widened to the whole text width, so the
// selection fills the scrollable line.
int TCustomXPListBox::GetItemWidth() const {
    const int Visible = FVisibleAreaSize.width();
    if (FColumns > 0) return Visible / FColumns;
    if (ShowsHorz(FScrollBars)) return std::max(Visible, FItemsAreaWidth);
    return Visible;
}

// Coordinates are relative to the item area. Example with 6 rows, top 0 and index 14: column 14 /
// 6 = 2, row 14 % 6 = 2, giving (2 × width, 32) for 16-pixel rows. A single column shifts left by
// the horizontal delta.
QPoint TCustomXPListBox::GetItemOrigin(int Index) const {
    if (FColumns > 0) {
        const int Rows = std::max(1, FColumnCount);
        return QPoint(((Index - FTopIndex) / Rows) * GetItemWidth(),
                      ((Index - FTopIndex) % Rows) * FUsedItemHeight);
    }
    return QPoint(-FHorzDelta, (Index - FTopIndex) * FUsedItemHeight);
}

// Rounds Count up to whole columns: 13 items in 6 rows need 3. An empty list gives −1 / 6 + 1 = 1.
int TCustomXPListBox::GetColumnsNeeded() const { return (Count() - 1) / std::max(1, FColumnCount) + 1; }

// P is relative to the item area. A point above gives FTopIndex − 1, and a multi-column point
// below the rows gives one past the last visible index. Callers can therefore get indexes outside
// 0 .. Count − 1.
int TCustomXPListBox::GetItemAtPos(QPoint P, bool AllowOutside) const {
    const int H = FUsedItemHeight;
    if (FColumns > 0) {
        if (P.y() < 0) return FTopIndex - 1;
        if (AllowOutside || P.y() < FColumnCount * H)
            return (P.x() / std::max(1, GetItemWidth())) * FColumnCount + P.y() / H + FTopIndex;
        return FColumnCount * FColumns + FTopIndex;
    }
    if (AllowOutside) return P.y() / H + FTopIndex;
    if (P.y() < 0) return FTopIndex - 1;
    // The + 1 counts the partly visible bottom row. Example: 6 visible rows, top 0 and 20 items
    // allow y below 112; with 3 items, y 50 is past 48 and gives −1.
    if (P.y() >= std::min(FVisibleCount + 1, Count() - FTopIndex) * H) return -1;
    return P.y() / H + FTopIndex;
}

// In multi-column mode, x modulo the item width hits the check strip of any column. A single
// column subtracts the horizontal delta because the box scrolls with the text.
bool TCustomXPListBox::IsPointOnCheckBox(QPoint P) const {
    if (!FUseCheckBoxes) return false;
    if (FColumns > 0) return (P.x() % std::max(1, GetItemWidth())) < GetCheckBoxWidth();
    return P.x() < GetCheckBoxWidth() - FHorzDelta;
}

// P is in widget coordinates, like the children's geometry; the bottom panel covers the horizontal
// bar's row.
bool TCustomXPListBox::IsPointOnScrollBar(QPoint P) const {
    return (!FVertScrollBar->isHidden() && FVertScrollBar->geometry().contains(P)) ||
           (!FBottomPanel->isHidden() && FBottomPanel->geometry().contains(P));
}

// ---------------------------------------------------------------------------------------------
// Scroll bars

void TCustomXPListBox::UpdateItemsAreaWidth() {
    // Multi-column: one item's width. Single column: the widest non-empty text, plus the 4-pixel
    // text inset, plus the check-box strip.
    if (FColumns > 0) {
        FItemsAreaWidth = GetItemWidth();
    } else {
        int W = 0;
        for (int I = 0; I < Count(); ++I) {
            if (!FItems.Item(I).Text.isEmpty()) W = std::max(W, MeasureItemWidth(I));
        }
        FItemsAreaWidth = W + 4 + (FUseCheckBoxes ? GetCheckBoxWidth() : 0);
    }
    UpdateHorzScrollBarVisible();
    UpdateHorzScrollBar();
}

// The vertical bar appears only in single-column mode, and in the automatic styles only when items
// outnumber visible rows. The bottom panel is realigned before the control because its layout
// follows the bar, then the visible size is recomputed.
void TCustomXPListBox::UpdateVertScrollBarVisible() {
    const bool Show =
        FColumns == 0 &&
        (FScrollBars == pssVertical || FScrollBars == pssBoth ||
         ((FScrollBars == pssAuto || FScrollBars == pssAutoVertical) && Count() > FVisibleCount));
    FCorner->setHidden(!Show);
    if (Show == !FVertScrollBar->isHidden()) return;
    FVertScrollBar->setHidden(!Show);
    AlignControls(FBottomPanel);
    AlignControls(this);
    UpdateVisibleSize();
}

void TCustomXPListBox::UpdateHorzScrollBarVisible() {
    bool Show = FScrollBars == pssHorizontal || FScrollBars == pssBoth;
    if (FScrollBars == pssAuto || FScrollBars == pssAutoHorizontal)
        Show = FColumns > 0 ? FColumns < GetColumnsNeeded() : FVisibleAreaSize.width() < FItemsAreaWidth;
    if (Show == !FHorzScrollBar->isHidden()) return;
    FHorzScrollBar->setHidden(!Show);
    FBottomPanel->setHidden(!Show);
    // Without a bar to scroll back, a leftover offset would keep the items shifted.
    if (!Show) SetHorzDelta(0);
    AlignControls(this);
    UpdateVisibleSize();
}

// The bar's position is the top index, ranging 0 .. Count − 1, and an empty list keeps page size
// 0. Example: 50 items and 10 visible rows give page 10 and large change 9, so a page step keeps
// one row in view.
void TCustomXPListBox::UpdateVertScrollBar() {
    if (FColumns > 0) return;
    FVertScrollBar->SetPageSize(0);
    if (Count() == 0) return;
    FVertScrollBar->SetParams(FTopIndex, 0, Count() - 1);
    FVertScrollBar->SetPageSize(std::min(FVisibleCount, Count() - 1));
    FVertScrollBar->SetLargeChange(FVertScrollBar->GetPageSize() - 1);
}

// Single column: the position is the pixel offset over 0 .. width − 1. Multi-column: the position
// is the column of the top index. Example: 13 items, 6 rows, 2 columns and top 6 give position 1,
// range 0 .. 2, page 2, large change 1.
void TCustomXPListBox::UpdateHorzScrollBar() {
    FHorzScrollBar->SetPageSize(0);
    if (FItemsAreaWidth == 0) return;
    if (FColumns == 0) {
        FHorzScrollBar->SetParams(FHorzDelta, 0, FItemsAreaWidth - 1);
        FHorzScrollBar->SetPageSize(std::min(FVisibleAreaSize.width(), FItemsAreaWidth - 1));
        return;
    }
    if (Count() == 0) return;
    FHorzScrollBar->SetParams(FTopIndex / std::max(1, FColumnCount), 0, GetColumnsNeeded() - 1);
    FHorzScrollBar->SetPageSize(std::min(FColumns, Count() - 1));
    FHorzScrollBar->SetLargeChange(FHorzScrollBar->GetPageSize() - 1);
}

void TCustomXPListBox::UpdateScrollBars() {
    UpdateItemsAreaWidth();
    UpdateVertScrollBarVisible();
    UpdateVertScrollBar();
    // Showing or hiding the vertical bar changes the visible size, so multi-column mode refreshes
    // the horizontal bar afterwards.
    if (FColumns > 0) {
        UpdateHorzScrollBarVisible();
        UpdateHorzScrollBar();
    }
}

void TCustomXPListBox::UpdateScrollPos() {
    if (FColumns > 0)
        FHorzScrollBar->SetPosition(FTopIndex / std::max(1, FColumnCount));
    else
        FVertScrollBar->SetPosition(FTopIndex);
}

// Multi-column mode has no pixel offset. Single column clamps to 0 .. text width − visible width:
// 300 against 200 allows 0 .. 100. Narrower text makes the bound negative, which gives 0.
void TCustomXPListBox::SetHorzDelta(int Value) {
    if (FColumns > 0)
        Value = 0;
    else
        Value = std::max(0, std::min(Value, FItemsAreaWidth - FVisibleAreaSize.width()));
    if (Value == FHorzDelta) return;
    FHorzDelta = Value;
    if (FColumns == 0) FHorzScrollBar->SetPosition(FHorzDelta);
    InvalidateItems();
}

// The visible size comes first because the item height update recomputes rows from it; the bars
// follow both.
void TCustomXPListBox::resizeEvent(QResizeEvent* Event) {
    TXPCustomControl::resizeEvent(Event);
    UpdateVisibleSize();
    UpdateItemHeight();
    UpdateScrollBars();
}

// ---------------------------------------------------------------------------------------------
// Invalidation

void TCustomXPListBox::InvalidateItem(int Index) {
    // Out-of-range indexes, such as −1 for no current item, are ignored.
    if (!FItems.InRange(Index)) return;
    update(ItemRect(Index));
}

void TCustomXPListBox::InvalidateCheckBox(int Index) {
    if (!FItems.InRange(Index)) return;
    update(
        QRect(GetItemOrigin(Index) + GetItemsArea().topLeft(), QSize(GetCheckBoxWidth(), FUsedItemHeight)));
}

// Repaints from Index's origin across one visible area; InvalidateItems starts at the top index
// and so covers the whole view.
void TCustomXPListBox::InvalidateFrom(int Index) {
    update(QRect(GetItemOrigin(Index) + GetItemsArea().topLeft(), FVisibleAreaSize));
}

// ---------------------------------------------------------------------------------------------
// Painting

bool TCustomXPListBox::PaintBorder(QPainter& P) {
    // Returns true only when it drew the one-pixel rectangle; look mode 0 draws a panel and
    // returns false.
    if (FBorderStyle != bsSingle) return false;
    if (XPLookMode() == 0) {
        qDrawWinPanel(&P, rect(), palette(), true);
        return false;
    }
    QColor Frame = ToQColor(kListFrameColor);
    if (XPLookMode() == 2) Frame = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid);
    if (!isEnabled()) Frame = ToQColor(clXPBtnShadow);
    P.setPen(Frame);
    P.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the one-pixel pen inside the widget, within the border width.
    P.drawRect(rect().adjusted(0, 0, -1, -1));
    return true;
}

// After the clip and the translation, item origins relative to the item area can be drawn
// directly.
void TCustomXPListBox::paintEvent(QPaintEvent*) {
    QPainter P(this);
    PaintBorder(P);
    const QRect Area(GetItemsArea().topLeft(), FVisibleAreaSize);
    P.save();
    P.setClipRect(Area);
    P.translate(Area.topLeft());
    PaintEmptyArea(P);
    const int Last = FTopIndex + std::min(FVisibleCount, Count() - FTopIndex);
    // Runs one past the visible count to paint the partly shown bottom row. Example: top 0, 6
    // visible rows and 20 items paint 0 .. 6. A shorter list reaches Count, which PaintItem skips.
    for (int I = FTopIndex; I <= Last; ++I) PaintItem(P, I);
    P.restore();
}

void TCustomXPListBox::PaintEmptyArea(QPainter& P) {
    const int H = FUsedItemHeight;
    const int N = std::min(FColumns > 0 ? FColumnCount : FVisibleCount, Count() - FTopIndex);
    const QColor Back = ToQColor(GetBackgroundColor());
    // A single column fills below the rows only when the list ends within the view. Multi-column
    // mode always fills below the first column's rows, then below the last item and right of its
    // column.
    if (FColumns > 0 || FTopIndex + N >= Count())
        P.fillRect(QRect(0, N * H, FVisibleAreaSize.width(), FVisibleAreaSize.height() - N * H), Back);
    if (FColumns > 0 && Count() > 0) {
        const int LastItem = std::min(Count() - 1, FColumns * FColumnCount + FTopIndex - 1);
        const QPoint O = GetItemOrigin(LastItem);
        const int W = GetItemWidth();
        P.fillRect(QRect(O.x(), O.y() + H, W, FVisibleAreaSize.height() - O.y() - H), Back);
        P.fillRect(QRect(O.x() + W, 0, FVisibleAreaSize.width() - O.x() - W, FVisibleAreaSize.height()),
                   Back);
    }
    // With focus and no current item, a focus rectangle marks the first row.
    if (hasFocus() && FItemIndex < 0) PaintItem(P, -1);
}

void TCustomXPListBox::PaintItem(QPainter& P, int Index) {
    if (FItems.InRange(Index)) {
        // Multi-column lists are always drawn by DrawItem; only single-column owner-drawn lists go
        // to OnDrawItem.
        if (FColumns > 0 || FStyle == lbStandard)
            DrawItem(P, Index);
        else
            DoDrawItem(P, Index);
    } else if (Index < 0 && FTopIndex == 0) {
        const int Left = GetCheckBoxWidth();
        GdiFocusRect(P, QRect(Left, 0, GetItemWidth() - Left, FUsedItemHeight));
    }
}

void TCustomXPListBox::PaintCheckBox(QPainter& P, int Index) {
    if (!FUseCheckBoxes || !FItems.InRange(Index)) return;
    // An owner-drawn single-column list has the handler redraw the whole item, check box included.
    if (FColumns > 0 || FStyle == lbStandard)
        DrawCheckBox(P, Index);
    else
        DoDrawItem(P, Index);
}

void TCustomXPListBox::DrawItem(QPainter& P, int Index) {
    PaintCheckBox(P, Index);
    const QPoint O = GetItemOrigin(Index);
    const int CheckW = GetCheckBoxWidth();
    // The text cell starts right of the check-box strip.
    QRect R(O.x() + CheckW, O.y(), GetItemWidth() - CheckW, FUsedItemHeight);
    const bool Selected = GetSelected(Index);
    TColor Back, Text;
    if (!isEnabled()) {
        Back = Selected ? clXPBtnShadow : clXPBtnHighlight;
        Text = Selected ? clXPBtnHighlight : clXPBtnShadow;
    } else {
        Back = Selected ? clXPHighlight : clXPWindow;
        Text = Selected ? clXPHighlightText : FromQColor(palette().color(QPalette::WindowText));
    }
    P.fillRect(R, ToQColor(Back));
    if (Index >= Count()) return;
    QRect T = FColumns > 0 ? R.adjusted(2, 0, -2, 0) : R.adjusted(2, 0, 0, 0);
    P.save();
    P.setPen(ToQColor(Text));
    DrawItemText(P, Index, T);
    P.restore();
    QRect F = R;
    // Keeps the rectangle's right edge inside the view, so all four sides show when a wide item
    // overflows.
    F.setWidth(std::min(F.width(), FVisibleAreaSize.width() - F.left()));
    if (hasFocus() && Index == FItemIndex) GdiFocusRect(P, F);
}

void TCustomXPListBox::DrawItemText(QPainter& P, int Index, const QRect& Rect) {
    // Passes the pen colour that DrawItem set.
    DrawXPCaption(P, Rect, FItems.Strings(Index), font(), FromQColor(P.pen().color()), taLeftJustify,
                  tlCenter, dcfNoPrefix, epNone, 100);
}

void TCustomXPListBox::DoDrawItem(QPainter& P, int Index) {
    if (!OnDrawItem) return;
    TOwnerDrawState State = 0;
    if (GetSelected(Index)) State |= odSelected;
    if (!isEnabled()) State |= odDisabled;
    if (GetChecked(Index)) State |= odChecked;
    if (Index == FItemIndex) State |= odFocused;
    if (Index == FHotIndex) State |= odHotLight;
    const QPoint O = GetItemOrigin(Index);
    // The rectangle spans the full item width, check-box strip included.
    OnDrawItem(this, P, Index, QRect(O.x(), O.y(), GetItemWidth(), FUsedItemHeight), State);
}

void TCustomXPListBox::DrawCheckBox(QPainter& P, int Index) {
    const QPoint O = GetItemOrigin(Index);
    // The strip is filled first so the box is drawn on the list background.
    const QRect Cell(O.x(), O.y(), GetCheckBoxWidth(), FUsedItemHeight);
    P.fillRect(Cell, ToQColor(GetBackgroundColor()));
    if (Index >= Count()) return;
    const int Mode = XPLookMode();
    const QSize S = Mode == 0 ? QSize(13, 13) : GetCheckBoxSize();
    const QRect Box(Cell.left() + (Mode == 1 ? 0 : 1), Cell.top() + (Cell.height() - S.height()) / 2,
                    S.width(), S.height());
    const TCheckBoxState St = GetState(Index);
    // State 0 is normal, 1 hot, 2 pressed, 3 disabled; Kind adds 4 for checked and 8 for grayed.
    const int State = !isEnabled() ? 3 : (Index == FPressedIndex ? 2 : (Index == FHotIndex ? 1 : 0));
    const int Kind = St == cbChecked ? 4 : (St == cbGrayed ? 8 : 0);
    if (Mode == 1) {
        const QImage& Skin = GetXPCheckBoxImage();
        if (!Skin.isNull() && Skin.height() >= 13 * (State + Kind + 1)) {
            // The skin is a column of 13-pixel tiles: a checked hot box uses tile 5, at y = 65. A
            // skin too short for the tile falls back to the style.
            P.drawImage(Box.topLeft(), Skin, QRect(0, 13 * (State + Kind), 13, 13));
            return;
        }
    }
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.rect = Box;
    // initFrom may set focus and hover, which are cleared here so only this item's own state sets
    // them.
    Option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (State == 3 || St == cbGrayed) Option.state &= ~QStyle::State_Enabled;
    if (State == 1) Option.state |= QStyle::State_MouseOver;
    if (State == 2) Option.state |= QStyle::State_Sunken;
    Option.state |=
        St == cbUnchecked ? QStyle::State_Off : (St == cbChecked ? QStyle::State_On : QStyle::State_NoChange);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Option, &P, this);
}

}  // namespace tessaly
