// What the wizard pages of the no-lead families (QFN, PQFN, QFN-2ROW, SON, PSON, DFN) share beyond
// the common pages: builders that keep a value's labels (the DFN pages show and hide them with the
// package type), the solder fillet page with no-lead pictures, the one-goal page of the pull-back
// families (the periphery), the heel spacing page with the family's own spans and texts, and the
// footprint page with the family's lands, heading, pad shape and warning.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "families/common/pages/CommonPages.h"

namespace tessaly {

inline constexpr const char* cUseCalculatedValuesCaption = "Use calculated values";

// An edit with the label the page shows and hides with it.
struct TLabelledEdit {
    TXPLabel* Label = nullptr;
    TXPEdit* Edit = nullptr;
    void SetVisible(bool Visible) const;
};

// A range: its title, then "Minimum" and "Maximum" edits side by side under it.
struct TLabelledRange {
    TXPLabel* Title = nullptr;
    TLabelledEdit Min, Max;
    void SetVisible(bool Visible) const;
};

// The pair of lead values that is a family's own on its pin page (the lead height, or the pull-back
// of the pull-back families): its title, edits and fields, read right after the lead length or
// after the thermal pad, as the family's pages say.
struct TLeadValuePair {
    const char* Title;
    const char* MinName;
    const char* MaxName;
    TValueRef<long double> Min, Max;
    bool AfterLeadLength;
};

class TNoLeadPage : public TFamilyPage {
public:
    using TFamilyPage::TFamilyPage;

    // As the kit's page; on a page that lets refused values pass, only a value that does not parse,
    // or a count or a pair of the page that the checks refuse, makes it false.
    bool GetState_Controls() override;

protected:
    // The package outline is typed before the pages whose values must fit it (the thermal pad, the
    // leads): a body made smaller than the thermal pad stored from an earlier package would keep
    // the user on the outline page for ever. On such a page a refused calculation blanks the
    // preview and leaves its messages, and the user may move on to mend the values; Finish still
    // writes no footprint while they are refused. A count refused, or a pair of this page turned
    // round, is mended here: no later page shows it.
    void LetRefusedValuesPass() { FRefusedValuesPass = true; }

    TLabelledEdit AddLabelledEdit(const char* Name, const QString& Label, int X, int Y, bool Enabled = true,
                                  int LabelWidth = 200);
    TLabelledRange AddLabelledRange(const char* MinName, const char* MaxName, const QString& Title, int X,
                                    int Y);
    // The explanatory texts, one word-wrapped label each, from (X, Y) down; answers the y below them.
    int AddTexts(const std::vector<QString>& Texts, int X, int Y, int Width, int Height = 48);

private:
    bool FRefusedValuesPass = false;
};

// The three goals of the no-lead terminals (QFN, QFN-2ROW, SON): the common fillet page with
// pictures of a terminal under the body edge.
class TNoLeadFilletsPage : public TFilletsPage {
public:
    explicit TNoLeadFilletsPage(TFamilyGeneratorBase& AGenerator);
};

// What the one-goal fillet page of a pull-back family says and shows.
struct TPeripheryPageTexts {
    std::vector<QString> Explanation;  // over the controls, one paragraph each
    const char* BoxCaption;            // "Use default values"
    const char* LevelLabel;            // "Board density Level"
    TPagePicture Front, Side;
};

// The texts and pictures of PQFN's and PSON's periphery page, whose first paragraph ends with
// GoalSentence.
TPeripheryPageTexts PullbackPeripheryTexts(const char* GoalSentence);

// The pull-back families' fillet page (PQFN, PSON; DFN's page of its name): the density level and
// the one goal, the periphery. The level list is stored by its change, which loads the level's goal
// while the box is ticked; the page reads the periphery edit, and the level list too when the family
// gives LevelRead (what else the level's choice sets, DFN's density letter).
class TPeripheryFilletsPage : public TNoLeadPage {
public:
    TPeripheryFilletsPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> Periphery,
                          const TPeripheryPageTexts& Texts, std::function<void()> LevelRead = {});
    void cbDensityLevelChange();

    TXPCheckBox* checkbox_Fillets = nullptr;
    TXPComboBox* cbDensityLevel = nullptr;
    TXPEdit* ecPeriphery = nullptr;

protected:
    void ControlsWritten() override;

private:
    TFamilyGeneratorBase& FGen;
};

// The heel spacing page: the family's spans (one edit each, under Section when given) and its
// explanation, with "Use calculated values" over them.
class TNoLeadHeelSpacingPage : public TNoLeadPage {
public:
    TNoLeadHeelSpacingPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Spans,
                           const std::vector<QString>& Texts, std::vector<TPagePicture> Pictures,
                           const char* Section = nullptr);
    TXPEdit* Edit(const char* Name) const;

    TXPCheckBox* checkbox_HeelSpacing = nullptr;
    std::vector<TXPEdit*> Edits;
};

// The footprint page: the heading, "Use calculated footprint values" over the lands (pad sizes,
// then pad spacing), the pad shape when the family offers one, and a warning label that shows
// while Warning() says something.
class TNoLeadFootprintCalcPage : public TNoLeadPage {
public:
    TNoLeadFootprintCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Pads,
                             std::vector<TPageValue> Spacing, bool PadShape,
                             std::vector<TPagePicture> Pictures);
    const TLabelledEdit& Land(const char* Name) const;
    TXPEdit* Edit(const char* Name) const { return Land(Name).Edit; }

    TXPLabel* Label_Heading = nullptr;
    TXPLabel* Label_Warning = nullptr;
    TXPCheckBox* checkbox_Footprint = nullptr;
    TXPRadioButton* rbRoundedPad = nullptr;
    TXPRadioButton* rbRectangularPad = nullptr;
    std::vector<TLabelledEdit> Lands;

protected:
    virtual QString Heading() const = 0;
    virtual QString Warning() const { return {}; }
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    void StorePadShape();
    TFamilyGeneratorBase& FGen;
};

}  // namespace tessaly
