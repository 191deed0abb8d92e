#pragma once

#include <vector>

#include "kit/prelude.hpp"

namespace kit {

/// Grows a step at each bounce, up to a limit, and shrinks back between them.
class Bouncer : public Component {
public:
    static void Describe(Class<Bouncer>& type);

    /// Its linked bouncers bounce too.
    void Bounce();

private:
    void Tick() override;
    Transform& target() const { return _rect ? *_rectTransform : *_targetTransform; }
    void AddScale(float step);

    Ref<Transform> _targetTransform;
    Ref<Transform> _rectTransform;
    bool _rect = false;
    float _iterationScale = 0;
    /// The most that is added to the start scale.
    float _maxScale = 0;
    float _zoomOutSpeed = 0;
    std::vector<Ref<Bouncer>> _linkedBouncer;
    Vec3 _startScale{1};

    float _additionalScale = 0;
};

/// The same bounce for an owner that steps it itself.
class BounceData {
public:
    explicit BounceData(Ref<Transform> target) : Target(target) {}

    void Bounce(float step, float maximum);
    /// Call it every frame.
    void OnUpdate(float step, float speed);

    const Ref<Transform> Target;
    bool Enabled = true;

private:
    float _additionalScale = 0;
};

}  // namespace kit
