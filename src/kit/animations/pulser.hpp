#pragma once

#include <vector>

#include "kit/animations/animation_module.hpp"

namespace core {
class Changeable;
}

namespace kit {

/// A scale that jumps up at each punch, and sinks back to 1.
class Pulser : public AnimationModule {
public:
    static void Describe(Class<Pulser>& type);

    void Punch() { SetScale(_currentScale + _zoomDelta); }
    void Animate() override { Punch(); }

    float scale() const { return _currentScale; }
    /// Kept between 1 and `_maxScale`.
    void SetScale(float scale);

private:
    void Tick() override { SetScale(_currentScale - _zoomOutSpeed * Time::deltaTime()); }

    bool _selfTarget = false;
    std::vector<Ref<Transform>> _targets;
    float _zoomDelta = 0;
    /// Per second.
    float _zoomOutSpeed = 0;
    float _maxScale = 0;
    bool _customAxis = false;
    /// An axis of 0 keeps its size.
    Vec3 _scaleAxis;

    float _currentScale = 1;
};

/// Punches a pulser at every change of a `Changeable`: by default, its own pulser and the nearest above.
class ChangeablePulser : public Component {
public:
    static void Describe(Class<ChangeablePulser>& type);

    Changeable& view();
    Pulser& pulser() { return Own(_pulser); }

private:
    void Enabled() override;
    void OnChange() { pulser().Punch(); }

    Ref<Changeable> _view;
    Ref<Pulser> _pulser;
};

}  // namespace kit
