#pragma once

#include <string_view>

#include "engine/input/input.hpp"

namespace idle {

/// 0 for a stick that rests a little off its centre.
inline float AxisOutsideDeadZone(std::string_view axis, float deadZone) {
    const float value = engine::Input::RawAxis(axis);
    return std::abs(value) < deadZone ? 0 : value;
}

}  // namespace idle
