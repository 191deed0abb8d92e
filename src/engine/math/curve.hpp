#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, drawn through keys. It is level before the first key and after the last; 0 without any.
class Curve {
public:
    struct Key {
        float time;
        float value;

        bool operator==(const Key&) const = default;
    };

    enum class Shape {
        Smooth,  ///< rounds every corner, and never overshoots a key
        Linear,
    };

    Curve() = default;
    /// Throws unless the keys' times rise.
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    static Curve Constant(float value) { return {Key{0, value}}; }

    float Evaluate(float time) const;

    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;  ///< one for each key; none when linear
};

/// The slope at a key between two stretches of these slopes that keeps a spline from overshooting it.
inline float SmoothSlope(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// The cubic from `from` to `to` at `t` from 0 to 1. Slopes are changes over that whole stretch.
template <class T>
T Spline(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
    const float rest = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * rest - toSlope * t) * (t * rest);
}

}  // namespace engine
