// The eight wizard pages of the DFN family. The package type (2, 3 or 4 leads) is chosen on the
// package page: it sets the lead count, forces the land step until the user moves on, and decides
// which lead values, lands and pictures the later pages show. No page's constructor calculates;
// the package page does when it is loaded, and every page from the pin page to the mechanical page
// lowers the type-change flag when it is loaded.
#pragma once

#include <utility>

#include "families/dfn/FootprintGenerator_DFN.h"
#include "families/kits/nolead/pages/NoLeadPages.h"

namespace tessaly {

// A DFN page from the pin page on: loading it lowers the type-change flag and, where the family's
// page runs the chain when loaded (Calculates), runs it after the controls are written.
template <class TPage, bool Calculates>
class TDFNLoadedPage : public TPage {
public:
    template <class... TArgs>
    explicit TDFNLoadedPage(TFootprintGenerator_DFN& AGenerator, TArgs&&... Args)
        : TPage(AGenerator, std::forward<TArgs>(Args)...), FDFN(AGenerator) {}
    bool SetState_Controls() override {
        FDFN.FootprintDef()->PackageTypeChanged = false;
        return TPage::SetState_Controls();
    }

protected:
    void ControlsWritten() override {
        TPage::ControlsWritten();
        if constexpr (Calculates) FDFN.CalculateEverything();
    }
    TFootprintGenerator_DFN& FDFN;
};

class TFrame_DFNPackage final : public TNoLeadPage {
public:
    explicit TFrame_DFNPackage(TFootprintGenerator_DFN& AGenerator);
    // The chosen type: its number, the lead count, then the page is checked (which recalculates with
    // the land step forced while the type is new).
    void ComboBox_PackageTypeChange();

    TXPEdit *ecEmin, *ecEmax, *ecDmin, *ecDmax, *ecAmax, *ecA1Min;
    TXPComboBox* ComboBox_PackageType;

protected:
    void ControlsWritten() override { FGen.CalculateEverything(); }

private:
    TFootprintGenerator_DFN& FGen;
};

class TFrame_DFNPackage2 final : public TDFNLoadedPage<TNoLeadPage, false> {
public:
    explicit TFrame_DFNPackage2(TFootprintGenerator_DFN& AGenerator);

    TLabelledRange SmallLeadWidth, SmallLeadLength, LargeLeadWidth, LargeLeadLength;
    TLabelledEdit Pitch, Pitch1, Pitch2;

protected:
    // Shows the lead values of the package type: no small leads nor pitch e for 2 leads, no large
    // lead for 4.
    void ControlsWritten() override;
};

class TFrame_DFNPackageCalc final : public TDFNLoadedPage<TPeripheryFilletsPage, false> {
public:
    explicit TFrame_DFNPackageCalc(TFootprintGenerator_DFN& AGenerator);
};

class TFrame_DFNTolerances final : public TDFNLoadedPage<TTolerancesPage, true> {
public:
    explicit TFrame_DFNTolerances(TFootprintGenerator_DFN& AGenerator) : TDFNLoadedPage(AGenerator) {}
};

class TFrame_DFNFootprintCalc final : public TDFNLoadedPage<TNoLeadFootprintCalcPage, false> {
public:
    explicit TFrame_DFNFootprintCalc(TFootprintGenerator_DFN& AGenerator);

protected:
    QString Heading() const override;
    // Shows the lands of the package type: no small-lead lands nor C for 2 leads, no large-lead land
    // for 4.
    void ControlsWritten() override;
};

class TFrame_DFNSilkscreen final : public TDFNLoadedPage<TSilkscreenPage, true> {
public:
    explicit TFrame_DFNSilkscreen(TFootprintGenerator_DFN& AGenerator)
        : TDFNLoadedPage(AGenerator,
                         std::vector<TPagePicture>{FixedPicture("DFN_SILKSCREEN_DIMENSIONS_PNG")}) {
        TellWhatIsDrawn([&AGenerator] { return AGenerator.SilkscreenDrawn(); });
    }
};

class TFrame_DFNMechanicalCalc final : public TDFNLoadedPage<TMechanicalCalcPage, true> {
public:
    explicit TFrame_DFNMechanicalCalc(TFootprintGenerator_DFN& AGenerator)
        : TDFNLoadedPage(AGenerator,
                         std::vector<TPagePicture>{FixedPicture("DFN_MECHANICAL_DIMENSIONS_PNG")}) {}
};

class TFrame_DFNCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_DFNCompDetails(TFootprintGenerator_DFN& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterDFNPages();

}  // namespace tessaly
