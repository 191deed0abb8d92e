/*
 * Vector, angle and rotation helpers that return defined results where the plain formulas break
 * down, as with zero vectors, parallel directions or a view straight up. Public angles are in
 * degrees, and headings and Euler angles are wrapped to at least 0 and below 360. `Normalized`
 * returns an exact zero vector for very short input, and the rotation builders compare with
 * `Vec3(0)` to notice a missing direction.
 */
#include "engine/math/math.hpp"

namespace engine {
namespace {

float WrapAngle(float angle) {
    const float wrapped = angle - 360 * std::floor(angle / 360);
    // A tiny negative angle such as -1e-9 rounds to 360 itself, which is outside the range.
    return wrapped < 360 ? wrapped : 0;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // An axis nearly parallel to the direction would give a cross product close to zero, so steep
    // directions use another axis.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::up : Axis::forward, direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same rotation; taking the nearer one blends the short
    // way round.
    const Quat near = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(t)) + near * Clamp01(t));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const float sqrLength = SqrLength(normal);
    if (sqrLength < std::numeric_limits<float>::min()) return vector;
    return vector - normal * (glm::dot(vector, normal) / sqrLength);
}

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) < 1e-30f) return 0;
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does
    // not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Heading(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return 0;
    return WrapAngle(glm::degrees(std::atan2(direction.x, direction.z)));
}

float AngleGap(float from, float to) {
    const float delta = WrapAngle(to - from);
    // From 350 to 10 gives 20; from 10 to 350 gives 340, hence -20.
    return delta > 180 ? delta - 360 : delta;
}

// Moves like a critically damped spring. `velocity` carries the motion from call to call, so the
// caller must keep it and pass it back.
Vec3 DampedApproach(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                    float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;

    velocity = (velocity - stiffness * drift) * decay;
    const Vec3 next = current - offset + (offset + drift) * decay;
    // A positive product means the step went past the target, so it lands there and stops.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = Vec3(0);
    return target;
}

Quat Euler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    // The right factor applies first: roll, then pitch, then yaw. `EulerAngles` undoes this same
    // order.
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 angles = glm::degrees(radians);
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

Quat TurnAbout(float angle, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(angle), direction);
}

Quat RotationFacing(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so any sideways direction will do.
    if (right == Vec3(0)) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat ShortestTurn(Vec3 from, Vec3 to) {
    from = Normalized(from);
    const Vec3 axis = Normalized(glm::cross(from, Normalized(to)));
    if (axis != Vec3(0)) return TurnAbout(Angle(from, to), axis);
    // Without an axis the directions are opposite, which takes a half turn, or the same, which
    // takes none.
    return glm::dot(from, to) < 0 ? TurnAbout(180, AnyPerpendicular(from)) : Quat();
}

}  // namespace engine
