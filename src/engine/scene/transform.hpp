#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class SceneObject;

/// What stays as it was when an object changes its parent.
enum class Keep { World, Local };

/// Where a scene object is, relative to its parent (local) and to the world.
class Transform final : public Object {
public:
    SceneObject& sceneObject() const { return _object; }
    /// Null for a root.
    Ref<Transform> parent() const;
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localAngles() const { return EulerAngles(_localRotation); }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { Change(_localPosition, position); }
    void SetLocalRotation(const Quat& rotation) { Change(_localRotation, rotation); }
    void SetLocalAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale) { Change(_localScale, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const { return world().rotation; }
    Vec3 worldAngles() const { return EulerAngles(rotation()); }
    /// The product of the scales from the root down; exact unless a rotation lies between uneven ones.
    Vec3 worldScale() const { return world().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetWorldAngles(Vec3 angles) { SetRotation(Euler(angles)); }

    Vec3 right() const { return rotation() * Axis::right; }
    Vec3 up() const { return rotation() * Axis::up; }
    Vec3 forward() const { return rotation() * Axis::forward; }

    const Mat4& localToWorld() const { return world().matrix; }
    Vec3 PointToWorld(Vec3 local) const { return localToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 point) const;

    /// Changes whenever this or an ancestor has moved, so that what is derived from the pose can be cached.
    std::uint32_t revision() const { return world().revision; }

    std::string label() const override;

private:
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t revision = 0;
    };

    explicit Transform(SceneObject& object) : _object(object) {}

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        if (!_stale) MarkStale();
    }

    const WorldPose& world() const {
        if (_stale) Refresh();
        return _world;
    }

    void MarkStale();
    void Refresh() const;
    void SetWorldScale(Vec3 scale);

    SceneObject& _object;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    /// When one transform is stale, so is everything below it.
    mutable bool _stale = true;
    mutable WorldPose _world;
};

}  // namespace engine
