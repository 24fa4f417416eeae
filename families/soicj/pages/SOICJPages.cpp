/*
 * Builds the SOICJ package page and package-calculation page, and registers the family's nine-page
 * factory under "SOJ". The package page runs the whole chain first, then lays out its sections,
 * range edits and single edits, and binds each edit to a field of the package record. The body
 * width and length are typed only as maximums, and reading them copies the value into the minimum.
 * Height, pin count and pitch each call AdoptPackageValues on the generator after they are read.
 */
#include "families/soicj/pages/SOICJPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_SOICJPackage::TFrame_SOICJPackage(TFootprintGenerator_SOICJ& AGenerator)
    : TFamilyPage(AGenerator, true) {
    // The chain runs before any edit is created or bound, so the bindings below start from the
    // records as the chain leaves them.
    AGenerator.CalculateEverything();
    TSOICJPackageDefinition& Pkg = *AGenerator.PackageDef();
    // The two numbers after each caption place the control; the single edits step down by 28 (84,
    // 112, 140, 168), so a new row means moving every row below it.
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Width Range (E)", 16, 32, "");
    ecE1max = AddEdit("ecE1max", "Maximum body Width (E1)", "", 16, 84, true, 200);
    ecDmax = AddEdit("ecDmax", "Maximum body length (D)", "", 16, 112, true, 200);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 140, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum standoff height (A1)", "", 16, 168, true, 200);
    AddSection("Pin Information", 16, 200, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 224, "");
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L) ", 16, 272, "");
    edN = AddEdit("edN", "Number of pins", "", 16, 326, true, 200);
    ecPitch = AddEdit("ecPitch", "Pitch (e) ", "", 16, 354, true, 200);
    AddPictures({FixedPicture("SOICJ_PACKAGETOP_PNG"), FixedPicture("SOICJ_PACKAGESIDE_PNG")});

    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    // Only E1max has an edit; after it is read E1min is set to the same value, so the body width
    // has no spread, and Gives records E1min as also supplied by this edit.
    BindLength(ecE1max, Pkg.E1max).AfterRead([&Pkg] { Pkg.E1min = Pkg.E1max; }).Gives({"E1min"});
    BindLength(ecDmax, Pkg.Dmax).AfterRead([&Pkg] { Pkg.Dmin = Pkg.Dmax; }).Gives({"Dmin"});
    // These callbacks capture the generator and the record by reference, so they are valid only
    // while the generator outlives the page.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    BindInteger(edN, Pkg.Nref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    // Besides its own field, the pitch edit is also declared to give "Pref".
    BindLength(ecPitch, Pkg.Pitch)
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"Pref"});
}

// The calculation page shows the lead tolerances CE, CS and CB of the package record, read through
// edits named from the prefix "ecCE".
TFrame_SOICJPackageCalc::TFrame_SOICJPackageCalc(TFootprintGenerator_SOICJ& AGenerator)
    : TPackageCalcPage(AGenerator, LeadTolerances("ecCE", AGenerator.PackageDef()->CE,
                                                  AGenerator.PackageDef()->CS, AGenerator.PackageDef()->CB)) {
}

// The factory is a function-local static, built on the first call, so the address handed to the
// registry stays valid for the whole run; its type list names the nine pages, the package page
// first.
void RegisterSOICJPages() {
    static TPageFactory<TFootprintGenerator_SOICJ, TFrame_SOICJPackage, TFrame_SOICJHeelSpacing,
                        TFrame_SOICJFillets, TFrame_SOICJPackageCalc, TFrame_SOICJTolerances,
                        TFrame_SOICJFootprintCalc, TFrame_SOICJSilkscreen, TFrame_SOICJMechanicalCalc,
                        TFrame_SOICJCompDetails>
        Pages;
    SetFamilyPageFactory("SOJ", &Pages);
}

}  // namespace tessaly
