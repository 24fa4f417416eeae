// Courtyard, assembly drawing and component body: switches, dimensions, widths and layers.
#pragma once

#include "families/soic/pages/SOICPage.h"

namespace tessaly {

class TFrame_MechanicalCalc final : public TSOICPage {
public:
    explicit TFrame_MechanicalCalc(TFootprintGenerator_SOIC& AGenerator);
    void cbCourtyardLayerChange();

    TXPCheckBox* CheckBox_CourtyardEnabled = nullptr;
    TXPCheckBox* CheckBox_Courtyard = nullptr;
    TXPEdit* ecV1 = nullptr;
    TXPEdit* ecV2 = nullptr;
    TXPEdit* ecCourtyardWidth = nullptr;
    TXPComboBox* cbCourtyardLayer = nullptr;
    TXPCheckBox* CheckBox_AssemblyEnabled = nullptr;
    TXPCheckBox* CheckBox_Assembly = nullptr;
    TXPEdit* ecA = nullptr;
    TXPEdit* ecB = nullptr;
    TXPEdit* ecAssemblyWidth = nullptr;
    TXPComboBox* cbAssemblyLayer = nullptr;
    TXPCheckBox* CheckBox_ComponentBodyEnabled = nullptr;
    TXPCheckBox* CheckBox_ComponentBody = nullptr;
    TXPEdit* ecWidth = nullptr;
    TXPEdit* ecLength = nullptr;
    TXPComboBox* cbComponentBodyLayer = nullptr;

private:
    // The labels of a group, switched with its feature box.
    std::vector<QWidget*> FCourtyardLabels, FAssemblyLabels, FBodyLabels;
};

}  // namespace tessaly
