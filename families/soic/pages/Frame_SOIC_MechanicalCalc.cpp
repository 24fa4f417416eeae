/*
 * Builds the mechanical page in three groups: courtyard, assembly and component body. Each group
 * has a feature box, a use-calculated box, two dimension edits and a layer combo, and courtyard
 * and assembly also have a line width edit. The constructor records each group's captions as it
 * creates the controls and fills the layer combos. It then binds, in this order, the dimensions to
 * the footprint record, the layers, widths and body size to generator properties, the calculation
 * switches, and last the feature boxes that switch whole groups. A change in any layer combo
 * redraws the model through cbCourtyardLayerChange.
 */
#include "families/soic/pages/Frame_SOIC_MechanicalCalc.h"

#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

namespace {

// The label just made by a builder: the last child label of the page.
QWidget* LastLabel(QWidget* Page) {
    // Only direct children are searched, so labels inside nested widgets are not counted. The
    // builder's label comes out last because the children list keeps creation order; with no label
    // at all the result is nullptr.
    const auto Labels = Page->findChildren<TXPLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return Labels.isEmpty() ? nullptr : Labels.back();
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
    CheckBox_CourtyardEnabled =
        AddCheckBox("CheckBox_CourtyardEnabled", "Add Courtyard Information", true, 16, 74, nullptr);
    CheckBox_Courtyard =
        AddCheckBox("CheckBox_Courtyard", "Use calculated values", true, 32, 96, nullptr, 200);
    ecV1 = AddEdit("ecV1", "V1", "0mm", 32, 118, false, 40);
    // Each capture runs right after its AddEdit or AddComboBox and before any other label is made,
    // so it takes that control's caption; creating a label between the two would capture the wrong
    // one.
    FCourtyardLabels.push_back(LastLabel(this));
    ecV2 = AddEdit("ecV2", "V2", "0mm", 200, 118, false, 40);
    FCourtyardLabels.push_back(LastLabel(this));
    ecCourtyardWidth = AddEdit("ecCourtyardWidth", "Line Width", "0mm", 370, 118, true, 70);
    FCourtyardLabels.push_back(LastLabel(this));
    cbCourtyardLayer = AddComboBox("cbCourtyardLayer", "Layer", 370, 96, 70);
    FCourtyardLabels.push_back(LastLabel(this));
    // Assembly.
    CheckBox_AssemblyEnabled =
        AddCheckBox("CheckBox_AssemblyEnabled", "Add Assembly Information", true, 16, 160, nullptr);
    CheckBox_Assembly =
        AddCheckBox("CheckBox_Assembly", "Use calculated values", true, 32, 182, nullptr, 200);
    ecA = AddEdit("ecA", "A", "0mm", 32, 204, false, 40);
    FAssemblyLabels.push_back(LastLabel(this));
    ecB = AddEdit("ecB", "B", "0mm", 200, 204, false, 40);
    FAssemblyLabels.push_back(LastLabel(this));
    ecAssemblyWidth = AddEdit("ecAssemblyWidth", "Line Width", "0mm", 370, 204, true, 70);
    FAssemblyLabels.push_back(LastLabel(this));
    cbAssemblyLayer = AddComboBox("cbAssemblyLayer", "Layer", 370, 182, 70);
    FAssemblyLabels.push_back(LastLabel(this));
    // Component body.
    CheckBox_ComponentBodyEnabled = AddCheckBox("CheckBox_ComponentBodyEnabled",
                                                "Add Component Body Information", true, 16, 246, nullptr);
    CheckBox_ComponentBody =
        AddCheckBox("CheckBox_ComponentBody", "Use calculated values", true, 32, 268, nullptr, 200);
    ecWidth = AddEdit("ecWidth", "Width", "0mm", 32, 290, false, 40);
    FBodyLabels.push_back(LastLabel(this));
    ecLength = AddEdit("ecLength", "Length", "0mm", 190, 290, false, 50);
    FBodyLabels.push_back(LastLabel(this));
    cbComponentBodyLayer = AddComboBox("cbComponentBodyLayer", "Layer", 370, 268, 70);
    FBodyLabels.push_back(LastLabel(this));

    // Filled before the change handlers are bound, so filling fires nothing.
    FillLayerCombo(*cbCourtyardLayer, IsAllowedDrawingLayer, FGen.CourtyardLayer());
    FillLayerCombo(*cbAssemblyLayer, IsAllowedDrawingLayer, FGen.AssemblyLayer());
    FillLayerCombo(*cbComponentBodyLayer, IsAllowedComponentBodyLayer, FGen.ComponentBodyLayer());
    // The three combos share one handler, so a change in any of the three layers, not only the
    // courtyard layer, redraws the model.
    for (TXPComboBox* Combo : {cbCourtyardLayer, cbAssemblyLayer, cbComponentBodyLayer})
        Combo->OnChange = [this](QObject*) { cbCourtyardLayerChange(); };

    using G = TFootprintGenerator;
    // The four drawing dimensions live in the footprint record, while the layers, widths and body
    // size are generator properties reached through their getter and setter pairs.
    BindLength(ecV1, Fp().V1ref);
    BindLength(ecV2, Fp().V2ref);
    BindLength(ecA, Fp().Aref);
    BindLength(ecB, Fp().Bref);
    BindLayer(cbAssemblyLayer, Property(FGen, &G::AssemblyLayer, &G::SetAssemblyLayer));
    BindLength(ecAssemblyWidth, Property(FGen, &G::AssemblyWidth, &G::SetAssemblyWidth));
    BindLayer(cbCourtyardLayer, Property(FGen, &G::CourtyardLayer, &G::SetCourtyardLayer));
    BindLength(ecCourtyardWidth, Property(FGen, &G::CourtyardWidth, &G::SetCourtyardWidth));
    BindLayer(cbComponentBodyLayer, Property(FGen, &G::ComponentBodyLayer, &G::SetComponentBodyLayer));
    BindLength(ecWidth, Property(FGen, &G::ComponentBodyWidth, &G::SetComponentBodyWidth));
    BindLength(ecLength, Property(FGen, &G::ComponentBodyLength, &G::SetComponentBodyLength));
    // The boxes are written after the values, the calculation switches first.
    BindSwitch(CheckBox_Assembly, Fp().CalculateAssembly, {ecA, ecB}).NotRead();
    BindSwitch(CheckBox_Courtyard, Fp().CalculateCourtyard, {ecV1, ecV2}).NotRead();
    BindSwitch(CheckBox_ComponentBody, Fp().CalculateComponentBody, {ecWidth, ecLength}).NotRead();
    // Each feature box switches its group: the calculation box, the layer combo, the width edit
    // where there is one, and the captured captions. The dimension edits are passed separately,
    // together with the calculation box.
    std::vector<QWidget*> Assembly = {CheckBox_Assembly, cbAssemblyLayer, ecAssemblyWidth};
    Assembly.insert(Assembly.end(), FAssemblyLabels.begin(), FAssemblyLabels.end());
    BindFeature(CheckBox_AssemblyEnabled, Property(FGen, &G::AssemblyEnabled, &G::SetAssemblyEnabled),
                Assembly, CheckBox_Assembly, {ecA, ecB});
    std::vector<QWidget*> Courtyard = {CheckBox_Courtyard, cbCourtyardLayer, ecCourtyardWidth};
    Courtyard.insert(Courtyard.end(), FCourtyardLabels.begin(), FCourtyardLabels.end());
    BindFeature(CheckBox_CourtyardEnabled, Property(FGen, &G::CourtyardEnabled, &G::SetCourtyardEnabled),
                Courtyard, CheckBox_Courtyard, {ecV1, ecV2});
    // The body group has no line width edit, so its list holds one control fewer than the other
    // two.
    std::vector<QWidget*> Body = {CheckBox_ComponentBody, cbComponentBodyLayer};
    Body.insert(Body.end(), FBodyLabels.begin(), FBodyLabels.end());
    BindFeature(CheckBox_ComponentBodyEnabled,
                Property(FGen, &G::ComponentBodyEnabled, &G::SetComponentBodyEnabled), Body,
                CheckBox_ComponentBody, {ecWidth, ecLength});
}

// Shared by all three layer combos; DrawModel() runs only when GetState_Controls() returns true,
// and otherwise the drawing stays as it was.
void TFrame_MechanicalCalc::cbCourtyardLayerChange() {
    if (GetState_Controls()) DrawModel();
}

}  // namespace tessaly
