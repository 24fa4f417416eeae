/*
 * Builds the QFP family's wizard pages. Each constructor lays out sections, edits and pictures,
 * then binds each edit to a field of the generator's package or footprint record, so the page and
 * the record share that state. RegisterQFPPages installs one factory for all eleven page types
 * under the family name "QFP".
 */
#include "families/qfp/pages/QFPPages.h"

#include "families/common/pages/PageFactory.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

const std::vector<TPagePicture> cPackagePictures = {FixedPicture("QFP_PACKAGETOP_PNG"),
                                                    FixedPicture("QFP_PACKAGESIDE_PNG")};

}  // namespace

TFrame_QFPPackage::TFrame_QFPPackage(TFootprintGenerator_QFP& AGenerator)
    : TPin1LocationPage(AGenerator, AGenerator.FootprintDef()->Pin1, cPin1SideOfDOrCentreOfE) {
    // The chain runs before any edit is bound, so the records this page shows already hold its
    // results.
    AGenerator.CalculateEverything();
    TQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    // Created in tab order.
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 32, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 60, true, 200);
    // AddRange makes a minimum and a maximum edit under one caption and returns both; std::tie
    // stores them in the two members.
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 92, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Lead Span Range (D)", 16, 140, "");
    AddPin1Location(16, 196);
    AddPictures(cPackagePictures);

    BindLength(ecAmax, Pkg.Amax);
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
}

// The lead count comes from the edits, not the record, so the label follows what is typed before
// it is read: 12 on E and 8 on D show 2 * 8 + 2 * 12 = 40 leads. The lambda reads edNDref and
// edNEref, so it works only once the body below has created them.
TFrame_QFPPackage2::TFrame_QFPPackage2(TFootprintGenerator_QFP& AGenerator)
    : TLeadCountPage(
          AGenerator, [this] { return 2 * EditInteger(*edNDref) + 2 * EditInteger(*edNEref); },
          [&AGenerator] { return AGenerator.ValidatePin1Location(); }, cPin1HintSideE) {
    TQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 80);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 134, true, 200);
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Width Range (E1)", 16, 166, "");
    std::tie(ecD1min, ecD1max) = AddRange("ecD1min", "ecD1max", "Body Length Range (D1)", 16, 214, "");
    edNEref = AddEdit("edNEref", "Number of pins (E)", "", 16, 268, true, 200);
    edNDref = AddEdit("edNDref", "Number of pins (D)", "", 16, 296, true, 200);
    AddLeadCountLabel(16, 330);
    AddPictures(cPackagePictures);

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    // Once the pitch is read, AdoptPackageValues copies the lead counts, pitch and height into the
    // pattern; the chain does not copy them, so without this hook the pattern keeps its old
    // values.
    BindLength(ecPitch, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
    BindLength(ecD1min, Pkg.D1min);
    BindLength(ecD1max, Pkg.D1max);
    BindInteger(edNEref, Pkg.NEref);
    // The D count repeats the copy, so a changed lead count reaches the pattern as well as a
    // changed pitch.
    BindInteger(edNDref, Pkg.NDref).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
}

TFrame_QFPPackage3::TFrame_QFPPackage3(TFootprintGenerator_QFP& AGenerator) : TFamilyPage(AGenerator, true) {
    TQFPPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Thermal Pad", 16, 8, 420);
    checkbox_ThermalPad = AddCheckBox("checkbox_ThermalPad", "Add Thermal Pad", false, 16, 32, nullptr);
    std::tie(ecE2min, ecE2max) = AddRange("ecE2min", "ecE2max", "Thermal Pad Range (E2)", 16, 62, "");
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Thermal Pad Range (D2)", 16, 110, "");
    // Disabled to match the unticked box; BindFeature below ties their enabling to the tick and
    // the tick to ThermalPadExists.
    for (TXPEdit* Edit : {ecE2min, ecE2max, ecD2min, ecD2max}) Edit->setEnabled(false);
    AddPictures({FixedPicture("QFP_THERMALPAD_PNG")});

    BindLength(ecE2min, Pkg.E2min);
    BindLength(ecE2max, Pkg.E2max);
    BindLength(ecD2min, Pkg.D2min);
    BindLength(ecD2max, Pkg.D2max);
    BindFeature(checkbox_ThermalPad, Pkg.ThermalPadExists, {ecE2min, ecE2max, ecD2min, ecD2max});
}

