/*
 * Builds the SOT23 wizard pages. Each page binds its edits to fields of the generator's package or
 * footprint record and shows pictures chosen from the current variant. The two package pages and
 * the heel-spacing page recalculate without round-off, so the typed pitch stays as entered.
 * Reading the height or the overall pitch calls AdoptPackageValues, so the pattern follows those
 * edits. RegisterSOT23Pages gives the wizard one static factory of the eleven page types under
 * "SOT23".
 */
#include "families/sot23/pages/SOT23Pages.h"

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// The variants by CompSubType; the wizard lists the first three.
const std::vector<TLeadVariant> cVariants = {
    {"SOT23 3-Lead", 3}, {"SOT23 5-Lead", 5}, {"SOT23 6-Lead", 6}, {"SOT23 4-Lead", 4}, {"SOT23 8-Lead", 8}};

}  // namespace

TPagePicture SOT23Picture(TFootprintGenerator_SOT23& AGenerator, const char* Stem) {
    // The generator is captured by reference and its CompSubType is read each time a picture is
    // asked for, so a change of variant changes the pictures of pages already built. Stem is
    // copied into a string, so the caller's pointer need not outlive the page. The generator must
    // outlive the page.
    return {[&AGenerator, Stem = std::string(Stem)] {
                // Example: the 3-lead variant with stem "PACKAGE_BITMAP" gives
                // "SOT23_3PACKAGE_BITMAP"; the 4-, 5-, 6- and 8-lead variants all give
                // "SOT23_56PACKAGE_BITMAP".
                return (AGenerator.FootprintDef()->CompSubType == eSOT23_3Leads ? "SOT23_3" : "SOT23_56") +
                       Stem;
            },
            false};
}

TFrame_SOT23Package::TFrame_SOT23Package(TFootprintGenerator_SOT23& AGenerator)
    : TLeadVariantPackagePage(AGenerator, "SOT23", cVariants, 3, AGenerator.FootprintDef()->CompSubType,
                              AGenerator.PackageDef()->Nref, AGenerator.PackageDef()->PinNumbers, 16, 200),
      FGen(AGenerator) {
    // Runs the chain once, without round-off, while the page is being built and before any edit is
    // bound.
    AGenerator.CalculateEverythingExceptRoundOff();
    TSOT23PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Width Range (E1)", 16, 32, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 80, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 134, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 162, true, 200);
    AddPictures({SOT23Picture(AGenerator, "PACKAGE_BITMAP")});

    // Of this page's fields only the height feeds the pattern, so only its read calls
    // AdoptPackageValues.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
}

TFrame_SOT23Package2::TFrame_SOT23Package2(TFootprintGenerator_SOT23& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    TSOT23PackageDefinition& Pkg = *AGenerator.PackageDef();
    TSOT23FootprintDefinition& Fp = *AGenerator.FootprintDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (b)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 80);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 134, true, 200);
    ecPitch1 = AddEdit("ecPitch1", "Overall Pitch (e1)", "", 16, 162, true, 200);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 192, "");
    Label_Nm = AddLabel("Nm", 16, 250, 420);
    AddPictures({SOT23Picture(AGenerator, "PACKAGE2_BITMAP")});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecPitch, Pkg.Pitch);
    // AdoptPackageValues does not copy the overall pitch, so P1ref is set here after it.
    BindLength(ecPitch1, Pkg.Pitch1).AfterRead([&AGenerator, &Pkg, &Fp] {
        AGenerator.AdoptPackageValues();
        // Only the pages keep the overall pitch in the pattern; a list's row leaves it as it was.
        Fp.P1ref = Pkg.Pitch1;
    });
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
}

void TFrame_SOT23Package2::UpdateLeadCountLabel() {
    const TSOT23PackageDefinition& Pkg = *FGen.PackageDef();
    // Example: 6 leads with a pitch of 0.95 shows "This package has 6 leads and a pitch of 0.95".
    // The pitch is shown with two decimals, and the label is refreshed after each read and write
    // of the controls.
    Label_Nm->SetCaption(QString::fromStdString("This package has " + IntToStr(Pkg.Nref) +
                                                " leads and a pitch of " + FormatFixed(Pkg.Pitch, 2)));
}

TFrame_SOT23HeelSpacing::TFrame_SOT23HeelSpacing(TFootprintGenerator_SOT23& AGenerator)
    : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax),
      FGen(AGenerator) {}

TFrame_SOT23RoundOff::TFrame_SOT23RoundOff(TFootprintGenerator_SOT23& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    AddLabel(
        "By default setting, pitch of SOT23 will be round to nearest 0.05. For example, 1.62 rounded to "
        "nearest 0.05 would be 1.60 and 1.88 would be 1.90.",
        16, 8, 420, true);
    checkbox_RoundOff = AddCheckBox("checkbox_RoundOff", "Use Default Value", true, 16, 64, nullptr);
    ecSmin = AddEdit("ecSmin", "Round Off Pitch", "0.05mm", 16, 92, false, 120);

    TSOT23FootprintDefinition& Fp = *AGenerator.FootprintDef();
    BindLength(ecSmin, AGenerator.PackageDef()->RoundOff);
    // Ticked means the default grid: the switch is the box inverted.
    BindSwitch(checkbox_RoundOff,
               {[&Fp] { return !Fp.CalculateRoundOff; },
                [&Fp](const bool& Ticked) { Fp.CalculateRoundOff = !Ticked; },
                {&Fp.CalculateRoundOff}},
               {ecSmin});
}

void TFrame_SOT23RoundOff::ControlsWritten() {
    if (!checkbox_RoundOff->GetChecked()) return;
    // With the box ticked, the grid is forced back to 0.05 whatever the record held. The edit is
    // then rewritten so it shows the value that will be used.
    FGen.PackageDef()->RoundOff = 0.05L;
    BindingOf(ecSmin)->Write();
}

// The three tolerance edits bind to CE, CS and CB of the package record.
TFrame_SOT23PackageCalc::TFrame_SOT23PackageCalc(TFootprintGenerator_SOT23& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CE},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}}) {}

// The lead count, pitch and trimmed-pads flag are read through lambdas, so the page shows their
// values at display time rather than at construction.
TFrame_SOT23FootprintCalc::TFrame_SOT23FootprintCalc(TFootprintGenerator_SOT23& AGenerator)
    : TFootprintCalcPage(
          AGenerator,
          {{"ecFootprint_X", "X ", AGenerator.FootprintDef()->Xmax},
           {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
          {{"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}},
          [&AGenerator] { return AGenerator.PackageDef()->Nref; },
          [&AGenerator] { return AGenerator.PackageDef()->Pitch; },
          [&AGenerator] { return AGenerator.FootprintDef()->OverlongPadsTrimmed; },
          {SOT23Picture(AGenerator, "FOOTPRINTCALC_BITMAP")}) {}

void RegisterSOT23Pages() {
    // Static, so the one factory lives for the whole program. A repeated call hands the same
    // object to SetFamilyPageFactory again.
    static TPageFactory<TFootprintGenerator_SOT23, TFrame_SOT23Package, TFrame_SOT23Package2,
                        TFrame_SOT23HeelSpacing, TFrame_SOT23RoundOff, TFrame_SOT23Fillets,
                        TFrame_SOT23PackageCalc, TFrame_SOT23Tolerances, TFrame_SOT23FootprintCalc,
                        TFrame_SOT23Silkscreen, TFrame_SOT23MechanicalCalc, TFrame_SOT23CompDetails>
        Pages;
    SetFamilyPageFactory("SOT23", &Pages);
}

}  // namespace tessaly
