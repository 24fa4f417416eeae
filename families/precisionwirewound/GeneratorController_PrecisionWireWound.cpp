/*
 * Fills the wire-wound generator from one batch row: the base controller's columns, the body
 * columns, the polarity pin and the two-terminal overrides, all through one TBatchRow whose pass
 * state becomes the result.
 */
#include "families/precisionwirewound/GeneratorController_PrecisionWireWound.h"

#include <string>

#include "core/base/TextUtil.h"
#include "families/kits/twoterminal/TwoTerminalRow.h"

namespace tessaly {

// The batch generator has no model painter and no pages (CreateFrames is false).
void TGeneratorController_PrecisionWireWound::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_PrecisionWireWound>(
        "PrecisionWireWound", host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_PrecisionWireWound::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                                       const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    // A base failure only marks the row failed; reading goes on, so every later bad column still
    // gets its message.
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_PrecisionWireWound>();
    TPrecisionWireWoundPackageDefinition& Pkg = *Generator.PackageDef();
    TPrecisionWireWoundFootprintDefinition& Fp = *Generator.FootprintDef();

    Row.Read(Pkg, {"Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "TWmin", "TWmax", "Amax", "DensityLevel"});

    // Cleared first, so a refused pin leaves the polarity empty rather than the previous row's
    // value.
    Fp.Polarity.clear();
    std::string Pin;
    Row.Text("PolarityPin", Pin);
    // For example "3" or " 1" is refused here.
    if (!Pin.empty() && Pin != "1" && Pin != "2") {
        Row.Refuse("Field \"PolarityPin\" is " + QuotedValue(Pin) + ". It must be blank, 1 or 2");
        return false;
    }
    Fp.Polarity = Pin;

    ReadTwoTerminalOverrides(Row, Generator);
    // False if the base fill failed or any read or override marked the row failed.
    return Row.Passed();
}

}  // namespace tessaly
