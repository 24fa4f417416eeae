/*
 * Fills the molded-body generator from one package row in batch mode. The steps run in order: the
 * base fill, the body columns, the part kind, the polarity pin, then the two-terminal overrides.
 * The kind and the pin are checked before either is stored, and a refusal there returns false at
 * once.
 */
#include "families/moldedcomponents/GeneratorController_MoldedComponents.h"

#include <string>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/twoterminal/TwoTerminalRow.h"

namespace tessaly {

void TGeneratorController_MoldedComponents::CreateGenerator() {
    // Batch store mode, with no model painter and no frames, so the records start from their start
    // values rather than from the options store.
    FGenerator = std::make_unique<TFootprintGenerator_MoldedComponents>(
        "Molded", host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_MoldedComponents::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                                     const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    // A failed base fill only marks the row failed; reading goes on, so every later column is
    // still checked and reported.
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_MoldedComponents>();
    TMoldedComponentsPackageDefinition& Pkg = *Generator.PackageDef();
    TMoldedComponentsFootprintDefinition& Fp = *Generator.FootprintDef();

    Row.Read(Pkg, {"Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "TWmin", "TWmax", "Amax", "DensityLevel"});

    std::string Type;
    Row.Text("PackageType", Type);
    if (Type.empty()) {
        Row.Refuse("Field \"PackageType\" is blank.  It must be C, I or D");
        return false;
    }
    // SameText ignores letter case, so "c" and "C" both give a capacitor.
    if (SameText(Type, "C")) {
        Fp.CompSubType = eMoldedCapacitor;
    } else if (SameText(Type, "I")) {
        Fp.CompSubType = eMoldedInductor;
    } else if (SameText(Type, "D")) {
        Fp.CompSubType = eMoldedDiode;
    } else {
        Row.Refuse("Field \"PackageType\" is " + QuotedValue(Type) + ". It must be C, I or D");
        return false;
    }

    // Cleared before the checks, so a row refused below keeps no pin from an earlier row.
    Fp.Polarity.clear();
    std::string Pin;
    Row.Text("PolarityPin", Pin);
    if (!Pin.empty() && Pin != "1" && Pin != "2") {
        Row.Refuse("Field \"PolarityPin\" is " + QuotedValue(Pin) + ". It must be blank, 1 or 2");
        return false;
    }
    // A diode's pin marks its cathode and must be given; a capacitor or inductor may leave it
    // blank.
    if (Pin.empty() && Fp.CompSubType == eMoldedDiode) {
        Row.Refuse("Field \"PolarityPin\" is blank. It must be 1 or 2 for Molded Diodes");
        return false;
    }
    Fp.Polarity = Pin;

    ReadTwoTerminalOverrides(Row, Generator);
    // True only if nothing in the row failed or was refused, the overrides included.
    return Row.Passed();
}

}  // namespace tessaly
