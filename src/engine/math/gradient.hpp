#pragma once

#include <vector>

#include "engine/math/color.hpp"

namespace engine {

class Data;

/// A colour for every time from 0 to 1. Keys stand in order of time; with none it is opaque white.
struct Gradient {
    struct ColorKey {
        Color color;
        float time;

        bool operator==(const ColorKey&) const = default;
    };

    struct AlphaKey {
        float alpha;
        float time;

        bool operator==(const AlphaKey&) const = default;
    };

    enum class Mode {
        Blend,
        Fixed,  ///< bands: each key's colour reaches back to the key before it
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;  ///< multiply the colours' own alpha
    Mode mode = Mode::Blend;

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

/// A colour, a list of evenly spaced colours, or `{time: colour, ...}`.
void ReadValue(const Data& data, Gradient& gradient);

}  // namespace engine
