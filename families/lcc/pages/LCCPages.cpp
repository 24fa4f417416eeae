/*
 * Builds the ten wizard pages of the LeadlessCC family on the shared page kits and binds their
 * edits to the generator's package and footprint records. The pitch, pin count and package height
 * edits call AdoptPackageValues after each read, because the chain does not copy those values into
 * the pattern. Pin 1's place, read from the footprint record, picks the pictures, shows or hides
 * the pin 1 terminal range and the Y2 pad, and captions the first land Y1 or Y. RegisterLCCPages
 * hands a static factory of these pages to the wizard under "LCC".
 */
#include "families/lcc/pages/LCCPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Reads the footprint record, not an edit, so the layout follows the pin 1 code last stored,
// whichever page stored it.
bool PinOneAtCentre(const TFootprintGenerator_LeadlessCC& Gen) {
    return Gen.FootprintDef()->Pin1 == cPin1SideOfDOrCentreOfE.CentreCode;
}

}  // namespace

TFrame_LeadlessCCPackage::TFrame_LeadlessCCPackage(TFootprintGenerator_LeadlessCC& AGenerator)
    : TPin1LocationPage(AGenerator, AGenerator.FootprintDef()->Pin1, cPin1SideOfDOrCentreOfE) {
    // The chain runs once here, before any edit is bound to the records.
    AGenerator.CalculateEverything();
    TLeadlessCCPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Width Range (E)", 16, 32, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 80, "");
    ecA1max = AddEdit("ecA1max", "Maximum Height (A)", "", 16, 134, true, 200);
    ecAmax = AddEdit("ecAmax", "Maximum Package Height (A2)", "", 16, 162, true, 200);
    AddPin1Location(16, 196);
    AddPictures({FixedPicture("LCC_PACKAGETOP_PNG"), FixedPicture("LCC_PACKAGESIDE_PNG")});

    BindLength(ecA1max, Pkg.A1max);
    // The height goes into the pattern only through AdoptPackageValues, so the pattern would keep
    // the old height without this step.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
}

