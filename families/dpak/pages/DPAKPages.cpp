/*
 * Builds the ten DPAK wizard pages and registers them under the family name "DPAK". The package
 * page binds its edits to the package record and keeps a lead table and a tab designator list in
 * step with the lead count. Each change it stores is followed by AdoptPackageValues, which copies
 * the package values into the footprint record, and then by DrawModel. The second page binds the
 * lead, tab and pitch ranges. The other pages hand their field lists and pictures to the shared
 * page bases.
 */
#include "families/dpak/pages/DPAKPages.h"

#include <algorithm>

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPTreeList.h"

namespace tessaly {

// ---- Package ----

TFrame_DPAKPackage::TFrame_DPAKPackage(TFootprintGenerator_DPAK& AGenerator)
    : TFamilyPage(AGenerator, true), FGen(AGenerator) {
    // The chain runs once on the records as loaded or started, before any control on this page is
    // bound to them.
    AGenerator.CalculateEverything();
    TDPAKPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Overall Dimensions", 16, 8, 420);
    std::tie(ecHmin, ecHmax) = AddRange("ecHmin", "ecHmax", "Length Range (H)", 16, 32, "");
    ecEmax = AddEdit("ecEmax", "Maximum Body Width (E)", "", 16, 84, true, 200);
    ecDmax = AddEdit("ecDmax", "Maximum Body Length (D)", "", 16, 112, true, 200);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "", 16, 140, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1)", "", 16, 168, true, 200);
    AddSection("Pin Information", 16, 200, 420);
    // The edit shows pins with the tab included, and the binding below converts between that count
    // and Nref.
    ecNref = AddEdit("ecNref", "Number of pins (including tab)", "", 16, 224, true, 200);
    AddLabel("Trimmed Pins", 16, 254);
    TreeList_PinOptions = new TXPTreeList(this);
    TreeList_PinOptions->setObjectName("TreeList_PinOptions");
    TreeList_PinOptions->SetShowRoot(false);
    TreeList_PinOptions->SetShowLines(false);
    TreeList_PinOptions->SetOptions(aoRowSelect | aoAutoWidth);
    TreeList_PinOptions->CreateColumn("Pad Designator", 100)->SetReadOnly(true);
    TTreeListColumn* Trimmed = TreeList_PinOptions->CreateColumn("Pin is trimmed", 100, ckCheck);
    // The check column takes no edits of its own; TreeList_PinOptionsClick flips the mark of the
    // focused row instead.
    Trimmed->SetReadOnly(true);  // a click on the row flips it
    TreeList_PinOptions->setGeometry(16, 272, 220, 130);
    CaptionValue("TrimmedPins", TreeList_PinOptions, "Trimmed Pins");
    // The focused row is drawn white on blue; other rows are drawn black, with the designator
    // column on the button face colour and the trimmed column on white.
    TreeList_PinOptions->OnCustomDrawCell = [this](QObject*, TTreeListCellDraw& Cell) {
        if (Cell.Node == TreeList_PinOptions->GetFocusedNode()) {
            Cell.Color = clBlue;
            Cell.FontColor = clWhite;
        } else {
            Cell.Color = Cell.Column == Column_PadDesignator ? clBtnFace : clWhite;
            Cell.FontColor = clBlack;
        }
    };
    // A click anywhere on the table, on either column, flips the focused row.
    TreeList_PinOptions->OnClick = [this](QObject*) { TreeList_PinOptionsClick(); };
    AddLabel("Tab Designator", 256, 254);
    cbTabDesignator = AddComboBox("cbTabDesignator", "", 256, 272, 0);
    cbTabDesignator->resize(120, cbTabDesignator->height());
    // A choice in the list is stored at once as the tab number; the list position plus one is the
    // number.
    cbTabDesignator->OnChange = [this](QObject*) { GetState_TabDesignator(); };
    AddPictures({FixedPicture("DPAK_PACKAGETOP_PNG"), FixedPicture("DPAK_PACKAGESIDE_PNG")});

    // A new pin count rebuilds the table and gives the tab the last number.
    ecNref->OnExit = [this](QObject*) {
        // A refused value sends the focus back, yet the table is still rebuilt when the count is
        // in range. GetState_TabDesignator then stores the selection, which after a rebuild is the
        // last number, so the tab takes the highest designator.
        if (!ValidatePage()) FocusLastControl();
        SetState_PinTable();
        GetState_TabDesignator();
    };
    ecNref->OnKeyUp = [this](QObject*, int& Key, TShiftState) {
        // Only Tab and Return act. Setting Key to 0 swallows the key, and unlike OnExit this
        // handler does not move the focus back on a refused value.
        if (Key != VK_TAB && Key != VK_RETURN) return;
        ValidatePage();
        SetState_PinTable();
        GetState_TabDesignator();
        Key = 0;
    };

