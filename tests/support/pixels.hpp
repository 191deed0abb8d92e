#pragma once

#include <gmock/gmock.h>

#include "engine/math/color.hpp"

namespace support {

/// Matches a drawn `Color` to "#rrggbb", allowing for rounding.
MATCHER_P(Shows, text, "") {
    *result_listener << "which is " << arg.r * 255 << ", " << arg.g * 255 << ", " << arg.b * 255;
    const engine::Color difference = arg - engine::Color::Parse(text).value();
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) < 4.0f / 255;
}

}  // namespace support
