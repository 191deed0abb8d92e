#pragma once

#include "game/prelude.hpp"

namespace game {

/// Makes a waiting box swell and wobble every so often.
class BoxIdleAnimation : public Component {
public:
    static void Describe(Class<BoxIdleAnimation>& type);

    /// A steadier wobble than the idle loop's: even turns to either side.
    Tween Rotations();

private:
    void Enabled() override;
    void Disabled() override;

    float _scaleDuration = 0;
    Vec3 _rotationAxis;
    Vec3 _interactScale;
    float _rotationAngle = 0;
    int _rotationLoops = 0;
    float _rotationLoopTime = 0;
    float _cooldown = 0;
    Tween _idleTween;
};

}  // namespace game
