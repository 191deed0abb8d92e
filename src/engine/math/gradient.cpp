/*
 * Looks up colour and alpha keys independently, through one shared search, and multiplies the two
 * alphas.
 */
#include "engine/math/gradient.hpp"

#include <algorithm>

#include "engine/math/math.hpp"

namespace engine {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Gradient::Mode mode) {
    // Needs at least one key. Times outside the keys take the nearest one; between keys at 0.2 and
    // 0.6, time 0.3 blends a quarter of the way.
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return keys.back().*value;
    if (next == keys.begin() || mode == Gradient::Mode::Fixed) return (*next).*value;
    const Key& last = next[-1];
    return Lerp(last.*value, (*next).*value, (time - last.time) / (next->time - last.time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color color = colorKeys.empty() ? Colors::white : Sample(colorKeys, &ColorKey::color, time, mode);
    if (!alphaKeys.empty()) color.a *= Sample(alphaKeys, &AlphaKey::alpha, time, mode);
    return color;
}

}  // namespace engine
