/*
 * Answers a button's click with haptics, a scale punch and a sound. The punch carries this
 * component as its id, and while a tween with that id runs, a further click returns before any of
 * the three.
 */
#include "kit/buttons/button_click_zoom.hpp"

#include "core/models/button.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/haptics/haptic_service.hpp"

namespace kit {

void ButtonClickZoom::Describe(Class<ButtonClickZoom>& type) {
    type.Field("_punchMultiplayer", &ButtonClickZoom::_punchMultiplayer);
    type.Field("_haptic", &ButtonClickZoom::_haptic);
    type.Bind(&ButtonClickZoom::hapticService);
    type.Bind(&ButtonClickZoom::sound);
}

void ButtonClickZoom::OnClick() {
    if (tween::IsRunning(this)) return;
    if (_haptic && hapticService) hapticService->Selection();
    tween::PunchScale(button().transform(), Vec3(_punchMultiplayer * 0.15f), 0.35f, 2)
        .SetId(this)
        .SetLink(this);
    if (sound) sound->Play();
}

}  // namespace kit