// The lead count comes from the two edits as typed, not from the record, so the label follows the
// entry before it is read: 5 pins on D and 7 on E give 2 * 5 + 2 * 7 = 24. The pin 1 check only
// feeds the hint and blocks nothing.
TFrame_LeadlessCCPackage2::TFrame_LeadlessCCPackage2(TFootprintGenerator_LeadlessCC& AGenerator)
    : TLeadCountPage(
          AGenerator, [this] { return 2 * EditInteger(*edNDref) + 2 * EditInteger(*edNEref); },
          [&AGenerator] { return AGenerator.ValidatePin1Location(); }, cPin1HintSideE),
      FGen(AGenerator) {
    TLeadlessCCPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Pin Width Range (B)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Pin Length Range (L)", 16, 80);
    // The pin 1 range as AddRange lays one out, with its labels at hand to hide them.
    Label_L1 = AddLabel("Pin 1 Length Range (L1)", 16, 128);
    Lbl_Pin1LengthRange_Min = AddLabel("Minimum", 16, 149, 70);
    ecL1min = AddEdit("ecL1min", "", "0mm", 86, 146, true, 0);
    Lbl_Pin1LengthRange_Max = AddLabel("Maximum", 216, 149, 70);
    ecL1max = AddEdit("ecL1max", "", "0mm", 286, 146, true, 0);
    // Each edit's only label says "Minimum" or "Maximum", so the full caption is set here for any
    // text that names the edit.
    SetCaption(ecL1min, "Pin 1 Length Range (L1) Minimum");
    SetCaption(ecL1max, "Pin 1 Length Range (L1) Maximum");
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Thermal Pad Size (D side)", 16, 176);
    std::tie(ecE2min, ecE2max) = AddRange("ecE2min", "ecE2max", "Thermal Pad Size (E side)", 16, 224);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 278, true, 200);
    edNDref = AddEdit("edNDref", "Number of pins (D)", "", 16, 306, true, 200);
    edNEref = AddEdit("edNEref", "Number of pins (E)", "", 16, 334, true, 200);
    AddLeadCountLabel(16, 366);
    // The picture name is worked out from pin 1's place each time it is asked for: the "1" picture
    // for the centre layout, the "2" picture otherwise.
    AddPictures({{[&AGenerator] {
                      return std::string(PinOneAtCentre(AGenerator) ? "LCC_1Package2_PNG"
                                                                    : "LCC_2Package2_PNG");
                  },
                  true}});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecL1min, Pkg.L1min);
    BindLength(ecL1max, Pkg.L1max);
    BindLength(ecD2min, Pkg.D2min);
    BindLength(ecD2max, Pkg.D2max);
    BindLength(ecE2min, Pkg.E2min);
    BindLength(ecE2max, Pkg.E2max);
    // Pitch and both pin counts are the other values that AdoptPackageValues copies, so each is
    // adopted as soon as it is read.
    BindLength(ecPitch, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindInteger(edNEref, Pkg.NEref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindInteger(edNDref, Pkg.NDref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
}

// The pin 1 length range and its three labels show only with pin 1 at the centre. The lead count
// label is then refreshed from the edits.
void TFrame_LeadlessCCPackage2::ControlsWritten() {
    const bool Centre = PinOneAtCentre(FGen);
    for (QWidget* W : std::initializer_list<QWidget*>{Label_L1, Lbl_Pin1LengthRange_Min,
                                                      Lbl_Pin1LengthRange_Max, ecL1min, ecL1max})
        W->setVisible(Centre);
    UpdateLeadCountLabel();
}

// The SE and SD edits write the package's E1 and D1 ranges.
TFrame_LeadlessCCHeelSpacing::TFrame_LeadlessCCHeelSpacing(TFootprintGenerator_LeadlessCC& AGenerator)
    : TSpacingPage(AGenerator, cToeSpacingTexts,
                   {{"ecSEmin", "SE Minimum", AGenerator.PackageDef()->E1min},
                    {"ecSEmax", "SE Maximum", AGenerator.PackageDef()->E1max},
                    {"ecSDmin", "SD Minimum", AGenerator.PackageDef()->D1min},
                    {"ecSDmax", "SD Maximum", AGenerator.PackageDef()->D1max}},
                   {FixedPicture("LCC_HEELSPACING_PNG")}) {}

TFrame_LeadlessCCPackageCalc::TFrame_LeadlessCCPackageCalc(TFootprintGenerator_LeadlessCC& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component: Side E", AGenerator.PackageDef()->CE},
           {"ecCD", "Tolerance on the overall width of the component: Side D", AGenerator.PackageDef()->CD},
           {"ecCSE", "Tolerance on the inner distance between the opposing rows of terminals: Side E",
            AGenerator.PackageDef()->CSE},
           {"ecCSD", "Tolerance on the inner distance between the opposing rows of terminals: Side D",
            AGenerator.PackageDef()->CSD},
           {"ecCB", "Tolerance on the width of the terminals", AGenerator.PackageDef()->CB}}) {}

// X, Y1, Y2, C1 and C2 show Xmax, Yref, Y1ref, CEref and CDref. The pad count and pitch come from
// the package record, so they show the values last read, not what is being typed.
TFrame_LeadlessCCFootprintCalc::TFrame_LeadlessCCFootprintCalc(TFootprintGenerator_LeadlessCC& AGenerator)
    : TLandPatternPage(
          AGenerator,
          {{"ecX", "X", AGenerator.FootprintDef()->Xmax},
           {"ecY1", "Y1", AGenerator.FootprintDef()->Yref},
           {"ecY2", "Y2", AGenerator.FootprintDef()->Y1ref},
           {"ecC1", "C1", AGenerator.FootprintDef()->CEref, true},
           {"ecC2", "C2", AGenerator.FootprintDef()->CDref, true}},
          {"pads", 2,
           [&AGenerator] { return 2 * AGenerator.PackageDef()->NDref + 2 * AGenerator.PackageDef()->NEref; },
           [&AGenerator] { return AGenerator.PackageDef()->Pitch; }},
          true, nullptr,
          {{[&AGenerator] {
                return std::string(PinOneAtCentre(AGenerator) ? "LCC_1FOOTPRINTCALC_BITMAP"
                                                              : "LCC_2FOOTPRINTCALC_BITMAP");
            },
            false}}),
      FGen(AGenerator) {
    CaptionLandValues();
}

void TFrame_LeadlessCCFootprintCalc::ControlsWritten() {
    // The base page writes its controls first; only then is Y2 hidden or shown and the first land
    // recaptioned, so the base page cannot undo either.
    TLandPatternPage::ControlsWritten();
    const bool Centre = PinOneAtCentre(FGen);
    Edit("ecY2")->setVisible(Centre);
    EditLabel("ecY2")->setVisible(Centre);
    CaptionLandValues();
}

void TFrame_LeadlessCCFootprintCalc::CaptionLandValues() {
    // With pin 1 at the centre there are two pad lengths, Y1 and Y2; otherwise the single length
    // is captioned Y.
    RecaptionEdit("ecY1", PinOneAtCentre(FGen) ? "Y1" : "Y");
}

TFrame_LeadlessCCSilkscreen::TFrame_LeadlessCCSilkscreen(TFootprintGenerator_LeadlessCC& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("LCC_SILKSCREEN_PNG")}) {
    // The shared silkscreen edits take the family's control names, ecR1 and ecR2.
    ecFootprint_R1->setObjectName("ecR1");
    ecFootprint_R2->setObjectName("ecR2");
}

