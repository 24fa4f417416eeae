#include "core/FamilyGenerator.h"

#include "core/FootprintOutput.h"

namespace tessaly {

bool TFamilyGeneratorBase::GetState_FrameControls(TFrame*) { return false; }

bool TFamilyGeneratorBase::SetState_FrameControls(TFrame*) { return false; }

void TFamilyGeneratorBase::Frame_DrawModel(TFrame*) {}

bool TFamilyGeneratorBase::StartChain(bool PackageValuesPassed) {
    FCalculationRefused = !PackageValuesPassed || FImplausibleInput;
    return PackageValuesPassed;
}

void TFamilyGeneratorBase::FinishChain() {
    const bool LandValid = CheckLandValues();
    FCalculationRefused = !LandValid || FImplausibleInput;
}

void TFamilyGeneratorBase::RequireDrawableValues() {
    const bool LandValid = CheckLandValues();
    if (FCalculationRefused || !LandValid)
        throw EFootprintOutputError("The footprint \"" + Footprint() +
                                    "\" was not drawn: its values are invalid");
}

void TFamilyGeneratorBase::SetFrameTexts(std::span<const TPageText> Texts, std::string_view CaptionPrefix) {
    const std::string Prefix = CaptionPrefix.empty() ? std::string() : std::string(CaptionPrefix) + " ";
    for (size_t I = 0; I < FFrames.size() && I < Texts.size(); ++I) {
        FFrames[I].Caption = Prefix + Texts[I].Caption;
        FFrames[I].Instructions = Texts[I].Instructions;
    }
}

}  // namespace tessaly
