/*
 * Builds the MELF generator for batch runs and fills it from one package row: the shared fields,
 * then the body columns, the kind of part and a diode's cathode, then the two-terminal overrides.
 * A TBatchRow gathers what goes wrong. A blank or unknown kind, or a bad cathode, refuses the row
 * and returns false at once. Other faults only mark the row failed, so the later columns are still
 * read and reported.
 */
#include "families/melfcomponents/GeneratorController_MELFComponents.h"

#include <string>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/twoterminal/TwoTerminalRow.h"

namespace tessaly {

void TGeneratorController_MELFComponents::CreateGenerator() {
    // Batch mode: no model painter, no frames, and the records start from their start values
    // rather than the options store.
    FGenerator = std::make_unique<TFootprintGenerator_MELFComponents>(
        "MELF", host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_MELFComponents::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                                   const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    // A failed shared fill only marks the row, so this family's own columns are still checked and
    // their faults reported as well.
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_MELFComponents>();
    TMELFComponentsPackageDefinition& Pkg = *Generator.PackageDef();
    TMELFComponentsFootprintDefinition& Fp = *Generator.FootprintDef();

    Row.Read(Pkg, {"Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "DensityLevel"});

    std::string Type;
    Row.Text("PackageType", Type);
    // Tested before the letters so that an empty value gets the "blank" message rather than a
    // quoted empty string.
    if (Type.empty()) {
        Row.Refuse("Field \"PackageType\" is blank.  It must be D or R");
        return false;
    }
    if (SameText(Type, "D")) {
        Fp.CompSubType = eMELFDiode;
    } else if (SameText(Type, "R")) {
        Fp.CompSubType = eMELFResistor;
    } else {
        Row.Refuse("Field \"PackageType\" is " + QuotedValue(Type) + ". It must be D or R");
        return false;
    }

    // A resistor's row has no cathode, and what it holds there is not read.
    Fp.Polarity.clear();
    if (Fp.CompSubType == eMELFDiode) {
        std::string Cathode;
        Row.Text("Cathode", Cathode);
        if (Cathode.empty()) {
            Row.Refuse("Field \"Cathode\" is blank. It must be 1 or 2");
            return false;
        }
        // Compared as exact text: only "1" and "2" pass.
        if (Cathode != "1" && Cathode != "2") {
            Row.Refuse("Field \"Cathode\" is " + QuotedValue(Cathode) + ". It must be 1 or 2");
            return false;
        }
        Fp.Polarity = Cathode;
    }

    ReadTwoTerminalOverrides(Row, Generator);
    // True only when neither the reads, the shared fill nor the overrides marked the row failed.
    return Row.Passed();
}

}  // namespace tessaly
