/*
 * Converts between local and world poses, with the world pose computed lazily. A change marks the
 * transform and everything below it stale; the next read refreshes it, first asking the parent for
 * its own pose. World setters convert to local values through the parent, and for a root the two
 * are the same.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/scene_object.hpp"

namespace engine {
namespace {

// Divides axis by axis; an axis whose divisor is almost zero keeps its fallback. 6 over 2 gives 3,
// 6 over 0 the fallback.
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(divisor[axis]) > 1e-9f) fallback[axis] = dividend[axis] / divisor[axis];
    return fallback;
}

}  // namespace

Ref<Transform> Transform::parent() const {
    SceneObject* parent = _object.parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    _object.SetParent(parent ? &parent->sceneObject() : nullptr, keep);
}

void Transform::SetPosition(Vec3 position) {
    const SceneObject* parent = _object.parent();
    SetLocalPosition(parent ? parent->transform().PointToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const SceneObject* parent = _object.parent();
    SetLocalRotation(
        glm::normalize(parent ? glm::conjugate(parent->transform().rotation()) * rotation : rotation));
}

void Transform::SetWorldScale(Vec3 scale) {
    const SceneObject* parent = _object.parent();
    SetLocalScale(parent ? DivideOr(scale, parent->transform().worldScale(), _localScale) : scale);
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    const glm::mat3 axes(localToWorld());
    const Vec3 offset = point - position();
    // The full inverse also undoes shear from uneven scales. With a flattened axis there is no
    // inverse, so rotation and scale are undone separately.
    if (std::abs(glm::determinant(axes)) > 1e-24f) return glm::inverse(axes) * offset;
    return DivideOr(glm::conjugate(rotation()) * offset, worldScale(), Vec3(0));
}

std::string Transform::label() const {
    return _object.label();
}

void Transform::MarkStale() {
    _stale = true;
    // A stale child has only stale descendants, so its subtree needs no visit.
    for (SceneObject& child : _object.children())
        if (!child.transform()._stale) child.transform().MarkStale();
}

void Transform::Refresh() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    const Vec3 x = turn[0] * _localScale.x;
    const Vec3 y = turn[1] * _localScale.y;
    const Vec3 z = turn[2] * _localScale.z;

    if (const SceneObject* parent = _object.parent()) {
        const WorldPose& above = parent->transform().world();
        const auto carry = [&m = above.matrix](Vec3 v) { return m[0] * v.x + m[1] * v.y + m[2] * v.z; };
        // The carried axes take no translation; only the position adds it. Under a parent at x =
        // 10 with scale 2, local x = 1 lands at 12.
        _world.matrix = {carry(x), carry(y), carry(z), carry(_localPosition) + above.matrix[3]};
        _world.rotation = above.rotation * _localRotation;
        _world.scale = above.scale * _localScale;
    } else {
        _world.matrix = {Vec4(x, 0), Vec4(y, 0), Vec4(z, 0), Vec4(_localPosition, 1)};
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    }
    ++_world.revision;
    _stale = false;
}

}  // namespace engine