    BindLength(ecHmin, Pkg.Hmin);
    BindLength(ecHmax, Pkg.Hmax);
    BindLength(ecEmax, Pkg.Emax).AfterRead(MinimumFollows(Pkg.Emin, Pkg.Emax)).Gives({"Emin"});
    BindLength(ecDmax, Pkg.Dmax).AfterRead(MinimumFollows(Pkg.Dmin, Pkg.Dmax)).Gives({"Dmin"});
    // Reading the height also copies the package values into the footprint record, as the pitch
    // edit does on the second page.
    BindLength(ecAmax, Pkg.Amax).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); });
    BindLength(ecA1Min, Pkg.A1min);
    // The tab counts among the pins.
    BindInteger(ecNref, {[&Pkg] { return Pkg.Nref + 1; },
                         [&Pkg, &AGenerator](const int32_t& Pins) {
                             // The count is stored without the tab. For example, 4 pins typed
                             // gives Nref = 3 leads and shows 4 again when written back.
                             Pkg.Nref = Pins - 1;
                             AGenerator.AdoptPackageValues();
                         },
                         {&Pkg.Nref}})
        .Gives({"PinCount"});
}

namespace {

// A count the family refuses (the page says so) keeps the table of the last one it took.
bool LeadCountTaken(const TDPAKPackageDefinition& Pkg) {
    // For example, a pin count of 0 gives Nref = -1 and a pin count of 102 gives Nref = 101; both
    // are refused.
    return Pkg.Nref >= 0 && Pkg.Nref <= cMaxDPAKLeadCount;
}

}  // namespace

void TFrame_DPAKPackage::SetState_PinTable() {
    const TDPAKPackageDefinition& Pkg = *FGen.PackageDef();
    // A refused count leaves the table, the tab list and the stored trimmed list as they were.
    if (!LeadCountTaken(Pkg)) return;
    const std::vector<std::string> Trimmed = SplitCommaList(Pkg.TrimmedPins);
    TreeList_PinOptions->BeginUpdate();
    TreeList_PinOptions->ClearNodes();
    // The table has one row per lead and no row for the tab, so Nref = 0 gives an empty table.
    for (int32_t I = 1; I <= Pkg.Nref; ++I) {
        TTreeListNode* Node = TreeList_PinOptions->Add();
        Node->SetStrings(Column_PadDesignator, QString::number(I));
        const bool IsTrimmed = std::find(Trimmed.begin(), Trimmed.end(), IntToStr(I)) != Trimmed.end();
        Node->SetStrings(Column_IsTrimmed, IsTrimmed ? "True" : "False");
    }
    TreeList_PinOptions->EndUpdate();
    // The trimmed leads are those the table shows, where alone a lead can be unticked: one the
    // count no longer has leaves the list.
    StoreTrimmedPins();
    // The list follows the count; selecting its last entry here stores nothing.
    const auto Change = std::move(cbTabDesignator->OnChange);
    cbTabDesignator->OnChange = nullptr;
    cbTabDesignator->Items().Clear();
    // For example, Nref = 2 gives the items "1", "2" and "3", and "3" is selected.
    for (int32_t I = 1; I <= Pkg.Nref + 1; ++I) cbTabDesignator->Items().Add(QString::number(I));
    cbTabDesignator->SetItemIndex(cbTabDesignator->Items().Count() - 1);
    cbTabDesignator->OnChange = Change;
    DrawModel();
}

void TFrame_DPAKPackage::StoreTrimmedPins() {
    // The table is rebuilt after a new count is read: its rows past that count are no leads.
    int Leads = TreeList_PinOptions->Count();
    if (LeadCountTaken(*FGen.PackageDef())) Leads = std::min(Leads, FGen.PackageDef()->Nref);
    std::string List;
    for (int I = 0; I < Leads; ++I)
        if (TreeList_PinOptions->Items(I)->Strings(Column_IsTrimmed).compare("True", Qt::CaseInsensitive) ==
            0)
            List += (List.empty() ? "" : ",") + IntToStr(I + 1);
    FGen.PackageDef()->TrimmedPins = List;
    // The package list alone would not reach the footprint record or the generator's own list;
    // AdoptPackageValues copies it there.
    FGen.AdoptPackageValues();
}

