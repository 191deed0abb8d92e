#pragma once

#include "idle/prelude.hpp"

namespace idle::VectorMath {

/// In degrees; negative when the turn from `a` to `b` is anticlockwise, seen from above.
inline float GetAngle(Vec3 a, Vec3 b, Vec3 up) {
    return glm::dot(glm::cross(a, b), up) < 0 ? -Angle(a, b) : Angle(a, b);
}

/// How far `vector` reaches along `direction`, which may have any length.
inline float GetDotProduct(Vec3 vector, Vec3 direction) {
    return glm::dot(vector, Normalized(direction));
}

inline Vec3 ExtractDotVector(Vec3 vector, Vec3 direction) {
    return Normalized(direction) * GetDotProduct(vector, direction);
}

inline Vec3 RemoveDotVector(Vec3 vector, Vec3 direction) {
    return vector - ExtractDotVector(vector, direction);
}

/// Tilts `vector` as the plane is tilted from the level.
inline Vec3 RotateVectorOntoPlane(Vec3 vector, Vec3 planeNormal, Vec3 up) {
    return ShortestTurn(up, planeNormal) * vector;
}

/// `lineDirection` has length 1.
inline Vec3 ProjectPointOntoLine(Vec3 lineStart, Vec3 lineDirection, Vec3 point) {
    return lineStart + lineDirection * glm::dot(point - lineStart, lineDirection);
}

/// Never past the target; away from it at a negative speed.
inline Vec3 IncrementVectorTowardTargetVector(Vec3 current, float speed, float deltaTime, Vec3 target) {
    const float distance = glm::distance(current, target);
    const float step = speed * deltaTime;
    return distance == 0 || step >= distance ? target : current + (target - current) / distance * step;
}

}  // namespace idle::VectorMath
