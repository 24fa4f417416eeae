// Painting of the tree list: border, header, rows with their tree part, pictures, check boxes,
// grid lines and focus, and the picture of chosen rows.
#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/TreeList.h"
#include "ui/WinXPButtonsResources.h"
#include "ui/XPGraphics.h"
#include "ui/XPScrolls.h"

namespace tessaly {

// With bsNone nothing is drawn. The standard look draws a sunken two-pixel panel, and the other
// looks draw a one-pixel frame: button shadow for the flat look, window frame otherwise.
void TCustomTreeList::PaintBorder(QPainter& P) {
    if (FBorderStyle == bsNone) return;
    if (FLookAndFeel == lfStandard) {
        qDrawWinPanel(&P, rect(), palette(), true, nullptr);
        return;
    }
    GdiFrameRect(P, rect(), ToQColor(FLookAndFeel == lfFlat ? clBtnShadow : clWindowFrame));
}

// Left is the horizontal scroll offset. X starts at Area.left() - Left, so columns scrolled out of
// view still advance X but are skipped. XPLookMode() 2 draws each section through the widget
// style; any other mode fills it and draws a Windows-style button with a hand-drawn sort triangle.
void TCustomTreeList::PaintHeader(QPainter& P, const QRect& Area, int Left,
                                  const std::vector<TTreeListColumn*>& Columns) {
    if (Area.height() <= 0) return;
    P.save();
    P.setClipRect(Area);
    P.fillRect(Area, ToQColor(FHeaderColor));
    int X = Area.left() - Left;
    const int Mode = XPLookMode();
    for (TTreeListColumn* C : Columns) {
        const QRect R(X, Area.top(), C->DisplayWidth(), Area.height());
        X += C->DisplayWidth();
        if (R.right() < Area.left() || R.left() > Area.right()) continue;
        if (Mode == 2) {
            QStyleOptionHeader O;
            O.initFrom(this);
            O.rect = R;
            O.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            O.state |= QStyle::State_Raised;
            // soUp is passed as Qt's SortDown and soDown as SortUp. The arrow primitive then gets
            // a 12-pixel strip, inset 2 pixels from the right edge.
            O.sortIndicator = C->GetSorted() == soUp     ? QStyleOptionHeader::SortDown
                              : C->GetSorted() == soDown ? QStyleOptionHeader::SortUp
                                                         : QStyleOptionHeader::None;
            style()->drawControl(QStyle::CE_HeaderSection, &O, &P, this);
            if (O.sortIndicator != QStyleOptionHeader::None) {
                O.rect = QRect(R.right() - 14, R.top(), 12, R.height());
                style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &O, &P, this);
            }
        } else {
            P.fillRect(R, ToQColor(FHeaderColor));
            qDrawWinButton(&P, R, palette(), false, nullptr);
            if (C->GetSorted() != soNone) {
                // A small triangle at the right: up for ascending, down for descending.
                const int Cx = R.right() - 8, Cy = R.center().y();
                QPolygon T;
                if (C->GetSorted() == soUp)
                    T << QPoint(Cx - 3, Cy + 2) << QPoint(Cx + 3, Cy + 2) << QPoint(Cx, Cy - 2);
                else
                    T << QPoint(Cx - 3, Cy - 2) << QPoint(Cx + 3, Cy - 2) << QPoint(Cx, Cy + 2);
                P.setPen(ToQColor(clBtnShadow));
                P.setBrush(ToQColor(clBtnShadow));
                P.drawPolygon(T);
            }
        }
        // The caption is inset 4 pixels on each side, and 14 more on the right when a sort arrow
        // takes that space.
        const int Arrow = C->GetSorted() != soNone ? 14 : 0;
        DrawXPCaption(P, R.adjusted(4, 0, -4 - Arrow, 0), C->Caption, font(),
                      isEnabled() ? clBtnText : clGrayText, C->Alignment, tlCenter, dcfNoPrefix,
                      epEndEllipsis, 100);
    }
    P.restore();
}

// Without a selection, or while rendering a picture, the cell keeps the window colour with normal
// or grayed text. A selected cell is highlighted while the list has focus or is editing; otherwise
// it gets the button-face colour with normal text.
void TCustomTreeList::PrepareCellDraw(TTreeListCellDraw& Cell) {
    Cell.Color = GetColor();
    Cell.FontColor = isEnabled() ? clWindowText : clGrayText;
    if (FDrawingPicture || !Cell.Selected) return;
    if (hasFocus() || Editing()) {
        Cell.Color = clHighlight;
        Cell.FontColor = clHighlightText;
    } else {
        Cell.Color = clBtnFace;
        Cell.FontColor = clWindowText;
    }
}