void TFrame_DPAKPackage::GetState_TrimmedPins() {
    StoreTrimmedPins();
    DrawModel();
}

void TFrame_DPAKPackage::GetState_TabDesignator() {
    // Position 0 is tab number 1. With nothing selected the position is -1, which stores 0.
    const int32_t Tab = cbTabDesignator->GetItemIndex() + 1;
    FGen.PackageDef()->TabNumber = Tab;
    FGen.AdoptPackageValues();
    DrawModel();
}

void TFrame_DPAKPackage::SetState_TabDesignator() {
    cbTabDesignator->SetItemIndex(FGen.PackageDef()->TabNumber - 1);
}

void TFrame_DPAKPackage::TreeList_PinOptionsClick() {
    if (TTreeListNode* Node = TreeList_PinOptions->GetFocusedNode()) {
        // The mark is compared without regard to case. Any text other than "True" counts as
        // untrimmed and becomes "True".
        const bool Trimmed = Node->Strings(Column_IsTrimmed).compare("True", Qt::CaseInsensitive) == 0;
        Node->SetStrings(Column_IsTrimmed, Trimmed ? "False" : "True");
        TreeList_PinOptions->update();
    }
    // The list is stored and the model redrawn even when no row has the focus.
    GetState_TrimmedPins();
}

// After the bound values are read, the table alone supplies the trimmed list.
void TFrame_DPAKPackage::ControlsRead() { StoreTrimmedPins(); }

void TFrame_DPAKPackage::ControlsWritten() {
    // The rebuild selects the last tab number, so the stored tab number is put back after it.
    SetState_PinTable();
    SetState_TabDesignator();
}

// ---- The other pages ----

TFrame_DPAKPackage2::TFrame_DPAKPackage2(TFootprintGenerator_DPAK& AGenerator)
    : TFamilyPage(AGenerator, true) {
    TDPAKPackageDefinition& Pkg = *AGenerator.PackageDef();
    AddSection("Pin Information", 16, 8, 420);
    std::tie(ecBmin, ecBmax) = AddRange("ecBmin", "ecBmax", "Lead Width Range (B)", 16, 32);
    std::tie(ecLmin, ecLmax) = AddRange("ecLmin", "ecLmax", "Lead Length Range (L) ", 16, 80);
    std::tie(ecB3min, ecB3max) = AddRange("ecB3min", "ecB3max", "Tab Width Range (B2)", 16, 128);
    std::tie(ecD1min, ecD1max) = AddRange("ecD1min", "ecD1max", "Tab Length Range (L2) ", 16, 176);
    ecL3min = AddEdit("ecL3min", "Tab Overhang (L3)", "", 16, 230, true, 200);
    std::tie(ecL4Min, ecL4Max) = AddRange("ecL4Min", "ecL4Max", "Tab Length Range (L4) ", 16, 262);
    ecE = AddEdit("ecE", "Pitch (e)", "", 16, 316, true, 200);
    AddPictures({FixedPicture("DPAK_PACKAGETOP_PNG"), FixedPicture("DPAK_PACKAGESIDE_PNG")});

    BindLength(ecBmin, Pkg.Bmin);
    BindLength(ecBmax, Pkg.Bmax);
    BindLength(ecLmin, Pkg.Lmin);
    BindLength(ecLmax, Pkg.Lmax);
    // The edits named ecB3 and ecD1 hold the tab width B2 and the tab length L2.
    BindLength(ecB3min, Pkg.B2min);
    BindLength(ecB3max, Pkg.B2max);
    BindLength(ecD1min, Pkg.L2min);
    BindLength(ecD1max, Pkg.L2max);
    BindLength(ecL3min, Pkg.L3min);
    BindLength(ecL4Min, Pkg.L4min);
    BindLength(ecL4Max, Pkg.L4max);
    // A new pitch is copied into the footprint record straight away, as the header says the chain
    // does not copy it.
    BindLength(ecE, Pkg.Pitch).AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); }).Gives({"Pref"});
}

