// The pages of the small outline no-lead families, which SON and its pull-back sibling PSON share:
// the package outline, the pin page (with the family's own lead pair), the component tolerances, the
// footprint page and the paste windows of the thermal pad. Each family names a class per page after
// itself and gives its pictures; the pages SON recalculates before drawing are
// TRecalculatingPage<...>.
#pragma once

#include "families/kits/nolead/DualNoLeadGenerator.h"
#include "families/kits/nolead/pages/NoLeadPages.h"

namespace tessaly {

// A page that runs its chain before it draws the preview, so that it shows the records calculated.
template <class TPage>
class TRecalculatingPage : public TPage {
public:
    using TPage::TPage;
    void DrawModel() override {
        this->Calculate();
        TPage::DrawModel();
    }
};

// The package outline and the pin count. The first page: its constructor runs the chain.
class TDualNoLeadPackagePage : public TNoLeadPage {
public:
    TDualNoLeadPackagePage(TDualNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);

    TXPEdit *ecEmin, *ecEmax, *ecDmin, *ecDmax, *ecAmax, *ecA1Min, *ecCount;
};

// The terminals, the pitch and the thermal pad, with the family's lead pair.
class TDualNoLeadPackage2Page : public TNoLeadPage {
public:
    TDualNoLeadPackage2Page(TDualNoLeadGenerator& AGenerator, TLeadValuePair Pair,
                            std::vector<TPagePicture> Pictures);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitchE, *ecE2min, *ecE2max, *ecD2min, *ecD2max;
    TXPEdit *ecPairMin, *ecPairMax;  // ecA3min/ecA3max (SON) or ecL1min/ecL1max (PSON)
};

class TDualNoLeadPackageCalcPage : public TPackageCalcPage {
public:
    TDualNoLeadPackageCalcPage(TDualNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);
};

// The pad width X, length Y and row distance C under "Use calculated footprint values", with the
// heading that gives the pad count and the pitch.
class TDualNoLeadFootprintCalcPage : public TNoLeadFootprintCalcPage {
public:
    TDualNoLeadFootprintCalcPage(TDualNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);

protected:
    QString Heading() const override;

private:
    TDualNoLeadGenerator& FGen;
};

// The paste windows of the thermal pad. With "Use calculated values" ticked the windows follow the
// land (a thermal pad too small for them is told in Label_Err, which does not make the page invalid);
// cleared, the five values are typed. RefuseEmptyFills: a fill count of 0 or less makes the page
// invalid (SON). The page runs no chain of its own; it recalculates before it draws.
class TDualNoLeadPastePage : public TNoLeadPage {
public:
    TDualNoLeadPastePage(TDualNoLeadGenerator& AGenerator, bool RefuseEmptyFills,
                         std::vector<TPagePicture> Pictures);
    bool SetState_Controls() override;
    void DrawModel() override;
    void Calculate() override;
    void checkbox_UseCalculatedValuesClick();

    TXPCheckBox* checkbox_UseCalculatedValues;
    TXPEdit *eX2Paste, *eY2Paste, *eFillCountE, *eFillCountD, *eFillGap;
    TXPLabel* Label_Err;

protected:
    void ControlsRead() override;

private:
    // The windows from the land, and the message when the package has a thermal pad too small for
    // them.
    void CalculateFills();
    TDualNoLeadGenerator& FGen;
    bool FRefuseEmptyFills;
};

}  // namespace tessaly
