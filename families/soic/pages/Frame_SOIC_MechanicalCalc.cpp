#include "families/soic/pages/Frame_SOIC_MechanicalCalc.h"

#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// The label just made by a builder: the last child label of the page.
QWidget* LastLabel(QWidget* Page) {
    const auto Labels = Page->findChildren<TXPLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return Labels.isEmpty() ? nullptr : Labels.back();
}

void SetEnabled(std::initializer_list<QWidget*> Widgets, bool Value) {
    for (QWidget* W : Widgets) W->setEnabled(Value);
}

}  // namespace

TFrame_MechanicalCalc::TFrame_MechanicalCalc(TFootprintGenerator_SOIC& AGenerator)
    : TSOICPage(AGenerator, true) {
    AddLabel(
        "Choose here whether to add Courtyard and Assembly information to the component drawing. For each of "
        "these, you can use either the IPC\u00AE calculated dimensions values, or enter the values manually. "
        "You "
        "can also choose the mechanical layer on which the drawing will be added, and the used line "
        "thickness. "
        "Finally you can decide whether or not to add a component body, which contains the volumetric "
        "information corresponding to the package dimensions.",
        16, 4, 720, true)
        ->resize(720, 64);
    // Courtyard.
    CheckBox_CourtyardEnabled = AddCheckBox("CheckBox_CourtyardEnabled", "Add Courtyard Information", true,
                                            16, 74, [this] { CheckBox_CourtyardEnabledClick(); });
    CheckBox_Courtyard = AddCheckBox(
        "CheckBox_Courtyard", "Use calculated values", true, 32, 96, [this] { CheckBox_CourtyardClick(); },
        200);
    ecV1 = AddEdit("ecV1", "V1", "0mm", 32, 118, false, 40);
    FCourtyardLabels.push_back(LastLabel(this));
    ecV2 = AddEdit("ecV2", "V2", "0mm", 200, 118, false, 40);
    FCourtyardLabels.push_back(LastLabel(this));
    ecCourtyardWidth = AddEdit("ecCourtyardWidth", "Line Width", "0mm", 370, 118, true, 70);
    FCourtyardLabels.push_back(LastLabel(this));
    cbCourtyardLayer = AddComboBox("cbCourtyardLayer", "Layer", 370, 96, 70);
    FCourtyardLabels.push_back(LastLabel(this));
    // Assembly.
    CheckBox_AssemblyEnabled = AddCheckBox("CheckBox_AssemblyEnabled", "Add Assembly Information", true, 16,
                                           160, [this] { CheckBox_AssemblyEnabledClick(); });
    CheckBox_Assembly = AddCheckBox(
        "CheckBox_Assembly", "Use calculated values", true, 32, 182, [this] { CheckBox_AssemblyClick(); },
        200);
    ecA = AddEdit("ecA", "A", "0mm", 32, 204, false, 40);
    FAssemblyLabels.push_back(LastLabel(this));
    ecB = AddEdit("ecB", "B", "0mm", 200, 204, false, 40);
    FAssemblyLabels.push_back(LastLabel(this));
    ecAssemblyWidth = AddEdit("ecAssemblyWidth", "Line Width", "0mm", 370, 204, true, 70);
    FAssemblyLabels.push_back(LastLabel(this));
    cbAssemblyLayer = AddComboBox("cbAssemblyLayer", "Layer", 370, 182, 70);
    FAssemblyLabels.push_back(LastLabel(this));
    // Component body.
    CheckBox_ComponentBodyEnabled =
        AddCheckBox("CheckBox_ComponentBodyEnabled", "Add Component Body Information", true, 16, 246,
                    [this] { CheckBox_ComponentBodyEnabledClick(); });
    CheckBox_ComponentBody = AddCheckBox(
        "CheckBox_ComponentBody", "Use calculated values", true, 32, 268,
        [this] { CheckBox_ComponentBodyClick(); }, 200);
    ecWidth = AddEdit("ecWidth", "Width", "0mm", 32, 290, false, 40);
    FBodyLabels.push_back(LastLabel(this));
    ecLength = AddEdit("ecLength", "Length", "0mm", 200, 290, false, 40);
    FBodyLabels.push_back(LastLabel(this));
    cbComponentBodyLayer = AddComboBox("cbComponentBodyLayer", "Layer", 370, 268, 70);
    FBodyLabels.push_back(LastLabel(this));

    // Filled before the change handlers are bound, so filling fires nothing.
    FillLayerCombo(*cbCourtyardLayer, IsAllowedDrawingLayer, FGen.CourtyardLayer());
    FillLayerCombo(*cbAssemblyLayer, IsAllowedDrawingLayer, FGen.AssemblyLayer());
    FillLayerCombo(*cbComponentBodyLayer, IsAllowedComponentBodyLayer, FGen.ComponentBodyLayer());
    for (TXPComboBox* Combo : {cbCourtyardLayer, cbAssemblyLayer, cbComponentBodyLayer})
        Combo->OnChange = [this](QObject*) { cbCourtyardLayerChange(); };
}

void TFrame_MechanicalCalc::CheckBox_CourtyardClick() {
    const bool Checked = CheckBox_Courtyard->GetChecked();
    SetEnabled({ecV1, ecV2}, !Checked);
    Fp().CalculateCourtyard = Checked;
    FGen.CalculateEverything();
    SetState_Controls();
}

