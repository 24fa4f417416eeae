/*
 * Builds the CQFP wizard's package pages and registers the family's ten page types. The first
 * package page shows the height, standoff, body range and pin-1 location, and the second shows the
 * lead width, pitch, pin count and formed lead values. Each page binds its edits to fields of the
 * generator's package and footprint records. Pitch and lead count also pass through
 * AdoptPackageValues, because the chain itself never copies them into the pattern.
 */
#include "families/cqfp/pages/CQFPPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

const std::vector<TPagePicture> cPackagePictures = {FixedPicture("CQFP_PACKAGETOP_PNG"),
                                                    FixedPicture("CQFP_PACKAGESIDE_PNG")};

}  // namespace

TFrame_CQFPPackage::TFrame_CQFPPackage(TFootprintGenerator_CQFP& AGenerator)
    : TPin1LocationPage(AGenerator, AGenerator.FootprintDef()->Pin1, cPin1CornerOrCentreOfTop) {
    // Runs the chain before any edit is bound, so the records already hold calculated values when
    // this page binds to them.
    AGenerator.CalculateEverything();
    TCQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 32, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 60, true, 200);
    std::tie(ecD1min, ecD1max) = AddRange("ecD1min", "ecD1max", "Body Range (D1)", 16, 92, "");
    AddPin1Location(16, 150);
    AddPictures(cPackagePictures);

    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecD1min, Pkg.D1min);
    BindLength(ecD1max, Pkg.D1max);
}

// The count lambda reads edNref, which is only set in the body, so it must not be called before
// construction finishes.
TFrame_CQFPPackage2::TFrame_CQFPPackage2(TFootprintGenerator_CQFP& AGenerator)
    : TLeadCountPage(
          AGenerator, [this] { return EditInteger(*edNref); },
          [&AGenerator] { return AGenerator.ValidatePin1Location(); }, cPin1HintTopSide),
      FGen(AGenerator) {
    TCQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    TCQFPFootprintDefinition& Fp = *AGenerator.FootprintDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (b)", 16, 32);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 86, true, 200);
    edNref = AddEdit("edNref", "Number of pins", "", 16, 114, true, 200);
    checkbox_CalculateDfandLf =
        AddCheckBox("checkbox_CalculateDfandLf", "Use calculated values", true, 16, 150, nullptr);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 176);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Lead Span Range (D)", 16, 224);
    // These four edits start disabled, matching the checkbox's initial checked state; BindSwitch
    // below ties them to CalculateDfandLf, under which Lf and Df come from the body-size tables.
    for (TXPEdit* Edit : {ecLmin, ecLmax, ecDmin, ecDmax}) Edit->setEnabled(false);
    AddLeadCountLabel(16, 284);
    AddPictures(cPackagePictures);

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lfmin);
    BindLength(ecLmax, Pkg.Lfmax);
    BindLength(ecDmin, Pkg.Dfmin);
    BindLength(ecDmax, Pkg.Dfmax);
    // Pitch and lead count must reach the drawn pattern as soon as they are read, so each read
    // calls AdoptPackageValues.
    BindLength(ecPitch, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindInteger(edNref, Pkg.Nref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindSwitch(checkbox_CalculateDfandLf, Fp.CalculateDfandLf, {ecLmin, ecLmax, ecDmin, ecDmax});
}

// The 4 is the number of sides the leads are shared over; counts that are not a positive multiple
// of 4 are refused later.
void TFrame_CQFPPackage2::NormalizeCounts() { FitEditCount(*edNref, 4, FGen.PackageDef()->Nref); }

TFrame_CQFPPackageCalc::TFrame_CQFPPackageCalc(TFootprintGenerator_CQFP& AGenerator)
    : TPackageCalcPage(AGenerator, LeadTolerances("ecCD", AGenerator.PackageDef()->CDf,
                                                  AGenerator.PackageDef()->CS, AGenerator.PackageDef()->CB)) {
}

void RegisterCQFPPages() {
    // The order of the type list is the page order; the static lifetime keeps the registered
    // pointer valid after this function returns.
    static TPageFactory<TFootprintGenerator_CQFP, TFrame_CQFPPackage, TFrame_CQFPPackage2,
                        TFrame_CQFPHeelSpacing, TFrame_CQFPFillets, TFrame_CQFPPackageCalc,
                        TFrame_CQFPTolerances, TFrame_CQFPFootprintCalc, TFrame_CQFPSilkscreen,
                        TFrame_CQFPMechanicalCalc, TFrame_CQFPCompDetails>
        Pages;
    SetFamilyPageFactory("CQFP", &Pages);
}

}  // namespace tessaly
