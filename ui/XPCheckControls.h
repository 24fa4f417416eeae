// Check boxes and radio buttons. They share the button control's mouse, space-key and focus
// behaviour. Setting State or Checked from code fires OnClick once (never while loading, never for
// an unchanged value); a radio button that becomes checked unchecks the buttons of its group (same
// parent, same GroupIndex) silently first.
#pragma once

#include <QImage>

#include "ui/WinXPButtons.h"

namespace tessaly {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TXPCheckControl : public TWinXPCustomButtonControl {
    Q_OBJECT

public:
    explicit TXPCheckControl(QWidget* Parent = nullptr);

    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool Value) = 0;
    // The next state a click gives.
    virtual void Toggle() = 0;

    // taRightJustify: the text stands right of the box; taLeftJustify: the box at the right edge.
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool GetDrawFocusRect() const { return FDrawFocusRect; }
    void SetDrawFocusRect(bool Value);
    // Square state frames stacked vertically, for the custom look.
    const QImage& GetCheckImage() const { return FCheckImage; }
    void SetCheckImage(const QImage& Value);

    bool DialogChar(char16_t Char, TShiftState Shift) override;
    // The box size of the current look.
    QSize GetCheckSize();

protected:
    virtual int GetThemePart() const = 0;
    virtual int GetFirstThemeState() const = 0;
    virtual const QImage& GetSkinImage() const = 0;
    virtual void DrawCheckText(QPainter& P, TColor TextColor);
    void ButtonClicked() override { Toggle(); }
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void FontChanged();

    TCheckBoxState FSavedState = cbUnchecked;

private:
    void DrawCheckBox(QPainter& P);

    TAlignment FAlignment = taRightJustify;
    bool FDrawFocusRect = true;
    QImage FCheckImage;
};

class TXPCheckBox : public TXPCheckControl {
    Q_OBJECT

public:
    explicit TXPCheckBox(QWidget* Parent = nullptr) : TXPCheckControl(Parent) {}

    bool GetAllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TCheckBoxState GetState() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool GetChecked() const override { return FState == cbChecked; }
    void SetChecked(bool Value) override { SetState(Value ? cbChecked : cbUnchecked); }
    void Toggle() override;
    void Click() override;

    bool IsModified() override { return FState != FSavedState; }
    void SaveState() override { FSavedState = FState; }

protected:
    int GetButtonState(bool Enabled, bool Pressed, bool Hot) override;
    int GetThemePart() const override { return 3; }
    int GetFirstThemeState() const override { return 16; }
    const QImage& GetSkinImage() const override;

private:
    bool FAllowGrayed = false;
    TCheckBoxState FState = cbUnchecked;
    bool FInClick = false;
    bool FDisableToggle = false;
};

class TXPRadioButton : public TXPCheckControl {
    Q_OBJECT

public:
    explicit TXPRadioButton(QWidget* Parent = nullptr);

    bool GetChecked() const override { return FChecked; }
    void SetChecked(bool Value) override;
    int GetGroupIndex() const { return FGroupIndex; }
    // A change after loading unchecks the button.
    void SetGroupIndex(int Value);
    void Toggle() override { SetChecked(true); }
    // Clicks come through Checked.
    void Click() override {}

    bool IsModified() override { return FSavedState != (FChecked ? cbChecked : cbUnchecked); }
    void SaveState() override { FSavedState = FChecked ? cbChecked : cbUnchecked; }
    void Loaded() override;
    void DoEnter() override;

protected:
    void DoClick() override;
    int GetButtonState(bool Enabled, bool Pressed, bool Hot) override;
    int GetThemePart() const override { return 2; }
    int GetFirstThemeState() const override { return 8; }
    const QImage& GetSkinImage() const override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void UncheckGroup();

    bool FChecked = false;
    int FGroupIndex = 0;
};

}  // namespace tessaly
