/*
 * Builds the DFN wizard's pages and binds their edits to the generator's package and footprint
 * records. The package page's type list is the one place the lead count changes: a choice sets the
 * footprint's type index and the package's lead count, then checks the page. The pin and footprint
 * pages read that type index each time their controls are written and hide the values the type
 * does not use. TypePicture picks those pages' pictures from the same index. RegisterDFNPages
 * hands the family's factory of the eight page types to the wizard.
 */
#include "families/dfn/pages/DFNPages.h"

#include <array>
#include <memory>

#include "core/base/NumberText.h"
#include "families/common/pages/PageFactory.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// Indexes into the type list, whose items run 2, 3 and 4 leads, so index 1 is the 3-lead type.
constexpr int32_t cTwoLeads = 0, cFourLeads = 2;

// The picture of the package type; a type the list does not have keeps the one shown before.
TPagePicture TypePicture(TFootprintGenerator_DFN& AGenerator, std::array<const char*, 3> ByType) {
    // Shared so that every copy of the picture's function keeps the last valid picture; it starts
    // on the 3-lead picture, matching the list's start index 1.
    auto Shown = std::make_shared<std::string>(ByType[1]);
    // The generator is captured by reference, so it must outlive the page that shows the picture.
    return {[&AGenerator, ByType, Shown] {
        const int32_t Type = AGenerator.FootprintDef()->CompSubType;
        // An index outside the list, such as -1 when nothing is chosen, leaves Shown unchanged.
        if (Type >= 0 && Type < static_cast<int32_t>(ByType.size()))
            *Shown = ByType[static_cast<size_t>(Type)];
        return *Shown;
    }};
}

}  // namespace

// ---- Package overall dimensions and type ----

TFrame_DFNPackage::TFrame_DFNPackage(TFootprintGenerator_DFN& AGenerator)
    : TNoLeadPage(AGenerator, true), FGen(AGenerator) {
    LetRefusedValuesPass();
    TDFNPackageDefinition& Pkg = *AGenerator.PackageDef();
    TDFNFootprintDefinition& Fp = *AGenerator.FootprintDef();
    std::tie(ecEmin, ecEmax) = AddRange("ecEmin", "ecEmax", "Body Width Range (E)", 16, 8);
    std::tie(ecDmin, ecDmax) = AddRange("ecDmin", "ecDmax", "Body Length Range (D)", 16, 52);
    ecAmax = AddEdit("ecAmax", "Maximum Height (Amax)", "0mm", 16, 104, true, 200);
    ecA1Min = AddEdit("ecA1Min", "Minimum Standoff Height (A1min)", "0mm", 16, 132, true, 200);
    ComboBox_PackageType = AddComboBox("ComboBox_PackageType", "Package Type", 16, 166, 200);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        for (const char* Type : {"DFN 2-Lead", "DFN 3-Lead", "DFN 4-Lead"})
            ComboBox_PackageType->Items().Add(Type);
        // Index 1 starts the list on the 3-lead type.
        ComboBox_PackageType->SetItemIndex(1);
    }
    // The handler is set only after the list is filled and its start item chosen, so neither step
    // calls ComboBox_PackageTypeChange.
    ComboBox_PackageType->OnChange = [this](QObject*) { ComboBox_PackageTypeChange(); };
    AddPictures({FixedPicture("DFN_OVERALL_PACKAGE_PNG"), FixedPicture("DFN_OVERALL_PACKAGE_SIDE_PNG")});

    BindLength(ecEmin, Pkg.Emin);
    BindLength(ecEmax, Pkg.Emax);
    // Amin has no edit of its own on this page; this binding names it as a value it gives.
    BindLength(ecAmax, Pkg.Amax).AfterRead(MinimumFollows(Pkg.Amin, Pkg.Amax)).Gives({"Amin"});
    // A1max has no edit either; once A1min is read, AdoptPackageValues copies the package values
    // into the footprint.
    BindLength(ecA1Min, Pkg.A1min)
        .AfterRead(MaximumFollows(Pkg.A1max, Pkg.A1min))
        .AfterRead([&AGenerator] { AGenerator.AdoptPackageValues(); })
        .Gives({"A1max"});
    BindLength(ecDmin, Pkg.Dmin);
    BindLength(ecDmax, Pkg.Dmax);
    // Reading the page takes the type but not the lead count: only a choice in the list sets that.
    BindItemIndex(ComboBox_PackageType, Fp.CompSubType);
}

