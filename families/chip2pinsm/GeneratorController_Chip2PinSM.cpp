/*
 * Fills the chip generator from one batch package row. It reads the body columns, maps the
 * package-type letter to a sub-type, reads the polarity pin and then applies the shared
 * two-terminal overrides. A TBatchRow collects failures, so most bad values mark the row failed
 * while reading goes on, and Row.Passed() is returned. A bad package type or polarity pin returns
 * false at once.
 */
#include "families/chip2pinsm/GeneratorController_Chip2PinSM.h"

#include <string>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/twoterminal/TwoTerminalRow.h"

namespace tessaly {

void TGeneratorController_Chip2PinSM::CreateGenerator() {
    // No model painter, no frames and the batch store mode, so the records start from their start
    // values rather than from the options store.
    FGenerator = std::make_unique<TFootprintGenerator_Chip2PinSM>(
        "Chip2PinSM", host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_Chip2PinSM::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                               const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    // A failure in the base fill only marks the row failed; reading continues so that later bad
    // values are still reported.
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_Chip2PinSM>();
    TChip2PinSMPackageDefinition& Pkg = *Generator.PackageDef();
    TChip2PinSMFootprintDefinition& Fp = *Generator.FootprintDef();

    Row.Read(Pkg, {"Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "Amax", "DensityLevel"});

    std::string Type;
    Row.Text("PackageType", Type);
    if (Type.empty()) {
        Row.Refuse("Field \"PackageType\" is blank.  It must be C, D, I or R");
        return false;
    }
    // SameText matches either case: "c" and "C" both give a capacitor.
    if (SameText(Type, "C")) {
        Fp.CompSubType = eChipCapacitor;
    } else if (SameText(Type, "D")) {
        Fp.CompSubType = eChipDiode;
    } else if (SameText(Type, "I")) {
        Fp.CompSubType = eChipInductor;
    } else if (SameText(Type, "R")) {
        Fp.CompSubType = eChipResistor;
    } else {
        Row.Refuse("Field \"PackageType\" is " + QuotedValue(Type) + ". It must be C, D, I or R");
        return false;
    }

    // A resistor has no polarity, whatever its row says.
    Fp.Polarity.clear();
    // Polarity was cleared first, so a resistor, whose PolarityPin column is never read, ends with
    // no polarity.
    if (Fp.CompSubType != eChipResistor) {
        std::string Pin;
        Row.Text("PolarityPin", Pin);
        if (!Pin.empty() && Pin != "1" && Pin != "2") {
            Row.Refuse("Field \"PolarityPin\" is " + QuotedValue(Pin) + ". It must be blank, 1 or 2");
            return false;
        }
        // A diode must name its cathode; a capacitor or an inductor may leave the pin blank.
        if (Pin.empty() && Fp.CompSubType == eChipDiode) {
            Row.Refuse("Field \"PolarityPin\" is blank. It must be 1 or 2 for Chip Diodes");
            return false;
        }
        Fp.Polarity = Pin;
    }

    // The standoff has no column, so every row sets it to 0 here.
    Pkg.A1min = 0;
    ReadTwoTerminalOverrides(Row, Generator);
    return Row.Passed();
}

}  // namespace tessaly
