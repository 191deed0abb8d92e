/*
 * Shows loading progress as a bar and a percentage, fed by the load manager's signal. `Show` makes
 * the screen opaque at once, while `Hide` can fade it out before switching the object off.
 */
#include "kit/scenes/loading_screen.hpp"

#include <fmt/format.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "kit/hud/sliders.hpp"
#include "kit/scenes/scene_load_manager.hpp"

namespace kit {

void LoadingScreen::Describe(Class<LoadingScreen>& type) {
    type.Field("_slider", &LoadingScreen::_slider).Required();
    type.Field("_sliderText", &LoadingScreen::_sliderText).Required();
}

void LoadingScreen::Show() {
    // A fade left over from `Hide` would otherwise switch the object off again when it completes.
    tween::Kill(this);
    sceneObject().SetActive(true);
    canvasGroup().SetAlpha(1);
    Listen();  // its first frame would come too late for the first report
    OnShow();
}

void LoadingScreen::Hide(bool animate) {
    tween::Kill(this);
    if (!animate) {
        sceneObject().SetActive(false);
        return;
    }
    tween::Fade(canvasGroup(), 0, 0.5f).SetId(this).OnComplete([this] { sceneObject().SetActive(false); });
    OnHide();
}

void LoadingScreen::Listen() {
    // `Show` and `Starting` both come here, so the subscription is asked to be single.
    SceneLoadManager::instance()->onLoadingProgressChange.On({this, &LoadingScreen::OnProgress},
                                                             /*single=*/true);
}

void LoadingScreen::OnProgress(float progress) {
    _slider->SetValue(progress);
    // Cut, not rounded: 0.999 reads 99%, and 100% appears only at 1.
    _sliderText->SetText(fmt::format("{}%", Truncate(progress * 100)));
}

}  // namespace kit
