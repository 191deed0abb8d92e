/*
 * Works out an upgrade's value at a level as a whole number, or lists the values of many levels as
 * text.
 */
#include "idle/upgrades/upgrade.hpp"

#include <fmt/format.h>

#include "engine/render/texture.hpp"

namespace idle {

void Upgrade::Describe(Class<Upgrade>& type) {
    type.Field("icon", &Upgrade::icon);
    type.Field("id", &Upgrade::id).Required();
    type.Field("valueConfig", &Upgrade::valueConfig);
    type.Field("maxLevel", &Upgrade::maxLevel).Range(0);
}

float Upgrade::GetValueInt(int level) const {
    constexpr float limit = 2147483648.0f;
    const float value = GetValue(level);
    // The limit is 2 to the power of 31. 2.9 gives 2 and -2.9 gives -2; NaN fails the comparison
    // and so gives `-limit` too.
    return std::abs(value) < limit ? static_cast<float>(Truncate(value)) : -limit;
}

std::string Upgrade::DebugValues() const {
    std::string text;
    for (int level = 0; level < 50; ++level)
        text += fmt::format("[{0}]:<b>{1}</b>, ", level, GetValue(level));
    return text;
}

}  // namespace idle
