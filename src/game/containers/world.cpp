/*
 * Applies sender-owned modifiers to production times and walking speeds. Both containers keep the
 * modifiers, so that they can be applied to figures supplied later.
 */
#include "game/containers/world.hpp"

#include "core/modifiers/value_modifier.hpp"
#include "game/characters/character_movement.hpp"
#include "game/characters/worker.hpp"
#include "game/items/item_config.hpp"

namespace game {

void ProducersContainer::Add(Sender sender, const FloatModifier& modifier, const ItemConfig& config) {
    _durations[config.id].AddModifier(sender, modifier);
    onDurationChange.Dispatch(config);
}

// The item's own modifiers come first, then the common `speed`: if each halves its input, 4
// seconds become 2, then 1.
float ProducersContainer::GetDuration(const ItemConfig& config, float startDuration) const {
    const auto own = _durations.find(config.id);
    return speed.Calculate(own != _durations.end() ? own->second.Calculate(startDuration) : startDuration);
}

void WorkersContainer::Add(Sender sender, const FloatModifier& modifier) {
    speed.AddModifier(sender, modifier);
    // Workers already registered hold their own speed value, so each needs the modifier as well.
    for (const auto& worker : items()) worker->movement->speed().AddModifier(sender, modifier, "", false);
}

}  // namespace game
