#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

#include "engine/math/curve.hpp"

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Both in the order of `Ease`.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };

/// A dropped ball: each bounce lasts half as long as the one before, and so reaches a quarter of its height.
float BounceHeight(float t) {
    float reach = 1;             // half of an arc's length, where the first fall's is 1
    float sinceTop = t * 2.75f;  // the fall and three bounces
    while (sinceTop > reach && reach > 0.125f) {
        sinceTop -= reach * 1.5f;
        reach /= 2;
    }
    return reach * reach - sinceTop * sinceTop;
}

float EaseIn(Family family, float t) {
    constexpr float pullBack = 1.7f;  // goes a tenth of the way back first
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Expo: return (std::exp2(10 * t) - 1) / 1023;
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * (t + pullBack * (t - 1));
        case Family::Elastic: return EaseIn(Family::Expo, t) * std::cos((1 - t) * 6.5f * pi);
        case Family::Bounce: return BounceHeight(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (static_cast<Side>(index % 3)) {
        case Side::In: return EaseIn(family, t);
        case Side::Out: return 1 - EaseIn(family, 1 - t);
        case Side::InOut: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
    return t;
}

Easing::Easing(const Curve& curve) : _curve(std::make_shared<Curve>(curve)) {}

float Easing::operator()(float t) const {
    return _curve ? _curve->Evaluate(t) : Evaluate(_ease, t);
}

}  // namespace engine