// Fills a cell record with its defaults and lets OnCustomDrawCell change it; setting Done skips
// all default painting. The tree part is drawn only in the first visible column, and never while
// rendering a picture.
void TCustomTreeList::PaintCell(QPainter& P, TTreeListNode* Node, TTreeListColumn* Column, const QRect& Rect,
                                bool Selections) {
    TTreeListCellDraw Cell;
    Cell.Canvas = &P;
    Cell.Rect = Rect;
    Cell.Node = Node;
    Cell.Column = Column->Index();
    Cell.Selected = Node->GetSelected();
    Cell.Focused = Node == FFocusedNode && Column->Index() == FFocusedColumn;
    Cell.Text = CellDisplayText(Node, Column->Index());
    Cell.Font = font();
    Cell.Alignment = Column->Alignment;
    PrepareCellDraw(Cell);
    if (OnCustomDrawCell) OnCustomDrawCell(this, Cell);
    if (Cell.Done) return;
    QRect R = Rect;
    if (Column->VisibleIndex() == 0 && !FDrawingPicture) {
        // The tree part: indent, expand button and picture, on the window colour.
        const int Levels = Node->Level() + (FShowRoot ? 1 : 0);
        const int Indent = Levels * IndentWidth();
        QRect Tree(R.left(), R.top(), std::min(Indent, R.width()), R.height());
        P.fillRect(Tree, ToQColor(GetColor()));
        const int Mid = R.top() + R.height() / 2;
        if (FShowLines && Levels > 0) {
            P.setPen(QPen(ToQColor(FTreeLineColor), 1, Qt::DotLine));
            // The dotted line sits in the middle of the last indent step (left + 40 in the
            // example) and runs to the bottom when the next visible node is at the same or a
            // deeper level; otherwise it stops at mid-height. The stub then reaches the text area
            // at left + 48.
            const int X = R.left() + (Levels - 1) * IndentWidth() + IndentWidth() / 2;
            GdiLine(P, X, R.top(), X,
                    GetNextVisible(Node) != nullptr && GetNextVisible(Node)->Level() >= Node->Level()
                        ? R.top() + R.height()
                        : Mid);
            GdiLine(P, X, Mid, X + IndentWidth() / 2, Mid);
        }
        if (Node->HasChildren() && FShowRoot) {
            // With FShowRoot this is the same X as the tree line, so the 9x9 box (X-4 to X+4) is
            // centred on it. The minus is always drawn; the vertical stroke is added only for
            // collapsed nodes, making a plus.
            const int X = R.left() + Node->Level() * IndentWidth() + IndentWidth() / 2;
            const QRect Box(X - 4, Mid - 4, 9, 9);
            P.fillRect(Box, ToQColor(clWindow));
            P.setPen(ToQColor(clBtnShadow));
            GdiFrameRect(P, Box, ToQColor(clBtnShadow));
            P.setPen(ToQColor(clWindowText));
            GdiLine(P, X - 2, Mid, X + 3, Mid);
            if (!Node->GetExpanded()) GdiLine(P, X, Mid - 2, X, Mid + 3);
        }
        R.setLeft(R.left() + Indent);
        if (FImages != nullptr && Node->GetImageIndex() >= 0) {
            // The picture slot is the image width plus a 1-pixel margin on each side, with the
            // image centred vertically. Text starts after the slot.
            const QRect Image(R.left(), R.top(), FImages->Width() + 2, R.height());
            P.fillRect(Image, ToQColor(GetColor()));
            const QImage Picture = FImages->Image(Node->GetImageIndex());
            if (!Picture.isNull())
                P.drawImage(QPoint(Image.left() + 1, R.top() + (R.height() - FImages->Height()) / 2),
                            Picture);
            R.setLeft(Image.left() + Image.width());
        }
    }
    P.fillRect(R, ToQColor(Cell.Color));
    if (Column->Kind == ckCheck) {
        // A check column compares the cell text with ValueChecked, ignoring case.
        const bool Checked = Cell.Text.compare(Column->ValueChecked, Qt::CaseInsensitive) == 0;
        const QRect Box(R.left() + (R.width() - 13) / 2, R.top() + (R.height() - 13) / 2, 13, 13);
        const QImage& Skin = GetXPCheckBoxImage();
        const int State = isEnabled() ? 0 : 3;
        // The skin is a vertical strip of 13x13 tiles, and the row index is (Checked ? 4 : 0) +
        // State. Checked and disabled gives row 7 at y 91, which needs a height of at least 104.
        // If the strip is too short, or the look is not 1, the style's check box is drawn instead.
        if (XPLookMode() == 1 && !Skin.isNull() && Skin.height() >= 13 * ((Checked ? 4 : 0) + State + 1)) {
            P.drawImage(Box.topLeft(), Skin, QRect(0, 13 * ((Checked ? 4 : 0) + State), 13, 13));
        } else {
            QStyleOptionButton O;
            O.initFrom(this);
            O.rect = Box;
            O.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            O.state |= Checked ? QStyle::State_On : QStyle::State_Off;
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &O, &P, this);
        }
    } else {
        QFont F = Cell.Font;
        DrawXPCaption(P, R.adjusted(2, 0, -2, 0), Cell.Text, F, Cell.FontColor, Cell.Alignment, tlCenter,
                      dcfNoPrefix, epEndEllipsis, 100);
    }
    // The focus rectangle for one cell is drawn only when row selection is off; PaintGrid draws
    // the row-wide one instead.
    if (Selections && Cell.Focused && hasFocus() && !HasOption(aoHideFocusRect) && !Editing() &&
        !HasOption(aoRowSelect))
        GdiFocusRect(P, R);
}