// The heel spacing page binds the S1 and S2 ranges of both land groups.
TFrame_DPAKHeelSpacing::TFrame_DPAKHeelSpacing(TFootprintGenerator_DPAK& AGenerator)
    : TSpacingPage(AGenerator, cHeelSpacingTexts,
                   {{"ecS1min", "S1 Minimum", AGenerator.PackageDef()->S1min},
                    {"ecS1max", "S1 Maximum", AGenerator.PackageDef()->S1max},
                    {"ecS2min", "S2 Minimum", AGenerator.PackageDef()->S2min},
                    {"ecS2max", "S2 Maximum", AGenerator.PackageDef()->S2max}},
                   {FixedPicture("DPAK_HEELSPACING_PNG")}) {}

// Five goals, one toe goal and a heel and a side goal for each group, shown with the pictures
// named for SOIC.
TFrame_DPAKFillets::TFrame_DPAKFillets(TFootprintGenerator_DPAK& AGenerator)
    : TGoalsFilletsPage(AGenerator,
                        {{"ecJTmin", "Toe Fillet (JTMin)", AGenerator.PackageDef()->JTmin},
                         {"ecJH1min", "Heel Fillet (JH1Min)", AGenerator.PackageDef()->JH1min},
                         {"ecJH2Min", "Heel Fillet (JH2Min)", AGenerator.PackageDef()->JH2min},
                         {"ecJS1min", "Side Fillet (JS1Min)", AGenerator.PackageDef()->JS1min},
                         {"ecJS2Min", "Side Fillet (JS2Min)", AGenerator.PackageDef()->JS2min}},
                        {FixedPicture("SOIC_FILLETTOE_PNG"), FixedPicture("SOIC_FILLETHEEL_PNG"),
                         FixedPicture("SOIC_FILLETSIDE_PNG")}) {}

TFrame_DPAKPackageCalc::TFrame_DPAKPackageCalc(TFootprintGenerator_DPAK& AGenerator)
    : TPackageCalcPage(AGenerator, {{"ecCH", "CH", AGenerator.PackageDef()->CH},
                                    {"ecCS1", "CS1", AGenerator.PackageDef()->CS1},
                                    {"ecCS2", "CS2", AGenerator.PackageDef()->CS2},
                                    {"ecCB", "CB1", AGenerator.PackageDef()->CB},
                                    {"ecCB2", "CB2", AGenerator.PackageDef()->CB2}}) {
    for (TXPEdit* Edit : Edits) Edit->move(76, Edit->y());  // beside their short labels
}

// Group 1 is the leads (X1, Y1, C1) and group 2 is the tab (X2, Y2, C2). The pad count and pitch
// are read through the callbacks each time they are asked for, so they follow later edits.
TFrame_DPAKFootprintCalc::TFrame_DPAKFootprintCalc(TFootprintGenerator_DPAK& AGenerator)
    : TLandPatternPage(AGenerator,
                       {{"ecFootprint_X1", "X1", AGenerator.FootprintDef()->X1max},
                        {"ecFootprint_Y1", "Y1", AGenerator.FootprintDef()->Y1max},
                        {"ecFootprint_C1", "C1", AGenerator.FootprintDef()->C1ref, true},
                        {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->X2max},
                        {"ecFootprint_Y2", "Y2", AGenerator.FootprintDef()->Y2max},
                        {"ecFootprint_C2", "C2", AGenerator.FootprintDef()->C2ref, true}},
                       {"pads", 2, [&AGenerator] { return AGenerator.PadCount(); },
                        [&AGenerator] { return AGenerator.PackageDef()->Pitch; }},
                       false, nullptr, {FixedPicture("DPAK_FOOTPRINTCALC_PNG")}) {}

TFrame_DPAKCompDetails::TFrame_DPAKCompDetails(TFootprintGenerator_DPAK& AGenerator)
    : TCompDetailsPage(AGenerator) {
    edCompName->setObjectName("ecCompName");
    edCompDesc->setObjectName("ecCompDesc");
}

void RegisterDPAKPages() {
    // The factory is a function-local static. It is built on the first call, and a later call
    // hands over the same object.
    static TPageFactory<TFootprintGenerator_DPAK, TFrame_DPAKPackage, TFrame_DPAKPackage2,
                        TFrame_DPAKHeelSpacing, TFrame_DPAKFillets, TFrame_DPAKPackageCalc,
                        TFrame_DPAKTolerances, TFrame_DPAKFootprintCalc, TFrame_DPAKSilkscreen,
                        TFrame_DPAKMechanicalCalc, TFrame_DPAKCompDetails>
        Pages;
    SetFamilyPageFactory("DPAK", &Pages);
}

}  // namespace tessaly
