/*
 * Builds the PLCCsq wizard pages and registers them in one static page factory under "PLCC". Each
 * page lays out its controls at fixed positions and then binds each edit to a field of the
 * generator's package or footprint record. Reading the pitch or the E-side count makes the
 * generator adopt the package values again. A square package needs one value for both sides. That
 * is done either with BothDirections bindings or by hiding the second edit of a pair and copying
 * the first edit's value after reading. The lead-count page keeps its row-spacing controls hidden
 * but bound, and sets its radio buttons from the footprint record's formula switch.
 */
#include "families/plcc/pages/PLCCPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Top and side views, shown on both package pages.
const std::vector<TPagePicture> cPackagePictures = {FixedPicture("PLCC_PACKAGETOP_PNG"),
                                                    FixedPicture("PLCC_PACKAGESIDE_PNG")};

// The second edit of a pair, hidden with its label; the first one, renamed and relabelled, stands
// for both.
void HideSecondOfPair(QWidget* Page, TXPEdit* First, const char* FirstName, const QString& FirstLabel,
                      const QString& Caption, TXPEdit* Second, const QString& SecondLabel) {
    // A label that cannot be found by its caption is skipped; the edits are renamed and hidden
    // either way.
    First->setObjectName(FirstName);
    if (TXPLabel* Label = LabelWithCaption(Page, FirstLabel)) Label->SetCaption(Caption);
    Second->hide();
    if (TXPLabel* Label = LabelWithCaption(Page, SecondLabel)) Label->hide();
}

}  // namespace

TFrame_PLCCsqPackage::TFrame_PLCCsqPackage(TFootprintGenerator_PLCCsq& AGenerator)
    : TPin1LocationPage(AGenerator, AGenerator.FootprintDef()->Pin1, cPin1CornerOrCentreOfTop) {
    // Runs the whole chain first, so the record already holds calculated values when the edits are
    // bound to it.
    AGenerator.CalculateEverything();
    TPLCCPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 32, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 60, true, 200);
    std::tie(ecD1min, ecD1max) = AddRange("ecD1min", "ecD1max", "Body Length Range (D1)", 16, 92, "");
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Length Range (E1)", 16, 140, "");
    // Placed below the two body ranges.
    AddPin1Location(16, 196);
    AddPictures(cPackagePictures);

    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecD1min, Pkg.D1min);
    BindLength(ecD1max, Pkg.D1max);
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
}

TFrame_PLCCsqPackage2::TFrame_PLCCsqPackage2(TFootprintGenerator_PLCCsq& AGenerator)
    : TLeadCountPage(
          AGenerator, [this] { return 2 * EditInteger(*edNref) + 2 * EditInteger(*eeNref); },
          [&AGenerator] { return AGenerator.ValidatePin1Location(); }, cPin1HintTopSide),
      FGen(AGenerator) {
    TPLCCPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 80);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 134, true, 200);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Lead Span Range (D)", 16, 166, "");
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 214, "");
    edNref = AddEdit("edNref", "Number of pins(D)", "", 16, 268, true, 200);
    eeNref = AddEdit("eeNref", "Number of pins(E)", "", 16, 296, true, 200);
    AddLeadCountLabel(16, 330);
    // The row-spacing way: shown by nothing, the wizard keeps to the way the record holds.
    RadioButton_UseIPCFormulas = AddRadioButton("RadioButton_UseIPCFormulas", "Lead Length Range (L)", true,
                                                16, 356, [this] { RadioButton_UseIPCFormulasClick(); });
    // Both buttons run the same handler, which looks only at the first button, so either click
    // settles into one of the two modes.
    RadioButton_UseNonIPCFormulas =
        AddRadioButton("RadioButton_UseNonIPCFormulas", "Row Spacing Range (D2)", false, 200, 356,
                       [this] { RadioButton_UseIPCFormulasClick(); });
    // Shares its position with the radio buttons; all of them stay hidden, so they never overlap
    // on screen.
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Row Spacing Range (D2)", 16, 356, "");
    for (QWidget* Hidden : std::initializer_list<QWidget*>{RadioButton_UseIPCFormulas,
                                                           RadioButton_UseNonIPCFormulas, ecD2min, ecD2max})
        Hidden->hide();
    // Hides by position: any label below y 350 is treated as belonging to the hidden controls, so
    // a label added lower on this page would vanish too.
    for (TXPLabel* Label : ChildrenOf<TXPLabel>(this))
        if (Label->y() > 350) Label->hide();  // the D2 range's
    AddPictures(cPackagePictures);

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    // Only the pitch and the E-side count trigger AdoptPackageValues after being read; the D-side
    // count does not.
    BindLength(ecPitch, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecD2min, Pkg.D2min);
    BindLength(ecD2max, Pkg.D2max);
    BindInteger(edNref, Pkg.NDref);
    BindInteger(eeNref, Pkg.NEref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
}

void TFrame_PLCCsqPackage2::NormalizeCounts() {
    TPLCCPackageDefinition& Pkg = *FGen.PackageDef();
    // Each pair couples an edit with the address of its count, so one call serves both sides.
    for (auto [Edit, Count] : {std::pair{edNref, &Pkg.NDref}, std::pair{eeNref, &Pkg.NEref}})
        FitEditCount(*Edit, 1, *Count);
}

