#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

class Data;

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

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;  ///< one for each key; none when linear
};

/// A number, a list of evenly spaced values, or `{time: value, ...}`.
void ReadValue(const Data& data, Curve& curve);

}  // namespace engine
