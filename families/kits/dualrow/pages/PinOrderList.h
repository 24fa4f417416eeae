// The pin-order list of the small-outline transistor pages: one row per drawing position of a
// lead, with the pad designator of that lead. A designator is moved to another position with the up
// and down buttons, never typed, and the page then validates.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QFrame;

namespace tessaly {

class TFamilyPage;
class TXPButton;
class TXPLabel;
class TXPTreeList;

class TPinOrderList {
public:
    // The heading and its line at (X, Y), the list under them, the buttons at its right.
    TPinOrderList(TFamilyPage* Page, const QString& Heading, int X, int Y, int Rows, const QString& UpHint,
                  const QString& DownHint);

    // Clears the list and adds one row per position: its name and the decimal text of its number.
    void SetState_PinOrder(const std::vector<QString>& Locations, std::span<const int32_t> Numbers);
    // The designators in row order; raises std::invalid_argument for one that is no whole number.
    std::vector<int32_t> GetState_PinOrder() const;
    // Focuses the first row (from the top) whose designator is "1".
    void FocusPinOne();

    // Exchanges the designators of two rows; the position names stay.
    void SwapPadDesignators(int Index1, int Index2);
    // The focused row's designator one row up (down), the focus with it, then OnMoved; nothing
    // from the first (last) row or without a focused row.
    void MovePadDesignatorUp();
    void MovePadDesignatorDown();

    // The heading, its line, the list and the buttons.
    void SetVisible(bool Value);
    bool IsVisible() const;

    // A designator moved: the page validates.
    std::function<void()> OnChanged;

    TXPLabel* Label = nullptr;
    QFrame* Bevel = nullptr;
    TXPTreeList* TreeList_PinOrder = nullptr;
    TXPButton* BitBtn_Up = nullptr;
    TXPButton* BitBtn_Down = nullptr;

    static constexpr int Column_PinLetter = 0;
    static constexpr int Column_PadDesignator = 1;

private:
    void Move(int Delta);
};

}  // namespace tessaly
