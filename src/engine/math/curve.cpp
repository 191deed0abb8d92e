#include "engine/math/curve.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/math/math.hpp"

namespace engine {
namespace {

/// The slope at a key between two stretches of these slopes that keeps a spline from overshooting it.
float SmoothSlope(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The cubic from `from` to `to` at `t` from 0 to 1. Slopes are changes over that whole stretch.
float Spline(float from, float fromSlope, float to, float toSlope, float t) {
    const float rest = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * rest - toSlope * t) * (t * rest);
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)) {
    if (std::ranges::adjacent_find(_keys, std::greater_equal{}, &Key::time) != _keys.end())
        throw std::invalid_argument("the times of a curve's keys must rise");
    if (shape == Shape::Linear || _keys.size() < 2) return;

    const auto slopeAfter = [this](std::size_t key) {
        key = std::min(key, _keys.size() - 2);
        return (_keys[key + 1].value - _keys[key].value) / (_keys[key + 1].time - _keys[key].time);
    };
    _slopes.push_back(slopeAfter(0));
    for (std::size_t key = 1; key < _keys.size(); ++key)
        _slopes.push_back(SmoothSlope(slopeAfter(key - 1), slopeAfter(key)));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& last = next[-1];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    if (_slopes.empty()) return Lerp(last.value, next->value, t);
    const auto slope = _slopes.begin() + (next - _keys.begin());
    return Spline(last.value, slope[-1] * span, next->value, slope[0] * span, t);
}

}  // namespace engine
