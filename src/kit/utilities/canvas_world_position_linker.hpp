#pragma once

#include "kit/prelude.hpp"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace kit {

/// Pins the canvas element on its object over a point of the world, by moving its anchors. Disabling frees
/// it.
class CanvasWorldPositionLinker : public Component {
public:
    void Magnet(Vec3 position);
    /// When `target` is destroyed, the element stays pinned where that was last seen.
    void Magnet(const Ref<Transform>& target, Vec3 delta);
    /// Stops following, and stays pinned where the target is now.
    void DisableMagnetTarget();
    /// Gives it back the anchors that it had at the last `Magnet`.
    void DisableMagnet();

    RectTransform& rectTransform() const;
    Camera& cam() const;

    Vec3 worldPosition;

private:
    void LateTick() override;
    void Disabled() override { DisableMagnet(); }

    mutable Ref<RectTransform> _rectTransform;
    bool _magnet = false;
    Vec2 _startAnchorMin;
    Vec2 _startAnchorMax;
    Ref<Transform> _target;
    Vec3 _delta;
};

}  // namespace kit
