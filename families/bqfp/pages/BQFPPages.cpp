/*
 * Builds the BQFP family's wizard pages. The two package pages bind their edits to fields of the
 * package record. The tolerance page is handed the lead tolerances, and the silkscreen page binds
 * the line width and shows R1. RegisterBQFPPages installs a single factory of all ten pages under
 * "BQFP".
 */
#include "families/bqfp/pages/BQFPPages.h"

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Top and side pictures shared by both package pages.
const std::vector<TPagePicture> cPackagePictures = {FixedPicture("BQFP_PACKAGETOP_PNG"),
                                                    FixedPicture("BQFP_PACKAGESIDE_PNG")};

}  // namespace

TFrame_BQFPPackage::TFrame_BQFPPackage(TFootprintGenerator_BQFP& AGenerator)
    : TPin1LocationPage(AGenerator, AGenerator.FootprintDef()->Pin1, cPin1CornerOrCentreOfTop) {
    // The chain runs before any edit is bound, so the records already hold its results when the
    // bindings are made.
    AGenerator.CalculateEverything();
    TBQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Lead Span Range (D)", 16, 32, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 86, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 114, true, 200);
    AddPin1Location(16, 150);
    AddPictures(cPackagePictures);

    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
}

TFrame_BQFPPackage2::TFrame_BQFPPackage2(TFootprintGenerator_BQFP& AGenerator)
    : TLeadCountPage(
          AGenerator, [this] { return EditInteger(*edNref); },
          [&AGenerator] { return AGenerator.ValidatePin1Location(); }, cPin1HintTopSide),
      FGen(AGenerator) {
    TBQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 80);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 134, true, 200);
    std::tie(ecD1min, ecD1max) = AddRange("ecD1min", "ecD1max", "Body Size Range (D1)", 16, 166, "");
    edNref = AddEdit("edNref", "Number of pins", "", 16, 220, true, 200);
    AddLeadCountLabel(16, 254);
    AddPictures(cPackagePictures);

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    // Pitch and lead count are copied into the pattern as soon as each is read, because the chain
    // itself does not copy them.
    BindLength(ecPitch, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecD1min, Pkg.D1min);
    BindLength(ecD1max, Pkg.D1max);
    BindInteger(edNref, Pkg.Nref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
}

// The lead count is fitted to a multiple of 4 (the step passed here) in both the edit and Nref
// before the page is read.
void TFrame_BQFPPackage2::NormalizeCounts() { FitEditCount(*edNref, 4, FGen.PackageDef()->Nref); }

// The lead tolerances CD, CS and CB are given by reference under the "ecCD" edit prefix, so the
// shared page edits the package record directly.
TFrame_BQFPPackageCalc::TFrame_BQFPPackageCalc(TFootprintGenerator_BQFP& AGenerator)
    : TPackageCalcPage(AGenerator, LeadTolerances("ecCD", AGenerator.PackageDef()->CD,
                                                  AGenerator.PackageDef()->CS, AGenerator.PackageDef()->CB)) {
}

TFrame_BQFPSilkscreen::TFrame_BQFPSilkscreen(TFootprintGenerator_BQFP& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    AddLabel(
        "The recommended silkscreen dimensions have been calculated based on the above selection of package "
        "and dimensions.",
        16, 8, 420, true);
    AddLabel(
        "On this page you can further refine the silkscreen aspect by defining the used line width and by "
        "modifying the calculated silkscreen dimensions.",
        16, 58, 420, true);
    ecSilkscreenWidth = AddEdit("ecSilkscreenWidth", "Silkscreen Line Width", "0mm", 16, 116, true, 150);
    // The 0.00 text shows only until ControlsWritten replaces it.
    Label_R1R1 = AddLabel("The footprint has a silkscreen (R1 and R2) of 0.00mm", 16, 152, 420);
    AddPictures({FixedPicture("BQFP_SILKSCREEN_PNG")});

    BindLength(ecSilkscreenWidth, AGenerator.FootprintDef()->SilkscreenWidth);
}

void TFrame_BQFPSilkscreen::ControlsWritten() {
    // R1ref is shown with two decimals, for example 12.3 as "12.30mm".
    Label_R1R1->SetCaption(QString::fromStdString("The footprint has a silkscreen (R1 and R2) of " +
                                                  FormatFixed(FGen.FootprintDef()->R1ref, 2) + "mm"));
}

void RegisterBQFPPages() {
    // A function-local static, constructed on the first call only; a later call registers the same
    // object again.
    static TPageFactory<TFootprintGenerator_BQFP, TFrame_BQFPPackage, TFrame_BQFPPackage2,
                        TFrame_BQFPHeelSpacing, TFrame_BQFPFillets, TFrame_BQFPPackageCalc,
                        TFrame_BQFPTolerances, TFrame_BQFPFootprintCalc, TFrame_BQFPSilkscreen,
                        TFrame_BQFPMechanicalCalc, TFrame_BQFPCompDetails>
        Pages;
    SetFamilyPageFactory("BQFP", &Pages);
}

}  // namespace tessaly
