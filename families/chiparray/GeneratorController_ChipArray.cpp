#include "families/chiparray/GeneratorController_ChipArray.h"

#include <string>

namespace tessaly {

void TGeneratorController_ChipArray::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_ChipArray>(
        "Chip Array", host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_ChipArray::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                              const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_ChipArray>();
    TChipArrayPackageDefinition& Pkg = *Generator.PackageDef();
    TChipArrayFootprintDefinition& Fp = *Generator.FootprintDef();

    Row.Text("PackageType", Pkg.Package);
    // M, N or L in either case, kept in capitals; an empty cell keeps the shape's own letter.
    std::string Letter;
    int32_t Level = -1;
    if (Row.Text("DensityLevel", Letter) && !Letter.empty() &&
        !TPackage::ValueAsDensityLevel(AMessageManager, "DensityLevel", Letter, Level, true))
        Row.Fail();
    // The shape's preset first; the row's letter and values go over it.
    Pkg.SetHullType(Pkg.Package);
    if (Level >= 0) Pkg.SetDensityLevel(DensityLevelLetters[static_cast<size_t>(Level)]);

    Row.Read(Pkg, {"Dmin", "Dmax", "Emin", "Emax", "Bmin", "Bmax"});
    // Only the ConvexS shape has end terminations of their own width; the other shapes keep the
    // preset's and do not read the columns, whatever they hold.
    if (Pkg.HullType() == htConvexS) Row.Read(Pkg, {"B1min", "B1max"});
    Row.Read(Pkg, {"Lmin", "Lmax", "Amin", "Amax", "PinCount", "Pitch"});

    Generator.AdoptPackageValues();
    // A list gives the package's pitch; the pages take the land pitch itself.
    Fp.Pref = Pkg.Pitch;
    SwitchOnCalculation(Fp);
    return Row.Passed();
}

}  // namespace tessaly
