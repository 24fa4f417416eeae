// The button unit's skin images and stock glyphs, shared with the check boxes; an image that is
// missing is null and leaves its look to the style.
#pragma once

#include <QImage>

#include "ui/WinXPButtons.h"

namespace tessaly {

const QImage& GetXPPushButtonImage();
const QImage& GetXPCheckBoxImage();
const QImage& GetXPRadioButtonImage();
const QImage& BitBtnGlyph(TBitBtnKind Kind);
// Frees the images; the next request loads them again.
void FinalizeButtonResources();

}  // namespace tessaly
