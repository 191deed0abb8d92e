/*
 * Builds the tweens that move, scale and turn a transform, and the punches that swing away and
 * come back. Plain changes go through `Property`, which blends the start value with a goal; paths
 * that are more than a blend go through `Follow`, which works out each value from the start and
 * the progress. Both read the start at the first step and link the tween to its target. The
 * lambdas run long after the function that made them has returned, so they copy all they need
 * except the target.
 */
#include <numbers>

#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {
namespace {

constexpr auto position = [](const Transform& target) { return target.position(); };
constexpr auto localPosition = [](const Transform& target) { return target.localPosition(); };
constexpr auto localScale = [](const Transform& target) { return target.localScale(); };
constexpr auto rotation = [](const Transform& target) { return target.rotation(); };
constexpr auto localRotation = [](const Transform& target) { return target.localRotation(); };

constexpr auto setPosition = [](Transform& target, Vec3 value) { target.SetPosition(value); };
constexpr auto setLocalPosition = [](Transform& target, Vec3 value) { target.SetLocalPosition(value); };
constexpr auto setLocalScale = [](Transform& target, Vec3 value) { target.SetLocalScale(value); };
constexpr auto setRotation = [](Transform& target, const Quat& value) { target.SetRotation(value); };
constexpr auto setLocalRotation = [](Transform& target, const Quat& value) {
    target.SetLocalRotation(value);
};

/// Sets a property to `path(start, progress)`.
template <class Get, class Set, class Path>
Tween Follow(Transform& target, Get get, Set set, float duration, Path path) {
    const auto read = [&target, get] { return get(target); };
    const auto apply = [&target, set, path](const auto& start, float t) { set(target, path(start, t)); };
    // The lambdas hold a bare reference to the target. This link ends the tween once the target is
    // destroyed, before a step could use that reference.
    return From(read, apply, duration).SetLink(target);
}

template <class Get, class Set>
Tween MoveAlong(Transform& target, Get get, Set set, Coordinate coordinate, float to, float duration) {
    // The other two coordinates are read afresh at every step rather than taken from `start`, so
    // tweens on different axes of one transform can run side by side.
    return Follow(target, get, set, duration, [&target, get, coordinate, to](Vec3 start, float t) {
        const int axis = static_cast<int>(coordinate);
        Vec3 value = get(target);
        value[axis] = Blend(start[axis], to, t);
        return value;
    });
}

/// Faces along the direction to `point`, scaled by `axes`. Stays as it is when that leaves no direction.
Tween Face(Transform& target, Vec3 point, Vec3 axes, float duration) {
    // Both rotations are settled at the first step. If the target moves later, the goal does not
    // follow.
    const auto read = [&target, point, axes] {
        const Vec3 direction = Normalized((point - target.position()) * axes);
        return std::pair(target.rotation(),
                         direction == Vec3() ? target.rotation() : RotationFacing(direction));
    };
    const auto apply = [&target](const auto& turn, float t) {
        target.SetRotation(Blend(turn.first, turn.second, t));
    };
    return From(read, apply, duration).SetLink(target);
}

}  // namespace

Tween Move(const Ref<Transform>& target, Vec3 to, float duration) {
    return Property(*target, position, setPosition, to, duration);
}

Tween LocalMove(const Ref<Transform>& target, Vec3 to, float duration) {
    return Property(*target, localPosition, setLocalPosition, to, duration);
}

Tween Move(const Ref<Transform>& target, Coordinate coordinate, float to, float duration) {
    return MoveAlong(*target, position, setPosition, coordinate, to, duration);
}

Tween LocalMove(const Ref<Transform>& target, Coordinate coordinate, float to, float duration) {
    return MoveAlong(*target, localPosition, setLocalPosition, coordinate, to, duration);
}

