/*
 * Builds the SON heel spacing page and footprint page, and registers the family's eleven-page
 * factory under "SON". The heel spacing page binds two edits to the package record's Smin and Smax
 * and explains the rule Calc_HeelSpacings uses. The footprint page's box switches between
 * recomputing the pads and typing them.
 */
#include "families/son/pages/SONPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

// The edits write straight into Smin and Smax, and the texts describe the same subtraction and CS
// addition as Calc_HeelSpacings.
TFrame_SONHeelSpacing::TFrame_SONHeelSpacing(TFootprintGenerator_SON& AGenerator)
    : TNoLeadHeelSpacingPage(
          AGenerator,
          {{"ecSEmin", "S Minimum", AGenerator.PackageDef()->Smin},
           {"ecSEmax", "S Maximum", AGenerator.PackageDef()->Smax}},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range from "
           "the Minimum Body Width Range.",
           "The maximum heel spacing is calculated by adding the tolerance on the inner distance between the "
           "heels of the opposing rows of leads to the minimum heel spacing."},
          {FixedPicture("SON_HEELSPACING")}, "Heel Spacing (S)") {}

TFrame_SONFootprintCalc::TFrame_SONFootprintCalc(TFootprintGenerator_SON& AGenerator)
    : TDualNoLeadFootprintCalcPage(AGenerator, {FixedPicture("SON_FOOTPRINTCALC_PNG")}) {
    // Ticked, the box recomputes the pads alone; the outlines and the name follow on the next run
    // of the chain. Cleared, it leaves the values as they are for typing.
    checkbox_Footprint->OnClick = [this, &AGenerator](QObject*) {
        const bool Checked = checkbox_Footprint->GetChecked();
        // The land edits are enabled only while the box is clear, so calculated pad values cannot
        // be typed over.
        for (const TLabelledEdit& Land : Lands) Land.Edit->setEnabled(!Checked);
        AGenerator.FootprintDef()->CalculateFootprint = Checked;
        // Only the pads are recomputed here, not the whole chain, so Z, G and the outlines keep
        // their last values.
        if (Checked) AGenerator.CalculateFootprint();
        SetState_Controls();
    };
}

// The factory is a function-local static, so the registered address stays valid; the type list
// names the eleven pages, the package page first.
void RegisterSONPages() {
    static TPageFactory<TFootprintGenerator_SON, TFrame_SONPackage, TFrame_SONPackage2, TFrame_SONHeelSpacing,
                        TFrame_SONFillets, TFrame_SONPackageCalc, TFrame_SONTolerances,
                        TFrame_SONFootprintCalc, TFrame_SONFootprintCalc3, TFrame_SONSilkscreen,
                        TFrame_SONMechanicalCalc, TFrame_SONCompDetails>
        Pages;
    SetFamilyPageFactory("SON", &Pages);
}

}  // namespace tessaly
