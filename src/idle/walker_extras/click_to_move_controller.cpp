/*
 * Clicks are read per frame and only set a target; the walking happens in physics steps. Each step
 * checks the ground, updates the fall, drops a target that cannot be reached, and then derives a
 * velocity from what is left of the way. The target is empty whenever there is nowhere to go, and
 * every stage relies on that.
 */
#include "idle/walker_extras/click_to_move_controller.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "idle/walker/vector_math.hpp"

namespace idle {

EnumNames<ClickTarget> NamesOf(ClickTarget) {
    return {{"GroundPlane", ClickTarget::GroundPlane}, {"Raycast", ClickTarget::Raycast}};
}

void ClickToMoveController::Describe(Class<ClickToMoveController>& type) {
    type.Field("_speed", &ClickToMoveController::_speed).Range(0);
    type.Field("_gravity", &ClickToMoveController::_gravity);
    type.Field("_reachThreshold", &ClickToMoveController::_reachThreshold).Range(0);
    type.Field("_timeOut", &ClickToMoveController::_timeOut).Range(0);
    type.Field("_stuckDistance", &ClickToMoveController::_stuckDistance).Range(0);
    type.Field("_holdToMove", &ClickToMoveController::_holdToMove);
    type.Field("_clickTarget", &ClickToMoveController::_clickTarget);
    type.Field("_layers", &ClickToMoveController::_layers);
    type.Field("_camera", &ClickToMoveController::_camera);
}

void ClickToMoveController::Tick() {
    if (!(_holdToMove ? Input::IsKeyHeld(Key::MouseLeft) : Input::WasKeyPressed(Key::MouseLeft))) return;
    // A click that finds no point clears the target, which stops the walker.
    _target = PointUnderMouse();
    _stuckFor = 0;
}

void ClickToMoveController::PhysicsTick() {
    Mover& mover = Own(_mover);
    // Must come before `Fall`, which asks the mover whether it is grounded.
    mover.CheckForGround();
    Fall();
    // Comes before the velocity is worked out, so a target given up now no longer moves the walker
    // in this step.
    GiveUpIfStuck();
    _movementVelocity = VelocityToTarget();
    mover.SetExtendSensorRange(_isGrounded);
    mover.SetVelocity(GetVelocity());
}

std::optional<Vec3> ClickToMoveController::PointUnderMouse() const {
    const Ray ray = (_camera ? _camera : Camera::main())->RayThroughScreen(Input::mousePosition());
    if (_clickTarget == ClickTarget::Raycast) {
        const auto hit = Physics::Raycast(ray, Physics::endless,
                                          _layers.value_or(Physics::layersThatRaysHit()), Triggers::Ignore);
        return hit ? std::optional(hit->point) : std::nullopt;
    }
    const float height = glm::dot(ray.origin - transform().position(), transform().up());
    const float descent = -glm::dot(ray.direction, transform().up());
    // The product is positive only when the ray heads toward the plane, from above or below; a
    // parallel ray gives 0, so nothing is divided by zero. From a height of 10 with a descent of
    // 0.5, the point lies 20 along the ray.
    return height * descent > 0 ? std::optional(ray.GetPoint(height / descent)) : std::nullopt;
}

void ClickToMoveController::Fall() {
    const bool wasGrounded = std::exchange(_isGrounded, _mover->IsGrounded());
    // Listeners are told before the fall speed is cleared, so they receive the speed of the
    // impact.
    if (_isGrounded && !wasGrounded) OnLand.Invoke(GetVelocity());
    _fallSpeed = _isGrounded ? 0 : _fallSpeed + _gravity * Time::physicsStepTime;
}

void ClickToMoveController::GiveUpIfStuck() {
    // Measured from where the count began, not from the last step, so a slow walker is not stuck
    // as long as it gets beyond `_stuckDistance` in time. Without a target the place keeps up with
    // the walker, ready for the next click.
    if (!_target || glm::distance(transform().position(), _stuckAt) > _stuckDistance) {
        _stuckAt = transform().position();
        _stuckFor = 0;
    } else if ((_stuckFor += Time::physicsStepTime) >= _timeOut) {
        _target.reset();
    }
}

Vec3 ClickToMoveController::VelocityToTarget() {
    const Vec3 way =
        _target ? VectorMath::RemoveDotVector(*_target - transform().position(), transform().up()) : Vec3{};
    // Dividing by the step gives the speed that would arrive in exactly one step, which prevents
    // overshooting. With a step of 0.02 and a limit of 10, 1 unit left asks for 50 and gets 10,
    // while 0.1 left gives 5.
    if (glm::length(way) > _reachThreshold) return ClampLength(way / Time::physicsStepTime, _speed);
    // Reached, or there was none; forgetting it keeps the walker from returning if it is pushed
    // away later.
    _target.reset();
    return {};
}

}  // namespace idle
