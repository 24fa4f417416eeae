// What the pages of the quad, flat-pack, J-lead, castellated and tab families (QFP, BQFP, CQFP, CFP,
// SOICJ, PLCCsq, LeadlessCC, DPAK, SOT89) share beyond CommonPages.h: the pin-1 location of a
// four-sided package page, the lead-count label and the page that keeps it, a typed count made to
// fit, a heel (or toe) spacing page with as many edits as the family has spacings, the three
// tolerances of the leads, a fillets page with five goals, the footprint dimensions page with its
// pad shape (and the one of a single pad size and spacing), and one edit standing for both
// directions of a square package.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "families/common/pages/CommonPages.h"

namespace tessaly {

// ---- Pin 1 ----

// The two pin-1 locations of a four-sided package, as the page's radio buttons name them and the
// footprint record's Pin1 codes them.
struct TPin1Choice {
    const char* SideCaption;
    const char* CentreCaption;
    const char* SideCode;
    const char* CentreCode;
};
inline constexpr TPin1Choice cPin1SideOfDOrCentreOfE = {"Side of D", "Center of E", "S2", "C1"};
inline constexpr TPin1Choice cPin1CornerOrCentreOfTop = {"Corner of Left Side", "Center of Top Side", "S",
                                                         "C"};

// A package page with the pin-1 location under "Pin 1 Location": reading the page sets Pin1 from
// the button that is checked (after the edits, before the chain; neither leaves it), writing it
// checks the button of Pin1's code, and a click sets Pin1 and redraws the preview without
// recalculating (the name follows at the next calculation).
class TPin1LocationPage : public TFamilyPage {
public:
    TPin1LocationPage(TFamilyGeneratorBase& AGenerator, std::string& Pin1, const TPin1Choice& Choice);
    void RadioButton_CenterOfEClick();

    TXPRadioButton* RadioButton_SideOfD = nullptr;
    TXPRadioButton* RadioButton_CenterOfE = nullptr;

protected:
    // The heading and the two buttons at (X, Y), the first one checked as the form has it.
    void AddPin1Location(int X, int Y);
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    void StorePin1();
    std::string& FPin1;
    TPin1Choice FChoice;
};

// ---- Lead counts ----

inline constexpr char cPin1HintSideE[] = ".  Check location of Pin 1 on side E.";
inline constexpr char cPin1HintTopSide[] = ".  Check location of Pin 1 on top side.";

// "This package has <Leads> leads", with Hint after it when the pin-1 location cannot be drawn as
// chosen.
QString LeadCountText(int32_t Leads, bool Pin1Valid = true, const char* Hint = "");
// Writes Count into the edit as a plain number.
void SetEditInteger(TXPEdit& Edit, int32_t Count);

// The count an edit holds brought down to a multiple of Multiple, at least Multiple, written back
// and into Count: a count the pattern can place. A page makes its count fit before it is read. A
// text that is no whole number is left as typed, for the page to refuse when it reads it.
void FitEditCount(TXPEdit& Edit, int32_t Multiple, int32_t& Count);

// One edit for both directions of a square package: it shows First and sets both.
TValueRef<long double> BothDirections(long double& First, long double& Second);

// A package page that tells its lead count below its edits (Label_Nm, LeadCountText), afresh
// whenever the page is read or written: Count adds up the page's count edits as typed; Pin1Valid
// (none: always) tells whether pin 1 can be drawn as chosen, Hint follows the count when it cannot.
class TLeadCountPage : public TFamilyPage {
public:
    TXPLabel* Label_Nm = nullptr;

protected:
    TLeadCountPage(TFamilyGeneratorBase& AGenerator, std::function<int32_t()> Count,
                   std::function<bool()> Pin1Valid = nullptr, const char* Hint = "");
    // The label at (X, Y), in the page's tab order where it is made.
    void AddLeadCountLabel(int X, int Y);
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override { UpdateLeadCountLabel(); }
    void UpdateLeadCountLabel();

private:
    std::function<int32_t()> FCount;
    std::function<bool()> FPin1Valid;
    const char* FHint;
};

// ---- Spacing ----

// The two explanations of a spacing page: between the heels of gull-wing leads, or the toes of J
// leads and terminals.
struct TSpacingTexts {
    const char* Minimum;
    const char* Maximum;
};
extern const TSpacingTexts cHeelSpacingTexts;
extern const TSpacingTexts cToeSpacingTexts;

// The heel (or toe) spacings, calculated or typed: one edit per row, under "Use calculated values".
class TSpacingPage : public TFamilyPage {
public:
    TSpacingPage(TFamilyGeneratorBase& AGenerator, const TSpacingTexts& Texts, std::vector<TPageValue> Rows,
                 std::vector<TPagePicture> Pictures = {});
    TXPEdit* Edit(const char* Name) const;

