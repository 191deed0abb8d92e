/*
 * Declares components that play a tween when they are enabled. Those based on `TweenAnimation`
 * supply a start state, a tween and a target, and leave it to the base to play and restore them.
 * The other two handle enabling and disabling themselves and keep their own tween so that they can
 * kill it.
 */
#pragma once

#include "engine/ui/canvas_group.hpp"
#include "kit/animations/tween_animation.hpp"

namespace engine {
class RectTransform;
}

namespace kit {

// Each of these plays from its beginning whenever its object is switched on.

class AlphaAnimation : public TweenAnimation<CanvasGroup> {
public:
    static void Describe(Class<AlphaAnimation>& type);

    void Prepare(CanvasGroup& source) override;
    Tween Animate(CanvasGroup& source) override;

private:
    CanvasGroup& target() const override { return *_canvasGroup; }

    Ref<CanvasGroup> _canvasGroup;
    float _startValue = 0;
    // Also 0 by default, so the group stays invisible until this is set.
    float _endValue = 0;
    float _duration = 0.5f;
    float _delay = 0;
};

// Moves its own object in local space, from a fixed start by a fixed offset.
class LocalMoveAnimation : public TweenAnimation<Transform> {
public:
    static void Describe(Class<LocalMoveAnimation>& type);

    void Prepare(Transform& source) override { source.SetLocalPosition(_startPosition); }
    Tween Animate(Transform& source) override;

private:
    Transform& target() const override { return transform(); }

    Vec3 _startPosition;
    // An offset from `_startPosition`, not a destination.
    Vec3 _positionDelta;
    float _moveTime = 0;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
};

/// Pops up, and may then hide again; or loops, without delay or hiding.
class ZoomAnimation : public TweenAnimation<Transform> {
public:
    static void Describe(Class<ZoomAnimation>& type);

    void Prepare(Transform& source) override { source.SetLocalScale(_startScale); }
    Tween Animate(Transform& source) override;

private:
    Transform& target() const override { return transform(); }

    Vec3 _startScale{0};
    Vec3 _endScale{1};
    Ease _ease = Ease::OutBack;
    float _duration = 1;
    float _delay = 0;
    bool _autoHide = false;
    bool _loop = false;
    // Read only with `_loop`, as is `_loopType`.
    int _loopsCount = 0;
    LoopType _loopType = LoopType::Restart;
    // How long the object stays at `_endScale` before it hides; read only with `_autoHide`, and
    // not in a loop.
    float _autoHideDelay = 0;
    Ease _hideEase = Ease::InBack;
    // Applies to the loop and to the single play alike.
    bool _independentUpdate = false;
};

// Punches the scale of its own object, starting from 1 at each enabling.
class ZoomPunchAnimation : public TweenAnimation<Transform> {
public:
    static void Describe(Class<ZoomPunchAnimation>& type);

    void Prepare(Transform& source) override { source.SetLocalScale(1); }
    Tween Animate(Transform& source) override;

private:
    Transform& target() const override { return transform(); }

    Vec3 _punch;
    float _duration = 1;
    bool _looped = false;
    // Read only with `_looped`.
    int _loops = 0;
};

/// Slides a canvas element in: by default, to where it was laid out.
class RectTransformMoveAnimation : public Component {
public:
    static void Describe(Class<RectTransformMoveAnimation>& type);

    RectTransform& rectTransform() const;

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Vec2 _startAnchoredPosition;
    bool _endPositionAtStart = true;
    // Read only when `_endPositionAtStart` is off.
    Vec2 _endAnchoredPosition;
    float _durarion = 0;
    Ease _ease = Ease::OutQuad;

    // Fixed once in `Created`, so a later change to `_endAnchoredPosition` or to the layout does
    // not move it.
    Vec2 _destination;
    // Mutable because the const `rectTransform()` passes it to `Own`.
    mutable Ref<RectTransform> _rectTransform;
    Tween _tween;
};

/// Unlike the others, it stays as it is when disabled.
class RotateAnimation : public Component {
public:
    static void Describe(Class<RotateAnimation>& type);

private:
    void Enabled() override;
    void Disabled() override { _rotateTween.Kill(); }

    Vec3 _startRotate;
    Vec3 _endRotate;
    float _duration = 0;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;

    Tween _rotateTween;
};

}  // namespace kit