void TFrame_MechanicalCalc::CheckBox_AssemblyClick() {
    const bool Checked = CheckBox_Assembly->GetChecked();
    SetEnabled({ecA, ecB}, !Checked);
    Fp().CalculateAssembly = Checked;
    FGen.CalculateEverything();
    SetState_Controls();
}

void TFrame_MechanicalCalc::CheckBox_ComponentBodyClick() {
    const bool Checked = CheckBox_ComponentBody->GetChecked();
    SetEnabled({ecWidth, ecLength}, !Checked);
    Fp().CalculateComponentBody = Checked;
    FGen.CalculateEverything();
    SetState_Controls();
}

void TFrame_MechanicalCalc::CheckBox_CourtyardEnabledClick() {
    const bool Checked = CheckBox_CourtyardEnabled->GetChecked();
    SetEnabled({ecV1, ecV2}, !CheckBox_Courtyard->GetChecked() && Checked);
    SetEnabled({CheckBox_Courtyard, cbCourtyardLayer, ecCourtyardWidth}, Checked);
    for (QWidget* Label : FCourtyardLabels) Label->setEnabled(Checked);
    FGen.SetCourtyardEnabled(Checked);
    FGen.CalculateEverything();
    DrawModel();
}

void TFrame_MechanicalCalc::CheckBox_AssemblyEnabledClick() {
    const bool Checked = CheckBox_AssemblyEnabled->GetChecked();
    SetEnabled({ecA, ecB}, !CheckBox_Assembly->GetChecked() && Checked);
    SetEnabled({CheckBox_Assembly, cbAssemblyLayer, ecAssemblyWidth}, Checked);
    for (QWidget* Label : FAssemblyLabels) Label->setEnabled(Checked);
    FGen.SetAssemblyEnabled(Checked);
    FGen.CalculateEverything();
    DrawModel();
}

void TFrame_MechanicalCalc::CheckBox_ComponentBodyEnabledClick() {
    const bool Checked = CheckBox_ComponentBodyEnabled->GetChecked();
    SetEnabled({ecWidth, ecLength}, !CheckBox_ComponentBody->GetChecked() && Checked);
    SetEnabled({CheckBox_ComponentBody, cbComponentBodyLayer}, Checked);
    for (QWidget* Label : FBodyLabels) Label->setEnabled(Checked);
    FGen.SetComponentBodyEnabled(Checked);
    FGen.CalculateEverything();
    DrawModel();
}

void TFrame_MechanicalCalc::cbCourtyardLayerChange() {
    if (GetState_Controls()) DrawModel();
}

bool TFrame_MechanicalCalc::GetState_Controls() {
    return Guarded([this] {
        Fp().V1ref = ReadLength(*ecV1);
        Fp().V2ref = ReadLength(*ecV2);
        Fp().Aref = ReadLength(*ecA);
        Fp().Bref = ReadLength(*ecB);
        FGen.SetAssemblyLayer(SelectedLayer(*cbAssemblyLayer));
        FGen.SetAssemblyWidth(ReadLength(*ecAssemblyWidth));
        FGen.SetAssemblyEnabled(CheckBox_AssemblyEnabled->GetChecked());
        FGen.SetCourtyardLayer(SelectedLayer(*cbCourtyardLayer));
        FGen.SetCourtyardWidth(ReadLength(*ecCourtyardWidth));
        FGen.SetCourtyardEnabled(CheckBox_CourtyardEnabled->GetChecked());
        FGen.SetComponentBodyLayer(SelectedLayer(*cbComponentBodyLayer));
        FGen.SetComponentBodyWidth(ReadLength(*ecWidth));
        FGen.SetComponentBodyLength(ReadLength(*ecLength));
        FGen.SetComponentBodyEnabled(CheckBox_ComponentBodyEnabled->GetChecked());
        Recalculate();
    });
}

bool TFrame_MechanicalCalc::SetState_Controls() {
    return Guarded([this] {
        ecV1->SetText(LengthText(Fp().V1ref));
        ecV2->SetText(LengthText(Fp().V2ref));
        ecA->SetText(LengthText(Fp().Aref));
        ecB->SetText(LengthText(Fp().Bref));
        ecWidth->SetText(LengthText(FGen.ComponentBodyWidth()));
        ecLength->SetText(LengthText(FGen.ComponentBodyLength()));
        ecAssemblyWidth->SetText(LengthText(FGen.AssemblyWidth()));
        ecCourtyardWidth->SetText(LengthText(FGen.CourtyardWidth()));
        CheckBox_Assembly->SetChecked(Fp().CalculateAssembly);
        CheckBox_Courtyard->SetChecked(Fp().CalculateCourtyard);
        CheckBox_ComponentBody->SetChecked(Fp().CalculateComponentBody);
        CheckBox_AssemblyEnabled->SetChecked(FGen.AssemblyEnabled());
        CheckBox_CourtyardEnabled->SetChecked(FGen.CourtyardEnabled());
        CheckBox_ComponentBodyEnabled->SetChecked(FGen.ComponentBodyEnabled());
        DrawModel();
    });
}

}  // namespace tessaly
