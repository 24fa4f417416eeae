#include "families/sop/FootprintGenerator_SOP.h"

#include <QImage>

#include "core/FamilyChecks.h"
#include "core/FootprintUtilities.h"
#include "core/Ipc7351.h"

namespace tessaly {

namespace {
TSOICPageFactory* GSOPPageFactory = nullptr;
}  // namespace

void SetSOPPageFactory(TSOICPageFactory* AFactory) { GSOPPageFactory = AFactory; }
TSOICPageFactory* SOPPageFactory() { return GSOPPageFactory; }

TFootprintGenerator_SOP::TFootprintGenerator_SOP(const std::string& ADefsPrefix,
                                                 const host::HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator_SOIC(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPrefix(ADefsPrefix);
    // The instructions stay the SOIC pages'.
    if (CreateFrames) {
        SetFrameTexts(PageTexts(), "SOP/TSOP");
        FSOPPageFactory = SOPPageFactory();
        if (FSOPPageFactory != nullptr && !FFrames.empty()) {
            // The SOIC package page gives way to the one with the pitch edit.
            if (FFrames[0].Frame != nullptr && FPageFactory != nullptr)
                FPageFactory->FreePage(FFrames[0].Frame);
            FFrames[0].Frame = FSOPPageFactory->CreatePage(*this, 0);
        }
    }
    SetFootprint("SOP127P600-8N");
}

TFootprintGenerator_SOP::~TFootprintGenerator_SOP() {
    if (FSOPPageFactory != nullptr && !FFrames.empty() && FFrames[0].Frame != nullptr) {
        FSOPPageFactory->FreePage(FFrames[0].Frame);
        FFrames[0].Frame = nullptr;
    }
}

bool TFootprintGenerator_SOP::GetState_FrameControls(TFrame* AFrame) {
    if (FSOPPageFactory != nullptr && AFrame != nullptr && FSOPPageFactory->IsPage(AFrame))
        return FSOPPageFactory->GetState_Controls(AFrame);
    return TFootprintGenerator_SOIC::GetState_FrameControls(AFrame);
}

bool TFootprintGenerator_SOP::SetState_FrameControls(TFrame* AFrame) {
    if (FSOPPageFactory != nullptr && AFrame != nullptr && FSOPPageFactory->IsPage(AFrame))
        return FSOPPageFactory->SetState_Controls(AFrame);
    return TFootprintGenerator_SOIC::SetState_FrameControls(AFrame);
}

void TFootprintGenerator_SOP::Frame_DrawModel(TFrame* AFrame) {
    if (FSOPPageFactory != nullptr && AFrame != nullptr && FSOPPageFactory->IsPage(AFrame))
        FSOPPageFactory->DrawModel(AFrame);
    else
        TFootprintGenerator_SOIC::Frame_DrawModel(AFrame);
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
    bool Result = true;
    std::string NamePrefix = "SOP";
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        Result = TValueChecks(*this).DensityLevel(DensityLevel) &&
                 ApplyFilletGoals(*PackageDef(), GullWingFilletGoalsForPitch(Pkg.Pitch), DensityLevel);
    if (IsFinePitch(Pkg.Pitch)) NamePrefix = "S" + NamePrefix;
    if (Pkg.Amax <= cThinPackageHeight) NamePrefix = "T" + NamePrefix;
    SetPrefix(NamePrefix);
    return Result;
}

std::unique_ptr<QImage> TFootprintGenerator_SOP::GetState_PackageBitmap() {
    auto Image = std::make_unique<QImage>();
    LoadBitmapToImage(*Image, "SOP_PACKAGE_BITMAP");
    if (Image->isNull()) return nullptr;
    return Image;
}

}  // namespace tessaly
