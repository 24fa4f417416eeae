/*
 * Builds the nine SOT89 wizard pages and installs them as the family's page factory. Each
 * constructor lays out its controls and binds each edit to a field of the generator's package or
 * footprint record, or passes its field list to a shared page type. The two package pages call
 * AdoptPackageValues after the height or the pitch is read, so the footprint record's copies
 * follow those edits.
 */
#include "families/sot89/pages/SOT89Pages.h"

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

const std::vector<TPagePicture> cPackagePictures = {FixedPicture("SOT89_PACKAGETOP_PNG"),
                                                    FixedPicture("SOT89_PACKAGESIDE_PNG")};

}  // namespace

TFrame_SOT89Package::TFrame_SOT89Package(TFootprintGenerator_SOT89& AGenerator)
    : TFamilyPage(AGenerator, true) {
    // The whole chain runs once here, while the page is built and before any control is bound to
    // the records.
    AGenerator.CalculateEverything();
    TSOT89PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Width Range (E)", 16, 32, "");
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 80, "");
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 134, true, 200);
    checkbox_ReversePins = AddCheckBox("checkbox_ReversePins", "Reverse Pin Order", false, 16, 172, nullptr);
    AddPictures(cPackagePictures);

    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    // Amax is one of the three values the pattern is drawn with, so once this edit is read they
    // are copied across again, as the batch controller does after a row.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindFeature(checkbox_ReversePins, Pkg.ReversePins, {});
}

TFrame_SOT89Package2::TFrame_SOT89Package2(TFootprintGenerator_SOT89& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    TSOT89PackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecHmin, ecHmax) = AddRange("ecHmin", "ecHmax", "Lead Span Range (H)", 16, 32);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 80);
    std::tie(ecB1min, ecB1max) = AddRange("ecB1min", "ecB1max", "Center Lead Width Range (B1)", 16, 128);
    std::tie(ecD1min, ecD1max) = AddRange("ecD1min", "ecD1max", "Tab Width Range (D1)", 16, 176);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L)", 16, 224);
    std::tie(ecH1min, ecH1max) = AddRange("ecH1min", "ecH1max", "Tab Length Range (H1)", 16, 272);
    ecPitch = AddEdit("ecPitch", "Pitch (e)", "", 16, 326, true, 200);
    // Starting text only; UpdateLeadCountLabel replaces it whenever the controls are read or
    // written.
    Label_Nm = AddLabel("This package has 3 leads", 16, 358, 420);
    AddPictures(cPackagePictures);

    BindLength(ecHmin, Pkg.Hmin);
    BindLength(ecHmax, Pkg.Hmax);
    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecB1min, Pkg.B1min);
    BindLength(ecB1max, Pkg.B1max);
    BindLength(ecD1min, Pkg.D1min);
    BindLength(ecD1max, Pkg.D1max);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    BindLength(ecH1min, Pkg.H1min);
    BindLength(ecH1max, Pkg.H1max);
    // The pitch is the other adopted value read on these pages; Gives names Pref, the footprint
    // pitch that the land pattern page shows.
    BindLength(ecPitch, Pkg.Pitch)
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"Pref"});
}

// Reads the pitch at call time, so the label shows the value just read or written. The count stays
// 3 to match the three-lead layout the wizard draws. A pitch of 1.5 shows as "This package has 3
// leads and a pitch of 1.50".
void TFrame_SOT89Package2::UpdateLeadCountLabel() {
    Label_Nm->SetCaption(QString::fromStdString("This package has 3 leads and a pitch of " +
                                                FormatFixed(FGen.PackageDef()->Pitch, 2)));
}

