/*
 * Builds the SOTFL wizard pages. Two package pages bind their edits straight to package record
 * fields. The calculation pages show the tolerances and land sizes by reference. Pictures are
 * named from the variant at the moment they are shown. The height and pitch edits call
 * AdoptPackageValues after each read so that the footprint record follows them. One static factory
 * holds all ten page types under "SOTFL".
 */
#include "families/sotfl/pages/SOTFLPages.h"

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// The variants by CompSubType; the wizard lists the first three.
const std::vector<TLeadVariant> cVariants = {
    {"SOTFL 3-Lead", 3}, {"SOTFL 5-Lead", 5}, {"SOTFL 6-Lead", 6}, {"SOTFL 4-Lead", 4}, {"SOTFL 8-Lead", 8}};

// Variant 0 gives "3" and 1 gives "5". Any other gives "6", so the 4-lead (3) and 8-lead (4)
// variants also get the 6-lead pictures.
std::string LeadDigit(const TFootprintGenerator_SOTFL& AGenerator) {
    const int32_t Variant = AGenerator.FootprintDef()->CompSubType;
    return Variant == 0 ? "3" : Variant == 1 ? "5" : "6";
}

}  // namespace

// The name is built anew each time it is asked for, so it follows variant changes; the generator
// is captured by reference and must outlive the picture. For example, variant 1 with stem
// "LEADTOP_PNG" gives "SOTFL_5LEADTOP_PNG".
TPagePicture SOTFLPicture(TFootprintGenerator_SOTFL& AGenerator, const char* Stem) {
    return {[&AGenerator, Stem = std::string(Stem)] { return "SOTFL_" + LeadDigit(AGenerator) + Stem; }};
}

// The base page is given the five variants, of which it shows the first three, and binds
// CompSubType, Nref and PinNumbers directly.
TFrame_SOTFLPackage::TFrame_SOTFLPackage(TFootprintGenerator_SOTFL& AGenerator)
    : TLeadVariantPackagePage(AGenerator, "SOTFL", cVariants, 3, AGenerator.FootprintDef()->CompSubType,
                              AGenerator.PackageDef()->Nref, AGenerator.PackageDef()->PinNumbers, 16, 172) {
    // Runs the whole chain once before the edits are added and bound.
    AGenerator.CalculateEverything();
    TSOTFLPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Width Range (E1)", 16, 32, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 80, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 134, true, 200);
    AddPictures({SOTFLPicture(AGenerator, "LEADTOP_PNG"), FixedPicture("SOTFL_SIDE2_PNG")});

    // After Amax is read, MinimumFollows ties Amin to it and the package values are copied into
    // the footprint record; Gives marks Amin as supplied by this edit.
    BindLength(ecAmax, Pkg.Amax)
        .AfterRead(MinimumFollows(Pkg.Amin, Pkg.Amax))
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"Amin"});
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
}

// FGen is kept so that UpdateLeadCountLabel can read the records later.
TFrame_SOTFLPackage2::TFrame_SOTFLPackage2(TFootprintGenerator_SOTFL& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    TSOTFLPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (b)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (Lp)", 16, 80);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 134, true, 200);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 164, "");
    Label_Nm = AddLabel("Nm", 16, 222, 420);
    AddPictures({SOTFLPicture(AGenerator, "LEADTOP_PNG"), FixedPicture("SOTFL_SIDE1_PNG")});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.LPmin);
    BindLength(ecLmax, Pkg.LPmax);
    // A new pitch is copied into the footprint record's Pref at once.
    BindLength(ecPitch, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
}

// With Nref 5 and pitch 0.95 the label reads "This package has 5 leads and a pitch of 0.95"; the
// pitch is always shown with two decimals.
void TFrame_SOTFLPackage2::UpdateLeadCountLabel() {
    const TSOTFLPackageDefinition& Pkg = *FGen.PackageDef();
    Label_Nm->SetCaption(QString::fromStdString("This package has " + IntToStr(Pkg.Nref) +
                                                " leads and a pitch of " + FormatFixed(Pkg.Pitch, 2)));
}

// The three edits are bound by reference to CE, CS and CB, the fields Calc_CompTolerances computes
// when its switch is on.
TFrame_SOTFLPackageCalc::TFrame_SOTFLPackageCalc(TFootprintGenerator_SOTFL& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CE},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}}) {}

// The count and pitch are read through lambdas so the page shows the current record values rather
// than those at construction.
TFrame_SOTFLFootprintCalc::TFrame_SOTFLFootprintCalc(TFootprintGenerator_SOTFL& AGenerator)
    : TFootprintCalcPage(
          AGenerator,
          {{"ecFootprint_X", "X ", AGenerator.FootprintDef()->Xmax},
           {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
          {{"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}},
          [&AGenerator] { return AGenerator.PackageDef()->Nref; },
          [&AGenerator] { return AGenerator.PackageDef()->Pitch; }, [] { return false; },
          {{[&AGenerator] {
                // Only variant 0, the 3-lead part, has its own bitmap; every other variant shares
                // the 5/6-lead one.
                return std::string(AGenerator.FootprintDef()->CompSubType == 0
                                       ? "SOTFL_3FOOTPRINTCALC_BITMAP"
                                       : "SOTFL_56FOOTPRINTCALC_BITMAP");
            },
            false}}) {}

// Static, so the factory whose address is registered stays valid for the whole program.
void RegisterSOTFLPages() {
    static TPageFactory<TFootprintGenerator_SOTFL, TFrame_SOTFLPackage, TFrame_SOTFLPackage2,
                        TFrame_SOTFLHeelSpacing, TFrame_SOTFLFillets, TFrame_SOTFLPackageCalc,
                        TFrame_SOTFLTolerances, TFrame_SOTFLFootprintCalc, TFrame_SOTFLSilkscreen,
                        TFrame_SOTFLMechanicalCalc, TFrame_SOTFLCompDetails>
        Pages;
    SetFamilyPageFactory("SOTFL", &Pages);
}

}  // namespace tessaly