void TFrame_DFNPackage::ComboBox_PackageTypeChange() {
    TDFNFootprintDefinition& Fp = *FGen.FootprintDef();
    const int32_t Type = ComboBox_PackageType->GetItemIndex();
    // Choosing the type already stored sets the flag to false, clearing one raised earlier.
    Fp.PackageTypeChanged = Type != Fp.CompSubType;
    Fp.CompSubType = Type;
    // The lead count follows only an index from 0 to 2; for example index 2 gives cMinDFNPinCount
    // + 2 leads. Any other index changes the type index alone.
    if (Type >= cTwoLeads && Type <= cFourLeads) FGen.PackageDef()->PinCount = cMinDFNPinCount + Type;
    // Runs after both records are updated, so the check sees the new type and lead count.
    ValidatePage();
}

// ---- Package pin dimensions ----

TFrame_DFNPackage2::TFrame_DFNPackage2(TFootprintGenerator_DFN& AGenerator)
    : TDFNLoadedPage(AGenerator, true) {
    TDFNPackageDefinition& Pkg = *AGenerator.PackageDef();
    // The b1/L1 pair sizes the small leads and the b2/L2 pair the large leads; ControlsWritten
    // shows each pair only for the types that draw it.
    SmallLeadWidth = AddLabelledRange("ecB1min", "ecB1max", "Lead Width Range (b1)", 16, 8);
    SmallLeadLength = AddLabelledRange("ecL1min", "ecL1max", "Lead Length Range (L1)", 16, 52);
    LargeLeadWidth = AddLabelledRange("ecB2min", "ecB2max", "Lead Width Range (b2)", 16, 96);
    LargeLeadLength = AddLabelledRange("ecL2min", "ecL2max", "Lead Length Range (L2)", 16, 140);
    Pitch = AddLabelledEdit("ecPitch", "Pitch (e)", 16, 192);
    Pitch1 = AddLabelledEdit("ecPitch1", "Pitch (e1)", 16, 220);
    Pitch2 = AddLabelledEdit("ecPitch2", "Pitch (e2)", 16, 248);
    AddPictures({TypePicture(
        AGenerator, {"DFN_PIN_DIMENSIONS2_PNG", "DFN_PIN_DIMENSIONS_PNG", "DFN_PIN_DIMENSIONS4_PNG"})});

    BindLength(SmallLeadWidth.Min.Edit, Pkg.b1min);
    BindLength(SmallLeadWidth.Max.Edit, Pkg.b1max);
    BindLength(SmallLeadLength.Min.Edit, Pkg.L1min);
    BindLength(SmallLeadLength.Max.Edit, Pkg.L1max);
    BindLength(LargeLeadWidth.Min.Edit, Pkg.b2min);
    BindLength(LargeLeadWidth.Max.Edit, Pkg.b2max);
    BindLength(LargeLeadLength.Min.Edit, Pkg.L2min);
    BindLength(LargeLeadLength.Max.Edit, Pkg.L2max);
    // e is the lead pitch of the 3- and 4-lead types; the 2-lead type hides its edit.
    BindLength(Pitch.Edit, Pkg.e);
    BindLength(Pitch1.Edit, Pkg.e1);
    BindLength(Pitch2.Edit, Pkg.e2);
}

// Example: the 2-lead type (index 0) hides b1, L1 and e, the 4-lead type (index 2) hides b2 and
// L2, and the 3-lead type shows all of them. e1 and e2 are always shown.
void TFrame_DFNPackage2::ControlsWritten() {
    TDFNLoadedPage::ControlsWritten();
    const int32_t Type = FDFN.FootprintDef()->CompSubType;
    for (const TLabelledRange& Range : {SmallLeadWidth, SmallLeadLength}) Range.SetVisible(Type != cTwoLeads);
    Pitch.SetVisible(Type != cTwoLeads);
    for (const TLabelledRange& Range : {LargeLeadWidth, LargeLeadLength})
        Range.SetVisible(Type != cFourLeads);
}

// ---- Solder fillets ----