// The five goals are the package record's own fields, so GetState_FilletValues overwrites what is
// entered here while the fillet switch is on.
TFrame_SOT89Fillets::TFrame_SOT89Fillets(TFootprintGenerator_SOT89& AGenerator)
    : TGoalsFilletsPage(AGenerator,
                        {{"ecJTmin", "Toe Fillet (JT Min)", AGenerator.PackageDef()->JTmin},
                         {"ecJHmin", "Heel Fillet (JH Min)", AGenerator.PackageDef()->JHmin},
                         {"ecJS1min", "Side Fillet (JS1 Min)", AGenerator.PackageDef()->JS1min},
                         {"ecJS2min", "Side Fillet (JS2 Min)", AGenerator.PackageDef()->JS2min},
                         {"ecJS3min", "Side Fillet (JS3 Min)", AGenerator.PackageDef()->JS3min}},
                        {FixedPicture("SOT89_FILLETTOE_PNG"), FixedPicture("SOT89_FILLETHEEL_PNG"),
                         FixedPicture("SOT89_FILLETSIDE_PNG")}) {}

TFrame_SOT89PackageCalc::TFrame_SOT89PackageCalc(TFootprintGenerator_SOT89& AGenerator)
    : TPackageCalcPage(AGenerator, {{"ecCH", "CH", AGenerator.PackageDef()->CH},
                                    {"ecCL", "CL", AGenerator.PackageDef()->CL},
                                    {"ecCD1", "CD1", AGenerator.PackageDef()->CD1},
                                    {"ecCB", "CB", AGenerator.PackageDef()->CB},
                                    {"ecCB1", "CB1", AGenerator.PackageDef()->CB1}}) {
    // This runs after the base page has placed the edits, so only x changes and each edit keeps
    // its row.
    for (TXPEdit* Edit : Edits) Edit->move(76, Edit->y());  // beside their short labels
}

// Y2 and Y3 show the fields Y_X2 and Y_X3. The page is always given a lead count of 3, and it
// reads the pitch from Pref each time the lambda runs, so the pitch follows AdoptPackageValues.
TFrame_SOT89FootprintCalc::TFrame_SOT89FootprintCalc(TFootprintGenerator_SOT89& AGenerator)
    : TLandPatternPage(
          AGenerator,
          {{"ecX1", "X1", AGenerator.FootprintDef()->X1max},
           {"ecX2", "X2", AGenerator.FootprintDef()->X2max},
           {"ecX3", "X3", AGenerator.FootprintDef()->X3max},
           {"ecY1", "Y1", AGenerator.FootprintDef()->Y1ref},
           {"ecY_X2", "Y2", AGenerator.FootprintDef()->Y_X2},
           {"ecY_X3", "Y3", AGenerator.FootprintDef()->Y_X3},
           {"ecC1", "C1", AGenerator.FootprintDef()->C1ref, true},
           {"ecC2", "C2", AGenerator.FootprintDef()->C2ref, true}},
          {"leads", 2, [] { return 3; }, [&AGenerator] { return AGenerator.FootprintDef()->Pref; }}, false,
          nullptr, {FixedPicture("SOT89_FOOTPRINTCALC_PNG")}) {}

// Only the object names change; the layout and bindings remain those of the shared page.
TFrame_SOT89Silkscreen::TFrame_SOT89Silkscreen(TFootprintGenerator_SOT89& AGenerator)
    : TSilkscreenPage(AGenerator, {FixedPicture("SOT89_SILKSCREEN_PNG")}) {
    ecFootprint_R1->setObjectName("ecR1");
    ecFootprint_R2->setObjectName("ecR2");
}

TFrame_SOT89CompDetails::TFrame_SOT89CompDetails(TFootprintGenerator_SOT89& AGenerator)
    : TCompDetailsPage(AGenerator) {
    edCompName->setObjectName("ecCompName");
    edCompDesc->setObjectName("ecCompDesc");
}

// Pages is a function-local static and is built on the first call only; the template arguments
// list the nine pages in wizard order.
void RegisterSOT89Pages() {
    static TPageFactory<TFootprintGenerator_SOT89, TFrame_SOT89Package, TFrame_SOT89Package2,
                        TFrame_SOT89Fillets, TFrame_SOT89PackageCalc, TFrame_SOT89Tolerances,
                        TFrame_SOT89FootprintCalc, TFrame_SOT89Silkscreen, TFrame_SOT89MechanicalCalc,
                        TFrame_SOT89CompDetails>
        Pages;
    // The factory is given the address of the static, so it stays valid; a second call passes the
    // same address again.
    SetFamilyPageFactory("SOT89", &Pages);
}

}  // namespace tessaly
