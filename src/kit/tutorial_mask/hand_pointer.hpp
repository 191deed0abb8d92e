#pragma once

#include "kit/hud/panel.hpp"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace kit {

/// A hand that presses and lets go, with a ring that grows under its fingertip.
/// Each motion replaces the one before it. `loops` may be `Tween::forever`.
class BaseHandPointer : public Panel {
public:
    static void Describe(Class<BaseHandPointer>& type);

    Tween Press();
    Tween Repel();
    virtual void ResetToDefault();

    Tween Show() { return FadeTo(1); }
    Tween Hide() { return FadeTo(0); }

protected:
    /// Makes `motion` the one that is running.
    Tween Start(Tween motion);

    void Disabled() override { ResetToDefault(); }

private:
    Tween FadeTo(float alpha);

    Ref<RectTransform> _hand;
    Ref<RectTransform> _circle;
    Ref<CanvasGroup> _circleCanvasGroup;
    float _clickDelay = 0;
    float _clickDuration = 0;
    float _repelDuration = 0;
};

/// Taps in place.
class HandPointer : public BaseHandPointer {
public:
    static void Describe(Class<HandPointer>& type);

    Tween StartClicking(int loops);

private:
    void Enabled() override;

    bool _startClickingOnStart = false;
};

/// Drags from one place to another.
class HandPointerSlider : public BaseHandPointer {
public:
    static void Describe(Class<HandPointerSlider>& type);

    Tween Slide();
    Tween SlideBack();
    Tween StartSliding(int loops);
    void ResetToDefault() override;

private:
    void Enabled() override;

    bool _startSlidingOnStart = false;
    Vec3 _startLocalPos;
    Vec3 _endLocalPos;
    float _moveDuration = 0;
    float _moveBackDuration = 0;
};

}  // namespace kit
