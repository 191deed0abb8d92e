#pragma once

#include "kit/animations/looping_animation.hpp"
#include "kit/effects/effect.hpp"

namespace core {
class CurveConfig;
}

namespace kit {

/// A punch whose shape is a curve. As an effect, it loops until it is stopped.
class PuncherBase : public LoopingAnimation, public IEffect {
public:
    static void Describe(Class<PuncherBase>& type);

    void Play() override { PunchLoop(); }
    void Stop() override { StopWith(ResetTween(*_target)); }

protected:
    static constexpr float resetDuration = 0.35f;

    virtual Tween ResetTween(Transform& model) = 0;
    virtual void ApplyPunch(Transform& model, Vec3 punch) = 0;

private:
    Tween MakePunch(Transform& model) override;
    void Loop() override { Punch().Repeat(Tween::forever); }

    Ref<CurveConfig> _curve;
    /// Where the curve is 1.
    Vec3 _punch;
    float _zoomTime = 0.5f;
};

/// Adds the punch to a scale of 1.
class Puncher : public PuncherBase {
    Tween ResetTween(Transform& model) override { return tween::Scale(model, 1, resetDuration); }
    void ApplyPunch(Transform& model, Vec3 punch) override { model.SetLocalScale(Vec3(1) + punch); }
};

/// Takes the punch as Euler angles.
class RotatePuncher : public PuncherBase {
    Tween ResetTween(Transform& model) override { return tween::LocalRotate(model, Vec3(0), resetDuration); }
    void ApplyPunch(Transform& model, Vec3 punch) override { model.SetLocalAngles(punch); }
};

/// Bobs between the local positions `_delta` and `-_delta`.
class PositionBouncer : public LoopingAnimation {
public:
    static void Describe(Class<PositionBouncer>& type);

    Tween Bounce(const Ref<Transform>& model) { return Punch(model); }
    void BounceLoop() { PunchLoop(); }
    /// Leaves the position where it is.
    void StopLoop() { StopWith(tween::Scale(_target, 1, _moveTime)); }

private:
    Tween MakePunch(Transform& model) override;
    void Loop() override { Punch().Repeat(Tween::forever, LoopType::BackAndForth); }

    Vec3 _delta;
    float _moveTime = 0.5f;
    Ease _ease = Ease::InOutSine;
};

/// Swings one way, then the other; a loop's first swing goes against `_punch`.
class RotationPuncher : public LoopingAnimation {
public:
    static void Describe(Class<RotationPuncher>& type);

    void StopLoop();

private:
    void Enabled() override;
    void Disabled() override { _tween.Kill(); }

    Tween MakePunch(Transform& model) override;
    void Loop() override;

    Vec3 _punch;
    int _vibrato = 2;
    float _elasticity = 1;
    float _zoomTime = 0.5f;

    float _direction = 1;
};

}  // namespace kit
