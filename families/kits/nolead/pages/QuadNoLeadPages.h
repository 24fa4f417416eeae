// The pages of the quad flat no-lead families, which QFN and its pull-back sibling PQFN share page
// for page; each family names a class per page after itself and gives its pictures, and its own
// lead values on the pin page (QFN's lead height, PQFN's pull-back). The fillet page is the family's
// (three goals, or the one periphery goal); the tolerance, silkscreen, mechanical and description
// pages are the common ones.
#pragma once

#include "families/kits/nolead/QuadNoLeadGenerator.h"
#include "families/kits/nolead/pages/NoLeadPages.h"

namespace tessaly {

// The package outline: height, standoff, body spans, chamfer and where pin 1 is. The first page:
// its constructor runs the chain.
class TQuadNoLeadPackagePage : public TNoLeadPage {
public:
    TQuadNoLeadPackagePage(TQuadNoLeadGenerator& AGenerator, TPagePicture Top, TPagePicture Side);
    void RadioButton_CenterOfEClick();

    TXPEdit *ecAmax, *ecA1Min, *ecEmin, *ecEmax, *ecDmin, *ecDmax, *ecCH;
    TXPRadioButton *RadioButton_SideOfD, *RadioButton_CenterOfE;

protected:
    void ControlsRead() override { StorePin1(); }
    void ControlsWritten() override;

private:
    void StorePin1();
    TQuadNoLeadGenerator& FGen;
};

// The leads, pitches, thermal pad and pin counts, with the lead-count label.
class TQuadNoLeadPackage2Page : public TNoLeadPage {
public:
    TQuadNoLeadPackage2Page(TQuadNoLeadGenerator& AGenerator, TLeadValuePair Pair, TPagePicture Bottom);
    bool ValidatePage() override;

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitchE, *ecPitchD, *ecE2min, *ecE2max, *ecD2min, *ecD2max;
    TXPEdit *ecPairMin, *ecPairMax;  // the family's pair (ecA3min/ecA3max or ecL1min/ecL1max)
    TXPEdit *edNEref, *edNDref;
    TXPLabel* Label_Nm;

protected:
    void ControlsRead() override { UpdateLeadCountLabel(); }
    void ControlsWritten() override { UpdateLeadCountLabel(); }

private:
    void UpdateLeadCountLabel();
    TQuadNoLeadGenerator& FGen;
};

// The power and ground bars: their width, lengths and spacings, edited while the box adds them.
class TQuadNoLeadPowerPadPage : public TNoLeadPage {
public:
    TQuadNoLeadPowerPadPage(TQuadNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);

    TXPCheckBox* checkbox_PowerBars;
    TXPEdit *ecL2, *ecB2, *ecB4, *ecB3, *ecB5, *ecG3Min, *ecG5Min, *ecG4Min, *ecG6Min;
};

class TQuadNoLeadHeelSpacingPage : public TNoLeadHeelSpacingPage {
public:
    TQuadNoLeadHeelSpacingPage(TQuadNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);
};

// The component tolerances across E and D, grouped by what they measure.
class TQuadNoLeadPackageCalcPage : public TNoLeadPage {
public:
    TQuadNoLeadPackageCalcPage(TQuadNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);

    TXPCheckBox* checkbox_CompTolerance;
    TXPEdit *ecCE, *ecCD, *ecCSE, *ecCSD, *ecCB;
};

// The lands with the pad shape, the heading with the lead count and pitches, and the warning when
// the thermal pad trimmed the peripheral pads.
class TQuadNoLeadFootprintCalcPage : public TNoLeadFootprintCalcPage {
public:
    TQuadNoLeadFootprintCalcPage(TQuadNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);

protected:
    QString Heading() const override;
    QString Warning() const override;

private:
    TQuadNoLeadGenerator& FGen;
};

// The lands of the power and ground bars; the wizard skips the page while the package has none.
// The labels count on from the peripheral and thermal lands of the footprint page.
class TQuadNoLeadPowerPadFootprintPage : public TNoLeadPage {
public:
    TQuadNoLeadPowerPadFootprintPage(TQuadNoLeadGenerator& AGenerator, std::vector<TPagePicture> Pictures);

    TXPCheckBox* checkbox_PowerBarFootprint;
    TXPEdit *ecY2, *ecX2, *ecX4, *ecX3, *ecX5, *ecG3Min, *ecG5Min, *ecG4Min, *ecG6Min;
};

}  // namespace tessaly
