/*
 * Shows and hides by fading the canvas group's alpha to 1 or 0 over one shared duration; a forced
 * hide sets 0 without a tween.
 */
#include "kit/views/alpha_view.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace kit {

void AlphaView::Describe(Class<AlphaView>& type) {
    type.Field("_canvasGroup", &AlphaView::_canvasGroup).Required();
    type.Field("_duration", &AlphaView::_duration).Range(0);
}

Tween AlphaView::Show() {
    return tween::Fade(_canvasGroup, 1, _duration);
}

Tween AlphaView::Hide() {
    return tween::Fade(_canvasGroup, 0, _duration);
}

void AlphaView::ForceHide() {
    _canvasGroup->SetAlpha(0);
}

}  // namespace kit
