#pragma once

#include <string>

#include "core/balance/game_balance_value_config.hpp"
#include "idle/prelude.hpp"

namespace engine {
class Texture;
}

namespace idle {

/// Something that can be raised level by level, and what it is worth at each.
class Upgrade : public Asset {
public:
    static void Describe(Class<Upgrade>& type);

    float GetValue(int level) const { return valueConfig.Calculate(level); }
    /// Truncated toward zero. What a 32-bit integer cannot hold gives that integer's lowest value.
    float GetValueInt(int level) const;
    /// The values of the first fifty levels, for whoever tunes them.
    std::string DebugValues() const;

    Ref<Texture> icon;
    /// The key of its saved level.
    std::string id;
    GameBalanceValueConfig valueConfig;
    int maxLevel = 0;
};

}  // namespace idle
