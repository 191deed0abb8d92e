#pragma once

#include "core/models/blocker.hpp"
#include "game/prelude.hpp"

namespace engine {
struct Finger;
}  // namespace engine

namespace kit {
class BasePopup;
}  // namespace kit

namespace game {

/// Slides the camera rig along world x by vertical swipes, and takes it home while anyone blocks that.
class CameraSwipeController : public Component, public ISceneModule {
public:
    static void Describe(Class<CameraSwipeController>& type);

    Blocker blocker;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Tick() override;

    void OnFingerDown();
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp();
    void Block();
    void UnBlock();

    /// The two ends of the offset, in either order.
    Vec2 _moveRange;
    float _sensitivity = 0.01f;
    float _smoothTime = 0.3f;
    float _speed = 10;
    /// How far a finger travels before it moves the camera, so that a tap does not.
    float _swipeMinDelta = 0;

    Vec3 _initialPosition;
    Vec3 _currentVelocity;
    float _currentDelta = 0;
    bool _following = false;
    float _currentSwipeDelta = 0;
    Tween _blockTween;
};

/// Blocks swiping while the popup beside it shows.
class PopupSwipeBlocker : public Component {
public:
    static void Describe(Class<PopupSwipeBlocker>& type);

    Ref<CameraSwipeController> swipeController;

private:
    void Enabled() override;
    void Disabled() override;
    void Block() { swipeController->blocker.Add(this); }
    void UnBlock() { swipeController->blocker.Remove(this); }

    Ref<BasePopup> _popup;
};

}  // namespace game
