/*
 * Keeps the installed scale routine in a function-local static, built on first call, and forwards
 * to it only when both a form and a routine exist.
 */
#include "core/UiHooks.h"

#include <utility>

namespace tessaly {

namespace {

TScaleControlsByFontHeightHook& ScaleHook() {
    static TScaleControlsByFontHeightHook Hook;
    return Hook;
}

}  // namespace

void SetScaleControlsByFontHeightHook(TScaleControlsByFontHeightHook Hook) { ScaleHook() = std::move(Hook); }

bool ScaleControlsByFontHeight(TCustomForm* Form, std::span<TFrame* const> Controls) {
    if (Form == nullptr || !ScaleHook()) return false;
    return ScaleHook()(Form, Controls);
}

}  // namespace tessaly
