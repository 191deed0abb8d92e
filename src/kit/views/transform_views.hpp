#pragma once

#include "kit/views/view.hpp"

namespace kit {

/// Animates one aspect of a transform between a hidden and a shown value.
class TransformView : public IView {
public:
    static void Describe(Class<TransformView>& type);

    Tween Show() override;
    Tween Hide() override;
    void ForceHide() override { Set(target(), ends().hidden); }

protected:
    struct Ends {
        Vec3 hidden;
        Vec3 shown;
    };

    virtual Ends standardEnds() const = 0;
    virtual void Set(Transform& target, Vec3 value) const = 0;
    virtual Tween TweenTo(Transform& target, Vec3 value, float duration) const = 0;

    // The ends when `_customAxis` is set. A show then always begins at the start.
    Vec3 _start;
    Vec3 _end;

private:
    Transform& target() const { return _targetCurrentTransform ? transform() : *_target; }
    Ends ends() const { return _customAxis ? Ends{_start, _end} : standardEnds(); }
    Tween Animate(Vec3 value, float delay) const;

    bool _targetCurrentTransform = false;
    Ref<Transform> _target;
    float _duration = 0;
    Ease _ease = Ease::OutQuad;
    bool _customAxis = false;
    bool _useDelay = false;
    float _showDelay = 0;
    float _hideDelay = 0;
};

/// Grows from nothing to full size.
class ZoomView : public TransformView {
public:
    static void Describe(Class<ZoomView>& type);

private:
    Ends standardEnds() const override { return {Vec3(0), Vec3(1)}; }
    void Set(Transform& target, Vec3 scale) const override { target.SetLocalScale(scale); }
    Tween TweenTo(Transform& target, Vec3 scale, float duration) const override;
};

/// Turns between two sets of Euler angles.
class RotateView : public TransformView {
public:
    static void Describe(Class<RotateView>& type);

private:
    Ends standardEnds() const override { return {Vec3(0), Vec3(0)}; }
    void Set(Transform& target, Vec3 angles) const override { target.SetLocalAngles(angles); }
    Tween TweenTo(Transform& target, Vec3 angles, float duration) const override;
};

}  // namespace kit
