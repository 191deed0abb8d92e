/*
 * Picks random values, does axis-wise arithmetic, finds points and edits transforms one coordinate
 * at a time. Each setter reads the whole position, replaces one component and writes it back,
 * leaving the other two as they were.
 */
#include "core/extensions/vector_extensions.hpp"

namespace core::VectorExtensions {

float Random(Vec2 v) {
    return engine::Random::Range(Min(v), Max(v));
}

int Random(Vec2Int v) {
    // The integer range excludes its upper end, hence the added 1: (5, 2) draws from 2 to 5.
    // Adding 1.0 computes in double, so the largest int does not overflow.
    return engine::Random::Range(Min(v), Truncate(Max(v) + 1.0));
}

Vec3 Divide(Vec3 source, Vec3 divider) {
    const auto divide = [](float a, float b) { return a == 0 || b == 0 ? 0 : a / b; };
    return {divide(source.x, divider.x), divide(source.y, divider.y), divide(source.z, divider.z)};
}

Vec3 NormalizeInvert(Vec3 v) {
    // For example, (2, 0, -3) gives (0, 1, 1).
    return Vec3(glm::not_(glm::greaterThan(v, Vec3())));
}

Vec3 GetNearestPoint(Vec3 first, std::span<const Vec3> points) {
    if (points.empty()) return first;
    return std::ranges::min(points, {}, [first](Vec3 point) { return SqrDistance(first, point); });
}

Vec3 GetPointOnCircle(Vec3 target, Vec3 center, float radius) {
    // Height is dropped before normalizing, so `radius` is measured along the ground.
    return WithY(center, 0) + Normalized(WithY(target - center, 0)) * radius;
}

float SqrDistance(const Transform& a, const Transform& b) {
    return SqrDistance(a.position(), b.position());
}

// True for any angle below 90 degrees, not just for parallel axes.
bool SameDirection(const Transform& a, const Transform& b) {
    return SameDirection(a.forward(), b.forward());
}

void SetX(Transform& transform, float x) {
    transform.SetPosition(WithX(transform.position(), x));
}

void SetY(Transform& transform, float y) {
    transform.SetPosition(WithY(transform.position(), y));
}

void SetZ(Transform& transform, float z) {
    transform.SetPosition(WithZ(transform.position(), z));
}

void SetLocalX(Transform& transform, float x) {
    transform.SetLocalPosition(WithX(transform.localPosition(), x));
}

void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition(WithY(transform.localPosition(), y));
}

void SetLocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(WithZ(transform.localPosition(), z));
}

}  // namespace core::VectorExtensions
