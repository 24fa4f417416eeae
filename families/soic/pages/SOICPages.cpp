/*
 * Builds the SOIC family's own package and thermal pad pages and fills in the shared pages with
 * SOIC's fields and texts. The package page runs the generator's calculation first, then binds its
 * edits to the package record. Height, pin count and pitch call AdoptPackageValues after each
 * read. The land page shows and captions the thermal land after each write, following
 * ThermalPadExists. RegisterSOICPages installs a factory that has the SOIC package page first.
 */
#include "families/soic/pages/SOICPages.h"

#include <initializer_list>
#include <tuple>
#include <vector>

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TSOICPackagePage::TSOICPackagePage(TFootprintGenerator_SOIC& AGenerator, bool WithPitch)
    : TFamilyPage(AGenerator, true, 469) {
    // The first page: the values are calculated once before any page is shown.
    AGenerator.CalculateEverything();
    const bool SOP = WithPitch;
    // A range whose two edits have design texts of their own.
    auto Range = [this](const char* MinName, const char* MaxName, const QString& Label, int Y,
                        const char* Min, const char* Max) {
        // AddRange takes a single design text, Min, so the lambda then sets the max edit's own
        // text, for example 9.97mm and 10.63mm for H. The pair comes back as (min, max) for
        // std::tie.
        auto Edits = AddRange(MinName, MaxName, Label, 16, Y, Min);
        Edits.second->SetText(Max);
        return Edits;
    };
    // Created in tab order.
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecHmin, ecHmax) = Range("ecHmin", "ecHmax", "Width Range (H)", 32, "9.97mm", "10.63mm");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "2.65mm", 16, 80, true, 200);
    ecA1Min = AddEdit("ecA1Min", SOP ? "Minimum standoff height (A1)" : "Minimum Standoff Height (A1)",
                      "0.1mm", 16, 106, true, 200);
    std::tie(ecEmin, ecEmax) = Range(
        "ecEmin", "ecEmax", SOP ? "Body width range (E)" : "Body Width Range (E)", 136, "7.5mm", "7.5mm");
    std::tie(ecDmin, ecDmax) = Range(
        "ecDmin", "ecDmax", SOP ? "Body length range (D)" : "Body Length Range (D)", 184, "10.5mm", "10.5mm");
    AddSection("Pin Information", 16, 236, 420);
    edN = AddEdit("edN", "Number of pins", "16", 16, 260, true, 200);
    std::tie(ecBmin, ecBmax) = Range("ecBmin", "ecBmax", "Lead Width Range (B)", 290, "0.31mm", "0.51mm");
    std::tie(ecLmin, ecLmax) = Range("ecLmin", "ecLmax", "Lead Length Range (L) ", 338, "0.4mm", "1.27mm");
    if (SOP)
        ecPitch = AddEdit("ecPitch", "Pitch (e) ", "1.27mm", 16, 390, true, 200);
    else
        AddLabel("All SOIC packages have a pitch (e) of 1.27mm", 16, 392);
    AddPictures({FixedPicture("SOIC_PACKAGETOP_PNG"), FixedPicture("SOIC_PACKAGEBOTTOM_PNG")});

    TSOICPackageDefinition& Pkg = *AGenerator.PackageDef();
    BindLength(ecHmin, Pkg.Hmin);
    BindLength(ecHmax, Pkg.Hmax);
    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    // Captures the generator by reference. After Amax, N or, for SOP, the pitch is read,
    // AdoptPackageValues runs on the generator.
    const auto Adopt = [&AGenerator] { AGenerator.AdoptPackageValues(); };
    BindLength(ecAmax, Pkg.Amax).AfterRead(Adopt);
    BindLength(ecA1Min, Pkg.A1min);
    BindInteger(edN, Pkg.Nref).AfterRead(Adopt);
    // SOP is the same flag that created ecPitch, so the edit is non-null here.
    if (SOP) BindLength(ecPitch, Pkg.Pitch).AfterRead(Adopt).Gives({"Pref"});
}

