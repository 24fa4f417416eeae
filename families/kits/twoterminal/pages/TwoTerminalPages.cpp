/*
 * Implements the polarity button group of a package page and the heading of the two-terminal
 * footprint page. Buttons made by AddPolarityButton call RadioButtonClick, which reads the
 * controls back into the records and then redraws the preview. BindPolarity ties each button to
 * one shared Polarity string through BindCheck getter and setter pairs that name Polarity as their
 * dependency. The footprint page gives its base a fixed lead count of 2, and it rebuilds its
 * heading after every write of the controls.
 */
#include "families/kits/twoterminal/pages/TwoTerminalPages.h"

#include <algorithm>

#include "core/base/NumberText.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

// ---- Polarity buttons ----

void TPolarityPackagePage::RadioButtonClick() {
    // Reading comes first so that the preview shows the button that was just clicked.
    GetState_Controls();
    DrawModel();
}

TXPRadioButton* TPolarityPackagePage::AddPolarityButton(const char* Name, const QString& Caption,
                                                        bool Checked, int X, int Y) {
    return AddRadioButton(Name, Caption, Checked, X, Y, [this] { RadioButtonClick(); });
}

void TPolarityPackagePage::BindPolarity(std::vector<TPolarityButton> Buttons, std::string& Polarity) {
    // Buttons is copied into the lambda, so each binding can still test it after BindPolarity
    // returns. Polarity is captured by reference and must outlive the page. For example, with
    // buttons "", "1" and "2" and Polarity "3", Known is false and every button keeps its own
    // checked state.
    const auto Known = [Buttons, &Polarity] {
        return std::any_of(Buttons.begin(), Buttons.end(),
                           [&Polarity](const TPolarityButton& B) { return Polarity == B.Value; });
    };
    for (const TPolarityButton& B : Buttons) {
        BindCheck(B.Button,
                  {[B, Known, &Polarity] { return Known() ? Polarity == B.Value : B.Button->GetChecked(); },
                   [B, &Polarity](const bool& Checked) {
                       // An unchecked button never writes, so unchecking a button never clears
                       // Polarity.
                       if (Checked) Polarity = B.Value;
                   },
                   {&Polarity}});
    }
}

// ---- Footprint dimensions ----

TTwoTerminalFootprintCalcPage::TTwoTerminalFootprintCalcPage(TFamilyGeneratorBase& AGenerator,
                                                             std::vector<TPageValue> Pads, TPageValue Spacing,
                                                             bool ShowSpacing,
                                                             std::vector<TPagePicture> Pictures)
    : TFootprintCalcPage(
          AGenerator, std::move(Pads), {Spacing}, [] { return 2; }, [] { return 0.0L; }, [] { return false; },
          std::move(Pictures)),
      FSpacing(Spacing.Value),
      FShowSpacing(ShowSpacing) {
    if (!FShowSpacing) return;
    // Tab and Enter validate the page and then show the spacing as it now is.
    for (TXPEdit* Edit : Edits)
        Edit->OnKeyUp = [this](QObject* Sender, int& Key, TShiftState Shift) {
            // Key is taken before EditKeyUp runs, because EditKeyUp gets it by reference and may
            // change it.
            const bool Commit = Key == VK_TAB || Key == VK_RETURN;
            EditKeyUp(Sender, Key, Shift);
            if (Commit) UpdateHeading();
        };
}

void TTwoTerminalFootprintCalcPage::ControlsWritten() {
    // The base writes the controls first, and the heading then reads the spacing through FSpacing.
    TFootprintCalcPage::ControlsWritten();
    UpdateHeading();
}

void TTwoTerminalFootprintCalcPage::UpdateHeading() {
    // For example, a spacing of 1.5 gives "a pad spacing of 1.50mm".
    const std::string Leads = FShowSpacing ? "The footprint has 2 leads and a pad spacing of " +
                                                 FormatFixed(FSpacing.Get(), 2) + "mm"
                                           : std::string("The footprint has 2 leads");
    Label_Heading->SetCaption(
        QString::fromStdString(Leads + ". You can modify here the calculated dimensions of the footprint."));
}

}  // namespace tessaly