void TFrame_PLCCsqPackage2::RadioButton_UseIPCFormulasClick() {
    // Enables the L range in the IPC mode and the D2 range otherwise, stores the choice, and
    // recalculates before refreshing the control states so they reflect the new values.
    const bool IPC = RadioButton_UseIPCFormulas->GetChecked();
    for (TXPEdit* Edit : {ecLmin, ecLmax}) Edit->setEnabled(IPC);
    for (TXPEdit* Edit : {ecD2min, ecD2max}) Edit->setEnabled(!IPC);
    FGen.FootprintDef()->CalculateUsingIPCFormula = IPC;
    Calculate();
    SetState_Controls();
}

void TFrame_PLCCsqPackage2::ControlsWritten() {
    // The buttons follow the record: a record filled the row-spacing way checks the hidden D2
    // button.
    if (FGen.FootprintDef()->CalculateUsingIPCFormula)
        RadioButton_UseIPCFormulas->SetChecked(true);
    else
        RadioButton_UseNonIPCFormulas->SetChecked(true);
    UpdateLeadCountLabel();
}

TFrame_PLCCsqHeelSpacing::TFrame_PLCCsqHeelSpacing(TFootprintGenerator_PLCCsq& AGenerator)
    : TSpacingPage(AGenerator, cToeSpacingTexts,
                   {{"ecSmin", "S Minimum",
                     BothDirections(AGenerator.PackageDef()->SDmin, AGenerator.PackageDef()->SEmin)},
                    {"ecSmax", "S Maximum",
                     BothDirections(AGenerator.PackageDef()->SDmax, AGenerator.PackageDef()->SEmax)}},
                   {FixedPicture("PLCC_HEELSPACING_PNG")}) {}

TFrame_PLCCsqPackageCalc::TFrame_PLCCsqPackageCalc(TFootprintGenerator_PLCCsq& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          LeadTolerances("ecCD", BothDirections(AGenerator.PackageDef()->CD, AGenerator.PackageDef()->CE),
                         BothDirections(AGenerator.PackageDef()->CSE, AGenerator.PackageDef()->CSD),
                         AGenerator.PackageDef()->CB)) {}

TFrame_PLCCsqFootprintCalc::TFrame_PLCCsqFootprintCalc(TFootprintGenerator_PLCCsq& AGenerator)
    : TLandPatternPage(
          AGenerator,
          {{"ecFootprint_X", "X", AGenerator.FootprintDef()->Xmax},
           {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref},
           {"ecFootprint_C", "C",
            BothDirections(AGenerator.FootprintDef()->CDref, AGenerator.FootprintDef()->CEref), true}},
          {"leads", 3,
           [&AGenerator] {
               // Lead count from the record, twice each side: 7 and 7 give 28.
               return 2 * AGenerator.FootprintDef()->NDref + 2 * AGenerator.FootprintDef()->NEref;
           },
           [&AGenerator] { return AGenerator.PackageDef()->Pitch; }},
          true, nullptr, {FixedPicture("PLCC_FOOTPRINTCALC_PNG")}) {}

TFrame_PLCCsqSilkscreen::TFrame_PLCCsqSilkscreen(TFootprintGenerator_PLCCsq& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("PLCC_SILKSCREEN_PNG")}) {
    TPLCCFootprintDefinition& Fp = *AGenerator.FootprintDef();
    HideSecondOfPair(this, ecFootprint_R1, "ecFootprint_R", "R1", "R", ecFootprint_R2, "R2 ");
    // Reading R1 copies it into R2, and R2 is never read, so the hidden edit cannot overwrite the
    // shared value.
    BindingOf(ecFootprint_R1)->AfterRead([&Fp] { Fp.R2ref = Fp.R1ref; });
    BindingOf(ecFootprint_R2)->NotRead();
}

TFrame_PLCCsqMechanicalCalc::TFrame_PLCCsqMechanicalCalc(TFootprintGenerator_PLCCsq& AGenerator)
    : TMechanicalCalcPage(AGenerator, {FixedPicture("PLCC_MECHANICALCALC_PNG")}) {
    TPLCCFootprintDefinition& Fp = *AGenerator.FootprintDef();
    HideSecondOfPair(this, ecV1, "ecV", "V1", "V", ecV2, "V2");
    // Same scheme as R: V1 is copied into V2, and V2 is never read.
    BindingOf(ecV1)->AfterRead([&Fp] { Fp.V2ref = Fp.V1ref; });
    BindingOf(ecV2)->NotRead();
}

void RegisterPLCCPages() {
    // Static, so the pointer handed to SetFamilyPageFactory stays valid for the program's run.
    static TPageFactory<TFootprintGenerator_PLCCsq, TFrame_PLCCsqPackage, TFrame_PLCCsqPackage2,
                        TFrame_PLCCsqHeelSpacing, TFrame_PLCCsqFillets, TFrame_PLCCsqPackageCalc,
                        TFrame_PLCCsqTolerances, TFrame_PLCCsqFootprintCalc, TFrame_PLCCsqSilkscreen,
                        TFrame_PLCCsqMechanicalCalc, TFrame_PLCCsqCompDetails>
        Pages;
    SetFamilyPageFactory("PLCC", &Pages);
}

}  // namespace tessaly