    TXPCheckBox* checkbox_HeelSpacing = nullptr;
    std::vector<TXPEdit*> Edits;
};

// ---- Tolerances ----

// The package tolerance page's rows of a leaded package: the overall width's tolerance (SpanName:
// "ecCD", "ecCDf", "ecCE"), the heels' inner distance's ("ecCS") and the lead width's ("ecCB").
std::vector<TPageValue> LeadTolerances(const char* SpanName, TValueRef<long double> Span,
                                       TValueRef<long double> Heels, TValueRef<long double> Width);

// ---- Fillets ----

// The toe, heel and side fillet pictures of a kind of lead.
using TFilletPictures = std::array<const char*, 3>;
inline constexpr TFilletPictures cJLeadFilletPictures = {"JLEAD_FILLETTOE_PNG", "JLEAD_FILLETHEEL_PNG",
                                                         "JLEAD_FILLETSIDE_PNG"};
inline constexpr TFilletPictures cCastellatedFilletPictures = {
    "CASTELLATED_FILLETTOE_PNG", "CASTELLATED_FILLETHEEL_PNG", "CASTELLATED_FILLETSIDE_PNG"};

// The shared fillets page with the pictures of another kind of lead than the gull wing.
class TLeadFilletsPage : public TFilletsPage {
public:
    TLeadFilletsPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> SideGoal,
                     const TFilletPictures& Pictures);
};

// The fillets page of a family with more goals than toe, heel and side (a tab beside its leads):
// the goals in two rows, the three pictures under them, "Use default values" and the density
// level. The level list is stored by its change, which loads the level's goals.
class TGoalsFilletsPage : public TFamilyPage {
public:
    TGoalsFilletsPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Goals,
                      std::vector<TPagePicture> Pictures);
    void cbDensityLevelChange();
    TXPEdit* Edit(const char* Name) const;

    TXPCheckBox* checkbox_Fillets = nullptr;
    TXPComboBox* cbDensityLevel = nullptr;
    std::vector<TXPEdit*> Edits;

protected:
    void ControlsWritten() override;

private:
    TFamilyGeneratorBase& FGen;
};

// ---- Footprint dimensions ----

// One edit of the footprint dimensions page: under "Pad Dimensions", or "Pad Spacing"; a second
// kind of pad's sizes stand beside the first's.
struct TLandValue {
    const char* Name;
    const char* Label;
    TValueRef<long double> Value;
    bool Spacing = false;
    bool Beside = false;
};

// What the heading of the footprint dimensions page counts and how it prints the pitch: "The
// footprint has <Count> <Noun> and a pitch (P) of <Pitch>mm. You can modify ...".
struct TLandHeading {
    const char* Noun;  // "leads", "pads"
    int Decimals;      // of the pitch
    std::function<int32_t()> Count;
    std::function<long double()> Pitch;
};

// The land dimensions, calculated or typed, the heading, the pad shape (for the families that offer
// one) and the warning when the pads were trimmed to keep them off the body (for those that trim).
// The edits are read in the order given; the pictures are chosen afresh whenever the page is
// written.
class TLandPatternPage : public TFamilyPage {
public:
    TLandPatternPage(TFamilyGeneratorBase& AGenerator, std::vector<TLandValue> Values, TLandHeading Heading,
                     bool PadShape, std::function<bool()> PadsTrimmed, std::vector<TPagePicture> Pictures);
    void rbRoundedPadClick();
    TXPEdit* Edit(const char* Name) const;
    // The label of an edit, by the edit's name.
    TXPLabel* EditLabel(const char* Name) const;
    // Captions an edit anew: its label and the name the page's messages give its value.
    void RecaptionEdit(const char* Name, const QString& Caption);

    TXPLabel* Label_Heading = nullptr;
    TXPLabel* Label_Warning = nullptr;
    TXPCheckBox* checkbox_Footprint = nullptr;
    TXPRadioButton* rbRoundedPad = nullptr;
    TXPRadioButton* rbRectangularPad = nullptr;
    std::vector<TXPEdit*> Edits;
    std::vector<TXPLabel*> Labels;

protected:
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    TFamilyGeneratorBase& FGen;
    TLandHeading FHeading;
    std::function<bool()> FPadsTrimmed;
};

// The footprint dimensions of a pattern with one pad size and one pad spacing, X, Y and C
// ("ecFootprint_X", "ecFootprint_Y", "ecFootprint_C"), with the pad shape: the heading counts the
// package's Nref as Noun and gives the pitch with Decimals; the trim warning shows for a footprint
// record that keeps OverlongPadsTrimmed.
template <class TGenerator>
class TPadSpacingLandPage : public TLandPatternPage {
public:
    TPadSpacingLandPage(TGenerator& AGenerator, const char* Noun, int Decimals, const char* Picture)
        : TLandPatternPage(AGenerator,
                           {{"ecFootprint_X", "X", AGenerator.FootprintDef()->Xmax},
                            {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref},
                            {"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref, true}},
                           {Noun, Decimals, [&AGenerator] { return AGenerator.PackageDef()->Nref; },
                            [&AGenerator] { return AGenerator.PackageDef()->Pitch; }},
                           true, PadsTrimmed(AGenerator), {FixedPicture(Picture)}) {}

private:
    static std::function<bool()> PadsTrimmed(TGenerator& AGenerator) {
        if constexpr (requires { AGenerator.FootprintDef()->OverlongPadsTrimmed; })
            return [&AGenerator] { return AGenerator.FootprintDef()->OverlongPadsTrimmed; };
        else
            return nullptr;
    }
};

// ---- Helpers for a page made of a shared one ----

// The page's own controls of class T, in the order they were made.
template <class T>
std::vector<T*> ChildrenOf(const QWidget* Page) {
    const QList<T*> Found = Page->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly);
    return std::vector<T*>(Found.begin(), Found.end());
}

// The label on Page whose caption is Caption; null when there is none.
TXPLabel* LabelWithCaption(const QWidget* Page, const QString& Caption);
// The picture boxes of Page in the order they were made.
std::vector<TXPGroupBox*> PictureBoxes(const QWidget* Page);

}  // namespace tessaly
