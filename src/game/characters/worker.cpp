/*
 * Puts a worker into service: it takes on the container's speed modifiers first, then joins the
 * container that gives out orders.
 */
#include "game/characters/worker.hpp"

#include "core/modules/modules.hpp"
#include "game/characters/character_movement.hpp"
#include "game/containers/world.hpp"

namespace game {

void Worker::StartWork() {
    movement->speed().AddModifiers(world().workersContainer.speed);
    world().workersContainer.Add(*this);
}

World& Worker::world() const {
    return *Modules::Get<World>();
}

}  // namespace game