TFrame_QFPHeelSpacing::TFrame_QFPHeelSpacing(TFootprintGenerator_QFP& AGenerator)
    : TSpacingPage(AGenerator, cHeelSpacingTexts,
                   {{"ecSEmin", "SE Minimum", AGenerator.PackageDef()->SEmin},
                    {"ecSEmax", "SE Maximum", AGenerator.PackageDef()->SEmax},
                    {"ecSDmin", "SD Minimum", AGenerator.PackageDef()->SDmin},
                    {"ecSDmax", "SD Maximum", AGenerator.PackageDef()->SDmax}},
                   {FixedPicture("QFP_HEELSPACING_PNG")}) {}

// The overall and heel-to-heel tolerances come in E and D pairs; the lead width tolerance CB
// stands alone.
TFrame_QFPPackageCalc::TFrame_QFPPackageCalc(TFootprintGenerator_QFP& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"Tolerance on the overall width of the component, including leads",
            {{"ecCE", "Side E", AGenerator.PackageDef()->CE},
             {"ecCD", "Side D", AGenerator.PackageDef()->CD}}},
           {"Tolerance on the inner distance between the heels of the opposing rows of leads",
            {{"ecCSE", "Side E", AGenerator.PackageDef()->CSE},
             {"ecCSD", "Side D", AGenerator.PackageDef()->CSD}}}},
          {{"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}}) {}

// X2 shows the thermal land along D (D2tref) and Y2 along E (E2tref). The count, pitch, trim and
// picture lambdas read the records when called, not when the page is built.
TFrame_QFPFootprintCalc::TFrame_QFPFootprintCalc(TFootprintGenerator_QFP& AGenerator)
    : TLandPatternPage(
          AGenerator,
          {{"ecFootprint_X", "X", AGenerator.FootprintDef()->Xmax},
           {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref},
           {"ecFootprint_C1", "C1", AGenerator.FootprintDef()->CEref, true},
           {"ecFootprint_C2", "C2", AGenerator.FootprintDef()->CDref, true},
           {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->D2tref, false, true},
           {"ecFootprint_Y2", "Y2", AGenerator.FootprintDef()->E2tref, false, true}},
          {"leads", 2,
           [&AGenerator] { return 2 * AGenerator.PackageDef()->NDref + 2 * AGenerator.PackageDef()->NEref; },
           [&AGenerator] { return AGenerator.PackageDef()->Pitch; }},
          true, [&AGenerator] { return AGenerator.FootprintDef()->OverlongPadsTrimmed; },
          {{[&AGenerator] {
                return std::string(AGenerator.PackageDef()->ThermalPadExists ? "QFP_1FOOTPRINTCALC_BITMAP"
                                                                             : "QFP_2FOOTPRINTCALC_BITMAP");
            },
            false}}),
      FGen(AGenerator) {
    // Captioned at construction too, so messages naming these lands say X1 or Y1 before the page
    // is first shown.
    CaptionLandValues();
}

void TFrame_QFPFootprintCalc::ControlsWritten() {
    // The base writes the values first; only then are the thermal land's edits and labels shown or
    // hidden.
    TLandPatternPage::ControlsWritten();
    const bool ThermalPad = FGen.PackageDef()->ThermalPadExists;
    for (const char* Name : {"ecFootprint_X2", "ecFootprint_Y2"}) {
        Edit(Name)->setVisible(ThermalPad);
        EditLabel(Name)->setVisible(ThermalPad);
    }
    CaptionLandValues();
}

void TFrame_QFPFootprintCalc::CaptionLandValues() {
    const bool ThermalPad = FGen.PackageDef()->ThermalPadExists;
    // With a thermal pad, X reads X1 and Y reads Y1, matching X2 and Y2; without one they keep
    // their plain names.
    RecaptionEdit("ecFootprint_X", ThermalPad ? "X1" : "X");
    RecaptionEdit("ecFootprint_Y", ThermalPad ? "Y1" : "Y");
}

void RegisterQFPPages() {
    // A function-local static, so the factory is built once and the pointer handed to
    // SetFamilyPageFactory stays valid; a second call passes the same object again.
    static TPageFactory<TFootprintGenerator_QFP, TFrame_QFPPackage, TFrame_QFPPackage2, TFrame_QFPPackage3,
                        TFrame_QFPHeelSpacing, TFrame_QFPFillets, TFrame_QFPPackageCalc, TFrame_QFPTolerances,
                        TFrame_QFPFootprintCalc, TFrame_QFPSilkscreen, TFrame_QFPMechanicalCalc,
                        TFrame_QFPCompDetails>
        Pages;
    SetFamilyPageFactory("QFP", &Pages);
}

}  // namespace tessaly
