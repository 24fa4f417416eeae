/*
 * Builds the thermal pad page: a box saying whether the package has a thermal pad, E2 and D2 range
 * edits that start empty, and a picture. The ranges are bound to the package record.
 */
#include "families/soic/pages/Frame_SOIC_Package2.h"

#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"

namespace tessaly {

TFrame_SOICPackage2::TFrame_SOICPackage2(TFootprintGenerator_SOIC& AGenerator) : TSOICPage(AGenerator, true) {
    checkbox_ThermalPad = AddCheckBox("checkbox_ThermalPad", "Add Thermal Pad", false, 16, 16, nullptr);
    AddLabel("Thermal Pad Range (E2)", 16, 50);
    ecE2min = AddEdit("ecE2min", "Minimum", "", 16, 68, false, 70);
    ecE2max = AddEdit("ecE2max", "Maximum", "", 216, 68, false, 70);
    AddLabel("Thermal Pad Range (D2)", 16, 100);
    ecD2min = AddEdit("ecD2min", "Minimum", "", 16, 118, false, 70);
    ecD2max = AddEdit("ecD2max", "Maximum", "", 216, 118, false, 70);
    AddPicture("SOIC_THERMALPAD_PNG", 450, 24, 300, 300);

    // The four ranges are bound before the box, and the box switches all four edits.
    BindLength(ecE2min, Pkg().E2min);
    BindLength(ecE2max, Pkg().E2max);
    BindLength(ecD2min, Pkg().D2min);
    BindLength(ecD2max, Pkg().D2max);
    // Written after the ranges; its click stores it.
    BindFeature(checkbox_ThermalPad, Pkg().ThermalPadExists, {ecE2min, ecE2max, ecD2min, ecD2max}).NotRead();
}

}  // namespace tessaly
