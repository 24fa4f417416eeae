// What headless code knows of the user interface: the UI classes it holds pointers to, and the
// routines it calls through hooks that the UI library installs when it loads. Without the UI
// library the hooks do nothing, so the batch never creates a widget.
#pragma once

#include <functional>
#include <span>

namespace tessaly {

// Classes of the UI layer; core holds and passes pointers to them only.
class TFrame;                  // a wizard page
class TCustomForm;             // a dialog
class TExternalFormComponent;  // the panel that hosts the host's footprint painter

// Scales the controls by the ratio of the form's current text height to its design text
// height. Answers false, as the UI routine always does.
using TScaleControlsByFontHeightHook =
    std::function<bool(TCustomForm* Form, std::span<TFrame* const> Controls)>;

// Installs the UI routine; an empty hook restores the default, which does nothing.
void SetScaleControlsByFontHeightHook(TScaleControlsByFontHeightHook Hook);

// Nothing happens when Form is null or no UI routine is installed.
bool ScaleControlsByFontHeight(TCustomForm* Form, std::span<TFrame* const> Controls);

}  // namespace tessaly
