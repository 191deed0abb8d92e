#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace Axis

/// Counted from its bottom left corner.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 min() const { return position; }
    Vec2 max() const { return position + size; }
    Vec2 center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min().x && point.y >= min().y && point.x < max().x && point.y < max().y;
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes past the ends when `t` does, as overshooting eases need.
template <class T>
T LerpBeyond(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpBeyond(from, to, Clamp01(t));
}

/// The normalised blend of two rotations, the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);

/// Truncates toward zero. What the integer cannot hold saturates, and not-a-number gives 0.
template <std::integral Integer = int>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// Unsigned; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// The turn about the up axis that faces along `direction`, from 0 to 360.
float Heading(Vec3 direction);
/// The shortest turn between two angles, from -180 to 180.
float AngleGap(float from, float to);

/// Critically damped approach. `velocity` is state that the caller keeps from one step to the next.
Vec3 DampedApproach(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                    float deltaTime);

/// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
/// Each angle from 0 to 360.
Vec3 EulerAngles(const Quat& rotation);
Quat TurnAbout(float angle, Vec3 axis);
/// No rotation for a zero `forward`.
Quat RotationFacing(Vec3 forward, Vec3 up = Axis::up);
Quat ShortestTurn(Vec3 from, Vec3 to);

}  // namespace engine
