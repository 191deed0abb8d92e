#pragma once

#include <span>

#include "core/prelude.hpp"

namespace core::VectorExtensions {

inline Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
[[nodiscard]] inline Vec3 SetX(Vec3 v, float x) {
    return WithX(v, x);
}
[[nodiscard]] inline Vec3 SetY(Vec3 v, float y) {
    return WithY(v, y);
}
[[nodiscard]] inline Vec3 SetZ(Vec3 v, float z) {
    return WithZ(v, z);
}
inline Vec3 OnlyY(Vec3 v) {
    return {0, v.y, 0};
}

inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 XZ(Vec2 v) {
    return {v.x, 0, v.y};
}
inline Vec3 XY(Vec2 v) {
    return {v.x, v.y, 0};
}

inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline bool SameDirection(Vec3 a, Vec3 b) {
    return glm::dot(a, b) > 0;
}
inline bool IsSame(Vec3 v, Vec2 w, float maxDistance) {
    return SqrDistance(v, XY(w)) <= maxDistance * maxDistance;
}

inline float Min(Vec2 v) {
    return std::min(v.x, v.y);
}
inline float Max(Vec2 v) {
    return std::max(v.x, v.y);
}
inline int Min(Vec2Int v) {
    return std::min(v.x, v.y);
}
inline int Max(Vec2Int v) {
    return std::max(v.x, v.y);
}
inline Vec2 Abs(Vec2 v) {
    return glm::abs(v);
}
inline float Sum(Vec2 v) {
    return v.x + v.y;
}
inline float GetAverage(Vec3 v) {
    return (v.x + v.y + v.z) / 3;
}

bool Have(Vec3 v, std::predicate<float> auto predicate) {
    return predicate(v.x) || predicate(v.y) || predicate(v.z);
}

/// Between x and y in either order, both included.
float Random(Vec2 v);
int Random(Vec2Int v);

/// Axis by axis; 0 where the divider is.
Vec3 Divide(Vec3 source, Vec3 divider);
/// 0 on the axes where `v` is positive, 1 on the others.
Vec3 NormalizeInvert(Vec3 v);
/// The earliest of the nearest; `first` itself when there are no points.
Vec3 GetNearestPoint(Vec3 first, std::span<const Vec3> points);
/// On the ground (y is 0), `radius` from `center` toward `target`.
Vec3 GetPointOnCircle(Vec3 target, Vec3 center, float radius);

float SqrDistance(const Transform& a, const Transform& b);
/// Of their forward axes.
bool SameDirection(const Transform& a, const Transform& b);

void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void SetLocalX(Transform& transform, float x);
void SetLocalY(Transform& transform, float y);
void SetLocalZ(Transform& transform, float z);

}  // namespace core::VectorExtensions
