#pragma once

#include <memory>

namespace engine {

class Curve;
class Data;

/// "In" starts gently, "Out" ends gently. Back and Elastic overshoot.
// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// How far along the way a motion is when `t`, from 0 to 1, of its time has passed. Exact at both ends.
float Evaluate(Ease ease, float t);

/// A standard ease, or one drawn as a curve over times from 0 to 1.
class Easing {
public:
    Easing(Ease ease = Ease::OutQuad) : _ease(ease) {}
    Easing(const Curve& curve);

    float operator()(float t) const;

private:
    Ease _ease = Ease::Linear;
    std::shared_ptr<const Curve> _curve;
};

void ReadValue(const Data& data, Ease& ease);
/// The name of an ease, or a curve.
void ReadValue(const Data& data, Easing& easing);

}  // namespace engine
