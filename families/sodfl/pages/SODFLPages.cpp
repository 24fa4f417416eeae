/*
 * Builds the SODFL family's package page and the calculation pages that take family fields, and
 * installs the factory that makes all nine pages. The package page lays out its edits and binds
 * each one to a package field. It then runs the whole chain once. The tolerance and footprint
 * pages are shared page classes, each given the family's own edits and the fields they write.
 */
#include "families/sodfl/pages/SODFLPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_SODFLPackage::TFrame_SODFLPackage(TFootprintGenerator_SODFL& AGenerator)
    : TFamilyPage(AGenerator, true) {
    TSODFLPackageDefinition& Pkg = *AGenerator.PackageDef();
    // Made in the tab order; read in the order of the bindings.
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Width Range (E1)", 16, 8);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 56);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "0mm", 16, 110, true, 200);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (b)", 16, 144);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 192);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 240);

    // Bound first, so it is read before the body and lead values. Its hook has the generator adopt
    // the package values right after each read.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    // Runs the full chain once the bindings exist, so the pages open on values calculated from the
    // package fields as they stand.
    AGenerator.CalculateEverything();
    AddPictures(
        {FixedPicture("SODFL_TOP_PNG"), FixedPicture("SODFL_SIDE2_PNG"), FixedPicture("SODFL_SIDE1_PNG")});
}

// Three tolerance edits, each bound directly to the package's CE, CS or CB.
TFrame_SODFLPackageCalc::TFrame_SODFLPackageCalc(TFootprintGenerator_SODFL& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CE},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}}) {}

// The pad width edit writes Xmax and the pad length edit writes Yref. The centre distance edit is
// passed on its own and writes Cref.
TFrame_SODFLFootprintCalc::TFrame_SODFLFootprintCalc(TFootprintGenerator_SODFL& AGenerator)
    : TTwoTerminalFootprintCalcPage(AGenerator,
                                    {{"ecFootprint_X", "X ", AGenerator.FootprintDef()->Xmax},
                                     {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
                                    {"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}, false) {}

// The factory is a function-local static, built on the first call only. A later call hands the
// same object to SetFamilyPageFactory again. Its type list names the nine page classes.
void RegisterSODFLPages() {
    static TPageFactory<TFootprintGenerator_SODFL, TFrame_SODFLPackage, TFrame_SODFLHeelSpacing,
                        TFrame_SODFLFillets, TFrame_SODFLPackageCalc, TFrame_SODFLTolerances,
                        TFrame_SODFLFootprintCalc, TFrame_SODFLSilkscreen, TFrame_SODFLMechanicalCalc,
                        TFrame_SODFLCompDetails>
        Pages;
    SetFamilyPageFactory("SODFL", &Pages);
}

}  // namespace tessaly
