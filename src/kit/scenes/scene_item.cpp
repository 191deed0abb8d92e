/*
 * Adjusts the render scale to the measured frame rate in an endless routine. Each round averages a
 * batch of samples and lets `ScaleFor` pick the next scale.
 */
#include "kit/scenes/scene_item.hpp"

#include <algorithm>

#include "engine/render/graphics.hpp"
#include "engine/runtime/application.hpp"
#include "engine/ui/canvas.hpp"

namespace kit {

void SceneItem::Describe(Class<SceneItem>& type) {
    // At least 1, since the sum is divided by it. The default of 100 samples makes a round last
    // about ten seconds.
    type.Field("_iterationsToActualize", &SceneItem::_iterationsToActualize).Range(1);
    type.Field("_minFps", &SceneItem::_minFps).Range(0);
    type.Field("_maxFps", &SceneItem::_maxFps).Range(0);
    type.Field("_minRenderScale", &SceneItem::_minRenderScale).Range(0, 1);
    type.Field("_renderScaleStep", &SceneItem::_renderScaleStep).Range(0, 1);
    type.Field("_startRenderScale", &SceneItem::_startRenderScale).Range(0, 1);
}

void SceneItem::Created() {
    // Above the default `_maxFps` of 55, so that the scale has a chance to rise again.
    application().targetFrameRate = 60;
}

void SceneItem::Starting() {
    StartRoutine(this, Optimize());
}

Routine SceneItem::Optimize() {
    graphics().SetRenderScale(_startRenderScale);
    co_await Seconds{5};  // the first frames of a scene say little

    while (true) {
        float sum = 0;
        for (int sample = 0; sample < _iterationsToActualize; ++sample) {
            co_await Seconds{0.1f};
            sum += 1 / Time::realDeltaTime();
        }
        graphics().SetRenderScale(
            ScaleFor(sum / static_cast<float>(_iterationsToActualize), graphics().renderScale()));
    }
}

float SceneItem::ScaleFor(float averageFps, float scale) const {
    // With the defaults, 28 fps takes 0.85 to 0.8, and 0.67 stops at 0.65. Rates between 30 and 55
    // change nothing, which keeps the scale from swinging back and forth.
    if (averageFps <= static_cast<float>(_minFps)) return std::max(scale - _renderScaleStep, _minRenderScale);
    if (averageFps >= static_cast<float>(_maxFps)) return std::min(scale + _renderScaleStep, 1.0f);
    return scale;
}

}  // namespace kit
