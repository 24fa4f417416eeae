/*
 * Builds the SOT223 wizard pages on one footprint generator and installs them as the family's page
 * factory. Each page lays out its edits, labels and pictures, then binds edits to fields of the
 * generator's package or footprint record, so the pages and the generator work on one shared pair
 * of records. The two package pages call AdoptPackageValues after Amax or Pitch1 is read back, and
 * the second page keeps its lead-count label in step with the record. The remaining pages only
 * pass SOT223's fields, captions and pictures to the shared page types.
 */
#include "families/sot223/pages/SOT223Pages.h"

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_SOT223Package::TFrame_SOT223Package(TFootprintGenerator_SOT223& AGenerator)
    : TFamilyPage(AGenerator, true) {
    // This runs before any edit is bound, so the records already hold calculated values when the
    // bindings first use them.
    AGenerator.CalculateEverything();
    // Pkg is a reference to the generator's own package record, not a copy, and every binding
    // below targets its fields.
    TSOT223PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    // Created in tab order.
    std::tie(ecE1min, ecE1max) = AddRange("ecE1min", "ecE1max", "Body Width Range (E1)", 16, 32, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 80, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 134, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 162, true, 200);
    AddPictures({FixedPicture("SOT223_PACKAGETOP_PNG"), FixedPicture("SOT223_PACKAGESIDE_PNG")});

    // The lambda holds the generator by reference, so each time Amax is read back,
    // AdoptPackageValues runs on the live generator.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    BindLength(ecE1min, Pkg.E1min);
    BindLength(ecE1max, Pkg.E1max);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
}

TFrame_SOT223Package2::TFrame_SOT223Package2(TFootprintGenerator_SOT223& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    TSOT223PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (b)", 16, 32);
    std::tie(ecb2min, ecb2max) = AddRange("ecb2min", "ecb2max", "Tab Width Range (b2)", 16, 80, "");
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 128);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 182, true, 200);
    ecPitch1 = AddEdit("ecPitch1", "Overall Pitch (e1)", "", 16, 210, true, 200);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Lead Span Range (E)", 16, 240, "");
    edNref = AddEdit("edNref", "Number of leads (Including Tab)", "", 16, 294, true, 200);
    Label_Nm = AddLabel("Nm", 16, 326, 420);
    AddPictures({FixedPicture("SOT223_PACKAGETOP_PNG"), FixedPicture("SOT223_PACKAGESIDE_PNG")});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecPitch, Pkg.Pitch);
    BindLength(ecPitch1, Pkg.Pitch1).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecb2min, Pkg.B2min);
    BindLength(ecb2max, Pkg.B2max);
    BindInteger(edNref, Pkg.PinCount);
}

// This is called after the controls are read or written. It takes the count and pitch from the
// record, not from the edits.
void TFrame_SOT223Package2::UpdateLeadCountLabel() {
    const TSOT223PackageDefinition& Pkg = *FGen.PackageDef();
    Label_Nm->SetCaption(QString::fromStdString("This package has " + IntToStr(Pkg.PinCount) +
                                                " leads and a pitch of " + FormatFixed(Pkg.Pitch, 2)));
}

TFrame_SOT223HeelSpacing::TFrame_SOT223HeelSpacing(TFootprintGenerator_SOT223& AGenerator)
    : THeelSpacingPage(AGenerator, AGenerator.PackageDef()->Smin, AGenerator.PackageDef()->Smax,
                       {FixedPicture("SOT223_PACKAGETOP_PNG")}) {}

TFrame_SOT223PackageCalc::TFrame_SOT223PackageCalc(TFootprintGenerator_SOT223& AGenerator)
    : TPackageCalcPage(
          AGenerator,
          {{"ecCE", "Tolerance on the overall width of the component, including leads",
            AGenerator.PackageDef()->CE},
           {"ecCS", "Tolerance on the inner distance between the heels of the opposing rows of leads",
            AGenerator.PackageDef()->CS},
           {"ecCB", "Tolerance on the width of the thin leads", AGenerator.PackageDef()->CB},
           {"ecCB2", "Tolerance on the width of the tab", AGenerator.PackageDef()->CB2}},
          true) {}

// The three lambdas run only when called, so they return the record's current pin count, pitch and
// trimming flag rather than the values at construction.
TFrame_SOT223FootprintCalc::TFrame_SOT223FootprintCalc(TFootprintGenerator_SOT223& AGenerator)
    : TFootprintCalcPage(
          AGenerator,
          {{"ecFootprint_X", "X ", AGenerator.FootprintDef()->Xmax},
           {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->X2max},
           {"ecFootprint_Y", "Y", AGenerator.FootprintDef()->Yref}},
          {{"ecFootprint_C", "C", AGenerator.FootprintDef()->Cref}},
          [&AGenerator] { return AGenerator.PackageDef()->PinCount; },
          [&AGenerator] { return AGenerator.PackageDef()->Pitch; },
          [&AGenerator] { return AGenerator.FootprintDef()->OverlongPadsTrimmed; },
          {FixedPicture("SOT223_FOOTPRINTCALC_PNG")}) {}

void RegisterSOT223Pages() {
    // Pages is a function-local static, built on the first call and kept for the life of the
    // program, so a later call passes the same object again.
    static TPageFactory<TFootprintGenerator_SOT223, TFrame_SOT223Package, TFrame_SOT223Package2,
                        TFrame_SOT223HeelSpacing, TFrame_SOT223Fillets, TFrame_SOT223PackageCalc,
                        TFrame_SOT223Tolerances, TFrame_SOT223FootprintCalc, TFrame_SOT223Silkscreen,
                        TFrame_SOT223MechanicalCalc, TFrame_SOT223CompDetails>
        Pages;
    // The pointer stays valid because Pages is static.
    SetFamilyPageFactory("SOT223", &Pages);
}

}  // namespace tessaly
