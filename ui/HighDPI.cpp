/*
 * Turns the current font height of a form against the height it was designed at into a ratio M/D,
 * and applies that ratio to single values through MulDiv or to whole widgets through ScaleWidget.
 * The frames variant is the routine handed to the core as its scaling hook.
 */
#include "ui/HighDPI.h"

#include <QFontMetrics>

#include "core/UiHooks.h"

namespace tessaly {

int GetDesignTextHeight(TCustomForm* Form) { return Form ? Form->TextHeight : 0; }

void SetDesignTextHeight(TCustomForm* Form, int Value) {
    if (Form) Form->TextHeight = Value;
}

bool GetFontHeightScale(TCustomForm* Form, int& M, int& D) {
    if (Form == nullptr) return false;
    // Taken afresh on every call, so later font changes count.
    M = QFontMetrics(Form->font()).height();
    D = GetDesignTextHeight(Form);
    return D != 0;
}

int ScaleByFontHeight(TCustomForm* Form, int Value) {
    int M = 0, D = 0;
    // Without a scale (a null form or a design height of 0) the value comes back as given, so an
    // unset design height leaves layouts unscaled.
    return GetFontHeightScale(Form, M, D) ? MulDiv(Value, M, D) : Value;
}

bool ScaleControlsByFontHeight(TCustomForm* Form, std::span<QWidget* const> Controls) {
    int M = 0, D = 0;
    if (!GetFontHeightScale(Form, M, D)) return false;
    for (QWidget* Control : Controls) {
        if (Control) ScaleWidget(Control, M, D);
    }
    return false;
}

bool ScaleFramesByFontHeight(TCustomForm* Form, std::span<TFrame* const> Frames) {
    int M = 0, D = 0;
    if (!GetFontHeightScale(Form, M, D)) return false;
    for (TFrame* Frame : Frames) {
        if (Frame) ScaleWidget(Frame, M, D);
    }
    return false;
}

void InstallCoreScalingHook() { SetScaleControlsByFontHeightHook(&ScaleFramesByFontHeight); }

void RemoveCoreScalingHook() { SetScaleControlsByFontHeightHook({}); }

}  // namespace tessaly
