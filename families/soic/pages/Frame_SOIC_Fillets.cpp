/*
 * Builds the solder fillet page: three goal edits with their pictures, a default-values switch and
 * a density level combo, each bound to a package or footprint record field. Choosing a level asks
 * the generator for that level's goals, shows them, then stores the page and shows it again.
 * Clicking the switch disables the goal edits while it is ticked and stores and redisplays the
 * page. ControlsWritten keeps the combo usable only while the switch is ticked.
 */
#include "families/soic/pages/Frame_SOIC_Fillets.h"

#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_Fillets::TFrame_Fillets(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    AddLabel(
        "Solder fillet refers to the shape of the solder joint between the component lead and the PCB pad. "
        "Adequate fillet is required to ensure both the strength and reliability of the solder joints. A "
        "solder joint may be described by three fillets: toe, heel, and side.",
        16, 8, 720, true);
    AddLabel(
        "Minimum values for solder fillets at the toe, heel and side of the component lead have been "
        "determined by IPC\u00AE, based on industry empirical knowledge and reliability testing. These "
        "values "
        "are displayed below; however they may be adjusted to suit specific conditions.",
        16, 58, 720, true);
    ecJTmin = AddEdit("ecJTmin", "Toe Fillet (JT Min)", "0.25mm", 16, 116, false, 120);
    ecJHmin = AddEdit("ecJHmin", "Heel Fillet (JH Min)", "0.25mm", 260, 116, false, 120);
    ecJSmin = AddEdit("ecJSmin", "Side Fillet (JS Min)", "0.25mm", 504, 116, false, 120);
    AddPicture("SOIC_FILLETTOE_PNG", 16, 146, 230, 170);
    AddPicture("SOIC_FILLETHEEL_PNG", 260, 146, 230, 170);
    AddPicture("SOIC_FILLETSIDE_PNG", 504, 146, 230, 170);
    checkbox_Fillets = AddCheckBox("checkbox_Fillets", "Use default values", true, 16, 330, nullptr);
    cbDensityLevel = AddComboBox("cbDensityLevel", "Board density Level", 16, 356, 150);
    {
        TFormLoadScope Loading;  // the design selection fires nothing
        FillDensityLevelCombo(*cbDensityLevel);
    }
    // The handler is attached after the combo is filled, so the fill cannot run it.
    cbDensityLevel->OnChange = [this](QObject*) { cbDensityLevelChange(); };

    BindLength(ecJTmin, Pkg().JTmin);
    BindLength(ecJHmin, Pkg().JHmin);
    BindLength(ecJSmin, Pkg().JSmin);
    BindCheck(checkbox_Fillets, Fp().CalculateFootprintValuesFromFillets);
    BindItemIndex(cbDensityLevel, Pkg().DensityLevel);
    // The box's click stores the whole page (the switch with it) and shows it again.
    checkbox_Fillets->OnClick = [this](QObject*) {
        const bool Checked = checkbox_Fillets->GetChecked();
        // The goals can be typed only while the defaults are off.
        for (TXPEdit* Edit : {ecJTmin, ecJHmin, ecJSmin}) Edit->setEnabled(!Checked);
        GetState_Controls();
        SetState_Controls();
    };
}

void TFrame_Fillets::UpdateFromDensityLevel() {
    const int Index = cbDensityLevel->GetItemIndex();
    // An index of -1 means no item is chosen; the level and the goals stay as they were.
    if (Index == -1) return;
    Pkg().DensityLevel = Index;
    // The goals change only when the fillet switch is on and the level is in 0..2; otherwise the
    // edits below show the goals unchanged.
    FGen.GetState_FilletValues(Index);
}

void TFrame_Fillets::cbDensityLevelChange() {
    UpdateFromDensityLevel();
    // The edits are written from the record before GetState_Controls reads them back, so the new
    // goals are the ones stored.
    ecJTmin->SetText(LengthText(Pkg().JTmin));
    ecJHmin->SetText(LengthText(Pkg().JHmin));
    ecJSmin->SetText(LengthText(Pkg().JSmin));
    GetState_Controls();
    SetState_Controls();
}

// The combo follows the switch, the opposite of the goal edits, which are usable only while it is
// unticked.
void TFrame_Fillets::ControlsWritten() { cbDensityLevel->setEnabled(checkbox_Fillets->GetChecked()); }

}  // namespace tessaly
