/*
 * Builds the CFP wizard's pages and registers them under "CFP". The two package pages bind their
 * edits straight to the generator's package record. Edits for height, absent pins, pitch and pin
 * count call AdoptPackageValues after each read, so the footprint record gets these values at once
 * rather than waiting for the chain. The remaining pages are the shared ones, each given this
 * family's record fields or pictures.
 */
#include "families/cfp/pages/CFPPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Both package pages show these two pictures, the top view and the side view.
const std::vector<TPagePicture> cPackagePictures = {FixedPicture("CFP_PACKAGETOP_PNG"),
                                                    FixedPicture("CFP_PACKAGESIDE_PNG")};

}  // namespace

TFrame_CFPPackage::TFrame_CFPPackage(TFootprintGenerator_CFP& AGenerator) : TFamilyPage(AGenerator, true) {
    // The whole chain runs before any edit is bound, so the package record already holds
    // calculated values when the fields below attach to it.
    AGenerator.CalculateEverything();
    TCFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 32, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 60, true, 200);
    ecE1max = AddEdit("ecE1max", "Maximum Body Width (E1)", "", 16, 88, true, 200);
    ecDmax = AddEdit("ecDmax", "Maximum Body Length (D)", "", 16, 116, true, 200);
    ecAbsentPins = AddEdit("ecAbsentPins", "Absent Pins", "", 16, 144, true, 200);
    AddPictures(cPackagePictures);

    // A typed maximum also becomes the minimum. For example, entering 5.3 sets both E1min and
    // E1max to 5.3, so the body's mean equals its maximum.
    BindLength(ecE1max, Pkg.E1max).AfterRead([&Pkg] { Pkg.E1min = Pkg.E1max; }).Gives({"E1min"});
    BindLength(ecDmax, Pkg.Dmax).AfterRead([&Pkg] { Pkg.Dmin = Pkg.Dmax; }).Gives({"Dmin"});
    // The footprint's maximum height comes from Amax only through AdoptPackageValues, so each read
    // of this edit copies it over.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    BindText(ecAbsentPins, Pkg.AbsentPins).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
}

TFrame_CFPPackage2::TFrame_CFPPackage2(TFootprintGenerator_CFP& AGenerator)
    : TLeadCountPage(AGenerator, [this] { return EditInteger(*edNref); }), FGen(AGenerator) {
    TCFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 32);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 86, true, 200);
    edNref = AddEdit("edNref", "Number of pins", "", 16, 114, true, 200);
    checkbox_CalculateDfandLf =
        AddCheckBox("checkbox_CalculateDfandLf", "Use calculated values", true, 16, 150, nullptr);
    std::tie(ecLfmin, ecLfmax) = AddRange("ecLfmin", "ecLfmax", "Lead Length Range (L)", 16, 176);
    std::tie(ecDfmin, ecDfmax) = AddRange("ecDfmin", "ecDfmax", "Lead Span Range (Df)", 16, 224);
    // The formed-lead edits start disabled, matching the checkbox, which starts ticked. BindSwitch
    // below ties their state to that checkbox.
    for (TXPEdit* Edit : {ecLfmin, ecLfmax, ecDfmin, ecDfmax}) Edit->setEnabled(false);
    AddLeadCountLabel(16, 284);
    AddPictures(cPackagePictures);

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLfmin, Pkg.Lmin);
    BindLength(ecLfmax, Pkg.Lmax);
    BindLength(ecDfmin, Pkg.Dfmin);
    BindLength(ecDfmax, Pkg.Dfmax);
    // A new pitch reaches the footprint's Pref only through AdoptPackageValues.
    BindLength(ecPitch, Pkg.Pitch)
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"Pref"});
    BindInteger(edNref, Pkg.Nref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindSwitch(checkbox_CalculateDfandLf, Pkg.CalculateDfandLf, {ecLfmin, ecLfmax, ecDfmin, ecDfmax});
}

void TFrame_CFPPackage2::NormalizeCounts() { FitEditCount(*edNref, 2, FGen.PackageDef()->Nref); }

TFrame_CFPPackageCalc::TFrame_CFPPackageCalc(TFootprintGenerator_CFP& AGenerator)
    : TPackageCalcPage(AGenerator, LeadTolerances("ecCDf", AGenerator.PackageDef()->CDf,
                                                  AGenerator.PackageDef()->CS, AGenerator.PackageDef()->CB)) {
}

TFrame_CFPSilkscreen::TFrame_CFPSilkscreen(TFootprintGenerator_CFP& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("CFP_SILKSCREEN_PNG")}) {
    ecFootprint_R1->setObjectName("ecR1");
    ecFootprint_R2->setObjectName("ecR2");
}

void RegisterCFPPages() {
    // A function-local static is built only once, so calling this again hands the same factory
    // object to SetFamilyPageFactory.
    static TPageFactory<TFootprintGenerator_CFP, TFrame_CFPPackage, TFrame_CFPPackage2, TFrame_CFPHeelSpacing,
                        TFrame_CFPFillets, TFrame_CFPPackageCalc, TFrame_CFPTolerances,
                        TFrame_CFPFootprintCalc, TFrame_CFPSilkscreen, TFrame_CFPMechanicalCalc,
                        TFrame_CFPCompDetails>
        Pages;
    SetFamilyPageFactory("CFP", &Pages);
}

}  // namespace tessaly
