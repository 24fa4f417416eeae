/*
 * Builds a headed, ruled two-column list with Up and Down buttons on a family page, where each row
 * pairs a fixed drawing position with a pad designator. SetState_PinOrder fills the rows, the
 * buttons only exchange designators between neighbouring rows and then call OnChanged, and
 * GetState_PinOrder reads the designators back as numbers in row order.
 */
#include "families/kits/dualrow/pages/PinOrderList.h"

#include <QFrame>
#include <stdexcept>

#include "core/base/NumberText.h"
#include "families/common/pages/PageKit.h"
#include "ui/XPButton.h"
#include "ui/XPLabels.h"
#include "ui/XPTreeList.h"

namespace tessaly {

TPinOrderList::TPinOrderList(TFamilyPage* Page, const QString& Heading, int X, int Y, int Rows,
                             const QString& UpHint, const QString& DownHint) {
    // All widgets are parented to the page, which as their Qt parent owns them; this class never
    // deletes them.
    Label = new TXPLabel(Page);
    Label->SetCaption(Heading);
    Label->move(X, Y);
    Bevel = new QFrame(Page);
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(X, Y + 16, 330, 2);

    TreeList_PinOrder = new TXPTreeList(Page);
    TreeList_PinOrder->setObjectName("TreeList_PinOrder");
    TreeList_PinOrder->SetShowRoot(false);
    TreeList_PinOrder->SetShowLines(false);
    // Nothing is typed in place: the designators only move, so that they stay the package's pin
    // numbers, each once.
    TreeList_PinOrder->SetOptions(aoRowSelect | aoHideFocusRect | aoAutoWidth);
    TreeList_PinOrder->CreateColumn("Drawing Pin Location", 150)->SetReadOnly(true);
    TreeList_PinOrder->CreateColumn("Pad Designator", 120)->SetReadOnly(true);
    // The height is the header plus Rows rows and a margin of 6, so the list is sized for exactly
    // Rows rows.
    TreeList_PinOrder->setGeometry(
        X, Y + 26, 290, TreeList_PinOrder->HeaderHeight() + Rows * TreeList_PinOrder->RowHeight() + 6);
    TreeList_PinOrder->OnCustomDrawCell = [this](QObject*, TTreeListCellDraw& Cell) {
        // The position column is painted in the header colour so it reads as a fixed label. The
        // focused row is painted white on blue by hand.
        if (Cell.Column == Column_PinLetter) {
            Cell.Color = TreeList_PinOrder->GetHeaderColor();
            Cell.FontColor = clBlack;
        } else if (Cell.Node == TreeList_PinOrder->GetFocusedNode()) {
            Cell.Color = clBlue;
            Cell.FontColor = clWhite;
        } else {
            Cell.Color = clWhite;
            Cell.FontColor = clBlack;
        }
    };
    BitBtn_Up = new TXPButton(Page);
    BitBtn_Up->setObjectName("BitBtn_Up");
    BitBtn_Up->SetCaption("Up");
    BitBtn_Up->setToolTip(UpHint);
    BitBtn_Up->setGeometry(X + 298, Y + 26, 56, 23);
    BitBtn_Up->OnClick = [this](QObject*) { MovePadDesignatorUp(); };
    BitBtn_Down = new TXPButton(Page);
    BitBtn_Down->setObjectName("BitBtn_Down");
    BitBtn_Down->SetCaption("Down");
    BitBtn_Down->setToolTip(DownHint);
    BitBtn_Down->setGeometry(X + 298, Y + 53, 56, 23);
    BitBtn_Down->OnClick = [this](QObject*) { MovePadDesignatorDown(); };
}

void TPinOrderList::SetState_PinOrder(const std::vector<QString>& Locations,
                                      std::span<const int32_t> Numbers) {
    // BeginUpdate and EndUpdate bracket the rebuild. Rows stop at the shorter input, so three
    // names with five numbers give three rows.
    TreeList_PinOrder->BeginUpdate();
    TreeList_PinOrder->ClearNodes();
    for (size_t I = 0; I < Locations.size() && I < Numbers.size(); ++I) {
        TTreeListNode* Node = TreeList_PinOrder->Add();
        Node->SetStrings(Column_PinLetter, Locations[I]);
        Node->SetStrings(Column_PadDesignator, QString::number(Numbers[I]));
    }
    TreeList_PinOrder->EndUpdate();
}

std::vector<int32_t> TPinOrderList::GetState_PinOrder() const {
    std::vector<int32_t> Numbers;
    for (int I = 0; I < TreeList_PinOrder->Count(); ++I) {
        const std::string Text = TreeList_PinOrder->Items(I)->Strings(Column_PadDesignator).toStdString();
        const std::optional<int32_t> Value = WholeNumberOf(Text);
        // The first row that is no whole number ends the read with an exception, and no partial
        // vector is returned.
        if (!Value) throw NotAWholeNumber(Text);
        Numbers.push_back(*Value);
    }
    return Numbers;
}

void TPinOrderList::FocusPinOne() {
    for (int I = 0; I < TreeList_PinOrder->Count(); ++I)
        if (TreeList_PinOrder->Items(I)->Strings(Column_PadDesignator) == "1") {
            TreeList_PinOrder->SetFocusedNode(TreeList_PinOrder->Items(I));
            return;
        }
}

void TPinOrderList::SwapPadDesignators(int Index1, int Index2) {
    TTreeListNode* A = TreeList_PinOrder->Items(Index1);
    TTreeListNode* B = TreeList_PinOrder->Items(Index2);
    // If either row has no node, nothing is swapped.
    if (A == nullptr || B == nullptr) return;
    const QString Text = A->Strings(Column_PadDesignator);
    A->SetStrings(Column_PadDesignator, B->Strings(Column_PadDesignator));
    B->SetStrings(Column_PadDesignator, Text);
}

void TPinOrderList::Move(int Delta) {
    TTreeListNode* Focused = TreeList_PinOrder->GetFocusedNode();
    if (Focused == nullptr) return;
    const int K = Focused->Index();
    // A move past either end does nothing and fires no OnChanged: from row 0, Delta -1 gives -1
    // and returns.
    if (K + Delta < 0 || K + Delta >= TreeList_PinOrder->Count()) return;
    SwapPadDesignators(K, K + Delta);
    // The focus follows the moved designator, so repeated clicks keep moving the same one.
    TreeList_PinOrder->SetFocusedNode(TreeList_PinOrder->Items(K + Delta));
    if (OnChanged) OnChanged();
}

void TPinOrderList::MovePadDesignatorUp() { Move(-1); }

void TPinOrderList::MovePadDesignatorDown() { Move(1); }

void TPinOrderList::SetVisible(bool Value) {
    // The five widgets are shown and hidden together.
    for (QWidget* W :
         std::initializer_list<QWidget*>{Label, Bevel, TreeList_PinOrder, BitBtn_Up, BitBtn_Down})
        W->setVisible(Value);
}

// Only the list's own hidden flag is read, so this reports the last SetVisible even while the page
// itself is not shown.
bool TPinOrderList::IsVisible() const { return !TreeList_PinOrder->isHidden(); }

}  // namespace tessaly
