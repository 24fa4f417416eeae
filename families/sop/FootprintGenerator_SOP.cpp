/*
 * Implements the SOP generator as a SOIC generator with its own names, fillet goals and name
 * prefix. The constructor lets SOIC build without pages, then sets up SOP's pages, so the first
 * page's chain runs with SOP's overrides in place. GetState_FilletValues picks gull-wing goals by
 * pitch when the fillet switch is on and always builds the prefix from the pitch and the height.
 */
#include "families/sop/FootprintGenerator_SOP.h"

#include <QImage>

#include "core/FamilyChecks.h"
#include "core/FootprintUtilities.h"
#include "core/Ipc7351.h"

namespace tessaly {

TFootprintGenerator_SOP::TFootprintGenerator_SOP(const std::string& ADefsPrefix,
                                                 const host::HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator_SOIC(ADefsPrefix, AModelPainter, AModelPainterComponent, false, AStoreMode) {
    // SOIC's constructor made no pages: SOP's are made now that the generator is SOP's, so that the
    // package page's chain takes SOP's fillet goals and prefix. The instructions stay SOIC's.
    SetUpPages(PageTexts(), "SOP/TSOP", "SOP127P600-8N", "SOP", CreateFrames);
}

std::string TFootprintGenerator_SOP::GetGeneratorName() { return "SOP/TSOP"; }

std::string TFootprintGenerator_SOP::GetGeneratorDescription() {
    return "Small Outline Package - Gullwing Leads";
}

std::string TFootprintGenerator_SOP::GetIncludedPackages() { return "SOP, TSOP, TSSOP"; }

std::string TFootprintGenerator_SOP::GetIncludedPackagesAddendum() {
    return ", including those packages with exposed pads";
}

bool TFootprintGenerator_SOP::GetState_FilletValues(int32_t DensityLevel) {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    // Result stays true when the fillet switch is off, so the density level is checked only when
    // goals are applied.
    bool Result = true;
    std::string NamePrefix = "SOP";
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        Result = TValueChecks(*this).DensityLevel(DensityLevel) &&
                 ApplyFilletGoals(*PackageDef(), GullWingFilletGoalsForPitch(Pkg.Pitch), DensityLevel);
    // The prefix grows from the front: fine pitch gives "SSOP", a thin package then gives "TSSOP",
    // and thin alone gives "TSOP".
    if (IsFinePitch(Pkg.Pitch)) NamePrefix = "S" + NamePrefix;
    if (Pkg.Amax <= cThinPackageHeight) NamePrefix = "T" + NamePrefix;
    SetPrefix(NamePrefix);
    return Result;
}

std::unique_ptr<QImage> TFootprintGenerator_SOP::GetState_PackageBitmap() {
    auto Image = std::make_unique<QImage>();
    LoadBitmapToImage(*Image, "SOP_PACKAGE_BITMAP");
    // An image that fails to load yields nullptr, so callers must check before drawing.
    if (Image->isNull()) return nullptr;
    return Image;
}

}  // namespace tessaly
