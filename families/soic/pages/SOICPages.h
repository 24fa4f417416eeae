// The ten wizard pages of the SOIC family, which the SOP family shares but for its package page.
// The two package pages are the family's own; the others are the shared pages with SOIC's fields,
// texts and pictures. The heel spacing and component tolerance boxes refresh the page only when
// ticked: unticking leaves the values shown for typing.
#pragma once

#include "families/common/pages/CommonPages.h"
#include "families/common/pages/PageFactory.h"
#include "families/kits/quad/pages/QuadFamilyPages.h"
#include "families/soic/FootprintGenerator_SOIC.h"

namespace tessaly {

// The package page of SOIC and SOP: spans, height, body, pin count and leads; WithPitch adds the
// pitch edit (SOP), whose labels are partly in lower case. Made first: it runs the chain.
class TSOICPackagePage : public TFamilyPage {
public:
    TXPEdit *ecHmin = nullptr, *ecHmax = nullptr, *ecAmax = nullptr, *ecA1Min = nullptr;
    TXPEdit *ecEmin = nullptr, *ecEmax = nullptr, *ecDmin = nullptr, *ecDmax = nullptr;
    TXPEdit* edN = nullptr;
    TXPEdit *ecBmin = nullptr, *ecBmax = nullptr, *ecLmin = nullptr, *ecLmax = nullptr;
    TXPEdit* ecPitch = nullptr;  // SOP only

protected:
    TSOICPackagePage(TFootprintGenerator_SOIC& AGenerator, bool WithPitch);
};

class TFrame_SOICPackage final : public TSOICPackagePage {
public:
    explicit TFrame_SOICPackage(TFootprintGenerator_SOIC& AGenerator) : TSOICPackagePage(AGenerator, false) {}
};

// Whether the package has a thermal pad, and its ranges (typed only with the pad).
class TFrame_SOICPackage2 final : public TFamilyPage {
public:
    explicit TFrame_SOICPackage2(TFootprintGenerator_SOIC& AGenerator);

    TXPCheckBox* checkbox_ThermalPad = nullptr;
    TXPEdit *ecE2min = nullptr, *ecE2max = nullptr, *ecD2min = nullptr, *ecD2max = nullptr;
};

class TFrame_HeelSpacing final : public THeelSpacingPage {
public:
    explicit TFrame_HeelSpacing(TFootprintGenerator_SOIC& AGenerator)
        : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax, {}, {},
                           eRefreshWhenTicked) {}
};

class TFrame_Fillets final : public TFilletsPage {
public:
    explicit TFrame_Fillets(TFootprintGenerator_SOIC& AGenerator)
        : TFilletsPage(AGenerator, AGenerator.PackageDef()->JSmin) {}
};

class TFrame_PackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_PackageCalc(TFootprintGenerator_SOIC& AGenerator);
};

class TFrame_Tolerances final : public TTolerancesPage {
public:
    explicit TFrame_Tolerances(TFootprintGenerator_SOIC& AGenerator) : TTolerancesPage(AGenerator) {}
};

// The land dimensions with the pad shape; beside a thermal pad its land X2, Y2 too, the lead
// lands then labelled X1, Y1, and the picture with the pad.
class TFrame_FootprintCalc final : public TLandPatternPage {
public:
    explicit TFrame_FootprintCalc(TFootprintGenerator_SOIC& AGenerator);

    TXPEdit *ecFootprint_X1, *ecFootprint_Y1, *ecFootprint_C, *ecFootprint_X2, *ecFootprint_Y2;
    TXPLabel *Label_X, *Label_Y, *Label_X2, *Label_Y2;
    TXPGroupBox* Image;

private:
    void ControlsWritten() override;
    // The lands' captions follow the thermal pad, also for messages before the page is shown.
    void CaptionLandValues();
    TFootprintGenerator_SOIC& FGen;
};

class TFrame_Silkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_Silkscreen(TFootprintGenerator_SOIC& AGenerator)
        : TSilkscreenPage(AGenerator, {FixedPicture("SOIC_SILKSCREEN_PNG")}) {}
};

class TFrame_MechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_MechanicalCalc(TFootprintGenerator_SOIC& AGenerator) : TMechanicalCalcPage(AGenerator) {}
};

class TFrame_CompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_CompDetails(TFootprintGenerator_SOIC& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// The pages in wizard order, TPackage first: SOP's package page takes the place of SOIC's.
template <class TPackage>
using TSOICPageFactory =
    TPageFactory<TFootprintGenerator_SOIC, TPackage, TFrame_SOICPackage2, TFrame_HeelSpacing, TFrame_Fillets,
                 TFrame_PackageCalc, TFrame_Tolerances, TFrame_FootprintCalc, TFrame_Silkscreen,
                 TFrame_MechanicalCalc, TFrame_CompDetails>;

// Installs the page factory of the SOIC generator (the wizard calls it once at start; again
// changes nothing).
void RegisterSOICPages();

}  // namespace tessaly