TFrame_SOICPackage2::TFrame_SOICPackage2(TFootprintGenerator_SOIC& AGenerator)
    : TFamilyPage(AGenerator, true) {
    checkbox_ThermalPad = AddCheckBox("checkbox_ThermalPad", "Add Thermal Pad", false, 16, 16, nullptr);
    std::tie(ecE2min, ecE2max) = AddRange("ecE2min", "ecE2max", "Thermal Pad Range (E2)", 16, 50, "");
    std::tie(ecD2min, ecD2max) = AddRange("ecD2min", "ecD2max", "Thermal Pad Range (D2)", 16, 100, "");
    AddPictures({FixedPicture("SOIC_THERMALPAD_PNG")});

    TSOICPackageDefinition& Pkg = *AGenerator.PackageDef();
    // One list serves both the disabling loop and the feature binding, so the edits the box
    // switches are exactly the ones disabled here.
    const std::vector<QWidget*> Ranges = {ecE2min, ecE2max, ecD2min, ecD2max};
    // Typed only with the pad.
    for (QWidget* Edit : Ranges) Edit->setEnabled(false);
    BindLength(ecE2min, Pkg.E2min);
    BindLength(ecE2max, Pkg.E2max);
    BindLength(ecD2min, Pkg.D2min);
    BindLength(ecD2max, Pkg.D2max);
    // Written after the ranges; its click stores it.
    BindFeature(checkbox_ThermalPad, Pkg.ThermalPadExists, Ranges).NotRead();
}

// Three rows of name, caption and package field are passed to the shared tolerance page, with
// cComponentTolerancesText as its text.
TFrame_PackageCalc::TFrame_PackageCalc(TFootprintGenerator_SOIC& AGenerator)
    : TPackageCalcPage(
          AGenerator, cComponentTolerancesText,
          {{"ecCH", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CH},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the component leads", AGenerator.PackageDef()->CB}},
          eRefreshWhenTicked) {}

// The lambdas capture the generator by reference and read the records on each call, so pad count,
// pitch, trimming and picture follow later changes; the generator must outlive the page.
TFrame_FootprintCalc::TFrame_FootprintCalc(TFootprintGenerator_SOIC& AGenerator)
    : TLandPatternPage(AGenerator,
                       {{"ecFootprint_X1", "X1", AGenerator.FootprintDef()->Xmax},
                        {"ecFootprint_Y1", "Y1", AGenerator.FootprintDef()->Yref},
                        {"ecFootprint_C", "C ", AGenerator.FootprintDef()->Cref, true},
                        {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->D2tref, false, true},
                        {"ecFootprint_Y2", "Y2", AGenerator.FootprintDef()->E2tref, false, true}},
                       {"pads", 2, [&AGenerator] { return AGenerator.PackageDef()->Nref; },
                        [&AGenerator] { return AGenerator.PackageDef()->Pitch; }},
                       true, [&AGenerator] { return AGenerator.FootprintDef()->OverlongPadsTrimmed; },
                       {{[&AGenerator] {
                             return AGenerator.PackageDef()->ThermalPadExists ? "SOIC_1FOOTPRINTCALC_BITMAP"
                                                                              : "SOIC_2FOOTPRINTCALC_BITMAP";
                         },
                         false}}),
      ecFootprint_X1(Edits[0]),
      ecFootprint_Y1(Edits[1]),
      ecFootprint_C(Edits[2]),
      ecFootprint_X2(Edits[3]),
      ecFootprint_Y2(Edits[4]),
      Label_X(Labels[0]),
      Label_Y(Labels[1]),
      Label_X2(Labels[3]),
      Label_Y2(Labels[4]),
      Image(PictureBoxes(this).front()),
      FGen(AGenerator) {
    // Runs here as well as after each write, so the captions match the thermal pad from
    // construction on.
    CaptionLandValues();
}

// The base writes the controls first. Then X2, Y2 and their labels are shown only when there is a
// thermal pad; without one they are hidden and the lead lands read X and Y.
void TFrame_FootprintCalc::ControlsWritten() {
    TLandPatternPage::ControlsWritten();
    const bool ThermalPad = FGen.PackageDef()->ThermalPadExists;
    for (QWidget* W : std::initializer_list<QWidget*>{ecFootprint_X2, ecFootprint_Y2, Label_X2, Label_Y2})
        W->setVisible(ThermalPad);
    CaptionLandValues();
}

// Recaptions by the edits' object names, so only ecFootprint_X1 and ecFootprint_Y1 change; Label_X
// and Label_Y are not touched here.
void TFrame_FootprintCalc::CaptionLandValues() {
    const bool ThermalPad = FGen.PackageDef()->ThermalPadExists;
    RecaptionEdit("ecFootprint_X1", ThermalPad ? "X1" : "X");
    RecaptionEdit("ecFootprint_Y1", ThermalPad ? "Y1" : "Y");
}

void RegisterSOICPages() {
    // A function-local static with the SOIC package page first, so the address handed to
    // SetFamilyPageFactory stays valid.
    static TSOICPageFactory<TFrame_SOICPackage> Pages;
    SetFamilyPageFactory("SOIC", &Pages);
}

}  // namespace tessaly
