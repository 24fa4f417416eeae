// Scaling of pixel values designed at one text height to the text height in use.
#pragma once

#include <span>

#include "ui/FormSupport.h"

namespace tessaly {

int GetDesignTextHeight(TCustomForm* Form);
void SetDesignTextHeight(TCustomForm* Form, int Value);
// M = height of "0" in the form's current font, D = the design height; false for a null form or
// D = 0.
bool GetFontHeightScale(TCustomForm* Form, int& M, int& D);
// Value × M / D rounded (halves away from zero); unchanged when there is no scale.
int ScaleByFontHeight(TCustomForm* Form, int Value);
// Scales each control in order by M/D; nothing without a scale. Answers false, always.
bool ScaleControlsByFontHeight(TCustomForm* Form, std::span<QWidget* const> Controls);
bool ScaleFramesByFontHeight(TCustomForm* Form, std::span<TFrame* const> Frames);

// Installs the routine the core calls to scale wizard pages (idempotent).
void InstallCoreScalingHook();
void RemoveCoreScalingHook();

}  // namespace tessaly
