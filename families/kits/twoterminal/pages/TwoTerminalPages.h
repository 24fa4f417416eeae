// What the pages of the two-terminal families (chip, molded, MELF, precision wire-wound,
// electrolytic and flat-lead diode parts) add to the shared pages: the polarity or cathode buttons
// of a package page, and the footprint page whose heading tells the pad spacing. The other pages
// are the shared ones of CommonPages.h with each family's fields, texts and pictures.
#pragma once

#include <string>
#include <vector>

#include "families/common/pages/CommonPages.h"

namespace tessaly {

// The toe, heel and side pictures of terminations that wrap round the body's ends, and of flat
// leads; the land pattern of two lands with its X, Y and C.
inline constexpr std::array<const char*, 3> cTerminationFilletPictures = {
    "TWOTERMINAL_FILLETTOE_PNG", "TWOTERMINAL_FILLETHEEL_PNG", "TWOTERMINAL_FILLETSIDE_PNG"};
inline constexpr std::array<const char*, 3> cFlatLeadFilletPictures = {
    "FLATLEAD_FILLETTOE_PNG", "FLATLEAD_FILLETHEEL_PNG", "FLATLEAD_FILLETSIDE_PNG"};
inline constexpr const char* cTwoLandsPicture = "TWOTERMINAL_FOOTPRINTCALC_PNG";

// A radio button and the Polarity text it stands for ("" for "None", "1", "2").
struct TPolarityButton {
    TXPRadioButton* Button;
    const char* Value;
};

// A package page with polarity (or cathode) buttons over the footprint record's Polarity.
class TPolarityPackagePage : public TFamilyPage {
public:
    using TFamilyPage::TFamilyPage;

    // The buttons' click: the page is read (no warning box: a half-typed page stays as it is
    // until it is validated) and the preview redrawn.
    void RadioButtonClick();

protected:
    // A button of the group at (X, Y), its click bound to RadioButtonClick.
    TXPRadioButton* AddPolarityButton(const char* Name, const QString& Caption, bool Checked, int X, int Y);
    // Reading stores the value of the first checked button, in the order given (none checked:
    // Polarity keeps its text); writing checks the button of Polarity's text and leaves the group
    // as it is for any other text.
    void BindPolarity(std::vector<TPolarityButton> Buttons, std::string& Polarity);
};

// The land sizes (Pads) and the pad spacing C under a heading that tells the spacing with two
// decimals: "The footprint has 2 leads and a pad spacing of 1.50mm. ...". The heading follows C
// whenever the page is written and on Tab or Enter in an edit. Without Spacing shown in the
// heading (ShowSpacing false) it reads "The footprint has 2 leads. ..." and never changes.
class TTwoTerminalFootprintCalcPage : public TFootprintCalcPage {
public:
    TTwoTerminalFootprintCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Pads,
                                  TPageValue Spacing, bool ShowSpacing = true,
                                  std::vector<TPagePicture> Pictures = {FixedPicture(cTwoLandsPicture)});

protected:
    void ControlsWritten() override;

private:
    void UpdateHeading();

    TValueRef<long double> FSpacing;
    bool FShowSpacing;
};

}  // namespace tessaly
