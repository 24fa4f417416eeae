/*
 * Runs the land grid array generator on the BGA generator's machinery. The constructor hands the
 * BGA base the LGA's two records, and the calculation chain replaces the BGA's land options with a
 * land X taken straight from the package's land size and periphery. After the package check
 * passes, the chain works out silkscreen, assembly, courtyard and body values around that land,
 * then names and describes the footprint. Drawing places the grid of pads in the generator's pad
 * shape, and the STEP parameters describe the package body and its lands for the modeler.
 */
#include "families/lga/FootprintGenerator_LGA.h"

#include <QImage>

#include "core/FootprintUtilities.h"
#include "core/RunModeler.h"

namespace tessaly {

using host::HostRef;

// The base owns the two records built here, and PackageDef and FootprintDef cast them back with
// static_cast, so both must be the LGA types.
TFootprintGenerator_LGA::TFootprintGenerator_LGA(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator_BGA(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                              std::make_unique<TLGAPackageDefinition>(),
                              std::make_unique<TLGAFootprintDefinition>(), AStoreMode) {
    // The family name "LGA" is passed here whatever ADefsPrefix holds.
    SetUpGenerator("LGA", CreateFrames);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_LGA::GetGeneratorName() { return "LGA"; }

std::string TFootprintGenerator_LGA::GetGeneratorDescription() { return "Land Grid Array"; }

std::string TFootprintGenerator_LGA::GetIncludedPackages() { return "LGA"; }

std::unique_ptr<QImage> TFootprintGenerator_LGA::GetState_PackageBitmap() {
    return LoadPackageBitmap("LGA_PACKAGE_BITMAP");
}

// ---- Calculation ----

void TFootprintGenerator_LGA::CalculateEverything() {
    // StartChain receives the package check's result; when it refuses, no value is recalculated
    // and FinishChain is not reached.
    if (!StartChain(CheckPackageValues())) return;

    // Cref, assembly and silkscreen are worked out first so the provisional name and description
    // have them; silkscreen and assembly run again once X is set.
    Calc_Cref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    // X must be set before the second silkscreen, assembly, courtyard and body steps, which run
    // after it and so see the new land.
    Calc_XrefFromPeriphery();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    // Each full run switches the silkscreen on, whatever it was before.
    SetSilkscreenEnabled(true);
    FinishChain();
}

void TFootprintGenerator_LGA::Calc_XrefFromPeriphery() {
    TLGAFootprintDefinition& Fp = *FootprintDef();
    const TLGAPackageDefinition& Pkg = *PackageDef();
    // A land supplied by a package row (XrefGiven) is kept as it stands.
    if (Fp.XrefGiven) return;
    // Example: Bnom 0.5 and Periphery 0.05 give X = 0.5 + 2 x 0.05 = 0.6; with the start periphery
    // of 0, X is Bnom itself. No grid rounding is applied.
    Fp.Xref = Pkg.Bnom + 2 * Pkg.Periphery;
}

void TFootprintGenerator_LGA::CalculateFootprintDescription() { SetGridArrayDescription("LGA"); }

// ---- Model and drawing ----

std::string TFootprintGenerator_LGA::GetModelParameters() {
    // LeadRadius receives Bnom as given, and rows and columns go in as integers.
    const TLGAPackageDefinition& Pkg = *PackageDef();
    // Unlike the BGA's, the body is the package's largest, not the component body's.
    return TModelParameters()
        .Length(cStepParameter_BodyWidth, Pkg.Emax)
        .Length(cStepParameter_BodyLength, Pkg.Dmax)
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_LeadRadius, Pkg.Bnom)
        .Integer(cStepParameter_RowCount, Pkg.Rows)
        .Integer(cStepParameter_ColumnCount, Pkg.Columns)
        .Length(cStepParameter_PitchE, Pkg.PitchE)
        .Length(cStepParameter_PitchD, Pkg.PitchD)
        // -1: round lands.
        .Length(cStepParameter_LeadWidth, PadShape() == host::eRectangular ? Pkg.Bnom : -1.0L)
        .Text(cStepParameter_TrimmedPins, TrimmedPinsParameter())
        .Str();
}

void TFootprintGenerator_LGA::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Raises before any pad is placed, so a refused record leaves the component empty.
    RequireDrawableValues();
    // The pads take the generator's current shape, so a shape chosen on the land page or by a
    // batch row shows here.
    DrawGridArray(PcbComp, PadShape(), eDotOnCorner);
}

}  // namespace tessaly