Tween Jump(const Ref<Transform>& target, Vec3 to, float height, float duration) {
    const auto arc = [to, height](Vec3 start, float t) {
        // The added height is 0 at both ends and peaks halfway: 4 * height * 0.5 * 0.5 = height.
        return Blend(start, to, t) + Axis::up * (4 * height * t * (1 - t));
    };
    return Follow(*target, position, setPosition, duration, arc).SetEase(Ease::Linear);
}

Tween Scale(const Ref<Transform>& target, Vec3 to, float duration) {
    return Property(*target, localScale, setLocalScale, to, duration);
}

Tween Scale(const Ref<Transform>& target, float to, float duration) {
    return Scale(target, Vec3(to), duration);
}

Tween Rotate(const Ref<Transform>& target, const Quat& to, float duration) {
    return Property(*target, rotation, setRotation, to, duration);
}

Tween LocalRotate(const Ref<Transform>& target, Vec3 toAngles, float duration) {
    // The angles become one rotation before blending, so full turns in them are lost; `Spin` keeps
    // them.
    return Property(*target, localRotation, setLocalRotation, Euler(toAngles), duration);
}

Tween Spin(const Ref<Transform>& target, Vec3 angles, float duration) {
    // Scales the angles before converting them, so turns beyond half a circle survive: for 720
    // degrees about one axis, progress 0.25 is already a half turn. Multiplying on the right turns
    // about the transform's own axes.
    const auto turn = [angles](const Quat& start, float t) { return start * Euler(angles * t); };
    return Follow(*target, localRotation, setLocalRotation, duration, turn);
}

Tween LookAt(const Ref<Transform>& target, Vec3 point, float duration) {
    return Face(*target, point, {1, 1, 1}, duration);
}

Tween TurnToward(const Ref<Transform>& target, Vec3 point, float duration) {
    // The zero drops the height difference: a point at an offset of (3, 5, 4) is faced as if at
    // (3, 0, 4). A point straight above or below leaves no direction, and the rotation stays.
    return Face(*target, point, {1, 0, 1}, duration);
}

float PunchSwing(float progress, int vibrato, float elasticity) {
    // Exactly 0 at both ends, so a punch finishes on its start value without rounding error.
    if (progress <= 0 || progress >= 1) return 0;
    const auto swings = static_cast<float>(std::max(vibrato, 1));
    // Drops by one step per swing: 1, 0.75, 0.5, 0.25 for a `vibrato` of 4. The steps fall where
    // the sine crosses 0, so the motion does not jump.
    const float strength = 1 - std::floor(progress * swings) / swings;
    // Each swing is half a sine wave, so every second one is negative. With `vibrato` 2, progress
    // 0.25 gives 1 and progress 0.75 gives 0.25 * -1 = -0.25, which an `elasticity` of 0.5 halves
    // to -0.125.
    const float swing = strength * strength * std::sin(progress * swings * std::numbers::pi_v<float>);
    return swing < 0 ? swing * Clamp01(elasticity) : swing;
}

Tween Punch(Vec3 from, Vec3 punch, float duration, int vibrato, float elasticity, Handler<Vec3> apply) {
    const auto swing = [=](Vec3 start, float t) {
        apply(start + punch * PunchSwing(t, vibrato, elasticity));
    };
    // Linear, because `PunchSwing` already shapes the motion over time. There is no target here to
    // link to.
    return From([from] { return from; }, swing, duration).SetEase(Ease::Linear);
}

Tween PunchScale(const Ref<Transform>& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto swing = [=](Vec3 start, float t) {
        // Each step is an offset from the same start value, so nothing adds up from frame to
        // frame.
        return start + punch * PunchSwing(t, vibrato, elasticity);
    };
    return Follow(*target, localScale, setLocalScale, duration, swing).SetEase(Ease::Linear);
}

Tween PunchRotation(const Ref<Transform>& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    const auto swing = [=](const Quat& start, float t) {
        return start * Euler(punch * PunchSwing(t, vibrato, elasticity));
    };
    return Follow(*target, localRotation, setLocalRotation, duration, swing).SetEase(Ease::Linear);
}

}  // namespace engine::tween