TFrame_LeadlessCCMechanicalCalc::TFrame_LeadlessCCMechanicalCalc(TFootprintGenerator_LeadlessCC& AGenerator)
    : TMechanicalCalcPage(AGenerator, {FixedPicture("LCC_MECHANICALCALC_PNG")}) {
    // The shared check boxes take the family's control names.
    CheckBox_Courtyard->setObjectName("checkbox_Courtyard");
    CheckBox_Assembly->setObjectName("checkbox_Assembly");
    CheckBox_ComponentBody->setObjectName("checkbox_ComponentBody");
    CheckBox_CourtyardEnabled->setObjectName("checkbox_CourtyardEnabled");
    CheckBox_AssemblyEnabled->setObjectName("checkbox_AssemblyEnabled");
    CheckBox_ComponentBodyEnabled->setObjectName("checkbox_ComponentBodyEnabled");
}

TFrame_LeadlessCCCompDetails::TFrame_LeadlessCCCompDetails(TFootprintGenerator_LeadlessCC& AGenerator)
    : TCompDetailsPage(AGenerator) {
    edCompName->setObjectName("ecCompName");
    edCompDesc->setObjectName("ecCompDesc");
}

void RegisterLCCPages() {
    // Static, so the factory outlives this call and the address handed on below stays valid. A
    // second call installs the same object again.
    static TPageFactory<TFootprintGenerator_LeadlessCC, TFrame_LeadlessCCPackage, TFrame_LeadlessCCPackage2,
                        TFrame_LeadlessCCHeelSpacing, TFrame_LeadlessCCFillets, TFrame_LeadlessCCPackageCalc,
                        TFrame_LeadlessCCTolerances, TFrame_LeadlessCCFootprintCalc,
                        TFrame_LeadlessCCSilkscreen, TFrame_LeadlessCCMechanicalCalc,
                        TFrame_LeadlessCCCompDetails>
        Pages;
    SetFamilyPageFactory("LCC", &Pages);
}

}  // namespace tessaly