void TCustomTreeList::PaintGrid(QPainter& P, const std::vector<TTreeListNode*>& Rows, int Top, int Left,
                                bool Selections) {
    const std::vector<TTreeListColumn*> Columns = LayoutColumns();
    const int RH = RowHeight();
    // With no clipping set, as in RenderRows, the bounding rect is null, and every cell is
    // painted.
    const QRect Clip = P.clipBoundingRect().toAlignedRect();
    int Y = Top;
    for (TTreeListNode* Node : Rows) {
        int X = -Left;
        for (TTreeListColumn* C : Columns) {
            const QRect Cell(X, Y, C->DisplayWidth(), RH);
            X += C->DisplayWidth();
            if (!Clip.isNull() && !Cell.intersects(Clip)) continue;
            PaintCell(P, Node, C, Cell, Selections);
            if (FShowGrid) {
                P.setPen(ToQColor(FGridLineColor));
                // Grid lines go on each cell's bottom and right edges, after the cell, so the cell
                // fill does not cover them.
                GdiLine(P, Cell.left(), Cell.bottom(), Cell.right() + 1, Cell.bottom());
                GdiLine(P, Cell.right(), Cell.top(), Cell.right(), Cell.bottom() + 1);
            }
        }
        // After the column loop, X equals the total column width minus Left, so this rectangle
        // spans all columns from the scrolled-out left edge.
        if (Selections && HasOption(aoRowSelect) && Node == FFocusedNode && hasFocus() &&
            !HasOption(aoHideFocusRect))
            GdiFocusRect(P, QRect(-Left, Y, X + Left, RH));
        Y += RH;
    }
}

void TCustomTreeList::paintEvent(QPaintEvent*) {
    QPainter P(this);
    PaintBorder(P);
    const QRect Cells = CellsRect();
    PaintHeader(P, HeaderRect(), FLeftCoord, LayoutColumns());
    P.save();
    P.setClipRect(Cells);
    if (PaintsEmptyArea()) P.fillRect(Cells, ToQColor(GetColor()));
    std::vector<TTreeListNode*> Rows = VisibleNodes();
    // FTopIndex is clamped to the row count. For example, 10 rows with top index 8 and
    // VisibleRowCount() 5 gives First 8 and Shown min(2, 6) = 2. A top index of 12 gives First 10
    // and an empty Part, and std::max keeps a negative Shown from forming a reversed range.
    const int First = std::min(FTopIndex, static_cast<int>(Rows.size()));
    const int Shown = std::min(static_cast<int>(Rows.size()) - First, VisibleRowCount() + 1);
    std::vector<TTreeListNode*> Part(Rows.begin() + First, Rows.begin() + First + std::max(0, Shown));
    // After the translate, PaintGrid works from (0, 0) of the cell area, and the clip is reset to
    // match the new origin.
    P.translate(Cells.topLeft());
    P.setClipRect(QRect(QPoint(0, 0), Cells.size()));
    PaintGrid(P, Part, 0, FLeftCoord, true);
    P.restore();
    PaintOverlay(P);
}

// Draws the header and the given rows into a new image as wide as all columns. FDrawingPicture is
// set through a const_cast for the duration, so cells keep unselected colours and no tree part is
// drawn; Selections false suppresses focus rectangles. Each size is at least 1, because a
// zero-sized QImage is null.
QImage TCustomTreeList::RenderRows(const std::vector<TTreeListNode*>& Rows) const {
    auto* Self = const_cast<TCustomTreeList*>(this);
    const std::vector<TTreeListColumn*> Columns = LayoutColumns();
    int W = 0;
    for (TTreeListColumn* C : Columns) W += C->DisplayWidth();
    const int H = HeaderHeight() + RowHeight() * static_cast<int>(Rows.size());
    QImage Image(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    Image.fill(ToQColor(GetColor()));
    QPainter P(&Image);
    Self->FDrawingPicture = true;
    Self->PaintHeader(P, QRect(0, 0, W, HeaderHeight()), 0, Columns);
    P.translate(0, HeaderHeight());
    Self->PaintGrid(P, Rows, 0, 0, false);
    Self->FDrawingPicture = false;
    return Image;
}

}  // namespace tessaly