TFrame_DFNPackageCalc::TFrame_DFNPackageCalc(TFootprintGenerator_DFN& AGenerator)
    : TDFNLoadedPage(
          AGenerator, AGenerator.PackageDef()->Periphery,
          TPeripheryPageTexts{
              {"Solder fillet refers to the shape of the solder joint between the component lead and the PCB "
               "pad. "
               "Adequate fillet is required to ensure both the strength and reliability of the solder "
               "joints. A "
               "solder joint may be described by three fillets: toe, heel, and side.",
               "Minimum values for solder fillets at the toe, heel and side of the component lead have been "
               "determined by IPC\u00AE, based on industry empirical knowledge and reliability testing. "
               "These "
               "values are displayed below; however they may be adjusted to suit specific conditions."},
              "Use Default value",
              "Board Density Level",
              FixedPicture("DFN_PERIPHERY_FRONT_PNG"),
              FixedPicture("DFN_PERIPHERY_SIDE_PNG")},
          // The level is read with the page: the name's letter and the package's level.
          [&AGenerator] {
              // The footprint keeps the level as a letter, converted from the package's number
              // each time the page is read.
              AGenerator.FootprintDef()->DensityLevel =
                  DensityLevelLetter(AGenerator.PackageDef()->DensityLevel);
          }) {}

// ---- Footprint dimensions ----

TFrame_DFNFootprintCalc::TFrame_DFNFootprintCalc(TFootprintGenerator_DFN& AGenerator)
    : TDFNLoadedPage(AGenerator,
                     std::vector<TPageValue>{{"ecFootprint_X1", "X1", AGenerator.FootprintDef()->X1},
                                             {"ecFootprint_Y1", "Y1", AGenerator.FootprintDef()->Y1},
                                             {"ecFootprint_X2", "X2", AGenerator.FootprintDef()->E2tref},
                                             {"ecFootprint_Y2", "Y2", AGenerator.FootprintDef()->D2tref}},
                     std::vector<TPageValue>{{"ecFootprint_C1", "C1", AGenerator.FootprintDef()->C1},
                                             {"ecFootprint_C2", "C2", AGenerator.FootprintDef()->C2},
                                             {"ecFootprint_C", "C", AGenerator.FootprintDef()->C}},
                     false,
                     std::vector<TPagePicture>{TypePicture(
                         AGenerator, {"DFN_2FOOTPRINT_PNG", "DFN_3FOOTPRINT_PNG", "DFN_4FOOTPRINT_PNG"})}) {}

// The count comes from the package's PinCount, so the heading follows the last type chosen, as in
// "The footprint has 3 leads and pitches.".
QString TFrame_DFNFootprintCalc::Heading() const {
    return QString::fromStdString("The footprint has " + IntToStr(FDFN.PackageDef()->PinCount) +
                                  " leads and pitches. You can modify here the calculated dimensions of the "
                                  "footprint.");
}

// Example: the 2-lead type hides X1, Y1 and C, the 4-lead type hides X2 and Y2 (bound to E2tref
// and D2tref), and the 3-lead type shows all of them. C1 and C2 are always shown.
void TFrame_DFNFootprintCalc::ControlsWritten() {
    TDFNLoadedPage::ControlsWritten();
    const int32_t Type = FDFN.FootprintDef()->CompSubType;
    for (const char* Name : {"ecFootprint_X1", "ecFootprint_Y1", "ecFootprint_C"})
        Land(Name).SetVisible(Type != cTwoLeads);
    for (const char* Name : {"ecFootprint_X2", "ecFootprint_Y2"}) Land(Name).SetVisible(Type != cFourLeads);
}

void RegisterDFNPages() {
    // The factory is a function-local static, built on the first call and kept until the program
    // ends, so the pointer given to SetFamilyPageFactory stays valid.
    static TPageFactory<TFootprintGenerator_DFN, TFrame_DFNPackage, TFrame_DFNPackage2, TFrame_DFNPackageCalc,
                        TFrame_DFNTolerances, TFrame_DFNFootprintCalc, TFrame_DFNSilkscreen,
                        TFrame_DFNMechanicalCalc, TFrame_DFNCompDetails>
        Pages;
    SetFamilyPageFactory("DFN", &Pages);
}

}  // namespace tessaly
