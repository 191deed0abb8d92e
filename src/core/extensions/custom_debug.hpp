#pragma once

#include <string_view>

namespace core::CustomDebug {

/// Silent: the game writes no log.
inline void ConditionLog([[maybe_unused]] std::string_view text, [[maybe_unused]] bool condition) {}

}  // namespace core::CustomDebug
