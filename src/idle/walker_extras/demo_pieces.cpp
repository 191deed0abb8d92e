/*
 * Small components that work independently of each other: a shadow switch, a frame counter, a
 * cursor lock and a steady turn. The shadow switch waits to be called, while the others do their
 * work in `Tick`.
 */
#include "idle/walker_extras/demo_pieces.hpp"

#include "engine/input/input.hpp"
#include "engine/input/key_names.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/text.hpp"

namespace idle {

void DisableShadows::Describe(Class<DisableShadows>& type) {
    type.Field("_light", &DisableShadows::_light).Required();
}

void DisableShadows::SetShadows(bool shadows) {
    _light->shadows = shadows;
}

void FPSCounter::Describe(Class<FPSCounter>& type) {
    type.Field("_label", &FPSCounter::_label).Required();
    type.Field("_interval", &FPSCounter::_interval).Range(0.01);
}

void FPSCounter::Tick() {
    ++_frames;
    _elapsed += Time::realDeltaTime();
    // Past this line `_elapsed` has reached the interval, so the division below has a positive
    // divisor. For example, 61 frames in 1.02 seconds give 59.8, shown as 60.
    if (_elapsed < _interval) return;
    _label->SetText(std::to_string(std::lround(static_cast<float>(_frames) / _elapsed)));
    _frames = 0;
    _elapsed = 0;
}

void MouseCursorLock::Describe(Class<MouseCursorLock>& type) {
    type.Field("_lockAtStart", &MouseCursorLock::_lockAtStart);
    type.Field("_lockKey", &MouseCursorLock::_lockKey);
    type.Field("_unlockKey", &MouseCursorLock::_unlockKey);
}

void MouseCursorLock::Starting() {
    if (_lockAtStart) Input::SetCursorLocked(true);
}

void MouseCursorLock::Tick() {
    if (Input::WasKeyPressed(_lockKey)) Input::SetCursorLocked(true);
    // Checked last, so unlocking wins when both keys go down in the same frame.
    if (Input::WasKeyPressed(_unlockKey)) Input::SetCursorLocked(false);
}

void RotateObject::Describe(Class<RotateObject>& type) {
    type.Field("_speed", &RotateObject::_speed);
    type.Field("_axis", &RotateObject::_axis);
}

void RotateObject::Tick() {
    // Multiplying on the right turns the object about its own axis. Normalizing keeps rounding
    // errors from piling up over many frames.
    transform().SetLocalRotation(
        glm::normalize(transform().localRotation() * TurnAbout(_speed * Time::deltaTime(), _axis)));
}

}  // namespace idle
