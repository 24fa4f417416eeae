// A container that draws a frame with an optional caption set into its top edge.
#pragma once

#include "ui/ControlBase.h"

namespace tessaly {

enum TXPGroupBoxOption { xgbIgnoreThemeFont = 1 };
using TXPGroupBoxOptions = unsigned;

class TXPCustomGroupBox : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPCustomGroupBox(QWidget* Parent = nullptr);

    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TXPGroupBoxOptions GetOptions() const { return FOptions; }
    void SetOptions(TXPGroupBoxOptions Value);

    // The caption cell (8, 0, 8 + text width, text height); empty without a caption.
    QRect CaptionRect() const;
    bool DialogChar(char16_t Char, TShiftState Shift) override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void UpdateClientMargins();

    QString FCaption;
    TXPGroupBoxOptions FOptions = 0;
};

class TXPGroupBox : public TXPCustomGroupBox {
    Q_OBJECT

public:
    using TXPCustomGroupBox::TXPCustomGroupBox;
};

}  // namespace tessaly
