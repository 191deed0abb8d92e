/*
 * Reads the settings of a tween from data: names become enum values by their place in a list, and
 * an easing is either such a name or a curve.
 */
#include "engine/assets/class.hpp"
#include "engine/math/curve.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

// The names must keep the order of `Ease`, as the choice is cast straight to it.
void ReadValue(const Data& data, Ease& ease) {
    // clang-format off
    ease = static_cast<Ease>(detail::ReadChoice(data, {
        "Linear",
        "InSine",    "OutSine",    "InOutSine",
        "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",
        "InQuart",   "OutQuart",   "InOutQuart",
        "InExpo",    "OutExpo",    "InOutExpo",
        "InCirc",    "OutCirc",    "InOutCirc",
        "InBack",    "OutBack",    "InOutBack",
        "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce",
    }));
    // clang-format on
}

void ReadValue(const Data& data, Easing& easing) {
    // A scalar can only name an ease; anything else is read as a curve.
    easing = data.isScalar() ? Easing(data.As<Ease>()) : Easing(data.As<Curve>());
}

void ReadValue(const Data& data, LoopType& type) {
    type = static_cast<LoopType>(detail::ReadChoice(data, {"Restart", "BackAndForth", "Incremental"}));
}

}  // namespace engine
