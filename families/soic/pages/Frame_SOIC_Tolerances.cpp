/*
 * Builds the tolerance page: explanatory text, a default-values box, and three rows for the
 * fabrication tolerance F, the placement tolerance P and the courtyard excess. Each row is an edit
 * without a caption, with its explanation beside it at x 140. One box drives two calculation
 * switches, and the three values go to the package and footprint records.
 */
#include "families/soic/pages/Frame_SOIC_Tolerances.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPLabels.h"

namespace tessaly {

TFrame_Tolerances::TFrame_Tolerances(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    AddLabel(
        "IPC\u00AE specifies certain tolerances for a number of standardized surface-mount package types. "
        "These "
        "tolerances are assumed by this wizard in order to calculate a corresponding PCB footprint.",
        16, 8, 720, true);
    AddLabel(
        "You can modify here the tolerances related to fabrication and placement. Such modification may "
        "result "
        "in the creation of non IPC\u00AE compliant PCB footprints.",
        16, 48, 720, true);
    checkbox_Tolerances = AddCheckBox("checkbox_Tolerances", "Use Default Values", true, 16, 96, nullptr);
    AddSection("Fabrication Tolerance Assumption", 16, 124, 720);
    // The caption is empty; the section heading above and the label to the right describe the
    // value instead.
    ecF = AddEdit("ecF", "", "0.1mm", 16, 146, false, 0);
    AddLabel(
        "This allowance may be adjusted according to the accuracy of the PCB fabricator to reproduce the PCB "
        "footprint dimensions on the printed board.",
        140, 146, 600, true);
    AddSection("Placement Tolerance Assumption ", 16, 196, 720);
    ecP = AddEdit("ecP", "", "0.1mm", 16, 218, false, 0);
    AddLabel(
        "This allowance may be adjusted according to the accuracy of the assembler to center the component "
        "on "
        "the PCB footprint.",
        140, 218, 600, true);
    AddSection("Courtyard Excess", 16, 268, 720);
    ecCYExcess = AddEdit("ecCYExcess", "", "0.25mm", 16, 290, false, 0);
    auto* Note = AddLabel(
        "The Courtyard of a PCB footprint defines the area required for electrical and mechanical clearance "
        "of both "
        "the component and its footprint. The dimensions of the courtyard boundary are calculated by the "
        "addition of "
        "a courtyard excess to the maximum dimensions of the combined component and footprint. The value of "
        "the "
        "courtyard excess differs according to the density level of the printed circuit board.",
        140, 290, 600, true);
    // This note runs to three sentences, so its label is set to 80 high, while the one-sentence
    // notes above keep their built size.
    Note->resize(600, 80);

    // The box stands for both switches; it shows the first.
    BindSwitch(checkbox_Tolerances, Fp().CalculateDefaultTolerances, {ecF, ecP, ecCYExcess})
        .AfterRead([this] { Fp().CalculateCourtyardExcess = Fp().CalculateDefaultTolerances; });
    // F and P belong to the package record and the courtyard excess to the footprint record. The
    // AfterRead above sets CalculateCourtyardExcess equal to CalculateDefaultTolerances after
    // every read, so both switches follow the one box.
    BindLength(ecF, Pkg().F);
    BindLength(ecP, Pkg().P);
    BindLength(ecCYExcess, Fp().CYExcess);
}

}  // namespace tessaly
