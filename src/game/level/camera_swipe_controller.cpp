/*
 * Turns vertical finger travel into a clamped sideways offset, towards which Tick eases the
 * camera. The finger handlers change the offset but do not touch the transform. When the blocker
 * closes, the offset is dropped and a tween takes the camera home; when it opens, the tween stops
 * and Tick takes over again. The popup blocker works through that same blocker.
 */
#include "game/level/camera_swipe_controller.hpp"

#include "core/extensions/vector_extensions.hpp"
#include "engine/input/fingers.hpp"
#include "kit/popups/base_popup.hpp"

namespace game {

void CameraSwipeController::Describe(Class<CameraSwipeController>& type) {
    type.Field("_moveRange", &CameraSwipeController::_moveRange);
    type.Field("_sensitivity", &CameraSwipeController::_sensitivity);
    type.Field("_smoothTime", &CameraSwipeController::_smoothTime).Range(0);
    type.Field("_speed", &CameraSwipeController::_speed).Range(0);
    type.Field("_swipeMinDelta", &CameraSwipeController::_swipeMinDelta);
}

void CameraSwipeController::Created() {
    // Home for the camera: Tick measures its target from here and Block returns to it.
    _initialPosition = transform().position();
}

void CameraSwipeController::Enabled() {
    // These three hooks are taken off by hand in Disabled, so a hook added here needs its
    // counterpart there.
    fingers().onDown.Add(this, &CameraSwipeController::OnFingerDown);
    fingers().onUpdate.Add(this, &CameraSwipeController::OnFingerUpdate);
    fingers().onUp.Add(this, &CameraSwipeController::OnFingerUp);
    WhileEnabled(blocker.onBlock.On(this, &CameraSwipeController::Block));
    WhileEnabled(blocker.onUnblock.On(this, &CameraSwipeController::UnBlock));
}

void CameraSwipeController::Disabled() {
    fingers().onDown.Remove(this, &CameraSwipeController::OnFingerDown);
    fingers().onUpdate.Remove(this, &CameraSwipeController::OnFingerUpdate);
    fingers().onUp.Remove(this, &CameraSwipeController::OnFingerUp);
}

void CameraSwipeController::Tick() {
    // The tween from Block moves the transform meanwhile, and the two would pull against each
    // other.
    if (blocker.isBlocked()) return;
    const Vec3 target = _initialPosition + Axis::right * _currentDelta;
    transform().SetPosition(DampedApproach(transform().position(), target, _currentVelocity, _smoothTime,
                                           _speed, Time::deltaTime()));
}

void CameraSwipeController::OnFingerDown() {
    if (blocker.isBlocked()) return;
    _following = true;
    _currentSwipeDelta = 0;
}

void CameraSwipeController::OnFingerUpdate(const Finger& finger) {
    const float travel = finger.scaledDelta.y;
    // A press made while blocked never sets `_following`, so its travel is ignored even after the
    // block ends. A NaN would pass through the clamp and stay in `_currentDelta` from then on.
    if (!_following || std::isnan(travel)) return;

    // Travel adds up regardless of direction. With a minimum of 10 and three updates of 4, the
    // first two move nothing; the third brings the sum to 12 and shifts the offset by its own 4
    // alone, 0.04 at the default sensitivity.
    _currentSwipeDelta += std::abs(travel);
    if (_currentSwipeDelta < _swipeMinDelta) return;
    _currentDelta = std::clamp(_currentDelta + travel * _sensitivity, VectorExtensions::Min(_moveRange),
                               VectorExtensions::Max(_moveRange));
}

void CameraSwipeController::OnFingerUp() {
    _following = false;
    _currentSwipeDelta = 0;
}

// Ends the current swipe as well, so a finger that stays down must press anew after the block. The
// velocity is cleared so that the easing later starts from rest.
void CameraSwipeController::Block() {
    OnFingerUp();
    _currentDelta = 0;
    _currentVelocity = {};
    _blockTween = tween::Move(transform(), _initialPosition, _smoothTime * 3);
}

void CameraSwipeController::UnBlock() {
    // Left running, the tween would go on pulling the camera home against Tick.
    _blockTween.Kill();
}

void PopupSwipeBlocker::Describe(Class<PopupSwipeBlocker>& type) {
    type.Bind(&PopupSwipeBlocker::swipeController);
}

void PopupSwipeBlocker::Enabled() {
    _popup = FindOwn<BasePopup>();
    if (!_popup) return;
    WhileEnabled(_popup->showStarted.On(this, &PopupSwipeBlocker::Block));
    WhileEnabled(_popup->hideStarted.On(this, &PopupSwipeBlocker::UnBlock));
}

void PopupSwipeBlocker::Disabled() {
    // Without a popup nothing was hooked in Enabled, so there is no block to lift.
    if (!_popup) return;
    UnBlock();  // a bought zone takes its popup with it, still open
}

}  // namespace game
