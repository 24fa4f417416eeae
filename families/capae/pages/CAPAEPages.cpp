/*
 * Builds the CAPAE wizard pages and installs them. The package page lays out range edits, binds
 * each to a package field and then runs the chain once. The other pages hand the family's fields,
 * texts and pictures to the shared page types. RegisterCAPAEPages puts a static factory of all
 * nine under "CAPAE".
 */
#include "families/capae/pages/CAPAEPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_CAPAEPackage::TFrame_CAPAEPackage(TFootprintGenerator_CAPAE& AGenerator)
    : TFamilyPage(AGenerator, true) {
    TCAPAEPackageDefinition& Pkg = *AGenerator.PackageDef();
    // The last two arguments place each range; the second grows by 48 per row, from 8 down to 248,
    // and the height edit follows at 302.
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Span Range (L)", 16, 8);
    std::tie(ecL1min, ecL1max) = AddRange("ecL1min", "ecL1max", "Body Length Range (L1)", 16, 56);
    std::tie(ecWmin, ecWmax) = AddRange("ecWmin", "ecWmax", "Body Width Range (W)", 16, 104);
    std::tie(ecTmin, ecTmax) = AddRange("ecTmin", "ecTmax", "Lead Length Range (T)", 16, 152);
    std::tie(ecTWmin, ecTWmax) = AddRange("ecTWmin", "ecTWmax", "Lead Width Range (TW)", 16, 200);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Diameter Range (D)", 16, 248);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 302, true, 200);

    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecL1min, Pkg.L1min);
    BindLength(ecL1max, Pkg.L1max);
    BindLength(ecWmin, Pkg.Wmin);
    BindLength(ecWmax, Pkg.Wmax);
    BindLength(ecTmin, Pkg.Tmin);
    BindLength(ecTmax, Pkg.Tmax);
    BindLength(ecTWmin, Pkg.TWmin);
    BindLength(ecTWmax, Pkg.TWmax);
    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecDmin, Pkg.Dmin);
    // The AfterRead hook is set on the Dmax binding alone. The lambda holds the generator by
    // reference, so the generator must outlive this page.
    BindLength(ecDmax, Pkg.Dmax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    // Runs the whole chain from the loaded records only after every field is bound.
    AGenerator.CalculateEverything();
    AddPictures({FixedPicture("CAPAE_DIM_TOP_PNG"), FixedPicture("CAPAE_DIM_SIDE_PNG")});
}

// The spacing page edits the package's Smin and Smax, and its two texts describe how each bound is
// reached.
TFrame_CAPAEHeelSpacing::TFrame_CAPAEHeelSpacing(TFootprintGenerator_CAPAE& AGenerator)
    : THeelSpacingPage(
          AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
          {FixedPicture("CAPAE_HEEL_SPACE_PNG")},
          {"The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range "
           "from the Minimum Lead Span Range.",
           "The maximum heel spacing is calculated by subtracting twice the Minimum Lead Length Range "
           "from the Maximum Lead Span Range, less half the excess of the summed tolerances over "
           "their root-sum-square."}) {}

// The three tolerances shown are the package record's CL, CS and CW, each with its caption.
TFrame_CAPAEPackageCalc::TFrame_CAPAEPackageCalc(TFootprintGenerator_CAPAE& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCL", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CL},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCW", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CW}}) {}

// X and Y are shown as the land's size, and C is passed on its own as the centre distance.
TFrame_CAPAEFootprintCalc::TFrame_CAPAEFootprintCalc(TFootprintGenerator_CAPAE& AGenerator)
    : TTwoTerminalFootprintCalcPage(AGenerator,
                                    {{"ecFootprint_X", "X", AGenerator.FootprintDef()->Xmax},
                                     {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
                                    {"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}) {}

void RegisterCAPAEPages() {
    // The function-local static is built on the first call only, so a later call installs the same
    // factory address again.
    static TPageFactory<TFootprintGenerator_CAPAE, TFrame_CAPAEPackage, TFrame_CAPAEHeelSpacing,
                        TFrame_CAPAEFillets, TFrame_CAPAEPackageCalc, TFrame_CAPAETolerances,
                        TFrame_CAPAEFootprintCalc, TFrame_CAPAESilkscreen, TFrame_CAPAEMechanicalCalc,
                        TFrame_CAPAECompDetails>
        Pages;
    SetFamilyPageFactory("CAPAE", &Pages);
}

}  // namespace tessaly
